// The cut, zoom and on/off-switch menus of the graphic window, which the menu bar's "Schnitt"
// and "Ausschnitt" rows open. Each group is built on first use and released at exit.
// State: the three groups and their rows. Called by the view registry and the graphic window.
#pragma once

#include "talmurix/viewmodel/tlx_menugroup.h"

ViewMenuGroup* View_Cut_Menu();     // horizontal, vertikal, beliebig, numerisch, ...
ViewMenuGroup* View_Zoom_Menu();    // größer, kleiner, ..., automatisch (opens the switch)
ViewMenuGroup* View_Switch_Menu();  // an, aus, umschalten
