// The printers of the batch result side.
#include "zor/zor_printers.h"

#include <algorithm>

#include "talmurix/objects/tlx_bounds.h"
#include "talmurix/objects/tlx_rotation.h"
#include "talmurix/app/tlx_printselect.h"
#include "talmurix/app/tlx_xyprint.h"
#include "talmurix/present/tlx_contour.h"
#include "talmurix/present/tlx_deform.h"
#include "talmurix/present/tlx_iniblock.h"
#include "talmurix/present/tlx_tableprops.h"
#include "talmurix/present/tlx_view.h"
#include "talmurix/registry/tlx_quantdesc.h"
#include "talmurix/viewmodel/tlx_sellist.h"
#include "zor/zor_jobfile.h"
#include "talmurix/present/tlx_xyplot.h"
#include "zor/zor_main.h"
#include "zor/zor_select.h"
#include "talmurix/shell/tlx_shellpos.h"
#include "talmurix/shell/tlx_shellview.h"
#include "zor/zor_plotjobs.h"
#include "zor/zor_print.h"

namespace {

Plot_Frame plot_frame;
Transform3D frame_transform;
float frame_rect[4];
uint8_t frame_empty;
bool frame_started = false;

template <class C>
C* As(Geometric* g) {
    return g && g->isKindOf(&C::descriptor) ? static_cast<C*>(g->castTo(&C::descriptor)) : nullptr;
}

// The turn into the position's plane: the one its own point mapping takes (the inverse of the
// orientation), so that the points of a turned position fall inside its plane rectangle.
void From_Placement(const ShellPlacement& p) {
    Quaternion turn;
    Quat_Inverse(turn, p.orientation);
    Quat_To_Matrix(frame_transform, turn);
    frame_transform.tx += p.origin.x;
    frame_transform.ty += p.origin.y;
    frame_transform.tz += p.origin.z;
    std::copy(p.localRange, p.localRange + 4, frame_rect);
    frame_empty = p.rangeEmpty;
}

// Whether an object is among the object choices of the item in hand.
bool Chosen_In_Hand(const Geometric* object, void*) {
    const PrintScope& s = Print_Item_In_Hand;
    if (!s.item || !s.descriptor) return true;
    SelObjectMatcher m{s.descriptor->match, s.descriptor->matchData};
    return Find_Object_Choice(object, s.item, &m);
}

// A node of one entry for one printer call; its rows are freed with it.
struct One_Entry_List {
    ViewSelectionList list{};
    explicit One_Entry_List(ViewSelectionListRow* entry) {
        ViewSelectionListRow* rows[1] = {entry};
        Menu_List_Init_Rows(&list, "", "", 10, 100, 100, rows, 1);
        list.current = 0;
    }
};

void Ordered(float r[4]) {
    if (r[0] > r[2]) std::swap(r[0], r[2]);
    if (r[1] > r[3]) std::swap(r[1], r[3]);
}

}  // namespace

int Print_Entry_Table(std::FILE* list, Geometric* object, void* context) {
    auto* c = static_cast<TablePrintContext*>(context);
    if (!c || !c->table || !object) return 0;
    GeoGroup* group = object->asGroup();
    if (!group) return 0;
    c->table->update(group, nullptr);
    return c->table->writeTable(list, c->entry) ? 1 : 0;
}

int Print_Object_Info(std::FILE* list, Geometric* object, void*) {
    if (!object) return 0;
    void* record[2] = {list, nullptr};
    return object->showInfo(1, record) ? 1 : 0;
}

int Print_Cut_Graphic(std::FILE* list, Geometric* object, void* context) {
    auto* c = static_cast<CutPrintContext*>(context);
    if (!c || !c->view || !c->deformation || !c->entry || !object) return 0;
    One_Entry_List node(c->entry);
    c->deformation->update(object, &node.list);
    // Every view setting but bit 7 from the program folder's view settings.
    Read_View_Ini_File(c->view, 4, 16777087u);
    c->view->syncLayer();
    PrintSelectionScope chosen(Chosen_In_Hand, nullptr);
    return c->view->print(list, nullptr) & 0xff;
}

