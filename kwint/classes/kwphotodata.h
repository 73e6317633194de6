// What the photo view needs of a frame member: its material kind and its cross-section with the
// outline loops in the section's local y and z (centimetres), each corner with its flag and the
// outline normal there (filled from the beam's section record by kwint/frame/kwframeoutl); and
// the solid of an imported section, which its own writer gives. State: none (the records are the member's). Called by
// the photo view and its walk over the member lines.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

struct Frame_Section;

struct Section_Corner {
    double y, z;   // cm
    int flag;      // the corner's flag of the outline (1 a sharp corner, 0 a smooth one)
    double ny, nz; // the outline normal at the corner
};

// The photo view's picture of a member's cross-section (the member's own record is Frame_Section
// of kwint/frame). Section kinds: 0 a polygon outline, 1 an imported thin-walled steel section,
// 3 an imported thick-walled timber or concrete section (both written by their own writer),
// 2 a rolled steel profile named by profile.
struct Photo_Frame_Section {
    int kind = 0;
    std::string profile; // without trailing blanks
    int orientation = 0; // 2: a rolled profile turned (bent about z)
    std::vector<std::vector<Section_Corner>> loops;
    // The loops at the member's end when they differ from those at its start (a haunch); empty:
    // the same loops at both ends.
    std::vector<std::vector<Section_Corner>> end_loops;
};

struct Frame_Member {
    int material = 0; // 0 other, 1 timber, 2 steel or concrete
    Photo_Frame_Section* section = nullptr;
    const Frame_Section* record = nullptr; // the beam's own record (imported sections), or none
};

// 0 other, 1 timber, 2 steel or concrete.
int Get_Frame_Material_Kind(const Frame_Member* member);
const Photo_Frame_Section* Get_Frame_Section(const Frame_Member* member);
// 1 when it wrote the solid of a section of kind 1 or 3 (the imported section's faces from its
// exchange text, extruded from start to end); 0 for any other member and an imported section
// that cannot be read.
int Write_Special_Section_Solid(const Frame_Member* member, FILE* file, const double start[3],
                                const double end[3]);
int Count_Section_Loops(const Photo_Frame_Section* section);
int Count_Loop_Corners(const Photo_Frame_Section* section, int loop);
// The corner of a loop; none outside the loops.
const Section_Corner* Get_Loop_Corner(const Photo_Frame_Section* section, int loop, int corner);
// The same corner at the member's end (1) or start (0).
const Section_Corner* Get_Loop_Corner_At(const Photo_Frame_Section* section, int loop, int corner,
                                         int end);
