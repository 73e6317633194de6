/*
 * Checks the EN 1992 parameter record through its own functions: default sets, comparison, copy,
 * switch validation and the one-time load of the installed set. The cases mostly take a record
 * from standard(), change a few fields, and then look at both the return value and the fields that
 * had to stay as they were. The mode word is shared by the whole process, so the case that changes
 * it holds a ModeGuard. Several checks lean on NAD_EC2_Differs, which passes over the names, the
 * version and the spare reals; those fields are therefore compared directly where they matter.
 */
#include "vemoextr/annex/nadec2.h"

#include "vemoextr/annex/nadmode.h"
#include "vemoextr/annex/tests/nadtree.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

// Restores the fresh-process mode word when a test ends.
struct ModeGuard {
    // As a destructor this also runs when the test is left early, so a test that breaks off in
    // mode 0 does not change the joint values that later tests get.
    ~ModeGuard() { Set_NAD_Mode(1); }
};

// Gives each byte the same value, so that a field the tested function leaves unwritten can be
// recognised. memset on the record is valid only while NadEc2Params stays trivially copyable; a
// member such as std::string would be destroyed by it.
NadEc2Params filled(unsigned char byte) {
    NadEc2Params r;
    std::memset(&r, byte, sizeof r);
    return r;
}

// The pattern 0x33 makes a forgotten field visible: an unwritten 32-bit int would read 858993459,
// which none of the expectations below accepts.
NadEc2Params standard() {
    NadEc2Params r = filled(0x33);
    NAD_EC2_Standard_Defaults(&r);
    return r;
}

