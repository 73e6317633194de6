// The system symbols of a part drawn on the slab with a beam (examples/beam through the
// chain): its support nodes at the beam's ends and its support line, each found by the
// part's points, read back from the frame buffer at the places the view maps them to.
#include "talmurix/shell/tlx_partsystem.h"

#include <gtest/gtest.h>

#include <cmath>

#include "talmurix/app/tests/tlx_window_fixture.h"
#include "talmurix/present/tlx_picture.h"
#include "talmurix/present/tlx_view.h"
#include "talmurix/shell/tlx_shellmember.h"
#include "vemowin/gfx.h"

namespace {

class PartSystem : public ChainWindow {
protected:
    PartSystem() {
        example = "beam";
        id = "BALK";
    }
    void TearDown() override {
        ChainWindow::TearDown();
        if (!work.empty()) std::filesystem::remove_all(work);
    }
    uint32_t white = 0;
    void Clear() {
        pxFgc(WHITE_CI);
        pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        white = plat::Gfx_Pixel(0, 0);
    }
    // The pixels other than white within r of the model point.
    int Ink_Near(const Vec3& at, int r) {
        const PixelPoint p = Picture_Pixel_Of(Current_Graphic_View->picture, at);
        int n = 0;
        for (int y = p.y - r; y <= p.y + r; ++y)
            for (int x = p.x - r; x <= p.x + r; ++x)
                if (x >= 0 && y >= 0 && x < NPIXEL_X && y < NPIXEL_Y)
                    n += plat::Gfx_Pixel(x, y) != white;
        return n;
    }
};

Vec3 Middle(const ShellLineFields& line) {
    const Vec3 a = line.firstVertex->position(), b = line.lastVertex->position();
    return {0.5f * (a.x + b.x), 0.5f * (a.y + b.y), 0.5f * (a.z + b.z)};
}

}  // namespace

TEST_F(PartSystem, APartShowsTheSupportsOnItsPointsOnly) {
    ViewProps* view = Current_Graphic_View;
    ASSERT_NE(view, nullptr);
    view->ensureScene();
    view->fitOnce();
    view->preparePicture();
    auto* world = Viewer_Frame.systemWorld->asGroup();
    auto* position = First<FEShellPosition>();
    auto* line = First<FEShellLine>();
    auto* beam = First<FEShellBeam>();
    ASSERT_TRUE(world && position && line && beam && line->firstVertex && line->lastVertex);
    // The slab's support line holds the displacement normal to the slab: fixed supports.
    ASSERT_LT(line->springs[2], 0);
    std::vector<FEShellConstraintNode*> nodes;
    Walk(world, [&](Geometric* g) {
        if (auto* n = As<FEShellConstraintNode>(g)) nodes.push_back(n);
    });
    ASSERT_EQ(nodes.size(), 2u);  // the beam's ends
    const Vec3 lineMiddle = Middle(*line);

    struct Case {
        Geometric* part;
        bool nodesShown, lineShown;
    };
    const Case cases[] = {
        {position, true, true},  // the slab: every support lies on it
        {beam, true, false},     // the beam: its end supports, not the slab's far edge
        {line, false, true},     // the support line alone
        {world, true, true},     // the group itself: everything in it
    };
    for (const Case& c : cases) {
        Clear();
        Draw_Part_System(c.part, world);
        for (FEShellConstraintNode* n : nodes)
            EXPECT_EQ(Ink_Near(n->position(), 12) > 0, c.nodesShown) << c.part->classDesc()->name;
        EXPECT_EQ(Ink_Near(lineMiddle, 12) > 0, c.lineShown) << c.part->classDesc()->name;
    }
    // A hinge line across the slab's middle (no support value): a hinge mark at each end,
    // nothing between them.
    FEShellVertex *left = nullptr, *right = nullptr;
    Walk(position, [&](Geometric* g) {
        auto* v = As<FEShellVertex>(g);
        if (v && std::fabs(v->y - 2) < 1e-4 && std::fabs(v->x) < 1e-4) left = v;
        if (v && std::fabs(v->y - 2) < 1e-4 && std::fabs(v->x - 4) < 1e-4) right = v;
    });
    ASSERT_TRUE(left && right);
    FEShellJoint joint;
    joint.firstVertex = left;
    joint.lastVertex = right;
    ASSERT_TRUE(world->addMember(&joint));
    Clear();
    Draw_Part_System(&joint, world);
    ASSERT_EQ(world->removeLast(), &joint);
    EXPECT_GT(Ink_Near(left->position(), 12), 0);
    EXPECT_GT(Ink_Near(right->position(), 12), 0);
    EXPECT_EQ(Ink_Near(Vec3{2, 2, 0}, 12), 0);
    EXPECT_EQ(Ink_Near(lineMiddle, 12), 0);
    // Drawn as a part of the slab, with the slab's supports.
    ASSERT_TRUE(world->addMember(&joint));
    Clear();
    Draw_Part_System(position, world);
    ASSERT_EQ(world->removeLast(), &joint);
    EXPECT_GT(Ink_Near(left->position(), 12), 0);
    EXPECT_GT(Ink_Near(lineMiddle, 12), 0);

    // Nothing without a view or a group.
    Clear();
    Draw_Part_System(position, nullptr);
    EXPECT_EQ(Ink_Near(lineMiddle, 12), 0);
    ViewProps* kept = Current_Graphic_View;
    Current_Graphic_View = nullptr;
    Draw_Part_System(position, world);
    Current_Graphic_View = kept;
    EXPECT_EQ(Ink_Near(lineMiddle, 12), 0);
}
