#include "kwint/app/kwmenu.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwdata.h"
#include "kwint/app/kwdisplay.h"
#include "kwint/app/kwglobopt.h"
#include "kwint/app/kwdrawq.h"
#include "kwint/app/kwexit.h"
#include "kwint/app/kwframemenu.h"
#include "kwint/app/kwdepth.h"
#include "kwint/app/kwlayout.h"
#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwmsgline.h"
#include "kwint/app/kwoliopts.h"
#include "kwint/app/kwpalette.h"
#include "kwint/app/kwphoto.h"
#include "kwint/app/kwpick.h"
#include "kwint/app/kwplaneedit.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwquick.h"
#include "kwint/app/kwselcmd.h"
#include "kwint/app/kwshortcut.h"
#include "kwint/app/kwtoggle.h"
#include "kwint/app/kwtree.h"
#include "kwint/app/kwundo.h"
#include "kwint/app/kwviewwin.h"
#include "kwint/classes/kwbeamload.h"
#include "kwint/frame/kwbeamloadtree.h"
#include "kwint/classes/kwimperf.h"
#include "kwint/classes/kwimperfedit.h"
#include "kwint/geometry/kwcheck.h"
#include "kwint/geometry/kwclean.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinegroup.h"
#include "kwint/geometry/kwlinelist.h"
#include "kwint/geometry/kwlinesel.h"
#include "kwint/geometry/kwplane.h"
#include "kwint/geometry/kwplanesheet.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/geometry/kwpointpick.h"
#include "kwint/geometry/kwpointsheet.h"
#include "kwint/loads/kwaload.h"
#include "kwint/loads/kwaloadview.h"
#include "kwint/loads/kwlload.h"
#include "kwint/loads/kwlloadpick.h"
#include "kwint/loads/kwpload.h"
#include "kwint/loads/kwploadsheet.h"
#include "kwint/loads/kwwheelsheet.h"
#include "kwint/modelling/kwctrledit.h"
#include "kwint/modelling/kwdelete.h"
#include "kwint/modelling/kwgroupedit.h"
#include "kwint/modelling/kwmodel.h"
#include "kwint/modelling/kwrenumber.h"
#include "kwint/modelling/kwsellist.h"
#include "kwint/positions/kwareapick.h"
#include "kwint/positions/kwareasheet.h"
#include "kwint/positions/kwdispl.h"
#include "kwint/positions/kwdisplpick.h"
#include "vemogrft/widgets.h"
#include "vemoextr/dialog/sheetwidgets.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

