// The viewer's frame: start-up, main loop and shutdown.
#include "talmurix/app/tlx_frame.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "qrnstream.h"
#include "workfile.h"
#include "talmurix/app/tlx_busywheel.h"
#include "talmurix/app/tlx_busy.h"
#include "talmurix/app/tlx_display.h"
#include "talmurix/objects/tlx_error.h"
#include "talmurix/app/tlx_framemenu.h"
#include "talmurix/viewmodel/tlx_layer.h"
#include "talmurix/present/tlx_legends.h"
#include "talmurix/shell/tlx_layerchange.h"
#include "talmurix/present/tlx_layerchoice.h"
#include "talmurix/viewmodel/tlx_layerinfo.h"
#include "talmurix/app/tlx_graphwin.h"
#include "talmurix/viewmodel/tlx_status.h"
#include "talmurix/objects/tlx_library.h"
#include "talmurix/objects/tlx_objtext.h"
#include "talmurix/app/tlx_printcmd.h"
#include "talmurix/present/tlx_printfile.h"
#include "talmurix/present/tlx_printlayout.h"
#include "talmurix/app/tlx_printhooks.h"
#include "talmurix/present/tlx_printlistops.h"
#include "talmurix/app/tlx_prlt.h"
#include "talmurix/app/tlx_printcmd.h"
#include "talmurix/app/tlx_printsheet.h"
#include "talmurix/app/tlx_prltman.h"
#include "talmurix/app/tlx_prltupdate.h"
#include "talmurix/present/tlx_iniblock.h"
#include "talmurix/app/tlx_screen.h"
#include "talmurix/app/tlx_settings.h"
#include "talmurix/app/tlx_signals.h"
#include "talmurix/present/tlx_view.h"
#include "talmurix/shell/tlx_shellview.h"
#include "talmurix/shell/tlx_viewersetup.h"
#include "talmurix/objects/tlx_shortage.h"
#include "talmurix/objects/tlx_textstream.h"
#include "talmurix/present/tlx_view.h"
#include "talmurix/app/tlx_viewdesc.h"
#include "talmurix/app/tlx_viewer_errors.h"
#include "talmurix/viewmodel/tlx_viewpart.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

// Runs the viewer from start to shutdown, around one shared record, Viewer_Frame. Viewer_Main
// checks its argument and folders, opens the graphics mode, reads the system and user files,
// builds the layer list and enters the main loop. Each pass of the loop runs the window registered
// for windowKind; commands and callbacks do not open windows themselves but change that kind or
// set restart flags, which the loop acts on when the window returns. The loop ends when
// currentLayer is null. Clean-up can be reached by normal exit and by signal, and guards itself
// against a second run.
Viewer_Frame_Record Viewer_Frame;

