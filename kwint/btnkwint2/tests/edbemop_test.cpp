// The concrete grade lists of the norm in use: list codes, entries and the user entry.
#include <gtest/gtest.h>

#include <string>

#include "kwint/btnkwint2/edbemop.h"

TEST(ConcreteGrades, ListCodesEntriesAndTheUserEntry) {
    const struct {
        int family, code;
    } codes[] = {{0, 0}, {1, 1}, {4, 1}, {2, 4}, {21, 4}, {-1, 1}, {3, -1}};
    for (const auto& c : codes)
        EXPECT_EQ(Norm_List_Code(c.family), c.code) << c.family;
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
    EXPECT_EQ(std::string(Get_Concrete_Grade_Name_For_List(35, 1)), "   ???");
    EXPECT_EQ(std::string(Get_Concrete_Grade_Name_For_List(-1, 1)), "");
}
