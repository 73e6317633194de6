// The object filters of the batch print.
#include "zor/zor_filters.h"

#include "talmurix/shell/tlx_shellmember.h"
#include "talmurix/shell/tlx_shellnode.h"
#include "talmurix/shell/tlx_shellpos.h"
#include "talmurix/shell/tlx_shellview.h"
#include "talmurix/viewmodel/tlx_viewpos.h"
#include "zor/zor_main.h"
#include "zor/zor_select.h"

namespace {

template <class C>
bool Is(const Geometric* g) {
    return g && g->isKindOf(&C::descriptor);
}
template <class C>
C* As(Geometric* g) {
    return Is<C>(g) ? static_cast<C*>(g->castTo(&C::descriptor)) : nullptr;
}

template <class Group, class Single>
int Accept_Top(Geometric* object) {
    if (Is<Group>(object)) return 1;
    if (!Is<Single>(object)) return 0;
    Geometric* owner = object->owner();
    return owner && !Is<Group>(owner) ? 1 : 0;
}

template <class Single, class Group>
bool Match(const Geometric* object, const SelObjectChoice* choice) {
    if (!object || !choice || !choice->object) return false;
    if (object->getNumber() != choice->object->number) return false;
    return choice->object->objectClass <= 1000 ? Is<Single>(object) : Is<Group>(object);
}

int Second_Sub_Group(Geometric* object) {
    return object && object->getSecondSubGroup() ? 1 : 0;
}

}  // namespace

int Accept_Top_Position(Geometric* o, void*) { return Accept_Top<FEShellPositionGroup, FEShellPosition>(o); }
int Accept_Top_Beam(Geometric* o, void*) { return Accept_Top<FEShellBeamGroup, FEShellBeam>(o); }
int Accept_Top_Line(Geometric* o, void*) { return Accept_Top<FEShellLineGroup, FEShellLine>(o); }
int Accept_Top_Joint(Geometric* o, void*) { return Accept_Top<FEShellJointGroup, FEShellJoint>(o); }
int Has_Sub_Group_Beam(Geometric* o, void*) { return Second_Sub_Group(o); }
int Has_Sub_Group_Line(Geometric* o, void*) { return Second_Sub_Group(o); }
int Has_Sub_Group_Joint(Geometric* o, void*) { return Second_Sub_Group(o); }
int Accept_World(Geometric* o, void*) { return Is<FEShellView>(o) ? 1 : 0; }
int Accept_Position(Geometric* o, void*) { return Is<FEShellPosition>(o) ? 1 : 0; }
int Accept_Cut(Geometric* o, void*) { return Is<FEViewLineCut>(o) ? 1 : 0; }

bool Match_Cut(const Geometric* object, const SelObjectChoice* choice, void*) {
    if (!object || !choice || !choice->object) return false;
    return object->getNumber() == choice->object->number && Is<FEViewLineCut>(object);
}
bool Match_Position(const Geometric* o, const SelObjectChoice* c, void*) {
    return Match<FEShellPosition, FEShellPositionGroup>(o, c);
}
bool Match_Beam(const Geometric* o, const SelObjectChoice* c, void*) {
    return Match<FEShellBeam, FEShellBeamGroup>(o, c);
}
bool Match_Line(const Geometric* o, const SelObjectChoice* c, void*) {
    return Match<FEShellLine, FEShellLineGroup>(o, c);
}
bool Match_Joint(const Geometric* o, const SelObjectChoice* c, void*) {
    return Match<FEShellJoint, FEShellJointGroup>(o, c);
}

Geometric* Support_Node_Of_Object(Geometric* object, int32_t* nodeIndex) {
    if (!Is<FEShellConstraintNode>(object)) return nullptr;
    if (nodeIndex) *nodeIndex = -1;
    return object;
}

Geometric* Line_Node_Of_Object(Geometric* object, int32_t* nodeIndex) {
    auto* line = As<FEShellLine>(object);
    if (!line) return nullptr;
    // The line's label point stands for it: half way along its edges, answering the line's
    // values through the edge it lies on. A line without one has no place for its numbers.
    Geometric* label = line->attached();
    if (!label || !label->isKindOf(&Point::descriptor)) return nullptr;
    if (nodeIndex) *nodeIndex = -1;
    return label;
}

Node_Function Node_Function_Of(int32_t which) {
    return which == 1 ? Support_Node_Of_Object : which == 2 ? Line_Node_Of_Object : nullptr;
}

int32_t Object_Tree_Filter(Geometric* object, void* data) {
    auto* scope = static_cast<PrintScope*>(data);
    if (scope && scope->item && scope->descriptor &&
        (Accept_Top_Beam(object, nullptr) || Accept_Top_Line(object, nullptr) ||
         Accept_Top_Joint(object, nullptr))) {
        SelObjectMatcher m{scope->descriptor->match, scope->descriptor->matchData};
        return Find_Object_Choice(object, scope->item, &m) ? 0 : 1;
    }
    return object && object->asGroup() ? 2 : 1;
}
