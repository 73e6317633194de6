// The store of named data sets: the layout of a saved set, sets of other keys kept unseen
// through every rewrite, overwriting by name, renaming, removing with the selection staying on
// shown sets, loading through the owner's read callback, a rewrite that cannot be written
// leaving the store as it was, and the sheet by script (save, load, rename with OK and cancel,
// a blank name).
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "kwint/geometry/tests/geo_fixture.h"
#include "kwint/loads/kwpscstore.h"
#include "kwint/positions/tests/script_events.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"

namespace {

// A recording owner: writes its lines, and on reading keeps the line the store stood at and
// what followed up to the set's empty line.
struct Owner {
    std::vector<std::string> lines = {"  fck 30.0", "  fyk 500.0"};
    std::vector<std::string> read;
    int reads = 0, writes = 0;
};

void Owner_Write(FILE* file, void* user) {
    Owner* o = static_cast<Owner*>(user);
    ++o->writes;
    for (const std::string& l : o->lines)
        std::fprintf(file, "%s\n", l.c_str());
}

void Owner_Read(FILE* file, void* user) {
    Owner* o = static_cast<Owner*>(user);
    ++o->reads;
    o->read.clear();
    char line[512];
    while (std::fgets(line, sizeof line, file) && line[0] != '\n') {
        std::string s(line);
        s.pop_back();
        o->read.push_back(s);
    }
}

constexpr const char* Key = "FWBEM_DATA";
constexpr const char* Title = "Bemessungsangaben f\x81r Fl\x84" "chenpositionen";

class Store : public GeoTest {
  protected:
    Owner owner;
    std::string path;
    void SetUp() override {
        GeoTest::SetUp();
        std::filesystem::create_directory(dir + "/dram");
        setenv("DRAM", (dir + "/dram").c_str(), 1);
        setenv("VEMO_PROGRAMNAME", "UVAL", 1);
        plat::Reset_Current_Object();
        path = dir + "/dram/UVAL.PSC";
        Free_Store_Index();
        Set_Store_Owner(&owner, Owner_Read, Owner_Write);
    }
    void TearDown() override {
        Free_Store_Index();
        Set_Store_Owner(nullptr, nullptr, nullptr);
        unsetenv("DRAM");
        unsetenv("VEMO_PROGRAMNAME");
        plat::Reset_Current_Object();
        GeoTest::TearDown();
    }
    std::string Text() const { return Geo_Read_Text(path); }
    void Put(const std::string& text) const { std::ofstream(path, std::ios::binary) << text; }
    // A set as the store holds it.
    static std::string Set(const std::string& key, const std::string& name, unsigned long time,
                           const std::string& data) {
        return "##### " + key + "\n~~~~~ " + name + "\n~~~~~ " + std::to_string(time) + "\n" +
               (data.empty() ? "" : data + "\n") + "\n";
    }
    // The names of the shown sets, in list order.
    static std::vector<std::string> Shown() {
        std::vector<std::string> names;
        for (Store_Entry* e = First_Store_Entry(); e; e = e->next)
            if (e->state > 0) names.push_back(e->name);
        return names;
    }
    static Store_Entry* Entry(const std::string& name) {
        for (Store_Entry* e = First_Store_Entry(); e; e = e->next)
            if (name == e->name) return e;
        return nullptr;
    }
};

TEST_F(Store, TheFileNameNeedsDramAndTheProgramName) {
    EXPECT_EQ(Store_File_Name(), dir + "/dram\\UVAL.PSC");
    unsetenv("VEMO_PROGRAMNAME");
    plat::Reset_Current_Object();
    EXPECT_EQ(Store_File_Name(), "");
    setenv("VEMO_PROGRAMNAME", "UVAL", 1);
    unsetenv("DRAM");
    plat::Reset_Current_Object();
    EXPECT_EQ(Store_File_Name(), "");
    EXPECT_EQ(Read_Store_Index(Key), 0);
    EXPECT_EQ(Save_Store_Entry(Key, "Decke"), 0); // no store: reported, nothing saved
}

TEST_F(Store, ASaveWritesKeyNameTimeTheOwnersLinesAndAnEmptyLine) {
    EXPECT_EQ(Read_Store_Index(Key), 0); // no store yet
    const unsigned long before = (unsigned long)std::time(nullptr);
    ASSERT_EQ(Save_Store_Entry(Key, "   Decke EG  "), 1);
    const unsigned long after = (unsigned long)std::time(nullptr);
    const std::string text = Text();
    std::istringstream in(text);
    std::string l1, l2, l3, l4, l5, l6;
    std::getline(in, l1), std::getline(in, l2), std::getline(in, l3);
    std::getline(in, l4), std::getline(in, l5), std::getline(in, l6);
    EXPECT_EQ(l1, "##### FWBEM_DATA");
    EXPECT_EQ(l2, "~~~~~ Decke EG");
    ASSERT_EQ(l3.substr(0, 6), "~~~~~ ");
    const unsigned long stamp = std::stoul(l3.substr(6));
    EXPECT_GE(stamp, before);
    EXPECT_LE(stamp, after);
    EXPECT_EQ(l4, "  fck 30.0");
    EXPECT_EQ(l5, "  fyk 500.0");
    EXPECT_EQ(l6, "");
    EXPECT_EQ(text.size(), l1.size() + l2.size() + l3.size() + l4.size() + l5.size() + 6);
    EXPECT_EQ(owner.writes, 1);
    // The index reads it back with its description from the local time.
    ASSERT_EQ(Read_Store_Index(Key), 1);
    Store_Entry* e = First_Store_Entry();
    EXPECT_EQ(e->position, 0);
    EXPECT_STREQ(e->name, "Decke EG");
    EXPECT_EQ(e->time, stamp);
    EXPECT_EQ(e->state, 1);
}

TEST_F(Store, TheDescriptionNamesTheLocalWeekdayDateAndTime) {
    setenv("TZ", "UTC", 1);
    tzset();
    // 1 March 2021 was a Monday; 08:05 UTC.
    EXPECT_EQ(Store_Description(1614585900u), "gespeichert am Montag, 1. 3. 2021 8:05 Uhr");
    EXPECT_EQ(Store_Description(0u), "gespeichert am Donnerstag, 1. 1. 1970 0:00 Uhr");
    unsetenv("TZ");
    tzset();
}

TEST_F(Store, SetsOfAnotherKeyAreNeverShownAndSurviveEveryRewrite) {
    const std::string members = Set("STBEM_DATA", "Stuetzen", 1000, "  member data\n  second line");
    const std::string timber = Set("HOLZNACHWEISPARAMETER", "Dach", 2000, "  kmod 0.9");
    Put(members + Set(Key, "Decke", 3000, "  fck 25.0") + timber);
    ASSERT_EQ(Read_Store_Index(Key), 3);
    EXPECT_EQ(Shown(), std::vector<std::string>{"Decke"});
    // Remove the shown one and rewrite: the others stay byte for byte, in their order.
    Select_Store_Entry(Entry("Decke"));
    Remove_Store_Entry();
    ASSERT_EQ(Write_Store(Key, nullptr), 1);
    EXPECT_EQ(Text(), members + timber);
    // A save appends behind them.
    ASSERT_EQ(Read_Store_Index(Key), 2);
    EXPECT_TRUE(Shown().empty());
    ASSERT_EQ(Save_Store_Entry(Key, "Neu"), 1);
    const std::string text = Text();
    EXPECT_EQ(text.substr(0, members.size() + timber.size()), members + timber);
    EXPECT_EQ(text.substr(members.size() + timber.size(), 27), "##### FWBEM_DATA\n~~~~~ Neu\n");
    // The sheet of the members' key shows only its own set.
    ASSERT_EQ(Read_Store_Index("STBEM_DATA"), 3);
    EXPECT_EQ(Shown(), std::vector<std::string>{"Stuetzen"});
}

TEST_F(Store, AnExistingNameAsksAndYesLeavesOneSetOfItAtTheEnd) {
    Put(Set(Key, "Decke", 1000, "  old") + Set(Key, "Wand", 2000, "  wall"));
    ASSERT_EQ(Read_Store_Index(Key), 2);
    const int boxes = plat::Message_Count();
    plat::Message_Push_Answer(0); // No
    EXPECT_EQ(Save_Store_Entry(Key, "Decke   "), 0);
    EXPECT_EQ(plat::Message_Count(), boxes + 1);
    EXPECT_EQ(Text(), Set(Key, "Decke", 1000, "  old") + Set(Key, "Wand", 2000, "  wall"));
    plat::Message_Push_Answer(1); // Yes
    ASSERT_EQ(Save_Store_Entry(Key, "Decke"), 1);
    ASSERT_EQ(Read_Store_Index(Key), 2);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Wand", "Decke"}));
    EXPECT_EQ(Text().substr(0, Set(Key, "Wand", 2000, "  wall").size()), Set(Key, "Wand", 2000, "  wall"));
    EXPECT_EQ(Text().find("  old"), std::string::npos);
}

TEST_F(Store, ABlankNameIsRefusedWithItsMessage) {
    const int boxes = plat::Message_Count();
    EXPECT_EQ(Save_Store_Entry(Key, "      "), 0);
    EXPECT_EQ(plat::Message_Count(), boxes + 1);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_NE(Log().find("Bitte geben Sie einen lesbaren Namen"), std::string::npos);
}

TEST_F(Store, ARenamedSetChangesOnlyItsNameLine) {
    const std::string a = Set(Key, "Decke", 1000, "  a"), b = Set(Key, "Wand", 2000, "  b");
    const std::string c = Set("STBEM_DATA", "Stab", 3000, "  c");
    Put(a + b + c);
    ASSERT_EQ(Read_Store_Index(Key), 3);
    Store_Entry* e = Entry("Wand");
    std::snprintf(e->name, sizeof e->name, "%s", "Wand OG");
    e->state = 2;
    ASSERT_EQ(Write_Store(Key, nullptr), 1);
    EXPECT_EQ(Text(), a + Set(Key, "Wand OG", 2000, "  b") + c);
}

TEST_F(Store, RemovalSelectsTheNextShownSetOrTheOneBefore) {
    // Sets of the key: A, C, E; B and D and F are of another key.
    Put(Set(Key, "A", 1, "") + Set("STBEM_DATA", "B", 2, "") + Set(Key, "C", 3, "") +
        Set("STBEM_DATA", "D", 4, "") + Set(Key, "E", 5, "") + Set("STBEM_DATA", "F", 6, ""));
    ASSERT_EQ(Read_Store_Index(Key), 6);
    Select_Store_Entry(Entry("A"));
    Remove_Store_Entry();
    ASSERT_NE(Selected_Store_Entry(), nullptr);
    EXPECT_STREQ(Selected_Store_Entry()->name, "C"); // B is not shown
    Select_Store_Entry(Entry("E"));
    Remove_Store_Entry(); // the last listed: the one before, not F of the other key
    ASSERT_NE(Selected_Store_Entry(), nullptr);
    EXPECT_STREQ(Selected_Store_Entry()->name, "C");
    Remove_Store_Entry(); // the only one left: no selection, nothing more can go
    EXPECT_EQ(Selected_Store_Entry(), nullptr);
    Remove_Store_Entry();
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(Store_Names_Changed(), 1);
    ASSERT_EQ(Write_Store(Key, nullptr), 1);
    EXPECT_EQ(Text(), Set("STBEM_DATA", "B", 2, "") + Set("STBEM_DATA", "D", 4, "") +
                          Set("STBEM_DATA", "F", 6, ""));
}

TEST_F(Store, LoadingCallsTheReadCallbackAtTheSetsFirstDataLine) {
    Put("stray line\n" + Set(Key, "Decke", 1000, "  fck 30.0\n  fyk 500.0") + Set(Key, "Wand", 2000, "  wall"));
    ASSERT_EQ(Read_Store_Index(Key), 2);
    EXPECT_EQ(Load_Store_Entry(), 0); // nothing selected
    EXPECT_EQ(owner.reads, 0);
    Select_Store_Entry(Entry("Decke"));
    ASSERT_EQ(Load_Store_Entry(), 1);
    EXPECT_EQ(owner.read, (std::vector<std::string>{"  fck 30.0", "  fyk 500.0"}));
    Select_Store_Entry(Entry("Wand"));
    ASSERT_EQ(Load_Store_Entry(), 1);
    EXPECT_EQ(owner.read, std::vector<std::string>{"  wall"});
    // The store gone: nothing is loaded.
    std::filesystem::remove(path);
    EXPECT_EQ(Load_Store_Entry(), 0);
    EXPECT_EQ(owner.reads, 2);
}

TEST_F(Store, AnIncompleteHeaderIsNotListedAndGoesAtTheNextRewrite) {
    const std::string good = Set(Key, "Gut", 10, "  g");
    Put("##### FWBEM_DATA\n~~~~~ kaputt\nkein Zeitstempel\n" + good + "##### FWBEM_DATA\n~~~~~ halb\n");
    ASSERT_EQ(Read_Store_Index(Key), 1);
    EXPECT_EQ(Shown(), std::vector<std::string>{"Gut"});
    ASSERT_EQ(Write_Store(Key, nullptr), 1);
    // The half header after the listed set lies inside its range and stays with it.
    EXPECT_EQ(Text(), good + "##### FWBEM_DATA\n~~~~~ halb\n");
}

TEST_F(Store, ASaveThatCannotWriteItsTemporaryFileFailsAndKeepsTheStore) {
    const std::string before = Set(Key, "Decke", 1000, "  a");
    Put(before);
    ASSERT_EQ(Read_Store_Index(Key), 1);
    // The temporary file's name taken by a folder: it cannot be opened for writing.
    std::filesystem::create_directory(dir + "/dram/UVAL.~");
    const int boxes = plat::Message_Count();
    EXPECT_EQ(Save_Store_Entry(Key, "Neu"), 0);
    EXPECT_EQ(plat::Message_Count(), boxes + 1);
    EXPECT_EQ(Text(), before);
    // Overwriting by name that fails keeps the old set listed.
    plat::Message_Push_Answer(1);
    EXPECT_EQ(Save_Store_Entry(Key, "Decke"), 0);
    EXPECT_EQ(Shown(), std::vector<std::string>{"Decke"});
    EXPECT_EQ(Text(), before);
    std::filesystem::remove(dir + "/dram/UVAL.~");
}

TEST_F(Store, ARewriteOnAFullDiskKeepsTheStore) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    const std::string before = Set(Key, "Decke", 1000, "  a");
    Put(before);
    ASSERT_EQ(Read_Store_Index(Key), 1);
    // The temporary file as a link to the full device: every write fails.
    std::filesystem::create_symlink("/dev/full", dir + "/dram/UVAL.~");
    EXPECT_EQ(Write_Store(Key, "Neu"), 0);
    EXPECT_EQ(Text(), before);
    std::filesystem::remove(dir + "/dram/UVAL.~");
}

