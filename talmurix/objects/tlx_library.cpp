// Start-up of the object library.
#include "tlx_library.h"

#include "tlx_cltn.h"
#include "tlx_curve.h"
#include "tlx_geometric.h"
#include "tlx_hash.h"
#include "tlx_layer.h"
#include "tlx_objtext.h"
#include "tlx_parr.h"
#include "tlx_plane.h"
#include "tlx_quad.h"
#include "tlx_ref.h"
#include "tlx_thing.h"
#include "tlx_tree.h"
#include "tlx_viewpart.h"
#include "tlx_viewpos.h"
#include "tlx_vertex.h"
#include "tlx_element.h"
#include "tlx_kindworld.h"
#include "tlx_shellelem.h"
#include "tlx_shellline.h"
#include "tlx_shellmember.h"
#include "tlx_shellnode.h"
#include "tlx_shellpos.h"
#include "tlx_shellview.h"
#include "tlx_viewersetup.h"

void Init_Object_Library() {
    static bool done = false;
    if (done) return;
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