namespace {

// Tooltips of the button codes 1 .. 77 (none for the codes without a button of their own).
const char* Tooltip(int code) {
    switch (code) {
    case 1:
        return "globale Einstellungen";
    case 2:
        return "Objekte erzeugen";
    case 3:
        return "aktivierte Objekte bearbeiten";
    case 4:
        return "Angaben zur Netzgenerierung";
    case 5:
        return "Lagerangaben";
    case 6:
        return "Materialangaben";
    case 7:
        return "Bemessungsangaben";
    case 8:
        return "Einwirkungen und\nLastf\x84lle verwalten"; // Lastfälle
    case 9:
        return "Nachweise definieren";
    case 10:
        return "Koordinatenbereich und -raster";
    case 11:
        return "Ausschnitt vergr\x94\xE1"
               "ern"; // vergrößern
    case 12:
        return "Ausschnitt zur\x81"
               "ck"; // zurück
    case 13:
        return "Ausschnitt anpassen";
    case 14:
        return "Lastbilder\ntabellarisch\nbearbeiten";
    case 15:
        return "Fl\x84"
               "chenlasten definieren"; // Flächenlasten
    case 16:
        return "Linienlasten definieren";
    case 17:
        return "Punktlasten definieren";
    case 18:
        return "Zwangsverformungen definieren";
    case 19:
        return "SLW-Radlasten definieren";
    case 20:
        return "Eigenschaften der Systemdruckliste";
    case 21:
        return "Eigenschaften der Darstellung";
    case 22:
        return "Hilfe";
    case 23:
        return "Ende";
    case 24:
        return "Gelenke und Scharniere";
    case 25:
        return "Tiefenclipping hinten";
    case 26:
        return "Tiefenclipping vorne";
    case 27:
        return "System nach oben drehen";
    case 28:
        return "Entfernung vergr\x94\xE1"
               "ern";
    case 29:
        return "System nach links drehen";
    case 30:
        return "System nach rechts drehen";
    case 31:
        return "System nach unten drehen";
    case 32:
        return "Entfernung verkleinern";
    case 33:
        return "Augpunktkoordinaten numerisch";
    case 34:
        return "Blickwinkel speichern";
    case 35:
        return "Ebene definieren";
    case 36:
        return "ausgew\x84hlte Ebene bearbeiten"; // ausgewählte
    case 37:
        return "Federlinienzug definieren";
    case 38:
        return "Konstruktions-\nkoordinatensystem";
    case 39:
        return "Position definieren";
    case 40:
        return "Aussparung definieren";
    case 41:
        return "Verst\x84rkung definieren"; // Verstärkung
    case 42:
        return "Gruppe von\nFl\x84"
               "chenpositionen\ndefinieren";
    case 43:
        return "Lastfl\x84"
               "che definieren";
    case 44:
        return "Lagerbank definieren";
    case 45:
        return "Stabzug definieren";
    case 46:
        return "Datenzustand sichern";
    case 47:
        return "Gruppen bearbeiten";
    case 48:
        return "lose Stabgruppe definieren";
    case 49:
        return "Datenzustand \x81"
               "berpr\x81"
               "fen"; // überprüfen
    case 50:
        return "Datenzustand bereinigen";
    case 51:
        return "Punkte abw\x84hlen"; // abwählen
    case 52:
        return "Linien abw\x84hlen";
    case 53:
        return "Fl\x84"
               "chen abw\x84hlen";
    case 54:
        return "alles abw\x84hlen\n";
    case 56:
        return "Lastf\x84lle nach Namen suchen";
    case 57:
        return "Kontrollpunkte\nbearbeiten";
    case 63:
        return "Ende Ebenenbearbeitung";
    case 64:
        return "Lastbilder abw\x84hlen";
    case 65:
        return "Eigengewicht und\nTemperaturlasten\ndefinieren";
    case 66:
        return "in Ebene wechseln";
    case 67:
        return "fotorealistische Darstellung";
    case 68:
        return "allgemeine Stabeigenschaften";
    case 69:
        return "Imperfektionseigenschaften\ndefinieren";
    case 70:
        return "Auswahlliste erzeugen";
    case 71:
        return "Sichtbarkeitsstatus \x84ndern"; // ändern
    case 72:
        return "Objekte neu durchnumerieren";
    case 73:
        return "aktivierte Objekte l\x94schen\n(auch Taste [Entf])"; // löschen
    case 77:
        return "QuickStarts";
    default:
        return nullptr;
    }
}

// Codes of the sheet's own events.
constexpr int Code_Display_Mode = 58, Code_Load_Image = 59, Code_Drawing_Area = 61, Code_Key = 76;
constexpr int Menu_Event = 0x20000000;
constexpr int Button_W = 32, Button_H = 30, Pitch_X = 33, Pitch_Y = 31, Group_Gap = 6;
constexpr int Picture_W = 28, Picture_H = 26, Strip_Columns = 10;
constexpr int Depth_Slider_Height = 90;

struct Placed {
    int code = 0, handle = 0, x = 0, y = 0, activity = 1;
};

struct Sheet_State {
    std::vector<Placed> buttons;
    std::vector<int> columns[3];
    int handles[80] = {}; // by code
    bool first_build = true;
    bool tool_bar = false;
    bool forced_activity = false; // plane editing forces every activity change
    Model_Plane* plane_to_enter = nullptr;
    int deferred = 0; // a command the plane editing left for the main menu
    int area_x0 = 0, area_y0 = 0, area_x1 = 0, area_y1 = 0;
    int list_58 = 0, list_59 = 0;
} menu;

std::vector<int> Top_Row(int cls) {
    std::vector<int> row = {16, 17, 18, 43, 63};
    if (cls <= Class_Platte)
        row.insert(row.end(), {15, 19});
    else
        row.insert(row.end(), {65, 69, 66});
    return row;
}

std::vector<std::vector<int>> Left_Column_Groups(int cls) {
    std::vector<std::vector<int>> g = {{1, 2, 3, 73, 74}};
    if (cls <= Class_Platte)
        g.push_back({4, 5, 24, 6, 7, 8, 14, 9, 10, 11, 12, 13, 20, 21, 22, 23});
    else
        g.push_back({5, 68, 6, 7, 8, 14, 9, 10, 11, 12, 13, 20, 21, 67, 22, 23});
    if (Control_Point_Edition()) g.push_back({57});
    return g;
}

std::vector<std::vector<int>> Right_Column_Groups(int cls) {
    // The depth slider with its handles 25 and 26 stands above these (Create_Depth_Slider).
    std::vector<std::vector<int>> g = {{27, 28, 29, 30, 31, 32, 33, 34, 38}};
    if (cls <= Class_Platte) {
        std::vector<int> planes = {35, 36, 39, 40, 41, 42, 44, 45};
        if (Feature_Line_Springs()) planes.push_back(37);
        g.push_back(planes);
    } else {
        g.push_back({45, 48});
    }
    g.push_back({47, 46, 49, 50});
    if (cls <= Class_Platte)
        g.push_back({51, 52, 53, 64, 54});
    else
        g.push_back({51, 52, 64, 54});
    g.push_back({70, 71, 72});
    return g;
}

// A button with its picture cell of the strip "kwbuts.bmp" (code c at column (c - 1) % 10, row
// (c - 1) / 10) and its tooltip; the picture is put on its face once the sheet shows.
void Add_Button(int column, int code, int x, int y, int activity) {
    static const PSButtonImage face{Picture_W, Picture_H, 0, nullptr};
    const int h = Add_Single_Button_to_PS(x, y, code, activity, 0, &face, 0);
    if (const char* tip = Tooltip(code)) Set_Comment_to_Button_PS(h, tip);
    menu.buttons.push_back({code, h, x, y, activity});
    if (code >= 0 && code < 80) menu.handles[code] = h;
    if (column >= 0) menu.columns[column].push_back(code);
}

// Where the next button of a column goes: a chain of places, each a column two buttons wide
// from its x and y downwards; a row that would pass the bottom goes on at the next place of the
// chain, and when the chain is used up, in a new column left of the leftmost one.
struct Column_Places {
    std::vector<std::pair<int, int>*> chain;
    int bottom = 0, top = 0;
    std::vector<std::pair<int, int>>* extra = nullptr; // columns made for the overflow
    int* leftmost = nullptr;
};

int Initial_Activity(int code);

void Place_Column(int column, const std::vector<std::vector<int>>& groups, Column_Places& places) {
    size_t k = 0;
    auto next = [&]() -> std::pair<int, int>* {
        if (k + 1 < places.chain.size()) return places.chain[++k];
        // The places of the chain stay where they are: no more columns than were reserved.
        if (places.extra->size() == places.extra->capacity()) return places.chain[k];
        ++k;
        *places.leftmost -= 2 * Pitch_X + 1;
        places.extra->push_back({*places.leftmost, places.top});
        places.chain.push_back(&places.extra->back());
        return places.chain[k];
    };
    std::pair<int, int>* at = places.chain[0];
    for (const auto& group : groups) {
        for (size_t i = 0; i < group.size(); ++i) {
            if (i % 2 == 0) {
                if (i > 0) at->second += Pitch_Y;
                while (at->second + Button_H > places.bottom && at->second > places.top) {
                    std::pair<int, int>* further = next();
                    if (further == at) break;
                    at = further;
                }
            }
            Add_Button(column, group[i], at->first + int(i % 2) * Pitch_X, at->second,
                       Initial_Activity(group[i]));
        }
        at->second += Pitch_Y + Group_Gap;
    }
}

int Initial_Activity(int code) {
    const bool system = Load_Display_Mode() == 0;
    switch (code) {
    case 4:
    case 5:
    case 24:
    case 68:
    case 6:
    case 7:
        return system ? 1 : -1;
    case 10:
        return -1;
    default:
        return 1;
    }
}

// The drawing area's scrollable area: a scroll position other than the view's own is a drag of
// a scroll bar, shown as the wire-frame preview; else the area is drawn as its background.
void Fill_Drawing_Area(int, int scroll_x, int scroll_y, int left, int top, int right, int bottom,
                       int) {
    int x = 0, y = 0;
    View_Scroll_Origin(&x, &y);
    if ((scroll_x != std::max(0, x) || scroll_y != std::max(0, y)) && View_Win().right > 0) {
        Scroll_View_Preview(scroll_x, scroll_y);
        return;
    }
    const int keep = pxQFgc();
    pxFgc(Background_CI());
    pxRect(left, top, right, bottom);
    pxFgc(keep);
}

// The repeat actions of the six camera buttons.
void Attach_Camera_Buttons() {
    static void (*const repeat[6])(void) = {Rotate_Camera_Up,    Camera_Distance_Larger,
                                            Rotate_Camera_Left,  Rotate_Camera_Right,
                                            Rotate_Camera_Down, Camera_Distance_Smaller};
    for (int code = 27; code <= 32; ++code)
        if (menu.handles[code]) Add_FireFunction_to_Single_Button_PS(menu.handles[code], repeat[code - 27]);
}

// The pictures of the buttons on their faces, each taken as the button's face.
void Face_Buttons() {
    const std::string strip = Dlgkit_Picture("kwbuts.bmp");
    const std::string start = Dlgkit_Picture("startbut.bmp");
    for (const Placed& b : menu.buttons) {
        const int px = b.x + 2, py = b.y + 2;
        if (b.code == 77) {
            pxDrawTransparentDIB(start.c_str(), px, py, px + 55, py + 25, 201, -1, 192, 192, 192);
        } else {
            const int sx = ((b.code - 1) % Strip_Columns) * Picture_W,
                      sy = ((b.code - 1) / Strip_Columns) * Picture_H;
            pxDrawPartialTransparentDIB(strip.c_str(), sx, sy, sx + Picture_W - 1,
                                        sy + Picture_H - 1, px, py, px + Picture_W - 1,
                                        py + Picture_H - 1, 201, -1, 192, 192, 192);
        }
        Snap_Colored_Layout_of_Single_Button(b.handle);
        Change_Activity_PS(b.handle, b.activity == 0 ? -3 : b.activity);
    }
}

void Build_Sheet() {
    // The sheet is laid out for the size the frame has now: a resize from here on asks for the
    // next rebuild.
    Clear_Resize_Request();
    const int W = NPIXEL_X, H = NPIXEL_Y, cls = Problem_Class();
    menu.buttons.clear();
    for (auto& c : menu.columns)
        c.clear();
    std::fill(std::begin(menu.handles), std::end(menu.handles), 0);
    // The sheet is drawn over the whole frame as it is now: a resize leaves the clip of the
    // smaller frame applied, which would cut away the faces and lines beyond it.
    Push_Viewport(Viewport_Screen);
    // The mouse goes wherever the frame reaches, also after a resize.
    Init_Mouse_Move_Restriction();
    Pop_Mouse_Move_Restriction(0, 0, W - 1, H - 1);
    // 1. The whole screen, without frame.
    pxFgc(MENUE_CI);
    pxRect(0, 0, W - 1, H - 1);
    Set_Calculator_Screen_Base(5, 5, W - 6, H - 6);
    Define_Prop_Sheet(0, 0, W - 1, H - 1, 0, 0, nullptr, 100, 1);
    // 2. The tool bar moves the rows below it down.
    if (Menu_Rebuild_Requested()) {
        menu.tool_bar = !menu.tool_bar;
        Set_Menu_Rebuild_Request(0);
    }
    if (!Feature_Shortcuts()) menu.tool_bar = false; // the toggle bar comes with the shortcuts
    const int offset = menu.tool_bar ? 53 : 0;
    // 3. The top row.
    int x = 231;
    for (int code : Top_Row(cls)) {
        Add_Button(0, code, x, 4, 1);
        x += Pitch_X;
    }
    // 5, 6. The two columns right of the drawing area; what does not fit on the screen's
    // height goes on below the left column, then in further columns to the left.
    const int top = 39 + offset, bottom = H - 28;
    std::pair<int, int> left{W - 145, top}, right{W - 78, top};
    std::vector<std::pair<int, int>> extra;
    extra.reserve(8);
    int leftmost = W - 145;
    Column_Places left_places{{&left}, bottom, top, &extra, &leftmost};
    Place_Column(1, Left_Column_Groups(cls), left_places);
    // The depth slider heads the right column.
    Create_Depth_Slider(right.first + 25, top, top + Depth_Slider_Height);
    for (int code : {25, 26}) {
        const Depth_Slider_Geometry& d = Depth_Slider_Place();
        const int h = code == 25 ? d.upper_button : d.lower_button;
        menu.buttons.push_back({code, h, d.x, code == 25 ? d.upper_top : d.lower_top, 1});
        menu.handles[code] = h;
        menu.columns[2].push_back(code);
    }
    right.second += Depth_Slider_Height + 14; // a button's height below the lower handle
    Column_Places right_places{{&right, &left}, bottom, top, &extra, &leftmost};
    for (auto& e : extra)
        right_places.chain.push_back(&e);
    Place_Column(2, Right_Column_Groups(cls), right_places);
    // 4. The drawing area, left of the columns: the click area and the scrolled view over the
    // same rectangle.
    Init_Main_Layout(offset);
    Main_Layout_State& layout = Main_Layout();
    // The drawing area's frame, 2 pixels right of it, stays left of the leftmost column.
    layout.columns_left = leftmost;
    layout.right = std::max(layout.left + 60, std::min(W - 148, leftmost - 3));
    menu.area_x0 = layout.left, menu.area_y0 = layout.top;
    menu.area_x1 = layout.right, menu.area_y1 = layout.bottom;
    layout.area_escape = Add_Escape_Area_to_PS(menu.area_x0, menu.area_y0, menu.area_x1 - 18,
                                               menu.area_y1 - 18, 1, Code_Drawing_Area);
    const int area =
        Add_Scrollable_Area_to_PS(menu.area_x0, menu.area_y0, menu.area_x1 - 18, menu.area_y1 - 18,
                                  0, 0, 10, 10, Fill_Drawing_Area, 0, 1);
    const int vslider = Add_VSlider_to_Scrollable_Area(area, 0, 0, 0, 0);
    const int hslider = Add_HSlider_to_Scrollable_Area(area, 0, 0, 0, 0);
    Set_Drawing_Area_Rect(menu.area_x0, menu.area_y0, menu.area_x1 - 18, menu.area_y1 - 18);
    Set_View_Scroll_Area(area, hslider, vslider);
    layout.scroll_area = area, layout.hslider = hslider, layout.vslider = vslider;
    Reset_Pick_Objects(menu.area_x0, menu.area_y0, menu.area_x1 - 18, menu.area_y1 - 18);
    // The model tree in the panel left of the drawing area.
    Set_Model_Tree_Panel(0, menu.area_y0, menu.area_x0 - 4, menu.area_y1);
    if (menu.first_build) Build_Model_Tree();
    Open_Toggle_Bar();
    // 7. The load-case chooser.
    static const char* const modes[3] = {"System", "Lastfall", "Imperfekt."};
    const int mode_count = cls == Class_Ebener_Rahmen ? 3 : 2;
    Loadcase_Chooser& ch = Chooser();
    if (ch.display_mode >= mode_count) ch.display_mode = 0;
    menu.list_58 = Add_Stringlist_to_PS(8, 10, 0, 0, 10, mode_count, mode_count, &ch.display_mode);
    for (int k = 0; k < mode_count; ++k)
        Fill_Stringlist_of_PS(menu.list_58, BLACK_CI, modes[k]);
    Set_Stringlist_Dropdown_of_PS(menu.list_58);
    menu.list_59 = Add_Stringlist_to_PS(104, 10, 0, 0, 5, 6, 1, &ch.current_index);
    Set_Stringlist_Dropdown_of_PS(menu.list_59);
    Add_SingleStep_to_Stringlist(menu.list_59);
    const bool lists = ch.display_mode != 0;
    Change_Activity_PS(menu.list_59, lists ? 1 : -1);
    Add_Button(-1, 56, 190, 4, lists ? 1 : -1);
    Set_Chooser_Controls(menu.list_58, menu.list_59, menu.handles[56]);
    Set_KeyboardBreakEvent_to_PS(Code_Key);
    // 8. The quick-start button at the lower left corner.
    static const PSButtonImage start_face{56, 26, 0, nullptr};
    const int start = Add_Single_Button_to_PS(4, H - 34, 77, 1, 0, &start_face, 0);
    Set_Comment_to_Button_PS(start, Tooltip(77));
    menu.buttons.push_back({77, start, 4, H - 34, 1});
    menu.handles[77] = start;
    // 9. The sheet shows, with the periodic function and the frame menu bar.
    Set_CallSometimesFunc_to_PS(Poll_Palette_Command);
    Connect_Menue_to_Property_Sheet();
    Activate_Prop_Sheet();
    Face_Buttons();
    Attach_Camera_Buttons();
    Activate_Model_Tree();
    Reset_Message_Line();
    QRNMenuActivity(1);
    Set_Undo_Button(menu.handles[74]);
    // 10, 11.
    if (menu.first_build) Reset_Default_Camera();
    Setup_3D_Camera();
    if (menu.first_build) Ask_Normal_Display_Mode();
    Fit_View_Scale();
    Update_View_Scrollbars();
    Layout_Main_Window();
    Fill_Loadcase_List();
    Update_Menu_Status();
    Install_Wheel_Handler();
    if (cls == Class_Faltwerk) New_Component_Presets();
    if (cls == Class_Scheibe || cls == Class_Platte) Set_Button_Activity(35, -1);
    if (cls >= Class_Scheibe && cls <= Class_Rotationsschale) {
        if (Count_Planes() == 0) Create_Default_Plane();
        if (menu.first_build) menu.plane_to_enter = Get_Plane_By_Index(0);
    }
    // 12.
    menu.first_build = false;
    Pop_Viewport();
    Redraw_View();
    pxFlsh();
    if (Cleanup_Requested()) {
        Clear_Cleanup_Request();
        Run_After_Load_Cleanup();
    }
}

void Close_Sheet() {
    // The handles go with the sheet; the activities stay known for the next build.
    for (Placed& b : menu.buttons)
        b.handle = 0;
    std::fill(std::begin(menu.handles), std::end(menu.handles), 0);
    Set_Undo_Button(0);
    Set_View_Scroll_Area(0, 0, 0);
    Set_Chooser_Controls(0, 0, 0);
    Main_Layout_State& layout = Main_Layout();
    layout.area_escape = layout.scroll_area = layout.hslider = layout.vslider = 0;
    layout.splitter_escape = layout.splitter_cursor = 0;
    Close_Toggle_Bar_Area();
    Deactivate_Model_Tree();
    Set_CallSometimesFunc_to_PS(nullptr);
    Undefine_Prop_Sheet();
}

// What a button code does; the codes without a command of their own (the depth slider's
// handles, the turning buttons, those of the plane-editing mode) only end the iteration.
void Dispatch(int code) {
    if (code >= 78) {
        Forward_Tree_Event(code);
        return;
    }
    switch (code) {
    case 1:
        Edit_Global_Options();
        break;
    case 11:
        Zoom_Rectangle();
        break;
    case 12:
        Zoom_Back();
        break;
    case 13:
        Zoom_Fit();
        break;
    case 33:
        Edit_Camera_Numeric();
        break;
    case 34:
        Edit_View_Memory();
        break;
    case 62:
        Redraw_View();
        break;
    case 14:
        Edit_Loads_Table();
        break;
    case 15:
        Edit_Selected_Area_Loads();
        break;
    case 16:
        Edit_Selected_Line_Loads();
        break;
    case 17:
        Edit_Selected_Point_Loads();
        break;
    case 18:
        Edit_Selected_Points_Displacements();
        break;
    case 19:
        Edit_Wheel_Loads(nullptr);
        break;
    case 22:
        Helpview("GLOBAL_HELP");
        break;
    case 24:
        Edit_Selected_Lines_Hinges();
        break;
    case 35:
        Define_New_Plane();
        break;
    case 36:
        Manage_Planes();
        break;
    case 37:
        Create_Line_Group(5);
        break;
    case 42:
        Create_Position_Group();
        break;
    case 44:
        Create_Line_Group(2);
        break;
    case 45:
        Create_Line_Group(3);
        break;
    case 46:
        Save_Data_State();
        break;
    case 47:
        Edit_Groups();
        break;
    case 48:
        Create_Line_Group(4);
        break;
    case 49:
        Check_Data_State();
        break;
    case 50:
        Clean_Data_State();
        break;
    case 51:
        Deselect_All_Points();
        break;
    case 52:
        Deselect_All_Lines();
        break;
    case 53:
        Deselect_All_Areas();
        break;
    case 54:
        Deselect_All();
        break;
    case 57:
        Edit_Control_Points();
        break;
    case 77:
        Quick_Start_Menu();
        break;
    case 8:
        Run_Actions_Editor();
        break;
    case 9:
        Manage_Nachweise();
        break;
    case Code_Display_Mode:
        Select_Current_Loadcase();
        break;
    case Code_Load_Image:
        Choose_Load_Image();
        break;
    case 60:
        Drag_Window_Splitter();
        break;
    case 66:
        menu.plane_to_enter = Get_Plane_By_Index(0);
        break;
    case Code_Drawing_Area:
        Handle_Modelling_Mouse();
        break;
    case 64:
        Deselect_All_Loads();
        break;
    case 65:
        Edit_Selected_Beam_Loads();
        break;
    case 67:
        Start_Photo_Viewer();
        break;
    case 68:
        Edit_Selected_Beams_Properties();
        break;
    case 69:
        Edit_Selected_Beam_Imperfections();
        break;
    case 70:
        Create_Selection_List();
        break;
    case 72:
        Renumber_Objects();
        break;
    case 73:
        Delete_Selected_Objects();
        break;
    case 74:
        Undo_In_Current_View(0);
        break;
    case Code_Key:
        Run_Shortcut_Key();
        break;
    case 2:
        Open_Create_Palette();
        break;
    case 3:
        Open_Modelling_Palette();
        break;
    case 4:
        Edit_Generation_Data_Of_Selection();
        break;
    case 5:
        Edit_Support_Data_Of_Selection();
        break;
    case 6:
        Edit_Material_Data_Of_Selection();
        break;
    case 7:
        Edit_Design_Data_Of_Selection();
        break;
    case 20:
        Edit_System_OLI_Props();
        break;
    case 21:
        Edit_Display_Properties();
        break;
    case 56:
        // A confirmed entry is shown as the load-case list's choice shows it.
        if (Find_Loadcase_By_Name()) Dispatch(Code_Load_Image);
        break;
    case 71:
        Edit_Visibility_State();
        break;
    case Toggle_Bar_Event:
        Run_Palette_Command();
        break;
    default:
        break;
    }
}

// The command the plane editing left for the main menu: saving, checking, cleaning up,
// renumbering or the quick-start manager, each as its button runs it.
void Run_Deferred() {
    Dispatch(menu.deferred);
    menu.deferred = 0;
}

} // namespace

