// The menu-state index file and the menu-state block.
#include "talmurix/app/tlxstate.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "vemowin/core.h"

namespace {

// A program folder with the application's index file (none: no file).
struct Program_Folder {
    std::string folder;
    explicit Program_Folder(const char* index) {
        char tmpl[] = "/tmp/tlxstate.XXXXXX";
        folder = mkdtemp(tmpl);
        setenv("VEMO_PROGRAMPATH", folder.c_str(), 1);
        setenv("VEMO_APPNR", "3", 1);
        plat::Reset_Current_Object();
        if (index) write(index);
        Reset_Menu_State_Index();
    }
    void write(const char* index) const {
        std::ofstream(folder + "/TLX00003.ICD") << index;
    }
    ~Program_Folder() {
        std::remove((folder + "/TLX00003.ICD").c_str());
        std::remove(folder.c_str());
        unsetenv("VEMO_PROGRAMPATH");
        unsetenv("VEMO_APPNR");
        plat::Reset_Current_Object();
        Reset_Menu_State_Index();
    }
};

// Six lists of six entries with the command codes 10 .. 15 (list 3 has none).
struct Menu_Lists {
    ViewSelectionList lists[6];
    ViewSelectionListRow rows[6][6];
    ViewSelectionList* table[6];
    Menu_Lists() {
        for (int i = 0; i < 6; ++i) {
            Menu_Node_Init(&lists[i], "Liste", nullptr, 20, 0, 0);
            for (int j = 0; j < 6; ++j) {
                Menu_Item_Init(&rows[i][j], "Eintrag", nullptr, 10 + j, 1, nullptr, nullptr,
                               -1);
                Menu_List_Add(&lists[i], &rows[i][j]);
            }
            table[i] = i == 3 ? nullptr : &lists[i];
        }
    }
};

int Read_Block(const char* text, Menu_Lists& m, int count = 6) {
    std::FILE* f = std::tmpfile();
    std::fputs(text, f);
    std::rewind(f);
    const int r = Read_Menu_States(f, m.table, count);
    std::fclose(f);
    return r;
}

std::string Write_Block(Menu_Lists& m) {
    std::FILE* f = std::tmpfile();
    EXPECT_EQ(Write_Menu_States(f, m.table, 6), 1);
    std::rewind(f);
    std::string s;
    for (int c; (c = std::fgetc(f)) != EOF;) s += char(c);
    std::fclose(f);
    return s;
}

// List 5 names the codes 15, 14, 13, 12 at its positions 0 to 3, list 0 the code 11 at 0;
// lists 1 to 4 hold no values (entries in any order).
const char Index_File[] =
    "6 Listen\n5 4\n15\n14\n13\n12\n0 1\n11 erster\n1 0\n2 0\n4 0\n3 0\n";

} // namespace

TEST(MenuStateIndex, ReadsTheCodesOfEveryListAndAnswersMinusOneOutside) {
    Program_Folder program(Index_File);
    Menu_Lists m;
    ASSERT_EQ(_ReadMenuStateIndex2Code(m.table, 6), 1);
    EXPECT_EQ(Menu_State_List_Count(), 6);
    struct { int i, j, code; } cases[] = {
        {5, 0, 15}, {5, 3, 12}, {0, 0, 11}, {5, 4, -1}, {0, 1, -1}, {1, 0, -1},
        {6, 0, -1}, {-1, 0, -1}, {5, -1, -1},
    };
    for (auto& c : cases) EXPECT_EQ(Menu_State_Code(c.i, c.j), c.code) << c.i << " " << c.j;
}

