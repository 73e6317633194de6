/*
 * Holds the menu bar of the frame window as static tables and keeps them in step with the
 * program's state. A title opens its pull-down through Open_Pulldown, and an item there runs its
 * command or opens a submenu through the slot number in its data word. Set_Frame_Menu_Class and
 * Cut_Frame_Menu_Lists fit texts, submenus and lengths to the problem class, while
 * Update_Frame_Menu_Status greys items by the selection, the mode and the view. These functions
 * change the same tables that the bar points to, so nothing has to be installed again. The last
 * three functions look up entries by their texts.
 */
#include "kwint/app/kwframemenu.h"

#include <array>
#include <cstring>

#include "kwint/app/kwdata.h"
#include "kwint/app/kwdisplay.h"
#include "kwint/app/kwshortcut.h"
#include "kwint/app/kwexit.h"
#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwoliopts.h"
#include "kwint/app/kwmenu.h"
#include "kwint/app/kwplaneedit.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwcamera.h"
#include "kwint/app/kwundo.h"
#include "kwint/app/kwviewwin.h"
#include "kwint/geometry/kwcheck.h"
#include "kwint/geometry/kwclean.h"
#include "kwint/geometry/kwlinecreate.h"
#include "kwint/geometry/kwlinegroup.h"
#include "kwint/geometry/kwlinelist.h"
#include "kwint/geometry/kwlinesel.h"
#include "kwint/geometry/kwplanesheet.h"
#include "kwint/geometry/kwpointsheet.h"
#include "kwint/geometry/kwpolyline.h"
#include "kwint/loads/kwloadcopy.h"
#include "kwint/loads/kwwheelsheet.h"
#include "kwint/modelling/kwalign.h"
#include "kwint/modelling/kwctrledit.h"
#include "kwint/modelling/kwdelete.h"
#include "kwint/modelling/kwdetail.h"
#include "kwint/modelling/kwgrid.h"
#include "kwint/modelling/kwgroupedit.h"
#include "kwint/modelling/kwimport.h"
#include "kwint/modelling/kwintersect.h"
#include "kwint/modelling/kwmacro.h"
#include "kwint/modelling/kwmirror.h"
#include "kwint/modelling/kwmodel.h"
#include "kwint/modelling/kwmove.h"
#include "kwint/modelling/kwrotate.h"
#include "kwint/modelling/kwrotgen.h"
#include "kwint/modelling/kwscale.h"
#include "kwint/positions/kwareasheet.h"
#include "kwint/shell/kwshellexportrun.h"
#include "vemogrft/widgets.h"
#include "vemowin/ui.h"

