// Cross-section import from the sibling cross-section program (Q7-WOLP\J.EXE): the exchange
// file it reads and writes, its start and the wait for its end, the list of imported sections
// (each with the complete text of its exchange file), the conversion file (".KWS") that keeps the
// list between runs and in numbered snapshots, the preview drawing, and the line parser of a
// stored exchange text. Coordinates of the exchange text are in cm.
// State: the list, the three exchange texts, the modelling-program switch with its cached
// answer, and the parser's line cursor (main thread).
// Called by the cross-section pages of the input module, the imported-section print and the
// photo view.
#pragma once

#include <cstdint>

struct QImport {
    int32_t kind;        // 1 thin-walled, 2 thick-walled, 0 unreadable exchange file
    int32_t text_length; // bytes of the text with its terminating zero; 0 without text
    int32_t uses;
    int32_t print_mark;
    char name[25]; // 24 characters padded with blanks, or empty
    char* text;
    QImport* prev;
    QImport* next;
};

// One line of a section for the extended exchange: the nine reals are the thicknesses at A and
// B, the arc rise, the end-cut angles at A and B (degrees), and the corner radii of the left
// face at A, the right face at A, the left face at B and the right face at B.
struct QImport_Line_Record {
    int32_t number, a, b, skip;
    double values[9];
};

struct QImport_Node_Record {
    int32_t number;
    double y, z;
};

struct QImport_Extra_Values {
    int32_t count; // at most 10
    double values[10];
};

// A section this system knows, described by readers over a context (each answers 0 on failure).
struct QImport_Description {
    const char* name; // none: the component's basic name, else "QImport"
    int32_t number;
    int32_t nodeCount, lineCount;
    void* context;
    int (*readNode)(void* context, int index, int32_t* number, double* y, double* z);
    int (*readLine)(void* context, int index, int32_t* number, int32_t* a, int32_t* b, double* thickness);
    int (*readLineRecord)(void* context, int index, QImport_Line_Record* line);
    int (*readExtra)(void* context, QImport_Extra_Values* extra); // may be absent
};

// A section over arrays, for QImport_From_Section_Arrays.
struct QImport_Section_Arrays {
    const char* name;
    int32_t number;
    int32_t nodeCount, lineCount;
    const QImport_Node_Record* nodes;
    const QImport_Line_Record* lines;
    int32_t extraCount;
    const double* extraValues;
};

extern "C" {
// The list.
QImport* Make_QImport(void);
void Free_QImport(QImport* q);
void Fill_QImport(QImport* q);
QImport* Duplicate_QImport(const QImport* q);
void Drop_Unused_QImports(void);
QImport* Add_QImport_Uses(QImport* q, int n);
int Compare_QImports(const QImport* a, const QImport* b);
QImport* Merge_Equal_QImport(QImport* q);
int QImport_Kind(const QImport* q);
const char* QImport_Name(const QImport* q);
int Count_QImports(void);
int QImport_Position(const QImport* q);
QImport* QImport_At(int position);
void Clear_QImport_Print_Marks(void);
void Mark_QImport_For_Print(QImport* q);
int Rename_QImport(QImport* q, const char* name);
// Frees every section of the list.
void Free_All_QImports(void);
// Back to the state of a new run: the list freed, the default exchange name, extension and
// caller, the modelling program off and not yet looked for, the parser without a text.
void Reset_QImport_State(void);

// Exchange with the outside program.
QImport* Run_QImport_Program(int kind, QImport* q);
QImport* Write_QImport_Exchange(const QImport_Description* d);
QImport* Write_QImport_Exchange_Ext(const QImport_Description* d);
QImport* QImport_From_Section_Arrays(const QImport_Section_Arrays* section);
int QImport_Node_Item(void* section, int index, int32_t* number, double* y, double* z);
int QImport_Line_Item(void* section, int index, QImport_Line_Record* line);
// Switches the modelling program on and sets the thin-walled section switch.
void Enable_QImport_Modeller(void);
// 0 while the switch is off; else 1 when "Q7-WOLP\J.EXE" and "Q7-WOLP\Persaduk.exe" exist below
// the EXEC folder (tested once).
int QImport_Modeller_Available(void);
int Test_QImport_Modeller(void);
void Set_QImport_Exchange_Name(const char* name);
void Set_QImport_Extension(const char* extension);
void Set_QImport_Caller(const char* caller);
// The exchange file's and the conversion file's names (n < 0: the model's own file).
const char* QImport_Exchange_Path(void);
const char* QImport_Conversion_Path(int n);

// Conversion file.
void Write_QImports(int n);
void Read_QImports(int n);
void Delete_QImport_Snapshots(void);
int Restore_QImport_Snapshot(int n);

// Parser of a stored text; one line cursor for the process.
int QImport_Seek_Keyword(const QImport* q, const char* keyword, int* value);
// The line at the cursor without its line end (valid until the next call); none after the last.
const char* QImport_Next_Line(void);
int QImport_Value(const QImport* q, const char* key, double* value);

// Geometry of a section for its outline (coordinates less the centroid .EY_/.EZ_, in cm). Each
// cache holds one record until it is asked for another; a missing or inconsistent block empties
// it and the queries answer 0. Points and directions are (0, y, z).
// The polygons of a thick-walled section (POLYS, arcs divided): their number.
int Prepare_QImport_Polygons(const QImport* q);
int Get_QImport_Polygon_Size(const QImport* q, int polygon);
// Vertex j (j equal to the size: vertex 0); turn +1/-1 with the unit bisector, 0 at a straight
// or degenerate vertex. 1 when valid.
int Get_QImport_Polygon_Vertex(const QImport* q, int polygon, int vertex, int* turn, double point[3],
                               double direction[3]);
// The wall lines of a thin-walled section (NODES, LINES): their number; each is outlined as the
// rectangle of its thickness, corners 0 to 3 (4 again corner 0) with the outward diagonal.
int Prepare_QImport_Wall_Lines(const QImport* q);
int Get_QImport_Wall_Corner_Count(const QImport* q, int line);
int Get_QImport_Wall_Corner(const QImport* q, int line, int corner, int* flag, double point[3],
                            double direction[3]);

// Empty entries of handler tables: no arguments, answer 0.
int Return_Zero_Slot_1(void);
int Return_Zero_Slot_2(void);
int Return_Zero_Slot_3(void);
int Return_Zero_Slot_4(void);
int Return_Zero_Slot_5(void);
int Return_Zero_Slot_6(void);

// Preview of the PICTURE block; filter 3 accepts both kinds, 1 or 2 only that kind.
void Draw_QImport_Picture(const QImport* q, int left, int top, int right, int bottom, int margin, int filter);
}
