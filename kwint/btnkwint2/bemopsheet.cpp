/*
 * Decides which pages and options the two design-option sheets offer, from the application number
 * and the version string, and keeps edited numbers within their ranges. Set_BemeOps_Generation has
 * to run before the sheets read the settings it stores; the limit functions each work on one
 * number alone.
 */
#include "kwint/btnkwint2/bemopsheet.h"

#include <cstdio>
#include <cstring>

#include "kwint/app/kwsheet.h"
#include "kwint/btnkwint2/fwbemops.h"
#include "kwint/btnkwint2/stbemop.h"
#include "kwint/btnkwint2/stbemops.h"

namespace {

// The year of a version string "%d/%d"; -1 when it does not read so.
int Version_Year(const char* version) {
    int month = 0, year = 0;
    char rest = 0;
    // The third conversion catches anything behind the year: "6/2006" gives 2 conversions and
    // 2006, "6/2006a" gives 3 and so -1, which is above no year asked for here.
    if (!version || std::sscanf(version, "%d/%d%c", &month, &year, &rest) != 2) return -1;
    return year;
}

// "Highest Version" or a year above the given one.
bool Version_Above(const char* version, int year) {
    if (version && std::strcmp(version, "Highest Version") == 0) return true;
    return Version_Year(version) > year;
}

} // namespace

int Set_BemeOps_Generation(int application, const char* version) {
    const bool bridge = application == 114 || application == 115;
    bool newer;
    switch (application) {
    case 103:
    case 104:
    case 105:
        newer = Version_Above(version, 2006);
        break;
    case 114:
    case 115:
    case 121:
    case 220:
        newer = true;
        break;
    default: // 3, 4, 13, 14 and any other number
        newer = false;
        break;
    }
    // The extended checks first: the surface level follows them.
    int extended = 0;
    if (application == 104 || application == 114)
        extended = Version_Above(version, 2016) ? 1 : 0;
    else if (application == 105 || application == 115)
        extended = Version_Above(version, 2018) ? 1 : 0;
    Set_Extended_Checks(extended);
    // An older component leaves here, with the creep, exposure and section settings as they were.
    if (!newer) {
        Set_Position_BemeOps_Pages(7);
        Set_Position_BemeOps_Level(1);
        Set_Beam_BemeOps_Pages(7);
        Set_Beam_BemeOps_Level(1);
        return 0;
    }
    // For the pages and levels, 220 sets the member side alone and 121 the surface side alone; the
    // other newer numbers set both.
    const bool surface = application != 220;
    const bool member = application != 121;
    if (surface) {
        Set_Position_BemeOps_Pages(23);
        Set_Position_BemeOps_Level(2);
        Set_Surface_Deflection_Section(1);
    }
    if (member) {
        Set_Beam_BemeOps_Pages(23);
        Set_Beam_BemeOps_Level(2);
        Set_Member_General_Section(1);
    }
    Set_Creep_Options(1);
    Set_Beam_Creep_Options(1);
    Set_Exposure_Options(bridge ? 0 : 1);
    Set_Beam_Exposure_Options(bridge ? 0 : 1);
    return 1;
}

void Limit_Tenth_To_One(intptr_t value) {
    // The argument carries the address of the double as an integer; null is passed over, here and
    // in the routines below.
    double* v = reinterpret_cast<double*>(value);
    if (!v) return;
    if (*v < 0.1) *v = 0.1;
    if (*v > 1) *v = 1;
}

void Limit_Zero_To_One(intptr_t value) {
    double* v = reinterpret_cast<double*>(value);
    if (!v) return;
    if (*v < 0) *v = 0;
    if (*v > 1) *v = 1;
}

void Limit_Not_Negative(intptr_t value) {
    double* v = reinterpret_cast<double*>(value);
    if (v && *v < 0) *v = 0;
}

void Force_Not_Positive(intptr_t value) {
    double* v = reinterpret_cast<double*>(value);
    if (v && *v > 0) *v = -*v;
}

void Hold_Transverse_Share(intptr_t value) {
    double* v = reinterpret_cast<double*>(value);
    if (v) *v = Value_In_Range("Querbewehrung", *v, 0.0, 1.0, "");
}
