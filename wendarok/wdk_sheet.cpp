// wendarok's main selection sheet, the take-over sheet and the save/load sheet.
#include "wendarok/wdk_sheet.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "workfile.h"
#include "talmurix/viewmodel/tlx_objtree.h"
#include "vemogrft/treeview.h"
#include "vemogrft/widgets.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/store.h"
#include "vemowin/ui.h"
#include "wendarok/wdk_icons.h"
#include "wendarok/wdk_main.h"
#include "zor/zor_select.h"
#include "zor/zor_selfiles.h"
#include "zor/zor_trees.h"

Selection_Sheet_State Selection_Sheet;

namespace {

enum : int {
    Code_Ok = 1, Code_Cancel, Code_Save, Code_Properties, Code_Preview, Code_Right,
    Code_View = 21,  // the three views take 21, 22 and 23
};

Selection_Sheet_State& St = Selection_Sheet;

// The platform's small raster font (6 pixels a character, the normal one 8).
const int Small_Font = 2;

// Width in pixels of a text in a raster font.
int Text_Width(const char* text, int font) {
    Pop_RFont(font);
    const int w = pxQTxX(text, -1);
    Push_RFont();
    return w;
}

// The help lines as the sheet shows them within room pixels: each in the normal font where it
// fits so, else in the small font; where one is wider even in the small font, the words of both
// flow over the lines in the small font, each line as full as the room allows.
struct Help_Text {
    std::vector<std::string> lines;
    int font = 0;
};
Help_Text Help_Lines(const char* const help[2], int room) {
    Help_Text out;
    out.font = Text_Width(help[0], 0) <= room && Text_Width(help[1], 0) <= room ? 0 : Small_Font;
    if (Text_Width(help[0], out.font) <= room && Text_Width(help[1], out.font) <= room) {
        out.lines = {help[0], help[1]};
        return out;
    }
    std::string line;
    for (const char* text : {help[0], help[1]})
        for (const char* p = text; *p;) {
            while (*p == ' ') ++p;
            const char* end = std::strchr(p, ' ');
            if (!end) end = p + std::strlen(p);
            if (end == p) break;
            const std::string word(p, end);
            const std::string longer = line.empty() ? word : line + " " + word;
            if (!line.empty() && Text_Width(longer.c_str(), out.font) > room) {
                out.lines.push_back(line);
                line = word;
            } else {
                line = longer;
            }
            p = end;
        }
    if (!line.empty()) out.lines.push_back(line);
    return out;
}

ObjectTree* Tree_Of_View(int v) {
    ObjectTree* t = v == 0 ? Results_Tree_Of(St.list) : v == 1 ? St.tablesTree : St.objectTree;
    return t ? t : St.empty[v];
}

ObjectTreeNode* Node_Of(TreeViewData* data) {
    return data ? static_cast<ObjectTreeNode*>(data->user) : nullptr;
}

void Refresh_All() { St.refresh[0] = St.refresh[1] = St.refresh[2] = 1; }

void Nothing_Current() {
    St.entry = nullptr;
    St.table = nullptr;
    St.tablesTree = nullptr;
    St.objectTree = nullptr;
}

void Store_Trees() {
    Store_Entry_States(Results_Tree_Of(St.list));
    Take_Over_Table_Selection(St.list, St.tablesTree, St.entry);
    Take_Over_Object_Selection(St.list, St.objectTree, St.entry, St.table);
}

const SelEntry* Top_Group(const SelEntry* e) {
    while (e->parent) e = e->parent;
    return e;
}

// The title of the tables tree's first element for the entry.
void Entry_Title(const SelEntry* e, char* out, size_t size) {
    const bool special = (e->idWord & (Sel_Group_Flag | Sel_Automatic_Flag)) != 0;
    char title[260];
    if (!special && e->entryType <= 1000 && e->number > 0) {
        char number[140];
        std::snprintf(number, sizeof number, "%d: %s", e->number, e->name);
        if (e->kind)
            std::snprintf(title, sizeof title, "%s%s%s", e->kind->name, " ", number);
        else
            std::snprintf(title, sizeof title, "%s", number);
    } else {
        std::snprintf(title, sizeof title, "%s", e->name);
    }
    if (e->parent)
        std::snprintf(out, size, "%s (%s)", title, Top_Group(e)->name);
    else
        std::snprintf(out, size, "%s", title);
}

int Results_View_Event(TreeView* view, TreeViewItem* item, int event, TreeViewData* data) {
    if (!(event & TREEVIEW_EV_DOUBLE)) return 0;
    ObjectTreeNode* node = Node_Of(data);
    if (!node || !node->data) return 1;
    Take_Over_Table_Selection(St.list, St.tablesTree, St.entry);
    Take_Over_Object_Selection(St.list, St.objectTree, St.entry, St.table);
    setTreeViewSelection(view, item);
    St.entry = static_cast<SelEntry*>(node->data);
    St.tablesTree = St.entry->kind ? Tables_Tree_Of(St.entry->kind) : nullptr;
    St.table = nullptr;
    St.objectTree = nullptr;
    if (ObjectTreeNode* first = Tree_First_Element(St.tablesTree)) {
        char title[400];
        Entry_Title(St.entry, title, sizeof title);
        Tree_Node_Set_Text(first, title);
    }
    Show_Table_States(St.list, St.tablesTree, St.entry);
    St.refresh[1] = St.refresh[2] = 1;
    return 1;
}

int Tables_View_Event(TreeView* view, TreeViewItem* item, int event, TreeViewData* data) {
    if (!(event & TREEVIEW_EV_DOUBLE)) return 0;
    ObjectTreeNode* node = Node_Of(data);
    if (!node || !node->data || node == Tree_First_Element(St.tablesTree)) return 1;
    Take_Over_Object_Selection(St.list, St.objectTree, St.entry, St.table);
    setTreeViewSelection(view, item);
    if (node->key >= Sel_Tree_Heading_Id) {
        St.table = nullptr;
        St.objectTree = Object_Tree_Of(static_cast<SelObjectType*>(node->data));
    } else {
        St.table = static_cast<SelTable*>(node->data);
        St.objectTree = St.table->objectType ? Object_Tree_Of(St.table->objectType) : nullptr;
    }
    if (St.objectTree) Show_Object_Choices(St.list, St.objectTree, St.entry, St.table);
    St.refresh[2] = 1;
    return 1;
}

SelEntryTable* Current_Item() {
    return St.entry && St.table ? Find_Entry_Table(St.entry, St.table) : nullptr;
}

bool Has_Property_Sheet(const SelEntryTable* item) {
    return item && item->handler && item->handler->edit;
}

void Edit_Current_Properties() {
    SelEntryTable* item = Current_Item();
    if (!Has_Property_Sheet(item)) return;
    void* edited = item->handler->edit(item->properties, item->handler->userData);
    if (!edited) return;
    item->properties = edited;
    if (!Ask_Take_Over_Scope("EIGENSCHAFTEN")) return;
    if (!Take_Over_Properties(St.list, St.entry, item, St.scope))
        PrintMessage("Fehler beim \x9A" "bertragen\nder Eigenschaften !!!");
}

PSButtonImage option_face = {10, 10, 0, nullptr};

void Save_Load_Sheet() {
    const int w = NPIXEL_X, h = NPIXEL_Y;
    if (St.saveX < 0) St.saveX = w / 2, St.saveY = h / 2;
    int x0 = St.saveX - 112, y0 = St.saveY - 67, x1 = St.saveX + 111, y1 = St.saveY + 67;
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    enum { Cancel = 1, Continue, Component, Desktop };
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 0, "SPEICHERN / LADEN", 4, 1);
    const int component = Add_Single_Button_to_PS(x0 + 18, y0 + 47, Component, 1, 1, &option_face, 0);
    const int desktop = Add_Single_Button_to_PS(x0 + 18, y0 + 71, Desktop, 1, 1, &option_face, 0);
    // The option texts go with their buttons (a click on a text is one on its button).
    Add_Connected_Text_to_Button_of_PS(component, "bauteil-spezifisch");
    Add_Connected_Text_to_Button_of_PS(desktop, "schreibtisch-global");
    Add_Single_Button_to_PS(x0 + 14, y0 + 106, Cancel, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x0 + 92, y0 + 106, "PSL:SPEICHERN");
    const int next = Add_Single_Button_to_PS(x0 + 174, y0 + 106, Continue, 1, 0, SYMBOLIC_COPY_RASTER, 0);
    Set_Comment_to_Button_PS(next, "weiter");
    int scope = St.saveScope;
    Change_Action_State_PS(component, scope == 1);
    Change_Action_State_PS(desktop, scope == 2);
    int dx = 0, dy = 0;
    Activate_Prop_Sheet();
    Prop_Sheet_Displacement(&dx, &dy);
    Move_Mouse_Cursor_to_Button_of_PS(next);
    int a;
    for (;;) {
        a = Edit_Prop_Sheet();
        if (a == Component || a == Desktop) {
            scope = a == Component ? 1 : 2;
            Change_Action_State_PS(component, scope == 1);
            Change_Action_State_PS(desktop, scope == 2);
            continue;
        }
        break;
    }
    Undefine_Prop_Sheet();
    St.saveX += dx, St.saveY += dy;
    if (a != Continue) return;
    St.saveScope = scope;
    const int key = (St.list == Sel_Intermediate ? 1900 : 1800) + CurOb_Application_Number();
    int file = -1;
    const char* label = nullptr;
    std::string program;
    if (scope == 1) {
        const std::string path = std::string(Get_Work_Folder()) + "DATA";
        file = QRNKeyFileOpen(path.c_str());
        label = "Bauteil";
    } else if (const char* dram = QRNGetEnv("DRAM")) {
        program = CurOb_Programname();
        file = QRNKeyFileOpen((std::string(dram) + "\\" + program).c_str());
        label = program.c_str();
    }
    char name[64] = "";
    const int answer = Edit_CopyAction_of_PS(file, key, name, label);
    if (answer == 1) {
        if (file < 0 || !Archive_Selection(file, key, name, St.list, scope == 2))
            PrintMessage("Fehler beim Speichern !!!");
    } else if (answer == 2) {
        if (file < 0 || !Extract_Selection(file, key, name, St.list, scope == 2)) {
            PrintMessage("Fehler beim Laden !!!");
        } else {
            Nothing_Current();
            Show_Entry_States(Results_Tree_Of(St.list));
            Refresh_All();
        }
    }
    if (file >= 0) QRNKeyFileClose(file);
}

}  // namespace

