// The print selection: loading the control and list files, applicability, object lookup.
#include "zor/zor_select.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "talmurix/viewmodel/tlx_viewpart.h"
#include "zor/tests/zor_test_util.h"

namespace {

// A results control file: kind 2 (load cases, two tables: the second of object type 1) and
// kinds 10 to 13 for the intermediate list, then the given aliases and entry block.
std::string Results_Control(const std::string& tail = "0\n0\n") {
    return N("Ergebnisse") + " " + N("Titel") + "\n2\n" + "0 2 39 2 1 " + N("Lastfall") + " " +
           N("Lastfaelle") + "\n" + "1002 5 1 1 0 " + N("Summe") + " " + N("Zusammenfassung") + "\n" +
           "1 2001 1 -1 " + N("Verformungen") + " " + N("VERF") + " 0 0 0 0 0 0 0 0 0 0\n" +
           "30 2002 1 1 " + N("Kontur") + " " + N("KONT") + " 0x10000 0 0 0 0 0 0 0 0 0\n" +
           "1 7 2 2001 2002\n" + "1 5001 1 -1 " + N("Summe") + " " + N("SUM") +
           " 0 0 0 0 0 0 0 0 0 0\n" + tail;
}

std::string Intermediate_Control() {
    std::string t = N("Zwischen") + " " + N("Zwischenergebnisse") + "\n4\n";
    for (int k = 10; k <= 13; ++k)
        t += "0 " + std::to_string(k) + " 1 0 0 " + N("Art " + std::to_string(k)) + " " + N("A") + "\n";
    return t + "0\n0\n";
}

TEST(ZorSelect, EntryNumbersOfMinus999AndBlockHeaders) {
    Zor_Folders f("zor_sel_999");
    f.Program("OBJS0104.PSL", Control_File());
    // Entries 3 and 7 of kind 2, then one written with -999 for number and id; a header "2"
    // (two plain entries, no groups) inside a group read from "2 1" (one group, two plain).
    f.Program("RES.PSL", Results_Control("0\n2 1\n0 9 0 0 9 " + N("Gruppe") + " 0 0\n2\n" +
                                         "0 3 -1 2 3 " + N("drei") + " 0 0\n" + "0 7 -1 2 7 " +
                                         N("sieben") + " 0 0\n" + "0 -999 -1 2 -999 " + N("neu") +
                                         " 0 0\n" + "0 11 1 2 11 " + N("elf") + "\n"));
    ASSERT_EQ(Load_Print_Selection(), 1);
    ASSERT_NE(Sel_Results, nullptr);
    const auto& e = Sel_Results->entries;
    // The automatic entry of kind 5 first, then the group, its two children, the two plain.
    ASSERT_EQ(e.size(), 6u);
    EXPECT_EQ(e[0]->idWord, 5u | Sel_Automatic_Flag);
    EXPECT_EQ(e[0]->number, -1);
    EXPECT_EQ(e[1]->idWord, 9u | Sel_Group_Flag);
    EXPECT_EQ(e[1]->kind, nullptr);  // kind id 0 names no kind
    EXPECT_EQ(e[1]->iconKind, 0);
    EXPECT_EQ(e[2]->parent, e[1]);
    EXPECT_EQ(e[3]->parent, e[1]);
    EXPECT_EQ(e[4]->number, 8);
    EXPECT_EQ(e[4]->idWord, 8u);
    EXPECT_EQ(e[4]->parent, nullptr);
    EXPECT_EQ(e[4]->iconKind, 1);  // below 0 becomes 1
    EXPECT_EQ(e[5]->number, 11);
    EXPECT_EQ(e[5]->mask, 0xffffu);  // missing mask: 0 becomes 0xffff
    // A table group names the kind's tables of its class; the table code and mask stay.
    SelResultKind* k = Find_Result_Kind(Sel_Results, 2);
    ASSERT_NE(k, nullptr);
    ASSERT_EQ(k->groups.size(), 1u);
    EXPECT_EQ(k->groups[0].groupId, 7);
    ASSERT_EQ(k->groups[0].members.size(), 1u);  // 2002 is of class 30
    EXPECT_EQ(k->groups[0].members[0]->tableId, 2001);
    EXPECT_EQ(k->tables[1]->mask, 0x10000u);
    EXPECT_STREQ(k->tables[1]->code, "KONT");
    EXPECT_EQ(Sel_Intermediate, nullptr);  // no INT.PSL
}

TEST(ZorSelect, AHeaderWithoutGroupsReadsPlainEntriesOnly) {
    Zor_Folders f("zor_sel_header");
    f.Program("OBJS0104.PSL", Control_File());
    f.Program("RES.PSL", Results_Control("0\n2\n0 1 1 2 1 " + N("a") + " 0 0\n0 2 1 2 2 " + N("b") +
                                         " 0 0\n"));
    ASSERT_EQ(Load_Print_Selection(), 1);
    ASSERT_EQ(Sel_Results->entries.size(), 3u);
    for (size_t i = 1; i < 3; ++i) {
        EXPECT_EQ(Sel_Results->entries[i]->parent, nullptr);
        EXPECT_EQ(Sel_Results->entries[i]->idWord & Sel_Group_Flag, 0u);
    }
}

TEST(ZorSelect, NoVariantOfTheComponentsKeyLoadsNothing) {
    Zor_Folders f("zor_sel_variant");
    f.Program("OBJS0104.PSL", Control_File("1 2"));
    f.Program("RES.PSL", Results_Control());
    // kwint writes "0 0": variant 0, which the control file does not have.
    f.Component("OBJS.PSL", "0 0\n 0\n");
    EXPECT_EQ(Load_Print_Selection(), 0);
    EXPECT_EQ(Sel_Results, nullptr);
    // A component object file of one number is ignored entirely (variant 0 as well).
    Free_Print_Selection();
    f.Component("OBJS.PSL", "1\n");
    EXPECT_EQ(Load_Print_Selection(), 0);
}

TEST(ZorSelect, VariantOneCopiesLoadCasesIntoTheIntermediateKinds) {
    Zor_Folders f("zor_sel_copy");
    f.Program("OBJS0104.PSL", Control_File("1", "1\n2 4 -1 1 4 " + N("Pos 4") + "\n"));
    f.Program("RES.PSL", Results_Control());
    f.Program("INT.PSL", Intermediate_Control());
    f.Component("OBJS.PSL", "1 0\n1\n1 12 3 1 12 " + N("Pos 12") + "\n");
    f.Component("L000.PSL", "2\n0 1 39 2 1 " + N("Eigengewicht") + " 0 0\n0 0 39 2 0 " + N("G") +
                                " 0 0\n");
    ASSERT_EQ(Load_Print_Selection(), 1);
    EXPECT_EQ(Sel_Control->variantNumber, 1);
    EXPECT_STREQ(Sel_Control->name, "Variante 1");
    // Component objects first, then the control file's own.
    ASSERT_EQ(Sel_Control->objects.size(), 2u);
    EXPECT_EQ(Sel_Control->objects[0]->number, 12);
    EXPECT_EQ(Sel_Control->objects[1]->number, 4);
    EXPECT_EQ(Sel_Control->objects[1]->iconKind, 5);  // the type's default icon
    ASSERT_NE(Sel_Intermediate, nullptr);
    // Load case 1 (number above 0) once in each of the kinds 10 to 13; load case 0 not.
    ASSERT_EQ(Sel_Intermediate->entries.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        const SelEntry* c = Sel_Intermediate->entries[size_t(i)];
        EXPECT_EQ(c->kind->kindId, 10 + i);
        EXPECT_EQ(c->number, 1);
        EXPECT_STREQ(c->name, "Eigengewicht");
        EXPECT_EQ(c->state, -1);
        EXPECT_TRUE(c->items.empty());
    }
    Build_Entry_Tables();
    // Table items: one per table; choices of object type 1 for the contour table only.
    const SelEntry* lc = Sel_Results->entries[1];
    ASSERT_EQ(lc->items.size(), 2u);
    EXPECT_TRUE(lc->items[0].choices.empty());
    ASSERT_EQ(lc->items[1].choices.size(), 2u);
    EXPECT_EQ(lc->items[1].handler, Property_Handler_Of_Class(30));
    EXPECT_EQ(lc->items[1].properties, Property_Handler_Of_Class(30)->defaultRecord());
}

TEST(ZorSelect, ResultsControlEndingAfterItsAliasCountHasNoIntermediateList) {
    Zor_Folders f("zor_sel_short");
    f.Program("OBJS0104.PSL", Control_File());
    f.Program("RES.PSL", Results_Control("0\n"));
    f.Program("INT.PSL", Intermediate_Control());
    ASSERT_EQ(Load_Print_Selection(), 1);
    EXPECT_NE(Sel_Results, nullptr);
    EXPECT_EQ(Sel_Intermediate, nullptr);
}

TEST(ZorSelect, MissingOrDamagedControlFilesFailTheLoad) {
    Zor_Folders f("zor_sel_fail");
    EXPECT_EQ(Load_Print_Selection(), 0);
    f.Program("OBJS0104.PSL", Control_File());
    EXPECT_EQ(Load_Print_Selection(), 0);  // no RES.PSL
    Free_Print_Selection();
    f.Program("RES.PSL", N("Ergebnisse") + " " + N("Titel") + "\n1\n0 2 39 1 0 " + N("Lastfall"));
    EXPECT_EQ(Load_Print_Selection(), 0);
    EXPECT_EQ(Sel_Results, nullptr);
}

TEST(ZorSelect, ApplicabilityOfATable) {
    struct Case {
        uint32_t tableMask;
        std::vector<int32_t> values;
        uint32_t entryMask;
        int32_t entryValue;
        bool applies;
    } cases[] = {
        {0xffff, {}, 1, 7, true},                     // mask 0 in the file
        {0x2, {}, 1, 0, false},                       // no shared bit
        {0x1000003, {5, 6}, 1, 7, true},              // exclusion list without 7
        {0x1000003, {5, 6}, 1, 5, false},             // excluded
        {0x3, {5, 6}, 1, 6, true},                    // listed
        {0x3, {5, 6}, 1, 7, false},                   // not listed
        {0x3, {5, 6}, 1, 0, true},                    // entry value 0
        {0x3, {}, 1, 9, true},                        // value 1 is 0
    };
    for (const Case& c : cases) {
        SelTable t;
        t.mask = c.tableMask;
        for (size_t i = 0; i < c.values.size(); ++i) t.values[i] = c.values[i];
        SelEntry e;
        e.mask = c.entryMask;
        e.value = c.entryValue;
        EXPECT_EQ(Table_Applies_To_Entry(&t, &e), c.applies)
            << std::hex << c.tableMask << " " << std::dec << c.entryValue;
    }
}

TEST(ZorSelect, ObjectChoiceOfADrawnObject) {
    SelObject o4, o0, o5, o4b;
    o4.number = 4, o0.number = 0, o5.number = 5, o4b.number = 4;
    struct Case {
        std::vector<std::pair<SelObject*, int32_t>> choices;
        int32_t drawn;
        bool selected;
    } cases[] = {
        {{{&o4, 1}, {&o0, 0}}, 12, false},           // no match: the object numbered 0 decides
        {{{&o4, 1}, {&o0, 0}}, 4, true},
        {{{&o4, 0}, {&o5, 1}}, 12, true},            // no match, no object 0: selected
        {{{&o4, 0}, {&o4b, 1}}, 4, false},           // the first choice of the number decides
        {{{&o4, 0}, {&o5, 1}}, 0, true},             // number 0: the first selected choice
        {{{&o4, 0}, {&o0, 0}}, 0, false},
        {{{nullptr, 1}, {&o5, 0}}, 5, false},        // a choice without object is skipped
    };
    for (const Case& c : cases) {
        SelEntryTable item;
        for (auto& [object, selected] : c.choices) item.choices.push_back({object, selected});
        FEViewWorld drawn(c.drawn, "x");
        SelObjectMatcher none;
        // Unindexed (a hand-made item) and indexed (as the table items are built) alike.
        EXPECT_EQ(Find_Object_Choice(&drawn, &item, &none), c.selected) << c.drawn;
        EXPECT_EQ(Find_Object_Choice_Number(c.drawn, &item), c.selected) << c.drawn;
    }
    SelEntryTable item;
    item.choices.push_back({&o4, 1});
    FEViewWorld drawn(4, "x");
    EXPECT_FALSE(Find_Object_Choice(nullptr, &item, nullptr));
    EXPECT_FALSE(Find_Object_Choice(&drawn, nullptr, nullptr));
    EXPECT_FALSE(Find_Object_Choice(&drawn, &item, nullptr));
    // A match function decides which choice is the object's.
    SelObjectMatcher byFive{[](const Geometric*, const SelObjectChoice* c, void*) {
                                return c->object->number == 5;
                            },
                            nullptr};
    item.choices.push_back({&o5, 0});
    EXPECT_FALSE(Find_Object_Choice(&drawn, &item, &byFive));
}

TEST(ZorSelect, IndexedLookupGivesTheAnswersOfTheScan) {
    Zor_Folders f("zor_sel_index");
    std::string objects = "6\n";
    for (int n : {3, 0, 8, 3, 0, 9})
        objects += "1 " + std::to_string(n) + " 1 1 " + std::to_string(n) + " " + N("o") + "\n";
    f.Program("OBJS0104.PSL", Control_File("0", objects));
    f.Program("RES.PSL", Results_Control("0\n1\n0 1 1 2 1 " + N("a") + " 0 0\n"));
    ASSERT_EQ(Load_Print_Selection(), 1);
    Build_Entry_Tables();
    SelEntryTable& item = Sel_Results->entries[1]->items[1];
    ASSERT_EQ(item.choices.size(), 6u);
    const int32_t states[6] = {0, 1, 1, 1, 0, 0};
    for (size_t i = 0; i < 6; ++i) item.choices[i].selected = states[i];
    SelEntryTable scan = item;
    scan.byNumber.clear();
    scan.lastZero = -1;
    // By hand: 3 → the first choice of 3 (0); 8 → 1; 9 → 0; 12 → the last choice of 0 (0);
    // 0 → the first selected choice exists: 1.
    const std::pair<int32_t, bool> want[] = {{3, false}, {8, true}, {9, false}, {12, false}, {0, true}};
    for (auto [n, sel] : want) {
        EXPECT_EQ(Find_Object_Choice_Number(n, &item), sel) << n;
        EXPECT_EQ(Find_Object_Choice_Number(n, &scan), sel) << n;
    }
}

} // namespace

