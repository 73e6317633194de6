#include "kwint/loads/kwaloadsheet.h"

#include <cstdio>
#include <string>
#include <vector>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwdisplay.h"
#include "kwint/app/kwdrawq.h"
#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwmenu.h"
#include "kwint/app/kwmsgline.h"
#include "kwint/app/kwpick.h"
#include "kwint/app/kwsheet.h"
#include "kwint/app/kwtree.h"
#include "kwint/app/kwundo.h"
#include "kwint/geometry/kwplanelcs.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/loads/kwaload.h"
#include "kwint/loads/kwaloadview.h"
#include "kwint/positions/kwarea.h"
#include "vemoextr/dialog/sheetwidgets.h"
#include "vemoextr/dialog/waitanim.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"

namespace {

enum { Code_Field = 90 }; // a number typed: nothing more than the value

// The values a sheet edits: a copy of the record's, the point numbers as fields.
struct Work {
    int type = 0;
    int constant = 1;
    double points[3] = {0, 0, 0};
    double q[3][3] = {}; // [point][component]
    double constant_value = 0; // the plate's constant field
    double gamma = 0, t0 = 0, dt = 0;
};

Work Work_Of(const Area_Load* l) {
    Work w;
    w.type = l->type >= 0 && l->type <= 2 ? l->type : 0;
    w.constant = l->constant ? 1 : 0;
    for (int k = 0; k < 3; ++k) {
        w.points[k] = l->point[k];
        w.q[0][k] = l->q1[k], w.q[1][k] = l->q2[k], w.q[2][k] = l->q3[k];
    }
    w.constant_value = l->q1[2];
    w.gamma = l->unit_weight, w.t0 = l->t0, w.dt = l->dt;
    return w;
}

// One class's sheet: its size, picture, events and the places of its controls (sheet pixels).
struct Layout {
    const char* title_picture;
    int width, height;
    int pic[4];
    int code_constant, code_ok, code_cancel, code_pick;
    int constant_x, constant_y;
    int point_x, row_y[3];
    const char* point_format;
    int pick_x, pick_dy;
    const char* pick_tip;
    int components; // components edited
    int component[3];
    int column[3];
    const char* value_format;
    int value_width;
    int row1_varying;       // the plate: row 1 belongs to the varying load
    int const_x, const_y;   // the plate's constant field, else -1
    int gamma_x, gamma_y, t0_x, t0_y, dt_x, dt_y; // -1: not in this class
    int cancel_x, cancel_y, help_x, help_y, ok_x, ok_y;
};

const Layout folded_plate = {"lpicflae.bmp", 441, 430, {10, 43, 429, 390}, 2, 6, 7, 3, 99, 94,
                             20, {158, 183, 208}, "%6.0f", 87, -1, nullptr, 3, {0, 1, 2},
                             {121, 220, 319}, "%10.3f", 10, 0, -1, -1, 195, 258, 195, 306, 195, 332,
                             15, 401, 208, 401, 401, 401};
const Layout wall = {"lpicflae_sc.bmp", 458, 272, {13, 42, 442, 222}, 1, 2, 3, 11, 128, 91, 48,
                     {141, 165, 189}, "%5.0f", 17, -1, "Punkt durch\nAnklicken\nausw\x84hlen", 2,
                     {0, 2, 0}, {108, 184, 0}, "%7.2f", 7, 0, -1, -1, 290, 103, 290, 189, -1, -1,
                     16, 243, 216, 243, 416, 243};
const Layout plate = {"lpicflae_pl.bmp", 430, 265, {18, 50, 342, 183}, 1, 2, 3, 11, 102, 69, 44,
                      {142, 165, 189}, "%5.0f", 13, -1, "Punkt durch\nAnklicken\nausw\x84hlen", 1,
                      {2, 0, 0}, {103, 0, 0}, "%9.2f", 9, 1, 103, 93, 276, 96, -1, -1, 277, 189,
                      26, 237, 203, 238, 378, 237};

Sheet_Place places[3];
const char* const type_pictures[3] = {"lpicfg.bmp", "lpicfs.bmp", "lpicfw.bmp"};

// Handles of the controls that follow the constant switch, and the sheet's corner.
struct Controls {
    int x0 = 0, y0 = 0;
    int constant = 0, cancel = 0;
    std::vector<int> varying;  // active for a varying load
    int constant_field = 0;    // the plate's: active for a constant load
    int type_list = 0;
};

void Text(int x, int y, const char* text) {
    Draw_Funny_Text_to_PS(x, y, text, 0, 0);
}
void Bold(int x, int y, const char* text) {
    Text(x, y, text);
    Text(x + 1, y, text);
}
int Field(int x, int y, int width, const char* format, double* value) {
    return Add_Float_to_PS(x, y, width, format, 1, Code_Field, value);
}

void Apply_Activity(const Controls& c, int constant) {
    for (int h : c.varying)
        Change_Activity_PS(h, constant ? -1 : 1);
    if (c.constant_field) Change_Activity_PS(c.constant_field, constant ? 1 : -1);
}

void Draw_Picture(const char* name, int x0, int y0, int x1, int y1) {
    pxDrawTransparentDIB(Dlgkit_Picture(name).c_str(), x0, y0, x1, y1, 201, -1, 192, 192, 192);
}

// The type picture of the folded-plate sheet: the place wiped and the type's picture drawn.
void Draw_Type_Picture(const Controls& c, int type) {
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    const int l = c.x0 + dx + 340, t = c.y0 + dy + 50;
    const int keep = pxQFgc();
    pxFgc(Nearest_RGB_Color(192, 192, 192));
    pxRect(l, t, l + 80, t + 80);
    pxFgc(keep);
    Draw_Picture(type_pictures[type], l, t, l + 80, t + 80);
}

// The sheet with the working values; false when no sheet could be defined.
bool Build(const Layout& s, Sheet_Place& place, Work& w, Controls& c, bool first) {
    c = Controls();
    if (!Open_Sheet_At(place, s.width, s.height, "Fl\x84" "chenbelastung", 100, &c.x0, &c.y0))
        return false;
    const int l = c.x0, t = c.y0;
    const bool folded = &s == &folded_plate;
    const bool is_plate = &s == &plate;
    Set_Windows_Break_Button(s.code_cancel);
    c.cancel = Add_Single_Button_to_PS(l + s.cancel_x, t + s.cancel_y, s.code_cancel, 1, 0,
                                       SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(l + s.help_x, t + s.help_y, "#EDIT_LP_ALOAD");
    Add_Single_Button_to_PS(l + s.ok_x, t + s.ok_y, s.code_ok, 1, 0, SYMBOLIC_OK_RASTER, 0);
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    c.constant = Add_Mark_Button(l + s.constant_x, t + s.constant_y, s.code_constant, 0,
                                 Check_Mark_Picture());
    Change_Action_State_PS(c.constant, w.constant);
    Add_Connected_Text_to_Button_of_PS(c.constant, "konstant");
    // Headings and labels.
    if (folded) {
        Bold(l + 20, t + 70, "Fl\x84" "chenlast");
        Text(l + 250, t + 84, "Typ");
        Text(l + 20, t + 146, "bei Punkt");
        Text(l + 121, t + 146, "qx [kN/m\xFD]");
        Text(l + 220, t + 146, "qy  [kN/m\xFD]");
        Text(l + 319, t + 146, "qz  [kN/m\xFD]");
        Bold(l + 20, t + 248, "Raumgewicht");
        Text(l + 160, t + 272, "\xC0");
        Text(l + 300, t + 272, "kN/m\xFA");
        Bold(l + 20, t + 296, "Temperatur");
        Text(l + 160, t + 320, "t0");
        Text(l + 160, t + 346, "\xA3t");
        Text(l + 300, t + 320, "\xF8K");
        Text(l + 300, t + 346, "\xF8K");
        static const char* const types[3] = {"G", "S", "W"};
        c.type_list = Add_Stringlist_to_PS(l + 284, t + 70, 0, 0, 3, 3, 3, &w.type);
        for (const char* e : types)
            Fill_Stringlist_of_PS(c.type_list, BLACK_CI, e);
        Set_Stringlist_Dropdown_of_PS(c.type_list);
    } else if (is_plate) {
        Bold(l + 20, t + 40, "Fl\x84" "chenlast");
        Text(l + 20, t + 132, "Punkt");
        Text(l + 103, t + 132, "Ordinate");
        Text(l + 196, t + 107, "kN/m\xFD");
        for (int k = 0; k < 3; ++k)
            Text(l + 196, t + s.row_y[k] + 14, "kN/m\xFD");
        Bold(l + 276, t + 86, "Raumgewicht");
        Text(l + 370, t + 110, "kN/m\xFA");
        Bold(l + 277, t + 150, "Temperatur");
        Text(l + 277, t + 170, "t");
        Draw_Funny_Text_to_PS(l + 285, t + 174, "unten", 1, 0);
        Text(l + 330, t + 170, "- t");
        Draw_Funny_Text_to_PS(l + 354, t + 174, "oben", 1, 0);
        Text(l + 370, t + 203, "K");
    } else {
        Bold(l + 20, t + 40, "Fl\x84" "chenlast");
        Text(l + 48, t + 131, "Punkt");
        // The labels beside the fields of 72 pixels at x 290: "t0" in the gap after the third
        // row's second field (184 to 256), the units right of the fields.
        Bold(l + 290, t + 93, "Raumgewicht");
        Text(l + 368, t + 117, "kN/m\xFA");
        Bold(l + 290, t + 179, "Temperatur");
        Text(l + 268, t + 203, "t0");
        Text(l + 368, t + 203, "K");
    }
    // Support points, pick buttons and ordinates.
    // A cross-hair: the point is clicked in the view.
    static const unsigned char cross_bits[] = {0x04, 0x00, 0x04, 0x00, 0x1F, 0x00, 0x24, 0x80,
                                               0x44, 0x40, 0xFF, 0xE0, 0x44, 0x40, 0x24, 0x80,
                                               0x1F, 0x00, 0x04, 0x00, 0x04, 0x00};
    static const PSButtonImage pick_face{11, 11, 2, cross_bits};
    for (int k = 0; k < 3; ++k) {
        const int y = t + s.row_y[k];
        c.varying.push_back(Field(l + s.point_x, y, s.point_format[1] - '0', s.point_format,
                                  &w.points[k]));
        const int b = Add_Single_Button_to_PS(l + s.pick_x, y + s.pick_dy, s.code_pick + k, 1, 0,
                                              &pick_face, 0);
        if (s.pick_tip) Set_Comment_to_Button_PS(b, s.pick_tip);
        c.varying.push_back(b);
        for (int m = 0; m < s.components; ++m) {
            const int h = Field(l + s.column[m], y, s.value_width, s.value_format,
                                &w.q[k][s.component[m]]);
            if (k > 0 || s.row1_varying) c.varying.push_back(h);
        }
    }
    if (s.const_x >= 0)
        c.constant_field = Field(l + s.const_x, t + s.const_y, s.value_width, s.value_format,
                                 &w.constant_value);
    if (s.gamma_x >= 0) Field(l + s.gamma_x, t + s.gamma_y, s.value_width, s.value_format, &w.gamma);
    if (s.t0_x >= 0) Field(l + s.t0_x, t + s.t0_y, s.value_width, s.value_format, &w.t0);
    if (s.dt_x >= 0) Field(l + s.dt_x, t + s.dt_y, s.value_width, s.value_format, &w.dt);
    Apply_Activity(c, w.constant);
    Activate_Prop_Sheet();
    Draw_Picture(s.title_picture, l + s.pic[0], t + s.pic[1], l + s.pic[2], t + s.pic[3]);
    if (folded) Draw_Type_Picture(c, w.type);
    if (first) Move_Mouse_Cursor_to_Button_of_PS(c.cancel);
    return true;
}

void Close(const Layout& s, Sheet_Place& place, const Controls& c) {
    Keep_Sheet_Place(place, c.x0, c.y0, s.width, s.height);
    Undefine_Prop_Sheet();
}

// The sheet goes, its frame shrinks to its centre, the user clicks a point, the frame grows
// back; a hit gives the point's external number.
void Pick_Support_Point(const Layout& s, Sheet_Place& place, const Controls& c, double* field) {
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    const int l = c.x0 + dx, t = c.y0 + dy, r = l + s.width - 1, b = t + s.height - 1;
    const int mx = (l + r) / 2, my = (t + b) / 2;
    Close(s, place, c);
    // A sheet under this one (the individual area sheet) steps aside as well.
    const bool hide = !Prop_Sheet_Hidden();
    if (hide) Hide_Prop_Sheet();
    Zoom_Rect_Animation(l, t, r, b, mx, my, mx, my);
    const Model_Point* p = Pick_Point_By_Mouse();
    if (!p) {
        Init_Message();
        Set_Message_Title("Fehlversuch");
        Fill_Message("Kein Punkt getroffen!");
        Draw_Message();
    } else {
        *field = Get_Point_Ext_Number(p);
    }
    Zoom_Rect_Animation(mx, my, mx, my, l, t, r, b);
    if (hide) Show_Prop_Sheet();
}

void Store(const Layout& s, const Work& w, Area_Load* r) {
    r->constant = w.constant ? 1 : 0;
    for (int k = 0; k < 3; ++k)
        r->point[k] = int(w.points[k]);
    double* rows[3] = {r->q1, r->q2, r->q3};
    if (&s == &folded_plate) {
        r->type = w.type;
        for (int k = 0; k < 3; ++k)
            for (int m = 0; m < 3; ++m)
                rows[k][m] = w.q[k][m];
        r->unit_weight = w.gamma, r->t0 = w.t0, r->dt = w.dt;
    } else if (&s == &wall) {
        for (int k = 0; k < 3; ++k)
            rows[k][0] = w.q[k][0], rows[k][2] = w.q[k][2];
        r->unit_weight = w.gamma, r->t0 = w.t0;
    } else {
        for (int k = 0; k < 3; ++k)
            rows[k][2] = w.q[k][2];
        if (w.constant) r->q1[2] = w.constant_value;
        r->unit_weight = w.gamma, r->dt = w.dt;
    }
    r->mask = Area_Load_Content_Mask(r);
}

int Run_Sheet(const Layout& s, Sheet_Place& place, Area_Load* load) {
    if (!load) return 0;
    Work w = Work_Of(load);
    Controls c;
    if (!Build(s, place, w, c, true)) return 0;
    for (;;) {
        const int code = Next_Sheet_Code(s.code_cancel);
        if (code == s.code_cancel) {
            Close(s, place, c);
            return 0;
        }
        if (code == s.code_ok) {
            Close(s, place, c);
            Store(s, w, load);
            return 1;
        }
        if (code == s.code_constant) {
            w.constant = Action_State_of_Button_PS(c.constant) ? 1 : 0;
            Apply_Activity(c, w.constant);
            continue;
        }
        if (c.type_list && code == c.type_list) {
            Draw_Type_Picture(c, w.type);
            continue;
        }
        if (code >= s.code_pick && code < s.code_pick + 3) {
            Pick_Support_Point(s, place, c, &w.points[code - s.code_pick]);
            if (!Build(s, place, w, c, false)) return 0;
            continue;
        }
    }
}

bool Loads_Displayed() {
    return Chooser().load_image_key != 0 && Display().s[Disp_Show_Area_Loads] != 0;
}

} // namespace

int Edit_Area_Load_Folded_Plate(Area_Load* load) {
    return Run_Sheet(folded_plate, places[0], load);
}
int Edit_Area_Load_Wall(Area_Load* load) {
    return Run_Sheet(wall, places[1], load);
}
int Edit_Area_Load_Plate(Area_Load* load) {
    return Run_Sheet(plate, places[2], load);
}

int Edit_Area_Load(Area_Load* load) {
    switch (Problem_Class()) {
    case 0:
        return Edit_Area_Load_Folded_Plate(load);
    case 1:
        return Edit_Area_Load_Wall(load);
    case 2:
        return Edit_Area_Load_Plate(load);
    default:
        return 0;
    }
}

void Edit_Loads_Of_Area(Model_Area* area) {
    if (!area) return;
    // Only a snapshot taken here may be dropped again: one that could not be written left the
    // ring as it was, and dropping would lose the step before.
    const int snapshot = Save_Current_Data_to_Undo("Belastung einer Fl\x84" "che bearbeiten");
    Area_Load* l = Find_Area_Load(area, Chooser().load_image_key);
    const bool created = l == nullptr;
    if (created) {
        l = New_Area_Load();
        l->area = area;
    }
    if (Edit_Area_Load(l)) {
        Remove_Empty_Area_Loads();
        return;
    }
    if (created) Delete_Area_Load(l);
    if (snapshot) Discard_Undo_State();
}

void Unify_Area_Loads(void) {
    if (Chooser().load_image_key == 0) return;
    Area_Load* first = static_cast<Area_Load*>(First_Selected_Object(Area_Load_Pick_Kind()));
    if (!first) return;
    const int snapshot =
        Save_Current_Data_to_Undo("Belastung ausgew\x84hlter Fl\x84" "chen vereinheitlichen");
    if (Edit_Area_Load(first)) {
        for (Area_Load* l = First_Area_Load(); l; l = l->next)
            if (l != first && l->selection) Copy_Area_Load_Values(first, l);
    } else if (snapshot) {
        Discard_Undo_State();
    }
    Remove_Empty_Area_Loads();
    Deselect_All_Area_Loads();
    Redraw_View();
}

void Select_Area_Load_Of_Area(Model_Area* area) {
    if (!area || Chooser().load_image_key == 0) return;
    Area_Load* l = Find_Area_Load(area, Chooser().load_image_key);
    if (!l) {
        l = New_Area_Load();
        l->area = area;
    }
    Select_Area_Load(l);
}

void Copy_Area_Load_Values(const Area_Load* s, Area_Load* t) {
    if (!s || !t || s == t) return;
    t->loadcase = s->loadcase;
    t->type = s->type;
    t->constant = s->constant;
    for (int k = 0; k < 3; ++k) {
        t->point[k] = s->point[k];
        t->q1[k] = s->q1[k], t->q2[k] = s->q2[k], t->q3[k] = s->q3[k];
    }
    t->unit_weight = s->unit_weight, t->t0 = s->t0, t->dt = s->dt;
    t->mask = s->mask;
}

void Edit_Area_Load_Image(void* object, int action) {
    if (!object || !Loads_Displayed()) return;
    Area_Load* l = First_Area_Load();
    while (l && l != object)
        l = l->next;
    if (!l) return;
    if (action == 0) {
        if (l->selection)
            Deselect_Area_Load(l);
        else
            Select_Area_Load(l);
        if (l->tree_item) Set_Tree_Item_Flag(l->tree_item, l->selection ? 1 : 0);
        Update_Menu_Status();
        Redraw_View();
        return;
    }
    Push_Viewport(1);
    const std::string line = std::string("individuelle Bearbeitung des Lastbildes auf ") +
                             (l->area ? Get_Area_Label(l->area, 0) : "");
    Show_Message_Line(line.c_str());
    Edit_Area_Load(l);
    Pop_Viewport();
    Redraw_View();
}
