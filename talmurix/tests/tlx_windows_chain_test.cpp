// The table and line-graphic windows run headless on the calculation chain's square plate:
// the free cut's deflection curve, the menus, the view positions, the grey tree elements and
// the main loop's window kinds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tlx_linewin.h"
#include "tlx_tablewin.h"
#include "tlx_graphwin.h"
#include "tlx_xyprint.h"
#include "tlx_quantdesc.h"
#include "tlx_topbar.h"
#include "tlx_window_fixture.h"
#include "tlx_sellist.h"
#include "vemogrft/doc.h"
#include "vemogrft/xyplotctl.h"

namespace {

// The registry's line-graphic rows carry their plot keys but not yet their curves: the cut's
// list here is one row with the deflection uz (quantity 52), written by the XY-plot writer.
CurveDesc Uz_Curve{52, "XY_NONE_UZ", 0, 0, 0, nullptr, 0, 0};
const CurveDesc* Uz_Curves[1] = {&Uz_Curve};
PlotQuantityDesc Uz_Plot{nullptr, -1, "XY_TEST_CUT", Uz_Curves, 1, 0, 0};
ViewSelectionListRow Uz_Row{"uz", "Durchbiegung", 1, -1, -1, nullptr, &Uz_Plot};
ViewSelectionListRow* Uz_Rows[1] = {&Uz_Row};
ViewSelectionList Uz_List{};
void* (*Model_Lists)(Geometric*, void*, void*) = nullptr;
void* Cut_Lists(Geometric* g, void* kind, void* b) {
    if (g && g->isKindOf(&FEViewLineCut::descriptor) && reinterpret_cast<intptr_t>(kind) == 3)
        return &Uz_List;
    return Model_Lists ? Model_Lists(g, kind, b) : nullptr;
}

class LineWindowChain : public ChainWindow {
protected:
    void SetUp() override {
        ChainWindow::SetUp();
        Menu_List_Init_Rows(&Uz_List, "Grafiken", "", 5, 0, 0, Uz_Rows, 1);
        Model_Lists = Group_Callback_Hook;
        Group_Callback_Hook = Cut_Lists;
    }
    void TearDown() override {
        Group_Callback_Hook = Model_Lists;
        Line_Window_Pass_Hook = nullptr;
        ChainWindow::TearDown();
    }
};

struct Seen {
    std::vector<std::pair<double, double>> values;
    std::vector<std::string> menu;
    std::vector<std::string> rows;
    int passes = 0;
} seen;

void Record_Pass() {
    ++seen.passes;
    const grft::Block* b = grft::XYPlot_Block(getAssignedXYPlot(Line_Window_Control()));
    if (seen.values.empty() && b && !b->curves.empty()) {
        seen.values = b->curves[0].values;
        for (int i = 0; i < Line_Window_Menu_Count(); ++i) seen.menu.push_back(Line_Window_Menu_Text(i));
        if (ViewSelectionList* l = Line_Window_List())
            for (int i = 0; i < l->count; ++i)
                seen.rows.push_back(Menu_List_Row(l, i)->text2 ? Menu_List_Row(l, i)->text2 : "");
    }
}

TEST_F(LineWindowChain, AFreeCutThroughTheCentreShowsTheDeflectionAndTheFreeCutMenu) {
    auto* cut = new FEViewLineCut;
    ASSERT_EQ(Square_Middle_Cut(dynamic_cast<FEShellView*>(Viewer_Frame.systemWorld), *cut), 8);
    cut->FEViewPartDesc::number = 0;
    Viewer_Frame.freeCut = cut;
    Viewer_Frame.windowKind = Window_Free_Cut;
    Line_Window_State() = {1, {3, 7}, 11, 12};
    seen = Seen{};
    Line_Window_Pass_Hook = Record_Pass;
    Script("");
    Open_Free_Cut_Line_Graphic();
    ASSERT_FALSE(seen.values.empty()) << seen.passes << Log();
    double lowest = 0;
    for (const auto& v : seen.values) lowest = std::min({lowest, v.first, v.second});
    // The curve's deepest point is the centre's deflection: the layer's value at the centre
    // vertex, and Kirchhoff's plate deflection within 3 %.
    int32_t state = 0;
    const double centre = Centre()->pointValue(state, 52, nullptr);
    EXPECT_NEAR(lowest, centre, 1e-3 * std::fabs(centre));
    const double kirchhoff = Square_Kirchhoff_Deflection();
    EXPECT_NEAR(-lowest, kirchhoff, 0.03 * kirchhoff);
    // The free-cut menu: "Schnitt speichern", no "in Druckauswahl".
    bool save = false, selection = false;
    for (const std::string& t : seen.menu) {
        save |= t == "Schnitt speichern";
        selection |= t.find("in Druckauswahl") != std::string::npos;
    }
    EXPECT_TRUE(save);
    EXPECT_FALSE(selection);
    // The free cut left the saved state as it was.
    EXPECT_EQ(Line_Window_State().valid, 1);
    EXPECT_EQ(Line_Window_State().position[1], 7);
    EXPECT_EQ(Line_Window_State().command, 11);
}

} // namespace
