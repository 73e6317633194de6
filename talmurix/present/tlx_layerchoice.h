// The choice of the shown result set from the layer tree: the parts of the outermost layer list
// (nested lists or layer types with their layers) as menu rows of the frame, a pair of one-line
// lists (parts above, layers of the current part below) with two step buttons shown in a
// floating window or in the frame's tool area, and the string-list sheet of the layers that
// opens from the menu rows. All share one state; whatever is picked becomes the current layer
// of its list (and of the frame).
// State: the one choice record with its captions, rows and layer menu (main thread).
// Called by the frame at start, after a saved view was restored and from the graphic window's
// controls and menu rows.
#pragma once

#include <cstdint>

#include "talmurix/viewmodel/tlx_menugroup.h"
#include "talmurix/viewmodel/tlx_sellist.h"

class FEViewLayer;
class FEViewLayerList;
class FEViewLayerPart;

struct LayerChoiceState {
    FEViewLayerList* topList = nullptr;
    FEViewLayerPart* currentPart = nullptr;
    FEViewLayer* currentLayer = nullptr;
    int partCount = 0;
    int partRowCount = 0;
    int partPosition = 0;
    ViewMenuRow* partRows = nullptr;  // owned, partCount
    char* partCaptions = nullptr;     // owned, partCount * (partCaptionWidth + 1)
    int maxLayers = 0;
    int layerCount = 0;
    int layerPosition = 0;
    char* layerTexts = nullptr;  // owned, 2 * maxLayers * (layerCaptionWidth + 1)
    ViewSelectionListRow* layerItems = nullptr;     // owned, maxLayers
    ViewSelectionListRow** layerItemPointers = nullptr;  // owned
    ViewMenuGroup* menuGroup = nullptr;  // borrowed
    ViewSelectionList layerMenu{};
    bool built = false;
    bool windowOpen = false;
    bool panelBuilt = false;
};
const LayerChoiceState& Layer_Choice();
int Part_Caption_Width();
int Layer_Caption_Width();

// Builds the whole state around the layer (the menu group receives one row per part; none:
// the choice's own group). Answers the layer, or none when it lies in no layer tree.
FEViewLayer* Select_First_Layer(FEViewLayer* layer, ViewMenuGroup* menuGroup);
// The layer texts and the layer menu of the current part anew; its current entry is the
// layer's position. Answers the texts, none on failure.
char* Rebuild_Layer_Menu();
// Makes the layer current in the top list (the list's answer may be another one); none when
// it does not belong to the top list.
FEViewLayer* Set_Current_Layer_Choice(FEViewLayer* layer);
// Descends from the part through nested lists by their current entries to a layer type: its
// current layer when it is offered, else its first offered one.
FEViewLayer* Current_Layer_Of_Part(FEViewLayerPart* part, int32_t number);
// The n-th offered part of the top list (from 0); the current part when there are fewer.
FEViewLayerPart* Part_At(int n);
// The n-th offered layer below the part (nested lists included); n counts down the layers
// passed. None when there are fewer.
FEViewLayer* Layer_At(FEViewLayerPart* part, int* n);
// Whether the layer lies below the part, and how many offered layers precede it.
bool Layer_Position(FEViewLayerPart* part, const FEViewLayer* layer, int* count);
// A layer is offered when it has data and a number from 0; a part when it offers a layer.
bool Layer_Offered(const FEViewLayer* layer);
bool Part_Offered(const FEViewLayerPart* part);

// The floating window (the frame's slot 0) and the panel in the tool area.
void Layer_Window_Open();
void Layer_Window_Close();
void Layer_Window_Refresh(FEViewLayer* layer);
void Layer_Panel_Build(int x0, int y0, int x1, int y1);
void Layer_Panel_Refresh(FEViewLayer* layer);
// The panel's controls (their handles as the frame sheet's quick check answers them): 1 when
// handled, 0 when not one of them, -1 when no part is left.
int Layer_Choice_Event(int control);
// The extra side width and the side text width (columns) that the table and line-graphic
// windows give their side column: -24 and 17 before the choice is set up around a first
// layer, 16 and 22 after.
struct Layer_Panel_Sizes {
    int sideWidth;
    int sideTextWidth;
};
Layer_Panel_Sizes Layer_Panel_Metrics();
// The panel counts as not built, so that the next build makes it anew.
void Reset_Layer_Menu();
// The callback of the part rows: the picked row's part from the menu execution data.
int Layer_Row_Picked();

// The handles of the panel's and the window's controls, -1 while there are none (tests):
// which 0 part list, 1 layer list, 2 step back, 3 step forward.
int Layer_Panel_Control(int which);
int Layer_Window_Control(int which);
int Layer_Window_Handle();
// The events of the window's step buttons.
enum { Layer_Event_Back = 1, Layer_Event_Forward = 2 };
int Layer_Window_Event(int event);
// Frees the state (tests).
void Reset_Layer_Choice();
