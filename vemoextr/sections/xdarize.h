// The general polygonal cross-section Querschnitt: nodes, edges, stress-strain lines and
// point, area, circle and line groups, the record header and numbering shared by every record
// that begins with it, and the 25 built-in stress-strain lines. State: the built-in lines and
// the default group parameter set. Called by the design code, the section checks and the
// section kernels; the creator owns a section and releases it.
#pragma once

#include "ptrarr.h"
#include "vemoextr/sections/xdarlaw.h"

#include <cstdint>

struct Darize_Type_Info {
    const char* long_name;
    const char* letter;
    int32_t kind;
};

enum : int32_t {
    DARIZE_KIND_LINE = 0,    // Spannungsdehnungslinie, "M"
    DARIZE_KIND_NODE = 1,    // Querschnittsknoten, "N"
    DARIZE_KIND_EDGE = 2,    // Querschnittskante, "E"
    DARIZE_KIND_GROUP = 3,   // Querschnittsgruppe, "G"
    DARIZE_KIND_SECTION = 4, // Querschnitt, "Q"
};

// The five record kinds, in the order of their kind numbers.
extern const Darize_Type_Info Darize_Types[5];

// First member of every record; other subsystems' records reuse the numbering through it.
struct Darize_Object_Header {
    const Darize_Type_Info* type;
    int32_t number; // as the creator gave it; built-in lines negative; above 50000 internal
    int32_t index;  // running index in the owning section, 0 = not numbered
    int32_t refs;   // how many records refer to this one
};

struct Querschnittsknoten {
    Darize_Object_Header header;
    double y, z;   // as given
    double yt, zt; // in the section's reference system
};

struct Querschnittskante {
    Darize_Object_Header header;
    int32_t curved; // 1 when stich is not 0
    Querschnittsknoten* start;
    Querschnittsknoten* end;
    double stich; // sagitta of the arc between the nodes, 0 = straight
};

// Law kind in bits 0 to 13 of typ, extern bit 15, shape code fkt in bits 24 to 31.
enum : uint32_t {
    LINE_TYP_KIND_MASK = 0x3FFF,
    LINE_TYP_EXTERN = 0x8000,
};
inline uint32_t Line_Typ_Kind(uint32_t typ) { return typ & LINE_TYP_KIND_MASK; }
inline uint32_t Line_Typ_Fkt(uint32_t typ) { return typ >> 24; }
inline uint32_t Line_Typ_Make(uint32_t kind, uint32_t fkt, uint32_t flags) {
    return (kind & LINE_TYP_KIND_MASK) | flags | (fkt << 24);
}

constexpr int LINE_BLOCK_SIZE = 14;
// Positions of the parameter block.
enum {
    LP_BETA_D = 0,   // compressive strength (kN/m2)
    LP_BETA_Z = 1,   // tensile strength (kN/m2)
    LP_EPS_D = 2,    // strain at the compressive strength (mm/m, negative)
    LP_EPS_Z = 3,    // strain at the tensile strength (mm/m)
    LP_EPS_U = 4,    // limit strain (mm/m)
    LP_EPS_V = 5,    // pre-strain (mm/m)
    LP_EXPONENT = 6, // exponent of the curve up to the strength
    LP_STEIGUNG = 7, // slope beyond the strength (kN/m2 per mm/m)
    LP_PRE_GRADIENT = 8,
    LP_PRE_DIRECTION = 9,
    LP_RESIDUAL = 10, // residual tension factor k of fkt 8
    LP_LENGTH = 11,   // length factor l of the tension descent of fkt 8
};

struct Spannungsdehnungslinie {
    Darize_Object_Header header;
    uint32_t typ;
    char* name; // owned, or none
    double block[LINE_BLOCK_SIZE];
    Spannungsdehnungslinie* superposed; // referenced, or none
    double factor;                      // scale of the superposed line
    int32_t superposed_index;           // its running index when it was set
    Compiled_Law law;
};

struct Point_Group_Item {
    Querschnittsknoten* node; // referenced
    double area;
};

struct Line_Group_Item {
    Querschnittskante* edge; // referenced
    double thickness;
};

enum : int32_t {
    GROUP_POINT = 0,
    GROUP_AREA = 1,
    GROUP_CIRCLE = 2,
    GROUP_LINE = 3,
};

struct Group_Parameters {
    int32_t switch_word;
    int32_t spare;
    double factor; // scales everything the group contributes
};

constexpr int32_t GROUP_PLANE_ACTIVE = 0x10000;

// A group's own strain plane e0 + ky y + kz z (eight 32-bit words).
struct Group_Strain_Plane {
    double e0, ky, kz;
    int32_t flags; // GROUP_PLANE_ACTIVE
    int32_t spare;
};

