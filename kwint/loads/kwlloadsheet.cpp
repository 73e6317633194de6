#include "kwint/loads/kwlloadsheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwcamera.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwpick.h"
#include "kwint/app/kwsheet.h"
#include "kwint/app/kwundo.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinecreate.h"
#include "kwint/geometry/kwlinegeo.h"
#include "kwint/geometry/kwlinelist.h"
#include "kwint/geometry/kwplane.h"
#include "kwint/loads/kwlload.h"
#include "kwint/loads/kwlloadpick.h"
#include "kwint/loads/kwloadcount.h"
#include "kwint/positions/kwarea.h"
#include "vemowin/gfx.h"
#include "vemoextr/dialog/sheetwidgets.h"
#include "vemowin/ui.h"

namespace {

Sheet_Place plane_place, folded_place, special_place;
bool special_at_once = false;

// The face of "bearbeiten", its text on it.
const PSButtonImage blank_face = {84, 14, 0, nullptr};

int Check_Box(int x, int y, int action, int on, const char* text) {
    const int b = Add_Mark_Button(x, y, action, 0, Check_Mark_Picture());
    Change_Action_State_PS(b, on ? 1 : 0);
    Add_Aligned_Connected_Text_to_Button_of_PS(b, text, 20, 12, 0);
    return b;
}

int Radio(int x, int y, int action, int on, const char* text) {
    const int b = Add_Mark_Button(x, y, action, 0, Radio_Dot_Picture());
    Change_Action_State_PS(b, on ? 1 : 0);
    Add_Aligned_Connected_Text_to_Button_of_PS(b, text, 20, 12, 0);
    return b;
}

// Cancel at the lower left, help beside it, OK at the lower right.
void Bottom_Buttons(int x0, int y0, int w, int h, int cancel, int ok, const char* help) {
    Add_Single_Button_to_PS(x0 + 10, y0 + h - 34, cancel, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    if (help) Add_Help_to_PS(x0 + 50, y0 + h - 34, help);
    Add_Single_Button_to_PS(x0 + w - 34, y0 + h - 34, ok, 1, 0, SYMBOLIC_OK_RASTER, 0);
    Set_Windows_Break_Button(cancel);
}

// Components whose flag went to 0 leave the selection and lose their pick object.
void Drop_Empty_Components(Line_Load* l) {
    for (int k = 0; k < 5; ++k) {
        if (l->present[k]) continue;
        if (l->selection[k]) {
            Deselect_Object(l->selection[k]);
            l->selection[k] = nullptr;
        }
        if (l->pick[k]) Remove_Pick_Object(l->pick[k]);
        l->pick[k] = nullptr;
    }
}

bool Special_At_Once() {
    const bool at_once = special_at_once;
    special_at_once = false;
    return at_once;
}

struct Special_Values {
    double gamma, t0, dtm, dtn, bm, hn;
    explicit Special_Values(const Line_Load* l)
        : gamma(l->gamma), t0(l->t0), dtm(l->dtm), dtn(l->dtn), bm(l->bm), hn(l->hn) {}
    void Edit() { Edit_Beam_Special_Load_Sheet(&gamma, &t0, &dtm, &dtn, &bm, &hn); }
    void Store(Line_Load* l, bool absolute_gamma) const {
        l->gamma = absolute_gamma ? std::fabs(gamma) : gamma;
        l->t0 = t0, l->dtm = dtm, l->dtn = dtn, l->bm = bm, l->hn = hn;
    }
};

// The small drawing of the load's line under its number: centre and clip box in the sheet's
// coordinates as defined, moved with the sheet. Drawn again whenever the sheet was covered.
void Draw_Load_Line(const Line_Load* l, int cx, int cy, int size, int x1, int y1, int x2, int y2) {
    if (!l->line) return;
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    Draw_Line_Object(l->line, cx + dx, cy + dy, size, x1 + dx, y1 + dy, x2 + dx, y2 + dy);
}

// The sheet's picture in its place (sheet coordinates as defined, moved with the sheet): the
// place wiped to the panel's colour first, nothing more without a picture.
void Draw_Load_Picture(const char* name, int x0, int y0, int x1, int y1) {
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    const int keep = pxQFgc();
    pxFgc(GetQRNColor(-1));
    pxRect(x0 + dx, y0 + dy, x1 + dx, y1 + dy);
    pxFgc(keep);
    if (name)
        pxDrawTransparentDIB(Dlgkit_Picture(name).c_str(), x0 + dx, y0 + dy, x1 + dx, y1 + dy, 201,
                             -1, 192, 192, 192);
}

} // namespace

const char* Line_Load_Sheet_Picture(int problem_class, int direction, int type, int line_kind) {
    if (problem_class == Class_Platte) return "lloads_p.bmp";
    if (problem_class == Class_Scheibe) {
        static const char* const kinds[3] = {"lloads_s1.bmp", "lloads_s2.bmp", "lloads_s3.bmp"};
        return type >= 1 && type <= 3 ? kinds[type - 1] : nullptr;
    }
    if (direction == 0) return type == 1 ? "lloads2.bmp" : "lloads1.bmp";
    if (direction == 2) return "lloads4.bmp";
    switch (line_kind) {
    case Line_Kind_Arc: return "lloads5.bmp";
    case Line_Kind_Upwards:
    case Line_Kind_Downwards: return "lloads6.bmp";
    case Line_Kind_Other: return "lloads3.bmp";
    default: return nullptr;
    }
}

void Open_Special_Loads_At_Once(void) {
    special_at_once = true;
}

int Edit_Beam_Special_Load_Sheet(double* gamma, double* t0, double* dtm, double* dtn, double* bm,
                                 double* hn) {
    constexpr int W = 584, H = 324;
    int x0 = 0, y0 = 0;
    if (!Open_Sheet_At(special_place, W, H, "Stabsonderlasten", 2, &x0, &y0)) return 0;
    double v[6] = {*gamma, *t0, *dtm, *dtn, *bm, *hn};
    const int cls = Problem_Class();
    // Active fields by class: the wall keeps gamma and t0, the plate gamma, delta tn and hn.
    static const int wall[6] = {1, 1, -1, -1, -1, -1};
    static const int plate[6] = {1, -1, -1, 1, -1, 1};
    const char* labels[6] = {"\xC0", "t0", "\xA3tm", "\xA3tn", "bm", "hn"};
    const char* units[6] = {"kN/m\xFA", "\xF8K", "\xF8K", "\xF8K", "m", "m"};
    for (int i = 0; i < 6; ++i) {
        const int activity = cls == Class_Scheibe ? wall[i] : cls == Class_Platte ? plate[i] : 1;
        const int y = y0 + 50 + 34 * i;
        Draw_Funny_Text_to_PS(x0 + 24, y + 14, labels[i], 0, 0);
        Add_Float_to_PS(x0 + 80, y, 9, "%9.3f", activity, 0, &v[i]);
        Draw_Funny_Text_to_PS(x0 + 200, y + 14, units[i], 0, 0);
    }
    Bottom_Buttons(x0, y0, W, H, 2, 1, "EDITSTABSPECLOADS");
    Activate_Prop_Sheet();
    Draw_Load_Picture("stbloads.bmp", x0 + 270, y0 + 44, x0 + 569, y0 + 273);
    const int code = Next_Sheet_Code(2);
    Keep_Sheet_Place(special_place, x0, y0, W, H);
    Undefine_Prop_Sheet();
    if (code != 1) return 0;
    *gamma = v[0], *t0 = v[1], *dtm = v[2], *dtn = v[3], *bm = v[4], *hn = v[5];
    return 1;
}

int Edit_Line_Load_Sheet_Plane(Line_Load* l) {
    if (!l) return 0;
    constexpr int W = 465, H = 293;
    const bool plate = Problem_Class() == Class_Platte;
    // Plate: qz on slot 3 and ml on slot 4; wall: qX on slot 1 and qY on slot 3.
    const int slot[2] = {plate ? 2 : 0, plate ? 3 : 2};
    double a[2] = {l->start[slot[0]], l->start[slot[1]]};
    double e[2] = {l->end[slot[0]], l->end[slot[1]]};
    int constant = l->constant, kind = l->kind >= 1 && l->kind <= 3 ? l->kind : 1;
    if (plate) kind = 1;
    Special_Values special(l);
    int x0 = 0, y0 = 0;
    if (!Open_Sheet_At(plane_place, W, H, "Linienlasten", 11, &x0, &y0)) return 0;
    Draw_Funny_Text_to_PS(x0 + 16, y0 + 44, "Lasttyp", 0, 1);
    int radio[3];
    const char* kinds[3] = {"G", "S", "W"};
    for (int k = 0; k < 3; ++k) {
        radio[k] = Radio(x0 + 24 + 50 * k, y0 + 54, 3 + k, kind == k + 1, kinds[k]);
        if (plate && k > 0) Change_Activity_PS(radio[k], -1);
    }
    Draw_Funny_Text_to_PS(x0 + 16, y0 + 100, "Lastordinaten", 0, 1);
    Draw_Funny_Text_to_PS(x0 + 60, y0 + 118, "am Linienanfang", 0, 0);
    Draw_Funny_Text_to_PS(x0 + 190, y0 + 118, "am Linienende", 0, 0);
    const char* rows[2] = {plate ? "qz" : "qX", plate ? "ml" : "qY"};
    const char* units[2] = {"kN/m", plate ? "kNm/m" : "kN/m"};
    int end_field[2];
    for (int r = 0; r < 2; ++r) {
        const int y = y0 + 126 + 26 * r;
        Draw_Funny_Text_to_PS(x0 + 20, y + 14, rows[r], 0, 0);
        Add_Float_to_PS(x0 + 50, y, 10, "%10.3f", 1, 0, &a[r]);
        end_field[r] = Add_Float_to_PS(x0 + 180, y, 10, "%10.3f", constant ? -1 : 1, 0, &e[r]);
        Draw_Funny_Text_to_PS(x0 + 310, y + 14, units[r], 0, 0);
    }
    Check_Box(x0 + 50, y0 + 184, 1, constant, "konstant");
    char name[32];
    std::snprintf(name, sizeof name, "Linie %d", l->line ? l->line->number : 0);
    Draw_Funny_Text_to_PS(x0 + 370, y0 + 170, name, 0, 0);
    Draw_Funny_Text_to_PS(x0 + 16, y0 + 222, "Stabsonderlasten", 0, 1);
    const int edit = Add_Single_Button_to_PS(x0 + 24, y0 + 230, 2, 1, 0, &blank_face, 0);
    Add_Aligned_Connected_Text_to_Button_of_PS(edit, "bearbeiten", 4, 14, 0);
    Bottom_Buttons(x0, y0, W, H, 11, 10, "#EDIT_LP_LLOAD_PLASCH");
    Activate_Prop_Sheet();
    const int cls = plate ? Class_Platte : Class_Scheibe;
    auto picture = [&] {
        Draw_Load_Picture(Line_Load_Sheet_Picture(cls, 0, kind, Line_Kind_None), x0 + 360,
                          y0 + 44, x0 + 450, y0 + 154);
    };
    auto line_drawing = [&] {
        picture();
        Draw_Load_Line(l, x0 + 400, y0 + 204, 25, x0 + 356, y0 + 178, x0 + 452, y0 + 240);
    };
    line_drawing();
    if (Special_At_Once()) {
        special.Edit();
        line_drawing();
    }
    int code = 0;
    while (code != 10 && code != 11) {
        code = Next_Sheet_Code(11);
        if (code == 1) {
            constant = !constant;
            for (int f : end_field)
                Change_Activity_PS(f, constant ? -1 : 1);
        } else if (code >= 3 && code <= 5) {
            kind = code - 2;
            for (int k = 0; k < 3; ++k)
                Change_Action_State_PS(radio[k], kind == k + 1);
            picture();
        } else if (code == 2) {
            special.Edit();
            line_drawing();
        }
    }
    Keep_Sheet_Place(plane_place, x0, y0, W, H);
    Undefine_Prop_Sheet();
    if (code != 10) return 0;
    for (int r = 0; r < 2; ++r)
        l->start[slot[r]] = a[r], l->end[slot[r]] = constant ? a[r] : e[r];
    l->constant = constant;
    l->kind = kind;
    special.Store(l, false);
    // The flags of the two slots used and of the beam special loads anew; the others stay.
    int keep[5];
    for (int k = 0; k < 5; ++k)
        keep[k] = l->present[k];
    Set_Line_Load_Flags(l);
    for (int k = 0; k < 4; ++k)
        if (k != slot[0] && k != slot[1]) l->present[k] = keep[k];
    Drop_Empty_Components(l);
    return 1;
}

int Edit_Line_Load_Sheet(Line_Load* l) {
    if (!l) return 0;
    const int cls = Problem_Class();
    if (cls == Class_Scheibe || cls == Class_Platte) return Edit_Line_Load_Sheet_Plane(l);
    constexpr int W = 530, H = 423;
    std::vector<int> planes(size_t(Count_Planes()) + 1);
    const int plane_count = l->line ? Find_Plane_Of_Line(l->line, planes.data()) : 0;
    // Direction 0 global, 1 local, 2 plane; type 0 "G", 1 "S".
    int direction = 0, type = 0;
    if (l->kind == Line_Load_S) type = 1;
    if (l->kind == Line_Load_W) direction = 1;
    if (l->kind == Line_Load_Plane && plane_count > 0) direction = 2;
    double a[4], e[4];
    for (int k = 0; k < 4; ++k)
        a[k] = l->start[k], e[k] = l->end[k];
    int constant = l->constant;
    double alpha = l->alpha;
    Special_Values special(l);
    int plane_choice = 0;
    for (int i = 0; i < plane_count; ++i)
        if (Get_Plane_By_Index(planes[size_t(i)]) == l->plane) plane_choice = i;
    const bool beam = l->line && Has_Beam_Data(l->line);
    int position_choice = 0;
    if (l->position_mode == -1 && beam) position_choice = 1;
    std::vector<std::string> positions;
    char label[96];
    // The rows without the blanks that pad them: a row wider than its list would be cut.
    auto trimmed = [](std::string s) {
        s.erase(s.find_last_not_of(' ') + 1);
        return s;
    };
    for (int n = 0; Format_Area_Label(n, Area_Position, label, sizeof label); ++n) {
        positions.push_back(trimmed(label));
        if (l->position_mode > 0 && Find_Area_Of_Kind_Nth(Area_Position, n) == l->position)
            position_choice = n + 1 + (beam ? 1 : 0);
    }

    int x0 = 0, y0 = 0;
    if (!Open_Sheet_At(folded_place, W, H, "Linienlasten", 43, &x0, &y0)) return 0;
    Draw_Funny_Text_to_PS(x0 + 16, y0 + 44, "Lastrichtung", 0, 1);
    const char* systems[3] = {"global XYZ", "lokal lmn", "xyz der Ebene"};
    int radio[3];
    for (int k = 0; k < 3; ++k)
        radio[k] = Radio(x0 + 24, y0 + 54 + 26 * k, 41 + k, direction == k, systems[k]);
    if (plane_count == 0) Change_Activity_PS(radio[2], -1);
    // The leaders in the narrow face, so that each ends before its control.
    Draw_Funny_Text_to_PS(x0 + 130, y0 + 68, ". . . . . . . . . . .   Typ", 2, 0);
    const int type_list = Add_Stringlist_to_PS(x0 + 298, y0 + 56, 0, 0, 3, 2, 2, &type);
    Fill_Stringlist_of_PS(type_list, 0, "G");
    Fill_Stringlist_of_PS(type_list, 0, "S");
    Draw_Funny_Text_to_PS(x0 + 130, y0 + 94, ". . . . . . . . .   mit \xBA", 2, 0);
    const int alpha_field = Add_Float_to_PS(x0 + 298, y0 + 80, 6, "%6.2f", 1, 0, &alpha);
    Draw_Funny_Text_to_PS(x0 + 368, y0 + 94, "\xF8", 0, 0);
    const int plane_list =
        Add_Stringlist_to_PS(x0 + 160, y0 + 108, 0, 0, 16, 2, plane_count > 0 ? plane_count : 1,
                             &plane_choice);
    std::vector<std::string> plane_names;
    for (int i = 0; i < plane_count; ++i) plane_names.push_back(trimmed(Get_Plane_Name_At(planes[size_t(i)])));
    for (const std::string& name : plane_names) Fill_Stringlist_of_PS(plane_list, 0, name.c_str());
    auto activities = [&] {
        Change_Activity_PS(type_list, direction == 0 ? 1 : -1);
        Change_Activity_PS(alpha_field, direction == 1 ? 1 : -1);
        Change_Activity_PS(plane_list, direction == 2 ? 1 : -1);
    };
    Draw_Funny_Text_to_PS(x0 + 16, y0 + 150, "Lastordinaten", 0, 1);
    Draw_Funny_Text_to_PS(x0 + 60, y0 + 168, "am Linienanfang", 0, 0);
    Draw_Funny_Text_to_PS(x0 + 190, y0 + 168, "am Linienende", 0, 0);
    int end_field[4];
    for (int r = 0; r < 4; ++r) {
        const int y = y0 + 176 + 26 * r;
        Add_Float_to_PS(x0 + 50, y, 10, "%10.3f", 1, 0, &a[r]);
        end_field[r] = Add_Float_to_PS(x0 + 180, y, 10, "%10.3f", constant ? -1 : 1, 0, &e[r]);
        Draw_Funny_Text_to_PS(x0 + 310, y + 14, r < 3 ? "kN/m" : "kNm/m", 0, 0);
    }
    auto subscripts = [&] {
        static const char* names[3][4] = {
            {"qX", "qY", "qZ", "ml"}, {"ql", "qm", "qn", "ml"}, {"qx", "qy", "qz", "ml"}};
        for (int r = 0; r < 4; ++r)
            Draw_Funny_Text_to_PS(x0 + 20, y0 + 190 + 26 * r, names[direction][r], 0, 0);
    };
    subscripts();
    Check_Box(x0 + 50, y0 + 284, 3, constant, "konstant");
    char name[32];
    std::snprintf(name, sizeof name, "Linie %d", l->line ? l->line->number : 0);
    Draw_Funny_Text_to_PS(x0 + 420, y0 + 200, name, 0, 0);
    Draw_Funny_Text_to_PS(x0 + 380, y0 + 240, "Stabsonderlasten", 0, 1);
    const int edit = Add_Single_Button_to_PS(x0 + 380, y0 + 250, 6, 1, 0, &blank_face, 0);
    Add_Aligned_Connected_Text_to_Button_of_PS(edit, "bearbeiten", 4, 14, 0);
    Set_Comment_to_Button_PS(edit, "nur f\x81r St\x84" "be relevant");
    Draw_Funny_Text_to_PS(x0 + 16, y0 + 324, "belastete Position", 0, 1);
    const int position_list = Add_Stringlist_to_PS(x0 + 24, y0 + 332, 0, 0, 30, 2,
                                                   int(positions.size()) + 2, &position_choice);
    Fill_Stringlist_of_PS(position_list, 0, "<automatisch>");
    if (beam) Fill_Stringlist_of_PS(position_list, Nearest_Color_Index(0, 0, 255), "-Stabachse-");
    for (const std::string& p : positions)
        Fill_Stringlist_of_PS(position_list, 0, p.c_str());
    Bottom_Buttons(x0, y0, W, H, 2, 1, "#EDIT_LP_LLOAD");
    activities();
    Activate_Prop_Sheet();
    const int line_kind = Get_Line_Orientation_Kind(l->line);
    auto picture = [&] {
        Draw_Load_Picture(Line_Load_Sheet_Picture(cls, direction, type, line_kind), x0 + 390,
                          y0 + 44, x0 + 510, y0 + 174);
    };
    auto line_drawing = [&] {
        picture();
        Draw_Load_Line(l, x0 + 450, y0 + 216, 14, x0 + 404, y0 + 204, x0 + 520, y0 + 227);
    };
    line_drawing();
    int code = 0;
    while (code != 1 && code != 2) {
        if (Special_At_Once()) {
            special.Edit();
            line_drawing();
        }
        code = Next_Sheet_Code(2);
        if (code == 3) {
            constant = !constant;
            for (int f : end_field)
                Change_Activity_PS(f, constant ? -1 : 1);
        } else if (code >= 41 && code <= 43) {
            direction = code - 41;
            for (int k = 0; k < 3; ++k)
                Change_Action_State_PS(radio[k], direction == k);
            activities();
            subscripts();
            picture();
        } else if (code == type_list) {
            picture(); // "G" or "S" chosen
        } else if (code == 6) {
            special.Edit();
            line_drawing();
        }
    }
    Keep_Sheet_Place(folded_place, x0, y0, W, H);
    Undefine_Prop_Sheet();
    if (code != 1) return 0;
    for (int k = 0; k < 4; ++k)
        l->start[k] = a[k], l->end[k] = constant ? a[k] : e[k];
    l->constant = constant;
    l->plane = plane_count > 0 ? Get_Plane_By_Index(planes[size_t(plane_choice)]) : nullptr;
    l->alpha = alpha;
    l->kind = direction == 0 ? 1 + type : direction == 1 ? Line_Load_W : Line_Load_Plane;
    special.Store(l, true);
    if (position_choice == 0 || (beam && position_choice == 1)) {
        l->position_mode = position_choice == 0 ? 0 : -1;
        l->position = nullptr;
    } else {
        l->position_mode = 1;
        l->position = Find_Area_Of_Kind_Nth(Area_Position, position_choice - 1 - (beam ? 1 : 0));
    }
    Set_Line_Load_Flags(l);
    Drop_Empty_Components(l);
    return 1;
}

void Copy_Line_Load_Values(const Line_Load* s, Line_Load* t) {
    if (!s || !t || s == t) return;
    t->constant = s->constant;
    t->plane = s->plane;
    t->alpha = s->alpha;
    t->kind = s->kind;
    t->gamma = s->gamma, t->t0 = s->t0, t->dtm = s->dtm, t->dtn = s->dtn;
    t->bm = s->bm, t->hn = s->hn;
    for (int k = 0; k < 4; ++k)
        t->start[k] = s->start[k], t->end[k] = s->end[k];
    for (int k = 0; k < 5; ++k)
        t->present[k] = s->present[k];
    // A load on the beam axis needs beam data on its own line; without, the load is placed
    // automatically, so that it can still be applied.
    t->position_mode = s->position_mode;
    t->position = s->position;
    if (s->position_mode == -1 && !Has_Beam_Data(t->line)) t->position_mode = 0;
}

int Edit_Line_Load_Of_Line(Model_Line* line) {
    if (!line) return 0;
    Save_Current_Data_to_Undo("Linienlast einer Linien bearbeiten");
    Line_Load* l = Find_Line_Load(line, Chooser().load_image_key);
    const bool created = !l;
    if (created) {
        l = New_Line_Load();
        l->line = line;
    }
    if (!Edit_Line_Load_Sheet(l)) {
        if (created) Delete_Line_Load(l);
        Discard_Undo_State();
        return 0;
    }
    Remove_Empty_Line_Loads();
    Calc_Load_Scale_Factors();
    return 1;
}

void Select_Line_Loads_Of_Line(Model_Line* line) {
    if (!line || Chooser().load_image_key == 0) return;
    Line_Load* l = Find_Line_Load(line, Chooser().load_image_key);
    if (!l) {
        l = New_Line_Load();
        l->line = line;
        Select_Object(Line_Load_Pick_Kind(1), l);
        if (l->selection[0]) Add_Selected_Line_Load_Entries(1);
        return;
    }
    for (int k = 0; k < 5; ++k) {
        if (!l->present[k] || l->selection[k]) continue;
        Select_Object(Line_Load_Pick_Kind(k + 1), l);
        if (l->selection[k]) Add_Selected_Line_Load_Entries(1);
    }
}

void Unify_Line_Loads(void) {
    int component = 0;
    Line_Load* first = First_Selected_Line_Load(&component);
    if (!first) return;
    const int snapshot =
        Save_Current_Data_to_Undo("Linienlasten ausgew\x84hlter Linien vereinheitlichen");
    const int confirmed = Edit_Line_Load_Sheet(first);
    if (confirmed) {
        std::vector<Line_Load*> others;
        for (Line_Load* l = First_Selected_Line_Load(&component); l;
             l = Next_Selected_Line_Load(&component))
            if (l != first && std::find(others.begin(), others.end(), l) == others.end())
                others.push_back(l);
        for (Line_Load* l : others)
            Copy_Line_Load_Values(first, l);
    } else if (snapshot) {
        Discard_Undo_State();
    }
    Remove_Empty_Line_Loads();
    Deselect_All_Line_Loads();
    if (confirmed) Calc_Load_Scale_Factors();
    Redraw_View();
}
