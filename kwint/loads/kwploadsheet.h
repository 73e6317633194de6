// Point-load sheets and commands: "Punktlasten" in the layouts of the problem classes and
// "Ringlasten", the edit of one point's load; the deselection of all point loads; a point, or
// the selected points, into the system layer.
// State: the centre of each sheet layout for the run. Called by the point sheets, the main menu,
// the point-load picking and the modelling commands.
#pragma once

struct Point_Load;
struct Model_Point;

// The sheet of the problem class on the record: 1 OK (the shown values, their flags and the axes
// stored; components that became empty leave the selection), 0 cancelled (nothing changed).
int Edit_Point_Load_Sheet(Point_Load* load);
// The load of the point in the current load case edited (created when there is none; a
// cancelled new one freed again, empty records removed after OK); answers 1 when confirmed.
int Edit_Loads_Of_Point(Model_Point* point);
// The selected components (every component in plane mode) of the source load case's point loads
// added, times the factor, onto the loads of the same points (or of their copies in the target
// layer) in the target load case; a point of another layer is skipped. Where the target already
// holds values in other axes, both are added in the global axes.
void Copy_Selected_Point_Loads(int source_loadcase, int target_loadcase, double factor);
// Clears the selected components (the whole record in plane mode) and removes the records that
// become empty; with the flag the view is redrawn and the menu updated.
void Delete_Selected_Point_Loads(int redraw);
// The first record of the current load case on the point: every present component without an
// entry selected; none there: an empty record made on the point, selected with component 0.
void Select_Point_Loads_Of_Point(Model_Point* point);
// "vereinheitlichen": the first selected point load edited, its values handed to the other
// selected ones (one undo step; none when cancelled); afterwards none is selected.
void Unify_Point_Loads(void);
// Every point-load entry leaves the selection.
void Deselect_All_Point_Loads(void);
// The point into the system layer (no load-case layer any more); the same for every selected
// point.
void Clear_Point_Foil(Model_Point* point);
void Clear_Foil_Of_Selected_Points(void);
