// The object-kind worlds of the shell viewer: FEShellGroup, a world class of its own, and the
// static table of the eight worlds (hinge lines, punching points, cuts, points, support points,
// support lines, members, area positions) that root the object trees; the two steps through
// which saved object paths name them by a fixed code, and the default steps of those paths.
// State: Object_Kind_Worlds, filled once at start-up and never changed. Called by the shell
// hooks, the object trees and tables, the set-up of the model kind, the frame's path writer.
#pragma once

#include <cstdint>

#include "talmurix/viewmodel/tlx_viewpos.h"

class FEShellGroup : public FEViewWorld {
    TLX_READ_PROTOCOL(FEShellGroup, FEViewWorld)

public:
    FEShellGroup() = default;
    FEShellGroup(int32_t number, const char* name) : FEViewWorld(number, name) {}
    explicit FEShellGroup(std::istream& in) : FEViewWorld(in) {}
    explicit FEShellGroup(std::streambuf& channel) : FEViewWorld(channel) {}
    FEShellGroup(const FEShellGroup& other) = default;


    // The part's own name (the world name), not the component's suffix name.
    const char* name() const override { return FEViewPartDesc::name; }
    char* nameInto(char* buffer, int size) const override;
    // The number ("%d"), cut to the buffer.
    char* typeNameInto(char* buffer, int size) const override;
    // The component's answer (the system world's); none without a system world.
    const QuantityList* quantityList(int32_t id) const override;
};

// Kind indices 7 to 14 of the table.
enum { Object_Kind_First = 7, Object_Kind_Last = 14, Object_Kind_Path_Class = 672 };
extern FEShellGroup* Object_Kind_Worlds[Object_Kind_Last + 1];
// The world name of a kind index; none outside 7 to 14.
const char* Object_Kind_Name(int kind);
// 1000 + (14 - kind).
inline int32_t Object_Kind_Path_Code(int kind) { return 1000 + (Object_Kind_Last - kind); }
// Makes the eight worlds (from 14 down to 7, number 0, their names) once; the registry's
// start-up calls it.
void Init_Object_Kind_Worlds();

// The default steps of saved object paths: upward, the object's class number and number, then
// its owner (none at the system world); downward, the first member of the group with that
// class number and number.
Geometric* Object_Path_Of(Geometric* object, int32_t* classNumber, int32_t* code);
Geometric* Resolve_Path_Step(GeoGroup* group, int32_t classNumber, int32_t code);
// The steps that name the eight worlds by (672, code) and pass everything else on.
Geometric* Object_Kind_Path_Step(Geometric* object, int32_t* classNumber, int32_t* code);
Geometric* Object_Kind_Resolve_Step(GeoGroup* group, int32_t classNumber, int32_t code);

// A saved object path: the pairs from the object upward, at most 50 steps, through the step.
using PathStep = Geometric* (*)(Geometric* object, int32_t* classNumber, int32_t* code);
using ResolveStep = Geometric* (*)(GeoGroup* group, int32_t classNumber, int32_t code);
int Object_Path_Pairs(Geometric* object, PathStep step, int32_t (*pairs)[2], int max);
// Resolves the pairs (as written, innermost first) downward from the start group.
Geometric* Resolve_Object_Path(GeoGroup* start, ResolveStep step, const int32_t (*pairs)[2],
                               int n);

// The constant points (0, 0, 1), (0, 1, 0), (1, 0, 0) and (0, 0, 0).
extern const Vec3 Unit_Vectors[4];

// Registers FEShellGroup.
void Init_Kind_World_Unit();