Selection_Counts Count_Selection(void) {
    Selection_Counts c;
    c.points = Count_Selected_Points();
    c.lines = Count_Selected_Lines();
    for (int kind = 1; kind <= 4; ++kind)
        c.areas += Count_Selected_Areas_Of_Kind(kind);
    c.objects = c.points + c.lines + c.areas;
    c.area_loads = Count_Selected_Area_Loads();
    c.line_loads = Count_Selected_Line_Loads();
    c.point_loads = Count_Selected_Point_Loads();
    c.displacements = Count_Selected_Displacements();
    c.member_loads = Count_Selected_Beam_Load_Groups();
    c.special_loads = Count_Selected_Beam_Special_Loads();
    c.imperfections = Count_Selected_Imperfections();
    if (Problem_Class() == Class_Ebener_Rahmen && Load_Display_Mode() == 2)
        c.load_images = c.imperfections;
    else
        c.load_images = c.area_loads + c.point_loads + c.line_loads + c.displacements +
                        c.member_loads + c.special_loads;
    return c;
}

const char* Selection_Text(const Selection_Counts& c) {
    static std::string text;
    text.clear();
    if (c.objects <= 0 && c.load_images <= 0) return text.c_str();
    auto count = [](int n, const char* what) { return std::to_string(n) + what; };
    auto lit = [](int number) { return std::string("\x01") + std::to_string(number) + "\x02 "; };
    if (c.points == 1)
        text += "Punkt " + lit(Get_First_Selected_Point_Number());
    else if (c.points > 1)
        text += count(c.points, " Punkte ");
    if (c.points > 0 && c.lines > 0) text += "und ";
    if (c.lines == 1)
        text += "Linie " + lit(Get_First_Selected_Line_Number());
    else if (c.lines > 1)
        text += count(c.lines, " Linien ");
    if ((c.points > 0 || c.lines > 0) && c.areas > 0) text += "und ";
    if (c.areas == 1)
        text += " eine Fl\x84"
                "che "; // Fläche
    else if (c.areas > 1)
        text += count(c.areas, " Fl\x84"
                               "chen "); // Flächen
    if (c.objects > 0 && c.load_images > 0) text += "und ";
    if (c.load_images == 1)
        text += " ein Lastbild ";
    else if (c.load_images > 1)
        text += count(c.load_images, " Lastbilder ");
    text += "ausgew\x84hlt"; // ausgewählt
    return text.c_str();
}

