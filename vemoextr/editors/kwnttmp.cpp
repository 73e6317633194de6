#include "vemoextr/editors/kwnttmp.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "vemoextr/sections/darize_header.h"
#include "vemoextr/editors/einwblock.h"
#include "vemoextr/editors/einwedit.h"
#include "vemoextr/editors/einwmain.h"
#include "vemoextr/editors/einwtree.h"
#include "vemoextr/annex/nadreg.h"
#include "vemoextr/annex/nadselect.h"
#include "vemoextr/editors/nchwedit.h"
#include "vemoextr/editors/nchwframe.h"
#include "vemoextr/editors/nchwglob.h"
#include "vemoextr/editors/nchwmain.h"
#include "vemoextr/editors/nchwout.h"
#include "vemoextr/editors/nchwtree.h"
#include "vemoextr/results/vemogpfc.h"
#include "vemoextr/loads/vemonchw.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"
#include "workfile.h"

namespace {

// Puts the current model, set and callbacks back however the round trip ends.
struct Restore {
    Lastmodell* model;
    Nachweisset* set;
    NchwCallbacks callbacks;
    Restore(Lastmodell* m, Nachweisset* s) {
        Save_Nchw_Callbacks(&callbacks);
        model = Lastmodell_Set_Current(m);
        set = Nachweisset_Set_Current(s);
    }
    ~Restore() {
        Lastmodell_Set_Current(model);
        Nachweisset_Set_Current(set);
        Restore_Nchw_Callbacks(&callbacks);
        Einw_Free_Lists();
        Nchw_Free_All();
    }
};

// Runs one pass through the file opened with the mode; false when it cannot be opened or the
// pass fails.
template <class Pass> bool through(const char* path, const char* mode, Pass pass) {
    FILE* f = std::fopen(path, mode);
    if (!f) return false;
    const bool ok = pass(f);
    return std::fclose(f) == 0 && ok;
}

// The actions as the editor lists and load tables hold them, from the current model.
bool Load_Einwirkungen(FILE* f) {
    if (!Write_Einwirk_2003(f) || std::fflush(f) != 0) return false;
    std::rewind(f);
    if (!Read_Einwirkungen_from_Input_File(f)) return false;
    Einw_Transfer_Model(0);
    return true;
}

// The current verification set into the verification editor.
bool Load_Nachweise(FILE* f) {
    if (!Write_Nachweise_2003(f) || std::fflush(f) != 0) return false;
    std::rewind(f);
    return Read_Nachweise(f) == 1;
}

bool Load_Both(const char* path) {
    return through(path, "w+", Load_Einwirkungen) && through(path, "w+", Load_Nachweise);
}

} // namespace

Nachweisset* Roundtrip_Kwnt_Tmp(Nachweisset* set, Lastmodell* model) {
    char path[300];
    if (!Make_Work_Path(path, "KWNT.TMP", sizeof path)) return nullptr;
    Restore restore(model, set);
    Nachweisset* result = nullptr;
    const bool ok =
        Load_Both(path) &&
        through(path, "w", [](FILE* f) { return Nchw_Write_Nachweise2003(f) == 1; }) &&
        through(path, "r", [&result](FILE* f) {
            // The set read replaces none: the caller's set stays the caller's.
            Nachweisset_Set_Current(nullptr);
            if (!Read_Nachweise_2003(f)) return false;
            result = Nachweisset_Set_Current(nullptr);
            return true;
        });
    std::remove(path);
    if (!ok) {
        Free_Nachweisset(result);
        return nullptr;
    }
    return result;
}

// ---- launchers ----

