// The pages of the actions editor: one view area right of the tree, built afresh per page.
#include "vemoextr/editors/einwpages.h"

#include <algorithm>
#include <initializer_list>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <deque>
#include <string>

#include "vemoextr/editors/einwdelete.h"
#include "vemoextr/editors/einwtree.h"
#include "vemoextr/dialog/textinput.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemoextr/dialog/viewloop.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

namespace {

EinwOffered offered;
int area = -1;
int page = EINW_PAGE_NONE;
EinwPageValues values, seen; // the controls' values and those last seen by the main sheet
int table = 0;              // the imperfection page's table of the sheet (0: none)

// Activity variables of the controls (0 greyed; a hidden control is not added).
int on = 1;
int kind_active[8], subkind_active[12];
int kled_active, lists_active, folder_list_active, type_active, group_active, eigen_active;
int manual_active, eigenvalue_active;

// Texts of the lists, kept while the page is shown.
std::deque<std::string> texts;
std::vector<TextListEntry> action_entries, folder_entries, type_entries, bridge_entries, kled_entries;
std::vector<EditorLastfallordner*> folder_of_position; // index: position - 1

int Black() { return Nearest_RGB_Color(0, 0, 0); }
int Grey() { return Nearest_RGB_Color(140, 140, 140); }

const char* Keep_Text(const std::string& s) {
    texts.push_back(s);
    return texts.back().c_str();
}

void Text(int x, int y, const char* t, int colour = -1, int font = 0) {
    Add_Text_to_View_Area(area, x, y, t, font, colour == -1 ? Black() : colour, 0);
}

// The page's heading: the object's word in bold, the rest in the narrow font beside it.
void Heading(const char* what, const char* rest) {
    Text(10, 20, what, -1, 1);
    Text(11, 20, what, -1, 1);
    Pop_RFont(1);
    int w = pxQTxX(what, -1);
    Push_RFont();
    Text(10 + w + 16, 20, rest, -1, 2);
}

// Starts a page: the area emptied, the current objects forgotten.
void Begin(int kind) {
    if (area < 0) return;
    Clear_View_Area(area);
    if (table) Change_Activity_PS(table, 0);
    texts.clear();
    page = kind;
    EinwCurrent& c = Einw_Current();
    c.action = nullptr, c.folder = nullptr, c.load_case = nullptr, c.imperfection = nullptr;
    c.without_action = 0;
}

void End() {
    if (area < 0) return;
    Activate_View_Area(area);
    seen = values;
}

std::string Label(int number, const char* name) {
    return std::to_string(number) + ": " + Trim_Blanks(name);
}

// The action list: every action, however many there are.
void Fill_Action_List() {
    action_entries.clear();
    for (EditorEinwirkung* a = Einw_Actions().head; a; a = a->next)
        action_entries.push_back({Black(), Keep_Text(Label(a->number, a->name))});
    if (action_entries.empty()) action_entries.push_back({Grey(), ""});
}

int Action_Position(const EditorEinwirkung* action) {
    int k = 0;
    for (EditorEinwirkung* a = Einw_Actions().head; a; a = a->next, ++k)
        if (a == action) return k;
    return -1;
}

const char* Type_Name(int t, bool folder) {
    if (folder) {
        switch (t) {
        case 0: return "allgemein additiv";
        case 1: return "allgemein alternativ";
        case 2: return "br\x81" "ckenbauspezifisch"; // brückenbauspezifisch
        case 999: return "aufteilen";
        }
    } else {
        switch (t) {
        case 1: return "additiv";
        case 2: return "alternativ";
        case 999: return "aufteilen";
        }
    }
    return "?????";
}

void Fill_Types(const std::vector<int>& types, bool folder) {
    type_entries.clear();
    for (int t : types) type_entries.push_back({Black(), Type_Name(t, folder)});
    if (type_entries.empty()) type_entries.push_back({Grey(), ""});
}

int Type_Position(const std::vector<int>& types, int type) {
    for (size_t k = 0; k < types.size(); ++k)
        if (types[k] == type) return int(k);
    return 0;
}

void Folder_List(EditorLastfallordner* excluded, EditorEinwirkung* action) {
    std::vector<const char*> names;
    Einw_Fill_Folder_List(&names, excluded, action);
    folder_entries.clear();
    for (size_t k = 0; k < names.size(); ++k)
        folder_entries.push_back({k == 0 ? Nearest_RGB_Color(0, 170, 0) : Black(), names[k]});
}

int Folder_Position(const EditorLastfallordner* folder) {
    for (size_t k = 0; k < folder_of_position.size(); ++k)
        if (folder_of_position[k] == folder) return int(k) + 1;
    return 0;
}

// The folder picture of the tree, centred in the 16 x 16 box at (x, y).
void Folder_Picture(int x, int y) {
    Add_Tree_Image_to_View_Area(area, Einw_Tree_Pictures()[EINW_ITEM_FOLDER], x, y, x + 16, y + 16, Black());
}

// An arrow from (x0, y0) to its head at (x1, y1).
void Arrow(int x0, int y0, int x1, int y1) {
    const int ink = Nearest_RGB_Color(0, 0, 200);
    Add_Line_to_View_Area(area, x0, y0, x1, y1, ink);
    double dx = x1 - x0, dy = y1 - y0, len = std::sqrt(dx * dx + dy * dy);
    if (len < 1) return;
    dx /= len, dy /= len;
    for (int side : {-1, 1})
        Add_Line_to_View_Area(area, x1, y1, int(std::lround(x1 - 8 * dx + side * 4 * dy)),
                              int(std::lround(y1 - 8 * dy - side * 4 * dx)), ink);
}

void Set_Selected(int action, int load_case, int imperfection) {
    EinwSettings& s = Einw_Settings();
    s.selected[0] = action, s.selected[1] = load_case, s.selected[2] = imperfection;
}

} // namespace