// ---- The sheet by script ----

class StoreSheet : public Store {
  protected:
    int W = 463, H = 561, cut = 0;
    void SetUp() override {
        Store::SetUp();
        if (NPIXEL_Y < 601) H = NPIXEL_Y - 40, cut = 561 - H;
    }
    int X0() const { return NPIXEL_X / 2 - W / 2; }
    int Y0() const { return NPIXEL_Y / 2 - H / 2; }
    static std::string Sheet() {
        return "sheet Bemessungsangaben f\x81r Fl\x84" "chenpositionen speichern und laden\nsleep 50\n";
    }
    // A click on row k of the list.
    std::string Row(int k) const { return Click(X0() + 16 + 120, Y0() + 80 + 24 + 31 * k) + "sleep 50\n"; }
    // The name typed into the name field of the save page.
    std::string Name(const std::string& text) const {
        std::string s = Click(X0() + 16 + 20, Y0() + H - 100 + 40) + "sleep 200\n";
        for (int k = 0; k < 60; ++k)
            s += "key 8\n";
        for (char c : text)
            s += std::string("key '") + c + "'\n";
        return s + "key 13\nsleep 50\n";
    }
    // The page's action button (" speichern", "  laden   " or "umbenennen": the tabs carry the
    // same words), at the bottom beside cancel.
    std::string Action() const { return Click(X0() + 160, Y0() + H - 22) + "sleep 50\n"; }
    int Run() { return Store_And_Load_Sheet(Key, Title, &owner, Owner_Read, Owner_Write); }
};

