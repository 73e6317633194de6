// The member design driver: generation 15 about each section axis, generation 21 for the
// biaxial points, then the post-processing of the point's rows.
// State: none of its own (the generations keep theirs). Called by the member check type for
// every design point of a member and every verification of a design kind.
#pragma once

#include "stbrows.h"

struct Nwdata;

// The result of the three design runs: the smallest positive code, 0 when all are 0; the caller
// has already returned a negative code at once.
int Combine_Member_Results(int first, int second, int third);

// The design of a member point for the verification: the three runs (none given a stream for
// abort texts), the mark of the rows no generation handled, the post-processing. A negative code
// of a run is returned at once, without the later runs and the post-processing.
int DesignMember(Nwdata* data, int point, Design_Row_List* rows);

// The end of a member design run: the generations' records and their lists are freed, so that
// the next run starts anew.
void Reset_Member_Design_Run(void);
