// Thin-walled section kernel: the records of the one current section (nodes, lines with their
// geometry and outline segments, the cache key, the profile record), the module state that owns
// them, and the operations that begin, fill, look up and clear the section. Called by the profile
// library, the section drawings, the plastic checks and the outline tools of the input module.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

struct Querschnitt;
struct Querschnittsgruppe;
struct DWQB_Line;
struct DWQB_Line_Result;

// Axis of a straight or arc line with linearly varying thickness. A point of the line is
// addressed by the parameter s (-1 start, +1 end) and the offset o in half thicknesses (+1 the
// left face, on the side of the normal (-sinChord, cosChord)).
struct DWQB_Line_Geometry {
    double ya, za;
    double ye, ze;
    double sagitta;        // signed rise over the chord midpoint, positive towards the left normal
    double halfThickMean;  // (ta + te) / 4
    double halfThickSlope; // (te - ta) / 4
    double length;         // chord length, or arc length
    double halfChord;      // straight lines only
    double ym, zm;         // chord midpoint, or centre of the arc
    double radius;         // signed like the sagitta; 0 for a straight line
    double chordAngle;
    double semiAngle;      // half central angle, signed like the sagitta
    double cosChord, sinChord;
    double tolerance;
    int32_t segments; // 0 straight; chords of an arc when it is walked
};

struct DWQB_Node {
    int32_t number;
    int32_t refCount;
    int32_t index;
    double y, z;
    double work[8];
    int32_t workInt;
    DWQB_Node* prev;
    DWQB_Node* next;
};

enum : uint32_t {
    DWQB_SEG_VOID = 0x80000000u,
    DWQB_SEG_USED = 0x10000000u,
    DWQB_SEG_ARC = 0x20000000u,
};

struct DWQB_Outline_Segment {
    uint32_t flags;
    int32_t segments;
    double ya, za, ye, ze;
    double sagitta;
    double sa, se;
    double oa, oe;
    DWQB_Line* followLine;
};

// Order of the seven line values.
enum {
    DWQB_LV_PLATE_THICKNESS = 0,
    DWQB_LV_PLATE_LENGTH = 1,
    DWQB_LV_LENGTH = 2,
    DWQB_LV_AREA = 3,
    DWQB_LV_OMEGA_START = 4,
    DWQB_LV_OMEGA_END = 5,
    DWQB_LV_TORSION_FLOW = 6,
};

struct DWQB_Line {
    int32_t number;
    DWQB_Node* startNode;
    DWQB_Node* endNode;
    int32_t kind;
    double tStart, tEnd;
    double cutStart, cutEnd;
    double rounding[4];
    int32_t workInt;
    int32_t endCodes[4];
    int32_t lineType;
    double tMean;
    double values[7];
    DWQB_Line* prev;
    DWQB_Line* next;
    // Winged-edge fields.
    uint32_t leftFlags, rightFlags;
    DWQB_Line* startNext;
    DWQB_Line* startPrev;
    DWQB_Line* endPrev;
    DWQB_Line* endNext;
    DWQB_Line* leftFace;
    DWQB_Line* rightFace;
    DWQB_Line* partRoot;
    DWQB_Line_Geometry geometry;
    DWQB_Outline_Segment outline[10];
    DWQB_Line_Result* result;
    double endValues[2];
    // Line model: +1 walked from the start node, -1 from the end node, 0 not yet; the samples
    // at x = 0, 0.1, ..., 1 from the start node (DWQB_LM_*).
    int32_t walkMark;
    double model[6][11];
};

// Sample sets of the line model: static moments, sectorial static moment, unit shear flows.
enum { DWQB_LM_QY = 0, DWQB_LM_QZ, DWQB_LM_SW, DWQB_LM_FZ, DWQB_LM_FY, DWQB_LM_FW };

// Cache key of the section last built. The fixed description part ends with dataLength; it is
// compared and copied byte for byte, the data block over dataLength bytes.
struct DWQB_Key {
    unsigned char description[64];
    int32_t dataLength;
    int32_t dataCapacity;
    unsigned char* data;
};