namespace {

constexpr int Cache_Buffer_Size = 20000;
constexpr const char* Header_Word = "TALMURIX";

Viewer_Window windows[4] = {nullptr, nullptr, nullptr, nullptr};
// Fields 4 and 5 of the start-up sheet.
ViewInfoRow start_fields[2];
// The cache's filebuf borrows this memory, so it must outlive the stream and must not be resized
// while the cache is open.
std::vector<char> cache_buffer;

// Kinds without a slot of their own share slot 0 with the graphic window. Registration and
// Run_Window both go through here, so they agree on the slot.
int Window_Slot(int32_t kind) {
    switch (kind) {
    case Window_Line_Graphic: return 1;
    case Window_Table: return 2;
    case Window_Free_Cut: return 3;
    default: return 0;
    }
}

// One object of a component file, read with a fresh reference table; none unless it is a world.
FEViewWorld* Read_World(std::istream& in, const char* busyText) {
    Begin_Busy_View(busyText, 20);
    ReadTable table;
    // The global points at a local table, so it is set back to null before this function returns.
    // The caller owns the world it gets.
    Current_Read_Table = &table;
    Geometric* object = Read_Tagged_Object(in);
    Current_Read_Table = nullptr;
    End_Busy_View();
    if (!object) return nullptr;
    FEViewWorld* world = static_cast<FEViewWorld*>(
        object->checkedCast(&FEViewWorld::descriptor));
    // An object of another type is held by nobody else, so it is deleted here and the answer is
    // null.
    if (!world) delete object;
    return world;
}

struct Builtin_Kind {
    int32_t id;
    const char* title;
    const char* pattern;  // a kind id below 1: every matching file is a layer of its own
};

// Every file of the work folder that matches the pattern, as a layer of its own (in name
// order), when its header is the list's.
void Add_File_Layers(FEViewLayerList* list, const char* pattern) {
    if (!pattern || !list->prefix) return;
    for (const std::string& found : plat::Find_Files(std::string(list->prefix) + pattern)) {
        auto* layer = new FEViewLayer(found.c_str(), list->headerWord, 0, list->cacheChannel);
        // The list takes the layer over only when addMember accepts it; a file that is not
        // loadable is never offered. In both refusals the layer is still owned here and is
        // deleted.
        if (!layer->loadable() || !list->addMember(layer)) {
            delete layer;
            continue;
        }
        layer->setOwner(list);
    }
}

void Add_Kind(FEViewLayerList* list, const Builtin_Kind& k) {
    // Such an entry registers no kind, so its title is unused and is null in the tables below.
    if (k.id < 1)
        Add_File_Layers(list, k.pattern);
    else
        list->addLayerType(k.id, k.title, k.pattern, false);
}

const Builtin_Kind Kinds_Eigen[] = {{2, "Eigenform", "L*.TLX"}, {3, "dynam. Antwort", "K*.TLX"}};
const Builtin_Kind Kinds_Buckling[] = {{2, "Lastfall", "L*.TLX"},
                                       {3, "Knickform", "K*.TLX"},
                                       {0, nullptr, "A*.TLX"},
                                       {5, "Zusammenfassung", "BEMS.TLX"}};
// The title of kind 7 is written as two literals because the b and e after \x81 are hexadecimal
// digits and would be drawn into the escape. The split titles in the default table have the same
// reason.
const Builtin_Kind Kinds_Dynamic[] = {{2, "Lastfall", "L*.TLX"},
                                      {3, "Eigenform", "K*.TLX"},
                                      {7, "Dynamik\x81" "berlagerung", "D*.TLX"},  // Dynamiküberlagerung
                                      {0, nullptr, "A*.TLX"},
                                      {5, "Zusammenfassung", "BEMS.TLX"}};
const Builtin_Kind Kinds_Default[] = {
    {2, "Lastfall", "L*.TLX"},
    {3, "Lastkollektiv", "K*.TLX"},
    {4, "Eigenform", "E*.TLX"},  // the eigenvalue run's modes
    {10, "Nachw. Fl\x84" "chen", "F*.TLX"},  // Nachw. Flächen
    {11, "Nachw. St\x84" "be", "D*.TLX"},    // Nachw. Stäbe
    {12, "Nachw. Linien", "C*.TLX"},
    {13, "Nachw. Punkte", "P*.TLX"},
    {6, "Extr. Fl\x84" "chen", "XF*.TLX"},  // Extr. Flächen
    {7, "Extr. St\x84" "be", "XD*.TLX"},    // Extr. Stäbe
    {8, "Extr. Linien", "XC*.TLX"},
    {9, "Extr. Punkte", "XP*.TLX"},
    {5, "Bemessung", "BEMS.TLX"},
};

// The array length is deduced, so a row can be added to a table without changing a count
// elsewhere.
template <size_t N>
void Add_Kinds(FEViewLayerList* list, const Builtin_Kind (&kinds)[N]) {
    for (const Builtin_Kind& k : kinds) Add_Kind(list, k);
}

// The definition file: a count, then per entry a kind id and a pattern, and for ids of 1 or
// more the kind's title between « and ». Answers false when the file does not open.
bool Read_Definition_File(FEViewLayerList* list, const std::string& name) {
    FILE* file = plat::Fopen(name, "r");
    if (!file) return false;
    int count = 0;
    // A missing count or one below 1 is a reading error, just as an incomplete entry is. Entries
    // added before the error stay in the list.
    bool good = std::fscanf(file, " %d", &count) == 1 && count >= 1;
    for (int i = 0; good && i < count; ++i) {
        int id;
        char pattern[261];
        // %i also takes octal and hexadecimal, so an id written 010 is read as 8. The width of 260
        // leaves room for the terminator in the 261 bytes.
        if (std::fscanf(file, " %i%260s", &id, pattern) != 2) {
            good = false;
            break;
        }
        if (id >= 1) {
            char title[100];
            Read_Quoted_Name(file, title);
            list->addLayerType(id, title, pattern, false);
        } else {
            Add_File_Layers(list, pattern);
        }
    }
    std::fclose(file);
    if (!good) {
        PrintMessage("Fehler beim Lesen der Datei\n%s", name.c_str());
    }
    // True even after a reading error: the caller takes it as "the file was there" and does not
    // add the built-in kinds to the entries already read.
    return true;
}

void Close_Value_Cache() {
    std::filebuf* cache = Viewer_Frame.valueCache;
    // Makes repeated calls harmless: closing the frame, the exit clean-up and the reset can all
    // come here.
    if (!cache) return;
    cache->close();
    Remove_Work("TLQZ.TMP");
    // The layer list lets go of the channel before it is deleted, so it keeps no pointer to a dead
    // stream.
    if (Viewer_Frame.layerList) Viewer_Frame.layerList->setCacheChannel(nullptr);
    delete cache;
    Viewer_Frame.valueCache = nullptr;
}

// A prefix can be used when its folder exists and the names under it fit the path limit.
bool Prefix_Usable(const char* prefix) {
    if (!prefix || !*prefix || std::strlen(prefix) + 12 > size_t(QRN_PATH_MAX)) return false;
    // The folder set here stays in force; the work files opened later are found through it.
    if (!Set_Work_Folder(prefix)) return false;
    const char* folder = Get_Work_Dir();
    return folder && *folder && plat::Folder_Exists(folder);
}

void Run_Window(int32_t kind) {
    // A kind with no window registered falls back to slot 0. If that is empty too, clearing
    // currentLayer ends the main loop, which would otherwise spin without ever showing anything.
    Viewer_Window window = windows[Window_Slot(kind)];
    if (!window) window = windows[0];
    if (window)
        window();
    else
        Viewer_Frame.currentLayer = nullptr;  // no window to show the layer in
}

} // namespace

