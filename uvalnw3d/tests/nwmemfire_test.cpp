// The fire verifications of members through the chain of the beam example (mesh generator, FE
// calculation, design module), as the engineer reads them: the settings of a verification of
// kind 71 or 81 in its print, the column fire resistance of a circular section by EN 1992-1-2
// Table 5.2a and equation (5.7) against the hand capacity, and the point messages that name why
// a point of a fire verification has no result.
#include "beam_design.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <string>

namespace {

struct Member_Fire : Beam_Design_Folder {
    // The component's snapshot of the national annex (EC 2 standard parameters: alpha_cc = 1.0),
    // as kwint writes it beside the input.
    void Copy_Standard_Annex() {
        std::filesystem::copy_file(designtest::top() + "/examples/DATA/NAD/Standard.NAD", dir + "/BALK_EC2.NAD",
                                   std::filesystem::copy_options::overwrite_existing);
    }
};

// The component input with detail points at the support (s = 0) and in the middle (s = 2 m) of
// the beam.
std::string With_Detail_Points(std::string qz) {
    const std::string none = "NACHWEISPUNKTE\n0\n0\n0\n0";
    const size_t at = qz.find(none);
    if (at == std::string::npos) return "";
    return qz.replace(at, none.size(), "NACHWEISPUNKTE\n0\n2\n 1 0.0\n 1 2.0\n0\n0");
}

// The number after a text, from position from on; NaN when the text is not there.
double After(const std::string& text, const std::string& key, size_t from = 0) {
    const size_t at = text.find(key, from);
    return at == std::string::npos ? std::nan("") : std::strtod(text.c_str() + at + key.size(), nullptr);
}

// The bending capacity of the circle D = 40 cm with 32 bars of A_s / 32 on the bar circle of
// radius 15 cm (axis distance 5 cm) under N = 0, by hand: C30/37 with the parabola-rectangle law
// (f_cd = 20 MN/m², 2 and 3.5 per mille), B500 with f_yd = 434.8 and f_td = 525 / 1.15 = 456.5
// MN/m² at 25 per mille (E_s = 200000); the strain planes of the limits (25 per mille at the
// lowest bar, -3.5 per mille at the top) walked until N = 0, the concrete integrated in thin
// strips of the circle. kNm; 0 without bars.
double Circle_MRd(double As) {
    const double R = 0.20, r1 = 0.15, fcd = 20e3, fyd = 500e3 / 1.15, ftd = 525e3 / 1.15, Es = 2e8;
    const double eyd = fyd / Es, depth = R + r1;
    const auto concrete = [&](double e) {
        if (e >= 0) return 0.0;
        if (e <= -0.002) return -fcd;
        const double x = 1 + e / 0.002;
        return -fcd * (1 - x * x);
    };
    const auto steel = [&](double e) {
        const double a = std::fabs(e), s = a <= eyd ? Es * a : fyd + (ftd - fyd) * (a - eyd) / (0.025 - eyd);
        return e < 0 ? -s : s;
    };
    const auto forces = [&](double t, double* M) {
        const double et = t <= 1 ? -0.0035 * t : -0.0035, eb = t <= 1 ? 0.025 : 0.025 * (2 - t);
        const auto strain = [&](double z) { return et + (eb - et) * z / depth; };
        double N = 0, m = 0;
        const int n = 4000;
        for (int i = 0; i < n; ++i) {
            const double z = (i + 0.5) * 2 * R / n, w = 2 * std::sqrt(std::max(0.0, R * R - (z - R) * (z - R)));
            const double F = concrete(strain(z)) * w * 2 * R / n;
            N += F, m += F * (z - R);
        }
        for (int k = 0; k < 32; ++k) {
            const double z = R + r1 * std::sin(k * std::numbers::pi / 16), F = steel(strain(z)) * As * 1e-4 / 32;
            N += F, m += F * (z - R);
        }
        *M = m;
        return N;
    };
    if (As <= 0) return 0;
    double lo = 0, hi = 2, M = 0;
    for (int i = 0; i < 60; ++i) {
        const double t = 0.5 * (lo + hi);
        (forces(t, &M) > 0 ? lo : hi) = t;
    }
    forces(0.5 * (lo + hi), &M);
    return M;
}

} // namespace

