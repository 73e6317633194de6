// The sheet "Stabbezogene Nachweisparameter" by script: the register shown, the default k_red,
// the stores of OK, of the material button and of the selective confirmation, the folding
// sections, the computed values of the registers (buckling, charring, k_mod) and the structure's
// settings, which only a confirmation keeps; and the sheet's pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "kwint/geometry/tests/geo_fixture.h"
#include "kwint/loads/kwpscstore.h"
#include "kwint/memberdata/kwtimbrec.h"
#include "kwint/memberdata/kwtimbset.h"
#include "kwint/memberdata/kwtimbsheet.h"
#include "kwint/memberdata/tests/timber_fixture.h"
#include "kwint/positions/tests/script_events.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemoextr/editors/nchwglob.h"
#include "vemowin/gfx.h"

namespace {

const std::string Shown = "sheet Stabbezogene Nachweisparameter\n";

// What the view areas show while the sheet is edited: the texts with their screen places and
// colours, and pixel counts of a colour in a rectangle (the most seen).
struct Seen_Text {
    std::string text;
    int x, y, colour;
};
std::vector<Seen_Text> seen;
int probe_rect[4];
uint32_t probe_rgb = 0;
int probe_max = -1;
void Look() {
    seen.clear();
    for (int n = 0; n < VIEW_AREA_COUNT; ++n) {
        const ViewAreaSlot* s = View_Area_Used(n);
        int ox = 0, oy = 0;
        if (!s || !View_Area_Content_Origin(n, &ox, &oy)) continue;
        for (const ViewAreaItem* it = s->first; it; it = it->next)
            if (it->kind == 1 && it->text) seen.push_back({it->text, ox + it->x1, oy + it->y1, it->colour});
    }
    int c = 0;
    for (int y = probe_rect[1]; y <= probe_rect[3]; ++y)
        for (int x = probe_rect[0]; x <= probe_rect[2]; ++x)
            c += plat::Gfx_Pixel(x, y) == probe_rgb;
    if (c > probe_max) probe_max = c;
}
const Seen_Text* Find(const std::string& text) {
    for (const Seen_Text& s : seen)
        if (s.text == text) return &s;
    return nullptr;
}
int Count_Seen(const std::string& text) {
    int n = 0;
    for (const Seen_Text& s : seen)
        n += s.text == text;
    return n;
}

class TimberSheet : public GeoTest {
  protected:
    int l = 0, t = 0, h = 0;
    // The structure's settings of the run, given back after each test.
    NchwGlobalSettings settings;
    Ec5_Deflection_Limits limits;
    void SetUp() override {
        GeoTest::SetUp();
        settings = Nchw_Settings(), limits = Ec5_Limits();
        Application(220);
        setenv("VEMO_PROGRAMPATH", SUITE_BINARY_DIR "/kwint", 1);
        plat::Reset_Current_Object();
        Reset_Timber_Sheet_Run();
        Nchw_Settings() = NchwGlobalSettings();
        Ec5_Limits() = Ec5_Deflection_Limits();
        Set_Frame_Member_Lengths(4, 4, 0);
        h = std::min(NPIXEL_Y - 100, 700);
        l = NPIXEL_X / 2 - 465 / 2, t = NPIXEL_Y / 2 - h / 2;
        probe_max = -1, probe_rgb = 0;
        probe_rect[0] = probe_rect[1] = probe_rect[2] = probe_rect[3] = 0;
        seen.clear();
    }
    void TearDown() override {
        Activate_Call_Allways_Function(0);
        Define_Call_Allways_Function(nullptr);
        Set_Timber_Copy_Selection(0, nullptr);
        Nchw_Settings() = settings, Ec5_Limits() = limits;
        unsetenv("VEMO_PROGRAMPATH");
        GeoTest::TearDown();
    }
    std::string Ok() const { return Click(l + 436, h + t - 17); }
    std::string Cancel() const { return Click(l + 23, h + t - 17); }
    std::string Selective() const { return Click(l + 406, h + t - 17); }
    std::string Material_Button() const { return Click(l + 428, t + 43); }
    static std::string Name(const std::string& text) { return "click \"" + text + "\"\n"; }
    // Only the sections from `from` on open (the others above them closed), in both registers.
    static void Open_From(int from) {
        for (int k = 0; k < 5; ++k)
            Set_Timber_Sheet_Section(1, k, k >= from), Set_Timber_Sheet_Section(0, k, k >= from);
    }
    // look: the probe runs on every pass of the sheet's event wait, so that it sees each state
    // the sheet shows between two events, however slowly the program runs.
    int Edit(Frame_Section* s, const std::string& script, bool look = false) {
        if (look) Define_Call_Allways_Function(Look), Activate_Call_Allways_Function(1);
        Script(Shown + script);
        const int r = Edit_Timber_Member_Params(s);
        Activate_Call_Allways_Function(0);
        Define_Call_Allways_Function(nullptr);
        return r;
    }
};

} // namespace

