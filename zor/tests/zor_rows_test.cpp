// The row tables of the batch print's lookups: every row resolves in the registry, the counts of
// table lines, the lookup cases by layer kind, sub-kind, class and prefixed table ids, labels.
#include <cstring>

#include <gtest/gtest.h>

#include "talmurix/app/tlx_frame.h"
#include "talmurix/viewmodel/tlx_layer.h"
#include "talmurix/viewmodel/tlx_sellist.h"
#include "zor/zor_rows.h"
#include "zor/zor_select.h"


TEST(ZorRows, EveryRowFindsOneEntry) {
    // Runs over the real tables and collects every problem before failing, so one run shows all
    // rows that need attention.
    const std::vector<std::string> problems = Check_Entry_Tables();
    std::string all;
    for (const std::string& p : problems) all += p + "\n";
    EXPECT_TRUE(problems.empty()) << problems.size() << " rows:\n" << all;
}

TEST(ZorRows, TableLinesOfEachLookup) {
    // Shell and plate share one design table, the membrane has its own. Only the sum is fixed, so
    // lines moved between the two go unnoticed here.
    EXPECT_EQ(Entry_Table_Lines(Design_Rows_Shell_Plate) + Entry_Table_Lines(Design_Rows_Membrane), 84);
    EXPECT_EQ(Entry_Table_Lines(System_Rows_Shell) + Entry_Table_Lines(System_Rows_Plate), 284);
    EXPECT_EQ(Entry_Table_Lines(Shell_Map_Rows), 507);
}

TEST(ZorRows, ARowWithAWrongKeyWordIsNamed) {
    // The first row is correct and must stay silent; the second differs in its key word, which the
    // registry does not know. One reported problem therefore shows both that errors are found and
    // that good rows are not blamed.
    static const Entry_Row rows[] = {
        {2101, "", "", nullptr, "Verformungen", nullptr, 32818, "DEFORM", -1, 0, nullptr, 0},
        {2102, "", "", nullptr, "Verschiebungen", nullptr, 32819, "NO_SUCH_KEY", -1, 0, nullptr, 0},
    };
    static const Entry_Block blocks[] = {{1, "2,3", -1, "Fl\x84" "chenpositionen", -1, rows, 2}};
    static const Entry_Table table = {"Test_Rows", blocks, 1};
    const std::vector<std::string> problems = Check_Entry_Table(table, Entry_Shell);
    // Asserted because problems[0] is read next.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("id 2102"), std::string::npos) << problems[0];
    EXPECT_NE(problems[0].find("no entry"), std::string::npos) << problems[0];
}

#include "zor/tests/zor_layer_util.h"

namespace {

// An item of a table id for the lookups that read the current layer.
struct Test_Item {
    SelObjectType type;
    SelTable table;
    SelEntryTable item;
    // The table and type pointers lead into the object itself, so it must not be copied and has to
    // live as long as the lookup uses it. The defaults, type id 0 and property class 3, are what
    // the system lookups below are asked with.
    explicit Test_Item(int32_t tableId, int32_t typeId = 0, int32_t propertyClass = 3) {
        type.typeId = typeId;
        table.tableId = tableId;
        table.propertyClass = propertyClass;
        table.objectType = &type;
        item.table = &table;
    }
};

}  // namespace

