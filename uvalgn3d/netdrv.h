// The generation driver: opens the calculation input, reads the general data and runs the
// phases of the generation in their fixed order (input, boundary chains, positions, connection,
// files, backup, loads).
// State: the generation mode and the phase reached.
// Called by the main program.
#pragma once

#include <cstdint>

extern "C" {
void MESH_DRIVER(void);
// Opens the calculation input named by argument 1 on the unit; 9900 when it is missing.
void NETGOP(const int32_t* unit);
// General data and run options; mode 0 generate, 6 take over the saved net.
void NET000(int32_t* mode);
}

// An element-size factor limited to 0.1 .. 10.0.
float Uv_Clamp_Size_Factor(float f);