namespace {

EditorHostSettings host{};
bool info_buttons_registered = false;

void Notify(int which) {
    if (host.notify) host.notify(which);
}

// The transfer file's path; false when the joined path does not fit the launchers' buffer.
bool Kwnt_Path(char (&path)[261]) {
    return Make_Work_Path(path, "KWNT.TMP", sizeof path) != nullptr;
}

// The outside editor: in the product folder, else in the folder named by EXEC; empty when in
// neither.
std::string Find_Editor_Program(const char* name) {
    const std::string own = std::string(CurOb_Programpath()) + "\\" + name;
    if (*CurOb_Programpath() && plat::File_Exists(own)) return own;
    if (const char* exec = std::getenv("EXEC"); exec && *exec) {
        const std::string there = std::string(exec) + "\\" + name;
        if (plat::File_Exists(there)) return there;
    }
    return "";
}

// Runs the outside editor on the transfer file and waits for it; its exit code is not looked at.
bool Run_Editor_Program(const char* name, const char* path) {
    const std::string program = Find_Editor_Program(name);
    if (program.empty()) return false;
    const std::string mapped = plat::Map_Path(path);
    const char* argv[] = {program.c_str(), mapped.c_str(), CurOb_Basicname(), nullptr};
    QRNSpawnv(0, program.c_str(), argv);
    return true;
}

// The key of a load-model record (the editors' identifier), -1 for none.
int Key_Of(const Einwirkung* a) { return a ? a->header.flags : -1; }
int Key_Of(const Lastfall* l) { return l ? l->header.flags : -1; }

Lastfall* First_Lastfall(Einwirkung* a) {
    return a && Einwirkung_Get_Lastfall_Count(a) > 0 ? Einwirkung_Get_Lastfall(a, 0) : nullptr;
}

// Re-establishes the host's selection after the edit: the preselected load case (or the one the
// editor reports), else the action with its first load case, else the first action that has
// load cases.
void Select_After_Edit(Einwirkungen_Launch_Record* r, int lastfall_key, int action_key) {
    r->action = nullptr;
    r->load_case = nullptr;
    Lastmodell* m = Lastmodell_Get_Current();
    if (!m) return;
    if (lastfall_key >= 0)
        if (Lastfall* l = Lastmodell_Find_Lastfall_By_Key(m, lastfall_key); l && l->action) {
            r->action = l->action, r->load_case = l;
            return;
        }
    if (action_key >= 0)
        if (Einwirkung* a = Lastmodell_Find_Einwirkung_By_Key(m, action_key); a && First_Lastfall(a)) {
            r->action = a, r->load_case = First_Lastfall(a);
            return;
        }
    for (int i = 0; i < Lastmodell_Get_Einwirkung_Count(m); ++i)
        if (Einwirkung* a = Lastmodell_Get_Einwirkung(m, i); a && First_Lastfall(a)) {
            r->action = a, r->load_case = First_Lastfall(a);
            return;
        }
}

// The in-process edit of the actions: the lists from the file, the sheet, the lists back.
bool Run_Einwirkungen_Sheet(const char* path, FILE*& f, Einw_Editor_Args* args) {
    std::rewind(f);
    if (!Read_Einwirkungen_from_Input_File(f)) return false;
    std::fclose(f);
    f = nullptr;
    if (!Einw_Main_Sheet(args)) return false;
    return through(path, "w", [](FILE* g) { return Einw_Write_Einwirk2003(g) == 1; });
}

void Register_Info_Buttons() {
    if (info_buttons_registered) return;
    info_buttons_registered = true;
    if (host.info_flags & 0x10)
        Nchw_Add_Extra_Button("NAD\\Nad-EC2-Button.bmp", "Parameter der nationalen\nAnwendungsdokumente (EC2)",
                              [] { Select_NAD_Sheet(); });
    else if ((host.info_flags & 0x20) && host.nad_callback)
        Nchw_Add_Extra_Button("NAD\\Nad-EC2-Button.bmp", "Parameter der nationalen\nAnwendungsdokumente",
                              host.nad_callback);
    if ((host.info_flags & 0x08) && host.detail_callback)
        Nchw_Add_Extra_Button("dtlnchwb.bmp",
                              host.info_flags & 0x40 ? "Kontrollpunkte\nbearbeiten" : "Detailnachweispunkte\nbearbeiten",
                              host.detail_callback);
}

// The verification with the number in the current set.
Nachweis* Find_Nachweis(int number) {
    Nachweisset* set = Nachweisset_Get_Current();
    if (!set || number < 0) return nullptr;
    for (int i = 0; Nachweis* n = Nachweisset_Get_Nachweis(set, i); ++i)
        if (n->header.id == number) return n;
    return nullptr;
}

} // namespace

