// The concrete grade lists of the norm in use: list codes, entries and the user entry, and the
// data of a class by norm.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "kwint/btnkwint2/edbemop.h"
#include "vemoextr/editors/nchwedit.h"
#include "vemowin/ui.h"

// Tables drive the checks: a norm family is first turned into a list code, and that code then
// picks a grade list. The trailing values streamed into each check name the failing row.
TEST(ConcreteGrades, ListCodesEntriesAndTheUserEntry) {
    // Several families can share one list: 1 and 4 both give code 1. Without a verification (-1)
    // it is also code 1, while family 3 has no list and gives -1.
    const struct {
        int family, code;
    } codes[] = {{0, 0}, {1, 1}, {4, 1}, {2, 4}, {21, 4}, {-1, 1}, {3, -1}};
    for (const auto& c : codes)
        EXPECT_EQ(Norm_List_Code(c.family), c.code) << c.family;
    // Where a list has a user entry it is the last one, so its index is count - 1 (list 1: 35
    // entries, index 34); -1 marks a list without one.
    const struct {
        int code, count, free_index;
    } lists[] = {{0, 5, -1}, {1, 35, 34}, {2, 35, 34}, {3, 28, 27}, {4, 23, 22}, {5, 15, -1},
                 {6, 17, 16}, {7, 33, -1}, {8, 23, 22}, {10, 46, 45}, {11, 0, -1}};
    for (const auto& l : lists) {
        EXPECT_EQ(Concrete_Grade_Count(l.code), l.count) << l.code;
        EXPECT_EQ(Get_Concrete_Free_Index(l.code), l.free_index) << l.code;
    }
    EXPECT_EQ(std::string(Get_Concrete_Grade_Name_For_List(8, 1)), "   C20/25");
    EXPECT_EQ(std::string(Get_Concrete_Grade_Name_For_List(22, 1)), "   LC12/13");
    EXPECT_EQ(std::string(Get_Concrete_Grade_Name_For_List(34, 1)), "   frei");
    EXPECT_EQ(std::string(Get_Concrete_Grade_Name_For_List(16, 3)), "   \x99-B15"); // Ö-B15
    // Index 35 is one past the end of list 1 and gives a placeholder, whereas a negative index
    // gives an empty string.
    EXPECT_EQ(std::string(Get_Concrete_Grade_Name_For_List(35, 1)), "   ???");
    EXPECT_EQ(std::string(Get_Concrete_Grade_Name_For_List(-1, 1)), "");
}

// Families 1 and 4 share list code 1, so index 8 is C20/25 in both and only the modulus differs:
// about 24,900 against 29,960 MN/m². State is 0 for normal concrete, 1 for lightweight, 2 for the
// user entry and -1 for no grade.
TEST(ConcreteGrades, TheDataOfAClassFollowTheNorm) {
    const struct {
        int family, index;
        double density;
        int state;
        double E, thermal;
    } cases[] = {
        // DIN 1045-1 C20/25: Ecm = (0.8 + 0.2 fcm / 88) 9500 fcm^(1/3), fcm = 28 MN/m².
        {1, 8, 0, 0, (0.8 + 0.2 * 28.0 / 88.0) * 9500.0 * std::cbrt(28.0), 1.0},
        // EC 2 C20/25: 22000 (fcm / 10)^0.3.
        {4, 8, 0, 0, 22000.0 * std::pow(2.8, 0.3), 1.0},
        // LC12/13 of 1800 kg/m³: the C12/15 modulus times (1800 / 2200)².
        {1, 22, 1800, 1, (0.8 + 0.2 * 20.0 / 88.0) * 9500.0 * std::cbrt(20.0) * std::pow(1800.0 / 2200.0, 2),
         0.8},
        {1, 1, 0, 0, 30000, 1.0}, // B25
        {0, 4, 0, 0, 30000, 1.0}, // list code 0 takes B55 as B25
        {1, 34, 0, 2, -7, -7},    // the user entry leaves the values
        {1, 33, 0, -1, -7, -7},   // the separator before it is none
        {1, 5, 0, -1, -7, -7},    // a separator sets only Poisson's ratio
        {1, -1, 0, -1, -7, -7},
    };
    for (const auto& c : cases) {
        // Start values that no grade has: a -7 still there after the call proves that the output
        // was not written, while the state has to be replaced in every case.
        int state = 99;
        double E = -7, nu = -7, thermal = -7;
        Get_Concrete_Grade_Data_For_Norm(c.family, c.index, c.density, &state, &E, &nu, &thermal);
        EXPECT_EQ(state, c.state) << c.family << " " << c.index;
        // The tolerance is relative to the modulus; fabs keeps it positive for the rows that
        // expect -7.
        EXPECT_NEAR(E, c.E, 1e-6 * std::fabs(c.E)) << c.family << " " << c.index;
        EXPECT_EQ(thermal, c.thermal) << c.index;
        EXPECT_EQ(nu, c.index == 5 || (c.state >= 0 && c.state < 2) ? 0.2 : -7) << c.index;
    }
}

