// The beam positions' lookups of the three models and the plate's and wall's quantity maps:
// table lines, the lookup cases by layer kind, sub-kind, class and prefixed table ids, the like
// nodes the entries lie in (read back from the registry) and the hooks' routing to them.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "talmurix/app/tlx_frame.h"
#include "talmurix/registry/tlx_nodes.h"
#include "talmurix/registry/tlx_quantdesc.h"
#include "talmurix/shell/tlx_shellview.h"
#include "talmurix/viewmodel/tlx_layer.h"
#include "talmurix/viewmodel/tlx_sellist.h"
#include "zor/tests/zor_layer_util.h"
#include "zor/zor_hooks.h"
#include "zor/zor_rows.h"
#include "zor/zor_select.h"

namespace {

// Builds the smallest chain the lookups read: item to table to type. The pointers lead to members
// of the same object, so a copied Map_Item would still point into its source. Keep it a named
// local that outlives the call using &t.item.
struct Map_Item {
    SelObjectType type;
    SelTable table;
    SelEntryTable item;
    Map_Item(int32_t tableId, int32_t typeId, int32_t propertyClass = 32) {
        type.typeId = typeId;
        table.tableId = tableId;
        table.propertyClass = propertyClass;
        table.objectType = &type;
        item.table = &table;
    }
};

// The key word of a registry row's descriptor (table or plot), none without.
std::string Key_Of(const ViewSelectionListRow* r) {
    // A missing row, or a row without data, gives an empty key word, so a comparison in a test
    // fails with a readable value instead of reading through null.
    if (!r || !r->data) return "";
    // The first pointer-sized word of a descriptor tells its kind, so it is read before any cast.
    // Casting to the wrong descriptor type would read the key word from a place where that type
    // does not keep it.
    void* slot = *static_cast<void* const*>(r->data);
    if (Table_Slot_Number(slot) >= 0) return static_cast<const TableQuantityDesc*>(r->data)->tableKey;
    if (slot == &Plot_Props_Current) return static_cast<const PlotQuantityDesc*>(r->data)->plotKey;
    return "";
}

// The registry node of a model that holds the row (by address), and the key words and titles
// of its rows in order.
struct Node_Found {
    // Stays -1 when no node of the model holds the row; callers that need a node check for that.
    int32_t number = -1;
    std::vector<std::string> keys, titles;
    std::vector<const ViewSelectionListRow*> rows;
};
// The search goes by address, not by key word or title, because like nodes can hold equal rows and
// only the address tells which node an entry came from. The first node that holds the row ends the
// search, and its rows are then copied in list order.
Node_Found Node_Of(int32_t model, const ViewSelectionListRow* row) {
    Node_Found f;
    int32_t count = 0;
    const NodeSpec* specs = Registry_Node_Specs(model, &count);
    for (int32_t i = 0; i < count && f.number < 0; ++i) {
        ViewSelectionList* node = View_Registry_Node(specs[i].number);
        for (int32_t j = 0; node && j < node->count; ++j)
            if (Menu_List_Row(node, j) == row) f.number = specs[i].number;
        // This also protects the loop below: only a node that is not null can have set the number,
        // so past this line node may be read without another check.
        if (f.number < 0) continue;
        for (int32_t j = 0; j < node->count; ++j) {
            const ViewSelectionListRow* r = Menu_List_Row(node, j);
            // Separators and the none row carry no entry and are left out, so the sizes the tests
            // expect count real entries only. Rows skipped here are missing from keys, titles and
            // rows alike, which keeps one index valid for all three.
            if (!r || r == &Menu_None_Row || Menu_Row_Is_Separator(r)) continue;
            f.keys.push_back(Key_Of(r));
            // A null title becomes an empty string, since a std::string must not be built from a
            // null pointer.
            f.titles.push_back(r->text2 ? r->text2 : "");
            f.rows.push_back(r);
        }
    }
    return f;
}

// Compares whole strings, so a key word that merely begins with s does not count as found.
bool Has(const std::vector<std::string>& v, const char* s) {
    for (const std::string& x : v)
        if (x == s) return true;
    return false;
}

// Runs the model's beam lookup under a temporary current layer. The layer and the item live only
// until the return, but the row handed back can still be looked up by address with Node_Of. Type
// id 2 is fixed here, and a model that is neither shell nor plate goes to the membrane lookup.
ViewSelectionListRow* Beam(int32_t model, int32_t code, int32_t tableId) {
    Test_Layer l(code, 1);
    Map_Item t(tableId, 2);
    return model == Entry_Shell   ? Find_Beam_Entry_Shell(&t.item)
           : model == Entry_Plate ? Find_Beam_Entry_Plate(&t.item)
                                  : Find_Beam_Entry_Membrane(&t.item);
}

// Result code of kind, sub-kind and class.
int32_t Code(int32_t kind, int32_t sub, int32_t cls) { return cls * 10000 + sub * 100 + kind; }

}  // namespace