void Set_Viewer_Window(int32_t kind, Viewer_Window window) { windows[Window_Slot(kind)] = window; }

void Open_Tables() { Viewer_Frame.windowKind = Window_Table; }
void Open_Line_Graphics() { Viewer_Frame.windowKind = Window_Line_Graphic; }

void Read_System_File() {
    FEViewLayer layer(Work_Path("SYST.TLX"), Header_Word, 0, nullptr);
    if (!layer.loadable()) {
        Raise_Error(0x6004, Severity_Fatal);
        return;
    }
    Viewer_Frame.systemFileVersion = int32_t(layer.version);
    // The version counts in hundredths, so 250 is reported as 2.5. Both limits, 200 and 300, are
    // accepted.
    if (layer.version < 200 || layer.version > 300) {
        Raise_Error(0x6001, Severity_Fatal, "System", double(layer.version) / 100.0);
        return;
    }
    Set_System_File_Version(int32_t(layer.version));
    // The component's world follows the header word and version at once.
    std::ifstream in;
    if (!layer.open(in, 1)) {
        Raise_Error(0x6004, Severity_Fatal);
        return;
    }
    FEViewWorld* world = Read_World(in, "Die Systemdaten werden gelesen.");
    // A world from a stream that failed on the way is incomplete and is refused as well. Reaching
    // the end of the file alone does not set fail().
    if (in.fail() || !world) {
        delete world;
        // The damaged system file is kept for the user, and no later start takes it for a mesh.
        in.close();
        Keep_Damaged_File(Work_Path("SYST.TLX"));
        Raise_Error(0x6002, Severity_Fatal, "System");
        return;
    }
    in.close();
    // The frame points at the new world before its hook runs.
    Viewer_Frame.systemWorld = world;
    Viewer_Frame.currentGroup = world;
    world->worldHook();
}

