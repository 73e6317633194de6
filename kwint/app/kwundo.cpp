#include "kwint/app/kwundo.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwdata.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwsheet.h"
#include "kwint/app/kwtree.h"
#include "kwint/geometry/kwplane.h"
#include "kwint/loads/kwloadcount.h"
#include "vemoextr/dialog/sheetwidgets.h"
#include "vemoextr/members/qimport.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

namespace {
Undo_Ring ring;
int restored_slot = -1; // the slot the last undo read back
Sheet_Place choice_place, settings_place; // where the user left the two sheets
std::string name_buffer;

bool Plane_Editing() {
    return View_Mode() == 2;
}

bool Nothing_To_Undo() {
    return ring.stored == 0 || (Plane_Editing() && ring.plane_stored == 0);
}

std::string Identifier() {
    return Component_Identifier();
}

std::string Slot_Name(int slot) {
    char name[32];
    std::snprintf(name, sizeof name, "%s_%03d.KWD", Identifier().substr(0, 4).c_str(), slot);
    return name;
}

std::string Model_Name() {
    return Identifier() + ".KWD";
}

// The model with the model file's writer into the file; true when all of it was written.
bool Write_Model_To(const std::string& name, int section_slot) {
    FILE* f = plat::Fopen(name, "w");
    if (!f) return false;
    const int cursor = plat::Input_Mouse_Cursor();
    setMouseCursor(3); // the wait clock while the file is written or read
    if (Plane_Editing()) Store_Plane_View_State();
    if (Problem_Class() == Class_Ebener_Rahmen) Write_QImports(section_slot);
    bool ok = Write_Data_to_File(f) == 1;
    ok = std::ferror(f) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    setMouseCursor(cursor);
    if (!ok) plat::Remove_File(name); // a broken snapshot must not be found later
    return ok;
}

bool Read_Model_From(const std::string& name, int section_slot) {
    FILE* f = plat::Fopen(name, "r");
    if (!f) return false;
    const int cursor = plat::Input_Mouse_Cursor();
    setMouseCursor(3); // the wait clock while the file is written or read
    Clear_Model();
    if (Problem_Class() == Class_Ebener_Rahmen) Read_QImports(section_slot);
    Read_Data_from_File(f);
    std::fclose(f);
    setMouseCursor(cursor);
    Model_Tree_Changed();
    return true;
}

// The warning about one snapshot file: its name, then the lines that say what happened.
void Warn_About_Snapshot(const std::string& name, std::initializer_list<const char*> lines) {
    Init_Message();
    Set_Message_Title("Warnung");
    Fill_Message("Die undo-Sicherung");
    Fill_Message(name.c_str());
    for (const char* line : lines)
        Fill_Message(line);
    Draw_Message();
}

void Report_Write_Failure(const std::string& name) {
    Warn_About_Snapshot(name, {"konnte nicht geschrieben werden!", "",
                               "Diese Aktion kann nicht r\x81" "ckg\x84" "ngig", // rückgängig
                               "gemacht werden."});
}

// Modification time in whole seconds, 0 when the file cannot be opened.
long File_Time(const std::string& name) {
    const std::string path = plat::Find_Existing(name);
    if (path.empty()) return 0;
    FILE* f = std::fopen(path.c_str(), "r");
    if (!f) return 0;
    std::fclose(f);
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) return 0;
    return static_cast<long>(st.st_mtime);
}

bool Exists(const std::string& name) {
    return !plat::Find_Existing(name).empty();
}

std::vector<std::string> Read_Lines(const std::string& name) {
    std::vector<std::string> lines;
    FILE* f = plat::Fopen(name, "rb");
    if (!f) return lines;
    std::string line;
    for (int c; (c = std::fgetc(f)) != EOF;) {
        line += static_cast<char>(c);
        if (c == '\n') lines.push_back(line), line.clear();
    }
    if (!line.empty()) lines.push_back(line);
    std::fclose(f);
    return lines;
}

bool Begins(const std::string& line, const char* key) {
    return line.compare(0, std::strlen(key), key) == 0;
}

