// The frame menu bar of the viewer: whether the windows show their menus in the frame's menu bar
// (the model set-up switches the frame menus on), the frame's own bar, the group set last as the
// bar, the menu event of a window, and the menu bars of the table and line-graphic windows.
// State: the switch, the frame's bar (made once, freed at exit), the bar set last and the
// windows' bars (built at their first use). Called by the frame, the windows and the model set-up.
#pragma once

#include <cstdint>

struct ViewMenuGroup;

// 1 when the windows' menus go into the frame's menu bar, 0 when they are pop-ups only.
extern int32_t Frame_Menus_On;

// The frame's own bar: one row with an empty text, no command and no handler, active; made at
// the first call. Free_Frame_Menu_Bar frees it (and forgets the bar set last).
ViewMenuGroup* Frame_Menu_Bar();
void Free_Frame_Menu_Bar();
// Shows the group's rows as the titles of the frame's menu bar: a row with a sub-menu opens it as
// its pull-down, a row with an action runs it, an inactive row is grey. None removes the bar.
void Set_Frame_Menu_Bar(ViewMenuGroup* group);
// The group set last as the bar, none before the first.
ViewMenuGroup* Frame_Menu_Bar_Set_Last();
// With the frame menus on: sets the group as the bar when it is not the one set last, or always
// with force.
void Follow_Frame_Menu_Bar(ViewMenuGroup* group, bool force);
// A menu event of a window: the ruler cursor off, the frame size frozen, the chosen title run,
// the frame resize allowed again.
void Run_Frame_Menu_Event();
// The event bit of the frame menu bar when the frame menus are on, else 0.
int Frame_Menu_Event_Mask();

// The menu bars of the table window, and of the line-graphic window for ordinary objects and for
// a free cut not stored yet.
ViewMenuGroup* Table_Window_Menu_Bar();
ViewMenuGroup* Line_Window_Menu_Bar();
ViewMenuGroup* Line_Window_Cut_Menu_Bar();
// Appends the entry "Ergebnisse" (the command, the result-set menu of the layer choice as its
// sub-menu) to a window's bar, once per bar and only when the result-set menu exists. Answers
// whether the bar holds the entry.
bool Add_Results_Entry(ViewMenuGroup* bar, int32_t command);