Selection_Sheet_Layout Selection_Layout(int W, int H) {
    Selection_Sheet_Layout L{};
    L.S = (W - 640) / 6;
    L.B = (W - 640) / 2;
    const int S = L.S;
    const int v[3][2] = {{9, 2 * S + 199}, {2 * S + 206, 4 * S + 456}, {4 * S + 463, 6 * S + 629}};
    for (int k = 0; k < 3; ++k) {
        L.views[k][0] = v[k][0];
        L.views[k][1] = 105;
        L.views[k][2] = v[k][1];
        L.views[k][3] = H - 67;
    }
    L.bottomY = H - 29;
    L.cancelX = L.B + 27, L.saveX = L.B + 203, L.helpX = L.B + 394, L.okX = L.B + 576;
    L.dropX = S + 14, L.dropY = 44;
    L.propX = 3 * S + 384, L.propY = 37;
    L.previewX = 5 * S + 575, L.previewY = 37;
    return L;
}

int Ask_Take_Over_Scope(const char* text) {
    const int w = NPIXEL_X, h = NPIXEL_Y;
    if (St.takeOverX < 0) St.takeOverX = w / 2, St.takeOverY = h / 2;
    int x0 = St.takeOverX - 135, y0 = St.takeOverY - 114, x1 = St.takeOverX + 134, y1 = St.takeOverY + 113;
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    enum { Cancel = 1, Ok, Option = 3 };
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 0, text, 5, 1);
    char head[200];
    std::snprintf(head, sizeof head, "\x9A" "bernahme der %s", text ? text : "");
    Draw_Funny_Text_to_PS(x0 + 12, y0 + 55, head, 0, 0);
    Draw_Funny_Text_to_PS(x0 + 20, y0 + 72, "f\x81r", 0, 0);
    static const char* const lines[3][2] = {
        {"die aktuell ausgew\x84hlte", "Tabelle, Grafik etc."},
        {"alle Tabellen, Grafiken etc.", "des ausgew\x84hlten Ergebnisses"},
        {"alle Tabellen, Grafiken etc.", "aller Ergebnisse"}};
    int options[3];
    for (int k = 0; k < 3; ++k) {
        const int y = y0 + 89 + 36 * k;
        options[k] = Add_Single_Button_to_PS(x0 + 31, y, Option + k, 1, 1, &option_face, 0);
        Change_Action_State_PS(options[k], k == 0);
        // The two lines at x 62 beside the button, in the small font (the longest, 28
        // characters, fits the sheet's width only so), the first line ending level with the
        // button's face, the second under it; the second names the option apart: it goes with
        // the button.
        Draw_Funny_Text_to_PS(x0 + 62, y + 1, lines[k][0], Small_Font, 0);
        Add_Aligned_Connected_Text_to_Button_of_PS(options[k], lines[k][1], 62 - 31, 14, Small_Font);
    }
    Add_Single_Button_to_PS(x0 + 22, y0 + 199, Cancel, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x0 + 124, y0 + 199, "PSL:UEBERNEHMEN");
    const int ok = Add_Single_Button_to_PS(x0 + 224, y0 + 199, Ok, 1, 0, SYMBOLIC_OK_RASTER, 0);
    int dx = 0, dy = 0;
    Activate_Prop_Sheet();
    Prop_Sheet_Displacement(&dx, &dy);
    Move_Mouse_Cursor_to_Button_of_PS(ok);
    int a;
    for (;;) {
        a = Edit_Prop_Sheet();
        if (a >= Option && a < Option + 3) {
            for (int k = 0; k < 3; ++k) Change_Action_State_PS(options[k], a == Option + k);
            continue;
        }
        break;
    }
    if (a == Ok)
        St.scope = Action_State_of_Button_PS(options[1]) ? 2 : Action_State_of_Button_PS(options[2]) ? 3 : 1;
    Undefine_Prop_Sheet();
    St.takeOverX += dx, St.takeOverY += dy;
    return a == Ok ? 1 : 0;
}

