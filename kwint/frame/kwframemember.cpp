#include "kwint/frame/kwframemember.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "kwint/app/kwsheet.h"
#include "kwint/frame/kwframedraw.h"
#include "kwint/memberdata/kwtimbcls.h"
#include "kwint/memberdata/kwtimbrec.h"
#include "kwint/btnkwint2/edbemop.h"
#include "kwint/positions/kwareamat.h"
#include "vemoextr/dialog/sheetwidgets.h"
#include "vemoextr/dialog/textinput.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"

namespace {

constexpr int W = 280, H = 295;
const char* const Title = "Stabeigenschaften";

enum {
    Code_Cancel = 1,
    Code_Ok,
    Code_Tab,                  // + 0 .. 2
    Code_Compression = Code_Tab + 3,
    Code_Bedded,
    Code_Tension,
    Code_Last = Code_Tension
};

Sheet_Place place;
int last_tab = 1;

struct Work {
    int hinge = 0, compression = 0, bedded = 0, tension = 0;
    double utilisation = 0, ecc_start = 0, ecc_end = 0, bedding = 0, bearing = 0;
};

struct Controls {
    int hinges = 0, compression = 0, bedded = 0, tension = 0;
};

// The four hinge pictures (19 x 10, one bit a pixel): the beam as a bar through the middle,
// an open circle at each end that has a hinge.
void Hinge_Mask(int code, unsigned char bits[30]) {
    for (int i = 0; i < 30; ++i) bits[i] = 0;
    auto set = [&](int x, int y) { bits[3 * y + x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8)); };
    const bool left = code & 1, right = code & 2;
    for (int x = left ? 5 : 0; x <= (right ? 13 : 18); ++x) set(x, 4), set(x, 5);
    // A circle of radius 2.5 round (2.5, 4.5) and (16.5, 4.5).
    static const int ring[][2] = {{1, 2}, {2, 2}, {3, 2}, {0, 3}, {4, 3}, {0, 4}, {4, 4},
                                  {0, 5}, {4, 5}, {0, 6}, {4, 6}, {1, 7}, {2, 7}, {3, 7}};
    for (const auto& p : ring) {
        if (left) set(p[0], p[1]);
        if (right) set(p[0] + 14, p[1]);
    }
}

int Toggle(int x, int y, int action, int on, const char* text) {
    const int b = Add_Mark_Button(x, y, action, 0, Check_Mark_Picture());
    Change_Action_State_PS(b, on ? 1 : 0);
    if (text) Add_Connected_Text_to_Button_of_PS(b, text);
    return b;
}
void Text(int x, int y, const char* text) { Draw_Funny_Text_to_PS(x, y, text, 0, 0); }

