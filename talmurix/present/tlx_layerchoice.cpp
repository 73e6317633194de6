#include "talmurix/present/tlx_layerchoice.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "talmurix/app/tlx_frame.h"
#include "talmurix/viewmodel/tlx_layer.h"
#include "talmurix/present/tlx_legends.h"
#include "talmurix/app/tlx_screen.h"
#include "talmurix/viewmodel/tlx_sellist_sheet.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"

namespace {

LayerChoiceState state;

// The part rows' group when the frame gives none.
ViewMenuGroup& Own_Group() {
    static ViewMenuGroup group;
    static bool made = (Menu_Group_Init(&group), true);
    (void)made;
    return group;
}
int part_width = 0, layer_width = 0;

// Controls of the panel and of the window: part list, layer list, step back, step forward.
struct Choice_Controls {
    int parts = -1, layers = -1, back = -1, forward = -1;
    int partSelection = 0, layerSelection = 0;
    char* partTexts = nullptr;  // the part list's texts, owned
};
Choice_Controls panel, window;
int window_id = -1;
constexpr int Window_Slot = 0, Window_Width = 228, Window_Height = 62;

FEViewLayerList* As_List(Geometric* g) {
    return g && g->isKindOf(&FEViewLayerList::descriptor)
               ? static_cast<FEViewLayerList*>(g->castTo(&FEViewLayerList::descriptor))
               : nullptr;
}
FEViewLayerType* As_Type(Geometric* g) {
    return g && g->isKindOf(&FEViewLayerType::descriptor)
               ? static_cast<FEViewLayerType*>(g->castTo(&FEViewLayerType::descriptor))
               : nullptr;
}
FEViewLayerPart* As_Part(Geometric* g) {
    return g && g->isKindOf(&FEViewLayerPart::descriptor)
               ? static_cast<FEViewLayerPart*>(g->castTo(&FEViewLayerPart::descriptor))
               : nullptr;
}
FEViewLayer* As_Layer(Geometric* g) {
    return g && g->isKindOf(&FEViewLayer::descriptor)
               ? static_cast<FEViewLayer*>(g->castTo(&FEViewLayer::descriptor))
               : nullptr;
}

// The type of a layer and the outermost list above it.
bool Tree_Of(FEViewLayer* layer, FEViewLayerType** type, FEViewLayerList** top) {
    *type = layer ? As_Type(layer->owner()) : nullptr;
    *top = *type ? As_List((*type)->owner()) : nullptr;
    if (!*top) return false;
    while (FEViewLayerList* up = As_List((*top)->owner())) *top = up;
    return true;
}

void Cut_Copy(char* out, int width, const std::string& text) {
    std::snprintf(out, size_t(width) + 1, "%s", text.c_str());
}

void Free_State() {
    if (state.menuGroup) Menu_Group_Clear(state.menuGroup);
    delete[] state.partRows;
    delete[] state.partCaptions;
    delete[] state.layerTexts;
    delete[] state.layerItems;
    delete[] state.layerItemPointers;
    state.partRows = nullptr;
    state.partCaptions = state.layerTexts = nullptr;
    state.layerItems = nullptr;
    state.layerItemPointers = nullptr;
    Menu_Node_Init(&state.layerMenu, "Ergebnisse", nullptr, 20, 0, 0);
    state.topList = nullptr;
    state.currentPart = nullptr;
    state.currentLayer = nullptr;
    state.partCount = state.partRowCount = state.partPosition = 0;
    state.maxLayers = state.layerCount = state.layerPosition = 0;
    state.built = false;
}

// The offered part of the top list that holds the layer, and its row.
int Part_Row_Of(const FEViewLayer* layer) {
    int row = 0;
    for (int32_t i = 0; state.topList && i < state.topList->size(); ++i) {
        FEViewLayerPart* p = As_Part(state.topList->memberAt(i));
        if (!p || !Part_Offered(p)) continue;
        int count = 0;
        if (p == state.currentPart || Layer_Position(p, layer, &count)) return row;
        ++row;
    }
    return 0;
}

const char* Part_Caption(int row) {
    return state.partCaptions + size_t(row) * size_t(part_width + 1);
}

int Activity(int layers) { return layers >= 2 ? 1 : -1; }

// The two lists and the step buttons of a view (panel or window) filled from the state.
void Fill_Controls(Choice_Controls& c) {
    if (c.parts > 0) {
        Resize_Stringlist_of_PS(c.parts, std::max(1, state.partRowCount));
        for (int r = 0; r < state.partRowCount; ++r) Fill_Stringlist_of_PS(c.parts, BLACK_CI, Part_Caption(r));
        Truncate_Stringlist_of_PS(c.parts, 0, std::clamp(state.partRowCount, 1, 20));
        c.partSelection = state.partPosition;
    }
    if (c.layers > 0) {
        Resize_Stringlist_of_PS(c.layers, std::max(1, state.layerCount));
        for (int r = 0; r < state.layerCount; ++r)
            Fill_Stringlist_of_PS(c.layers, BLACK_CI, state.layerItems[r].text);
        Truncate_Stringlist_of_PS(c.layers, 0, std::clamp(state.layerCount, 1, 20));
        c.layerSelection = state.layerPosition;
    }
    const int a = Activity(state.layerCount);
    for (int h : {c.layers, c.back, c.forward})
        if (h > 0) Change_Activity_PS(h, a);
    if (c.parts > 0) Change_Activity_PS(c.parts, state.partRowCount > 0 ? 1 : -1);
}

// The layer now current becomes the frame's.
void Take_Layer() {
    if (state.currentLayer) Viewer_Frame.currentLayer = state.currentLayer;
}

// The common reaction of both views to their controls (Algorithms 3); which 0 part list,
// 1 layer list, 2 back, 3 forward.
void Choice_Event(Choice_Controls& c, int which) {
    if (!state.built) return;
    const int n = std::max(1, state.layerCount);
    if (which == 3) state.layerPosition = (state.layerPosition + 1) % n;
    if (which == 2) state.layerPosition = (state.layerPosition + n - 1) % n;
    if (which == 0) {
        FEViewLayerPart* part = Part_At(c.partSelection);
        if (FEViewLayer* first = Current_Layer_Of_Part(part, 0)) Set_Current_Layer_Choice(first);
        Fill_Controls(c);
        if (state.layerCount > 1 && c.layers > 0) {
            const int chosen = Quick_Edit_Prop_Sheet(c.layers);
            if (chosen >= 0) state.layerPosition = chosen;
        }
    }
    if (which == 1) state.layerPosition = c.layerSelection;
    int at = state.layerPosition;
    FEViewLayer* layer = Layer_At(state.currentPart, &at);
    Set_Current_Layer_Choice(layer ? layer : state.currentLayer);
    Take_Layer();
    Fill_Controls(c);
}

// Small arrow faces of the step buttons.
const unsigned char Up_Bits[] = {0x10, 0x38, 0x7C, 0xFE, 0x00, 0x00, 0x00};
const unsigned char Down_Bits[] = {0xFE, 0x7C, 0x38, 0x10, 0x00, 0x00, 0x00};
const PSButtonImage Up_Face{7, 7, 1, Up_Bits};
const PSButtonImage Down_Face{7, 7, 1, Down_Bits};

bool Layers_Outline(int x, int y) {
    return (x >= 2 && x <= 17 && (y == 4 || y == 9 || y == 14)) || ((x == 2 || x == 17) && y >= 4 && y <= 14);
}
bool Layers_Fill(int x, int y) { return x > 2 && x < 17 && y > 4 && y < 9; }
const Legend_Icon window_outline(Layers_Outline), window_fill(Layers_Fill);

void Free_Controls(Choice_Controls& c) {
    delete[] c.partTexts;
    c = Choice_Controls();
}

void Build_Window() {
    PixelPoint p;
    Place_Move_Window(&p, Window_Slot, Window_Width, Window_Height);
    const int x = p.x, y = p.y;
    Set_Move_Win_Start_Position(window_id, x, y, x + Window_Width - 1, y + Window_Height - 1);
    Set_Move_Win_to_Prop_Sheet(window_id, 4, Layer_Window_Event);
    window.parts = Add_Stringlist_to_PS(x + 9, y + 9, 1, 0, 22, 20, 100, &window.partSelection);
    Set_Stringlist_Dropdown_of_PS(window.parts);
    window.layers = Add_Stringlist_to_PS(x + 9, y + 31, 1, 0, 20, 20, 100, &window.layerSelection);
    Set_Stringlist_Dropdown_of_PS(window.layers);
    window.back = Add_Single_Button_to_PS(x + 204, y + 31, Layer_Event_Back, 1, 0, &Up_Face, 0);
    window.forward = Add_Single_Button_to_PS(x + 204, y + 42, Layer_Event_Forward, 1, 0, &Down_Face, 0);
    Set_Button_Frameless_PS(window.back, 1);
    Set_Button_Frameless_PS(window.forward, 1);
    Fill_Controls(window);
    Activate_Move_Win(window_id);
}

void Redraw_Window() { Fill_Controls(window); }

}  // namespace