// The recovered model file: the slot holds the sections that the snapshot writer writes; the
// window position before them and the display settings, the national-annex set and the bridge
// options after them come from the old model file.
bool Write_Recovered_File(const std::string& slot, const std::string& model, const std::string& to) {
    const std::vector<std::string> old = Read_Lines(model);
    const std::vector<std::string> body = Read_Lines(slot);
    size_t globals = old.size(), tail = old.size();
    for (size_t k = 0; k < old.size(); ++k) {
        if (globals == old.size() && Begins(old[k], "GLOBALS")) globals = k;
        if (tail == old.size() && (Begins(old[k], "VISIPROPS") || Begins(old[k], "ACTIV_NADNAME") ||
                                   Begins(old[k], "BRIDGE_GLOBAL_BRIDGE_OPTIONS")))
            tail = k;
    }
    size_t head_end = 0;
    if (globals < old.size()) {
        head_end = globals;
    } else {
        for (size_t k = 0; k < old.size(); ++k)
            if (Begins(old[k], "WINDOWS_POSITION")) head_end = std::min(old.size(), k + 3);
    }
    // The empty line that opens the next section belongs to it.
    while (head_end > 0 && (old[head_end - 1] == "\n" || old[head_end - 1] == "\r\n")) --head_end;
    FILE* f = plat::Fopen(to, "wb");
    if (!f) return false;
    bool ok = true;
    for (size_t k = 0; k < head_end && ok; ++k)
        ok = std::fputs(old[k].c_str(), f) >= 0;
    for (const std::string& line : body)
        ok = ok && std::fputs(line.c_str(), f) >= 0;
    if (tail < old.size() && ok) {
        if (!body.empty() && body.back().back() != '\n') ok = std::fputs("\n", f) >= 0;
        ok = ok && std::fputs("\n", f) >= 0;
        for (size_t k = tail; k < old.size() && ok; ++k)
            ok = std::fputs(old[k].c_str(), f) >= 0;
    }
    ok = std::ferror(f) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    if (!ok) plat::Remove_File(to);
    return ok;
}

bool Ask(const char* title, const char* const* lines, int n, int preset) {
    Init_Message();
    Set_Message_Title(title);
    for (int k = 0; k < n; ++k)
        Fill_Message(lines[k]);
    return Answer_is_Yes(preset) != 0;
}

} // namespace

Undo_Ring& Undo_State() {
    return ring;
}

void Set_Undo_Flag_Pointers(int* undo_flag, int* redo_flag) {
    ring.undo_flag = undo_flag;
    ring.redo_flag = redo_flag;
}

void Set_Undo_Button(int handle) {
    ring.button = handle;
}

void Set_Undo_Enabled(int on) {
    ring.enabled = on != 0;
}

const char* Undo_Slot_File_Name(int slot) {
    name_buffer = Slot_Name(slot);
    return name_buffer.c_str();
}

const char* Redo_File_Name(void) {
    name_buffer = Identifier() + "_RDO.KWD";
    return name_buffer.c_str();
}

void Update_Undo_Button(void) {
    if (!ring.enabled) return;
    if (ring.undo_flag) *ring.undo_flag = 0;
    if (ring.redo_flag) *ring.redo_flag = 0;
    if (Nothing_To_Undo() && !ring.redo) {
        if (ring.button) Change_Activity_PS(ring.button, -1);
        return;
    }
    static std::string tip;
    if (Nothing_To_Undo()) {
        tip = "Wiederherstellen";
        if (ring.redo_flag) *ring.redo_flag = 1;
    } else {
        const int before = (ring.index + ring.levels - 1) % ring.levels;
        tip = std::string("R\x81"
                          "ckg\x84ngig machen:\n") +
              ring.texts[before]; // Rückgängig
        if (ring.undo_flag) *ring.undo_flag = 1;
        if (ring.redo) {
            tip += "\noder Wiederherstellen";
            if (ring.redo_flag) *ring.redo_flag = 1;
        }
    }
    if (ring.button) {
        Change_Activity_PS(ring.button, 1);
        Set_Comment_to_Button_PS(ring.button, tip.c_str());
    }
}

void Clear_Undo_Files(void) {
    if (!ring.enabled) return;
    const std::string id = Identifier();
    if (!id.empty()) {
        for (int slot = 0; slot < 10; ++slot)
            plat::Remove_File(Slot_Name(slot));
        plat::Remove_File(id + "_RDO.KWD");
        if (Problem_Class() == Class_Ebener_Rahmen) Delete_QImport_Snapshots();
    }
    ring.index = 0;
    ring.stored = 0;
    ring.plane_stored = 0;
    ring.redo = 0;
}

