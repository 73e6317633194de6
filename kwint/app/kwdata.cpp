// The model file and the save and load pipelines.
#include "kwint/app/kwdata.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "kwint/app/kwcalcin.h"
#include "kwint/app/kwcamera.h"
#include "kwint/app/kwcarry.h"
#include "kwint/app/kwdisplay.h"
#include "kwint/app/kwglobopt.h"
#include "kwint/app/kwiconmask.h"
#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwmailbox.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwmenu.h"
#include "kwint/app/kwmsgline.h"
#include "kwint/app/kwdrawq.h"
#include "kwint/app/kwoliopts.h"
#include "kwint/app/kwpick.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwquick.h"
#include "kwint/app/kwsheet.h"
#include "kwint/app/kwsyslist.h"
#include "kwint/app/kwtemplates.h"
#include "kwint/app/kwundo.h"
#include "kwint/btnkwint2/bridgeopt.h"
#include "kwint/classes/kwframeinput.h"
#include "kwint/frame/kwbeamloads.h"
#include "kwint/frame/kwframeimperf.h"
#include "vemoextr/members/qimport.h"
#include "kwint/shell/kwshellinput.h"
#include "kwint/frame/kwframeopts.h"
#include "kwint/geometry/kwclean.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlineio.h"
#include "kwint/geometry/kwlinelist.h"
#include "kwint/geometry/kwlineout.h"
#include "kwint/geometry/kwplane.h"
#include "kwint/geometry/kwplaneio.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/geometry/kwpointio.h"
#include "kwint/loads/kwaload.h"
#include "kwint/loads/kwloadcount.h"
#include "kwint/loads/kwlload.h"
#include "kwint/loads/kwpload.h"
#include "kwint/loads/kwwheel.h"
#include "kwint/loads/kwximport.h"
#include "kwint/modelling/kwctrlpt.h"
#include "kwint/modelling/kwglobals.h"
#include "kwint/modelling/kwgroups.h"
#include "kwint/modelling/kwsellist.h"
#include "kwint/modelling/kwspecpts.h"
#include "kwint/positions/kwarea.h"
#include "kwint/positions/kwareafile.h"
#include "kwint/positions/kwareainput.h"
#include "kwint/positions/kwareaprint.h"
#include "kwint/positions/kwdispl.h"
#include "kwint/positions/kwsoil.h"
#include "qrnlib/qrnalloc.h"
#include "qrnlib/qrnstream.h"
#include "qrnlib/txb.h"
#include "vemoextr/annex/nadreg.h"
#include "vemoextr/annex/nadselect.h"
#include "vemoextr/dialog/dlgkit.h"
#include "vemoextr/dialog/sheetwidgets.h"
#include "vemoextr/dialog/textinput.h"
#include "vemoextr/dialog/usercomment.h"
#include "vemoextr/dialog/waitanim.h"
#include "vemoextr/editors/einwblock.h"
#include "vemoextr/editors/einwedit.h"
#include "vemoextr/editors/nchwedit.h"
#include "vemoextr/editors/nchwglob.h"
#include "vemoextr/editors/nchwmain.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

