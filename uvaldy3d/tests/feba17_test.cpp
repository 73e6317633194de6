// Load-case preparation: the title and, with six freedoms per node, the result number, check
// set, type and option digits of a load case from the load-case block.
#include "feba17.h"
#include "fe_test_util.h"
#include "fevor.h"

#include <units/units.h>

#include <cstring>
#include <string>

namespace {

// The results start at -1, so an expected 0 shows that FEBA17 really stored it.
struct LoadCaseText : fetest::Component_Folder {
    int32_t LK = -1, NW = -1, type = -1, digits[5] = {-1, -1, -1, -1, -1}, a = -1;
    void TearDown() override {
        // Unit 5 and FE_GEN outlive the fixture object, so both are reset before the base class
        // removes the folder.
        units::Close(5);
        FE_GEN = Fe_General{};
        Component_Folder::TearDown();
    }
    // Writes the text as input file, opens it on unit 5 and calls FEBA17 for load case lc with
    // ndof freedoms per node.
    void look_up(const std::string& text, int32_t ndof, int32_t lc) {
        fetest::spit(dir + "/X.000", text);
        units::Open_Spec s;
        s.file = "X.000";
        s.status = units::Status::Old;
        ASSERT_EQ(units::Open(5, s), units::Ok);
        FE_GEN.ndof = ndof;
        FEBA17(&lc, &LK, &NW, &type, digits, &a);
    }
    // The title is taken by length, trailing blanks included.
    std::string title() const { return std::string(FE_LOAD_CASE_TITLE, 30); }
};

// Load cases 1 and 3 have a line, 2 has none.
const char* kBlock = "ALLG\n x\nLFTX\n 1 'Eigengewicht' 11 2 48 12345678\n"
                     " 3 'Schnee' 31 4 98 0\n -1 /\nSCHLUSS\n";

TEST_F(LoadCaseText, SixFreedomsReadTheNumbersAndDecodeTheOptionCode) {
    look_up(kBlock, 6, 1);
    EXPECT_EQ(title(), "Eigengewicht                  ");
    EXPECT_EQ(LK, 11);
    EXPECT_EQ(NW, 2);
    EXPECT_EQ(type, 48);
    // The code 12345678 splits into its last three digits, 678, and the leading 12345, stored from
    // the last digit to the first.
    EXPECT_EQ(a, 678);
    const int32_t d[5] = {5, 4, 3, 2, 1};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(digits[k], d[k]) << k;
}

TEST_F(LoadCaseText, ThreeFreedomsReadOnlyTheTitle) {
    look_up(kBlock, 3, 3);
    EXPECT_EQ(title(), "Schnee                        ");
    // The result number is the load case number itself, not the 31 of its line.
    EXPECT_EQ(LK, 3);
    EXPECT_EQ(NW, 0);
    EXPECT_EQ(type, 0);
    EXPECT_EQ(a, 0);
}

TEST_F(LoadCaseText, CaseWithoutALineOrWithoutABlock) {
    for (const char* text : {kBlock, "ALLG\n x\nSCHLUSS\n"}) {
        SCOPED_TRACE(text);
        look_up(text, 6, 2);
        EXPECT_EQ(title(), std::string(30, ' '));
        EXPECT_EQ(LK, 2);
        EXPECT_EQ(NW, 0);
        EXPECT_EQ(type, 0);
        EXPECT_EQ(a, 0);
        for (int32_t d : digits)
            EXPECT_EQ(d, 0);
        // look_up opens unit 5 again for the next text.
        units::Close(5);
    }
}

} // namespace
