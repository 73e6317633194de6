// The wheel-load sheet "Radlasten (Regelfahrzeuge)".
// Called by the main menu (button 19, "SLW-Stellungen").
#pragma once

struct Wheel_Lane;

// The sheet, with a lane or none; 1 when confirmed, 0 when cancelled.
int Edit_Wheel_Loads(Wheel_Lane* lane);