void Read_User_File() {
    FEViewWorld* system = Viewer_Frame.systemWorld;
    Viewer_Frame.userWorld = nullptr;
    // Taken before the layer is opened, to tell a missing file, which is normal, from one that is
    // there but cannot be read in full.
    const bool present = Access_Work("USER.QZI");
    FEViewLayer layer(Work_Path("USER.QZI"), Header_Word, 0, nullptr);
    std::ifstream in;
    bool whole = false;
    if (layer.loadable() && layer.open(in, 1)) {
        FEViewWorld* user = Read_World(in, "Die Benutzerdaten werden gelesen.");
        whole = user && !in.fail();
        in.close();
        if (whole) {
            Viewer_Frame.userWorld = user;
            if (system) {
                // The user world becomes a member of the system world, which deletes it with its
                // other members. Without a system world it stands alone.
                user->setOwner(system);
                system->addMember(user);
            }
        } else {
            delete user;
            Raise_Error(0x6002, Severity_Warning, "USER.QZI");
        }
    }
    if (present && !whole) {
        // A file read only in part, or whose head is already damaged (reported as it was read):
        // saving the next cut would rewrite it and lose the user's other cuts. It is kept under
        // another name first.
        Keep_Damaged_File(Work_Path("USER.QZI"));
        Viewer_Frame.keptUserFile = Work_Path("USER.QZI.BAD");
    }
    // Whether the file was missing or damaged, an empty world takes its place, so userWorld is not
    // null once this function has run.
    if (!Viewer_Frame.userWorld) {
        FEViewWorld* user = new FEViewWorld(1, "Schnitte");
        Viewer_Frame.userWorld = user;
        if (system) {
            user->setOwner(system);
            system->addMember(user);
        }
    }
}

void Add_Layer_Kinds(FEViewLayerList* list, const char* programFolder, int application) {
    if (!list) return;
    if (programFolder && *programFolder) {
        char name[QRN_PATH_MAX + 40];
        // The number is padded to five digits: application 17 looks for TLX00017.DEF.
        std::snprintf(name, sizeof name, "%s\\TLX%5.5d.DEF", programFolder, application);
        // A definition file that opens replaces the built-in kinds altogether, including the
        // "System" entry below.
        if (Read_Definition_File(list, name)) return;
    }
    Add_Kind(list, {1, "System", "SYST.TLX"});
    switch (application) {
    case 17: case 18: case 19: Add_Kinds(list, Kinds_Eigen); break;
    case 120: case 220: Add_Kinds(list, Kinds_Buckling); break;
    case 10: case 11: case 142: Add_Kinds(list, Kinds_Dynamic); break;
    default: Add_Kinds(list, Kinds_Default); break;
    }
}

void Open_Value_Cache() {
    const char* name = Work_Path("TLQZ.TMP");
    if (!name || !*name) return;
    auto* cache = new std::filebuf();
    cache_buffer.assign(Cache_Buffer_Size, 0);
    // The buffer is handed over before the file is opened, while no input or output has taken
    // place on the stream.
    cache->pubsetbuf(cache_buffer.data(), Cache_Buffer_Size);
    // Opening empties any file of that name. On failure valueCache stays null and the start goes
    // on without a cache.
    if (!cache->open(name, std::ios::in | std::ios::out | std::ios::binary | std::ios::trunc)) {
        delete cache;
        return;
    }
    Viewer_Frame.valueCache = cache;
}