const LayerChoiceState& Layer_Choice() { return state; }
int Part_Caption_Width() { return part_width; }
int Layer_Caption_Width() { return layer_width; }

bool Layer_Offered(const FEViewLayer* layer) {
    return layer && layer->loadable() && layer->getNumber() >= 0;
}

bool Part_Offered(const FEViewLayerPart* part) { return part && part->loadableLayerCount() > 0; }

FEViewLayer* Layer_At(FEViewLayerPart* part, int* n) {
    if (!part || !n) return nullptr;
    for (int32_t i = 0; i < part->size(); ++i) {
        Geometric* m = part->memberAt(i);
        if (FEViewLayer* l = As_Layer(m)) {
            if (!Layer_Offered(l)) continue;
            if ((*n)-- == 0) return l;
        } else if (FEViewLayerPart* p = As_Part(m)) {
            if (FEViewLayer* l = Layer_At(p, n)) return l;
        }
    }
    return nullptr;
}

bool Layer_Position(FEViewLayerPart* part, const FEViewLayer* layer, int* count) {
    if (!part || !layer) return false;
    for (int32_t i = 0; i < part->size(); ++i) {
        Geometric* m = part->memberAt(i);
        if (FEViewLayer* l = As_Layer(m)) {
            if (l == layer) return true;
            if (Layer_Offered(l)) ++*count;
        } else if (FEViewLayerPart* p = As_Part(m)) {
            if (Layer_Position(p, layer, count)) return true;
        }
    }
    return false;
}