TEST(ZorRowMaps, TableLinesAndBlocks) {
    // The three beam tables are checked as one sum, so a line moved from one model's table to
    // another leaves this number as it is, while an added or dropped line changes it.
    const int32_t beamLines = Entry_Table_Lines(Beam_Rows_Shell) + Entry_Table_Lines(Beam_Rows_Plate) +
                              Entry_Table_Lines(Beam_Rows_Membrane);
    EXPECT_EQ(beamLines, 746);
    // The count member of a table is its number of blocks, not of lines; the lines are what
    // Entry_Table_Lines adds up.
    EXPECT_EQ(Beam_Rows_Shell.count + Beam_Rows_Plate.count + Beam_Rows_Membrane.count, 15);
    EXPECT_EQ(Entry_Table_Lines(Plate_Map_Rows), 453);
    EXPECT_EQ(Plate_Map_Rows.count, 19);
    EXPECT_EQ(Entry_Table_Lines(Membrane_Map_Rows), 346);
    EXPECT_EQ(Membrane_Map_Rows.count, 18);
}

TEST(ZorRowMaps, LikeNodesThatMatchNoneOrSeveralAreNamed) {
    // The plate's plain beam node (its cross forces are "XY_BEAM_PL_QI") is no node of the shell.
    static const Entry_Row foreign[] = {
        {6300, "", "", nullptr, "alle Liniengrafiken", "Standard", -1, "XY_BEAM_STD", -1, 0, "B19", 0},
        {6300, "", "", nullptr, "alle Liniengrafiken", "Standard", -1, "XY_BEAM_STD", -1, 0, "B99", 0},
    };
    // The last value is the number of rows in the array and must follow it when rows are added, as
    // the block holds only a pointer to them.
    static const Entry_Block fb[] = {{-1, "6,20", -1, "Stabpositionen", -1, foreign, 2}};
    static const Entry_Table ft = {"Foreign_Rows", fb, 1};
    // The same table is checked against the shell's registry, where both rows must fail, each for
    // its own reason: B19 exists there but holds no such entry, and B99 is no node at all.
    const std::vector<std::string> p = Check_Entry_Table(ft, Entry_Shell);
    // The size is asserted, not just expected, because the next lines index the list. The problems
    // come in the order of the rows.
    ASSERT_EQ(p.size(), 2u);
    EXPECT_NE(p[0].find("of node B19: no entry"), std::string::npos) << p[0];
    EXPECT_NE(p[1].find("no node list B99"), std::string::npos) << p[1];

    // Without rows that name like nodes the plate's cross forces of two like nodes are not told
    // apart by any layer.
    static const Entry_Row plain[] = {
        {6303, "", "", nullptr, "Schnittgr\x94\xE1" "en", nullptr, -1, "XY_BEAM_SCHNI", -1, 0, nullptr, 0},
    };
    static const Entry_Block pb[] = {{-1, "6,20", -1, "Stabpositionen", -1, plain, 1}};
    static const Entry_Table pt = {"Plain_Rows", pb, 1};
    // The single row has no like node (nullptr) and matches more than one entry of the plate, so
    // the check must report it as ambiguous instead of taking the first match.
    const std::vector<std::string> q = Check_Entry_Table(pt, Entry_Plate);
    ASSERT_EQ(q.size(), 1u);
    EXPECT_NE(q[0].find("several entries"), std::string::npos) << q[0];
}

