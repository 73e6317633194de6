// Result tables of the table properties: the format's flag bits from the options, the writer
// chosen by the sampling mode, and the deflection table of the chain's square plate read back
// through the work file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>

#include "tlx_graphwin.h"
#include "tlx_quantdesc.h"
#include "tlx_sellist.h"
#include "tlx_tableformat.h"
#include "tlx_tableprops.h"
#include "tlx_tableresult.h"
#include "tlx_tablewin.h"
#include "tlx_window_fixture.h"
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
    EXPECT_NEAR(-uz, kirchhoff, 0.03 * kirchhoff);

    OLITable* table = props->readTable(row);
    ASSERT_NE(table, nullptr);
    EXPECT_GT(OLITable_Row_Count(table), 49);  // 7 x 7 inner nodes and more
    deleteOLITable(table);
    EXPECT_FALSE(std::filesystem::exists(Work_Path("TAB.TMP")));
    // The model's set-up installed the builders: the row is shown active.
    EXPECT_EQ(Table_Row_State(row, position), 1);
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
