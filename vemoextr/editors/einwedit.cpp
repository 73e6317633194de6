#include "vemoextr/editors/einwedit.h"

#include "vemoextr/editors/einwdelete.h"
#include "vemoextr/editors/einwpages.h"
#include "vemoextr/editors/einwtree.h"
#include "vemoextr/loads/lkassist.h"

#include "vemoextr/editors/nchwglob.h"
#include "vemoextr/dialog/textinput.h"
#include "txb.h"

#include "vemowin/gfx.h"
#include "vemowin/ui.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <new>
#include <string>
#include <unordered_map>

namespace {

EinwList<EditorEinwirkung> actions;
EinwList<EditorLastfallordner> folders;
EinwList<EditorLastfall> load_cases;
EinwList<EditorImperfektion> imperfections;
Load_Tables tables;

EinwSettings make_settings() {
    EinwSettings s{};
    s.code = 0;
    s.imperfection_types = 3;
    std::strcpy(s.help_id, "XEINW_GLOBAL");
    for (int i = 0; i < 10; i++)
        std::snprintf(s.group_names[i], sizeof s.group_names[i], "%c: ", 'A' + i);
    s.selected[0] = s.selected[1] = s.selected[2] = -1;
    s.load_limit = -1; // no limit until the host sets one
    return s;
}
EinwSettings settings = make_settings();

char kind_buffer[128] = "";

void memory_message(const char* what) {
    Init_Message();
    Set_Message_Title("Speicherallokierungsfehler");
    Fill_Message("Sorry");
    Fill_Message(what);
    Draw_Message();
}

template <class T> void append(EinwList<T>& list, T* node) {
    Einw_Link_Tail(list.head, list.tail, node);
    list.count++;
}

template <class T> void unlink(EinwList<T>& list, T* node) {
    Einw_Unlink(list.head, list.tail, node);
    list.count--;
}

template <class T> T* new_record(EinwList<T>& list, const char* what) {
    T* node = static_cast<T*>(std::calloc(1, sizeof(T)));
    if (!node) {
        memory_message(what);
        return nullptr;
    }
    append(list, node);
    return node;
}

void free_lastfall(EditorLastfall* lf) {
    Free_If_Set(lf->text);
    Einw_Data_Free(lf->attachment);
    std::free(lf);
}

void free_imperfektion(EditorImperfektion* im) {
    Free_If_Set(im->text);
    std::free(im->rows);
    Einw_Item_Data_Free(im->attachment);
    std::free(im);
}

template <class T> T* by_id(EinwList<T>& list, int id) {
    for (T* n = list.head; n; n = n->next)
        if (n->id == id) return n;
    return nullptr;
}

// "%d: %s" with the trimmed name, at most width characters.
void make_label(char* out, size_t size, int number, const char* name) {
    std::snprintf(out, size, "%d: %s", number, Trim_Blanks(name));
}

bool is_descendant(const EditorLastfallordner* folder, const EditorLastfallordner* ancestor) {
    // Bounded by the list length so that a damaged parent chain cannot loop.
    int steps = folders.count + 1;
    for (const EditorLastfallordner* f = folder ? folder->parent : nullptr; f && steps-- > 0;
         f = f->parent)
        if (f == ancestor) return true;
    return false;
}

bool in_folder_tree(const EditorLastfallordner* folder, const EditorLastfallordner* root) {
    return folder == root || is_descendant(folder, root);
}

} // namespace

EinwList<EditorEinwirkung>& Einw_Actions() { return actions; }
EinwList<EditorLastfallordner>& Einw_Folders() { return folders; }
EinwList<EditorLastfall>& Einw_Lastfaelle() { return load_cases; }
EinwList<EditorImperfektion>& Einw_Imperfektionen() { return imperfections; }
EinwSettings& Einw_Settings() { return settings; }
Load_Tables& Einw_Tables() { return tables; }

// ---- vocabulary ----

const char* Einw_Code_Name(int code) {
    static const char* const names[] = {
        "DIN 1055-100 bzw. Eurocode", "Eurocode", "DIN 18800", "DIN 1045 (1988)",
        "DIN 1052 (1988)",
        "DIN 1072 bzw. Br\x81""ckenbau", // Brückenbau
    };
    return code >= 0 && code <= 5 ? names[code] : "?????";
}