TEST(ZorLabels, ByResultKindAndVerification) {
    struct Case {
        // The label depends on the kind in the last two digits of the code: 310510 ends in 10 and
        // gives LK like a plain 10. A verification of 0 drops the NW part, and kind 5 ignores both
        // numbers and always gives ZF.
        int32_t code, number, verification;
        const char* label;
    } cases[] = {
        {10, 12, 3, "NW3/LK12"}, {10, 12, 0, "LK12"}, {14, 12, 0, "TT"},   {14, 12, 2, "NW2/ZF"},
        {5, 9, 4, "ZF"},         {5, 9, 0, "ZF"},     {4, 7, 0, "EF7"},    {2, 3, 0, "LF3"},
        {3, 4, 5, "LK4"},        {6, 8, 2, "NW2/EX8"}, {6, 8, 0, "EX8"},   {20, 1, 6, "NW6/LG1"},
        {20, 1, 0, "LG1"},       {7, 1, 0, ""},       {8, 1, 0, ""},       {9, 1, 0, ""},
        {11, 1, 0, ""},          {12, 1, 0, ""},      {13, 1, 0, ""},      {21, 1, 0, ""},
        {310510, 2, 1, "NW1/LK2"},
    };
    for (const Case& c : cases) {
        Test_Layer l(c.code, c.number, c.verification);
        // The buffer is filled first so that a formatter which returns without writing is caught.
        // This matters for the kinds with an empty label, where stale text would otherwise go on
        // being printed.
        std::strcpy(Result_Label_Buffer, "old");
        Format_Result_Label();
        EXPECT_STREQ(Result_Label_Buffer, c.label) << c.code << " " << c.number << " " << c.verification;
    }
    // Without a current layer the label must be emptied too, not left as it was.
    Viewer_Frame.currentLayer = nullptr;
    std::strcpy(Result_Label_Buffer, "old");
    Format_Result_Label();
    EXPECT_STREQ(Result_Label_Buffer, "");
}

TEST(ZorLabels, TheLongestLabelFits) {
    // The largest int32 has ten digits, so the label is 2 + 10 + 1 + 2 + 10 = 25 characters, and
    // Result_Label_Buffer needs at least 26 bytes with the terminator.
    Test_Layer l(20, 2147483647, 2147483647);
    Format_Result_Label();
    EXPECT_STREQ(Result_Label_Buffer, "NW2147483647/LG2147483647");
}

TEST(ZorRows, KindMappingOfLayerKinds) {
    EXPECT_EQ(Result_Kind_Of_Code(10006), 6);
    // The kind is the last two decimal digits: 310510 is class 31, sub-kind 5, kind 10. The -1
    // further down must come back unchanged and not turn into a valid kind.
    EXPECT_EQ(Result_Kind_Of_Code(310510), 10);
    EXPECT_EQ(Result_Kind_Of_Code(2), 2);
    EXPECT_EQ(Result_Kind_Of_Code(-1), -1);
}

TEST(ZorRows, DesignLookupsOfShellAndPlate) {
    struct Case {
        // An entryId of -2 stands for no entry. Flags of -1 mean that the row sets none and the
        // lookup leaves the context alone, as for 6906 with code 10106.
        int32_t code, tableId, entryId, flags;
    } cases[] = {
        {10006, 6931, 1079, 3},  {310006, 6931, 1079, 3}, {6, 6931, 1081, 3},   {320006, 6931, 1081, 3},
        {10006, 6932, 1080, 4},  {320010, 10931, 1071, 3}, {310010, 10931, 1069, 3},
        {10106, 6906, 145, -1},  {10006, 6906, -2, -1},   {10005, 5951, 1056, 40},
        {10005, 5935, 1025, 1048577}, {10506, 6942, 1088, 13}, {10006, 6942, -2, -1},
        {10002, 6931, -2, -1},   {10004, 6931, -2, -1},   {10006, 2101, -2, -1},
    };
    for (int32_t model : {int32_t(Entry_Shell), int32_t(Entry_Plate)})
        for (const Case& c : cases) {
            Test_Layer l(c.code, 1);
            Test_Item t(c.tableId, 8);
            // 77 is a marker that none of the rows below sets. If it is still there after the
            // call, the lookup did not write the flags.
            Plot_Print_Context.plotFlags = 77;
            ViewSelectionListRow* e = model == Entry_Shell ? Find_Design_Entry_Shell(&t.item)
                                                           : Find_Design_Entry_Plate(&t.item);
            if (c.entryId == -2) {
                EXPECT_EQ(e, nullptr) << model << " " << c.code << " " << c.tableId;
                // A lookup that finds nothing must not touch the flags, since they would then
                // belong to no entry.
                EXPECT_EQ(Plot_Print_Context.plotFlags, 77);
                continue;
            }
            ASSERT_NE(e, nullptr) << model << " " << c.code << " " << c.tableId;
            EXPECT_EQ(e->id, c.entryId) << model << " " << c.tableId;
            EXPECT_EQ(Plot_Print_Context.plotFlags, c.flags < 0 ? 77 : c.flags) << c.tableId;
        }
    // The same rows answer from each model's own registry.
    Test_Layer l(10006, 1);
    Test_Item t(6931, 8);
    // Both models give id 1079 for this layer, so the ids cannot tell them apart. Different
    // addresses show that each lookup searched its own registry.
    EXPECT_NE(Find_Design_Entry_Shell(&t.item), Find_Design_Entry_Plate(&t.item));
    // The context is global and still holds flags from the lookups above; later tests expect a
    // fresh one.
    Plot_Print_Context = PlotPrintContext();
}

