// The view registry and its static initialiser.
#include "talmurix/registry/tlx_registry.h"

#include <array>

#include "talmurix/shell/tlx_kindworld.h"
#include "talmurix/viewmodel/tlx_layer.h"
#include "talmurix/viewmodel/tlx_layerinfo.h"
#include "talmurix/present/tlx_legends.h"
#include "talmurix/viewmodel/tlx_objtree.h"
#include "talmurix/shell/tlx_outline.h"
#include "talmurix/present/tlx_projsheet.h"
#include "talmurix/shell/tlx_shelltrees.h"
#include "talmurix/present/tlx_syssheet.h"
#include "talmurix/registry/tlx_nodes.h"
#include "talmurix/app/tlx_objsheets.h"
#include "talmurix/shell/tlx_planes.h"
#include "talmurix/app/tlx_settings.h"
#include "talmurix/objects/tlx_thing.h"
#include "talmurix/app/tlx_viewcmds.h"
#include "talmurix/app/tlx_cutcmd.h"
#include "talmurix/registry/tlx_viewmenus.h"
#include "talmurix/app/tlx_frame.h"
#include "talmurix/app/tlx_printcmd.h"
#include "talmurix/app/tlx_prlt.h"
#include "talmurix/app/tlx_prltupdate.h"
#include "talmurix/app/tlx_prltview.h"

__attribute__((weak)) int tlx_batch_build = 0;

ViewSelectionListRow* const Node_Start_Entries[2] = {&Menu_None_Row, &Menu_Separator_Row};

namespace {

enum { Node_Lines = 20, Node_X = 100, Node_Y = 50 };

// A command that answers a result of its own as the action of a menu row.
template <int (*Command)()> int Int_Command_Action() {
    Command();
    return 1;
}

// The menu bar: its groups and their rows, made on first use so that exit releases them after
// everything built later.
struct MenuBar {
    std::array<ViewMenuGroup, Bar_Group_Count> groups;
    std::array<ViewMenuRow, 60> rows;
    size_t used = 0;

    void add(int group, const char* text, int32_t command = -1, ViewMenuGroup* sub = nullptr,
             MenuActionFct action = nullptr, void* data = nullptr) {
        Menu_Row_Init_Add(&rows.at(used++), &groups[group], text, nullptr, command, sub,
                          action, 1, data);
    }
};

MenuBar* menu_bar = nullptr;

bool built = false;

MenuBar& Bar_Storage() {
    static MenuBar bar;
    return bar;
}

void Build_Menu_Bar() {
    MenuBar& b = Bar_Storage();
    for (ViewMenuGroup& g : b.groups) Menu_Group_Init(&g);
    ViewMenuGroup* g = b.groups.data();
    b.add(Bar_Results, "keine Ergebnisse");

    b.add(Bar_Selection, "Ergebnisse", -1, &g[Bar_Results]);
    b.add(Bar_Selection, "Ebene", -1, nullptr, Menu_Command_Action<Plane_Command>);
    b.add(Bar_Selection, "Objekte", -1, nullptr, Menu_Command_Action<Object_Tree_Command>);

    b.add(Bar_Display, "Konturen", -1, nullptr, Menu_Command_Action<Contour_Command>);
    b.add(Bar_Display, "Deformationen", 200, nullptr, Menu_Command_Action<Deformation_Command>);
    b.add(Bar_Display, "Vektoren", -1, nullptr, Menu_Command_Action<Vector_Command>);
    b.add(Bar_Display, "Zahlenwerte", -1, nullptr, Menu_Command_Action<Number_Values_Command>);
    b.add(Bar_Display, "Grenzlinien", -1, nullptr, Menu_Command_Action<Boundary_Line_Command>);
    b.add(Bar_Display, "Liniengrafiken", -1, nullptr, Menu_Command_Action<Open_Line_Graphics>);
    b.add(Bar_Display, "Tabellen", -1, nullptr, Menu_Command_Action<Open_Tables>);
    b.add(Bar_Display, "Objektergebnisse", -1, nullptr, Int_Command_Action<Object_Results_Command>);

    b.add(Bar_Load_Presets, "letzte gespeicherte Einstellungen", -1, nullptr,
          Menu_Command_Action<Load_Last_Settings_Command>);
    b.add(Bar_Load_Presets, "Schreibtischvoreinstellungen", -1, nullptr,
          Menu_Command_Action<Load_Desktop_Settings_Command>);
    b.add(Bar_Load_Presets, "globale Voreinstellungen", -1, nullptr,
          Menu_Command_Action<Load_Global_Defaults_Command>);

    b.add(Bar_Save_Presets, "als Schreibtischvoreinstellungen", -1, nullptr,
          Menu_Command_Action<Store_Desktop_Settings_Command>);

    b.add(Bar_Properties, "System", -1, nullptr, Menu_Command_Action<Open_System_Display_Sheet>);
    b.add(Bar_Properties, "Grenzlinien", -1, nullptr,
          Menu_Command_Action<Edit_Current_Diagram_Props>);
    b.add(Bar_Properties, "Konturen", 202, nullptr,
          Menu_Command_Action<Edit_Current_Contour_Props>);
    b.add(Bar_Properties, "Deformationen", 203, nullptr,
          Menu_Command_Action<Edit_Current_Deformation_Props>);
    b.add(Bar_Properties, "Vektoren", -1, nullptr, Menu_Command_Action<Edit_Current_Vector_Props>);
    b.add(Bar_Properties, "Zahlenwerte", -1, nullptr,
          Menu_Command_Action<Edit_Current_Number_Props>);
    b.add(Bar_Properties, "laden", -1, &g[Bar_Load_Presets]);
    b.add(Bar_Properties, "sichern", -1, &g[Bar_Save_Presets]);
    b.add(Bar_Properties, "ausw\x84hlen", -1, nullptr,  // auswählen
          Menu_Command_Action<Choose_Stored_View_Settings>);

    b.add(Bar_Infos, "Berechnung", -1, nullptr, Menu_Command_Action<Show_System_Info>);
    b.add(Bar_Infos, "Objekte", -1, nullptr, Object_Info_Tree_Sheet, Objects_Tree_Holder());
    b.add(Bar_Infos, "Speicherbelegung", -1, nullptr, Menu_Command_Action<Show_Memory_Usage>);

    b.add(Bar_Output, "Druckeinstellungen", -1, nullptr, Int_Command_Action<Print_Settings_Command>);
    b.add(Bar_Output, "auf Drucker", -1, nullptr, Int_Command_Action<Print_View_To_Printer>);
    b.add(Bar_Output, "auf Viewer", -1, nullptr, Int_Command_Action<Print_View_To_Viewer>);
    b.add(Bar_Output, "in Druckauswahl", -1, nullptr, Int_Command_Action<Print_View_To_File>);

    b.add(Bar_Print_Selection, "Druckansicht laden", -1, nullptr,
          Menu_Command_Action<Load_Print_View>);
    b.add(Bar_Print_Selection, "Druckauswahl bearbeiten", -1, nullptr,
          Menu_Command_Action<Request_Print_List_Manager>);
    b.add(Bar_Print_Selection, "Druckausgabe aktualisieren", -1, nullptr,
          Menu_Command_Action<Request_Print_File_Update>);
    b.add(Bar_Print_Selection, "Druckauswahl l\x94schen", -1, nullptr,  // Druckauswahl löschen
          Menu_Command_Action<Ask_Delete_Print_List>);

    // "Schnitt", "Eigenschaften", "Ausschnitt" and "Auswahl" run an action of their own beside
    // their pull-down: a free cut, the view's system sheet, the manual zoom, the object choice.
    b.add(Bar_Menu_Bar, "Schnitt", 201, View_Cut_Menu(), Menu_Command_Action<Free_Cut_Command>);
    b.add(Bar_Menu_Bar, "Darstellung", -1, &g[Bar_Display]);
    b.add(Bar_Menu_Bar, "Eigenschaften", -1, &g[Bar_Properties],
          Menu_Command_Action<Switch_View_Layer>);
    b.add(Bar_Menu_Bar, "Ausschnitt", -1, View_Zoom_Menu(),
          Menu_Command_Action<Zoom_Manual_Command>);
    b.add(Bar_Menu_Bar, "Ansicht", 3000, nullptr, Int_Command_Action<Projection_Sheet>);
    b.add(Bar_Menu_Bar, "Auswahl", -1, &g[Bar_Selection], Menu_Command_Action<Object_Tree_Command>);
    b.add(Bar_Menu_Bar, "Infos", -1, &g[Bar_Infos]);
    b.add(Bar_Menu_Bar, "Ausgabe", -1, &g[Bar_Output]);
    b.add(Bar_Menu_Bar, "Druckauswahl", -1, &g[Bar_Print_Selection]);
    b.add(Bar_Menu_Bar, "Hilfe", -1, nullptr, Menu_Command_Action<Help_Command>);
    b.add(Bar_Menu_Bar, "Ende", -1, nullptr, Menu_Command_Action<Exit_Command>);
    menu_bar = &b;
}

// Runs the build before main, whatever the link order: every facility it touches is made on
// first use.
const bool registry_initialised = (Build_View_Registry(), true);

}  // namespace