void Set_Editor_Host_Settings(const EditorHostSettings* settings) {
    host = settings ? *settings : EditorHostSettings{};
}

const EditorHostSettings* Editor_Host_Settings(void) {
    return &host;
}

int Edit_Einwirkungen(Einwirkungen_Launch_Record* record) {
    const bool outside = record && (record->flags & 0x1000);
    char path[261];
    if (!Kwnt_Path(path)) {
        Notify(1);
        return 0;
    }
    // The editor's argument record (the type lists default to the editor's own).
    static const int32_t default_types[] = {1, 999, 2}, default_folder_types[] = {0, 999, 1, 2};
    int32_t codes[6];
    Einw_Editor_Args args{0, -1, -1, -1, -1, -1, -1, 0, codes, 0, nullptr, 0, nullptr};
    if (record) {
        args.flags = record->flags | 0x9E0;
        args.action_id = args.protected_action = Key_Of(record->action);
        args.lastfall_id = args.protected_lastfall = Key_Of(record->load_case);
        if (record->flags & 0x20) {
            for (int k = 0; k < 6; ++k)
                if (record->codes & (1 << k)) codes[args.code_count++] = k;
        } else {
            codes[args.code_count++] = record->codes;
        }
        const bool types = (record->flags & 0x40) && record->lastfall_types;
        args.lastfall_type_count = types ? record->lastfall_type_count : 3;
        args.lastfall_types = types ? record->lastfall_types : default_types;
        const bool folders = (record->flags & 0x800) && record->folder_types;
        args.folder_type_count = folders ? record->folder_type_count : 4;
        args.folder_types = folders ? record->folder_types : default_folder_types;
    }
    auto fail = [&](FILE* f) {
        if (f) std::fclose(f);
        std::remove(path);
        Einw_Free_Lists();
        Notify(1);
        return 0;
    };
    FILE* f = std::fopen(path, "w+");
    if (!f) return fail(nullptr);
    if (outside) {
        EinwStateRecord state{};
        if (!Einw_Get_Global_Settings(&state) || !Einw_Write_State(f, &state)) return fail(f);
    }
    if (!Write_Einwirk_2003(f) || std::fflush(f) != 0) return fail(f);
    int reported_action = -1, reported_lastfall = -1;
    if (outside) {
        if (!Einw_Write_Args(f, record ? &args : nullptr) || std::fclose(f) != 0) return fail(nullptr);
        f = nullptr;
        if (!Run_Editor_Program("BELKANO.EXE", path)) return fail(nullptr);
        // The editor's final selection, from the arguments it wrote back.
        if (FILE* g = std::fopen(path, "r")) {
            if (Einw_Editor_Args* back = Einw_Read_Args(g)) {
                reported_action = back->action_id, reported_lastfall = back->lastfall_id;
                std::free(back);
            }
            std::fclose(g);
        }
    } else {
        if (!Run_Einwirkungen_Sheet(path, f, record ? &args : nullptr)) return fail(f);
        reported_action = args.action_id, reported_lastfall = args.lastfall_id;
    }
    // Read back; a failed read keeps what the reader left, and the host hears of it.
    const bool read = through(path, "r", [](FILE* g) { return Read_Einwirk_2003(g) == 1; });
    if (read && record) {
        // The preselected records may be gone with the edit: their keys were taken before.
        const int lastfall = record->load_case ? args.protected_lastfall : reported_lastfall;
        const int action = record->action ? args.protected_action : reported_action;
        Select_After_Edit(record, lastfall, action);
    }
    if (Nachweisset_Get_Current()) Refresh_Nachweise_Kwnt_Tmp();
    std::remove(path);
    Einw_Free_Lists();
    if (!read) {
        Notify(1);
        return 0;
    }
    return 1;
}

