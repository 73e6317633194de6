// User cuts: the straight lines the user draws through the model, kept as members of the user
// world "Schnitte" and in the component's user file USER.QZI; their next number, saving a new
// one, the sheet "Schnitte bearbeiten" that edits the cuts of the current plane, and deleting
// them all. The user file always mirrors what memory holds; it is written whole into a work
// file first and takes the place of the old one only when complete.
// State: the sheet's centre between openings (main thread).
// Called by the line-graphic window's cut saving and the frame's cut commands.
#pragma once

#include <cstdint>

#include "talmurix/objects/tlx_vector.h"

class Geometric;
class GeoGroup;
class FEViewLineCut;

extern const char User_File_Name[];       // "USER.QZI"
extern const char User_File_Work_Name[];  // "USER.TMP", the file being written

// A prospective cut: its two points and its plane (none: a free cut).
struct Cut_Line {
    Vec3 start, end;
    Geometric* plane;
};

// 0 without a user world or when it holds an equal cut (same plane, exactly the same start and
// end, in this direction), else the highest cut number of the world + 1 (1 without cuts).
int32_t Next_Cut_Number(const Cut_Line& cut);
// A new free cut with the number, a copy of the name and the points, bound to the plane when
// one is given, in the user world; the current view computes its segments, the system world
// hears of the change and the user file is written. 1, or 0 without a user world or when the
// world refuses the cut (which is then not kept).
int Add_User_Cut(int32_t number, const char* name, const Vec3& start, const Vec3& end,
                 Geometric* plane);
// Writes USER.QZI from the cuts of the user world (at any depth, in member order). True when
// it was written whole; otherwise the old file stays and the user is told.
bool Write_User_File();
// Writes the user file without cuts, then removes and deletes every cut of the user world;
// 1, or 0 without a user world.
int Delete_All_Cuts();
// The user cut of the number, at any depth of the user world (none: no such cut).
FEViewLineCut* Find_User_Cut(int32_t number);
// The user cut equal to the line (as Next_Cut_Number compares), none when there is none.
FEViewLineCut* Find_Equal_User_Cut(const Cut_Line& line);
// The sheet "Schnitte bearbeiten" over the cuts of the current plane (without one: the free
// cuts): 1 after "bestätigen" (the cuts replaced by the table's rows, the file written), 0
// after "abbrechen" (nothing changed).
int Edit_Cuts();

// The plane whose cuts the sheet edits: the object of the current plane list entry while the
// plane display is on; none for the whole system.
Geometric* Current_Cut_Plane();

// The callbacks over the user world.
bool Is_Cut(Geometric* member);
// Two cuts are equal with the same plane and exactly the same start and end.
bool Same_Cut(const FEViewLineCut* cut, const Cut_Line& line);
// The cuts of the user world, depth first in member order.
int32_t Count_Cuts(GeoGroup* world);
// The number a typed cell gives: the value + 0.1 cut toward zero.
int32_t Cut_Number_Of_Cell(double value);
// The name as it is written: at most 49 characters, without the tag bytes 0xAE and 0xAF (a
// name holding them would end its tag early and the file would no longer read).
void Clean_Cut_Name(const char* name, char out[50]);

// Back to the state before the first opening of the sheet (tests).
void Reset_User_Cuts();