EinwOffered& Einw_Offered(void) {
    return offered;
}

EinwPageValues& Einw_Page_Values(void) {
    return values;
}

int Einw_Add_Pages(int left, int top, int right, int bottom) {
    // The pages fit their frame: no slider takes width from them.
    area = Init_View_Area(left, top, right, bottom, 0, 0);
    if (area >= 0) Set_View_Area_Frameflag(area, 0);
    page = EINW_PAGE_NONE;
    return area;
}

int Einw_Add_Imperfection_Table(int x, int y) {
    // Eight rows shown, load case and factor, both answering 47 when the user changed them;
    // hidden until the imperfection page shows it.
    table = Add_Tabel_to_PS(x, y, 8, 0);
    if (!table) return 0;
    int lc = Add_Doub_Column_to_Tabel(0, table, 8, "%4.0f", 1.0);
    int factor = Add_Doub_Column_to_Tabel(-1, table, 8, "%5.3f", 1.0);
    Set_Tabel_Column_ReturnCode(table, lc, 47);
    Set_Tabel_Column_ReturnCode(table, factor, 47);
    Change_Activity_PS(table, 0);
    return table;
}

void Einw_Redraw_Table(void) {
    if (table && page == EINW_PAGE_IMPERFEKTION) Change_Activity_PS(table, eigen_active ? 1 : -1);
}

int Einw_Open_Name_Field(void) {
    if (area < 0 || page == EINW_PAGE_NONE) return 0;
    int opened = Open_View_Area_Text_Field(area, values.name);
    Einw_Redraw_Table();
    return opened;
}

void Einw_Close_Pages(void) {
    table = 0; // it goes with the sheet
    if (area >= 0) Close_View_Area(area);
    area = -1;
    page = EINW_PAGE_NONE;
    texts.clear();
}

int Einw_Page_Area(void) {
    return area;
}

int Einw_Page_Shown(void) {
    return page;
}

bool Einw_Folder_Within(const EditorLastfallordner* folder, const EditorLastfallordner* root) {
    int guard = Einw_Folders().count + 1;
    for (; folder && guard-- > 0; folder = folder->parent)
        if (folder == root) return true;
    return false;
}

int Einw_Fill_Folder_List(std::vector<const char*>* names, EditorLastfallordner* excluded,
                          EditorEinwirkung* action) {
    folder_of_position.clear();
    if (names) names->push_back("kein Lastfallordner");
    for (EditorLastfallordner* f = Einw_Folders().head; f; f = f->next) {
        if (f->action != action || (excluded && Einw_Folder_Within(f, excluded))) continue;
        folder_of_position.push_back(f);
        if (names) names->push_back(Keep_Text(Trim_Blanks(f->name)));
    }
    return int(folder_of_position.size()) + 1;
}

EditorLastfallordner* Einw_Folder_List_Entry(int position) {
    if (position < 1 || position > int(folder_of_position.size())) return nullptr;
    return folder_of_position[size_t(position - 1)];
}

// ---- labels by code ----

namespace {
char kind_labels[8][48];
char subkind_labels[12][48];
const char* (*category_hook)(int, int) = nullptr;
void (*legend_hook)(int) = nullptr;
struct Attached_Label {
    const char* text = nullptr;
    int colour = 0;
};
Attached_Label attached[18];
} // namespace

void Einw_Set_Category_Hooks(const char* (*category)(int, int), void (*legend)(int)) {
    category_hook = category;
    legend_hook = legend;
    if (!legend)
        for (Attached_Label& a : attached)
            a = Attached_Label();
}

const char* Einw_Hooked_Category_Text(int kind, int subkind) {
    return category_hook ? category_hook(kind, subkind) : nullptr;
}

void Einw_Attach_Type_Label(int label, const char* text, int colour) {
    if (label < 0 || label > 17) return;
    attached[label].text = text;
    attached[label].colour = colour;
}

const char* Einw_Attached_Type_Label(int label, int* colour) {
    if (label < 0 || label > 17 || !attached[label].text) return nullptr;
    if (colour) *colour = attached[label].colour;
    return attached[label].text;
}

void Einw_Set_Code_Labels(void) {
    static const char* const kinds[8] = {"", "st\x84ndige Lasten", "ver\x84nderliche Lasten",
                                         "Fl\x81ssigkeitsdruck/Maschinenlasten", "Zwang", "Vorspannung",
                                         "Sonderlast", "Erdbeben"};
    static const char* const subs[12] = {"", "Nutzlast: Wohn-, B\x81ror\x84ume",
                                         "Nutzlast: Versammlungs-, Verkaufsr\x84ume", "Nutzlast: Lagerr\x84ume",
                                         "Verkehrslast: Fahrzeug bis 30 kN", "Verkehrslast: Fahrzeug bis 160 kN",
                                         "Verkehrslast: Dachlasten", "Schneelast", "Windlast", "Temperatur",
                                         "Baugrundsetzung", "sonstige Einwirkungen"};
    const int code = Einw_Settings().code;
    for (int k = 1; k <= 7; ++k) {
        bool shown = k <= 2 || code == 0 || (code == 1 && (k == 6)) ||
                     (code >= 2 && ((k == 4 && code == 3) || (k == 5 && code == 5) || (k == 6 && (code == 2 || code == 5))));
        std::snprintf(kind_labels[k], sizeof kind_labels[k], "%s", shown ? kinds[k] : "");
    }
    for (int k = 1; k <= 11; ++k) {
        const char* t = "";
        if (code == 0) t = subs[k];
        else if (code == 1) {
            static const char* const one[12] = {"", "- Wohn-, B\x81ror\x84ume", "- Versammlungs-, Verkaufsr\x84ume",
                                                "- Lagerr\x84ume", "", "", "", "Schneelasten", "Windlasten", "", "",
                                                "sonstige Einwirkungen"};
            t = one[k];
        }
        std::snprintf(subkind_labels[k], sizeof subkind_labels[k], "%s", t);
    }
}

