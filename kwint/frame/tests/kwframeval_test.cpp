// Section values of frame beams against hand calculations: stacked rectangles, circles, rings
// and pipes, a profile of a test table about both axes, imported values, the heights and the
// copy of the start block to the end of a beam that is not haunched.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "kwint/frame/kwframeval.h"
#include "kwint/frame/tests/frame_fixture.h"
#include "kwint/memberdata/kwtimbcls.h"
#include "vemoextr/members/profil.h"
#include "vemoextr/members/proftab.h"
#include "vemoextr/members/qimport.h"

using frametest::Typified;

namespace {

constexpr double Pi = 3.141592653589793;

struct Case {
    const char* what;
    Frame_Section section;
    double A, I, Wo, Wu, e2, height;
};

TEST(TypifiedValues, AgainstHandCalculation) {
    // T of timber: flange 20 x 4 at z 2, web 10 x 16 at z 12: A 240, zs = (80*2 + 160*12)/240.
    const double zt = (80.0 * 2 + 160.0 * 12) / 240;
    const double It =
        20 * 64 / 12.0 + 80 * (2 - zt) * (2 - zt) + 10 * 4096 / 12.0 + 160 * (12 - zt) * (12 - zt);
    const Case cases[] = {
        {"timber rectangle 6 x 4", Typified(0, 0, {{0, 6}, {1, 4}}), 24, 72, 24, 24, 3, 6},
        {"concrete T", Typified(2, 1, {{0, 20}, {1, 20}, {6, 4}, {2, 10}}), 240, It, It / zt,
         It / (20 - zt), zt, 20},
        {"steel shape 0 of a new section", Typified(1, 0, {{0, 70}, {1, 60}, {3, 1}, {4, 1}}), 188,
         2 * (60 / 12.0 + 60 * 34.5 * 34.5) + 68.0 * 68 * 68 / 12, 169042.66667 / 35,
         169042.66667 / 35, 35, 70},
        {"steel flat bar 10 x 2", Typified(1, 8, {{0, 10}, {3, 2}}), 20, 2 * 1000 / 12.0,
         2 * 1000 / 12.0 / 5, 2 * 1000 / 12.0 / 5, 5, 10},
        {"timber circle 10", Typified(0, 3, {{0, 10}}), Pi * 25, Pi * 10000 / 64,
         Pi * 10000 / 64 / 5, Pi * 10000 / 64 / 5, 0, 10},
        {"steel round bar 4", Typified(1, 9, {{3, 4}}), Pi * 4, Pi * 256 / 64, Pi * 256 / 64 / 2,
         Pi * 256 / 64 / 2, 0, 4},
        // Pipe 20/1: pi (20^4 - 18^4) / 64 = pi 55024 / 64.
        {"steel pipe 20/1", Typified(1, 7, {{0, 20}, {3, 1}}), 59.69, 2700.98, 270.098, 270.098, 0,
         20},
        // A wall of half the diameter or more: a solid bar, not the negative inner diameter
        // squared.
        {"steel pipe 10/7.5", Typified(1, 7, {{0, 10}, {3, 7.5}}), 78.54, Pi * 10000 / 64,
         Pi * 10000 / 64 / 5, Pi * 10000 / 64 / 5, 0, 10},
        {"concrete ring 20/10", Typified(2, 3, {{1, 20}, {6, 10}}), 942.48, 117809.72,
         117809.72 / 20, 117809.72 / 20, 0, 40},
        {"concrete circle 20/0", Typified(2, 3, {{1, 20}}), Pi * 400, Pi * 40.0 * 40 * 40 * 40 / 64,
         Pi * 40.0 * 40 * 40 * 40 / 64 / 20, Pi * 40.0 * 40 * 40 * 40 / 64 / 20, 0, 40},
        {"concrete ring d6 = d1", Typified(2, 3, {{1, 20}, {6, 20}}), 0, 0, 0, 0, 0, 40},
        {"timber rectangle 0 x 4", Typified(0, 0, {{1, 4}}), 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Frame_Section s = c.section;
        double block[15];
        std::memcpy(block, s.start, sizeof block);
        const double h = Compute_Typified_Block(&s, block);
        EXPECT_NEAR(block[9], c.A, 0.005) << c.what;
        EXPECT_NEAR(block[10], c.I, 0.005 + c.I * 1e-8) << c.what;
        EXPECT_NEAR(block[11], c.Wo, 0.005 + c.Wo * 1e-8) << c.what;
        EXPECT_NEAR(block[12], c.Wu, 0.005 + c.Wu * 1e-8) << c.what;
        EXPECT_NEAR(block[14], c.e2, 1e-9) << c.what;
        EXPECT_EQ(block[13], 0) << c.what;
        EXPECT_NEAR(h, c.height, 1e-12) << c.what;
    }
}

TEST(TypifiedValues, TheWorkingCopyGivesKindAndShape) {
    Frame_Section* w = Frame_Section_Working_Copy();
    Init_Frame_Section(nullptr);
    w->material_kind = 0, w->section_source = 1, w->timber_shape = 0;
    double block[15] = {6, 4};
    EXPECT_EQ(Compute_Typified_Section_Values(block), 6);
    EXPECT_EQ(block[10], 72);
    w->material_kind = 3; // no typified shapes
    EXPECT_EQ(Compute_Typified_Section_Values(block), 0);
    EXPECT_EQ(block[9], 0);
    Init_Frame_Section(nullptr);
}

TEST(SectionValues, NotHaunchedCopiesTheStartHaunchedKeepsItsEnd) {
    Frame_Section s = Typified(0, 0, {{0, 6}, {1, 4}});
    s.end[0] = 99;
    Compute_Frame_Section_Values_Of(&s);
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(s.end[i], s.start[i]) << i;
    EXPECT_EQ(s.height_end, 6);
    s.haunched = 1, s.end[0] = 12;
    Compute_Frame_Section_Values_Of(&s);
    EXPECT_EQ(s.height_start, 6);
    EXPECT_EQ(s.height_end, 12);
    EXPECT_EQ(s.end[10], 4 * 12.0 * 12 * 12 / 12);
    // Values entered: nothing computed, the end follows the start unless haunched.
    Frame_Section v;
    v.section_source = 3, v.material_kind = 3, v.start[9] = 7, v.start[10] = 8, v.height_start = 5;
    v.e_modulus = 1234;
    Compute_Frame_Section_Values_Of(&v);
    EXPECT_EQ(v.end[9], 7);
    EXPECT_EQ(v.height_end, 5);
    EXPECT_EQ(v.e_modulus, 1234);
}

TEST(SectionValues, TimberMaterialFromTheClassTable) {
    Frame_Section s = Typified(0, 0, {{0, 6}, {1, 4}});
    s.timber_generation = 2, s.timber_kind = 0, s.timber_class = 5;
    Compute_Frame_Section_Values_Of(&s);
    // C24: E0,mean 11000 MN/m², Gmean 690 MN/m² (the Poisson field holds Gmean).
    EXPECT_NEAR(s.e_modulus, 11000, 1e-9);
    EXPECT_NEAR(s.poisson, 690, 1e-9);
    EXPECT_EQ(s.alpha_t, 0.5);
    // DIN 1052 (1988): S10 dry 10000 and 500.
    s.timber_generation = 1, s.timber_class = 1, s.moisture = 0;
    Compute_Frame_Section_Values_Of(&s);
    EXPECT_EQ(s.e_modulus, 10000);
    EXPECT_EQ(s.poisson, 500);
}

class ProfileValues : public ::testing::Test {
  protected:
    std::string data;
    void SetUp() override {
        Reset_Profile_State();
        char pattern[] = "/tmp/kwframeval_XXXXXX";
        data = mkdtemp(pattern);
        setenv("DATA", data.c_str(), 1);
        Profile_Row r{"IPE300", "IPE 300", 'D', 0, {}};
        float* v = r.values.v;
        v[0] = 30, v[1] = 15, v[2] = 0.71f, v[3] = 1.07f, v[4] = 53.8f, v[5] = 42.2f;
        v[6] = 15, v[7] = 7.5f, v[9] = 8356, v[10] = 604;
        ASSERT_TRUE(Write_Manager_Table((data + "/ProfilData.bin").c_str(), {r}, 3));
    }
    void TearDown() override {
        Reset_Profile_State();
        std::filesystem::remove_all(data);
    }
};

TEST_F(ProfileValues, AboutYAndAboutZ) {
    Frame_Section s; // a new record: steel profile IPE300
    s.start[9] = 1;
    s.haunched = 1;
    Compute_Frame_Section_Values_Of(&s);
    EXPECT_EQ(s.haunched, 0);
    EXPECT_NEAR(s.start[9], 53.8, 1e-5);
    EXPECT_NEAR(s.start[10], 8356, 1e-9);
    EXPECT_NEAR(s.start[11], 557.07, 0.005);
    EXPECT_NEAR(s.start[12], 557.07, 0.005);
    EXPECT_NEAR(s.start[13], 15, 1e-9);
    EXPECT_NEAR(s.start[14], 7.5, 1e-9);
    EXPECT_NEAR(s.profile_s, 0.71, 1e-6);
    EXPECT_NEAR(s.profile_fifth, 42.2, 1e-5);
    EXPECT_EQ(s.series, 'D');
    EXPECT_EQ(s.height_start, 30);
    EXPECT_EQ(s.height_end, 30);
    s.bending_axis = 2;
    Compute_Frame_Section_Values_Of(&s);
    EXPECT_NEAR(s.start[10], 604, 1e-9);
    EXPECT_NEAR(s.start[11], 80.53, 0.005);
    EXPECT_NEAR(s.start[12], 80.53, 0.005);
    EXPECT_EQ(s.height_start, 15);
    EXPECT_EQ(s.height_end, 15);
}

TEST_F(ProfileValues, AnUnknownProfileLeavesZerosAndItsDimensions) {
    Frame_Section s;
    std::memcpy(s.profile, "  HEB999", 9);
    s.profile_h = 12;
    Compute_Frame_Section_Values_Of(&s);
    EXPECT_EQ(s.start[9], 0);
    EXPECT_EQ(s.start[10], 0);
    EXPECT_EQ(s.start[11], 0);
    EXPECT_EQ(s.start[12], 0);
    EXPECT_EQ(s.profile_h, 12);
}

TEST(ImportedValues, FromTheValueListWithDefaults) {
    const char text[] = "VALUES\n.A__ 12.5\n.IMM 300\n.W1+ 40\n.W1- -35\n.HZ_ 17\nEND\n";
    QImport q{};
    q.kind = 1, q.text_length = int(sizeof text), q.text = const_cast<char*>(text);
    Frame_Section s;
    s.section_source = 2, s.imported = &q, s.haunched = 1;
    Compute_Frame_Section_Values_Of(&s);
    EXPECT_EQ(s.haunched, 0);
    EXPECT_EQ(s.start[9], 12.5);
    EXPECT_EQ(s.start[10], 300);
    EXPECT_EQ(s.start[12], 40);
    EXPECT_EQ(s.start[11], 35); // |W1-|
    EXPECT_EQ(s.height_start, 17);
    EXPECT_EQ(s.height_end, 17);
    s.imported = nullptr;
    Compute_Frame_Section_Values_Of(&s);
    EXPECT_EQ(s.start[9], 0);
    EXPECT_EQ(s.height_start, 1.0);
}

} // namespace
