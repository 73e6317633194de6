#include "kwint/app/kwplaneedit.h"

#include <algorithm>
#include <iterator>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwdepth.h"
#include "kwint/app/kwdrawq.h"
#include "kwint/app/kwkks.h"
#include "kwint/app/kwlayout.h"
#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwmenu.h"
#include "kwint/app/kwpalette.h"
#include "kwint/app/kwpick.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwquick.h"
#include "kwint/app/kwtree.h"
#include "kwint/app/kwundo.h"
#include "kwint/app/kwviewwin.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwplane.h"
#include "kwint/geometry/kwplanesheet.h"
#include "kwint/geometry/kwpointpick.h"
#include "kwint/modelling/kwmodel.h"
#include "kwint/positions/kwarea.h"
#include "kwint/positions/kwareapick.h"
#include "kwint/positions/kwareasheet.h"
#include "vemoextr/dialog/textinput.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/lineal.h"
#include "vemowin/ui.h"

namespace {

Plane_Mode_Store store;
void* pick_filter = nullptr;
int main_code = 0;      // a command handed to the main menu
bool leave = false;     // the loop is to end
bool colours_done = false;

constexpr int Menu_Event = 0x20000000;

// The plane-editing buttons, and the buttons of 3D only.
const int Plane_Buttons[] = {10, 38, 39, 40, 41, 43, 63};
const int Buttons_3D[] = {27, 28, 29, 30, 31, 32, 33, 34};

void Set_Buttons(const int* codes, size_t n, int activity) {
    for (size_t k = 0; k < n; ++k)
        Set_Button_Activity(codes[k], activity);
}

// The class-specific buttons: the plate classes' and the frame and shell classes'.
void Class_Buttons(int activity) {
    if (Problem_Class() <= Class_Platte) {
        for (int code : {35, 36, 42, 44, 45, 37})
            Set_Button_Activity(code, activity);
    } else {
        for (int code : {45, 48, 66})
            Set_Button_Activity(code, activity);
    }
}

// Leaves the loop: the code (if any) goes to the main menu.
void Leave_With(int code) {
    pxDrawMode(0);
    main_code = code;
    leave = true;
}

// The codes of the plane-editing loop; what it shares with the main menu (the model tree's codes
// from 78 on among them) runs as there.
void Dispatch_Plane_Code(int code) {
    switch (code) {
    case 0:
        if (Resize_Requested()) leave = true;
        break;
    case 8:
        Run_Actions_Editor();
        break;
    case 10:
        Edit_Additional_Plane_Props();
        break;
    case 23:
        Set_Exit_Request(1);
        leave = true;
        break;
    case 38:
        Toggle_Construction_CS();
        break;
    case 39:
    case 40:
    case 41:
        Create_Area_Object(code - 38);
        break;
    case 43:
        Create_Area_Object(4);
        break;
    case 46:
    case 49:
    case 50:
    case 72:
    case 77:
        Leave_With(code);
        break;
    case 51:
        Menu_Deselect_Points();
        break;
    case 52:
        Menu_Deselect_Lines();
        break;
    case 53:
        Menu_Deselect_Areas();
        break;
    case 54:
        Deselect_All();
        break;
    case 64:
        Menu_Deselect_Loads();
        break;
    case 59:
        Choose_Load_Image();
        break;
    case 60:
        Drag_Window_Splitter();
        break;
    case 61:
        Handle_Plane_Mode_Mouse();
        break;
    case 62:
        Redraw_Plane_View();
        break;
    case 63:
        leave = true;
        break;
    case 74:
        Undo_In_Current_View(0);
        break;
    case Menu_Event:
        QRNExecMenu();
        break;
    default:
        // The commands that run as in the main menu.
        Dispatch_Main_Code(code);
        break;
    }
}

} // namespace

Plane_Mode_Store& Plane_Store(void) {
    return store;
}

void*& Plane_Pick_Filter(void) {
    return pick_filter;
}

int Take_Plane_Mode_Main_Code(void) {
    const int code = main_code;
    main_code = 0;
    return code;
}

void Init_Plane_Mode_Colours(void) {
    if (colours_done) return;
    static const int rgb[5][3] = {{0, 0, 0}, {96, 192, 64}, {224, 224, 224}, {255, 0, 0}, {255, 255, 255}};
    for (int k = 0; k < 5; ++k)
        store.colours[k] = Nearest_RGB_Color(rgb[k][0], rgb[k][1], rgb[k][2]);
    colours_done = true;
}

void Ruler_Cursor_Callback(void) {
    Lineal_Cursor(1);
}

void Set_Plane_Ruler_Viewport(void) {
    const Main_Layout_State& L = Main_Layout();
    Set_Lineal_Type(5);
    Init_Plane_Mode_Colours();
    Set_Lineal_Color(store.colours[2], store.colours[0], 0);
    Set_Lineal_Viewport(17, L.left - 18, L.top - 18, L.right - 1, L.bottom);
    Install_Ruler_Transform();
}