bool Build(Work& w, Controls& c, int* x0, int* y0) {
    c = Controls();
    if (!Open_Sheet_At(place, W, H, Title, Code_Last, x0, y0)) return false;
    const int l = *x0, t = *y0;
    const int reg = Add_Register_to_PS(l + 8, t + 34, l + 272, t + 250);
    Add_Member_to_Register(reg, l + 8, l + 75, Code_Tab + 0, "Gelenke");
    Add_Member_to_Register(reg, l + 76, l + 155, Code_Tab + 1, "Ausmitten");
    Add_Member_to_Register(reg, l + 156, l + 225, Code_Tab + 2, "Bettung");
    Set_Selected_Register_Member(reg, last_tab);
    const char* picture = nullptr;
    if (last_tab == 1) {
        Text(l + 20, t + 80, "Gelenktyp");
        c.hinges = Add_Symbollist_to_PS(l + 110, t + 66, 4, 0, 24, 16, 4, 0, 0, &w.hinge);
        for (int code = 0; code < 4; ++code) {
            unsigned char bits[30];
            Hinge_Mask(code, bits);
            Fill_Symbollist_of_PS(c.hinges, 2, 3, 19, 10, 1, Nearest_RGB_Color(255, 255, 255));
            Add_Colored_Mask_to_Symbollist_of_PS(c.hinges, bits, Nearest_RGB_Color(0, 0, 0));
        }
        c.compression = Toggle(l + 20, t + 110, Code_Compression, w.compression,
                               "Stabausfall bei Druck *)");
        Text(l + 42, t + 152, "Ausnutzungsgrad");
        Add_Float_to_PS(l + 162, t + 138, 6, "%5.2f", w.compression ? 1 : -1, 0, &w.utilisation);
        Text(l + 246, t + 152, "%");
        Text(l + 20, t + 238, "*) nur relevant bei nichtlinearer Berechnung");
    } else if (last_tab == 2) {
        Text(l + 20, t + 80, "am Stabanfang");
        Add_Float_to_PS(l + 140, t + 66, 6, "%6.3f", 1, 0, &w.ecc_start);
        Text(l + 224, t + 80, "m");
        Text(l + 20, t + 108, "am Stabende");
        Add_Float_to_PS(l + 140, t + 94, 6, "%6.3f", 1, 0, &w.ecc_end);
        Text(l + 224, t + 108, "m");
        picture = "ausmitten.bmp";
    } else {
        c.bedded = Toggle(l + 20, t + 66, Code_Bedded, w.bedded, "der Stab ist elastisch gebettet");
        const int on = w.bedded ? 1 : -1;
        Text(l + 42, t + 112, "Cb");
        Add_Float_to_PS(l + 100, t + 98, 11, "%11.1f", on, 0, &w.bedding);
        Text(l + 212, t + 112, "kN/m\xFA");
        Text(l + 42, t + 136, "Aufstands-");
        Text(l + 42, t + 150, "breite bu");
        Add_Float_to_PS(l + 140, t + 130, 6, "%6.3f", on, 0, &w.bearing);
        Text(l + 224, t + 144, "m");
        c.tension = Toggle(l + 42, t + 180, Code_Tension, w.tension, "Ausfall von Zugfedern");
        Change_Activity_PS(c.tension, on);
        Text(l + 64, t + 214, "(nur bei nichtlinearer Berechnung)");
    }
    Set_Windows_Break_Button(Code_Cancel);
    Add_Single_Button_to_PS(l + 14, t + 260, Code_Cancel, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(l + 125, t + 260, "DUMA_BEAMATRIBS");
    Add_Single_Button_to_PS(l + 236, t + 260, Code_Ok, 1, 0, SYMBOLIC_OK_RASTER, 0);
    Activate_Prop_Sheet();
    if (picture)
        pxDrawTransparentDIB(Dlgkit_Picture(picture).c_str(), l + 20, t + 124, l + 260, t + 244,
                             201, -1, 192, 192, 192);
    pxFlsh();
    return true;
}

void Close(int x0, int y0) {
    Keep_Sheet_Place(place, x0, y0, W, H);
    Undefine_Prop_Sheet();
}

// A choice that changes the sheet; false for the codes that end it.
void Act(Work& w, const Controls& c, int code) {
    if (code >= Code_Tab && code < Code_Tab + 3)
        last_tab = code - Code_Tab + 1;
    else if (code == Code_Compression)
        w.compression = Action_State_of_Button_PS(c.compression) ? 1 : 0;
    else if (code == Code_Bedded)
        w.bedded = Action_State_of_Button_PS(c.bedded) ? 1 : 0;
    else if (code == Code_Tension)
        w.tension = Action_State_of_Button_PS(c.tension) ? 1 : 0;
}

const char* Format(const char* format, double v) {
    static char text[8][64];
    static int next = 0;
    char* s = text[next++ % 8];
    std::snprintf(s, 64, format, v);
    return s;
}

} // namespace

void Reset_Frame_Member_Sheet(void) {
    place = Sheet_Place();
    last_tab = 1;
}

Frame_Section* Edit_Frame_Beam_Properties(Model_Line*, Frame_Section* s, int* accepted) {
    if (accepted) *accepted = 0;
    if (!s) return s;
    Work w;
    w.hinge = s->hinges >= 0 && s->hinges < 4 ? s->hinges : 0;
    w.compression = s->compression_failure ? 1 : 0, w.utilisation = s->utilisation;
    w.ecc_start = s->ecc_start, w.ecc_end = s->ecc_end;
    w.bedded = s->bedding > 0, w.bedding = s->bedding, w.bearing = s->bearing_width;
    w.tension = s->tension_failure ? 1 : 0;
    Controls c;
    int x0 = 0, y0 = 0;
    if (!Build(w, c, &x0, &y0)) return s;
    int code = 0;
    for (;;) {
        code = Next_Sheet_Code(Code_Cancel);
        if (code == Code_Cancel || code == Code_Ok) break;
        Act(w, c, code);
        Close(x0, y0);
        if (!Build(w, c, &x0, &y0)) {
            code = Code_Cancel;
            break;
        }
    }
    Close(x0, y0);
    if (code != Code_Ok) return s;
    s->hinges = w.hinge;
    s->compression_failure = w.compression, s->utilisation = w.utilisation;
    s->ecc_start = w.ecc_start, s->ecc_end = w.ecc_end;
    // Without bedding no bedding constant and no failing springs; springs fail only on a
    // bedding constant.
    s->bedding = w.bedded ? w.bedding : 0;
    s->bearing_width = w.bearing;
    s->tension_failure = w.bedded && s->bedding > 0 ? w.tension : 0;
    if (accepted) *accepted = 1;
    return s;
}