const char* Einw_Kind_Label(int kind) {
    if (kind < 1 || kind > 7) return "";
    if (const char* t = Einw_Attached_Type_Label(kind == 7 ? 17 : kind - 1, nullptr)) return t;
    return kind_labels[kind];
}

const char* Einw_Subkind_Label(int subkind) {
    if (subkind < 1 || subkind > 11) return "";
    if (const char* t = Einw_Attached_Type_Label(5 + subkind, nullptr)) return t;
    return subkind_labels[subkind];
}

int Einw_Kind_Activity(int kind) {
    const int code = Einw_Settings().code;
    if (code == 5) return kind == 1 || kind == 2 || kind == 5 || kind == 6 ? 1 : 0;
    switch (kind) {
    case 1:
    case 2: return 1;
    case 3:
    case 5:
    case 7: return code == 0 ? 1 : -1;
    case 4: return code == 0 || code == 3 ? 1 : -1;
    case 6: return code <= 2 ? 1 : -1;
    }
    return 0;
}

int Einw_Subkind_Activity(int s, const EditorEinwirkung* a) {
    const int code = Einw_Settings().code;
    if (code == 5) return 0;
    const int kind = a ? a->kind : 0;
    auto first = [&]() { // sub-kinds 1, 2, 3, 7, 8
        if (code == 0) return kind == 2 ? 1 : -1;
        if (code == 1) return kind != 1 && kind != 6 ? 1 : -1;
        return -1;
    };
    switch (s) {
    case 1: case 2: case 3: case 7: case 8: return first();
    case 4: case 5: case 6: return code == 0 ? (kind == 2 ? 1 : -1) : -1;
    case 9: case 10: return code == 0 ? (kind == 2 || kind == 4 ? 1 : -1) : -1;
    case 11:
        if (code == 0) return kind == 2 || kind == 4 ? 1 : -1;
        if (code == 1) return first();
        return -1;
    }
    return 0;
}

// ---- pages ----

void Einw_Show_Einwirkung(EditorEinwirkung* a) {
    Begin(EINW_PAGE_ACTION);
    if (area < 0 || !a) return;
    EinwCurrent& c = Einw_Current();
    c.action = a;
    c.delete_block = (c.flags & 0x2) || a->id == c.protected_ids[0];
    Set_Selected(a->id, -1, -1);
    values.number = a->number;
    Einw_Copy_Name(values.name, a->name, 24);
    values.kind = a->kind, values.subkind = a->subkind, values.fatigue = a->fatigue;
    values.kled_auto = a->kled_auto, values.kled = a->kled;
    Heading("Einwirkung", "(Nummer und Bezeichnung)");
    Add_Float_to_View_Area(area, 14, 48, &values.number, "%3.0f", 0, Black(), &on);
    Add_Edit_Text_to_View_Area(area, 60, 48, values.name, 0, Black(), &on);
    const int code = Einw_Settings().code;
    if (legend_hook) legend_hook(1);
    for (int k = 1; k <= 7; ++k) {
        int act = Einw_Kind_Activity(k);
        kind_active[k] = act == 1;
        if (act == 0 && code == 5) continue;
        int colour = k == 6 ? Nearest_RGB_Color(200, 0, 0) : k == 7 ? Nearest_RGB_Color(0, 0, 200) : Black();
        Einw_Attached_Type_Label(k == 7 ? 17 : k - 1, &colour);
        Add_Alternativ_Text_to_View_Area(area, 30, 80 + 17 * (k - 1), Einw_Kind_Label(k), 2, colour, k,
                                         &values.kind, &kind_active[k]);
    }
    if (code == 5) {
        static const char* const lines[] = {"Bei den Nachweisen im Br\x81" "ckenbau", "nach EC2-2, FB101/102 und DIN 1072/4227",
                                            "werden die \x81" "berlagerungstechnischen", "Eigenschaften der Lastf\x84lle allein",
                                            "\x81" "ber die Lastfallordner und deren", "br\x81" "ckenbauspezifischen Typisierungen",
                                            "gesteuert."};
        for (int k = 0; k < 7; ++k) Add_Text_to_View_Area(area, 141, 223 + 21 * k, lines[k], 0, Black(), 0x80);
    } else {
        if (code == 0) {
            int head = a->kind == 2 ? Black() : Grey();
            Text(20, 202, "Nutzlast:", head);
            Text(20, 262, "Verkehrslast:", head);
        } else if (code == 1) {
            Text(20, 202, "Nutzlast", a->kind == 1 || a->kind == 6 ? Grey() : Black());
        }
        for (int k = 1; k <= 11; ++k) {
            int act = Einw_Subkind_Activity(k, a);
            subkind_active[k] = act == 1;
            int y = k <= 3 ? 216 + 14 * (k - 1) : k <= 6 ? 276 + 14 * (k - 4) : 322 + 14 * (k - 7);
            Add_Alternativ_Text_to_View_Area(area, 40, y, Einw_Subkind_Label(k), 2, Black(), k, &values.subkind,
                                             &subkind_active[k]);
        }
    }
    values.info = 0;
    // The info buttons: a framed "i" beside their line.
    auto info = [&](int x, int y, int code) {
        Add_Rectangle_to_View_Area(area, x, y - 11, x + 14, y + 3, Nearest_RGB_Color(0, 0, 200));
        Add_Text_to_View_Area(area, x + 5, y, "i", 1, Nearest_RGB_Color(255, 255, 255), 0);
        Add_Click_Area_to_View_Area(area, x, y - 11, x + 14, y + 3, code, &values.info);
    };
    if (Einw_Settings().fatigue_switch) {
        Add_Logical_Text_to_View_Area(area, 40, 420, "Schwingungserzeugend nach EC2", 0, Black(), &values.fatigue, &on);
        info(2, 420, 33); // left of the long line
    }
    if (Einw_Settings().kled_switch) {
        Text(10, 440, "KLED:");
        Add_Logical_Text_to_View_Area(area, 70, 440, "auto", 0, Black(), &values.kled_auto, &on);
        kled_entries.clear();
        for (int k = 0; k < 5; ++k) kled_entries.push_back({Black(), Einw_Kled_Name(k)});
        kled_active = !values.kled_auto;
        Add_Text_List_to_View_Area(area, 120, 440, kled_entries.data(), 0, 9, 5, &values.kled, &kled_active);
        info(236, 440, 38);
    }
    End();
}

