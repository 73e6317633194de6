// Design codes by their numeric id (0 to 35): the designation, long or short, with or without
// the date of its edition, and the citation lines of the standards, national annexes and
// commentaries behind a code. State: the designation buffer and the ten citation lines,
// overwritten by every call. Both depend on the mode word and the edition switches; the
// citations also on whether the set is "Deutschland". Called by the design print and the
// national-annex reports.
#pragma once

// The designation; ids without one (14, 15, 17 to 20, 28, 30, above 34) give the empty text.
// Code page 850, in one buffer of 64 characters overwritten by the next call.
const char* Get_Design_Code_Name(int id, int with_date, int short_form);

// Fills lines (room for at least six) with the citation lines of the code for a set of the
// given name (national-annex lines only for "Deutschland") and answers their number; an id
// above 35 gives one empty line. The lines stay valid until the next call.
int Get_Cited_Standards_Of_Set(int id, const char* set_name, const char* lines[]);

// The same for the active set (its name from the set registry).
int Get_Cited_Standards(int id, const char* lines[]);
