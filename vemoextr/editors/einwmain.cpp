// The actions editor's main sheet: tree, pages, sixteen buttons and the event loop.
#include "vemoextr/editors/einwmain.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "vemoextr/editors/einwcheck.h"
#include "vemoextr/editors/einwdelete.h"
#include "vemoextr/editors/einwedit.h"
#include "vemoextr/editors/einwpages.h"
#include "vemoextr/editors/einwscheme.h"
#include "vemoextr/editors/einwtree.h"
#include "vemoextr/loads/lkassist.h"
#include "vemoextr/editors/nchwedit.h"
#include "vemoextr/dialog/textinput.h"
#include "vemoextr/dialog/usercomment.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemoextr/dialog/viewloop.h"
#include "vemogrft/treeview.h"
#include "vemogrft/widgets.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

namespace {

constexpr int kWidth = 630, kHeight = 530;
constexpr int kPageCode = 43; // clicks in the page area (a code the buttons and pages leave free)
constexpr int kTreeCode = 48;

Einw_Editor_Args args;
EinwDefaults defaults = {11, 1, 1, 0};
int centre_x = -1, centre_y = -1;
int corner_x = 0, corner_y = 0;
int shown_dx = 0, shown_dy = 0; // the displacement the tree was last placed for
bool eigen_hint_shown = false;
int opening_colours[5];

// The buttons: x offset, event code, tool tip.
struct Button_Def {
    int x, code;
    const char* tip;
};
const Button_Def button_defs[16] = {
    {11, 1, "speichern und laden"},
    {47, 2, "eine neue\nEinwirkung\nhinzuf\x81gen"},
    {83, 7, "einen neuen\nLastfallordner\nhinzuf\x81gen"},
    {119, 3, "einen neuen\nLastfall\nhinzuf\x81gen"},
    {155, 4, "eine neue\nImperfektion\nhinzuf\x81gen"},
    {202, 18, "benutzerdefinierte\nAnmerkungen"},
    {238, 5, "Objekt l\x94schen"},
    {284, 17, "Darstellungseigenschaften\nder Einwirkungsattribute"},
    {320, 8, "aktuelle\nLastfalleigenschaften\nim \x9a" "berblick"},
    {356, 6, "Objekte neu\ndurchnumerieren"},
    {392, 14, "Bezeichnungen der\nalternativen\nLastfallgruppen\nbearbeiten"},
    {428, 9, "Zustand \x81" "berpr\x81" "fen"},
    {476, 10, "Bearbeitung\nabbrechen"},
    {512, 11, "Hilfe"},
    {548, 12, "Bearbeitung\nbeenden"},
    {585, 13, "Lastf\x84lle importieren"},
};
int button_handle[64]; // by event code

// Icons of our own, 32 x 25, one bit: a shape per button.
unsigned char icon_bits[16][4 * 25];
PSButtonImage icons[16];

void Make_Icons() {
    static bool made = false;
    if (made) return;
    made = true;
    for (int b = 0; b < 16; ++b) {
        unsigned char* bits = icon_bits[b];
        std::memset(bits, 0, 4 * 25);
        auto set = [&](int x, int y) {
            if (x >= 0 && x < 32 && y >= 0 && y < 25) bits[y * 4 + x / 8] |= (unsigned char)(0x80 >> (x % 8));
        };
        auto line = [&](int x0, int y0, int x1, int y1) {
            int n = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
            for (int k = 0; k <= n; ++k) set(x0 + (x1 - x0) * k / std::max(1, n), y0 + (y1 - y0) * k / std::max(1, n));
        };
        const int code = button_defs[b].code;
        // New objects: a plus sign and the picture of the kind.
        int kind = code == 2 ? EINW_ITEM_ACTION : code == 7 ? EINW_ITEM_FOLDER : code == 3 ? EINW_ITEM_LASTFALL
                 : code == 4 ? EINW_ITEM_IMPERFEKTION : -1;
        if (kind >= 0) {
            const TreeViewImage* im = Einw_Tree_Pictures()[kind];
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x)
                    if (im->bits[y * 2 + x / 8] & (0x80 >> (x % 8))) set(14 + x, 5 + y);
            line(2, 12, 10, 12), line(6, 8, 6, 16);
        } else {
            switch (code) {
            case 5: line(6, 4, 26, 20), line(6, 20, 26, 4); break;            // delete
            case 10: line(8, 5, 24, 19), line(8, 19, 24, 5), line(9, 5, 25, 19); break; // cancel
            case 12: line(6, 12, 12, 19), line(12, 19, 26, 4), line(7, 12, 13, 19); break; // finish
            case 11: line(12, 6, 20, 6), line(20, 6, 20, 12), line(20, 12, 16, 14), line(16, 14, 16, 17), set(16, 20); break;
            default:
                // Bars: as many as the button's place in the row, so that each face differs.
                for (int k = 0; k <= b % 6; ++k) line(4, 3 + 3 * k, 27, 3 + 3 * k);
                line(4 + 2 * b, 22, 27, 22);
                break;
            }
        }
        icons[b] = {32, 25, 4, bits};
    }
}

