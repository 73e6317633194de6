#include "kwint/frame/kwbeamloadedit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwdrawq.h"
#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwmenu.h"
#include "kwint/app/kwpick.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwtree.h"
#include "kwint/app/kwsheet.h"
#include "kwint/app/kwundo.h"
#include "kwint/frame/kwbeamchainload.h"
#include "kwint/frame/kwbeamloaddraw.h"
#include "kwint/frame/kwbeamloadpick.h"
#include "kwint/frame/kwbeamloads.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinegeo.h"
#include "kwint/geometry/kwlinegroup.h"
#include "kwint/loads/kwloadcount.h"
#include "vemoextr/dialog/sheetwidgets.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemoextr/dialog/viewloop.h"
#include "vemoextr/editors/einwedit.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

namespace {

// The records Deselect_Beam_Loads takes: 0 all, 1 load-picture groups, 2 temperature, 3 self
// weight.
int deselect_mode = 0;

Sheet_Place special_place, editor_place, chain_question_place;
int beams_together = 1;
Load_Picture* picture_to_show = nullptr;
double edited_length = 0;

int Toggle(int x, int y, int action, int on, const char* text, const PSButtonImage* image) {
    const int b = Add_Mark_Button(x, y, action, 0, image);
    Change_Action_State_PS(b, on ? 1 : 0);
    if (text) Add_Connected_Text_to_Button_of_PS(b, text);
    return b;
}
void Text(int x, int y, const char* text) { Draw_Funny_Text_to_PS(x, y, text, 0, 0); }
// A heading drawn twice one pixel apart.
void Heading(int x, int y, const char* text) {
    Text(x, y, text);
    Text(x + 1, y, text);
}
void Bottom_Buttons(int l, int t, int w, int h, int cancel, int ok, const char* help) {
    Set_Windows_Break_Button(cancel);
    const int b = Add_Single_Button_to_PS(l + 14, t + h - 35, cancel, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    if (help) Add_Help_to_PS(l + w / 2 - 15, t + h - 35, help);
    if (ok) Add_Single_Button_to_PS(l + w - 44, t + h - 35, ok, 1, 0, SYMBOLIC_OK_RASTER, 0);
    (void)b;
}

// ---- Self weight and temperature ----

constexpr int SW = 394, SH = 327;
enum {
    S_Cancel = 1, S_Ok, S_Self_Weight, S_Temperature, S_Height_Section, S_Height_Given,
    S_Expansion_Material, S_Expansion_Given, S_Last = S_Expansion_Given
};

struct Special_Work {
    int self_weight = 0, temperature = 0, height_source = 1, expansion_source = 1;
    double density = 0, to = 0, tu = 0, height = 1.0, alpha_t = 1.2;
};

bool Build_Special(Special_Work& w, int* x0, int* y0, int* cancel_button) {
    if (!Open_Sheet_At(special_place, SW, SH, "Eigengewicht und Temperatur", S_Last, x0, y0)) return false;
    const int l = *x0, t = *y0;
    const bool frame = Problem_Class() == Class_Ebener_Rahmen;
    Heading(l + 20, t + 48, "Eigengewicht");
    Set_Comment_to_Button_PS(Toggle(l + 20, t + 58, S_Self_Weight, w.self_weight, nullptr, Check_Mark_Picture()),
                             "Eigengewicht");
    Text(l + 60, t + 76, "\xC0");
    Add_Float_to_PS(l + 80, t + 62, 6, "%6.2f", w.self_weight ? 1 : -1, 0, &w.density);
    Text(l + 174, t + 76, "kN/m\xFA");
    Heading(l + 20, t + 112, "Temperaturbelastung");
    Set_Comment_to_Button_PS(Toggle(l + 20, t + 122, S_Temperature, w.temperature, nullptr, Check_Mark_Picture()),
                             "Temperaturbelastung");
    const int on = w.temperature ? 1 : -1;
    Text(l + 60, t + 140, "to");
    Add_Float_to_PS(l + 80, t + 126, 6, "%6.2f", on, 0, &w.to);
    Text(l + 174, t + 140, "\xF8K");
    Text(l + 60, t + 166, "tu");
    Add_Float_to_PS(l + 80, t + 152, 6, "%6.2f", on, 0, &w.tu);
    Text(l + 174, t + 166, "\xF8K");
    if (frame) {
        int b = Toggle(l + 40, t + 184, S_Height_Section, w.height_source != 2, "h gem\x84\xE1 Querschnitt",
                       Radio_Dot_Picture());
        Change_Activity_PS(b, on);
        b = Toggle(l + 40, t + 208, S_Height_Given, w.height_source == 2, "h =                        m",
                   Radio_Dot_Picture());
        Change_Activity_PS(b, on);
        // The field stands inside the label's blanks.
        Add_Float_to_PS(l + 96, t + 207, 7, "%7.3f", w.temperature && w.height_source == 2 ? 1 : -1, 0,
                        &w.height);
        b = Toggle(l + 40, t + 236, S_Expansion_Material, w.expansion_source != 2,
                   "\xBAt gem\x84\xE1 Materialangaben", Radio_Dot_Picture());
        Change_Activity_PS(b, on);
        b = Toggle(l + 40, t + 260, S_Expansion_Given, w.expansion_source == 2,
                   "\xBAt =                      10   /K", Radio_Dot_Picture());
        Change_Activity_PS(b, on);
        Add_Float_to_PS(l + 96, t + 259, 7, "%7.3f", w.temperature && w.expansion_source == 2 ? 1 : -1, 0,
                        &w.alpha_t);
        Text(l + 258, t + 264, "-5");
    }
    Set_Windows_Break_Button(S_Cancel);
    *cancel_button = Add_Single_Button_to_PS(l + 14, t + SH - 35, S_Cancel, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(l + SW / 2 - 15, t + SH - 35, "DUMA_EGTEMP");
    Add_Single_Button_to_PS(l + SW - 44, t + SH - 35, S_Ok, 1, 0, SYMBOLIC_OK_RASTER, 0);
    Activate_Prop_Sheet();
    pxDrawTransparentDIB(Dlgkit_Picture("BeamLoadEditx.bmp").c_str(), l + 250, t + 40, l + 380, t + 180, 201, -1,
                         198, 195, 198);
    pxFlsh();
    return true;
}

// ---- Picture kind ----

enum { K_Break = 1, K_Kind = 2, K_Last = K_Kind + 13 };

// ---- Load-picture editor ----

constexpr int EW = 501, EH = 353;
enum { E_Cancel = 1, E_Ok, E_New, E_Delete, E_List, E_Page, E_Last = E_Page };

// The page: a view area right of the list, the kind's picture at (4, 2) of it.
constexpr int Page_L = 146, Page_T = 38, Page_R = 495, Page_B = 309;
int clicked_position = 0; // the position button clicked on the page (1 a, 2 l, 3 e); 0 none
int always_active = 1;
int position_active[3] = {1, 1, 1};
int page_area = -1; // the page being edited, with its picture
Load_Picture* page_picture = nullptr;

// The list of pictures: a view area over the ground picture's inner frame, 12 rows of 18
// pixels shown; its scroll position kept from one filling to the next.
constexpr int List_L = 9, List_T = 80, List_R = 136, List_B = 296, Row_H = 18, List_Shown = 12;
int list_scroll = 0;
int clicked_row = 0; // the row clicked in the list, counted from 1; 0 none

// The icons of the kinds (24 x 14): three one-bit layers drawn in the outline colour, black
// and the fill colour, the beam at rows 12 and 13 and the load above it.
constexpr int Icon_W = 24, Icon_H = 14, Icon_Row = 3;
struct Kind_Icon {
    unsigned char bits[3][Icon_H * Icon_Row] = {};
    MaskImage layers[3];
};
enum { Icon_Outline, Icon_Beam, Icon_Fill };

void Icon_Dot(Kind_Icon& c, int layer, int x, int y) {
    if (x < 0 || x >= Icon_W || y < 0 || y >= Icon_H) return;
    for (int k = 0; k < 3; ++k) c.bits[k][y * Icon_Row + x / 8] &= static_cast<unsigned char>(~(0x80 >> (x % 8)));
    c.bits[layer][y * Icon_Row + x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
}
void Icon_Line(Kind_Icon& c, int layer, int x0, int y0, int x1, int y1) {
    const int n = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    for (int k = 0; k <= n; ++k)
        Icon_Dot(c, layer, x0 + static_cast<int>(std::lround((x1 - x0) * double(k) / std::max(n, 1))),
                 y0 + static_cast<int>(std::lround((y1 - y0) * double(k) / std::max(n, 1))));
}
// A load from x0 to x1 rising from q0 to q1 pixels above row 11: filled, its outline on top.
void Icon_Shape(Kind_Icon& c, int x0, int x1, int q0, int q1) {
    auto top = [&](int x) {
        return 11 - static_cast<int>(std::lround(q0 + (q1 - q0) * double(x - x0) / std::max(1, x1 - x0)));
    };
    for (int x = x0; x <= x1; ++x)
        for (int y = top(x) + 1; y <= 11; ++y) Icon_Dot(c, Icon_Fill, x, y);
    for (int x = x0; x <= x1; ++x) Icon_Dot(c, Icon_Outline, x, top(x));
    Icon_Line(c, Icon_Outline, x0, top(x0), x0, 11);
    Icon_Line(c, Icon_Outline, x1, top(x1), x1, 11);
}
void Icon_Arrow(Kind_Icon& c, int x0, int y0, int x1, int y1) {
    Icon_Line(c, Icon_Outline, x0, y0, x1, y1);
    const int dx = x1 > x0 ? 1 : x1 < x0 ? -1 : 0, dy = y1 > y0 ? 1 : y1 < y0 ? -1 : 0;
    for (int s = -1; s <= 1; s += 2)
        Icon_Line(c, Icon_Outline, x1, y1, x1 - 3 * dx + 2 * s * dy, y1 - 3 * dy - 2 * s * dx);
}
void Make_Icon(int kind, Kind_Icon& c) {
    for (int k = 0; k < 3; ++k) c.layers[k] = MaskImage{Icon_W, Icon_H, Icon_Row, c.bits[k]};
    if (kind == 13) {
        // The generator line with the load along Z.
        Icon_Line(c, Icon_Beam, 2, 13, 22, 1);
        for (int y : {11, 7, 3}) {
            const int x = 2 + (13 - y) * 20 / 12;
            Icon_Arrow(c, std::max(0, x - 9), y, x - 2, y);
        }
        return;
    }
    Icon_Line(c, Icon_Beam, 1, 12, 22, 12);
    Icon_Line(c, Icon_Beam, 1, 13, 22, 13);
    const int a = 7, b = 16;
    switch (kind) {
    case 1: Icon_Shape(c, 1, 22, 5, 5); break;
    case 2: Icon_Shape(c, 1, 22, 0, 9); break;
    case 3: Icon_Shape(c, 1, 22, 9, 0); break;
    case 4: Icon_Shape(c, 1, 22, 4, 9); break;
    case 5: Icon_Shape(c, a, b, 5, 5); break;
    case 6: Icon_Shape(c, a, b, 0, 9); break;
    case 7: Icon_Shape(c, a, b, 9, 0); break;
    case 8: Icon_Shape(c, a, b, 4, 9); break;
    case 9: Icon_Shape(c, 1, 11, 0, 9), Icon_Shape(c, 11, 22, 9, 0); break;
    case 10: Icon_Shape(c, 1, a, 0, 6), Icon_Shape(c, a, b, 6, 6), Icon_Shape(c, b, 22, 6, 0); break;
    case 11:
        // The force and the moment's arc round its foot.
        Icon_Arrow(c, 11, 1, 11, 10);
        for (int t = 0; t <= 16; ++t) {
            const double w = 3.14159265358979 * (0.2 + 1.4 * t / 16);
            Icon_Dot(c, Icon_Outline, 11 + static_cast<int>(std::lround(7 * std::cos(w))),
                     6 - static_cast<int>(std::lround(5 * std::sin(w))));
        }
        break;
    case 12:
        Icon_Arrow(c, 2, 8, 10, 8);
        Icon_Arrow(c, 12, 8, 20, 8);
        break;
    default: break;
    }
}
const Kind_Icon& Icon_Of(int kind) {
    static Kind_Icon icons[14];
    static bool made = false;
    if (!made) {
        for (int k = 0; k < 14; ++k) Make_Icon(k, icons[k]);
        made = true;
    }
    return icons[kind >= 1 && kind <= 13 ? kind : 0];
}

int Index_Of(const Frame_Beam_Loads* r, const Load_Picture* p) {
    int i = 0;
    for (const Load_Picture* q = r->pictures; q; q = q->next, ++i)
        if (q == p) return i;
    return -1;
}
Load_Picture* Picture_At(Frame_Beam_Loads* r, int i) {
    Load_Picture* p = r->pictures;
    while (p && i-- > 0) p = p->next;
    return p;
}

const char* Format(const char* format, double v) {
    static char text[8][64];
    static int next = 0;
    char* s = text[next++ % 8];
    std::snprintf(s, 64, format, v);
    return s;
}

// The fields of a kind: the ordinate labels and which positions it has.
struct Page_Layout {
    const char* ordinates[2];
    int positions; // 0 none, 2 a and e, 3 a, l and e
};
Page_Layout Layout_Of(int kind) {
    switch (kind) {
    case 1: case 3: case 12: return {{"qa", nullptr}, 0};
    case 2: return {{nullptr, "qe"}, 0};
    case 4: return {{"qa", "qe"}, 0};
    case 5: case 7: case 10: return {{"qa", nullptr}, 3};
    case 6: return {{nullptr, "qe"}, 3};
    case 8: return {{"qa", "qe"}, 3};
    case 9: return {{"qa", nullptr}, 2};
    case 11: return {{"P", "M"}, 2};
    case 13: return {{"q1", "q2"}, 2};
    default: return {{nullptr, nullptr}, 0};
    }
}

// The derived position of a picture (1 a, 2 l, 3 e), 0 for none.
int Derived_Position(const Load_Picture* p) {
    const Page_Layout k = Layout_Of(p->kind);
    if (k.positions == 3) return p->mode == 1 || p->mode == 2 ? p->mode : 3;
    if (k.positions == 2 && p->kind != 13) return p->mode == 1 ? 1 : 3;
    return 0;
}

// A blank face of 8 x 8 pixels (one byte a row, two reserved).
const unsigned char Small_Face_Bits[2 * 8] = {};
const PSButtonImage Small_Face{8, 8, 2, Small_Face_Bits};

struct Editor_Controls {
    int delete_button = 0;
    int list_area = -1;
    int page_area = -1;
};

bool Build_Editor(Frame_Beam_Loads* r, Load_Picture* current, int* x0, int* y0, Editor_Controls& c) {
    c = Editor_Controls();
    char title[120];
    const bool shell = Problem_Class() == Class_Rotationsschale;
    std::snprintf(title, sizeof title, shell ? "Positionslasten [Position %d in Lastfall %d]"
                                             : "Stablasten [Stab %d in Lastfall %d]",
                  Get_Line_Ext_Number(r->beam), Einw_Number_Of_Id(1, r->loadcase));
    if (!Open_Sheet_At(editor_place, EW, EH, title, E_Last, x0, y0)) return false;
    const int l = *x0, t = *y0;
    char text[120];
    // What is drawn straight on the screen comes after the sheet is shown.
    std::vector<std::function<void()>> draws;
    if (beams_together > 1)
        std::snprintf(text, sizeof text, "Es sind %d Lastbilder(St\x84" "be) ausgew\x84hlt", beams_together);
    else
        std::snprintf(text, sizeof text, "individuelle Bearbeitung");
    // Above the page, which starts at row 40.
    Text(l + 12, t + 36, text);
    draws.push_back([=] {
        pxDrawTransparentDIB(Dlgkit_Picture("BeamLoadSheet.bmp").c_str(), l + 6, t + 54, l + 140, t + EH - 44, 201,
                             -1, 192, 192, 192);
    });
    int b = Add_Single_Button_to_PS(l + 12, t + 56, E_New, 1, 0, &Small_Face, 0);
    Set_Comment_to_Button_PS(b, "neues Lastbild erzeugen");
    c.delete_button = Add_Single_Button_to_PS(l + 40, t + 56, E_Delete, r->pictures ? 1 : -1, 0, &Small_Face, 0);
    Set_Comment_to_Button_PS(c.delete_button, "aktuelles Lastbild l\x94schen");
    // The list in its view area, scrolled so that the current row is shown.
    Add_Escape_Area_to_PS(l + List_L, t + List_T, l + List_R - 17, t + List_B, 1, E_List);
    c.list_area = Init_View_Area(l + List_L, t + List_T, l + List_R, t + List_B, 0, 1);
    if (c.list_area >= 0) {
        Set_View_Area_Colour(c.list_area, Nearest_RGB_Color(255, 255, 255));
        Draw_Load_Picture_List(c.list_area, r, current);
        const int cur = Index_Of(r, current), shown = Row_H * List_Shown;
        if (cur >= 0 && Row_H * cur < list_scroll) list_scroll = Row_H * cur;
        if (cur >= 0 && Row_H * (cur + 1) > list_scroll + shown) list_scroll = Row_H * (cur + 1) - shown;
        if (ViewAreaSlot* slot = View_Area_Used(c.list_area)) slot->scroll_y = list_scroll;
    }
    draws.push_back([=] {
        pxFgc(Nearest_RGB_Color(128, 128, 128));
        pxLine(l + 142, t + 40, l + 142, t + EH - 44);
    });
    // The page of the current picture in its view area.
    Add_Escape_Area_to_PS(l + Page_L, t + Page_T, l + Page_R, t + Page_B, 1, E_Page);
    c.page_area = Init_View_Area(l + Page_L, t + Page_T, l + Page_R, t + Page_B, 0, 0);
    if (c.page_area >= 0) {
        Set_View_Area_Colour(c.page_area, Nearest_RGB_Color(255, 255, 255));
        Draw_Load_Picture_Page(c.page_area, &clicked_position, current);
    }
    Bottom_Buttons(l, t, EW, EH, E_Cancel, E_Ok, "DUMA_BEAMLOADS");
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    Activate_Prop_Sheet();
    if (c.list_area >= 0) {
        Activate_View_Area(c.list_area);
        if (const ViewAreaSlot* slot = View_Area_Used(c.list_area)) list_scroll = slot->scroll_y;
    }
    if (c.page_area >= 0) Activate_View_Area(c.page_area);
    for (const auto& d : draws) d();
    pxFlsh();
    return true;
}

// The editor closed with its list, the place and the list's scroll position kept.
void Close_Editor(Editor_Controls& c, int x0, int y0) {
    if (c.list_area >= 0) {
        Update_View_Area_Scroll(c.list_area);
        if (const ViewAreaSlot* slot = View_Area_Used(c.list_area)) list_scroll = slot->scroll_y;
        Close_View_Area(c.list_area);
        c.list_area = -1;
    }
    if (c.page_area >= 0) {
        Close_View_Area(c.page_area);
        c.page_area = -1;
    }
    page_area = -1, page_picture = nullptr;
    Keep_Sheet_Place(editor_place, x0, y0, EW, EH);
    Undefine_Prop_Sheet();
}

// A record outside the list that holds copies of pictures.
struct Picture_Copy {
    Frame_Beam_Loads record;
    ~Picture_Copy() {
        while (record.pictures) Remove_Load_Picture(&record, record.pictures);
    }
};

} // namespace

void Draw_Load_Picture_List(int area, Frame_Beam_Loads* r, Load_Picture* current) {
    Free_View_Area_Items(area);
    if (!r) return;
    const int outline = Nearest_RGB_Color(0, 96, 192), black = Nearest_RGB_Color(0, 0, 0);
    const int fill = Nearest_RGB_Color(166, 202, 240);
    char text[32];
    int i = 0;
    for (Load_Picture* p = r->pictures; p; p = p->next, ++i) {
        const int y = Row_H * i;
        if (p == current) Add_Rectangle_to_View_Area(area, 1, y, 110, y + Row_H - 2, Nearest_RGB_Color(238, 217, 176));
        const Kind_Icon& icon = Icon_Of(p->kind);
        Add_Image_to_View_Area(area, 4, y + 1, &icon.layers[Icon_Outline], outline);
        Add_Image_to_View_Area(area, 4, y + 1, &icon.layers[Icon_Beam], black);
        Add_Image_to_View_Area(area, 4, y + 1, &icon.layers[Icon_Fill], fill);
        std::snprintf(text, sizeof text, "Bild %d", i + 1);
        Add_Text_to_View_Area(area, 34, y + 13, text, 0, black, 0);
        Add_Click_Area_to_View_Area(area, 1, y, 110, y + Row_H - 1, i + 1, &clicked_row);
    }
}

void Draw_Position_Button(int area, int x, int y, int not_derived, int number, int* result) {
    // Faces of 12 x 12 pixels, two bytes a row: the plain mark, and the button's grey face
    // with its light top and left and its dark bottom and right edges.
    static unsigned char plain[2 * 12], face[2 * 12], light[2 * 12], dark[2 * 12];
    static bool made = false;
    if (!made) {
        auto dot = [](unsigned char* bits, int px, int py) {
            bits[2 * py + px / 8] |= static_cast<unsigned char>(0x80 >> (px % 8));
        };
        for (int py = 0; py < 12; ++py)
            for (int px = 0; px < 12; ++px) {
                if (px >= 2 && px <= 9 && py >= 2 && py <= 9) dot(plain, px, py);
                if (px == 11 || py == 11) dot(dark, px, py);
                else if (px == 0 || py == 0) dot(light, px, py);
                else dot(face, px, py);
            }
        made = true;
    }
    static const MaskImage plain_image{12, 12, 2, plain}, face_image{12, 12, 2, face};
    static const MaskImage light_image{12, 12, 2, light}, dark_image{12, 12, 2, dark};
    const int bx = x + 44, by = y - 26;
    const int grey = Nearest_RGB_Color(192, 192, 192);
    if (!not_derived) {
        Add_Image_to_View_Area(area, bx, by, &plain_image, grey);
        return;
    }
    Add_Image_to_View_Area(area, bx, by, &face_image, grey);
    Add_Image_to_View_Area(area, bx, by, &light_image, Nearest_RGB_Color(255, 255, 255));
    Add_Image_to_View_Area(area, bx, by, &dark_image, Nearest_RGB_Color(0, 0, 0));
    Add_Click_Area_to_View_Area(area, bx, by, bx + 11, by + 11, number, result);
}

namespace {

// A typed value makes the derived position and the range flag anew at once, the position
// fields red while the positions exceed the beam.
void Page_Value_Typed(intptr_t) {
    ViewAreaSlot* slot = View_Area_Used(page_area);
    if (!slot || !page_picture) return;
    Normalize_Load_Picture(page_picture, edited_length);
    const int colour = Nearest_RGB_Color(page_picture->range_flag ? 255 : 0, 0, 0);
    for (ViewAreaItem* it = slot->first; it; it = it->next)
        if (it->kind == 10 && (it->value == &page_picture->a || it->value == &page_picture->l ||
                               it->value == &page_picture->e))
            it->colour = colour;
}

} // namespace

void Draw_Load_Picture_Page(int area, int* result, Load_Picture* p) {
    Free_View_Area_Items(area);
    page_area = area, page_picture = p;
    if (!p) return;
    const int black = Nearest_RGB_Color(0, 0, 0), red = Nearest_RGB_Color(255, 0, 0);
    char text[40];
    std::snprintf(text, sizeof text, "BeamLoadEdit%d.bmp", p->kind);
    Add_Bitmap_to_View_Area(area, Dlgkit_Picture(text).c_str(), 4, 2, 343, 131,
                            Nearest_RGB_Color(192, 192, 192));
    if (p->kind != 13) Add_Text_to_View_Area(area, 154, 148, Format("%.3fm", edited_length), 0, black, 0);
    const Page_Layout k = Layout_Of(p->kind);
    double* values[2] = {&p->qa, &p->qe};
    for (int o = 0; o < 2; ++o)
        if (k.ordinates[o]) {
            Add_Text_to_View_Area(area, 14 + 170 * o, 170, k.ordinates[o], 0, black, 0);
            Add_Float_to_View_Area(area, 40 + 170 * o, 170, values[o], "%6.3f", 0, black, &always_active);
            Set_Last_Item_Callback(area, Page_Value_Typed);
        }
    if (k.positions) {
        const char* names[3] = {"a", "l", "e"};
        if (p->kind == 13) names[0] = "z1", names[2] = "z2";
        double* pos[3] = {&p->a, &p->l, &p->e};
        const int derived = Derived_Position(p);
        for (int q = 0, col = 0; q < 3; ++q) {
            if (k.positions == 2 && q == 1) continue;
            const int fx = 40 + 112 * col++, fy = 226;
            position_active[q] = derived != q + 1;
            Add_Text_to_View_Area(area, fx - 26, fy, names[q], 0, black, 0);
            Add_Float_to_View_Area(area, fx, fy, pos[q], "%6.3f", 0, p->range_flag ? red : black,
                                   &position_active[q]);
            Set_Last_Item_Callback(area, Page_Value_Typed);
            if (p->kind != 13) Draw_Position_Button(area, fx, fy, derived != q + 1, q + 1, result);
        }
    }
    if (p->kind == 13) {
        Add_Alternativ_Text_to_View_Area(area, 34, 262, "senkrecht zur", 0, Nearest_RGB_Color(11, 117, 196), 1,
                                         &p->mode, &always_active);
        Add_Alternativ_Text_to_View_Area(area, 174, 262, "in Richtung der", 0, Nearest_RGB_Color(198, 0, 198), 2,
                                         &p->mode, &always_active);
    } else if (p->kind <= 11) {
        Add_Text_to_View_Area(area, 14, 262, "Typ:", 0, black, 0);
        static const char* const types[3] = {"Gewicht", "Schnee", "Wind"};
        for (int d = 0; d < 3; ++d)
            Add_Alternativ_Text_to_View_Area(area, 74 + 90 * d, 262, types[d], 0, black, d + 1, &p->direction,
                                             &always_active);
    }
}

int Edit_Self_Weight_And_Temperature(Frame_Beam_Loads* r) {
    if (!r) return 0;
    Special_Work w;
    w.self_weight = r->self_weight, w.temperature = r->temperature;
    w.height_source = r->height_source, w.expansion_source = r->expansion_source;
    w.density = r->density, w.to = r->to, w.tu = r->tu, w.height = r->height, w.alpha_t = r->alpha_t;
    int x0 = 0, y0 = 0, cancel = 0;
    if (!Build_Special(w, &x0, &y0, &cancel)) return 0;
    // The pointer on Cancel.
    msStCu(x0 + 30, y0 + SH - 22);
    int code = 0;
    for (;;) {
        code = Next_Sheet_Code(S_Cancel);
        if (code == S_Cancel || code == S_Ok) break;
        switch (code) {
        case S_Self_Weight: w.self_weight = !w.self_weight; break;
        case S_Temperature: w.temperature = !w.temperature; break;
        case S_Height_Section: w.height_source = 1; break;
        case S_Height_Given: w.height_source = 2; break;
        case S_Expansion_Material: w.expansion_source = 1; break;
        case S_Expansion_Given: w.expansion_source = 2; break;
        default: continue;
        }
        Keep_Sheet_Place(special_place, x0, y0, SW, SH);
        Undefine_Prop_Sheet();
        if (!Build_Special(w, &x0, &y0, &cancel)) {
            code = S_Cancel;
            break;
        }
    }
    Keep_Sheet_Place(special_place, x0, y0, SW, SH);
    Undefine_Prop_Sheet();
    if (code != S_Ok) return 0;
    r->self_weight = w.self_weight, r->temperature = w.temperature;
    r->density = w.density, r->to = w.to, r->tu = w.tu;
    if (Problem_Class() != Class_Rotationsschale) {
        r->height_source = w.height_source, r->expansion_source = w.expansion_source;
        r->height = w.height, r->alpha_t = w.alpha_t;
    }
    return 1;
}

int Select_Load_Picture_Type(void) {
    const int cls = Problem_Class();
    if (cls != Class_Ebener_Rahmen && cls != Class_Rotationsschale) return 0;
    const bool frame = cls == Class_Ebener_Rahmen;
    const int w = frame ? 174 : 215, h = frame ? 113 : 85;
    Sheet_Place place;
    place.cx = M_XPOS + 10 + w / 2, place.cy = M_YPOS + 10 + h / 2;
    int l = 0, t = 0;
    if (!Open_Sheet_At(place, w, h, "Lastbildtypauswahl", K_Last, &l, &t)) return 0;
    static const int frame_kinds[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0};
    static const int shell_kinds[4] = {1, 12, 13, 0};
    const int* kinds = frame ? frame_kinds : shell_kinds;
    const int n = frame ? 12 : 4, per_row = 4;
    // Blank faces (36 x 22, one bit a pixel, 5 bytes a row) over the picture.
    static const unsigned char bits[5 * 22] = {};
    static const PSButtonImage face{36, 22, 5, bits};
    char text[40];
    for (int i = 0; i < n; ++i) {
        const int x = l + 6 + (frame ? 41 : 52) * (i % per_row), y = t + 26 + 27 * (i / per_row);
        const int b = Add_Single_Button_to_PS(x, y, kinds[i] ? K_Kind + kinds[i] : K_Break, 1, 0, &face, 0);
        if (kinds[i]) std::snprintf(text, sizeof text, "Lastbildtyp %d", kinds[i]);
        Set_Comment_to_Button_PS(b, kinds[i] ? text : "Abbruch");
    }
    Set_Windows_Break_Button(K_Break);
    Activate_Prop_Sheet();
    // The picture holds the frame's grid in rows 0 to 84 and the shell's row below: the class's
    // band lies with its corner 2 pixels above and left of the first button.
    const int band_top = frame ? 0 : 85, band_bottom = frame ? 84 : 141;
    pxDrawPartialTransparentDIB(Dlgkit_Picture("BeamLoadSelect.bmp").c_str(), 0, band_top, w - 9,
                                band_bottom, l + 4, t + 24, l + w - 5, t + h - 5, 201, -1, 192, 192, 192);
    pxFlsh();
    int code = 0;
    for (;;) {
        code = Next_Sheet_Code(K_Break);
        if (code == K_Break || (code > K_Kind && code <= K_Last)) break;
    }
    Undefine_Prop_Sheet();
    return code > K_Kind ? code - K_Kind : 0;
}

void Set_Load_Picture_To_Show(Load_Picture* picture) { picture_to_show = picture; }
double Edited_Beam_Length(void) { return edited_length; }

int Edit_Load_Pictures(Frame_Beam_Loads* r) {
    if (!r) return 0;
    // The pictures as they were, put back when the editor is cancelled.
    Picture_Copy before;
    Add_Scaled_Load_Pictures(r, &before.record, 1.0);
    edited_length = r->beam ? Get_Line_Length(r->beam) : 0;
    Load_Picture* current = r->pictures;
    if (picture_to_show && Index_Of(r, picture_to_show) >= 0) current = picture_to_show;
    picture_to_show = nullptr;
    Editor_Controls c;
    int x0 = 0, y0 = 0;
    if (!Build_Editor(r, current, &x0, &y0, c)) return 0;
    int code = 0;
    for (;;) {
        code = Next_Sheet_Code(E_Cancel);
        if (code == E_Cancel || code == E_Ok) break;
        if (code == E_New) {
            if (const int kind = Select_Load_Picture_Type()) current = Add_Load_Picture(r, kind);
        } else if (code == E_Delete) {
            if (current) current = Remove_Load_Picture(r, current);
        } else if (code == E_List) {
            clicked_row = 0;
            const int ran = Run_View_Area(c.list_area);
            Update_View_Area_Scroll(c.list_area);
            if (const ViewAreaSlot* slot = View_Area_Used(c.list_area)) list_scroll = slot->scroll_y;
            Load_Picture* p = clicked_row > 0 ? Picture_At(r, clicked_row - 1) : nullptr;
            clicked_row = 0;
            if (!ran || !p) continue;
            current = p;
        } else if (code == E_Page && current) {
            clicked_position = 0;
            const int ran = Run_View_Area(c.page_area);
            // A position button makes its position the derived one.
            if (clicked_position >= 1 && clicked_position <= 3) current->mode = clicked_position;
            clicked_position = 0;
            if (!ran) continue;
            Normalize_Load_Picture(current, edited_length);
        } else
            continue;
        Close_Editor(c, x0, y0);
        if (!Build_Editor(r, current, &x0, &y0, c)) {
            code = E_Cancel;
            break;
        }
    }
    Close_Editor(c, x0, y0);
    if (code != E_Ok) {
        // Cancel leaves the record as it was, with its pieces.
        Copy_Load_Pictures(&before.record, r);
        if (!r->beam) Calc_Load_Segments(r, 0);
        return 0;
    }
    Calc_Load_Segments(r, edited_length);
    return 1;
}

int Unify_Beam_Special_Loads(void) {
    const int kind = Beam_Special_Loads_Pick_Kind();
    Frame_Beam_Loads* first = static_cast<Frame_Beam_Loads*>(First_Selected_Of_Kind(kind));
    if (!first) return 0;
    Save_Current_Data_to_Undo("Stabsonderlasten ausgew\x84hlter St\x84" "be vereinheitlichen");
    const int ok = Edit_Self_Weight_And_Temperature(first);
    if (ok) {
        Deselect_Beam_Loads_Of(first, 1);
        while (Frame_Beam_Loads* other = static_cast<Frame_Beam_Loads*>(First_Selected_Of_Kind(kind))) {
            Copy_Special_Loads(first, other);
            Deselect_Beam_Loads_Of(other, 1);
        }
    } else
        Discard_Undo_State();
    Purge_Frame_Beam_Loads(nullptr);
    if (ok) Redraw_View();
    return ok;
}

int Unify_Beam_Line_Loads(void) {
    if (Problem_Class() == Class_Ebener_Rahmen) {
        // Selected beams in one straight chain: the user may lay one load over the chain.
        std::vector<Line_Chain_Entry> chain;
        double length = 0;
        const int count = Build_Selected_Line_Chain(0.5, &length, &chain);
        if (count > 0 && Ask_Beam_Chain_Line_Load()) {
            if (Edit_Beam_Chain_Load(length)) {
                Save_Current_Data_to_Undo("Linienlasten ausgew\x84hlter St\x84" "be vereinheitlichen");
                Apply_Beam_Chain_Load(count, length, chain.data());
                return 1;
            }
            return 0;
        }
    }
    const int kind = Beam_Load_Group_Pick_Kind();
    Frame_Beam_Loads* first = static_cast<Frame_Beam_Loads*>(First_Selected_Of_Kind(kind));
    if (!first) return 0;
    Save_Current_Data_to_Undo("Linienlasten ausgew\x84hlter St\x84" "be vereinheitlichen");
    beams_together = Count_Selected_Beam_Load_Groups();
    const int ok = Edit_Load_Pictures(first);
    beams_together = 1;
    if (ok) {
        Deselect_Beam_Loads_Of(first, 0);
        while (Frame_Beam_Loads* other = static_cast<Frame_Beam_Loads*>(First_Selected_Of_Kind(kind))) {
            Copy_Load_Pictures(first, other);
            Deselect_Beam_Loads_Of(other, 0);
        }
    } else
        Discard_Undo_State();
    Purge_Frame_Beam_Loads(nullptr);
    if (ok) {
        Calc_Load_Scale_Factors();
        Redraw_View();
    }
    return ok;
}

int Ask_Beam_Chain_Line_Load(void) {
    constexpr int W = 295, H = 250;
    enum { Q_Ok = 1, Q_Chain, Q_Unify };
    int choice = 1, l = 0, t = 0;
    for (;;) {
        if (!Open_Sheet_At(chain_question_place, W, H, "Nachfrage zur Stabauswahl", Q_Unify, &l, &t)) return choice == 1;
        Heading(l + 12, t + 44, "Es sind zur Zeit St\x84" "be ausgew\x84hlt, die eine");
        Heading(l + 12, t + 58, "kontinuierlich geschlossene Stabkette bilden.");
        Toggle(l + 12, t + 70, Q_Chain, choice == 1, "Sie k\x94nnen eine Linienlast f\x81r diese", Radio_Dot_Picture());
        const char* const one[4] = {"Stabkette definieren, die sodann in", "einzelne Stablasten umgerechnet wird",
                                    "und zu den bestehenden Lastbildern", "hinzugef\x81gt wird."};
        for (int i = 0; i < 4; ++i) Text(l + 40, t + 100 + 14 * i, one[i]);
        Toggle(l + 12, t + 150, Q_Unify, choice == 2, "Oder Sie k\x94nnen die Lastbilder wie", Radio_Dot_Picture());
        Text(l + 40, t + 180, "bei nicht zusammenh\x84ngend ausge-");
        Text(l + 40, t + 194, "w\x84hlten St\x84" "ben vereinheitlichen.");
        Set_Windows_Break_Button(Q_Ok);
        Add_Single_Button_to_PS(l + W - 44, t + H - 35, Q_Ok, 1, 0, SYMBOLIC_OK_RASTER, 0);
        Activate_Prop_Sheet();
        pxFlsh();
        const int code = Next_Sheet_Code(Q_Ok);
        Keep_Sheet_Place(chain_question_place, l, t, W, H);
        Undefine_Prop_Sheet();
        if (code == Q_Chain) choice = 1;
        else if (code == Q_Unify) choice = 2;
        else break;
    }
    return choice == 1;
}

Frame_Beam_Loads* Select_Beam_Special_Loads(Model_Line* beam) {
    Frame_Beam_Loads* r = Get_Frame_Beam_Loads(Chooser().load_image_key, beam);
    Select_Beam_Loads(r, 1);
    return r;
}

Frame_Beam_Loads* Select_Beam_Load_Group(Model_Line* beam) {
    Frame_Beam_Loads* r = Get_Frame_Beam_Loads(Chooser().load_image_key, beam);
    Select_Beam_Loads(r, 0);
    return r;
}

void Set_Beam_Load_Deselect_Mode(int mode) {
    deselect_mode = mode;
}

void Deselect_Beam_Loads(void) {
    const int mode = deselect_mode;
    const bool three_d = View_Mode() == 0;
    Pending_Redraw area;
    auto Widen = [&](Frame_Beam_Loads* r, int special) {
        Draw_Queue_Node* node = Beam_Load_Draw_Node(r, special);
        int b[4] = {0, 0, 0, 0};
        const int box = special ? Get_Special_Loads_Box(r, &b[0], &b[1], &b[2], &b[3])
                                : Get_Load_Group_Box(r, &b[0], &b[1], &b[2], &b[3]);
        if (three_d && node && box)
            area.Add(node, r->draw_depth + (special ? 0.02 : 0.01), b[0], b[1], b[2], b[3]);
    };
    // The selected records first: deselecting changes the selection list being walked.
    std::vector<Frame_Beam_Loads*> groups, specials;
    for (Frame_Beam_Loads* r = First_Frame_Beam_Loads(); r; r = r->next) {
        if (r->group_selection) groups.push_back(r);
        if (r->special_selection) specials.push_back(r);
    }
    if (mode == 0 || mode == 1)
        for (Frame_Beam_Loads* r : groups) {
            Deselect_Beam_Loads_Of(r, 0);
            if (r->picture_item) Set_Tree_Item_Flag(r->picture_item, 0);
            Widen(r, 0);
        }
    if (mode == 0 || mode == 2 || mode == 3)
        for (Frame_Beam_Loads* r : specials) {
            if (!(mode == 0 || (mode == 2 && r->temperature) || (mode == 3 && r->self_weight)))
                continue;
            Deselect_Beam_Loads_Of(r, 1);
            if ((mode == 0 || mode == 2) && r->temperature_item)
                Set_Tree_Item_Flag(r->temperature_item, 0);
            if ((mode == 0 || mode == 3) && r->self_weight_item)
                Set_Tree_Item_Flag(r->self_weight_item, 0);
            Widen(r, 1);
        }
    if (View_Mode() != 2 && area.Due())
        area.Flush();
    else
        Redraw_Plane_View();
    Update_Menu_Status();
}

void Reset_Beam_Load_Sheets(void) {
    special_place = editor_place = chain_question_place = Sheet_Place();
    beams_together = 1;
    picture_to_show = nullptr;
    edited_length = 0;
    deselect_mode = 0;
    list_scroll = 0;
    clicked_row = 0;
    clicked_position = 0;
}