TEST(ZorRowMaps, AllLineGraphicsOfTheBeamsByLayer) {
    // Per model: the key words that the design nodes of sub-kind 1 hold for classes 1 and 2.
    for (int32_t model : {int32_t(Entry_Shell), int32_t(Entry_Plate), int32_t(Entry_Membrane)})
        for (int32_t kind : {6, 20}) {
            // For kind 6 the four codes are 10106, 20106, 6 and 70206. They share table id 6300,
            // so only sub-kind and class can lead to different rows.
            ViewSelectionListRow* one = Beam(model, Code(kind, 1, 1), 6300);
            ViewSelectionListRow* two = Beam(model, Code(kind, 1, 2), 6300);
            ViewSelectionListRow* plain = Beam(model, Code(kind, 0, 0), 6300);
            ViewSelectionListRow* other = Beam(model, Code(kind, 2, 7), 6300);
            // All four must exist before the title and the nodes are read; the message names model
            // and kind, as the loops run the same checks for six pairs.
            ASSERT_TRUE(one && two && plain && other) << model << " " << kind;
            EXPECT_STREQ(one->text2, "alle Liniengrafiken");
            // These compare addresses. The rows may carry the same title, so only the address
            // shows that each layer gets the entry of its own node.
            EXPECT_NE(one, two);
            EXPECT_NE(one, plain);
            EXPECT_NE(two, plain);
            const Node_Found n1 = Node_Of(model, one), n2 = Node_Of(model, two);
            const Node_Found n0 = Node_Of(model, plain), nx = Node_Of(model, other);
            EXPECT_NE(n1.number, n2.number);
            EXPECT_TRUE(Has(n1.keys, "XY_BEAM_NWBETON") && Has(n1.keys, "XY_BEAM_BEMASALL")) << n1.number;
            EXPECT_TRUE(Has(n2.keys, "XY_BEAM_RISS") && Has(n2.keys, "XY_BEAM_MINAS")) << n2.number;
            EXPECT_EQ(n0.keys.size(), 5u) << n0.number;
            EXPECT_EQ(n0.keys[0], "XY_BEAM_STD");
            // Sub-kind 2 with class 7 has no design node of its own here and falls back to the
            // node of the plain layer.
            EXPECT_EQ(nx.number, n0.number);
        }
}

TEST(ZorRowMaps, BeamCasesOfTheShell) {
    struct Case {
        // The code packs kind, sub-kind and class: 506 is kind 6, sub-kind 5, class 0, and 10110
        // is kind 10, sub-kind 1, class 1. The table id can carry a prefix in the millions:
        // 2006331 is prefix 2 on table 6331, which is found, while prefix 1 on the same table is
        // not.
        int32_t code, tableId;
        // Titles use the code page bytes of the registry. A literal is split after a hex escape
        // when the next letter is a hex digit: in "\x84" "fte" the f and e would otherwise be read
        // as part of the escape.
        const char* title;  // null: none
        const char* key;
        // An id of -1 means that only title and key word are checked; the 0 in the cases without
        // an entry is never read.
        int32_t entryId;
    } cases[] = {
        {6, 6303, "Schnittgr\x94\xE1" "en", "XY_BEAM_SCHNI", -1},
        {206, 6303, "Schnittgr\x94\xE1" "en", "XY_BEAM_SCHNI", -1},
        {106, 6303, "Schnittgr\x94\xE1" "en", "XY_BEAM_NWSCHNI", -1},
        {506, 6303, "Schnittgr\x94\xE1" "en", "XY_BEAM_NWSCHNI", -1},
        {10110, 10303, "Schnittgr\x94\xE1" "en", "XY_BEAM_NWSCHNI", -1},
        {10, 10303, "Schnittgr\x94\xE1" "en", "XY_BEAM_SCHNI", -1},
        // Set A: prefix 3 is not in it; A+ holds it in result kind 14.
        {6, 3006339, nullptr, nullptr, 0},
        {6, 1006339, "Bewehrungsgrad", "XY_BEAM_MUE", -1},
        {6, 31006339, "Bewehrungsgrad", "XY_BEAM_MUE", -1},
        {14, 3006339, "Bewehrungsgrad", "XY_BEAM_MUE", -1},
        {6, 6339, nullptr, nullptr, 0},
        // "A without 1".
        {6, 1006331, nullptr, nullptr, 0},
        {6, 2006331, "L\x84ngsbewehrung", "XY_BEAM_ASL", -1},
        {2, 2405, "Momente", "B_MI", 33322},
        {3, 2404, "Schnittkr\x84" "fte", "B_QI", 33321},
        {6, 6426, "Schubspannungen", "B_TAUB", 33377},
        {506, 6426, "Schubergebnisse", "B_SBNW", 33393},
        {14, 3006441, "Schwingbreiten", "B_DSIGS", 33556},
        {14, 53006441, "Schwingbreiten", "B_DSIGS", 33561},
        {5, 5427, "B\x81gelbewehrung", "B_XASQT", 33383},
        // Result kind 4 has no block.
        {4, 2405, nullptr, nullptr, 0},
        {4, 6300, nullptr, nullptr, 0},
        {4, 10300, nullptr, nullptr, 0},
    };
    for (const Case& c : cases) {
        ViewSelectionListRow* e = Beam(Entry_Shell, c.code, c.tableId);
        // Cases without a title end here, so their null key word never reaches the string
        // comparison below.
        if (!c.title) {
            EXPECT_EQ(e, nullptr) << c.code << " " << c.tableId;
            continue;
        }
        ASSERT_NE(e, nullptr) << c.code << " " << c.tableId;
        EXPECT_STREQ(e->text2, c.title) << c.code << " " << c.tableId;
        EXPECT_EQ(Key_Of(e), c.key) << c.code << " " << c.tableId;
        if (c.entryId >= 0) {
            EXPECT_EQ(e->id, c.entryId) << c.tableId;
        }
    }
}

