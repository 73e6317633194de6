// Selection files: reading, writing, the defaults and the keyed store.
#include "zor/zor_selfiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "vemowin/store.h"
#include "zor/zor_props.h"
#include "zor/zor_select.h"
#include "zor/tests/zor_test_util.h"

namespace {

// Kind 2 (load cases 1 to 3 and a template entry 0, two tables: 2001 for every entry, 2002
// only for entries of value 5, a group 7 of both class-1 tables), kind 5 of type 1002 with
// its automatic entry, and a verification group 9 holding the design entry 4 of kind 6.
// Objects 3 and 5 of type 1 for table 2001.
struct Selection_Fixture : testing::Test {
    Zor_Folders f{"zor_selfiles"};
    void SetUp() override {
        f.Program("OBJS0104.PSL", Control_File("0", "2\n1 3 1 1 3 " + N("Pos 3") + "\n1 5 1 1 5 " +
                                                        N("Pos 5") + "\n"));
        f.Program("RES.PSL",
                  N("Ergebnisse") + " " + N("T") + "\n3\n" + "0 2 1 2 1 " + N("Lastfall") + " " +
                      N("LF") + "\n" + "1002 5 1 1 0 " + N("Summe") + " " + N("S") + "\n" +
                      "0 6 1 1 0 " + N("Extr") + " " + N("E") + "\n" + "1 2001 1 1 " + N("Tab") +
                      " " + N("T1") + " 0 0 0 0 0 0 0 0 0 0\n" + "1 2002 1 -1 " + N("Tab5") + " " +
                      N("T2") + " 3 5 0 0 0 0 0 0 0 0\n" + "1 7 2 2001 2002\n" + "30 5001 1 -1 " +
                      N("Kontur") + " " + N("K") + " 0 0 0 0 0 0 0 0 0 0\n" + "2 6001 1 -1 " +
                      N("Format") + " " + N("F") + " 0 0 0 0 0 0 0 0 0 0\n" +
                      // An alias: entry 41 of kind 2 in older files is entry 4 of kind 6 in
                      // group 9.
                      "1\n0 2 41 6 4 1 9\n" +
                      "4 1\n0 9 33 0 9 " + N("Nachweis 9") + " 0 0\n1\n0 4 1 6 4 " + N("Extr 4") +
                      " 0 0\n" + "0 1 1 2 1 " + N("LF1") + " 1 5\n0 2 1 2 2 " + N("LF2") +
                      " 1 6\n0 3 1 2 3 " + N("LF3") + " 1 5\n0 0 1 2 0 " + N("alle") + " 0 0\n");
        ASSERT_EQ(Load_Print_Selection(), 1);
        Build_Entry_Tables();
        list = Sel_Results;
        Reset_Selection_States(list);
    }
    SelEntry* Entry(int kind, int number) {
        for (SelEntry* e : list->entries)
            if (e->kind && e->kind->kindId == kind && e->number == number) return e;
        return nullptr;
    }
    int Read(const std::string& text, int global = 0) {
        const auto p = f.root / "sel.psl";
        Zor_Write(p, text);
        FILE* s = std::fopen(p.c_str(), "r");
        const int ok = Read_Selection_File(s, list, global);
        std::fclose(s);
        Apply_Selection_Defaults(list);
        return ok;
    }
    std::string Write(int global = 0) {
        const auto p = f.root / "out.psl";
        FILE* s = std::fopen(p.c_str(), "w");
        EXPECT_EQ(Write_Selection_File(s, list, global), 1);
        std::fclose(s);
        return Zor_Read(p);
    }
    SelResultList* list = nullptr;
};

TEST_F(Selection_Fixture, EdgeCasesOfReading) {
    struct Case {
        const char* name;
        std::string file;
        int ok;
        // load case 1, 2, 3: state, item 2001 selected, item 2002 selected; objects 3, 5 of 2001 in lc 1
        int want[3][3];
        int objects[2];
    } cases[] = {
        {"only the end record", "-1\n", 1, {{1, 0, 0}, {1, 0, 0}, {1, 0, 0}}, {1, 1}},
        {"object count 0 selects all",
         "0 2 1 2001 0x6 0\n0\n#\n-1\n", 1, {{1, 1, 0}, {1, 0, 0}, {1, 0, 0}}, {1, 1}},
        {"objects 3 no and 5 yes",
         "0 2 1 2001 0x6 2\n0\n#\n3 0x0 1\n5 0x1 0\n-1\n", 1, {{1, 1, 0}, {1, 0, 0}, {1, 0, 0}}, {0, 1}},
        {"the first record of a table counts",
         "0 2 1 2001 0x0 0\n0\n#\n0 2 1 2001 0x6 0\n0\n#\n-1\n", 1,
         {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}}, {1, 1}},
        {"entry 0 sets every load case unless set before",
         "0 2 2 2002 0x8 0\n0\n#\n0 2 0 2002 0x6 0\n0\n#\n0 2 3 2002 0x0 0\n0\n#\n-1\n", 1,
         {{1, 0, 1}, {2, 0, 0}, {1, 0, 1}}, {1, 1}},
        {"a table group applies to its first member",
         "0 2 1 7 0x6 0\n0\n#\n0 2 2 7 0x6 0\n0\n#\n-1\n", 1,
         {{1, 1, 1}, {1, 1, 0}, {1, 0, 0}}, {1, 1}},
        {"unknown kind, entry and table are skipped with their objects",
         "0 99 1 2001 0x0 1\n0\n#\n3 0x0 1\n0 2 77 2001 0x0 0\n0\n#\n0 2 1 4242 0x0 0\n0\n#\n"
         "0 2 1 2001 0x2 0\n0\n#\n-1\n", 1, {{0, 1, 0}, {1, 0, 0}, {1, 0, 0}}, {1, 1}},
        {"a file without its end record fails; what was read stays",
         "0 2 1 2001 0x6 0\n0\n#\n", 0, {{1, 1, 0}, {1, 0, 0}, {1, 0, 0}}, {1, 1}},
        {"a record of four numbers fails", "0 2 1 2001 0x6\n", 0,
         {{1, 0, 0}, {1, 0, 0}, {1, 0, 0}}, {1, 1}},
        {"a missing # fails; the table read before stays", "0 2 1 2001 0x6 0\n0\n", 0,
         {{1, 1, 0}, {1, 0, 0}, {1, 0, 0}}, {1, 1}},
        {"a path of eleven ids fails", "1 1 2 3 4 5 6 7 8 9 10 11 -1\n-1\n", 0,
         {{1, 0, 0}, {1, 0, 0}, {1, 0, 0}}, {1, 1}},
    };
    for (const Case& c : cases) {
        Reset_Selection_States(list);
        EXPECT_EQ(Read(c.file), c.ok) << c.name;
        for (int lc = 1; lc <= 3; ++lc) {
            SelEntry* e = Entry(2, lc);
            EXPECT_EQ(e->state, c.want[lc - 1][0]) << c.name << " lc " << lc;
            EXPECT_EQ(e->items[0].selected, c.want[lc - 1][1]) << c.name << " lc " << lc;
            EXPECT_EQ(e->items[1].selected, c.want[lc - 1][2]) << c.name << " lc " << lc;
        }
        EXPECT_EQ(Entry(2, 1)->items[0].choices[0].selected, c.objects[0]) << c.name;
        EXPECT_EQ(Entry(2, 1)->items[0].choices[1].selected, c.objects[1]) << c.name;
    }
}

