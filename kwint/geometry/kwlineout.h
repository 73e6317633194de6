// The lines in the exchange file and other files: the line blocks of POSTINFO, XIMPORTLINES and
// XIMPORTJOINTS, the object-list records of beams, supports and springs, and the beam-line file
// of the plane-frame class.
// State: none. Called by the exchange-file writer, the object lists and the save. They run after
// the mesh preparation, whose mesh role, interior node count and first node they use.
// Every writer answers 1, or 0 when the file took not all of it (a full disk).
#pragma once

#include <cstdio>

struct Model_Line;
struct Beam_Material;

int Write_Mesh_Line_Node_Chains(FILE* file);
int Write_Beam_And_Support_Elements(FILE* file);
// The member kind of the design record: the beam kind, a circle with an inner diameter (held in
// the width) a ring.
int Beam_Member_Kind(const Beam_Material* record);
int Write_Line_Spring_Elements(FILE* file);
int Write_XImport_Lines(FILE* file);
// The records into the file, or only their count without a file; a write error stays in the
// file's error state.
int Write_Line_Object_Records(FILE* file);
// <component>.XLN of the plane-frame class; 1 written, 0 when it could not be written (no file
// is then left behind).
int Write_Beam_Lines_File(void);
// The plane frame's input: the block BEAMS (after the check switches of the verifications are
// set) and the block BEAMBEM_PROPS (each record after the member, chain and station lengths are
// set), one record per line with a frame section in list order; 1 when written.
int Write_Beams_Header(FILE* file);
int Write_Beambem_Props(FILE* file);
// The line blocks of the plate class's outline file: LINES (the node chains of supported lines,
// of beams and of every line spring) and OBJECTS (one record per line spring).
int Write_Lines_Objects_Plot(FILE* file);
// The member rows of a verification's object list in the verification output list: the start
// call (object number 0), one call per object, the end call (verification number 0).
void Print_Verification_Members(FILE* file, int type_number, int verification_number,
                                const int* options, int object_kind, int object_number);
// ---- Take-over of another component's line loads ----
// The lines of the other component's export (LINES, and the arc values of CIRCLES) into the
// take-over table, their points as external numbers through the point table of the import
// (Read_Net_Points); 1 read, 0 (no table) otherwise.
int Read_XImport_Geometry(FILE* file);
// The line-load records that follow, as line loads of the load-case layer (values times
// -factor); with drop the second component is 0, with mean both ends get the mean of start and
// end. Answers the number of records that could not be taken over, reported once in a box.
int Read_XImport_Lines(int layer, int drop, int mean, double factor, FILE* file);
void Free_XImport_Line_Table(void);
// One record: the other component's line number, its two points and the two components at the
// start and at the end. The line of the layer that takes it (found or made) and the four values
// in its own direction; 0 after a console message when the line or a point is not found.
struct XImport_Load {
    int line = 0, start = 0, end = 0;
    double v[4] = {0, 0, 0, 0};
};
int Take_Over_Line_Load(int layer, XImport_Load record, int drop, int mean, double factor,
                        Model_Line** line, double values[4]);

// Interior line nodes: their count and their node records in the first POSTINFO block.
int Count_Line_Nodes(void);
int Write_Line_Node_Records(FILE* file);
// The position of interior node k (1 .. n) of the line, at k L / (n + 1) from its start.
void Get_Line_Node_Coords(Model_Line* line, int k, double* X, double* Y, double* Z);
