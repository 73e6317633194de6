#include "talmurix/present/tlx_zoomwin.h"

#include "talmurix/present/tlx_legends.h"
#include "talmurix/app/tlx_screen.h"
#include "talmurix/present/tlx_view.h"
#include "talmurix/present/tlx_viewsync.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"

namespace {

constexpr int Slot = 1, Width = 96, Height = 115;

// A 32 x 25 one-bit button face from a predicate of the pixel.
struct Zoom_Face {
    unsigned char bits[4 * 25] = {};
    PSButtonImage image{32, 25, 4, bits};
    explicit Zoom_Face(bool (*set)(int x, int y)) {
        for (int y = 0; y < 25; ++y)
            for (int x = 0; x < 32; ++x)
                if (set(x, y)) bits[y * 4 + x / 8] |= (unsigned char)(0x80 >> (x % 8));
    }
};

// The zoom rectangle: a dashed frame with a smaller solid one inside.
bool Rectangle_Px(int x, int y) {
    const bool outer = (x == 3 || x == 28) && y >= 3 && y <= 21 ? y % 3 != 0
                     : (y == 3 || y == 21) && x >= 3 && x <= 28 ? x % 3 != 0
                                                                : false;
    const bool inner = ((x == 11 || x == 21) && y >= 9 && y <= 16) ||
                       ((y == 9 || y == 16) && x >= 11 && x <= 21);
    return outer || inner;
}
// Back: an arrow to the left.
bool Back_Px(int x, int y) {
    const int d = y > 12 ? y - 12 : 12 - y;
    return (x >= 6 && x <= 25 && y >= 11 && y <= 13) || (x >= 6 + d && x <= 8 + d && d <= 7);
}
// The fourth button: a grid of dots.
bool Fourth_Px(int x, int y) { return x % 5 == 1 && y % 5 == 2 && x > 4 && x < 28; }
// Zoom all: a frame with four arrows to its corners.
bool All_Px(int x, int y) {
    const bool frame = ((x == 10 || x == 21) && y >= 8 && y <= 16) ||
                       ((y == 8 || y == 16) && x >= 10 && x <= 21);
    const bool diagonal = (x - 3 == y - 1 && x <= 8) || (28 - x == y - 1 && x >= 23) ||
                          (x - 3 == 23 - y && x <= 8) || (28 - x == 23 - y && x >= 23);
    return frame || diagonal;
}

// The switch's face is blank: its picture says yes or no.
const PSButtonImage switch_face{16, 14, 0, nullptr};

const Zoom_Face rectangle_face(Rectangle_Px), back_face(Back_Px), fourth_face(Fourth_Px),
    all_face(All_Px);

bool Icon_Outline(int x, int y) {
    return ((x == 2 || x == 17) && y >= 2 && y <= 17) || ((y == 2 || y == 17) && x >= 2 && x <= 17);
}
bool Icon_Fill(int x, int y) { return x >= 7 && x <= 12 && y >= 7 && y <= 12; }
const Legend_Icon icon_outline(Icon_Outline), icon_fill(Icon_Fill);

struct Zoom_Window_State {
    int windowId = -1;
    bool open = false;
    int rectangle = -1, back = -1, fourth = -1, all = -1, automatic = -1;
    unsigned char on = 0;  // the switch
} zw;

ViewProps* View() { return Current_Graphic_View; }

// The switch shows "yes" when on, "no" when off.
void Show_Switch() {
    if (zw.automatic <= 0) return;
    Change_Action_State_PS(zw.automatic, zw.on);
    Set_Button_Picture_PS(zw.automatic, zw.on ? SYMBOLIC_YES_RASTER : SYMBOLIC_NO_RASTER,
                          BLACK_CI);
}

void Build() {
    PixelPoint p;
    Place_Move_Window(&p, Slot, Width, Height);
    const int x = p.x, y = p.y;
    Set_Move_Win_Start_Position(zw.windowId, x, y, x + Width - 1, y + Height - 1);
    Set_Move_Win_to_Prop_Sheet(zw.windowId, 4, Zoom_Window_Event);
    Draw_Funny_Text_to_PS(x + 20, y + 18, "AUSSCHNITT", 2, 2);
    zw.rectangle = Add_Single_Button_to_PS(x + 12, y + 23, Zoom_Event_Rectangle, 1, 0,
                                           &rectangle_face.image, 0);
    zw.back = Add_Single_Button_to_PS(x + 49, y + 23, Zoom_Event_Back, 1, 0, &back_face.image, 0);
    zw.fourth = Add_Single_Button_to_PS(x + 12, y + 53, Zoom_Event_Fourth, 1, 0,
                                        &fourth_face.image, 0);
    Set_Button_Frameless_PS(zw.fourth, 1);
    zw.all = Add_Single_Button_to_PS(x + 49, y + 53, Zoom_Event_All, 1, 0, &all_face.image, 0);
    zw.automatic = Add_Single_Button_to_PS(x + 12, y + 87, Zoom_Event_Switch, 1, 1, &switch_face, 0);
    if (ViewProps* v = View()) zw.on = v->autoFitOn;
    Show_Switch();
    Draw_Funny_Text_to_PS(x + 34, y + 96, "automat.", 2, 2);
    Activate_Move_Win(zw.windowId);
}

void Redraw() {
    if (ViewProps* v = View()) zw.on = v->autoFitOn;
    Show_Switch();
}

}  // namespace

