// Start-up of the viewer's object library: the explicit registration call of every unit
// (a registrar object alone would be dropped from the static library by the linker).
// Called once by the viewer programs' main before anything else, and by the tests.
#pragma once

// Starts the memory-shortage handling, registers error facility 2, the library's classes with
// their prototypes. Calling it again changes nothing.
void Init_Object_Library();
