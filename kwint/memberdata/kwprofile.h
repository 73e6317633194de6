// Rolled profiles of the members: a profile by name among the profiles loaded in this run or
// from the profile table "ProfilData.bin" of the DATA folder. The records and the list of loaded
// profiles are those of the profile library (vemoextr/members/profil), so the input module and
// the drawings share one list. State: that list. Called by the photo view, the member drawings
// and the frame class.
#pragma once

#include "vemoextr/members/profil.h"

// A record of the profile table: names, shape letter, subkind, flags and the 39 values.
typedef Manager_Profile Profile_Record;

// The profile of the name (letters compared without case, first or second name), read once per
// run; none when it is neither loaded nor in the table.
Profile_Record* Find_Profile(const char* name);
// A new record read from the table (the caller owns it), or none.
Profile_Record* Read_Profile_From_Table(const char* name);
