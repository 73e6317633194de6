// Point state buffer of a check type: a few values per design point that survive the run (and
// pass to the next program of a cracked-state run), merged by maximum whenever the check type
// reports new values; their text form after the "#%dSTATE" heading of the design state file.
// State: the one buffer of the process (main thread only). Called by the check types' design
// code and the design module frame.
#pragma once

#include <cstdio>

// Point indices are window indices (row = first point of the window + index).
// Sets the buffer up for rows x width values (nothing when it is set up already); 1.
int Alloc_Point_State(int rows, int width);
// Copies min(width, count) values of the point's row and zeros up to count (count zeros for a
// point outside the rows); 0 when the buffer is not set up, out is missing or the values cannot
// be allocated.
int Get_Point_State(int point, double* out, int count);
int Get_Point_State_By_Ref(const int& point, double* out, const int& count);
// Each of the first min(width, count) values becomes the larger of itself and the given one.
int Raise_Point_State(int point, const double* values, int count);
void Free_Point_State(void);
// Releases the values only; they restart at 0 on next use.
void Discard_Point_State_Values(void);

// The value text: "width rows state count" and one line of width values per row.
int Write_Point_State(FILE* file);
// Merges the rows of the text by maximum into the buffer; 0 for a short header or state < 1.
int Read_Point_State(FILE* file);

struct Point_State_Snapshot {
    int width, rows, state, count;
    double* values;
};
Point_State_Snapshot* Snapshot_Point_State(void);
int Merge_Point_State_Snapshot(const Point_State_Snapshot* record);
void Free_Point_State_Snapshot(Point_State_Snapshot* record);

// Rows of a group of points (from the marked point numbers of the table) one after the other
// into out, each width values; answers the group's row count and sets copied.
int Get_Group_States(int group, double* out, int width, int max_rows, int* copied);
int Get_Group_States_By_Ref(const int& group, double* out, const int& width, const int& max_rows,
                            int* copied);
