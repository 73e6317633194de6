// The individual line sheet "Individuelle Linienbearbeitung": the line's base properties in an
// info panel, one button per property editor and per modelling operation, enabled by the
// problem class, the line's layer, its locks and its area uses; the small sheet of number and
// name, the choice of a line group, and the arc definition deferred into the arc's plane.
// State for the run: the centres of both sheets; the line of a deferred arc definition until
// its hook ran. Called by the double click on a line and the frame's command for one line.
#pragma once

struct Model_Line;

// Runs the sheet until it is closed, then the chosen modelling operation.
void Edit_Individual_Line(Model_Line* line);
// The sheet "Linieneigenschaften"; 1 when confirmed (number and name stored, one undo step).
int Edit_Line_Number_And_Name(Model_Line* line);
// The info panel of the line (classes 0 to 2) into the view area.
void Show_Line_Base_Properties(int view_area, Model_Line* line);
// The picture of the panels: the line's symbol centred in the box with size 50.
void Draw_Line_Preview(int left, int top, int right, int bottom, void* line);
// The sheet "Liniengruppen" centred on (x, y): 1 Lagerbank, 2 Stabzug, 3 Linienfederzug, 0
// cancelled.
int Choose_Line_Group_Kind(Model_Line* line, int x, int y);
// The plane-mode hook of a deferred arc definition: the arc sheet for the remembered line.
void Run_Deferred_Arc_Definition(void);
// The line remembered for a deferred arc definition (none when there is none).
Model_Line* Deferred_Arc_Line(void);
// The state of a button of the sheet (its code) for the line now: 1 active, -1 inactive.
int Line_Sheet_Button_State(const Model_Line* line, int code);
// After the sheet closed with a modelling code: what it runs (16: the arc definition, in the
// 3D view possibly deferred into the arc's plane).
void Run_Line_Sheet_Code(Model_Line* line, int code);