void Free_Selection_Sheet() {
    Free_Selection_Trees();
    for (ObjectTree*& t : St.empty) {
        if (!t) continue;
        Delete_Object_Tree(t);
        delete t;
        t = nullptr;
    }
    St = Selection_Sheet_State{};
    Free_Print_Selection();
}

int Run_Selection_Sheet() {
    if (!Sel_Results) return 0;
    Build_Object_Trees(Sel_Control);
    Build_Result_Trees(Sel_Results);
    if (Sel_Intermediate) Build_Result_Trees(Sel_Intermediate);
    St.list = Sel_Results;
    Show_Entry_States(Results_Tree_Of(St.list));
    Nothing_Current();
    for (int k = 0; k < 3; ++k) {
        if (!St.empty[k]) {
            St.empty[k] = new ObjectTree{};
            Object_Tree_Init(St.empty[k], "", "");
        }
        St.shown[k] = Tree_Of_View(k)->view;
    }
    int listChoice = 0;
    const SelVariant* variant = Sel_Control ? Sel_Control->variant : nullptr;
    const char* titles[2] = {variant ? variant->resultsTitle : Sel_Results->title,
                             variant ? variant->interTitle : ""};
    TreeViewEventFct events[3] = {Results_View_Event, Tables_View_Event, nullptr};
    int result = -1;
    while (result < 0) {
        // A resize that comes while the sheet is built makes the next round build it again.
        Wendarok.sizeChanged = 0;
        const int W = NPIXEL_X, H = NPIXEL_Y;
        const Selection_Sheet_Layout L = Selection_Layout(W, H);
        Set_Wendarok_Screen_Base();
        pxView(0, 0, W - 1, H - 1);
        pxFgc(GetQRNColor(-1));
        pxRect(0, 0, W - 1, H - 1);
        Define_Prop_Sheet(0, 0, W - 1, H - 1, 0, 0, nullptr, Code_Right, 0);
        const int drop = Add_Stringlist_to_PS(L.dropX, L.dropY, 0, 0, 24, 2, 2, &listChoice);
        Fill_Stringlist_of_PS(drop, 0, titles[0]);
        if (Sel_Intermediate) Fill_Stringlist_of_PS(drop, 0, titles[1]);
        Set_Stringlist_Dropdown_of_PS(drop);
        // The texts before the properties and the preview button in the small font: in the
        // normal one they would run into their buttons.
        Draw_Funny_Text_to_PS(3 * L.S + 230, 51, "Eigenschaften der aus-", Small_Font, 0);
        Draw_Funny_Text_to_PS(3 * L.S + 230, 65, "gew\x84hlten Tabelle/Grafik", Small_Font, 0);  // gewählten
        St.propertiesButton = Add_Single_Button_to_PS(L.propX, L.propY, Code_Properties, 1, 0,
                                                      SYMBOLIC_MORE_RASTER, 0);
        Set_Comment_to_Button_PS(St.propertiesButton, "Eigenschaften");
        Draw_Funny_Text_to_PS(5 * L.S + 450, 58, "Drucklistenvorschau", Small_Font, 0);
        const int preview = Add_Single_Button_to_PS(L.previewX, L.previewY, Code_Preview, 1, 0,
                                                    SYMBOLIC_MORE_RASTER, 0);
        Set_Comment_to_Button_PS(preview, "Vorschau");
        Draw_Funny_Text_to_PS(L.S + 47, 96, Sel_Results->name, 0, 0);
        Draw_Funny_Text_to_PS(3 * L.S + 220, 96, Sel_Results->title, 0, 0);
        Draw_Funny_Text_to_PS(5 * L.S + 480, 96, Sel_Control ? Sel_Control->title : "", 0, 0);
        static const char* const help[2] = {
            "An/Abw\x84hlen von Ergebnisarten, Tabellen und Objekten mit der linken Maustaste.",
            "Anzeige der Tabellen einer Ergebnisart bzw. der Objekte einer Tabelle durch Doppelklick "
            "mit der linken Maustaste."};
        // The help lines centred, 11 pixels apart.
        const Help_Text shown = Help_Lines(help, W - 8);
        for (size_t k = 0; k < shown.lines.size(); ++k) {
            const char* line = shown.lines[k].c_str();
            Draw_Funny_Text_to_PS((W - Text_Width(line, shown.font)) / 2, H - 55 + 11 * int(k), line,
                                  shown.font, 0);
        }
        Add_Single_Button_to_PS(L.cancelX, L.bottomY, Code_Cancel, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
        const int save = Add_Single_Button_to_PS(L.saveX, L.bottomY, Code_Save, 1, 0, SYMBOLIC_COPY_RASTER, 0);
        Set_Comment_to_Button_PS(save, "Speichern / Laden");
        Add_Help_to_PS(L.helpX, L.bottomY, "PSL:HAUPTSHEET");
        Add_Single_Button_to_PS(L.okX, L.bottomY, Code_Ok, 1, 0, SYMBOLIC_OK_RASTER, 0);
        const SelEntryTable* item = Current_Item();
        Change_Activity_PS(St.propertiesButton, Has_Property_Sheet(item) ? 1 : -1);
        Activate_Prop_Sheet();
        // The control's name centred at the top in font 1, shadowed; the separator lines.
        const char* name = Sel_Control ? Sel_Control->name : "";
        Pop_RFont(1);
        const int x = (W - pxQTxX(name, -1)) / 2;
        pxFgc(GetQRNColor(-2));
        pxText(x + 1, 23, name, -1);
        pxFgc(GetQRNColor(-3));
        pxText(x, 22, name, -1);
        Push_RFont();
        pxFgc(MENUE_LIN_CI);
        pxLine(0, 31, W - 1, 31);
        pxLine(0, H - 35, W - 1, H - 35);
        int colours[5] = {GetQRNColor(-9), BLACK_CI, BLUE_CI, WHITE_CI, MGREY_CI};
        for (int k = 0; k < 3; ++k) {
            getTreeViewInfo(St.shown[k], L.views[k][0], L.views[k][1], L.views[k][2], L.views[k][3],
                            colours, Wendarok_Tree_Pictures(), Wendarok_Tree_Picture_Kinds(), 1,
                            events[k], Code_View + k);
            setTreeViewCheckBoxes(St.shown[k], 1);
            activateTreeViewInfo(St.shown[k]);
            St.refresh[k] = 1;
        }
        // Right presses anywhere else open the context menu.
        Add_Escape_Area_to_PS(0, 0, W - 1, H - 1, 1, Code_Right);
        while (result < 0 && !Wendarok.sizeChanged) {
            for (int k = 0; k < 3; ++k) {
                if (!St.refresh[k]) continue;
                TreeView* next = Tree_Of_View(k)->view;
                St.shown[k] = switchTreeView(St.shown[k], next);
                setTreeViewCheckBoxes(St.shown[k], 1);
                clearTreeViewSelection(St.shown[k]);
                redrawTreeView(St.shown[k]);
                St.refresh[k] = 0;
            }
            // A resize while the views were drawn: the sheet is built anew before it is edited.
            if (Wendarok.sizeChanged) break;
            const SelTable* before = St.table;
            const SelEntry* beforeEntry = St.entry;
            const int a = Edit_Prop_Sheet();
            // A resize while the sheet is edited makes the edit answer 0. One that comes while
            // the edit handles a press does not: the press was made on the sheet as shown and
            // is handled before the sheet is built anew.
            if (a == 0 && Wendarok.sizeChanged) break;
            if (a >= Code_View && a < Code_View + 3) {
                if (M_RIGHT) {
                    Wait_For_Button_Release();
                } else {
                    updateTreeView(St.shown[a - Code_View], a);
                    if (St.table != before || St.entry != beforeEntry)
                        Change_Activity_PS(St.propertiesButton, Has_Property_Sheet(Current_Item()) ? 1 : -1);
                    continue;
                }
            }
            if (a == Code_Ok) {
                Store_Trees();
                result = 1;
            } else if (a == Code_Cancel) {
                if (Ask_End_Of_Input()) result = 0;
            } else if (a == drop) {
                Store_Trees();
                SelResultList* chosen = listChoice == 1 && Sel_Intermediate ? Sel_Intermediate : Sel_Results;
                St.list = chosen;
                Nothing_Current();
                Show_Entry_States(Results_Tree_Of(St.list));
                Refresh_All();
            } else if (a == Code_Save) {
                Store_Trees();
                Save_Load_Sheet();
            } else if (a == Code_Properties) {
                Edit_Current_Properties();
            } else if (a == Code_Preview) {
                Store_Trees();
                Show_Selection_Preview(St.list);
            } else if (a == Code_Right || (a >= Code_View && a < Code_View + 3)) {
                if (a == Code_Right && !M_RIGHT) {
                    Wait_For_Button_Release();
                    continue;
                }
                Wait_For_Button_Release();
                const int choice = Show_Wendarok_Context_Menu();
                if (choice == Wdk_Menu_End) {
                    Store_Trees();
                    result = 1;
                } else if (choice == Wdk_Menu_Cancel) {
                    result = 0;
                } else if (choice == Wdk_Menu_Defaults) {
                    Store_Trees();
                    if (Read_Selection_With_Messages(1)) {
                        Nothing_Current();
                        Show_Entry_States(Results_Tree_Of(St.list));
                        Refresh_All();
                    }
                }
            } else if (a == 0) {
                // Nothing more can come (a script at its end): ends as cancelled.
                result = 0;
            }
            Change_Activity_PS(St.propertiesButton, Has_Property_Sheet(Current_Item()) ? 1 : -1);
        }
        for (int k = 0; k < 3; ++k) {
            deactivateTreeView(St.shown[k]);
            clearTreeViewSelection(St.shown[k]);
        }
        Undefine_Prop_Sheet();
    }
    return result;
}