int Save_Current_Data_to_Undo(const char* text) {
    if (!ring.enabled) return 0;
    const std::string name = Slot_Name(ring.index);
    if (!Write_Model_To(name, ring.index)) {
        // The ring stays where it was: an undo must not bring back an older state in place
        // of the one this snapshot should have kept.
        Report_Write_Failure(name);
        return 0;
    }
    ring.redo = 0;
    std::snprintf(ring.texts[ring.index], sizeof ring.texts[ring.index], "%.87s", text ? text : "");
    ring.stored = std::min(ring.stored + 1, ring.levels);
    if (Plane_Editing()) ring.plane_stored = std::min(ring.plane_stored + 1, ring.levels);
    ring.index = (ring.index + 1) % ring.levels;
    return 1;
}

void Discard_Undo_State(void) {
    if (!ring.enabled || ring.stored <= 0) return;
    ring.index = (ring.index + ring.levels - 1) % ring.levels;
    --ring.stored;
    if (Plane_Editing() && ring.plane_stored > 0) --ring.plane_stored;
}

int Restore_Current_Data_from_Undo(int mode) {
    if (!ring.enabled) return 0;
    const bool nothing = Nothing_To_Undo();
    if (nothing && !ring.redo) return 0;
    int kind = mode < 0 ? -mode : mode;
    if (mode == 0) kind = ring.redo ? Undo_Or_Redo_Choice() : 1;
    if (kind == 1 && nothing) return 0;
    if (kind == 2 && !ring.redo) return 0;
    if (kind != 1 && kind != 2) return 0;
    // A snapshot file that has gone (removed by hand, a full disk) gives nothing back: said so,
    // and the ring stays, rather than answering as if the model had been replaced.
    const std::string source =
        kind == 1 ? Slot_Name((ring.index + ring.levels - 1) % ring.levels) : Redo_File_Name();
    if (!Exists(source)) {
        Warn_About_Snapshot(source, {"ist nicht mehr vorhanden."});
        return 0;
    }
    const int view_mode = View_Mode();
    const bool plane = view_mode == 2;
    Set_View_Mode(0);
    int change = 0;
    if (kind == 1) {
        if (mode <= 0) ring.redo = Write_Model_To(Redo_File_Name(), 999) ? 1 : 0;
        ring.index = (ring.index + ring.levels - 1) % ring.levels;
        Read_Model_From(Slot_Name(ring.index), ring.index);
        restored_slot = ring.index;
        change = -1;
    } else {
        Read_Model_From(Redo_File_Name(), 999);
        ring.redo = 0;
        ring.index = (ring.index + 1) % ring.levels;
        restored_slot = -1;
        change = 1;
    }
    ring.stored = std::max(0, ring.stored + change);
    if (plane) ring.plane_stored = std::max(0, ring.plane_stored + change);
    Set_View_Mode(view_mode);
    if (!plane) {
        Setup_3D_Camera();
        Calc_Load_Scale_Factors();
        Redraw_View();
    }
    return 1;
}

void Remove_Restored_Slot_File(void) {
    if (restored_slot < 0) return;
    plat::Remove_File(Slot_Name(restored_slot));
    if (Problem_Class() == Class_Ebener_Rahmen) plat::Remove_File(QImport_Conversion_Path(restored_slot));
    restored_slot = -1;
}

int Take_Save_Snapshot(void) {
    if (!ring.enabled) return 0;
    return Save_Current_Data_to_Undo("interne Sicherung") ? 1 : -1;
}

void Restore_Save_Snapshot(int taken) {
    if (taken != 1) return;
    if (Restore_Current_Data_from_Undo(1)) Remove_Restored_Slot_File();
}

void Reset_Plane_Undo_Count(void) {
    if (!ring.enabled) return;
    ring.plane_stored = 0;
    ring.redo = 0;
}

int Undo_Files_Newer_Than_Model(void) {
    long latest = -1;
    for (int slot = 0; slot < 10; ++slot)
        if (Exists(Slot_Name(slot))) latest = std::max(latest, File_Time(Slot_Name(slot)));
    if (latest < 0) return 0;
    return latest > File_Time(Model_Name()) ? 1 : 0;
}

