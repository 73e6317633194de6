#include "kwint/geometry/kwpointsheet.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwdrawq.h"
#include "kwint/app/kwdrawsvc.h"
#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwmsgline.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwsheet.h"
#include "kwint/app/kwundo.h"
#include "kwint/app/kwviewwin.h"
#include "kwint/geometry/kwplane.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/geometry/kwpointkern.h"
#include "kwint/geometry/kwpointpick.h"
#include "kwint/loads/kwploadsheet.h"
#include "kwint/modelling/kwmeshgen.h"
#include "kwint/positions/kwchkopt.h"
#include "kwint/positions/kwdisplpick.h"
#include "kwint/positions/kwpsupport.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

namespace {

Sheet_Place numeric_place;

bool Plane_Mode() {
    return View_Mode() == 2;
}

// The name of a table or field cut or blank-padded to 20 characters.
void Set_Name20(char* name, const char* text) {
    std::snprintf(name, 21, "%-20.20s", text ? text : "");
}

void Refresh_Points_View() {
    if (!Plane_Mode()) {
        Setup_3D_Camera();
        Fit_View_Scale();
    }
    Redraw_View();
    Sort_Points_By_Number();
    Rebuild_Points_Model_Tree();
}

// The new points typed onto a point that was there before or onto one typed before them: the box
// names each pair, as the data-state check does.
void Report_Coincident_Points(const std::vector<const Model_Point*>& made) {
    constexpr double same = 0.001; // m: "die gleichen Koordinaten" of the data-state check
    const std::unordered_set<const Model_Point*> new_points(made.begin(), made.end());
    auto coincide = [&](const Model_Point* p, const Model_Point* q) {
        return q != p && q->layer == p->layer &&
               std::hypot(q->X - p->X, q->Y - p->Y, q->Z - p->Z) < same;
    };
    std::vector<std::pair<int, int>> pairs;
    for (size_t k = 0; k < made.size(); ++k) {
        const Model_Point* p = made[k];
        const Model_Point* partner = nullptr;
        for (const Model_Point* q = First_Point(); q && !partner; q = q->next)
            if (!new_points.count(q) && coincide(p, q)) partner = q;
        for (size_t j = 0; j < k && !partner; ++j)
            if (coincide(p, made[j])) partner = made[j];
        if (partner) pairs.emplace_back(partner->number, p->number);
    }
    if (pairs.empty()) return;
    Init_Message();
    Set_Message_Title("Hinweis 1403");
    char line[96];
    for (size_t k = 0; k < pairs.size() && k < 8; ++k) {
        std::snprintf(line, sizeof line, "Die Punkte %d und %d haben die gleichen Koordinaten",
                      pairs[k].first, pairs[k].second);
        Fill_Message(line);
    }
    if (pairs.size() > 8) {
        std::snprintf(line, sizeof line, "und %d weitere", int(pairs.size() - 8));
        Fill_Message(line);
    }
    Draw_Message();
}

} // namespace

// ---- Numeric creation ----

int Create_Points_From_Rows(const New_Point_Row* rows, int count) {
    int made = 0;
    for (int r = 0; r < count; ++r) {
        if (r == count - 1 && rows[r].number == 0) break;
        Model_Point* p = New_Point();
        p->number = int(rows[r].number);
        Set_Name20(p->name, rows[r].name);
        if (Plane_Mode()) {
            p->in_plane = 1;
            p->vx = rows[r].c[0], p->vy = rows[r].c[1], p->vz = 0;
            Plane_To_Global_Coords(p->vx, p->vy, 0, &p->X, &p->Y, &p->Z);
        } else {
            p->X = rows[r].c[0], p->Y = rows[r].c[1], p->Z = rows[r].c[2];
        }
        ++made;
    }
    return made;
}

