#include "vemoextr/members/steelallow.h"

#include "vemoextr/designframe/chkout.h"
#include "vemoextr/members/profmodel.h"
#include "vemoextr/members/stmcheck.h"
#include "vemoextr/tests/textstream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

struct Outputs {
    textstream::Temp_Stream text, detail;
    Outputs() {
        Set_Check_Text_Output(text.f);
        Set_Detail_Output(detail.f);
    }
    ~Outputs() {
        Set_Check_Text_Output(nullptr);
        Set_Detail_Output(nullptr);
    }
};

// A 20 x 40 cm rectangle (simple shape) with zul sigma 14, zul tau 8.1, zul sigma_V 16.1 in H
// and 16, 16, 9.2, 18.4 in HZ.
struct Rectangle {
    float dims[13] = {20.0f, 40.0f};
    Steel_Allowable_Member m{};
    Rectangle() {
        m.sectionKind = 6;
        m.sectionType = 1;
        m.values = dims;
        const float h[4] = {14.0f, 14.0f, 8.1f, 16.1f}, hz[4] = {16.0f, 16.0f, 9.2f, 18.4f};
        for (int i = 0; i < 4; ++i) {
            m.switches[i] = 1.0f;
            m.allowH[i] = h[i];
            m.allowHZ[i] = hz[i];
        }
    }
};

} // namespace