// The beam of the example with a circular section D = 40 cm (axis distance 5 cm), EN 1992-1-2
// (kind 81), column length in fire 3 m: the column fire resistance by Table 5.2a for R 90
// (setting 1 = 2) and by equation (5.7) for R 60 (setting 1 = 3). It passed no point before (the
// verification took a circle's inner-ring axis distance of 1.5 cm): now the run is clean (STAT 1,
// no point message). Hand values of the admissible utilisation (D = 400 mm, a = 50 mm): Table 5.2a,
// R 90, b_min/a 300/45 at mu_fi = 0.5 and 350/53 at 0.7: the axis distance holds up to 0.625, on
// the grid 0.624, 0.7 x 0.624 = 0.437; equation (5.7) on the effective length in fire as the
// member gives it (l0,fi = 3 m, printed as such): R_a = 32, R_l = 9.6 (5 - 3) = 19.2, R_b = 36,
// R_n = 12 and R_eta,fi >= 14.6 at mu_fi = 0.70 (f_cd = 20): R >= 109 min, R 60 holds at 0.70:
// 0.7 x 0.70 = 0.490. The points' utilisation is M_Ed / M_Rd with the hand capacity of the
// reinforcement the print names; it reaches the admissible value with it, not with 1 cm² less
// (the verification raises by 1 cm² and then by 0.1 cm²). The print names the settings of the
// verification (method, class, length) and each point's check, class and utilisation.
TEST_F(Member_Fire, ACircularColumnPassesItsFireResistanceWhereTheHandValueAllowsIt) {
    const struct {
        const char* settings;
        int cls;
        double admissible;
        const char *echo, *check;
    } rows[] = {
        {"2 0 0", 2, 0.7 * 0.624, "Tabelle 5.2a:  FWK  R 90  , l\xCE\\0,fi\xCEr = 3.00 m\n",
         "Feuerwiderstand:  Tabelle 5.2a,  FWK R 90,  l\xCE\\0,fi\xCEr = 3.00 m,  A\xCE\\s\xCEr = "},
        {"3 0 0", 1, 0.7 * 0.70, "Gleichung (5.7):  FWK  R 60  , l\xCE\\0,fi\xCEr = 3.00 m\n",
         "Feuerwiderstand:  Gleichung (5.7),  FWK R 60,  l\xCE\\0,fi\xCEr = 3.00 m,  A\xCE\\s\xCEr = "},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.settings);
        Beam_Section_Block circle;
        circle.kind = 4, circle.h = 0.40, circle.b = 0;
        const std::string qz = With_Detail_Points(Fire_Beam_Input(4, row.cls, 3.0, circle, {}));
        ASSERT_FALSE(qz.empty());
        Copy_Standard_Annex();
        ASSERT_EQ(Design_Input(qz, 81, row.settings), 0) << file("BALK.ERF");
        EXPECT_NE(file("BALK.RTI").find("STAT 1\nHIST Bemessung durchgef\x81hrt\n"), std::string::npos)
            << file("BALK.RTI") << file("BALKnw.erf");
        EXPECT_FALSE(has("BALKnw.erf")) << file("BALKnw.erf");
        const std::string oli = file("BALKNWLB.OLI");
        EXPECT_EQ(oli.find("nicht ermittelbar"), std::string::npos) << oli;
        // The settings of the verification, at each point.
        EXPECT_EQ(designtest::count_of(oli, "Biegebemessung (Brandschutz): Bewehrungstyp"), 2) << oli;
        EXPECT_EQ(designtest::count_of(oli, row.echo), 2) << oli;
        for (const char* at : {"Stab 1 bei s = 0.00 m", "Stab 1 bei s = 2.00 m"}) {
            SCOPED_TRACE(at);
            const size_t point = oli.find(at);
            ASSERT_NE(point, std::string::npos) << oli;
            const size_t line = oli.find(row.check, point);
            ASSERT_NE(line, std::string::npos) << oli.substr(point);
            const double As = After(oli, row.check, point);
            const double M = std::fabs(After(oli, "Bemessungsschnittgr\x94\xE1" "en:  M\xCE\\Ed\xCEr = ", point));
            const double u = After(oli, "Ausnutzung:  u = ", line);
            const double admissible = After(oli, "zul u = 0.7\xCE/.\xCEr\xC6\xCE\\fi\xCEr = 0.7\xCE/.\xCEr", line);
            EXPECT_NEAR(0.7 * admissible, row.admissible, 0.0006) << oli.substr(line, 600);
            // The utilisation by hand with the printed reinforcement and the one step less.
            const double hand = M / Circle_MRd(As);
            EXPECT_NEAR(u, std::min(hand, row.admissible), 0.005 * hand + 0.0006) << As << " cm2\n" << oli.substr(line, 600);
            EXPECT_LE(hand, 1.005 * row.admissible + 0.001) << As;
            EXPECT_GT(M / std::max(Circle_MRd(As - 1.0), 1e-9), row.admissible) << As;
            EXPECT_NE(oli.find("\xCE" "bNachweis erf\x81llt\xCEr\n", line), std::string::npos) << oli.substr(line, 600);
            // The summary carries the reinforcement of the check.
            EXPECT_NEAR(After(oli, "Gesamtbewehrung:  A\xCE\\sa\xCEr = ", line), As, 0.006);
        }
        if (row.cls == 1) {
            // Equation (5.7) at the admissible load level with the point's reinforcement, with
            // f_cd = 20 MN/m² of the annex's alpha_cc = 1.0.
            EXPECT_NE(oli.find("f\xCE\\cd\xCEr = 20.00 N/mm\xFD"), std::string::npos) << oli;
            // R = 120 ((R_eta,fi + 99.2) / 120)^1.8 between 109 and 120 min: class R 90.
            EXPECT_NE(oli.find("\x88  Feuerwiderstandsklasse R 90\n"), std::string::npos) << oli;
        } else {
            EXPECT_NE(oli.find("Tabelle 5.2a bei \xC6\xCE\\fi\xCEr = 0.624:  b\xCE\\min\xCEr = 331 mm \xF3 400 mm,  a = 50 mm \xF3 50 mm"
                               "  \x88  Feuerwiderstandsklasse R 90\n"),
                      std::string::npos)
                << oli;
        }
        std::filesystem::remove(dir + "/BALKNWLB.OLI");
    }
}