TEST_F(TimberSheet, DefaultKRedOfTheSection) {
    using timbertest::Rect;
    struct Case {
        double h, b;
        int shape;
        double k_red;
    } cases[] = {{40, 10, 0, 0.7}, {41, 10, 0, 1.0}, {10, 40, 0, 0.7}, {10, 41, 0, 1.0},
                 {40, 10, 3, 1.0}};
    for (const Case& c : cases) {
        Frame_Section s = Rect(c.h, c.b);
        s.timber_shape = c.shape;
        EXPECT_EQ(Timber_Default_K_Red(&s), c.k_red) << c.h << " x " << c.b << " shape " << c.shape;
    }
    // A haunch whose end is too slender.
    Frame_Section s = Rect(40, 10);
    s.haunched = 1, s.end[0] = 41;
    EXPECT_EQ(Timber_Default_K_Red(&s), 1.0);
    // The opening takes it, and register 2 shows it as the automatic k_red.
    Frame_Section r = Rect(40, 10);
    EXPECT_EQ(Edit(&r, Name("DIN 1052:2008") + Ok()), 1);
    EXPECT_EQ(Timber_Sheet_Default_K_Red(), 0.7);
    EXPECT_EQ(r.din.k_red, 0.7);
    Frame_Section o = Rect(41, 10);
    o.din.k_red = 0.7;
    EXPECT_EQ(Edit(&o, Ok()), 1);
    EXPECT_EQ(o.din.k_red, 1.0);
}

TEST_F(TimberSheet, FirstOpeningShowsEurocode5ThenTheLastRegister) {
    Frame_Section s = timbertest::Rect(40, 10);
    EXPECT_EQ(Edit(&s, Ok()), 1);
    EXPECT_EQ(Timber_Sheet_Register(), 3);
    EXPECT_EQ(Edit(&s, Name("DIN 1052:88") + "sleep 100\n" + Cancel()), 0);
    EXPECT_EQ(Timber_Sheet_Register(), 1);
    EXPECT_EQ(Edit(&s, Ok()), 1);
    EXPECT_EQ(Timber_Sheet_Register(), 1);
}

// The material button stores what OK stores and answers 2.
TEST_F(TimberSheet, MaterialButtonStoresAsOk) {
    Frame_Section a = timbertest::Rect(40, 10), b = a;
    Open_From(3);
    const std::string change = Name("Tragf\xC3\xA4higkeitsnachweis f\xC3\xBChren");
    EXPECT_EQ(Edit(&a, change + Ok()), 1);
    EXPECT_EQ(Edit(&b, change + Material_Button()), 2);
    EXPECT_EQ(a.ec5.uls_check, 0);
    EXPECT_EQ(b.ec5.uls_check, 0);
    EXPECT_EQ(std::memcmp(&a.ec5, &b.ec5, sizeof a.ec5), 0);
    EXPECT_EQ(std::memcmp(&a.din, &b.din, sizeof a.din), 0);
    // Cancel stores nothing.
    Frame_Section c = timbertest::Rect(40, 10);
    EXPECT_EQ(Edit(&c, change + Cancel()), 0);
    EXPECT_EQ(c.ec5.uls_check, 1);
}