void Recover_Undo_Snapshots(void) {
    int newest = -1;
    long latest = 0;
    for (int slot = 0; slot < ring.levels; ++slot) {
        if (!Exists(Slot_Name(slot))) continue;
        const long t = File_Time(Slot_Name(slot));
        if (newest < 0 || t > latest) newest = slot, latest = t;
    }
    if (newest < 0) return;
    if (latest > File_Time(Model_Name())) {
        static const char* const question[] = {
            "Es existieren noch alte, tempor\x84re UNDO-Sicherungen,", // temporäre
            "die nach der letzten globalen Sicherung gespeichert",
            "wurden! Dies l\x84\xE1t auf einen irregul\x84ren Abbruch", // läßt, irregulären
            "der vorangegangenen Sitzung schlie\xE1" "en.",           // schließen
            "",
            "Soll die letzte tempor\x84re Sicherung anstelle der",
            "\x84lteren globalen Sicherung geladen werden?"}; // älteren
        if (Ask("Nachfrage [Eingabemodul]", question, 7, 1)) {
            const std::string slot = Slot_Name(newest), model = Model_Name();
            const std::string temp = Identifier() + "_REC.KWD";
            // The old model file goes only once the recovered one has taken its place.
            if (Write_Recovered_File(slot, model, temp) &&
                std::rename(plat::Map_Path(temp).c_str(), plat::Map_Path(model).c_str()) == 0) {
                if (Problem_Class() == Class_Ebener_Rahmen) Restore_QImport_Snapshot(newest);
            } else {
                plat::Remove_File(temp);
                Init_Message();
                Set_Message_Title("Warnung");
                Fill_Message("Die tempor\x84re Sicherung");
                Fill_Message(slot.c_str());
                Fill_Message("konnte nicht geladen werden; die globale");
                Fill_Message("Sicherung bleibt erhalten.");
                Draw_Message();
                return; // the slot files stay for another try
            }
        }
    }
    for (int slot = 0; slot < 10; ++slot)
        plat::Remove_File(Slot_Name(slot));
    if (Problem_Class() == Class_Ebener_Rahmen) Delete_QImport_Snapshots();
}

int Undo_Or_Redo_Choice(void) {
    const char* text = ring.texts[(ring.index + ring.levels - 1) % ring.levels];
    Pop_RFont(0);
    const int text_width = pxQTxX(text, -1);
    Push_RFont();
    const int W = std::max(261, text_width + 57), H = 118;
    static const PSButtonImage face{40, 20, 0, nullptr};
    int x0, y0;
    Open_Sheet_At(choice_place, W, H, "UNDO oder REDO", 3, &x0, &y0, 270, 93);
    Set_Windows_Break_Button(3);
    Set_ClickOutsideEvent_to_PS(3);
    const int undo = Add_Single_Button_to_PS(x0 + 8, y0 + 30, 1, Nothing_To_Undo() ? -1 : 1, 0, &face, 0);
    const int redo = Add_Single_Button_to_PS(x0 + 8, y0 + 74, 2, 1, 0, &face, 0);
    Draw_Funny_Text_to_PS(x0 + 55, y0 + 38, "R\x81" "ckg\x84ngigmachen (UNDO):", 1, 0);
    Draw_Funny_Text_to_PS(x0 + 55, y0 + 52, text, 0, 0);
    Draw_Funny_Text_to_PS(x0 + 55, y0 + 82, "Wiederherstellen (REDO):", 1, 0);
    Draw_Funny_Text_to_PS(x0 + 55, y0 + 96, "letztes UNDO r\x81" "ckg\x84ngig machen", 0, 0);
    Activate_Prop_Sheet();
    Pop_RFont(0);
    pxFgc(BLACK_CI);
    pxText(x0 + 12, y0 + 45, "UNDO", -1);
    pxText(x0 + 12, y0 + 89, "REDO", -1);
    Push_RFont();
    Snap_Colored_Layout_of_Single_Button(undo);
    Snap_Colored_Layout_of_Single_Button(redo);
    int code = 0;
    do {
        code = Next_Sheet_Code(3);
    } while (code != 1 && code != 2 && code != 3);
    Keep_Sheet_Place(choice_place, x0, y0, W, H);
    Undefine_Prop_Sheet();
    return code;
}

