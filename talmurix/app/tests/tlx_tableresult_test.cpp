// Result tables of the table properties: the format's flag bits from the options, the writer
// chosen by the sampling mode, and the deflection table of the chain's square plate read back
// through the work file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "talmurix/app/tlx_graphwin.h"
#include "talmurix/registry/tlx_quantdesc.h"
#include "talmurix/viewmodel/tlx_sellist.h"
#include "talmurix/app/tlx_tableformat.h"
#include "talmurix/present/tlx_tableprops.h"
#include "talmurix/app/tlx_tableresult.h"
#include "talmurix/viewmodel/tlx_tablesheet.h"
#include "talmurix/app/tlx_tablewin.h"
#include "talmurix/app/tests/tlx_window_fixture.h"
#include "vemogrft/olitable.h"
#include "vemogrft/widgets.h"
#include "workfile.h"

namespace {

// Option bits 16 to 18 set the format's bits 12 to 14 and clear them when unset; the other
// bits of the format stay.
TEST(ResultTableFlags, FormatBitsFollowTheOptions) {
    struct Case {
        int32_t before;
        uint32_t options;
        int32_t after;
    };
    const Case cases[] = {
        {0x0000, 0x00000, 0x0000},
        {0x0000, 0x10000, 0x1000},
        {0x0000, 0x20000, 0x2000},
        {0x0000, 0x40000, 0x4000},
        {0x0000, 0x70000, 0x7000},
        {0x1000, 0x20000, 0x2000},  // bit 17 without 16: bit 13 set, bit 12 cleared
        {0x7021, 0x00000, 0x0021},
        {0x0040, 0x8000F, 0x0040},  // options outside 16-18 leave the format alone
        {0x0020, 0x50000, 0x5020},
    };
    for (const Case& c : cases) {
        TableFormat f;
        f.option = c.before;
        Set_Table_Format_Option_Bits(&f, c.options);
        EXPECT_EQ(f.option, c.after) << std::hex << c.before << " " << c.options;
    }
    Set_Table_Format_Option_Bits(nullptr, 0x70000);  // no format: nothing to set
}

class ResultTableChain : public ChainWindow {
protected:
    GeoGroup* position = nullptr;
    ViewSelectionListRow* row = nullptr;
    TableProps* props = nullptr;

    void SetUp() override {
        ChainWindow::SetUp();
        if (HasFatalFailure()) return;
        position = First<FEShellPosition>();
        ASSERT_NE(position, nullptr);
        auto* tables =
            static_cast<ViewSelectionList*>(Call_Group_Callback(position, nullptr, nullptr));
        ASSERT_NE(tables, nullptr);
        for (int i = 0; i < tables->count && !row; ++i) {
            ViewSelectionListRow* r = Menu_List_Row(tables, i);
            auto* desc = static_cast<const TableQuantityDesc*>(r->data);
            if (r->id != Menu_Id_Sublist && desc && desc->tableKey &&
                std::string(desc->tableKey) == "PL_DEFORM")
                row = r;
        }
        ASSERT_NE(row, nullptr) << "no deflection table for the position";
        auto* desc = static_cast<const TableQuantityDesc*>(row->data);
        ASSERT_NE(desc->slot, nullptr);
        props = *static_cast<TableProps**>(desc->slot);
        ASSERT_NE(props, nullptr);
        props->update(position, position);
    }
    std::string Written(TableProps* p, bool* ok) {
        std::FILE* f = std::tmpfile();
        *ok = p->writeTable(f, row);
        std::string text;
        std::rewind(f);
        for (int c; (c = std::fgetc(f)) != EOF;) text += char(c);
        std::fclose(f);
        return text;
    }
};

// The node table of the position holds the centre node with the deflection of the result
// file, which is Kirchhoff's plate deflection within 3 %; the table window reads it back
// through TAB.TMP, which is gone afterwards.
TEST_F(ResultTableChain, TheCentreNodeShowsTheCentreDeflection) {
    EXPECT_EQ(props->countValues(row, position), 3);  // uz and the two rotations
    bool ok = false;
    const std::string text = Written(props, &ok);
    ASSERT_TRUE(ok);
    ASSERT_NE(text.find("#SHOWTABLE\n"), std::string::npos) << text;
    double uz = 0;
    bool found = false;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream in(line);
        int node;
        double x, y, z;
        if (in >> node >> x >> y >> z && std::fabs(x - 2) < 1e-6 && std::fabs(y - 2) < 1e-6) {
            uz = z;
            found = true;
        }
    }
    ASSERT_TRUE(found) << text;
    int32_t state = 0;
    const double centre = Centre()->pointValue(state, 52, nullptr);
    EXPECT_NEAR(uz, centre, 0.0006);  // printed with three decimals
    const double kirchhoff = Square_Kirchhoff_Deflection();
    EXPECT_NEAR(uz, kirchhoff, 0.03 * kirchhoff); // in +Z, the direction of the load