void Handle_Frame_Resize(int width, int height) {
    // Only notes the change; the new size is applied by the main loop once the window has
    // returned. Window positions are saved and the move windows hidden here only while the graphic
    // window is running.
    if (Viewer_Frame.windowKind == Window_Graphic) {
        Save_All_Window_Positions();
        Hide_Really_All_Move_Wins();
    }
    // Added with |= so that a print restart already asked for is not lost.
    Viewer_Frame.restartFlags |= Restart_Resized;
    Viewer_Frame.pendingWidth = width;
    Viewer_Frame.pendingHeight = height;
    // A sheet being edited returns, so that its window ends the pass.
    Set_Prop_Sheet_ReturnFlag(1);
}

int Handle_Frame_Close() {
    // A 0 from the sheet returns before the cache is touched, so the viewer can go on using it.
    if (!Settings_Sheet(Settings_Keep_Display | Settings_Keep_Description)) return 0;
    Close_Value_Cache();
    return 0x8000;
}

void Viewer_Exit_Cleanup() {
    // Registered both with atexit and with the signal handlers, so it may be called twice; the
    // second call must not write the history file again.
    if (Viewer_Frame.exitDone) return;
    Exit_Grafik_Mode();
    Close_Value_Cache();
    // Written only when this run touched the print file: state 1 reports graphics added, any other
    // positive state a newly made file.
    if (Viewer_Frame.printFileState > 0) {
        if (FILE* f = Fopen_Work(".RQZ", "w")) {
            std::fprintf(f, "HIST Ausgew\x84hlte Grafiken/Tabellen %s.\nSAVE 7\n",  // Ausgewählte
                         Viewer_Frame.printFileState == 1 ? "hinzugef\x81gt"        // hinzugefügt
                                                          : "neu erzeugt");
            std::fclose(f);
        }
    }
    Free_Frame_Menu_Bar();
    Viewer_Frame.exitDone = true;
}

void Open_Start_Sheet() {
    const PixelRect& S = Screen_Layout.Screen_Area;
    const int X1 = S.x1, Y0 = S.y0;
    // All positions count from the right edge of the screen: with X1 = 1279 the sheet reaches from
    // 784 to 1229.
    Define_Prop_Sheet(X1 - 495, Y0 + 50, X1 - 50, Y0 + 129, 0, 0, "", 20, 0);
    Viewer_Frame.startSheetDefined = true;
    Activate_Prop_Sheet();
    Draw_Busy_Wheel_Raised(0, X1 - 79, Y0 + 79, 21);
    Start_Busy_Wheel(0, 0, 21);
    // Six empty status fields: 0 to 3 become the status line of the windows, 4 and 5 stay
    // with the sheet.
    auto rect = [](int x0, int y0, int x1, int y1) {
        return PixelRect{int16_t(x0), int16_t(y0), int16_t(x1), int16_t(y1), 0};
    };
    const PixelRect line[4] = {rect(X1 - 489, Y0 + 56, X1 - 289, Y0 + 69),
                               rect(X1 - 285, Y0 + 56, X1 - 85, Y0 + 69),
                               rect(X1 - 489, Y0 + 72, X1 - 289, Y0 + 85),
                               rect(X1 - 285, Y0 + 72, X1 - 85, Y0 + 85)};
    Place_Status_Fields(line);
    Status_Field_Init(&start_fields[0], X1 - 489, Y0 + 88, X1 - 85, Y0 + 104, -1, 1,
                      GetQRNColor(-7), GetQRNColor(-9));
    Status_Field_Init(&start_fields[1], X1 - 489, Y0 + 107, X1 - 85, Y0 + 123, -1, 1,
                      GetQRNColor(-7), GetQRNColor(-9));
    for (const ViewInfoRow& field : start_fields) Status_Field_Show(&field, "");
}

