// The position steps of the data clean-up and of the data-state check: lines where positions
// of different planes meet, points where lines and arcs pierce positions, duplicate position
// numbers, the check of position numbers and the removal of degenerate areas.
// State: none of its own. Called by the data clean-up, the data-state check and the piercing
// step of the line clean-up.
#pragma once

struct Model_Line;
struct Line_Arc;

int Create_Lines_At_Intersecting_Positions(int report_area, int* y);
int Create_Points_At_Arc_Position_Crossings(int report_area, int* y, int line_number,
                                            const Line_Arc* arc, double nx, double ny, double nz,
                                            double d);
int Create_Points_At_Line_Position_Crossings(int report_area, int* y, int line_number,
                                             const Model_Line* line, double X1, double Y1,
                                             double Z1, double X2, double Y2, double Z2);
int Fix_Duplicate_Position_Numbers(int report_area, int* y);
int Check_Position_Numbers(int report_area, int* y);
int Remove_Degenerate_Areas(int report_area, int* y);
