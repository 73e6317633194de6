// The installed FWTABLES.DEF against the table views: every table key has a format for each
// sampling mode its presentation uses, each row takes exactly what its writer hands it, the
// heading cells take the writers' values; and the square plate of the chain printed through the
// node and the line writer with those formats.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "registry/tlx_tableviews.h"
#include "shell/tlx_shellqlist.h"
#include "tlx_linetable.h"
#include "tlx_restable.h"
#include "tlx_shell_fixture.h"
#include "tlx_tableformat.h"
#include "vemogrft/doc.h"

namespace {

const char* const Installed = SUITE_TEST_DATA "/../../data/FWTABLES.DEF";

struct Loaded {
    std::string printed;
    int answer = 0;
    Loaded() {
        Clear_Table_Formats();
        testing::internal::CaptureStdout();
        answer = Load_Table_Formats(Installed);
        printed = testing::internal::GetCapturedStdout();
    }
};

// What a writer hands a row: the leading integers, the position columns, and per value one
// column (two for the cell table: minima, then maxima).
struct RowArgs {
    int ints, places, perValue;
};
RowArgs Writer_Args(int slot, int mode) {
    if (slot == TV_Objects) return {1, 0, 1};    // object table: number, values
    if (slot != TV_Area) return {2, 1, 1};       // line table: node, station, position along
    if (mode == 0) return {1, 2, 1};             // node table: number, x, y
    if (mode == 1) return {2, 2, 1};             // grid points: column, row, x, y
    return {0, 4, 2};                            // grid cells: corners, minima, maxima
}
std::vector<int> Modes_Of(int slot) {
    if (slot == TV_Area) return {0, 1, 2};
    if (slot == TV_Objects) return {3};
    return {0};
}

// Per key and mode: the slot and the value counts of every view that uses it (0: the view's
// command has no quantity list, so its count is not known).
struct Use {
    int slot;
    std::vector<int> counts;
};
std::map<std::pair<std::string, int>, Use> Key_Uses() {
    std::map<std::pair<std::string, int>, Use> uses;
    for (int v = 0; v < Table_View_Count; ++v) {
        const TableView& view = Table_Views[v];
        const QuantityList* list = Shell_Quantity_List(view.command);
        for (int k = view.firstKey; k < view.firstKey + view.keyCount; ++k) {
            const TableViewKey& key = Table_View_Keys[k];
            int n = list ? list->count : 0;
            if (key.flags & Table_Extreme) n /= 2;
            for (int mode : Modes_Of(key.slot)) {
                Use& u = uses[{key.key, mode}];
                u.slot = key.slot;
                u.counts.push_back(n);
            }
        }
    }
    return uses;
}

TEST(InstalledTableFormats, LoadWithoutComplaint) {
    Loaded l;
    EXPECT_EQ(l.answer, 1);
    EXPECT_EQ(l.printed.find("Fehler"), std::string::npos) << l.printed;
    // The info tables and the cut descriptions are still there.
    for (const char* key : {"FEShellElementInfo", "FEShellPositionInfo", "XY_CUT_DESC"})
        EXPECT_NE(Find_Table_Format(key), nullptr) << key;
}

TEST(InstalledTableFormats, EveryKeyAndModeHasARowThatTakesItsWritersValues) {
    Loaded l;
    ASSERT_EQ(l.answer, 1);
    int checked = 0;
    for (const auto& [id, use] : Key_Uses()) {
        const std::string name = id.first + std::to_string(id.second);
        const TableFormat* f = Find_Table_Format_N(id.first.c_str(), id.second);
        ASSERT_NE(f, nullptr) << name;
        RowTemplate t;
        ASSERT_TRUE(Row_Template_Parse(Table_Get_Column_Title(f, 0), t)) << name;
        const RowArgs a = Writer_Args(use.slot, id.second);
        int known = 0;
        for (int n : use.counts)
            if (n > 0) known = known == 0 ? n : std::min(known, n);
        // Without a known count the row takes the first value, which every table hands over.
        const int values = known > 0 ? known : 1;
        const int reals = a.places + a.perValue * values;
        ASSERT_EQ(int(t.conversions.size()), a.ints + reals) << name;
        for (size_t c = 0; c < t.conversions.size(); ++c)
            EXPECT_EQ(t.conversions[c].integer, int(c) < a.ints) << name << " column " << c;
        // The writers' own check of the row, for the smallest table of the key and the others.
        testing::internal::CaptureStdout();
        for (int n : use.counts)
            EXPECT_TRUE(Row_Template_Check(f, 0, a.ints, a.places + a.perValue * std::max(n, values)))
                << name;
        testing::internal::GetCapturedStdout();
        // Heading cells: group caption and layer caption take two texts, the place cell the
        // thresholds (node and line tables) or the grid (grid tables); object lists have none.
        ASSERT_GE(f->rows[0].size(), 2u) << name;
        ASSERT_GE(f->rows[1].size(), 3u) << name;
        ASSERT_GE(f->rows[2].size(), 2u) << name;
        EXPECT_TRUE(Format_Takes(f->rows[0][1].format.c_str(), "ss")) << name;
        EXPECT_TRUE(Format_Takes(f->rows[1][2].format.c_str(), "ss")) << name;
        const TableCell& place = f->rows[2][1];
        if (use.slot == TV_Objects) EXPECT_FALSE(place.hasFormat) << name;
        else if (use.slot == TV_Area && id.second > 0)
            EXPECT_TRUE(Format_Takes(place.format.c_str(), "ffff")) << name;
        else
            EXPECT_TRUE(Format_Takes(place.format.c_str(), "ff")) << name;
        // The range rows take the real columns (none above 24 columns).
        for (int k = 0; k < 2; ++k) {
            if (reals > 24) continue;
            ASSERT_EQ(f->closing[k].size(), 1u) << name;
            RowTemplate r;
            ASSERT_TRUE(Row_Template_Parse(f->closing[k][0].format.c_str(), r)) << name;
            EXPECT_EQ(int(r.conversions.size()), reals) << name;
            for (const RowConversion& c : r.conversions) EXPECT_FALSE(c.integer) << name;
        }
        // One column stop per row column, ascending.
        ASSERT_EQ(f->widths.size(), t.conversions.size()) << name;
        EXPECT_TRUE(std::is_sorted(f->widths.begin(), f->widths.end())) << name;
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

TEST(InstalledTableFormats, AFilledHeadRendersAsATable) {
    Loaded l;
    TableFormat* f = Find_Table_Format_N("MXY", 1);
    ASSERT_NE(f, nullptr);
    std::FILE* file = std::tmpfile();
    ASSERT_EQ(Write_Table_To_Print(f, file, 0), 1);
    const int32_t place[2] = {1, 2};
    const float v[5] = {0.5f, 1.5f, 2.25f, -3.5f, 0.125f};
    ASSERT_EQ(Write_Value_Row(file, f, 0, place, 2, v, 5, nullptr), 1);
    ASSERT_EQ(Write_Table_End(f, file), 1);
    std::string text;
    std::rewind(file);
    for (int ch; (ch = std::fgetc(file)) != EOF;) text += char(ch);
    std::fclose(file);
    EXPECT_NE(text.find("    1    2      0.500      1.500      2.250     -3.500      0.125\n"),
              std::string::npos)
        << text;
    grft::Document doc;
    ASSERT_TRUE(grft::Parse_Oli(text, doc)) << text;
    EXPECT_TRUE(doc.problems.empty()) << text;
}

// The rows of a printed table whose first field is an integer, split into numbers.
std::vector<std::vector<double>> Numeric_Rows(const std::string& text, size_t fields) {
    std::vector<std::vector<double>> rows;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        std::istringstream split(line);
        std::vector<double> row;
        std::string word;
        if (line.find_first_not_of(' ') == std::string::npos) continue;
        std::istringstream first(line);
        first >> word;
        if (word.find_first_not_of("0123456789") != std::string::npos) continue;
        while (split >> word) {
            char* end = nullptr;
            const double v = std::strtod(word.c_str(), &end);
            if (*end) break;
            row.push_back(v);
        }
        if (row.size() == fields && line.find('.') != std::string::npos &&
            line.find("Min") == std::string::npos && line.find("Max") == std::string::npos)
            rows.push_back(row);
    }
    return rows;
}

std::string Read_All(std::FILE* f) {
    std::string text;
    std::rewind(f);
    for (int ch; (ch = std::fgetc(f)) != EOF;) text += char(ch);
    std::fclose(f);
    return text;
}

TEST(InstalledTableFormats, TheSquarePlateThroughTheNodeAndTheLineWriter) {
    SquareLoadCase square;
    ASSERT_TRUE(square.good()) << "the calculation chain did not run";
    ReadExample& e = square.example;
    Loaded l;
    ASSERT_EQ(l.answer, 1);
    const QuantityList* deflection = Shell_Quantity_List(32820);  // "Durchbiegung"
    ASSERT_NE(deflection, nullptr);
    ASSERT_EQ(deflection->count, 1);
    const double kirchhoff = Square_Kirchhoff_Deflection();

    // The node table: every node of the 4 m plate with its place and its deflection.
    std::FILE* f = std::tmpfile();
    NodeTableArgs all = {nullptr, nullptr, 0, 0};
    ASSERT_EQ(Write_Grid_Values(f, Find_Table_Format_N("UG", 0), deflection->items, 1, e.world, all),
              1);
    const std::string nodes = Read_All(f);
    grft::Document doc;
    ASSERT_TRUE(grft::Parse_Oli(nodes, doc)) << nodes;
    EXPECT_TRUE(doc.problems.empty());
    const auto rows = Numeric_Rows(nodes, 4);
    ASSERT_FALSE(rows.empty()) << nodes;
    bool centre = false;
    for (const auto& r : rows) {
        const double x = r[1], y = r[2], uz = r[3];
        EXPECT_TRUE(x >= -1e-6 && x <= 4 + 1e-6 && y >= -1e-6 && y <= 4 + 1e-6) << nodes;
        const bool edge = std::fabs(x) < 1e-6 || std::fabs(y) < 1e-6 || std::fabs(x - 4) < 1e-6 ||
                          std::fabs(y - 4) < 1e-6;
        if (edge) EXPECT_NEAR(uz, 0, 1e-3) << "node " << r[0];
        if (std::fabs(x - 2) < 1e-6 && std::fabs(y - 2) < 1e-6) {
            centre = true;
            EXPECT_NEAR(-uz, kirchhoff, 0.03 * kirchhoff);
        }
    }
    EXPECT_TRUE(centre) << nodes;

    // The line table of the cut through the middle: stations 0 .. 4 m, the centre deflection.
    FEViewLineCut cut;
    ASSERT_EQ(Square_Middle_Cut(e.world, cut), 8);
    f = std::tmpfile();
    LineTableSettings every = {0, 0, 0};
    ASSERT_EQ(Write_Line_Table(f, Find_Table_Format_N("C_UZ", 0), deflection->items, 1, &cut,
                               nullptr, &every),
              1);
    const std::string line = Read_All(f);
    grft::Document cutDoc;
    ASSERT_TRUE(grft::Parse_Oli(line, cutDoc)) << line;
    EXPECT_TRUE(cutDoc.problems.empty());
    const auto stations = Numeric_Rows(line, 4);
    ASSERT_EQ(stations.size(), 16u) << line;
    EXPECT_NEAR(stations.front()[2], 0, 1e-9);
    EXPECT_NEAR(stations.back()[2], 4, 1e-3);
    EXPECT_NEAR(stations.front()[3], 0, 1e-3);
    EXPECT_NEAR(stations.back()[3], 0, 1e-3);
    EXPECT_NEAR(-stations[7][3], kirchhoff, 0.03 * kirchhoff);
    // The range rows carry the extremes of the columns: the largest sag at the centre.
    EXPECT_NE(line.find(" Min"), std::string::npos);
    EXPECT_NE(line.find(" Max"), std::string::npos);
}

}  // namespace