void Close_Start_Sheet() {
    // The flag lets this be called when no sheet is open. The wheel lies on the sheet and is
    // therefore stopped before the sheet goes.
    if (!Viewer_Frame.startSheetDefined) return;
    Draw_Busy_Wheel_Pressed(0);
    Undefine_Prop_Sheet();
    Viewer_Frame.startSheetDefined = false;
}

void Run_Viewer_Main_Loop() {
    Viewer_Frame_Record& F = Viewer_Frame;
    while (F.currentLayer) {
        F.restartFlags = 0;
        Freeze_Frame_Size();
        // Copied because a command in the window may change windowKind for the next pass; the test
        // below is about the window that has just run.
        const int32_t kind = F.windowKind;
        Run_Window(kind);
        // When the cut's window ends without a restart, the cut is no longer needed. After a
        // resize or a print command it is kept, because the same window opens again and shows it.
        if (kind == Window_Free_Cut && F.restartFlags == 0 && F.freeCut) {
            delete F.freeCut;
            F.freeCut = nullptr;
        }
        if (Frame_Menus_On) {
            if (!(F.restartFlags & Restart_Resized)) Set_Frame_Menu_Bar(Frame_Menu_Bar());
            QRNMenuActivity(1);
        }
        if (F.restartFlags) {
            Hide_Really_All_Move_Wins();
            if (F.restartFlags & Restart_Resized) {
                // The order counts: the layout is computed from the new pixel size, and the view
                // is then fitted to the new layout.
                NPIXEL_X = F.pendingWidth;
                NPIXEL_Y = F.pendingHeight;
                Compute_Screen_Layout();
                // The view fills the new view area.
                if (Current_Graphic_View) Current_Graphic_View->fitToViewport();
            }
            // Both flags can be set in one pass; the manager goes first, so the update works with
            // the list as the manager left it.
            if (F.restartFlags & Restart_Print_Manager) Run_Print_List_Manager();
            if (F.restartFlags & Restart_Print_Update) Update_Print_File();
            F.restartFlags = 0;
            Restore_View_From_Temp_Files();
            Remove_View_Temp_Files();
        }
    }
}

