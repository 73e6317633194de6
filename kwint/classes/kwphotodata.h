// What the photo view needs of a frame member: its material kind and its cross-section with the
// outline loops in the section's local y and z (centimetres), each corner with its flag and the
// outline normal there. State: none (the records are the member's). Called by the photo view.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

struct Section_Corner {
    double y, z;   // cm
    int flag;      // the corner's flag of the outline (1 a sharp corner, 0 a smooth one)
    double ny, nz; // the outline normal at the corner
};

// The photo view's picture of a member's cross-section (the member's own record is Frame_Section
// of kwint/frame). Section kinds: 0 a polygon outline, 1 and 3 sections with writers of their
// own, 2 a rolled profile named by profile.
struct Photo_Frame_Section {
    int kind = 0;
    std::string profile;
    int orientation = 0; // 2: a rolled profile turned
    std::vector<std::vector<Section_Corner>> loops;
};

struct Frame_Member {
    int material = 0; // 0 other, 1 timber, 2 steel or concrete
    Photo_Frame_Section* section = nullptr;
};

// 0 other, 1 timber, 2 steel or concrete.
int Get_Frame_Material_Kind(const Frame_Member* member);
const Photo_Frame_Section* Get_Frame_Section(const Frame_Member* member);
// 1 when it wrote the solid of a section of kind 1 or 3 (their writers are not there yet: 0,
// and the photo view writes their outline loops).
int Write_Special_Section_Solid(const Frame_Member* member, FILE* file, const double start[3],
                                const double end[3]);
int Count_Section_Loops(const Photo_Frame_Section* section);
int Count_Loop_Corners(const Photo_Frame_Section* section, int loop);
// The corner of a loop; none outside the loops.
const Section_Corner* Get_Loop_Corner(const Photo_Frame_Section* section, int loop, int corner);
