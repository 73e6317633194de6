#include "vemoextr/editors/nchwsheet.h"

#include "vemoextr/editors/nchwedit.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemoextr/dialog/viewloop.h"

#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int kWidth = 360, kHeight = 500;
constexpr int kTextFont = 266243;
constexpr int kBoldFont = 0x11000;

bool placed = false;
int sheet_left = 0, sheet_top = 0;
int ok_rect[4] = {0, 0, 0, 0};
void (*refresh)(void) = nullptr;

// Sections in their order: Eurocode, altitude, service class, DIN 18800, DIN 1045-1,
// DIN 1052, DIN 1055-100; the first three start open.
struct Section {
    int family;
    const char* title;
    int open;
};
constexpr Section kSections[7] = {
    {0x20, "Tragf\x84higkeitsnachweise nach Eurocode", 1}, // Tragfähigkeitsnachweise
    {0x1, "H\x94he \x81" "ber NN:", 1},                     // Höhe über NN
    {0x10, "Holzbau", 1},
    {0x2, "DIN 18800 (Stahlbau):", 0},
    {0x4, "DIN 1045-1 (Stahlbeton):", 0},
    {0x10, "DIN 1052:2008 (Holzbau)", 0},
    {0x8, "DIN 1055-100", 0},
};
Section sections[7] = {kSections[0], kSections[1], kSections[2], kSections[3],
                       kSections[4], kSections[5], kSections[6]};

const double kConcreteStandard[8] = {1.5, 1.15, 1.3, 1.0, 1.5, 1.15, 1.5, 1.15};

} // namespace

void Nchw_Set_Settings_Refresh(void (*fn)(void)) { refresh = fn; }

void Nchw_Settings_Sheet_Reset(void) {
    placed = false;
    for (int k = 0; k < 7; k++)
        sections[k].open = kSections[k].open;
}

void Nchw_Settings_Sheet_Ok_Button(int* x0, int* y0, int* x1, int* y1) {
    if (x0) *x0 = ok_rect[0];
    if (y0) *y0 = ok_rect[1];
    if (x1) *x1 = ok_rect[2];
    if (y1) *y1 = ok_rect[3];
}

void Nchw_Settings_Work_Begin(NchwSettingsWork* w, int verification_count) {
    NchwGlobalSettings& s = Nchw_Settings();
    if ((s.families & 0x20) && verification_count == 0) s.auto_rules = 11;
    w->s = s;
    for (int i = 0; i < 4; i++)
        w->rule_bits[i] = (s.auto_rules >> i) & 1;
    w->concrete_standard = 0;
}

void Nchw_Settings_Work_Standards(NchwSettingsWork* w) {
    if (w->concrete_standard) std::memcpy(w->s.concrete, kConcreteStandard, sizeof kConcreteStandard);
    if (w->s.timber_gamma_standard) {
        w->s.timber_gamma_m[0] = 1.3;
        w->s.timber_gamma_m[1] = 1.3;
        w->s.timber_gamma_m[2] = 1.0;
    }
    if (w->s.timber_kmod_standard) Nchw_Standard_Kmod(w->s.service_class, w->s.kmod, &w->s.kdef);
    if (w->s.limits_standard) {
        const double d[6] = {300, 150, 200, 100, 200, 100};
        std::memcpy(w->s.deflection, d, sizeof d);
    }
}

void Nchw_Settings_Work_Store(const NchwSettingsWork* w) {
    NchwGlobalSettings& s = Nchw_Settings();
    int families = s.families, mode = s.calculation_mode;
    s = w->s;
    s.families = families; // set by the host, not by the sheet
    s.calculation_mode = mode;
    s.auto_rules = 0;
    for (int i = 0; i < 4; i++)
        if (w->rule_bits[i]) s.auto_rules |= 1 << i;
}

