// The user cuts of the component: the number a new cut would get, storing a cut in the user
// world, deleting all cuts, and the user file USER.QZI that mirrors the user world after every
// change. State: none of its own (the user world is the frame's). Called by the cut commands
// and the cut save sheet of the line-graphic window.
#pragma once

#include <cstdint>

#include "tlx_vector.h"

class FEViewLineCut;
class Geometric;

// 0 without user world or cut, or when a user cut with the same owner and the same start and
// end points (in this direction) exists; else the highest user-cut number + 1 (1 for none).
int32_t Next_User_Cut_Number(const FEViewLineCut* cut);
// A new cut (number, a copy of the name, the points, the part it lies in, which may be none)
// added to the user world, its segments computed by the current view, the system world told
// and USER.QZI written. 0 without user world or when the world refuses the cut, else 1.
int Add_User_Cut(int32_t number, const char* name, const Vec3& start, const Vec3& end,
                 Geometric* owner);
// Writes USER.QZI from the cuts of the user world, in member order (failures go unreported).
void Write_User_File();
// Writes an empty USER.QZI, then removes and deletes every cut of the user world and tells the
// system world. 0 without user world, else 1.
int Delete_All_Cuts();
// The user cut of the number (none: no such cut).
FEViewLineCut* Find_User_Cut(int32_t number);
