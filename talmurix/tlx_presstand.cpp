// STAND-IN records of the presentation and the frame (see the header).
#include "tlx_presstand.h"


PlaneProps* Current_Plane_Props = nullptr;
FrameProps* Current_Frame_Props = nullptr;