const char* Einw_Code_Overview_Name(int code) {
    static const char* const names[] = {"(DIN 1055-100)", "(Eurocode)", "(DIN 18800)",
                                        "(DIN 1045 '88)", "(DIN 1052 '88)"};
    if (code >= 0 && code <= 4) return names[code];
    return code == 5 ? nullptr : "?????";
}

namespace {

const char* const STAENDIG = "st\x84ndige Lasten"; // ständige Lasten
const char* const VARIABLE = "ver\x84nderliche Lasten"; // veränderliche Lasten
const char* const SPECIAL =
    "Sonderlast f\x81r au\xe1" "ergew\x94hnliche Bemessungssituation"; // für außergewöhnliche
const char* const OTHER_VARIABLE =
    "sonstige ver\x84nderliche Einwirkungen"; // sonstige veränderliche Einwirkungen

const char* variable_name(int subkind) {
    static const char* const names[] = {
        "ver\x84nderliche Nutzlasten in Wohn-, B\x81ror\x84umen", // Büroräumen
        "ver\x84nderliche Nutzlasten in Versammlungs-, Verkaufsr\x84umen",
        "ver\x84nderliche Nutzlasten in Lagerr\x84umen",
        "ver\x84nderliche Verkehrslasten - Fahrzeuge bis 30 kN",
        "ver\x84nderliche Verkehrslasten - Fahrzeuge bis 160 kN",
        "ver\x84nderliche Dachlasten",
        "ver\x84nderliche Schneelasten",
        "ver\x84nderliche Windlasten",
        "ver\x84nderliche Temperaturlasten",
        "ver\x84nderliche Baugrundsetzungen",
        OTHER_VARIABLE,
    };
    return subkind >= 1 && subkind <= 11 ? names[subkind - 1] : "????";
}

const char* kind_name_code0(int kind, int subkind) {
    switch (kind) {
    case 1: return STAENDIG;
    case 2: return variable_name(subkind);
    case 3: return nullptr; // with the partial-factor sign, built by the caller
    case 4:
        if (subkind == 9) return "Zwang aus Temperatur";
        if (subkind == 10) return "Zwang aus Baugrundsetzungen";
        if (subkind == 11) return "Zwang aus sonstigen Einwirkungen";
        return "????";
    case 5: return "Vorspannung";
    case 6: return SPECIAL;
    case 7: return "Erdbebenlast";
    default: return "????";
    }
}

const char* kind_name_code1(int kind, int subkind) {
    if (kind == 1) return STAENDIG;
    if (kind == 6) return SPECIAL;
    if (kind >= 2 && kind <= 5) {
        if (subkind == 1 || subkind == 2 || subkind == 3 || subkind == 7 || subkind == 8)
            return variable_name(subkind);
        if (subkind >= 1 && subkind <= 11) return OTHER_VARIABLE;
        return "????";
    }
    return "????";
}

} // namespace

const char* Einw_Kind_Name(int kind, int subkind) {
    if (const char* hooked = Einw_Hooked_Category_Text(kind, subkind)) return hooked;
    const char* text = "????";
    switch (settings.code) {
    case 0:
        text = kind_name_code0(kind, subkind);
        if (!text) {
            std::snprintf(kind_buffer, sizeof kind_buffer,
                          "Fl\x81ssigkeitsdruck/Maschinenlasten (\xc0=1.35)"); // Flüssigkeitsdruck
            return kind_buffer;
        }
        break;
    case 1: text = kind_name_code1(kind, subkind); break;
    case 2:
        text = kind == 1 ? STAENDIG : (kind >= 2 && kind <= 5) ? VARIABLE : kind == 6 ? SPECIAL
                                                                                     : "????";
        break;
    case 3:
        text = kind == 1   ? STAENDIG
               : kind == 4 ? "Zwangslasten"
               : (kind == 2 || kind == 3 || kind == 5 || kind == 6) ? VARIABLE
                                                                   : "????";
        break;
    case 4: text = kind == 1 ? STAENDIG : (kind >= 2 && kind <= 6) ? VARIABLE : "????"; break;
    case 5: return kind_buffer; // the text of the previous call
    default: text = "????"; break;
    }
    std::snprintf(kind_buffer, sizeof kind_buffer, "%s", text);
    return kind_buffer;
}

const char* Einw_Kled_Name(int kled) {
    static const char* const names[] = {"st\x84ndig", "lang", "mittel", "kurz", "sehr kurz"};
    return kled >= 0 && kled <= 4 ? names[kled] : "????";
}