void Draw_Plane_Header(void) {
    const Main_Layout_State& L = Main_Layout();
    char text[160];
    std::snprintf(text, sizeof text, "Ebenenbearbeitung:  %s", store.name);
    for (size_t n = std::strlen(text); n > 0 && text[n - 1] == ' '; --n) text[n - 1] = 0;
    const int keep = pxQFgc();
    pxFgc(MENUE_CI);
    pxRect(L.left - 18, L.top - 37, L.right, L.top - 20);
    pxFgc(BLACK_CI);
    // The header in the small font when the strip is too narrow for it (a small screen).
    Pop_RFont(0);
    const bool narrow = pxQTxX(text, -1) + 3 > L.right - L.left;
    Push_RFont();
    Pop_RFont(narrow ? 2 : 0);
    // A long plane name ends at the strip's right edge, short of the button columns.
    int v0, v1, v2, v3;
    pxQVwp(&v0, &v1, &v2, &v3);
    pxView(L.left - 18, L.top - 37, L.right, L.top - 20);
    // The plane's tree icon in front of the text, as the model tree shows the planes, over the
    // vertical ruler's column.
    Draw_TreeViewImage(Get_Tree_Kind_Icon(Tree_Planes), L.left - 7, L.top - 29, BLACK_CI);
    for (int dx = 0; dx < 2; ++dx)
        pxText(L.left + 2 + dx, L.top - 24, text, -1);
    pxView(v0, v1, v2, v3);
    Push_RFont();
    pxFgc(keep);
}

void Setup_Plane_Edit_Screen(const char* plane_name) {
    std::snprintf(store.name, sizeof store.name, "%s", plane_name ? plane_name : "");
    Deactivate_Construction_CS();
    Main_Layout_State& L = Main_Layout();
    // 1.
    Set_Work_Area_Activity(0);
    for (int code : {25, 26})
        Set_Button_Activity(code, -1);
    Set_Buttons(Buttons_3D, std::size(Buttons_3D), -1);
    Class_Buttons(-1);
    Set_Buttons(Plane_Buttons, std::size(Plane_Buttons), 1);
    // 2.
    Clear_Main_Work_Area();
    // 3. Room for the header strip above and the vertical ruler's shift.
    store.area[0] = L.left, store.area[1] = L.top, store.area[2] = L.right, store.area[3] = L.bottom;
    // The widening stops short of the button columns (the frame stands 2 pixels outside).
    L.top += 37;
    L.right = std::max(L.right, std::min(L.right + 17, Columns_Left() - 3));
    // 4, 5. The layout starts the drawing area 14 pixels further right for the vertical ruler.
    Set_View_Mode(2);
    Layout_Main_Window();
    Set_Plane_Ruler_Viewport();
    // 6.
    Draw_Plane_Header();
    // 7.
    Set_View_Extents(store.x_min, store.y_min, store.x_max, store.y_max);
    Set_Drawing_Area_Rect(L.left, L.top, L.right - 18, L.bottom - 18);
    Reset_Pick_Objects(L.left, L.top, L.right - 18, L.bottom - 18);
    // 8.
    Define_Call_Allways_Function(Ruler_Cursor_Callback);
    Activate_Call_Allways_Function(1);
    Push_Viewport(Viewport_Screen);
    Draw_Lineal();
    Pop_Viewport();
    // 9.
    Set_Work_Area_Activity(1);
    for (int code : {25, 26})
        Set_Button_Activity(code, -1);
    // 10.
    Clear_Area_Mesh_Data();
    Mark_Plane_Area_Lines(-1);
    Update_Palette_Edit_Mode();
    pxFlsh();
}

void Plane_Mode_Menu(int same_plane) {
    leave = false;
    main_code = 0;
    // 1.
    const int previous = pxDrawMode(1);
    const int buffer = pxBuff(-1);
    Update_All_Lines();
    Fit_View_Scale();
    Redraw_Plane_View();
    // 2.
    if (previous != 0) {
        if (!same_plane) Reset_Plane_Undo_Count();
        Update_Menu_Status();
    } else {
        Force_Menu_Status();
    }
    // 3.
    if (store.deferred) {
        void (*action)(void) = store.deferred;
        store.deferred = nullptr;
        action();
        Redraw_Plane_View();
    }
    // 4.
    while (!leave) {
        if (Menu_Rebuild_Requested()) break;
        Update_Undo_Button();
        Start_Checker();
        QRNMenuActivity(1);
        Allow_Frame_Resize(1);
        Activate_Call_Allways_Function(1);
        // The chooser's lists end the edit with their handles, here as in the main menu.
        const int code =
            Chooser_Code(Exit_Requested() ? 23 : Resize_Requested() ? 0 : Edit_Prop_Sheet());
        Activate_Call_Allways_Function(0);
        Allow_Frame_Resize(0);
        // Headless, nothing more comes: plane editing ends, the main menu ends the run.
        if (code == 0 && plat::Input_Exhausted() && !plat::Input_Menu_Pending() &&
            !Resize_Requested())
            break;
        Dispatch_Plane_Code(code);
        // Another plane asked for (the model tree): this one is left, the main menu enters it;
        // the plane edited now is already there.
        if (Model_Plane* asked = Requested_Plane_To_Enter()) {
            if (Get_Plane_Index(asked) + 1 == store.number)
                Request_Plane_To_Enter(nullptr);
            else
                leave = true;
        }
    }
    pxBuff(buffer);
    leave = false;
}