namespace {

namespace fs = std::filesystem;

// The input module's own lists: the square plate of the example saved headless by kwint (the
// frame menu's "Datenzustand" -> "Ende", the end sheet's OK), then loaded with the program
// folder's control set of application 104.
TEST(ZorSelect, TheListsKwintWritesLoadWithTheControlSet) {
    Zor_Folders f("zor_sel_kwint");
    fs::copy_file(fs::path(SUITE_SOURCE_DIR) / "examples/square/QUAD.KWD", f.comp / "QUAD.KWD");
    for (const char* sub : {"data", "temp", "windows"}) fs::create_directories(f.root / sub);
    const int x0 = 320 - 152, y0 = 240 - 150;
    std::string script = "menu Datenzustand\n";
    for (int i = 0; i < 7; ++i) script += "key 336\n";
    const std::string ok = std::to_string(x0 + 278) + " " + std::to_string(y0 + 279) + "\n";
    script += "key 13\nsheet Eingabe beenden\npress " + ok + "release " + ok;
    Zor_Write(f.root / "script", script);
    Zor_Write(f.root / "answers", "");
    const std::string r = f.root.string();
    const std::string command = "cd " + f.comp.string() + " && env -u DATA -u EXEC -u TEMP VEMO_HEADLESS=1 VEMO_LOG=" +
                                r + "/log VEMO_INPUT_SCRIPT=" + r + "/script VEMO_ANSWERS=" + r +
                                "/answers VEMO_WINDOWS=" + r + "/windows VEMO_BASICNAME=QUAD VEMO_APPNR=104 DATA=" +
                                r + "/data EXEC=" + SUITE_BINARY_DIR + "/kwint TEMP=" + r +
                                "/temp timeout 60 " + SUITE_BINARY_DIR + "/kwint/kwint QUAD > " + r +
                                "/out 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << Zor_Read(f.root / "out");
    ASSERT_TRUE(fs::exists(f.prefix + "OBJS.PSL"));
    ASSERT_TRUE(fs::exists(f.prefix + "L000.PSL"));
    for (const char* name : {"OBJS0104.PSL", "L0000104.PSL", "S0000104.PSL"})
        fs::copy_file(fs::path(SUITE_SOURCE_DIR) / "zor/data" / name, f.exec / name);
    ASSERT_EQ(Load_Print_Selection(), 1);
    EXPECT_EQ(Sel_Control->variantNumber, 0);  // kwint's "0 0"
    EXPECT_STREQ(Sel_Control->name, "Standard");
    // The position "Platte" (class 1, number 1) of the object type "Positionen".
    ASSERT_FALSE(Sel_Control->objects.empty());
    const SelObject* plate = Sel_Control->objects[0];
    EXPECT_STREQ(plate->name, "Platte");
    EXPECT_EQ(plate->objectClass, 1);
    EXPECT_EQ(plate->number, 1);
    ASSERT_NE(plate->type, nullptr);
    EXPECT_STREQ(plate->type->name, "Positionen");
    // Every object kwint writes is read: the position, four lines, the position's design.
    const std::string objs = Zor_Read(f.prefix + "OBJS.PSL");
    int lines = 0;
    for (char c : objs) lines += c == '\n';
    EXPECT_EQ(int(Sel_Control->objects.size()), lines - 2);
    // kwint's results list ("0 0": no load case, no verification) adds no entry; the control
    // set's own entries follow: the load cases' template entry among them.
    ASSERT_NE(Sel_Results, nullptr);
    bool loadCases = false;
    for (const SelEntry* e : Sel_Results->entries)
        if (e->kind && e->kind->kindId == 2 && (e->idWord & Sel_Id_Mask) == 0) loadCases = true;
    EXPECT_TRUE(loadCases);
}

// The shipped control set of the plate (application 104) with the results lists kwint writes:
// the verification sets are the component's own, one top-level group per set: one for the
// deck's one verification (its list as kwint wrote it for examples/deck), two for two, none for
// a component without a results list of its own (the control file brings no sets of its own);
// the control's plain entries (all load cases, all collectives, the summary) follow in each.
TEST(ZorSelect, TheVerificationSetsAreTheComponentsOwn) {
    const std::string deck =
        "2 1\n0 1 33 0 1 " + N("Bemessung nach EN 1992-1-1") + "\n1 1\n1006 6 41 6 0 " +
        N("Extremierungen") + " 4 41\n1 0\n6 1 41 6 1 " + N("automatisch (suv Bs)") + " 4 41\n" +
        "14 14 -1 14 0 " + N("Zusammenfassung") + " 4 41\n2 1 39 2 1 " + N("Eigengewicht (1)") +
        " 0 0\n2 2 39 2 2 " + N("Nutzlasten (1/1)") + " 0 0\n";
    const std::string two =
        "1 2\n0 1 33 0 1 " + N("Bemessung nach EN 1992-1-1") + "\n1 0\n14 14 -1 14 0 " +
        N("Zusammenfassung") + " 4 41\n0 2 33 0 2 " + N("Rissbreiten") + "\n1 0\n14 14 -1 14 0 " +
        N("Zusammenfassung") + " 4 41\n2 1 39 2 1 " + N("Eigengewicht") + " 0 0\n";
    struct Case {
        const char* what;
        const std::string* list;  // none: no component results file
        std::vector<std::string> groups;
    };
    const Case cases[] = {
        {"one verification (examples/deck)", &deck, {"Bemessung nach EN 1992-1-1"}},
        {"two verifications", &two, {"Bemessung nach EN 1992-1-1", "Rissbreiten"}},
        {"no results list of the component", nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Zor_Folders f("zor_sel_sets");
        for (const char* name : {"OBJS0104.PSL", "L0000104.PSL"})
            fs::copy_file(fs::path(SUITE_SOURCE_DIR) / "zor/data" / name, f.exec / name);
        f.Component("OBJS.PSL", "0 0\n 0\n");
        if (c.list) f.Component("L000.PSL", *c.list);
        ASSERT_EQ(Load_Print_Selection(), 1);
        ASSERT_NE(Sel_Results, nullptr);
        std::vector<std::string> groups, plain;
        for (const SelEntry* e : Sel_Results->entries) {
            if (e->parent) continue;
            if (e->idWord & Sel_Group_Flag) groups.push_back(e->name);
            else if (!(e->idWord & Sel_Automatic_Flag)) plain.push_back(e->name);
        }
        EXPECT_EQ(groups, c.groups);
        // Every group's children stand under a group that is in the list.
        for (const SelEntry* e : Sel_Results->entries) {
            const SelEntry* top = e;
            while (top->parent) top = top->parent;
            EXPECT_NE(std::find(Sel_Results->entries.begin(), Sel_Results->entries.end(), top),
                      Sel_Results->entries.end());
        }
        ASSERT_GE(plain.size(), 3u);
        EXPECT_EQ(std::vector<std::string>(plain.end() - 3, plain.end()),
                  (std::vector<std::string>{"alle Lastf\x84lle", "alle Lastkollektive", "Zusammenfassung"}));
    }
}

} // namespace