enum { DWQB_MAX_PROFILE_ITEMS = 100, DWQB_PROFILE_VALUES = 49 };

// Places of the section values in the profile record.
enum {
    DWQB_A = 0, DWQB_YS, DWQB_ZS, DWQB_SZ, DWQB_SY, DWQB_IY0, DWQB_IZ0, DWQB_IYZ0, DWQB_IT,
    DWQB_IY, DWQB_IZ, DWQB_IYZ, DWQB_IP, DWQB_ALPHA, DWQB_IETA, DWQB_IZETA,
    DWQB_WETA_POS, DWQB_WETA_NEG, DWQB_WZETA_POS, DWQB_WZETA_NEG, DWQB_RZETA_INT, DWQB_RETA_INT,
    DWQB_YM, DWQB_ZM, DWQB_IP2, DWQB_R_OMEGA, DWQB_AOMEGA_Z, DWQB_AOMEGA_Y, DWQB_IOMEGA_S,
    DWQB_IOMEGA, DWQB_Y_PL, DWQB_Z_PL, DWQB_SHEAR_KYY, DWQB_SHEAR_KZZ, DWQB_WPL_Y, DWQB_WPL_Z,
    DWQB_OMEGA_MIN, DWQB_OMEGA_MAX, DWQB_TFLOW_MIN, DWQB_TFLOW_MAX, DWQB_FLOW_EXT_1,
    DWQB_FLOW_EXT_2, DWQB_FLOW_EXT_3, DWQB_FLOW_EXT_4, DWQB_YMIN, DWQB_YMAX, DWQB_ZMIN,
    DWQB_ZMAX, DWQB_T_MAX
};

// Option bits of the profile record (and of the calculation flags copied from them).
enum : int32_t {
    DWQB_OPT_WALLS = 1,
    DWQB_OPT_GIVEN_VALUES = 2,
    DWQB_OPT_GIVEN_IT = 4,
    DWQB_OPT_GIVEN_IOMEGA = 8,
    DWQB_OPT_GIVEN_PLASTIC = 0x10,
    DWQB_OPT_GIVEN_WARPING = 0x20,
    DWQB_OPT_OUTLINE = 0x1000,
};

struct DWQB_Profile_Record {
    char name[28];
    int32_t profileKind;
    int32_t codes[2];
    int32_t options;
    int32_t lineCount;
    int32_t nodeCount;
    int32_t nodeNumbers[DWQB_MAX_PROFILE_ITEMS];
    int32_t lineNumbers[DWQB_MAX_PROFILE_ITEMS];
    int32_t lineStart[DWQB_MAX_PROFILE_ITEMS];
    int32_t lineEnd[DWQB_MAX_PROFILE_ITEMS];
    float nodeY[DWQB_MAX_PROFILE_ITEMS];
    float nodeZ[DWQB_MAX_PROFILE_ITEMS];
    float lineThickness[DWQB_MAX_PROFILE_ITEMS];
    int32_t cellCount;
    double values[DWQB_PROFILE_VALUES];
};

// Derived section values handed to callers: the part and cell counts, then 85 values.
struct DWQB_Section_Values {
    int32_t parts;
    int32_t cells;
    double values[85];
};

// One edge of a closed cell's chain.
struct DWQB_Cell_Edge {
    DWQB_Node* first;
    DWQB_Node* second;
    DWQB_Line* line;
    DWQB_Cell_Edge* prev;
    DWQB_Cell_Edge* next;
};


// Identifier of a cell in the cells buffer: the face's start line and its start flags.
struct DWQB_Cell_Id {
    DWQB_Line* face;
    uint32_t flags;
};

// Result buffer records as the walks and the cell equations see them: every item of a
// children array begins with its kind (1, 2 line results, 3 a part or head), count and line.
struct DWQB_Result_Item {
    int32_t kind;
    int32_t count;
    DWQB_Line* line;
};

enum : int32_t {
    DWQB_SHEAR_FROM_START = 1,
    DWQB_SHEAR_FROM_END = 2,
    DWQB_SHEAR_BRANCH = 0x10000,
    DWQB_SHEAR_FIRST = 0x20000,
    DWQB_SHEAR_LAST = 0x40000,
};