FEViewLayerPart* Part_At(int n) {
    for (int32_t i = 0; state.topList && i < state.topList->size(); ++i) {
        FEViewLayerPart* p = As_Part(state.topList->memberAt(i));
        if (p && Part_Offered(p) && n-- == 0) return p;
    }
    return state.currentPart;
}

FEViewLayer* Current_Layer_Of_Part(FEViewLayerPart* part, int32_t) {
    while (FEViewLayerList* list = As_List(part)) {
        FEViewLayerPart* next = As_Part(list->memberAt(std::clamp(list->currentIndex, 0, std::max(0, list->size() - 1))));
        if (!next || !Part_Offered(next)) {
            next = nullptr;
            for (int32_t i = 0; i < list->size() && !next; ++i)
                if (FEViewLayerPart* p = As_Part(list->memberAt(i)); p && Part_Offered(p)) next = p;
        }
        if (!next) return nullptr;
        part = next;
    }
    FEViewLayerType* type = As_Type(part);
    if (!type) return nullptr;
    if (type->currentIndex >= 0 && type->currentIndex < type->size())
        if (FEViewLayer* l = As_Layer(type->memberAt(type->currentIndex)); Layer_Offered(l)) return l;
    return type->firstLoadableLayer();
}

char* Rebuild_Layer_Menu() {
    delete[] state.layerItemPointers;
    state.layerItemPointers = nullptr;
    Menu_Node_Init(&state.layerMenu, "Ergebnisse", nullptr, 20, 0, 0);
    state.layerCount = 0;
    if (!state.currentPart || !state.layerTexts || !state.layerItems) return nullptr;
    const int w = layer_width + 1;
    for (int n = 0;; ++n) {
        int at = n;
        FEViewLayer* l = Layer_At(state.currentPart, &at);
        if (!l || n >= state.maxLayers) break;
        char* first = state.layerTexts + size_t(2 * n) * size_t(w);
        char* second = first + w;
        const int number = l->getNumber();
        const std::string name = l->name() ? l->name() : "";
        Cut_Copy(first, layer_width, number > 0 ? std::to_string(number) + ": " + name : name);
        Cut_Copy(second, layer_width, Layer_Caption(l));
        Menu_Entry_Init(&state.layerItems[n], &state.layerMenu, first, second, n, Menu_Row_Active,
                        nullptr, l, -1);
        ++state.layerCount;
    }
    int count = 0;
    state.layerPosition = Layer_Position(state.currentPart, state.currentLayer, &count) ? count : 0;
    Menu_List_Set_Current(&state.layerMenu, state.layerPosition);
    return state.layerTexts;
}