std::string Einw_Superposition_Text(const EditorLastfall* l) {
    if (!l || !l->action || l->folder) return "";
    std::vector<int> with;
    for (const EditorLastfall* o = Einw_Lastfaelle().head; o; o = o->next)
        if (o != l && o->action == l->action && !o->folder && o->type == l->type &&
            (l->type != 2 || o->group == l->group))
            with.push_back(o->number);
    if (with.empty() || (l->type != 1 && l->type != 2)) return "";
    // Two numbers at most: the line has room right of "keine".
    std::string numbers;
    for (size_t k = 0; k < with.size() && k < 2; ++k)
        numbers += (k ? ", " : "") + std::to_string(with[k]);
    if (with.size() > 2) numbers += " u. a.";
    if (l->type == 1) return "gleichzeitig mit LF " + numbers;
    return std::string("wechselweise mit LF ") + numbers + " (" + char('A' + std::clamp(l->group, 1, 10) - 1) + ")";
}

void Einw_Show_Lastfall(EditorLastfall* l) {
    Begin(EINW_PAGE_LASTFALL);
    if (area < 0 || !l) return;
    EinwCurrent& c = Einw_Current();
    c.load_case = l;
    c.delete_block = (c.flags & 0x4) || l->id == c.protected_ids[1];
    Set_Selected(l->action ? l->action->id : -1, l->id, -1);
    const int code = Einw_Settings().code;
    values.number = l->number;
    Einw_Copy_Name(values.name, l->name, 24);
    values.action_index = std::max(0, Action_Position(l->action));
    values.none = l->action == nullptr;
    const std::vector<int>& types = offered.lastfall_types;
    values.type_index = Type_Position(types, l->type);
    values.group = l->group;
    Fill_Action_List();
    Folder_List(nullptr, l->action);
    values.folder_index = Folder_Position(l->folder);
    Heading("Lastfall", "(Nummer und Bezeichnung)");
    Add_Float_to_View_Area(area, 14, 48, &values.number, "%4.0f", 0, Black(), &on);
    Add_Edit_Text_to_View_Area(area, 60, 48, values.name, 0, Black(), &on);
    Text(10, 85, "geh\x94rt zur Einwirkung"); // gehört
    lists_active = l->action != nullptr;
    Add_Text_List_to_View_Area(area, 20, 105, action_entries.data(), 0, 26, int(action_entries.size()),
                               &values.action_index, &lists_active);
    Add_Logical_Text_to_View_Area(area, 30, 130, "keine", 0, Black(), &values.none, &on);
    // How the load case combines with the others of its action in the verifications.
    static std::string superposition;
    superposition = Einw_Superposition_Text(l);
    if (!superposition.empty()) Text(100, 130, superposition.c_str(), Nearest_RGB_Color(0, 0, 200), 2);
    Text(10, 160, "in Lastfallordner");
    folder_list_active = l->action && !(c.flags & 0x400);
    Add_Text_List_to_View_Area(area, 20, 180, folder_entries.data(), 0, 26, int(folder_entries.size()),
                               &values.folder_index, &folder_list_active);
    if (l->folder) {
        Text(10, 215, "Lastfalltyp siehe Ordner");
        Folder_Picture(12, 221);
        Text(34, 232, Keep_Text(Trim_Blanks(l->folder->name)), -1, 1);
    } else if (code == 5) {
        static const char* const lines[] = {"Ein Lastfall, der keinem br\x81" "ckenbau-", "spezifischen Lastfallordner zugeordnet",
                                            "ist, kann bei den Nachweisen nicht", "ber\x81" "cksichtigt werden!"};
        for (int k = 0; k < 4; ++k) Text(10, 215 + 15 * k, lines[k], Nearest_RGB_Color(200, 0, 0));
    } else {
        Text(10, 215, "Lastfalltyp:");
        Fill_Types(types, false);
        type_active = l->action != nullptr;
        Add_Text_List_to_View_Area(area, 122, 215, type_entries.data(), 0, 14, int(type_entries.size()),
                                   &values.type_index, &type_active);
        Text(10, 245, "Gruppenzuordnung");
        group_active = l->action && l->type == 2;
        for (int g = 1; g <= 10; ++g)
            Add_Alternativ_Text_to_View_Area(area, 30, 262 + 16 * (g - 1), Einw_Group_Name(g - 1), 0, Black(), g,
                                             &values.group, &group_active);
    }
    End();
}

