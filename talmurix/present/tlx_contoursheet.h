// The sheet "Konturflächen" of the contour properties (ContourProps::edit) and the named
// contour sets (record type 1001) in the user's key file. State: the sheet's place for the
// run. Called by the contour legend.
#pragma once

#include "talmurix/present/tlx_contour.h"

enum { Contour_Set_Key = 1001, Contour_Limits_Bytes = 96 };

// The 96-byte limits record, little-endian field by field: reference value, step, the 20
// levels (floats), flags and reference mode (int32).
void Contour_Limits_To_Bytes(const ContourLimits& limits, unsigned char* bytes);
void Contour_Limits_From_Bytes(const unsigned char* bytes, ContourLimits& limits);