int Edit_Nachweise(Nachweise_Launch_Record* record) {
    const bool outside = record && (record->flags & 0x1000);
    char path[261];
    if (!Kwnt_Path(path)) {
        Notify(2);
        return 0;
    }
    NchwSheetRecord args{0, {-1, -1, -1, -1}, {-1, -1, -1, -1}, nullptr};
    if (record) {
        args.flags = record->flags | 0x80;
        args.selected[0] = record->verification ? record->verification->header.id : -1;
        args.selected[1] = record->rule ? record->rule->header.id : -1;
        args.selected[2] = record->collective ? record->collective->header.id : -1;
        args.selected[3] = record->generation ? record->generation->header.id : -1;
        args.type_filter = record->lastfall_filter;
    }
    auto fail = [&](FILE* f) {
        if (f) std::fclose(f);
        std::remove(path);
        Notify(2);
        return 0;
    };
    if (outside) {
        FILE* f = std::fopen(path, "w+");
        if (!f) return fail(nullptr);
        EinwStateRecord state{};
        NchwStateRecord nstate{};
        // The outside editor takes the factors of the host's annex, so it gets the annex's name.
        if (!Einw_Get_Global_Settings(&state) || !Einw_Write_State(f, &state) || !Write_Einwirk_2003(f) ||
            !Nchw_Get_Global_Settings(&nstate) || !Nchw_Write_State(f, &nstate) || !Write_Nachweise_2003(f) ||
            !Nchw_Write_Args(f, record ? &args : nullptr))
            return fail(f);
        Write_Active_NAD_Name(f);
        if (std::ferror(f) || std::fclose(f) != 0) return fail(nullptr);
        if (!Run_Editor_Program("TORVALE.EXE", path)) return fail(nullptr);
    } else {
        if (!Load_Both(path)) return fail(nullptr);
        Register_Info_Buttons();
        if (!Nchw_Main_Sheet(record ? &args : nullptr)) return fail(nullptr);
        if (!through(path, "w", [](FILE* g) { return Nchw_Write_Nachweise2003(g) == 1; })) return fail(nullptr);
    }
    const bool read = through(path, "r", [](FILE* g) { return Read_Nachweise_2003(g) == 1; });
    if (read && record && record->verification) record->verification = Find_Nachweis(args.selected[0]);
    std::remove(path);
    if (!read) {
        Notify(2);
        return 0;
    }
    return 1;
}

namespace {

Einwirkungen_Launch_Record Host_Einwirkungen_Record(Einwirkung* action, Lastfall* load_case) {
    return {host.einw_flags, host.einw_flags & 0x20 ? host.einw_code_mask : host.einw_code, action, load_case,
            0, nullptr, 0, nullptr};
}

int Edit_Nachweise_Host(Nachweis* verification, Extremierung* rule, Lastkollektiv* collective,
                        Lastkollektivgruppe* generation) {
    Nachweise_Launch_Record r{host.nchw_flags, verification, rule, collective, generation, host.lastfall_filter};
    return Edit_Nachweise(&r);
}

} // namespace

int Edit_Einwirkungen_Default(void) {
    Einwirkungen_Launch_Record r = Host_Einwirkungen_Record(nullptr, nullptr);
    return Edit_Einwirkungen(&r);
}

int Edit_Einwirkungen_Einwirkung(Einwirkung* action) {
    Einwirkungen_Launch_Record r = Host_Einwirkungen_Record(action, nullptr);
    return Edit_Einwirkungen(&r);
}

int Edit_Einwirkungen_Lastfall(Lastfall* load_case) {
    Einwirkungen_Launch_Record r = Host_Einwirkungen_Record(load_case ? load_case->action : nullptr, load_case);
    return Edit_Einwirkungen(&r);
}

