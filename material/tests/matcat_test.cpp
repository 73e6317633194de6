// Material catalogues: the list positions of every catalogue and the unified indices, both ways,
// the edge cases of the mappings and the extended steel lists of the applications.
#include "matcat.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "vemowin/core.h"

namespace {

// Puts the number into VEMO_APPNR, replacing any earlier value, then resets the current object.
// The tests switch between 50 and 51 within one process and expect different steel lists, so a
// change of application has to go through both steps. The variable outlives a test, which is why
// both tests end with number 0.
void Set_Application(int number) {
    setenv("VEMO_APPNR", std::to_string(number).c_str(), 1);
    plat::Reset_Current_Object();
}

// Every class and steel a catalogue lists maps to its position and back with its flag.
TEST(Catalogues, ListedClassesComeBack) {
    struct Concrete {
        int32_t index, lightweight;
    };
    // Goes from the unified class to the list position and back, so an error in either direction
    // shows. The ranges include both ends; {30, 30} is a single class.
    auto check_concretes = [](int catalogue, std::initializer_list<std::pair<int, int>> ranges,
                              bool lightweight) {
        for (auto [lo, hi] : ranges)
            for (int d = lo; d <= hi; ++d) {
                const int32_t p = Get_Listed_Concrete_Class(d, catalogue, 0);
                // Starts at 7, which is neither answer, so the check for 0 holds only if the call
                // writes the flag.
                int32_t flag = 7;
                EXPECT_EQ(Get_Unified_Concrete_Class(p, catalogue, &flag), d)
                    << catalogue << " " << d;
                EXPECT_EQ(flag, 0) << catalogue << " " << d;
            }
        // Lightweight classes 5 to 15 share their numbers with normal ones, so only the flag tells
        // them apart on the way back.
        if (lightweight)
            for (int d = 5; d <= 15; ++d) {
                const int32_t p = Get_Listed_Concrete_Class(d, catalogue, 1);
                int32_t flag = 0;
                EXPECT_EQ(Get_Unified_Concrete_Class(p, catalogue, &flag), d) << catalogue;
                EXPECT_EQ(flag, 1) << catalogue << " " << d;
            }
    };
    check_concretes(0, {{0, 4}}, false);
    check_concretes(1, {{0, 19}, {30, 30}}, true);
    check_concretes(2, {{0, 19}, {30, 30}}, true);
    check_concretes(3, {{5, 30}}, false);
    check_concretes(4, {{0, 19}, {30, 30}}, false);
    check_concretes(5, {{5, 19}}, false);
    check_concretes(6, {{5, 19}, {30, 30}}, false);
    check_concretes(7, {{0, 19}}, true);
    check_concretes(8, {{0, 30}}, false);
    check_concretes(10, {{0, 30}}, true);

    struct Steels {
        int catalogue;
        bool extended;
        std::initializer_list<int> grades;
    };
    const Steels steels[] = {
        {0, false, {0, 1, 2}},
        {1, false, {0, 1, 3, 13}},
        {1, true, {0, 1, 3, 6, 7, 9, 13}},
        {2, false, {0, 1, 2, 3, 4, 6, 13}},
        {2, true, {0, 1, 2, 3, 4, 6, 13}},
        {3, false, {1, 3, 11, 12, 13}},
        {4, false, {0, 1, 3, 13}},
        {5, false, {4}},
        {6, false, {1, 4, 13}},
        {7, false, {0, 1, 3}},
        {10, false, {0, 1, 2, 3, 4, 6, 11, 12, 13}},
        {10, true, {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13}},
    };
    // Application 50 selects the extended lists and 51 the short ones. In catalogue 1 that adds
    // the grades 6, 7 and 9.
    for (const Steels& s : steels) {
        Set_Application(s.extended ? 50 : 51);
        for (int d : s.grades)
            EXPECT_EQ(Get_Unified_Steel_Grade(Get_Listed_Steel_Grade(d, s.catalogue), s.catalogue),
                      d)
                << s.catalogue << (s.extended ? " extended " : " ") << d;
    }
    Set_Application(0);
}

TEST(Catalogues, EdgeCases) {
    int32_t flag = 1;
    struct Case {
        int32_t position, catalogue, unified, lightweight;
    };
    // In catalogue 1 the lightweight group lies at positions 22 to 32, which is class plus 17: 5 +
    // 17 = 22 and 15 + 17 = 32. Catalogue 3 starts at class 5, so 19 is at 14, but 20 is at 16.
    // Positions outside catalogue 0 give class 1, while catalogues 11 and 12 hand the number
    // through.
    const Case concretes[] = {
        {-3, 0, 1, 0}, {7, 0, 1, 0},   {2, 0, 2, 0},   {5, 1, 5, 0},   {21, 1, 21, 0},
        {33, 1, 33, 0}, {22, 1, 5, 1}, {32, 1, 15, 1}, {34, 1, 30, 0}, {16, 3, 20, 0},
        {14, 3, 19, 0}, {5, 11, 5, 0}, {99, 12, 99, 0}, {-1, 7, -1, 0},
    };
    for (const Case& c : concretes) {
        flag = 1;  // cleared by every call that reaches no lightweight group
        EXPECT_EQ(Get_Unified_Concrete_Class(c.position, c.catalogue, &flag), c.unified)
            << c.position << " in " << c.catalogue;
        EXPECT_EQ(flag, c.lightweight) << c.position << " in " << c.catalogue;
    }
    EXPECT_EQ(Get_Unified_Steel_Grade(9, 0), 2);
    // Steels a catalogue does not list fall back to a listed one: B500B to B500A.
    EXPECT_EQ(Get_Unified_Steel_Grade(Get_Listed_Steel_Grade(4, 1), 1), 3);
    // The Austrian steels at the positions the design reads them from.
    EXPECT_EQ(Get_Listed_Steel_Grade(11, 3), 2);
    EXPECT_EQ(Get_Listed_Steel_Grade(12, 3), 3);
    EXPECT_EQ(Get_Unified_Steel_Grade(-1, 0), 2);
    // The lightweight LC70/77 and LC80/88 have no list position.
    EXPECT_EQ(Get_Listed_Concrete_Class(16, 1, 1), 33);
    // By the same offset, 17 + 17 = 34 is also where the free concrete 30 stands, so the way back
    // gives 30 and not 17.
    EXPECT_EQ(Get_Listed_Concrete_Class(17, 1, 1), 34);
    EXPECT_EQ(Get_Unified_Concrete_Class(34, 1, &flag), 30);
    Set_Application(50);
    EXPECT_EQ(Is_Extended_Steel_Application(), 1);
    // The same position means another steel in each list: 7 in the extended one, 13 in the short
    // one.
    EXPECT_EQ(Get_Unified_Steel_Grade(4, 1), 7);
    EXPECT_STREQ(Unified_Steel_Print_Name(7), " B550A    ");
    Set_Application(51);
    EXPECT_EQ(Is_Extended_Steel_Application(), 0);
    EXPECT_EQ(Get_Unified_Steel_Grade(4, 1), 13);
    for (int a : {32, 56, 58}) {
        Set_Application(a);
        EXPECT_EQ(Is_Extended_Steel_Application(), 1) << a;
    }
    Set_Application(0);
    EXPECT_EQ(Get_Unified_Steel_Grade(7, 11), 7);
    EXPECT_EQ(Get_Listed_Steel_Grade(-4, 12), -4);
    EXPECT_STREQ(Unified_Concrete_Print_Name(20, 0), " \x99-B15");
    EXPECT_STREQ(Unified_Concrete_Print_Name(17, 1), " LC80/88");
    // The free concrete has no print name, so callers must expect a null pointer here.
    EXPECT_EQ(Unified_Concrete_Print_Name(30, 0), nullptr);
}

} // namespace
