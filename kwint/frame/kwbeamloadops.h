// Beam loads under the edits of beams and load cases: a reversed beam's records turned over, a
// beam's records handed to another beam, the records of a split beam cut at the split point,
// the selected loads copied or moved into another load case with a factor, the counts a beam
// or load case carries, the records of a deleted beam or of vanished load cases freed, and the
// loads of one beam opened from its line sheet.
// State: none. Called by the line operations, the line-load module (in the frame and shell
// classes), the load-case preparation and the line sheet.
#pragma once

struct Frame_Beam_Loads;
struct Model_Line;

// After the beam's start and end were swapped: every record of the beam turned over.
void Reverse_Beam_Loads(Model_Line* beam);
// to and tu swapped, every picture mirrored along the beam (the ordinates with it, triangles
// turned, a and e and the derived position swapped; W loads change sign, and so do both
// ordinates of the Z-dependent load), the pieces rebuilt.
void Reverse_Frame_Beam_Loads(Frame_Beam_Loads* record);
// Every record of the old beam on the new one, turned over with the flag, else its pieces
// rebuilt for the new length; a record of the same load case on the new beam takes them in.
void Move_Beam_Loads_To_Beam(Model_Line* old_beam, Model_Line* new_beam, int reverse);
// The first beam was split into itself (shortened) and the second (new) one continuing it: each
// record of the first gets one on the second with the special loads, and its pictures are cut
// at the split point; nothing unless both lengths are above 0.
void Split_Beam_Loads(Model_Line* first, Model_Line* second);
// The selected load-picture groups and special loads added, times the factor, to the records
// of the target load case and the same beams; moving takes them from the sources.
void Copy_Selected_Beam_Loads(int source, int target, int move, double factor);
int Count_Beam_Load_Records_Of_Beam(const Model_Line* beam);
int Count_Beam_Load_Records_Of_Loadcase(int loadcase);
int Beam_Has_Loads(const Model_Line* beam);
// Every record of the beam freed (the line is being deleted).
void Delete_Beam_Loads_Of_Beam(Model_Line* beam);
// Every record whose load case has no number any more freed.
void Drop_Beam_Loads_Of_Missing_Loadcases(void);
// The beam's record of the current load case (made when missing) in the sheet of its self
// weight and temperature (kind 1) or its pictures (kind 2), under one undo step dropped on
// cancel (a record made for it freed again). Kind 1 answers the sheet's result, else 0.
int Edit_Beam_Load_Object(Model_Line* beam, int kind);
