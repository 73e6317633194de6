// The commands that act on the selection: the load case by name, the data of the selected
// objects by kind (supports, mesh generation, design properties, material) with the choice sheet
// "Auswahl" when several kinds are selected, the palettes "Modellieren" and "Erzeugen +
// Generieren" with the start of their tool windows, and the starts of the plot-control and the
// print-list layout programs.
// State: where each palette sheet was left. Called by the main menu, the plane-editing menu and
// the shortcuts.
#pragma once

// The list sheet of the load cases (or imperfections); answers 1 when an entry was confirmed
// (the chooser's current index is then that entry), 0 when cancelled or there is nothing to list.
int Find_Loadcase_By_Name(void);

void Edit_Support_Data_Of_Selection(void);
void Edit_Generation_Data_Of_Selection(void);
void Edit_Design_Data_Of_Selection(void);
void Edit_Material_Data_Of_Selection(void);

// One kind of the choice sheet: its name, the tooltip of its button, how many objects of it are
// selected and the command that edits them.
struct Selection_Kind {
    const char* name;
    const char* tooltip;
    int count;
    void (*edit)(void);
};
// The choice rule: no kind selected does nothing, exactly one opens its sheet, else the sheet
// "Auswahl" with the two lines above the buttons and the closing word below them (none for
// none) asks. Answers the position of the kind run, -1 for none.
int Choose_Selection_Kind(const char* line1, const char* line2, const char* closing,
                          const Selection_Kind* kinds, int count);

void Open_Modelling_Palette(void);
void Open_Create_Palette(void);

// The plot-control program SINDAKEL.EXE and the print-list layout program DRUMOKA.EXE of the
// product folder, run with the component name while a waiting message shows; one that cannot be
// started is named in a message. Both answer the program's exit status, -1 when it did not start.
int Start_Plot_Settings_Tool(void);
int Start_Print_List_Design_Tool(void);