EditorEinwirkung* Action_At_Position(int position) {
    return position >= 0 ? Einw_Einwirkung_At(position) : nullptr;
}

int Highest_Number_Plus_One(int kind) {
    int h = 0;
    if (kind == 0)
        for (EditorEinwirkung* a = Einw_Actions().head; a; a = a->next) h = std::max(h, a->number);
    if (kind == 1)
        for (EditorLastfall* l = Einw_Lastfaelle().head; l; l = l->next) h = std::max(h, l->number);
    if (kind == 2)
        for (EditorImperfektion* i = Einw_Imperfektionen().head; i; i = i->next) h = std::max(h, i->number);
    return h + 1;
}

bool Offered(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

void Refresh_Tree() {
    TreeView* t = Einw_Tree_View();
    if (!t) return;
    Einw_Clear_Tree(0);
    Einw_Build_Tree(0);
    redrawTreeView(t);
}

// Shows the page of a tree item, chosen by the item's kind.
void Show_Item(TreeViewItem* item) {
    TreeViewData* d = Einw_Item_Data(item);
    Einw_Current().without_action = 0;
    if (!d) {
        Einw_Show_Start();
        return;
    }
    switch (d->kind) {
    case EINW_ITEM_ACTION: Einw_Show_Einwirkung(static_cast<EditorEinwirkung*>(d->record)); break;
    case EINW_ITEM_LASTFALL:
    case EINW_ITEM_LOOSE_LASTFALL:
    case EINW_ITEM_HOST_LASTFALL: Einw_Show_Lastfall(static_cast<EditorLastfall*>(d->record)); break;
    case EINW_ITEM_IMPERFEKTION: Einw_Show_Imperfektion(static_cast<EditorImperfektion*>(d->record)); break;
    case EINW_ITEM_FOLDER: Einw_Show_Folder(static_cast<EditorLastfallordner*>(d->record)); break;
    case EINW_ITEM_WITHOUT_ACTION: Einw_Show_Unassigned_Folder(); break;
    default: Einw_Show_Start(); break;
    }
}

int Tree_Event(TreeView* view, TreeViewItem* item, int event, TreeViewData* d) {
    if (!(event & (TREEVIEW_EV_SELECT | TREEVIEW_EV_TOGGLE))) return 0;
    if ((event & TREEVIEW_EV_TOGGLE) && d && d->record) {
        int state = (d->flags & TREEVIEW_OPEN) ? 0 : 2;
        if (d->kind == EINW_ITEM_ACTION) static_cast<EditorEinwirkung*>(d->record)->tree_state = state;
        if (d->kind == EINW_ITEM_FOLDER) static_cast<EditorLastfallordner*>(d->record)->open_state = state;
    }
    Default_TreeView_Event(view, item, event);
    setTreeViewSelection(view, item);
    Show_Item(item);
    return 1;
}

// After a change that affects the tree: the tree anew, the object's item shown, its page.
void Refresh_And_Show(int kind, void* record) {
    Refresh_Tree();
    switch (kind) {
    case 0: Einw_Show_Einwirkung(static_cast<EditorEinwirkung*>(record)); break;
    case 1: Einw_Show_Folder(static_cast<EditorLastfallordner*>(record)); break;
    case 2: Einw_Show_Lastfall(static_cast<EditorLastfall*>(record)); break;
    case 3: Einw_Show_Imperfektion(static_cast<EditorImperfektion*>(record)); break;
    default: Einw_Show_Start(); break;
    }
    // The page set the selected identifiers: select its item in the tree.
    Refresh_Tree();
}

void Message(const char* title, std::initializer_list<const char*> lines, int symbol = 0) {
    Init_Message();
    if (title) Set_Message_Title(title);
    if (symbol) Set_Message_Symbol(symbol, 0, 0, 0);
    for (const char* l : lines) Fill_Message(l);
    Show_Message();
}

// The changes the user made on the page, each handed to its control's event.
void Take_Page_Changes() {
    for (int k = 0; k < 64; ++k) { // one change per control at most
        int changed = Einw_Page_Event();
        if (!changed) break;
        Einw_Main_Event(changed);
    }
}

// A new object's page opens with the cursor in its name field.
void Open_Name_Field() {
    if (Einw_Open_Name_Field()) Take_Page_Changes();
}

void New_Action() {
    EditorEinwirkung* a = Einw_New_Einwirkung();
    if (!a) return;
    a->id = ++Einw_Actions().id_counter;
    a->number = Highest_Number_Plus_One(0);
    Einw_Copy_Name(a->name, "neue Einwirkung", 24);
    a->kind = Einw_Actions().count == 1 ? 1 : 2;
    a->subkind = defaults.subkind;
    a->tree_state = 2;
    Refresh_And_Show(0, a);
    Open_Name_Field();
}

void New_Lastfall() {
    EinwCurrent& c = Einw_Current();
    EditorEinwirkung* action = nullptr;
    EditorLastfallordner* folder = nullptr;
    if (c.action) action = c.action;
    else if (c.load_case) action = c.load_case->action, folder = c.load_case->folder;
    else if (c.folder) action = c.folder->action, folder = c.folder;
    EditorLastfall* l = Einw_New_Lastfall();
    if (!l) return;
    l->id = ++Einw_Lastfaelle().id_counter;
    l->number = Highest_Number_Plus_One(1);
    Einw_Copy_Name(l->name, "neuer Lastfall", 24);
    l->action = action;
    l->folder = folder;
    const std::vector<int>& types = Einw_Offered().lastfall_types;
    l->type = Offered(types, defaults.lastfall_type) ? defaults.lastfall_type : types.empty() ? -1 : types[0];
    l->group = l->type == 2 ? defaults.group : 1;
    defaults.lastfall_type = l->type;
    defaults.group = l->group;
    if (Einw_Settings().load_image_hook) l->has_loads = Einw_Settings().load_image_hook(l->id);
    Refresh_And_Show(2, l);
    Open_Name_Field();
}

void New_Imperfektion() {
    EditorImperfektion* im = Einw_New_Imperfektion();
    if (!im) return;
    im->id = ++Einw_Imperfektionen().id_counter;
    im->number = Highest_Number_Plus_One(2);
    Einw_Copy_Name(im->name, "neue Imperfektion", 24);
    im->type = 1;
    im->eccentricity = 0;
    im->creep = 2.5;
    im->eigenform = 1;
    Refresh_And_Show(3, im);
    Open_Name_Field();
}

void New_Folder() {
    if (!Einw_Actions().count) {
        Message(nullptr, {"Erzeugen Sie bitte zun\x84" "chst eine Einwirkung"}); // zunächst
        return;
    }
    EinwCurrent& c = Einw_Current();
    EditorEinwirkung* action = Einw_Actions().head;
    EditorLastfallordner* parent = nullptr;
    if (c.action) action = c.action;
    else if (c.folder) action = c.folder->action, parent = c.folder;
    else if (c.load_case) action = c.load_case->action, parent = c.load_case->folder;
    EditorLastfallordner* f = Einw_New_Lastfallordner();
    if (!f) return;
    Einw_Copy_Name(f->name, "Ordner f\x81r Lastf\x84lle", 31); // Ordner für Lastfälle
    f->action = action;
    f->parent = parent;
    const std::vector<int>& types = Einw_Offered().folder_types;
    if (Einw_Settings().code == 5) f->type = 2;
    else f->type = Offered(types, defaults.folder_type) ? defaults.folder_type : types.empty() ? -1 : types[0];
    f->bridge_type = 0;
    f->open_state = 2;
    Refresh_And_Show(1, f);
    Open_Name_Field();
}

// Number fields: 0 or less resets the field; the same number changes nothing.
template <class T> void Renumber(T* object, void (*sort)()) {
    if (!object) return;
    double v = Einw_Page_Values().number;
    if (int(v) == object->number && v == double(object->number)) return;
    if (v <= 0) {
        Einw_Redraw_Page();
        return;
    }
    object->number = int(v);
    sort();
    Refresh_Tree();
    Einw_Redraw_Page();
}

void Sort_Imperfektionen() {
    auto& l = Einw_Imperfektionen();
    Einw_Sort_List_By_Number(l.head, l.tail);
}

void Rename(char* name, int width) {
    char typed[32];
    Einw_Copy_Name(typed, Einw_Page_Values().name, width);
    if (!std::strcmp(typed, name)) return;
    Einw_Replace_Apostrophes(typed);
    std::memcpy(name, typed, size_t(width) + 1);
    Refresh_Tree();
    Einw_Redraw_Page();
}

void Key_Event() {
    int key = hitkey() != -1 ? getkey() : -1;
    if (key == 339) {
        Einw_Main_Event(5);
    } else if (key == 328 || key == 336) {
        Editor_Tree_Step(Einw_Tree_View(), key == 336 ? 1 : -1, Show_Item);
    }
}

void Annotations() {
    const EinwSettings& st = Einw_Settings();
    EinwCurrent& c = Einw_Current();
    char title[160];
    char** text = nullptr;
    if (c.action && st.comments[0]) {
        std::snprintf(title, sizeof title, "Anmerkungen zur Einwirkung %d: %s", c.action->number, Trim_Blanks(c.action->name));
        text = &c.action->text;
    } else if (c.folder && st.comments[1]) {
        std::snprintf(title, sizeof title, "Anmerkungen zum Lastfallordner %s", Trim_Blanks(c.folder->name));
        text = &c.folder->text;
    } else if (c.load_case && st.comments[2]) {
        std::snprintf(title, sizeof title, "Anmerkungen zum Lastfall %d: %s", c.load_case->number, Trim_Blanks(c.load_case->name));
        text = &c.load_case->text;
    } else if (c.imperfection && st.comments[3]) {
        std::snprintf(title, sizeof title, "Anmerkungen zur Imperfektion %d: %s", c.imperfection->number,
                      Trim_Blanks(c.imperfection->name));
        text = &c.imperfection->text;
    }
    if (text) *text = Edit_User_Comment(*text, title);
}

void Eigen_Hint() {
    Message(nullptr, {"Hinweis zum Imperfektionstyp \"Eigenwert\" bei Stahlbetonnachweisen:", " ",
                      "Beim Imperfektionstyp \"Eigenwert\" wird eine Vorverformung ermittelt,",
                      "mit der die Auswirkung des Kriechens beim Knicknachweis ber\x81" "cksichtigt",
                      "werden kann. Wir empfehlen stattdessen, Kriechen \x81" "ber die Modifikation",
                      "der Spannungs-Dehnungslinie (entspr. EC 2, 3.1.4) zu ber\x81" "cksichtigen.", " ",
                      "Zur Aktivierung siehe Stabbezogene Bemessungsoptionen, Register Eurocode 2,",
                      "Schalttafel \"Kriechen und Schwinden\". Diese gilt dann auch f\x81r die",
                      "Gebrauchtstauglichkeitsnachweise und ber\x81" "cksichtigt zudem den Schwindeinfluss.", " ",
                      "Auf keinen Fall sollten beide Ans\x84tze gleichzeitig verwendet werden!"});
}

void Refresh_Buttons() {
    const EinwCurrent& c = Einw_Current();
    const EinwSettings& st = Einw_Settings();
    const int flags = c.flags;
    auto set = [](int code, bool active) {
        if (button_handle[code]) Change_Activity_PS(button_handle[code], active ? 1 : -1);
    };
    bool lc = !(flags & 0x4);
    if (lc && (flags & 0x80)) lc = c.action || c.load_case || c.folder;
    set(3, lc);
    set(7, !(flags & 0x400));
    set(5, !c.delete_block);
    const int lcs = Einw_Lastfaelle().count;
    set(8, lcs > 0);
    set(9, lcs > 0);
    set(6, lcs > 0 || Einw_Actions().count > 0 || Einw_Imperfektionen().count > 0);
    set(18, (c.action && st.comments[0]) || (c.folder && st.comments[1]) || (c.load_case && st.comments[2]) ||
                (c.imperfection && st.comments[3]));
}

// Follows a sheet move: the tree window shifts by the displacement.
void Follow_Move() {
    Editor_Tree_Follow_Move(Einw_Tree_View(), &shown_dx, &shown_dy);
}

int result = 0;

} // namespace