// Only "Register DIN 1052:88", without "inklusive omega-Wert": the switches are rewritten (other
// bits cleared), omega and everything else stay.
TEST_F(TimberSheet, SelectiveDin88WithoutOmega) {
    Frame_Section s = timbertest::Rect(40, 10);
    s.din88_checks = 3 | 8, s.din88_omega = 2.5;
    Open_From(3);
    const std::string auswahl = "sheet Auswahl\n" + Name("inklusive \xC3\xB0-Wert") +
                                Name("Register DIN 1052:2008") + Name("Register Eurocode 5") +
                                "click \"OK\"\n";
    EXPECT_EQ(Edit(&s, Name("DIN 1052:88") + Name("\xC3\xB0-Verfahren anwenden") +
                           Name("Nachweis f\xC3\xBCr Querkraft") + "field \"mit \xC3\xB0 =\" 1.8\n" +
                           Name("DIN 1052:2008") + Name("Tragf\xC3\xA4higkeitsnachweis f\xC3\xBChren") +
                           Selective() + auswahl),
              1);
    EXPECT_EQ(Timber_Sheet_Selective(), 1);
    EXPECT_EQ(s.din88_checks, 1 + 4);
    EXPECT_EQ(s.din88_omega, 2.5);
    EXPECT_EQ(s.din.uls_check, 1);
    const int* f = Timber_Selection_Flags();
    EXPECT_EQ(f[TIMBER_COPY_DIN88], 1);
    EXPECT_EQ(f[TIMBER_COPY_DIN88_OMEGA], 0);
    EXPECT_EQ(f[TIMBER_COPY_DIN], 0);
    // The flags stay for the next selective confirmation; a plain OK stores all.
    EXPECT_EQ(Edit(&s, Name("DIN 1052:88") + "field \"mit \xC3\xB0 =\" 1.8\n" + Ok()), 1);
    EXPECT_EQ(Timber_Sheet_Selective(), 0);
    EXPECT_EQ(s.din88_omega, 1.8);
}

// The notches go with either register; a fire group under an unticked register does nothing.
TEST_F(TimberSheet, SelectiveNotchesAndGreyedFireRows) {
    Frame_Section s = timbertest::Rect(40, 10);
    s.din.notch_start = 0;
    // Eurocode 5 register: a start notch; only "Einkerbungen" under "Register Eurocode 5".
    const std::string auswahl = "sheet Auswahl\n" + Name("Register DIN 1052:88") +
                                Name("Register DIN 1052:2008") + "click \"OK\"\n";
    Open_From(5);
    EXPECT_EQ(Edit(&s, Name("Nachweis f\xC3\xBCr diesen Stab aktivieren") + Selective() + auswahl,
                   false),
              1);
    EXPECT_EQ(s.ec5.fire_check, 1);
    // DIN fire switched on in register 2, stored selectively with "Register DIN 1052:2008"
    // unticked but its "Brandschutznachweis" ticked: the greyed row does not act.
    EXPECT_EQ(Edit(&s, Name("DIN 1052:2008") + Name("Nachweis f\xC3\xBCr diesen Stab aktivieren") +
                           Selective() + "sheet Auswahl\nclick \"OK\"\n"),
              1);
    EXPECT_EQ(s.din.fire_check, 0);
    EXPECT_EQ(Timber_Selection_Flags()[TIMBER_COPY_DIN_FIRE], 1);
}