namespace {

int black() { return Nearest_RGB_Color(0, 0, 0); }
int grey() { return Nearest_RGB_Color(128, 128, 128); }

// One pass: the view area built anew from the working set; y grows down the sections.
void build(int area, NchwSettingsWork& w, int* toggled, int* yes) {
    Clear_View_Area(area);
    int y = 10;
    int blue = Nearest_RGB_Color(0, 0, 160), white = Nearest_RGB_Color(255, 255, 255);
    static const TextListEntry classes[3] = {{0, "1"}, {0, "2"}, {0, "3"}};
    static int inactive = 0;
    auto text = [&](int x, const char* t, int colour = 0) {
        Add_Text_to_View_Area(area, x, y, t, kTextFont, colour ? colour : black(), 0);
        y += 16;
    };
    auto floats = [&](int x, double* v, const char* format, int* active) {
        Add_Float_to_View_Area(area, x, y, v, format, kTextFont, black(), active);
    };
    for (int k = 0; k < 7; k++) {
        Section& sec = sections[k];
        if (!(w.s.families & sec.family)) continue;
        Add_Rectangle_to_View_Area(area, 2, y - 12, kWidth - 40, y + 6, blue);
        Add_Text_to_View_Area(area, 24, y, sec.title, kBoldFont, white, 0);
        Add_Text_to_View_Area(area, 8, y, sec.open ? "v" : ">", kBoldFont, white, 0);
        Add_Click_Area_to_View_Area(area, 2, y - 12, kWidth - 40, y + 6, k + 1, toggled);
        y += 24;
        if (!sec.open) continue;
        switch (k) {
        case 0: {
            text(10, "automatische Einrichtung von Extremalbildungs-");
            text(10, "vorschriften bei linearer Schnittgr\x94\xe1" "enermittlung:");
            const char* boxes[4] = {"st\x84ndige und vor\x81" "bergeh. Bemessungssituation",
                                    "au\xe1" "ergew\x94hnliche Bemessungssituation",
                                    "Sonderfall: Norddeutsche Tiefebene", "Erdbeben"};
            for (int i = 0; i < 4; i++) {
                Add_Logical_Text_to_View_Area(area, 20, y, boxes[i], kTextFont, black(),
                                              &w.rule_bits[i], yes);
                y += 20;
            }
            break;
        }
        case 1:
            text(10, "Zur Festlegung der Kombinationsbeiwerte f\x81r");
            text(10, "Schneeeinwirkungen nach DIN 1055-100.");
            text(10, "Das Bauwerk wird erstellt");
            Add_Alternativ_Text_to_View_Area(area, 20, y, "\x81" "ber NN + 1000m", kTextFont,
                                             black(), 1, &w.s.altitude, yes);
            y += 20;
            Add_Alternativ_Text_to_View_Area(area, 20, y, "bis  NN + 1000m", kTextFont, black(),
                                             0, &w.s.altitude, yes);
            y += 24;
            break;
        case 2:
            Add_Text_to_View_Area(area, 10, y, "Nutzungsklasse des Bauwerks:", kTextFont, black(), 0);
            Add_Text_List_to_View_Area(area, 220, y, classes, kTextFont, 3, 3, &w.s.service_class,
                                       yes);
            y += 24;
            break;
        case 3:
            text(10, "Bei Nachweisen nach DIN 18800 werden die");
            text(10, "Schnittgr\x94\xe1" "en kombiniert nach den Regeln");
            Add_Alternativ_Text_to_View_Area(area, 20, y, "gem\x84\xe1 DIN 18800", kTextFont,
                                             black(), 4, &w.s.steel_superposition, yes);
            y += 20;
            Add_Alternativ_Text_to_View_Area(area, 20, y, "gem\x84\xe1 DIN 1055-100", kTextFont,
                                             black(), 1, &w.s.steel_superposition, yes);
            y += 24;
            break;
        case 4: {
            text(10, "F\x81r Tragf\x84higkeitsnachweise nach DIN 1045-1");
            Add_Logical_Text_to_View_Area(area, 20, y, "standard", kTextFont, black(),
                                          &w.concrete_standard, yes);
            y += 20;
            int* active = w.concrete_standard ? &inactive : yes;
            const char* rows[4] = {"st\x84ndig u. vor\x81" "bergehend", "Erm\x81" "dungsnachweis",
                                   "Erdbeben", "au\xe1" "ergew\x94hnlich"};
            const int pair[4] = {0, 2, 3, 1}; // persistent, fatigue, earthquake, accidental
            text(10, "Bemessungssituation");
            for (int i = 0; i < 4; i++) {
                Add_Text_to_View_Area(area, 10, y, rows[i], kTextFont, black(), 0);
                floats(200, &w.s.concrete[2 * pair[i]], "%5.2f", active);
                floats(260, &w.s.concrete[2 * pair[i] + 1], "%5.2f", active);
                y += 18;
            }
            y += 6;
            break;
        }
        case 5: {
            text(10, "Materialsicherheitsbeiwerte:");
            Add_Logical_Text_to_View_Area(area, 20, y, "standard", kTextFont, black(),
                                          &w.s.timber_gamma_standard, yes);
            y += 20;
            int* ga = w.s.timber_gamma_standard ? &inactive : yes;
            const char* g[3] = {"st\x84ndig u. vor\x81" "bergehend", "Erdbeben",
                                "au\xe1" "ergew\x94hnlich"};
            for (int i = 0; i < 3; i++) {
                Add_Text_to_View_Area(area, 10, y, g[i], kTextFont, black(), 0);
                floats(260, &w.s.timber_gamma_m[i], "%5.2f", ga);
                y += 18;
            }
            text(10, "Modifikationsbeiwerte:");
            Add_Logical_Text_to_View_Area(area, 20, y, "standard", kTextFont, black(),
                                          &w.s.timber_kmod_standard, yes);
            y += 20;
            int* ka = w.s.timber_kmod_standard ? &inactive : yes;
            const char* d[5] = {"st\x84ndig", "lang", "mittel", "kurz", "sehr kurz"};
            text(10, "Lasteinwirkungsdauer");
            for (int i = 0; i < 5; i++) {
                Add_Text_to_View_Area(area, 20, y, d[i], kTextFont, black(), 0);
                floats(260, &w.s.kmod[i], "%5.2f", ka);
                y += 18;
            }
            Add_Text_to_View_Area(area, 10, y, "Verform.-beiwert:", kTextFont, black(), 0);
            floats(260, &w.s.kdef, "%5.2f", ka);
            y += 22;
            text(10, "Grenzwerte f\x81r Gebrauchstauglichkeitsnachweise:");
            Add_Logical_Text_to_View_Area(area, 20, y, "nach Norm empfohlene Richtwerte verwenden",
                                          kTextFont, black(), &w.s.limits_standard, yes);
            y += 20;
            int* la = w.s.limits_standard ? &inactive : yes;
            const char* parts[3] = {"f\x81r seltene Bemessungssituation:", nullptr,
                                    "f\x81r quasist\x84ndige Bemessungssituation:"};
            for (int i = 0; i < 3; i++) {
                if (parts[i]) text(10, parts[i]);
                Add_Text_to_View_Area(area, 20, y, "l  /", kTextFont, black(), 0);
                floats(60, &w.s.deflection[2 * i], "%3.0f", la);
                Add_Text_to_View_Area(area, 130, y, "Kragarm: l  /", kTextFont, black(), 0);
                floats(240, &w.s.deflection[2 * i + 1], "%3.0f", la);
                y += 18;
            }
            y += 6;
            break;
        }
        case 6: {
            text(10, "Teilsicherheitsbeiwerte");
            text(10, "f\x81r die Standardkombination nach DIN 1055-100", grey());
            const char* c[3] = {"1.35 / 1.00", "1.10 / 0.90", "1.05 / 0.95"};
            for (int i = 0; i < 3; i++) {
                Add_Alternativ_Text_to_View_Area(area, 20, y, c[i], kTextFont, black(), i + 1,
                                                 &w.s.gamma_g_choice, yes);
                y += 20;
            }
            break;
        }
        }
    }
}

} // namespace

