// Calculation progress sheet.
#include "vemoextr/results/nwprogress.h"

#include "vemoextr/results/vemonwfc.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

#include <cmath>

namespace {

struct Bar {
    int left, top, right, bottom;  // relative to the sheet's origin
    int fill;                      // first column not yet painted
    double value, start, scale;
    int text_left, text_top, text_right, text_bottom;
};

struct ProgressSheet {
    ProgressSheetOptions options{};
    bool open = false;
    bool centre_taken = false;
    int centre_x = 0, centre_y = 0;
    int left = 0, top = 0, right = 0, bottom = 0;
    Bar bars[3]{};
    bool colours_taken = false;
    int gradient[6]{};
    int text_colour = 0;
};

ProgressSheet sheet;

const char* const default_labels[3] = {"Nachweise", "Teilnachweise", "Nachweispunkte"};
constexpr int default_label_width = 115;

void Take_Colours() {
    if (sheet.colours_taken) return;
    static const int rgb[6][3] = {{26, 16, 149},   {59, 51, 166},   {91, 87, 183},
                                  {125, 119, 198}, {157, 153, 213}, {190, 187, 228}};
    for (int i = 0; i < 6; ++i) sheet.gradient[i] = Nearest_RGB_Color(rgb[i][0], rgb[i][1], rgb[i][2]);
    sheet.text_colour = Nearest_Color_Index(0, 0, 0);
    sheet.colours_taken = true;
}

// A text at a point of the screen with the alignment code of the box writer.
void Draw_Text_At(int x, int y, const char* text, int font, int align) {
    Take_Colours();
    pxFgc(sheet.text_colour);
    pxSFnt(font);
    pxBTxt(x, y, x, y, text, -1, align);
}

bool Valid(int bar) { return bar >= 0 && bar < 3; }

} // namespace

void Progress_Open_Sheet(const ProgressSheetOptions* options) {
    if (!sheet.centre_taken) {
        sheet.centre_x = NPIXEL_X / 2;
        sheet.centre_y = NPIXEL_Y / 2;
        sheet.centre_taken = true;
    }
    const int kept = pxBuff(-1);
    ProgressSheetOptions& o = sheet.options;
    o = options ? *options : ProgressSheetOptions{};
    if (!(o.flags & 4)) {
        for (int i = 0; i < 3; ++i) o.labels[i] = default_labels[i];
        o.label_width = default_label_width;
    }
    if (!(o.flags & 8)) o.offset_x = o.offset_y = o.extra_width = 0;
    const int lw = o.label_width;
    const int w = lw + 316 + o.extra_width;
    int left = sheet.centre_x + o.offset_x - w / 2;
    int right = left + w - 1;
    const bool esc = o.flags & 1;
    int top = sheet.centre_y + o.offset_y - (esc ? 76 : 67);
    int bottom = top + (esc ? 151 : 133);
    Check_Prop_Sheet_Frames(&left, &top, &right, &bottom);
    sheet.left = left, sheet.top = top, sheet.right = right, sheet.bottom = bottom;
    Define_Prop_Sheet(left, top, right, bottom, 0, 0, "", 0, 0);
    for (int i = 0; i < 3; ++i) {
        Bar& b = sheet.bars[i];
        b.left = lw + 17, b.right = w - 15, b.top = 15 + 40 * i, b.bottom = 25 + 40 * i;
        b.text_left = 21, b.text_right = w - 15, b.text_top = 32 + 40 * i;
        b.text_bottom = 47 + 40 * i;
        if (b.fill < b.left || b.fill > b.right + 1) b.fill = b.left;
        Draw_Funny_Area_to_PS(1, left + b.left - 1, top + b.top - 1, left + b.right + 1,
                              top + b.bottom + 1, 0);
    }
    Activate_Prop_Sheet();
    // Texts are drawn onto the activated sheet (the sheet keeps only its areas).
    for (int i = 0; i < 3; ++i) {
        const Bar& b = sheet.bars[i];
        if (o.labels[i]) Draw_Text_At(left + 8, top + (b.top + b.bottom + 1) / 2, o.labels[i], 4096, 0xC0 | 0x01 | 0x10);
    }
    if (esc) {
        Draw_Text_At((left + right) / 2, bottom - 9, "Esc-Taste  >>>>  Abbruch der Berechnung",
                     4098, 0xC0 | 0x02 | 0x10);
        while (hitkey() != -1) getkey();
    }
    pxFlsh();
    pxBuff(kept);
    sheet.open = true;
}

void Progress_Open_Default_Sheet(void) { Progress_Open_Sheet(nullptr); }

