// Print views: the view of a window stored as an element of the print selection (its view
// description, view settings, the layer and object it showed and, for the graphic window, the
// page format of its print layout), stored new or over an existing print view, loaded back, and
// the user's own view kept in work files while other print-selection work changes the view.
// State: the installed window hooks and the remembered centre of the save sheet (main thread).
// Called by the windows' commands "in Druckauswahl" and "Druckansicht laden", the print-file
// update and the program main.
#pragma once

#include <cstdio>

#include "talmurix/present/tlx_iniblock.h"
#include "talmurix/app/tlx_prlt.h"

struct PrintLayout;

extern const char User_View_Description_File[];  // "LYST.TMP"
extern const char User_View_Settings_File[];     // "VPST.TMP"
extern const char Print_View_Copy_File[];        // "PRLT.TMP"

// What the windows supply to the print selection. Views: writing the current view's
// description into a text file, its settings (the given block mask) through a write function,
// the object paths of the current layer and of the object or group shown (false: none to
// write), its print layout and whether it was zoomed or moved since it was fitted; applying a
// description file and a settings file as the current view (which sets the window kind).
// Printing the current table, line graphic or graphic view into a print file. A missing
// function does nothing; a view whose printer is missing is left out of the print file.
struct Print_Window_Hooks {
    bool (*writeDescription)(const char* file);
    bool (*writeSettings)(Ini_Write_Fct write, void* stream, uint32_t mask);
    bool (*writeLayerPath)(Ini_Write_Fct write, void* stream);
    bool (*writeObjectPath)(Ini_Write_Fct write, void* stream);
    PrintLayout* (*layout)();
    bool (*zoomed)();
    void (*applyView)(FEViewLayerList* layers, const char* descriptionFile,
                      const char* settingsFile);
    bool (*printTable)(std::FILE* file);
    bool (*printLineGraphic)(std::FILE* file);
    bool (*printGraphic)(std::FILE* file);
    bool (*objectsDeselected)();  // graphic window: some elements of its object tree hidden
};
void Set_Print_Window_Hooks(const Print_Window_Hooks* hooks);
const Print_Window_Hooks& Print_Hooks();

// The stored kind of the active window and the window of a stored kind.
int32_t Print_Kind_Of_Window(int32_t windowKind);
int32_t Window_Of_Print_Kind(int32_t kind);

// The name proposed for a new print view: "Druckansicht %lu" with the element count + 1.
void Proposed_Print_View_Name(char name[32]);
// Stores the current view: as a new print view named name (replace 0), or over the print view
// at index of the view list (replace 1, an index outside the list is the first), taking its
// title. A replaced view is built aside and takes the old one's key only when complete.
// Answers 1 on success; shows "Fehler beim Speichern der Druckansicht." when the key cannot be
// made or found; then checks the file.
int Store_Print_View(int replace, const char* name, int32_t index);

// The sheet "in Druckauswahl speichern" and the storing of the current view (the windows'
// command "in Druckauswahl").
void Save_Print_View();
void Load_Print_View();
void Save_View_To_Temp_Files();
void Restore_View_From_Temp_Files();
void Remove_View_Temp_Files();