// The rectangular beam (30 x 50 cm) under the same verification names its settings too: the
// material, "(Brandschutz)" and, after its basic reinforcement, the method with its class and
// column length.
TEST_F(Member_Fire, ABeamInAFireVerificationPrintsItsSettings) {
    const std::string qz = With_Detail_Points(Fire_Beam_Input(4, 2, 3.0, {}, {}));
    ASSERT_FALSE(qz.empty());
    Copy_Standard_Annex();
    ASSERT_EQ(Design_Input(qz, 81, "2 0 0"), 0) << file("BALK.ERF");
    const std::string oli = file("BALKNWLB.OLI");
    const size_t block = oli.find(" Nachweis 1:  Biegung\n");
    ASSERT_NE(block, std::string::npos) << oli;
    const size_t end = oli.find("Ergebnisse der Lastkombinationen", block);
    ASSERT_NE(end, std::string::npos) << oli;
    const std::string settings = oli.substr(block, end - block);
    EXPECT_NE(settings.find("Material: C30/37"), std::string::npos) << settings;
    EXPECT_NE(settings.find("Biegebemessung (Brandschutz): Bewehrungstyp"), std::string::npos) << settings;
    const size_t basic = settings.find("Grundbewehrung: A\xCE\\s0o\xCEr");
    ASSERT_NE(basic, std::string::npos) << settings;
    EXPECT_NE(settings.find(" Tabelle 5.2a:  FWK  R 90  , l\xCE\\0,fi\xCEr = 3.00 m\n", basic), std::string::npos) << settings;
    EXPECT_NE(oli.find("Feuerwiderstand:  Tabelle 5.2a,  FWK R 90,  l\xCE\\0,fi\xCEr = 3.00 m,  A\xCE\\s\xCEr = ", end),
              std::string::npos)
        << oli;
}