void Leave_Plane_Mode(void) {
    // 1.
    Deactivate_Construction_CS();
    Mark_Plane_Area_Lines(1);
    Build_Area_Item_List(nullptr);
    Deselect_Plane_Area_Kinds();
    // 2.
    Clear_Main_Work_Area();
    Set_Buttons(Plane_Buttons, std::size(Plane_Buttons), -1);
    Lineal_Cursor(0);
    Activate_Call_Allways_Function(0);
    Define_Call_Allways_Function(nullptr);
    // 3.
    Main_Layout_State& L = Main_Layout();
    L.left = store.area[0], L.top = store.area[1], L.right = store.area[2], L.bottom = store.area[3];
    Redraw_Depth_Slider();
    Update_Tree_Folder_States();
    // 4. The class's buttons back, those that follow the selection as it now is (walls and
    // plates define no plane of their own).
    for (int code : {25, 26})
        Set_Button_Activity(code, 1);
    Set_Buttons(Buttons_3D, std::size(Buttons_3D), 1);
    Class_Buttons(1);
    if (Problem_Class() == Class_Scheibe || Problem_Class() == Class_Platte)
        Set_Button_Activity(35, -1);
    Update_Menu_Status();
    Update_Palette_Edit_Mode();
}

void Handle_Plane_Mode_Mouse(void) {
    // 1.
    if (Show_Imperfection_Note() || Edit_Construction_CS_Interactive()) return;
    if (getkeymask() == 1) {
        Pan_View_By_Drag();
        return;
    }
    // 2. A click, or a rubber band once the mouse moved more than 8 pixels.
    const int x0 = M_XPOS, y0 = M_YPOS;
    int x1 = x0, y1 = y0;
    bool band = false;
    while (M_LEFT) {
        if (std::abs(M_XPOS - x0) > 8 || std::abs(M_YPOS - y0) > 8) {
            band = true;
            break;
        }
        if (!Wait_For_Mouse_Event()) break;
    }
    if (band) {
        int l, t, r, b;
        Get_Drawing_Area(&l, &t, &r, &b);
        Pop_Mouse_Move_Restriction(l, t, r, b);
        Drag_Rubber_Rectangle(x0, y0, &x1, &y1);
        Push_Mouse_Move_Restriction();
    }
    // 3.
    Push_Viewport(Viewport_Drawing_Area);
    int hit = 0;
    if (band) {
        // 4. What the band caught was drawn by its own callback; the plane is drawn anew below
        // only when it caught anything.
        hit = Set_Pick_Rectangle(x0, y0, x1, y1);
    } else {
        // 5. Areas take part; while loads are shown lines and points wait for the loads.
        const bool loads = Load_Display_Mode() != 0;
        Enable_Area_Picking(1);
        if (loads) Enable_Line_Picking(0), Enable_Point_Picking(0);
        hit = Pick_Object_At(x0, y0);
        if (loads) Enable_Line_Picking(1), Enable_Point_Picking(1);
        if (!hit) {
            static int shown_key = 0;
            shown_key = Chooser().load_image_key;
            pick_filter = &shown_key;
            hit = Pick_Object_At(x0, y0);
            if (!hit && loads) {
                pick_filter = nullptr;
                hit = Pick_Object_At(x0, y0);
            }
            pick_filter = nullptr;
        }
        Enable_Area_Picking(0);
        if (!hit) hit = Pick_Area_At(x0, y0);
    }
    // 6.
    Pop_Viewport();
    if (hit) {
        Update_Menu_Status();
        Redraw_Plane_View();
    }
}

int Restore_Data_State(void) {
    // 1.
    Model_Plane* plane = Find_Plane(store.normal[0], store.normal[1], store.normal[2], store.distance);
    if (!plane) {
        // The restored model has no such plane: plane editing ends and the 3D view shows the
        // model as restored; nothing is lost.
        Init_Message();
        Set_Message_Title("Hinweis");
        Fill_Message("Die bearbeitete Ebene ist im wiederhergestellten");
        Fill_Message("Datenzustand nicht vorhanden.");
        Fill_Message("");
        Fill_Message("Die Ebenenbearbeitung wird beendet.");
        Draw_Message();
        leave = true;
        return 0;
    }
    // 2.
    const Main_Layout_State& L = Main_Layout();
    Reset_Pick_Objects(L.left, L.top, L.right - 18, L.bottom - 18);
    Reactivate_Plane_After_Undo(plane);
    Clear_Area_Mesh_Data();
    Mark_Plane_Area_Lines(-1);
    Update_All_Lines();
    const Camera_State& c = Camera();
    Project_All_Lines(c.far_limit, c.near_limit);
    Redraw_Plane_View();
    return 1;
}

int Undo_In_Current_View(int mode) {
    const int done = Restore_Current_Data_from_Undo(mode);
    if (done && View_Mode() == 2 && !Restore_Data_State()) return done;
    Update_Menu_Status();
    return done;
}
