// STAND-IN until the shell model's own classes land: the shell vertex classes with the names
// and class numbers of the shell model, built on the view model's vertices, so that the symbol
// drawers and hooks can tell the kinds of their corners apart. They are not registered and
// carry no fields of their own; they go when the shell model lands.
#pragma once

#include "tlx_vertex.h"

#define TLX_SHELL_STAND_IN(Class, Base)                                                       \
    class Class : public Base {                                                               \
        TLX_VERTEX_CLASS(Class, Base)                                                         \
                                                                                              \
    public:                                                                                   \
        Class() = default;                                                                    \
        explicit Class(std::istream& in) : Base(in) {}                                        \
        explicit Class(std::streambuf& channel) : Base(channel) {}                            \
    };
TLX_SHELL_STAND_IN(FEShellVertex, FEViewAreaVertex3D)
TLX_SHELL_STAND_IN(FEShellLineVertex, FEViewLineVertex3D)
TLX_SHELL_STAND_IN(FEShellJointVertex, FEViewLineVertex3D)
TLX_SHELL_STAND_IN(FEShellBeamVertex, FEViewLineVertex3D)

#include "tlx_element.h"
#include "tlx_viewpos.h"

// Nodes and elements of the shell model (stand-ins as above).
TLX_SHELL_STAND_IN(FEShellNode, FEViewNode3D)
TLX_SHELL_STAND_IN(FEShellConstraintNode, FEShellNode)

#define TLX_SHELL_ELEMENT_STAND_IN(Class, Base)                                               \
    class Class : public Base {                                                               \
        TLX_GEO_PROTOCOL(Class, Base)                                                         \
                                                                                              \
    public:                                                                                   \
        Class() = default;                                                                    \
        explicit Class(std::istream& in) : Base(in) {}                                        \
        explicit Class(std::streambuf& channel) : Base(channel) {}                            \
    };
TLX_SHELL_ELEMENT_STAND_IN(FEShellTriangle, FEViewAreaTri3D)
TLX_SHELL_ELEMENT_STAND_IN(FEShellQuadrilateral, FEViewAreaQuad3D)

// Positions, members, lines, joints and their groups (stand-ins as above).
#define TLX_SHELL_PART_STAND_IN(Class, Base)                                                  \
    class Class : public Base {                                                               \
        THING_CLASS_TYPE_TESTS(Class, Base)                                                   \
                                                                                              \
    public:                                                                                   \
        Class() = default;                                                                    \
        Thing* newInstance() const override { return new Class(); }                          \
        Thing* copy() const override { return new Class(*this); }                            \
    };
TLX_SHELL_PART_STAND_IN(FEShellPosition, FEViewPosition)
TLX_SHELL_PART_STAND_IN(FEShellPositionGroup, FEViewPosition)
TLX_SHELL_PART_STAND_IN(FEShellBeam, FEViewLine)
TLX_SHELL_PART_STAND_IN(FEShellBeamGroup, FEViewPosition)
TLX_SHELL_PART_STAND_IN(FEShellLine, FEViewLine)
TLX_SHELL_PART_STAND_IN(FEShellLineGroup, FEViewPosition)
TLX_SHELL_PART_STAND_IN(FEShellJoint, FEViewLine)
TLX_SHELL_PART_STAND_IN(FEShellJointGroup, FEViewPosition)
