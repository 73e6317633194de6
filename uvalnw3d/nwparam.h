// Check parameters of the area design points: the reader of nwp1.xtr (one 940-byte record per
// point of check type 1, addressed by the point's index over all chunks), through which every
// parameter query of the design module goes while the area check type runs. State: the open
// stream with its buffer, one record buffer and the index of the record it holds.
// Called by the engine's read hook (Call_Nwp_Read_Hook) and the area check type.
#pragma once

#include <cstdint>

constexpr int NWP1_RECORD_BYTES = 940;

// Opens "nwp1.xtr" of the work folder (closing an earlier stream) with a 100000-byte buffer;
// 1, or 0 when the file is missing.
int Open_Nwp_File(void);
void Close_Nwp_File(void);
// Read hook: point index within the chunk; sets the three pointers to the record buffer and
// answers 1 when it holds the point's record, 0 without a stream or after a failed read.
int Read_Nwp_Record(int point, int32_t** words, float** reals, char** text);
// Records the open file holds, a last short one counted: (size + 939) / 940; 0 without a stream.
int Nwp_Record_Count(void);
// Records read from the file since it was opened (for the tests of the cache).
long Nwp_Records_Read(void);

// The first of the reals first .. last - 1 of a check-point record that no point holds, -1 when
// there is none: a value that is not finite or lies beyond 1e20, far above every parameter the
// mesh generator writes (lengths in cm, areas in cm2/m, angles in degrees, strengths and moduli
// at most in kN/m2). Such a value is a damaged word, on which no design may rest: an angle of
// 1e30 degrees is no direction, and the design of the point would never end on it.
int Impossible_Point_Real(const float* reals, int first, int last);
// Ends the run with message 2193: record (from 1) of the file holds as its real k the word that
// no point holds; the mesh is to be generated anew.
[[noreturn]] void Refuse_Point_Record(const char* file, long record, int real, float value);
