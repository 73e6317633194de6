// The frame of the input module kwint: the start-up for one component (arguments, window
// position, graphics mode, environment, problem class and feature switches, the settings of
// the editors and option modules, frame title and callbacks), the main loop and the end.
// State: the frame's process-wide values below, set once at start-up (the flags also by the
// main menu and the frame callbacks). Called by the program's main; the accessors by every
// unit that depends on the problem class.
#pragma once

#include <cstdio>

// Problem classes.
enum {
    Class_Faltwerk = 0,
    Class_Scheibe = 1,
    Class_Platte = 2,
    Class_Ebener_Rahmen = 3,
    Class_Rotationsschale = 4
};

// Exit statuses of the program. A start-up that fails after its message does not end with 0, so
// that whoever started the program sees the failure.
enum {
    Kwint_Exit_Usage = 1,         // no component identifier, or an unusable one
    Kwint_Exit_Environment = 2,   // DATA, EXEC or TEMP not set
    Kwint_Exit_Graphics = 3,      // the graphics mode did not start
    Kwint_Exit_Problem_Class = 4, // the application number names no problem class
    Kwint_Exit_No_Events = 5,     // headless, the event script ended before the program
    Kwint_Exit_Model_File = 6     // the model file cannot be taken (unreadable, old format)
};

// The program: argv[1] is the component identifier. Answers the exit status.
int Input_Module_Main(int argc, char** argv);

// The component identifier ("" before the start-up took it) and the paths of DATA, EXEC and TEMP.
const char* Component_Identifier(void);
const char* Data_Path(void);
const char* Program_Path(void);
const char* Job_Path(void);
// Takes the identifier of the command line: one to four characters; 0 for a missing or longer
// one (the caller prints the usage).
int Set_Component_Identifier(const char* identifier);

// Problem class (-1 before Set_Problem_Class), bridge application and the feature switches.
int Problem_Class(void);
// The plate feature level: set for the plate classes of components of programme version 2017
// and later (their line loads go to the mesh generator as loads inside the position); 0 after
// Set_Problem_Class, the setter takes it only in the plate classes.
int Plate_Feature_Level(void);
void Set_Plate_Feature_Level(int on);
int Bridge_Application(void);
int Feature_Extended(void);
int Feature_Load_Links(void);
int Feature_Line_Springs(void);
int Feature_Shortcuts(void);
// Control points instead of detail points (the plane-frame class).
int Control_Point_Edition(void);
// Colour slots of the window's background and light grey.
int Background_CI(void);
int Light_Grey_CI(void);
// The two further colours of the window: the palette entries nearest to RGB (30, 160, 180) and
// (0, 120, 0).
int Teal_CI(void);
int Dark_Green_CI(void);

// The main menu's flags: the window was resized, the tool-bar layout is to be switched, the
// user asked to end (the main menu then acts as on its end button).
int Resize_Requested(void);
void Clear_Resize_Request(void);
int Menu_Rebuild_Requested(void);
void Set_Menu_Rebuild_Request(int on);
int Exit_Requested(void);
void Set_Exit_Request(int on);

// The frame's sizes: the smallest the window opens at and may be resized to (the main menu
// grows into further button columns on a small frame), the largest it allows.
constexpr int Min_Frame_Width = 600, Min_Frame_Height = 480;
constexpr int Max_Frame_Width = 8000, Max_Frame_Height = 6000;
// Allows resizing between those sizes while a sheet waits (Allow_Frame_Resize(1)), else holds
// the frame at the screen's size while a command runs.
void Allow_Frame_Resize(int on);

// The size callback of the frame: the new size becomes the screen size, the resize flag is set
// and the sheet being edited returns, so that the main menu is built again for the new size.
void Frame_Size_Changed(int width, int height);

// Problem class, bridge application and feature switches from the application number of the
// current object; an unknown number shows its message box and answers 0 (else 1).
int Set_Problem_Class(void);
// 0 when DATA, EXEC and TEMP are all set (they are kept); else the "ABBRUCH" box and 1.
int Check_QRN_Environment(void);
// Colour slots, the menu and sheet looks, the calculator, screen saver, mouse and click times.
void Read_User_Settings(void);
// The user's keyed display settings read by Read_User_Settings (defaults when missing).
struct User_Settings {
    int menu_space = 9, menu_font = 0, screen_save_function = 1, screen_save_delay = 120;
    int double_click_time = 3, click_key = 0, menu_click_time = 2;
};
const User_Settings& Kwint_User_Settings(void);
// The settings of the problem class for help, verification definitions, object lists, the
// editors, the design options, the frame menu and the frame title (start-up steps 9 to 13).
void Configure_Problem_Class(void);
// The frame title: the problem class and the current object's basic name ("Platte: QUAD").
void Show_Class_Frame_Title(void);
// The help files of the problem class, in the order they are handed to the help viewer.
int Help_File_Count(void);
const char* Help_File(int index);

// The WINDOWS_POSITION section of the model file "<id>.KWD": the window's place and size (a
// size below 600 x 480 is raised to it), the splitter position and the window layout.
void Read_Windows_Position(const char* identifier);
// Writes the section into the open model file; answers 1, 0 after a failed write.
int Write_Windows_Position(FILE* file);
// The splitter position and the window layout read with the window position (200 and 2 by
// default).
int Splitter_Position(void);
int Window_Layout(void);
// The split as the layout of the main window leaves it (stored with the model).
void Set_Window_Split(int splitter, int layout);