TEST_F(Selection_Fixture, AnOlderKeyFindsItsEntryThroughTheAlias) {
    ASSERT_EQ(list->aliases.size(), 1u);
    EXPECT_EQ(list->aliases[0].path[0], 9);
    ASSERT_EQ(Read("0 2 41 6001 0x6 0\n0\n#\n0 2 42 2001 0x6 0\n0\n#\n-1\n"), 1);
    EXPECT_EQ(Entry(6, 4)->items[0].selected, 1);
    EXPECT_EQ(Entry(6, 4)->state, 1);
    // A key without alias is skipped.
    EXPECT_EQ(Entry(2, 1)->items[0].selected, 0);
}

TEST_F(Selection_Fixture, PathRecordsOfGroupsAreWrittenOnceAndResolved) {
    Apply_Selection_Defaults(list);
    SelEntry* design = Entry(6, 4);
    ASSERT_NE(design, nullptr);
    design->items[0].selected = 1;
    const std::string text = Write();
    // Kind 6: the path of group 9 before its entry, then back to top level for nothing else.
    EXPECT_NE(text.find("1 9 -1\n0 6 4 6001 0x6 0\n0\n#\n"), std::string::npos) << text;
    // The load cases share the top level: no path record between them.
    EXPECT_NE(text.find("0 2 1 2001 0x4 0\n0\n#\n0 2 1 2002 0x4 0\n0\n#\n0 2 2 2001"),
              std::string::npos)
        << text;
    // The automatic entry of kind 5 is not written; the group entry (no kind) neither.
    EXPECT_EQ(text.find("\n0 5 "), std::string::npos);
    Reset_Selection_States(list);
    EXPECT_EQ(Read(text), 1);
    EXPECT_EQ(design->items[0].selected, 1);
}

