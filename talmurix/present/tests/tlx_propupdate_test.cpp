// The current display objects brought up to date together: which of the three updates hands
// the line-graphic properties their list, the table properties their table list and groups,
// and the plane properties their tree selection and plane list.
#include "talmurix/present/tlx_propupdate.h"

#include <gtest/gtest.h>

#include "talmurix/app/tlx_frame.h"
#include "talmurix/objects/tlx_geometric.h"
#include "talmurix/viewmodel/tlx_objtree.h"
#include "talmurix/present/tlx_planeprops.h"
#include "talmurix/shell/tlx_planes.h"
#include "talmurix/objects/tlx_point.h"
#include "talmurix/shell/tlx_qlists.h"
#include "talmurix/registry/tlx_quantdesc.h"
#include "talmurix/viewmodel/tlx_sellist.h"
#include "talmurix/shell/tlx_shelltrees.h"
#include "talmurix/present/tlx_tableprops.h"
#include "talmurix/app/tlx_tablewin.h"
#include "talmurix/app/tlx_graphwin.h"
#include "talmurix/present/tlx_xyplot.h"

namespace {

struct Current_Objects {
    GeoGroup root;
    TreeSelection selection{nullptr, &root, nullptr, 0, 1};
    PlaneDesc whole{nullptr, -1, nullptr, nullptr, 0, Plane_3D, nullptr, nullptr, {}, {}, "", "3D"};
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
        Current_Objects s;
        const int32_t stamp = s.plane.stamp;
        c.update();
        EXPECT_EQ(s.plot.quantities == &s.curves, c.plotList) << c.name;
        EXPECT_EQ(s.plane.selection == &s.selection, c.planeSelection) << c.name;
        // The plane list's entry is read again in every case: the whole system.
        EXPECT_NE(s.plane.stamp, stamp) << c.name;
        EXPECT_EQ(s.plane.plane, &s.whole) << c.name;
        EXPECT_TRUE(s.plane.flags & PlaneProps::wholeSystem) << c.name;
    }
    // Nothing current: nothing happens, nothing breaks.
    Current_Objects s;
    Current_Plane_Props = nullptr;
    Plot_Props_Current = nullptr;
    Current_Tree_Selection = nullptr;
    Update_Props_Quantities();
    Refresh_Current_Props();
    Update_Props_Group_Quantities();
    EXPECT_EQ(s.plot.quantities, nullptr);
}

// The "Objekte" selection with a root and a selected group for the time of a test: the trees
// are made when there are none and ended again, else their selection is given back.
struct Object_Selection {
    bool made = false;
    TreeSelection kept{};
    Object_Selection(GeoGroup* root, GeoGroup* selected) {
        if (!Objects_Tree_Selection()) {
            Setup_Object_Trees(root);
            made = true;
        }
        TreeSelection* s = Objects_Tree_Selection();
        kept = *s;
        s->group = root;
        s->selected = selected;
    }
    ~Object_Selection() {
        *Objects_Tree_Selection() = kept;
        if (made) Rebuild_Object_Trees(nullptr);
    }
};

// The table the table window made last, the group its tables belong to (the current object)
// and the model's table list for a group, which records the group it was asked for.
struct Current_Table {
    GeoGroup world, shown, picked, member;
    static inline ViewSelectionList tables{};
    static inline Geometric* asked = nullptr;
    TableProps props{"", 0x1, 0, 0};
    TableProps* const keptProps = Current_Table_Props;
    Geometric* const keptObject = Viewer_Frame.currentGroup;
    void* (*const keptCallback)(Geometric*, void*, void*) = Group_Callback_Hook;
    Current_Table() {
        picked.addMember(&member);
        asked = nullptr;
        Current_Table_Props = &props;
        Viewer_Frame.currentGroup = &shown;
        Group_Callback_Hook = [](Geometric* group, void*, void*) -> void* {
            asked = group;
            return &tables;
        };
    }
    ~Current_Table() {
        Current_Table_Props = keptProps;
        Viewer_Frame.currentGroup = keptObject;
        Group_Callback_Hook = keptCallback;
    }
};

TEST(PropertyUpdates, TheTableWindowsTablePropertiesTakeTheTableListOfTheirGroup) {
    struct Case {
        const char* name;
        void (*update)();
        bool list;            // the table list of the current object taken as quantity node
        bool groups;          // the current object as system group, the selection's group selected
    } const cases[] = {
        {"quantities", Update_Props_Quantities, true, false},
        {"refresh", Refresh_Current_Props, false, false},
        {"group and quantities", Update_Props_Group_Quantities, true, true},
    };
    for (const Case& c : cases) {
        Current_Objects s;
        Current_Table t;
        Object_Selection objects(&t.world, &t.picked);
        c.update();
        EXPECT_EQ(t.asked, c.list ? &t.shown : nullptr) << c.name;
        EXPECT_EQ(t.props.quantityNode, c.list ? &Current_Table::tables : nullptr) << c.name;
        // Every update clears the not-updated bit; the refresh leaves the tables alone.
        EXPECT_EQ((t.props.flags & Table_Not_Updated) == 0, c.list) << c.name;
        EXPECT_EQ(t.props.systemGroup, c.groups ? &t.shown : nullptr) << c.name;
        EXPECT_EQ(t.props.selection, c.groups ? &t.picked : nullptr) << c.name;
        EXPECT_EQ(t.props.currentObject, c.groups ? &t.shown : nullptr) << c.name;
    }
    // Selected components: the object selection's group is what the table covers.
    {
        Current_Objects s;
        Current_Table t;
        Object_Selection objects(&t.world, &t.picked);
        t.props.regionChoice = 1;
        Update_Props_Group_Quantities();
        EXPECT_EQ(t.props.currentObject, &t.picked);
    }
    // Nothing selected in the tree: the root stands as the selection.
    {
        Current_Objects s;
        Current_Table t;
        Object_Selection objects(&t.world, nullptr);
        Update_Props_Group_Quantities();
        EXPECT_EQ(t.props.selection, &t.world);
    }
    // No table made yet, or a current object that is no group: the tables are passed by.
    for (const bool noProps : {true, false}) {
        Current_Objects s;
        Current_Table t;
        Point3D element;
        if (noProps)
            Current_Table_Props = nullptr;
        else
            Viewer_Frame.currentGroup = &element;
        Update_Props_Quantities();
        Update_Props_Group_Quantities();
        EXPECT_EQ(t.asked, nullptr) << noProps;
        EXPECT_EQ(t.props.quantityNode, nullptr) << noProps;
        EXPECT_TRUE(t.props.flags & Table_Not_Updated) << noProps;
    }
}

}  // namespace