namespace {

using Action = int (*)(int, int);

// Written through the addresses given out in Register_Frame_Menu_Undo_Flags and read when
// "Bearbeiten" opens. At the starting value 0 both undo items are greyed.
int undo_enabled = 0, redo_enabled = 0;

// Runs a command that takes no arguments.
template <void (*F)(void)> int Run(int, int) {
    // The command is a template argument, so each one gets its own plain function of type Action,
    // which a table entry can hold without further data.
    F();
    return 0;
}
template <int (*F)(void)> int Run_Int(int, int) {
    F();
    return 0;
}

// The four modelling sheets, reached from "modellieren" (data word 0) and "duplizieren" (1)
// after the count of the modellable objects; the sheet opens with the data word as its
// duplicate switch.
template <int Which> int Modelling(int data, int) {
    int points = 0, lines = 0;
    Count_Modellable_Objects(&points, &lines);
    // Must be set before the sheet opens, since the sheet takes its duplicate switch from it. It
    // goes back to -1 at the end, so that the choice made in this menu does not linger.
    Set_Menu_Duplicate_Value(data);
    switch (Which) {
    case 0:
        Move_Modelling_Objects("Objekte verschieben", 1, 255, points, lines);
        break;
    case 1:
        Rotate_Modelling_Objects("Objekte drehen", 1, 255, points, lines);
        break;
    case 2:
        Resize_Modelling_Objects("Objekte skalieren", 1, 255, points, lines);
        break;
    default:
        Mirror_Modelling_Objects("Objekte spiegeln", 1, 255, points, lines);
        break;
    }
    Set_Menu_Duplicate_Value(-1);
    return 0;
}

int Align(int, int) {
    int points = 0, lines = 0;
    Count_Modellable_Objects(&points, &lines);
    // The points are counted again here, so a call with fewer than two does nothing, whatever the
    // grey state of the item.
    if (points >= 2) Align_Points_Sheet("Punkte ausrichten");
    return 0;
}

// Areas are made from selected lines only while a plane is edited.
template <int Kind> int Area(int, int) {
    if (View_Mode() != 0) Create_Area_Object(Kind);
    return 0;
}
template <int Kind> int Line_Group(int, int) {
    Create_Line_Group(Kind);
    return 0;
}
template <int Kind> int Areas_Generation(int, int) {
    Edit_Selected_Areas_Generation(Kind);
    return 0;
}
template <int Kind> int Areas_Material(int, int) {
    Edit_Selected_Areas_Material(Kind);
    return 0;
}

// "Rückgängig" undoes keeping the redo state, "Wiederherstellen" redoes; the menu follows.
template <int Mode> int Undo_Item(int, int) {
    Undo_In_Current_View(Mode);
    return 0;
}

int Exit_Item(int, int) {
    Set_Exit_Request(1);
    return 0;
}
int Wheel_Loads(int, int) {
    Edit_Wheel_Loads(nullptr);
    return 0;
}
int Global_Help(int, int) {
    Helpview("GLOBAL_HELP");
    return 0;
}
int Pocket_Calculator(int, int) {
    Calculator();
    return 0;
}
int Info(int, int) {
    Show_Info_Box();
    return 0;
}

// An item with its command (the titles and submenus open their pull-downs).
QRNMenuEntry Item(const char* text, Action action = nullptr, int flags = 0) {
    // In the flags, bit 1 greys the item and bit 2 marks one that opens a submenu. The first
    // number after the text is the data word, which the action receives as its first argument.
    return QRNMenuEntry{text, 0, 0, nullptr, flags, action};
}

template <size_t N> QRNMenu Menu(QRNMenuEntry (&entries)[N]) {
    return QRNMenu{int32_t(N), 0, 0, 0, 0, entries};
}
// Stores a pointer to the caller's array, as the overload above does, so the tables must have
// static lifetime and must not be copied afterwards.
template <size_t N> QRNMenu Menu(std::array<QRNMenuEntry, N>& entries) {
    return QRNMenu{int32_t(N), 0, 0, 0, 0, entries.data()};
}

// Opens the submenu of the item's data word.
QRNMenu* submenus[16] = {};
int submenu_count = 0;
int Open_Submenu(int index, int) {
    // An index outside the filled slots or an empty slot opens nothing.
    if (index >= 0 && index < submenu_count && submenus[index]) Menue_Manager(submenus[index]);
    return 0;
}
// Files the menu in the next slot and keeps the slot's number as the data word. The tables are
// built in order of definition, so "Flächen definieren" gets 0, "Lastbilder definieren" 1 and
// "modellieren" 2. Eleven of the 16 slots are in use; the function does not check the limit, so
// further submenus must stay within it.
QRNMenuEntry Sub(const char* text, QRNMenu* menu, int flags = 0) {
    submenus[submenu_count] = menu;
    return QRNMenuEntry{text, submenu_count++, 0, nullptr, flags | 2, Open_Submenu};
}

// ---- Submenus --------------------------------------------------------------------------------
QRNMenuEntry areas_define[] = {
    Item("Fl\x84"
         "chenposition",
         Area<1>),                                                // Flächenposition
    Item("Aussparung", Area<2>), Item("Verst\x84rkung", Area<3>), // Verstärkung
    Item("Lastfl\x84"
         "che",
         Area<4>), // Lastfläche
};
QRNMenu areas_define_menu = Menu(areas_define);

// The five kinds of load images, under "Lastbilder definieren" and "Lastbilder
// vereinheitlichen".
std::array<QRNMenuEntry, 5> Load_Kind_Items() {
    // Returned by value, so the two submenus have separate entries. They need them, because one is
    // greyed by the selected objects and the other by the selected load images.
    return {Item("Fl\x84"
                 "chenlasten",
                 Run<Edit_Selected_Area_Loads>), // Flächenlasten
            Item("Linienlasten", Run<Edit_Selected_Line_Loads>),
            Item("Punktlasten", Run<Edit_Selected_Point_Loads>),
            Item("Zwangsverformungen", Run<Edit_Selected_Points_Displacements>),
            Item("Imperfektionen", Run<Edit_Selected_Beam_Imperfections>)};
}
std::array<QRNMenuEntry, 5> loads_define = Load_Kind_Items();
QRNMenu loads_define_menu = Menu(loads_define);

QRNMenuEntry modelling[] = {
    Item("Objekte verschieben", Modelling<0>),
    Item("Objekte verdrehen", Modelling<1>),
    Item("Objekte vergr\x94\xE1"
         "ern",
         Modelling<2>), // vergrößern
    Item("Objekte spiegeln", Modelling<3>),
    Item("Knoten ausrichten", Align),
    Item("St\x84"
         "be verschneiden",
         Run_Int<Intersect_Lines>), // Stäbe
};
QRNMenu modelling_menu = Menu(modelling);

// The data word 1 of these items opens the sheets with their duplicate switch on.
QRNMenuEntry Duplicating_Item(const char* text, Action action) {
    // The data word reaches Modelling as its first argument; the plain items of "modellieren"
    // leave it at 0.
    QRNMenuEntry e = Item(text, action);
    e.first = 1;
    return e;
}
QRNMenuEntry duplicating[] = {
    Duplicating_Item("Objekte verschieben", Modelling<0>),
    Duplicating_Item("Objekte verdrehen", Modelling<1>),
    Duplicating_Item("Objekte vergr\x94\xE1"
                     "ern",
                     Modelling<2>),
    Duplicating_Item("Objekte spiegeln", Modelling<3>),
};
QRNMenu duplicating_menu = Menu(duplicating);

QRNMenuEntry deselecting[] = {
    Item("Punkte", Run<Menu_Deselect_Points>),
    Item("Linien", Run<Menu_Deselect_Lines>),
    Item("Fl\x84"
         "chen",
         Run<Menu_Deselect_Areas>), // Flächen
    Item("Lastbilder", Run<Menu_Deselect_Loads>),
    Item("Alle", Run<Deselect_All>),
};
QRNMenu deselecting_menu = Menu(deselecting);

QRNMenuEntry area_props[] = {
    Item("Generierungsoptionen", Areas_Generation<1>),
    Item("Material+Querschnitt", Areas_Material<1>),
    Item("Bemessungsangaben", Run<Edit_Design_Options_Of_Positions>),
};
QRNMenu area_props_menu = Menu(area_props);

QRNMenuEntry line_props[] = {
    Item("Generierungsoptionen", Run<Edit_Generation_Of_Selected_Lines>),
    Item("Linienlagerangaben", Run<Edit_Support_Of_Selected_Lines>),
    Item("Scharniere und Schlitze", Run<Edit_Selected_Lines_Hinges>),
    Item("Material+Querschnitt (St\x84"
         "be)",
         Run<Edit_Material_Of_Selection_Beams>),
    Item("Bemessungsangaben (St\x84"
         "be)",
         Run<Edit_Design_Options_Of_Selection>),
};
QRNMenu line_props_menu = Menu(line_props);

// Stands in for line_props under "Linieneigenschaften" in the plane frame class;
// Set_Frame_Menu_Class exchanges the two.
QRNMenuEntry member_props[] = {
    Item("Allgemeine Stabeigenschaften", Run<Edit_Selected_Beams_Properties>),
    Item("Material- und Querschnittsangaben", Run<Edit_Material_Of_Selection_Beams>),
    Item("Stabbezogene Bemessungsangaben", Run<Edit_Design_Options_Of_Selection>),
};
QRNMenu member_props_menu = Menu(member_props);

QRNMenuEntry point_props[] = {
    Item("Generierungsoptionen", Run<Edit_Generation_Of_Selected_Points>),
    Item("Punktlagerangaben", Run<Edit_Support_Of_Selected_Points>),
};
QRNMenu point_props_menu = Menu(point_props);

std::array<QRNMenuEntry, 5> loads_unify = Load_Kind_Items();
QRNMenu loads_unify_menu = Menu(loads_unify);

// The four kinds start greyed and are released by Update_Frame_Menu_Status, which addresses them
// by index. Keep the order here and there the same.
QRNMenuEntry group_define[] = {
    Item("Fl\x84"
         "chenpositionsgruppe",
         Run<Create_Position_Group>, 1),
    Item("Lagerbank", Line_Group<2>, 1),
    Item("Stabzug", Line_Group<3>, 1),
    Item("lose Stabgruppe", Line_Group<4>, 1),
};
QRNMenu group_define_menu = Menu(group_define);

QRNMenuEntry view_angle[] = {Item("Definieren", Run<Edit_Camera_Numeric>)};
QRNMenu view_angle_menu = Menu(view_angle);

// ---- The eight pull-downs ------------------------------------------------------------------
QRNMenuEntry data_state[] = {
    Item("Sichern", Run_Int<Save_Data_State>),
    Item("Speichern unter", Run<Save_Data_State_As>),
    Item("Laden", Run<Reload_Saved_State>),
    Item("\x9A"
         "berpr\x81"
         "fen",
         Run<Check_Data_State>), // Überprüfen
    Item("Bereinigen", Run<Clean_Data_State>),
    Item("Exportieren", Run_Int<Export_Shell_Component>),
    Item("Ende", Exit_Item),
};
// The order matters: Open_Pulldown uses entries 0 and 1, Set_Frame_Menu_Class entries 6 and 7, and
// Cut_Frame_Menu_Lists drops entries from the end.
QRNMenuEntry editing[] = {
    Item("R\x81"
         "ckg\x84ngig       [Strg+Z]",
         Undo_Item<-1>, 1), // Rückgängig
    Item("Wiederherstellen", Undo_Item<2>, 1),
    Item("Einwirkungen+Lastf\x84lle", Run<Run_Actions_Editor>), // Lastfälle
    Item("Lastbilder tabellarisch", Run<Edit_Loads_Table>),
    Item("Nachweise", Run_Int<Manage_Nachweise>),
    Item("Systemdrucklistenoptionen", Run<Edit_System_OLI_Props>),
    Item("Detailnachweispunkte", Run<Edit_Detail_Points>),
    Item("Tastaturk\x81rzeltabelle", Run_Int<Edit_Shortcuts>), // Tastaturkürzeltabelle
    Item("SLW-Stellungen", Wheel_Loads),
};
QRNMenuEntry creating[] = {
    Item("Punkte numerisch", Run<Create_Points_Numerically>),
    Item("Punkte manuell", Run<Create_Points_Manually>, 1),
    Item("Linie manuell", Run<Create_Lines_Manually>),
    Item("Polygonzug numerisch", Run<Create_Polyline>, 1),
    Item("Rechteck-Macro", Run<Create_Rectangle>, 1),
    Item("Kreis-Macro", Run<Create_Circle>, 1),
    Item("Orthogonales Raster", Run<Generate_Orthogonal_Grid>),
    Item("Rotationssymm. Raster", Run<Generate_Rotational_Structure>),
    Item("Objekte importieren", Run<Import_Lines_And_Points>),
    Sub("Fl\x84"
        "chen definieren",
        &areas_define_menu),
    Sub("Lastbilder definieren", &loads_define_menu),
};
// The entry for moving into the system layer must stay last, because Cut_Frame_Menu_Lists hides it
// by shortening the list.
QRNMenuEntry selected[] = {
    Sub("modellieren", &modelling_menu),
    Sub("duplizieren", &duplicating_menu),
    Sub("abw\x84hlen", &deselecting_menu),                                // abwählen
    Item("l\x94schen              [Entf]", Run<Delete_Selected_Objects>), // löschen
    Sub("Fl\x84"
        "cheneigenschaften",
        &area_props_menu),
    Sub("Linieneigenschaften", &line_props_menu),
    Sub("Punkteigenschaften", &point_props_menu),
    Sub("Lastbilder vereinheitlichen", &loads_unify_menu, 1),
    Item("Lastbilder kopieren", Run<Copy_Or_Move_Load_Images_Sheet>, 1),
    Item("in Systemfolie verschieben", Run<Move_Selected_To_System_Layer>, 1),
};
QRNMenuEntry viewing[] = {
    Item("Zoom gr\x94\xE1"
         "er",
         Run<Zoom_In_Step>), // größer
    Item("Zoom kleiner", Run<Zoom_Out_Step>),
    Item("Zoom anpassen", Run<Zoom_Fit>),
    Item("Eigenschaften", Run<Edit_Display_Properties>),
    Sub("Blickwinkel", &view_angle_menu),
    Item("Speichern, Laden", Run<Edit_View_Memory>),
};
QRNMenuEntry planes[] = {
    Item("Ebene definieren", Run<Define_New_Plane>),
    Item("Ebenen bearbeiten", Run<Manage_Planes>),
    Sub("Gruppe definieren", &group_define_menu),
    Item("Gruppen bearbeiten", Run<Edit_Groups>),
};
QRNMenuEntry others[] = {
    Item("undo-Einstellungen", Run<Edit_Undo_Settings>),
    Item("Taschenrechner", Pocket_Calculator),
};
QRNMenuEntry about[] = {
    Item("Info", Info),
    Item("Hilfethemen", Global_Help),
};

// The position in this array is the K of Open_Pulldown and the index of the title in titles. A new
// pull-down needs the same place in both arrays and the matching number in its title's action.
QRNMenu pulldowns[8] = {Menu(data_state), Menu(editing), Menu(creating), Menu(selected),
                        Menu(viewing),    Menu(planes),  Menu(others),   Menu(about)};

// The undo items follow the undo service's flags when their pull-down opens.
template <int K> int Open_Pulldown(int, int) {
    if (K == 1) {
        // Assigns the whole flag word, which is fine for these two as neither opens a submenu.
        editing[0].flags = undo_enabled ? 0 : 1;
        editing[1].flags = redo_enabled ? 0 : 1;
    }
    Menue_Manager(&pulldowns[K]);
    return 0;
}

QRNMenuEntry titles[8] = {
    Item("Datenzustand", Open_Pulldown<0>), Item("Bearbeiten", Open_Pulldown<1>),
    Item("Erzeugen", Open_Pulldown<2>),     Item("Ausgew\x84hlte Objekte", Open_Pulldown<3>),
    Item("Ansicht", Open_Pulldown<4>),      Item("Ebenen+Gruppen", Open_Pulldown<5>),
    Item("Sonstiges", Open_Pulldown<6>),    Item(" ? ", Open_Pulldown<7>),
};
QRNMenu bar = Menu(titles);

// Items of the tables by their text.
QRNMenuEntry* Find(QRNMenu* menu, const char* text) {
    // The comparison is exact, including spaces and the code page bytes of the umlauts, and it
    // covers only the entries within count. An entry cut from the end of a list is therefore not
    // found.
    if (!menu || !text) return nullptr;
    for (int i = 0; i < menu->count; ++i)
        if (menu->entries[i].text && std::strcmp(menu->entries[i].text, text) == 0)
            return &menu->entries[i];
    return nullptr;
}

// Changes bit 1 alone, so that a submenu item keeps its mark: flags of 3 become 2 when switched on
// and 3 again when switched off. A null entry is skipped.
void Enable(QRNMenuEntry* e, bool on) {
    if (e) e->flags = (e->flags & ~1) | (on ? 0 : 1);
}
// A text that is not in the menu has no effect and gives no message. When an item is renamed, the
// texts in Update_Frame_Menu_Status must follow, or its grey state stays as it was.
void Enable(QRNMenu* m, const char* text, bool on) {
    Enable(Find(m, text), on);
}

int problem_class_set = 0;

} // namespace

