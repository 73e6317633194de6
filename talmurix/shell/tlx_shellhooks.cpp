// The shell model's hooks.
#include "talmurix/shell/tlx_shellhooks.h"

#include "talmurix/registry/tlx_nodes.h"
#include "talmurix/present/tlx_frameprops.h"
#include "talmurix/present/tlx_planeprops.h"
#include "talmurix/app/tlxstate.h"

#include "talmurix/shell/tlx_shellelem.h"
#include "talmurix/shell/tlx_shellline.h"
#include "talmurix/shell/tlx_shellmember.h"
#include "talmurix/shell/tlx_shellnode.h"
#include "talmurix/shell/tlx_shellpos.h"
#include "talmurix/present/tlx_sysprops.h"
#include "talmurix/present/tlx_view.h"

int32_t Next_Paint_Pass_Shell(const ViewProps* view, int32_t k) {
    // The system display's two switch words and its display kinds (low four bits: the
    // member display, 3 = lines).
    const SystemProps* s = view ? view->systemProps : nullptr;
    const uint32_t flags = s ? s->displayFlags : 0, flags2 = s ? s->displayFlags2 : 0;
    const bool frameOn = view && (view->viewFlags & 0x40000) && Current_Frame_Props;
    const bool lineMarks = ((flags | flags2) & 0x800000) != 0;
    const bool modeThree = s && (s->displayKinds & 0xF) == 3;
    auto after3 = [&]() -> int32_t {
        if (lineMarks) return 4 + (frameOn ? 1 : 0);
        return frameOn ? 5 : 8;
    };
    switch (k) {
    case 0: return !Current_Plane_Props || (Current_Plane_Props->flags & PlaneProps::wholeSystem) ? 10 : 1;
    case 1:
        if (((flags & (0x800000 | 0x40000)) || (flags2 & 0x800000)) && !modeThree && !frameOn)
            return 3;
        return after3();
    case 3: return after3();
    case 4: return frameOn ? 5 : 8;
    case 5: return 6;
    case 6: return 8;
    case 8: return 9;
    case 9: return 7;
    default: return 0;
    }
}

namespace {

bool Kind(const Geometric* o, const ClassDesc* d) { return o && o->isKindOf(d); }

} // namespace

bool Is_Grid_Value_Object(const Geometric* o) {
    return Kind(o, &FEShellVertex::descriptor) || Kind(o, &FEShellPosition::descriptor) ||
           Kind(o, &FEShellPositionGroup::descriptor);
}
bool Is_Shell_Node(const Geometric* o) { return Kind(o, &FEShellNode::descriptor); }
bool Is_Shell_Constraint_Node(const Geometric* o) {
    return Kind(o, &FEShellConstraintNode::descriptor);
}
bool Is_Shell_Position(const Geometric* o) { return Kind(o, &FEShellPosition::descriptor); }
bool Is_Shell_Beam(const Geometric* o) { return Kind(o, &FEShellBeam::descriptor); }
bool Is_Shell_Line(const Geometric* o) { return Kind(o, &FEShellLine::descriptor); }
bool Is_Shell_Joint(const Geometric* o) { return Kind(o, &FEShellJoint::descriptor); }

int Collect_Pick_Candidates(int x, int y, const PickRecord* pick, Geometric** out, int capacity) {
    static const ClassDesc* const listed[] = {
        &FEShellNode::descriptor,      &FEShellVertex::descriptor,
        &FEShellPosition::descriptor,  &FEShellPositionGroup::descriptor,
        &FEShellBeam::descriptor,      &FEShellBeamGroup::descriptor,
        &FEShellLine::descriptor,      &FEShellLineGroup::descriptor,
        &FEShellJoint::descriptor,     &FEShellJointGroup::descriptor,
        &FEViewLineCut::descriptor,
    };
    int count = 0;
    if (!pick || !out) return 0;
    for (Geometric* obj = pick->object; obj; obj = obj->owner()) {
        bool isListed = false;
        for (const ClassDesc* d : listed) isListed = isListed || obj->isKindOf(d);
        if (isListed) {
            if (count < capacity) out[count++] = obj;
        } else if (obj->isKindOf(&FEShellTriangle::descriptor) ||
                   obj->isKindOf(&FEShellQuadrilateral::descriptor)) {
            Geometric* nearest = nullptr;
            long best = 0;
            for (const PickCorner& c : pick->corners) {
                if (!Kind(c.object, &FEShellVertex::descriptor)) continue;
                const long dx = long(c.x) - x, dy = long(c.y) - y;
                const long d2 = dx * dx + dy * dy;
                if (!nearest || d2 <= best) nearest = c.object, best = d2;
            }
            if (nearest && count < capacity) out[count++] = nearest;
            if (count < capacity) out[count++] = obj;
        }
    }
    return count;
}

int32_t Shell_Orientation_Map(int32_t flag, int32_t mode) {
    return flag ? ((mode & 0x1000) | 3) : mode;
}

namespace {

// The model kind whose menus are saved in 328 lists keeps them by command code through the
// menu-state index file; the others keep positions.
constexpr int32_t Indexed_List_Count = 328;

int Read_States(std::FILE* f, int32_t model) {
    ViewSelectionList** list = Saved_Selection_List(model);
    if (!list) return 0;
    const int32_t count = Saved_Selection_Count(model);
    if (count == Indexed_List_Count) Read_Menu_State_File_Once(list, count);
    return Read_Menu_States(f, list, count);
}
int Write_States(std::FILE* f, int32_t model) {
    ViewSelectionList** list = Saved_Selection_List(model);
    if (!list) return 0;
    const int32_t count = Saved_Selection_Count(model);
    if (count == Indexed_List_Count) Read_Menu_State_File_Once(list, count);
    return Write_Menu_States(f, list, count);
}

}  // namespace

int Read_Menu_States_Shell(std::FILE* f) { return Read_States(f, Registry_Shell); }
int Read_Menu_States_Membrane(std::FILE* f) { return Read_States(f, Registry_Wall); }
int Read_Plate_Menu_States(std::FILE* f) { return Read_States(f, Registry_Plate); }
int Write_Menu_States_Shell(std::FILE* f) { return Write_States(f, Registry_Shell); }
int Write_Menu_States_Membrane(std::FILE* f) { return Write_States(f, Registry_Wall); }
int Write_Plate_Menu_States(std::FILE* f) { return Write_States(f, Registry_Plate); }