// The standard set holds the recommended values of EN 1992-1-1; the formula cases are checked
// by evaluating the code's expressions with the stored factor.
TEST(NadEc2, StandardSetIsTheRecommendedSet) {
    const NadEc2Params r = standard();
    EXPECT_EQ(r.variant, 0);
    EXPECT_EQ(r.version, 20);
    EXPECT_STREQ(r.exposure_name[4], "XC3");
    EXPECT_STREQ(r.situation_name[0], "st\x84ndig/ver\x84nderlich"); // ständig/veränderlich
    // The literal is split after \xE1 because a hex escape takes in all hex digits that follow it,
    // and the "e" of the next syllable is one.
    EXPECT_STREQ(r.situation_name[3], "au\xE1"
                                      "ergew\x94hnlich"); // außergewöhnlich
    // Table 4.4N, structural class S4, in mm: X0, XC1, XC2/XC3, XC4, XD1/XS1, XD2/XS2, XD3/XS3.
    const double c_min_mm[12] = {0, 10, 15, 25, 25, 30, 35, 40, 45, 35, 40, 45};
    // The record holds covers in centimetres and the table is in millimetres, hence the factor 10:
    // XC1 is stored as 1 and compared with 10.
    for (int i = 0; i < 12; i++) {
        EXPECT_DOUBLE_EQ(r.c_min_dur[i] * 10, c_min_mm[i]) << r.exposure_name[i];
        EXPECT_DOUBLE_EQ(r.dc_dur_gamma[i], 0);
    }
    EXPECT_DOUBLE_EQ(r.dc_dev * 10, 10); // 4.4.1.3(1)P: 10 mm
    // Table 2.1N: persistent and transient 1.5/1.15, accidental 1.2/1.0.
    EXPECT_DOUBLE_EQ(r.gamma_c[0], 1.5);
    EXPECT_DOUBLE_EQ(r.gamma_s[0], 1.15);
    EXPECT_DOUBLE_EQ(r.gamma_c[3], 1.2);
    EXPECT_DOUBLE_EQ(r.gamma_s[3], 1.0);
    // 5.5(4): k1 to k6, k2 and k4 as factors of (0.6 + 0.0014/eps_cu2).
    EXPECT_DOUBLE_EQ(r.k1_redistribution, 0.44);
    EXPECT_DOUBLE_EQ(r.k2_redistribution, 1.25);
    EXPECT_DOUBLE_EQ(r.k3_redistribution, 0.54);
    EXPECT_DOUBLE_EQ(r.k4_redistribution, 1.25);
    EXPECT_DOUBLE_EQ(r.k5_redistribution, 0.7);
    EXPECT_DOUBLE_EQ(r.k6_redistribution, 0.8);
    EXPECT_EQ(r.k2_fn, 2);
    EXPECT_EQ(r.k4_fn, 2);
    // 6.2.2(1): C_Rd,c = 0.18/gamma_c, v_min = 0.035 k^1.5 fck^0.5 stored as 0.0525/gamma_c.
    const double gc = r.gamma_c[0], k = 2, fck = 30, fyk = 500;
    // The stored value is the numerator alone, and the code using it divides by gamma_c: 0.18 /
    // 1.5 = 0.12.
    EXPECT_NEAR(r.c_rd_c / gc, 0.12, 1e-12);
    EXPECT_EQ(r.nu_min_fn, 2);
    // 0.0525 / 1.5 = 0.035, times 2^1.5 = 2.828 and the square root of 30 = 5.477, gives 0.5422.
    EXPECT_NEAR(r.nu_min / gc * std::pow(k, 1.5) * std::sqrt(fck), 0.5422, 5e-5);
    EXPECT_DOUBLE_EQ(r.k1_shear, 0.15);
    // 6.2.2(6): nu = 0.6 (1 - fck/250).
    EXPECT_EQ(r.nu_v_fn, 2);
    // With the stored 0.6 and fck = 30 this is 0.6 * (1 - 0.12) = 0.528.
    EXPECT_NEAR(r.nu_v * (1 - fck / 250), 0.528, 1e-12);
    EXPECT_DOUBLE_EQ(r.nu_t, r.nu_v);
    // 6.2.3(2): 1 <= cot theta <= 2.5.
    EXPECT_DOUBLE_EQ(r.cot_theta_min, 1.0);
    EXPECT_DOUBLE_EQ(r.cot_theta_max, 2.5);
    // 9.2.2(5): rho_w,min = 0.08 sqrt(fck)/fyk.
    EXPECT_EQ(r.rho_w_min_fn, 2);
    EXPECT_NEAR(r.rho_w_min * std::sqrt(fck) / fyk, 0.000876, 5e-7);
    // 5.8.3.1(1): lambda_lim = 20 A B C / sqrt(n) with A 0.7, B 1.1, C 0.7.
    EXPECT_EQ(r.lambda_lim_fn, 2);
    EXPECT_NEAR(r.lambda_lim, 20 * 0.7 * 1.1 * 0.7, 1e-12);
    // 9.2.1.1(1): 0.26 fctm/fyk bt d, at least 0.0013 bt d.
    EXPECT_DOUBLE_EQ(r.as_min_beam, 0.26);
    EXPECT_DOUBLE_EQ(r.as_min_beam_bound, 0.0013);
    // Table 7.4N: K.
    const double K[5] = {1.0, 1.3, 1.5, 1.2, 0.4};
    for (int i = 0; i < 5; i++)
        EXPECT_DOUBLE_EQ(r.k_slenderness[i], K[i]);
    // 5.10.9(1)P: r_sup/r_inf 1.05/0.95 and 1.10/0.90.
    EXPECT_DOUBLE_EQ(r.r_sup[0], 1.05);
    EXPECT_DOUBLE_EQ(r.r_inf[0], 0.95);
    EXPECT_DOUBLE_EQ(r.r_sup[1], 1.1);
    EXPECT_DOUBLE_EQ(r.r_inf[1], 0.9);
    EXPECT_DOUBLE_EQ(r.spare_real_1, 0);
    EXPECT_EQ(r.spare_option, 0);
    NadEc2Params check = r;
    // Validation may write to the record even with repair off, so it works on a copy of the const
    // one. A result of 0 means that no checked switch is out of range.
    EXPECT_EQ(Validate_NAD_EC2_Switches(&check, 0), 0);
}