TEST(ZorRows, TheShellsBellTitleAndTheMembraneRowsOfEveryClass) {
    const Entry_Found f = Find_Table_Entry(Shell_Map_Rows, Entry_Shell, 8, 6, 0, 0, 6941);
    ASSERT_NE(f.entry, nullptr);
    EXPECT_EQ(f.entry->id, 1040);
    // The registry entry shows only the part before the bell character, while the table row keeps
    // the long title. The loop below checks that the row really has the longer form, so that the
    // match across the bell is what is tested.
    EXPECT_STREQ(f.entry->text2, "qx,qy");
    EXPECT_EQ(f.flags, 1048576);
    bool bell = false;
    for (int32_t b = 0; b < Shell_Map_Rows.count; ++b)
        for (int32_t r = 0; r < Shell_Map_Rows.blocks[b].count; ++r) {
            const Entry_Row& row = Shell_Map_Rows.blocks[b].rows[r];
            // The literal is split after \x07 because the a and b of the next word are hex digits
            // and would be taken into the escape. The flag is carried along with ||, so one row
            // 6941 with this title is enough.
            if (row.id == 6941)
                bell = bell || std::string(row.title) == "qx,qy\x07" "absolut maximale Querkr\x84" "fte";
        }
    EXPECT_TRUE(bell);
    // Class 0 of the map is not the class-table design.
    EXPECT_EQ(Find_Table_Entry(Shell_Map_Rows, Entry_Shell, 8, 6, 0, 1, 6941).entry, nullptr);

    ViewSelectionListRow* first = nullptr;
    // Runs through classes with and without a design of their own in the other models. Class 48,
    // for example, gives code 480006, and the membrane must still answer with the very same row,
    // compared by address.
    for (int32_t cls : {0, 1, 2, 3, 9, 31, 32, 35, 48}) {
        Test_Layer l(cls * 10000 + 6, 1);
        Test_Item t(6931, 8);
        ViewSelectionListRow* e = Find_Design_Entry_Membrane(&t.item);
        ASSERT_NE(e, nullptr) << cls;
        EXPECT_EQ(e->id, 1034) << cls;
        if (!first) first = e;
        EXPECT_EQ(e, first) << cls;
        EXPECT_EQ(Plot_Print_Context.plotFlags, 3);
    }
    Plot_Print_Context = PlotPrintContext();
}