TEST_F(TimberSheet, StartNotchSummaryAndTheFoldingSign) {
    Frame_Section s = timbertest::Rect(40, 10);
    s.din.notch_start = 1, s.din.notch_depth_start = 2.5;
    Set_Timber_Sheet_Section(1, 0, 0);
    Set_Timber_Sheet_Section(1, 1, 0);
    EXPECT_EQ(Edit(&s, Cancel(), true), 0);
    const Seen_Text* title = Find("Einkerbungen");
    ASSERT_NE(title, nullptr);
    EXPECT_NE(Find("am Stabanfang"), nullptr);
    EXPECT_EQ(Count_Seen("am Stabanfang"), 2); // the summary and the label over the left picture
    EXPECT_EQ(Count_Seen("keine"), 1);         // under the right picture
    const Seen_Text* e = Find("e =               cm");
    ASSERT_NE(e, nullptr);
    const Seen_Text* none = Find("keine");
    EXPECT_LT(e->x, none->x);
    // The sign left of the title closes the section; the summary stays.
    const int sx = title->x - 13, sy = title->y - 4;
    EXPECT_EQ(Edit(&s, Click(sx, sy) + Cancel(), true), 0);
    EXPECT_EQ(Count_Seen("am Stabanfang"), 1);
    EXPECT_EQ(Find("keine"), nullptr);
    EXPECT_NE(Find("Einkerbungen"), nullptr);
    // Closed it stays for the next opening; a click opens it again.
    EXPECT_EQ(Edit(&s, Cancel(), true), 0);
    EXPECT_EQ(Count_Seen("am Stabanfang"), 1);
    EXPECT_EQ(Edit(&s, Click(sx, sy) + Cancel(), true), 0);
    EXPECT_EQ(Count_Seen("am Stabanfang"), 2);
}

// Buckling about n off: k_c,z 1.0 in the record. On with the automatic factor: EN 1995-1-1
// (6.26) for C24 (f_c,0,k 21, E_0,05 = 2/3 11000 = 7333 N/mm²), 10 cm wide, l_ef = 4 m:
// lambda_z = 400 / (10 / sqrt 12) = 138.56, lambda_rel = 138.56 / pi sqrt(21 / 7333) = 2.3602,
// k = 0.5 (1 + 0.2 (2.3602 - 0.3) + 2.3602²) = 3.4913, k_c = 1 / (k + sqrt(k² - lambda_rel²))
// = 0.16491.
TEST_F(TimberSheet, BucklingAboutN) {
    Frame_Section s = timbertest::Rect(40, 10);
    s.ec5.buckling_n = 1, s.ec5.kcz_auto = 0, s.ec5.k_c_z = 0.5;
    Open_From(3);
    EXPECT_EQ(Edit(&s, Name("Knicksicherheit um n-Achse") + Ok()), 1);
    EXPECT_EQ(s.ec5.buckling_n, 0);
    EXPECT_EQ(s.ec5.k_c_z, 1.0);
    EXPECT_EQ(Edit(&s, Name("Knicksicherheit um n-Achse") + Name("k     nach EC5 (6.26)") + Ok()), 1);
    EXPECT_EQ(s.ec5.kcz_auto, 1);
    EXPECT_NEAR(s.ec5.l_ef_n, 4.0, 1e-12);
    const double lambda = 400 / (10 / std::sqrt(12.0));
    const double rel = lambda / 3.141592653589793 * std::sqrt(s.ec5.f_c_0_k / s.ec5.e_0_05);
    const double k = 0.5 * (1 + 0.2 * (rel - 0.3) + rel * rel);
    EXPECT_NEAR(s.ec5.k_c_z, 1 / (k + std::sqrt(k * k - rel * rel)), 1e-9);
    EXPECT_NEAR(s.ec5.f_c_0_k, 21, 1e-9);
    EXPECT_NEAR(s.ec5.e_0_05, 11000.0 * 2 / 3, 1e-9);
    EXPECT_NEAR(s.ec5.k_c_z, 0.16491, 5e-5);
}

