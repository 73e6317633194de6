// Main program of the mesh generator: run identity from the command line, status protocol,
// signals, project information, work array, progress window, the generation driver, the
// load-case designation file and the end of the run.
// State: the run identity in uv_run (netcom.h).
// Called by main.cpp.
#pragma once

extern "C" {
void UVALGN(void);
// Writes base name + "UV.BEZ": one record "(i5,',',a)" per load case in use.
void UVALGN_WRITE_BEZ(void);
}
