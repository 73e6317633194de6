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