struct Querschnittsgruppe {
    Darize_Object_Header header;
    int32_t kind;                 // GROUP_POINT .. GROUP_LINE, fixed at creation
    Spannungsdehnungslinie* line; // referenced, required
    PtrArr* items;                // point, area (the edges) and line groups
    Querschnittsknoten* centre;   // circle: referenced centre node
    double radius;                // circle: negative for a hole
    Group_Parameters parameters;
    Group_Strain_Plane plane;
};

struct Querschnitt_Reference {
    double y0, z0, phi;
};

struct Querschnitt {
    Darize_Object_Header header;
    int32_t counter; // largest running index handed out or met, one for all four lists
    PtrArr* nodes;
    PtrArr* edges;
    PtrArr* lines;
    PtrArr* groups;
    Querschnitt_Reference reference;
    Querschnitt_Reference transformed_for;
    double spare_result;
    double eps_cu;     // most negative limit of the one-sided laws
    double eps_c2;     // largest epsD of the one-sided laws
    double eps_su_neg; // most negative limit of the two-sided laws
    double eps_su;     // largest tensile limit of the two-sided laws
    double spare_results[4];
    Querschnitt_Options options;
    uint32_t state;
    int32_t extra_count; // zeroed bytes reserved behind the record
    void* hull;          // convex hull of the limit strains, owned, or none
};

// Header and numbering (any record that begins with Darize_Object_Header).
void Init_Object_Header(void* record, const Darize_Type_Info* type, int32_t number, int32_t refs);
void Copy_Object_Header(void* record, const void* from);
void Set_Object_Index(void* record, int32_t index);
int32_t Get_Object_Index(const void* record);
int32_t Get_Object_Number(const void* record);
int32_t Get_Object_Refs(const void* record);
const Darize_Type_Info* Get_Object_Type(const void* record);
void Ref_Object(void* record);
void Unref_Object(void* record);
int Is_Internal_Number(const void* record);
int32_t Internal_Number_Index(const void* record);
int32_t Internal_Index(const void* record);
int32_t Make_Internal_Number(int32_t n);
int32_t Make_Internal_Index(int32_t n);
// Appends a record to a list with running numbering: an index of 0 or less takes counter + 1,
// a larger index raises the counter; 1 when the record is found at the new position. Shared by
// every model whose records carry the header (the layered surface section too).
int Append_Numbered_Record(int32_t* counter, PtrArr* list, void* record);
// Predicates for PtrArr_Find (same record, index equals, number equals); the key of the last two
// points to an int32_t.
int Match_Object_Pointer(const void* item, const void* key);
int Match_Object_Index(const void* item, const void* key);
int Match_Object_Number(const void* item, const void* key);

// Nodes and edges.
Querschnittsknoten* New_Querschnittsknoten(int32_t number, double y, double z);
void Free_Querschnittsknoten(Querschnittsknoten* node);
int Init_Node_Coordinates(Querschnittsknoten* node, double y, double z);
Querschnittskante* New_Querschnittskante(int32_t number, Querschnittsknoten* start,
                                         Querschnittsknoten* end, double stich);
void Free_Querschnittskante(Querschnittskante* edge);
int Set_Querschnittskante_Stich(Querschnittskante* edge, double stich);

// Stress-strain lines.
Spannungsdehnungslinie* New_Spannungsdehnungslinie(int32_t number, uint32_t typ, const char* name,
                                                   const double* block);
Spannungsdehnungslinie* New_Spannungsdehnungslinie_From(const Spannungsdehnungslinie* source);
void Free_Spannungsdehnungslinie(Spannungsdehnungslinie* line);
int Set_Line_Parameters(Querschnitt* section, Spannungsdehnungslinie* line, const double* block);
int Copy_Spannungsdehnungslinie_Values(Spannungsdehnungslinie* to, const Spannungsdehnungslinie* from);
int Set_Spannungsdehnungslinie_Link(Spannungsdehnungslinie* line, Spannungsdehnungslinie* other,
                                    double factor);
Spannungsdehnungslinie* Find_Spannungsdehnungslinie_Named(const char* name);
Spannungsdehnungslinie* Find_Spannungsdehnungslinie(const char* name);
int Fill_Law_Record(double E, double f, double eu, double Eh, double* block);
// Strain limits of a line: lower -|eu|; upper unbounded for a compression-only line (kind 1, or
// a negative eu) with the answer 1, else +|eu| with the answer 2; 0 for a missing argument.
int Get_Group_Strain_Limits(const Spannungsdehnungslinie* line, double* lower, double* upper);
// Stores the tension pair of a parameter block: s2 as its eleventh value, s1 as its twelfth.
int Set_Section_Kernel_Point(double* block, double s1, double s2);
// The built-in lines in table order (count 25); none outside.
int Count_Builtin_Lines(void);
Spannungsdehnungslinie* Get_Builtin_Line(int i);
int Is_Builtin_Line(const Spannungsdehnungslinie* line);