int Einw_Auto_Kled(const EditorEinwirkung* a) {
    if (!a) return 2;
    switch (a->kind) {
    case 1:
    case 3:
    case 5: return 0;
    case 2:
        switch (a->subkind) {
        case 3: return 1;
        case 6:
        case 8: return 3;
        case 7: return Nchw_Settings().altitude ? 2 : 3;
        case 10: return 0;
        default: return 2;
        }
    case 4: return a->subkind == 10 ? 0 : 2;
    case 6:
    case 7: return 4;
    default: return 2;
    }
}

const char* Einw_Bridge_Type_Name(int t) {
    static const char* const names[] = {
        "Eigengewicht G1", "Eigengewicht G2", "Eigengewicht G3", "horizontaler Erddruck",
        "Vorspannung mit sofortigem Verbund", "Vorspannung mit nachtr\x84gl. Verbund",
        "wahrscheinliche St\x81tzensenkung", "m\x94gliche St\x81tzensenkung", "Lagerwechsel",
        "alt. gleichm\x84\xe1ige Temperatur", "alt. ungleichm\x84\xe1ige Temperatur",
        "alternative Windlast", "Restfl\x84" "chenlast (p=3.0 kN/m2)",
        "Gehwegfl\x84" "chenlast (p=5.0 kN/m2)", "alternative Spur", "Hauptspur",
        "Fl\x84" "chen\x81" "berlast einer Hauptspur", "Tandem-Stellung einer Hauptspur",
        "alternative Erdbebenlast", "alternative Sonderlast", "Fahrzeug LM3",
        "alternative Eisenbahnlasttypen", "alternative UIC71-Stellungen",
        "alternative SW/0-Stellungen", "alternative SW/2-Stellungen", "verbundlose Vorspannung",
        "externe Vorspannung",
    };
    return t >= 0 && t <= 26 ? names[t] : nullptr;
}

const char* Einw_Folder_Type_Text(const EditorLastfallordner* f) {
    static char buffer[80];
    if (!f) return "additiv";
    switch (f->type) {
    case 0: return "allgemein additiv";
    case 1: return "allgemein alternativ";
    case 2: {
        const char* name = Einw_Bridge_Type_Name(f->bridge_type);
        std::snprintf(buffer, sizeof buffer, "Br\x81" "ckenbau: %s", name ? name : " ??? ");
        return buffer;
    }
    case 999: return "additiv (abschnittsweise aufzuteilen)";
    default: return "????";
    }
}

int Einw_Folder_Code(const EditorLastfallordner* f) {
    if (!f) return 0;
    return f->type == 0 || f->type == 1 ? f->type : 101 + f->bridge_type;
}

int Is_Alternative_Action_Code(int code) {
    switch (code) {
    case 110:
    case 111:
    case 115:
    case 118:
    case 119:
    case 120:
    case 121: return 1;
    default: return 0;
    }
}

void Einw_Copy_Name(char* field, const char* text, int width) {
    int n = 0;
    if (text)
        while (n < width && text[n])
            field[n] = text[n], n++;
    while (n < width)
        field[n++] = ' ';
    field[width] = 0;
}

// ---- constructors ----

EditorEinwirkung* Einw_New_Einwirkung(void) {
    bool first = actions.count == 0;
    EditorEinwirkung* a =
        new_record(actions, "Einwirkung kann nicht erzeugt werden");
    if (!a) return nullptr;
    a->fatigue = 1;
    a->kled_auto = 1;
    a->kled = first ? 0 : 2;
    return a;
}

EditorLastfallordner* Einw_New_Lastfallordner(void) {
    return new_record(folders, "Ordner kann nicht erzeugt werden");
}

EditorLastfall* Einw_New_Lastfall(void) {
    EditorLastfall* l = new_record(load_cases, "Lastfall kann nicht erzeugt werden");
    if (l) l->attachment = Einw_Lastfall_Data_New();
    return l;
}

EditorImperfektion* Einw_New_Imperfektion(void) {
    EditorImperfektion* im = new_record(imperfections, "Imperfektion kann nicht erzeugt werden");
    if (!im) return nullptr;
    im->eigen_param = 1;
    im->eigenform = 1;
    im->creep = 2.5;
    im->attachment = Einw_Item_Data_New();
    return im;
}

