// Imported cross-sections of the plane frame as the input module uses them: the start of the
// sibling cross-section program Q7-WOLP (J.EXE below the EXEC folder) for a frame beam, with the
// wait picture while it runs and the warning about a turned principal-axis system of the
// answer. The list, the exchange file, the conversion file <id>.KWS with its undo slots and the
// text access are those of vemoextr/members/qimport (one list for the run).
// State: none of its own. Called by the material and section sheet of frame beams.
#pragma once

struct QImport;

// Runs the program for the kind mask (1 steel, 2 the other materials) with the given section's
// text as the exchange file when its kind fits the mask. Answers the given record (or a new one)
// filled from the answer; the given record unchanged (none without one) when the user left the
// program without answer; none when the program is not installed.
QImport* Run_Frame_QImport_Program(int mask, QImport* section);
// The warning when the answer's principal axes are turned by more than 0.5 degrees (".ALF" in
// radians); 1 when it was shown.
int Warn_Turned_QImport_Axes(const QImport* section);
