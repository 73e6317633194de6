// Result tables on examples/contour (a 6 m x 6 m plate on a 0.25 m net whose position's plane
// has its origin at the plate's centre) through the presentation's table builders: the tables
// of the position and of the whole system list every node, their Min/Max rows are the result
// file's extremes to the digits shown, and every table the registry offers on the component
// heads each value column with its quantity's label and unit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>
#include <sstream>

#include "talmurix/app/tests/tlx_window_fixture.h"
#include "talmurix/app/tlx_graphwin.h"
#include "talmurix/registry/tlx_quantdesc.h"
#include "talmurix/shell/tlx_kindworld.h"
#include "talmurix/shell/tlx_shellqlist.h"
#include "talmurix/shell/tests/tlx_beam_layer.h"

namespace {

class ContourPlateTables : public ChainWindow {
protected:
    ContourPlateTables() {
        example = "contour";
        id = "KONT";
    }
};

std::string Table_Text(TableProps* props, const ViewSelectionListRow* row) {
    std::FILE* f = std::tmpfile();
    const bool ok = props->writeTable(f, row);
    std::string text(size_t(std::ftell(f)), '\0');
    std::rewind(f);
    text.resize(std::fread(text.data(), 1, text.size(), f));
    std::fclose(f);
    return ok ? text : "";
}

// The table rows of the group's list (the sub-lists walked).
void Walk_Rows(ViewSelectionList* list, std::vector<ViewSelectionListRow*>& rows) {
    if (!list) return;
    for (int i = 0; i < list->count; ++i) {
        ViewSelectionListRow* r = Menu_List_Row(list, i);
        if (!r) continue;
        if (r->id == Menu_Id_Sublist) Walk_Rows(static_cast<ViewSelectionList*>(r->data), rows);
        else if (r->data) rows.push_back(r);
    }
}

ViewSelectionListRow* Row_Of_Key(Geometric* group, const char* key) {
    std::vector<ViewSelectionListRow*> rows;
    Walk_Rows(static_cast<ViewSelectionList*>(Call_Group_Callback(group, nullptr, nullptr)), rows);
    for (ViewSelectionListRow* r : rows) {
        auto* d = static_cast<const TableQuantityDesc*>(r->data);
        if (d->tableKey && std::string(d->tableKey) == key) return r;
    }
    return nullptr;
}

// A written node table: its value rows (node number first) and its Min and Max rows.
struct Node_Table {
    int rows = 0;
    std::vector<std::string> min, max;  // the columns after the word
};
Node_Table Parse(const std::string& text) {
    Node_Table t;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string first;
        if (!(words >> first)) continue;
        std::vector<std::string> rest;
        for (std::string w; words >> w;) rest.push_back(w);
        if (first == "Min") t.min = rest;
        else if (first == "Max") t.max = rest;
        else if (first.find_first_not_of("0123456789") == std::string::npos && rest.size() >= 3)
            ++t.rows;
    }
    return t;
}

// The result file XX.ERG of the FE calculation: per node a head record (x, y in words 1 and 2)
// and a slot per load case: the reactions and the displacements of the node's freedoms (mm,
// mrad), then the node's mean forces nxx, nyy, nxy, mxx, myy, mxy, qx, qy.
struct Result_File {
    std::string bytes;
    int W = 0, A = 0, nodes = 0;
    explicit Result_File(const std::string& path) : bytes(Read_Whole_File(path)) {
        if (bytes.size() < 44) return;
        float w[11];
        std::memcpy(w, bytes.data(), sizeof w);
        W = int(w[10]), A = int(w[6]), nodes = int(w[8]);
    }
    float word(long rec, int k) const {
        float v = 0;
        std::memcpy(&v, bytes.data() + (rec - 1) * 4 * W + 4 * k, 4);
        return v;
    }
    float slot(int node, int loadCase, int k) const {
        return word(long(A + 1) * (node - 1) + 1 + loadCase, k);
    }
    int freedoms() const { return W == 15 ? 3 : 6; }
};

// The value as the table shows it: the layer file keeps five significant digits, the table
// three decimals.
std::string Shown(float v) {
    char kept[32], shown[32];
    std::snprintf(kept, sizeof kept, "%.4E", double(v));
    std::snprintf(shown, sizeof shown, "%.3f", double(std::strtof(kept, nullptr)));
    return shown;
}