void Einw_Free_Lists(void) {
    Einw_Clear_Tree(0);
    // The pages forget the objects they show: they are freed here.
    EinwCurrent& shown = Einw_Current();
    shown.action = nullptr, shown.folder = nullptr, shown.load_case = nullptr, shown.imperfection = nullptr;
    shown.without_action = 0;
    for (EditorEinwirkung *a = actions.head, *n; a; a = n) {
        n = a->next;
        Free_If_Set(a->text);
        std::free(a);
    }
    for (EditorLastfallordner *f = folders.head, *n; f; f = n) {
        n = f->next;
        Free_If_Set(f->text);
        std::free(f);
    }
    for (EditorLastfall *l = load_cases.head, *n; l; l = n) {
        n = l->next;
        free_lastfall(l);
    }
    for (EditorImperfektion *i = imperfections.head, *n; i; i = n) {
        n = i->next;
        free_imperfektion(i);
    }
    actions = {};
    folders = {};
    load_cases = {};
    imperfections = {};
}

void Einw_Remove_Lastfall(EditorLastfall* lf) {
    if (!lf) return;
    unlink(load_cases, lf);
    free_lastfall(lf);
}

void Einw_Remove_Imperfektion(EditorImperfektion* im) {
    if (!im) return;
    unlink(imperfections, im);
    free_imperfektion(im);
}

void Einw_Remove_Lastfallordner(EditorLastfallordner* f) {
    if (!f) return;
    unlink(folders, f);
    Free_If_Set(f->text);
    std::free(f);
}

// ---- settings ----

const char* Einw_Group_Name(int group) {
    return group >= 0 && group <= 9 ? settings.group_names[group] : "";
}

int Einw_Set_Group_Name(int group, const char* text) {
    if (group < 0 || group > 9) return 0;
    std::snprintf(settings.group_names[group], sizeof settings.group_names[group], "%c: %.41s",
                  'A' + group, text ? text : "");
    return 1;
}

void Einw_Set_Import_Source(void* source) { settings.import_source = source; }

void Einw_Set_Code_And_Imperfection_Types(int code, int mask) {
    settings.code = code;
    settings.imperfection_types = mask;
}

void Einw_Set_Help_Id(const char* text) {
    if (text) std::snprintf(settings.help_id, sizeof settings.help_id, "%.49s", text);
}

void Einw_Set_Comment_Permissions(int a, int f, int l, int i) {
    settings.comments[0] = a;
    settings.comments[1] = f;
    settings.comments[2] = l;
    settings.comments[3] = i;
}

void Einw_Set_Fatigue_Switch(int flag) { settings.fatigue_switch = flag; }
void Einw_Set_Kled_Switch(int flag) { settings.kled_switch = flag; }

void Einw_Set_Load_Limit(int limit, const char* program) {
    settings.load_limit = limit;
    std::snprintf(settings.limit_program, sizeof settings.limit_program, "%.43s",
                  program ? program : "");
}

static int exchange(int& slot, int value) {
    int old = slot;
    slot = value;
    return old;
}
void Einw_Reset_Settings(void) { settings = make_settings(); }

int Einw_Set_Selected_Einwirkung(int id) { return exchange(settings.selected[0], id); }
int Einw_Set_Selected_Lastfall(int id) { return exchange(settings.selected[1], id); }
int Einw_Set_Selected_Imperfektion(int id) { return exchange(settings.selected[2], id); }
int Einw_Selected_Einwirkung(void) { return settings.selected[0]; }
int Einw_Selected_Lastfall(void) { return settings.selected[1]; }
int Einw_Selected_Imperfektion(void) { return settings.selected[2]; }

// ---- accessors ----

EditorEinwirkung* Einw_Einwirkung_At(int index) {
    if (index < 0) return nullptr;
    EditorEinwirkung* a = actions.head;
    while (a && index-- > 0)
        a = a->next;
    return a;
}

const char* Einw_Einwirkung_Text(int id) {
    EditorEinwirkung* a = by_id(actions, id);
    return a ? a->text : nullptr;
}
const char* Einw_Lastfall_Text(int id) {
    EditorLastfall* l = by_id(load_cases, id);
    return l ? l->text : nullptr;
}
const char* Einw_Imperfektion_Text(int id) {
    EditorImperfektion* i = by_id(imperfections, id);
    return i ? i->text : nullptr;
}

int Einw_Lastfall_Einwirkung_Id(int id) {
    EditorLastfall* l = by_id(load_cases, id);
    return l && l->action ? l->action->id : 0;
}

int Einw_Einwirkung_Info(int id, int* number, int* kind, int* subkind) {
    EditorEinwirkung* a = by_id(actions, id);
    if (!a) return 0;
    if (number) *number = a->number;
    if (kind) *kind = a->kind;
    if (subkind) *subkind = a->subkind;
    return 1;
}

