// wendarok's main selection sheet: the results tree of the current list, the tables tree of the
// current result and the object tree of the current table side by side on one full-screen
// sheet; ticks by click, moves by double click, the properties of the current table with the
// take-over sheet, the preview, the save/load sheet and the drop-down of the two lists.
// State: the sheet record below (program-wide, so that the tree callbacks reach it).
// Called by wendarok's main program.
#pragma once

struct ObjectTree;
struct SelEntry;
struct SelResultList;
struct SelTable;
struct TreeView;

struct Selection_Sheet_State {
    SelResultList* list = nullptr;
    SelEntry* entry = nullptr;
    SelTable* table = nullptr;
    ObjectTree* tablesTree = nullptr;
    ObjectTree* objectTree = nullptr;
    int refresh[3] = {1, 1, 1};
    ObjectTree* empty[3] = {nullptr, nullptr, nullptr};
    TreeView* shown[3] = {nullptr, nullptr, nullptr};
    int takeOverX = -1, takeOverY = -1;  // centres of the small sheets (-1: the screen's)
    int saveX = -1, saveY = -1;
    int saveScope = 2;  // 1 component, 2 desktop
    int scope = 1;      // the take-over scope chosen last
    int propertiesButton = 0;
};
extern Selection_Sheet_State Selection_Sheet;

// 1 when ended with OK (or the menu's "beenden"), 0 when cancelled or without results list.
int Run_Selection_Sheet();
// The trees of the sheet and the print selection freed (at the program's end).
void Free_Selection_Sheet();
// The take-over sheet titled by the text: 1 with the scope stored (1, 2 or 3), 0 cancelled.
int Ask_Take_Over_Scope(const char* text);
// The close question of the cancel button and the close handler.
bool Ask_End_Of_Input();
// The sheet's layout for a screen of width x height (tests read it).
struct Selection_Sheet_Layout {
    int S, B;
    int views[3][4];  // left, top, right, bottom
    int bottomY, cancelX, saveX, helpX, okX;
    int dropX, dropY, propX, propY, previewX, previewY;
};
Selection_Sheet_Layout Selection_Layout(int width, int height);