int Viewer_Main(int argc, char** argv) {
    Viewer_Frame_Record& F = Viewer_Frame;
    // Exit codes: 1 without an argument, 2 without a program folder or with an unusable work
    // prefix, 3 when the graphics mode does not start, 0 after a normal run.
    if (argc < 2) return 1;
    Init_Runtime_Hooks();
    Set_MouseWheel_Activity(1);
    const char* programFolder = CurOb_Programpath();
    if (!programFolder || !*programFolder) return 2;
    F.programFolder = programFolder;
    if (!Prefix_Usable(argv[1])) return 2;
    Read_Frame_Position();
    Init_Grafik_Mode();
    if (!Grafik_Mode_On()) return 3;

    Init_Object_Library();
    Init_Viewer_Error_Facility();
    Set_Viewer_Mode(1);
    QRNSetFrameTitle(CurOb_Basicname());
    Setup_Display();
    Add_Exit_Handler(Out_Of_Memory_Handler);
    // Registered only once the graphics mode is on, since the clean-up leaves that mode; the early
    // returns above need none of it.
    std::atexit(Viewer_Exit_Cleanup);
    Set_Error_Handler(Show_Error_Message);
    QRNSetSizeFct(Handle_Frame_Resize);
    QRNSetCloseFct(Handle_Frame_Close);
    Note_Start_Memory();
    Install_Signal_Handlers(Viewer_Exit_Cleanup);
    Freeze_Frame_Size();
    Open_Start_Sheet();

    // Must come before the layer list is built, which is given the cache channel. The version
    // limits passed there, 300 and 200, match the range Read_System_File accepts.
    Open_Value_Cache();
    Read_System_File();
    Read_User_File();
    F.layerList = new FEViewLayerList(1, nullptr, Header_Word, Get_Work_Folder(), Header_Word, 300,
                                      200, F.valueCache,
                                      Viewer_Installed ? Layer_Change_Hook : nullptr);
    Set_Print_List_World(F.layerList);
    Bind_Print_List_Operations();
    Bind_Print_Window_Hooks();
    Bind_Legend_Sheets();
    Set_Print_File_Sheet(Print_File_Sheet);
    Add_Layer_Kinds(F.layerList, F.programFolder.c_str(), CurOb_Application_Number());
    F.layerList->setCurrentLayer(F.layerList->firstLoadableLayer());
    F.currentLayer = F.layerList->currentLayer;
    Read_Settings_File(F.layerList);
    // Read again because the settings file may have chosen another layer than the first loadable
    // one.
    F.currentLayer = F.layerList->currentLayer;
    // The result-set choice is built around the first layer.
    if (FEViewLayer* chosen = Select_First_Layer(F.currentLayer, nullptr)) F.currentLayer = chosen;
    Close_Start_Sheet();

    if (F.restartFlags & Restart_Resized) {
        // The frame was resized while the files were read: the window opens at that size.
        NPIXEL_X = F.pendingWidth;
        NPIXEL_Y = F.pendingHeight;
        Compute_Screen_Layout();
        if (Current_Graphic_View) Current_Graphic_View->fitToViewport();
    }
    F.restartFlags = 0;
    F.pendingWidth = NPIXEL_X;
    F.pendingHeight = NPIXEL_Y;
    // The display properties of the last run, else the installation's defaults.
    if (Current_Graphic_View) Read_View_Ini_File(Current_Graphic_View, 0xffff, 0xffffff);
    if (Frame_Menus_On) {
        Set_Frame_Menu_Bar(Frame_Menu_Bar());
        QRNMenuActivity(1);
    }
    // Clears files left by an earlier run, so that the first restart does not restore a view that
    // is not from this one.
    Remove_View_Temp_Files();
    Set_Print_Sheet(Edit_Print_Sheet);
    Run_Viewer_Main_Loop();
    Hide_Really_All_Move_Wins();
    // The print file follows the print selection when it changed in this run.
    Update_Print_File_If_Changed();
    return 0;
}

void* Identity(void* object) { return object; }

int Edit_XY_Plot_Props(XYPlotProps*) { return 0; }

void* Print_Block_Alloc(int) {
    static void* block = nullptr;
    static size_t size = 0;
    // The argument is not used; the size comes from the print layout. One block serves all calls,
    // so a new call hands out the same memory: after a request of 500 bytes, one of 300 returns
    // that block unchanged.
    const size_t wanted = size_t(PrintLayout::formatSize());
    if (wanted > size) {
        // Kept in a separate pointer because a failed realloc leaves the old block valid; block
        // and size then still belong together.
        void* grown = std::realloc(block, wanted);
        if (!grown) return nullptr;
        block = grown;
        size = wanted;
    }
    return block;
}

void Reset_Viewer_Frame() {
    Reset_Layer_Choice();
    Free_Frame_Menu_Bar();
    QRNSetMenu(nullptr);
    // Must run while the layer list exists, since closing the cache also clears the channel held
    // by that list.
    Close_Value_Cache();
    Close_Print_List();
    Free_Print_View_List();
    // The print list lets go of the layer list before it is deleted below.
    Set_Print_List_World(nullptr);
    Set_Print_List_Changed(false);
    delete Viewer_Frame.layerList;
    delete Viewer_Frame.systemWorld;  // owns the user world among its members
    Reset_Status_Group();              // it may name the world just deleted
    Viewer_Frame = Viewer_Frame_Record();
    // The window table is not part of the record, so it is cleared separately; windows must be
    // registered again before the next run.
    for (Viewer_Window& w : windows) w = nullptr;
}