TEST(MenuStateIndex, ResultsOfTheReader) {
    struct { const char* file; int result; int listsLeft; } cases[] = {
        {nullptr, -1, 0},                  // no file
        {"0\n", 1, 0},                     // an empty table
        {"-5\n", 1, 0},                    // a negative count: empty, nothing allocated
        {"", 0, 0},                        // no count
        {"2\n0 1\n7\n", 0, 2},             // one entry of two: the first stays
        {"2\n3 1\n7\n1 1\n8\n", 0, 2},     // a list index outside the table
        {"1\n0 3\n7\n8\n", 0, 1},          // values cut off
        {"1\n0 2000000000\n7\n", 0, 1},    // a count the rest of the file cannot hold
        {"2000000000\n0 1\n7\n", 0, 0},    // a list count the file cannot hold
    };
    for (auto& c : cases) {
        Program_Folder program(c.file);
        Menu_Lists m;
        EXPECT_EQ(_ReadMenuStateIndex2Code(m.table, 6), c.result) << (c.file ? c.file : "-");
        EXPECT_EQ(Menu_State_List_Count(), c.listsLeft) << (c.file ? c.file : "-");
    }
    Program_Folder program(Index_File);
    Menu_Lists m;
    EXPECT_EQ(_ReadMenuStateIndex2Code(nullptr, 6), 1);
    EXPECT_EQ(_ReadMenuStateIndex2Code(m.table, 0), 1);
    EXPECT_EQ(Menu_State_List_Count(), 0);
}

TEST(MenuStateIndex, AMissingFileIsTriedAgainAFaultyOneNot) {
    Program_Folder program(nullptr);
    Menu_Lists m;
    EXPECT_EQ(Read_Menu_State_File_Once(m.table, 6), -1);
    EXPECT_FALSE(Menu_State_Index_Loaded());
    program.write("1\n0 x\n");
    EXPECT_EQ(Read_Menu_State_File_Once(m.table, 6), 0);
    EXPECT_TRUE(Menu_State_Index_Loaded());
    program.write(Index_File);
    EXPECT_EQ(Read_Menu_State_File_Once(m.table, 6), 1);
    EXPECT_EQ(Menu_State_List_Count(), 1);  // the faulty file's table stays

    Reset_Menu_State_Index();
    program.write("0\n");
    EXPECT_EQ(Read_Menu_State_File_Once(m.table, 6), 1);
    EXPECT_TRUE(Menu_State_Index_Loaded());
    EXPECT_EQ(Menu_State_List_Count(), 0);
}

TEST(MenuStates, WithoutTheIndexTheValuesArePositions) {
    Program_Folder program(nullptr);
    Menu_Lists m;
    // List 3 has no list, list 7 lies beyond the count, the end line ends the block.
    EXPECT_EQ(Read_Block("0 5 3\n0 3 2\n0 7 1\n0 1 4\n0 -1 -1\n0 0 5\n", m), 1);
    EXPECT_EQ(Menu_List_Current_Index(&m.lists[5]), 3);
    EXPECT_EQ(Menu_List_Current_Index(&m.lists[1]), 4);
    EXPECT_EQ(Menu_List_Current_Index(&m.lists[0]), 0);
    EXPECT_EQ(Write_Block(m), "0 0 0\n0 1 4\n0 2 0\n0 4 0\n0 5 3\n0 -1 -1\n");
    EXPECT_EQ(Read_Menu_States(nullptr, m.table, 6), 0);
    EXPECT_EQ(Write_Menu_States(nullptr, m.table, 6), 0);
}