void Einw_Show_Folder(EditorLastfallordner* f) {
    Begin(EINW_PAGE_FOLDER);
    if (area < 0 || !f) return;
    EinwCurrent& c = Einw_Current();
    c.folder = f;
    c.delete_block = (c.flags & 0x400) != 0;
    Set_Selected(f->action ? f->action->id : -1, -1, -1);
    const int code = Einw_Settings().code;
    Einw_Copy_Name(values.name, f->name, 31);
    values.action_index = std::max(0, Action_Position(f->action));
    const std::vector<int>& types = offered.folder_types;
    const int type = code == 5 ? 2 : f->type;
    values.type_index = Type_Position(types, type);
    values.bridge_type = f->bridge_type;
    Fill_Action_List();
    Folder_List(f, f->action);
    values.parent_index = Folder_Position(f->parent);
    Text(10, 20, "Lastfallordnerbezeichnung", -1, 1);
    Add_Edit_Text_to_View_Area(area, 14, 48, values.name, 0, Black(), &on);
    Text(10, 85, "geh\x94rt zur Einwirkung");
    Add_Text_List_to_View_Area(area, 20, 105, action_entries.data(), 0, 26, int(action_entries.size()),
                               &values.action_index, &on);
    Text(10, 135, "in Lastfallordner");
    Add_Text_List_to_View_Area(area, 20, 155, folder_entries.data(), 0, 26, int(folder_entries.size()),
                               &values.parent_index, &on);
    Text(10, 190, "alle Elemente der n\x84" "chsten Ebene in diesem");
    Text(10, 205, "Ordner verhalten sich \x81" "berlagerungstechnisch");
    if (code == 5) {
        Text(20, 225, "br\x81" "ckenbauspezifisch");
    } else {
        Fill_Types(types, true);
        Add_Text_List_to_View_Area(area, 20, 225, type_entries.data(), 0, 22, int(type_entries.size()),
                                   &values.type_index, &on);
    }
    if (type == 2) {
        Text(10, 250, "und sind vom Typ");
        bridge_entries.clear();
        for (int k = 0; k <= 26; ++k) bridge_entries.push_back({Black(), Einw_Bridge_Type_Name(k)});
        Add_Text_List_to_View_Area(area, 20, 270, bridge_entries.data(), 0, 30, 27, &values.bridge_type, &on);
    }
    Text(10, 305, "Dieser Ordner entspricht einer Extremierung");
    Text(10, 320, "seiner Elemente und ist vom Typ");
    if (f->parent) {
        Folder_Picture(12, 326);
        Text(34, 337, Keep_Text("siehe " + std::string(Trim_Blanks(f->parent->name))));
    }
    else {
        Text(20, 337, "additiv");
    }
    End();
}

void Einw_Show_Imperfektion(EditorImperfektion* im) {
    Begin(EINW_PAGE_IMPERFEKTION);
    if (area < 0 || !im) return;
    EinwCurrent& c = Einw_Current();
    c.imperfection = im;
    c.delete_block = (c.flags & 0x8) || im->id == c.protected_ids[2];
    Set_Selected(-1, -1, im->id);
    values.number = im->number;
    Einw_Copy_Name(values.name, im->name, 24);
    values.imperfection_type = im->type;
    values.eigenform = im->eigenform;
    values.eigen_param = im->eigen_param;
    values.eccentricity = im->eccentricity;
    values.creep = im->creep;
    const int types = Einw_Settings().imperfection_types;
    manual_active = (types & 1) != 0;
    eigenvalue_active = (types & 2) != 0;
    eigen_active = im->type == 2;
    Heading("Imperfektion", "(Nummer und Bezeichnung)");
    Add_Float_to_View_Area(area, 14, 48, &values.number, "%4.0f", 0, Black(), &on);
    Add_Edit_Text_to_View_Area(area, 60, 48, values.name, 0, Black(), &on);
    Text(10, 85, "Imperfektionstyp");
    Add_Alternativ_Text_to_View_Area(area, 30, 105, "manuell", 0, Black(), 1, &values.imperfection_type, &manual_active);
    Add_Alternativ_Text_to_View_Area(area, 140, 105, "Eigenwert", 0, Black(), 2, &values.imperfection_type,
                                     &eigenvalue_active);
    const int ink = eigen_active ? Black() : Grey();
    Text(10, 140, "Knickform zur Ber\x81" "cksichtigung", ink);
    Text(10, 155, "des Kriechens im Stahlbetonbau", ink);
    Text(10, 180, "ausgew\x84hlte Eigenform  . . . . . .", ink, 2);
    Add_Float_to_View_Area(area, 214, 180, &values.eigenform, "%5.0f", 0, Black(), &eigen_active);
    Text(10, 200, "zus\x84tzliche Ausmitte f\x81r", ink, 2);
    Text(10, 215, "Knickfigur in m  . . . . . . . . . . .", ink, 2);
    Add_Float_to_View_Area(area, 214, 215, &values.eccentricity, "%5.2f", 0, Black(), &eigen_active);
    Text(10, 240, "Kriechzahl f\x81r Dauerlast . . . . . .", ink, 2);
    Add_Float_to_View_Area(area, 214, 240, &values.creep, "%5.2f", 0, Black(), &eigen_active);
    // The number of the beam whose related eccentricity the eigenvalue run takes.
    Text(10, 260, "Stab der bezogenen Ausmitte  . .", ink, 2);
    Add_Float_to_View_Area(area, 214, 260, &values.eigen_param, "%5.0f", 0, Black(), &eigen_active);
    Text(32, 292, "Lastfall", ink, 2);
    Text(102, 292, "Faktor", ink, 2);
    Text(178, 310, "Lastkollektiv, das", ink, 2);
    Text(178, 325, "die kriecherzeugende", ink, 2);
    Text(178, 340, "Dauerlast repr\x84sentiert", ink, 2);
    End();
    if (table) {
        // The sheet's table over the page, filled from the collective; typing into the row
        // after the last adds a row, emptying a load case removes its row.
        Clear_Tabel(table);
        for (int k = 0; k < im->row_count; ++k) {
            Fill_Doub_Column_of_Tabel(table, 1, double(im->rows[k].load_case));
            Fill_Doub_Column_of_Tabel(table, 2, im->rows[k].factor);
        }
        Einw_Redraw_Table();
    }
}

