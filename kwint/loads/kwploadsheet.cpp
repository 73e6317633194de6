#include "kwint/loads/kwploadsheet.h"

#include <algorithm>
#include <vector>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwmenu.h"
#include "kwint/app/kwpick.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwsheet.h"
#include "kwint/app/kwundo.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/loads/kwloadcount.h"
#include "kwint/loads/kwpload.h"
#include "kwint/loads/kwploadview.h"
#include "vemoextr/dialog/sheetwidgets.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"

namespace {

// The four layouts: field slots top to bottom, their labels in the two axis systems and units.
struct Point_Layout {
    int width, height;
    const char* title;
    int fields;
    int slot[6];
    const char* labels[2][6];
    const char* units[6];
    int cancel, ok;
    const char* help;
    const char* pictures[2]; // by the axes 0 / 1
    int picture[4];          // its place right of the fields: left, top, right, bottom
};

const Point_Layout six = {298, 263, "Punktlasten", 6, {0, 1, 2, 3, 4, 5},
                          {{"Px", "Py", "Pz", "Mx", "My", "Mz"}, {"Pr", "Ps", "Pt", "Mr", "Ms", "Mt"}},
                          {"kN", "kN", "kN", "kNm", "kNm", "kNm"}, 3, 2, "#EDIT_LP_PLOAD",
                          {"pl_xyz.bmp", "pl_rst.bmp"}, {205, 118, 284, 217}};
const Point_Layout plate = {294, 246, "Punktlasten", 3, {2, 3, 4},
                            {{"Pz", "Mx", "My"}, {"Pt", "Mr", "Ms"}}, {"kN", "kNm", "kNm"}, 2, 1,
                            "#EDIT_LP_PLOAD", {"ploads_pxyz.bmp", "ploads_prst.bmp"},
                            {205, 104, 284, 203}};
const Point_Layout wall = {330, 212, "Punktlasten", 3, {0, 4, 2},
                           {{"Px", "My", "Pz"}, {"Pr", "Ms", "Pt"}}, {"kN", "kNm", "kN"}, 2, 1,
                           "#EDIT_LP_PLOAD", {"ploads_sxyz.bmp", "ploads_srst.bmp"},
                           {263, 40, 322, 164}};
const Point_Layout ring = {358, 292, "Ringlasten", 3, {2, 4, 0},
                           {{"Pz", "My", "Px"}, {"Pz", "My", "Px"}}, {"kN/m", "kNm/m", "kN/m"}, 2, 1,
                           nullptr, {"ploads.bmp", "ploads.bmp"}, {205, 40, 344, 239}};

Sheet_Place places[4];

void Labels(const Point_Layout& L, int x0, int y0, int axes, bool clear) {
    for (int i = 0; i < L.fields; ++i) {
        const int y = y0 + 40 + 26 * i;
        if (clear) Draw_Funny_Area_to_PS(1, x0 + 14, y, x0 + 44, y + 18, 1);
        Draw_Funny_Text_to_PS(x0 + 18, y + 14, L.labels[axes][i], 0, 0);
    }
}

// The layout's picture of the axes in its place (moved with the sheet), the place wiped to
// the panel's colour first.
void Picture(const Point_Layout& L, int x0, int y0, int axes) {
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    const int l = x0 + dx + L.picture[0], t = y0 + dy + L.picture[1];
    const int r = x0 + dx + L.picture[2], b = y0 + dy + L.picture[3];
    const int keep = pxQFgc();
    pxFgc(GetQRNColor(-1));
    pxRect(l, t, r, b);
    pxFgc(keep);
    pxDrawTransparentDIB(Dlgkit_Picture(L.pictures[axes ? 1 : 0]).c_str(), l, t, r, b, 201, -1, 192,
                         192, 192);
}

} // namespace