void Show_Beam_Properties_Info(int area, int* y, const Frame_Section* s) {
    if (area < 0 || !y || !s) return;
    constexpr int Font = 4096, Heading_Font = 4098, Bold = 0x10000;
    const int black = Nearest_RGB_Color(0, 0, 0), red = Nearest_RGB_Color(255, 0, 0);
    auto label = [&](const char* text) { Add_Text_to_View_Area(area, 10, *y, text, Font, black, 0); };
    auto value = [&](const char* text, bool bold) {
        Add_Text_to_View_Area(area, 110, *y, text, Font | (bold ? Bold : 0), black, 0);
    };
    auto heading = [&](const char* text) {
        *y += 25;
        Add_Text_to_View_Area(area, 10, *y, text, Heading_Font, red, 0);
        Add_Line_to_View_Area(area, 10, *y + 6, 290, *y + 6, red);
        *y += 21;
    };
    heading("S T A B E I G E N S C H A F T E N");
    label("Gelenke:");
    static const char* const hinges[4] = {"keine", "am Stabanfang", "am Stabende", "beidseitig"};
    const int h = s->hinges >= 0 && s->hinges < 4 ? s->hinges : 0;
    value(hinges[h], h != 0);
    *y += 14;
    label("Ausmitten:");
    value(Format("%5.3fm am Stabanfang", s->ecc_start), s->ecc_start != 0);
    *y += 14;
    value(Format("%5.3fm am Stabende", s->ecc_end), s->ecc_end != 0);
    *y += 14;
    label("Bettung:");
    if (s->bedding > 0) {
        value(Format("Cb = %.1f kN/m\xFA", s->bedding), true);
        *y += 14;
        value(Format("bu = %.1f m", s->bearing_width), false);
    } else
        value("keine", false);
    *y += 14;
    label("Ausf\x84lle:");
    const bool springs = s->tension_failure && s->bedding > 0;
    if (s->compression_failure) {
        value("Druckstabausfall mit", true);
        *y += 14;
        value(Format("Ausnutzungsgrad = %.2f%%", s->utilisation), true);
        *y += 14;
    }
    if (springs) {
        value("Zugfederausfall der Bettung", true);
        *y += 14;
    }
    if (!s->compression_failure && !springs) {
        value("keine", false);
        *y += 14;
    }
    heading("M A T E R I A L   U N D   Q U E R S C H N I T T");
    label("Material:");
    static char name[80];
    const char* text = "benutzerdefiniert";
    switch (s->material_kind) {
    case 0:
        text = s->timber_generation == 1 ? Get_Timber_Class_Name(s->timber_class, s->moisture)
                                         : Get_Timber_Kind_Name(s->timber_kind, s->timber_class);
        break;
    case 1: text = Get_Material_Code_Name(s->steel_grade); break;
    case 2: text = Get_Concrete_Grade_Name(s->concrete_class); break;
    default: break;
    }
    std::snprintf(name, sizeof name, "%s", Trim_Blanks(text ? text : ""));
    value(name, false);
    *y += 14 + 5;
    // The section's picture and values below, *y past them.
    Show_Frame_Section_Values(area, *y, s);
    if (const ViewAreaSlot* slot = View_Area_Slot(area)) *y = std::max(*y, int(slot->content_h));
}

int Get_Frame_Section_Heights(const Frame_Section* s, double* start, double* end) {
    if (!s) return 0;
    if (start) *start = s->height_start * 0.01;
    if (end) *end = s->height_end * 0.01;
    return 1;
}

int Get_Frame_Eccentricities(const Frame_Section* s, double* start, double* end) {
    if (!s) return 0;
    if (start) *start = s->ecc_start;
    if (end) *end = s->ecc_end;
    return 1;
}

int Get_Frame_Hinge_Code(const Frame_Section* s) { return s ? s->hinges : 0; }

int Is_Frame_Beam_Bedded(const Frame_Section* s) { return s && s->bedding > 0 ? 1 : 0; }
