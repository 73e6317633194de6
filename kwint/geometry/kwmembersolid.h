// The members of the model for the photo view: every member line with its start and end
// point handed to the photo view's member writer. State: none (the line list). Called by the
// photo view.
#pragma once

#include <cstdio>

void Write_All_Member_Solids(FILE* file);
