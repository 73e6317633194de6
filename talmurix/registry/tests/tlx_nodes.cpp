// The registry's nodes 1..1057 and the saved-selection lists, as main finds them. The counts
// come from a parse of the checked-in node tables of its own, apart from the compiled ones.
#include "talmurix/registry/tlx_nodes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "talmurix/registry/tests/registry_source.h"
#include "talmurix/registry/tlx_quantdesc.h"
#include "talmurix/registry/tlx_registry.h"
#include "talmurix/shell/tlx_shellhooks.h"

namespace {

// One node as the text of the node tables gives it.
struct ParsedNode {
    int number = 0;
    // Holds the literal as written, with its quotes; a title split into several adjacent literals
    // stays split.
    std::string name;
    // The word after Start_; the code tells Plain, Derived and None apart.
    std::string start;
    // For Derived the number of the base node; for None, 2 adds a separator after the none row and
    // 1 does not.
    int arg = 0;
    std::vector<std::string> own;  // the rows' texts, "Table(M, 32818)" ...
};

struct Parsed {
    // Keyed by node number across the three files; node 0 is not among them.
    std::map<int, ParsedNode> nodes;
    // The values are node numbers in slot order; a negative one stands for an empty slot.
    std::map<std::string, std::vector<int>> slots;  // per model kind
};

// Parses the three files on the first call and hands out the same object afterwards, through the
// local static. A numbered comment line opens a group of rows, row lines are gathered under that
// number, and the node line with the same number takes them over. The rows must therefore stand
// before their node line in the file.
const Parsed& Parse_Tables() {
    static const Parsed parsed = [] {
        Parsed p;
        // Captures number, title, start word and argument; the two integers after them must be
        // present but are not used.
        const std::regex nodeLine(R"re(^    \{(\d+), ((?:"[^"]*" ?)+), Start_(\w+), (-?\d+), (\d+), (\d+),)re");
        const std::regex rowLine(R"re(^    ((?:Table|Plot|Contour|Limit|Value|Column|Sep)\(.*\)),$)re");
        const std::regex commentLine(R"re(^    // (\d+) )re");
        for (const char* kind : {"shell", "plate", "wall"}) {
            const std::string text = Registry_Source_Text((std::string("tlx_nodes_") + kind + ".h").c_str());
            EXPECT_FALSE(text.empty()) << kind;
            // Declared per file, so that rows gathered from one model kind cannot reach a node of
            // the next.
            std::map<int, std::vector<std::string>> rows;
            // Rows before the first numbered comment would be gathered under -1, a number that no
            // node line can have, as its pattern takes digits only.
            int current = -1;
            bool inSlots = false;
            size_t from = 0;
            while (from < text.size()) {
                size_t to = text.find('\n', from);
                // A last line without a line break still gets read, and from then passes the end
                // of the text and ends the loop.
                if (to == std::string::npos) to = text.size();
                const std::string line = text.substr(from, to - from);
                from = to + 1;
                std::smatch m;
                // From here to the closing "};" each line is read as slot numbers only. The
                // opening line itself adds none, because this branch takes it.
                if (line.find("Saved_Slots[] = {") != std::string::npos) {
                    inSlots = true;
                } else if (inSlots) {
                    if (line == "};") { inSlots = false; continue; }
                    // The sign has to be part of the match: without it, an empty slot's -1 would
                    // be read as node 1.
                    const std::regex num(R"re(-?\d+)re");
                    for (auto it = std::sregex_iterator(line.begin(), line.end(), num);
                         it != std::sregex_iterator(); ++it)
                        p.slots[kind].push_back(std::stoi(it->str()));
                } else if (std::regex_search(line, m, nodeLine)) {
                    ParsedNode& n = p.nodes[std::stoi(m[1])];
                    n.number = std::stoi(m[1]);
                    n.name = m[2];
                    n.start = m[3];
                    n.arg = std::stoi(m[4]);
                    // A copy of what has been gathered so far; a number without rows gets an empty
                    // list from the subscript.
                    n.own = rows[n.number];
                } else if (std::regex_search(line, m, commentLine)) {
                    current = std::stoi(m[1]);
                    rows[current];
                } else if (std::regex_search(line, m, rowLine)) {
                    rows[current].push_back(m[1]);
                }
            }
        }
        return p;
    }();
    return parsed;
}

