// The steel check of a steel beam through the chain: the beam example's beam given the
// E-modulus of steel in its section block as the input module writes it, the mesh generator's
// check points of the steel family, the DIN 18800 steel verification (kind 11) of the design
// module over 1.5 times load case 1, the detail print of the point at a quarter of the beam.
#include "beam_design.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Steel_Beam : Beam_Design_Folder {
    // The beam of the given kind (3 rectangle, 4 circle or ring, 1 downstand beam) with the
    // section h x b (m; circles: D and Di), E = 210 000 MN/m², nu = 0.3, alpha_T = 1.2e-5, a
    // detail point at s = 1 m; the chain and the design under the verification of the kind.
    void Design(int kind, double h, double b, int verification = 11) {
        const std::string ex = designtest::top() + "/examples/beam/";
        std::string qz = fetest::slurp(ex + "BALKXXQZ.EIN");
        std::vector<double> section(22, 0.0);
        section[1] = 2.1e8, section[2] = 0.3, section[3] = 1.2e-5;
        for (int end : {0, 7}) {
            section[size_t(4 + end)] = h, section[size_t(5 + end)] = b;
            for (int k = 7; k <= 10; ++k) section[size_t(k + end)] = 100;
        }
        ASSERT_TRUE(Replace_Value_Block(qz, "   4 21\n", {0, kind, 0, 0, 0}, section));
        const std::string none = "NACHWEISPUNKTE\n0\n0\n0\n0";
        const size_t at = qz.find(none);
        ASSERT_NE(at, std::string::npos);
        qz.replace(at, none.size(), "NACHWEISPUNKTE\n0\n1\n 1 1.0\n0\n0");
        ASSERT_EQ(Design_Input(qz, verification), 0) << file("BALK.ERF") << file("BALKnw.erf");
    }
};

// The number after the text, from position from on; NaN when the text is not there.
double After(const std::string& text, const std::string& key, size_t from = 0) {
    const size_t at = text.find(key, from);
    return at == std::string::npos ? std::nan("") : std::strtod(text.c_str() + at + key.size(), nullptr);
}

} // namespace

// A flat steel bar b x h = 3 x 30 cm standing on edge (the rectangle "Rechteck" of the input
// module), St 37 of DIN 18800 (grade 0, f_y = 240 MN/m² for t <= 40 mm, gamma_M = 1.1): the
// point at s = 1 m of the 4 m beam under 1.5 times load case 1 with the printed forces V and M. By hand:
// W = b h²/6 = 0.03 * 0.30²/6 = 4.5e-4 m³, sigma = M/W (MN/m², M in MNm), A = b h = 9e-3 m²,
// tau = 1.5 V/A; f_y,d = 240/1.1 = 218.18; U = max(sigma/f_y,d, tau/(f_y,d/sqrt 3),
// sigma_v/f_y,d) with sigma_v = max over the height of sqrt(sigma(z)² + 3 tau(z)²), sigma(z) =
// sigma 2z/h, tau(z) = tau (1 - (2z/h)²). The check point is a steel section, not a
// reinforced-concrete one: no reinforcement, no "Gesamtbewehrung".
TEST_F(Steel_Beam, AFlatSteelBarIsCheckedByItsBendingAndShearStresses) {
    Design(3, 0.30, 0.03);
    if (HasFatalFailure()) return;
    const std::string nwp = file("BALKnwp2.xtr");
    ASSERT_GE(nwp.size(), 1000u);
    EXPECT_EQ(int32_t(Le32(nwp, 0)), 2); // member kind: a steel section
    EXPECT_EQ(int32_t(Le32(nwp, 12)), 11); // section type: a flat bar
    const std::string oli = file("BALKNWLB.OLI");
    const size_t design = oli.find("Schnittgr\x94\xE1" "en:");
    ASSERT_NE(design, std::string::npos) << oli;
    EXPECT_EQ(oli.find("Gesamtbewehrung"), std::string::npos);
    const double N = After(oli, "Schnittgr\x94\xE1" "en:  N = ", design);
    const size_t v_at = oli.find(" = ", oli.find(",  ", design) + 3);
    const double V = std::strtod(oli.c_str() + v_at + 3, nullptr);
    const double M = After(oli, "M = ", design);
    ASSERT_FALSE(std::isnan(M)) << oli.substr(design, 400);
    EXPECT_NEAR(N, 0.0, 1e-9); // a plate carries no normal force
    ASSERT_GT(std::fabs(M), 5.0) << oli.substr(design, 400);
    ASSERT_GT(std::fabs(V), 1.0) << oli.substr(design, 400);
    const double W = 0.03 * 0.30 * 0.30 / 6, A = 0.03 * 0.30, fyd = 240 / 1.1;
    const double sigma = std::fabs(M) * 1e-3 / W, tau = 1.5 * std::fabs(V) * 1e-3 / A;
    double sv = 0;
    for (int i = 0; i <= 1000; ++i) {
        const double z = i / 1000.0;
        sv = std::max(sv, std::sqrt(std::pow(sigma * z, 2) + 3 * std::pow(tau * (1 - z * z), 2)));
    }
    const double U = std::max({sigma / fyd, tau / (fyd / std::sqrt(3.0)), sv / fyd});
    const size_t normal = oli.find("Normalspannungen (elast.):", design);
    const double smax = After(oli, "\\max\xCEr = ", normal), smin = After(oli, "\\min\xCEr = ", normal);
    EXPECT_NEAR(std::max(std::fabs(smax), std::fabs(smin)), sigma, 0.01 * sigma) << oli.substr(design, 1200);
    EXPECT_NEAR(smax, -smin, 0.01 * sigma);
    const double printed = After(oli, "Max. Ausnutzung:  U = ", design);
    EXPECT_NEAR(printed, U, 0.01 * U) << oli.substr(design, 1200);
    EXPECT_GT(U, 0.05);
}