TEST_F(Selection_Fixture, WriteThenReadRestoresEveryApplicableState) {
    Apply_Selection_Defaults(list);
    Entry(2, 1)->state = 0;
    Entry(2, 2)->state = 2;
    Entry(2, 1)->items[0].selected = 1;
    Entry(2, 1)->items[0].choices[0].selected = 0;
    Entry(2, 3)->items[1].selected = 1;  // 2002 applies to value 5
    Entry(2, 2)->items[1].selected = 1;  // but not to value 6
    // A print format of its own on the design entry.
    SelEntryTable& format = Entry(6, 4)->items[0];
    auto* own = new PrintFormatRecord(*static_cast<PrintFormatRecord*>(PrintFormatDefault(2)));
    own->flags = 6, own->area[2] = 3.0f, own->pair[1] = 0.5f;
    format.properties = own;
    format.selected = 1;
    const std::string text = Write();
    struct Saved {
        int state;
        std::vector<int> items, choices;
    };
    auto snapshot = [&] {
        std::vector<Saved> v;
        for (SelEntry* e : list->entries) {
            Saved s{e->state, {}, {}};
            for (SelEntryTable& i : e->items) {
                s.items.push_back(i.selected);
                for (SelObjectChoice& ch : i.choices) s.choices.push_back(ch.selected);
            }
            v.push_back(s);
        }
        return v;
    };
    auto before = snapshot();
    // The item whose table does not apply comes back as not selected.
    before[size_t(std::find(list->entries.begin(), list->entries.end(), Entry(2, 2)) -
                  list->entries.begin())]
        .items[1] = 0;
    // The record read back is a new one (the item holds the shared default before).
    const PrintFormatRecord want = *own;
    format.properties = FreePrintFormat(2, own);
    Reset_Selection_States(list);
    ASSERT_EQ(Read(text), 1);
    auto after = snapshot();
    ASSERT_EQ(before.size(), after.size());
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(before[i].state, after[i].state) << i;
        EXPECT_EQ(before[i].items, after[i].items) << i;
        EXPECT_EQ(before[i].choices, after[i].choices) << i;
    }
    auto* back = static_cast<PrintFormatRecord*>(Entry(6, 4)->items[0].properties);
    ASSERT_NE(back, PrintFormatDefault(2));
    EXPECT_EQ(std::memcmp(back, &want, sizeof want), 0);
    Entry(6, 4)->items[0].properties = FreePrintFormat(2, back);
}

TEST_F(Selection_Fixture, GlobalModeWritesTheObjectZeroLineOnly) {
    Apply_Selection_Defaults(list);
    // An object numbered 0 that is not chosen: kind 2's table 2001 gets one more choice of it.
    static SelObject zero;
    zero.number = 0;
    Entry(2, 1)->items[0].choices.push_back({&zero, 0});
    Entry(2, 1)->items[0].choices[0].selected = 0;
    const std::string text = Write(1);
    EXPECT_NE(text.find("0 2 1 2001 0x4 1\n0\n#\n0 0 0\n"), std::string::npos) << text;
    // The design entry 4 of kind 6 (type 0) stays; kind 5 is of type 1002: no entry of id 1 or
    // more written.
    Reset_Selection_States(list);
    ASSERT_EQ(Read(text, 1), 1);
    EXPECT_EQ(Entry(2, 1)->items[0].choices[2].selected, 0);
    EXPECT_EQ(Entry(2, 1)->items[0].choices[0].selected, 1);
    EXPECT_EQ(Entry(2, 1)->items[0].choices[1].selected, 1);
    Entry(2, 1)->items[0].choices.pop_back();
}