void Install_Frame_Menu(void) {
    QRNSetMenu(&bar);
}

// Passes the addresses and not the values, so later changes by the undo service show without
// another call.
void Register_Frame_Menu_Undo_Flags(void) {
    Set_Undo_Flag_Pointers(&undo_enabled, &redo_enabled);
}

void Set_Frame_Menu_Class(int problem_class, int shortcuts, int) {
    problem_class_set = problem_class;
    QRNMenuEntry* line_entry = Find(&pulldowns[3], "Linieneigenschaften");
    QRNMenuEntry* detail = &editing[6];
    if (problem_class == Class_Ebener_Rahmen) {
        // The item keeps its slot number and only the menu in the slot changes, so Open_Submenu
        // and Frame_Menu_Submenu both follow at once.
        if (line_entry) submenus[line_entry->first] = &member_props_menu;
        // Update_Frame_Menu_Status does not touch this entry, so the grey state set here lasts
        // until the next call for another class.
        point_props[0].flags |= 1;
        // Reached by index, because the text changes here and a search for the old one would fail
        // at the next change of class.
        detail->text = "Kontrollpunkte";
        detail->action = Run<Edit_Control_Points>;
    } else {
        if (line_entry) submenus[line_entry->first] = &line_props_menu;
        point_props[0].flags &= ~1;
        detail->text = "Detailnachweispunkte";
        detail->action = Run<Edit_Detail_Points>;
    }
    Enable(&editing[7], shortcuts != 0);
}

