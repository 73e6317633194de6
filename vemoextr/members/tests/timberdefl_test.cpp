/*
 * Checks the deflection verification of timber members, from the bare ratios up to the entries of
 * the two codes. Lengths, divisors and precamber turn deflections in mm along m and n into
 * required values and utilisations. The code-specific entries look at switches in their own
 * options block and return 0 when theirs is off. The detail list is shared state, so a test that
 * compares its text opens it before the call.
 */
#include "vemoextr/members/timberdefl.h"

#include "vemoextr/members/timbercheck.h"
#include "vemoextr/members/stmcheck.h"
#include "vemoextr/tests/textstream.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Detail {
    textstream::Temp_Stream s;
    Detail() { Set_Detail_List_File(s.f); }
    // The list is detached in the destructor body, which runs before s is destroyed, so the list
    // pointer does not outlive the stream.
    ~Detail() { Set_Detail_List_File(nullptr); }
};

const Timber_Member MEMBER{1, 0, 0};

} // namespace

// w_req = 1000 L_v / divisor.
TEST(TimberDeflection, Ratios) {
    Timber_Deflection_Record r;
    Timber_Deflection_Defaults(&r);
    r.flags = TIMBER_DEFL_INSTANT;
    // Only L_vm is set. The expected 1000/300 for n rests on a default length of 1 m, so 2 mm
    // there gives 0.6 and m governs with 12/15 = 0.8.
    r.Lvm = 4.5;
    const double w[3] = {0.0, 12.0, 2.0};
    Timber_Deflection_Result out;
    EXPECT_EQ(Timber_Deflection_Ratios(w, &r, &out), 1024);
    EXPECT_DOUBLE_EQ(out.wreqm, 15.0);
    EXPECT_DOUBLE_EQ(out.ratiom, 0.8);
    EXPECT_DOUBLE_EQ(out.wreqn, 1000.0 / 300.0);
    EXPECT_DOUBLE_EQ(out.ratio, 0.8);
    EXPECT_EQ(out.code, 0x1001000);
    EXPECT_EQ(out.direction, 0x1003);
    r.flags = TIMBER_DEFL_FINAL | TIMBER_NOT_BIAXIAL;
    r.divN[1] = 0.0;  // not positive: 200
    EXPECT_EQ(Timber_Deflection_Ratios(w, &r, &out), 2048);
    EXPECT_EQ(out.ratiom, 0.0);
    EXPECT_DOUBLE_EQ(out.ration, 2.0 / 5.0);
    EXPECT_EQ(out.code, 0x3002000);
    EXPECT_EQ(out.direction, 0x2002);
    r.flags = TIMBER_DEFL_NET;
    // The precamber goes in as cm and comes back in mm: -1.5 becomes -15, and |12 - (-15)| = 27 is
    // set against 1000 * 4.5 / 200 = 22.5.
    r.w0m = -1.5;
    EXPECT_EQ(Timber_Deflection_Ratios(w, &r, &out), 8192);
    EXPECT_DOUBLE_EQ(out.w0m, -15.0);
    EXPECT_DOUBLE_EQ(out.ratiom, 27.0 / 22.5);
    r.flags = 0;
    EXPECT_EQ(Timber_Deflection_Ratios(w, &r, &out), 0);
}

