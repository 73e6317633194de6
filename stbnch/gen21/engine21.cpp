// Generation-21 section check engine.
#include "stbnch/gen21/engine21.h"

#include "stbnch/gen21/calc21loop.h"
#include "stbnch/gen21/chain21.h"
#include "stbnch/gen21/fire21.h"
#include "stbnch/gen21/layerstep.h"
#include "stbnch/gen21/qsbuild.h"
#include "vemoextr/sections/querschnitt.h"
#include "stbnch/gen21/shear21.h"
#include "vemoextr/sections/xdarcurrent.h"
#include "vemoextr/sections/xdareval.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

int Section_Analysis_Kind = 0;
double Mode3_Strains_21[256];
double Mode3_Stresses_21[256];

namespace {

constexpr int kResultants = 3, kAxisAngle = 8, kCentroid = 20, kExtremes = 14;
constexpr int kStress = 22, kStrain = 22 + CURRENT_POINT_COUNT;

// Work records of the section evaluation, cleared at the start of every call.
double Input[CURRENT_INPUT_SIZE];
double Result[CURRENT_RESULT_SIZE];

// The law blocks of the groups a step changes, put back on every normal return.
struct Saved_Laws {
    std::vector<std::pair<Querschnittsgruppe*, std::vector<double>>> blocks;
    void Save(Querschnittsgruppe* g) {
        if (!g || !g->line) return;
        for (const auto& b : blocks)
            if (b.first == g) return;
        std::vector<double> v(LINE_BLOCK_SIZE);
        Get_Group_Line_Parameters(v.data(), g);
        blocks.emplace_back(g, std::move(v));
    }
    void Restore() {
        for (auto& b : blocks) Exchange_Group_Line_Parameters(nullptr, b.first, b.second.data());
    }
};

struct Engine {
    Calc21_Record* r = nullptr;
    Member_Group_List* list = nullptr;
    Querschnitt* q = nullptr;
    int further = 0, extra = 0, bars = 0, edges = 0, mirrored = 0;
    double ymin = 0, ymax = 0, zmin = 0, zmax = 0; // extents, cm
    double width = 0, height = 0;
    Saved_Laws saved;