TEST_F(ContourPlateTables, ThePositionsTablesListEveryNodeWithTheResultFilesExtremes) {
    auto* position = First<FEShellPosition>();
    ASSERT_NE(position, nullptr);
    int vertices = 0;
    Walk(position, [&](Geometric* o) { vertices += As<FEShellVertex>(o) != nullptr; });
    ASSERT_EQ(vertices, 625);
    const Result_File erg((work / "KONTXX.ERG").string());
    ASSERT_EQ(erg.nodes, 625);
    const int n = erg.freedoms();
    struct Case {
        const char* key;
        std::vector<int> words;  // of the columns after x and y in the load case's slot
    } cases[] = {{"PL_DEFORM", {n + 2, n + 3, n + 4}},                            // uz, phix, phiy
                 {"PLSCHN", {2 * n + 3, 2 * n + 4, 2 * n + 5, 2 * n + 6, 2 * n + 7}}};  // m, q
    for (const Case& c : cases) {
        ViewSelectionListRow* row = Row_Of_Key(position, c.key);
        ASSERT_NE(row, nullptr) << c.key;
        auto* props = static_cast<TableProps*>(
            *static_cast<void**>(static_cast<const TableQuantityDesc*>(row->data)->slot));
        // The table of the position, as the table window builds it, and that of the system.
        for (GeoGroup* group :
             {static_cast<GeoGroup*>(position), static_cast<GeoGroup*>(Viewer_Frame.systemWorld)}) {
            props->update(group, group);
            const Node_Table t = Parse(Table_Text(props, row));
            EXPECT_EQ(t.rows, 625) << c.key;
            ASSERT_GE(t.min.size(), 2 + c.words.size()) << c.key;
            ASSERT_EQ(t.max.size(), t.min.size()) << c.key;
            for (size_t k = 0; k < c.words.size(); ++k) {
                float lo = 1e30f, hi = -1e30f;
                for (int e = 1; e <= erg.nodes; ++e) {
                    lo = std::min(lo, erg.slot(e, 1, c.words[k]));
                    hi = std::max(hi, erg.slot(e, 1, c.words[k]));
                }
                EXPECT_EQ(t.min[2 + k], Shown(lo)) << c.key << " column " << k;
                EXPECT_EQ(t.max[2 + k], Shown(hi)) << c.key << " column " << k;
            }
        }
    }
}

// The value columns of a table format: label and unit, split at the column stops; the row
// template's conversions tell the integer columns (node numbers, positions) from them.
struct Heading_Column {
    std::string label, unit;
};
std::vector<Heading_Column> Value_Columns(const TableFormat* f) {
    std::vector<Heading_Column> out;
    if (!f || f->lead[0].empty() || f->lead[1].empty() || f->columns.empty()) return out;
    const std::string& head = f->lead[0][0].text;
    const std::string& units = f->lead[1][0].text;
    std::string kinds;
    const std::string& t = f->columns[0].text;
    for (size_t i = 0; i < t.size(); ++i)
        if (t[i] == '%' && i + 1 < t.size() && t[i + 1] != '%') {
            size_t j = i + 1;
            while (j < t.size() && std::strchr("-+ #0123456789.l", t[j])) ++j;
            if (j < t.size()) kinds += t[j];
        }
    auto cut = [](const std::string& l, int a, int b) {
        std::string x = a < int(l.size()) ? l.substr(size_t(a), size_t(b - a)) : "";
        const size_t p = x.find_first_not_of(' '), e = x.find_last_not_of(' ');
        return p == std::string::npos ? std::string() : x.substr(p, e - p + 1);
    };
    int prev = 0;
    for (size_t k = 0; k < f->widths.size(); ++k) {
        const int stop = int(f->widths[k]);
        if (k < kinds.size() && kinds[k] != 'd')
            out.push_back({cut(head, prev, stop), cut(units, prev, stop)});
        prev = stop;
    }
    return out;
}

// The groups of the component and the object-kind worlds: the objects that offer tables.
std::vector<Geometric*> Groups_And_Kind_Worlds() {
    std::vector<Geometric*> objects;
    Walk(Viewer_Frame.systemWorld, [&](Geometric* o) {
        if (o->asGroup()) objects.push_back(o);
    });
    for (int k = Object_Kind_First; k <= Object_Kind_Last; ++k)
        if (Object_Kind_Worlds[k]) objects.push_back(Object_Kind_Worlds[k]);
    return objects;
}