int Edit_Nachweise_Default(void) { return Edit_Nachweise_Host(nullptr, nullptr, nullptr, nullptr); }
int Edit_Nachweise_Nachweis(Nachweis* v) { return Edit_Nachweise_Host(v, nullptr, nullptr, nullptr); }
int Edit_Nachweise_Sub_2(Extremierung* r) { return Edit_Nachweise_Host(r ? r->owner : nullptr, r, nullptr, nullptr); }
int Edit_Nachweise_Sub_3(Lastkollektiv* c) { return Edit_Nachweise_Host(c ? c->owner : nullptr, nullptr, c, nullptr); }
int Edit_Nachweise_Sub_4(Lastkollektivgruppe* g) {
    return Edit_Nachweise_Host(g ? g->owner : nullptr, nullptr, nullptr, g);
}

int Edit_Einwirkungen_Lists(int action_list, int lastfall_list, Einwirkung** action, Lastfall** load_case,
                            int* action_index, int* lastfall_index) {
    Einwirkungen_Launch_Record r = Host_Einwirkungen_Record(action ? *action : nullptr, load_case ? *load_case : nullptr);
    r.flags |= 0xA40;
    const int result = Edit_Einwirkungen(&r);
    if (r.action && r.load_case) {
        if (action) *action = r.action;
        if (load_case) *load_case = r.load_case;
    }
    const Einwirkung* a = action ? *action : r.action;
    const Lastfall* l = load_case ? *load_case : r.load_case;
    const int ai = action_list >= 0 ? Fill_Einwirkung_Stringlist(action_list, Lastmodell_Get_Current(), a, 3) : 0;
    const int li = lastfall_list >= 0 ? Fill_Lastfall_Stringlist(lastfall_list, a, l, 1) : 0;
    if (action_index) *action_index = ai;
    if (lastfall_index) *lastfall_index = li;
    if (action_list >= 0) Change_Activity_PS(action_list, 1);
    if (lastfall_list >= 0) Change_Activity_PS(lastfall_list, 1);
    return result;
}

// ---- passes ----

int Load_Editors_Kwnt_Tmp(void) {
    char path[261];
    const bool ok = Kwnt_Path(path) && Load_Both(path);
    if (*path) std::remove(path);
    if (!ok) Notify(3);
    return ok ? 1 : 0;
}

int Refresh_Nachweise_Kwnt_Tmp(void) {
    char path[261] = "";
    bool ok = Kwnt_Path(path) && Load_Both(path);
    if (ok) {
        Nchw_Refresh();
        ok = through(path, "w", [](FILE* g) { return Nchw_Write_Nachweise2003(g) == 1; }) &&
             through(path, "r", [](FILE* g) { return Read_Nachweise_2003(g) == 1; });
    }
    if (*path) std::remove(path);
    if (!ok) Notify(3);
    return ok ? 1 : 0;
}

int Read_Nachweisset_Refreshed(FILE* stream) {
    Set_Nachweis_Def_Name_Once();
    Free_Nachweisset(Nachweisset_Set_Current(nullptr));
    Nachweisset* set = Read_Nachweisset(stream, Lastmodell_Get_Current());
    if (!set) return 0;
    Nachweisset_Set_Current(set);
    return Refresh_Nachweise_Kwnt_Tmp();
}

int Merge_Nachweisset_Refreshed(FILE* stream) {
    Nachweisset* set = Read_Nachweisset_Into(stream, Lastmodell_Get_Current(), Nachweisset_Get_Current());
    if (!set) return 0;
    if (set != Nachweisset_Get_Current()) Free_Nachweisset(Nachweisset_Set_Current(set));
    return Refresh_Nachweise_Kwnt_Tmp();
}

int Print_Nachweise_Kwnt_Tmp(FILE* file) {
    if (!file || !Load_Editors_Kwnt_Tmp()) return 0;
    Nchw_Output_List(file);
    return std::ferror(file) ? 0 : 1;
}

// ---- string lists for host sheets ----

