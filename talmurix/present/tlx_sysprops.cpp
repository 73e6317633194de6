/*
 * Keeps the display state of a system view and converts it to and from fixed-size byte records.
 * The constructor derives the shading levels from the palette, and activate later hands them to
 * the graphics layer together with the palette's colours. Setters that change the picture finish
 * by drawing a new number from one shared counter, so a consumer can compare stamps instead of
 * fields. Code that writes the public fields directly has to call newStamp itself.
 */
#include "talmurix/present/tlx_sysprops.h"

#include <algorithm>
#include <cmath>

#include "talmurix/objects/tlx_binary.h"
#include "talmurix/present/tlx_record.h"
#include "talmurix/objects/tlx_thing.h"
#include "vemowin/gfx.h"

static uint32_t system_stamps = 0;  // shared by all system display properties

// Spreads the levels so that the last lands on 1. With n = 3 and s = 1 there are f = 4 steps,
// first = 0.1, step = 0.225 and count = 5, giving 0.1, 0.325, 0.55, 0.775 and 1.0. A single colour
// gives first 0.5 and count 1.
void Shading_Levels(int32_t n, uint32_t s, float& first, float& step, int32_t& count) {
    first = 0;
    step = 1;
    count = 0;
    // Without colours there is nothing to shade with (the unsigned count would wrap round).
    if (n <= 0) return;
    uint32_t f = (uint32_t(n) - 1u) * (s + 1u);
    // At the largest 32-bit f the count f + 1 would wrap to 0, so the empty defaults stay.
    if (f + 1u == 0) return;
    first = float(0.5 / (double(f) + 1.0));
    step = f ? float((1.0 - first) / double(f)) : 1.0f;
    count = int32_t(f + 1u);
}

// The texts are duplicated and belong to the object; colours, light and palette are kept as bare
// pointers, which the destructor does not delete, so they must outlive it.
SystemProps::SystemProps(const char* n, const char* d, SystemColours* colours, LightSource* l,
                         const PaletteProps* p, int32_t table, uint32_t flags, int32_t proj,
                         uint32_t projFlags, uint32_t kinds, int32_t projCount,
                         const int32_t* ids, uint32_t flags2)
    : palette(p), light(l), contourTable(table), name(Dup_String(n)), description(Dup_String(d)),
      systemColours(colours), displayFlags(flags), displayFlags2(flags2), projection(proj),
      projectionFlags(projFlags), displayKinds(kinds) {
    if (!colours || !l || !p) Raise_Null_Argument("SystemProps::SystemProps(...)");
    if (p) Shading_Levels(p->count, p->shades, firstLevel, levelStep, levelCount);
    if (projCount > 0 && ids) {
        // The list holds five entries; a longer count is cut to what is kept.
        projectionCount = std::min<int32_t>(projCount, Sys_Max_Projections);
        std::copy(ids, ids + projectionCount, projectionIds);
    } else {
        // Without a list, the identifiers 0 to 4 are offered in order.
        projectionCount = Sys_Max_Projections;
        for (int i = 0; i < Sys_Max_Projections; ++i) projectionIds[i] = i;
    }
    newStamp();
}

SystemProps::~SystemProps() {
    Free_String(name);
    Free_String(description);
    delete[] extra;
}

void SystemProps::newStamp() { stamp = ++system_stamps; }

// The levels date from construction, while the palette's count and colours are read now; replacing
// the palette therefore also needs a new Shading_Levels call.
int SystemProps::activate() const {
    if (!palette) return 0;
    float pair[2] = {firstLevel, levelStep};
    return pxSCnt(contourTable, levelCount, pair, palette->count, palette->colours,
                  int(palette->shades | 0x100));
}

// A grid direction is switched on only with a positive spacing: bits 0x300 with sx = 1 and sy = 0
// leave just 0x100.
static uint32_t Grid_Bits(uint32_t flags, uint32_t bits, float sx, float sy) {
    flags &= ~uint32_t(Sys_Grid_X | Sys_Grid_Y);
    if ((bits & Sys_Grid_X) && sx > 0) flags |= Sys_Grid_X;
    if ((bits & Sys_Grid_Y) && sy > 0) flags |= Sys_Grid_Y;
    return flags;
}

