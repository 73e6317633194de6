#include "kwint/frame/kwframesteel.h"

#include <string>

#include "kwint/app/kwsheet.h"
#include "kwint/memberdata/kwtimbrec.h"
#include "vemoextr/dialog/sheetwidgets.h"
#include "vemoextr/dialog/textinput.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemoextr/dialog/viewloop.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"

namespace {

constexpr int W = 406, H = 380;
const char* const Title = "Stabbezogene Nachweisparameter (Stahl)";

enum { Code_Ok = 1, Code_Cancel, Code_Material, Code_Tab, Code_Area = Code_Tab + 2, Code_Last = Code_Area };

Sheet_Place place;
int last_tab = 2;

// The copies the sheet edits: the DIN bits 0 to 9 and the EC3 bits 13 to 15 one by one, the
// activities of the dependent items and the buckling block.
struct Work {
    int bit[16] = {};
    int elastic_on = 0, plasticity_on = 0;
    int in_on = 0, out_on = 0, in_entered = 0, out_entered = 0;
    Steel_Buckling_Block b;
};
Work work;

void Refresh_Activities(Work& w) {
    w.elastic_on = w.bit[1];
    w.plasticity_on = w.bit[1] && w.bit[6];
    w.in_on = w.b.in, w.out_on = w.b.out;
    w.in_entered = w.b.in && w.b.reference_in == 3;
    w.out_entered = w.b.out && w.b.reference_out == 3;
}

constexpr int Font = 4096, Small = 0x1002, Bold = 0x10000;
// The width the view area shows (its rectangle less its vertical slider); a text that would
// reach its last 4 pixels in the text font is set in the small one.
constexpr int Area_Width = 392 - 14 - 17 - 17;
int Fit(int x, const char* text) {
    return x + Text_Pixel_Width_in_Font(text, Font) > Area_Width - 4 ? Small : Font;
}

int Black() { return Nearest_RGB_Color(0, 0, 0); }
int Grey() { return Nearest_RGB_Color(128, 128, 128); }

// A check text drawn over a grey copy of its first words, one pixel to the lower right.
void Check(int area, int x, int y, const char* words, const char* text, int* target, int* active) {
    const int font = Fit(x, text);
    if (words) Add_Text_to_View_Area(area, x + 1, y + 1, words, font, Grey(), 0);
    Add_Logical_Text_to_View_Area(area, x, y, text, font, Black(), target, active);
}
void Switch(int area, int x, int y, const char* text, int* target, int* active) {
    Add_Logical_Text_to_View_Area(area, x, y, text, Fit(x, text), Black(), target, active);
}

void Fill_Din(int n, Work& w) {
    int y = 20;
    Check(n, 30, y, "plastischer Querschnittsnachweis", "plastischer Querschnittsnachweis (El. 757)",
          &w.bit[0], nullptr);
    Add_Text_to_View_Area(n, 50, y + 14, "Nachweis mit Interaktionsbedingungen", Small, Black(), 0);
    y += 36;
    Check(n, 30, y, "elastischer Querschnittsnachweis", "elastischer Querschnittsnachweis (El. 747)",
          &w.bit[1], nullptr);
    y += 22;
    Switch(n, 44, y, "Normalspannungen (Gl. 33)", &w.bit[3], &w.elastic_on);
    y += 20;
    Switch(n, 44, y, "Schubspannungen (Gl. 34)", &w.bit[4], &w.elastic_on);
    y += 20;
    Switch(n, 44, y, "Vergleichsspannungen (Gl. 35)", &w.bit[5], &w.elastic_on);
    y += 20;
    Switch(n, 44, y, "Erlaubnis \x94rtlich begrenzter Plastizierung", &w.bit[6], &w.elastic_on);
    y += 20;
    // The ratios with their index "R,d" set into the gaps after the fourth and the 27th character;
    // the three rows of the local plasticity stand at x 50, so that the ratios end inside.
    const char* ratios = " \xCC/\xCC       \xF3 0.5  oder  \xD6/\xD6       \xF3 0.5 (El. 747)";
    const int ratio_font = Fit(50, ratios);
    Add_Logical_Text_to_View_Area(n, 50, y, ratios, ratio_font, Black(), &w.bit[7], &w.plasticity_on);
    const int index = w.plasticity_on ? Black() : Grey();
    for (int at : {4, 27}) {
        const std::string head(ratios, size_t(at));
        Add_Text_to_View_Area(n, 50 + Text_Pixel_Width_in_Font(head.c_str(), ratio_font), y + 3, "R,d", Small,
                              index, 0);
    }
    y += 20;
    Switch(n, 50, y, "allgemein (El. 749)", &w.bit[8], &w.plasticity_on);
    y += 20;
    Switch(n, 50, y, "f\x81r St\x84" "be mit I-Querschnitt (El. 749)", &w.bit[9], &w.plasticity_on);
    y += 28;
    Check(n, 30, y, "Grenzwerte grenz (b/t)", "Grenzwerte grenz (b/t) (Tab. 12-14, 15, 18)", &w.bit[2], nullptr);
}

// One buckling column from x: its tick box at x with its text, beta and the length s by its
// reference.
void Buckling_Column(int n, int x, int y, const char* text, int* on, int* active, int* reference,
                     double* beta, double* length, int* entered) {
    // The tick box stands at x, its text where the rows below it start.
    Switch(n, x + 20, y, text, on, nullptr);
    if (!*on) return;
    Add_Text_to_View_Area(n, x + 20, y + 22, "\xBB = ", Font, Black(), 0);
    Add_Float_to_View_Area(n, x + 60, y + 22, beta, "%5.2f", Font, Black(), active);
    Add_Text_to_View_Area(n, x + 20, y + 40, "s = ", Font, Black(), 0);
    // The choices' dots stand right of "s = ".
    static const char* const choices[3] = {"Stabl\x84nge", "Stabzugl\x84nge", "Eingabe"};
    for (int k = 0; k < 3; ++k)
        Add_Alternativ_Text_to_View_Area(n, x + 64, y + 40 + 16 * k, choices[k], Fit(x + 64, choices[k]),
                                         Black(), k + 1, reference, active);
    if (*entered) {
        // "s =              m" with the field between.
        Add_Text_to_View_Area(n, x + 20, y + 92, "s =", Font, Black(), 0);
        Add_Text_to_View_Area(n, x + 20 + 8 * 16, y + 92, "m", Font, Black(), 0);
        Add_Float_to_View_Area(n, x + 60, y + 92, length, "%5.2f", Font, Black(), entered);
    }
}

void Fill_Ec3(int n, Work& w) {
    int y = 20;
    Check(n, 30, y, "plastischer Querschnittsnachweis",
          "plastischer Querschnittsnachweis (EC3-1-1 6.2.1(6))", &w.bit[13], nullptr);
    Add_Text_to_View_Area(n, 50, y + 14, "Teilschnittgr\x94\xE1" "enverfahren mit Umlagerung", Small, Black(), 0);
    y += 32;
    Check(n, 30, y, "elastischer Querschnittsnachweis",
          "elastischer Querschnittsnachweis (EC3-1-1 6.2.1(5))", &w.bit[14], nullptr);
    y += 20;
    Check(n, 30, y, "Grenzwerte grenz (c/t)", "Grenzwerte grenz (c/t) (EC3-1-1 Tabelle 5.2)", &w.bit[15],
          nullptr);
    y += 26;
    Add_Text_to_View_Area(n, 11, y + 1, "Knicksicherheit", Font, Grey(), 0);
    Add_Text_to_View_Area(n, 10, y, "Knicksicherheit    (Knickl\x84nge = \xBB s)", Font | Bold, Black(), 0);
    y += 20;
    // The column out of the plane starts at x 180, so that its choices and its unit end inside.
    Add_Line_to_View_Area(n, 175, y - 12, 175, y + 120, Grey());
    Buckling_Column(n, 10, y, "in der Ebene   *)", &w.b.in, &w.in_on, &w.b.reference_in, &w.b.beta_in,
                    &w.b.length_in, &w.in_entered);
    Buckling_Column(n, 180, y, "aus der Ebene heraus", &w.b.out, &w.out_on, &w.b.reference_out,
                    &w.b.beta_out, &w.b.length_out, &w.out_entered);
    Add_Text_to_View_Area(n, 10, y + 116, "*) nur bei Berechnungen nach Theorie I. Ordnung", Small, Black(), 0);
}

// The material button's blank face; its picture is drawn under it and snapped as its face.
const unsigned char blank_bits[5 * 30] = {};
const PSButtonImage blank_face{40, 30, 5, blank_bits};

} // namespace

