// The installed FWTABLES.DEF against the table views and the line graphics: every table key has
// a format for each sampling mode its presentation uses, each row takes exactly what its writer
// hands it, the heading cells take the writers' values; every plot and curve key has its heading;
// the file is what its generator writes from the registry; and the square plate of the chain
// printed through the node, the line and the XY-plot writer with those formats.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "talmurix/registry/tlx_curves.h"
#include "talmurix/registry/tlx_linerows.h"
#include "talmurix/registry/tlx_tableviews.h"
#include "talmurix/shell/tlx_shellqlist.h"
#include "talmurix/viewmodel/tlx_linetable.h"
#include "talmurix/viewmodel/tlx_restable.h"
#include "talmurix/shell/tests/tlx_shell_fixture.h"
#include "talmurix/app/tlx_frame.h"
#include "talmurix/viewmodel/tlx_layer.h"
#include "talmurix/app/tlx_tableformat.h"
#include "talmurix/objects/tests/tlx_test_util.h"
#include "talmurix/app/tlx_xyprint.h"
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
    if (slot == TV_Objects || mode == 3) return {1, 0, 1};  // object table: number, values
    if (slot != TV_Area) return {2, 1, 1};       // line table: node, station, position along
    if (mode == 0) return {1, 2, 1};             // node table: number, x, y
    if (mode == 1) return {2, 2, 1};             // grid points: column, row, x, y
    return {0, 4, 2};                            // grid cells: corners, minima, maxima
}
std::vector<int> Modes_Of(int slot) {
    if (slot == TV_Area) return {0, 1, 2, 3};  // nodes, grid points, grid cells, components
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
        if (use.slot == TV_Objects || id.second == 3) EXPECT_FALSE(place.hasFormat) << name;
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
        if (edge) {
            EXPECT_NEAR(uz, 0, 1e-3) << "node " << r[0];
        }
        if (std::fabs(x - 2) < 1e-6 && std::fabs(y - 2) < 1e-6) {
            centre = true;
            EXPECT_NEAR(uz, kirchhoff, 0.03 * kirchhoff); // in +Z, the direction of the load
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
    EXPECT_NEAR(stations[7][3], kirchhoff, 0.03 * kirchhoff);
    // The range rows carry the extremes of the columns: the largest sag at the centre.
    EXPECT_NE(line.find(" Min"), std::string::npos);
    EXPECT_NE(line.find(" Max"), std::string::npos);
}

// The text a heading cell's format makes of the arguments; "<none>" when the format does not
// take them or the cell has no format.
std::string Formatted(const TableFormat* f, int row, int column, const TableArg* args, int n) {
    if (row < 0 || row > 2 || column < 0 || column >= int(f->rows[row].size())) return "<none>";
    const TableCell& cell = f->rows[row][size_t(column)];
    char out[400];
    if (!cell.hasFormat || !Format_Table_Args(out, sizeof out, cell.format.c_str(), args, n))
        return "<none>";
    return out;
}

// Every printing cell of the three heading rows, row by row.
std::vector<std::string> Printed_Cells(const TableFormat* f, int row) {
    std::vector<std::string> cells;
    for (const TableCell& c : f->rows[row])
        if (!c.text.empty() && c.text[0] == ' ') cells.push_back(c.text);
    return cells;
}

TEST(InstalledTableFormats, EveryPlotAndCurveKeyHasItsHeading) {
    Loaded l;
    ASSERT_EQ(l.answer, 1);
    // Line graphics: the title of the key; the line's caption and name (the writer hands caption,
    // name and the line's value) at value position 0; the layer's caption and name at 1.
    for (const PlotKey& k : Plot_Keys) {
        const TableFormat* f = Find_Table_Format(k.key);
        ASSERT_NE(f, nullptr) << k.key;
        EXPECT_EQ(Printed_Cells(f, 0), std::vector<std::string>{std::string(" ") + k.titles[0]})
            << k.key;
        int row = 1, column = 0;
        ASSERT_TRUE(Table_Header_Cell_Of(f, 0, &row, &column)) << k.key;
        const TableArg line[3] = {Text_Arg("Stab"), Text_Arg("7"), Real_Arg(2.5)};
        EXPECT_EQ(Formatted(f, row, column, line, 3), " Stab 7") << k.key;
        row = 2, column = 0;
        ASSERT_TRUE(Table_Header_Cell_Of(f, 1, &row, &column)) << k.key;
        const TableArg layer[2] = {Text_Arg("Lastfall 1"), Text_Arg("Eigengewicht")};
        EXPECT_EQ(Formatted(f, row, column, layer, 2), " Lastfall 1: Eigengewicht") << k.key;
    }
    // Curves: the label of the key's limit-line rows when they agree on it; a simple curve takes
    // one value each at positions 0 and 1 (minimum, maximum); a pair has no value cell; the
    // "_NULL" pairs have no format.
    std::map<std::string, std::set<std::string>> labels;
    for (const LimitLineRow& r : Limit_Line_Rows) {
        const char* label = Packed_List_Item(r.packed, r.strings, 0);
        const char* unit = Packed_List_Item(r.packed, r.strings, 1);
        labels[r.curveKey].insert(std::string(" ") + (label ? label : "") +
                                  (unit && *unit ? std::string(" [") + unit + "]" : ""));
    }
    for (const CurveKey& c : Curve_Keys) {
        const TableFormat* f = Find_Table_Format(c.key);
        const std::string key = c.key;
        if (key.size() > 5 && key.compare(key.size() - 5, 5, "_NULL") == 0) {
            EXPECT_EQ(f, nullptr) << key;
            continue;
        }
        ASSERT_NE(f, nullptr) << key;
        auto it = labels.find(key);
        if (it != labels.end() && it->second.size() == 1) {
            EXPECT_EQ(Printed_Cells(f, 0), std::vector<std::string>{*it->second.begin()}) << key;
        } else if (it != labels.end()) {
            EXPECT_TRUE(Printed_Cells(f, 0).empty()) << key;
        }
        for (int r = 0; r < 2; ++r)
            for (const TableCell& cell : f->rows[r]) EXPECT_FALSE(cell.hasFormat) << key;
        if (Curve_Is_Composite(&c)) {
            for (const TableCell& cell : f->rows[2]) EXPECT_FALSE(cell.hasFormat) << key;
            continue;
        }
        const TableArg v = Real_Arg(-1.25);
        for (int k = 0; k < 2; ++k) {
            int row = 2, column = k;
            ASSERT_TRUE(Table_Header_Cell_Of(f, k, &row, &column)) << key;
            EXPECT_EQ(Formatted(f, row, column, &v, 1), k == 0 ? " min -1.250" : " max -1.250")
                << key;
        }
    }
    // Cut curves without limit-line rows take the label, unit and title of the contour rows of
    // their numbers that the key names, also in the symbols of the viewer's fonts; every curve a
    // print shows has its key.
    const struct {
        const char* key;
        std::vector<std::string> label, title;
    } cut_curves[] = {
        {"XY_CUT_FRM_MUE", {" \xE6s [%]"}, {" Bewehrungsgrad"}},
        {"XY_CUT_FRM_THETA", {" \xCA [\xF8]"}, {" Druckstrebenwinkel"}},
        {"XY_CUT_FRM_MXX", {" mxx [kNm/m]"}, {" Biegemoment (x-Achse aufrollend)"}},
        // The key's name and the number of its quantity: the resultant shear of "alle
        // Liniengrafiken" of a cut; the key's letter S for sigma; numbers of one quantity.
        {"XY_CUT_FRM_Q", {" q1 [kN/m]"}, {" Hauptquerkraft"}},
        {"XY_CUT_FRM_SBZ", {" \xE5" "bz [kN/m2]"}, {" Bodenpressung"}},
        {"XY_CUT_FRM_T", {" d [m]"}, {" Dicke"}},
        // A line's ug, of a line and of a support line: the title both hold.
        {"XY_LINE_FRM_UZ", {" ug [mm]"}, {" Verschiebung in g-Richtung"}},
    };
    for (const auto& c : cut_curves) {
        const TableFormat* f = Find_Table_Format(c.key);
        ASSERT_NE(f, nullptr) << c.key;
        EXPECT_EQ(Printed_Cells(f, 0), c.label) << c.key;
        EXPECT_EQ(Printed_Cells(f, 1), c.title) << c.key;
    }
}

// The installed file is what the generator writes from the registry and the quantity lists of
// the code: rerun talmurix/registry/tools/gen_tables.py when this fails.
TEST(InstalledTableFormats, TheFileIsCurrent) {
    if (std::system("command -v python3 >/dev/null 2>&1") != 0) GTEST_SKIP() << "no python3";
    const std::filesystem::path d = Fresh_Test_Dir("tlx_fwtables_current");
    const std::string script = SUITE_TEST_DATA "/../../registry/tools/gen_tables.py";
    const std::string out = (d / "FWTABLES.DEF").string();
    ASSERT_EQ(std::system(("python3 '" + script + "' --out '" + out + "' 2>'" +
                           (d / "log").string() + "'")
                              .c_str()),
              0)
        << Read_Whole_File(d / "log");
    EXPECT_TRUE(Read_Whole_File(out) == Read_Whole_File(Installed))
        << "FWTABLES.DEF differs from the output of gen_tables.py";
}

// The head line of an entry of the installed file: its column labels, split at blanks.
std::vector<std::string> Head_Labels(const std::string& file, const std::string& entry) {
    const size_t at = file.find("#" + entry + "\n");
    if (at == std::string::npos) return {};
    const size_t head = file.find("\n Knoten ", at);
    if (head == std::string::npos || head > file.find("\n#", at + 1)) return {};
    std::istringstream in(file.substr(head + 1, file.find('\n', head + 1) - head - 1));
    std::vector<std::string> labels;
    for (std::string w; in >> w;) labels.push_back(w);
    return labels;
}

// The unit line of an entry of the installed file (the line after its head line), split at blanks.
std::vector<std::string> Unit_Labels(const std::string& file, const std::string& entry) {
    const size_t at = file.find("#" + entry + "\n");
    const size_t head = file.find("\n Knoten ", at);
    if (at == std::string::npos || head == std::string::npos) return {};
    const size_t units = file.find('\n', head + 1) + 1;
    std::istringstream in(file.substr(units, file.find('\n', units) - units));
    std::vector<std::string> unit;
    for (std::string w; in >> w;) unit.push_back(w);
    return unit;
}

// The label of the contour row of a quantity with the given title.
std::string Contour_Label(int32_t quantity, const char* title) {
    for (const ContourRow& r : Contour_Rows)
        if (r.quantity == quantity && std::strcmp(r.title, title) == 0) return r.packed;
    return "";
}

// A column is headed by the label of its own check: the fatigue tables' stress ranges (132 to
// 135) by the fatigue check's labels, not by the first
// labels of these numbers (the deflection check's utilisations); the stress tables' minima by
// theirs, the word "min" kept.
TEST(InstalledTableFormats, ColumnsAreHeadedByTheirOwnChecksLabels) {
    const std::string file = Read_Whole_File(Installed);
    const char* const ranges[] = {"Schwingbreite in 1-Richtung (oben)", "Schwingbreite in 2-Richtung (oben)",
                                  "Schwingbreite in 1-Richtung (unten)", "Schwingbreite in 2-Richtung (unten)"};
    std::vector<std::string> fatigue = {"Knoten", "x", "y"};
    for (int k = 0; k < 4; ++k) {
        fatigue.push_back(Contour_Label(132 + k, ranges[k]));
        ASSERT_FALSE(fatigue.back().empty()) << ranges[k];
    }
    const std::string deflection = Contour_Label(132, "Ausnutzung der Betonspannungen");
    ASSERT_FALSE(deflection.empty());
    ASSERT_NE(deflection, fatigue[3]);
    EXPECT_EQ(Head_Labels(file, "DSIGS0"), fatigue);
    // The key shared with the plates' table of five (the shear range too): the four of its own.
    EXPECT_EQ(Head_Labels(file, "DSIGSX0/32945"), fatigue);
    for (const char* entry : {"DSIGS0", "DSIGSX0/32945", "DSIGSX0/32962"})
        for (const std::string& label : Head_Labels(file, entry)) EXPECT_NE(label, deflection) << entry;
    // The stress check of both sides: its minima, then its maxima, each with its word; the
    // fatigue's extreme stresses (the extreme-value form, a column for both) the stresses alone.
    const std::string minimum = Contour_Label(132, "min. Stahlspannung in 1-Richtung (oben)");
    ASSERT_EQ(minimum.rfind("min ", 0), 0u) << minimum;
    const std::string stress = minimum.substr(4);
    std::vector<std::string> both = {"Knoten", "x", "y", "min", stress};
    std::vector<std::string> extremes = {"Knoten", "x", "y", stress};
    std::vector<std::string> got = Head_Labels(file, "XSPANN0");
    ASSERT_GE(got.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(got.begin(), got.begin() + 5), both);
    got = Head_Labels(file, "XXSPANN0");
    ASSERT_GE(got.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(got.begin(), got.begin() + 4), extremes);
}

// Where the views of one key hand over different counts of values (the area reinforcement of
// the older and newer design codes, the fatigue with and without the links' range, the shear
// checks along cuts), each view finds a format of its own whose row takes every value of its
// quantity list; the other views find the key's format.
TEST(InstalledTableFormats, EveryViewFindsAFormatThatTakesAllItsValues) {
    Loaded l;
    ASSERT_EQ(l.answer, 1);
    std::set<std::string> own;
    for (int v = 0; v < Table_View_Count; ++v) {
        const TableView& view = Table_Views[v];
        const QuantityList* list = Shell_Quantity_List(view.command);
        if (!list) continue;
        for (int k = view.firstKey; k < view.firstKey + view.keyCount; ++k) {
            const TableViewKey& key = Table_View_Keys[k];
            const int n = key.flags & Table_Extreme ? list->count / 2 : list->count;
            for (int mode : Modes_Of(key.slot)) {
                const std::string name = key.key + std::to_string(mode) + " of " + std::to_string(view.command);
                const TableFormat* f = Find_View_Table_Format(key.key, mode, view.command);
                ASSERT_NE(f, nullptr) << name;
                if (f != Find_Table_Format_N(key.key, mode)) own.insert(key.key + std::to_string(mode));
                RowTemplate t;
                ASSERT_TRUE(Row_Template_Parse(Table_Get_Column_Title(f, 0), t)) << name;
                const RowArgs a = Writer_Args(key.slot, mode);
                EXPECT_EQ(int(t.conversions.size()), a.ints + a.places + a.perValue * n) << name;
            }
        }
    }
    for (const char* key : {"ASALL0", "ASALL1", "ASALL2", "ASALL3", "C_ASALL0", "DSIGSX0", "C_DSIGSX0",
                            "C_SCHUB10"})
        EXPECT_TRUE(own.count(key)) << key;
    // The newer codes' reinforcement ends with the code of the shear design, the older with the
    // strut angle; the plate's fatigue adds the links' range to the four stress ranges.
    const std::string file = Read_Whole_File(Installed);
    const std::vector<std::string> older = Head_Labels(file, "ASALL0/32835");
    const std::vector<std::string> newer = Head_Labels(file, "ASALL0/32924");
    ASSERT_EQ(older.size(), 3u + 7u);
    ASSERT_EQ(newer.size(), 3u + 7u);
    EXPECT_EQ(older[8], "\xCA");
    EXPECT_EQ(newer[9], "AB");
    EXPECT_EQ(Head_Labels(file, "ASALL0/32920").size(), 3u + 6u);
    // Every code's design summary hands over a_s1o ... a_s2u, asq and the strut angle in the same
    // places: each is headed as the older code's, whose check names them (not by the basic
    // reinforcement's as01o ... or a second shear steel asq2, which other checks give these
    // quantity numbers), the strut angle in degrees.
    const std::vector<std::string> summary(older.begin(), older.begin() + 9);
    EXPECT_EQ(summary, (std::vector<std::string>{"Knoten", "x", "y", "as1o", "as2o", "as1u", "as2u", "asq", "\xCA"}));
    for (const char* entry : {"ASALL0/32920", "ASALL0/32924", "ASALL0/32936", "ASALL0/32941"}) {
        const std::vector<std::string> got = Head_Labels(file, entry);
        ASSERT_GE(got.size(), 9u) << entry;
        EXPECT_EQ(std::vector<std::string>(got.begin(), got.begin() + 9), summary) << entry;
        const std::vector<std::string> unit = Unit_Labels(file, entry);
        ASSERT_GE(unit.size(), 8u) << entry;
        EXPECT_EQ(unit[6], "[cm2/m2]") << entry;
        EXPECT_EQ(unit[7], "[\xF8]") << entry;
    }
    EXPECT_EQ(Head_Labels(file, "ASALL0/32941")[9], "AB");
    const std::vector<std::string> fatigue = Head_Labels(file, "DSIGSX0/32962");
    ASSERT_EQ(fatigue.size(), 3u + 5u);
    EXPECT_EQ(std::vector<std::string>(fatigue.begin(), fatigue.begin() + 7), Head_Labels(file, "DSIGSX0/32945"));
    // A view of an unshared key takes the key's format; an unknown key none.
    EXPECT_EQ(Find_View_Table_Format("MXY", 1, 32825), Find_Table_Format_N("MXY", 1));
    EXPECT_EQ(Find_View_Table_Format("NO_SUCH_KEY", 0, 32825), nullptr);
}

// The stress checks hand over their minima, then their maxima, in the same order; the last
// value is the maximum of the concrete stress, whose minimum ends the first half, although no
// row of the member checks (nor the areas' second form of the check) names it: it is headed as
// that maximum, in the stresses' unit.
TEST(InstalledTableFormats, StressChecksEndWithTheMaximumConcreteStress) {
    const std::string file = Read_Whole_File(Installed);
    for (const char* entry : {"B_XSPANN0", "B_PL_XSPANN0", "XSPANN0", "C_XSPANN0"}) {
        const std::vector<std::string> got = Head_Labels(file, entry);
        const size_t lead = 3;  // Knoten x y on areas, Knoten Nr. s along members and cuts
        ASSERT_EQ(got.size(), lead + 20) << entry;
        for (size_t k = 0; k < 5; ++k) {
            EXPECT_EQ(got[lead + 2 * k], "min") << entry << " " << k;
            EXPECT_EQ(got[lead + 10 + 2 * k], "max") << entry << " " << k;
            EXPECT_EQ(got[lead + 2 * k + 1], got[lead + 10 + 2 * k + 1]) << entry << " " << k;
        }
        EXPECT_EQ(got[lead + 9], "\xE5" "c") << entry;
        const std::vector<std::string> unit = Unit_Labels(file, entry);
        ASSERT_GE(unit.size(), 10u) << entry;
        for (size_t k = unit.size() - 10; k < unit.size(); ++k) EXPECT_EQ(unit[k], "[MN/m2]") << entry << " " << k;
    }
}

// The label of the limit-line row of a quantity with the given title (the first string of a
// row of one curve, the given component of a row of two).
std::string Limit_Label(int32_t quantity, const char* title, int32_t component = -1) {
    for (const LimitLineRow& r : Limit_Line_Rows)
        if (r.quantity == quantity && std::strcmp(r.title, title) == 0) {
            const char* label = Packed_List_Item(r.packed, r.strings, component < 0 ? 0 : 2 + component);
            return label ? label : "";
        }
    return "";
}

// The member design numbers mean different things in the layers of different checks: a member
// table's columns are headed by the limit-line rows of its own check. Without a design class
// 659 is the torsion's longitudinal reinforcement and 660, 661 the links (the class layers'
// base reinforcement As01, As02, As03); 676 is the shear range of the older code and the
// utilisation range of the newer ones; 663 and 662 the newer codes' design shear force and
// shear capacity without links where the older code has its shear stresses.
TEST(InstalledTableFormats, MemberColumnsAreHeadedByTheirOwnChecksLimitLines) {
    const std::string file = Read_Whole_File(Installed);
    const std::string torsion = Limit_Label(659, "L\x84ngsbewehrung infolge Torsion");
    const std::string links = Limit_Label(660, "B\x81gelbewehrung infolge Querkraft (gesamt)");
    const std::string shearRange = Limit_Label(676, "Schubbereich");
    const std::string utilisationRange = Limit_Label(676, "Ausnutzungsbereich");
    const std::string tauQ = Limit_Label(663, "Schubspannungen infolge Querkraft", 0);
    const std::string tau0 = Limit_Label(663, "Schubspannungen infolge Querkraft", 1);
    const std::string vEd = Limit_Label(663, "Bemessungsquerkraft, Querkrafttragf\x84higkeit", 0);
    const std::string vRdct = Limit_Label(663, "Bemessungsquerkraft, Querkrafttragf\x84higkeit", 1);
    const std::string fatigue = Limit_Label(702, "Betonausnutzung aus Erm\x81" "dung");
    for (const std::string* l : {&torsion, &links, &shearRange, &utilisationRange, &tauQ, &tau0, &vEd,
                                 &vRdct, &fatigue})
        ASSERT_FALSE(l->empty());
    ASSERT_NE(torsion, Limit_Label(659, "Grundbewehrung des Nachweises Gruppe 1 (unten, links)"));
    const struct {
        const char* key;
        size_t column;  // the column of the first of the labels
        std::vector<std::string> labels;
    } cases[] = {
        {"B_ASALL0", 7, {torsion, Limit_Label(654, "Bewehrungsgrad"), links}},
        {"B_TAUB0", 3, {tauQ, tau0}},
        {"B_SCHUB10", 3, {shearRange, tauQ, tau0}},
        {"B_VSCHUB1X0", 3, {vEd, vRdct}},
        {"B_SBNW0", 3, {vEd, vRdct}},
        {"B_UC0", 3, {fatigue}},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> got = Head_Labels(file, c.key);
        ASSERT_GE(got.size(), c.column + c.labels.size()) << c.key;
        for (size_t k = 0; k < c.labels.size(); ++k) EXPECT_EQ(got[c.column + k], c.labels[k]) << c.key << " " << k;
    }
    // The object list of the older code's shear check: the range by its own name.
    const size_t at = file.find("#BO_SCHUB13\n");
    ASSERT_NE(at, std::string::npos);
    const std::string entry = file.substr(at, file.find("\n#", at + 1) - at);
    EXPECT_NE(entry.find("max " + shearRange + " "), std::string::npos) << entry;
    EXPECT_EQ(entry.find("max " + utilisationRange + " "), std::string::npos) << entry;
}

// Quantities that no contour row labels: the reinforcement masses (0.000785 times the integral
// of a reinforcement quantity, in tonnes) by the label of what they weigh, the ratios without a
// unit by the one label of their limit-line rows.
TEST(InstalledTableFormats, MassesAndRatiosAreHeadedByWhatTheyAre) {
    const std::string file = Read_Whole_File(Installed);
    auto entry = [&](const std::string& key) {
        const size_t at = file.find("#" + key + "\n");
        if (at == std::string::npos) return std::string();
        return file.substr(at, file.find("\n#", at + 1) - at);
    };
    const struct {
        const char* key;
        std::vector<std::string> labels;
    } cases[] = {
        {"PO_GEWAS3", {"G as1o", "G as2o", "G as1u", "G as2u", "[t]"}},  // 307..310 of 152..155
        {"BO_GEWAS3", {"G As1", "G As2", "G As3", "G As4", "G AsT", "[t]"}},  // 832..836
        {"B_SCHUB10", {"UV+T"}},                                            // 674
        {"B_VSCHUB1X0", {"VEd/VRdmax", "UV+T"}},                            // 817, 674
    };
    for (const auto& c : cases) {
        const std::string e = entry(c.key);
        ASSERT_FALSE(e.empty()) << c.key;
        for (const std::string& l : c.labels) EXPECT_NE(e.find(l), std::string::npos) << c.key << ": " << l;
        for (const char* gone : {"Wert 307", "Wert 832", "Wert 674", "Wert 817"})
            EXPECT_EQ(e.find(gone), std::string::npos) << c.key << ": " << gone;
    }
}

// The deflection along the middle cut of the square plate with the registry's plot and curve of
// cut deflections: the heading by hand from the installed formats, the extremes against
// Kirchhoff's closed form.
TEST(InstalledTableFormats, TheDeflectionGraphicOfTheSquarePlate) {
    SquareLoadCase square;
    ASSERT_TRUE(square.good()) << "the calculation chain did not run";
    Loaded l;
    ASSERT_EQ(l.answer, 1);
    const CurveKey* key = Find_Curve_Key("XY_CUT_FRM_UZ");
    ASSERT_NE(key, nullptr);
    ASSERT_EQ(key->numberCount, 1);
    const int32_t uz = Curve_Numbers[key->firstNumber];
    CurveDesc curve{uz, key->key, key->flags[0], key->lower, Curve_Upper_Bound, nullptr, 0, 0};
    const CurveDesc* curves[1] = {&curve};
    PlotQuantityDesc plot{nullptr, -1, "XY_CUT_UZ", curves, 1, 0, 0};
    FEViewLineCut cut;
    ASSERT_EQ(Square_Middle_Cut(square.example.world, cut), 8);
    cut.FEViewPartDesc::number = 0;  // a free cut: described by XY_CUT_DESC
    std::FILE* f = std::tmpfile();
    ASSERT_EQ(Write_XY_Plot_Plain(f, &cut, &plot), 1);
    const std::string t = Read_All(f);
    std::istringstream in(t);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);

    std::string layer;
    if (const FEViewLayer* current = Viewer_Frame.currentLayer) {
        char caption[301];
        if (Format_Layer_Name(current, caption, sizeof caption, 0) > 0 && caption[0])
            layer = std::string(" ") + caption + ": " + (current->name() ? current->name() : "");
    }
    const std::string head = std::string("#SHOWXYPLOT\n") +
                             (layer.empty() ? " 1 1 0\n" : " 1 1 1\n") + " Durchbiegung\n"
                             " Schnitt von (0.00, 2.00) bis (4.00, 2.00), L\x84nge 4.00\n" +
                             (layer.empty() ? "" : layer + "\n") + "0 0.00 0.00 0.00\n8 0 4\n";
    ASSERT_EQ(t.substr(0, head.size()), head) << t;
    const size_t first = layer.empty() ? 6 : 7;  // the first segment line
    ASSERT_EQ(lines.size(), first + 8 + 10 + 8) << t;
    // One curve; style 0x38 with 0x1 for flag 0x10000; the range widened to the bounds -0.01
    // and 0.01 of the record.
    double lo = 0, hi = 0, vmin = 1e30, vmax = -1e30;
    std::vector<std::pair<double, double>> values;
    for (size_t k = 0; k < 8; ++k) {
        std::istringstream v(lines[first + 18 + k]);
        double a, b;
        v >> a >> b;
        values.push_back({a, b});
        vmin = std::min({vmin, a, b});
        vmax = std::max({vmax, a, b});
    }
    std::istringstream range(lines[first + 11]);
    range >> lo >> hi;
    char minText[40], maxText[40], flags[20];
    std::snprintf(minText, sizeof minText, " min %.3f", vmin);
    std::snprintf(maxText, sizeof maxText, " max %.3f", vmax);
    std::snprintf(flags, sizeof flags, "0x%x", unsigned(key->flags[0]));
    const std::vector<std::string> curveLines = {
        "0x0 1", "0 0 0", "0x39 1", lines[first + 11], " 1 1 2", " uz [mm]",
        " Durchbiegung in z-Richtung", minText, maxText, flags};
    for (size_t k = 0; k < curveLines.size(); ++k)
        EXPECT_EQ(lines[first + 8 + k], curveLines[k]) << k << "\n" << t;
    const double kirchhoff = Square_Kirchhoff_Deflection();
    EXPECT_NEAR(vmax, kirchhoff, 0.03 * kirchhoff);  // the sag at the centre, in mm, in +Z
    EXPECT_NEAR(vmin, 0, 1e-3);                      // the supported edges
    EXPECT_NEAR(lo, -0.01, 1e-6);
    EXPECT_NEAR(hi, vmax, 1e-5);
    EXPECT_NEAR(values[3].second, kirchhoff, 0.03 * kirchhoff);  // x = 2

    // The list renderer reads the heading and the curve's labels back.
    grft::Document doc;
    ASSERT_TRUE(grft::Parse_Oli(t, doc)) << (doc.problems.empty() ? "" : doc.problems[0]);
    ASSERT_EQ(doc.blocks.size(), 1u);
    const grft::Block& b = doc.blocks[0];
    EXPECT_TRUE(b.viewer_layout);
    EXPECT_EQ(b.titles[0], std::vector<std::string>{"Durchbiegung"});
    ASSERT_EQ(b.curves.size(), 1u);
    EXPECT_EQ(b.curves[0].labels.size(), 4u);
    EXPECT_EQ(b.curves[0].values, values);
}

}  // namespace
