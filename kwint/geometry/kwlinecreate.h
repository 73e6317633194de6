// Lines made and edited by mouse: the command "Linien manuell erzeugen" (start and end points
// clicked, or made in plane editing where no point is), the line between two points, the
// removal of the last line and the arc given to a line by its opening angle.
// State: none between calls.
// Called by the frame menu, the creation palette, the polylines and the circle command.
#pragma once

struct Model_Line;
struct Model_Point;

// Interactive creation of one or more lines: a right click on the end point goes on with the
// next line, a left click ends, Esc ends at once. One undo step when a line was made.
void Create_Lines_Manually(void);
// The first line of the list joining a and b in either direction; none for a missing point.
Model_Line* Find_Line_Between_Points(const Model_Point* a, const Model_Point* b);
// The last line of the list deleted.
void Delete_Last_Line(void);
// New arc data over the line's chord with the opening angle (degrees) in the active plane.
void Attach_Arc_To_Line(Model_Line* line, double degrees);