FEViewLayer* Select_First_Layer(FEViewLayer* layer, ViewMenuGroup* menuGroup) {
    if (part_width == 0) {
        const int n = Screen_Layout.Top_Field_Columns;
        part_width = 2 * n <= 44 ? 44 : 2 * n;
        layer_width = 2 * n <= 44 ? 40 : 2 * n - 4;
    }
    Free_State();
    state.menuGroup = menuGroup ? menuGroup : &Own_Group();
    FEViewLayerType* type = nullptr;
    FEViewLayerList* top = nullptr;
    if (!Tree_Of(layer, &type, &top)) return nullptr;
    state.currentLayer = layer;
    state.currentPart = type;
    state.topList = top;
    top->setCurrentLayer(layer);
    state.partCount = 0;
    for (int32_t i = 0; i < top->size(); ++i)
        if (FEViewLayerPart* p = As_Part(top->memberAt(i))) {
            ++state.partCount;
            state.maxLayers = std::max(state.maxLayers, int(p->loadableLayerCount()));
        }
    state.maxLayers = std::max(state.maxLayers, 1);
    state.partRows = new ViewMenuRow[size_t(std::max(1, state.partCount))]();
    state.partCaptions = new char[size_t(std::max(1, state.partCount)) * size_t(part_width + 1)]();
    state.layerTexts = new char[size_t(2 * state.maxLayers) * size_t(layer_width + 1)]();
    state.layerItems = new ViewSelectionListRow[size_t(state.maxLayers)]();
    Menu_Group_Clear(state.menuGroup);
    for (int32_t i = 0; i < top->size(); ++i) {
        FEViewLayerPart* p = As_Part(top->memberAt(i));
        if (!p || !Part_Offered(p)) continue;
        const int row = state.partRowCount++;
        char* caption = state.partCaptions + size_t(row) * size_t(part_width + 1);
        const std::string name = p->name() ? p->name() : "";
        Cut_Copy(caption, part_width,
                 As_List(p) && p->getNumber() > 0 ? std::to_string(p->getNumber()) + ": " + name : name);
        Menu_Row_Init_Add(&state.partRows[row], state.menuGroup, caption, nullptr, p->getNumber(),
                          nullptr, Layer_Row_Picked, 1, p);
    }
    state.partPosition = Part_Row_Of(layer);
    if (!Rebuild_Layer_Menu()) {
        Free_State();
        return nullptr;
    }
    state.built = true;
    return layer;
}

