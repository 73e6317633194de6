// The presentation defaults and the main graphic view of the shell models.
#include "talmurix/shell/tlx_presdefaults.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

#include "talmurix/present/tlx_contour.h"
#include "talmurix/present/tlx_deform.h"
#include "talmurix/app/tlx_display.h"
#include "talmurix/app/tlx_frame.h"
#include "talmurix/present/tlx_frameprops.h"
#include "talmurix/app/tlx_graphwin.h"
#include "talmurix/present/tlx_planeprops.h"
#include "talmurix/shell/tlx_planes.h"
#include "talmurix/present/tlx_printlayout.h"
#include "talmurix/registry/tlx_quantdesc.h"
#include "talmurix/viewmodel/tlx_sampling.h"
#include "talmurix/shell/tlx_shellhooks.h"
#include "talmurix/shell/tlx_shellqlist.h"
#include "talmurix/shell/tlx_shellscene.h"
#include "talmurix/shell/tlx_shelltrees.h"
#include "talmurix/shell/tlx_symbols.h"
#include "talmurix/shell/tlx_shellview.h"
#include "talmurix/present/tlx_syssheet.h"
#include "talmurix/present/tlx_sysprops.h"
#include "talmurix/present/tlx_tableprops.h"
#include "talmurix/present/tlx_valuepoints.h"
#include "talmurix/present/tlx_vgridprops.h"
#include "talmurix/app/tlx_tableresult.h"
#include "talmurix/present/tlx_view.h"
#include "talmurix/present/tlx_xyplot.h"
#include "vemowin/lineal.h"

namespace {

// The main view and what it is made of.
struct Main_View_Parts {
    SystemColours colours{};
    std::unique_ptr<LightSource> light;
    std::unique_ptr<SystemProps> system;
    std::unique_ptr<PrintLayout> layout;
    std::unique_ptr<ViewProps> view;
};
Main_View_Parts main_view;

XYPlotProps* xy_plot = nullptr;

// The sampling callbacks in the table properties' slot types.
Geometric* Vertex_Node(Geometric* member) { return Vertex_Point_Of(member); }
Geometric* Element_Point_At(Geometric* member, const float* point) {
    return point ? Element_Point_Locate(member, point[0], point[1]) : nullptr;
}
Geometric* Line_Node(Geometric* member) { return Point_Of(member); }
Geometric* Line_Edge_At(Geometric* member, const float*) { return Line_Edge_Of(member); }

// The value set of a quantity id: the single quantities the system world's list gives for it
// (static lists, so the set made for an id serves the whole run).
const ValueSet* System_World_Value_Set(int32_t id) {
    static std::unordered_map<int32_t, ValueSet> sets;
    const FEViewWorld* world = Viewer_Frame.systemWorld;
    const QuantityList* list = world ? world->quantityList(id) : nullptr;
    if (!list || !list->items || list->count <= 0) return nullptr;
    return &sets.try_emplace(id, ValueSet{list->count, list->items}).first->second;
}

// The view fills the ruler's viewport inside the view area.
void Ruler_Viewport(int* x0, int* y0, int* x1, int* y1) { Get_Lineal_Viewport(x0, y0, x1, y1); }

// The display properties shown with the results: each made when its slot is empty, updated
// for the current world and made the frame's current one.
void Create_Display_Defaults() {
    GeoGroup* world = Get_Current_World();
    if (!Contour_Props_Current) {
        auto* contour = new ContourProps("", Display_Setup.colourScale, 0, 12, 7);
        Contour_Props_Current = contour;
        View_Current.contour = contour;
        if (world) contour->update(world);
    }
    if (!Deformation_Props_Current) {
        auto* deformation = new DeformationProps("", 11, 3);
        Deformation_Props_Current = deformation;
        View_Current.deformation = deformation;
        if (world) deformation->update(world);
    }
    if (!Limit_Line_Props_Current) {
        auto* frame = new FrameProps("", 145, 2);
        Limit_Line_Props_Current = frame;
        View_Current.frame = frame;
        Current_Frame_Props = frame;
        if (world) frame->update(world);
    }
    if (!Current_Plane_Props) {
        // The plane presentation over the view's plane list, on its "<3D>" entry at first;
        // the object tree is bound as soon as it exists.
        auto* plane = new PlaneProps("", 0x10);
        Current_Plane_Props = plane;
        Plane_Props_Current = plane;
        if (ViewSelectionList* planes = View_Planes_List()) plane->update(planes);
        if (Current_Tree_Selection) plane->update(Current_Tree_Selection);
    }
    const bool vectors = !Vector_Grid_Props, grid = !Number_Grid_Props,
               numbers = !Support_Number_Grid_Props;
    Create_Vertex_Grid_Props(nullptr);
    Grid_Props_Vectors = Vector_Grid_Props;
    Grid_Props_Element_Values = Number_Grid_Props;
    Grid_Props_Node_Values = Support_Number_Grid_Props;
    if (vectors && world) Vector_Grid_Props->update(world);
    if (grid)
        Number_Grid_Props->setCallbacks(Vertex_Node, Element_Point_At, Element_Sample_Points,
                                        Is_Grid_Value_Object, 0);
    if (numbers) {
        Support_Number_Grid_Props->setCallbacks(Vertex_Node, Element_Point_At,
                                                Element_Sample_Points, nullptr, 0);
        View_Current.numbers = Support_Number_Grid_Props;
        if (world) Support_Number_Grid_Props->update(world);
    }
}

// The main graphic view over the system world, seen from 320 degrees and 20 degrees above;
// a wall from the front.
void Create_Main_View() {
    if (main_view.view) return;
    Main_View_Parts& m = main_view;
    const std::vector<int16_t>& table = Display_Setup.systemColours;
    std::fill(std::begin(m.colours.colour), std::end(m.colours.colour), int16_t(0));
    std::copy_n(table.begin(), std::min(table.size(), std::size(m.colours.colour)),
                m.colours.colour);
    static const int32_t Projections[1] = {1};
    m.light = std::make_unique<LightSource>(Vec3{0.5f, 0.8f, -1.0f}, 0.4f, 0.6f);
    m.system = std::make_unique<SystemProps>("System", "Systembeschreibung", &m.colours,
                                             m.light.get(), Display_Setup.greyUp, 1, 0x60840423, 1,
                                             0, 3, 1, Projections, 0x800000);
    m.layout = std::make_unique<PrintLayout>(0x20000);
    m.view = std::make_unique<ViewProps>(m.system.get(), m.layout.get(), 0x20088, 0);
    FEViewWorld* world = Viewer_Frame.systemWorld;
    if (world && world->isKindOf(&FEMembrane3DView::descriptor)) {
        m.system->azimuth = 0;
        m.system->inclination = 0;
    } else {
        m.system->azimuth = 320;
    }
    ViewProps* view = m.view.get();
    Set_View_Viewport_Fct(Ruler_Viewport);
    view->setWorld(world);
    view->bindSceneSource(world, Build_Group_Picture, 0);
    view->systemSheetCallback = System_Display_Sheet;
    view->setPassIterator(Next_Paint_Pass_Shell);
    Current_Graphic_View = view;
    // Picking through the plane presentation, system display 1 while picking, else 3.
    Set_Pick_Mode_Kind(1, 1, 3);
    Set_Object_Pick_Mode(1, 1);
}

// The table presentations with the area model's sampling callbacks (result and component
// tables) or the line model's (line tables).
void Create_Table_Defaults() {
    Table_Defaults = {Vertex_Node, Element_Point_At, Element_Sample_Points};
    const bool result = !Result_Table_Props, line = !Line_Table_Props,
               component = !Component_Table_Props;
    Create_Table_Props();
    Install_Result_Table_Builders();
    if (result)
        Result_Table_Props->setCallbacks(Vertex_Node, Element_Point_At, Element_Sample_Points,
                                         nullptr, Element_Box_Record, 0, 0);
    if (line)
        Line_Table_Props->setCallbacks(Line_Node, Line_Edge_At, Edge_Sample_Points, nullptr,
                                       nullptr, 0, 0);
    if (component)
        Component_Table_Props->setCallbacks(Vertex_Node, Element_Point_At,
                                            Element_Sample_Points, nullptr, nullptr, 0, 0);
}

template <class T>
void Free(T*& object) {
    delete object;
    object = nullptr;
}

}  // namespace