// Charring depth t_f x beta_n at 30 minutes.
TEST_F(TimberSheet, CharringDepthByKind) {
    struct Case {
        const char* tab;
        int kind, beech;
        double depth;
    } cases[] = {{"Eurocode 5", 1, 1, 2.40}, {"Eurocode 5", 1, 0, 1.65},
                 {"DIN 1052:2008", 2, 1, 2.10}, {"DIN 1052:2008", 3, 1, 2.40},
                 {"DIN 1052:2008", 1, 0, 1.50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tab) + " kind " + std::to_string(c.kind));
        Open_From(5);
        Frame_Section s = timbertest::Rect(40, 10, c.kind, 0);
        s.din.fire_check = s.ec5.fire_check = 1;
        s.din.charring_depth = s.ec5.charring_depth = 0;
        s.din.hardwood_beech = s.ec5.hardwood_beech = c.beech;
        EXPECT_EQ(Edit(&s, Name(c.tab) + Ok()), 1);
        const double d = std::string(c.tab) == "Eurocode 5" ? s.ec5.charring_depth : s.din.charring_depth;
        EXPECT_NEAR(d, c.depth, 1e-9);
    }
    // "Sonstige" chosen in the sheet.
    Open_From(5);
    Frame_Section s = timbertest::Rect(40, 10, 1, 0);
    s.ec5.fire_check = 1, s.ec5.hardwood_beech = 1;
    // The row is below the area's lower edge: the wheel over the area scrolls it up.
    const std::string scroll = "mouse " + std::to_string(l + 200) + " " + std::to_string(t + 200) +
                               "\nwheel -10\nsleep 100\n";
    EXPECT_EQ(Edit(&s, Name("Eurocode 5") + scroll + Name("Sonstige") + Ok()), 1);
    EXPECT_EQ(s.ec5.hardwood_beech, 0);
    EXPECT_NEAR(s.ec5.charring_depth, 1.65, 1e-9);
}

// Service class 3 "nach Norm": k_mod 0.50 .. 0.90, k_def 2.00; a typed value goes back to the
// code's once the box is ticked again. Cancel gives the structure's settings back.
TEST_F(TimberSheet, ModificationFactorsAfterTheCode) {
    NchwGlobalSettings& g = Nchw_Settings();
    Frame_Section s = timbertest::Rect(40, 10);
    EXPECT_EQ(Edit(&s, Name("DIN 1052:2008") + "choose \"3\"\n" + Ok()), 1);
    EXPECT_EQ(g.service_class, 2);
    const double wet[5] = {0.5, 0.55, 0.65, 0.7, 0.9};
    for (int k = 0; k < 5; ++k)
        EXPECT_DOUBLE_EQ(g.kmod[k], wet[k]) << k;
    EXPECT_DOUBLE_EQ(g.kdef, 2.0);
    // Unticked, 0.75 for "lang", ticked again: 0.55 for class 3 (0.70 for class 2).
    EXPECT_EQ(Edit(&s, Name("DIN 1052:2008") + Name("Modifikationsbeiwerte nach Norm") +
                           "field \"lang\" 0.75\n" + Name("Modifikationsbeiwerte nach Norm") +
                           "choose \"2\"\n" + Ok()),
              1);
    EXPECT_EQ(g.timber_kmod_standard, 1);
    EXPECT_DOUBLE_EQ(g.kmod[1], 0.70);
    EXPECT_DOUBLE_EQ(g.kdef, 0.8);
    // Typed and kept with the box off.
    EXPECT_EQ(Edit(&s, Name("DIN 1052:2008") + Name("Modifikationsbeiwerte nach Norm") +
                           "field \"lang\" 0.75\n" + Ok()),
              1);
    EXPECT_EQ(g.timber_kmod_standard, 0);
    EXPECT_DOUBLE_EQ(g.kmod[1], 0.75);
    // Cancel: class, factors and the Eurocode 5 limits as they were before the sheet.
    Ec5_Limits().limits_from_nad = 1;
    const NchwGlobalSettings before = g;
    EXPECT_EQ(Edit(&s, Name("DIN 1052:2008") + "choose \"3\"\n" + Name("Modifikationsbeiwerte nach Norm") +
                           Name("Eurocode 5") + Name("Grenzwerte f\xC3\xBCr Verformungen entspr. NAD") +
                           Cancel()),
              0);
    EXPECT_EQ(g.service_class, before.service_class);
    EXPECT_EQ(g.timber_kmod_standard, 0);
    EXPECT_DOUBLE_EQ(g.kmod[1], 0.75);
    EXPECT_EQ(Ec5_Limits().limits_from_nad, 1);
}

// A DIN 1052:2008 material in register 1: the four-line warning in red.
TEST_F(TimberSheet, Din88WarningForANewMaterial) {
    Frame_Section s = timbertest::Rect(40, 10);
    EXPECT_EQ(Edit(&s, Name("DIN 1052:88") + Cancel(), true), 0);
    const Seen_Text* w = Find("Er kann nicht nach DIN 1052:88 nachgewiesen werden.");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->colour, Nearest_RGB_Color(180, 20, 20));
    ASSERT_NE(Find("Warnung:"), nullptr);
    // A DIN 1052:88 material: none.
    s.timber_generation = 1;
    EXPECT_EQ(Edit(&s, Name("DIN 1052:88") + Cancel(), true), 0);
    EXPECT_EQ(Find("Warnung:"), nullptr);
}