int Nchw_Global_Settings_Sheet(void) {
    NchwSettingsWork w;
    Nchw_Settings_Work_Begin(&w, Nchw_Count());
    // On a screen lower than the sheet it takes the screen's height: its body scrolls.
    const int height = std::min(kHeight, NPIXEL_Y);
    if (!placed) {
        sheet_left = NPIXEL_X / 2 - kWidth / 2;
        sheet_top = NPIXEL_Y / 2 - height / 2;
        placed = true;
    }
    int left = sheet_left, top = sheet_top, right = left + kWidth - 1, bottom = top + height - 1;
    Check_Prop_Sheet_Frames(&left, &top, &right, &bottom);
    if (!Define_Prop_Sheet(left, top, right, bottom, 1, 0, "Allgemeine Nachweiseinstellungen", 3, 1))
        return 0;
    int area = Init_View_Area(left + 10, top + 35, right - 10, bottom - 45, 0, 1);
    if (area < 0) {
        Undefine_Prop_Sheet();
        return 0;
    }
    Add_Escape_Area_to_PS(left + 10, top + 35, right - 10, bottom - 45, 1, 3);
    // Cancel at the lower left, help in the middle, OK at the lower right, with their faces.
    Add_Single_Button_to_PS(left + 15, bottom - 36, 2, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    const NchwEditorState& e = Nchw_Editor();
    Add_Help_to_PS((left + right) / 2 - 10, bottom - 36, e.help_id[0] ? e.help_id : "XNCHW_GLOBAL");
    const int ok_x = right - 45;
    Add_Single_Button_to_PS(ok_x, bottom - 36, 1, 1, 0, SYMBOLIC_OK_RASTER, 0);
    ok_rect[0] = ok_x, ok_rect[1] = bottom - 36, ok_rect[2] = ok_x + SYMBOLIC_OK_RASTER->width + 3;
    ok_rect[3] = bottom - 36 + SYMBOLIC_OK_RASTER->height + 3;
    Set_Windows_Break_Button(2);
    Set_ShortKeyOK_Returnvalue(1); // the confirm button, also by its name "OK"
    Activate_Prop_Sheet();
    int yes = 1, result = 0;
    for (;;) {
        int toggled = 0;
        Nchw_Settings_Work_Standards(&w);
        build(area, w, &toggled, &yes);
        Activate_View_Area(area);
        int code = Edit_Prop_Sheet();
        if (code == 3) {
            Run_View_Area(area);
            if (toggled >= 1 && toggled <= 7) sections[toggled - 1].open ^= 1;
            if (plat::Input_Exhausted()) break;
            continue;
        }
        if (code == 1) result = 1;
        break;
    }
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    sheet_left = left + dx;
    sheet_top = top + dy;
    Close_View_Area(area);
    Undefine_Prop_Sheet();
    if (result) {
        Nchw_Settings_Work_Standards(&w);
        Nchw_Settings_Work_Store(&w);
        if (refresh) refresh();
    }
    return result;
}