void Create_Presentation_Defaults() {
    Create_Display_Defaults();
    // Numbers and vectors take their components from the system world and go to the model's
    // symbols inside the elements, at their vertices and at the label points.
    Set_Value_Set_Provider(System_World_Value_Set);
    Screen_Value_Hook = Screen_Element_Value;
    Print_Value_Hook = Print_Element_Value;
    Create_Main_View();
    Create_Table_Defaults();
    if (!Plot_Props_Current) Plot_Props_Current = xy_plot = new XYPlotProps("", 1, 0);
}

ViewProps* Main_Graphic_View() { return main_view.view.get(); }

void Free_Presentation_Defaults() {
    Screen_Value_Hook = nullptr;
    Print_Value_Hook = nullptr;
    Set_Value_Set_Provider(nullptr);
    if (Current_Graphic_View == main_view.view.get()) Current_Graphic_View = nullptr;
    // Picking back as before the first layer.
    Set_Object_Pick_Mode(0, 1);
    Set_Pick_Mode_Kind(0, 1, 3);
    main_view.view.reset();
    main_view.layout.reset();
    main_view.system.reset();
    main_view.light.reset();
    Set_View_Viewport_Fct(nullptr);
    delete static_cast<ContourProps*>(Contour_Props_Current);
    delete static_cast<DeformationProps*>(Deformation_Props_Current);
    delete static_cast<FrameProps*>(Limit_Line_Props_Current);
    Contour_Props_Current = Deformation_Props_Current = Limit_Line_Props_Current = nullptr;
    if (Current_Frame_Props == View_Current.frame) Current_Frame_Props = nullptr;
    if (Plane_Props_Current == Current_Plane_Props) Plane_Props_Current = nullptr;
    delete Current_Plane_Props;
    Current_Plane_Props = nullptr;
    View_Current = {nullptr, nullptr, nullptr, nullptr, nullptr};
    Free(Vector_Grid_Props);
    Free(Number_Grid_Props);
    Free(Support_Number_Grid_Props);
    Grid_Props_Vectors = Grid_Props_Element_Values = Grid_Props_Node_Values = nullptr;
    if (Plot_Props_Current == xy_plot) Plot_Props_Current = nullptr;
    Free(xy_plot);
    Free_Table_Props();
}
