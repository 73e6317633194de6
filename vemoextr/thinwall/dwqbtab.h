// Stress point tables and plate data of the thin-walled section: per line of the profile record
// eleven stations and three points at each (axis and both faces) with coordinates, thickness,
// warping ordinate and the stresses of unit internal forces in the principal axes; per line the
// plate type, c/t and end data of its plate chain. Module-wide tables read by the profile library
// and the steel checks after the result buffer has been set up.
#pragma once

#include "vemoextr/thinwall/dwqb.h"

enum { DWQB_STATIONS = 11 * DWQB_MAX_PROFILE_ITEMS, DWQB_POINTS = 33 * DWQB_MAX_PROFILE_ITEMS };

struct DWQB_Stress_Points {
    int32_t lineCount, stationCount, pointCount;
    double principalAngle;
    double centroidY, centroidZ;
    double shearCentreY, shearCentreZ;
    double cosAlpha, sinAlpha;
    double lineTorsionFlow[DWQB_MAX_PROFILE_ITEMS];
    double lineOmegaStart[DWQB_MAX_PROFILE_ITEMS], lineOmegaEnd[DWQB_MAX_PROFILE_ITEMS];
    double flowVy[DWQB_STATIONS], flowVz[DWQB_STATIONS], flowW[DWQB_STATIONS];
    double pointY[DWQB_POINTS], pointZ[DWQB_POINTS];
    double pointOmega[DWQB_POINTS], pointThickness[DWQB_POINTS];
    double sigmaN[DWQB_POINTS], sigmaM1[DWQB_POINTS], sigmaM2[DWQB_POINTS], sigmaB[DWQB_POINTS];
    double tauV1[DWQB_POINTS], tauV2[DWQB_POINTS], tauT[DWQB_POINTS], tauW[DWQB_POINTS];
};

struct DWQB_Plate_Data {
    int32_t plateType[DWQB_MAX_PROFILE_ITEMS]; // -2 no plate; 0, 1, 2 for lineType 2, 1, 3
    double plateRatio[DWQB_MAX_PROFILE_ITEMS];
    int32_t plateEndCode[DWQB_MAX_PROFILE_ITEMS][2];
    double plateEndValue[DWQB_MAX_PROFILE_ITEMS][2];
};

extern "C" {
DWQB_Stress_Points* DWQB_Get_Stress_Points(void);
DWQB_Plate_Data* DWQB_Get_Plate_Data(void);
// 0; 10 when a line of the profile record is missing (filled up to it); in outline mode
// without the outline solution (a section of several parts) its status 9, nothing filled.
int DWQB_Fill_Stress_Points(void);
// 0 (also for no lines in the record); 11 when the line list is empty or a line is missing.
int DWQB_Fill_Plate_Data(void);
int DWQB_Get_Line_Plate_Data(int32_t number, int32_t* lineType, int32_t* code3, int32_t* code1, double* end1,
                             int32_t* code4, int32_t* code2, double* end2, double* length, double* thickness);
}
