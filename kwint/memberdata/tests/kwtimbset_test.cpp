// Eurocode 5 deflection limits in EC5_GLOBALS and from the annex, the stored timber parameter
// sets with and without their Eurocode 5 part, and the Eurocode 5 working values of the sheet.
#include <gtest/gtest.h>

#include <string>

#include "kwint/memberdata/kwtimbset.h"
#include "kwint/memberdata/tests/timber_fixture.h"
#include "vemoextr/annex/nadec5.h"
#include "vemoextr/annex/nadreg.h"

using timbertest::Holding;
using timbertest::Rect;
using timbertest::Written;

namespace {

// Saves the three process-wide objects before each test and puts them back afterwards, because the
// tests change them in place through the references the accessors return. Restoring the working
// values also drops the section pointer that a test may have left on its own local section.
class TimberSettings : public ::testing::Test {
  protected:
    Ec5_Deflection_Limits limits;
    Timber_Sheet_Values values;
    Timber_Param_Set set;
    void SetUp() override {
        limits = Ec5_Limits(), values = Timber_Sheet_Working_Values(), set = Timber_Param_Template();
    }
    void TearDown() override {
        Ec5_Limits() = limits, Timber_Sheet_Working_Values() = values, Timber_Param_Template() = set;
    }
};

TEST_F(TimberSettings, Ec5GlobalsWrittenReadAndMissing) {
    // Checked before anything is assigned, so it relies on every earlier test in the process
    // having restored the limits.
    EXPECT_EQ(Ec5_Limits().limits_from_nad, 1);
    EXPECT_EQ(Ec5_Limits().w[4], 300);
    Ec5_Limits() = {0, {310, 160, 210, 110, 320, 170}};
    const std::string text = Written(Write_Ec5_Globals);
    EXPECT_EQ(text, "EC5_GLOBALS\n 0 310.000000 160.000000 210.000000 110.000000 320.000000 170.000000 0\n\n");
    // Back to the defaults first, so that the values checked below can only come from the text and
    // not from the assignment above.
    Ec5_Limits() = Ec5_Deflection_Limits{};
    FILE* f = Holding("LINES 0\n" + text + "END\n");
    // The keyword is found behind another section. The line holds eight numbers (the flag, six
    // limits and a closing 0), which agrees with the 8 returned.
    EXPECT_EQ(Read_Ec5_Globals(f), 8);
    std::fclose(f);
    EXPECT_EQ(Ec5_Limits().limits_from_nad, 0);
    EXPECT_EQ(Ec5_Limits().w[1], 160);
    EXPECT_EQ(Ec5_Limits().w[5], 170);
    // Without the section the limits stay.
    f = Holding("LINES 0\nEND\n");
    EXPECT_EQ(Read_Ec5_Globals(f), 0);
    std::fclose(f);
    // 310 is the value of the previous read; the default was overwritten there.
    EXPECT_EQ(Ec5_Limits().w[0], 310);
}

TEST_F(TimberSettings, LimitsFromTheAnnexOnlyWhenFlagged) {
    const double* nad = Get_NAD_EC5()->deflection;
    // With the flag 0 the call must leave these typed numbers alone; only after the flag is set to
    // 1 do all six come from the annex.
    Ec5_Limits() = {0, {1, 2, 3, 4, 5, 6}};
    Ec5_Limits_From_NAD();
    EXPECT_EQ(Ec5_Limits().w[2], 3);
    Ec5_Limits().limits_from_nad = 1;
    Ec5_Limits_From_NAD();
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Ec5_Limits().w[i], nad[i]);
}