int Print_Entry_Info_Table(std::FILE* list, Geometric* object, void* context) {
    auto* entry = static_cast<ViewSelectionListRow*>(context);
    if (!entry || !object || !entry->data) return 0;
    void* slot = *static_cast<void* const*>(entry->data);
    if (slot != &Plot_Props_Current) return 0;
    const auto* plot = static_cast<const PlotQuantityDesc*>(entry->data);
    if (plot->curveCount <= 0 || !plot->curves) {
        // The registry names no curve of this line graphic: no empty plot, a warning.
        Report_Run_Failure("Liniengrafik \"%s\" ohne Kurven: %s nicht gedruckt.",
                           entry->text2 ? entry->text2 : "", object->name() ? object->name() : "");
        return 1;
    }
    PrintSelectionScope chosen(Chosen_In_Hand, nullptr);
    // The line graphic's properties follow the object, as the viewer's print of a line graphic.
    if (auto* props = plot->slot ? *static_cast<XYPlotProps**>(plot->slot) : nullptr)
        if (GeoGroup* group = object->asGroup()) props->update(group);
    return Write_XY_Plot(list, object, plot, XYPlotFrame{});
}

int32_t World_Node_Count() {
    auto* world = As<FEShellView>(Zor.systemWorld);
    return world ? world->counts[0] : 0;
}

int Print_Contour_Plot(std::FILE*, Geometric* object, void* context) {
    auto* c = static_cast<PlotPrintContext*>(context);
    if (!c || !c->contour || !c->entry || !object) return 0;
    One_Entry_List node(c->entry);
    c->contour->update(object, &node.list);
    const Plot_Frame* frame = Single_Object_Plot_Frame(object, c->label);
    const char* spool = NextSpoolFileName();
    std::FILE* jobs = OpenPlotJobFile();
    const int result = WriteContourPlotJob(c->contour, jobs, spool, frame) & 0xff;
    // The list lives only for this call: the properties must not keep it.
    c->contour->quantities = nullptr;
    return result;
}

int Print_Vector_Plot(std::FILE*, Geometric* object, void* context) {
    auto* c = static_cast<PlotPrintContext*>(context);
    if (!c || !c->entry) return 0;
    const Plot_Frame* frame = Single_Object_Plot_Frame(object, c->label);
    const char* spool = NextSpoolFileName();
    std::FILE* jobs = OpenPlotJobFile();
    return WriteVectorPlotJob(jobs, object, spool, c->entry, World_Node_Count(), c->plotFlags, frame);
}

int Print_Number_Plot(std::FILE*, Geometric* object, void* context) {
    auto* c = static_cast<PlotPrintContext*>(context);
    if (!c || !c->entry) return 0;
    const Plot_Frame* frame = Single_Object_Plot_Frame(object, c->label);
    const char* spool = NextSpoolFileName();
    std::FILE* jobs = OpenPlotJobFile();
    return WriteNumberPlotJob(jobs, object, spool, c->entry, World_Node_Count(), c->plotFlags,
                              c->nodeFunction, frame);
}

const Plot_Frame* Single_Object_Plot_Frame(Geometric* object, const char* label) {
    if (!frame_started) {
        frame_started = true;
        frame_transform = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
        frame_rect[0] = frame_rect[1] = frame_rect[2] = frame_rect[3] = 0;
        frame_empty = 1;
    }
    if (auto* p = As<FEShellPosition>(object)) {
        From_Placement(*p);
    } else if (auto* g = As<FEShellPositionGroup>(object)) {
        From_Placement(*g);
    } else if (As<FEMembrane3DView>(object)) {
        const Box3 b = object->bounds();
        frame_transform = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
        Transform_Rotate_X(frame_transform, -4.371139e-8f, -1.0f);
        frame_rect[0] = b.xmin, frame_rect[1] = b.zmin, frame_rect[2] = b.xmax, frame_rect[3] = b.zmax;
        frame_empty = 0;
        Ordered(frame_rect);
    } else if (As<FEPlate3DView>(object)) {
        const Box3 b = object->bounds();
        frame_transform = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
        frame_rect[0] = b.xmin, frame_rect[1] = b.ymin, frame_rect[2] = b.xmax, frame_rect[3] = b.ymax;
        frame_empty = 0;
        Ordered(frame_rect);
    } else {
        return nullptr;
    }
    Transform_Rotate_X(frame_transform, -1.0f, -8.742278e-8f);
    const float r[4] = {frame_rect[0], -frame_rect[3], frame_rect[2], -frame_rect[1]};
    std::copy(r, r + 4, frame_rect);
    frame_empty = 0;
    Ordered(frame_rect);
    plot_frame.title = label;
    plot_frame.transform = frame_transform;
    std::copy(frame_rect, frame_rect + 4, plot_frame.rect);
    plot_frame.empty = frame_empty;
    return &plot_frame;
}
