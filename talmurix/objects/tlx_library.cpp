// Start-up of the object library.
#include "talmurix/objects/tlx_library.h"

#include "talmurix/objects/tlx_cltn.h"
#include "talmurix/objects/tlx_curve.h"
#include "talmurix/objects/tlx_geometric.h"
#include "talmurix/objects/tlx_hash.h"
#include "talmurix/viewmodel/tlx_layer.h"
#include "talmurix/objects/tlx_objtext.h"
#include "talmurix/objects/tlx_parr.h"
#include "talmurix/objects/tlx_plane.h"
#include "talmurix/objects/tlx_quad.h"
#include "talmurix/objects/tlx_ref.h"
#include "talmurix/objects/tlx_thing.h"
#include "talmurix/objects/tlx_tree.h"
#include "talmurix/viewmodel/tlx_viewpart.h"
#include "talmurix/viewmodel/tlx_viewpos.h"
#include "talmurix/viewmodel/tlx_vertex.h"
#include "talmurix/viewmodel/tlx_element.h"
#include "talmurix/shell/tlx_kindworld.h"
#include "talmurix/shell/tlx_shellelem.h"
#include "talmurix/shell/tlx_shellline.h"
#include "talmurix/shell/tlx_shellmember.h"
#include "talmurix/shell/tlx_shellnode.h"
#include "talmurix/shell/tlx_shellpos.h"
#include "talmurix/shell/tlx_shellview.h"
#include "talmurix/shell/tlx_viewersetup.h"

// Runs the start-up call of each listed unit once per process, in the fixed order written here.
// The function-local flag is the only state: the first call finds it down and works through the
// list, a later call returns before reaching any unit. The calls return nothing that is looked at,
// so one unit's outcome does not decide whether the next is started.
void Init_Object_Library() {
    static bool done = false;
    if (done) return;
    // The flag goes up before the first unit starts, so a nested call from inside a unit would
    // return at once.
    done = true;
    Init_Thing_Unit();
    Init_Cltn_Unit();
    Init_PArr_Unit();
    Init_Tree_Unit();
    Init_Hash_Unit();
    Init_Object_Table_Unit();
    Init_Ref_Unit();
    Init_Geometric_Unit();
    Init_Curve_Unit();
    Init_Point_Unit();
    Init_Line_Unit();
    Init_Plane_Unit();
    Init_Triangle_Unit();
    Init_Quad_Unit();
    Init_View_Part_Unit();
    Init_Layer_Unit();
    Init_View_Position_Unit();
    Init_Vertex_Unit();
    Init_Element_Unit();
    Init_Kind_World_Unit();
    Init_Shell_Node_Unit();
    Init_Shell_View_Unit();
    Init_Shell_Element_Unit();
    Init_Shell_Position_Unit();
    Init_Shell_Line_Unit();
    Init_Shell_Member_Unit();
    Init_Viewer_Setups();
}