    OLITable* table = props->readTable(row);
    ASSERT_NE(table, nullptr);
    EXPECT_GT(OLITable_Row_Count(table), 49);  // 7 x 7 inner nodes and more
    deleteOLITable(table);
    EXPECT_FALSE(std::filesystem::exists(Work_Path("TAB.TMP")));
    // The model's set-up installed the builders: the row is shown active.
    EXPECT_EQ(Table_Row_State(row, position), 1);
}

// The numbers of the table's value rows (after the line of units) that hold n numbers.
std::vector<std::vector<double>> Rows_Of(const std::string& text, size_t n) {
    std::vector<std::vector<double>> rows;
    std::istringstream lines(text);
    bool values = false;
    for (std::string line; std::getline(lines, line);) {
        if (!values) {
            values = line.find("[m]") != std::string::npos;
            continue;
        }
        std::istringstream in(line);
        std::vector<double> v;
        for (double d; in >> d;) v.push_back(d);
        if (v.size() == n && in.eof()) rows.push_back(v);
    }
    return rows;
}

// The result file's deflection at the plate's node (x, y).
double Node_Deflection(double x, double y, bool* found) {
    FEShellVertex* node = nullptr;
    Walk(Viewer_Frame.systemWorld, [&](Geometric* o) {
        auto* v = As<FEShellVertex>(o);
        if (v && std::fabs(v->x - x) < 1e-4 && std::fabs(v->y - y) < 1e-4) node = v;
    });
    *found = node != nullptr;
    int32_t state = 0;
    return node ? node->pointValue(state, 52, nullptr) : 0;
}

// Grid points every 0.5 m over the whole 4 m plate, its edges included: 9 x 9 points, each on
// a node of the 0.5 m mesh with the result file's deflection there (print precision), 0 on the
// supported edges x = 0, x = 4, y = 0 and y = 4; the centre (2, 2) within 3 % of Kirchhoff's,
// the plate's symmetry about both centre lines and the diagonal. The grid moved 1 mm out of
// the plate: its points at -0.001 m are not taken, the 8 x 8 from 0.499 m to 3.999 m are.
// Cells of 0.5 m over the whole plate: 8 x 8; the lowest minimum is the centre's, the cells at
// a corner reach 0 as their maximum (their nodes on the edges).
TEST_F(ResultTableChain, GridPointsAndCellsOfThePlate) {
    int32_t state = 0;
    const double centre = Centre()->pointValue(state, 52, nullptr);
    const double kirchhoff = Square_Kirchhoff_Deflection();
    TableProps grid(*props);
    grid.mode = 1;
    grid.region = Box2{0, 0, 4, 4, 0};
    grid.gridOrigin[0] = grid.gridOrigin[1] = 0;
    grid.gridStep[0] = grid.gridStep[1] = 0.5f;
    ASSERT_NE(grid.pointLocator, nullptr);
    bool ok = false;
    std::string text = Written(&grid, &ok);
    ASSERT_TRUE(ok);
    // i j x y uz and the two rotations.
    auto rows = Rows_Of(text, 7);
    EXPECT_EQ(rows.size(), 81u) << text;
    std::map<std::pair<int, int>, double> uz;  // by x and y in half metres
    for (const auto& r : rows) uz[{int(std::lround(2 * r[2])), int(std::lround(2 * r[3]))}] = r[4];
    EXPECT_EQ(uz.size(), 81u);  // no point twice
    auto U = [&](int x, int y) {
        auto it = uz.find(std::make_pair(x, y));
        return it == uz.end() ? 1e9 : it->second;
    };
    const double mid = U(4, 4);
    ASSERT_LT(mid, 1e9) << text;
    EXPECT_NEAR(mid, centre, 0.0006);
    EXPECT_NEAR(mid, kirchhoff, 0.03 * kirchhoff);
    int edges = 0;
    for (const auto& [at, w] : uz) {
        const int x = at.first, y = at.second;
        bool found = false;
        EXPECT_NEAR(w, Node_Deflection(0.5 * x, 0.5 * y, &found), 0.0006) << x << " " << y;
        EXPECT_TRUE(found) << x << " " << y;
        EXPECT_NEAR(w, U(8 - x, y), 0.0011) << x << " " << y;
        EXPECT_NEAR(w, U(x, 8 - y), 0.0011) << x << " " << y;
        EXPECT_NEAR(w, U(y, x), 0.0011) << x << " " << y;
        EXPECT_LE(w, mid) << x << " " << y;
        if (x == 0 || x == 8 || y == 0 || y == 8) {
            ++edges;
            EXPECT_NEAR(w, 0, 0.0006) << x << " " << y;
        } else {
            EXPECT_GT(w, 0) << x << " " << y;
        }
    }
    EXPECT_EQ(edges, 32);  // 4 x 9 on the edges, the corners counted once

    TableProps outside(grid);
    outside.region = Box2{-0.5f, -0.5f, 4.5f, 4.5f, 0};
    outside.gridOrigin[0] = outside.gridOrigin[1] = -0.001f;
    text = Written(&outside, &ok);
    ASSERT_TRUE(ok);
    rows = Rows_Of(text, 7);
    EXPECT_EQ(rows.size(), 64u) << text;
    for (const auto& r : rows) {
        EXPECT_GT(std::min(r[2], r[3]), 0.25) << r[2] << " " << r[3];
        EXPECT_LT(std::max(r[2], r[3]), 4.25) << r[2] << " " << r[3];
    }

    TableProps cells(grid);
    cells.mode = 2;
    cells.region = Box2{0, 0, 4, 4, 0};
    ASSERT_NE(cells.cellEvaluator, nullptr);
    text = Written(&cells, &ok);
    ASSERT_TRUE(ok);
    // x1 y1 x2 y2, three minima, three maxima.
    rows = Rows_Of(text, 10);
    EXPECT_EQ(rows.size(), 64u) << text;
    double highest = 0;
    int corners = 0;
    for (const auto& r : rows) {
        highest = std::max(highest, r[7]);
        const bool corner = (r[0] < 1e-6 || r[2] > 4 - 1e-6) && (r[1] < 1e-6 || r[3] > 4 - 1e-6);
        if (corner) {
            ++corners;
            EXPECT_NEAR(r[4], 0, 0.0006) << r[0] << " " << r[1];
        }
    }
    EXPECT_EQ(corners, 4);
    EXPECT_NEAR(highest, centre, 0.0006);
}