int Einw_Lastfall_Info(int id, int* number, char* name, int* type, int* group, int* action_number,
                       char* action_name, char* kind_name) {
    EditorLastfall* l = by_id(load_cases, id);
    auto put = [](char* out, const char* text) {
        if (out) std::strcpy(out, text);
    };
    if (!l) {
        if (number) *number = 0;
        if (type) *type = 0;
        if (group) *group = 0;
        if (action_number) *action_number = 0;
        put(name, "");
        put(action_name, "");
        put(kind_name, "");
        return 0;
    }
    if (number) *number = l->number;
    put(name, l->name);
    if (l->folder) {
        if (type) *type = l->folder->type + 1;
        if (group) *group = 99;
    } else {
        if (type) *type = l->type;
        if (group) *group = l->group;
    }
    if (l->action) {
        if (action_number) *action_number = l->action->number;
        put(action_name, l->action->name);
        put(kind_name, Einw_Kind_Name(l->action->kind, l->action->subkind));
    } else {
        if (action_number) *action_number = 0;
        put(action_name, "keine Zuordnung");
        put(kind_name, "wird bei den Nachweisen nicht ber\x81" "cksichtigt"); // berücksichtigt
    }
    return 1;
}

int Einw_Lastfall_Label(int id, char* label, int* number, int* type, int* group) {
    EditorLastfall* l = by_id(load_cases, id);
    if (!l) {
        if (label) label[0] = 0;
        return 0;
    }
    if (label) make_label(label, 31, l->number, l->name);
    if (number) *number = l->number;
    if (l->folder) {
        if (type) *type = l->folder->type;
        if (group) *group = l->folder->type == 2 ? l->folder->bridge_type : 0;
    } else {
        if (type) *type = l->type;
        if (group) *group = l->group;
    }
    return 1;
}

int Einw_Imperfektion_Label(int id, char* label, int* number, int* type) {
    EditorImperfektion* i = by_id(imperfections, id);
    if (!i) {
        if (label) std::strcpy(label, " ??? ");
        return 0;
    }
    if (label) make_label(label, 31, i->number, i->name);
    if (number) *number = i->number;
    if (type) *type = i->type;
    return 1;
}

namespace {
template <class F> auto with_list(int type, F f) {
    return type == 2 ? f(imperfections) : f(load_cases);
}
} // namespace

int Einw_Index_Of_Id(int type, int id) {
    return with_list(type, [id](auto& list) {
        int i = 0;
        for (auto* n = list.head; n; n = n->next, i++)
            if (n->id == id) return i;
        return -1;
    });
}

int Einw_Id_At(int type, int index) {
    return with_list(type, [index](auto& list) {
        int i = 0;
        for (auto* n = list.head; n; n = n->next, i++)
            if (i == index) return n->id;
        return -1;
    });
}

int Einw_Id_Of_Number(int type, int number) {
    return with_list(type, [number](auto& list) {
        for (auto* n = list.head; n; n = n->next)
            if (n->number == number) return n->id;
        return 0;
    });
}

int Einw_Number_Of_Id(int type, int id) {
    return with_list(type, [id](auto& list) {
        auto* n = by_id(list, id);
        return n ? n->number : 0;
    });
}

void* Einw_Record_Of_Id(int type, int id) {
    return with_list(type, [id](auto& list) { return static_cast<void*>(by_id(list, id)); });
}

void* Einw_Lastfall_Attachment(int id) {
    EditorLastfall* l = by_id(load_cases, id);
    return l ? l->attachment : nullptr;
}

void* Einw_Imperfektion_Attachment(int id) {
    EditorImperfektion* i = by_id(imperfections, id);
    return i ? i->attachment : nullptr;
}

void Einw_Counts(int* a, int* l, int* i) {
    if (a) *a = actions.count;
    if (l) *l = load_cases.count;
    if (i) *i = imperfections.count;
}

int Einw_Count(int type) { return type == 2 ? imperfections.count : load_cases.count; }

int Einw_Folder_Ordinal(const EditorLastfallordner* folder) { return folder ? folder->ordinal : 0; }

EditorLastfallordner* Einw_Folder_Of_Ordinal(int ordinal) {
    for (EditorLastfallordner* f = folders.head; f; f = f->next)
        if (f->ordinal == ordinal) return f;
    return nullptr;
}