TEST(ZorRowMaps, BeamRowsOfThePlateAndTheWall) {
    struct Case {
        // The same table id is asked of different models on purpose: 2405 gives 33398 in the plate
        // and 33446 in the wall, and in both it gives nothing for kind 4.
        int32_t model, code, tableId;
        const char* key;  // null: none
        int32_t entryId;
    } cases[] = {
        {Entry_Plate, 2, 2405, "B_PL_MI", 33398},   {Entry_Plate, 3, 2404, "B_PL_QI", 33397},
        {Entry_Plate, 2, 2304, "XY_BEAM_PL_QI", -1}, {Entry_Plate, 5, 5421, "B_PL_XASALL", 33438},
        {Entry_Plate, 4, 2405, nullptr, 0},         {Entry_Plate, 6, 3006339, nullptr, 0},
        {Entry_Membrane, 2, 2405, "B_SB_MI", 33446}, {Entry_Membrane, 2, 2304, "XY_BEAM_QI", -1},
        {Entry_Membrane, 4, 2405, nullptr, 0},
    };
    for (const Case& c : cases) {
        ViewSelectionListRow* e = Beam(c.model, c.code, c.tableId);
        if (!c.key) {
            EXPECT_EQ(e, nullptr) << c.model << " " << c.code << " " << c.tableId;
            continue;
        }
        ASSERT_NE(e, nullptr) << c.model << " " << c.code << " " << c.tableId;
        EXPECT_EQ(Key_Of(e), c.key) << c.model << " " << c.tableId;
        if (c.entryId >= 0) {
            EXPECT_EQ(e->id, c.entryId) << c.model << " " << c.tableId;
        }
    }
    // The plate's and wall's line graphics that like nodes share follow the node of their
    // layer's all-line-graphics entry: the entry prints what that node's row of its key word
    // prints (equal rows of like nodes are one entry).
    for (int32_t model : {int32_t(Entry_Plate), int32_t(Entry_Membrane)})
        for (int32_t code : {Code(6, 0, 0), Code(6, 1, 2), Code(6, 1, 7), Code(10, 0, 0), Code(10, 1, 1),
                             Code(14, 1, 1), Code(20, 5, 31)}) {
            // Tables of kind 10 are numbered from 10000, those of the other kinds used here from
            // 6000. Code(10, 1, 1) is 10110 and ends in 10, so it asks for 10300; Code(20, 5, 31)
            // is 310520 and ends in 20, so it asks for 6300.
            const int32_t base = code % 100 == 10 ? 10000 : 6000;
            const Node_Found all = Node_Of(model, Beam(model, code, base + 300));
            // Without a node there are no rows to compare with, so the test stops here instead of
            // failing once for each id below.
            ASSERT_GE(all.number, 0) << model << " " << code;
            for (int32_t id : {302, 303, 304, 305}) {
                ViewSelectionListRow* e = Beam(model, code, base + id);
                ASSERT_NE(e, nullptr) << model << " " << code << " " << id;
                const ViewSelectionListRow* own = nullptr;
                // Finds the row of the all-line-graphics node that has the key word of the entry.
                // Were there several, the last one would be kept.
                for (const ViewSelectionListRow* r : all.rows)
                    if (Key_Of(r) == Key_Of(e)) own = r;
                ASSERT_NE(own, nullptr) << model << " " << code << " " << id;
                // The descriptors are compared, not the row addresses: when like nodes hold equal
                // rows, the lookup may answer with the row of another node, which prints the same.
                EXPECT_EQ(own->data, e->data) << model << " " << code << " " << id;
                EXPECT_STREQ(own->text2, e->text2);
            }
        }
}

