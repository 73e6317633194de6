#include "talmurix/present/tlx_planewin.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "talmurix/app/tlx_display.h"
#include "talmurix/objects/tlx_geometric.h"
#include "talmurix/app/tlx_graphwin.h"
#include "talmurix/present/tlx_planepicture.h"
#include "talmurix/shell/tlx_planes.h"
#include "talmurix/present/tlx_planeprops.h"
#include "talmurix/present/tlx_projsheet.h"
#include "talmurix/app/tlx_screen.h"
#include "talmurix/viewmodel/tlx_sellist_sheet.h"
#include "talmurix/present/tlx_view.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"

namespace {

constexpr int Slot = 8, Width = 214;

bool Plane_Outline(int x, int y) {
    // A plane seen in perspective: a parallelogram.
    const int left = 1 + (18 - y) / 2;
    return (y == 5 && x >= 6 && x <= 18) || (y == 17 && x >= 1 && x <= 13) ||
           (y >= 5 && y <= 17 && (x == left || x == left + 12));
}
bool Plane_Fill(int x, int y) {
    const int left = 1 + (18 - y) / 2;
    return y > 5 && y < 17 && x > left && x < left + 12 && (x + y) % 3 == 0;
}
const Legend_Icon outline(Plane_Outline), fill(Plane_Fill);

LegendWindowState state;
int view_button = -1, select_button = -1;
Plane_Apply_Fct apply_hook = nullptr;
Plane_Picture_Fct picture_hook = nullptr;

PlaneProps* Props() { return static_cast<PlaneProps*>(state.props); }

void Apply(int flags) {
    if (!Props()) return;
    if (apply_hook) apply_hook(Props(), flags);
    else Props()->apply(static_cast<uint32_t>(flags));
}

// The whole system is shown: the projection sheet applies.
int View_Activity() { return Props() && (Props()->flags & PlaneProps::wholeSystem) ? 1 : -1; }
int Activity() { return state.visibleCount > 0 ? 1 : -1; }

void Take_Positions() {
    state.currentPosition = std::max(
        0, int(Menu_List_Visible_Of_Row(state.quantities, Menu_List_Current_Index(state.quantities))));
    state.visibleCount = Menu_List_Count_Visible(state.quantities);
}

void Fill_List() {
    delete[] state.listTexts;
    state.listTexts = nullptr;
    if (state.quantities && state.listId > 0)
        state.listTexts = Menu_List_Fill_Stringlist(state.quantities, state.listId,
                                                    &state.currentPosition, 0x2000);
}

// The plane picture at the window's corner: the installed drawing, else the overview.
void Draw_Picture(int x, int y) {
    msHdCu();
    if (picture_hook)
        picture_hook(x, y);
    else
        Draw_Plane_Picture(x, y);
    msShCu();
}

void Draw_At_Window() {
    int x = 0, y = 0;
    Inquire_Move_Win_Position(state.windowId, &x, &y);
    Draw_Picture(x, y);
}

void Close() {
    if (!state.isOpen) return;
    Save_Window_Position(Slot);
    Undefined_Move_Win(state.windowId);
    Set_Move_Window_Handle(Slot, -1);
    state.windowId = -1;
    delete[] state.listTexts;
    state.listTexts = nullptr;
    state.props = nullptr;
    state.quantities = nullptr;
    state.isOpen = false;
}

void Status_Text() {
    const std::string text = Plane_Status_Text(state.quantities);
    Show_Status_Field(1, text.empty() ? nullptr : text.c_str());
}

// The pick in the selector: the plane becomes current and the view fits itself to it.
void Pick() {
    state.currentPosition = state.selection;
    auto* list = const_cast<ViewSelectionList*>(state.quantities);
    Menu_List_Set_Current(list, Menu_List_Row_Of_Visible(list, state.currentPosition));
    Apply(48);
    Change_Activity_PS(state.listId, Activity());
    Change_Activity_PS(view_button, View_Activity());
    Draw_At_Window();
}

}  // namespace

void Set_Plane_Window_Hooks(Plane_Apply_Fct apply, Plane_Picture_Fct picture) {
    apply_hook = apply;
    picture_hook = picture;
}

const ViewSelectionList* Plane_List_Of(const PlaneProps* props) {
    if (!props) return nullptr;
    return props->planeList ? props->planeList : View_Planes_List();
}

std::string Plane_Status_Text(const ViewSelectionList* list) {
    if (!list) return "";
    const int i = Menu_List_Current_Index(list);
    const ViewSelectionListRow* row = i >= 0 && i < list->count ? Menu_List_Row(list, i) : nullptr;
    const auto* d = row ? static_cast<const PlaneDesc*>(row->data) : nullptr;
    if (!d) return "";
    const char* name = row->text ? row->text : "";
    std::string text;
    if (d->flags & Plane_3D) {
        text = "3D-System";
    } else if (d->object) {
        char caption[201] = "";
        d->object->typeNameInto(caption, sizeof caption);
        text = std::string(caption) + ": " + name;
    } else {
        text = std::string("Ebene: ") + name;
    }
    if (text.size() > 200) text.resize(200);
    return text;
}

const LegendWindowState& Plane_Window_State() { return state; }
int Plane_Window_View_Button() { return view_button; }
int Plane_Window_Select_Button() { return select_button; }

