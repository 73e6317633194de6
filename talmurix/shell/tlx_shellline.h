// The vertices and edges of beams, support lines and joint lines: each element of a member is
// an edge between two vertices of its own, which carry the place along the member and point
// into the value table of their kind; the edge carries the local axes of its section.
// State: none. Called by the section readers and the members of the shell model.
#pragma once

#include <cstdint>

#include "talmurix/objects/tlx_rotation.h"
#include "talmurix/shell/tlx_shellnode.h"
#include "talmurix/viewmodel/tlx_viewpos.h"

// A vertex of a support line or joint line: the line vertex and its binding to a value row.
#define TLX_SHELL_LINE_VERTEX(Class)                                                          \
    class Class : public FEViewLineVertex3D {                                                 \
        TLX_GEO_PROTOCOL(Class, FEViewLineVertex3D)                                           \
                                                                                              \
    public:                                                                                   \
        ValueBinding values;                                                                  \
        Class() = default;                                                                    \
        Class(int32_t number, const Vec3& at, float along);                                   \
        explicit Class(std::istream& in);                                                     \
        explicit Class(std::streambuf& channel) : FEViewLineVertex3D(channel) {}              \
        using FEViewLineVertex3D::writeText;                                                  \
        using FEViewLineVertex3D::writeBinary;                                                \
        float scalarAt(int32_t& state, int32_t quantity, int32_t options) const override;    \
        Vec3 vectorAt(int32_t& state, int32_t quantity, int32_t options) const override;     \
    };
TLX_SHELL_LINE_VERTEX(FEShellLineVertex)
TLX_SHELL_LINE_VERTEX(FEShellJointVertex)

// A beam vertex also carries the member's type and the two section dimensions there.
class FEShellBeamVertex : public FEViewLineVertex3D {
    TLX_GEO_PROTOCOL(FEShellBeamVertex, FEViewLineVertex3D)

public:
    ValueBinding values;
    int32_t memberType = 0;
    int32_t valueCode = 0;
    float sectionDimension1 = 0.1f, sectionDimension2 = 0.1f;

    FEShellBeamVertex() = default;
    FEShellBeamVertex(int32_t number, const Vec3& at, float along, int32_t type);
    explicit FEShellBeamVertex(std::istream& in);
    explicit FEShellBeamVertex(std::streambuf& channel);
    void writeText(std::ostream& out) const;
    void writeBinary(std::streambuf& channel) const;

    // The member results of the row, the coordinates and dimensions, the deflections turned
    // by the beam's angle and, for members of type 2, the design values through the masks of
    // the layer kind and what is derived from them; state 8 and 0 without a value.
    float scalarAt(int32_t& state, int32_t quantity, int32_t options) const override;
    // (550, 743, 744) or (550, 551, 552) turned into global axes, whole or its view part.
    Vec3 vectorAt(int32_t& state, int32_t quantity, int32_t options) const override;

private:
    float derivedValue(int32_t& state, int32_t quantity) const;
};

// An edge of a member with the orientation of its section's local axes.
#define TLX_SHELL_EDGE(Class)                                                                 \
    class Class : public FEViewLineEdge {                                                     \
        TLX_GEO_PROTOCOL(Class, FEViewLineEdge)                                               \
                                                                                              \
    public:                                                                                   \
        Quaternion orientation = {1, 0, 0, 0};                                                \
        Class() = default;                                                                    \
        explicit Class(std::istream& in);                                                     \
        explicit Class(std::streambuf& channel);                                              \
        void writeText(std::ostream& out) const;                                              \
        void writeBinary(std::streambuf& channel) const;                                      \
        /* 1: the length; anything else the member's answer (state 4 without a member). */    \
        float scalarValue(int32_t& state, int32_t quantity, int32_t options) const override; \
    };
TLX_SHELL_EDGE(FEShellBeamEdge)
TLX_SHELL_EDGE(FEShellLineEdge)
TLX_SHELL_EDGE(FEShellJointEdge)

// Registers the vertex and edge classes.
void Init_Shell_Line_Unit();