TEST(ZorRowMaps, ThePlateMap) {
    struct Case {
        // The -2 marks a case without an entry. In flags, -1 is a value that is checked too: it is
        // what the lookup returns for a row that sets no plot flags.
        int32_t type, code, tableId, entryId, flags;  // entryId -2: none
    } cases[] = {
        {1, Code(6, 0, 0), 6135, 32851, -1},   {1, Code(6, 1, 0), 6135, 32851, -1},
        {1, Code(6, 5, 0), 6135, 32852, -1},   {1, Code(6, 0, 0), 1006135, 32938, -1},
        {1, Code(6, 0, 0), 31006135, 32961, -1}, {1, Code(6, 0, 0), 41006135, 32961, -1},
        {1, Code(6, 0, 0), 51006135, 32961, -1}, {1, Code(6, 0, 0), 61006135, 32961, -1},
        {1, Code(6, 0, 0), 2006135, -2, -1},   {1, Code(20, 5, 0), 6135, 32852, -1},
        {8, Code(5, 0, 0), 5931, 1021, 3},     {8, Code(5, 0, 1), 5931, -2, -1},
        {8, Code(5, 0, 0), 5951, 1056, 40},
        {8, Code(6, 5, 0), 6942, 1066, 13},    {8, Code(6, 0, 0), 6942, -2, -1},
        {8, Code(6, 5, 0), 6943, 1065, 1048577}, {8, Code(6, 1, 0), 6943, -2, -1},
        {9, Code(2, 0, 0), 3601, 34389, -1},   {9, Code(3, 0, 0), 3601, 34389, -1},
        {9, Code(6, 0, 0), 3601, -2, -1},      {9, Code(6, 0, 0), 7601, 34405, -1},
        {9, Code(14, 0, 0), 7601, 34405, -1},  {9, Code(4, 0, 0), 3601, -2, -1},
        {1, Code(4, 0, 0), 2103, -2, -1},      {1, Code(2, 0, 0), 2103, 32820, -1},
        {1, Code(10, 0, 0), 10108, 32872, -1},
    };
    for (const Case& c : cases) {
        // This lookup takes kind, sub-kind and class as arguments, so no Test_Layer is needed. The
        // code is taken apart again: Code(6, 5, 0) is 506 and gives 6, 5 and 0.
        const Entry_Found f = Find_Table_Entry(Plate_Map_Rows, Entry_Plate, c.type, c.code % 100,
                                               c.code / 100 % 100, c.code / 10000, c.tableId);
        if (c.entryId == -2) {
            EXPECT_EQ(f.entry, nullptr) << c.type << " " << c.code << " " << c.tableId;
            continue;
        }
        ASSERT_NE(f.entry, nullptr) << c.type << " " << c.code << " " << c.tableId;
        EXPECT_EQ(f.entry->id, c.entryId) << c.type << " " << c.tableId;
        EXPECT_EQ(f.flags, c.flags) << c.type << " " << c.tableId;
    }
}

TEST(ZorRowMaps, ThePlatesCutGraphicsFollowTheLayersCutNode) {
    // Sub-kind 1, class 3: the plain cut node in result kind 6, the node of the stress ranges in
    // result kind 14, whose block replaces the all-line-graphics rows of kind 6; the deflection
    // along the cut comes from the same node as all line graphics.
    for (int32_t kind : {6, 14}) {
        // Both lookups use the same layer values and differ only in the table id, 6700 for all
        // line graphics and 6703 for the deflection, so a difference in node can only come from
        // the tables.
        const Entry_Found all = Find_Table_Entry(Plate_Map_Rows, Entry_Plate, 7, kind, 1, 3, 6700);
        const Entry_Found uz = Find_Table_Entry(Plate_Map_Rows, Entry_Plate, 7, kind, 1, 3, 6703);
        ASSERT_TRUE(all.entry && uz.entry) << kind;
        const Node_Found n = Node_Of(Entry_Plate, all.entry);
        EXPECT_EQ(Node_Of(Entry_Plate, uz.entry).number, n.number) << kind;
        EXPECT_EQ(Key_Of(uz.entry), "XY_CUT_UZ");
        // Checks both directions at once: the title must be there in kind 14 and must be absent in
        // kind 6.
        EXPECT_EQ(Has(n.titles, "Schwingbreiten"), kind == 14) << kind;
        if (kind == 6) {
            EXPECT_EQ(n.titles.size(), 5u);
        }
    }
}