// Pixels: the register strip in the sheet colour, the brown section bars from x 10 to 415, the
// red fire bar and the green name of the national annex.
TEST_F(TimberSheet, RegisterStripBarsAndTheAnnexName) {
    Frame_Section s = timbertest::Rect(40, 10);
    probe_rgb = plat::Gfx_Rgb(GetQRNColor(-1));
    // Right of the last tab (x 338) and left of the material button (x 400): 59 x 23 pixels.
    probe_rect[0] = l + 340, probe_rect[1] = t + 36, probe_rect[2] = l + 398, probe_rect[3] = t + 58;
    EXPECT_EQ(Edit(&s, Cancel(), true), 0);
    EXPECT_EQ(probe_max, 59 * 23);
    const Seen_Text* first = Find("globale Einstellungen");
    ASSERT_NE(first, nullptr);
    // The first bar: 406 brown pixels on its middle row (x 10 .. 415 of the area), white title.
    probe_rgb = plat::Gfx_Rgb(Nearest_RGB_Color(126, 89, 1));
    const int x0 = first->x - 30 + 10;
    probe_rect[0] = x0 - 5, probe_rect[2] = x0 + 405 + 5;
    probe_rect[1] = probe_rect[3] = first->y + 4;
    probe_max = -1;
    EXPECT_EQ(Edit(&s, Cancel(), true), 0);
    EXPECT_EQ(probe_max, 406);
    // The green annex name in heading style.
    const Seen_Text* annex = nullptr;
    for (const Seen_Text& x : seen)
        if (x.colour == Nearest_RGB_Color(104, 140, 104)) annex = &x;
    ASSERT_NE(annex, nullptr);
    probe_rgb = plat::Gfx_Rgb(Nearest_RGB_Color(104, 140, 104));
    probe_rect[0] = annex->x, probe_rect[1] = annex->y - 12, probe_rect[2] = annex->x + 100;
    probe_rect[3] = annex->y + 2;
    probe_max = -1;
    EXPECT_EQ(Edit(&s, Cancel(), true), 0);
    EXPECT_GT(probe_max, 20);
}

// The red fire bar, with the five sections above it closed: 406 red pixels on its lowest row.
TEST_F(TimberSheet, TheRedFireBar) {
    Frame_Section s = timbertest::Rect(40, 10);
    Open_From(5);
    EXPECT_EQ(Edit(&s, Cancel(), true), 0);
    const Seen_Text* fire = Find("Brandschutznachweis");
    ASSERT_NE(fire, nullptr);
    probe_rgb = plat::Gfx_Rgb(Nearest_RGB_Color(180, 20, 20));
    probe_rect[0] = fire->x - 30, probe_rect[2] = fire->x + 400;
    probe_rect[1] = probe_rect[3] = fire->y + 4;
    probe_max = -1;
    EXPECT_EQ(Edit(&s, Cancel(), true), 0);
    EXPECT_EQ(probe_max, 406);
}

// The national annex's name in the Eurocode 5 register opens the annex selection; the sheet goes
// on after it.
TEST_F(TimberSheet, TheAnnexNameOpensTheSelection) {
    Frame_Section s = timbertest::Rect(40, 10);
    EXPECT_EQ(Edit(&s, Cancel(), true), 0);
    const Seen_Text* annex = nullptr;
    for (const Seen_Text& x : seen)
        if (x.colour == Nearest_RGB_Color(104, 140, 104)) annex = &x;
    ASSERT_NE(annex, nullptr);
    const int x = annex->x + 10, y = annex->y - 4;
    const int before = plat::Sheet_Activation_Count("Nationale Anwendungsdokumente");
    EXPECT_EQ(Edit(&s, Click(x, y) + "sheet Nationale Anwendungsdokumente\nclick \"Abbrechen\"\n" +
                           "sleep 100\n" + Ok()),
              1);
    EXPECT_EQ(plat::Sheet_Activation_Count("Nationale Anwendungsdokumente"), before + 1);
}