int Einw_Count_Folders_With_Code(int code) {
    int n = 0;
    for (EditorLastfallordner* f = folders.head; f; f = f->next)
        n += Einw_Folder_Code(f) == code;
    return n;
}

int Einw_Count_Lastfaelle_With_Code(int code) {
    int n = 0;
    for (EditorLastfall* l = load_cases.head; l; l = l->next)
        n += l->folder && Einw_Folder_Code(l->folder) == code;
    return n;
}

EinwActionChoice* Einw_Action_Choices(int* count, int with_none) {
    int n = actions.count + (with_none ? 1 : 0);
    if (count) *count = 0;
    auto* out = static_cast<EinwActionChoice*>(std::calloc(n > 0 ? n : 1, sizeof(EinwActionChoice)));
    if (!out) return nullptr;
    int i = 0;
    for (EditorEinwirkung* a = actions.head; a; a = a->next)
        out[i++] = {0, a};
    if (with_none) out[i++] = {200, nullptr}; // red (200, 0, 0) in 0xBBGGRR
    if (count) *count = i;
    return out;
}

int Einw_New_Host_Lastfall(int action_index, const char* name, int has_loads) {
    int highest = 0;
    for (EditorLastfall* l = load_cases.head; l; l = l->next)
        highest = std::max(highest, l->number);
    EditorLastfall* l = Einw_New_Lastfall();
    if (!l) return 0;
    l->id = ++load_cases.id_counter;
    l->number = highest + 1;
    Einw_Copy_Name(l->name, name, 24);
    l->action = Einw_Einwirkung_At(action_index);
    l->type = 1;
    l->group = 1;
    l->has_loads = has_loads;
    l->host_marker = 1;
    return l->id;
}

void Einw_Unmark_Or_Delete_Lastfall(int id, int mode) {
    EditorLastfall* l = by_id(load_cases, id);
    if (!l) return;
    if (mode == 1) {
        l->host_marker = 0;
        return;
    }
    if (settings.selected[1] == id) settings.selected[1] = -1;
    Einw_Remove_Lastfall(l);
}

void Einw_Mark_Lastfall(int id) {
    EditorLastfall* l = by_id(load_cases, id);
    if (l) l->host_marker = 1;
}

void Einw_Replace_Apostrophes(char* text) {
    for (; text && *text; text++)
        if (*text == '\'') *text = '`';
}

void Einw_Set_Load_Image_Hook(int (*hook)(int)) { settings.load_image_hook = hook; }

void Einw_Update_Has_Loads(void) {
    if (!settings.load_image_hook) return;
    for (EditorLastfall* l = load_cases.head; l; l = l->next)
        l->has_loads = settings.load_image_hook(l->id) != 0;
}

void Einw_Update_Kled(void) {
    for (EditorEinwirkung* a = actions.head; a; a = a->next)
        if (a->kled_auto) a->kled = Einw_Auto_Kled(a);
}

void Einw_Sort_Einwirkungen(void) { Einw_Sort_List_By_Number(actions.head, actions.tail); }
void Einw_Sort_Lastfaelle(void) { Einw_Sort_List_By_Number(load_cases.head, load_cases.tail); }

void Einw_Delete_Folder_Contents(EditorLastfallordner* folder) {
    if (!folder) return;
    for (EditorLastfall *l = load_cases.head, *n; l; l = n) {
        n = l->next;
        if (l->folder && in_folder_tree(l->folder, folder)) {
            if (settings.selected[1] == l->id) settings.selected[1] = -1;
            Einw_Remove_Lastfall(l);
        }
    }
    // Descendants first collected, then freed, so that no parent chain is walked after a free.
    std::vector<EditorLastfallordner*> doomed;
    for (EditorLastfallordner* f = folders.head; f; f = f->next)
        if (is_descendant(f, folder)) doomed.push_back(f);
    for (EditorLastfallordner* f : doomed)
        Einw_Remove_Lastfallordner(f);
}

void Einw_Propagate_Folder_Action(EditorLastfallordner* folder) {
    if (!folder) return;
    for (EditorLastfallordner* f = folders.head; f; f = f->next)
        if (is_descendant(f, folder)) f->action = folder->action;
    for (EditorLastfall* l = load_cases.head; l; l = l->next)
        if (l->folder && in_folder_tree(l->folder, folder)) l->action = folder->action;
}