TEST(ZorRowMaps, TheWallMap) {
    struct Case {
        int32_t type, code, tableId;
        // Three outcomes are kept apart: no row for the table id, a row that answers with the
        // shared empty entry, and a row with a real entry.
        const char* title;  // null: none, "": the empty entry
        int32_t entryId;
    } cases[] = {
        {1, Code(2, 0, 0), 2101, "Verformungen", 32884},  {1, Code(3, 0, 0), 2101, "Verformungen", 32884},
        {1, Code(10, 0, 0), 2101, nullptr, 0},            {1, Code(10, 0, 0), 10101, "Verformungen", 32886},
        {1, Code(14, 0, 0), 3006131, "L\x84ngsbewehrung", -1}, {1, Code(6, 0, 0), 3006131, nullptr, 0},
        {1, Code(20, 0, 0), 3006131, nullptr, 0},
        {0, Code(2, 0, 0), 2000, "", 0},  {0, Code(6, 0, 0), 6000, "", 0}, {0, Code(14, 0, 0), 6000, "", 0},
        {0, Code(10, 0, 0), 10000, "", 0}, {0, Code(10, 0, 0), 2000, nullptr, 0},
        {1, Code(4, 0, 0), 2101, nullptr, 0},
    };
    for (const Case& c : cases) {
        const Entry_Found f = Find_Table_Entry(Membrane_Map_Rows, Entry_Membrane, c.type, c.code % 100,
                                               c.code / 100 % 100, c.code / 10000, c.tableId);
        if (!c.title) {
            EXPECT_EQ(f.entry, nullptr) << c.type << " " << c.code << " " << c.tableId;
            continue;
        }
        ASSERT_NE(f.entry, nullptr) << c.type << " " << c.code << " " << c.tableId;
        // The empty entry is recognised by its address and the case ends here. Its text is a null
        // pointer, not an empty string, so the title comparison below would fail on it.
        if (!*c.title) {
            EXPECT_EQ(f.entry, Empty_Menu_Entry());
            continue;
        }
        EXPECT_STREQ(f.entry->text2, c.title) << c.tableId;
        if (c.entryId >= 0) {
            EXPECT_EQ(f.entry->id, c.entryId) << c.tableId;
        }
    }
    // Asked outside the list above because this row also returns plot flags, which the cases there
    // do not compare.
    const Entry_Found as = Find_Table_Entry(Membrane_Map_Rows, Entry_Membrane, 0, 5, 0, 0, 5951);
    ASSERT_NE(as.entry, nullptr);
    EXPECT_EQ(as.entry->id, 1056);
    EXPECT_EQ(as.flags, 40);

    // The cut nodes of all line graphics: one for sub-kind 1 and class 1, another for class 2,
    // the plain node for class 3 in kinds 6 and 20, the node of the stress ranges in kind 14.
    auto cut = [](int32_t kind, int32_t sub, int32_t cls) {
        const Entry_Found f = Find_Table_Entry(Membrane_Map_Rows, Entry_Membrane, 7, kind, sub, cls, 6700);
        // An ASSERT macro returns without a value and so cannot stand in a lambda that returns a
        // Node_Found; a missing entry is therefore reported with EXPECT.
        EXPECT_NE(f.entry, nullptr) << kind << " " << sub << " " << cls;
        return Node_Of(Entry_Membrane, f.entry);
    };
    for (int32_t kind : {6, 20}) {
        const Node_Found one = cut(kind, 1, 1), two = cut(kind, 1, 2), three = cut(kind, 1, 3);
        const Node_Found plain = cut(kind, 0, 0);
        EXPECT_NE(one.number, two.number);
        EXPECT_TRUE(Has(one.titles, "Biegebemessung") && Has(one.titles, "Betonhauptdruckspannung"));
        EXPECT_TRUE(Has(two.titles, "Mindestbewehrung"));
        // Class 3 has no cut node of its own in these kinds and shares the plain one, while
        // classes 1 and 2 each lead elsewhere.
        EXPECT_EQ(three.number, plain.number);
        // Compares the whole list with its order, so an extra, missing or moved row in the plain
        // node shows up here.
        EXPECT_EQ(plain.titles, (std::vector<std::string>{"alle Liniengrafiken", "Verschiebungen",
                                                          "Normalkr\x84" "fte"}));
    }
    const Node_Found fatigue = cut(14, 1, 3);
    EXPECT_NE(fatigue.number, cut(6, 1, 3).number);
    EXPECT_TRUE(Has(fatigue.titles, "Schwingbreiten"));
    EXPECT_TRUE(Has(cut(14, 5, 33).titles, "Stahlerm\x81" "dung"));
}