// sigma = N/A -+ M/W with W = b h²/6 = 5333 cm³, tau = 1.5 Q/A, sigma_V = sqrt(sigma² + 3 tau²).
TEST(SteelAllowable, SimpleShapeByHand) {
    Rectangle r;
    const double f[6] = {-100.0, 0.0, 80.0, 0.0, 50.0, 0.0};
    Steel_Member_Stresses s;
    for (int threeD : {0, 1}) {
        const int32_t result = Steel_Member_Stress_Text(f, &r.m, 1.0, 0, &s, threeD);
        EXPECT_NEAR(s.smax, 8.125, 1e-9);
        EXPECT_NEAR(s.smin, -10.625, 1e-9);
        EXPECT_NEAR(s.tau, 1.5, 1e-9);
        EXPECT_NEAR(s.sV, std::sqrt(10.625 * 10.625 + 3.0 * 1.5 * 1.5), 1e-9);
        EXPECT_NEAR(s.sV, 10.94, 5e-3);
        EXPECT_NEAR(s.sD, 10.625, 1e-9);
        EXPECT_NEAR(s.sZ, 8.125, 1e-9);
        EXPECT_NEAR(s.U, 10.625 / 14.0, 1e-9);
        EXPECT_NEAR(s.U, 0.759, 5e-4);
        EXPECT_EQ(result, 0x300000 | 0xc00);
    }
    // 3D: biaxial corners and torsion, tau = 1.5 Q/A + T/W_T.
    const double g[6] = {0.0, 0.0, 0.0, 0.0, 10.0, 5.0};
    Steel_Member_Point_Values(&r.m, nullptr);
    Steel_Member_Stress_Text(g, &r.m, 1.0, 0, &s, 1);
    EXPECT_NEAR(s.smax, 10000.0 / 5333.3333 + 5000.0 / (40.0 * 400.0 / 6.0), 1e-6);
    EXPECT_NEAR(s.smin, -s.smax, 1e-9);
    // A positive sigma_min has no compression ratio; gamma_M and HZ scale the allowable stresses.
    const double t[6] = {500.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    const int32_t result = Steel_Member_Stress_Text(t, &r.m, 2.0, 1, &s, 0);
    EXPECT_NEAR(s.smin, 6.25, 1e-9);
    EXPECT_EQ(s.sD, 0.0);
    EXPECT_NEAR(s.U, 6.25 / (16.0 / 2.0), 1e-9);
    EXPECT_EQ(result, 0x300000 | 0xc00);
}

TEST(SteelAllowable, StressDetail) {
    Outputs out;
    Rectangle r;
    const double f[6] = {-100.0, 0.0, 80.0, 0.0, 48.0, 0.0};
    Steel_Member_Stresses s;
    Steel_Member_Stress_Text(f, &r.m, 1.0, 0, &s, 0);
    EXPECT_EQ(out.detail.text(),
              "   Schnittgr\x94\xE1" "en:  N = -100.00 kN,  Q = 80.00 kN,  M = 48.00 kNm\n"
              "   Normalspannungen:  \xCC\xCE\\max\xCEr = 7.75 MN/m\xCE/2\xCEr,  \xCC\xCE\\min\xCEr = -10.25 MN/m\xCE/2\xCEr\n"
              "   Schub/Vergleichsspannung:  \xD6 = 1.50 MN/m\xCE/2\xCEr,  \xCC\xCE\\V\xCEr = 10.57 MN/m\xCE/2\xCEr\n"
              "   \xCC\xCE\\" "D\xCEr/zul \xCC\xCE\\" "D\xCEr = 10.25/14.00 = 0.732,  \xCC\xCE\\Z\xCEr/zul \xCC\xCE\\Z\xCEr = 7.75/14.00 = 0.554\n"
              "   \xD6/zul \xD6 = 1.50/8.10 = 0.185,  \xCC\xCE\\V\xCEr/zul \xCC\xCE\\V\xCEr = 10.57/16.10 = 0.657\n");
}

// A general section (A m², W m³): normal stresses only, no shear or comparison ratio.
TEST(SteelAllowable, GeneralSection) {
    Outputs out;
    Rectangle r;
    r.m.sectionKind = 5;
    r.m.sectionType = -1;
    r.m.A = 0.08;
    r.m.Wo = r.m.Wu = 0.2 * 0.16 / 6.0;
    const double f[6] = {-100.0, 0.0, 80.0, 0.0, 50.0, 0.0};
    Steel_Member_Stresses s;
    EXPECT_EQ(Steel_Member_Stress_Text(f, &r.m, 1.0, 0, &s, 0), 0x100000 | 0x800);
    EXPECT_NEAR(s.smax, 8.125, 1e-9);
    EXPECT_NEAR(s.smin, -10.625, 1e-9);
    EXPECT_EQ(s.tau, 0.0);
    EXPECT_EQ(s.sV, 0.0);
    EXPECT_NEAR(s.U, 10.625 / 14.0, 1e-9);
    const std::string t = out.detail.text();
    EXPECT_EQ(t.find("spannung:  "), std::string::npos);
    EXPECT_EQ(t.find("zul \xD6"), std::string::npos);
    EXPECT_NE(t.find("/14.00 = 0.759,  \xCC\xCE\\Z\xCEr/zul \xCC\xCE\\Z\xCEr = 8.1"), std::string::npos);
    // A zero modulus leaves its term out.
    r.m.Wo = 0.0;
    Steel_Member_Stress_Text(f, &r.m, 1.0, 0, &s, 0);
    EXPECT_NEAR(s.smin, -1.25, 1e-9);
}

// A library I profile through the thin-walled model under M_y: sigma = -+ M / W, W between the
// line model's I/(h'/2) and the solid outline's.
TEST(SteelAllowable, ProfileAndProfileThatCannotBeBuilt) {
    Rectangle r;
    const int32_t section[2] = {0, 1};
    const float dims[8] = {20.0f, 10.0f, 0.56f, 0.85f};
    r.m.sectionKind = 5;
    r.m.sectionType = 1;
    r.m.section = section;
    r.m.nameField = "    ";
    r.m.values = dims;
    Invalidate_Profile_Model();
    const double f[6] = {0.0, 0.0, 0.0, 0.0, 20.0, 0.0};
    Steel_Member_Stresses s;
    EXPECT_EQ(Steel_Member_Stress_Text(f, &r.m, 1.0, 0, &s, 0) & 0xfff00000, 0x300000);
    EXPECT_GT(s.smax, 100.0);
    EXPECT_LT(s.smax, 110.0);
    EXPECT_NEAR(s.smin, -s.smax, 0.01 * s.smax);
    EXPECT_NEAR(s.U, s.smax / 14.0, 0.02 * s.U);

    const int32_t unknown[2] = {1, 1};
    r.m.section = unknown;
    r.m.nameField = "    XYZ 999";
    Invalidate_Profile_Model();
    s.smax = 5.0;
    EXPECT_EQ(Steel_Member_Stress_Text(f, &r.m, 1.0, 0, &s, 0), 0x1f100000);
    EXPECT_EQ(s.smax, 0.0);
    EXPECT_EQ(s.U, 0.0);
    Invalidate_Profile_Model();
}

TEST(SteelAllowable, HeadingsAndAllowableStresses) {
    Rectangle r;
    const Steel_Verification hz{904, 0.0}, h{903, 1.5};
    EXPECT_EQ(Is_Steel_Kind_902(&hz), 1);
    EXPECT_EQ(Is_Steel_Kind_902(&h), 0);
    EXPECT_EQ(Is_Steel_Kind_902(nullptr), 0);
    {
        Outputs out;
        EXPECT_EQ(Steel_Member_Point_Values(&r.m, &hz), 0);
        r.m.allowHZ[1] = 0.0f;
        Steel_Member_Point_Values(&r.m, &hz);
        Steel_Member_Point_Values(&r.m, &h);
        EXPECT_EQ(out.text.text(),
                  "   Nachweis der Druck/Zug/Schub/Vergleichsspannung:  \xC0\xCE\\M\xCEr = 1.00\n"
                  "   Zul\x84ssige Spannungen LF HZ:  zul \xCC\xCE\\" "D\xCEr = 16.0, zul \xCC\xCE\\Z\xCEr = 16.0, zul \xD6 = 9.2, "
                  "zul \xCC\xCE\\V\xCEr = 18.4 MN/m\xCE/2\xCEr\n"
                  "   Nachweis der Druck/Schub/Vergleichsspannung:  \xC0\xCE\\M\xCEr = 1.00\n"
                  "   Zul\x84ssige Spannungen LF HZ:  zul \xCC\xCE\\" "D\xCEr = 16.0, zul \xD6 = 9.2, zul \xCC\xCE\\V\xCEr = 18.4 MN/m\xCE/2\xCEr\n"
                  "   Nachweis der Druck/Zug/Schub/Vergleichsspannung:  \xC0\xCE\\M\xCEr = 1.50\n"
                  "   Zul\x84ssige Spannungen LF H:  zul \xCC\xCE\\" "D\xCEr = 9.3, zul \xCC\xCE\\Z\xCEr = 9.3, zul \xD6 = 5.4, "
                  "zul \xCC\xCE\\V\xCEr = 10.7 MN/m\xCE/2\xCEr\n");
    }
    Allowable_Stresses a;
    r.m.switches[2] = 0.0f;
    Member_Allowable_Stresses(&r.m, -2.0, 1, &a);
    EXPECT_EQ(a.on[0], 1);
    EXPECT_EQ(a.on[1], 0);  // allowable stress 0
    EXPECT_EQ(a.on[2], 0);  // switch off
    EXPECT_NEAR(a.stress[3], 18.4, 1e-5);

    Steel_Allowable_Plate p{};
    p.flags = 0x100 | 0x10;
    p.d = 1.2;
    const float allow[4][2] = {{14, 16}, {14, 16}, {8, 9}, {16, 18}};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 2; ++j) p.allow[i][j] = allow[i][j];
    Plate_Allowable_Stresses(&p, 2.0, 1, &a);
    EXPECT_EQ(a.on[0] + a.on[1] + a.on[2] + a.on[3], 2);
    EXPECT_DOUBLE_EQ(a.stress[0], 8.0);
    EXPECT_DOUBLE_EQ(a.stress[3], 9.0);
    Outputs out;
    Steel_Plate_Point_Check(&p, &h);
    Steel_Plate_Material_Text(p.d);
    EXPECT_EQ(out.text.text(),
              "   Nachweis der Druck/Vergleichsspannung:  \xC0\xCE\\M\xCEr = 1.50\n"
              "   Zul\x84ssige Spannungen LF H:  zul \xCC\xCE\\" "D\xCEr = 9.3, zul \xCC\xCE\\V\xCEr = 10.7 MN/m\xCE/2\xCEr\n"
              "   Material: Platte mit Spannungsnachweis:  d = 12.0 mm\n");
    // No stress check for other section kinds.
    r.m.sectionKind = 2;
    EXPECT_EQ(Steel_Member_Point_Values(&r.m, &h), 2);
    EXPECT_EQ(Member_Section_Text(&r.m, 0), 2);
}

TEST(SteelAllowable, MemberSectionTexts) {
    Outputs out;
    textstream::Temp_Stream list;
    Set_Member_List_File(list.f);
    Rectangle r;
    EXPECT_EQ(Member_Section_Text(&r.m, 0), 0);
    Set_Member_List_File(nullptr);
    EXPECT_EQ(list.text().substr(0, 40), "   Rechteck:  b = 20.0 cm,  d = 40.0 cm\n");
    r.m.sectionKind = 5;
    r.m.sectionType = -1;
    r.m.A = 0.08;
    r.m.Wo = r.m.Wu = 0.005;
    EXPECT_EQ(Member_Section_Text(&r.m, 0), 0);
    EXPECT_NE(out.text.text(), "");
}