void Dispatch_Main_Code(int code) {
    Dispatch(code);
}

void Force_Menu_Status(void) {
    menu.forced_activity = true;
    Update_Menu_Status();
    menu.forced_activity = false;
}

void Set_Button_Activity(int code, int activity) {
    for (Placed& b : menu.buttons) {
        if (b.code != code) continue;
        if (b.activity == activity && !menu.forced_activity) return;
        b.activity = activity;
        if (b.handle) Change_Activity_PS(b.handle, activity == 0 ? -3 : activity);
        return;
    }
}

void Update_Menu_Status(void) {
    const Selection_Counts c = Count_Selection();
    const int P = c.points, L = c.lines, A = c.areas, O = c.objects, LI = c.load_images;
    const int cls = Problem_Class(), mode = Load_Display_Mode();
    const bool plane = View_Mode() != 0, c02 = cls <= Class_Platte,
               springs = Feature_Line_Springs();
    auto on = [](bool b) { return b ? 1 : -1; };
    auto set = Set_Button_Activity;
    set(3, on(P > 0 || L > 0));
    if (mode == 0) {
        for (int k : {43, 16, 17, 18})
            set(k, 0);
        if (c02) {
            set(15, 0), set(19, 0), set(5, on(P || L));
        } else {
            set(65, 0), set(69, 0), set(5, on(P > 0));
        }
        set(6, on(L || A));
        if (c02)
            set(24, on(L > 0)), set(4, on(O > 0));
        else
            set(68, on(L > 0));
        set(7, on(L || A));
        if (c02) {
            for (int k : {39, 40, 41})
                set(k, on(plane && L > 1));
            set(44, on(L >= 2)), set(45, on(L >= 2));
            if (springs) set(37, on(L >= 2));
            set(42, on(A >= 2));
        } else {
            set(45, on(L >= 2)), set(48, on(L >= 2));
        }
    } else if (mode == 1) {
        set(5, 0), set(6, 0);
        if (c02)
            set(24, 0), set(4, 0);
        else
            set(68, 0), set(69, 0);
        set(7, 0);
        if (c02) {
            set(15, on(A || c.area_loads));
            set(19, cls == Class_Scheibe ? -1 : 1);
            set(16, on(L || c.line_loads));
        } else {
            set(65, on(L || c.special_loads));
            set(16, on(L || c.member_loads));
        }
        set(17, on(P || c.point_loads));
        set(18, on(P || c.displacements));
        if (c02) {
            for (int k : {39, 40, 41})
                set(k, 0);
            for (int k : {44, 45, 42})
                set(k, -1);
            if (springs) set(37, -1);
            set(43, on(plane && L > 1));
        } else {
            set(45, -1), set(48, -1);
        }
    } else if (mode == 2 && cls == Class_Ebener_Rahmen) {
        for (int k : {5, 6, 68, 7, 65, 16, 17, 18})
            set(k, 0);
        set(69, on(L || c.imperfections));
    }
    set(9, 1);
    set(10, on(plane));
    set(38, on(plane));
    set(51, on(P > 0));
    set(52, on(L > 0));
    if (c02) set(53, on(A > 0));
    if (cls <= Class_Ebener_Rahmen) set(64, on(LI > 0)), set(70, on(O + LI > 0));
    if (cls == Class_Rotationsschale) set(64, on(LI > 0));
    set(54, on(O > 0 || LI > 0));
    set(73, on(O > 0 || LI > 0));
    // The selection text.
    const char* text = Selection_Text(c);
    if (*text)
        Show_Message_Line(text);
    else
        Clear_Message_Line();
    Update_Frame_Menu_Status(c, mode, cls, View_Mode());
    Update_Palette_Selection_Bits(0);
    Draw_Toggle_Bar();
    Show_Selection_In_Tree();
}