void Einw_Show_Unassigned_Folder(void) {
    Begin(EINW_PAGE_UNASSIGNED);
    if (area < 0) return;
    EinwCurrent& c = Einw_Current();
    c.without_action = 1;
    c.delete_block = 0;
    Set_Selected(-1, -1, -1);
    static const char* const lines[] = {"Dieser Ordner enth\x84lt Lastf\x84lle", "ohne Einwirkungszuordnung. Diese",
                                        "werden von den Nachweisen ignoriert.", "",
                                        "Klicken Sie auf das M\x81lleimersymbol,", "um den Ordner mit all seinen Last-",
                                        "f\x84llen zu l\x94schen. Bedenken Sie, dass", "dabei gegebenenfalls auch die den",
                                        "Lastf\x84llen zugeordneten Lastbilder", "verloren gehen."};
    Folder_Picture(240, 18);
    for (int k = 0; k < 10; ++k) Text(10, 30 + 16 * k, lines[k]);
    End();
}

void Einw_Show_Start(void) {
    Begin(EINW_PAGE_START);
    if (area < 0) return;
    EinwCurrent& c = Einw_Current();
    c.delete_block = 1;
    Set_Selected(-1, -1, -1);
    // Each paragraph in one face: the narrow one where a line of it would not fit the page
    // (the area's 283 pixels from x 10).
    auto paragraph = [](int y, std::initializer_list<const char*> lines) {
        int font = 0;
        for (const char* l : lines) font = std::max(font, Fitting_RFont(0, l, 283 - 10));
        for (const char* l : lines) Text(10, y, l, -1, font), y += 16;
    };
    paragraph(30, {"Klicken Sie auf den nebenstehend", "dargestellten Button, um eine",
                   "neue Einwirkung zu erzeugen."});
    // Up towards the button row (the new-action button).
    Arrow(250, 40, 250, 4);
    if (Einw_Actions().count) {
        paragraph(100, {"Klicken Sie im Baumfenster auf", "eine der bereits eingerichteten",
                        "Einwirkungen, um ihre Eigenschaften", "zu bearbeiten."});
        Arrow(200, 140, 4, 140); // to the tree on the left
    }
    End();
}

void Einw_Redraw_Page(void) {
    EinwCurrent& c = Einw_Current();
    switch (page) {
    case EINW_PAGE_ACTION: Einw_Show_Einwirkung(c.action); break;
    case EINW_PAGE_FOLDER: Einw_Show_Folder(c.folder); break;
    case EINW_PAGE_LASTFALL: Einw_Show_Lastfall(c.load_case); break;
    case EINW_PAGE_IMPERFEKTION: Einw_Show_Imperfektion(c.imperfection); break;
    case EINW_PAGE_UNASSIGNED: Einw_Show_Unassigned_Folder(); break;
    default: Einw_Show_Start(); break;
    }
}

int Einw_Page_Event(void) {
    // The control codes of the page's values, in the order of the page.
    auto check = [](auto& now, auto& before, int code) {
        if (now == before) return 0;
        before = now;
        return code;
    };
    auto check_name = [](int code) {
        if (!std::strcmp(values.name, seen.name)) return 0;
        std::memcpy(seen.name, values.name, sizeof seen.name);
        return code;
    };
    int code = 0;
    if (values.info) {
        code = values.info;
        values.info = seen.info = 0;
        return code;
    }
    switch (page) {
    case EINW_PAGE_ACTION:
        if ((code = check(values.number, seen.number, 19)) || (code = check_name(20)) ||
            (code = check(values.kind, seen.kind, 21)) || (code = check(values.subkind, seen.subkind, 22)) ||
            (code = check(values.fatigue, seen.fatigue, 23)) || (code = check(values.kled_auto, seen.kled_auto, 42)) ||
            (code = check(values.kled, seen.kled, 37)))
            return code;
        break;
    case EINW_PAGE_LASTFALL:
        if ((code = check(values.number, seen.number, 29)) || (code = check_name(30)) ||
            (code = check(values.none, seen.none, 32)) || (code = check(values.action_index, seen.action_index, 31)) ||
            (code = check(values.folder_index, seen.folder_index, 36)) ||
            (code = check(values.type_index, seen.type_index, 34)) || (code = check(values.group, seen.group, 35)))
            return code;
        break;
    case EINW_PAGE_FOLDER:
        if ((code = check_name(24)) || (code = check(values.action_index, seen.action_index, 25)) ||
            (code = check(values.parent_index, seen.parent_index, 27)) ||
            (code = check(values.type_index, seen.type_index, 26)) ||
            (code = check(values.bridge_type, seen.bridge_type, 28)))
            return code;
        break;
    case EINW_PAGE_IMPERFEKTION:
        if ((code = check(values.number, seen.number, 39)) || (code = check_name(40)) ||
            (code = check(values.imperfection_type, seen.imperfection_type, 41)) ||
            (code = check(values.eigenform, seen.eigenform, 44)) ||
            (code = check(values.eigen_param, seen.eigen_param, 44)) ||
            (code = check(values.eccentricity, seen.eccentricity, 45)) || (code = check(values.creep, seen.creep, 46)))
            return code;
        break;
    default:
        break;
    }
    return 0;
}