// The same steel bar under a reinforced-concrete verification (kind 1): it is not designed as
// reinforced concrete; its point is marked "not determinable" with warning 6126, and the
// component is "bedingt durchgeführt".
TEST_F(Steel_Beam, ASteelBeamIsNotDesignedAsReinforcedConcrete) {
    Design(3, 0.30, 0.03, 1);
    if (HasFatalFailure()) return;
    const std::string erf = file("BALKnw.erf");
    EXPECT_NE(erf.find("#NO -6126  1 1 "), std::string::npos) << erf;
    EXPECT_NE(erf.find("Stahlquerschnitt, keine Stahlbetonbemessung"), std::string::npos) << erf;
    EXPECT_EQ(erf.find("Gesamtbewehrung"), std::string::npos) << erf;
    EXPECT_NE(file("BALK.RTI").find("STAT 2"), std::string::npos);
}

// A steel downstand beam ("Unterzug") works with the slab as one section that no steel section
// describes: its points are not determined (the check cannot build the section, U = -1 printed
// as not fulfilled), never checked as the web alone, never designed as reinforced concrete.
TEST_F(Steel_Beam, ALinkedSteelBeamIsNotDetermined) {
    Design(1, 0.30, 0.03);
    if (HasFatalFailure()) return;
    const std::string nwp = file("BALKnwp2.xtr");
    ASSERT_GE(nwp.size(), 1000u);
    EXPECT_EQ(int32_t(Le32(nwp, 0)), 2);
    EXPECT_EQ(int32_t(Le32(nwp, 12)), 99);
    const std::string oli = file("BALKNWLB.OLI");
    EXPECT_EQ(oli.find("Normalspannungen (elast.):"), std::string::npos) << oli;
    EXPECT_NE(oli.find("Max. Ausnutzung:  U = -1.000"), std::string::npos) << oli;
    EXPECT_EQ(oli.find("Nachweis erf\x81llt"), std::string::npos) << oli;
    EXPECT_NE(oli.find("Nachweis nicht erf\x81llt"), std::string::npos) << oli;
    EXPECT_NE(file("BALK.RTI").find("STAT 2"), std::string::npos);
}