void Open_Plane_Window(PlaneProps* props) {
    if (state.isOpen) Close();
    state.props = props;
    if (!props || !Plane_List_Of(props)) {
        state.props = nullptr;
        state.quantities = nullptr;
        return;
    }
    Install_Move_Window_Query();
    state.quantities = Plane_List_Of(props);
    Take_Positions();
    Apply(16);
    PixelPoint icon;
    Get_Move_Window_Position(&icon, Slot);
    state.windowId = Define_Move_Win(0, &outline.image, &fill.image);
    Set_Move_Window_Handle(Slot, state.windowId);
    state.listId = view_button = select_button = -1;
    Set_Move_Win_Panel_Control(state.windowId, icon.x, icon.y, Build_Plane_Window,
                               Redraw_Plane_Window);
    state.isOpen = true;
    if (Get_Move_Window_Open_Flag(Slot) && !Legend_Show_Suppressed) Show_Move_Win(state.windowId);
}

void Build_Plane_Window() {
    const int h = Legend_Header_Offset(), height = 196 - h;
    PixelPoint p;
    Place_Move_Window(&p, Slot, Width, height);
    const int x = p.x, y = p.y, y1 = y - h;
    Set_Move_Win_Start_Position(state.windowId, x, y, x + Width - 1, y + height - 1);
    Set_Move_Win_to_Prop_Sheet(state.windowId, 5, On_Plane_Window_Event);
    if (Legend_Header_Style() == 1)
        Set_Move_Win_Header_String(state.windowId, "ANSICHT/EBENEN");
    else
        Draw_Funny_Text_to_PS(x + 19, y + 20, "ANSICHT/EBENEN", 0, 2);
    Draw_Funny_Text_to_PS(x + 176, y1 + 116, "wahl", 2, 2);
    Draw_Funny_Text_to_PS(x + 176, y1 + 106, "Aus-", 2, 2);
    Draw_Funny_Text_to_PS(x + 173, y1 + 71, "sicht", 2, 2);
    Draw_Funny_Text_to_PS(x + 179, y1 + 61, "An-", 2, 2);
    Draw_Funny_Area_to_PS(2, x + 12, y1 + 55, x + 167, y1 + 181, 0);
    Draw_Picture(x, y);
    select_button = Add_Single_Button_to_PS(x + 176, y1 + 119, Plane_Event_Select, 1, 0,
                                            SYMBOLIC_MORE_RASTER, 0);
    state.listId = Add_Stringlist_to_PS(x + 11, y1 + 28, Activity(), 0, 18, 20, 100,
                                        &state.selection);
    Add_SingleStep_to_Stringlist(state.listId);
    Change_Activity_PS(state.listId, Activity());
    view_button = Add_Single_Button_to_PS(x + 176, y1 + 74, Plane_Event_View, View_Activity(), 0,
                                          SYMBOLIC_MORE_RASTER, 0);
    state.selection = state.currentPosition;
    Fill_List();
    Activate_Move_Win(state.windowId);
}

void Redraw_Plane_Window() {
    Fill_List();
    Change_Activity_PS(state.listId, Activity());
    Change_Activity_PS(view_button, View_Activity());
    Draw_At_Window();
}

int On_Plane_Window_Event(int event) {
    if (event < 0) return event;
    if (event == state.listId) {
        Pick();
        const int r = Refresh_Move_Win(state.windowId);
        if (Current_Graphic_View) Current_Graphic_View->autoFit();
        Status_Text();
        return r;
    }
    if (event == Plane_Event_View || event == Plane_Event_Select) {
        Push_Move_Win_Prop_Sheet(state.windowId);
        if (event == Plane_Event_View)
            Projection_Sheet();
        else
            Choose_Shown_Objects();
        return state.isOpen ? Pop_Move_Win_Prop_Sheet(state.windowId) : 0;
    }
    return event;
}

int Dispatch_Plane_Window_Event(int event) {
    if (!state.isOpen || event < 0) return 0;
    if (event == state.listId) {
        On_Plane_Window_Event(event);
        return 1;
    }
    if (event == Plane_Event_View || event == Plane_Event_Select) On_Plane_Window_Event(event);
    return 0;
}

void Refresh_Plane_Window(PlaneProps* props) {
    if (!state.isOpen) return;
    state.props = props;
    if (!props || !Plane_List_Of(props)) {
        Close();
        return;
    }
    state.quantities = Plane_List_Of(props);
    Take_Positions();
    Apply(16);
    Update_Plane_Window();
}

void Update_Plane_Window() {
    if (!Move_Win_Is_Icon(state.windowId) && Move_Win_Is_Visible(state.windowId)) {
        Show_Move_Win(state.windowId);
        Refresh_Move_Win(state.windowId);
        state.selection = state.currentPosition;
        Pop_Move_Win_Prop_Sheet(state.windowId);
        Fill_List();
        Change_Activity_PS(state.listId, Activity());
        Change_Activity_PS(view_button, View_Activity());
        Draw_At_Window();
        Push_Move_Win_Prop_Sheet(state.windowId);
        Refresh_Move_Win(state.windowId);
    } else {
        state.selection = state.currentPosition;
    }
    Status_Text();
}

void Update_Plane_Window_If_Open() {
    if (state.isOpen) Update_Plane_Window();
}

bool Plane_Window_Is_Open() { return state.isOpen; }
void Close_Plane_Window() { Close(); }

void Edit_Current_Plane_Props() {
    // The plane sheet belongs to the plane display properties; the window follows them.
    if (Current_Plane_Props) Refresh_Plane_Window(Current_Plane_Props);
}