void Handle_Modelling_Mouse(void) {
    // 2. With the shortcuts a held Shift pans the view, a held Alt turns it.
    if (Feature_Shortcuts()) {
        const int mask = getkeymask();
        if (mask == 1) {
            Pan_View_By_Drag();
            return;
        }
        if (mask == 4) {
            Drag_Rotate_View();
            return;
        }
    }
    // 3.
    const int x0 = M_XPOS, y0 = M_YPOS;
    bool band = false;
    int x1 = x0, y1 = y0;
    auto outline = [&] {
        pxLine(x0, y0, x1, y0), pxLine(x1, y0, x1, y1), pxLine(x1, y1, x0, y1),
            pxLine(x0, y1, x0, y0);
    };
    const int keep = pxQFgc();
    while (M_LEFT) {
        if (!Get_Mouse_Event()) {
            if (plat::Input_Mouse_Exhausted()) break;
            QRNSleep(5);
            continue;
        }
        if (!band && (std::abs(M_XPOS - x0) > 8 || std::abs(M_YPOS - y0) > 8)) {
            band = true;
            pxSBop(3);
            pxFgc(WHITE_CI);
            x1 = M_XPOS, y1 = M_YPOS;
            outline();
            pxFlsh();
        } else if (band) {
            outline(); // erase
            x1 = std::clamp(M_XPOS, menu.area_x0, menu.area_x1);
            y1 = std::clamp(M_YPOS, menu.area_y0, menu.area_y1);
            outline();
            pxFlsh();
        }
    }
    if (band) {
        outline();
        pxSBop(0);
        pxFlsh();
    }
    pxFgc(keep);
    // 4. The picks, inside the drawing area's clip.
    Push_Viewport(Viewport_Drawing_Area);
    if (band) {
        Set_Pick_Rectangle(x0, y0, x1, y1);
    } else if (Load_Display_Mode() != 0) {
        // Loads first: areas and lines take no click until the loads have declined it.
        Enable_Area_Picking(0);
        Enable_Line_Picking(0);
        const int hit = Pick_Object_At(x0, y0);
        Enable_Area_Picking(1);
        Enable_Line_Picking(1);
        if (!hit) Pick_Object_At(x0, y0);
    } else {
        Pick_Object_At(x0, y0);
    }
    pxFlsh();
    // 5.
    Pop_Viewport();
    Update_Menu_Status();
}