void Create_Points_Numerically(void) {
    const bool plane = Plane_Mode();
    const int W = plane ? 442 : 528, H = 275;
    int x0, y0;
    if (!Open_Sheet_At(numeric_place, W, H, "Neue Punkte erzeugen", 3, &x0, &y0)) return;
    Set_Windows_Break_Button(2);
    const int table = Add_Tabel_to_PS(x0 + 10, y0 + 60, 10, 0);
    const int coordinates = plane ? 2 : 3;
    Add_Doub_Column_to_Tabel(-1, table, 5, "%5.0f", 0);
    for (int k = 0; k < coordinates; ++k)
        Add_Doub_Column_to_Tabel(-1, table, 8, "%8.3f", 0);
    const int name_column = Add_Text_Column_to_Tabel(-1, table, 20);
    static const char* const heads3[3] = {"X-Koord.", "Y-Koord.", "Z-Koord."};
    static const char* const heads2[2] = {"x-Koord.", "y-Koord."};
    Draw_Funny_Text_to_PS(x0 + 14, y0 + 40, "Nummer", 0, 0);
    Draw_Funny_Text_to_PS(x0 + 14, y0 + 54, "-", 0, 0);
    for (int k = 0; k < coordinates; ++k) {
        Draw_Funny_Text_to_PS(x0 + 74 + 80 * k, y0 + 40, plane ? heads2[k] : heads3[k], 0, 0);
        Draw_Funny_Text_to_PS(x0 + 74 + 80 * k, y0 + 54, "m", 0, 0);
    }
    Draw_Funny_Text_to_PS(x0 + 74 + 80 * coordinates, y0 + 40, "Bezeichnung", 0, 0);
    Draw_Funny_Text_to_PS(x0 + 74 + 80 * coordinates, y0 + 54, "-", 0, 0);
    Fill_Doub_Column_of_Tabel(table, 1, Get_Max_Point_Ext_Number() + 1);
    for (int k = 0; k < coordinates; ++k)
        Fill_Doub_Column_of_Tabel(table, 2 + k, 0);
    Fill_Text_Column_of_Tabel(table, name_column, "                    ");
    if (!plane) {
        const int cls = Problem_Class();
        if (cls == Class_Platte) Set_Tabel_Column_Activity(table, 4, 0, -5);
        if (cls == Class_Scheibe || cls == Class_Ebener_Rahmen)
            Set_Tabel_Column_Activity(table, 3, 0, -5);
    }
    Add_Single_Button_to_PS(x0 + 10, y0 + H - 30, 2, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x0 + W / 2 - 10, y0 + H - 30, "#CREATENEWPOINTS");
    Add_Single_Button_to_PS(x0 + W - 35, y0 + H - 30, 1, 1, 0, SYMBOLIC_OK_RASTER, 0);
    Activate_Prop_Sheet();
    int code = 0;
    for (;;) {
        code = Next_Sheet_Code(2);
        if (code == 2) break;
        if (code != 1) continue;
        bool refused = false; // a name holding a record byte keeps the sheet open
        for (int r = 0; r < Inquire_Tabel_Length(table) && !refused; ++r)
            refused = Name_Field_Refused(Get_Text_Column_of_Tabel(table, name_column, r), 20);
        if (!refused) break;
    }
    std::vector<New_Point_Row> rows(size_t(Inquire_Tabel_Length(table)));
    std::vector<std::string> names(rows.size());
    for (size_t r = 0; r < rows.size(); ++r) {
        rows[r].number = Get_Doub_Column_of_Tabel(table, 1, int(r));
        for (int k = 0; k < coordinates; ++k)
            rows[r].c[k] = Get_Doub_Column_of_Tabel(table, 2 + k, int(r));
        names[r] = Get_Text_Column_of_Tabel(table, name_column, int(r));
        rows[r].name = names[r].c_str();
    }
    Keep_Sheet_Place(numeric_place, x0, y0, W, H);
    Undefine_Prop_Sheet();
    if (code != 1) return;
    Save_Current_Data_to_Undo("Punkte numerisch erzeugen");
    const Model_Point* last = nullptr;
    for (const Model_Point* p = First_Point(); p; p = p->next)
        last = p;
    Create_Points_From_Rows(rows.data(), int(rows.size()));
    std::vector<const Model_Point*> made; // the new points stand at the list's end until sorted
    for (const Model_Point* p = last ? last->next : First_Point(); p; p = p->next)
        made.push_back(p);
    Refresh_Points_View();
    Report_Coincident_Points(made);
}

// ---- Creation by mouse ----

void Create_Points_Manually(void) {
    if (!Plane_Mode()) return;
    while (hitkey() != -1)
        getkey();
    Save_Current_Data_to_Undo("Punkte manuell erzeugen");
    int x0, y0, x1, y1;
    Get_Drawing_Area(&x0, &y0, &x1, &y1);
    SetCrossCursorRectangle(x0, y0, x1, y1);
    SetCrossCursorColor(10);
    SetCrossCursorActivity(1);
    Pop_Mouse_Move_Restriction(x0, y0, x1, y1);
    Show_Cursor_Position();
    Show_Message_Line("Bitte Position des Punktes anklicken");
    int made = 0;
    for (bool done = false; !done;) {
        const int left = M_LEFT, right = M_RIGHT;
        if (Get_Mouse_Event()) {
            const bool left_click = M_LEFT && !left, right_click = M_RIGHT && !right;
            if (!left_click && !right_click) continue;
            Wait_For_Button_Release();
            const int px = M_XPOS, py = M_YPOS;
            if (Find_Point_Near_Pixel(px, py)) {
                Init_Message();
                for (const char* l : {"An der angeklickten", "Position existiert",
                                      "bereits ein Punkt!", " ", "Noch einmal versuchen?"})
                    Fill_Message(l);
                if (!Answer_is_Yes(1)) done = true;
                continue;
            }
            double x, y;
            Pixel_To_World(px, py, &x, &y, 1);
            Model_Point* p = Create_Plane_Point(x, y);
            Draw_Point(p, 0);
            ++made;
            if (left_click) done = true;
            continue;
        }
        const int key = hitkey();
        if (key != -1) {
            getkey();
            if (key == 27) done = true;
            continue;
        }
        if (plat::Input_Mouse_Exhausted()) break; // headless: nobody is there to click
        QRNSleep(5);
    }
    SetCrossCursorActivity(0);
    Push_Mouse_Move_Restriction();
    if (!made) Discard_Undo_State();
    Clear_Message_Line();
    Redraw_View();
    Rebuild_Points_Model_Tree();
}