struct DWQB_Shear_Entry {
    int32_t flags;
    DWQB_Line* line;
};

// Values of a line result, and the sums over the children of a part or head: the ten outline
// integrals (A, y, z, y2, yz, z2, y3, y2z, yz2, z3) with the extents, the least and largest
// thickness, the axis integrals (A, y, z, y2, z2, yz along the axis, t ds), the third-order
// axis integrals (y3, y2z, yz2, z3), the torsion constant of the wall alone and with its node
// regions, and the outline lengths facing outside and facing closed cells.
struct DWQB_Result_Values {
    double outline[10];
    double ymin, ymax, zmin, zmax;
    double tmin, tmax;
    double axis[6];
    double third[4];
    double It, ItNode;
    double freePerimeter, cellPerimeter;
    int32_t extents; // 1 once the extents hold a point
    // Integrals of t ds times w, y w, z w, w2, y2 w, y z w, z2 w (w the sectorial coordinate)
    // of the outline solution.
    double sectorial[7];
};

struct DWQB_Line_Result {
    DWQB_Result_Item head;
    DWQB_Shear_Entry* shearEntry;
    double omegaStart, omegaEnd;       // warping ordinates at the two ends
    double flowY[2], flowZ[2], flowW[2]; // unit shear-flow samples at start and end
    double torsion[2];                 // torsion flow at start and end
    double flex;                       // integral of ds / t along the line
    double open_y, open_z, open_w;     // open-section integrals of q / t
    double cellCorrection;             // circulating term of a closed cell, 0 in open parts
    // Differences at s = -0.6, -0.2, 0.2, 0.6 of the three flow samples from the straight line
    // between their end values (flowY, flowZ, flowW).
    double sampleY[4], sampleZ[4], sampleW[4];
    DWQB_Result_Values values;
};

struct DWQB_Result_Node {
    DWQB_Result_Item head; // kind 3, count = number of children
    int32_t shearCount;
    DWQB_Result_Item** children;
    DWQB_Shear_Entry* entries;
    DWQB_Result_Values values; // sums over the children
};

// Status codes.
enum {
    DWQB_OK = 0,
    DWQB_NO_NODES_OR_LINES = 1,
    DWQB_ZERO_LENGTH = 2,
    DWQB_BAD_THICKNESS = 3,
    DWQB_LOOSE_NODE = 4,
    DWQB_SINGULAR = 5,
    DWQB_MISSING_NODE = 6,
    DWQB_BUFFER_INCOMPLETE = 7, // result buffer not grown, a line left out of the shear groups
    DWQB_TOO_LARGE = 8,         // more nodes or lines than the profile record holds
    DWQB_NO_OUTLINE_FLOWS = 9,  // outline model: shear flows and warping not computed
};

struct DWQB_Root_Values;
struct DWQB_Shear_Centre;

struct DWQB_State {
    DWQB_Node* nodeHead;
    DWQB_Node* nodeTail;
    DWQB_Node* nodeFree;
    DWQB_Line* lineHead;
    DWQB_Line* lineTail;
    DWQB_Line* lineFree;
    int32_t cacheNumber;
    DWQB_Line* cacheLine;
    int32_t status;
    int32_t calcFlags;
    int32_t outlineFlag;
    // Working values of the result computation.
    double A, ys, zs;
    double Iy, Iz, Iyz;
    // Current value records of the outline analysis (38 values, the root record, the shear
    // centre); absent until a result buffer has been computed for the current section.
    double* currentValues;
    DWQB_Root_Values* root;
    DWQB_Shear_Centre* shearCentre;
    // Outline cross-sections: slot 0 built-in steel law, slot 1 a given law.
    Querschnitt* outlineSection[2];
    int32_t outlineFailed[2];
    // Closed cells: chain heads, index of the last cell (-1 none), unit-twist shear flows, the
    // free list of cell edges and the outcome of the last cell search (cells, 0, -1 or -2).
    DWQB_Cell_Edge** cellHeads;
    int32_t lastCell;
    double* cellFlow;
    int32_t cellCapacity; // room of cellHeads and cellFlow
    DWQB_Cell_Edge* edgeFree;
    int32_t cellStatus;
    // Cells buffer: n identifiers, the n x n matrix and three vectors of n, in one block.
    int32_t bufferCells;
    int32_t bufferCapacity;
    int32_t bufferValues;
    double* bufferBlock;
    DWQB_Cell_Id* cellIds;
    double* cellMatrix;
    double* cellVectors;
};