namespace {

constexpr int Cad_Name_Width = 259;

Influenca_Entry influencas[100];
char* user_text[2] = {nullptr, nullptr}; // on the whole system, on the support data
int cleanup_request = 0;
Sheet_Place comments_place;

std::string Id() {
    return Component_Identifier();
}

bool Frame_Class() {
    return Problem_Class() == Class_Ebener_Rahmen || Problem_Class() == Class_Rotationsschale;
}

// The sections whose owners do not read and write them yet, kept as the file holds them (none
// at present).
std::vector<const char*> Carried_Sections() {
    return {};
}

// ---- The messages of the model file ----

void Model_File_Message(const char* title, const std::string& name, const char* line1,
                        const char* line2, const char* line3) {
    Init_Message();
    Set_Message_Title(title);
    Fill_Message(line1);
    Fill_Message(("\"" + name + "\"").c_str());
    if (line2) Fill_Message(line2);
    if (line3) Fill_Message(line3);
    Draw_Message();
}

void Save_Failed_Message(const std::string& name) {
    Model_File_Message("Datenzustand sichern", name, "Der Datenzustand kann nicht in die Datei",
                       "gesichert werden! Die zuletzt gesicherte",
                       "Fassung der Datei bleibt unver\x84ndert."); // unverändert
}

// The model file could not be taken: the program ends without saving.
void Load_Failed_Message(const std::string& name, const char* why) {
    Model_File_Message("Datenzustand laden", name, "Die Modelldatei", why,
                       "Das Programm wird ohne Datensicherung beendet.");
}

// ---- The progress display of the save ----

// The save's picture: six one-bit layers of 21 x 21 pixels, each in one colour (a disk: its
// outline, the label, the shutter, the body and two highlights).
struct Layer {
    int r, g, b;
    unsigned rows[21];
};
const Layer progress_layers[6] = {
    {0, 0, 0, {0x1FFFFF, 0x100001, 0x100001, 0x100001, 0x100001, 0x100001, 0x100001, 0x100001,
               0x100001, 0x100001, 0x100001, 0x100001, 0x100001, 0x100001, 0x100001, 0x100001,
               0x100001, 0x100001, 0x100001, 0x100001, 0x1FFFFF}},
    {255, 255, 0, {0, 0, 0x03FFF8, 0x020008, 0x020008, 0x020008, 0x020008, 0x020008, 0x03FFF8, 0,
                   0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {127, 239, 0, {0, 0, 0, 0x01FFF0, 0x01FFF0, 0x01FFF0, 0x01FFF0, 0x01FFF0, 0, 0, 0, 0, 0, 0, 0,
                   0, 0, 0, 0, 0, 0}},
    {224, 160, 64, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x07FFC0, 0x040040, 0x040040, 0x040040,
                    0x040040, 0x040040, 0x07FFC0, 0, 0}},
    {96, 192, 64, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0x0FFFFE, 0x0FFFFE, 0, 0, 0x03FF80, 0x03FF80,
                   0x03FF80, 0x03FF80, 0x03FF80, 0, 0x0FFFFE, 0}},
    {224, 192, 64, {0, 0x0FFFFE, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
};

struct Progress {
    int slot = -1;
    void Open() {
        const int W = NPIXEL_X, H = NPIXEL_Y;
        Draw_Message_Line_Frame(150);
        int x0 = 0, y0 = 0, x1 = W - 1, y1 = H - 1;
        Main_Menu_Drawing_Area(&x0, &y0, &x1, &y1);
        if (x1 <= x0 || y1 <= y0) x0 = 0, y0 = 0, x1 = W - 1, y1 = H - 1;
        Set_Zoom_Animation(30, 15);
        Zoom_Rect_Animation(x0, y0, x1, y1, W - 150, H - 23, W - 3, H - 3);
        Set_Zoom_Animation(-1, 0);
        static int colours[6] = {-1, -1, -1, -1, -1, -1};
        for (int k = 0; k < 6; ++k) {
            const Layer& l = progress_layers[k];
            if (colours[k] < 0) colours[k] = Nearest_RGB_Color(l.r, l.g, l.b);
            pxFgc(colours[k]);
            for (int y = 0; y < 21; ++y)
                for (int x = 0; x < 21; ++x)
                    if (l.rows[y] & (1u << (20 - x))) pxRect(W - 140 + x, H - 23 + y, W - 140 + x,
                                                             H - 23 + y);
        }
        slot = Progress_Slot_Init(W - 124, H - 16, 116, 0);
        Progress_Slot_Delay(slot, 0);
        setMouseCursor(3);
        pxFlsh();
    }
    void Step(int k, const char* text) {
        if (text) Show_Message_Line(text);
        Progress_Slot_Set(slot, k / 9.0);
    }
    void Close(int cursor) {
        Progress_Slot_Set(slot, 1.0);
        Progress_Slot_Close(slot);
        setMouseCursor(cursor);
        Reset_Message_Line();
        Show_Message_Line("Datenzustand gesichert.");
        pxFlsh();
    }
};

// ---- The model file ----

// Writes the model file through a temporary file that takes its name only when it was written
// whole; false leaves the old model file as it was.
bool Write_Model_File(const std::string& id) {
    const std::string name = id + ".KWD", temporary = id + ".KW#";
    FILE* file = plat::Fopen(temporary, "wb");
    if (!file) return false;
    int ok = Write_Windows_Position(file);
    if (Problem_Class() == Class_Ebener_Rahmen) Write_QImports(-1);
    ok &= Write_Data_to_File(file);
    ok &= Write_Visiprops(file);
    Write_Active_NAD_Name(file);
    if (Bridge_Application()) ok &= Write_Bridge_Global_Options(file) >= 0;
    ok &= std::fflush(file) == 0 && !std::ferror(file);
    ok &= std::fclose(file) == 0;
    if (!ok || !plat::Rename_File(temporary, name)) {
        plat::Remove_File(temporary);
        return false;
    }
    return true;
}

// Whether the open file begins as an old model file does: a word, a number and a word, the
// first being "KWINT-VERSION:".
bool Old_Format(FILE* file) {
    std::rewind(file);
    char first[512] = "", third[512] = "";
    float version = 0;
    const int n = std::fscanf(file, "%511s%f%511s", first, &version, third);
    std::rewind(file);
    return n == 3 && std::strcmp(first, "KWINT-VERSION:") == 0;
}

// Whether the open file can be read (a folder of the name opens, but reads nothing).
bool Readable(FILE* file) {
    std::rewind(file);
    const int c = std::fgetc(file);
    const bool ok = !(c == EOF && std::ferror(file));
    std::rewind(file);
    return ok;
}

int Run_Converter() {
    const std::string program = std::string(CurOb_Programpath()) + "\\CONVERT.EXE";
    const std::string id = Id();
    const char* argv[] = {program.c_str(), id.c_str(), nullptr};
    return QRNSpawnv(0, program.c_str(), argv) < 0 ? -1 : 1;
}

void Scan_Cleanup_Request(FILE* file) {
    std::rewind(file);
    std::string line;
    while (qrn::Read_Whole_Line(file, line))
        if (line.compare(0, 11, "#CLEANFIRST") == 0) cleanup_request = 1;
    std::rewind(file);
}

// The sections read after Read_Data_from_File by the load and the reload.
void Read_Frame_Sections(FILE* file) {
    Read_Default_View(file);
    Read_Visiprops(file);
    Read_Active_NAD_Name(file);
    if (Bridge_Application()) Read_Bridge_Global_Options(file);
}

std::string Padded_Cad_Name() {
    std::string name(Globals().cad_file);
    if (name.size() > size_t(Cad_Name_Width)) name.resize(Cad_Name_Width);
    name.resize(Cad_Name_Width, ' ');
    return name;
}

void Free_User_Texts() {
    for (char*& t : user_text) {
        if (t) QRN_FREE(t);
        t = nullptr;
    }
}

} // namespace

// ---- The frame's sections ----

int Write_Cad_Export_Options(FILE* file) {
    if (!file) return 0;
    const Global_Options& g = Globals();
    return std::fprintf(file, "\nCAD-EXPORT-OPTIONS\n %d %d \xAE%s\xAF\n", g.cad_export,
                        g.cad_system, Padded_Cad_Name().c_str()) >= 0
               ? 1
               : 0;
}

int Read_Cad_Export_Options(FILE* file) {
    if (!file || !Find_Key_Line("CAD-EXPORT-OPTIONS", file, nullptr)) return 0;
    Global_Options& g = Globals();
    int on = 0, kind = 0;
    if (std::fscanf(file, "%d%d", &on, &kind) != 2) return 0;
    g.cad_export = on, g.cad_system = kind;
    std::string name;
    if (qrn::Read_Enclosed(file, QRN_NAME_OPEN, QRN_NAME_CLOSE, name, qrn::Skip::Blanks) < 0)
        name.clear();
    if (name.size() > size_t(Cad_Name_Width)) name.resize(Cad_Name_Width);
    name.resize(Cad_Name_Width, ' ');
    std::memcpy(g.cad_file, name.c_str(), name.size() + 1);
    return 1;
}

Influenca_Entry* Influencas(void) {
    return influencas;
}

int Write_Influencas(FILE* file) {
    if (!file) return 0;
    int ok = std::fputs("\nINFLUENCAS\n", file) >= 0;
    for (int i = 0; i < 100; ++i)
        if (influencas[i].kind >= 0)
            ok &= std::fprintf(file, "%d %d %d\n", i, influencas[i].value, influencas[i].kind) >= 0;
    return ok ? 1 : 0;
}

int Read_Influencas(FILE* file) {
    if (!file || !Find_Key_Line("INFLUENCAS", file, nullptr)) return 0;
    int index = 0, value = 0, kind = 0;
    while (std::fscanf(file, "%d%d%d", &index, &value, &kind) == 3)
        if (index >= 0 && index < 100 && kind >= 0 && kind < 5) influencas[index] = {value, kind};
    return 1;
}

const char* Global_User_Text(int kind) {
    return kind == 1 || kind == 2 ? user_text[kind - 1] : nullptr;
}

void Set_Global_User_Text(int kind, const char* text) {
    if (kind != 1 && kind != 2) return;
    char*& t = user_text[kind - 1];
    if (t) QRN_FREE(t);
    t = text && *text ? Dup_String_N(text, int(std::strlen(text))) : nullptr;
}

int Write_Global_User_Text(FILE* file) {
    if (!file) return 0;
    int ok = std::fputs("\nGLOBALUSERTEXT 1\n", file) >= 0;
    ok &= Write_Text_Block(file, user_text[0] ? user_text[0] : "");
    ok &= Write_Text_Block(file, user_text[1] ? user_text[1] : "");
    ok &= std::fputc('\n', file) != EOF;
    return ok ? 1 : 0;
}

int Read_Global_User_Text(FILE* file) {
    Free_User_Texts();
    if (!file || !Find_Key_Line("GLOBALUSERTEXT", file, nullptr)) return 0;
    for (char*& t : user_text) {
        t = Read_Text_Block(file);
        if (t && !*t) {
            QRN_FREE(t);
            t = nullptr;
        }
    }
    return 1;
}

int Write_Betbodsch_Data(FILE* file) {
    if (!file) return 0;
    if (std::fputs("\nBETBODSCH-DATA\n", file) < 0) return 0;
    return Write_Soil_Layers(file);
}

int Read_Betbodsch_Data(FILE* file) {
    if (!file) return 0;
    // A model without the section has no soil layers, whatever the model before it had.
    if (!Find_Key_Line("BETBODSCH-DATA", file, nullptr)) {
        Set_Soil_Layers(Soil_Kind_E, nullptr, 0);
        return 0;
    }
    return Read_Soil_Layers(file);
}

void Write_Return_Information(const char* identifier) {
    const std::string four = std::string(identifier ? identifier : "").substr(0, 4);
    plat::Remove_File(four + "XXUV.000");
    FILE* file = plat::Fopen(four + ".RTI", "w");
    if (!file) return;
    std::fputs("SAVE 1\nHIST Eingabedaten definiert/bearbeitet\n", file);
    std::fclose(file);
}

// ---- The model as a whole ----

int Write_Data_to_File(FILE* file) {
    if (!file) return 0;
    const int cls = Problem_Class();
    int ok = Write_Globals(file);
    ok &= Write_Planes(file);
    ok &= Write_Points(file);
    ok &= Write_Lines(file);
    ok &= Write_Areas(file);
    ok &= Write_Scharniere(file);
    ok &= Write_Groups(file);
    ok &= Einw_Write_Einwirk2003(file) != 0;
    ok &= Nchw_Write_Nachweise2003(file) != 0;
    ok &= Write_ALoads(file);
    ok &= Write_PLoads(file);
    if (cls == Class_Ebener_Rahmen) {
        ok &= Write_DUMA_BeamLoads(file);
        ok &= Write_Imperfekts(file);
        ok &= Write_DUMA_Global_Options(file);
    } else if (cls == Class_Rotationsschale) {
        ok &= Write_DUMA_BeamLoads(file);
    } else {
        ok &= Write_LLoads(file);
    }
    ok &= Write_VLoads(file);
    ok &= Write_SLWLoads(file);
    Write_Default_View(0, file);
    ok &= Write_LCSE_Depend_Views(file);
    ok &= Write_DXF_Samples(file);
    ok &= Control_Point_Edition() ? Write_Control_Points(file) : Write_SpecialPoints(file);
    ok &= Write_System_OLI_Props(file);
    ok &= Write_SellectionLists(file);
    ok &= Write_XImportLinks(file);
    ok &= Write_Betbodsch_Data(file);
    return ok && !std::ferror(file) ? 1 : 0;
}

int Read_Data_from_File(FILE* file) {
    if (!file) return 0;
    const std::vector<const char*> carried = Carried_Sections();
    Carry_Read_Sections(file, carried.data(), int(carried.size()));
    Read_Globals_from_Input_File(file);
    Read_Planes(file);
    Read_Points_from_Input_File(file);
    Read_Lines_from_Input_File(file);
    Read_Areas_from_Input_File(file);
    // The hinge records name their positions: read after the areas.
    Read_Scharniere(file);
    // The groups name their positions and lines.
    Read_Groups(file);
    if (Control_Point_Edition()) Read_Control_Points(file);
    Read_Einwirkungen_from_Input_File(file);
    Read_Nachweise(file);
    Read_ALoads(file);
    Read_LCSE_Depend_Views(file);
    // The loads name their points, lines, planes and positions: read after the geometry.
    Read_PLoads(file);
    if (!Frame_Class()) Read_LLoads(file);
    if (Frame_Class()) Read_DUMA_BeamLoads(file);
    if (Problem_Class() == Class_Ebener_Rahmen) Read_Imperfekts(file);
    Read_DXF_Samples_from_Input_File(file);
    if (!Control_Point_Edition()) Read_SpecialPoints(file);
    Read_System_OLI_Props(file);
    Read_SellectionLists(file);
    Read_VLoads(file);
    Read_SLWLoads(file);
    // The links mark their load cases as imported: read after the load administration.
    Read_XImportLinks(file);
    Read_Betbodsch_Data(file);
    if (Problem_Class() == Class_Ebener_Rahmen) Read_DUMA_Global_Options(file);
    // The grades' values as the norm of the verifications read gives them.
    Refresh_Line_Materials_After_Read();
    Refresh_All_Area_Materials();
    ReSet_Visibillity_of_Objects();
    // A reload keeps the chooser's current item where it still exists; the first read at
    // start-up finds the chooser as it starts.
    static bool first_read = true;
    if (!first_read) Prepare_Loadcases();
    first_read = false;
    Sync_Tension_Spring_Extremisation();
    return 1;
}

int Convert_Old_Model_File(FILE* file) {
    if (file) {
        if (!Old_Format(file)) return 0;
        std::fclose(file);
        return Run_Converter();
    }
    const std::string id = Id();
    const int cls = Problem_Class();
    if (cls == Class_Ebener_Rahmen && plat::File_Exists(id + "XXDU.EIN")) return Run_Converter();
    if (cls == Class_Rotationsschale && plat::File_Exists(id + "XXKE.EIN")) return Run_Converter();
    return 0;
}

void Clear_Model(void) {
    Deselect_All();
    Clear_Selection_List_Marks();
    Free_All_Selection_Lists();
    // No drawn box of the old model may answer a click once its objects are gone.
    Rebuild_Pick_Tree();
    Clear_Area_Loads();
    Delete_All_Point_Loads();
    Clear_Line_Loads();
    Free_All_Frame_Beam_Loads();
    Clear_Imperfections();
    Free_All_Groups();
    Delete_All_Control_Points();
    Delete_All_Areas();
    Delete_All_Lines();
    Delete_All_Points();
    Free_Wheel_Lanes();
    Free_All_Import_Links();
    Delete_All_Planes();
    Free_Draw_Queue();
    Carry_Clear();
    Free_User_Texts();
    for (Influenca_Entry& e : influencas)
        e = Influenca_Entry();
}

int Load_Data_State(void) {
    // Snapshots left by an irregular end may take the model file's place before it is read.
    Recover_Undo_Snapshots();
    const std::string id = Id(), name = id + ".KWD";
    FILE* file = plat::Fopen(name, "rb");
    if (!file && plat::File_Exists(name)) {
        Load_Failed_Message(name, "kann nicht gelesen werden.");
        return 0;
    }
    if (!file && Frame_Class()) {
        const int converted = Convert_Old_Model_File(nullptr);
        if (converted < 0) {
            Load_Failed_Message(name, "kann nicht erzeugt werden (CONVERT.EXE fehlt).");
            return 0;
        }
        if (converted) file = plat::Fopen(name, "rb");
    }
    if (!file) return 1; // a new component
    if (!Readable(file)) {
        std::fclose(file);
        Load_Failed_Message(name, "kann nicht gelesen werden.");
        return 0;
    }
    if (Problem_Class() == Class_Ebener_Rahmen) {
        Read_QImports(-1);
    } else {
        const int converted = Convert_Old_Model_File(file);
        if (converted < 0) {
            Load_Failed_Message(name, "liegt im alten Format vor, CONVERT.EXE fehlt.");
            return 0;
        }
        if (converted) {
            file = plat::Fopen(name, "rb");
            if (!file || !Readable(file)) {
                if (file) std::fclose(file);
                Load_Failed_Message(name, "ist nach der Umwandlung nicht lesbar.");
                return 0;
            }
            if (Old_Format(file)) {
                std::fclose(file);
                Load_Failed_Message(name, "liegt nach der Umwandlung im alten Format vor.");
                return 0;
            }
        }
    }
    Read_Data_from_File(file);
    Read_Frame_Sections(file);
    Scan_Cleanup_Request(file);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) {
        Load_Failed_Message(name, "kann nicht gelesen werden.");
        return 0;
    }
    return 1;
}

int Save_Data_State(void) {
    const std::string id = Id();
    // 1.
    const int cursor = plat::Input_Mouse_Cursor();
    Deselect_All();
    // 2.
    if (Is_Tracked_Process_Running()) {
        Init_Message();
        Set_Message_Title("Quick-Start-Manager");
        Fill_Message("Ein vom QuickStart-Manager gestartetes Modul");
        Fill_Message("ist noch aktiv! Wenn Sie den Datenzustand");
        Fill_Message("jetzt sichern, kann es zu unvorhersehbaren");
        Fill_Message("Kollisionen f\x81hren. Wollen Sie das wirklich?"); // führen
        if (!Answer_is_Yes(0)) {
            Show_Tracked_Process();
            return 0;
        }
    }
    // 3.
    const bool controlled = getkeymask() == 2;
    if (controlled) {
        Init_Message();
        Set_Message_Title("kontrolliertes Speichern");
        Fill_Message("Der Datenzustand wird nicht bereinigt und");
        Fill_Message("die Systemdruckliste wird nicht erzeugt!");
        Draw_Message();
    }
    const int cls = Problem_Class();
    const bool plates = cls >= Class_Faltwerk && cls <= Class_Platte;
    // 4, 5.
    Progress progress;
    progress.Open();
    Refresh_Beam_Materials();
    Refresh_Position_Concrete_Data();
    // 6. Step 1: the model file.
    progress.Step(0, "... sichere aktuellen Datenzustand ...");
    if (!Write_Model_File(id)) {
        progress.Close(cursor);
        Reset_Message_Line();
        Clear_Message_Line();
        Save_Failed_Message(id + ".KWD");
        return 0;
    }
    progress.Step(1, nullptr);
    // 7. Step 2: the plate classes' snapshot "interne Sicherung" gives the model back after the
    // clean-up and the renumbering. One that could not be written (reported) leaves both out, so
    // that the model in memory stays the one the model file holds.
    const int snapshot = plates ? Take_Save_Snapshot() : 0;
    const bool reorder = snapshot != -1;
    if (!controlled && reorder) {
        Show_Message_Line("... automatische Datenbereinigung ...");
        Auto_Clean_Data_State();
    }
    progress.Step(2, nullptr);
    // 8. Step 3.
    progress.Step(2, "... sortiere Objekte ...");
    if (reorder) {
        Renumber_Points();
        Renumber_Lines();
        Sort_Areas_By_Number();
        Renumber_Positions();
    }
    progress.Step(3, nullptr);
    // 9. Step 4.
    Einw_Transfer_Model(5);
    Fill_Position_Selection_Lists();
    Fill_Beam_Selection_Lists();
    Nchw_Refresh_Tree();
    progress.Step(4, nullptr);
    // 10. Step 5.
    progress.Step(4, "... erzeuge Eingabedatei ...");
    if (plates)
        Write_Calc_Input(id.c_str());
    else if (cls == Class_Ebener_Rahmen)
        Write_Frame_Calc_Input(id.c_str());
    else
        Write_Shell_Calc_Input(id.c_str());
    Write_NAD_Snapshot(id.c_str());
    // In the bridge application the file holds the bridge options' material factors, which the
    // design module would never see if the verification settings' factors replaced them.
    if (!Bridge_Application()) Nchw_Write_Bop_File(id.c_str());
    progress.Step(5, nullptr);
    // 11. Step 6.
    if (!plates || !controlled) {
        Show_Message_Line("... erzeuge Systemdruckliste ...");
        Write_System_Print_List(id.c_str());
    } else {
        plat::Remove_File(id + "_SY0.OLI");
    }
    progress.Step(6, nullptr);
    // 12. Step 7.
    Show_Message_Line("... Verwaltungstechnisches ...");
    Create_TOM_Files(id.c_str());
    Draw_Icon_Mask(id.c_str());
    Write_Return_Information(id.c_str());
    if (cls == Class_Ebener_Rahmen) Write_Beam_Lines_File();
    if (cls == Class_Platte) Write_Area_Outlines();
    progress.Step(7, nullptr);
    // 13. Step 8: the model back as the model file holds it (its slot file removed); the frame
    // classes, which keep no snapshot, draw their loads to the scale of the saved model, the
    // shell with its camera set up again unless the save comes from plane editing.
    if (plates) {
        Restore_Save_Snapshot(snapshot);
    } else if (View_Mode() == 0) {
        Calc_Load_Scale_Factors();
        if (cls == Class_Rotationsschale) Setup_3D_Camera();
        Redraw_View();
    }
    // 14. Step 9.
    progress.Step(8, nullptr);
    progress.Close(cursor);
    return 1;
}

int Inside_Component_Root(const char* folder, const char* home) {
    if (!folder || !home || !*home) return 0;
    std::error_code e1, e2;
    const std::filesystem::path f = std::filesystem::weakly_canonical(folder, e1);
    const std::filesystem::path root =
        std::filesystem::weakly_canonical(std::filesystem::path(home) / "ROOT", e2);
    if (e1 || e2) return 0;
    // Whole path components: HOME/ROOTX or HOME/ROOT/../x is outside.
    auto r = root.begin(), i = f.begin();
    for (; r != root.end(); ++r, ++i)
        if (i == f.end() || *i != *r) return 0;
    return i != f.end() ? 1 : 0;
}

void Save_Data_State_As(void) {
    std::error_code error;
    const std::string folder = std::filesystem::current_path(error).string();
    const char* home = std::getenv("HOME");
    if (error || !home) return;
    if (!Inside_Component_Root(folder.c_str(), home)) {
        Init_Message();
        Fill_Message("Bei externen Bauteilen ist die Funktion");
        Fill_Message("\"speichern unter\" deaktiviert!");
        Draw_Message();
        return;
    }
    if (Is_Tracked_Process_Running()) {
        Init_Message();
        Set_Message_Title("Quick-Start-Manager");
        Fill_Message("Ein vom QuickStart-Manager gestartetes Modul");
        Fill_Message("ist noch aktiv! Bitte beenden Sie dies zun\x84" "chst."); // zunächst
        Draw_Message();
        return;
    }
    if (!Perform_CopyTo_Action("_???.KWD")) return;
    Show_Class_Frame_Title();
    Save_Data_State();
    Perform_RefreshMask_Action(0);
}

void Reload_Saved_State(void) {
    if (View_Mode() != 0) {
        Init_Message();
        Fill_Message("Bitte wechseln Sie zun\x84"
                     "chst"); // zunächst
        Fill_Message("in den 3D-Bearbeitungsmodus");
        Draw_Message();
        return;
    }
    Init_Message();
    Fill_Message("Das Laden alter Datenzust\x84nde"); // Datenzustände
    Fill_Message("\x81"
                 "berschreibt den aktuellen Zustand!"); // überschreibt
    Fill_Message("");
    Fill_Message("Wollen Sie das wirklich?");
    if (!Answer_is_Yes(1)) return;
    const std::string id = Id();
    FILE* file = plat::Fopen(id + ".KWD", "rb");
    if (!file) return;
    const int cursor = plat::Input_Mouse_Cursor();
    setMouseCursor(3);
    Clear_Model();
    if (Problem_Class() == Class_Ebener_Rahmen) Read_QImports(-1);
    Read_Data_from_File(file);
    Read_Frame_Sections(file);
    std::fclose(file);
    setMouseCursor(cursor);
}

int Cleanup_Requested(void) {
    return cleanup_request;
}

void Clear_Cleanup_Request(void) {
    cleanup_request = 0;
}

// ---- User comments ----

void Print_Global_User_Text(FILE* file, int kind) {
    if (!file || (kind != 1 && kind != 2)) return;
    if (const char* text = user_text[kind - 1]) Write_User_Comment(file, text);
}

void Edit_Global_User_Text(void) {
    constexpr int W = 240, H = 120;
    enum { Code_System = 1, Code_Supports = 2, Code_Ok = 11, Code_Cancel = 12 };
    int x0, y0;
    if (!Open_Sheet_At(comments_place, W, H, "benutzerdefinierte Anmerkungen", 12, &x0, &y0))
        return;
    Set_Windows_Break_Button(Code_Cancel);
    const PSButtonImage half{53, 33, 0, nullptr};
    const int system = Add_Single_Button_to_PS(x0 + 10, y0 + 40, Code_System, 1, 0, &half, 0);
    Set_Comment_to_Button_PS(system, "... zum Gesamtsystem");
    Set_Button_Frameless_PS(system, 1);
    const int supports = Add_Single_Button_to_PS(x0 + 67, y0 + 40, Code_Supports, 1, 0, &half, 0);
    Set_Comment_to_Button_PS(supports, "... zu den Lagerangaben");
    Set_Button_Frameless_PS(supports, 1);
    Add_Single_Button_to_PS(x0 + 10, y0 + 91, Code_Cancel, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    const int ok = Add_Single_Button_to_PS(x0 + W - 34, y0 + 91, Code_Ok, 1, 0, SYMBOLIC_OK_RASTER, 0);
    (void)ok;
    Add_Help_to_PS(x0 + W / 2 - 12, y0 + 91, "USER_COMMENT");
    Activate_Prop_Sheet();
    pxDrawTransparentDIB(Dlgkit_Picture("GlobUserText.bmp").c_str(), x0 + 10, y0 + 40, x0 + 115,
                         y0 + 77, 201, -1, 192, 192, 192);
    pxFlsh();
    msStCu(x0 + 18, y0 + 99);
    char* copy[2];
    for (int k = 0; k < 2; ++k)
        copy[k] = user_text[k] ? Dup_String_N(user_text[k], int(std::strlen(user_text[k])))
                               : nullptr;
    int code = 0;
    for (;;) {
        code = Next_Sheet_Code(Code_Cancel);
        if (code == Code_Ok || code == Code_Cancel) break;
        if (code == Code_System)
            copy[0] = Edit_User_Comment(copy[0], "benutzerdefinierte Anmerkungen zum Gesamtsystem");
        else if (code == Code_Supports)
            copy[1] = Edit_User_Comment(copy[1],
                                        "benutzerdefinierte Anmerkungen zu den Lagerangaben");
    }
    if (code == Code_Ok) {
        Free_User_Texts();
        for (int k = 0; k < 2; ++k) {
            user_text[k] = copy[k] && *copy[k] ? copy[k] : nullptr;
            if (copy[k] && !*copy[k]) QRN_FREE(copy[k]);
        }
    } else {
        for (char* c : copy)
            if (c) QRN_FREE(c);
    }
    Keep_Sheet_Place(comments_place, x0, y0, W, H);
    Undefine_Prop_Sheet();
}
