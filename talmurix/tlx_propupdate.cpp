// The current display objects updated together.
#include "tlx_propupdate.h"

#include "tlx_contour.h"
#include "tlx_deform.h"
#include "tlx_frameprops.h"
#include "tlx_graphwin.h"
#include "tlx_qlists.h"
#include "tlx_vgridprops.h"
#include "tlx_view.h"

namespace {

// The frame's quantity list of a class.
const ViewSelectionList* List(QuantityMode mode) { return CurrentQuantityLists[mode]; }

template <class Props>
void With_List(Props* props, QuantityMode mode) {
    // The null test is needed because update raises an error for a null argument, as in
    // FrameProps.
    if (props && List(mode)) props->update(List(mode));
}

template <class Props>
void With_Group(Props* props, GeoGroup* group) {
    if (props && group) props->update(group);
}

// Without a list nothing happens, even if there is a group; without a group the list alone is set.
// When both exist, one call passes them together, so the range is calculated once and not first
// for a mix of new and old input.
template <class Props>
void With_Group_And_List(Props* props, GeoGroup* group, QuantityMode mode) {
    const ViewSelectionList* list = List(mode);
    if (!props || !list) return;
    if (group)
        props->update(group, list);
    else
        props->update(list);
}

}  // namespace

// Changes only the quantity lists; the objects the properties refer to stay as they are.
void Update_Props_Quantities() {
    With_List(View_Current.contour, QL_Contours);
    With_List(View_Current.deformation, QL_Deformations);
    With_List(View_Current.frame, QL_Limit_Lines);
    With_List(Vector_Grid_Props, QL_Vectors);
    With_List(View_Current.numbers, QL_Numbers);
}

// The counterpart: passes on the current group and leaves the quantity lists alone.
void Refresh_Current_Props() {
    GeoGroup* group = Get_Current_World();
    if (!group) return;
    With_Group(View_Current.contour, group);
    With_Group(View_Current.deformation, group);
    With_Group(Vector_Grid_Props, group);
    With_Group(View_Current.numbers, group);
    With_Group(View_Current.frame, group);
}

void Update_Props_Group_Quantities() {
    // A missing group does not end the function, because With_Group_And_List then falls back to
    // the list alone.
    GeoGroup* group = Get_Current_World();
    With_Group_And_List(View_Current.contour, group, QL_Contours);
    With_Group_And_List(View_Current.deformation, group, QL_Deformations);
    With_Group_And_List(View_Current.frame, group, QL_Limit_Lines);
    With_Group_And_List(Vector_Grid_Props, group, QL_Vectors);
    With_Group_And_List(View_Current.numbers, group, QL_Numbers);
}