void Deselect_All_Loads(void) {
    const int cls = Problem_Class();
    Deselect_All_Area_Loads();
    Deselect_All_Point_Loads();
    Deselect_All_Support_Displacements();
    if (cls <= Class_Platte) Deselect_All_Line_Loads();
    if (cls >= Class_Ebener_Rahmen) {
        Deselect_All_Beam_Load_Groups();
        Deselect_All_Beam_Temperatures();
        Deselect_All_Beam_Self_Weights();
    }
    if (cls == Class_Ebener_Rahmen) Deselect_Imperfections();
}

void Deselect_All(void) {
    Deselect_All_Points();
    Deselect_All_Lines();
    Deselect_All_Areas();
    Deselect_All_Loads();
    Clear_Selection_List_Marks();
    Update_Menu_Status();
}

void Menu_Deselect_Points(void) {
    Deselect_All_Points();
    Update_Menu_Status();
}
void Menu_Deselect_Lines(void) {
    Deselect_All_Lines();
    Update_Menu_Status();
}
void Menu_Deselect_Areas(void) {
    Deselect_All_Areas();
    Update_Menu_Status();
}
void Menu_Deselect_Loads(void) {
    Deselect_All_Loads();
    Update_Menu_Status();
}

int Main_Menu(void) {
    Build_Sheet();
    for (;;) {
        // 1.
        Update_Tree_Folder_States();
        // 2. A switch of the tool-bar layout rebuilds the sheet.
        if (Menu_Rebuild_Requested()) {
            Close_Sheet();
            return Main_Menu_Rebuild;
        }
        // 3.
        Update_Undo_Button();
        Start_Checker();
        QRNMenuActivity(1);
        // 4. The plane to enter, or the one plane editing was left from for a rebuild; what
        // plane editing hands back runs here.
        if (!menu.plane_to_enter && !Exit_Requested()) menu.plane_to_enter = Remembered_Plane();
        if (menu.plane_to_enter && !Resize_Requested()) {
            Model_Plane* plane = menu.plane_to_enter;
            menu.plane_to_enter = nullptr;
            Switch_To_Plane(plane);
            menu.deferred = Take_Plane_Mode_Main_Code();
            if (Resize_Requested()) {
                Close_Sheet();
                return Main_Menu_Rebuild;
            }
            if (menu.deferred) Run_Deferred();
            continue;
        }
        // 5. The window may be resized only while the sheet waits.
        Allow_Frame_Resize(1);
        // The chooser's lists end the edit with their handles.
        // A resize that came while no edit ran (its callback could not end one) is taken
        // before the next edit.
        const int code =
            Chooser_Code(Exit_Requested() ? 23 : Resize_Requested() ? 0 : Edit_Prop_Sheet());
        Allow_Frame_Resize(0);
        // 6.
        if (code == 0) {
            if (Resize_Requested()) {
                Close_Sheet();
                return Main_Menu_Rebuild;
            }
            if (plat::Input_Exhausted() && !plat::Input_Menu_Pending()) {
                Close_Sheet();
                return Main_Menu_No_Events;
            }
            continue;
        }
        if (code == 23) {
            if (Confirm_Exit() == 1) {
                Close_Sheet();
                return Main_Menu_End;
            }
            QRNExecMenu();
        } else if (code == Menu_Event) {
            QRNExecMenu();
        } else {
            Dispatch(code);
        }
        // 8. A command that entered a plane itself (the plane manager, a new plane, an arc's
        // plane) leaves what plane editing handed back here.
        if (const int handed = Take_Plane_Mode_Main_Code()) menu.deferred = handed;
        if (menu.deferred) Run_Deferred();
    }
}

