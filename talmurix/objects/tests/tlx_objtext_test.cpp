// Whole objects in text object streams.
#include "talmurix/objects/tlx_objtext.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <fstream>
#include <stdlib.h>

#include "vemowin/core.h"
#include "workfile.h"
#include "talmurix/objects/tlx_classtab.h"
#include "talmurix/objects/tlx_library.h"

#include <sstream>

#include "talmurix/objects/tests/tlx_geo_fixture.h"

namespace {

// Writes objects as text or binary and reads them back, alone and as references. Under a current
// table a reference starts with a marker and a number: "&" introduces an object, "#" repeats it,
// "*" leaves it unregistered and ":" fetches it from another file. The tables are found through
// global pointers, which a test sets before the calls and clears afterwards. Objects that were
// read belong to the caller; failures show in the stream's bad state or, for binary, in Binary_Ok.
// The last tests cover work folder paths and the stored form of the tables.
TEST(ObjectText, WriteAndReadByClassName) {
    std::ostringstream out;
    Probe p(3, Box_Of(0, 0, 0, 1, 1, 1));
    Write_Object_Text(out, &p);
    Write_Object_Text(out, nullptr);
    EXPECT_EQ(out.str(), "Probe\n3 3 0\n0 0 0\n1 1 1\n0\n*NULL*\n");
    std::istringstream in(out.str() + "\n");
    Thing* t = Read_Object_Text(in);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(static_cast<Probe*>(t)->num, 3);
    delete t;
    EXPECT_EQ(Read_Object_Text(in), nullptr);
    EXPECT_TRUE(in.good());  // "*NULL*" is no error
}

TEST(ObjectText, FailuresTable) {
    struct Case {
        const char* text;
        bool bad;  // else the stream stays good
    };
    const Case cases[] = {
        {"*NOTNULL*\n", true},
        {"", true},
        {"Unknown 1 2\n", true},  // unknown class: its body must not be read as what follows
        {"Geometric\n", true},    // abstract class
        {"&3\nProbe\n", true},    // without a numbering table "&3" is an unknown class name
        {"Probe\n1 3 0\n0 0\n", true},  // the object's fields end early
    };
    for (const Case& c : cases) {
        std::istringstream in(c.text);
        EXPECT_EQ(Read_Ref_Text(in), nullptr) << c.text;
        EXPECT_EQ(in.bad(), c.bad) << c.text;
    }
    // A class name of 79 characters is read whole; a longer one is cut after 79.
    std::istringstream longName(std::string(85, 'A') + " x\n");
    EXPECT_EQ(Read_Object_Text(longName), nullptr);  // no such class: bad state
    // The bad state would block further extraction. Once it is cleared, the 85 - 79 = 6 letters
    // left unread come out.
    longName.clear();
    std::string rest;
    longName >> rest;
    EXPECT_EQ(rest, "AAAAAA");
}

} // namespace

