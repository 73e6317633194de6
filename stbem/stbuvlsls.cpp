// placeholder
#include "stbuvl.h"
int Area_Service_Check(Area_Point&) { return 0; }
int Area_Fatigue_Check(Area_Point&) { return 0; }