FEViewLayer* Set_Current_Layer_Choice(FEViewLayer* layer) {
    if (!state.built) return nullptr;
    if (layer == state.currentLayer) return layer;
    FEViewLayerType* type = nullptr;
    FEViewLayerList* top = nullptr;
    if (!Tree_Of(layer, &type, &top) || top != state.topList) return nullptr;
    state.topList->setCurrentLayer(layer);
    FEViewLayer* now = state.topList->currentLayer ? state.topList->currentLayer : layer;
    if (!Tree_Of(now, &type, &top) || top != state.topList) return nullptr;
    state.currentLayer = now;
    if (type == state.currentPart) {
        int count = 0;
        state.layerPosition = Layer_Position(state.currentPart, now, &count) ? count : 0;
        Menu_List_Set_Current(&state.layerMenu, state.layerPosition);
    } else {
        state.currentPart = type;
        Rebuild_Layer_Menu();
    }
    state.partPosition = Part_Row_Of(now);
    return now;
}

int Layer_Row_Picked() {
    FEViewLayerPart* part = As_Part(static_cast<Geometric*>(MENUE_EXEC_DATA));
    if (!part || !state.built || !Part_Offered(part)) return 0;
    FEViewLayer* chosen = nullptr;
    if (part->loadableLayerCount() == 1) {
        int n = 0;
        chosen = Layer_At(part, &n);
    } else if (part == state.currentPart) {
        chosen = state.currentLayer;
        if (Menu_List_Sheet(&state.layerMenu, 0x3001)) {
            int n = Menu_List_Current_Index(&state.layerMenu);
            if (FEViewLayer* l = Layer_At(state.currentPart, &n)) chosen = l;
        }
    } else {
        // The state shows the other part for the sheet and comes back afterwards.
        FEViewLayerPart* savedPart = state.currentPart;
        FEViewLayer* savedLayer = state.currentLayer;
        chosen = Current_Layer_Of_Part(part, 0);
        FEViewLayerType* type = nullptr;
        FEViewLayerList* top = nullptr;
        if (chosen && Tree_Of(chosen, &type, &top)) {
            state.currentPart = type;
            state.currentLayer = chosen;
            Rebuild_Layer_Menu();
            if (Menu_List_Sheet(&state.layerMenu, 0x3001)) {
                int n = Menu_List_Current_Index(&state.layerMenu);
                if (FEViewLayer* l = Layer_At(state.currentPart, &n)) chosen = l;
            }
        }
        state.currentPart = savedPart;
        state.currentLayer = savedLayer;
        Rebuild_Layer_Menu();
    }
    if (chosen && state.panelBuilt) {
        Set_Current_Layer_Choice(chosen);
        Take_Layer();
        Fill_Controls(panel);
    } else if (chosen) {
        Set_Current_Layer_Choice(chosen);
        Take_Layer();
    }
    if (state.windowOpen) Layer_Window_Refresh(state.currentLayer);
    return chosen ? 1 : 0;
}

void Layer_Window_Open() {
    if (state.windowOpen) Layer_Window_Close();
    Install_Move_Window_Query();
    PixelPoint icon;
    Get_Move_Window_Position(&icon, Window_Slot);
    window_id = Define_Move_Win(0, &window_outline.image, &window_fill.image);
    Set_Move_Window_Handle(Window_Slot, window_id);
    Set_Move_Win_Panel_Control(window_id, icon.x, icon.y, Build_Window, Redraw_Window);
    state.windowOpen = true;
    if (Get_Move_Window_Open_Flag(Window_Slot) && !Legend_Show_Suppressed) Show_Move_Win(window_id);
}

void Layer_Window_Close() {
    if (!state.windowOpen) return;
    Save_Window_Position(Window_Slot);
    Undefined_Move_Win(window_id);
    Set_Move_Window_Handle(Window_Slot, -1);
    window_id = -1;
    Free_Controls(window);
    state.windowOpen = false;
}

