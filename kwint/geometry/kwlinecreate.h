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
// The sheet "Linie lösen von ...": the chosen end (A or E) moved by mouse onto another point
// (in plane editing a new one where none is); a click on the fixed end does nothing.
void Disconnect_Line_From_Point(Model_Line* line);
// The sheet "Linienlänge verändern": the line's new length about the fixed start, middle or end
// (offered only where the ends it moves carry no lock).
void Change_Line_Length(Model_Line* line);
// Moves the line's ends for the new length (> 0) about fixed point 1 the start, 2 the middle,
// 3 the end; 0 for a zero length or line, else 1.
int Set_Line_Length(Model_Line* line, double length, int fixed);
// The fixed points the length sheet offers: bit 1 the start, 2 the middle, 4 the end; 0 when
// the line refuses a length change in the current layer.
int Line_Length_Fixed_Points(const Model_Line* line);
// The line's symbol with its end labels A and E in a sheet picture round (cx, cy); a clip x1
// below 0 draws unclipped.
void Draw_Line_Object(const Model_Line* line, int cx, int cy, int size, int x1, int y1, int x2,
                      int y2);
// New arc data over the line's chord with the opening angle (degrees) in the active plane.
void Attach_Arc_To_Line(Model_Line* line, double degrees);
