/*
 * Answers questions about a frame member's material and section outline, and hands an imported
 * section to the writer of its solid. A caller walks an outline by counting the loops, then a
 * loop's corners, then asking for each corner by index. The corner lookups rest on the two counts,
 * so a null section or an index out of range ends in 0 or nullptr. Returned pointers lead into the
 * section's own data.
 */
#include "kwint/classes/kwphotodata.h"

#include "kwint/app/kwphoto.h"
#include "kwint/memberdata/kwtimbrec.h"
#include "vemoextr/members/photosolid.h"

int Get_Frame_Material_Kind(const Frame_Member* member) {
    return member ? member->material : 0;
}

const Photo_Frame_Section* Get_Frame_Section(const Frame_Member* member) {
    return member ? member->section : nullptr;
}

int Write_Special_Section_Solid(const Frame_Member* member, FILE* file, const double* start,
                                const double* end) {
    const Photo_Frame_Section* s = Get_Frame_Section(member);
    if (!s || !member->record || !file || (s->kind != 1 && s->kind != 3)) return 0;
    const QImport* q = member->record->imported;
    // The two kind numberings differ: section kind 1 needs import kind 1, but section kind 3 needs
    // import kind 2. A record that does not match is refused with 0.
    if (!q || QImport_Kind(q) != (s->kind == 1 ? 1 : 2)) return 0;
    // Without its own polygon block a thick-walled section is left to the outline loops (the
    // writer would take the current polygon model, which is not this section's).
    if (s->kind == 3 && !QImport_Seek_Keyword(q, "NEWPOLYS", nullptr)) return 0;
    const Photo_Placement placement = Member_Placement(Member_Axes_Of(start, end, 0));
    return Write_QImport_Photo_Solid(file, q, Get_Frame_Material_Kind(member), 0, start, end,
                                     &placement);
}

int Count_Section_Loops(const Photo_Frame_Section* section) {
    return section ? int(section->loops.size()) : 0;
}

int Count_Loop_Corners(const Photo_Frame_Section* section, int loop) {
    if (!section || loop < 0 || loop >= int(section->loops.size())) return 0;
    return int(section->loops[size_t(loop)].size());
}

const Section_Corner* Get_Loop_Corner(const Photo_Frame_Section* section, int loop, int corner) {
    return Get_Loop_Corner_At(section, loop, corner, 0);
}

const Section_Corner* Get_Loop_Corner_At(const Photo_Frame_Section* section, int loop, int corner,
                                         int end) {
    // The count is 0 for a null section or a loop out of range, so this test also guards the
    // indexing below.
    if (corner < 0 || corner >= Count_Loop_Corners(section, loop)) return nullptr;
    const size_t l = size_t(loop), k = size_t(corner);
    // The end's loops only when they have the start's shape, corner for corner.
    const bool at_end = end == 1 && section->end_loops.size() == section->loops.size() &&
                        section->end_loops[l].size() == section->loops[l].size();
    return at_end ? &section->end_loops[l][k] : &section->loops[l][k];
}
