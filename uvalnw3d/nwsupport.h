// The rules of the support and hinge-line check types (3 line supports, 4 point supports,
// 6 hinge lines): the parameter set of each type, which per-kind record a verification kind
// takes, the components a structure kind shows, the column filter of a check point, the viewer
// item maps, the heading of a check point and the chunk size of a run. State: none.
#pragma once

#include "nwframe.h"

#include <cstddef>

struct Nachweis;
struct Value_Item;

// Structure kinds of the design module's main program: 1 plate, 3 wall, every other a shell.
enum { SUPPORT_SHELL = 0, SUPPORT_PLATE = 1, SUPPORT_WALL = 2 };
int Support_Structure_Of_Kind(int structure_kind);

// Result components of a check point: 0-5 displacements, 6-11 forces and moments.
constexpr int SUPPORT_VALUES = 12;

struct Support_Type_Params {
    int type;               // 3, 4 or 6
    const char* system_file;   // "sys3.xtr" …
    const char* loadcase_file; // "lfr3.xtr" …
    const char* detail_section; // "3DETAILPOINTS" …
    int object_kind;        // kind of the verifications read: 3, 4, 11
    int export_list_kind;   // 2 lines, 1 points, 3 joints
    int values_per_point;   // 7 or 9
    int detail_coords;      // 1 or 3
};
// The parameter set of check type 3, 4 or 6; nullptr for every other type.
const Support_Type_Params* Support_Type_Of(int type);

// Whether a verification kind takes the two-file record (load cases and collectives): every
// kind when the collective flag (bit 0) of the run mode word is set, else kinds 9, 39, 49, 69,
// 99 and 998.
int Support_Kind_Uses_Collectives(int mode, int kind);

// Whether a structure kind (SUPPORT_*) shows component i of check type `type`.
int Support_Component_Shown(int type, int structure, int component);

// Column filter of a check point with its six spring values: an index above 11 passes; a
// component the structure kind does not show fails; a displacement i passes when spring i is
// not negative, a force i when spring i − 6 is not 0 (a NaN spring counts as 0).
int Support_Column_Passes(int type, int structure, const float* springs, int component);

// Item map of a viewer layer of the given layer kind (6 collectives: 12 items; 7, 14, 15: 24;
// other kinds none). Returns the count; `items` takes at least 24 entries.
int Support_Viewer_Items(int type, int layer_kind, Value_Item* items);

// Heading of a check point: "Lagerlinie %d bei s = %.2f m" (types 3, 6) or the point text of
// type 4 by structure kind; the record holds s, or X, Y, Z.
void Support_Position_Text(int type, int structure, char* text, size_t size, int object,
                           const float* record);

// Chunk plan of a run over n check points: t = load-case terms + collective terms + 588
// doubles per point, F doubles the pool grants, B the batch size of the verification set.
Chunk_Plan Support_Chunk_Plan(double F, long loadcase_terms, long collective_terms, int points,
                              long batch);

// Message line of a check point whose status word carries bit 0x10000000 (the engine's point
// message hook): message 6998, severity 1, "verification kind-word source object s flags",
// where s is the first value of the point record (s, or X of a support point) and flags bits
// 24 to 27 of the status. Answers 1, so the engine writes no message of its own.
int Print_Support_Result_Line(int object, const float* record, int flags, Nachweis* verification,
                              const char* kind, int number);

// Value text of a spring value v in the spring-data table: v > 0 the entry's format filled with
// v × 0.001 (kN to MN), v < 0 "fest", 0 or not a number "----".
void Support_Spring_Text(char* text, size_t size, const char* format, float v);

struct Kind_Parameter_Record;

// Entries of the three check types per structure kind (argument the run mode word); the main
// program's dispatcher calls them.
void CheckTypeEntry_LineSupport_Shell(int mode);
void CheckTypeEntry_LineSupport_Plate(int mode);
void CheckTypeEntry_LineSupport_Wall(int mode);
void CheckTypeEntry_PointSupport_Shell(int mode);
void CheckTypeEntry_PointSupport_Plate(int mode);
void CheckTypeEntry_PointSupport_Wall(int mode);
void CheckTypeEntry_HingeLine_Shell(int mode);
void CheckTypeEntry_HingeLine_Plate(int mode);
void CheckTypeEntry_HingeLine_Wall(int mode);

// Drivers: system file, verifications, detail points, result files, the chunks through the
// result engine. A fatal error ends the program through the verification error protocol.
void CheckTypeDriver_LineSupport(void);
void CheckTypeDriver_PointSupport(void);
void CheckTypeDriver_HingeLine(void);

// Kind map of the line supports: the two-file record for the kinds that read collective
// results (see Support_Kind_Uses_Collectives), else the single-file record.
Kind_Parameter_Record* Map_Support_Kind_To_Nwdata(int kind);
