// The load-case chooser of the main window: the display mode (0 "System", 1 "Lastfall",
// 2 "Imperfekt."), the current load case or imperfection and the key of the load images shown.
// State: the chooser of the program run, with its start values. Read by the main menu and by
// every unit that draws or edits load images.
#pragma once

struct Loadcase_Chooser {
    int display_mode = 0;   // 0 system, 1 load cases, 2 imperfections (class 3 only)
    int current_index = 0;  // position of the current item in the list
    int current_id = -1;    // identifier of the current load case or imperfection, -1 none
    int item_count = 0;     // load cases or imperfections in the list
    int load_image_key = 0; // the key load images must carry to be shown and edited
};

Loadcase_Chooser& Chooser();
// The display mode of the chooser.
int Load_Display_Mode(void);
