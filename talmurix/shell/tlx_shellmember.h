// Beams, support lines and joint lines of the shell model with their chains and free groups:
// the member's end nodes and the offsets to its first and last vertex, its placement, codes,
// length, springs and result block; the counting of a chain; a beam's orientation from its end
// points. State: none. Called by the component worlds' member reading and the value queries.
#pragma once

#include <cstdint>
#include <vector>

#include "talmurix/objects/tlx_rotation.h"
#include "talmurix/shell/tlx_shellline.h"
#include "talmurix/viewmodel/tlx_viewpos.h"

// The fields every member kind shares. They exist before the position part is read, so that
// the section reader, which runs inside that reading, fills them.
struct ShellMemberFields {
    float placement[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    Quaternion orientation = {1, 0, 0, 0};
    Vec3 referenceVector = {0, 0, 0};
    int32_t startNodeNumber = 0, endNodeNumber = 0;
    uint32_t firstCode = 0, secondCode = 0;
    uint32_t startOffsetFlag = 0, endOffsetFlag = 0;
    float length = 0;
    Vec3 startOffset = {0, 0, 0}, endOffset = {0, 0, 0};
    FEViewLineEdge* startLink = nullptr;  // owned
    FEViewLineEdge* endLink = nullptr;    // owned
    Point* firstVertex = nullptr;
    Point* lastVertex = nullptr;
    Geometric* startNode = nullptr;  // FEShellNode, not owned
    Geometric* endNode = nullptr;
    // The vertices of the member's edges, which the member frees after its edges.
    std::vector<Geometric*> ownedVertices;

    ShellMemberFields() = default;
    // A copy owns nothing of its source: no links, no vertices.
    ShellMemberFields(const ShellMemberFields& other);
    ShellMemberFields& operator=(const ShellMemberFields&) = delete;
    ~ShellMemberFields();
    void freeLinksAndVertices();
    // Orientation from the placement's columns, reference vector from its last three values.
    void updateOrientation();
    // Back to the initial codes and links with the given placement (none: the identity).
    void resetTo(const float* placement12);
    // Takes the vertices of the edges among the members as its own (after a binary read).
    void adoptEdgeVertices(const GeoGroup& edges);
};

struct ShellBeamFields : ShellMemberFields {
    uint32_t fifthCode = 0, typeCode = 0, seventhCode = 0, eighthCode = 0, ninthCode = 0;
    float referenceAngle = 0, rotationAngle = 0;
};

struct ShellLineFields : ShellMemberFields {
    float springs[6] = {0, 0, 0, 0, 0, 0};
    float furtherValue = 0;
    uint32_t reservedWord = 0;
    float resultValues[36] = {};
};

// Beam, support line and joint line. The stream forms are in tlx_shellmstream.
#define TLX_SHELL_MEMBER(Class, Fields)                                                       \
    class Class : public Fields, public FEViewPosition {                                      \
        TLX_READ_PROTOCOL(Class, FEViewPosition)                                              \
                                                                                              \
    public:                                                                                   \
        Class() = default;                                                                    \
        Class(const Class& other) = default;                                                  \
        Class(std::istream& in, const MemberReader* reader = nullptr);                        \
        Class(std::streambuf& channel, const MemberReader* reader = nullptr);                 \
        void storeText(std::ostream& out) const override;                                     \
        void storeBinary(std::streambuf& channel) const override;                             \
        char* typeNameInto(char* buffer, int size) const override;                            \
        bool showInfo(int mode, void* context) override;                                      \
        void setPlacement(const float* placement12) { resetTo(placement12); }                 \
        void updateLabelPoint();                                                              \
        float scalarValue(int32_t& state, int32_t quantity, int32_t options) const override; \
        ValueRange valueRange(int32_t& state, int32_t quantity, int32_t options) const override; \
        void writeValuesBinary(std::streambuf& channel) const override;                      \
        void readValuesBinary(std::streambuf& channel, void* context) override;              \
    };
TLX_SHELL_MEMBER(FEShellBeam, ShellBeamFields)
TLX_SHELL_MEMBER(FEShellLine, ShellLineFields)
TLX_SHELL_MEMBER(FEShellJoint, ShellLineFields)

// The line (joint line) quantities: vertex quantities from q0, member quantities from m0.
enum { Line_Vertex_First = 1200, Line_Member_First = 1400, Joint_Shift_Of_Line = 400 };

// One set of block and trapezoid values of a support line (joint line) from its vertices'
// quantities p to p + 5: resultants and moments about the middle over its edges, then the
// block R/L and the ordinates R/L ∓ 6M/L² into the result arrays at the three indices.
void Line_Block_Trapezoid(FEShellLine* line, int32_t p, int start, int end, int block);
void Joint_Block_Trapezoid(FEShellJoint* joint, int32_t p, int start, int end, int block);
// The member's 36 result floats for a layer's result code: the first set from the support
// forces of kinds 2, 3, 4 and 10, the second also from their extremes for 6, 14 and 20.
void Derive_Line_Values(FEShellLine* line, int32_t resultCode);
void Derive_Joint_Values(FEShellJoint* joint, int32_t resultCode);

// A chain: the members of its kind among its objects at any depth are counted after reading.
struct ShellChainCounts {
    int32_t memberCount = 0;
    uint32_t commonTypeCode = 4;
    uint32_t codeUnion = 0;
    uint32_t savedCodeUnion = 0;
};
#define TLX_SHELL_CHAIN(Class)                                                                \
    class Class : public ShellChainCounts, public FEViewPosition {                            \
        TLX_READ_PROTOCOL(Class, FEViewPosition)                                              \
                                                                                              \
    public:                                                                                   \
        Class() { countMembers(); }                                                           \
        Class(const Class& other) = default;                                                  \
        explicit Class(std::istream& in);                                                     \
        explicit Class(std::streambuf& channel);                                              \
        using FEViewPosition::storeText;                                                      \
        using FEViewPosition::storeBinary;                                                    \
        char* typeNameInto(char* buffer, int size) const override;                            \
        bool showInfo(int mode, void* context) override;                                      \
        void countMembers();                                                                  \
    };
TLX_SHELL_CHAIN(FEShellBeamGroup)
TLX_SHELL_CHAIN(FEShellLineGroup)
TLX_SHELL_CHAIN(FEShellJointGroup)

// A free group: its direct members whatever their class; the count as read.
#define TLX_SHELL_FREE_GROUP(Class)                                                           \
    class Class : public FEViewPosition {                                                     \
        TLX_READ_PROTOCOL(Class, FEViewPosition)                                              \
                                                                                              \
    public:                                                                                   \
        int32_t memberCount = 0;                                                              \
        Class() = default;                                                                    \
        Class(const Class& other) = default;                                                  \
        Class(std::istream& in, const MemberReader* reader = nullptr);                        \
        explicit Class(std::streambuf& channel);                                              \
        void storeText(std::ostream& out) const override;                                     \
        void storeBinary(std::streambuf& channel) const override;                             \
        char* typeNameInto(char* buffer, int size) const override;                            \
        bool showInfo(int mode, void* context) override;                                      \
    };
TLX_SHELL_FREE_GROUP(FEShellBeamFreeGroup)
TLX_SHELL_FREE_GROUP(FEShellLineFreeGroup)
TLX_SHELL_FREE_GROUP(FEShellJointFreeGroup)

// The orientation of a straight beam from a to b turned by the angle (degrees) about its axis:
// Rz(azimuth) · Ry(tilt) · Rx(angle); a vertical beam (or the flag set) has azimuth 0 and tilt
// -π/2 upward, +π/2 downward.
Quaternion Orientation_From_End_Points(const Vec3& a, const Vec3& b, float angle, int vertical);

// Registers the member, chain and free-group classes.
void Init_Shell_Member_Unit();
