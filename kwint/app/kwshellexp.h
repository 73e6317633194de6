// Services of the rotational-shell export into a new three-dimensional component: the apex of
// the cone a meridian line makes in the plane of its first segment and the copy of a piece file
// into the new model file. The export's own lists of planes and supports live in the export.
// State: the export's segment count. Called by the shell export.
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
