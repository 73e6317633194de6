// Wholeness of the calculation input: the action blocks that the input module writes behind the
// loads ("EINWIRK", "LOADCASES", "LOADBOXES", "ALTGROUPS"), which the programs after the mesh
// generator read. An input cut anywhere before their end, or one whose counts, names or end
// record they do not have, is refused before anything is generated from it.
// State: none. Called by the generation driver (netdrv.cpp) once the input is open.
#pragma once

// Reads the four blocks on unit UV_IN (rewound before and after); a block that is missing,
// cut, or not of the form written ends the run with message 9998 and the block's keyword.
void Uv_Check_Action_Blocks();
