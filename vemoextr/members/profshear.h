// Shear areas of a profile-manager profile: the web area and the two shear areas of a record
// by the rules of its series. No state. Called by the member checks that take a profile from
// the profile manager.
#pragma once

#include "vemoextr/members/profil.h"

extern "C" {
// All three areas are set to 0 first; 1 for a series of the rule table (also a series without
// formula), 0 without record or for a series outside it.
int Get_Profile_Shear_Areas(const Manager_Profile* record, double* webArea, double* shearY, double* shearZ);
}