TEST(MenuStates, WithTheIndexTheValuesAreCommandCodes) {
    Program_Folder program(Index_File);
    Menu_Lists m;
    ASSERT_EQ(Read_Menu_State_File_Once(m.table, 6), 1);
    struct { const char* block; int list, position; } cases[] = {
        {"0 5 -12\n", 5, 0},  // code 10
        {"0 5 -15\n", 5, 3},  // code 13
        {"0 5 3\n", 5, 2},    // position 3 of list 5 names code 12
        {"0 5 0\n", 5, 5},    // position 0 names code 15
        {"0 0 0\n", 0, 1},    // code 11
        {"0 1 2\n", 1, 0},    // not in the index: code 1000000002, no entry
    };
    for (auto& c : cases) {
        Menu_List_Set_Current(&m.lists[c.list], 4);
        Read_Block(c.block, m);
        EXPECT_EQ(Menu_List_Current_Index(&m.lists[c.list]), c.position) << c.block;
    }
    Menu_List_Set_Current(&m.lists[0], 0);
    Menu_List_Set_Current(&m.lists[5], 2);
    // Written as -code - 2: the next run reads the same entries.
    const std::string block = Write_Block(m);
    EXPECT_EQ(block, "0 0 -12\n0 1 -12\n0 2 -12\n0 4 -12\n0 5 -14\n0 -1 -1\n");
    Menu_List_Set_Current(&m.lists[5], 0);
    Read_Block(block.c_str(), m);
    EXPECT_EQ(Menu_List_Current_Index(&m.lists[5]), 2);
}

// Written and read back, every list keeps its current entry: lists with rows their position or
// entry, lists without rows their state (0 before it was ever set, -1 after).
TEST(MenuStates, ARoundTripGivesBackWhatWasStored) {
    for (const char* index : {static_cast<const char*>(nullptr), Index_File}) {
        Program_Folder program(index);
        Menu_Lists m;
        if (index) {
            ASSERT_EQ(Read_Menu_State_File_Once(m.table, 6), 1);
        }
        Menu_Node_Init(&m.lists[1], "Leer", nullptr, 20, 0, 0);  // never set: 0
        Menu_Node_Init(&m.lists[2], "Leer", nullptr, 20, 0, 0);
        Menu_List_Set_Current(&m.lists[2], 0);                    // set once: -1
        ASSERT_EQ(Menu_List_Current_Index(&m.lists[2]), -1);
        Menu_List_Set_Current(&m.lists[0], 4);
        Menu_List_Set_Current(&m.lists[5], 2);
        const std::string block = Write_Block(m);
        if (!index) {
            EXPECT_EQ(block, "0 0 4\n0 1 0\n0 2 -1\n0 4 0\n0 5 2\n0 -1 -1\n");
        }

        // Another state meanwhile: empty lists both ways round, other rows current.
        Menu_List_Set_Current(&m.lists[1], 0);
        m.lists[2].current = 0;
        Menu_List_Set_Current(&m.lists[0], 1);
        Menu_List_Set_Current(&m.lists[4], 3);
        Menu_List_Set_Current(&m.lists[5], 5);
        EXPECT_EQ(Read_Block(block.c_str(), m), 1);
        EXPECT_EQ(Menu_List_Current_Index(&m.lists[0]), 4) << (index ? "index" : "positions");
        EXPECT_EQ(Menu_List_Current_Index(&m.lists[4]), 0);
        EXPECT_EQ(Menu_List_Current_Index(&m.lists[5]), 2);
        if (!index) {
            EXPECT_EQ(Menu_List_Current_Index(&m.lists[1]), 0);
            EXPECT_EQ(Menu_List_Current_Index(&m.lists[2]), -1);
        }
        EXPECT_EQ(Write_Block(m), block) << (index ? "index" : "positions");
    }
}

// A list without rows takes 0 as stored and anything else as no entry; a list with rows clamps
// and walks to a shown row as before.
TEST(MenuStates, StatesOfListsWithoutRows) {
    Program_Folder program(nullptr);
    Menu_Lists m;
    Menu_Node_Init(&m.lists[1], "Leer", nullptr, 20, 0, 0);
    struct { const char* block; int list, current; } cases[] = {
        {"0 1 0\n", 1, 0}, {"0 1 -1\n", 1, -1}, {"0 1 3\n", 1, -1},
        {"0 0 9\n", 0, 5}, {"0 0 -1\n", 0, 0},
    };
    for (auto& c : cases) {
        m.lists[c.list].current = 2;
        Read_Block(c.block, m);
        EXPECT_EQ(Menu_List_Current_Index(&m.lists[c.list]), c.current) << c.block;
    }
}
