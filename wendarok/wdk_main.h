// wendarok, the print-list design program: start-up with the component's base path, the print
// selection loaded with its messages, the main sheet, the selection files written, the update
// question and the job file that has the environment start zor. Also the size and close
// handlers, the context menu, the screen set-up with the tree icons and the screen base.
// State: the program-wide record below (one program run).
// Called by main() and the main sheet.
#pragma once

// Exit codes.
enum { Wdk_Exit_Normal = 0, Wdk_Exit_No_Argument = 1, Wdk_Exit_No_Graphics = 3, Wdk_Exit_Write_Failed = 7 };

// Context-menu choices.
enum { Wdk_Menu_None = 0, Wdk_Menu_End = 1, Wdk_Menu_Cancel = 2, Wdk_Menu_Defaults = 3 };

struct Wendarok_State {
    int screenWidth = 0, screenHeight = 0;
    int sizeChanged = 0;
    int menuChoice = Wdk_Menu_None;
};
extern Wendarok_State Wendarok;

int Wendarok_Main(int argc, char** argv);

// The print selection with a message box at the first failure; nonzero with a results list.
int Load_Selection_With_Messages();
// The selection files read (defaultsOnly 1: the program folder's defaults only) or written,
// each list's failure in its box; nonzero when every file went well.
int Read_Selection_With_Messages(int defaultsOnly);
int Write_Selection_With_Messages();
// The update question and the job file naming zor; 1 when written.
int StartPrintListGenerator();

// The frame's handlers.
void Wendarok_Size_Handler(int width, int height);
int Wendarok_Close_Handler();
// The context menu; answers the choice it set.
int Show_Wendarok_Context_Menu();
// The mouse and the sheets kept on the screen (at start and at every rebuild).
void Set_Wendarok_Screen_Base();
void Setup_Wendarok_Screen();
