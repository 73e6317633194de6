// Import options of the DXF filter: the two scaling points that tie drawing points to world
// coordinates, the import transformation (shift, rotation, uniform scale, for the cross-section
// program a mirror), the options sheet "Importoptionen" with its plausibility questions, the
// pick of a scaling point and its markers in the view.
// The view always shows drawing coordinates; only the writers transform.
// State: the scaling points and the transformation of the run, the sheet's remembered centre.
#pragma once

#include "zepral/reader/zep_dxfmodel.h"

struct ScalingPoint {
    int set = 0;
    double dx = 0, dy = 0;  // picked drawing point
    double wx = 0, wy = 0;  // world coordinates (cm for the cross-section program)
};
extern ScalingPoint Scaling_Point[3];  // 1 and 2

struct ImportTransform {
    double cos_t = 0, sin_t = 0;
    double k = 0;
    double tx = 0, ty = 0;  // shift in drawing coordinates
    double angle_deg = 0;   // for display, 0 <= a < 360
    double mirror = 0;      // world X of the mirror line (cross-section program)
};
extern ImportTransform Import_Transform;
// The "M = 1 :" value of the options sheet (50 whenever the sheet is built).
extern double Drawing_Scale_Factor;

// The options sheet, the transformation and the output: 1 when the filter may end (written, or
// nothing to write), 0 after cancel or a declined question.
int Edit_Import_Options();
// 1 when both scaling points are set and the two-point transformation was computed.
int Compute_Scaling_Transform();
// One drawing point through the import transformation (kept in double).
void Transform_Dxf_Point(double x, double y, double* X, double* Y);
// The transformed rectangle of the drawing extents: min X, max X, min Y, max Y.
void Transformed_Extents(double out[4]);
// The two plausibility questions on the transformed extents: 0 go on, 1 declined.
int Check_Transformation_Extent();
// "Skalierungspunkt 1" / "2" of the main window: MENUE_EXEC_DATA 0 or 1 selects the point.
void Edit_Scaling_Point();
// The pick: the nearest significant point of the visible drawing to the mouse, in pixels.
void Find_Nearest_Significant_Point(DxfBlock& block, const DxfPlacement& placement);
void Test_Pick_Candidate(double x, double y);
// Best pixel distance of the last pick and its drawing point (tests).
double Pick_Best_Distance();
void Pick_Best_Point(double* x, double* y);
// The markers of the set scaling points, at the end of every redraw of the view.
void Draw_Scaling_Markers();
// Empties the scaling points and the transformation (tests).
void Reset_Import_State();