TEST(ConcreteGrades, SteelListsOfEveryListCode) {
    // code, count, with lattice girders, " frei", shear count, with lattice, "wie Längsbew."
    const struct {
        // Lattice girders, where a list offers them, add two entries behind the others, so the
        // index of " frei" or "wie Längsbew." is the same with and without them (list 1: 5 or 7
        // entries, index 4).
        int code, count, count_lattice, free_index, shear_count, shear_lattice, same;
    } lists[] = {
        {0, 3, 3, -1, 3, 3, -1},   {1, 5, 7, 4, 5, 7, 4},     {2, 8, 10, 7, 8, 10, 7},
        {3, 6, 6, 5, 6, 6, 5},     {4, 5, 7, 4, 5, 7, 4},     {5, 1, 1, -1, 3, 5, 2},
        {6, 3, 5, 2, 3, 5, 2},     {7, 3, 3, -1, 5, 7, 4},    {8, 5, 7, 4, 5, 7, 4},
        {9, 5, 7, 4, 5, 7, 4},     {10, 11, 13, 10, 11, 13, 10}, {11, 0, 0, -1, 0, 0, -1},
    };
    for (const auto& l : lists) {
        SCOPED_TRACE(l.code);
        EXPECT_EQ(Steel_List_Count(l.code, 0), l.count);
        EXPECT_EQ(Steel_List_Count(l.code, 1), l.count_lattice);
        EXPECT_EQ(Get_Steel_Free_Index(l.code), l.free_index);
        EXPECT_EQ(Shear_Steel_List_Count(l.code, 0), l.shear_count);
        EXPECT_EQ(Shear_Steel_List_Count(l.code, 1), l.shear_lattice);
        EXPECT_EQ(Get_Shear_Steel_Same_Index(l.code, 0), l.same);
    }
    EXPECT_EQ(std::string(Get_Shear_Steel_Name(4, 1, 1)), "  wie L\x84ngsbew.");
    EXPECT_EQ(std::string(Get_Shear_Steel_Name(6, 1, 1)), "  Gittertr\x84ger ");
    EXPECT_EQ(std::string(Get_Steel_Name(2, 1, 0)), "   B500        ");
    // Index 9 lies beyond the five entries of list 1.
    EXPECT_EQ(std::string(Get_Steel_Name(9, 1, 0)), "   ???");
}