EinwDefaults& Einw_Defaults(void) {
    return defaults;
}

int Einw_Main_Button(int code) {
    return code >= 0 && code < 64 ? button_handle[code] : 0;
}

void Einw_Main_Corner(int* x, int* y) {
    if (x) *x = corner_x;
    if (y) *y = corner_y;
}

int Einw_Main_Event(int code) {
    EinwCurrent& c = Einw_Current();
    EinwPageValues& v = Einw_Page_Values();
    const EinwOffered& off = Einw_Offered();
    switch (code) {
    case 1: Einw_Load_Scheme_Sheet(); break;
    case 2: New_Action(); break;
    case 3: New_Lastfall(); break;
    case 4: New_Imperfektion(); break;
    case 7: New_Folder(); break;
    case 5: {
        EinwShow show{-1, nullptr};
        if (Einw_Delete_Current(&show)) Refresh_And_Show(show.kind, show.record);
        break;
    }
    case 6:
        if (Einw_Renumber_Sheet()) {
            Refresh_Tree();
            Einw_Redraw_Page();
        }
        break;
    case 8: Einw_Overview_Sheet(); break;
    case 9: Einw_Check_Sheet(); break;
    case 10:
        result = 0;
        return 1;
    case 11: Helpview(Einw_Settings().help_id); break;
    case 12:
        result = 1;
        return 1;
    case 13:
        if (Einw_Settings().import_source) {
            reinterpret_cast<void (*)()>(Einw_Settings().import_source)();
            Refresh_Tree();
        }
        break;
    case 14: Einw_Group_Names_Sheet(); break;
    case 15: Follow_Move(); break;
    case 16: Key_Event(); break;
    case 17: Einw_Display_Options_Sheet(); break;
    case 18: Annotations(); break;
    case 19: Renumber(c.action, Einw_Sort_Einwirkungen); break;
    case 29: Renumber(c.load_case, Einw_Sort_Lastfaelle); break;
    case 39: Renumber(c.imperfection, Sort_Imperfektionen); break;
    case 20: if (c.action) Rename(c.action->name, 24); break;
    case 24: if (c.folder) Rename(c.folder->name, 31); break;
    case 30: if (c.load_case) Rename(c.load_case->name, 24); break;
    case 40: if (c.imperfection) Rename(c.imperfection->name, 24); break;
    case 21: Einw_Kind_Changed(); break;
    case 22: Einw_Subkind_Changed(); if (c.action) defaults.subkind = c.action->subkind; break;
    case 23: Einw_Fatigue_Changed(); break;
    case 33: Einw_Fatigue_Note(); break;
    case 37: Einw_Kled_Changed(); break;
    case 38: Einw_Kled_Note(); break;
    case 42: Einw_Kled_Auto_Changed(); break;
    case 25:
        if (EditorLastfallordner* f = c.folder) {
            EditorEinwirkung* a = Action_At_Position(v.action_index);
            if (a && a != f->action) {
                f->action = a;
                Einw_Propagate_Folder_Action(f);
                f->parent = nullptr;
                Refresh_And_Show(1, f);
            }
        }
        break;
    case 26:
        if (EditorLastfallordner* f = c.folder) {
            int i = v.type_index;
            f->type = i >= 0 && i < int(off.folder_types.size()) ? off.folder_types[size_t(i)] : 0;
            defaults.folder_type = f->type;
            Einw_Redraw_Page();
        }
        break;
    case 27:
        if (EditorLastfallordner* f = c.folder) {
            EditorLastfallordner* p = Einw_Folder_List_Entry(v.parent_index);
            if (p != f->parent && !Einw_Folder_Within(p, f)) {
                f->parent = p;
                Refresh_And_Show(1, f);
            }
        }
        break;
    case 28: if (c.folder) c.folder->bridge_type = v.bridge_type; break;
    case 31:
        if (EditorLastfall* l = c.load_case) {
            EditorEinwirkung* a = Action_At_Position(v.action_index);
            if (a && a != l->action) {
                l->action = a;
                l->folder = nullptr;
                Refresh_And_Show(2, l);
            }
        }
        break;
    case 32:
        if (EditorLastfall* l = c.load_case) {
            if (v.none) {
                // The list keeps showing the former action; clearing the box takes it again.
                l->action = nullptr;
                l->folder = nullptr;
                Message("Warnung", {"Ein Lastfall ohne", "Einwirkungszuordnung", "kann bei den Nachweisen",
                                    "nicht ber\x81" "cksichtigt werden!"});
            } else {
                l->action = Action_At_Position(v.action_index);
            }
            const int keep = v.action_index;
            Refresh_And_Show(2, l);
            v.action_index = keep;
            Einw_Page_Event(); // the kept position is the list's, not a change
        }
        break;
    case 34:
        if (EditorLastfall* l = c.load_case) {
            int i = v.type_index;
            l->type = i >= 0 && i < int(off.lastfall_types.size()) ? off.lastfall_types[size_t(i)] : 0;
            defaults.lastfall_type = l->type;
            Einw_Redraw_Page();
        }
        break;
    case 35:
        if (c.load_case) c.load_case->group = v.group, defaults.group = v.group;
        break;
    case 36:
        if (EditorLastfall* l = c.load_case) {
            EditorLastfallordner* f = Einw_Folder_List_Entry(v.folder_index);
            if (f != l->folder) {
                l->folder = f;
                Refresh_And_Show(2, l);
            }
        }
        break;
    case 41:
        if (EditorImperfektion* im = c.imperfection) {
            im->type = v.imperfection_type;
            if (im->type == 2 && !eigen_hint_shown) {
                eigen_hint_shown = true;
                Eigen_Hint();
            }
            Einw_Redraw_Page();
        }
        break;
    case 44: // the eigenform or the beam of the related eccentricity
        if (c.imperfection) {
            c.imperfection->eigenform = int(v.eigenform);
            c.imperfection->eigen_param = int(v.eigen_param);
        }
        break;
    case 45: if (c.imperfection) c.imperfection->eccentricity = v.eccentricity; break;
    case 46: if (c.imperfection) c.imperfection->creep = v.creep; break;
    case 47: Einw_Take_Table_Rows(); break;
    case kPageCode:
        if (hitkey() != -1 && !M_LEFT) {
            Key_Event();
            break;
        }
        Run_View_Area(Einw_Page_Area());
        Einw_Redraw_Table();
        Take_Page_Changes();
        break;
    default:
        if (code >= kTreeCode) {
            if (hitkey() != -1 && !M_LEFT) Key_Event();
            else updateTreeView(Einw_Tree_View(), code);
        }
        break;
    }
    return 0;
}