    Querschnittsgruppe* G(int slot) const { return Calc21_Slot_Group(r, list ? list->groups : nullptr, slot); }
    std::vector<Querschnittsgruppe*> Concrete() const {
        std::vector<Querschnittsgruppe*> v;
        if (Querschnittsgruppe* g = G(r->slots[0])) v.push_back(g);
        for (int k = 0; k < further; k++)
            if (Querschnittsgruppe* g = G(r->slots[1] + k)) v.push_back(g);
        if (extra)
            if (Querschnittsgruppe* g = G(r->slots[4])) v.push_back(g);
        return v;
    }
    std::vector<Querschnittsgruppe*> Steel() const {
        std::vector<Querschnittsgruppe*> v;
        for (int k = 0; k < bars + edges; k++)
            if (Querschnittsgruppe* g = G(r->slots[2] + k)) v.push_back(g);
        return v;
    }
    std::vector<Querschnittsgruppe*> Mirrored() const {
        std::vector<Querschnittsgruppe*> v;
        for (int k = 0; k < mirrored; k++)
            if (Querschnittsgruppe* g = G(r->slots[5] + k)) v.push_back(g);
        return v;
    }
};

void Set_Block(Querschnittsgruppe* g, const double* values8) {
    double b[LINE_BLOCK_SIZE];
    Get_Group_Line_Parameters(b, g);
    std::copy(values8, values8 + 8, b);
    Exchange_Group_Line_Parameters(nullptr, g, b);
}

void Switch_Off(Querschnittsgruppe* g) {
    Group_Parameters off{0, 0, 0.0};
    Set_Group_Parameters(nullptr, g, &off);
}

// Bounding boxes of a given section: the concrete outline for the extents, the steel groups for
// the axis distances. false when either is missing or a distance below 0.001 cm.
bool Given_Section_Extents(Engine& e) {
    Querschnittsgruppe* c = e.G(e.r->slots[0]);
    if (!c) return false;
    double y0 = std::numeric_limits<double>::max(), y1 = -y0, z0 = y0, z1 = -y0;
    auto box = [](const Querschnittsknoten* n, double& a0, double& a1, double& b0, double& b1) {
        a0 = std::min(a0, n->y), a1 = std::max(a1, n->y), b0 = std::min(b0, n->z), b1 = std::max(b1, n->z);
    };
    for (int i = 0; i < Count_Area_Group_Edges(c); i++) {
        const Querschnittskante* k = Get_Area_Group_Edge(c, i);
        if (k) box(k->start, y0, y1, z0, z1), box(k->end, y0, y1, z0, z1);
    }
    e.ymin = 100 * y0, e.ymax = 100 * y1, e.zmin = 100 * z0, e.zmax = 100 * z1;
    e.height = e.zmax - e.zmin, e.width = e.ymax - e.ymin;
    if (!(e.height >= 0.001) || !(e.width >= 0.001)) return false;
    double s0 = std::numeric_limits<double>::max(), s1 = -s0, t0 = s0, t1 = -s0;
    bool any = false;
    for (Querschnittsgruppe* g : e.Steel()) {
        if (g->kind == GROUP_POINT)
            for (int i = 0; i < Count_Point_Group_Items(g); i++) box(Get_Point_Group_Item(g, i)->node, s0, s1, t0, t1), any = true;
        else if (g->kind == GROUP_LINE)
            for (int i = 0; i < Count_Line_Group_Items(g); i++) {
                const Querschnittskante* k = Get_Line_Group_Item(g, i)->edge;
                box(k->start, s0, s1, t0, t1), box(k->end, s0, s1, t0, t1), any = true;
            }
    }
    if (!any) return false;
    // Upper face at the smallest z (z grows towards the lower face).
    double* a = e.r->a;
    a[0] = 100 * t0 - e.zmin;
    a[1] = e.zmax - 100 * t1;
    a[2] = e.ymax - 100 * s1;
    a[3] = 100 * s0 - e.ymin;
    return std::all_of(a, a + 4, [](double v) { return v >= 0.001; });
}

bool Extents(Engine& e) {
    Calc21_Record* r = e.r;
    switch (r->kind) {
    case 0:
        e.height = r->h, e.width = r->b;
        e.ymin = -r->b / 2, e.ymax = r->b / 2;
        break;
    case 1:
        e.height = r->h, e.width = std::min(r->b, r->bf);
        e.ymax = std::max(r->b, r->bf) / 2, e.ymin = -e.ymax;
        break;
    case 2:
        e.height = r->h, e.width = r->b;
        e.ymax = std::max(r->bf, r->bu) / 2, e.ymin = -e.ymax;
        break;
    case 4:
        return Given_Section_Extents(e);
    default:
        return false;
    }
    e.zmin = 0, e.zmax = r->h;
    return e.height > 0.0 && e.width > 0.0;
}

bool Evaluate(int mode, double angle, double e1, double e2, double flag) {
    std::fill(Input, Input + CURRENT_INPUT_SIZE, 0.0);
    Input[0] = angle, Input[1] = e1, Input[2] = e2, Input[3] = flag;
    Calc_Current_Querschnitt(mode, Input, Result);
    return std::any_of(Result, Result + kCentroid + 2, [](double v) { return v != 0.0; });
}

// The strains of a linear law brought to at most 1 in magnitude by powers of ten; the factor
// that gives back what the law would have given for the strains as they were.
double Scaled_To_One(double& a, double& b) {
    double scale = 1.0;
    while (std::fabs(a) > 1.0 || std::fabs(b) > 1.0) a /= 10, b /= 10, scale *= 10;
    return scale;
}

// Gross values of the concrete: three evaluations on a linear law (section-analysis kind 1) or
// the kernels' section values. The second moments are kept as m⁴ x 10000.
int Gross_Values(Engine& e) {
    Calc21_Record* r = e.r;
    if (Section_Analysis_Kind == 1) {
        const double linear[8] = {10000, 10000, -1.0, 0.999999, -1.0, 0.0, 1.0, 0.0};
        for (Querschnittsgruppe* g : e.Concrete()) {
            e.saved.Save(g);
            Set_Block(g, linear);
            Set_Group_Parameters(nullptr, g, Default_Group_Parameters());
        }
        for (Querschnittsgruppe* g : e.Steel()) Switch_Off(g);
        for (Querschnittsgruppe* g : e.Mirrored()) Switch_Off(g);
        auto restore = [&] {
            e.saved.Restore();
            for (Querschnittsgruppe* g : e.Steel()) Set_Group_Parameters(nullptr, g, Default_Group_Parameters());
            for (Querschnittsgruppe* g : e.Mirrored()) Set_Group_Parameters(nullptr, g, Default_Group_Parameters());
        };
        if (!Evaluate(1, 0.0, -1.0, -1.0, 1.0)) return restore(), 5;
        const double N = Result[kResultants], My = Result[kResultants + 1], Mz = Result[kResultants + 2];
        r->Ac = std::fabs(N) * 0.0001;
        double yc = Result[kCentroid], zc = Result[kCentroid + 1];
        if (std::fabs(N) > 1.19e-7) zc += My / N, yc += Mz / std::fabs(N);
        r->ys = 100 * yc, r->zs = 100 * zc;
        // A moment of the linear law over a plane through two strains, brought to at most 1. The
        // evaluation flag 1 puts both strains on the concrete's extreme fibres.
        auto moment = [&](double angle, double a, double b, int which, double* out) {
            const double scale = Scaled_To_One(a, b);
            if (!Evaluate(1, angle, a, b, 1.0)) return false;
            *out = std::fabs(Result[kResultants + which]) * scale;
            return true;
        };
        double Iy = 0, Iz = 0;
        const bool ok = moment(90.0, 0.01 * e.zmin - zc, 0.01 * e.zmax - zc, 1, &Iy) &&
                        moment(180.0, yc - 0.01 * e.ymax, yc - 0.01 * e.ymin, 2, &Iz);
        restore();
        if (!ok) return 5;
        r->Iy = Iy, r->Iz = Iz;
        return 0;
    }
    double v[SECTION_VALUE_SIZE] = {};
    Calc_Querschnitt_Values(e.q, SELECT_CONCRETE, 2, v);
    r->Ac = v[0];
    r->ys = 100 * v[1], r->zs = 100 * v[2];
    r->Iy = 10000 * v[6], r->Iz = 10000 * v[7];
    return 0;
}

// Check mode 3 of a plain-concrete section (the unreinforced option): the steel switched off,
// the concrete without tension. A stress block of 10000 over the compressed part of the given
// plane gives the compressive force (positive, 0 when the plane compresses nothing) and its
// point of action; the linear law without tension (10000 per unit strain, the strains brought to
// at most 1 by powers of ten and the moment multiplied back) gives the moment at 90 degrees.
int Plain_Concrete_Strain_State(Engine& e) {
    Calc21_Record* r = e.r;
    const std::vector<Querschnittsgruppe*> steel = e.Steel(), concrete = e.Concrete();
    for (Querschnittsgruppe* g : steel) Switch_Off(g);
    const double block[8] = {10000, 0, -1.0, 0, -1.0, 0, 3.4028234663852886e38, 0};
    const double linear[8] = {10000, 0, -1.0, 0, -1.0, 0, 1.0, 0};
    for (Querschnittsgruppe* g : concrete) {
        e.saved.Save(g);
        Set_Block(g, block);
    }
    auto restore = [&](int rc) {
        e.saved.Restore();
        for (Querschnittsgruppe* g : steel) Set_Group_Parameters(nullptr, g, Default_Group_Parameters());
        return rc;
    };
    const double angle = r->mode3.values[0], flag = r->mode3.flag;
    double e1 = r->mode3.values[1], e2 = r->mode3.values[2];
    if (!Evaluate(1, angle, e1, e2, flag)) return restore(4);
    const double N = Result[kResultants], My = Result[kResultants + 1], Mz = Result[kResultants + 2];
    double yc = Result[kCentroid], zc = Result[kCentroid + 1];
    if (std::fabs(N) > 1.19e-7) zc += My / N, yc += Mz / std::fabs(N);
    r->mode3_results[0] = N < 0 ? -N : 0.0;
    if (r->results) r->results[0].closing[0] = 100 * yc, r->results[0].closing[1] = 100 * zc;
    for (Querschnittsgruppe* g : concrete) Set_Block(g, linear);
    const double scale = Scaled_To_One(e1, e2);
    if (!Evaluate(1, 90.0, e1, e2, flag)) return restore(4);
    r->mode3_results[1] = Result[kResultants + 1] * scale;
    r->mode3_results[2] = 0;
    return restore(0);
}

// Check mode 3: the forces of the given strain state and the strains and stresses of the items.
int Given_Strain_State(Engine& e) {
    Calc21_Record* r = e.r;
    if (r->mode3.unreinforced) return Plain_Concrete_Strain_State(e);
    const std::vector<Querschnittsgruppe*> steel = e.Steel();
    for (int i = 0; i < static_cast<int>(steel.size()); i++) {
        Querschnittsgruppe* g = steel[i];
        const double area = i < r->layer_count ? r->layers[i].area_m2 : 0.0;
        const int items = std::max(g->kind == GROUP_LINE ? Count_Line_Group_Items(g) : Count_Point_Group_Items(g), 1);
        if (area < 1.2e-7) {
            Switch_Off(g);
        } else {
            Group_Parameters p{1, 0, area * 10000.0 / items};
            Set_Group_Parameters(nullptr, g, &p);
        }
    }
    for (Querschnittsgruppe* g : e.Concrete())
        if (g != e.G(r->slots[0])) Set_Group_Parameters(nullptr, g, Default_Group_Parameters());
    const bool ok = Evaluate(1, r->mode3.values[0], r->mode3.values[1], r->mode3.values[2], r->mode3.flag);
    for (Querschnittsgruppe* g : steel) Set_Group_Parameters(nullptr, g, Default_Group_Parameters());
    if (!ok) return 4;
    for (int k = 0; k < 3; k++) r->mode3_results[k] = Result[kResultants + k];
    if (r->results) {
        Calc21_Set_Result& el = r->results[0];
        el.strains[0] = Result[kExtremes + 1], el.strains[1] = Result[kExtremes];
        el.strains[2] = Result[kExtremes + 3], el.strains[3] = Result[kExtremes + 2];
        double a = Result[kAxisAngle];
        el.axis_angle = a < 0 ? a + 360 : a;
    }
    std::copy(Result + kStrain, Result + kStrain + 256, Mode3_Strains_21);
    std::copy(Result + kStress, Result + kStress + 256, Mode3_Stresses_21);
    return 0;
}

bool Any_Active_Layer(const Calc21_Record* r) {
    for (int i = 0; i < std::clamp(r->layer_count, 0, CALC21_LAYERS); i++)
        if (r->layers[i].activity > 0) return true;
    return false;
}

} // namespace