int Zoom_Window_Event(int event) {
    ViewProps* view = View();
    switch (event) {
    case Zoom_Event_Rectangle:
        if (view) {
            // The rubber band is drawn over the view, not into the window's sheet.
            Push_Move_Win_Prop_Sheet(zw.windowId);
            Drag_Zoom_Rectangle(view);
            Pop_Move_Win_Prop_Sheet(zw.windowId);
        }
        break;
    case Zoom_Event_Back:
        if (view) {
            float r[4];
            view->popZoom(&r[0], &r[1], &r[2], &r[3]);
            view->setWorldRect(r[0], r[1], r[2], r[3]);
            view->dirty = 1;
        }
        break;
    case Zoom_Event_All:
        if (view) {
            view->fitOnce();
            view->dirty = 1;
        }
        break;
    case Zoom_Event_Switch:
        if (view) {
            if (Action_State_of_Button_PS(zw.automatic))
                view->autoFit();
            else
                view->setAutoFit(0);
            view->dirty = 1;
        }
        break;
    case Zoom_Event_Fourth: break;
    default: PrintMessage("unknown event ???\n"); break;
    }
    if (view) zw.on = view->autoFitOn;
    Show_Switch();
    return 0;
}

void Zoom_Window_Open() {
    if (zw.open) Zoom_Window_Close();
    Install_Move_Window_Query();
    PixelPoint icon;
    Get_Move_Window_Position(&icon, Slot);
    zw.windowId = Define_Move_Win(0, &icon_outline.image, &icon_fill.image);
    Set_Move_Window_Handle(Slot, zw.windowId);
    zw.rectangle = zw.back = zw.fourth = zw.all = zw.automatic = -1;
    Set_Move_Win_Panel_Control(zw.windowId, icon.x, icon.y, Build, Redraw);
    zw.open = true;
    if (Get_Move_Window_Open_Flag(Slot) && !Legend_Show_Suppressed) Show_Move_Win(zw.windowId);
}

void Zoom_Window_Close() {
    if (!zw.open) return;
    Save_Window_Position(Slot);
    Undefined_Move_Win(zw.windowId);
    Set_Move_Window_Handle(Slot, -1);
    zw.windowId = -1;
    zw.open = false;
}

bool Zoom_Window_Is_Open() { return zw.open; }
int Zoom_Window_Handle() { return zw.open ? zw.windowId : -1; }
int Zoom_Window_Switch() { return zw.on; }

int Zoom_Window_Update(int value) {
    ViewProps* view = View();
    if (!zw.open || !view || view->autoFitOn == zw.on || Move_Win_Is_Icon(zw.windowId) ||
        !Move_Win_Is_Visible(zw.windowId))
        return value;
    Show_Move_Win(zw.windowId);
    zw.on = view->autoFitOn;
    Pop_Move_Win_Prop_Sheet(zw.windowId);
    Show_Switch();
    Push_Move_Win_Prop_Sheet(zw.windowId);
    Refresh_Move_Win(zw.windowId);
    return value;
}