// The full row list of a parsed node: start rows, then its own.
std::vector<std::string> Full_Rows(int n) {
    const Parsed& p = Parse_Tables();
    // Node 0 is not in the parsed tables and at() would throw for it, so its one row is given
    // here.
    if (n == 0) return {"Plane"};
    const ParsedNode& node = p.nodes.at(n);
    std::vector<std::string> rows;
    // Goes down the chain until a node that is not derived, so the oldest rows come first: for
    // node 8 the chain is 7, 6, 3, 2. The tables must not hold a circle, or this would not end.
    if (node.start == "Derived") rows = Full_Rows(node.arg);
    if (node.start == "None") {
        rows.push_back("None");
        // The order counts, since rows are compared by place: none, separator, then the node's own
        // rows.
        if (node.arg == 2) rows.push_back("Sep(M)");
    }
    rows.insert(rows.end(), node.own.begin(), node.own.end());
    return rows;
}

// The titles of the line-graphic keys, from the vocabulary's text.
std::map<std::string, std::string> Plot_Titles() {
    std::map<std::string, std::string> titles;
    const std::string text = Registry_Source_Text("tlx_curves.h");
    // The brace after the key tells a line graphic from a curve, which has a number there. The
    // second group is the first title. The pattern is a named object because the iterators keep a
    // pointer to it.
    const std::regex key(R"re(\{"(XY_[A-Z0-9_]+)", \{"([^"]*)")re");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), key); it != std::sregex_iterator(); ++it)
        titles[(*it)[1]] = (*it)[2];
    return titles;
}

// Tells by its text whether a row counts as described. Contour, column, none and separator rows do
// not. rfind from position 0 tests the beginning only.
bool Has_Descriptor(const std::string& row) {
    return row == "Plane" || row.rfind("Table(", 0) == 0 || row.rfind("Plot(", 0) == 0 ||
           row.rfind("Limit(", 0) == 0 || row.rfind("Value(", 0) == 0;
}

TEST(RegistryNodes, CountsOfTheNodeTables) {
    const Parsed& p = Parse_Tables();
    ASSERT_EQ(p.nodes.size() + 1, 1058u);  // and node 0
    // total and plain start at 1, as does described below, for node 0, which the loop over the
    // parsed nodes does not visit.
    int total = 1, plain = 1, derived = 0, none1 = 0, none2 = 0, empty = 0, noOwn = 0;
    int described = 1, standard = 0, cutSystem = 0;
    int section[6] = {};
    const std::map<std::string, std::string> titles = Plot_Titles();
    // The rows are the row records: node 0's, and the own rows of every node (a derived node
    // shares its base's records, the start rows of nodes with none are the two shared ones).
    for (const auto& [n, node] : p.nodes) {
        const std::vector<std::string>& rows = node.own;
        total += int(rows.size());
        // Maps the node number to one of six sections, two for each model kind: shell to 359,
        // plate to 735, wall above. Node 211 gives 0, 212 gives 1, 569 gives 3 and 930 gives 5.
        const int s = n <= 211 ? 0 : n <= 359 ? 1 : n <= 568 ? 2 : n <= 735 ? 3 : n <= 929 ? 4 : 5;
        section[s] += int(rows.size());
        plain += node.start == "Plain";
        derived += node.start == "Derived";
        none1 += node.start == "None" && node.arg == 1;
        none2 += node.start == "None" && node.arg == 2;
        // Not the same as having no own rows: a derived node without any still shows those of its
        // base, hence 11 here against 191 for noOwn.
        empty += Full_Rows(n).empty();
        noOwn += node.own.empty();
        for (const std::string& r : rows) {
            described += Has_Descriptor(r);
            std::smatch m;
            if (std::regex_search(r, m, std::regex(R"re(^Plot\(M, "([A-Z0-9_]+)")re"))) {
                // Has to stop the test for an unknown key, because at() on the next line would
                // throw.
                ASSERT_TRUE(titles.count(m[1])) << r;
                if (titles.at(m[1]) == "alle Liniengrafiken") {
                    ++standard;
                    const std::string key = m[1];
                    // The one key with this title that does not end in STD, so it is counted
                    // apart.
                    if (key == "XY_CUT_SYST")
                        ++cutSystem;
                    else
                        EXPECT_EQ(key.substr(key.size() - 3), "STD") << n;
                }
            }
        }
    }
    EXPECT_EQ(total, 5227);
    // The six sections add up to 5226; the one row missing from the total of 5227 is node 0's.
    EXPECT_EQ(section[0], 1124);
    EXPECT_EQ(section[1], 934);
    EXPECT_EQ(section[2], 1008);
    EXPECT_EQ(section[3], 895);
    EXPECT_EQ(section[4], 762);
    EXPECT_EQ(section[5], 503);
    // 257 plain, 732 derived and 69 with none make 1058, so the three ways to start account for
    // all nodes, node 0 included.
    EXPECT_EQ(plain, 257);
    EXPECT_EQ(derived, 732);
    EXPECT_EQ(none1 + none2, 69);
    EXPECT_EQ(none1, 48);
    EXPECT_EQ(none2, 21);
    EXPECT_EQ(empty, 11);
    EXPECT_EQ(noOwn, 191);
    EXPECT_EQ(described, 4123);
    EXPECT_EQ(standard, 146);
    EXPECT_EQ(cutSystem, 3);
}

// The built registry holds what the tables say: every node's row count, and the kind of row at
// every place (a table row has its command id, a contour row its number and no descriptor ...).
TEST(RegistryNodes, TheBuiltNodesHoldTheParsedRows) {
    EXPECT_EQ(View_Registry_Node(0)->count, 1);
    // Collects row records by address. A row that a derived node shares with its base is inserted
    // again without effect, so the final size counts records, not places in lists.
    std::set<const ViewSelectionListRow*> records{Menu_List_Row(View_Registry_Node(0), 0)};
    // Plot, none and separator rows do not match, and their expected id is then -1.
    const std::regex idOf(R"re(^(?:Table|Contour|Limit|Value|Column)\(M, (0x[0-9A-F]+|\d+))re");
    for (int n = 1; n < Registry_Node_Count; ++n) {
        ViewSelectionList* node = View_Registry_Node(n);
        ASSERT_NE(node, nullptr) << n;
        EXPECT_EQ(View_Registry_Node_Number(node), n);
        const std::vector<std::string> rows = Full_Rows(n);
        // Has to stop on a difference, since the parsed rows are indexed by the node's places
        // below.
        ASSERT_EQ(node->count, int32_t(rows.size())) << n;
        for (int32_t i = 0; i < node->count; ++i) {
            const ViewSelectionListRow* row = Menu_List_Row(node, i);
            // These two rows come from a node's start and are shared, while the parsed total
            // counts own rows only; with them the set would not compare with 5227.
            if (row != &Menu_None_Row && row != &Menu_Separator_Row) records.insert(row);
            const std::string& r = rows[size_t(i)];
            std::smatch m;
            // Base 0 lets stol read both notations: 0x806D and 32877 are the same id.
            const int32_t id = std::regex_search(r, m, idOf) ? int32_t(std::stol(m[1], nullptr, 0)) : -1;
            EXPECT_EQ(row->id, id) << n << " " << r;
            const bool contourOrColumn = r.rfind("Contour(", 0) == 0 || r.rfind("Column(", 0) == 0;
            if (contourOrColumn || r == "None" || r == "Sep(M)") {
                EXPECT_EQ(row->data, nullptr) << n << r;
            }
            if (r.rfind("Table(", 0) == 0 || r.rfind("Plot(", 0) == 0 || r.rfind("Value(", 0) == 0) {
                EXPECT_NE(row->data, nullptr) << n << " " << r;
            }
            if (r == "Sep(M)") {
                EXPECT_TRUE(Menu_Row_Is_Separator(row)) << n;
            }
            // The none row is one shared object, so its address is compared, not its text.
            if (r == "None") {
                EXPECT_EQ(row, &Menu_None_Row) << n;
            }
        }
    }
    EXPECT_EQ(records.size(), 5227u);
    // The literal is split because the c after \x84 is a hex digit and would be taken into the
    // escape.
    EXPECT_STREQ(View_Registry_Node(1)->title, "Fl\x84" "chenpositionen");  // Flächenpositionen
    EXPECT_STREQ(View_Registry_Node(212)->title, "Konturen");
    EXPECT_EQ(View_Registry_Node(1058), nullptr);
    EXPECT_EQ(View_Registry_Node(-1), nullptr);
}

// Gives a node's rows as addresses, so comparing two results shows whether the records are shared,
// not merely equal in text. A null node gives an empty list, because the loop tests it before its
// count.
std::vector<const ViewSelectionListRow*> Rows_Of(int n) {
    std::vector<const ViewSelectionListRow*> out;
    const ViewSelectionList* node = View_Registry_Node(n);
    for (int32_t i = 0; node && i < node->count; ++i) out.push_back(Menu_List_Row(node, i));
    return out;
}

TEST(RegistryNodes, DerivedNodesStartWithTheirChainInOrder) {
    // 8 from 7 from 6 from 3 from 2: the rows of 2, then those 3, 6 and 7 added, then its own.
    const auto n2 = Rows_Of(2), n3 = Rows_Of(3), n6 = Rows_Of(6), n7 = Rows_Of(7), n8 = Rows_Of(8);
    // The sizes grow 13, 18, 23, 25, 28 along the chain. They are asserted, as the lines below
    // index by them.
    ASSERT_EQ(n2.size(), 13u);
    ASSERT_EQ(n3.size(), 13u + 5);
    ASSERT_EQ(n6.size(), 18u + 5);
    ASSERT_EQ(n7.size(), 23u + 2);
    ASSERT_EQ(n8.size(), 25u + 3);
    for (size_t i = 0; i < n7.size(); ++i) EXPECT_EQ(n8[i], n7[i]) << i;
    for (size_t i = 0; i < n2.size(); ++i) EXPECT_EQ(n3[i], n2[i]) << i;
    // Place 13 is the first row that node 3 adds to the 13 of node 2; likewise 18 for node 6 and
    // 25 for node 8.
    EXPECT_EQ(n3[13]->id, 32877);
    EXPECT_EQ(n6[18]->id, 32914);
    EXPECT_EQ(n8[25]->id, 32922);
    // A node without own rows offers exactly its start rows: 10 those of 3, 287's "<kein>" ...
    EXPECT_EQ(Rows_Of(10), n3);
    // ... and a node with none and separator whose base copy is the list itself.
    const auto n305 = Rows_Of(305);
    ASSERT_GE(n305.size(), 2u);
    EXPECT_EQ(n305[0], &Menu_None_Row);
    EXPECT_EQ(n305[1], &Menu_Separator_Row);
    // Shared rows, separate choices.
    ViewSelectionList* base = View_Registry_Node(3);
    ViewSelectionList* copy = View_Registry_Node(10);
    Menu_List_Set_Current(base, 4);
    Menu_List_Set_Current(copy, 7);
    EXPECT_EQ(Menu_List_Current_Index(base), 4);
    EXPECT_EQ(Menu_List_Current_Index(copy), 7);
    // The nodes belong to the registry that the other tests use too, so the choices are put back
    // to 0.
    Menu_List_Set_Current(base, 0);
    Menu_List_Set_Current(copy, 0);
}

// Registry_Node_Derived takes the rows its base has at the time of the call. A base must therefore
// have all its rows before another node is derived from it.
TEST(RegistryNodes, RowsAddedToABaseLaterDoNotReachItsCopy) {
    ViewSelectionList base{}, copy{};
    // Handed over by address; static storage keeps the record alive beyond the test.
    static ViewSelectionListRow later{};
    Registry_Node_Derived(&base, "Konturen", View_Registry_Node(287));
    Registry_Node_Derived(&copy, "Konturen", &base);
    const int32_t before = copy.count;
    Registry_Row_Add(&later, &base, "x", "sp\x84ter", 99, nullptr);  // später
    EXPECT_EQ(base.count, before + 1);
    EXPECT_EQ(copy.count, before);
    // Deriving from node 287 and adding to the derived list must leave 287 itself unchanged.
    EXPECT_EQ(View_Registry_Node(287)->count, before);
}

// Answers the first row of node n with this id, or null when it has none. Callers use the null to
// pass over nodes without the row.
const ViewSelectionListRow* Row_With_Id(int n, int32_t id) {
    for (const ViewSelectionListRow* r : Rows_Of(n))
        if (r->id == id) return r;
    return nullptr;
}

// A table row may have one command id and the descriptor of another: in node 92 the row 32839
// points to the table of command 32846. The selection id has to follow the row's id, not the
// table's.
TEST(RegistryNodes, RowsWithTheTableOfAnotherCommandId) {
    struct Case {
        int node;
        int32_t id, table;
    };
    const Case cases[] = {
        {31, 32945, 32962}, {102, 32945, 32962}, {92, 32839, 32846}, {92, 32845, 32852},
        {444, 32841, 32848}, {444, 32843, 32850}, {521, 33508, 33580}, {535, 33547, 33606},
        {544, 33563, 33617}, {813, 32840, 32847}, {813, 32890, 32891},
    };
    for (const Case& c : cases) {
        const ViewSelectionListRow* r = Row_With_Id(c.node, c.id);
        ASSERT_NE(r, nullptr) << c.node << " " << c.id;
        // data has no type of its own, so this cast is right only for a row whose data is a table
        // descriptor.
        const auto* d = static_cast<const TableQuantityDesc*>(r->data);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->command, c.table) << c.node;
        const ViewSelectionList* node = View_Registry_Node(c.node);
        // Registry_Selection_Id wants a place, not a row, so the place is found by the row's
        // address.
        for (int32_t i = 0; i < node->count; ++i) {
            if (Menu_List_Row(node, i) == r) {
                EXPECT_EQ(Registry_Selection_Id(node, i), c.id);
            }
        }
    }
    // Exactly 21 such rows in the whole registry (counting each node's own rows once).
    int other = 0;
    for (int32_t m = 0; m < Registry_Model_Count; ++m) {
        int32_t count = 0;
        const NodeRow* rows = Registry_Node_Rows(m, &count);
        for (int32_t i = 0; i < count; ++i) other += rows[i].kind == Row_Table && rows[i].other != rows[i].entry;
    }
    EXPECT_EQ(other, 21);
}

TEST(RegistryNodes, TitlesByModelKindAndTheFixedSelectionIds) {
    for (int32_t id : {32824, 32854, 32869}) {
        int shell = 0, plate = 0;
        // 1 to 735 covers the shell and plate nodes. Nodes without the id are passed over; the two
        // counters prove afterwards that each kind was met.
        for (int n = 1; n <= 735; ++n)
            if (const ViewSelectionListRow* r = Row_With_Id(n, id)) {
                if (n <= 359) {
                    EXPECT_STREQ(r->text2, "Plattenschnittgr\x94\xE1" "en") << n;  // Plattenschnittgrößen
                    ++shell;
                } else {
                    EXPECT_STREQ(r->text2, "Schnittgr\x94\xE1" "en") << n;  // Schnittgrößen
                    ++plate;
                }
            }
        EXPECT_GT(shell, 0) << id;
        EXPECT_GT(plate, 0) << id;
    }
    for (int n : {110, 460}) {
        const ViewSelectionList* node = View_Registry_Node(n);
        int found = 0;
        for (int32_t i = 0; i < node->count; ++i) {
            const ViewSelectionListRow* r = Menu_List_Row(node, i);
            if (r->text2 && !std::strcmp(r->text2, "Grund/Zusatzbewehrung")) {
                // This row has a fixed selection id that does not depend on its place, as it is
                // the same in both nodes.
                EXPECT_EQ(Registry_Selection_Id(node, i), 2000000000) << n;
                ++found;
            }
        }
        EXPECT_EQ(found, 1) << n;
    }
    // A line-graphic row "alle Liniengrafiken" carries the short name "Standard".
    const ViewSelectionListRow* std40 = Menu_List_Row(View_Registry_Node(40), 0);
    EXPECT_STREQ(std40->text, "Standard");
    EXPECT_STREQ(std40->text2, "alle Liniengrafiken");
    // The id here is 1000000000 plus the place in the list: place 0 gives 1000000000, place 2
    // gives 1000000002.
    EXPECT_EQ(Registry_Selection_Id(View_Registry_Node(40), 0), 1000000000);
    EXPECT_EQ(Registry_Selection_Id(View_Registry_Node(40), 2), 1000000002);
}

TEST(RegistryNodes, SavedSelectionListsOfTheThreeModelKinds) {
    // The sizes include node 0 in front and the null at the end: of the 318 shell slots, 1 to 316
    // hold the nodes proper.
    const int32_t sizes[] = {318, 328, 284};
    for (int32_t m = 0; m < Registry_Model_Count; ++m) {
        ASSERT_EQ(Saved_Selection_Count(m), sizes[m]);
        ViewSelectionList** list = Saved_Selection_List(m);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list[0], View_Registry_Node(0));
        EXPECT_EQ(list[sizes[m] - 1], nullptr);
        std::map<const ViewSelectionList*, int> seen;
        for (int32_t s = 1; s < sizes[m] - 1; ++s) {
            ASSERT_NE(list[s], nullptr) << m << " " << s;
            EXPECT_EQ(Registry_Node_Model(View_Registry_Node_Number(list[s])), m);
            ++seen[list[s]];
        }
        std::set<int> twice;
        // Gathers node numbers, not slots: in the shell list nodes 70 and 106 each stand in more
        // than one slot.
        for (const auto& [node, k] : seen)
            if (k > 1) twice.insert(View_Registry_Node_Number(node));
        const std::set<int> expected =
            m == Registry_Shell ? std::set<int>{70, 106} : std::set<int>{};
        EXPECT_EQ(twice, expected) << m;
    }
    // The parse of the tables agrees slot by slot.
    const Parsed& p = Parse_Tables();
    // The order has to be that of the model indices, because m picks both the name here and the
    // compiled list.
    const char* kinds[] = {"shell", "plate", "wall"};
    for (int32_t m = 0; m < Registry_Model_Count; ++m) {
        const std::vector<int>& slots = p.slots.at(kinds[m]);
        ASSERT_EQ(int32_t(slots.size()), sizes[m]);
        for (int32_t s = 0; s < sizes[m]; ++s)
            EXPECT_EQ(Saved_Selection_List(m)[s], slots[size_t(s)] < 0 ? nullptr : View_Registry_Node(slots[size_t(s)]));
    }
    EXPECT_EQ(p.slots.at("shell")[1], 212);
    EXPECT_EQ(p.slots.at("plate")[1], 569);
    EXPECT_EQ(p.slots.at("wall")[1], 930);
}

