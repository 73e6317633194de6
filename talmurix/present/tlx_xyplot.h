// XY-plot properties: the group and quantity list of the line-graphic window, with the
// updates the other display properties have, and the tests whether an object has values for a
// quantity descriptor. Called by the frame's XY-plot window and the view synchronisation.
#pragma once

#include <cstdint>

#include "talmurix/registry/tlx_quantdesc.h"
#include "talmurix/viewmodel/tlx_sellist.h"

class Geometric;
class GeoGroup;
struct ObjectTree;

struct XYPlotProps {
    char* name = nullptr;
    uint32_t flags = 0;  // bit 0: the plot data are up to date
    int32_t kind = 0;
    GeoGroup* group = nullptr;
    const ViewSelectionList* quantities = nullptr;
    int32_t extra1 = 0, extra2 = 0;
    ObjectTree* tree = nullptr;  // owned, made on demand from quantities

    XYPlotProps(const char* name, uint32_t flags, int32_t kind);
    XYPlotProps(const XYPlotProps& o);
    XYPlotProps& operator=(const XYPlotProps& o);
    ~XYPlotProps();

    void setName(const char* text);
    void update(GeoGroup* group, const ViewSelectionList* quantities);
    void update(GeoGroup* group);
    void update(const ViewSelectionList* quantities);
    void touch(uint32_t a);
    void invalidate() { flags &= ~1u; }
    // The object tree of the quantity list, made on first use; none without a list.
    ObjectTree* objectTree();

private:
    void takeQuantities(const ViewSelectionList* q);
};

// The refresh hook and the change test of the common property updates: nothing to do.
void XY_Plot_Refresh(XYPlotProps* props);
bool XY_Plot_Changed();

// 1 when the object has a value for the quantity (a compound descriptor: for one of its
// components, the first one found), else 0.
int Has_Value_For(Geometric* object, const ValueDesc* desc);
int Has_Value_For_Both(Geometric* object, const ValueDesc* desc);
// How many entries of the quantity list (their descriptors) the object has values for.
int Count_Available_Quantities(Geometric* object, const ViewSelectionList* node);
int Count_Available_In_List(Geometric* object, const ValueDesc* const* list, int count);

struct RecordCallback {
    int (*callback)(int, intptr_t, int, int, intptr_t);
    intptr_t userData;
};
int Call_Record_Callback(int a, const RecordCallback* record);
