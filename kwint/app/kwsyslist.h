// The system print list of the component (<id>_SY0.OLI for folded plates, walls and plates, whose
// <id>_SYS.OLI the mesh generator writes; <id>_SYS.OLI for the frame and shell classes): the
// structural system as entered, chapter by chapter, with the tables of the object lists, the
// calculation-run text and the drawings of the whole system; the page-reference marks the table
// writers use; the plot target the plot drawing of the object lists reads.
// State: the chapter counters, the current print file, the plot target. Called by the save; the
// page-reference routines and the heading paragraph by the table writers.
#pragma once

#include <cstdio>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwviewwin.h"

// What the plot drawing routines of the object lists build.
enum {
    Plot_Overview = 0,
    Plot_Positions = 1, // the orientation sketch of a position: its boundary lines wide
    Plot_Beams = 2,
    Plot_Supports = 3,
    Plot_Loaded_Objects = 4,
    Plot_Icon = 9 // the icon mask
};
int& Plot_Target(void);

// The print file while the list is written (the draw queue's plot callbacks write their records
// into it), none otherwise.
FILE* Current_Print_File(void);
// The print file while a picture of the list is being drawn (its drawing records go there, after
// the picture's head and before its end), none otherwise: the load pictures' print callbacks
// write into it.
FILE* Current_Print_Picture(void);

// The list's heading counters: 0 chapter, 1 section, 2 subsection (the position chapters count
// the third level).
int& System_List_Counter(int level);

// The user's camera and view window, kept while a print graphic or the icon sets the standard
// view, and given back (with the projections of the objects) at the end of the scope.
struct Keep_User_View {
    Camera_State camera;
    View_Window window;
    Keep_User_View();
    ~Keep_User_View();
    Keep_User_View(const Keep_User_View&) = delete;
    Keep_User_View& operator=(const Keep_User_View&) = delete;
};

// The whole list; nothing when its file cannot be created (reported). The user's view is kept.
void Write_System_Print_List(const char* identifier);
// Creates the list file of the problem class; none after the message "Fehler ???".
FILE* Open_System_Print_List(const char* identifier);
// A heading paragraph of the text.
void Write_Showpara(FILE* file, const char* text);
// "\xCE{P<page>\"<text>\"}" or "\xCE{P<page>}": a reference to a stored page; -1 without a file or
// when the write fails, else 0.
int Write_OLI_Page_Ref(FILE* file, int page, const char* text);
// "#STOREPAGENR" and the number: the viewer keeps the current page under it; 0 or -1.
int Write_OLI_Store_Page_Nr(FILE* file, int number);
// The blocks of the list.
void Write_Calc_Run_Text(FILE* file);
void Write_System_Picture(FILE* file);
void Write_Overview_Graphic(FILE* file);
void Write_Beam_Graphic(FILE* file);
void Write_Support_Graphic(FILE* file);
// The loaded objects of a load case, or of an imperfection layer when the highest byte of the
// identifier is not zero.
void Print_Imperfection_Loads(FILE* file, int identifier);