TEST_F(Selection_Fixture, ComponentFileElseProgramDefaultThenTheDefaults) {
    f.Program("SDEF.PSL", "0 2 1 2001 0x6 0\n0\n#\n-1\n");
    ASSERT_EQ(Read_Selection_Files(0), 1);
    EXPECT_EQ(Entry(2, 1)->items[0].selected, 1);
    f.Component("S000.PSL", "0 2 2 2001 0x6 0\n0\n#\n-1\n");
    ASSERT_EQ(Read_Selection_Files(0), 1);
    EXPECT_EQ(Entry(2, 1)->items[0].selected, 0);
    EXPECT_EQ(Entry(2, 2)->items[0].selected, 1);
    // Defaults only: the program folder's.
    ASSERT_EQ(Read_Selection_Files(1), 1);
    EXPECT_EQ(Entry(2, 1)->items[0].selected, 1);
    f.Component("S000.PSL", "0 2 2 2001 0x6\n");
    EXPECT_EQ(Read_Selection_Files(0), 0);
}

TEST_F(Selection_Fixture, AFailedWriteKeepsTheUsersChoices) {
    Apply_Selection_Defaults(list);
    Entry(2, 1)->items[0].selected = 1;
    ASSERT_EQ(Write_Selection_Files(), 1);
    const std::string first = Zor_Read(f.prefix + "S000.PSL");
    EXPECT_NE(first.find("0 2 1 2001 0x6 0"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(f.prefix + "S000.PSL.NEW"));
    // The new file cannot be made (a folder in its place): the old file stays as it was.
    std::filesystem::create_directory(f.prefix + "S000.PSL.NEW");
    Entry(2, 1)->items[0].selected = 0;
    EXPECT_EQ(Write_Selection_Files(), 0);
    EXPECT_EQ(Zor_Read(f.prefix + "S000.PSL"), first);
}

TEST_F(Selection_Fixture, KeyedStoreAndLoadLeaveNoTemporaryFile) {
    Apply_Selection_Defaults(list);
    Entry(2, 3)->items[0].selected = 1;
    const std::string keys = f.prefix + "PRLT";
    const int handle = QRNKeyFileOpen(keys.c_str());
    ASSERT_GE(handle, 0);
    ASSERT_EQ(Archive_Selection(handle, 2040, "Meine Auswahl", list, 0), 1);
    EXPECT_FALSE(std::filesystem::exists(f.prefix + "_PSL.TMP"));
    Reset_Selection_States(list);
    Apply_Selection_Defaults(list);
    EXPECT_EQ(Entry(2, 3)->items[0].selected, 0);
    ASSERT_EQ(Extract_Selection(handle, 2040, "Meine Auswahl", list, 0), 1);
    EXPECT_EQ(Entry(2, 3)->items[0].selected, 1);
    EXPECT_FALSE(std::filesystem::exists(f.prefix + "_PSL.TMP"));
    // A key that is not there changes nothing.
    EXPECT_EQ(Extract_Selection(handle, 2040, "fehlt", list, 0), 0);
    EXPECT_EQ(Entry(2, 3)->items[0].selected, 1);
    QRNKeyFileClose(handle);
}

} // namespace

