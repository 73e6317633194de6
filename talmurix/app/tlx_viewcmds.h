// The graphic window's menu commands of what the view shows and how: the quantity shown as
// contours, deformations, vectors, numbers or limit lines (each with its property sheet in a
// move window), the plane, the zoom and centre of the view, stored display settings loaded or
// saved, and the process-wide switch.
// State: the sheets bound to the quantity commands, the switch flag.
// Called through the menus of the graphic window and by the object action sheets.
#pragma once

#include "talmurix/shell/tlx_qlists.h"

class Geometric;
struct ViewSelectionList;

// The property sheet of a display mode: whether it is open, opening it, refreshing it with the
// list's current quantity. The owner of each sheet binds it; without one the quantity commands
// only choose the quantity.
struct Quantity_Sheet {
    int (*isOpen)();
    void (*open)();
    void (*refresh)();
};
void Set_Quantity_Sheet(QuantityMode mode, const Quantity_Sheet* sheet);
const Quantity_Sheet* Get_Quantity_Sheet(QuantityMode mode);

// The list shown for a choice (flags of Menu_List_Sheet); when the user chose another
// quantity, or the sheet is closed, the sheet is refreshed or opened. Nothing without a list.
void Quantity_Command(ViewSelectionList* list, const Quantity_Sheet* sheet, unsigned flags);
void Contour_Command();
void Deformation_Command();
void Vector_Command();
void Number_Values_Command();
void Boundary_Line_Command();
void Plane_Command();
// The plane entry of the object made current and its sheet shown; nothing when the plane list
// has no entry for it, or when it is current with its sheet open.
void Switch_To_Object_Plane(Geometric* object);
// The same for the first plane entry with flag bit 0.
void Select_First_Flagged_Plane();

// Zoom commands: "größer", "kleiner", "zentrieren", "manuell", "anpassen", "automatisch".
void Zoom_In_Command();
void Zoom_Out_Command();
void Zoom_Centre_Command();
void Zoom_Manual_Command();
void Zoom_Fit_Command();
void Zoom_Automatic_Command();

// Presets: loading the last stored settings, the installation's defaults, the desktop entry
// of the user's key file; storing the desktop entry.
void Load_Last_Settings_Command();
void Load_Global_Defaults_Command();
void Load_Desktop_Settings_Command();
void Store_Desktop_Settings_Command();
// The entry name of the desktop presets in the user's key file.
extern const char Desktop_Settings_Name[];

// "auswählen": the store and load dialog over the user's key file (entries of key type 1000);
// "speichern" stores the current view's settings under the name given, "laden" loads the
// settings of that name into it. Nothing without a current view.
void Choose_Stored_View_Settings();

// The properties of the current view, behind tool-bar button 1 and the menu "Eigenschaften":
// the view's own properties sheet (its sheet callback), as the table and line-graphic windows
// open their properties behind that button. Nothing without a current view.
void Switch_View_Layer();

// The switch: "an", "aus", "umschalten".
void Switch_On_Command();
void Switch_Off_Command();
void Switch_Toggle_Command();
int Switch_State();

// The per-member step of the table properties' loops: 1 without a member callback, else its
// answer for (member, the record's user data).
struct Member_Callback_Record {
    int (*callback)(void* member, void* data);
    void* data;
};
int Forward_To_Callback(void* member, const Member_Callback_Record* record);

// A command without arguments as the action of a menu row (the menus answer 1 for it).
template <void (*Command)()> int Menu_Command_Action() {
    Command();
    return 1;
}
