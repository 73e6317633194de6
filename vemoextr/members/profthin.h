// Thin-walled model of a named profile: turns a member's section (profile looked up by name,
// built-in parametric shape, block of the cross-section program's profile file, or plain values)
// into the one thin-walled model with its outline, stress points and plate parts, placed and with
// the tabulated values where the profile table has them. State: the last request (an equal
// request builds nothing). Called by the stress points of a profile section and the member checks.
#pragma once

#include <cstdint>
#include <cstdio>

extern "C" {
// placement: none or (dy, dz, angle); section: lookup count and section type; nameField: prefix
// character, the name from its fifth byte on; values: dimensions, or (A m2, I m4, W1 m3, W2 m3)
// for section type < 0; mode: section kind of the stress-point table. 0 when built or still valid;
// 1 for an equal request whose build failed, or when the request cannot be remembered; else the
// kernel's error code (99 when the cross-section program's block cannot be read).
int Build_Placed_Profile_Model(const double* placement, const int32_t* section, const char* nameField,
                               const float* values, int32_t mode, FILE* profileFile, FILE* messages);
}