namespace {

// Tree order: the sub-folders (in list order), each with its subtree, before the folder's own
// load cases. The depth is bounded by the number of folders (no cycle is followed for ever).
void collect_in_tree_order(EditorLastfallordner* folder, std::vector<EditorLastfall*>& collector,
                           int depth) {
    if (depth > folders.count) return;
    for (EditorLastfallordner* f = folders.head; f; f = f->next)
        if (f->parent == folder && f != folder) collect_in_tree_order(f, collector, depth + 1);
    for (EditorLastfall* l = load_cases.head; l; l = l->next)
        if (l->folder == folder) collector.push_back(l);
}

} // namespace

void Einw_Collect_Folder_Lastfaelle(EditorLastfallordner* folder,
                                    std::vector<EditorLastfall*>& collector) {
    if (!folder) return;
    collect_in_tree_order(folder, collector, 0);
}

void Einw_Free_If_Set(void* pointer) {
    if (pointer) std::free(pointer);
}

// ---- transfer ----

namespace {

int label_width(const char* label) { return Text_Pixel_Width(label); }

} // namespace

namespace {
// Folder entries by own index, for parent and load-case references (none where no entry).
std::vector<OrdnerEntry*> folder_index(Load_Tables& t) {
    std::vector<OrdnerEntry*> by_own;
    for (OrdnerEntry& f : t.folders.entries) {
        if (f.own_index < 0) continue;
        size_t i = static_cast<size_t>(f.own_index);
        if (i >= by_own.size()) by_own.resize(i + 1, nullptr);
        if (!by_own[i]) by_own[i] = &f;
    }
    return by_own;
}
OrdnerEntry* folder_at(const std::vector<OrdnerEntry*>& by_own, int own_index) {
    return own_index >= 0 && static_cast<size_t>(own_index) < by_own.size()
               ? by_own[static_cast<size_t>(own_index)]
               : nullptr;
}
} // namespace

void Einw_Finish_Tables(Load_Tables& t) {
    auto& fe = t.folders.entries;
    std::vector<OrdnerEntry*> by_own = folder_index(t);
    for (OrdnerEntry& f : fe)
        f.parent = folder_at(by_own, f.parent_index);
    int next = 11, highest = 10;
    for (OrdnerEntry& f : fe) {
        bool alternative = f.code == 1 || (f.code > 100 && Is_Alternative_Action_Code(f.code));
        f.group = alternative ? next++ : 0;
        if (alternative) highest = f.group;
    }
    t.highest_group = highest;
    for (LastfallEntry& l : t.load_cases.entries)
        if (l.folder) l.group = l.folder->group;
    std::vector<int> own(fe.size());
    for (size_t i = 0; i < fe.size(); i++)
        own[i] = fe[i].group;
    for (OrdnerEntry& f : fe)
        f.group = f.parent ? own[static_cast<size_t>(f.parent - fe.data())] : 0;
}