namespace {

// The texts of each filled list, kept while the list shows them.
std::map<int, std::vector<std::string>> list_texts;

bool Is_Holder(const Einwirkung* a) { return a && (a->flags & EINW_IMPERFECTIONS); }
bool Is_Imperfection(const Lastfall* l) { return l && Is_Internal_Number(&l->header); }

// Whether an object of this imperfection state is listed under the flags (empty slots always).
bool Listed(bool imperfection, int flags) {
    if (flags & 0x10000) return !imperfection;
    if (flags & 0x20000) return imperfection;
    return true;
}

std::string Line(int number, const char* name, int flags) {
    char text[64];
    const bool numbered = flags & 1, named = flags & 2;
    if (numbered && named) std::snprintf(text, sizeof text, "%d: %s", number, name ? name : "");
    else if (named) std::snprintf(text, sizeof text, "%s", name ? name : "");
    else if (numbered) std::snprintf(text, sizeof text, "%d", number);
    else std::snprintf(text, sizeof text, "?????");
    return std::string(text).substr(0, 29);
}

// The listed slots of a list (empty ones as null) in order.
template <class T, class Keep> std::vector<T*> Slots(const PtrArr* list, Keep keep) {
    std::vector<T*> out;
    for (int i = 0; list && i < PtrArr_Count(list); ++i) {
        T* item = static_cast<T*>(PtrArr_Get(list, i));
        if (!item || keep(item)) out.push_back(item);
    }
    return out;
}

std::vector<Einwirkung*> Action_Slots(const Lastmodell* m, int flags) {
    return Slots<Einwirkung>(m ? m->actions : nullptr, [flags](Einwirkung* a) { return Listed(Is_Holder(a), flags); });
}

std::vector<Lastfall*> Lastfall_Slots(const Einwirkung* a, int flags) {
    return Slots<Lastfall>(a ? a->load_cases : nullptr, [flags](Lastfall* l) { return Listed(Is_Imperfection(l), flags); });
}

// Position of the object among the slots; of the last empty slot for none; 0 when not there.
template <class T> int Position(const std::vector<T*>& slots, const T* object) {
    int found = 0;
    for (size_t k = 0; k < slots.size(); ++k)
        if (slots[k] == object) found = int(k);
    return found;
}

template <class T, class Text> int Fill(int control, const std::vector<T*>& slots, const T* selected, Text text) {
    std::vector<std::string>& texts = list_texts[control];
    std::vector<int> colours;
    texts.clear();
    texts.reserve(slots.size());
    const int red = Nearest_RGB_Color(255, 0, 0), black = Nearest_RGB_Color(0, 0, 0);
    for (T* item : slots) {
        int colour = black;
        texts.push_back(item ? text(item, &colour) : "?????");
        colours.push_back(item ? colour : red);
    }
    Resize_Stringlist_of_PS(control, std::max<int>(10, int(slots.size())));
    for (size_t k = 0; k < texts.size(); ++k) Fill_Stringlist_of_PS(control, colours[k], texts[k].c_str());
    return Position(slots, selected);
}

} // namespace

int Fill_Einwirkung_Stringlist(int control, const Lastmodell* model, const Einwirkung* selected, int flags) {
    return Fill(control, Action_Slots(model, flags), selected, [flags](Einwirkung* a, int* colour) {
        if (Einwirkung_Get_Lastfall_Count(a) == 0) *colour = Nearest_RGB_Color(255, 0, 0);
        return Line(a->header.id, a->header.name, flags);
    });
}

int Fill_Lastfall_Stringlist(int control, const Einwirkung* action, const Lastfall* selected, int flags) {
    return Fill(control, Lastfall_Slots(action, flags), selected, [flags](Lastfall* l, int*) {
        const int number = Is_Imperfection(l) ? Internal_Number_Index(&l->header) : l->header.id;
        return Line(number, l->header.name, flags);
    });
}