void Einw_Take_Table_Rows(void) {
    EditorImperfektion* im = Einw_Current().imperfection;
    if (page != EINW_PAGE_IMPERFEKTION || !table || !im) return;
    const int n = Inquire_Tabel_Length(table);
    std::free(im->rows);
    im->rows = nullptr;
    im->row_count = 0;
    if (n > 0) {
        // Without memory the imperfection keeps no collective.
        im->rows = static_cast<EditorImperfektionRow*>(std::calloc(size_t(n), sizeof(EditorImperfektionRow)));
        if (im->rows) {
            im->row_count = n;
            for (int k = 0; k < n; ++k)
                im->rows[k] = {int(Get_Doub_Column_of_Tabel(table, 1, k)), Get_Doub_Column_of_Tabel(table, 2, k)};
        }
    }
}

// ---- action page handlers ----

void Einw_Kind_Changed(void) {
    EditorEinwirkung* a = Einw_Current().action;
    if (!a || values.kind == a->kind) return;
    a->kind = values.kind;
    const int code = Einw_Settings().code;
    if (code <= 2 && (a->kind == 6 || a->kind == 7)) {
        static const char* const special[] = {"Sonderlasten sind der Untersuchung", "von Katastrophenzust\x84nden vorbehalten!", " ",
                                              "Werden Sonderlasten bei Lastkollektiven", "oder Extremalbildungsvorschriften auf-",
                                              "gef\x81hrt, so bewirken sie bei Anwendung", "der neuen Normen automatisch eine",
                                              "au\xe1" "ergew\x94hnliche Bemessungssituation!"};
        static const char* const quake[] = {"Erdbebenlasten sind der Untersuchung", "von Erdbeben vorbehalten!", " ",
                                            "Werden Erdbebenlasten bei Lastkollektiven", "oder Extremalbildungsvorschriften auf-",
                                            "gef\x81hrt, so bewirken sie bei Anwendung", "der neuen Normen automatisch eine",
                                            "Erdbebenbemessungssituation!"};
        Init_Message();
        Set_Message_Symbol(2, 0, 0, 0);
        for (const char* l : a->kind == 6 ? special : quake) Fill_Message(l);
        Show_Message();
    }
    if (a->kled_auto) a->kled = Einw_Auto_Kled(a);
    Einw_Show_Einwirkung(a);
}

void Einw_Subkind_Changed(void) {
    EditorEinwirkung* a = Einw_Current().action;
    if (!a || values.subkind == a->subkind) return;
    a->subkind = values.subkind;
    if (a->kled_auto) a->kled = Einw_Auto_Kled(a);
    Einw_Show_Einwirkung(a);
}

void Einw_Fatigue_Changed(void) {
    if (EditorEinwirkung* a = Einw_Current().action) a->fatigue = values.fatigue;
}

void Einw_Kled_Auto_Changed(void) {
    EditorEinwirkung* a = Einw_Current().action;
    if (!a) return;
    a->kled_auto = values.kled_auto;
    if (a->kled_auto) a->kled = Einw_Auto_Kled(a);
    Einw_Show_Einwirkung(a);
}

void Einw_Kled_Changed(void) {
    if (EditorEinwirkung* a = Einw_Current().action) a->kled = values.kled;
}

namespace {
void Note(const char* title, std::initializer_list<const char*> lines) {
    Init_Message();
    Set_Message_Title(title);
    for (const char* l : lines) Fill_Message(l);
    Show_Message();
}
} // namespace

void Einw_Fatigue_Note(void) {
    Note("Erm\x81" "dungsrelevanz nach Eurocode 2",
         {"Die Festlegung ist nur f\x81r den Erm\x81" "dungsnachweis", "nach Eurocode 2 (EN 1992-1) relevant!", " ",
          "Aktivieren Sie das Kontrollk\x84stchen, wenn die", "aktuell ausgew\x84hlte Einwirkung zu den zyklischen,",
          "zur Erm\x81" "dung f\x81hrenden Einwirkungen geh\x94rt."});
}

void Einw_Kled_Note(void) {
    Note("Klasse der Lasteinwirkungsdauer",
         {"Die Festlegung ist nur f\x81r den Tragf\x84higkeitsnachweis", "nach EC5 bzw. DIN 1052:2008-12 (Holzbau) relevant!",
          " ", "Ordnen Sie der aktuell ausgew\x84hlten Einwirkung die", "Klasse der Lasteinwirkungsdauer (KLED) zu."});
}

// ---- the two small sheets ----

