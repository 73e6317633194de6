// Aluminium grades: built-in rows against EN 1999-1-1 Table 3.2, the default grade and the user
// table.
#include "vemoextr/members/alguete.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

struct Built_In_Case {
    int32_t code;
    const char* name;
    double f0, fu, A, f0haz, fuhaz, rho0, rhou;
    bool classB;
};

TEST(AluGrade, BuiltInRowsHoldTheStandardValues) {
    const Built_In_Case cases[] = {
        {83, "6082 T6 \xF3 5 (EP,ET)", 250, 290, 8, 125, 185, 0.50, 0.64, false},
        {0, "3004 H14", 180, 220, 1, 75, 155, 0.42, 0.70, true},
        {73, "6063 T66 > 10", 180, 225, 8, 75, 130, 0.42, 0.58, false},
        {96, "6082 T6 (T)", 250, 290, 5, 125, 185, 0, 0, false},
        {92, "5754 H112 (L)", 80, 180, 15, 80, 180, 0, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const Alu_Grade* g = Get_Alu_Grade_Record(c.code);
        // Compared byte for byte: the escaped characters are single bytes, so a name table
        // re-encoded as UTF-8 would fail here.
        EXPECT_STREQ(g->name, c.name);
        EXPECT_EQ(g->f0, c.f0);
        EXPECT_EQ(g->fu, c.fu);
        EXPECT_EQ(g->A, c.A);
        EXPECT_EQ(g->f0haz, c.f0haz);
        EXPECT_EQ(g->fuhaz, c.fuhaz);
        EXPECT_DOUBLE_EQ(g->rho0haz, c.rho0);
        EXPECT_DOUBLE_EQ(g->rhouhaz, c.rhou);
        EXPECT_EQ(Is_Alu_Grade_Class_B(c.code), c.classB ? 1 : 0);
        EXPECT_EQ(g->E, 70000);
        EXPECT_EQ(g->G, 27000);
    }
    EXPECT_STREQ(Get_Alu_Grade_Temper(92), "H112, l\x84ngs"); // längs
}

// The HAZ softening factors are the ratios of the HAZ strengths to f0 and fu, rounded to two
// decimals; a row where they disagree would give a wrong resistance of welded members.
TEST(AluGrade, SofteningFactorsAreTheStrengthRatios) {
    for (int32_t code = 0; code < ALU_GRADE_BUILT_IN; ++code) {
        const Alu_Grade* g = Get_Alu_Grade_Record(code);
        // Rows such as codes 92 and 96 give HAZ strengths but hold 0 for both factors, so there is
        // no ratio to compare.
        if (g->rho0haz == 0 && g->rhouhaz == 0) continue;
        SCOPED_TRACE(std::string(g->name) + " code " + std::to_string(code));
        // Half a unit of the second decimal, plus a little for floating-point error: code 0 has
        // 155 / 220 = 0.7045 against 0.70, which is 0.0045 off and passes.
        EXPECT_NEAR(g->rho0haz, g->f0haz / g->f0, 0.005 + 1e-9);
        EXPECT_NEAR(g->rhouhaz, g->fuhaz / g->fu, 0.005 + 1e-9);
    }
}

TEST(AluGrade, UnknownCodesGiveTheDefault) {
    // 97 is the first code past the built-in rows; 0x8003 has the user-grade bit 15 set, but no
    // test here puts a user grade 3.
    for (int32_t code : {97, 1000, 0x8000 | 3, 0x10000 + 97}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(Get_Alu_Grade_Record(code), Default_Alu_Grade());
        EXPECT_EQ(Get_Alu_Grade_F0(code), 180);
        EXPECT_EQ(Get_Alu_Grade_Fu(code), 220);
        EXPECT_EQ(Get_Alu_Grade_T_From(code), 0);
        EXPECT_EQ(Get_Alu_Grade_T_To(code), 10);
        EXPECT_STREQ(Get_Alu_Grade_Name(code), "?????");
        EXPECT_STREQ(Get_Alu_Grade_Alloy(code), "?????");
        EXPECT_EQ(Is_Alu_Grade_Class_B(code), 0);
        double G = 0;
        EXPECT_EQ(Get_Alu_Grade_E(code, &G), 70000);
        EXPECT_EQ(G, 27000);
    }
    EXPECT_EQ(Default_Alu_Grade()->code, 97);
    EXPECT_EQ(Delete_Alu_Grade(0x8003), 0);
}

// Starts from built-in row 42 so that the fields not set here hold usable values. f0 = 100 +
// number marks the entry: number 7 gives the 107 that UserTable looks for after a deletion. The
// record borrows name and cls, so both must outlive the Put_Alu_Grade call.
Alu_Grade user_grade(int32_t number, const char* name, const char* cls) {
    Alu_Grade g = *Get_Alu_Grade_Record(42);
    g.code = number;
    g.name = name;
    g.bucklingClass = cls;
    g.f0 = 100 + number;
    return g;
}

TEST(AluGrade, UserTable) {
    Clear_Alu_Grades();
    char name[] = "mine";
    Alu_Grade g = user_grade(5, name, "b");
    EXPECT_EQ(Put_Alu_Grade(&g), 0x8005);
    name[0] = 'x'; // the table holds its own copy
    EXPECT_STREQ(Get_Alu_Grade_Name(0x8005), "mine");
    EXPECT_EQ(Is_Alu_Grade_Class_B(0x8005), 1);
    // The first entry brings room for ten, and the eleventh below raises it to 20. Clearing keeps
    // the room, so this value needs a table that has not grown earlier in the process.
    EXPECT_EQ(Capacity_Alu_Grades(), 10);
    // Same number again, bit 15 already set: replaces in place.
    g = user_grade(0x8005, "again", "C");
    EXPECT_EQ(Put_Alu_Grade(&g), 0x8005);
    EXPECT_EQ(Count_Alu_Grades(), 1);
    EXPECT_STREQ(Get_Alu_Grade_Name(0x8005), "again");
    EXPECT_EQ(Is_Alu_Grade_Class_B(0x8005), 0);
    g = user_grade(6, nullptr, nullptr);
    Put_Alu_Grade(&g);
    EXPECT_STREQ(Get_Alu_Grade_Name(0x8006), "?????");
    EXPECT_STREQ(Get_Alu_Grade_At(1)->bucklingClass, "A");
    for (int32_t n = 7; n <= 15; ++n) {
        g = user_grade(n, "n", "A");
        Put_Alu_Grade(&g);
    }
    EXPECT_EQ(Count_Alu_Grades(), 11);
    EXPECT_EQ(Capacity_Alu_Grades(), 20);
    // Code 5 without bit 15 removes user grade 5; the built-in row 5 stays.
    EXPECT_EQ(Delete_Alu_Grade(5), 1);
    EXPECT_STREQ(Get_Alu_Grade_Name(5), "3005 H24");
    // The later entries move down to close the gap, so an index holds only until an earlier entry
    // is deleted.
    EXPECT_EQ(Get_Alu_Grade_At(0)->code, 0x8006);
    EXPECT_EQ(Get_Alu_Grade_At(1)->code, 0x8007);
    EXPECT_EQ(Get_Alu_Grade_F0(0x8007), 107);
    // Ten entries remain, at 0 to 9, so index 10 is just past the end and gives the default
    // record, not null.
    EXPECT_EQ(Get_Alu_Grade_At(10), Default_Alu_Grade());
    EXPECT_EQ(Put_Alu_Grade(nullptr), 0);
    Clear_Alu_Grades();
    EXPECT_EQ(Count_Alu_Grades(), 0);
    EXPECT_EQ(Capacity_Alu_Grades(), 20);
}

} // namespace
