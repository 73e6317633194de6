// The wheel-load sheet "Radlasten (Regelfahrzeuge)": the lanes created, edited and deleted one
// at a time on four registers (basic data, reference points, load cases, factors), the pick of
// a head wheel that opens it, and the factor page.
// State: the sheet's centre for the run (the register last shown is kept with the wheel loads).
// Called by the main menu (button 19, "SLW-Stellungen"), the plane-mode menu, the shortcuts and
// the wheels' pick callback.
#pragma once

struct Wheel_Lane;
struct Wheel_Load;

// The sheet, with a lane or none; 1 when confirmed, 0 when cancelled (the model then as it was
// at the opening). The wheels are generated afresh on closing (with the message window after
// a confirmation).
int Edit_Wheel_Loads(Wheel_Lane* lane);
// The pick callback of a head wheel: a double click (event 1 with the double-click flag) opens
// the sheet with the wheel's lane while wheels are shown and picking is on; 1 while picking is
// on, else 0.
int Pick_Wheel_Load(Wheel_Load* wheel, int event);
// The factor page of the lane into the view area.
void Draw_Wheel_Factor_Page(int view_area, Wheel_Lane* lane);

// Which lane controls of the sheet are enabled (1) or shown disabled (0), by the lane count,
// vehicle type, mode (1 single position, 2 generation), distance mode (1 regular) and load-case
// mode (1 consecutive): the basic data with lanes; wheel load 2 for SLW, LKW, LM 1 and LM U,
// distance a for SLW and LM 1, wheel load 3 for LM 1; the reference point, angle and load case
// of a single position; the reference line, distance modes and load-case modes of a generation,
// of them the count with regular, the distance list with irregular distances, the first load
// case with consecutive, the load-case list with scattered load cases.
struct Wheel_Sheet_States {
    bool lane = false, load2 = false, distance_a = false, load3 = false;
    bool single = false, generation = false, count = false, distances = false;
    bool first_loadcase = false, loadcases = false;
};
Wheel_Sheet_States Wheel_Sheet_Activity(int lanes, int vehicle_type, int mode, int distance_mode,
                                        int loadcase_mode);
