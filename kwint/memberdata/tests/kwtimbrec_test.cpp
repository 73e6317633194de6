// Timber records of frame sections: defaults, both blocks written and read back, the
// continuation chain, the timber part of the frame section block at levels 5, 7 and 9, the
// conversion for old files, the selective copy and the split.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "kwint/memberdata/kwtimbcls.h"
#include "kwint/memberdata/kwtimbfac.h"
#include "kwint/memberdata/kwtimbrec.h"
#include "kwint/memberdata/tests/timber_fixture.h"

using timbertest::Holding;
using timbertest::Rect;
using timbertest::Written;

namespace {

// Every field away from its default, so that a field lost or swapped shows.
Timber_Din_Record Odd_Din() {
    Timber_Din_Record r;
    r.grade_from_material = 0, r.timber_kind = 2, r.timber_class = 3, r.auto_values = 0, r.uls_check = 0;
    r.buckling_n = 1, r.kcz_auto = 0, r.buckling_m = 1, r.kcy_auto = 0, r.ltb_check = 1, r.km_auto = 0;
    r.lc_n_is_length = 0, r.lc_m_is_length = 0, r.cantilever_n = 1, r.sls_rare = 0, r.cantilever_m = 1;
    r.sls_quasi_permanent = 0, r.fire_check = 1, r.fire_exposure = 3, r.charring_auto = 0, r.hardwood_beech = 0;
    r.notch_start = 2, r.notch_end = 4, r.camber_direction = 3, r.length_kind_m = 3, r.length_kind_n = 2;
    double* d = &r.k_red;
    for (int i = 0; i < 26; ++i) d[i] = 1.25 + i;
    return r;
}

Timber_Ec5_Record Odd_Ec5() {
    Timber_Ec5_Record r;
    int* n = &r.grade_from_material;
    for (int i = 0; i < 23; ++i) n[i] = i % 2 ? 0 : 2 + i % 3;
    r.apply_k_shape = 0, r.apply_k_h = 0;
    double* d = &r.k_m;
    for (int i = 0; i < 24; ++i) d[i] = 0.5 + 2 * i;
    return r;
}

TEST(TimberRecords, Defaults) {
    Frame_Section s;
    s.din = Odd_Din();
    Set_Timber_Din_Defaults(&s);
    Set_Timber_Ec5_Defaults(&s);
    EXPECT_EQ(s.din.timber_class, 5);
    EXPECT_EQ(s.din.hardwood_beech, 1);
    EXPECT_EQ(s.din.length_kind_n, 1);
    EXPECT_NEAR(s.din.e_0_05, 6666.6667, 1e-4);
    EXPECT_EQ(s.din.notch_depth_end, 3.0);
    EXPECT_EQ(s.ec5.k_m, 0.7);
    EXPECT_EQ(s.ec5.k_crit, 1.0);
    EXPECT_EQ(s.ec5.apply_k_h, 1);
    EXPECT_EQ(s.ec5.fire_duration, 30);
    EXPECT_EQ(s.din88_checks, 3);
    EXPECT_EQ(s.din88_omega, 1.0);
    EXPECT_EQ(s.timber_generation, 2);
}

TEST(TimberRecords, DinBlockRoundTripAndLayout) {
    const Timber_Din_Record r = Odd_Din();
    const std::string text = Written([&](FILE* f) { Write_Timber_Din_Record(&r, f); });
    // Seven lines: 22 integers, then the chain 1 ... 1 / ... 1 / ... 1 ... 0.
    EXPECT_EQ(text.substr(0, 45), " 0 2 3 0 0 1 0 1 0 1 0 1 0 1 0 0 1 3 0 0 2 4\n");
    EXPECT_NE(text.find(" 0.000000 22.250000 23.250000 24.250000 1 3 26.250000 1\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" 0 0 1 10.250000 11.250000 20.250000 21.250000\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" 3 2 1 25.250000 0\n"), std::string::npos) << text;
    Timber_Din_Record back;
    FILE* f = Holding(text);
    ASSERT_EQ(Read_Timber_Din_Record(&back, f), 1);
    EXPECT_EQ(Read_Timber_Din_Record(nullptr, f), 0);
    std::fclose(f);
    const int* a = &r.grade_from_material;
    const int* b = &back.grade_from_material;
    for (int i = 0; i < 26; ++i) EXPECT_EQ(a[i], b[i]) << "int " << i;
    const double* x = &r.k_red;
    const double* y = &back.k_red;
    for (int i = 0; i < 26; ++i) EXPECT_NEAR(x[i], y[i], 1e-6) << "double " << i;
}

TEST(TimberRecords, Ec5BlockRoundTripBringsTheFactorSwitchesBackAsOne) {
    const Timber_Ec5_Record r = Odd_Ec5();
    const std::string text = Written([&](FILE* f) { Write_Timber_Ec5_Record(&r, f); });
    Timber_Ec5_Record back;
    back.apply_k_shape = back.apply_k_h = 0;
    FILE* f = Holding(text);
    ASSERT_EQ(Read_Timber_Ec5_Record(&back, f), 1);
    std::fclose(f);
    const int* a = &r.grade_from_material;
    const int* b = &back.grade_from_material;
    for (int i = 0; i < 23; ++i) EXPECT_EQ(a[i], b[i]) << "int " << i;
    EXPECT_EQ(back.apply_k_shape, 1);
    EXPECT_EQ(back.apply_k_h, 1);
    const double* x = &r.k_m;
    const double* y = &back.k_m;
    for (int i = 0; i < 24; ++i) EXPECT_NEAR(x[i], y[i], 1e-6) << "double " << i;
    // X1 to X3, Y and Z are 0 in the Eurocode 5 block.
    EXPECT_EQ(text.substr(text.find('\n') - 4, 5), " 0 0\n");
    EXPECT_NE(text.find(" 0.000000 1 " + std::to_string(r.camber_direction)), std::string::npos);
}

TEST(TimberRecords, AChainEndingAtLineFiveKeepsTheLaterFields) {
    const std::string text = " 1 0 5 1 1 0 1 0 1 0 1 0 1 0 1 0 0 0 1 1 1 1\n"
                             " 0.7 10000 6666 630 420 22\n"
                             " 13 20 2.7 4.5 1 5 \n"
                             " 1 5 1 6 6 0\n"
                             " 0.0 60 4.8 2.5 0\n";
    Timber_Din_Record r = Odd_Din();
    FILE* f = Holding(text);
    Read_Timber_Din_Record(&r, f);
    std::fclose(f);
    const Timber_Din_Record o = Odd_Din();
    EXPECT_EQ(r.fire_duration, 60);
    EXPECT_EQ(r.charring_depth, 4.8);
    EXPECT_EQ(r.notch_depth_start, 2.5);
    EXPECT_EQ(r.notch_start, 1);
    EXPECT_EQ(r.notch_end, 1);
    EXPECT_EQ(r.l_ef_n, 4.5);
    // Not read: camber, both deflection-length switches, beta, s, both length kinds, notch_depth_end.
    EXPECT_EQ(r.camber_direction, o.camber_direction);
    EXPECT_EQ(r.camber, o.camber);
    EXPECT_EQ(r.lc_n_is_length, o.lc_n_is_length);
    EXPECT_EQ(r.lc_m_is_length, o.lc_m_is_length);
    EXPECT_EQ(r.beta_m, o.beta_m);
    EXPECT_EQ(r.s_n, o.s_n);
    EXPECT_EQ(r.length_kind_m, o.length_kind_m);
    EXPECT_EQ(r.length_kind_n, o.length_kind_n);
    EXPECT_EQ(r.notch_depth_end, o.notch_depth_end);
}

TEST(TimberRecords, FrameBlockLevels) {
    Frame_Section w = Rect(20, 10, 1, 0);
    w.din.sls_rare = 0, w.din.sls_quasi_permanent = 1, w.din.camber = 1.5;
    const std::string part = Written([&](FILE* f) { Write_Frame_Timber_Part(&w, f); });
    EXPECT_EQ(part.substr(0, 5), " 2 1 ");
    // Level 9 (and 8): both blocks.
    Frame_Section s9 = Rect(20, 10, 1, 0);
    s9.ec5.sls_rare = 0;
    FILE* f = Holding(part);
    Read_Frame_Timber_Part(&s9, 9, f);
    std::fclose(f);
    EXPECT_EQ(s9.timber_generation, 2);
    EXPECT_EQ(s9.timber_class, 0);
    EXPECT_EQ(s9.ec5.sls_rare, 1); // the Eurocode 5 block's value
    EXPECT_EQ(s9.din.camber, 1.5);
    // Level 7: the DIN block only; EC5 converted, sls_rare from the quasi-permanent check, and
    // the Laubholz class index raised by 2.
    Frame_Section s7 = Rect(20, 10, 1, 0);
    s7.ec5.sls_rare = 0;
    f = Holding(Written([&](FILE* g) {
        std::fprintf(g, " 2 1 ");
        Write_Timber_Din_Record(&w.din, g);
    }));
    Read_Frame_Timber_Part(&s7, 7, f);
    std::fclose(f);
    EXPECT_EQ(s7.ec5.sls_rare, 1);
    EXPECT_EQ(s7.ec5.camber, 1.5);
    EXPECT_EQ(s7.timber_class, 2);
    EXPECT_EQ(s7.timber_generation, 2);
    // The conversion looked up the class before the raise: D18 of the Eurocode table.
    EXPECT_NEAR(s7.ec5.f_v_k, 3.4, 1e-12);
    EXPECT_EQ(s7.ec5.timber_class, 0);
    // The records take the raised index at their next refresh: D30.
    Refresh_Timber_Ec5_Record(&s7);
    EXPECT_NEAR(s7.ec5.f_m_k, 30, 1e-12);
    // Level 5: nothing read, material code 1, the Eurocode 5 record derived from the DIN defaults.
    Frame_Section s5 = Rect(20, 10, 0, 5);
    f = Holding(" 7 7 7\n");
    Read_Frame_Timber_Part(&s5, 5, f);
    EXPECT_EQ(std::fgetc(f), ' '); // nothing consumed
    std::fclose(f);
    EXPECT_EQ(s5.timber_generation, 1);
    EXPECT_EQ(s5.din.timber_class, 5);
    EXPECT_NEAR(s5.ec5.f_v_k, 4.0, 1e-12); // C24 of the Eurocode table
    EXPECT_EQ(s5.ec5.k_m, 0.7);
    EXPECT_EQ(s5.ec5.sls_rare, 1);
}

TEST(TimberRecords, ConversionComputesTheEurocodeFactorsFromTheLengths) {
    Set_Frame_Member_Lengths(3, 0, 0);
    Frame_Section s = Rect(10, 10);
    s.din.uls_check = 1, s.din.kcz_auto = 1, s.din.kcy_auto = 0, s.din.k_c_y = 0.42, s.din.km_auto = 1;
    s.din.l_ef_ltb = 6;
    Convert_Timber_Din_To_Ec5(&s);
    // l_ef = 1 x 3 m; C24 of the Eurocode table: k_c 0.2822 (see the stability tests).
    EXPECT_NEAR(s.ec5.l_ef_n, 3, 1e-15);
    EXPECT_NEAR(s.ec5.k_c_z, 0.2822, 5e-5);
    EXPECT_EQ(s.ec5.k_c_y, 0.42);
    EXPECT_NEAR(s.ec5.k_crit, Timber_Kcrit_Ec5(&s, 0, 6, 24, 11000 * 2.0 / 3, 460), 1e-12);
    // A round section keeps the copied values.
    Frame_Section r = Rect(10, 10);
    r.timber_shape = 3, r.din.k_c_z = 0.33;
    Convert_Timber_Din_To_Ec5(&r);
    EXPECT_EQ(r.ec5.k_c_z, 0.33);
    EXPECT_EQ(r.ec5.k_m, 1.0);
}

TEST(TimberRecords, SelectiveCopy) {
    Frame_Section src = Rect(20, 10);
    src.din = Odd_Din();
    src.ec5 = Odd_Ec5();
    src.din88_checks = 5, src.din88_omega = 2.5;
    // Everything but g_05.
    Frame_Section all = Rect(20, 10);
    Copy_All_Timber_Design_Data(&all, &src);
    EXPECT_EQ(all.din.notch_end, 4);
    EXPECT_EQ(all.din88_omega, 2.5);
    EXPECT_EQ(all.din.g_05, 420);
    EXPECT_EQ(all.ec5.g_05, 420);
    EXPECT_EQ(all.ec5.camber, src.ec5.camber);
    EXPECT_EQ(all.ec5.apply_k_h, 0);
    // Notches selected, the target a T: no notch data.
    int flags[TIMBER_COPY_GROUPS] = {};
    flags[TIMBER_COPY_DIN] = flags[TIMBER_COPY_DIN_NOTCHES] = 1;
    Set_Timber_Copy_Selection(1, flags);
    Frame_Section t = Rect(20, 10);
    t.timber_shape = 1;
    Copy_Timber_Design_Data(&t, &src);
    EXPECT_EQ(t.din.notch_start, 0);
    EXPECT_EQ(t.din.notch_depth_end, 3.0);
    Frame_Section rct = Rect(20, 10);
    Copy_Timber_Design_Data(&rct, &src);
    EXPECT_EQ(rct.din.notch_start, 2);
    EXPECT_EQ(rct.din.uls_check, 1); // not selected
    // The notches are edited in the Eurocode 5 register too: that register takes them as well,
    // neither register none.
    int ec5_notches[TIMBER_COPY_GROUPS] = {};
    ec5_notches[TIMBER_COPY_DIN_NOTCHES] = 1;
    Set_Timber_Copy_Selection(1, ec5_notches);
    Frame_Section none = Rect(20, 10);
    Copy_Timber_Design_Data(&none, &src);
    EXPECT_EQ(none.din.notch_start, 0);
    ec5_notches[TIMBER_COPY_EC5] = 1;
    Set_Timber_Copy_Selection(1, ec5_notches);
    Copy_Timber_Design_Data(&none, &src);
    EXPECT_EQ(none.din.notch_start, 2);
    EXPECT_EQ(none.din.notch_end, 4);
    // A sub-group needs its group: camber without "Gebrauchstauglichkeitsnachweise" stays.
    int camber[TIMBER_COPY_GROUPS] = {};
    camber[TIMBER_COPY_DIN] = camber[TIMBER_COPY_DIN_CAMBER] = 1;
    Set_Timber_Copy_Selection(1, camber);
    Frame_Section c = Rect(20, 10);
    Copy_Timber_Design_Data(&c, &src);
    EXPECT_EQ(c.din.camber, 0.0);
    camber[TIMBER_COPY_DIN_SLS] = 1;
    Set_Timber_Copy_Selection(1, camber);
    Copy_Timber_Design_Data(&c, &src);
    EXPECT_EQ(c.din.camber, src.din.camber);
    EXPECT_EQ(c.din.sls_rare, 0);
    // Fire needs its register (the selection greys it without); exposure needs fire.
    int fire[TIMBER_COPY_GROUPS] = {};
    fire[TIMBER_COPY_EC5_EXPOSURE] = 1;
    Set_Timber_Copy_Selection(1, fire);
    Frame_Section e = Rect(20, 10);
    Copy_Timber_Design_Data(&e, &src);
    EXPECT_EQ(e.ec5.fire_exposure, 0);
    fire[TIMBER_COPY_EC5_FIRE] = 1;
    Set_Timber_Copy_Selection(1, fire);
    Copy_Timber_Design_Data(&e, &src);
    EXPECT_EQ(e.ec5.fire_exposure, 0);
    EXPECT_EQ(e.ec5.fire_duration, 30.0);
    fire[TIMBER_COPY_EC5] = 1;
    Set_Timber_Copy_Selection(1, fire);
    Copy_Timber_Design_Data(&e, &src);
    EXPECT_EQ(e.ec5.fire_exposure, src.ec5.fire_exposure);
    EXPECT_EQ(e.ec5.fire_duration, src.ec5.fire_duration);
    EXPECT_EQ(e.ec5.timber_class, 5);
    Set_Timber_Copy_Selection(0, nullptr);
}

TEST(TimberRecords, ASplitKeepsTheNotchesAtTheOuterEnds) {
    Frame_Section a = Rect(20, 10), b;
    a.din.notch_start = 1, a.din.notch_end = 3;
    b = a;
    Clear_Split_Notches(&a, &b);
    EXPECT_EQ(a.din.notch_start, 1);
    EXPECT_EQ(a.din.notch_end, 0);
    EXPECT_EQ(b.din.notch_start, 0);
    EXPECT_EQ(b.din.notch_end, 3);
    EXPECT_EQ(b.din.notch_depth_start, 3.0);
}

} // namespace