std::string Sheet_Path() {
    const char* p = Last_OLITable_Sheet_Path();
    return p ? p : "";
}

// The table shown in the sheet through the writers' own work file: modes 0 to 2 only; the
// table slot holds what it held before, TAB.TMP is gone.
TEST_F(ResultTableChain, BuiltTablesAreShownInTheSheet) {
    OLITable* const before = Current_Table;
    struct Case {
        int32_t mode;
        bool shown;
    } const cases[] = {{0, true}, {1, true}, {2, true}, {3, false}, {5, false}};
    for (const Case& c : cases) {
        TableProps copy(*props);
        copy.mode = c.mode;
        copy.region = Box2{0, 0, 4, 4, 0};
        copy.gridStep[0] = copy.gridStep[1] = 1;
        const std::string previous = Sheet_Path();
        if (!previous.empty()) std::filesystem::remove(previous);
        EXPECT_EQ(copy.buildTable(0, row), c.shown) << c.mode;
        EXPECT_EQ(Current_Table, before) << c.mode;
        EXPECT_FALSE(std::filesystem::exists(Work_Path("TAB.TMP"))) << c.mode;
        const std::string sheet = Sheet_Path();
        EXPECT_EQ(!sheet.empty() && std::filesystem::exists(sheet), c.shown) << c.mode;
        if (c.shown) {
            EXPECT_NE(sheet.find(row->text2), std::string::npos) << sheet;
        }
    }
    if (!Sheet_Path().empty()) std::filesystem::remove(Sheet_Path());
    // No object: nothing.
    TableProps none(*props);
    none.currentObject = nullptr;
    EXPECT_FALSE(none.buildTable(0, row));
}

// The format of key word and mode gets the option bits when the table is written.
TEST_F(ResultTableChain, WritingSetsTheFormatBitsOfTheOptions) {
    TableFormat* format = Find_Table_Format_N("PL_DEFORM", 0);
    ASSERT_NE(format, nullptr);
    format->option |= 0x1000;
    TableProps copy(*props);
    copy.options = 0x20000;
    bool ok = false;
    Written(&copy, &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(format->option & 0x7000, 0x2000);
}

// Modes without a writer or without their value function write nothing and fail; a group
// without values succeeds with nothing written; a work path too long gives no table and no file.
TEST_F(ResultTableChain, FailuresAndEmptyTables) {
    struct Case {
        int32_t mode;
        bool noFunctions;
    };
    for (const Case c : {Case{3, false}, Case{7, false}, Case{0, true}, Case{1, true},
                         Case{2, true}}) {
        TableProps copy(*props);
        copy.mode = c.mode;
        copy.memberFilter = nullptr;  // none in the standard objects
        if (c.noFunctions) copy.nodeSelector = nullptr, copy.pointLocator = nullptr,
                           copy.cellEvaluator = nullptr;
        bool ok = true;
        Written(&copy, &ok);
        EXPECT_FALSE(ok) << c.mode;
    }
    {
        TableProps copy(*props);
        GeoGroup empty;
        copy.currentObject = &empty;
        bool ok = false;
        EXPECT_EQ(Written(&copy, &ok), "");
        EXPECT_TRUE(ok);
        TableProps none(*props);
        none.currentObject = nullptr;
        EXPECT_EQ(none.countValues(row, nullptr), 0);
        EXPECT_FALSE(none.writeTable(std::tmpfile(), row));
        EXPECT_FALSE(props->writeTable(nullptr, row));
    }
    const std::string folder = Get_Work_Folder();
    const std::string deep = (work / std::string(250, 'd')).string();
    std::filesystem::create_directories(deep);
    Set_Work_Folder((deep + "/QUAD").c_str());
    EXPECT_EQ(props->readTable(row), nullptr);
    EXPECT_TRUE(std::filesystem::is_empty(deep));
    Set_Work_Folder(folder.c_str());
}

}  // namespace
