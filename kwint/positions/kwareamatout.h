// The material blocks of the positions: MATERIAL, ORTVER, ORTBET and ORTBEW and the position
// records of EXZEN in the calculation input, the positions part of POSTINFO in the exchange file,
// and the print-list graphic of a position's computational values.
// State: none. Called by the calculation-input writers and the area print list.
// Every writer answers 1 once what it wrote has reached the file, 0 when the file refused it.
#pragma once

#include <cstdio>

struct Model_Area;
struct Area_Material;

// The MATERIAL block: one line per position in list order.
int Write_Material_Header(FILE* file);
int Write_Material_Line(const Area_Material* material, FILE* file);
// ORTVER, ORTBET and ORTBEW over the reinforcement areas, node by node along their boundaries.
int Write_Orientation_Input(FILE* file);
// The position records of EXZEN (the frame writes the keyword and the end line).
int Write_Exzen_Input(FILE* file);
// The positions part of POSTINFO in the exchange file.
int Write_Position_Postinfo(FILE* file);
// The material record of one position; its plane must be the active plane.
int Write_Area_Material_Record(FILE* file, const Model_Area* area, const Area_Material* material);
// "Rechenkennwerte der Position": the graphic of one position (opening_area: the total area of
// its openings, m²).
int Print_Area_Calc_Values(FILE* file, const Model_Area* area, double opening_area);
