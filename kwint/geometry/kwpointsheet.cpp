#include "kwint/geometry/kwpointsheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwdrawq.h"
#include "kwint/app/kwdrawsvc.h"
#include "kwint/app/kwkks.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwmsgline.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwsheet.h"
#include "kwint/app/kwundo.h"
#include "kwint/app/kwviewwin.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinesel.h"
#include "kwint/geometry/kwplane.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/geometry/kwpointkern.h"
#include "kwint/geometry/kwpointpick.h"
#include "kwint/positions/kwpsupport.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

namespace {

Sheet_Place numeric_place, attributes_place;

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
    do
        code = Next_Sheet_Code(2);
    while (code != 1 && code != 2);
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
    Create_Points_From_Rows(rows.data(), int(rows.size()));
    Refresh_Points_View();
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

// ---- Number, name and coordinates ----

int Edit_Point_Attributes(Model_Point* point, const char* title) {
    if (!point) return 0;
    constexpr int W = 214, H = 305;
    int x0, y0;
    if (!Open_Sheet_At(attributes_place, W, H, title, 4, &x0, &y0)) return 0;
    Set_Windows_Break_Button(4);
    const bool plane = Plane_Mode(), locked = point->lock_count != 0;
    const bool kks = Is_Construction_CS_Active() != 0;
    double number = point->number, X = point->X, Y = point->Y, Z = point->Z;
    double x = plane ? point->vx : 0, y = plane ? point->vy : 0;
    if (plane) Plane_To_Global_Coords(point->vx, point->vy, point->vz, &X, &Y, &Z);
    if (plane && kks) Transform_Construction_CS(1, &x, &y);
    Draw_Funny_Text_to_PS(x0 + 10, y0 + 44, "Punktnummer", 0, 0);
    const int fn = Add_Float_to_PS(x0 + 110, y0 + 30, 5, "%5.0f", 1, 0, &number);
    Add_SingleStep_to_Float(fn, 1, 1, 1000);
    Draw_Funny_Text_to_PS(x0 + 10, y0 + 70, "Bezeichnung", 0, 0);
    char name[32];
    Set_Name20(name, point->name);
    static const PSButtonImage name_face{176, 16, 0, nullptr};
    const int name_button = Add_Single_Button_to_PS(x0 + 10, y0 + 76, 5, 1, 0, &name_face, 0);
    plat::Name_Button_PS(name_button, "Bezeichnung");
    auto show_name = [&]() {
        int dx = 0, dy = 0;
        Inquire_Prop_Sheet_Displacement(&dx, &dy);
        pxFgc(Nearest_RGB_Color(255, 255, 255));
        pxRect(x0 + dx + 13, y0 + dy + 79, x0 + dx + 185, y0 + dy + 93);
        Pop_RFont(0);
        pxFgc(Nearest_RGB_Color(0, 0, 0));
        pxText(x0 + dx + 16, y0 + dy + 90, name, -1);
        Push_RFont();
        pxFlsh();
    };
    Draw_Funny_Text_to_PS(x0 + 10, y0 + 120, "r\x84umliche", 0, 0);
    Draw_Funny_Text_to_PS(x0 + 10, y0 + 134, "Koordinaten", 0, 0);
    const int xyz_activity = plane || locked ? -2 : 1;
    double* globals[3] = {&X, &Y, &Z};
    static const char* const letters[3] = {"X", "Y", "Z"};
    int global_fields[3];
    for (int k = 0; k < 3; ++k) {
        Draw_Funny_Text_to_PS(x0 + 100, y0 + 124 + 24 * k, letters[k], 0, 0);
        global_fields[k] = Add_Float_to_PS(x0 + 114, y0 + 110 + 24 * k, 8, "%8.3f", xyz_activity, 0,
                                           globals[k]);
    }
    Draw_Funny_Text_to_PS(x0 + 10, y0 + 200, "Koordinaten", 0, 0);
    Draw_Funny_Text_to_PS(x0 + 10, y0 + 214, "in der Ebene", 0, 0);
    const int xy_activity = !plane ? -3 : locked ? -2 : 1;
    Draw_Funny_Text_to_PS(x0 + 100, y0 + 204, "x", 0, 0);
    Add_Float_to_PS(x0 + 114, y0 + 190, 8, "%8.3f", xy_activity, 2, &x);
    Draw_Funny_Text_to_PS(x0 + 100, y0 + 228, "y", 0, 0);
    Add_Float_to_PS(x0 + 114, y0 + 214, 8, "%8.3f", xy_activity, 2, &y);
    Add_Single_Button_to_PS(x0 + 10, y0 + H - 30, 4, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x0 + W / 2 - 10, y0 + H - 30, "#INDIVPOINT_ATRIBS");
    Add_Single_Button_to_PS(x0 + W - 35, y0 + H - 30, 3, 1, 0, SYMBOLIC_OK_RASTER, 0);
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    Activate_Prop_Sheet();
    show_name();
    int code = 0;
    for (;;) {
        code = Next_Sheet_Code(4);
        if (code == 4) break;
        if (code == 2) { // x, y give X, Y, Z in the plane
            double px = x, py = y;
            if (kks) Transform_Construction_CS(2, &px, &py);
            Plane_To_Global_Coords(px, py, point->vz, &X, &Y, &Z);
            for (int k = 0; k < 3; ++k)
                Change_Activity_PS(global_fields[k], xyz_activity);
        } else if (code == 5) {
            int dx = 0, dy = 0;
            Inquire_Prop_Sheet_Displacement(&dx, &dy);
            Short_Edit_Text(x0 + dx + 10, y0 + dy + 76, name, 20, 0);
            show_name();
        } else if (code == 3) {
            if (Name_Field_Refused(name, 20)) continue;
            break;
        }
    }
    Keep_Sheet_Place(attributes_place, x0, y0, W, H);
    Undefine_Prop_Sheet();
    if (code != 3) return 0;
    const int wanted = int(number);
    for (Model_Point* p = First_Point(); p; p = p->next)
        if (p != point && p->number == wanted) {
            Init_Message();
            Fill_Message("Die hier best\x84tigte Punktnummer ist");
            Fill_Message("bereits einem anderen Punkt zugeordnet!");
            Draw_Message();
            break;
        }
    point->number = wanted;
    Set_Name20(point->name, name);
    point->X = X, point->Y = Y, point->Z = Z;
    if (plane) {
        double px = x, py = y;
        if (kks) Transform_Construction_CS(2, &px, &py);
        point->vx = px, point->vy = py;
    } else {
        Project_Model_Point(point->X, point->Y, point->Z, &point->vx, &point->vy, &point->vz);
    }
    Update_Line_Point_Numbers(point);
    return 1;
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

// Their owners' sheets (mesh density, point loads, support displacements) come later.
void Edit_Generation_Of_Selected_Points(void) {}
void Edit_Selected_Point_Loads(void) {}
void Edit_Selected_Points_Displacements(void) {}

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