// Net final with a precamber of -1.5 cm (mode 2, direction m): |8 - (-15)| / 22.5.
TEST(TimberDeflection, NetFinalDetail) {
    Detail d;
    Timber_Options o{};
    o.din.Lvm = 4.5f;
    o.din.precamberMode = 2.0f;
    o.din.precamber = 1.5f;
    const double u[6] = {0.0, 8.0, 5.0, 0.0, 0.0, 0.0};
    Timber_Deflection_Result out;
    int32_t direction = -1;
    // The 0x100000 is added although 23/22.5 exceeds 1, so it does not mean that the check is met.
    // L_vn = 0 counts as 1 m, hence 5.00 for n.
    EXPECT_EQ(Timber_Deflection_Check(&MEMBER, &o, TIMBER_DEFL_NET, u, &out, &direction), 8192 + 0x100000);
    EXPECT_EQ(direction, 0x4003);
    EXPECT_NEAR(out.ratiom, 23.0 / 22.5, 1e-12);
    EXPECT_NEAR(out.ration, 1.0, 1e-12);
    EXPECT_EQ(d.s.text(),
              "   Durchbiegungen in mm:  u\xCE\\m\xCEr = 8.00,  u\xCE\\n\xCEr = 5.00  \x88  w\xCE\\m\xCEr = 8.00,  w\xCE\\n\xCEr = 5.00\n"
              "   |w\xCE\\m\xCEr-w\xCE\\0,m\xCEr|/w\xCE\\m,req\xCEr = |8.00-(-15.00)|/22.50 = 1.02,  "
              "|w\xCE\\n\xCEr-w\xCE\\0,n\xCEr|/w\xCE\\n,req\xCEr = |5.00-0.00|/5.00 = 1.00\n");
}

// Not biaxial: direction n only; gamma_M,EMod divides the deflections.
TEST(TimberDeflection, DirectionNOnlyAndEntries) {
    Timber_Options o{};
    o.din.Lvn = 4.5f;
    o.din.gammaEMod = 1.25f;
    o.din.deflection[0] = 1.0f;
    const double u[6] = {0.0, 30.0, 12.0, 0.0, 0.0, 0.0};
    Timber_Deflection_Result out;
    {
        Detail d;
        // 12 / 1.25 = 9.6 mm against 1000 * 4.5 / 300 = 15 mm gives 0.64; the 30 mm along m stay
        // out.
        EXPECT_EQ(Timber_Deflection_Check_2008(u, &MEMBER, &o, 122, 1, &out, 0), 1024 + 0x100000);
        EXPECT_EQ(out.ratiom, 0.0);
        EXPECT_NEAR(out.wn, 9.6, 1e-12);
        EXPECT_NEAR(out.ration, 9.6 / 15.0, 1e-12);
        EXPECT_EQ(d.s.text(), "   Durchbiegung:  u\xCE\\n\xCEr = 12.00 mm  \x88  w\xCE\\n\xCEr = 9.60 mm\n"
                              "   |w\xCE\\n\xCEr|/w\xCE\\n,req\xCEr = |9.60|/15.00 = 0.64\n");
    }
    EXPECT_EQ(Timber_Deflection_Check_2008(u, &MEMBER, &o, 122, 2, &out, 1), 2048 + 0x100000);
    EXPECT_EQ(Timber_Deflection_Check_2008(u, &MEMBER, &o, 123, 1, &out, 1), 0);  // its switch off
    o.din.deflection[1] = 1.0f;
    EXPECT_EQ(Timber_Deflection_Check_2008(u, &MEMBER, &o, 123, 1, &out, 1), 8192 + 0x100000);
    // EN 1995: its own block; gamma_M,EMod = 0 leaves the deflections undivided.
    o.en.deflection[0] = 1.0f;
    int32_t direction = -1;
    EXPECT_EQ(Timber_Deflection_Check_EC5(u, &MEMBER, &o, 222, 3, TIMBER_DEFL_NET, &out, &direction, 1),
              8192 + 0x100000);
    EXPECT_EQ(out.wm, 30.0);
    EXPECT_EQ(direction, 0x4003);
    // This request yields nothing, and the call clears direction and ratio instead of leaving the
    // values of the call before.
    EXPECT_EQ(Timber_Deflection_Check_EC5(u, &MEMBER, &o, 222, 3, TIMBER_DEFL_INSTANT, &out, &direction, 1), 0);
    EXPECT_EQ(direction, 0);
    EXPECT_EQ(out.ratio, 0.0);
    EXPECT_EQ(Timber_Deflection_Check_EC5(u, &MEMBER, &o, 221, 1, TIMBER_DEFL_INSTANT, &out, &direction, 1), 0);
}