TEST(ZorRows, SystemLookups) {
    struct Case {
        int32_t code, tableId;
        // An empty string and null are different results: 2000 in kind 2 is found and answers with
        // the empty entry, while 6000 in kind 2 is not found at all.
        const char* title;  // "" the empty entry, null none
        int32_t entryId;
    } cases[] = {
        {2, 2000, "", 0},       {3, 2000, "", 0},      {6, 6000, "", 0},     {14, 6000, "", 0},
        {20, 6000, "", 0},      {10, 10000, "", 0},    {2, 6000, nullptr, 0}, {10, 2000, nullptr, 0},
        {6, 31006481, "max. L\x84ngsbewehrung", -1}, {20, 31006481, "max. L\x84ngsbewehrung", -1},
        {14, 31006481, "max. L\x84ngsbewehrung", -1}, {14, 3006481, "max. L\x84ngsbewehrung", -1},
        {6, 3006481, nullptr, 0}, {20, 3006481, nullptr, 0}, {6, 6481, nullptr, 0},
        {4, 2001, nullptr, 0},  {4, 4001, nullptr, 0},  {4, 6000, nullptr, 0},
    };
    for (int32_t model : {int32_t(Entry_Shell), int32_t(Entry_Plate)})
        for (const Case& c : cases) {
            Test_Layer l(c.code, 1);
            Test_Item t(c.tableId);
            // Every case is asked of shell and plate, which have separate system tables but must
            // agree on these ids. Table 6481 shows the prefixes: 31006481 is found in kinds 6, 14
            // and 20, 3006481 only in kind 14, and 6481 without a prefix not in kind 6.
            ViewSelectionListRow* e = model == Entry_Shell ? Find_System_Entry_Shell(&t.item)
                                                           : Find_System_Entry_Plate(&t.item);
            if (!c.title) {
                EXPECT_EQ(e, nullptr) << model << " " << c.code << " " << c.tableId;
                continue;
            }
            ASSERT_NE(e, nullptr) << model << " " << c.code << " " << c.tableId;
            // The empty entry is one shared object with no text, no data and id 0. Code that takes
            // a found entry must therefore be ready for null in text2 and data.
            if (!*c.title) {
                EXPECT_EQ(e, Empty_Menu_Entry());
                EXPECT_EQ(e->text2, nullptr);
                EXPECT_EQ(e->data, nullptr);
                EXPECT_EQ(e->id, 0);
            } else {
                EXPECT_STREQ(e->text2, c.title) << model << " " << c.tableId;
            }
        }
}

TEST(ZorRows, ThePlateSystemRowsWriteTheNodeFunction) {
    Test_Layer l(2, 1);
    Test_Item t(2939);
    // Starts from a fresh context, so that the values checked next can only come from this lookup.
    Plot_Print_Context = PlotPrintContext();
    ASSERT_NE(Find_System_Entry_Plate(&t.item), nullptr);
    EXPECT_EQ(Plot_Print_Context.nodeFunction, Node_Function_Of(1));
    EXPECT_EQ(Plot_Print_Context.plotFlags, 65536);
    Test_Item line(2938);
    // No reset in between: the second lookup has to replace the node function that the first one
    // wrote.
    ASSERT_NE(Find_System_Entry_Plate(&line.item), nullptr);
    EXPECT_EQ(Plot_Print_Context.nodeFunction, Node_Function_Of(2));
    Plot_Print_Context = PlotPrintContext();
}

TEST(ZorRows, TheShellMap) {
    struct Case {
        int32_t type, code, tableId, entryId;
    } cases[] = {
        {1, 2, 2117, 32834}, {1, 3, 2118, 32893}, {1, 2, 2119, -2}, {1, 5, 5153, 32908},
        {1, 6, 2101, -2},    {1, 4, 2101, -2},    {1, 2, 2101, 32818}, {1, 10, 10108, 32872},
        {1, 14, 6131, 32846}, {1, 14, 3006144, 32940}, {1, 6, 3006144, -2}, {1, 6, 6104, 32853},
        {1, 506, 6135, 32852}, {1, 106, 6135, 32851}, {3, 2, 2602, 33970}, {3, 10, 10603, 33971},
        {7, 2, 2808, 32825}, {7, 4, 2808, -2},
    };
    for (const Case& c : cases) {
        int32_t kind, sub, cls;
        // The class is always 0, so the codes above stay below 10000. 506 splits into kind 6 and
        // sub-kind 5 and gives 32852 for table 6135, while 106 has sub-kind 1 and gives 32851.
        kind = c.code % 100, sub = c.code / 100 % 100, cls = 0;
        const Entry_Found f = Find_Table_Entry(Shell_Map_Rows, Entry_Shell, c.type, kind, sub, cls, c.tableId);
        if (c.entryId == -2) {
            EXPECT_EQ(f.entry, nullptr) << c.tableId << " " << c.code;
            continue;
        }
        ASSERT_NE(f.entry, nullptr) << c.tableId << " " << c.code;
        EXPECT_EQ(f.entry->id, c.entryId) << c.tableId << " " << c.code;
    }
}