int Einwirkung_Stringlist_Index(const Lastmodell* model, const Einwirkung* action, int flags) {
    return Position(Action_Slots(model, flags), action);
}

Einwirkung* Einwirkung_At_Stringlist_Index(const Lastmodell* model, int index, int flags) {
    const std::vector<Einwirkung*> slots = Action_Slots(model, flags);
    return index >= 0 && index < int(slots.size()) ? slots[size_t(index)] : nullptr;
}

int Lastfall_Stringlist_Index(const Einwirkung* action, const Lastfall* load_case, int flags) {
    return Position(Lastfall_Slots(action, flags), load_case);
}

Lastfall* Lastfall_At_Stringlist_Index(const Einwirkung* action, int index, int flags) {
    const std::vector<Lastfall*> slots = Lastfall_Slots(action, flags);
    return index >= 0 && index < int(slots.size()) ? slots[size_t(index)] : nullptr;
}

int Ask_Invalid_Lastfall(int* first, int* second) {
    if (first && second && *first && *second) return 1;
    Init_Message();
    Set_Message_Symbol(2, 0, 0, 0);
    Fill_Message("      Unzul\x84ssiger Lastfall!"); // Unzulässiger
    Fill_Message("      Eingabe fortsetzen?");
    return Answer_is_Yes(1) ? -1 : 0;
}

int No_Point_Hook(void) {
    return 0;
}

int Kind_Code(const Lastfall* load_case) {
    if (!load_case || !load_case->folder) return -1;
    const Lastfallgruppe* f = load_case->folder;
    return f->header.type == 1000 ? f->attribute + 101 : f->attribute;
}

namespace {

// A button of w x h on the current sheet answering key: inactive and frameless until the host
// activates it, with the editor's tree picture in its middle.
int Editor_Button(int x, int y, int w, int h, int key, int flags, const char* comment, const TreeViewImage* picture,
                  int colour) {
    const PSButtonImage face{w, h, 0, nullptr};
    const int b = Add_Single_Button_to_PS(x, y, key, -1, 0, &face, flags);
    if (!b) return 0;
    Set_Comment_to_Button_PS(b, comment);
    Set_Button_Frameless_PS(b, 1);
    if (picture) {
        const PSButtonImage p{picture->width, picture->height, picture->bytes_per_row, picture->bits};
        Set_Button_Picture_PS(b, &p, colour);
    }
    return b;
}

} // namespace

int Add_Einwirkungen_Button(int x, int y, int w, int h, int key, int flags) {
    Ensure_Engine_Colours();
    return Editor_Button(x, y, w, h, key, flags, "Einwirkungen und\nLastf\x84lle bearbeiten", // Lastfälle
                         Einw_Tree_Pictures()[EINW_ITEM_ROOT], Sheet_Colours()[3]);
}

int Add_Nachweise_Button(int x, int y, int w, int h, int key, int flags) {
    Ensure_Engine_Colours_Alt();
    return Editor_Button(x, y, w, h, key, flags, "Nachweise und Last-\nkombinationen bearbeiten",
                         Nchw_Tree_Pictures()[NCHW_ITEM_NACHWEIS], Sheet_Colours_2()[1]);
}

// ---- the outside editors ----

namespace {

// Each reader finds its block from the start of the file.
template <class Read> bool Read_From_Start(FILE* f, Read read) {
    std::rewind(f);
    return read(f);
}

// The transfer file rewritten whole with what the editor gives, or left as it was.
template <class Write> bool Rewrite_Transfer_File(const std::string& path, Write write) {
    const std::string fresh = path + ".new";
    FILE* f = plat::Fopen(fresh, "w");
    if (!f) return false;
    const bool ok = write(f) && std::fflush(f) == 0 && !std::ferror(f);
    if (std::fclose(f) != 0 || !ok || !plat::Rename_File(fresh, path)) {
        plat::Remove_File(fresh);
        return false;
    }
    return true;
}

int Editor_Usage(const char* program) {
    std::fprintf(stderr, "%s: Aufruf mit Transferdatei und Bauteilname\n", program);
    return 1;
}

int Editor_Unreadable(const char* program, const char* path) {
    std::fprintf(stderr, "%s: Transferdatei %s nicht lesbar\n", program, path);
    return 1;
}

} // namespace