namespace {

// Makes a read table current for one test.
struct Active_Read_Table {
    ReadTable table;
    // The pointer goes to this object's own member, so the object must stay where it was built.
    Active_Read_Table() { Current_Read_Table = &table; }
    // Leaves no table current rather than the previous one, so the lifetimes of two of these must
    // not overlap.
    ~Active_Read_Table() { Current_Read_Table = nullptr; }
};

// Number 3, a box from 0 to 1 and a last 0 for "not empty", with the class name but no marker; the
// tests put the marker in front.
const char* probe3 = "Probe\n3 3 0\n0 0 0\n1 1 1\n0\n";

TEST(References, NumberedFormsUnderAReadTable) {
    Active_Read_Table active;
    // One stream holds all the forms, so each read below has to stop where the next marker can be
    // found. The space in "# 4" is accepted.
    std::istringstream in(std::string("&3\n") + probe3 + "#3\n# 4\n&0\n*0\n" + probe3 +
                          "&5\n*NULL*\n#0\n");
    Thing* a = Read_Ref_Text(in);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(Read_Ref_Text(in), a);        // "#" 3: the same object
    EXPECT_EQ(Read_Ref_Text(in), nullptr);  // "#" 4: unknown, no error, but counted
    EXPECT_TRUE(in.good());
    EXPECT_EQ(active.table.unresolvedCount(), 1);
    EXPECT_EQ(Read_Ref_Text(in), nullptr);  // "&" 0: none, nothing read
    Thing* b = Read_Ref_Text(in);           // "*": read, not registered
    ASSERT_NE(b, nullptr);
    EXPECT_NE(b, a);
    EXPECT_EQ(Read_Ref_Text(in), nullptr);  // "&" 5 with no object
    EXPECT_EQ(active.table.objectOf(5), nullptr);
    EXPECT_EQ(Read_Ref_Text(in), nullptr);  // "#" 0
    EXPECT_TRUE(in.good());
    // Two references gave a, but it is one object and is freed once; b is a second object with the
    // same fields.
    delete a;
    delete b;
}

TEST(References, BadMarkersAndRepeatedNumbersSetTheBadState) {
    // "*NULL*" is accepted without a table, but under one "*" has to be followed by a number.
    const char* cases[] = {"7\n", "&-2\n", "%3\n", "*NULL*\n", "&x\n", ""};
    for (const char* c : cases) {
        Active_Read_Table active;
        std::istringstream in(c);
        EXPECT_EQ(Read_Ref_Text(in), nullptr) << c;
        EXPECT_TRUE(in.bad()) << c;
    }
    Active_Read_Table active;
    std::istringstream in(std::string("&3\n") + probe3 + "&3\n" + probe3);
    Thing* a = Read_Ref_Text(in);
    EXPECT_TRUE(in.good());
    Thing* again = Read_Ref_Text(in);  // the object is read and answered, the number refused
    EXPECT_NE(again, nullptr);
    EXPECT_TRUE(in.bad());
    EXPECT_EQ(active.table.objectOf(3), a);
    delete a;
    // The refused object is not in the table, so this pointer is the way to free it.
    delete again;
}

TEST(References, LevelsHideAndRestoreNumbers) {
    ReadTable t;
    // Objects on the stack will do, as the table keeps addresses and frees nothing.
    Probe outer, inner;
    EXPECT_TRUE(t.registerObject(7, &outer));
    EXPECT_FALSE(t.registerObject(7, &inner));
    EXPECT_TRUE(t.begin());
    // The outer level refused a second 7; the new level accepts it and hides the outer entry until
    // end().
    EXPECT_TRUE(t.registerObject(7, &inner));
    EXPECT_EQ(t.objectOf(7), &inner);
    EXPECT_TRUE(t.end());
    EXPECT_EQ(t.objectOf(7), &outer);
    EXPECT_FALSE(t.end());  // the outermost level stays
    EXPECT_TRUE(t.unregisterObject(7));
    EXPECT_EQ(t.objectOf(7), nullptr);
}

TEST(References, ExternalFormReadsTheObjectAfterTheBlockMarker) {
    const std::string path = std::string(SUITE_TEST_DATA) + "/blocks.tlx";
    struct Case {
        std::string ref;
        int32_t number;  // of the object read, -1 for none
        bool bad;
    };
    // The form is colon, number, colon, path, colon, block label, colon. In the first case 3 is
    // the number of the reference, while 12 is the Probe's own.
    const Case cases[] = {
        {":3:" + path + ":{0000000012:", 12, false},
        {":4:" + path + ":{0000000001:", 1, false},  // the marker line may go on
        {":5:" + path + ":{0000000099:", -1, true},  // no such block
        {":6:" + path + "x:{0000000012:", -1, true},  // no such file
        {":7:C:" + path + ":{0000000012:", -1, true},  // a drive letter ends the path
        {":8 :" + path + ":{0000000012:", -1, true},  // no white space after the number
        {":0:" + path + ":{0000000012:", -1, false},
        {":9:" + path + "::", -1, false},  // an empty label: the file's first word is no class
    };
    for (const Case& c : cases) {
        Active_Read_Table active;
        std::istringstream in(c.ref + "\n");
        Thing* t = Read_Ref_Text(in);
        EXPECT_EQ(t ? static_cast<Probe*>(t)->num : -1, c.number) << c.ref;
        EXPECT_EQ(in.bad(), c.bad) << c.ref;
        if (c.number >= 0) {
            int32_t n = 0;
            // Takes 3 from ":3:...", the number the table must know the object by, not the 12
            // inside the Probe.
            std::sscanf(c.ref.c_str(), ":%d", &n);
            EXPECT_EQ(active.table.objectOf(n), t) << c.ref;  // registered under its number
        }
        delete t;
    }
    std::string longPath(100, 'p');
    Active_Read_Table active;
    std::istringstream in(":3:" + longPath + ":x:\n");
    EXPECT_EQ(Read_Ref_Text(in), nullptr);
    EXPECT_TRUE(in.bad());
}

TEST(References, StoreTableWritesNumbersOnce) {
    StoreTable t;
    Current_Store_Table = &t;
    Probe a(1, Empty_Box3), b(2, Empty_Box3);
    std::ostringstream out;
    // Numbers start at 1 and rise with each new object: a gets 1, its repeat is only "#1", and b
    // gets 2. The null reference uses up 3, so lastNumber() is 3 with two objects.
    Store_Ref_Text(out, &a);
    Store_Ref_Text(out, &a);
    Store_Ref_Text(out, &b);
    Store_Ref_Text(out, nullptr);
    Current_Store_Table = nullptr;
    EXPECT_EQ(out.str(), "&1\nProbe\n1 3 0\n0 0 0\n0 0 0\n1\n#1\n&2\nProbe\n2 3 0\n0 0 0\n0 0 0\n1\n"
                         "&3\n*NULL*\n");
    EXPECT_EQ(t.lastNumber(), 3);
    // And back through a read table: one object for "&" then "#".
    Active_Read_Table active;
    std::istringstream in(out.str());
    Thing* x = Read_Ref_Text(in);
    // Resolves only because "&1" was read before; the reads must follow the order of the stores.
    EXPECT_EQ(Read_Ref_Text(in), x);
    Thing* y = Read_Ref_Text(in);
    EXPECT_EQ(Read_Ref_Text(in), nullptr);
    EXPECT_TRUE(in.good());
    delete x;
    delete y;
}

TEST(References, BinaryFormsUnderTheTables) {
    // A stringbuf has no error state, so binary failures are reported in this global. It is set
    // first so that the checks speak for this test alone.
    Binary_Ok = true;
    StoreTable st;
    Current_Store_Table = &st;
    Probe a(4, Empty_Box3);
    std::stringbuf c;
    Store_Ref_Binary(c, &a);
    Store_Ref_Binary(c, &a);
    Current_Store_Table = nullptr;
    // The tag "&" and the number 1 in four bytes, lowest first. The explicit length keeps the zero
    // bytes, which would end a C string.
    EXPECT_EQ(c.str().substr(0, 5), std::string("\x26\x01\x00\x00\x00", 5));
    Active_Read_Table active;
    Thing* x = Read_Ref_Binary(c);
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(Read_Ref_Binary(c), x);
    EXPECT_TRUE(Binary_Ok);
    std::stringbuf bad(std::string("\x25\x01\x00\x00\x00", 5));  // "%": no such tag
    EXPECT_EQ(Read_Ref_Binary(bad), nullptr);
    EXPECT_FALSE(Binary_Ok);
    Binary_Ok = true;
    delete x;
}

} // namespace

