// The current display objects brought up to date together: which of the three updates hands
// the line-graphic properties their list and the plane properties their tree selection and
// plane list.
#include "tlx_propupdate.h"

#include <gtest/gtest.h>

#include "tlx_frame.h"
#include "tlx_geometric.h"
#include "tlx_objtree.h"
#include "tlx_planeprops.h"
#include "tlx_planes.h"
#include "tlx_qlists.h"
#include "tlx_quantdesc.h"
#include "tlx_sellist.h"
#include "tlx_shelltrees.h"
#include "tlx_xyplot.h"

namespace {

// Puts a plot property object, a plane property object, a tree selection and two one-row lists in
// the global "current" slots for as long as it lives. The kept members are initialized before the
// constructor body runs, so they hold the outer values before these are overwritten, and the
// destructor puts them back.
struct Current_Objects {
    GeoGroup root;
    TreeSelection selection{nullptr, &root, nullptr, 0, 1};
    PlaneDesc whole{nullptr, -1, nullptr, nullptr, 0, Plane_3D, nullptr, nullptr, {}, {}, "", "3D"};
    // The row's last field points at the plane description, which is how the test can expect
    // plane.plane to end up as &whole after an update.
    ViewSelectionListRow planeRow{"3D", "3D", 1, 1, -1, nullptr, &whole};
    ViewSelectionListRow* planeRows[1] = {&planeRow};
    ViewSelectionList planes{};
    ViewSelectionListRow curveRow{"w", "w", 1, 52, -1, nullptr, nullptr};
    ViewSelectionListRow* curveRows[1] = {&curveRow};
    ViewSelectionList curves{};
    XYPlotProps plot{"", 1, 0};
    PlaneProps plane{"", 0x10};
    TreeSelection* const keptSelection = Current_Tree_Selection;
    PlaneProps* const keptPlane = Current_Plane_Props;
    void* const keptPlot = Plot_Props_Current;
    ViewSelectionList* const keptList = CurrentQuantityLists[QL_Line_Graphics];
    Current_Objects() {
        Menu_List_Init_Rows(&planes, "Ebenen", "", 1, 0, 0, planeRows, 1);
        Menu_List_Init_Rows(&curves, "Linien", "", 1, 0, 0, curveRows, 1);
        // Only the plane list is wired up by hand. plot.quantities and plane.selection are left
        // alone, so finding them set later shows that the update handed them over.
        plane.planeList = &planes;
        Current_Tree_Selection = &selection;
        Current_Plane_Props = &plane;
        Plot_Props_Current = &plot;
        CurrentQuantityLists[QL_Line_Graphics] = &curves;
    }
    ~Current_Objects() {
        Current_Tree_Selection = keptSelection;
        Current_Plane_Props = keptPlane;
        Plot_Props_Current = keptPlot;
        CurrentQuantityLists[QL_Line_Graphics] = keptList;
    }
};

TEST(PropertyUpdates, LineGraphicsAndPlanesTakeWhatEachUpdateHands) {
    struct Case {
        const char* name;
        void (*update)();
        bool plotList, planeSelection;
    } const cases[] = {
        {"quantities", Update_Props_Quantities, true, false},
        {"refresh", Refresh_Current_Props, false, true},
        {"group and quantities", Update_Props_Group_Quantities, true, true},
    };
    for (const Case& c : cases) {
        // A new set for each case, so a pointer handed over by one update can't satisfy the check
        // of the next.
        Current_Objects s;
        const int32_t stamp = s.plane.stamp;
        c.update();
        // Comparing against the flag tests both directions: with false, as for the plot under
        // "refresh", the update must leave the list out.
        EXPECT_EQ(s.plot.quantities == &s.curves, c.plotList) << c.name;
        EXPECT_EQ(s.plane.selection == &s.selection, c.planeSelection) << c.name;
        // The plane list's entry is read again in every case: the whole system.
        EXPECT_NE(s.plane.stamp, stamp) << c.name;
        EXPECT_EQ(s.plane.plane, &s.whole) << c.name;
        EXPECT_TRUE(s.plane.flags & PlaneProps::wholeSystem) << c.name;
    }
    // Nothing current: nothing happens, nothing breaks.
    Current_Objects s;
    // The line-graphics list stays current while the objects that would receive it are gone, so
    // the null check below shows that s.plot is reached only through Plot_Props_Current. The
    // destructor still restores the kept values afterwards.
    Current_Plane_Props = nullptr;
    Plot_Props_Current = nullptr;
    Current_Tree_Selection = nullptr;
    Update_Props_Quantities();
    Refresh_Current_Props();
    Update_Props_Group_Quantities();
    EXPECT_EQ(s.plot.quantities, nullptr);
}

}  // namespace
