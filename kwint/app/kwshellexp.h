// Services of the rotational-shell export into a new three-dimensional component: the apex of
// the cone a meridian line makes in the plane of its first segment, the copy of a piece file
// into the new model file, and the export's lists of planes and supports.
// State: the export's segment count and its two lists. Called by the shell export.
#pragma once

#include <cstdio>

// The number of segments a meridian line is turned into (12 until the export sets another).
void Set_Shell_Export_Segments(int count);
int Shell_Export_Segments(void);

// The meridian line by its two end points (x the radius, z the height; y is not used). flag 1
// when the line deviates by more than 30 degrees from the axis direction; coordinate the
// apex's position along the second axis of the segment plane (0 with flag 0).
void Shell_Segment_Apex_Offset(const double first[3], const double second[3], int* flag,
                               double* coordinate);

// Copies the rest of the piece file line by line into the target, then one line end.
void Append_Export_Piece(FILE* target, FILE* piece);

// The export's lists, singly linked with head and tail; the export fills the records.
struct Shell_Export_Plane {
    double normal[3];
    double distance;
    Shell_Export_Plane* next;
};
struct Shell_Export_Support {
    int point;
    int kind;
    Shell_Export_Support* next;
};
struct Shell_Export_Lists {
    Shell_Export_Plane *planes, *planes_tail;
    Shell_Export_Support *supports, *supports_tail;
};
Shell_Export_Lists& Shell_Export(void);
// Appends a zeroed record to its list and answers it.
Shell_Export_Plane* Append_Shell_Export_Plane(void);
Shell_Export_Support* Append_Shell_Export_Support(void);
// Frees every record of both lists; heads and tails become empty.
void Free_Shell_Export_Lists(void);
