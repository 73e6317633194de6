#include "kwint/geometry/kwmembersolid.h"

// The line list holds no member lines yet: there is no member to write.
void Write_All_Member_Solids(FILE*) {}