TEST(ConcreteGrades, SeparatorsStrengthsAndTheNormOfTheVerifications) {
    // The mapping depends on the list: index 21 moves back to 20 in list 1 but stays 21 in list 3.
    EXPECT_EQ(Map_Concrete_Grade_Index_For_List(21, 1), 20);
    EXPECT_EQ(Map_Concrete_Grade_Index_For_List(21, 3), 21);
    EXPECT_EQ(Map_Concrete_Grade_Index_For_List(44, 10), 43);
    EXPECT_EQ(Map_Steel_Index(3, 1), 2);
    EXPECT_EQ(Map_Steel_Index(11, 10), 10);
    // Concrete strengths come back negative, steel strengths positive. The second argument counts
    // only for the user entry, so the 99 here has no effect; the 33 below is passed positive and
    // returned as -33.
    EXPECT_EQ(Get_Concrete_Strength(8, 99, 1), -20);  // C20/25
    EXPECT_EQ(Get_Concrete_Strength(34, 33, 1), -33); // " frei": the user's value
    EXPECT_EQ(Get_Steel_Strength(2, 1, 1), 500);
    EXPECT_EQ(Get_Steel_Strength(4, 560, 1), 560);
    // No verification: list code 1 (not a bridge component).
    Nchw_Free_All();
    // Without any verification the design norm is -1, yet the active family still falls back to 1.
    EXPECT_EQ(Get_Design_Norm(0), -1);
    EXPECT_EQ(Get_Active_Norm_Family(), 1);
    // Kinds 1 and 31: DIN 1045-1 goes first; the warning once per run.
    for (int type : {1, 31}) {
        EditorNachweis* n = Nchw_New_Record();
        n->type_id = type, n->flags = 1;
    }
    // The message count runs on through the whole program, so only its difference is checked. Two
    // calls must add one message, which requires that no earlier test has already raised this
    // warning.
    const int before = plat::Message_Count();
    EXPECT_EQ(Get_Design_Norm(1), 1);
    EXPECT_EQ(Get_Design_Norm(1), 1);
    EXPECT_EQ(plat::Message_Count(), before + 1);
    Nchw_Free_All();
    // The list was emptied first, so this kind alone decides the norm.
    EditorNachweis* n = Nchw_New_Record();
    n->type_id = 32, n->flags = 1; // a second-pass kind
    EXPECT_EQ(Get_Design_Norm(0), 1);
    Nchw_Free_All();
}

TEST(ConcreteGrades, NamesAndSelectionCategories) {
    // An odd number of spare blanks puts the extra one on the left: "B25" in 8 leaves 5, 3 before
    // and 2 after. A name longer than the width is cut at its end.
    const struct {
        const char* text;
        int width;
        const char* centred;
    } names[] = {{"B25", 8, "   B25  "}, {"B25", 2, "B2"}, {"", 3, "   "}, {"C20/25", 6, "C20/25"}};
    for (const auto& n : names) {
        char* c = Expand_Name_Center(n.text, n.width);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(std::string(c), n.centred) << n.text << " " << n.width;
        std::free(c);
    }
    // Blanks inside the name go as well as those around it. The result is a new string that the
    // caller frees.
    char* s = Strip_Name_Total(" C20/25");
    EXPECT_EQ(std::string(s), "C20/25");
    std::free(s);
    s = Strip_Name_Total("  LC 12/13 ");
    EXPECT_EQ(std::string(s), "LC12/13");
    std::free(s);
    EXPECT_EQ(Strip_Name_Total(nullptr), nullptr);

    // Category 1 with room for two entries; the third one is refused with 0 and leaves no trace.
    Init_Selection_Category(1, 2);
    EXPECT_EQ(Add_Category_Entry(1, 3, "Decke"), 1);
    EXPECT_EQ(Add_Category_Entry(1, 7, "Wand"), 1);
    EXPECT_EQ(Add_Category_Entry(1, 9, "Rest"), 0); // beyond the capacity
    // The id comes first here and the category second, the reverse of Add_Category_Entry.
    EXPECT_EQ(Category_Has_Id(7, 1), 1);
    EXPECT_EQ(Category_Has_Id(9, 1), 0);
    // Id 7 exists, but only in category 1, so asking category 9 gives 0.
    EXPECT_EQ(Category_Has_Id(7, 9), 0);
    // Element 0 holds the number of ids that follow. Of 7, 3 and 99 the unknown 99 is dropped, and
    // the result has the same layout: 2, 3, 7, no longer in the order passed in. The array is
    // allocated with malloc and not touched again after the call; only the result is freed.
    int* ids = static_cast<int*>(std::malloc(4 * sizeof(int)));
    ids[0] = 3, ids[1] = 7, ids[2] = 3, ids[3] = 99;
    int* kept = Select_Category_Ids(ids, 1);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept[0], 2);
    EXPECT_EQ(kept[1], 3);
    EXPECT_EQ(kept[2], 7);
    std::free(kept);
    int* none = static_cast<int*>(std::malloc(2 * sizeof(int)));
    none[0] = 1, none[1] = 99;
    // When no id is left the result is null, not an array with count 0.
    EXPECT_EQ(Select_Category_Ids(none, 1), nullptr);
    // Setting the category up again with capacity 0 discards its entries, so none remain for later
    // tests.
    Init_Selection_Category(1, 0);
    EXPECT_EQ(Category_Entry_Count(1), 0);
}