int Einw_Main_Sheet(Einw_Editor_Args* given) {
    // 1. The record or the defaults; the offered lists; the current code.
    args = given ? *given : Einw_Editor_Args{0, -1, -1, -1, -1, -1, -1, 0, nullptr, 0, nullptr, 0, nullptr};
    EinwSettings& st = Einw_Settings();
    st.selected[0] = args.action_id, st.selected[1] = args.lastfall_id, st.selected[2] = args.imperfektion_id;
    EinwOffered& off = Einw_Offered();
    auto list = [](int flag, int count, const int32_t* items, std::vector<int> fallback) {
        if (!(args.flags & flag)) return fallback;
        std::vector<int> out;
        for (int k = 0; items && k < count; ++k) out.push_back(items[k]);
        return out;
    };
    off.codes = list(0x20, args.code_count, args.codes, {0, 1, 2, 3, 4, 5});
    off.lastfall_types = list(0x40, args.lastfall_type_count, args.lastfall_types, {1, 2});
    off.folder_types = list(0x800, args.folder_type_count, args.folder_types, {0, 1, 2});
    if (!Offered(off.codes, st.code) && !off.codes.empty()) st.code = off.codes[0];
    Einw_Reset_Current();
    EinwCurrent& c = Einw_Current();
    c.flags = args.flags;
    if (args.flags & 0x200)
        c.protected_ids[0] = args.protected_action, c.protected_ids[1] = args.protected_lastfall,
        c.protected_ids[2] = args.protected_imperfektion;
    Einw_Set_Code_Labels();
    Make_Icons();

    // 2. The sheet.
    int keep_buffer = pxBuff(-1);
    if (centre_x < 0) centre_x = NPIXEL_X / 2, centre_y = NPIXEL_Y / 2;
    int left, top, right, bottom;
    if (args.flags & 0x1000) {
        pxFgc(Nearest_RGB_Color(212, 208, 200));
        pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        left = 0, top = -30, right = NPIXEL_X - 1, bottom = NPIXEL_Y - 1;
    } else {
        left = centre_x - kWidth / 2, top = centre_y - kHeight / 2;
        right = left + kWidth - 1, bottom = top + kHeight - 1;
        Check_Prop_Sheet_Frames(&left, &top, &right, &bottom);
    }
    if (!Define_Prop_Sheet(left, top, right, bottom, 1, 1, "Verwaltung der Einwirkungen", 48, 1)) {
        pxBuff(keep_buffer);
        return 0;
    }
    corner_x = left, corner_y = top;
    shown_dx = shown_dy = 0;
    // 3. The page frame.
    Draw_Funny_Area_to_PS(2, left + 333, top + 71, left + 619, top + 520, 0);
    // 4. The buttons.
    std::memset(button_handle, 0, sizeof button_handle);
    for (const Button_Def& b : button_defs) {
        if (b.code == 13 && !st.import_source) continue;
        bool active = true;
        switch (b.code) {
        case 1: active = !(args.flags & 0x1); break;
        case 2: active = !(args.flags & 0x2); break;
        case 7: active = !(args.flags & 0x400); break;
        case 3: active = !(args.flags & 0x4); break;
        case 4: active = !(args.flags & 0x8) && (st.imperfection_types & 3); break;
        case 18: active = false; break;
        case 17: active = off.codes.size() >= 2; break;
        }
        int h = Add_Single_Button_to_PS(left + b.x, top + 38, b.code, active ? 1 : -1, 0, &icons[&b - button_defs], 0);
        button_handle[b.code] = h;
        Reset_Sheet_Button(h, 0, b.tip);
    }
    // 5. The pages.
    Einw_Add_Pages(left + 335, top + 73, left + 617, top + 518);
    Einw_Add_Imperfection_Table(left + 335 + 10, top + 73 + 300);
    Add_Escape_Area_to_PS(left + 335, top + 73, left + 617, top + 518, 1, kPageCode);
    // 8. The sheet's codes.
    Set_Windows_Break_Button(10);
    Set_MoveButton_ReturnCode(15);
    Set_KeyboardBreakEvent_to_PS(16);
    Set_ShortKeyOK_Returnvalue(12);
    Activate_Prop_Sheet();
    // 6. The tree.
    Einw_Build_Tree(1);
    if (TreeView* t = Einw_Tree_View()) {
        getTreeViewColours(t, opening_colours);
        int colours[5];
        std::memcpy(colours, opening_colours, sizeof colours);
        colours[0] = Nearest_RGB_Color(255, 251, 240);
        setTreeViewColours(t, colours);
        activateTreeView(t, left + 11, top + 71, left + 324, bottom - 10, Tree_Event, kTreeCode);
    }
    // 7. The load cases' has-loads values.
    if (st.load_image_hook) Einw_Update_Has_Loads();
    pxBuff(keep_buffer);
    // 10. The page of the selected item.
    TreeView* t = Einw_Tree_View();
    TreeViewItem* sel = t ? getTreeViewSelection(t) : nullptr;
    if (sel) Show_Item(sel);
    else Einw_Show_Start();
    // 9. The hint on verifications already defined.
    if (Nchw_Count() > 0) {
        static const char* const lines[] = {"Wenn Sie bei den Einwirkungen und", "Lastf\x84llen strukturelle oder inhaltliche",
                                            "\x8e" "nderungen vornehmen, sollten Sie die", "Extremalbildungsvorschriften und",
                                            "Lastkollektive der bereits beschriebenen", "Nachweise \x81" "berpr\x81" "fen."};
        // Within the page's inner edge: the heading and the lines each in the narrow face
        // where 8 pixels a letter would run over it (the lines all in one).
        const char* const bold = "Es sind bereits Nachweise definiert!";
        const int room = 617 - 345 + 1;
        int font = 0;
        for (const char* l : lines) font = std::max(font, Fitting_RFont(0, l, room));
        pxFgc(Nearest_RGB_Color(0, 0, 0));
        Pop_RFont(Fitting_RFont(1, bold, room));
        pxText(left + 345, top + 395, bold, -1);
        Push_RFont();
        Pop_RFont(font);
        for (int k = 0; k < 6; ++k) pxText(left + 345, top + 412 + 15 * k, lines[k], -1);
        Push_RFont();
        pxFlsh();
    }
    // 11. Without any action the structuring assistant may create a basic structure.
    if (Einw_Actions().count == 0) {
        Lkassist_Structuring_Assistant();
        Einw_Set_Code_Labels();
    }
    // 12. The automatic load-duration classes.
    Einw_Update_Kled();

    result = 0;
    for (;;) {
        Refresh_Buttons();
        int ev = Edit_Prop_Sheet();
        if (Einw_Main_Event(ev)) break;
    }
    // Leaving.
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    if (!(args.flags & 0x1000)) centre_x = left + kWidth / 2 + dx, centre_y = top + kHeight / 2 + dy;
    Einw_Check_Limit();
    Einw_Clear_Tree(0);
    if (TreeView* tv = Einw_Tree_View()) setTreeViewColours(tv, opening_colours);
    Einw_Close_Pages();
    Undefine_Prop_Sheet();
    if (result == 1 && given) {
        given->action_id = st.selected[0];
        given->lastfall_id = st.selected[1];
        given->imperfektion_id = st.selected[2];
    }
    Einw_Reset_Current();
    return result;
}

int Einw_Main_Sheet_Default(void) {
    return Einw_Main_Sheet(nullptr);
}