// A DIN 1052:88 material under Eurocode 5: the red warning, the material link cleared and not
// usable, kind and class chosen by hand: Laubholz with the class index 5 kept, EN 338 D50
// (f_m,k 50 N/mm²).
TEST_F(TimberSheet, OldMaterialUnderEurocode5) {
    Frame_Section s = timbertest::Rect(40, 10);
    s.timber_generation = 1;
    s.ec5.grade_from_material = 1, s.ec5.auto_values = 1;
    Set_Timber_Sheet_Section(1, 0, 0);
    EXPECT_EQ(Edit(&s, "choose \"Laubholz\"\n" + Ok(), true), 1);
    const Seen_Text* w = Find("DIN 1052:88 zugeordnet (siehe:Querschnittsangaben).");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->colour, Nearest_RGB_Color(180, 20, 20));
    EXPECT_EQ(s.ec5.grade_from_material, 0);
    EXPECT_EQ(s.ec5.timber_kind, 1);
    EXPECT_EQ(s.ec5.timber_class, 5);
    EXPECT_NEAR(s.ec5.f_m_k, 50, 1e-9);
}

// The named sets: the working values stored under a name from the sheet ("speichern") and taken
// over into another section's sheet ("laden").
TEST_F(TimberSheet, NamedSetsFromTheSheet) {
    std::filesystem::create_directory(dir + "/dram");
    setenv("DRAM", (dir + "/dram").c_str(), 1);
    setenv("VEMO_PROGRAMNAME", "UVAL", 1);
    plat::Reset_Current_Object();
    Free_Store_Index();
    // The store's sheet: 463 x 561 pixels, cut to the screen, centred.
    const int sw = 463, sh = std::min(561, NPIXEL_Y - 40);
    const int sx = NPIXEL_X / 2 - sw / 2, sy = NPIXEL_Y / 2 - sh / 2;
    const std::string store = Click(l + 280, h + t - 17) +
                              "sheet Holznachweisparameter speichern und laden\nsleep 50\n";
    // The page "speichern" (the store keeps the page of its last opening), then the name.
    std::string name = Click(sx + 60, sy + 40) + "sleep 50\n" + Click(sx + 36, sy + sh - 60) + "sleep 200\n";
    for (int k = 0; k < 60; ++k)
        name += "key 8\n";
    for (char c : std::string("Balken"))
        name += std::string("key '") + c + "'\n";
    name += "key 13\nsleep 50\n";
    const std::string action = Click(sx + 160, sy + sh - 22) + "sleep 50\n";
    Frame_Section a = timbertest::Rect(40, 10);
    EXPECT_EQ(Edit(&a, Name("DIN 1052:88") + Name("\xC3\xB0-Verfahren anwenden") +
                           "field \"mit \xC3\xB0 =\" 2.2\n" + store + name + action + "sleep 100\n" +
                           Cancel()),
              0);
    const std::string text = Geo_Read_Text(dir + "/dram/UVAL.PSC");
    EXPECT_NE(text.find("##### HOLZNACHWEISPARAMETER\n~~~~~ Balken\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" 1 1 1 2.200000\n"), std::string::npos) << text;
    EXPECT_EQ(a.din88_omega, 1.0); // cancelled: the section as it was
    // Loaded into another section's sheet and confirmed.
    Frame_Section b = timbertest::Rect(40, 10);
    const std::string load = store + "click \"laden\"\nsleep 50\n" +
                             Click(sx + 16 + 120, sy + 80 + 24) + "sleep 50\n" + action + "sleep 100\n";
    EXPECT_EQ(Edit(&b, load + Ok()), 1);
    EXPECT_EQ(b.din88_omega, 2.2);
    EXPECT_EQ(b.din88_checks, 7);
    Free_Store_Index();
    unsetenv("DRAM");
    unsetenv("VEMO_PROGRAMNAME");
    plat::Reset_Current_Object();
}