// Shortens lists by their count and leaves the entries in place. The counts are set outright and
// not reduced, so a later call for another class brings the entries back.
void Cut_Frame_Menu_Lists(void) {
    const int cls = Problem_Class();
    // Of nine entries, 8 drops "SLW-Stellungen" and 7 also drops the shortcut table. The tests
    // rely on the order of the class constants.
    pulldowns[1].count = cls == Class_Scheibe ? 8 : cls >= Class_Ebener_Rahmen ? 7 : 9;
    // Without the tenth entry the item for the system layer disappears. Update_Frame_Menu_Status
    // then no longer finds it and passes over it.
    pulldowns[3].count = cls >= Class_Ebener_Rahmen || !Feature_Line_Springs() ? 9 : 10;
}

// Recomputes the grey states from the arguments alone, so the order of earlier calls does not
// matter. It must run again whenever the selection, the mode, the class or the view changes. Items
// it does not name, such as "Punkte numerisch", keep their state.
void Update_Frame_Menu_Status(const Selection_Counts& c, int mode, int cls, int view_mode) {
    // A view mode of 0 is the spatial view and any other value an edited plane, so exactly one of
    // view3d and plane holds. c02 covers the classes up to Class_Platte, the ones with areas and
    // position groups in this menu.
    const bool view3d = view_mode == 0, plane = !view3d, c02 = cls <= Class_Platte;
    const int P = c.points, L = c.lines, A = c.areas, O = c.objects, LI = c.load_images;
    QRNMenu* data = &pulldowns[0];
    for (const char* t : {"Sichern", "Speichern unter", "Laden",
                          "\x9A"
                          "berpr\x81"
                          "fen",
                          "Bereinigen"})
        Enable(data, t, view3d);
    Enable(data, "Exportieren", view3d && cls == Class_Rotationsschale);

    QRNMenu* make = &pulldowns[2];
    Enable(make, "Punkte manuell", plane);
    Enable(make, "Polygonzug numerisch", plane);
    Enable(make, "Rechteck-Macro", plane);
    Enable(make, "Kreis-Macro", plane && c02);
    Enable(make, "Orthogonales Raster", view3d);
    Enable(make, "Rotationssymm. Raster", view3d);
    Enable(make, "Objekte importieren", view3d);
    Enable(make,
           "Fl\x84"
           "chen definieren",
           c02 && plane && L > 1);
    // The parent needs some selected object, the entries below the matching kind. In mode 1 with
    // two points and no lines or areas, the point loads and displacements are on and the other
    // three are greyed.
    Enable(make, "Lastbilder definieren", mode != 0 && O > 0);
    Enable(&loads_define[0], mode == 1 && A > 0);
    Enable(&loads_define[1], mode == 1 && L > 0);
    Enable(&loads_define[2], mode == 1 && P > 0);
    Enable(&loads_define[3], mode == 1 && P > 0);
    Enable(&loads_define[4], mode == 2 && L > 0);
    // The first three kinds of area belong to mode 0, the load area to the other modes. The parent
    // item adds the conditions of an edited plane and at least two selected lines.
    for (int k = 0; k < 3; ++k)
        Enable(&areas_define[k], mode == 0);
    Enable(&areas_define[3], mode != 0);

    // Both branches set all four entries, so nothing remains from another class. A group needs at
    // least two selected members, hence the tests for more than 1.
    if (c02) {
        Enable(&group_define[0], mode == 0 && A > 1);
        Enable(&group_define[1], mode == 0 && L > 1);
        Enable(&group_define[2], mode == 0 && L > 1);
        Enable(&group_define[3], false);
    } else {
        Enable(&group_define[0], false);
        Enable(&group_define[1], false);
        Enable(&group_define[2], mode == 0 && L > 1);
        Enable(&group_define[3], mode == 0 && L > 1);
    }

    QRNMenu* sel = &pulldowns[3];
    const bool PL = P > 0 || L > 0, any = O > 0 || LI > 0;
    Enable(sel, "modellieren", PL);
    Enable(sel, "duplizieren", PL);
    Enable(sel, "abw\x84hlen", any);
    // Addressed by index, since its text also carries the key name and padding.
    Enable(&selected[3], any);
    Enable(sel,
           "Fl\x84"
           "cheneigenschaften",
           mode == 0 && A > 0);
    Enable(sel, "Linieneigenschaften", cls != Class_Rotationsschale && mode == 0 && L > 0);
    Enable(sel, "Punkteigenschaften", mode == 0 && P > 0);
    Enable(sel, "Lastbilder vereinheitlichen", LI > 0);
    Enable(sel, "Lastbilder kopieren", LI > 0);
    Enable(sel, "in Systemfolie verschieben", mode == 1 && (L > 0 || P > 0));
    Enable(&modelling[0], PL);
    Enable(&modelling[1], PL);
    // Scaling needs two points or a line, whereas moving and turning accept a single point.
    // Mirroring and aligning are offered only in an edited plane, and intersecting takes two lines
    // or more.
    Enable(&modelling[2], P > 1 || L > 0);
    Enable(&modelling[3], plane && PL);
    Enable(&modelling[4], plane && P > 1);
    Enable(&modelling[5], L > 1);
    Enable(&duplicating[0], PL);
    Enable(&duplicating[1], PL);
    Enable(&duplicating[2], PL);
    Enable(&duplicating[3], plane && PL);
    Enable(&deselecting[0], P > 0);
    Enable(&deselecting[1], L > 0);
    Enable(&deselecting[2], A > 0);
    Enable(&deselecting[3], LI > 0);
    Enable(&deselecting[4], any);
    Enable(&loads_unify[0], c.area_loads > 0);
    // Line loads and member loads share one item, so either kind is enough to enable it.
    Enable(&loads_unify[1], c.line_loads + c.member_loads > 0);
    Enable(&loads_unify[2], c.point_loads > 0);
    Enable(&loads_unify[3], c.displacements > 0);
    Enable(&loads_unify[4], c.imperfections > 0);

    Enable(&pulldowns[4], "Blickwinkel", view3d);
    Enable(&pulldowns[5], "Ebene definieren", cls == Class_Faltwerk && view3d);
    Enable(&pulldowns[5], "Ebenen bearbeiten", view3d);
}

QRNMenu* Frame_Menu_Pulldown(const char* title) {
    // Relies on titles and pulldowns having the same order. A null title matches nothing and gives
    // null.
    for (int k = 0; k < 8; ++k)
        if (title && std::strcmp(titles[k].text, title) == 0) return &pulldowns[k];
    return nullptr;
}

QRNMenu* Frame_Menu_Submenu(const QRNMenuEntry* item) {
    // The submenu mark is tested first, because an ordinary item also has a data word, usually 0,
    // which would otherwise be taken for the first slot.
    if (!item || !(item->flags & 2) || item->first < 0 || item->first >= submenu_count)
        return nullptr;
    return submenus[item->first];
}

// Returns a pointer into the live tables, so a change through it shows in the menu. Without a
// subitem the pull-down's own entry is the answer; a name that is missing at any level gives null,
// which Find passes on.
QRNMenuEntry* Frame_Menu_Item(const char* title, const char* item, const char* subitem) {
    QRNMenuEntry* e = Find(Frame_Menu_Pulldown(title), item);
    if (!subitem || !e) return e;
    return Find(Frame_Menu_Submenu(e), subitem);
}