void Edit_Undo_Settings(void) {
    constexpr int W = 277, H = 214;
    static const PSButtonImage check_face{11, 11, 0, nullptr};
    // The level's two step buttons one above the other beside its field, 10 pixels high each.
    static const PSButtonImage step_face{14, 6, 0, nullptr};
    int x0, y0;
    Open_Sheet_At(settings_place, W, H, "undo-Service", 10, &x0, &y0);
    Set_Windows_Break_Button(2);
    // The text beside the picture: its first line (36 cells of 6 pixels) ends inside the sheet.
    Draw_Funny_Text_to_PS(x0 + 58, y0 + 44, "Mit Hilfe der undo-Funktionen k\x94nnen", 2, 0);
    Draw_Funny_Text_to_PS(x0 + 58, y0 + 57, "bereits ausgef\x81hrte Aktionen", 2, 0);
    Draw_Funny_Text_to_PS(x0 + 58, y0 + 70, "r\x81" "ckg\x84ngig gemacht werden.", 2, 0);
    const int box = Add_Single_Button_to_PS(x0 + 15, y0 + 95, 3, 1, 1, &check_face, 0);
    Add_Connected_Text_to_Button_of_PS(box, "undo-Service aktiv");
    Draw_Funny_Text_to_PS(x0 + 15, y0 + 140, "Anzahl undo-Level", 0, 0);
    Add_Escape_Area_to_PS(x0 + 170, y0 + 126, x0 + 210, y0 + 144, 0, 4);
    const int up = Add_Single_Button_to_PS(x0 + 214, y0 + 125, 5, 1, 0, &step_face, 0);
    const int down = Add_Single_Button_to_PS(x0 + 214, y0 + 135, 6, 1, 0, &step_face, 0);
    Add_Single_Button_to_PS(x0 + 15, y0 + H - 30, 2, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Single_Button_to_PS(x0 + W - 35, y0 + H - 30, 1, 1, 0, SYMBOLIC_OK_RASTER, 0);
    Add_Help_to_PS(x0 + W / 2 - 10, y0 + H - 30, "#UNDO_PROPS");
    Activate_Prop_Sheet();
    pxDrawTransparentDIB(Dlgkit_Picture("undosrvc.bmp").c_str(), x0 + 10, y0 + 38, x0 + 55, y0 + 85,
                         201, -1, 192, 192, 192);
    int on = ring.enabled, levels = ring.levels, code = 0;
    Change_Action_State_PS(box, on);
    for (;;) {
        Set_Button_Picture_PS(box, on ? Check_Mark_Picture() : nullptr, BLACK_CI);
        Change_Activity_PS(up, on ? 1 : -1);
        Change_Activity_PS(down, on ? 1 : -1);
        int dx = 0, dy = 0;
        Inquire_Prop_Sheet_Displacement(&dx, &dy);
        char text[16];
        std::snprintf(text, sizeof text, "%2.0f", double(levels));
        pxFgc(on ? GetQRNColor(-9) : GetQRNColor(-1));
        pxRect(x0 + dx + 170, y0 + dy + 126, x0 + dx + 210, y0 + dy + 144);
        Pop_RFont(0);
        pxFgc(on ? BLACK_CI : GetQRNColor(-3));
        pxText(x0 + dx + 176, y0 + dy + 140, text, -1);
        Push_RFont();
        pxFlsh();
        code = Next_Sheet_Code(2);
        on = Action_State_of_Button_PS(box) != 0;
        if (code == 4 && on) {
            double v = levels;
            Short_Edit_Float(x0 + dx + 166, y0 + dy + 122, "%2.0f", &v);
            levels = static_cast<int>(Value_In_Range("Anzahl undo-Level", v, 1.0, 10.0, ""));
        } else if ((code == 5 || code == 6) && on) {
            levels = std::clamp(levels + (code == 5 ? 1 : -1), 1, 10);
        } else if (code == 1 || code == 2) {
            break;
        }
    }
    Keep_Sheet_Place(settings_place, x0, y0, W, H);
    Undefine_Prop_Sheet();
    if (code != 1) return;
    if (on && levels != ring.levels) {
        static const char* const question[] = {
            "Um die Anzahl der undo-Level \x84ndern", "zu k\x94nnen, mu\xE1 der aktuelle undo-Index",
            "zur\x81" "ckgesetzt werden. Dies besagt, da\xE1", "aktuelle undo-Sicherungen nicht mehr",
            "zur Verf\x81gung stehen.", "", "Anzahl der undo-Level \x84ndern?"};
        if (Ask("Nachfrage [Eingabemodul]", question, 7, 1)) {
            Clear_Undo_Files();
            ring.levels = levels;
        }
    }
    const bool was_on = ring.enabled != 0;
    Set_Undo_Enabled(on);
    if (!on && was_on) {
        Init_Message();
        Set_Message_Title("Warnung");
        Fill_Message("Sie haben soeben die undo-Funktionen deaktiviert!");
        Fill_Message("");
        Fill_Message("Nachfolgend versehentlich ausgef\x81hrte Aktionen");
        Fill_Message("k\x94nnen nicht mehr r\x81" "ckg\x84ngig gemacht werden!");
        Draw_Message();
    }
    if (!on) {
        if (ring.button) Change_Activity_PS(ring.button, -1);
        if (ring.undo_flag) *ring.undo_flag = 0;
        if (ring.redo_flag) *ring.redo_flag = 0;
    }
}