namespace {

// A selection record that names kwint's heading of the extremisations (written with its kind's
// id, 6, where the results list keys it by 0) matches nothing: its table keeps the default (not
// selected) and the record is named with its file; the record of id 0 selects its table in
// every extremisation. A record of a load case that the list does not have (7), and one of kind 2
// naming id 2 while the control's own "alle Lastfälle" (type 0) stands under 0 and the list holds
// load case 1 alone, are named as entries no entry of their kind has, not as the heading.
TEST(ZorSelect, ARecordNamingKwintsHeadingByItsWrittenIdIsNamed) {
    Zor_Folders f("zor_sel_unmatched");
    for (const char* name : {"OBJS0104.PSL", "L0000104.PSL"})
        std::filesystem::copy_file(std::filesystem::path(SUITE_SOURCE_DIR) / "zor/data" / name, f.exec / name);
    f.Component("OBJS.PSL", "0 0\n 0\n");
    f.Component("L000.PSL", "1 1\n0 1 33 0 1 " + N("Bemessung") + "\n1 1\n1006 6 41 6 0 " +
                                N("Extremierungen") + " 4 41\n1 0\n6 1 41 6 1 " + N("automatisch") +
                                " 4 41\n14 14 -1 14 0 " + N("Zusammenfassung") + " 4 41\n2 1 39 2 1 " +
                                N("Eigengewicht") + " 0 0\n");
    ASSERT_EQ(Load_Print_Selection(), 1);
    Build_Entry_Tables();
    f.Component("S000.PSL", "0 2 7 2103 0x6 0\n0\n#\n0 2 2 2108 0x6 0\n0\n#\n1 1 -1\n"
                            "0 6 6 6103 0x6 0\n0\n#\n0 6 0 6108 0x6 0\n0\n#\n-1\n");
    ASSERT_EQ(Read_Selection_Files(0), 1);
    const SelEntry* extremisation = nullptr;
    for (const SelEntry* e : Sel_Results->entries)
        if (e->kind && e->kind->kindId == 6 && e->number == 1) extremisation = e;
    ASSERT_NE(extremisation, nullptr);
    auto selected = [&](int32_t table) {
        for (const SelEntryTable& item : extremisation->items)
            if (item.table->tableId == table) return item.selected;
        return -2;
    };
    EXPECT_EQ(selected(6108), 1);
    EXPECT_EQ(selected(6103), 0);
    const std::vector<UnmatchedSelectionRecord>& named = Unmatched_Selection_Records();
    ASSERT_EQ(named.size(), 3u);
    EXPECT_EQ(named[0].reason, Unmatched_Entry);
    EXPECT_EQ(named[0].kindId, 2);
    EXPECT_EQ(named[0].entryId, 7);
    EXPECT_EQ(named[1].reason, Unmatched_Entry);
    EXPECT_EQ(named[1].entryId, 2);
    EXPECT_EQ(named[2].reason, Unmatched_Kwint_Heading);
    EXPECT_EQ(named[2].kindId, 6);
    EXPECT_EQ(named[2].entryId, 6);
    EXPECT_EQ(named[2].kindTitle, "Extremierung");
    for (const UnmatchedSelectionRecord& r : named) EXPECT_EQ(r.file, f.prefix + "S000.PSL");
    // Read again without the record: nothing to name.
    f.Component("S000.PSL", "1 1 -1\n0 6 0 6108 0x6 0\n0\n#\n-1\n");
    ASSERT_EQ(Read_Selection_Files(0), 1);
    EXPECT_TRUE(Unmatched_Selection_Records().empty());
}

// The other records of the component's selection that match nothing, each named once with its
// file, every other record applied as before: an extremisation the verification set lacks (6 99,
// twice, beside its extremisation 1 under kwint's heading of the extremisations, keyed 0: the
// path "0 1"), a path to a verification set the component lacks ("1 7 -1", the two records of
// its place passed over and counted), a result kind the list lacks (77, named once for both of
// its records). The program folder's default selection, written for every component, names none of
// them.
TEST(ZorSelect, EveryRecordOfTheComponentsSelectionThatMatchesNothingIsNamed) {
    Zor_Folders f("zor_sel_unmatched_forms");
    for (const char* name : {"OBJS0104.PSL", "L0000104.PSL"})
        std::filesystem::copy_file(std::filesystem::path(SUITE_SOURCE_DIR) / "zor/data" / name, f.exec / name);
    f.Component("OBJS.PSL", "0 0\n 0\n");
    f.Component("L000.PSL", "1 1\n0 1 33 0 1 " + N("Bemessung") + "\n1 1\n1006 6 41 6 0 " +
                                N("Extremierungen") + " 4 41\n1 0\n6 1 41 6 1 " + N("automatisch") +
                                " 4 41\n14 14 -1 14 0 " + N("Zusammenfassung") + " 4 41\n2 1 39 2 1 " +
                                N("Eigengewicht") + " 0 0\n");
    ASSERT_EQ(Load_Print_Selection(), 1);
    Build_Entry_Tables();
    const std::string selection = "1 0 1 -1\n0 6 99 6103 0x6 0\n0\n#\n0 6 99 6108 0x6 0\n0\n#\n"
                                  "0 6 1 6108 0x6 0\n0\n#\n"
                                  "1 7 -1\n0 6 1 6103 0x6 0\n0\n#\n0 14 0 41006130 0x6 0\n0\n#\n"
                                  "1 -1\n0 77 0 2103 0x6 0\n0\n#\n0 77 3 2108 0x6 0\n0\n#\n"
                                  "0 2 1 2103 0x6 0\n0\n#\n-1\n";
    f.Component("S000.PSL", selection);
    ASSERT_EQ(Read_Selection_Files(0), 1);
    const std::vector<UnmatchedSelectionRecord>& named = Unmatched_Selection_Records();
    ASSERT_EQ(named.size(), 3u);
    EXPECT_EQ(named[0].reason, Unmatched_Entry);
    EXPECT_EQ(named[0].kindId, 6);
    EXPECT_EQ(named[0].entryId, 99);
    EXPECT_EQ(named[0].kindTitle, "Extremierung");
    EXPECT_EQ(named[1].reason, Unmatched_Path);
    EXPECT_EQ(named[1].path, std::vector<int32_t>{7});
    EXPECT_EQ(named[1].passedOver, 2);
    EXPECT_EQ(named[2].reason, Unmatched_Kind);
    EXPECT_EQ(named[2].kindId, 77);
    for (const UnmatchedSelectionRecord& r : named) EXPECT_EQ(r.file, f.prefix + "S000.PSL");
    // The records that match are applied: the extremisation's 6108 and load case 1's 2103.
    auto selected = [&](int32_t kind, int32_t number, int32_t table) {
        for (const SelEntry* e : Sel_Results->entries)
            if (e->kind && e->kind->kindId == kind && e->number == number)
                for (const SelEntryTable& item : e->items)
                    if (item.table->tableId == table) return item.selected;
        return -2;
    };
    EXPECT_EQ(selected(6, 1, 6108), 1);
    EXPECT_EQ(selected(6, 1, 6103), 0);
    EXPECT_EQ(selected(2, 1, 2103), 1);
    // The same records as the program folder's default selection: read, named none.
    std::filesystem::remove(f.prefix + "S000.PSL");
    f.Program("S0000104.PSL", selection);
    ASSERT_EQ(Read_Selection_Files(0), 1);
    EXPECT_TRUE(Unmatched_Selection_Records().empty());
    EXPECT_EQ(selected(6, 1, 6108), 1);
}

// The shipped default selection on a component of two verification sets, kwint's summaries keyed
// 0 (the value of each entry its verification kind): set 1 designs to DIN 1045 (kind 1), set 2 to
// EN 1992-1-1 (41). The records of the summary name set 1's entry and spread to set 2's; each
// summary gets the member and area tables of its own class only, the others stay unticked (a
// table of the newer codes' layer layout printed a DIN 1045 summary's values in wrong columns).
TEST(ZorSelect, TheShippedSelectionTicksEachSummaryTheTablesOfItsOwnClass) {
    Zor_Folders f("zor_sel_classes");
    for (const char* name : {"OBJS0104.PSL", "L0000104.PSL", "S0000104.PSL"})
        std::filesystem::copy_file(std::filesystem::path(SUITE_SOURCE_DIR) / "zor/data" / name, f.exec / name);
    f.Component("OBJS.PSL", "0 0\n 0\n");
    auto set = [](int number, int kind) {
        const std::string k = std::to_string(kind);
        return "0 " + std::to_string(number) + " 33 0 " + std::to_string(number) + " " + N("Bemessung") +
               "\n1 0\n14 14 -1 14 0 " + N("Zusammenfassung") + " 4 " + k + "\n";
    };
    f.Component("L000.PSL", "1 2\n" + set(1, 1) + set(2, 41) + "2 1 39 2 1 " + N("Eigengewicht") + " 0 0\n");
    ASSERT_EQ(Load_Print_Selection(), 1);
    Build_Entry_Tables();
    ASSERT_EQ(Read_Selection_Files(0), 1);
    auto selected = [&](int32_t set, int32_t table) {
        for (const SelEntry* e : Sel_Results->entries)
            if (e->kind && e->kind->kindId == 14 && e->parent && e->parent->number == set)
                for (const SelEntryTable& item : e->items)
                    if (item.table->tableId == table) return item.selected;
        return -2;
    };
    for (int32_t table : {6430, 6435}) {
        EXPECT_EQ(selected(1, 1000000 + table), 1) << table;
        EXPECT_EQ(selected(1, 31000000 + table), 0) << table;
        EXPECT_EQ(selected(1, 41000000 + table), 0) << table;
        EXPECT_EQ(selected(2, 1000000 + table), 0) << table;
        EXPECT_EQ(selected(2, 31000000 + table), 0) << table;
        EXPECT_EQ(selected(2, 41000000 + table), 1) << table;
    }
    // The area reinforcement of the newer codes, and the forces that every class prints.
    EXPECT_EQ(selected(1, 41006130), 0);
    EXPECT_EQ(selected(2, 41006130), 1);
    EXPECT_EQ(selected(1, 6403), 1);
    EXPECT_EQ(selected(2, 6403), 1);
}

}  // namespace
