// The lines' part of the system print list: the tables of straight lines, arcs, named lines,
// line supports and beams (kwgeomprint.h declares the ones the list calls), the other lines of a
// position, and the line records of the print graphics.
// State: none of its own (the line list). Called by the system print list and the position
// chapters.
#pragma once

#include <cstdio>

struct Model_Line;
struct Model_Plane;

// "Sonstige, in der Position definierte Linien": the system-layer lines inside the position
// being printed (relation < 0).
void Print_Other_Position_Lines(FILE* file);
// The records of one line in the plot kind being written (Plot_Target), into the file.
void Plot_Model_Line(Model_Line* line, FILE* file);
// The system-layer lines of the active plane for a position graphic, boundary lines wide and,
// with the line-number option of the position graphic, labelled.
void Plot_Position_Lines(FILE* file);
// The plane-frame system graphic in the window of the lines' extent widened by 9 units u:
// variant 1 node numbers, supports, hinges and member orientations (bedded members with their
// springs), variant 2 the members' numbers and depths.
void Print_System_Graphic(FILE* file, int variant, double x_min, double x_max, double y_min,
                          double y_max, int height, double u);
// The rotational-shell graphic: the meridian with nodes, supports and orientations on the right,
// mirrored with the thicknesses on the left, and the axis of rotation.
void Print_System_Graphic_Right(FILE* file, double x_min, double x_max, double y_min,
                                double y_max, int height, double u);
// The member tables of the plane frame's system description: with the member-table option the
// member table (hinges, eccentricities, bedding) over every line and its end, the user steel
// grades, the section tables 0 to 5 whose options are on, and with the design-option option the
// member design options of the six design tables, each over every line and then finished.
void Print_Frame_Beam_Tables(FILE* file);
// One step of a verification's member list in the plane-frame and rotational-shell classes, by
// the list's object kind: 0 the steel checks, 1 the shell's design options, 2 the member design
// options, 3 the stress switches (timber), 5 the shell positions' checks, 7 and 8 the member
// numbers. A line number gives the row of that line (its member lengths set first; nothing for a
// number without line or with the member-list option off); line number 0 the head, or with
// verification number 0 the end. Kinds 4 and 6 write nothing and answer 4 x kind, all others 0.
int Print_Member_List_Row(FILE* file, int verification_kind, int verification_number,
                          const int* switches, int kind, int line_number);
// The graphics of the plane frame and the rotational shell are drawn in their plane's view
// coordinates, whichever view the print starts from: the points of the plane marked, the plane
// activated and the plane view set, the lines' view coordinates refreshed. Answers the view mode
// to give back to End_Plane_Print (which refreshes the lines again).
int Begin_Plane_Print(Model_Plane* plane);
void End_Plane_Print(int kept_view_mode);