int Main_Menu_Button_Handle(int code) {
    return code >= 0 && code < 80 ? menu.handles[code] : 0;
}

int Main_Menu_Button_Activity(int code) {
    for (const Placed& b : menu.buttons)
        if (b.code == code) return b.activity;
    return 0;
}

bool Main_Menu_Button_Corner(int code, int* x, int* y) {
    for (const Placed& b : menu.buttons)
        if (b.code == code) {
            *x = b.x, *y = b.y;
            return true;
        }
    return false;
}

const std::vector<int>& Main_Menu_Column(int column) {
    return menu.columns[std::clamp(column, 0, 2)];
}

int Main_Menu_Tool_Bar(void) {
    return menu.tool_bar ? 1 : 0;
}
void Set_Main_Menu_Tool_Bar(int on) {
    menu.tool_bar = on != 0;
}
void Request_Plane_To_Enter(Model_Plane* plane) {
    menu.plane_to_enter = plane;
}
Model_Plane* Requested_Plane_To_Enter(void) {
    return menu.plane_to_enter;
}
void Set_Deferred_Menu_Command(int code) {
    menu.deferred = code;
}
void Run_Menu_Command(int code) {
    Dispatch(code);
}

void Main_Menu_Drawing_Area(int* x0, int* y0, int* x1, int* y1) {
    *x0 = menu.area_x0, *y0 = menu.area_y0, *x1 = menu.area_x1, *y1 = menu.area_y1;
}