namespace {

TEST(WorkFiles, OpenWorkFileJoinsTheWorkFolder) {
    // An array and not a pointer to a literal, because mkdtemp writes the final name over the Xs.
    char dir[] = "/tmp/tlx_work.XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    // Copied, because the folder is replaced next. A null folder becomes an empty string, as a
    // std::string can't be built from null.
    std::string previous = Get_Work_Folder() ? Get_Work_Folder() : "";
    Set_Work_Folder((std::string(dir) + "/QUAD").c_str());
    std::string name = "USER.QZI";
    char path[261];
    ASSERT_NE(Make_Work_Path(path, name.c_str(), sizeof path), nullptr);
    { std::ofstream(plat::Map_Path(path)) << "1 2\n"; }
    std::ifstream in;
    Open_Work_File(in, name.c_str(), std::ios::in);
    EXPECT_TRUE(in.is_open());
    int a = 0;
    in >> a;
    EXPECT_EQ(a, 1);
    std::ifstream missing;
    Open_Work_File(missing, "NOTHERE.QZI", std::ios::in);
    EXPECT_TRUE(missing.fail());
    std::ifstream tooLong;
    Open_Work_File(tooLong, std::string(300, 'x').c_str(), std::ios::in);
    // A name too long for a path sets no failure state, so a caller has to ask is_open() and not
    // fail().
    EXPECT_TRUE(tooLong.good());  // untouched
    EXPECT_FALSE(tooLong.is_open());
    Set_Work_Folder(previous.c_str());
    std::filesystem::remove_all(dir);
}

} // namespace

namespace {

TEST(ObjectTables, AStoredLevelReRegistersItsObjectsWhenRead) {
    Init_Object_Library();
    Probe a(12, Box_Of(0, 0, 0, 1, 1, 1));
    ObjIDThingHash level;
    ASSERT_TRUE(level.put(7, &a));
    // A number can be taken once per level, even for the same object.
    EXPECT_FALSE(level.put(7, &a));
    std::ostringstream out;
    Write_Object_Text(out, &level);
    EXPECT_EQ(out.str().substr(0, 22), "ObjIDThingHash\n1 10\n7\n");
    {
        ReadTable table;
        Current_Read_Table = &table;
        std::istringstream in(out.str());
        std::unique_ptr<Thing> back(Read_Object_Text(in));
        // Cleared before the next ASSERT, which on failure would leave the test with the pointer
        // still on the local table.
        Current_Read_Table = nullptr;
        ASSERT_NE(back, nullptr);
        EXPECT_TRUE(in.good());
        auto* h = static_cast<ObjIDThingHash*>(back->castTo(&ObjIDThingHash::descriptor));
        ASSERT_NE(h, nullptr);
        ObjectEntry* e = h->entryOf(7);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(table.objectOf(7), e->object);  // registered on the way
        EXPECT_EQ(static_cast<Probe*>(e->object)->num, 12);
        delete e->object;  // the tables never free their objects
    }
    // Store levels are keyed by address.
    ThingObjIDHash byObject;
    ASSERT_TRUE(byObject.put(&a, 3));
    ASSERT_NE(byObject.entryOf(&a), nullptr);
    EXPECT_EQ(byObject.entryOf(&a)->number, 3);
    EXPECT_TRUE(byObject.removeObject(&a));
    EXPECT_EQ(byObject.entryOf(&a), nullptr);
    EXPECT_EQ(Find_Class_By_Number(33), &ObjIDThingHash::descriptor);
    EXPECT_EQ(Find_Class_By_Number(34), &ThingObjIDHash::descriptor);
}

} // namespace