// Groups.
Querschnittsgruppe* New_Point_Group(int32_t number, Spannungsdehnungslinie* line);
Querschnittsgruppe* New_Area_Group(int32_t number, Spannungsdehnungslinie* line);
Querschnittsgruppe* New_Line_Group(int32_t number, Spannungsdehnungslinie* line);
Querschnittsgruppe* New_Circle_Group(int32_t number, Spannungsdehnungslinie* line,
                                     Querschnittsknoten* centre, double radius);
Point_Group_Item* Add_To_Point_Group(Querschnittsgruppe* group, Querschnittsknoten* node, double area);
int Add_Edge_To_Area_Group(Querschnittsgruppe* group, Querschnittskante* edge);
Line_Group_Item* Add_To_Line_Group(Querschnittsgruppe* group, Querschnittskante* edge, double thickness);
int Count_Point_Group_Items(const Querschnittsgruppe* group);
int Count_Area_Group_Edges(const Querschnittsgruppe* group);
int Count_Line_Group_Items(const Querschnittsgruppe* group);
Point_Group_Item* Get_Point_Group_Item(const Querschnittsgruppe* group, int i);
Querschnittskante* Get_Area_Group_Edge(const Querschnittsgruppe* group, int i);
Line_Group_Item* Get_Line_Group_Item(const Querschnittsgruppe* group, int i);
int Set_Group_Item_Value(Point_Group_Item* item, double value);
int Set_Group_Item_Value(Line_Group_Item* item, double value);
int Set_Circle_Group_Radius(Querschnittsgruppe* group, double radius);
int Set_Querschnittsgruppe_Line(Querschnittsgruppe* group, Spannungsdehnungslinie* line);
void Free_Querschnittsgruppe(Querschnittsgruppe* group);
// The default parameter set {0, 0, 1.0}.
const Group_Parameters* Default_Group_Parameters(void);

// Section and its lists.
Querschnitt* New_Querschnitt(int32_t number, int32_t extra);
void Release_Querschnitt(Querschnitt* section);

int Add_Querschnittsknoten(Querschnitt* section, Querschnittsknoten* node);
Querschnittsknoten* Remove_Querschnittsknoten(Querschnitt* section, int i);
int Count_Querschnittsknoten(const Querschnitt* section);
int Find_Querschnittsknoten_Index(const Querschnitt* section, const Querschnittsknoten* node);
Querschnittsknoten* Get_Querschnittsknoten(const Querschnitt* section, int i);
Querschnittsknoten* Find_Querschnittsknoten_By_Number(const Querschnitt* section, int32_t n);
Querschnittsknoten* Find_Querschnittsknoten_By_Index(const Querschnitt* section, int32_t n);

int Add_Querschnittskante(Querschnitt* section, Querschnittskante* edge);
Querschnittskante* Remove_Querschnittskante(Querschnitt* section, int i);
int Count_Querschnittskanten(const Querschnitt* section);
int Find_Querschnittskante_Index(const Querschnitt* section, const Querschnittskante* edge);
Querschnittskante* Get_Querschnittskante(const Querschnitt* section, int i);
Querschnittskante* Find_Querschnittskante_By_Number(const Querschnitt* section, int32_t n);
Querschnittskante* Find_Querschnittskante_By_Index(const Querschnitt* section, int32_t n);

int Add_Spannungsdehnungslinie(Querschnitt* section, Spannungsdehnungslinie* line);
Spannungsdehnungslinie* Remove_Spannungsdehnungslinie(Querschnitt* section, int i);
int Count_Spannungsdehnungslinien(const Querschnitt* section);
int Find_Spannungsdehnungslinie_Index(const Querschnitt* section, const Spannungsdehnungslinie* line);
Spannungsdehnungslinie* Get_Spannungsdehnungslinie(const Querschnitt* section, int i);
Spannungsdehnungslinie* Find_Spannungsdehnungslinie_By_Number(const Querschnitt* section, int32_t n);
Spannungsdehnungslinie* Find_Spannungsdehnungslinie_By_Index(const Querschnitt* section, int32_t n);

int Add_Querschnittsgruppe(Querschnitt* section, Querschnittsgruppe* group);
Querschnittsgruppe* Remove_Querschnittsgruppe(Querschnitt* section, int i);
int Count_Querschnittsgruppen(const Querschnitt* section);
int Find_Querschnittsgruppe_Index(const Querschnitt* section, const Querschnittsgruppe* group);
Querschnittsgruppe* Get_Querschnittsgruppe(const Querschnitt* section, int i);
Querschnittsgruppe* Find_Querschnittsgruppe_By_Number(const Querschnitt* section, int32_t n);
Querschnittsgruppe* Find_Querschnittsgruppe_By_Index(const Querschnitt* section, int32_t n);