void Progress_Init_Bar(int bar, double start, double end) {
    if (!Valid(bar)) return;
    Bar& b = sheet.bars[bar];
    b.value = b.start = start;
    b.fill = b.left;
    b.scale = end > start ? double(b.right - b.left + 1) / (end - start) : 0.0;
    pxFgc(WHITE_CI);
    pxRect(sheet.left + b.left, sheet.top + b.top, sheet.left + b.right, sheet.top + b.bottom);
    pxFlsh();
}

void Progress_Set_Value(int bar, double value) {
    if (!Valid(bar)) return;
    Bar& b = sheet.bars[bar];
    b.value = value;
    double at = (value - b.start) * b.scale + b.left;
    int fill = std::isfinite(at) ? int(std::trunc(std::fmin(at, double(b.right)))) : b.left;
    if (fill > b.right) fill = b.right;
    const int old = b.fill;
    b.fill = fill;
    if (fill > old) {
        Take_Colours();
        const int x0 = sheet.left + old, x1 = sheet.left + fill - 1;
        for (int r = 0; r < 6; ++r) {
            pxFgc(sheet.gradient[r]);
            pxLine(x0, sheet.top + b.top + r, x1, sheet.top + b.top + r);
        }
        for (int r = 0; r < 5; ++r) {
            pxFgc(sheet.gradient[r]);
            pxLine(x0, sheet.top + b.bottom - r, x1, sheet.top + b.bottom - r);
        }
        pxFlsh();
    }
    Progress_Check_Abort();
}

void Progress_Step(int bar) {
    if (Valid(bar)) Progress_Set_Value(bar, sheet.bars[bar].value + 1);
}
void Progress_Set_Point(int i) { Progress_Set_Value(2, i + 1); }
void Progress_Step_Point(void) { Progress_Step(2); }

void Progress_Set_Text(int bar, const char* text) {
    if (!Valid(bar)) return;
    const Bar& b = sheet.bars[bar];
    int v0, v1, v2, v3;
    pxQVwp(&v0, &v1, &v2, &v3);
    const int x0 = sheet.left + b.text_left, y0 = sheet.top + b.text_top;
    const int x1 = sheet.left + b.text_right, y1 = sheet.top + b.text_bottom;
    pxView(x0, y0, x1, y1);
    pxFgc(GetQRNColor(-1));
    pxRect(x0, y0, x1, y1);
    if (text) {
        Take_Colours();
        const int font = Current_RFont();
        pxFgc(sheet.text_colour);
        pxSFnt(4098);
        pxBTxt(x0 + 4, y0, x1 - 4, y1, text, -1, 212);
        pxSFnt(font);
    }
    pxView(v0, v1, v2, v3);
    pxFlsh();
}

void Progress_Show_Writing(void) {
    if (!(sheet.options.flags & 2)) Progress_Set_Text(1, "Die Ergebnisse werden geschrieben");
}
void Progress_Show_Node_Results(void) {
    Progress_Set_Text(1, "Die Knotenergebnisse werden berechnet");
}

namespace {
void Begin_Phase(const char* text, double start, double end) {
    Progress_Set_Text(0, text);
    Progress_Set_Text(1, "");
    Progress_Set_Text(2, "");
    Progress_Init_Bar(1, 0, 1);
    Progress_Set_Value(1, 0);
    Progress_Init_Bar(2, start, end);
}
} // namespace

void Progress_Begin_Loadcase_Reading(double start, double end) {
    Begin_Phase("Einlesen der Lastfallergebnisse", start, end);
}
void Progress_Begin_Loadcase_Calculation(double start, double end) {
    Begin_Phase("Berechnung der Lastfallergebnisse", start, end);
}

void Progress_Check_Abort(void) {
    if (!(sheet.options.flags & 1)) return;
    while (hitkey() != -1) {
        if (getkey() != 27) continue;
        Init_Message();
        Fill_Message("Soll die Berechnung abgebrochen werden ?");
        if (Answer_is_Yes(0))
            Write_Verification_Error(0, 3, "**** Abbruch der Berechnung durch Anwender ****");
    }
}

void Progress_Close_Sheet(void) {
    if (sheet.open) Undefine_Prop_Sheet();
    sheet.open = false;
    sheet.options = ProgressSheetOptions{};
}

void Progress_Sheet_Rect(int* left, int* top, int* right, int* bottom) {
    *left = sheet.left, *top = sheet.top, *right = sheet.right, *bottom = sheet.bottom;
}

void Progress_Bar_Rect(int bar, int* left, int* top, int* right, int* bottom) {
    const Bar& b = sheet.bars[Valid(bar) ? bar : 0];
    *left = sheet.left + b.left, *top = sheet.top + b.top;
    *right = sheet.left + b.right, *bottom = sheet.top + b.bottom;
}