TEST(NadEc2, DefaultsByDesignCodeAndMode) {
    ModeGuard guard;
    const NadEc2Params s = standard();
    for (int mode : {0, 1}) {
        Set_NAD_Mode(mode);
        // For the codes 4 and 21 the mode must make no difference: each combination has to give
        // the same standard set.
        for (int code : {4, 21}) {
            NadEc2Params r = filled(0x11);
            EXPECT_NE(NAD_EC2_Defaults(code, &r), 0);
            EXPECT_EQ(NAD_EC2_Differs(&r, &s), 0) << code << " mode " << mode;
        }
    }
    EXPECT_EQ(NAD_EC2_Defaults(4, nullptr), 0);

    // Expected joint values for design code 1, the one tested here whose result depends on the
    // mode; c_joint[0], for example, is 0.5 in mode 0 and 2.4 in mode 1.
    struct {
        int mode;
        double c[4], mu[4], nu[4];
    } const joints[] = {
        {0, {0.5, 0.4, 0.2, 0}, {0.9, 0.7, 0.6, 0.5}, {0.7, 0.5, 0.2, 0}},
        {1, {2.4, 2, 1.4, 0}, {1, 0.7, 0.6, 0.5}, {0.75, 0.75, 0.75, 0.75}},
    };
    for (const auto& j : joints) {
        Set_NAD_Mode(j.mode);
        NadEc2Params r;
        std::memset(&r, 0, sizeof r);
        // The value 7 marks four fields beforehand, so that a write to them by the alternative set
        // would be noticed below.
        r.k1_stress = r.k5_stress = r.r_sup[1] = r.r_inf[0] = 7;
        EXPECT_NE(NAD_EC2_Defaults(1, &r), 0);
        for (int i = 0; i < 4; i++) {
            EXPECT_DOUBLE_EQ(r.c_joint[i], j.c[i]) << "mode " << j.mode;
            EXPECT_DOUBLE_EQ(r.mu_joint[i], j.mu[i]) << "mode " << j.mode;
            EXPECT_DOUBLE_EQ(r.nu_joint[i], j.nu[i]) << "mode " << j.mode;
        }
        // Fields the alternative set does not fill stay.
        EXPECT_EQ(r.k1_stress, 7);
        EXPECT_EQ(r.k5_stress, 7);
        EXPECT_EQ(r.r_sup[1], 7);
        EXPECT_EQ(r.r_inf[0], 7);
        EXPECT_EQ(r.version, 20);
        // Three values that tell this set from the standard one, where gamma_c[3] is 1.2 and k2_fn
        // is 2.
        EXPECT_DOUBLE_EQ(r.gamma_c[3], 1.3);
        EXPECT_EQ(r.k2_fn, 1);
        EXPECT_NEAR(r.k4_crack, 5.0 / 18.0, 1e-15);
    }
}

TEST(NadEc2, DiffersWithinTheTolerance) {
    const NadEc2Params a = standard();
    struct {
        const char* what;
        // Lambdas without captures convert to plain function pointers, which is why a change must
        // not refer to local variables of the test.
        void (*change)(NadEc2Params&);
        int differs;
    } const cases[] = {
        {"cover +0.0001", [](NadEc2Params& r) { r.c_min_dur[3] += 0.0001; }, 0},
        {"cover +0.00011", [](NadEc2Params& r) { r.c_min_dur[3] += 0.00011; }, 1},
        {"last real", [](NadEc2Params& r) { r.r_inf[1] += 0.001; }, 1},
        {"name", [](NadEc2Params& r) { std::strcpy(r.surface_name[1], "x"); }, 0},
        {"version", [](NadEc2Params& r) { r.version = 7; }, 0},
        {"spare reals", [](NadEc2Params& r) { r.spare_real_1 = r.spare_real_2 = 3; }, 0},
        {"variant", [](NadEc2Params& r) { r.variant = 1; }, 1},
        {"switch", [](NadEc2Params& r) { r.nu_1_bridge_fn = 1; }, 1},
        {"fire class", [](NadEc2Params& r) { r.hsc_class_fire = 2; }, 1},
        {"spare option", [](NadEc2Params& r) { r.spare_option = 2; }, 1},
        {"unread record", [](NadEc2Params& r) { r.version = 0, r.gamma_c[0] = 9; }, 0},
    };
    for (const auto& c : cases) {
        NadEc2Params b = a;
        c.change(b);
        // Both argument orders must agree. This matters most for the unread record: version 0
        // makes the comparison report no difference although gamma_c[0] is 9, whichever side it
        // stands on.
        EXPECT_EQ(NAD_EC2_Differs(&a, &b), c.differs) << c.what;
        EXPECT_EQ(NAD_EC2_Differs(&b, &a), c.differs) << c.what;
    }
    EXPECT_EQ(NAD_EC2_Differs(&a, nullptr), 1);
}

TEST(NadEc2, CopyKeepsVersionAndSpareReals) {
    NadEc2Params source = standard();
    source.alpha_cc = 0.85;
    source.spare_real_1 = 4;
    source.spare_option = 2;
    NadEc2Params target = filled(0);
    target.version = 12;
    target.spare_real_2 = 5;
    Copy_NAD_EC2(&target, &source);
    EXPECT_EQ(target.version, 12);
    // The source holds 4 here, so the 0 shows that the spare reals are left out of the copy, while
    // spare_option further down is carried over.
    EXPECT_EQ(target.spare_real_1, 0);
    EXPECT_EQ(target.spare_real_2, 5);
    EXPECT_EQ(target.alpha_cc, 0.85);
    EXPECT_EQ(target.spare_option, 2);
    EXPECT_STREQ(target.situation_name[1], "Erm\x81"
                                           "dung"); // Ermüdung
    EXPECT_EQ(NAD_EC2_Differs(&target, &source), 0);
    // A null on either side is expected to return without a crash; nothing is checked afterwards.
    Copy_NAD_EC2(&target, nullptr);
    Copy_NAD_EC2(nullptr, &source);
}

