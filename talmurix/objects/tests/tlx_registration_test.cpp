// The persistent classes of the viewer as the start-up registers them: every name with its
// number, found both ways, unique, and a prototype exactly for the concrete classes.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "talmurix/objects/tlx_classtab.h"
#include "talmurix/objects/tlx_library.h"
#include "talmurix/objects/tlx_thing.h"

namespace {

struct RegisteredClass {
    const char* name;
    int32_t number;
    bool prototype;
};

// The viewer's classes with their numbers; abstract ones have no prototype.
const RegisteredClass Viewer_Classes[] = {
    {"Thing", 1, false},
    {"RefDesc", 2, false},
    {"CltnBase", 10, false},
    {"OrdCltnBase", 11, false},
    {"SeqCltnBase", 12, false},
    {"SortCltnBase", 13, false},
    {"UnordCltnBase", 14, false},
    {"PArrBase", 15, true},
    {"TreeBase", 17, true},
    {"HashBase", 18, true},
    {"ObjIDThingHash", 33, true},
    {"ThingObjIDHash", 34, true},
    {"ObjIDRefHash", 53, true},
    {"RefObjIDHash", 54, true},
    {"Geometric", 110, false},
    {"Point", 111, false},
    {"Point3D", 112, true},
    {"Point2D", 113, true},
    {"PointOnCurve", 115, true},
    {"PointOnArea", 116, true},
    {"Curve", 120, false},
    {"CurveSegment", 121, false},
    {"Line3D", 123, true},
    {"Line2D", 124, true},
    {"Line1D", 125, true},
    {"LineSegment", 126, true},
    {"TrimmedCurve", 129, true},
    {"Area", 133, false},
    {"Plane3D", 134, true},
    {"Plane2D", 135, true},
    {"AreaSection", 140, false},
    {"Triangle3D", 144, true},
    {"Triangle2D", 145, true},
    {"Quadrilateral3D", 150, true},
    {"Quadrilateral2D", 151, true},
    {"GeoGroup", 200, true},
    {"CurveSegmentInstance", 221, true},
    {"CurveSegmentLink", 321, true},
    {"FEViewVertex2D", 550, true},
    {"FEViewVertex3D", 551, true},
    {"FEViewEdge", 553, true},
    {"FEViewTri2D", 554, true},
    {"FEViewTri3D", 555, true},
    {"FEViewQuad2D", 556, true},
    {"FEViewQuad3D", 557, true},
    {"FEViewVertexNode2D", 558, true},
    {"FEViewVertexNode3D", 559, true},
    {"FEViewPart", 560, true},
    {"FEViewLayer", 561, true},
    {"FEViewLayerType", 562, true},
    {"FEViewLayerList", 563, true},
    {"FEViewWorld", 564, true},
    {"FEViewPosition", 565, true},
    {"FEViewLineCut", 566, true},
    {"FEViewLineCutAreaSegment", 567, true},
    {"FEViewLayerPart", 568, false},
    {"FEViewNode2D", 569, true},
    {"FEViewLineVertex2D", 570, true},
    {"FEViewLineEdge", 571, true},
    {"FEViewAreaVertex2D", 572, true},
    {"FEViewAreaEdge", 573, true},
    {"FEViewLine", 574, true},
    {"FEViewNode3D", 580, true},
    {"FEViewLineVertex3D", 581, true},
    {"FEViewAreaVertex3D", 582, true},
    {"FEViewAreaTri3D", 583, true},
    {"FEViewAreaQuad3D", 584, true},
    {"FEViewPlaneLineCut", 585, true},
    {"FEShellView", 651, true},
    {"FEShellBeam", 652, true},
    {"FEShellBeamEdge", 653, true},
    {"FEShellBeamVertex", 654, true},
    {"FEShellNode", 655, true},
    {"FEShellConstraintNode", 656, true},
    {"FEShellBeamGroup", 657, true},
    {"FEShellBeamFreeGroup", 658, true},
    {"FEShellLine", 659, true},
    {"FEShellLineEdge", 660, true},
    {"FEShellLineVertex", 661, true},
    {"FEShellLineGroup", 662, true},
    {"FEShellLineFreeGroup", 663, true},
    {"FEShellPosition", 664, true},
    {"FEShellTriangle", 665, true},
    {"FEShellQuadrilateral", 666, true},
    {"FEShellVertex", 667, true},
    {"FEShellPositionGroup", 668, true},
    {"FEShellDustNode", 669, true},
    {"FEPlate3DView", 670, true},
    {"FEMembrane3DView", 671, true},
    {"FEShellGroup", 672, true},
    {"FEShellJoint", 673, true},
    {"FEShellJointEdge", 674, true},
    {"FEShellJointVertex", 675, true},
    {"FEShellJointGroup", 676, true},
    {"FEShellJointFreeGroup", 677, true},
};

TEST(ClassRegistration, EveryViewerClassByNameAndNumberWithItsPrototype) {
    Init_Object_Library();
    EXPECT_EQ(std::size(Viewer_Classes), 95u);
    std::set<std::string> names;
    std::set<int32_t> numbers;
    for (const RegisteredClass& c : Viewer_Classes) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(names.insert(c.name).second);
        EXPECT_TRUE(numbers.insert(c.number).second);
        const ClassDesc* byName = Find_Class_By_Name(c.name);
        ASSERT_NE(byName, nullptr);
        EXPECT_EQ(byName->number, c.number);
        EXPECT_EQ(Find_Class_By_Number(c.number), byName);
        EXPECT_EQ(byName->prototype != nullptr, c.prototype);
    }
    // No two registered classes share a name or a number.
    std::set<std::string> allNames;
    std::set<int32_t> allNumbers;
    for (const ClassDesc* d = Class_List(); d; d = d->next) {
        EXPECT_TRUE(allNames.insert(d->name).second) << d->name;
        EXPECT_TRUE(allNumbers.insert(d->number).second) << d->name;
    }
}

}  // namespace