void Einw_Transfer_Model(int only_loaded) {
    Einw_Update_Has_Loads();
    tables = Load_Tables{};
    Load_Tables& t = tables;

    t.actions.capacity = static_cast<size_t>(actions.count);
    t.actions.entries.reserve(t.actions.capacity);
    // Action → 0-based list position.
    std::unordered_map<const EditorEinwirkung*, int> position;
    int index = 0;
    for (EditorEinwirkung* a = actions.head; a; a = a->next, index++)
        position.emplace(a, index);
    auto action_index = [&position](const EditorEinwirkung* a) {
        auto it = position.find(a);
        return it == position.end() ? -1 : it->second;
    };
    index = 0;
    for (EditorEinwirkung* a = actions.head; a; a = a->next, index++) {
        EinwirkungEntry* e = t.actions.add();
        if (!e) break;
        *e = {};
        e->index = index;
        e->number = a->number;
        make_label(e->label, sizeof e->label, a->number, a->name);
        e->kind_code = a->kind <= 5 ? a->kind : a->kind == 6 ? 99 : 100;
        e->subkind_index = a->subkind - 1;
        e->fatigue = a->fatigue;
        e->kled = a->kled;
        e->kled_auto = a->kled_auto;
        if (e->kind_code > 1) t.variable_count++;
        t.actions.width = std::max(t.actions.width, label_width(e->label));
    }

    int ordinal = 1;
    for (EditorLastfallordner* f = folders.head; f; f = f->next)
        f->ordinal = ordinal++;
    t.folders.capacity = static_cast<size_t>(folders.count);
    t.folders.entries.reserve(t.folders.capacity);
    for (EditorLastfallordner* f = folders.head; f; f = f->next) {
        if (!f->action) continue;
        int ai = action_index(f->action);
        if (ai < 0 || ai >= t.actions.count()) continue;
        OrdnerEntry* e = t.folders.add();
        if (!e) break;
        *e = {};
        e->code = Einw_Folder_Code(f);
        e->chosen = 1;
        e->own_index = f->ordinal - 1;
        e->parent_index = f->parent ? f->parent->ordinal - 1 : -1;
        std::snprintf(e->label, sizeof e->label, "%s", Trim_Blanks(f->name));
        e->action = &t.actions.entries[static_cast<size_t>(ai)];
        t.folders.width = std::max(t.folders.width, label_width(e->label));
    }

    std::vector<OrdnerEntry*> by_own = folder_index(t);
    t.load_cases.capacity = static_cast<size_t>(load_cases.count);
    t.load_cases.entries.reserve(t.load_cases.capacity);
    for (EditorLastfall* l = load_cases.head; l; l = l->next) {
        if (!l->action) continue;
        if (only_loaded && !l->has_loads) continue;
        int ai = action_index(l->action);
        if (ai < 0 || ai >= t.actions.count()) continue;
        LastfallEntry* e = t.load_cases.add();
        if (!e) break;
        *e = {};
        e->number = l->number;
        e->active = 1;
        e->mode = 3;
        e->unfavourable = 1;
        make_label(e->label, sizeof e->label, l->number, l->name);
        e->action = &t.actions.entries[static_cast<size_t>(ai)];
        int group = l->folder ? -l->folder->ordinal : l->type == 2 ? l->group : 0;
        if (group < 0) {
            e->folder = folder_at(by_own, -group - 1);
            group = 0;
        }
        e->group = group;
        t.load_cases.width = std::max(t.load_cases.width, label_width(e->label));
    }

    t.imperfections.capacity = static_cast<size_t>(imperfections.count);
    t.imperfections.entries.reserve(t.imperfections.capacity);
    t.load_cases.width = std::max(t.load_cases.width, label_width("Imperfektionen"));
    for (EditorImperfektion* i = imperfections.head; i; i = i->next) {
        ImperfektionEntry* e = t.imperfections.add();
        if (!e) break;
        *e = {};
        e->number = -i->number;
        e->digit = 1;
        e->sign = 1;
        e->mode = 3;
        make_label(e->label, sizeof e->label, -i->number, i->name);
        t.load_cases.width = std::max(t.load_cases.width, label_width(e->label));
    }
    t.imperfections.width = t.load_cases.width;
    Einw_Finish_Tables(t);
}

// ---- string lists ----

namespace {

// The texts each list control shows, kept until the control is filled again: the list keeps
// only the pointers, and a record it names may be freed while it is still shown (the editor's
// cancel puts its snapshot back, the quick start's run reads the model anew).
std::unordered_map<int, std::deque<std::string>> list_texts;

// Fills the list control with one entry per load case (type 1) or imperfection (type 2),
// written into the record's own buffer and shown from the control's copy; the count.
template <class T> int fill_list(EinwList<T>& list, int control, int activity, int with_new,
                                 bool labels) {
    Resize_Stringlist_of_PS(control, list.count + (with_new ? 1 : 0));
    std::deque<std::string>& shown = list_texts[control];
    shown.clear();
    const int black = Nearest_RGB_Color(0, 0, 0);
    int n = 0;
    for (T* r = list.head; r; r = r->next, n++) {
        if (labels) {
            make_label(r->label_text, sizeof r->label_text, r->number, r->name);
            shown.push_back(r->label_text);
        } else {
            std::snprintf(r->number_text, sizeof r->number_text, "%3d", r->number);
            shown.push_back(r->number_text);
        }
        Fill_Stringlist_of_PS(control, black, shown.back().c_str());
    }
    if (with_new) Fill_Stringlist_of_PS(control, Nearest_RGB_Color(255, 0, 0), "neu");
    Change_Activity_PS(control, activity);
    return n;
}

} // namespace

int Einw_Fill_Numbers(int type, int control, int activity, int with_new) {
    if (type == 2) return fill_list(imperfections, control, activity, with_new, false);
    return fill_list(load_cases, control, activity, with_new, false);
}

int Einw_Fill_Labels(int type, int control, int activity) {
    if (type == 2) return fill_list(imperfections, control, activity, 0, true);
    return fill_list(load_cases, control, activity, 0, true);
}