void SystemProps::setGridLines(uint32_t bits) {
    bool changed = (bits & 0x300) != (displayFlags & 0x300);
    displayFlags = Grid_Bits(displayFlags, bits, gridSpacingU, gridSpacingV);
    if (changed) newStamp();
}

void SystemProps::setGrid(uint32_t bits, float ox, float sx, float oy, float sy) {
    // Compared before the fields are overwritten, so setting an identical grid draws no new stamp.
    bool changed = (bits & 0x300) != (displayFlags & 0x300) || ox != gridOriginU ||
                   sx != gridSpacingU || oy != gridOriginV || sy != gridSpacingV;
    gridOriginU = ox;
    gridSpacingU = sx;
    gridOriginV = oy;
    gridSpacingV = sy;
    displayFlags = Grid_Bits(displayFlags, bits, sx, sy);
    if (changed) newStamp();
}

void SystemProps::getGrid(uint32_t& bits, float& ox, float& sx, float& oy, float& sy) const {
    bits = displayFlags & 0x300;
    ox = gridOriginU;
    sx = gridSpacingU;
    oy = gridOriginV;
    sy = gridSpacingV;
}

bool SystemProps::getDisplay(unsigned char* r) const {
    if (!r) return false;
    Rec_Put_U32(r, displayFlags & ~3u);
    Rec_Put_U32(r + 4, displayKinds);
    return true;
}

bool SystemProps::setDisplay(const unsigned char* r) {
    if (!r) return false;
    // The two lowest bits belong to the object and do not travel: flags 0x43 are written as 0x40,
    // and read into an object holding 0x1 they give 0x41.
    displayFlags = (displayFlags & 3u) | (Rec_Get_U32(r) & ~3u);
    displayKinds = Rec_Get_U32(r + 4);
    newStamp();
    return true;
}

bool SystemProps::getDisplay2(unsigned char* r) const {
    if (!r) return false;
    Rec_Put_U32(r, displayFlags2 & ~3u);
    // The two middle words are written as zero and ignored by setDisplay2; the kinds at offset 12
    // are the same field that the shorter record carries at offset 4.
    Rec_Put_U32(r + 4, 0);
    Rec_Put_U32(r + 8, 0);
    Rec_Put_U32(r + 12, displayKinds);
    return true;
}

bool SystemProps::setDisplay2(const unsigned char* r) {
    if (!r) return false;
    displayFlags2 = (displayFlags2 & 3u) | (Rec_Get_U32(r) & ~3u);
    displayKinds = Rec_Get_U32(r + 12);
    newStamp();
    return true;
}

static void Put_Vec3(unsigned char* p, const Vec3& v) {
    Rec_Put_F32(p, v.x);
    Rec_Put_F32(p + 4, v.y);
    Rec_Put_F32(p + 8, v.z);
}
static Vec3 Get_Vec3(const unsigned char* p) {
    return {Rec_Get_F32(p), Rec_Get_F32(p + 4), Rec_Get_F32(p + 8)};
}

bool SystemProps::getProjection(unsigned char* r) const {
    if (!r) return false;
    Rec_Put_I32(r, projection);
    Rec_Put_U32(r + 4, projectionFlags);
    Put_Vec3(r + 8, centre);
    Vec3 axis;
    // The rotation travels as axis and angle, four floats from offset 20, and setProjection
    // rebuilds the quaternion from them.
    Quat_Axis(axis, rotation);
    Put_Vec3(r + 20, axis);
    Rec_Put_F32(r + 32, Quat_Angle(rotation));
    Put_Vec3(r + 36, pivot);
    Rec_Put_F32(r + 48, azimuth);
    Rec_Put_F32(r + 52, inclination);
    Rec_Put_F32(r + 56, viewerDistance);
    return true;
}

bool SystemProps::setProjection(const unsigned char* r) {
    if (!r) return false;
    projection = Rec_Get_I32(r);
    projectionFlags = Rec_Get_U32(r + 4);
    centre = Get_Vec3(r + 8);
    Quat_From_Axis_Angle(rotation, Get_Vec3(r + 20), Rec_Get_F32(r + 32));
    pivot = Get_Vec3(r + 36);
    azimuth = Rec_Get_F32(r + 48);
    inclination = Rec_Get_F32(r + 52);
    viewerDistance = Rec_Get_F32(r + 56);
    newStamp();
    return true;
}