int Run_Belkano(int argc, char** argv) {
    if (argc < 2 || !argv[1] || !*argv[1]) return Editor_Usage("BELKANO");
    const std::string path = argv[1];
    FILE* f = plat::Fopen(path, "r");
    if (!f) return Editor_Unreadable("BELKANO", path.c_str());
    EinwStateRecord state{};
    if (Read_From_Start(f, [&](FILE* g) { return Einw_Read_State(g, &state) != 0; }))
        Einw_Set_Global_Settings(&state);
    const bool lists = Read_From_Start(f, [](FILE* g) { return Read_Einwirkungen_from_Input_File(g) == 1; });
    Einw_Editor_Args* args = nullptr;
    Read_From_Start(f, [&](FILE* g) { return (args = Einw_Read_Args(g)) != nullptr; });
    std::fclose(f);
    if (!lists) {
        std::free(args);
        Einw_Free_Lists();
        return Editor_Unreadable("BELKANO", path.c_str());
    }
    Init_Grafik_Mode();
    const int finished = Einw_Main_Sheet(args);
    Exit_Grafik_Mode();
    bool written = false;
    if (finished)
        written = Rewrite_Transfer_File(path, [&](FILE* g) {
            return Einw_Write_Einwirk2003(g) == 1 && (!args || Einw_Write_Args(g, args) == 1);
        });
    std::free(args);
    Einw_Free_Lists();
    return finished && written ? 0 : 1;
}

int Run_Torvale(int argc, char** argv) {
    if (argc < 2 || !argv[1] || !*argv[1]) return Editor_Usage("TORVALE");
    const std::string path = argv[1];
    FILE* f = plat::Fopen(path, "r");
    if (!f) return Editor_Unreadable("TORVALE", path.c_str());
    EinwStateRecord state{};
    if (Read_From_Start(f, [&](FILE* g) { return Einw_Read_State(g, &state) != 0; }))
        Einw_Set_Global_Settings(&state);
    // The actions first: the verification editor refers to their load tables.
    const bool actions = Read_From_Start(f, [](FILE* g) { return Read_Einwirkungen_from_Input_File(g) == 1; });
    if (actions) Einw_Transfer_Model(0);
    // The program's own definition file first; the host's, carried by the state, replaces it.
    Set_Nachweis_Def_Name_Once();
    NchwStateRecord nstate{};
    if (Read_From_Start(f, [&](FILE* g) { return Nchw_Read_State(g, &nstate) != 0; })) Nchw_Set_Global_State(&nstate);
    const bool lists = Read_From_Start(f, [](FILE* g) { return Read_Nachweise(g) == 1; });
    NchwSheetRecord* args = nullptr;
    Read_From_Start(f, [&](FILE* g) { return (args = Nchw_Read_Args(g)) != nullptr; });
    std::fclose(f);
    if (!actions || !lists) {
        std::free(args);
        Einw_Free_Lists();
        Nchw_Free_All();
        return Editor_Unreadable("TORVALE", path.c_str());
    }
    Init_Grafik_Mode();
    // The host's annex, whose factors the sheet takes over (without its name the German one);
    // read with the screen up, since a set this machine lacks is asked for in a sheet.
    if (FILE* g = plat::Fopen(path, "r")) {
        Read_Active_NAD_Name(g);
        std::fclose(g);
    }
    const int finished = Nchw_Main_Sheet(args);
    Exit_Grafik_Mode();
    bool written = false;
    if (finished) written = Rewrite_Transfer_File(path, [](FILE* g) { return Nchw_Write_Nachweise2003(g) == 1; });
    std::free(args);
    Einw_Free_Lists();
    Nchw_Free_All();
    return finished && written ? 0 : 1;
}