ViewSelectionList* Registry_Node_Zero() { return View_Planes_List(); }

void Registry_Node_Plain(ViewSelectionList* node, const char* name) {
    Menu_Node_Init(node, name, nullptr, Node_Lines, Node_X, Node_Y);
}

void Registry_Node_Derived(ViewSelectionList* node, const char* name,
                           const ViewSelectionList* base) {
    Menu_Node_Init_From(node, name, nullptr, Node_Lines, Node_X, Node_Y, base);
    if (base) {
        node->textWidth = base->textWidth;
        node->text2Width = base->text2Width;
    }
}

void Registry_Node_With_None(ViewSelectionList* node, const char* name, int32_t count) {
    if (count < 0) count = 0;
    if (count > 2) count = 2;
    Menu_List_Init_Rows(node, name, nullptr, Node_Lines, Node_X, Node_Y, Node_Start_Entries,
                        count);
}

void Registry_Row_Add(ViewSelectionListRow* row, ViewSelectionList* node, const char* shortName,
                      const char* title, int32_t id, void* desc, int32_t fixedId) {
    Menu_Entry_Init(row, node, shortName, title, id, 1, nullptr, desc, fixedId);
}

int32_t Registry_Selection_Id(const ViewSelectionList* node, int32_t i) {
    return Menu_Row_Code(Menu_List_Row(node, i), node);
}

ViewMenuGroup* View_Bar_Group(int which) {
    if (!menu_bar || which < 0 || which >= Bar_Group_Count) return nullptr;
    return &menu_bar->groups[size_t(which)];
}

void Build_View_Registry() {
    if (built) return;
    built = true;
    Init_Thing_Unit();  // error facility of the object library, Thing's class record
    Register_Viewer_File_Errors();
    Registry_Node_Zero();
    // The default plane placement stays identity and zero until the plane list is read.
    Init_Kind_World_Unit();  // FEShellGroup heads the class list before any world exists
    Init_Object_Kind_Worlds();
    Build_Registry_Nodes();  // nodes 1..1057 after node 0 and the shared start rows
    if (!tlx_batch_build) Build_Menu_Bar();
    (void)registry_initialised;
}