TEST(ZorRowMaps, TheHooksAskTheirModelsMaps) {
    // Clears what earlier tests left in the hooks. The reset at the end of a test is not reached
    // when an ASSERT ends it early, so the start cannot rely on it.
    Reset_Batch_Print_Hooks();
    // One view object serves the hooks of all three models below, so the different entries come
    // from the hook that is called and not from the view.
    std::unique_ptr<FEPlate3DView> plate(new FEPlate3DView());
    {
        // The area design of class 0 from the map, of another class from the design lookup.
        Test_Layer l(Code(6, 0, 0), 1);
        Map_Item aso(6931, 8);
        // The hook's choice is read from Plot_Print_Context.entry, not from its return value.
        Batch_Print_Hook_Plate(plate.get(), &aso.item);
        ASSERT_NE(Plot_Print_Context.entry, nullptr);
        EXPECT_EQ(Plot_Print_Context.entry->id, 1034);
    }
    {
        Test_Layer l(Code(6, 0, 1), 1);
        Map_Item aso(6931, 8);
        // Same table id and type id as in the block before, but now the layer has class 1 (code
        // 10006). An entry left over from that block would show as 1034, so the id proves that the
        // lookup ran anew.
        Batch_Print_Hook_Plate(plate.get(), &aso.item);
        ASSERT_NE(Plot_Print_Context.entry, nullptr);
        EXPECT_EQ(Plot_Print_Context.entry->id, 1079);
    }
    {
        // Type id 9: hinge lines of the plate; the wall's whole system has no row 3601.
        Test_Layer l(2, 1);
        Map_Item hinge(3601, 9);
        Batch_Print_Hook_Plate(plate.get(), &hinge.item);
        ASSERT_NE(Plot_Print_Context.entry, nullptr);
        EXPECT_EQ(Plot_Print_Context.entry->id, 34389);
        // Cleared by hand, because the plate's call has just stored its hinge entry here; the null
        // check after the wall's call would otherwise see that one.
        Plot_Print_Context.entry = nullptr;
        Batch_Print_Hook_Membrane(plate.get(), &hinge.item);
        EXPECT_EQ(Plot_Print_Context.entry, nullptr);
        // The wall's whole system by type ids 0 and 9; its empty entry prints no table.
        Map_Item sys(2000, 9, 3);
        // An empty entry still yields a descriptor. What marks it as printing nothing is the null
        // print function, so a caller has to test print and not only the descriptor.
        PrintDescriptor* d = Batch_Print_Hook_Membrane(plate.get(), &sys.item);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->print, nullptr);
        // The beam positions of each model.
        Map_Item beam(2405, 2);
        // The one item goes through all three hooks. The context still holds the entry of the call
        // before, so the not-null checks alone would prove little; the three different ids do.
        Batch_Print_Hook_Plate(plate.get(), &beam.item);
        ASSERT_NE(Plot_Print_Context.entry, nullptr);
        EXPECT_EQ(Plot_Print_Context.entry->id, 33398);
        Batch_Print_Hook_Membrane(plate.get(), &beam.item);
        ASSERT_NE(Plot_Print_Context.entry, nullptr);
        EXPECT_EQ(Plot_Print_Context.entry->id, 33446);
        Batch_Print_Hook_Shell(plate.get(), &beam.item);
        ASSERT_NE(Plot_Print_Context.entry, nullptr);
        EXPECT_EQ(Plot_Print_Context.entry->id, 33322);
    }
    Reset_Batch_Print_Hooks();
}