TEST(NadEc2, ValidationCountsAndRepairs) {
    NadEc2Params r = standard();
    r.nu_v_fn = 3;
    r.hsc_class_fire = 0;
    r.conductivity_fn = 9; // not checked
    r.gamma_m_fi = 1.3;
    // Two switches count, nu_v_fn and hsc_class_fire. With repair off they keep their values, yet
    // gamma_m_fi is set back to 1 all the same and is not part of the count.
    EXPECT_EQ(Validate_NAD_EC2_Switches(&r, 0), 2);
    EXPECT_EQ(r.nu_v_fn, 3);
    EXPECT_EQ(r.gamma_m_fi, 1);
    EXPECT_EQ(r.k_hsc, 1.1); // a building set keeps its fire factors
    // With repair on, the result still tells how many switches were found out of range before the
    // repair; the count drops to 0 at the next call.
    EXPECT_EQ(Validate_NAD_EC2_Switches(&r, 1), 2);
    EXPECT_EQ(r.nu_v_fn, 2);
    EXPECT_EQ(r.hsc_class_fire, 1);
    EXPECT_EQ(r.conductivity_fn, 9);
    EXPECT_EQ(Validate_NAD_EC2_Switches(&r, 0), 0);

    r.steel_class_fire = 2;
    r.spare_option = -1;
    r.lambda_lim_fn = 0;
    EXPECT_EQ(Validate_NAD_EC2_Switches(&r, 1), 3);
    // The replacement value depends on the field: steel_class_fire goes from 2 to 0, spare_option
    // from -1 to 1 and lambda_lim_fn from 0 to 2.
    EXPECT_EQ(r.steel_class_fire, 0);
    EXPECT_EQ(r.spare_option, 1);
    EXPECT_EQ(r.lambda_lim_fn, 2);

    Set_NAD_EC2_Variant(&r, 1);
    EXPECT_EQ(r.variant, 1);
    // For a bridge set the two fire factors are forced to 1 even with repair off, unlike the
    // building set above, which kept 1.1.
    Validate_NAD_EC2_Switches(&r, 0);
    EXPECT_EQ(r.k_hsc, 1);
    EXPECT_EQ(r.k_m_hsc, 1);
    EXPECT_EQ(Validate_NAD_EC2_Switches(nullptr, 1), 0);
}

// The installed "Deutschland" is read at the first call only.
TEST(NadEc2, InitDefaultsReadsDeutschlandOnce) {
    nadtest::Tree tree;
    NadEc2Params r = filled(0);
    // NAD_EC2_Differs takes a record of version 0 as unread and equal to another, so a non-zero
    // version is needed for the comparison at the end to look at values.
    r.version = 20;
    NAD_EC2_Init_Defaults(&r);
    // Values of the fixture's "#EC2" block.
    EXPECT_DOUBLE_EQ(r.dc_dev, 1.5);
    EXPECT_DOUBLE_EQ(r.k1_redistribution, 0.64);
    EXPECT_DOUBLE_EQ(r.nu_v, 0.675);
    EXPECT_DOUBLE_EQ(r.alpha_cc, 0.85);
    EXPECT_DOUBLE_EQ(r.lambda_lim, 25);
    EXPECT_DOUBLE_EQ(r.gamma_c[3], 1.3);
    EXPECT_EQ(r.variant, 0);

    // The file is replaced by a short one without an "#EC2" block. A second read could not deliver
    // the 1.5 expected below, so equal records show that the values of the first read are used
    // again.
    tree.write(tree.data / "NAD" / "Deutschland.NAD", "NAD/Version 1\n 18 \xAE"
                                                      "Deutschland\xAF 0\n");
    NadEc2Params again = filled(0);
    again.version = 20;
    NAD_EC2_Init_Defaults(&again);
    EXPECT_EQ(NAD_EC2_Differs(&again, &r), 0);
    EXPECT_DOUBLE_EQ(again.dc_dev, 1.5);
}

} // namespace
