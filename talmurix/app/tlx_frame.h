// The viewer's frame: program start on a component's path prefix, the main loop that runs one
// window after another until no layer is current, the restart requests served between two
// windows, and the shutdown that removes the value cache and writes the component's status
// file ".RQZ" when views or tables went into the print file.
// State: the one frame record (process-wide, alive for the whole run).
// Called by the program entry of talmurix; the windows read and set the frame record.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>

class FEViewWorld;
class FEViewLayer;
class FEViewLayerList;
class Geometric;

// Window kinds.
enum : int32_t {
    Window_Graphic = 0,
    Window_Line_Graphic = 1,
    Window_Table = 2,
    Window_Free_Cut = 999
};

// Restart request bits, cleared by every window at the start of each pass of its loop.
enum : uint32_t {
    Restart_Resized = 1,
    Restart_Print_Manager = 2,
    Restart_View = 4,
    Restart_Print_Update = 8
};

struct Viewer_Frame_Record {
    int32_t windowKind = Window_Graphic;
    uint32_t restartFlags = 0;
    int32_t pendingWidth = 0, pendingHeight = 0;
    std::string programFolder;
    FEViewWorld* systemWorld = nullptr;
    FEViewWorld* userWorld = nullptr;
    FEViewLayerList* layerList = nullptr;
    FEViewLayer* currentLayer = nullptr;
    Geometric* currentGroup = nullptr;
    Geometric* freeCut = nullptr;
    std::filebuf* valueCache = nullptr;
    int32_t systemFileVersion = 0;
    bool exitDone = false;
    bool startSheetDefined = false;
    // The print-file state that the print-file writer sets: 1 when views were only appended to
    // an existing print file, 2 or more when a print file was made new.
    int32_t printFileState = 0;
    // Set when a user file could not be read and was kept under another name.
    std::string keptUserFile;
};
extern Viewer_Frame_Record Viewer_Frame;

// A window of a kind: it runs until it ends or a restart is requested.
using Viewer_Window = void (*)();
void Set_Viewer_Window(int32_t kind, Viewer_Window window);

// The program entry: answers the exit code (0 normal end; 1 without argument; 2 without
// program folder or with an unusable prefix; 3 without graphics mode). Fatal numbered errors
// end the program through the error handler with 3.
int Viewer_Main(int argc, char** argv);

// Start-up steps, each on its own for the tests (the system file version is the shell
// model's Get_System_File_Version).
// Reads SYST.TLX of the work folder into the system world (errors 0x6004, 0x6001, 0x6002).
void Read_System_File();
// Reads USER.QZI into the user world, or makes the empty cut world "Schnitte"; a user file
// that cannot be read whole is kept as USER.QZI.BAD (with a warning) and not used.
void Read_User_File();
// Adds the result-layer kinds: from the application's definition file in the program folder,
// else from the built-in table of the application number.
void Add_Layer_Kinds(FEViewLayerList* list, const char* programFolder, int application);
// The value cache "TLQZ.TMP" in the work folder (none when it cannot be opened).
void Open_Value_Cache();

void Handle_Frame_Resize(int width, int height);
int Handle_Frame_Close();
void Viewer_Exit_Cleanup();
void Open_Start_Sheet();
void Close_Start_Sheet();
void Open_Tables();
void Open_Line_Graphics();
// The main loop alone (from step 1 of a pass).
void Run_Viewer_Main_Loop();
// Answers its argument (the callback of a list that keeps its members as they are).
void* Identity(void* object);
// The properties of an XY plot have no sheet: answers 0 (nothing changed).
class XYPlotProps;
int Edit_XY_Plot_Props(XYPlotProps* props);
// The one page-format block of the process, grown to the layout's format size; none when it
// cannot grow (the block held so far stays).
void* Print_Block_Alloc(int flags);

// Back to the state before the start (tests): the worlds and the list are freed.
void Reset_Viewer_Frame();