void Get_Steel_Buckling_Block(const Frame_Section* s, Steel_Buckling_Block* b) {
    if (!s || !b) return;
    b->in = s->buckling_in, b->out = s->buckling_out;
    b->reference_in = s->reference_in, b->reference_out = s->reference_out;
    b->beta_in = s->beta_in, b->beta_out = s->beta_out;
    b->length_in = s->length_in, b->length_out = s->length_out;
}

void Set_Steel_Buckling_Block(Frame_Section* s, const Steel_Buckling_Block* b) {
    if (!s || !b) return;
    s->buckling_in = b->in, s->buckling_out = b->out;
    s->reference_in = b->reference_in, s->reference_out = b->reference_out;
    s->beta_in = b->beta_in, s->beta_out = b->beta_out;
    s->length_in = b->length_in, s->length_out = b->length_out;
}

void Reset_Steel_Check_Sheet(void) {
    place = Sheet_Place();
    last_tab = 2;
}

void Fill_Steel_Check_Params_Area(int area, int tab) {
    if (area < 0) return;
    Clear_View_Area(area);
    Refresh_Activities(work);
    if (tab == 1)
        Fill_Din(area, work);
    else
        Fill_Ec3(area, work);
    Activate_View_Area(area);
}

int Edit_Steel_Check_Params(int* options, Steel_Buckling_Block* block) {
    if (!options || !block) return 0;
    Work& w = work;
    w = Work();
    for (int k = 0; k < 16; ++k) w.bit[k] = *options >> k & 1;
    if (!w.bit[12]) w.bit[13] = 1, w.bit[14] = 0, w.bit[15] = 1; // older data
    w.b = *block;
    // The one set last of plastic and elastic in each tab.
    int last_din = w.bit[0] && !w.bit[1] ? 0 : 1, last_ec3 = w.bit[14] ? 14 : 13;
    int x0 = 0, y0 = 0;
    if (!Open_Sheet_At(place, W, H, Title, Code_Last, &x0, &y0)) return 0;
    const int l = x0, t = y0;
    const int reg = Add_Register_to_PS(l + 8, t + 34, l + 398, t + 330);
    Add_Member_to_Register(reg, l + 8, l + 107, Code_Tab + 0, "DIN 18800");
    Add_Member_to_Register(reg, l + 108, l + 207, Code_Tab + 1, "EC3");
    Set_Selected_Register_Member(reg, last_tab);
    // Right of the tabs, clear of the page below them.
    const int px0 = l + 350, py0 = t + 20;
    const int material = Add_Single_Button_to_PS(px0, py0, Code_Material, 1, 0, &blank_face, 0);
    Set_Button_Frameless_PS(material, 1);
    Set_Comment_to_Button_PS(material, "Angaben best\x84tigen und zum\nMaterialeigenschaftsblatt\nwechseln");
    const int ax0 = l + 14, ay0 = t + 60, ax1 = l + 392, ay1 = t + 324;
    const int escape = Add_Escape_Area_to_PS(ax0, ay0, ax1, ay1, 1, Code_Area);
    Set_Escape_Area_to_MouseMoveEvent(escape);
    const int area = Init_View_Area(ax0, ay0, ax1 - 17, ay1 - 17, 1, 1);
    Set_Windows_Break_Button(Code_Cancel);
    const int cancel = Add_Single_Button_to_PS(l + 14, t + 344, Code_Cancel, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(l + 193, t + 344, "BemeProps");
    Add_Single_Button_to_PS(l + 362, t + 344, Code_Ok, 1, 0, SYMBOLIC_OK_RASTER, 0);
    Activate_Prop_Sheet();
    {
        int dx = 0, dy = 0;
        Inquire_Prop_Sheet_Displacement(&dx, &dy);
        pxDrawTransparentDIB(Dlgkit_Picture("gtoamatr.bmp").c_str(), px0 + dx + 2, py0 + dy + 2,
                             px0 + dx + 41, py0 + dy + 31, 201, -1, 192, 192, 192);
        Snap_Colored_Layout_of_Single_Button(material);
    }
    Move_Mouse_Cursor_to_Button_of_PS(cancel);
    Fill_Steel_Check_Params_Area(area, last_tab);
    int code = 0;
    for (;;) {
        code = Next_Sheet_Code(Code_Cancel);
        if (code == Code_Ok || code == Code_Material || code == Code_Cancel) break;
        if (code >= Code_Tab && code < Code_Tab + 2) {
            last_tab = code - Code_Tab + 1;
            Fill_Steel_Check_Params_Area(area, last_tab);
        } else if (code == Code_Area && area >= 0 && Run_View_Area(area)) {
            // Plastic and elastic exclude each other: the one set before the click goes.
            if (w.bit[0] && w.bit[1]) w.bit[last_din == 0 ? 0 : 1] = 0;
            if (w.bit[13] && w.bit[14]) w.bit[last_ec3] = 0;
            if (w.bit[0]) last_din = 0;
            if (w.bit[1]) last_din = 1;
            if (w.bit[13]) last_ec3 = 13;
            if (w.bit[14]) last_ec3 = 14;
            Fill_Steel_Check_Params_Area(area, last_tab);
        }
    }
    if (area >= 0) Close_View_Area(area);
    Keep_Sheet_Place(place, x0, y0, W, H);
    Undefine_Prop_Sheet();
    if (code == Code_Cancel) return 0;
    // Local plasticity needs all three stress checks.
    if (!w.bit[3] || !w.bit[4] || !w.bit[5]) w.bit[6] = 0;
    int word = *options & ~0xF3FF; // the bits the sheet does not edit stay
    for (int k : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 13, 14, 15})
        if (w.bit[k]) word |= 1 << k;
    *options = word | 1 << 12;
    *block = w.b;
    return code == Code_Material ? 2 : 1;
}