int CheckSectionGen21(Calc21_Record* r, Querschnitt* q, Member_Group_List* list, FILE*, int) {
    if (!r || (r->kind != 0 && r->kind != 1 && r->kind != 2 && r->kind != 4)) return 1;
    Engine e;
    e.r = r, e.list = list, e.q = q;
    const int32_t* s = r->slots;
    e.further = std::max(s[2] - s[1], 0);
    e.extra = s[5] > s[4] ? 1 : 0;
    e.mirrored = 0;
    if (r->kind == 4) {
        e.bars = std::max(static_cast<int>(r->hf), 0), e.edges = std::max(static_cast<int>(r->hu), 0);
        e.further = std::max(static_cast<int>(r->h), 0), e.extra = static_cast<int>(r->b) ? 1 : 0;
    } else {
        e.bars = std::max(s[3] - s[2], 0), e.edges = std::max(s[4] - s[3], 0);
    }
    if (e.bars + e.edges == 0) e.bars = std::clamp(r->layer_count, 0, CALC21_LAYERS);
    const Material_Set& m = r->materials;
    // 1, 2. Minimum-reinforcement mode, compression limit, working layer codes.
    int minMode = 0;
    if (m.newerCode && r->check_mode == 0 && !Unreinforced_Section_21 && r->min_reinforcement > 0.1)
        minMode = static_cast<int>(r->min_reinforcement);
    Compression_Eccentricity_21 = m.en1992_1_1 || m.en1992_2 ? 0.35 : 0.30;
    for (int i = 0; i < CALC21_LAYERS; i++) Working_Codes_21[i] = r->layers[i].activity;
    // 3. Extents.
    if (!Extents(e)) return 1;
    // 4.
    std::fill(Input, Input + CURRENT_INPUT_SIZE, 0.0);
    std::fill(Result, Result + CURRENT_RESULT_SIZE, 0.0);
    const int mode = r->check_mode;
    Engine21_Context ctx{};
    ctx.further = e.further, ctx.extra = e.extra;
    ctx.table = list ? list->groups : nullptr;
    ctx.force = Input, ctx.result = Result;
    ctx.section = q, ctx.reference = r->main_list.lead, ctx.path = "";
    ctx.unreinforced = Unreinforced_Section_21;
    ctx.width = e.width, ctx.height = e.height;
    ctx.robust_first = -1;
    std::copy(r->a, r->a + 4, ctx.axis);
    // 5. The hot section alone.
    if (mode == 0 && r->fire.hot_section) {
        const int rc = Fire_Part_21(r, q, &ctx);
        return rc;
    }
    // 6. Gross values.
    if (const int rc = Gross_Values(e)) return rc;
    // 8. Robustness sets.
    Calc21_Set_Loop loop{};
    loop.groups = list ? list->groups : nullptr;
    loop.min_mode = minMode;
    loop.h = e.height, loop.b = e.width;
    loop.robust_first = mode == 0 || mode == 1 ? Prepare_Robustness_Sets_21(r, minMode) : -1;
    ctx.robust_first = loop.robust_first;
    // 9. Given strain state.
    if (mode == 3) return Given_Strain_State(e);
    if (mode != 0 && mode != 1 && mode != 4) return 1;
    // 10.
    if ((mode == 0 || mode == 4) && !Any_Active_Layer(r)) return 1;
    if (mode == 4) return Check_Chain_21(r, &ctx, 4, 0, nullptr);
    // 11. Every set, the shear part, the chain.
    if (const int rc = Check_Force_Sets_21(r, &loop)) return rc == 7 ? 3 : rc;
    if (mode == 0 && r->shear.check) {
        const int n = r->main_list.count;
        std::vector<double> extraMoments(2 * std::max(n, 0));
        for (int k = 0; k < n; k++)
            extraMoments[2 * k] = Additional_Moment_21(k, 0), extraMoments[2 * k + 1] = Additional_Moment_21(k, 1);
        ctx.extra_moments = extraMoments.data();
        Shear_Design_Sets_21(r, &ctx);
        ctx.extra_moments = nullptr;
    }
    const int rc = Check_Chain_21(r, &ctx, mode, 0, nullptr);
    if (rc != 0 || mode != 0) return rc;
    // 12. The fire resistance of a column.
    if (r->fire.column_switch) return Column_Fire_Resistance_21(r, &ctx);
    return 0;
}