TEST_F(StoreSheet, SavingANamedSetEndsTheSheet) {
    Script(Sheet() + Name("Decke") + Action());
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(owner.writes, 1) << Log();
    EXPECT_EQ(Text().substr(0, 29), "##### FWBEM_DATA\n~~~~~ Decke\n");
    EXPECT_EQ(plat::Sheet_Activation_Count(
                  "Bemessungsangaben f\x81r Fl\x84" "chenpositionen speichern und laden"),
              1);
}

TEST_F(StoreSheet, ABlankNameKeepsSaveInactive) {
    Put(Set(Key, "Decke", 1000, "  a"));
    const int boxes = plat::Message_Count();
    Script(Sheet() + Name("   ") + Action() + "click \"Abbrechen\"\n");
    EXPECT_EQ(Run(), 0);
    // An active button would have saved nothing but shown the message of the empty name.
    EXPECT_EQ(plat::Message_Count(), boxes);
    EXPECT_EQ(owner.writes, 0);
    EXPECT_EQ(Text(), Set(Key, "Decke", 1000, "  a"));
}

TEST_F(StoreSheet, AClickedSetGivesItsNameAndSavingAsksToOverwrite) {
    Put(Set(Key, "Decke", 1000, "  a") + Set(Key, "Wand", 2000, "  b"));
    plat::Message_Push_Answer(1);
    Script(Sheet() + Row(0) + Action());
    EXPECT_EQ(Run(), 0);
    ASSERT_EQ(Read_Store_Index(Key), 2);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Wand", "Decke"}));
    EXPECT_EQ(owner.writes, 1);
}