// A fire verification whose points have no result says why, in the point protocol <id>nw.erf
// with the catalogue's text beside each number: a member saved before the member sheet offered
// its fire request (its record carries no fire settings) or with the request switched off:
// -6127 "keine Brandbemessung" and where to switch it on, in place of -6105; DIN 1045-1 (kind 71,
// DIN 4102-22 Table 31) without the column length in fire: -6128 "Ersatzlänge ... unbekannt" in
// place of -6107, and the detail print of the point gives the check's own message.
TEST_F(Member_Fire, APointWithoutFireResultNamesWhy) {
    const struct {
        const char* what;
        std::string qz;
        int kind;
        const char *settings, *number, *text;
    } rows[] = {
        {"older record", Example_Beam_Design_Input(4), 81, "2 0 0", "#NO -6127 ", "keine Brandbemessung: der Stab fordert sie nicht an."},
        {"request switched off", Fire_Beam_Input(4, 2, 3.0, {}, {}, false), 81, "3 0 0", "#NO -6127 ",
         "den Schalter \"Brandbemessung\" einschalten"},
        {"DIN 1045-1 without the column length", Fire_Beam_Input(1, 2, 0.0, {}, {}), 71, "2 0 0", "#NO -6128 ",
         "Feuerwiderstand: die Ersatzl\x84nge der St\x81tze im\nBrandfall ist unbekannt"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const std::string qz = With_Detail_Points(row.qz);
        ASSERT_FALSE(qz.empty());
        Copy_Standard_Annex();
        ASSERT_EQ(Design_Input(qz, row.kind, row.settings), 0) << file("BALK.ERF");
        EXPECT_NE(file("BALK.RTI").find("STAT 2"), std::string::npos) << file("BALK.RTI");
        const std::string erf = file("BALKnw.erf");
        EXPECT_GE(designtest::count_of(erf, row.number), 2) << erf;
        EXPECT_EQ(erf.find("#NO -6105 "), std::string::npos) << erf;
        EXPECT_EQ(erf.find("#NO -6107 "), std::string::npos) << erf;
        // Each entry: its number line, then its text with the values filled in.
        const size_t entry = erf.find(row.number);
        ASSERT_NE(entry, std::string::npos) << erf;
        const size_t text = erf.find('\n', entry) + 1;
        EXPECT_EQ(erf.compare(text, 26, "Nachweis 1, Lastkollektiv "), 0) << erf;
        EXPECT_NE(erf.find("Stab 1 bei s = ", text), std::string::npos) << erf;
        EXPECT_NE(erf.find(row.text, text), std::string::npos) << erf;
        if (row.kind == 71) {
            const std::string oli = file("BALKNWLB.OLI");
            EXPECT_NE(oli.find("Feuerwiderstand:  DIN 4102-22, Tabelle 31,  FWK R 30,  l\xCE\\col,fi\xCEr = 0.00 m"), std::string::npos)
                << oli;
            EXPECT_NE(oli.find("   Feuerwiderstand: Ersatzl\x84nge der St\x81tze im Brandfall unbekannt !\n"
                               "   Feuerwiderstandsklasse nicht ermittelbar !!\n"),
                      std::string::npos)
                << oli;
            EXPECT_NE(oli.find("DIN 4102-22, Tabelle 31:  FWK  R 30  , l\xCE\\col,fi\xCEr = 0.00 m\n"), std::string::npos) << oli;
        }
        for (const char* f : {"BALKnw.erf", "BALKnw.rti", "BALKNWLB.OLI", "BALK.ERF"}) std::filesystem::remove(dir + "/" + f);
    }
}
