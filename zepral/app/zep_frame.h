// The program frame of the DXF filter: start-up, paths, target program, the full-screen main
// window with its button bar and menus, loading a drawing, drawing it, the import log and the
// info box; the colour table's screen colours and filter look-ups.
// State: the program state of the run.
#pragma once

#include <string>

#include "zepral/reader/zep_dxfmodel.h"

struct DxfFilterState {
    std::string base_path;     // argument 1 (at most 255 characters)
    int template_mode = 0;     // exactly two arguments
    std::string log_name;      // base path + "_DXF.TMP"
    std::string mask_name;     // private data path + "\\DXF_FILT.MSK"
    int target_type = 7;
    int load_state = 0;        // 0 nothing read, 1 read, 2 shown
    int resize_flag = 0;
    int end_choice = 0;        // 1 with transfer, 2 without, 0 none
    std::string dxf_name;
};
extern DxfFilterState Dxf_Filter;

int Dxf_Filter_Main(int argc, char** argv);
// The command line into the program state: -1 to go on, else the exit code (0: no argument or
// a base path longer than 255 characters, with a message).
int Dxf_Filter_Arguments(int argc, char** argv);
// Sets the target type from the current object's application number; answers that number.
int Get_Target_Type();
int Target_Type_Of(int application);
const char* Target_Type_Name(int type);
void Read_Dxf_Filter_Settings();
void Init_Dxf_Colours();
int Dxf_Main_Window();
int Load_Dxf_File();
int Select_Dxf_File();
void Drop_Unreferenced_Tables();
void Redraw_Dxf_View();
void Draw_Dxf_Block(DxfBlock& block, const DxfPlacement& placement);
void Show_Button_Menu(int menu);
void Show_Import_Log();
void Show_Dxf_Info();
[[noreturn]] void Exit_Dxf_Filter();

// Colour filter look-ups of the colour table: hidden state of a DXF colour (slot |c|, 0 and
// |c| > 7 slot 8) and the pen of an entity's colour (the slot's screen colour when the slot is
// used, else colour 0).
int Is_Colour_Filtered(int colour);
// An entity the filters leave visible: its layer shown, its colour not filtered and, but for
// points, its line type shown. The view, the pick and the writers all ask this.
int Dxf_Entity_Visible(const DxfEntity& e);
void Set_Dxf_Colour_Pen(int colour);