// ---- The selection ----

void Edit_Support_Of_Selected_Points(void) {
    const std::vector<Model_Point*> sel = Get_Selected_Points_Array();
    if (sel.empty() || !sel[0]->support) return;
    Save_Current_Data_to_Undo("Lagerbedingungen ausgew\x84hlter Punkte bearbeiten");
    if (!Edit_Point_Support(sel[0]->support)) {
        Discard_Undo_State();
        return;
    }
    for (size_t k = 1; k < sel.size(); ++k)
        if (sel[k]->support) Copy_Point_Support(sel[0]->support, sel[k]->support);
    Redraw_View();
}

void Edit_Selected_Points_Displacements(void) {
    for (Model_Point* p : Get_Selected_Points_Array())
        Select_Point_Displacement(p);
    Unify_Displacements();
}

void Edit_Generation_Of_Selected_Points(void) {
    const std::vector<Model_Point*> sel = Get_Selected_Points_Array();
    if (sel.empty() || !sel[0]->generation) return;
    Save_Current_Data_to_Undo("Generierungsoptionen ausgew\x84hlter Punkte bearbeiten");
    if (!Edit_Point_Generation(sel[0]->generation)) {
        Discard_Undo_State();
        return;
    }
    for (size_t k = 1; k < sel.size(); ++k) {
        if (!sel[k]->generation) sel[k]->generation = New_Point_Generation();
        Copy_Point_Generation_Record(sel[0]->generation, sel[k]->generation);
    }
}

// The point loads are edited as one.
void Edit_Selected_Point_Loads(void) {
    if (Chooser().load_image_key == 0) return;
    for (Model_Point* p : Get_Selected_Points_Array())
        Select_Point_Loads_Of_Point(p);
    Unify_Point_Loads();
}

// ---- The frame node table ----

int Fill_Frame_Node_Table(Frame_Node_Row* rows, int capacity) {
    Renumber_Points();
    int n = 0;
    for (Model_Point* p = First_Point(); p && n < capacity; p = p->next, ++n) {
        Frame_Node_Row& r = rows[n];
        r.id = n + 1;
        r.number = p->number;
        r.X = p->X, r.Z = p->Z;
        std::snprintf(r.name, sizeof r.name, "%s", p->name);
        r.disp_r = p->support ? p->support->disp_r : 0;
        r.disp_t = p->support ? p->support->disp_t : 0;
        r.rot_s = p->support ? p->support->rot_s : 0;
    }
    return n;
}

int Take_Frame_Node_Table(const Frame_Node_Row* rows, int count) {
    Set_All_Point_Work_Counters(0);
    Clear_Point_Modelling_Marks();
    int taken = 0;
    for (int k = 0; k < count; ++k) {
        const Frame_Node_Row& r = rows[k];
        if (k == count - 1 && r.number == 0) break;
        Model_Point* p = r.id <= 0 ? New_Point() : Get_Point_By_Index(r.id - 1);
        if (!p) continue;
        p->number = int(r.number);
        Set_Point_Coords(p, r.X, 0, r.Z);
        Set_Name20(p->name, r.name);
        if (!p->support) p->support = New_Point_Support();
        p->support->disp_r = r.disp_r;
        p->support->disp_t = r.disp_t;
        p->support->rot_s = r.rot_s;
        p->in_view = 1;
        p->in_plane = 1;
        ++p->work;
        ++taken;
    }
    return taken;
}

void Delete_Points_Not_In_Table(void) {
    for (Model_Point* p = First_Point(); p;) {
        Model_Point* next = p->next;
        // A point that lines (members) end at is held by them, whatever the table says.
        if (p->work == 0 && Get_Point_Modelling_Mark(p) == 0 && p->line_count == 0)
            Delete_Point(p);
        p = next;
    }
}