int Edit_Point_Load_Sheet(Point_Load* p) {
    if (!p) return 0;
    const int cls = Problem_Class();
    const int which = cls == Class_Platte ? 1 : cls == Class_Faltwerk ? 0 : cls == Class_Rotationsschale ? 3 : 2;
    const Point_Layout& L = which == 0 ? six : which == 1 ? plate : which == 2 ? wall : ring;
    Sheet_Place& place = places[which];
    double v[6];
    for (int i = 0; i < 6; ++i)
        v[i] = p->value[i];
    int axes = p->axes ? 1 : 0;
    int x0 = 0, y0 = 0;
    if (!Open_Sheet_At(place, L.width, L.height, L.title, 10, &x0, &y0)) return 0;
    for (int i = 0; i < L.fields; ++i) {
        const int y = y0 + 40 + 26 * i;
        Add_Float_to_PS(x0 + 50, y, 9, "%9.3f", 1, 10, &v[L.slot[i]]);
        Draw_Funny_Text_to_PS(x0 + 160, y + 14, L.units[i], 0, 0);
    }
    Labels(L, x0, y0, axes, false);
    int list = 0, radio[2] = {0, 0};
    if (which == 0) {
        Draw_Funny_Text_to_PS(x0 + 210, y0 + 50, "BASIS-", 0, 0);
        Draw_Funny_Text_to_PS(x0 + 210, y0 + 64, "SYSTEM", 0, 0);
        list = Add_Stringlist_to_PS(x0 + 210, y0 + 72, 0, 0, 5, 2, 2, &axes);
        Fill_Stringlist_of_PS(list, 0, " XYZ");
        Fill_Stringlist_of_PS(list, 0, " rst");
    } else if (which != 3) {
        Draw_Funny_Text_to_PS(x0 + 210, y0 + 50, "System", 0, 0);
        const char* names[2] = {"xyz", "rst"};
        for (int k = 0; k < 2; ++k) {
            radio[k] = Add_Mark_Button(x0 + 210, y0 + 58 + 24 * k, 3 + k, 0, Radio_Dot_Picture());
            Change_Action_State_PS(radio[k], axes == k);
            Add_Aligned_Connected_Text_to_Button_of_PS(radio[k], names[k], 20, 12, 0);
        }
        if (cls == Class_Ebener_Rahmen) Change_Activity_PS(radio[1], -1);
    }
    const int cancel =
        Add_Single_Button_to_PS(x0 + 10, y0 + L.height - 34, L.cancel, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x0 + 50, y0 + L.height - 34, L.help ? L.help : "");
    Add_Single_Button_to_PS(x0 + L.width - 34, y0 + L.height - 34, L.ok, 1, 0, SYMBOLIC_OK_RASTER, 0);
    Set_Windows_Break_Button(L.cancel);
    Activate_Prop_Sheet();
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    Move_Mouse_Cursor_to_Button_of_PS(cancel);
    Picture(L, x0, y0, axes);
    int code = 0;
    int shown_axes = axes;
    while (code != L.ok && code != L.cancel) {
        code = Next_Sheet_Code(L.cancel);
        if (code == L.ok || code == L.cancel) break;
        if (which != 0 && which != 3 && (code == 3 || code == 4)) {
            axes = code - 3;
            for (int k = 0; k < 2; ++k)
                Change_Action_State_PS(radio[k], axes == k);
            Picture(L, x0, y0, axes);
        } else if (which == 0) {
            Picture(L, x0, y0, axes); // by the list's entry after every event
        }
        if (axes != shown_axes) {
            Labels(L, x0, y0, axes, true);
            shown_axes = axes;
        }
    }
    Keep_Sheet_Place(place, x0, y0, L.width, L.height);
    Undefine_Prop_Sheet();
    if (code != L.ok) return 0;
    if (which != 3) p->axes = axes;
    for (int i = 0; i < L.fields; ++i) {
        const int s = L.slot[i];
        p->value[s] = v[s];
        p->present[s] = v[s] != 0 ? 1 : 0;
    }
    for (int k = 0; k < 6; ++k) {
        if (p->present[k]) continue;
        if (p->selection[k]) Deselect_Object(p->selection[k]);
        p->selection[k] = nullptr;
        if (p->pick[k]) Remove_Pick_Object(p->pick[k]);
        p->pick[k] = nullptr;
    }
    return 1;
}

int Edit_Loads_Of_Point(Model_Point* point) {
    if (!point) return 0;
    Save_Current_Data_to_Undo("Belastung eines Punktes bearbeiten");
    Point_Load* p = Find_Point_Load(point, Chooser().load_image_key);
    const bool created = !p;
    if (created) {
        p = New_Point_Load();
        p->point = point;
    }
    if (!Edit_Point_Load_Sheet(p)) {
        if (created) Free_Point_Load(p);
        Discard_Undo_State();
        return 0;
    }
    Remove_Empty_Point_Loads();
    Calc_Load_Scale_Factors();
    return 1;
}