void Layer_Window_Refresh(FEViewLayer* layer) {
    if (!state.windowOpen) return;
    if (!Set_Current_Layer_Choice(layer)) {
        Layer_Window_Close();
        return;
    }
    if (Move_Win_Is_Icon(window_id) || !Move_Win_Is_Visible(window_id)) return;
    Pop_Move_Win_Prop_Sheet(window_id);
    Fill_Controls(window);
    Push_Move_Win_Prop_Sheet(window_id);
    Refresh_Move_Win(window_id);
}

int Layer_Window_Event(int event) {
    if (event == window.parts) Choice_Event(window, 0);
    else if (event == window.layers) Choice_Event(window, 1);
    else if (event == Layer_Event_Back) Choice_Event(window, 2);
    else if (event == Layer_Event_Forward) Choice_Event(window, 3);
    return 0;
}

void Layer_Panel_Build(int x0, int y0, int x1, int y1) {
    (void)x1, (void)y1;
    if (state.panelBuilt) return;
    const int c = Screen_Layout.Top_Field_Columns;
    pxFgc(GetQRNColor(-1));
    pxRect(x0, y0, x1, y1);
    panel = Choice_Controls();
    panel.parts = Add_Stringlist_to_PS(x0 - 3, y0 - 3, 1, 0, c, 20, 100, &panel.partSelection);
    panel.layers = Add_Stringlist_to_PS(x0 - 3, y0 + 19, 1, 0, c - 2, 20, 100, &panel.layerSelection);
    if (panel.parts <= 0 || panel.layers <= 0) return;
    Set_Stringlist_Dropdown_of_PS(panel.parts);
    Set_Stringlist_Dropdown_of_PS(panel.layers);
    panel.back = Add_Single_Button_to_PS(x0 + 8 * c + 16, y0 + 19, Layer_Event_Back, 1, 0, &Up_Face, 0);
    panel.forward = Add_Single_Button_to_PS(x0 + 8 * c + 16, y0 + 30, Layer_Event_Forward, 1, 0, &Down_Face, 0);
    Set_Button_Frameless_PS(panel.back, 1);
    Set_Button_Frameless_PS(panel.forward, 1);
    Fill_Controls(panel);
    state.panelBuilt = true;
}

void Layer_Panel_Refresh(FEViewLayer* layer) {
    if (!state.panelBuilt) return;
    Set_Current_Layer_Choice(layer);
    Fill_Controls(panel);
}

int Layer_Choice_Event(int control) {
    if (!state.panelBuilt || control <= 0) return 0;
    int which = control == panel.parts ? 0 : control == panel.layers ? 1 : control == panel.back ? 2
              : control == panel.forward ? 3 : -1;
    if (which < 0) return 0;
    if (state.partRowCount == 0) return -1;
    Choice_Event(panel, which);
    if (state.windowOpen) Layer_Window_Refresh(state.currentLayer);
    return 1;
}

void Reset_Layer_Menu() {
    state.panelBuilt = false;
    panel = Choice_Controls();
}

int Layer_Panel_Control(int which) {
    const int h[4] = {panel.parts, panel.layers, panel.back, panel.forward};
    return state.panelBuilt && which >= 0 && which < 4 ? h[which] : -1;
}

int Layer_Window_Control(int which) {
    const int h[4] = {window.parts, window.layers, window.back, window.forward};
    return which >= 0 && which < 4 ? h[which] : -1;
}

int Layer_Window_Handle() { return state.windowOpen ? window_id : -1; }

Layer_Panel_Sizes Layer_Panel_Metrics() {
    return state.built ? Layer_Panel_Sizes{16, 22} : Layer_Panel_Sizes{-24, 17};
}

void Reset_Layer_Choice() {
    Layer_Window_Close();
    Reset_Layer_Menu();
    Free_State();
    state.menuGroup = nullptr;
    part_width = layer_width = 0;
}