// Every table of the shell model's registry that the component offers, for each of its layers
// and objects (and the object-kind worlds), in each sampling mode of its presentation: a
// format whose value columns carry a label (no "Wert n") and a unit.
TEST_F(ContourPlateTables, EveryTableOfTheComponentHeadsItsColumnsWithLabelAndUnit) {
    const std::vector<Geometric*> objects = Groups_And_Kind_Worlds();
    std::set<std::string> seen;
    for (int32_t part = 0; part < list->size(); ++part) {
        auto* type = dynamic_cast<FEViewLayerType*>(list->memberAt(part));
        if (!type || type->size() == 0) continue;
        list->setCurrentLayer(dynamic_cast<FEViewLayer*>(type->memberAt(0)));
        for (Geometric* o : objects) {
            std::vector<ViewSelectionListRow*> rows;
            Walk_Rows(static_cast<ViewSelectionList*>(Call_Group_Callback(o, nullptr, nullptr)),
                      rows);
            for (ViewSelectionListRow* r : rows) {
                auto* desc = static_cast<const TableQuantityDesc*>(r->data);
                if (!desc->tableKey) continue;
                // Area tables in the nodes, grid points and grid cells; component tables per
                // component; the line tables along their lines.
                const int slot = Table_Slot_Number(desc->slot);
                for (int mode : {0, 1, 2, 3}) {
                    if (slot == 0 ? mode == 3 : slot == 4 ? mode != 3 : mode != 0) continue;
                    const std::string key = desc->tableKey + std::to_string(mode);
                    if (!seen.insert(key).second) continue;
                    const TableFormat* f = Find_Table_Format_N(desc->tableKey, mode);
                    ASSERT_NE(f, nullptr) << key;
                    const std::vector<Heading_Column> columns = Value_Columns(f);
                    EXPECT_FALSE(columns.empty()) << key;
                    for (const Heading_Column& col : columns) {
                        EXPECT_FALSE(col.label.empty()) << key;
                        EXPECT_EQ(col.label.find("Wert"), std::string::npos) << key;
                        EXPECT_FALSE(col.unit.empty()) << key << " " << col.label;
                    }
                }
            }
        }
    }
    // The load case's and the system's tables of areas, cuts, nodes, support nodes and lines.
    EXPECT_GE(seen.size(), 40u);
    for (const char* key : {"PL_DEFORM0", "PLSCHN0", "C_PL_DEFORM0", "P_PL_DEFORM3",
                            "C_PL_DEFORM3", "LO_PL_TM3"})
        EXPECT_EQ(seen.count(key), 1u) << key;
}

// The examples of the three models through the calculation chain: the folded plate (shell),
// the plate with its beam and the wall; and the beam designed with its shear and torsion, whose
// member design layers offer the member design tables.
class EveryTableOfAModel : public ChainWindow,
                           public ::testing::WithParamInterface<std::pair<const char*, const char*>> {
protected:
    EveryTableOfAModel() {
        example = std::string(GetParam().first) == "designed" ? Designed_Beam(true) : GetParam().first;
        id = GetParam().second;
    }
};

// The numbers of a written table's value rows: the lines of numbers alone after the head (the
// format's unit line), each split; an emphasised value counts as its number, a missing one (its
// fill characters) as a value too.
std::vector<std::vector<std::string>> Number_Rows(const std::string& text, const TableFormat* f) {
    std::vector<std::vector<std::string>> rows;
    if (f->lead[1].empty()) return rows;
    const size_t head = text.find(f->lead[1][0].text);
    if (head == std::string::npos) return rows;
    std::istringstream in(text.substr(head + f->lead[1][0].text.size()));
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::vector<std::string> row;
        bool numbers = true;
        for (std::string w; words >> w;) {
            for (const char* mark : {"\xCE(\xCEu", "\xCE)"})
                for (size_t at; (at = w.find(mark)) != std::string::npos;) w.erase(at, std::strlen(mark));
            char* end = nullptr;
            std::strtod(w.c_str(), &end);
            const bool missing = w.find_first_not_of("-?\xA7") == std::string::npos;
            numbers = numbers && (missing || (end && *end == '\0'));
            row.push_back(w);
        }
        if (numbers && !row.empty()) rows.push_back(row);
    }
    return rows;
}

