// The frame of the two design-option sheets: the sheet round its remembered centre, the
// buttons (cancel, named sets, help, selective and full acceptance, the material button over
// its picture), the register with one member per offered page, the view area the pages draw
// into and the event loop that builds the pages.
// State: none of its own; each sheet hands in its remembered place, page and scroll. Called
// by the surface and the member sheet.
#pragma once

// What one sheet keeps from one opening to the next.
struct BemeOps_Sheet_Memory {
    int cx = -1, cy = -1; // -1: not opened yet (then the screen's centre)
    int page = 1;         // 1-based place in the register
    int scroll_x = 0, scroll_y = 0;
};

// A page routine: draws the page into the view area (the member sheets' pages also get the
// member kind).
typedef void (*BemeOps_Page_Fct)(int area, int kind);

struct BemeOps_Frame {
    const char* title;
    const char* help;
    const char* picture; // the material button's picture; none: no material button
    int pages;           // page set (1, 2, 4, 16)
    int bridge;          // "DIN-Fb 102" in place of "DIN 1045-1"
    int kind;            // member kind handed to the pages and the named sets
    BemeOps_Page_Fct page[4]; // "Allgemein", "DIN 1045", "DIN 1045-1", "Eurocode 2"
    void (*take)(void);       // fills the working copy once the sheet is defined
    int (*store_load)(int kind); // named sets; nonzero when one was loaded
    int (*select)(void);         // the selection sheet on the record's mask; 1 confirmed
    void (*full_acceptance)(void); // resets the record's transfer mask
    BemeOps_Sheet_Memory* memory;
};

// Runs the sheet; answers 0 cancelled, 1 accepted, 2 accepted with the material button.
int Run_BemeOps_Frame(const BemeOps_Frame& frame);