TEST_F(TimberSettings, StoredSetWithAndWithoutItsEurocodePart) {
    Timber_Param_Set s;
    s.din88[0] = 0, s.din88[2] = 1, s.omega = 2.25;
    s.din.timber_class = 7, s.din.notch_end = 3;
    s.ec5.timber_class = 9, s.ec5.camber = 1.75;
    const std::string text = Written([&](FILE* f) { Write_Timber_Param_Set(f, &s); });
    // din88[1] is not set above, so the middle 1 is its default. The DIN record follows on the
    // next line.
    EXPECT_EQ(text.substr(0, 20), " 0 1 1 2.250000\n 1 0");
    EXPECT_NE(text.find("\n2\n"), std::string::npos);
    Timber_Param_Set back;
    FILE* f = Holding(text);
    Read_Timber_Param_Set(f, &back);
    std::fclose(f);
    EXPECT_EQ(back.version, 2);
    EXPECT_EQ(back.din88[2], 1);
    EXPECT_EQ(back.omega, 2.25);
    EXPECT_EQ(back.din.notch_end, 3);
    EXPECT_EQ(back.ec5.timber_class, 9);
    EXPECT_EQ(back.ec5.camber, 1.75);
    // An older set: no "2" line; the Eurocode 5 part of the template stays, and loading it
    // changes only the DIN values of the sheet.
    const std::string old = text.substr(0, text.find("\n2\n") + 1);
    Timber_Param_Set& t = Timber_Param_Template();
    // The version starts at 2 so that the 0 expected after the read shows that a missing marker
    // line resets it.
    t.ec5.timber_class = 1, t.ec5.camber = 0.5, t.version = 2;
    f = Holding(old);
    Read_Timber_Param_Set(f, &t);
    std::fclose(f);
    EXPECT_EQ(t.version, 0);
    EXPECT_EQ(t.din.timber_class, 7);
    EXPECT_EQ(t.ec5.timber_class, 1);
    Timber_Sheet_Values& w = Timber_Sheet_Working_Values();
    // 4 and 0.25 differ from the template's 1 and 0.5 and from the stored 9 and 1.75, so the last
    // checks tell which source the sheet's Eurocode 5 values came from.
    w.ec5.timber_class = 4, w.ec5.camber = 0.25;
    Save_Ec5_Template_Values(&t.ec5); // what the store sheet does before it loads
    f = Holding(old);
    Read_Timber_Param_Set(f, &t);
    std::fclose(f);
    Load_Timber_Param_Set();
    EXPECT_EQ(w.din.timber_class, 7);
    EXPECT_EQ(w.omega, 2.25);
    EXPECT_EQ(w.ec5.timber_class, 4);
    EXPECT_EQ(w.ec5.camber, 0.25);
}

TEST_F(TimberSettings, SheetValuesOfASectionGoBackByGroup) {
    Frame_Section s = Rect(20, 10, 3, 2);
    // The typed 0.3 must not turn up as the default k_m, which stays 0.7.
    s.ec5.auto_values = 1, s.ec5.k_m = 0.3;
    Load_Ec5_Sheet_Values(&s);
    Timber_Sheet_Values& w = Timber_Sheet_Working_Values();
    EXPECT_EQ(w.section, &s);
    EXPECT_EQ(w.default_k_m, 0.7);
    EXPECT_EQ(w.ec5.timber_kind, 3); // refreshed from the material
    EXPECT_NEAR(w.ec5.f_m_k, 24, 1e-12);
    // One change for each case below: camber, fire, a value that is not stored, and the ultimate
    // limit state check.
    w.ec5.camber = 3, w.ec5.fire_duration = 90, w.ec5.g_05 = 1, w.ec5.uls_check = 0;
    // "Brandschutznachweis" without its register: nothing.
    int flags[9] = {0, 0, 0, 0, 0, 0, 0, 1, 0};
    Store_Ec5_Sheet_Values(&s, 1, flags);
    EXPECT_EQ(s.ec5.fire_duration, 30);
    // With "Register Eurocode 5" alone besides it: fire values, no camber.
    flags[0] = 1;
    Store_Ec5_Sheet_Values(&s, 1, flags);
    EXPECT_EQ(s.ec5.fire_duration, 90);
    EXPECT_EQ(s.ec5.camber, 0);
    EXPECT_EQ(s.ec5.uls_check, 1);
    // Without a selection the flags may be null, and the camber and the check that were held back
    // above now reach the section.
    Store_Ec5_Sheet_Values(&s, 0, nullptr);
    EXPECT_EQ(s.ec5.camber, 3);
    EXPECT_EQ(s.ec5.uls_check, 0);
    EXPECT_NE(s.ec5.g_05, 1); // never written back
    int* start = nullptr;
    double* depth = nullptr;
    // Outputs that are not wanted may be null. The pointers lead into the DIN record of the
    // working values, not into the section, so an edit through them stays in the sheet.
    Link_Ec5_Notch_Values(&s, &start, nullptr, &depth, nullptr);
    ASSERT_NE(start, nullptr);
    *start = 2;
    EXPECT_EQ(w.din.notch_start, 2);
    EXPECT_EQ(depth, &w.din.notch_depth_start);
}

} // namespace