// Every table view that the registry offers on the component, for each of its layers and
// objects (and the object-kind worlds), in each sampling mode of its presentation: a format
// whose value columns carry a label (no "Wert") and a unit and are as many as the values the
// view hands over (its quantity list; half of it in the extreme-value form, twice in the grid
// cells' minima and maxima); the tables along lines and the object lists written on the object
// that offers them, each row with every column of its format.
TEST_P(EveryTableOfAModel, HeadsAndWritesEveryColumnOfItsValues) {
    const std::vector<Geometric*> objects = Groups_And_Kind_Worlds();
    std::set<std::string> seen, written;
    std::set<int32_t> own;  // the commands of area views written with a format of their own
    int layers = 0;
    for (int32_t part = 0; part < list->size(); ++part) {
        auto* type = dynamic_cast<FEViewLayerType*>(list->memberAt(part));
        if (!type || type->size() == 0) continue;
        list->setCurrentLayer(dynamic_cast<FEViewLayer*>(type->memberAt(0)));
        ++layers;
        for (Geometric* o : objects) {
            std::vector<ViewSelectionListRow*> rows;
            Walk_Rows(static_cast<ViewSelectionList*>(Call_Group_Callback(o, nullptr, nullptr)), rows);
            for (ViewSelectionListRow* r : rows) {
                auto* desc = static_cast<const TableQuantityDesc*>(r->data);
                if (!desc->tableKey) continue;
                const QuantityList* values = Viewer_Frame.systemWorld->quantityList(desc->command);
                ASSERT_NE(values, nullptr) << desc->command << " " << desc->tableKey;
                const size_t handed = size_t(desc->flags & Table_Desc_Extreme ? values->count / 2 : values->count);
                const int slot = Table_Slot_Number(desc->slot);
                for (int mode : {0, 1, 2, 3}) {
                    if (slot == 0 ? mode == 3 : slot == 4 ? mode != 3 : mode != 0) continue;
                    const std::string key = desc->tableKey + std::to_string(mode);
                    const TableFormat* f = Find_View_Table_Format(desc->tableKey, mode, desc->command);
                    ASSERT_NE(f, nullptr) << key;
                    const std::vector<Heading_Column> columns = Value_Columns(f);
                    // Before the values: the place (x and y, the cell's corners, the position
                    // along the line); object lists have their number alone.
                    const size_t lead = slot == 0 ? (mode == 2 ? 4 : 2) : slot == 4 ? 0 : 1;
                    ASSERT_GE(columns.size(), lead) << key;
                    const size_t wanted = mode == 2 ? 2 * handed : handed;
                    EXPECT_EQ(columns.size() - lead, wanted) << key << " of " << desc->command;
                    if (!seen.insert(key + " " + std::to_string(desc->command)).second) continue;
                    for (const Heading_Column& col : columns) {
                        EXPECT_FALSE(col.label.empty()) << key;
                        EXPECT_EQ(col.label.find("Wert"), std::string::npos) << key << " " << desc->command;
                        EXPECT_FALSE(col.unit.empty()) << key << " " << col.label;
                    }
                }
                // The tables along lines and the object lists, on the object that offers them.
                auto* group = static_cast<GeoGroup*>(o->checkedCast(&GeoGroup::descriptor));
                auto* props = static_cast<TableProps*>(*static_cast<void**>(desc->slot));
                // An area view of a key whose views hand over different counts: its node
                // table, written on the area position, has a row of every value it hands over.
                if (slot == 0 && group && o->isKindOf(&FEShellPosition::descriptor) &&
                    Find_View_Table_Format(desc->tableKey, 0, desc->command) !=
                        Find_Table_Format_N(desc->tableKey, 0)) {
                    const int32_t kept = props->mode;
                    props->mode = 0;
                    props->update(group, group);
                    if (props->countValues(r, group) > 0) {
                        const TableFormat* f = Find_View_Table_Format(desc->tableKey, 0, desc->command);
                        const std::string text = Table_Text(props, r);
                        int full = 0;
                        for (const auto& row : Number_Rows(text, f)) {
                            EXPECT_EQ(row.size(), 3 + handed) << desc->tableKey << " " << desc->command;
                            full += row.size() == 3 + handed;
                        }
                        EXPECT_GT(full, 0) << desc->tableKey << " " << desc->command << "\n" << text;
                        own.insert(desc->command);
                    }
                    props->mode = kept;
                }
                if (slot == 0 || slot == 2 || !group) continue;
                props->update(group, group);
                if (props->countValues(r, group) <= 0) continue;
                const TableFormat* f = Find_View_Table_Format(desc->tableKey, props->mode, desc->command);
                ASSERT_NE(f, nullptr) << desc->tableKey << props->mode;
                size_t conversions = 0;
                const std::string& t = f->columns[0].text;
                for (size_t i = 0; i + 1 < t.size(); ++i) conversions += t[i] == '%' && t[i + 1] != '%';
                const std::string text = Table_Text(props, r);
                ASSERT_FALSE(text.empty()) << desc->tableKey << " " << desc->command;
                EXPECT_EQ(text.find("Wert"), std::string::npos) << desc->tableKey;
                int full = 0;
                for (const auto& row : Number_Rows(text, f)) {
                    EXPECT_LE(row.size(), conversions) << desc->tableKey << " " << desc->command;
                    full += row.size() == conversions;
                }
                EXPECT_GT(full, 0) << desc->tableKey << " " << desc->command << "\n" << text;
                written.insert(desc->tableKey);
            }
        }
    }
    EXPECT_GE(layers, 2);  // the load cases and the system's own
    EXPECT_GE(seen.size(), 40u);
    EXPECT_FALSE(written.empty());
    // The designed plate's reinforcement of the first code (with the strut angle) is such a view.
    if (std::string(GetParam().first) == "designed") {
        EXPECT_FALSE(own.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, EveryTableOfAModel,
                         ::testing::Values(std::make_pair("folded", "FALT"), std::make_pair("beam", "BALK"),
                                           std::make_pair("wall", "WAND"), std::make_pair("designed", "BALK")),
                         [](const auto& info) { return std::string(info.param.first); });

}  // namespace
