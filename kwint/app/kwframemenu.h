// The frame's menu bar of the main window: its eight menus with their items and submenus, the
// items' commands, the class settings of the start-up, and the enabled state of the items.
// State: the menu tables (texts, flags, the class's submenus) and the two undo flags.
// Called by the start-up and by the main menu's status update.
#pragma once

#include "vemowin/ui.h"

struct Selection_Counts;

// Installs the menu bar with its eight titles.
void Install_Frame_Menu(void);
// Hands the enabled flags of "Rückgängig" and "Wiederherstellen" to the undo service.
void Register_Frame_Menu_Undo_Flags(void);
// The class's menus: in class 3 "Linieneigenschaften" opens the member submenu, the point item
// "Generierungsoptionen" is off and "Detailnachweispunkte" becomes "Kontrollpunkte"; without
// the shortcuts "Tastaturkürzeltabelle" is off.
void Set_Frame_Menu_Class(int problem_class, int shortcuts, int line_springs);
// "Bearbeiten" shows 8 items in class 1, 7 in classes 3 and 4 (9 otherwise); "Ausgewählte
// Objekte" 9 (without "in Systemfolie verschieben") in classes 3 and 4 and without the line
// springs.
void Cut_Frame_Menu_Lists(void);
// The enabled state of the items from the selection, the display mode, the class and the view
// mode (0 the 3D view).
void Update_Frame_Menu_Status(const Selection_Counts& counts, int display_mode, int problem_class,
                              int view_mode);

// The pull-down of a title, and an item of it or of one of its submenus (texts in code page
// 850 as the menu shows them; none when there is no such title or item).
QRNMenu* Frame_Menu_Pulldown(const char* title);
QRNMenuEntry* Frame_Menu_Item(const char* title, const char* item, const char* subitem = nullptr);
// The submenu an item opens (none for a plain item).
QRNMenu* Frame_Menu_Submenu(const QRNMenuEntry* item);
