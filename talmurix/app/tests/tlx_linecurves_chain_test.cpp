// The registry's line graphics of a member and a support line on the calculation chain's slab
// with a beam (examples/beam) and others, and the envelope's soil pressure along a cut through
// a bedded copy of examples/nwquad: the rows a layer offers for them, written as the print
// writes them and read back by the list renderer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "talmurix/app/tlx_xyprint.h"
#include "talmurix/objects/tests/tlx_test_util.h"
#include "talmurix/present/tlx_xyplot.h"
#include "talmurix/registry/tlx_quantdesc.h"
#include "talmurix/shell/tests/tlx_beam_layer.h"
#include "talmurix/shell/tests/tlx_shell_fixture.h"
#include "talmurix/shell/tlx_qlists.h"
#include "talmurix/shell/tlx_shellhooks.h"
#include "talmurix/shell/tlx_shellnode.h"
#include "talmurix/shell/tlx_shellview.h"
#include "vemogrft/doc.h"

namespace {

Geometric* First_Where(Geometric* world, bool (*test)(const Geometric*)) {
    Geometric* found = nullptr;
    Walk(world, [&](Geometric* o) {
        if (!found && test(o)) found = o;
    });
    return found;
}

GroupKind Kind_Of(Geometric* g) {
    // A support line is a kind of beam: asked first.
    return Is_Shell_Line(g) ? Group_Support_Lines : Is_Shell_Beam(g) ? Group_Beams : Group_None;
}
bool No_Area_Tables() { return false; }
bool Is_Beam_Only(const Geometric* g) { return Is_Shell_Beam(g) && !Is_Shell_Line(g); }
const GroupKindHooks Hooks = {Kind_Of, No_Area_Tables};

// The line-graphic row of the title that the layer offers for an object, as the line-graphic
// window asks (the object's list in mode 3); none when it has no such row.
const PlotQuantityDesc* Plot_Row(ModelKind model, Geometric* object, const char* title) {
    ViewSelectionList* l = listForGroup(model, object, 3);
    for (int32_t i = 0; l && i < l->count; ++i) {
        ViewSelectionListRow* r = Menu_List_Row(l, i);
        if (r->text2 && !std::strcmp(r->text2, title)) return static_cast<PlotQuantityDesc*>(r->data);
    }
    return nullptr;
}

// The slab of examples/beam with its load case 1 (result kind 2) read.
struct Beam_Chain {
    ReadExample example{"beam"};
    FEShellView* world = example.world;
    std::unique_ptr<LayerRead> layer;
    Beam_Chain() {
        if (world) layer = std::make_unique<LayerRead>(*world, example.dir + "/BALKL001.tlx", 2);
        Set_Group_Kind_Hooks(&Hooks);
        Set_Quantity_List_Layer(true, 2);
    }
    ~Beam_Chain() {
        Set_Quantity_List_Layer(false, -1);
        Set_Group_Kind_Hooks(nullptr);
    }
    bool good() const { return layer && layer->good && dynamic_cast<FEPlate3DView*>(world); }
    const PlotQuantityDesc* row(Geometric* object, const char* title) const {
        return Plot_Row(Model_Plate, object, title);
    }
};

// The graphic as printed and read back; the curve of the quantity among those drawn (every
// curve of the row with values on the object, in the row's order), null when not drawn.
struct Drawn {
    grft::Document doc;
    const grft::XYCurve* curve = nullptr;
    Drawn(Geometric* object, const PlotQuantityDesc* plot, int32_t quantity) {
        std::FILE* f = std::tmpfile();
        EXPECT_EQ(Write_XY_Plot_Plain(f, object, plot), 1);
        std::string text(size_t(std::ftell(f)), '\0');
        std::rewind(f);
        EXPECT_EQ(std::fread(text.data(), 1, text.size(), f), text.size());
        std::fclose(f);
        EXPECT_TRUE(grft::Parse_Oli(text, doc)) << text;
        if (doc.blocks.size() != 1) return;
        int shown = 0;
        for (int32_t c = 0; c < plot->curveCount; ++c) {
            const CurveDesc* d = plot->curves[c];
            if (!Has_Value_For(object, d)) continue;
            EXPECT_EQ(d->componentCount, 0) << "a load case draws simple curves only";
            if (d->quantity == quantity && size_t(shown) < doc.blocks[0].curves.size())
                curve = &doc.blocks[0].curves[size_t(shown)];
            ++shown;
        }
        EXPECT_EQ(size_t(shown), doc.blocks[0].curves.size());
    }
};

// The slab spans b = 4 m onto the beam, w = q b / 2 = 10 kN/m over L = 4 m: the beam's moment
// curve in "alle Liniengrafiken" and "Momente" peaks at w L^2 / 8 = 20 kNm, the layer's value.
TEST(LineCurvesChain, TheBeamsMomentCurvePeaksAtWLSquaredOverEight) {
    Beam_Chain e;
    ASSERT_TRUE(e.good()) << "the calculation chain did not run";
    Geometric* beam = First_Where(e.world, Is_Beam_Only);
    ASSERT_NE(beam, nullptr);
    // The moment about the beam's horizontal axis: the larger of the two bending moments.
    const int32_t q = std::fabs(Largest_Beam_Value(beam, 560)) > std::fabs(Largest_Beam_Value(beam, 561))
                          ? 560 : 561;
    const double layer = Largest_Beam_Value(beam, q);
    for (const char* title : {"alle Liniengrafiken", "Momente"}) {
        const PlotQuantityDesc* plot = e.row(beam, title);
        ASSERT_NE(plot, nullptr) << title;
        Drawn d(beam, plot, q);
        ASSERT_NE(d.curve, nullptr) << title;
        double peak = 0;
        for (const auto& v : d.curve->values)
            for (double y : {v.first, v.second})
                if (std::fabs(y) > std::fabs(peak)) peak = y;
        EXPECT_NEAR(peak, layer, 1e-5 * std::fabs(layer)) << title;
        EXPECT_NEAR(std::fabs(peak), 20.0, 0.02 * 20.0) << title;
        ASSERT_EQ(d.doc.blocks[0].segments.size(), d.curve->values.size());
    }
}

// The slab spans one way between the beam and the line support: the line takes half the load
// (the strip is statically determinate), so the reaction curve "apg" along it integrates to
// half the support force of the equilibrium check.
TEST(LineCurvesChain, TheSupportLinesReactionCurveSumsToItsShareOfTheSupportForce) {
    Beam_Chain e;
    ASSERT_TRUE(e.good()) << "the calculation chain did not run";
    const std::string check = Read_Whole_File(e.example.dir + "/BALKdy3d.tmp");
    const size_t at = check.find("Summe der Lagerkr");
    ASSERT_NE(at, std::string::npos) << check;
    double fx = 0, fy = 0, fz = 0;
    ASSERT_EQ(std::sscanf(check.c_str() + check.find(':', at) + 1, "%lf %lf %lf", &fx, &fy, &fz), 3);
    Geometric* line = First_Where(e.world, Is_Shell_Line);
    ASSERT_NE(line, nullptr);
    // The plate's support lines show their support force "apg" as "Querkraft".
    const PlotQuantityDesc* plot = e.row(line, "Querkraft");
    ASSERT_NE(plot, nullptr);
    Drawn d(line, plot, 1230);
    ASSERT_NE(d.curve, nullptr);
    const auto& segments = d.doc.blocks[0].segments;
    ASSERT_EQ(segments.size(), d.curve->values.size());
    ASSERT_GE(segments.size(), 4u);
    double sum = 0, length = 0;
    for (size_t k = 0; k < segments.size(); ++k) {
        const double dx = segments[k].second - segments[k].first;
        sum += 0.5 * (d.curve->values[k].first + d.curve->values[k].second) * dx;
        length += dx;
    }
    EXPECT_NEAR(length, 4.0, 1e-4);
    EXPECT_NEAR(std::fabs(sum), 0.5 * std::fabs(fz), 0.005 * 0.5 * std::fabs(fz));
}

// examples/twopos (a slab on a wall and an edge beam on two point supports) with a load of
// 5 kN/m2 on the slab put into its load case: the chain's folded plate, its load case read.
// A copy of examples/<name> whose calculation input (file <input>) the edit changes, run
// through the chain and read; none when the edit found nothing to change. The copy goes once
// the chain ran.
std::unique_ptr<ReadExample> Changed_Example(const std::string& name, const std::string& input,
                                             bool (*edit)(std::string& text)) {
    std::string source = "/tmp/tlx_" + name + ".XXXXXX";
    if (!mkdtemp(source.data())) return nullptr;
    const std::string data = SUITE_TEST_DATA;
    const std::filesystem::path from = data.substr(0, data.rfind("/talmurix/")) + "/examples/" + name;
    for (const auto& f : std::filesystem::directory_iterator(from))
        std::filesystem::copy_file(f.path(), source + "/" + f.path().filename().string());
    std::string text = Read_Whole_File(source + "/" + input);
    std::unique_ptr<ReadExample> example;
    if (edit(text)) {
        std::ofstream(source + "/" + input, std::ios::binary) << text;
        example = std::make_unique<ReadExample>(source);
    }
    std::filesystem::remove_all(source);
    return example;
}

bool Load_The_Slab(std::string& text) {
    const std::string head = "LASTEINGABE\n    1    1    1";
    const size_t at = text.find(head);
    if (at == std::string::npos) return false;
    text.insert(text.find('\n', at + head.size()) + 1, "    1    6      5.00\n");
    return true;
}

// A changed example's chain with one of its layers read (file, result code) and the quantity
// lists set for that layer and the group kinds.
struct Changed_Chain {
    std::unique_ptr<ReadExample> example;
    std::unique_ptr<LayerRead> layer;
    FEShellView* world = nullptr;
    Changed_Chain(const std::string& name, const std::string& input, bool (*edit)(std::string&),
                  const std::string& file, int32_t code, const GroupKindHooks* hooks) {
        example = Changed_Example(name, input, edit);
        if (!example) return;
        world = example->world;
        if (world) layer = std::make_unique<LayerRead>(*world, example->dir + "/" + file, code);
        Set_Group_Kind_Hooks(hooks);
        Set_Quantity_List_Layer(true, code);
    }
    ~Changed_Chain() {
        Set_Quantity_List_Layer(false, -1);
        Set_Group_Kind_Hooks(nullptr);
    }
};

struct Loaded_Twopos_Chain : Changed_Chain {
    Loaded_Twopos_Chain()
        : Changed_Chain("twopos", "ZWEIXXUV.EIN", Load_The_Slab, "ZWEIL001.tlx", 2, &Hooks) {}
    bool good() const { return layer && layer->good && world; }
    const PlotQuantityDesc* row(Geometric* object, const char* title) const {
        return Plot_Row(Model_Folded_Plate, object, title);
    }
};

// The slab of the loaded twopos spans onto the wall and the edge beam; the beam, pinned at its
// two ends, works with the slab, so its moment has no closed form here: its line graphic in
// "alle Liniengrafiken" and "Momente" peaks at the layer's largest moment of the beam, and the
// model is symmetric about x = 2.5 m: the two point supports carry the same force, and the curve
// read from the end is the curve read from the start.
TEST(LineCurvesChain, TheLoadedTwoposCurvesShowTheLayerAndSumToTheSupportForces) {
    Loaded_Twopos_Chain e;
    ASSERT_TRUE(e.good()) << "the calculation chain did not run";
    Geometric* beam = First_Where(e.world, Is_Beam_Only);
    ASSERT_NE(beam, nullptr);
    int32_t q = 559;
    for (int32_t k : {560, 561})
        if (std::fabs(Largest_Beam_Value(beam, k)) > std::fabs(Largest_Beam_Value(beam, q))) q = k;
    const double layer = Largest_Beam_Value(beam, q);
    ASSERT_GT(std::fabs(layer), 0.1);
    for (const char* title : {"alle Liniengrafiken", "Momente"}) {
        const PlotQuantityDesc* plot = e.row(beam, title);
        ASSERT_NE(plot, nullptr) << title;
        Drawn d(beam, plot, q);
        ASSERT_NE(d.curve, nullptr) << title;
        const auto& v = d.curve->values;
        const auto& segments = d.doc.blocks[0].segments;
        ASSERT_EQ(segments.size(), v.size());
        ASSERT_GE(v.size(), 4u);
        double peak = 0, length = 0;
        for (size_t k = 0; k < v.size(); ++k) {
            for (double y : {v[k].first, v[k].second})
                if (std::fabs(y) > std::fabs(peak)) peak = y;
            length += segments[k].second - segments[k].first;
        }
        EXPECT_NEAR(peak, layer, 1e-5 * std::fabs(layer)) << title;
        EXPECT_NEAR(length, 5.0, 1e-4) << title;
        for (size_t k = 0; k < v.size(); ++k) {
            EXPECT_NEAR(v[k].first, v[v.size() - 1 - k].second, 0.01 * std::fabs(layer)) << title << " " << k;
        }
    }
    // The point supports at (5, 4) and (0, 4) carry the beam's ends alike; with the wall foot
    // they take the 5 kN/m2 on 5 m x 4 m = 100 kN: the reaction curves of the wall foot (its
    // axes e, f, g are the global x, y, z) integrate to the support forces of the equilibrium
    // check less the point supports' forces.
    double points[3] = {0, 0, 0};
    std::vector<double> ends;
    int supports = 0;
    Walk(e.world, [&](Geometric* o) {
        if (auto* n = As<FEShellConstraintNode>(o)) {
            ++supports;
            for (int k = 0; k < 3; ++k) {
                int32_t state = 0;
                const float f = n->scalarValue(state, 456 + k, 0);
                EXPECT_EQ(state, 1) << k;
                points[k] += f;
                if (k == 2) ends.push_back(f);
            }
        }
    });
    ASSERT_EQ(supports, 2);
    EXPECT_NEAR(ends[0], ends[1], 1e-3 * std::fabs(ends[0]));
    const std::string check = Read_Whole_File(e.example->dir + "/ZWEIdy3d.tmp");
    double load[3] = {0, 0, 0}, support[3] = {0, 0, 0};
    for (auto [word, out] : {std::pair{"Summe der Belastung", load}, std::pair{"Summe der Lagerkr", support}}) {
        const size_t at = check.find(word);
        ASSERT_NE(at, std::string::npos) << check;
        ASSERT_EQ(std::sscanf(check.c_str() + check.find(':', at) + 1, "%lf %lf %lf", &out[0], &out[1], &out[2]), 3);
    }
    EXPECT_NEAR(load[2], 100.0, 0.01);
    Geometric* foot = First_Where(e.world, Is_Shell_Line);
    ASSERT_NE(foot, nullptr);
    const PlotQuantityDesc* forces = e.row(foot, "Lagerkr\x84""fte");
    ASSERT_NE(forces, nullptr);
    for (int k = 1; k < 3; ++k) {  // f and g: the horizontal across the wall and the vertical
        Drawn d(foot, forces, 1228 + k);
        ASSERT_NE(d.curve, nullptr) << k;
        const auto& segments = d.doc.blocks[0].segments;
        ASSERT_EQ(segments.size(), d.curve->values.size());
        double sum = 0, length = 0;
        for (size_t j = 0; j < segments.size(); ++j) {
            const double dx = segments[j].second - segments[j].first;
            sum += 0.5 * (d.curve->values[j].first + d.curve->values[j].second) * dx;
            length += dx;
        }
        EXPECT_NEAR(length, 5.0, 1e-4);
        EXPECT_NEAR(sum + points[k], support[k], 0.005 * std::fabs(support[2])) << k;
    }
    // The wall foot takes a share of its own: the curve is not the whole support force.
    EXPECT_GT(std::fabs(points[2]), 0.1 * std::fabs(support[2]));
}

// examples/nwquad (a 4 x 4 m plate with its design and the envelopes of its load cases) on an
// elastic bedding of 5000 kN/m3 put into its material: the chain's plate, the area envelope
// (result kind 6) read.
GroupKind Cut_Kind_Of(Geometric* g) { return As<FEViewLineCut>(g) ? Group_Cuts : Kind_Of(g); }
const GroupKindHooks Cut_Hooks = {Cut_Kind_Of, No_Area_Tables};
constexpr double Bedding = 5000.0;  // kN/m3

bool Bed_The_Plate(std::string& text) {
    const std::string plain = "MATERIAL\n0.200000 30000000.000000 0.200000 0.000010 0.000000";
    const size_t at = text.find(plain);
    if (at == std::string::npos) return false;
    text.replace(at + plain.size() - 8, 8, "5000.000000");
    return true;
}

struct Bedded_Nwquad_Chain : Changed_Chain {
    Bedded_Nwquad_Chain()
        : Changed_Chain("nwquad", "NWQDXXUV.EIN", Bed_The_Plate, "NWQDX000.TLX", 6, &Cut_Hooks) {}
    bool good() const { return layer && layer->good && dynamic_cast<FEPlate3DView*>(world); }
};

// The envelope's soil pressure along the cut y = 2 m through the bedded plate: the row
// "Bodenpressung" of the envelope's cut node (empty before) draws the minimum and maximum
// soil pressure, 273 and 274, in one diagram. Its values are the layer's at the cut's vertices,
// and by the bedding law sigma = Cbz * w (kN/m3 times m) the largest is 5000 kN/m3 times the
// envelope's largest deflection (max uz, 68, in mm) at the same vertex.
TEST(LineCurvesChain, TheEnvelopesSoilPressureAlongACutIsTheBeddingTimesTheDeflection) {
    Bedded_Nwquad_Chain e;
    ASSERT_TRUE(e.good()) << "the calculation chain did not run";
    FEViewLineCut cut;
    ASSERT_GE(Square_Middle_Cut(e.world, cut), 4);
    const PlotQuantityDesc* plot = Plot_Row(Model_Plate, &cut, "Bodenpressung");
    ASSERT_NE(plot, nullptr);
    ASSERT_EQ(plot->curveCount, 1);
    const CurveDesc* c = plot->curves[0];
    ASSERT_EQ(c->componentCount, 2);
    const auto* mn = reinterpret_cast<const CurveDesc*>(c->components[0]);
    const auto* mx = reinterpret_cast<const CurveDesc*>(c->components[1]);
    EXPECT_EQ(mn->quantity, 273);
    EXPECT_EQ(mx->quantity, 274);
    ASSERT_TRUE(Has_Value_For(&cut, c));

    std::FILE* f = std::tmpfile();
    ASSERT_EQ(Write_XY_Plot_Plain(f, &cut, plot), 1);
    std::string text(size_t(std::ftell(f)), '\0');
    std::rewind(f);
    ASSERT_EQ(std::fread(text.data(), 1, text.size(), f), text.size());
    std::fclose(f);
    grft::Document doc;
    ASSERT_TRUE(grft::Parse_Oli(text, doc)) << text;
    ASSERT_EQ(doc.blocks.size(), 1u);
    ASSERT_EQ(doc.blocks[0].curves.size(), 2u) << "the minimum and the maximum in one diagram";

    // The layer's extremes at the vertices on the cut (y = 2), and the deflection there.
    double lowest = 1e30, highest = -1e30, deepest = -1e30;
    Walk(e.world, [&](Geometric* g) {
        auto* v = As<FEShellVertex>(g);
        int32_t state = 0;
        if (!v || std::fabs(v->pointValue(state, 226, nullptr) - 2) > 1e-4) return;
        const double lo = v->pointValue(state, 273, nullptr);
        if (state != 1) return;
        const double hi = v->pointValue(state, 274, nullptr);
        const double w = v->pointValue(state, 68, nullptr);
        lowest = std::min(lowest, lo);
        highest = std::max(highest, hi);
        deepest = std::max(deepest, w);
    });
    ASSERT_LT(lowest, 1e30);
    double drawnLow = 1e30, drawnHigh = -1e30;
    for (const auto& v : doc.blocks[0].curves[0].values)
        drawnLow = std::min({drawnLow, v.first, v.second});
    for (const auto& v : doc.blocks[0].curves[1].values)
        drawnHigh = std::max({drawnHigh, v.first, v.second});
    EXPECT_NEAR(drawnLow, lowest, 1e-4 * std::fabs(lowest) + 1e-6);
    EXPECT_NEAR(drawnHigh, highest, 1e-4 * std::fabs(highest) + 1e-6);
    EXPECT_GT(std::fabs(highest), 0.1);
    EXPECT_NEAR(std::fabs(highest), Bedding * std::fabs(deepest) / 1000, 0.01 * std::fabs(highest));
}

// examples/beam designed for bending, shear and torsion to DIN 1045-1 (class 31): the
// collective's member verification (result code 310510: kind 10, sub-kind 5, class 31) offers
// the beam the plate's line graphics of class 31 (node 473 of its class table), whose rows drew
// nothing before. Its "Schubbewehrung" draws the links "asbQ" (672, the design's value A22, in
// the file's entry at column 12 + 22 = 34). The design gives every point the minimum links of
// DIN 1045-1: rho_w,min bw sin(alpha) with rho_w,min = 0.16 fctm / fyk, fctm = 0.30 fck^(2/3)
// = 2.8965 MN/m2 (C30/37), fyk = 220 MN/m2 (the links' default BSt 220), bw = 0.30 m, vertical
// links: 0.16 * 2.8965 / 220 * 0.30 * 1e4 = 6.3196 cm2/m; the drawn curve is that value along
// the whole beam, equal to the file's column at each point.
TEST(LineCurvesChain, TheClassTablesShearLinksCurveIsTheMinimumLinksOfTheDesign) {
    const std::string example = Designed_Beam(true);
    ASSERT_FALSE(example.empty()) << "the calculation chain did not run";
    const Beam_Layer m(example, Run_Example(example) + "/BALKN000.TLX", 310510, 47);
    ASSERT_TRUE(m.ok());
    ASSERT_TRUE(dynamic_cast<FEPlate3DView*>(m.example.world));
    Set_Group_Kind_Hooks(&Hooks);
    Set_Quantity_List_Layer(true, 310510);
    const double minimumLinks = 0.16 * 0.30 * std::pow(30.0, 2.0 / 3.0) / 220 * 0.30 * 1e4 *
                                std::sin(std::numbers::pi / 2);
    // The class table's node: the one with the bending design's graphic "Biegebemessung",
    // which the plain verification nodes of members do not offer.
    const PlotQuantityDesc* bending = Plot_Row(Model_Plate, m.beam, "Biegebemessung");
    ASSERT_NE(bending, nullptr);
    EXPECT_STREQ(bending->plotKey, "XY_BEAM_BEMASALL");
    const PlotQuantityDesc* plot = Plot_Row(Model_Plate, m.beam, "Schubbewehrung");
    ASSERT_NE(plot, nullptr);
    for (const FEShellBeamVertex* v : m.vertices) EXPECT_NEAR(m.record(v)[34], minimumLinks, 0.001) << v->valueIndex;
    {
        Drawn d(m.beam, plot, 672);
        ASSERT_NE(d.curve, nullptr);
        const auto& segments = d.doc.blocks[0].segments;
        ASSERT_EQ(segments.size(), d.curve->values.size());
        ASSERT_GE(segments.size(), 4u);
        double length = 0;
        for (size_t k = 0; k < segments.size(); ++k) {
            EXPECT_NEAR(d.curve->values[k].first, minimumLinks, 0.001) << k;
            EXPECT_NEAR(d.curve->values[k].second, minimumLinks, 0.001) << k;
            length += segments[k].second - segments[k].first;
        }
        EXPECT_NEAR(length, 4.0, 1e-4);
        EXPECT_NEAR(Largest_Beam_Value(m.beam, 672), minimumLinks, 0.001);
    }
    Set_Quantity_List_Layer(false, -1);
    Set_Group_Kind_Hooks(nullptr);
}

}  // namespace
