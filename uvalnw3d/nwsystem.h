// The system check type (type 5): the verifications of the structure as a whole over the points
// of its system file, whose nine values per point (load and support sums) the engine combines
// and extremises; the check type supplies the value sources, the viewer items and a one-line
// result message. State: its run records (process-wide). Called by the main program's
// dispatcher.
#pragma once

struct Nachweis;
struct Kind_Parameter_Record;
struct Value_Item;

constexpr int SYSTEM_VALUES = 9;

void CheckTypeEntry_System_Shell(int mode);
void CheckTypeEntry_System_Plate(int mode);
void CheckTypeEntry_System_Wall(int mode);
void CheckTypeDriver_System(void);

// The collective record for the kinds 9, 39, 49, 69, 99 and 998 and, with bit 0 of the run
// mode word, for every kind; otherwise the ordinary record.
Kind_Parameter_Record* System_Kind_Map(int kind);
// Item map of a viewer layer (6: 9 items; 7, 14, 15: 18 items; others none); answers the count.
int System_Viewer_Items(int layer_kind, Value_Item* items);
// Message 6998 of a point with bit 28 in its status: "verification kind-word source object
// value flags"; answers 1.
int System_Result_Line(int object, const float* record, int flags, Nachweis* verification,
                       const char* kind, int number);
