// The lines in the exchange file and other files: the line blocks of POSTINFO, XIMPORTLINES and
// XIMPORTJOINTS, the object-list records of beams, supports and springs, and the beam-line file
// of the plane-frame class.
// State: none. Called by the exchange-file writer, the object lists and the save. They run after
// the mesh preparation, whose mesh role, interior node count and first node they use.
// Every writer answers 1, or 0 when the file took not all of it (a full disk).
#pragma once

#include <cstdio>

struct Model_Line;

int Write_Mesh_Line_Node_Chains(FILE* file);
int Write_Beam_And_Support_Elements(FILE* file);
int Write_Line_Spring_Elements(FILE* file);
int Write_XImport_Lines(FILE* file);
// The records into the file, or only their count without a file; a write error stays in the
// file's error state.
int Write_Line_Object_Records(FILE* file);
// <component>.XLN of the plane-frame class; 1 written, 0 when it could not be written (no file
// is then left behind).
int Write_Beam_Lines_File(void);
// The member rows of a verification's object list in the verification output list: the start
// call (object number 0), one call per object, the end call (verification number 0).
void Print_Verification_Members(FILE* file, int type_number, int verification_number,
                                const int* options, int object_kind, int object_number);
// Interior line nodes: their count and their node records in the first POSTINFO block.
int Count_Line_Nodes(void);
int Write_Line_Node_Records(FILE* file);
// The position of interior node k (1 .. n) of the line, at k L / (n + 1) from its start.
void Get_Line_Node_Coords(Model_Line* line, int k, double* X, double* Y, double* Z);