void Copy_Selected_Point_Loads(int source_loadcase, int target_loadcase, double factor) {
    const bool whole = View_Mode() != 0;
    std::vector<Point_Load*> sources;
    for (Point_Load* p = First_Point_Load(); p; p = p->next) {
        if (p->loadcase != source_loadcase || !p->point) continue;
        for (Selection_Entry* e : p->selection)
            if (e) {
                sources.push_back(p);
                break;
            }
    }
    for (Point_Load* s : sources) {
        Model_Point* point = s->point;
        if (point->layer == source_loadcase && source_loadcase != 0)
            point = Get_Point_Copy_For_Load_Case(point, source_loadcase, target_loadcase);
        else if (point->layer != 0)
            point = nullptr;
        if (!point) continue;
        Point_Load* t = Find_Point_Load(point, target_loadcase);
        if (!t) {
            t = New_Point_Load();
            t->point = point;
            t->loadcase = target_loadcase;
        }
        double add[6];
        for (int k = 0; k < 6; ++k)
            add[k] = whole || s->selection[k] ? s->value[k] : 0;
        bool target_empty = true;
        for (int k = 0; k < 6; ++k)
            if (t->value[k] != 0) target_empty = false;
        if (target_empty) {
            t->axes = s->axes;
        } else if (t->axes != s->axes) {
            // Values of two axis systems are added in the global axes.
            Point_Load part = *s;
            for (int k = 0; k < 6; ++k)
                part.value[k] = add[k];
            Point_Load_Global_Values(&part, add);
            double g[6];
            Point_Load_Global_Values(t, g);
            for (int k = 0; k < 6; ++k)
                t->value[k] = g[k];
            t->axes = 0;
        }
        for (int k = 0; k < 6; ++k)
            t->value[k] += factor * add[k];
        Set_Point_Load_Flags(t);
    }
}

void Delete_Selected_Point_Loads(int redraw) {
    const bool whole = View_Mode() != 0;
    for (Point_Load* p = First_Point_Load(); p; p = p->next) {
        bool any = false;
        for (int k = 0; k < 6; ++k) {
            if (!p->selection[k]) continue;
            any = true;
            if (!whole) p->value[k] = 0, p->present[k] = 0;
            if (p->pick[k]) Remove_Pick_Object(p->pick[k]);
            p->pick[k] = nullptr;
        }
        if (!any) continue;
        Deselect_Point_Load_Entries(p);
        if (whole)
            for (int k = 0; k < 6; ++k)
                p->value[k] = 0, p->present[k] = 0;
    }
    Remove_Empty_Point_Loads();
    if (redraw) {
        Redraw_View();
        Update_Menu_Status();
    }
}

void Select_Point_Loads_Of_Point(Model_Point* point) {
    if (!point || Chooser().load_image_key == 0) return;
    Point_Load* p = Find_Point_Load(point, Chooser().load_image_key);
    if (!p) {
        p = New_Point_Load();
        p->point = point;
        Select_Object(Point_Load_Pick_Kind(0), p);
        if (p->selection[0]) Add_Selected_Point_Load_Entries(1);
        return;
    }
    for (int k = 0; k < 6; ++k) {
        if (!p->present[k] || p->selection[k]) continue;
        Select_Object(Point_Load_Pick_Kind(k), p);
        if (p->selection[k]) Add_Selected_Point_Load_Entries(1);
    }
}

void Unify_Point_Loads(void) {
    // The records of the selection entries in selection order, each once.
    std::vector<Point_Load*> selected;
    int kind = 0;
    for (void* o = First_Selected_Any(&kind); o; o = Next_Selected_Any(&kind))
        for (int k = 0; k < 6; ++k)
            if (kind == Point_Load_Pick_Kind(k)) {
                Point_Load* p = static_cast<Point_Load*>(o);
                if (std::find(selected.begin(), selected.end(), p) == selected.end())
                    selected.push_back(p);
                break;
            }
    if (selected.empty()) return;
    Point_Load* first = selected.front();
    const int snapshot =
        Save_Current_Data_to_Undo("Belastung ausgew\x84hlter Punkte vereinheitlichen");
    const int confirmed = Edit_Point_Load_Sheet(first);
    if (confirmed) {
        for (size_t k = 1; k < selected.size(); ++k) {
            Model_Point* point = selected[k]->point;
            Copy_Point_Load_Values(first, selected[k]);
            selected[k]->point = point;
        }
    } else if (snapshot) {
        Discard_Undo_State();
    }
    Remove_Empty_Point_Loads();
    Deselect_All_Point_Loads();
    if (confirmed) Calc_Load_Scale_Factors();
    Redraw_View();
}

void Clear_Point_Foil(Model_Point* p) {
    if (p) p->layer = 0;
}

void Clear_Foil_Of_Selected_Points(void) {
    for (Model_Point* p = First_Point(); p; p = p->next)
        if (p->selection) Clear_Point_Foil(p);
}