extern "C" {
// The one module state and profile record.
DWQB_State* DWQB_Get_State(void);
DWQB_Profile_Record* DWQB_Get_Profile_Record(void);
// The key of the section last built.
DWQB_Key* DWQB_Get_Module_Key(void);

void DWQB_Reset(void);
void DWQB_Begin(void);
DWQB_Node* New_Thin_Wall_Node(int32_t number, double y, double z);
// block: tStart, tEnd, sagitta, cutStart, cutEnd, four rounding values; may be absent. A line
// whose node is missing, or that cannot be allocated, sets status 6.
DWQB_Line* DWQB_New_Line(int32_t number, int32_t kind, int32_t startNumber, int32_t endNumber,
                         const double* block);
DWQB_Line* DWQB_Add_Line(int32_t number, int32_t startNumber, int32_t endNumber, double thickness);
int DWQB_Fill_Profile_Record(void);
DWQB_Line* DWQB_Get_Line(int32_t number);
DWQB_Outline_Segment* DWQB_Get_Line_Outline(int32_t number);
int DWQB_Get_Line_Values(int32_t number, double* omegaStart, double* omegaEnd);
void DWQB_Outline_Point(double t, const DWQB_Outline_Segment* segment, double* y, double* z);
int DWQB_Compare_Key(const DWQB_Key* a, const DWQB_Key* b);
int DWQB_Copy_Key(DWQB_Key* to, const DWQB_Key* from);
void DWQB_Free_Key(DWQB_Key* key);
// Clears the record; 0 while no analysis of the current section stands (the outline tools
// read 0 as "no section").
int DWQB_Calc_Section_Values(DWQB_Section_Values* values);
Querschnitt* Thin_Wall_Current(void);
Querschnittsgruppe* Thin_Wall_Get_Group(Querschnitt* section, int32_t number);

// Returns the chains of the cells to the free list; the cell list is empty afterwards (the
// cells' flows stay).
void DWQB_Release_Cells(void);
// Room for count cells in the cell list and the flows; 0 after an allocation failure.
int DWQB_Grow_Cells(int32_t count);
// Cells buffer: appends a cell identifier; 0 after an allocation failure.
int REALLOC_DWQB_CELLS_BUFFER(DWQB_Line* face, uint32_t flags);

// Line geometry.
void _Line_Geometry(double ya, double za, double ye, double ze, double sagitta, double ta, double te,
                    double tolerance, DWQB_Line_Geometry* g);
void _Line_Point(double s, double o, const DWQB_Line_Geometry* g, double* y, double* z);
void _Line_Axis_Point(double s, const DWQB_Line_Geometry* g, double* y, double* z);
void _Line_Tangent(double s, double o, const DWQB_Line_Geometry* g, double* dy, double* dz);
void _Line_Parameter(double y, double z, const DWQB_Line_Geometry* g, double* s, double* o);
typedef int (*DWQB_Segment_Callback)(double y0, double z0, double y1, double z1, double s0, double s1,
                                     void* user);
int _Walk_Line_Segments(const DWQB_Line_Geometry* g, int n, DWQB_Segment_Callback callback, void* user);
}

// The lines at every node of the current section in line-list order, a line from a node to
// itself once; nodes numbered by their place in the node list.
struct DWQB_Node_Lines {
    std::unordered_map<const DWQB_Node*, size_t> index;
    std::vector<std::vector<DWQB_Line*>> at;
    const std::vector<DWQB_Line*>& of(const DWQB_Node* node) const { return at[index.at(node)]; }
};
DWQB_Node_Lines DWQB_Lines_At_Nodes(void);