namespace {
EinwCentre options_centre, names_centre;
} // namespace

bool Einw_Small_Sheet(EinwCentre& c, int w, int h, const char* title, int* left, int* top, int* right, int* bottom,
                      int actions) {
    if (c.x < 0) c.x = NPIXEL_X / 2, c.y = NPIXEL_Y / 2;
    *left = c.x - w / 2, *top = c.y - h / 2, *right = *left + w, *bottom = *top + h;
    Check_Prop_Sheet_Frames(left, top, right, bottom);
    return Define_Prop_Sheet(*left, *top, *right, *bottom, 1, 0, title, actions, 1) != 0;
}

int Einw_Run_Small(int view, int left, int right, int bottom, const char* help, EinwCentre& c,
                   void (*after_change)(void)) {
    Add_Single_Button_to_PS(left + 10, bottom - 30, 2, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS((left + right) / 2 - 10, bottom - 30, help);
    Add_Single_Button_to_PS(right - 32, bottom - 30, 1, 1, 0, SYMBOLIC_OK_RASTER, 0);
    Set_Windows_Break_Button(2);
    if (view >= 0) Activate_View_Area(view);
    Activate_Prop_Sheet();
    if (after_change) after_change();
    int ev;
    for (;;) {
        ev = Edit_Prop_Sheet();
        if (ev == 3 && view >= 0) {
            Run_View_Area(view);
            if (after_change) after_change();
            continue;
        }
        break;
    }
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    c.x += dx, c.y += dy;
    if (view >= 0) Close_View_Area(view);
    Undefine_Prop_Sheet();
    return ev == 1;
}


int Einw_Display_Options_Sheet(void) {
    int left, top, right, bottom;
    if (!Einw_Small_Sheet(options_centre, 254, 189, "Darstellungsoptionen", &left, &top, &right, &bottom)) return 0;
    int view = Init_View_Area(left + 4, top + 24, right - 4, bottom - 36, 0, 0);
    static std::vector<TextListEntry> entries;
    entries.clear();
    int chosen = 0;
    const std::vector<int>& codes = offered.codes;
    for (size_t k = 0; k < codes.size(); ++k) {
        entries.push_back({Black(), Einw_Code_Name(codes[k])});
        if (codes[k] == Einw_Settings().code) chosen = int(k);
    }
    if (view >= 0) {
        Set_View_Area_Frameflag(view, 0);
        Add_Text_to_View_Area(view, 10, 15, "Die Eigenschaften der Einwirkungen", 0, Black(), 0);
        Add_Text_to_View_Area(view, 10, 30, "werden dargestellt, wie sie nach", 0, Black(), 0);
        if (!entries.empty())
            Add_Text_List_to_View_Area(view, 20, 55, entries.data(), 0, 21, int(entries.size()), &chosen, &on);
        Add_Text_to_View_Area(view, 10, 85, "ber\x81" "cksichtigt werden.", 0, Black(), 0); // berücksichtigt
        Add_Escape_Area_to_PS(left + 4, top + 24, right - 4, bottom - 36, 1, 3);
    }
    if (!Einw_Run_Small(view, left, right, bottom, "XEINW_VIEW", options_centre)) return 0;
    Einw_Settings().code = chosen >= 0 && chosen < int(codes.size()) ? codes[size_t(chosen)] : 0;
    Einw_Set_Code_Labels();
    if (legend_hook) legend_hook(0);
    if (page == EINW_PAGE_ACTION) Einw_Redraw_Page();
    return 1;
}

void Einw_Shorten_Group_Name(int group, char* name) {
    std::string s = Trim_Blanks(name);
    Pop_RFont(0);
    for (;;) {
        std::string shown = std::string(1, char('A' + group)) + ": " + s;
        if (s.empty() || pxQTxX(shown.c_str(), -1) <= 250) break;
        s.pop_back();
    }
    Push_RFont();
    std::strcpy(name, s.c_str());
}

int Einw_Group_Names_Sheet(void) {
    int left, top, right, bottom;
    if (!Einw_Small_Sheet(names_centre, 386, 236, "Bezeichnungen der alternativen Gruppen", &left, &top, &right, &bottom))
        return 0;
    int view = Init_View_Area(left + 4, top + 24, right - 4, bottom - 36, 0, 0);
    static char names[10][41];
    static char letters[10][2];
    for (int g = 0; g < 10; ++g) {
        const char* full = Einw_Group_Name(g);
        Einw_Copy_Name(names[g], std::strlen(full) > 3 ? full + 3 : "", 40);
        letters[g][0] = char('A' + g), letters[g][1] = 0;
    }
    if (view >= 0) {
        Set_View_Area_Frameflag(view, 0);
        for (int g = 0; g < 10; ++g) {
            Add_Text_to_View_Area(view, 12, 18 + 16 * g, letters[g], 0, Black(), 0);
            Add_Edit_Text_to_View_Area(view, 34, 18 + 16 * g, names[g], 0, Black(), &on);
        }
        Add_Escape_Area_to_PS(left + 4, top + 24, right - 4, bottom - 36, 1, 3);
    }
    if (!Einw_Run_Small(view, left, right, bottom, "XEINW_ALTGROUPTEXT", names_centre)) return 0;
    for (int g = 0; g < 10; ++g) {
        char name[41];
        std::memcpy(name, names[g], sizeof name);
        Einw_Shorten_Group_Name(g, name);
        Einw_Set_Group_Name(g, name);
    }
    if (page == EINW_PAGE_LASTFALL) Einw_Redraw_Page();
    return 1;
}
