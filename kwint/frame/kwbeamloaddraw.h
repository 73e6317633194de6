// The beam loads of the current load case in the model view (plane frame and rotational shell):
// the stations of every piece (arrows of distributed and tangential pieces, the force arrow and
// the chords of the moment arc of a concentrated piece) in model, view and pixel coordinates,
// the drawing of a record's pictures and of its self-weight and temperature symbol, and the
// largest ordinate of a load case for the load scales.
// State: none of its own; the stations hang at the pieces. Called by the redraws of the view,
// the load scales, the picking and the tabular editor.
#pragma once

struct Frame_Beam_Loads;
struct Load_Segment;

// Display switches of the value labels in the frame class: beam loads, self weight and
// temperature, as the frame's display sheet sets them ("f\x81r Stablasten",
// "f\x81r Eigengewichtslasten", "f\x81r Temperaturlasten").
int Beam_Load_Values_Shown(void);
int Self_Weight_Values_Shown(void);
int Temperature_Values_Shown(void);

// Flag non-zero: the stations and pick boxes of the records of the current load case made
// anew (all others dropped), their drawing queued in the 3D view.
void Queue_Draw_Beam_Loads(int flag);
// The record's queued drawing of its pictures (special 0) or of its symbol (special 1) while the
// queue it went into lives, else none.
struct Draw_Queue_Node;
Draw_Queue_Node* Beam_Load_Draw_Node(const Frame_Beam_Loads* record, int special);
// The pieces of every record rebuilt for the length of its beam.
void Recalc_All_Load_Segments(void);
void Calc_Beam_Load_Stations(Frame_Beam_Loads* record);
void Project_Beam_Load_Stations(Frame_Beam_Loads* record);
void Beam_Load_Stations_To_Pixels(Frame_Beam_Loads* record);
// The piece's stations freed and station count + 1 new ones made (none for a count <= 0).
void Alloc_Segment_Stations(Load_Segment* segment);
// The stations freed, the count 0.
void Free_Segment_Stations(Load_Segment* segment);
void Free_Beam_Load_Stations(Frame_Beam_Loads* record);
// The draw callbacks of a record's pictures and of its special-loads symbol.
void Draw_Beam_Load_Pictures(void* record);
void Draw_Beam_Special_Loads(void* record);
// The plane view: every record of the current load case drawn at once.
void Draw_Current_Beam_Loads(void);
// The largest magnitude of the pieces' ordinates (force and moment of a concentrated piece) of
// the records of the load case; 0 for none.
double Max_Beam_Load_Ordinate(int loadcase);