TEST_F(StoreSheet, LoadingTheSecondSetCallsTheOwner) {
    Put(Set(Key, "Decke", 1000, "  a") + Set("STBEM_DATA", "Stab", 1500, "  s") + Set(Key, "Wand", 2000, "  b"));
    Script(Sheet() + "click \"laden\"\nsleep 50\n" + Row(1) + Action());
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(owner.reads, 1);
    EXPECT_EQ(owner.read, std::vector<std::string>{"  b"});
}

TEST_F(StoreSheet, RenameWithOkChangesOnlyTheNameLineAndCancelNothing) {
    const std::string a = Set(Key, "Decke", 1000, "  a"), b = Set(Key, "Wand", 2000, "  b");
    Put(a + b);
    auto rename = [&](const std::string& end) {
        std::string s = Sheet() + "click \"bearbeiten\"\nsleep 50\n" + Row(1) +
                        "click \"umbenennen\"\nsheet Datensatz umbenennen\nsleep 50\n";
        const int rx = NPIXEL_X / 2 - 215, ry = NPIXEL_Y / 2 - 70;
        s += Click(rx + 10 + 20, ry + 28 + 44) + "sleep 200\n";
        for (int k = 0; k < 60; ++k)
            s += "key 8\n";
        for (char c : std::string("Wand OG"))
            s += std::string("key '") + c + "'\n";
        s += "key 13\nsleep 50\nclick \"OK\"\nsleep 100\n" + end;
        return s;
    };
    Script(rename("click \"Abbrechen\"\n"));
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(Text(), a + b);
    Script(rename("click \"OK\"\n"));
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(Text(), a + Set(Key, "Wand OG", 2000, "  b"));
    EXPECT_EQ(Log().find("Skript"), std::string::npos) << Log();
}

TEST_F(StoreSheet, RemovingAndOkRewritesTheStoreWithoutTheSet) {
    const std::string a = Set(Key, "Decke", 1000, "  a"), b = Set(Key, "Wand", 2000, "  b");
    Put(a + b);
    Script(Sheet() + "click \"bearbeiten\"\nsleep 50\n" + Row(0) +
           "click \"Datensatz entfernen\"\nsleep 50\nclick \"OK\"\n");
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(Text(), b);
}

} // namespace