// A steel tube D = 20 cm, Di = 18 cm ("Kreis(ring)" of the input module) under the DIN 18800
// check: the section block shows the tube "Rohr" (printed number 8) with r_a = 10 and r_i = 9 cm
// and the tube's values A = pi (10² - 9²) = 59.7 cm², I = pi (10⁴ - 9⁴)/4 = 2701.0 cm⁴; the method
// block prints the gamma_M = 1.10 the check divides by, f_y,d = 240/1.1 = 218.2 MN/m². By hand
// sigma = M R / I and U = sigma / f_y,d (the shear stress 2 V / A stays far below).
TEST_F(Steel_Beam, ATubeIsPrintedAsTubeWithTheFactorItIsCheckedWith) {
    Design(4, 0.20, 0.18);
    if (HasFatalFailure()) return;
    const std::string oli = file("BALKNWLB.OLI");
    const size_t section = oli.find(" Querschnittsbeschreibung\n");
    ASSERT_NE(section, std::string::npos) << oli;
    EXPECT_NE(oli.find("   Querschnitts-Typ 8:  Rohr\n"
                       "   Querschnittsgeometrie:  r\xCE\\a\xCEr = 10.0 cm,  r\xCE\\i\xCEr = 9.0 cm\n"
                       "   Querschnittswerte:  A = 59.7 cm\xCE/2\xCEr,  I\xCE\\m\xCEr = 2701.0 cm\xCE/4\xCEr\n",
                       section),
              std::string::npos)
        << oli.substr(section, 600);
    EXPECT_EQ(oli.find("Rundstahl"), std::string::npos);
    EXPECT_NE(oli.find("Elastischer Nachweis (El. 747):  \xC0\xCE\\M\xCEr = 1.10,", section), std::string::npos)
        << oli;
    const size_t design = oli.find("Schnittgr\x94\xE1" "en:");
    ASSERT_NE(design, std::string::npos) << oli;
    const double M = After(oli, "M = ", design);
    ASSERT_GT(std::fabs(M), 5.0) << oli.substr(design, 400);
    const double pi = std::acos(-1.0), I = pi * (0.1 * 0.1 * 0.1 * 0.1 - 0.09 * 0.09 * 0.09 * 0.09) / 4;
    const double sigma = std::fabs(M) * 1e-3 * 0.1 / I, fyd = 240 / 1.1;
    const size_t normal = oli.find("Normalspannungen (elast.):", design);
    EXPECT_NEAR(After(oli, "\\max\xCEr = ", normal), sigma, 0.005 * sigma) << oli.substr(design, 1200);
    EXPECT_NE(oli.find("/218.2 = ", design), std::string::npos) << oli.substr(design, 1200);
    const double printed = After(oli, "Max. Ausnutzung:  U = ", design);
    EXPECT_NEAR(printed, sigma / fyd, 0.005 * sigma / fyd) << oli.substr(design, 1200);
}

// A round steel bar D = 20 cm ("Kreis(ring)" of the input module without an inner diameter)
// under the EN 1993-1-1 check (kind 211) with its buckling lengths: the section block shows the
// round bar "Rundstahl" (printed number 10) with its diameter and its values A = pi 10^2 = 314.2
// cm2, I = pi 10^4 / 4 = 7854.0 cm4; the plate's member carries no normal force, so the buckling
// line states the relation that holds (N = 0 is not above 0).
TEST_F(Steel_Beam, ARoundBarPrintsItsGeometryAndTheBucklingRelationThatHolds) {
    Design(4, 0.20, 0.0, 211);
    if (HasFatalFailure()) return;
    const std::string oli = file("BALKNWLB.OLI");
    const size_t section = oli.find(" Querschnittsbeschreibung\n");
    ASSERT_NE(section, std::string::npos) << oli;
    EXPECT_NE(oli.find("   Querschnitts-Typ 10:  Rundstahl\n"
                       "   Querschnittsgeometrie:  d = 20.0 cm\n"
                       "   Querschnittswerte:  A = 314.2 cm\xCE/2\xCEr,  I\xCE\\m\xCEr = 7854.0 cm\xCE/4\xCEr\n",
                       section),
              std::string::npos)
        << oli.substr(section, 600);
    const size_t design = oli.find("Schnittgr\x94\xE1" "en:  N = 0.00 kN");
    ASSERT_NE(design, std::string::npos) << oli;
    EXPECT_NE(oli.find("   Knicken:  N = 0.00 kN \xF2 0,  Nachweis nicht erforderlich !!!\n", design), std::string::npos)
        << oli.substr(design, 1200);
    EXPECT_EQ(oli.find("kN > 0,"), std::string::npos) << oli;
}