// Reads the file from its start whatever the position, and leaves it at the end, so a caller has
// to rewind before reading again. ch is an int to keep EOF apart from the byte 0xFF.
std::string File_Text(std::FILE* f) {
    std::rewind(f);
    std::string s;
    for (int ch; (ch = std::fgetc(f)) != EOF;) s += char(ch);
    return s;
}

// Sets a choice in the nodes of each kind, writes the states to a temporary file, resets the nodes
// to 0, reads the file back and compares. It works on the registry's own nodes, so it also resets
// them at the end.
TEST(RegistryNodes, MenuStatesOfEveryModelKindRoundTrip) {
    struct Case {
        int32_t model;
        int (*write)(std::FILE*);
        int (*read)(std::FILE*);
    };
    const Case cases[] = {
        {Registry_Shell, Write_Menu_States_Shell, Read_Menu_States_Shell},
        {Registry_Plate, Write_Plate_Menu_States, Read_Plate_Menu_States},
        {Registry_Wall, Write_Menu_States_Membrane, Read_Menu_States_Membrane},
    };
    for (const Case& c : cases) {
        ViewSelectionList** list = Saved_Selection_List(c.model);
        const int32_t count = Saved_Selection_Count(c.model);
        // A choice in every node: the last row, or the one before it.
        std::map<ViewSelectionList*, int32_t> chosen;
        // Leaves out slot 0, which is node 0, and the null in the last slot.
        for (int32_t s = 1; s < count - 1; ++s) {
            ViewSelectionList* node = list[s];
            if (node->count == 0) continue;
            // Varies the choice by slot: with 5 rows an even slot takes place 4 and an odd one
            // place 3. A single row in an odd slot would give -1 and is raised to 0.
            const int32_t i = (node->count - 1 - s % 2) < 0 ? 0 : node->count - 1 - s % 2;
            Menu_List_Set_Current(node, i);
            // Keyed by node, so a node standing in two slots keeps its later choice, the same one
            // the list itself holds.
            chosen[node] = Menu_List_Current_Index(node);
        }
        std::FILE* f = std::tmpfile();
        ASSERT_EQ(c.write(f), 1);
        const std::string text = File_Text(f);
        // Needed before the substr below, whose unsigned start would wrap round for a shorter
        // text. 8 is the length of the end line with its line break.
        ASSERT_GE(text.size(), 8u);
        EXPECT_EQ(text.substr(text.size() - 8), "0 -1 -1\n");
        // Reset every node, then read the states into them again.
        for (auto& [node, i] : chosen) Menu_List_Set_Current(node, 0);
        // File_Text has left the position at the end of the file.
        std::rewind(f);
        ASSERT_EQ(c.read(f), 1);
        for (auto& [node, i] : chosen)
            EXPECT_EQ(Menu_List_Current_Index(node), i) << View_Registry_Node_Number(node);
        std::fclose(f);
        for (auto& [node, i] : chosen) Menu_List_Set_Current(node, 0);
    }
}

TEST(RegistryNodes, MenuStatesSkipSlotsBeyondTheListAndEmptySlots) {
    ViewSelectionList* n212 = Saved_Selection_List(Registry_Shell)[1];
    ASSERT_EQ(View_Registry_Node_Number(n212), 212);
    std::FILE* f = std::tmpfile();
    // The second number is the slot, the third the choice. Slot 317 is the null at the end of the
    // 318 shell slots and 999 lies beyond them; both must be passed over without stopping the
    // reading. Slot 1 then gets 2, and the line with -1 ends the states, so the last line must not
    // change it to 1.
    std::fputs("0 317 3\n0 999 2\n0 1 2\n0 -1 -1\n0 1 1\n", f);
    std::rewind(f);
    ASSERT_EQ(Read_Menu_States_Shell(f), 1);
    EXPECT_EQ(Menu_List_Current_Index(n212), 2);  // the line after the end is not read
    std::fclose(f);
    // Puts the shared node back for tests that run later in the same process.
    Menu_List_Set_Current(n212, 0);
}

}  // namespace
