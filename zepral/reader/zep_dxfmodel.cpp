// The drawing model: records, name look-ups, placements and the walk through the inserts.
#include "zepral/reader/zep_dxfmodel.h"

#include <cmath>
#include <cstdlib>

DxfDrawing Dxf_Model;
int32_t Dxf_Counter[Dxf_Counter_Count] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                          -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
double Dxf_Extent_Field[6] = {0, 0, 0, 0, 0, 0};
DxfColourSlot Dxf_Colours[9];

int Dxf_Colour_Slot(int32_t colour)
{
    int32_t c = colour < 0 ? -colour : colour;
    return (c >= 1 && c <= 7) ? c : 8;
}

void Mark_Colour_Used(int32_t colour)
{
    Dxf_Colours[Dxf_Colour_Slot(colour)].used = 1;
}

void Free_Dxf_Drawing()
{
    Dxf_Model = DxfDrawing();
    for (DxfColourSlot& s : Dxf_Colours) {
        s.hidden = 0;
        s.pending_hidden = 0;
        s.used = 0;
    }
}

DxfLayer* Find_Layer(const std::string& name)
{
    auto it = Dxf_Model.layer_index.find(name);
    if (it == Dxf_Model.layer_index.end()) return nullptr;
    it->second->used = 1;
    return it->second;
}

DxfLineType* Find_Line_Type(const std::string& name)
{
    auto it = Dxf_Model.ltype_index.find(name);
    if (it == Dxf_Model.ltype_index.end()) return nullptr;
    it->second->used = 1;
    return it->second;
}

DxfBlock* Find_Block(const std::string& name)
{
    auto it = Dxf_Model.block_index.find(name);
    return it == Dxf_Model.block_index.end() ? nullptr : it->second;
}

DxfBlock* New_Block_Record(double bx, double by, double bz, const std::string& name)
{
    auto b = std::make_unique<DxfBlock>();
    b->name = name;
    b->base[0] = b->min[0] = b->max[0] = bx;
    b->base[1] = b->min[1] = b->max[1] = by;
    b->base[2] = b->min[2] = b->max[2] = bz;
    DxfBlock* raw = b.get();
    Dxf_Model.blocks.push_back(std::move(b));
    Dxf_Model.block_index.emplace(raw->name, raw);  // the first of equal names is kept
    return raw;
}

void Place_Point(const DxfPlacement& pl, const double in[3], double out[3])
{
    double x = pl.m[0][0] * in[0] + pl.m[0][1] * in[1] + pl.t[0];
    double y = pl.m[1][0] * in[0] + pl.m[1][1] * in[1] + pl.t[1];
    out[2] = pl.mz * in[2] + pl.t[2];
    out[0] = x;
    out[1] = y;
}

DxfPlacement Insert_Placement(const DxfPlacement& parent, const DxfEntity& ins,
                              const DxfBlock& block)
{
    // Local map of the block into the holder: P + R(rot) * S * (p - base).
    double a = ins.rotation * (M_PI / 180.0);
    double c = std::cos(a), s = std::sin(a);
    // Exact quarter turns, so that a turned block lands on the coordinates it is meant to.
    double q = ins.rotation / 90.0;
    if (q == std::floor(q)) {
        long k = ((long)q % 4 + 4) % 4;
        const double cs[4] = {1, 0, -1, 0}, sn[4] = {0, 1, 0, -1};
        c = cs[k];
        s = sn[k];
    }
    double l[2][2] = {{c * ins.scale[0], -s * ins.scale[1]}, {s * ins.scale[0], c * ins.scale[1]}};
    double lz = ins.scale[2];
    double lt[3] = {ins.p[0] - (l[0][0] * block.base[0] + l[0][1] * block.base[1]),
                    ins.p[1] - (l[1][0] * block.base[0] + l[1][1] * block.base[1]),
                    ins.p[2] - lz * block.base[2]};
    DxfPlacement r;
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            r.m[i][j] = parent.m[i][0] * l[0][j] + parent.m[i][1] * l[1][j];
    r.mz = parent.mz * lz;
    Place_Point(parent, lt, r.t);
    return r;
}

static void Place_Entity(const DxfPlacement& pl, const DxfBlock& block, const DxfEntity& e,
                         DxfPlaced& out)
{
    out.entity = &e;
    out.block = &block;
    out.kind = e.kind;
    Place_Point(pl, e.p, out.p);
    Place_Point(pl, e.q, out.q);
    out.radius = e.radius;
    out.start_angle = e.start_angle;
    out.end_angle = e.end_angle;
    if (e.kind != Dxf_Circle && e.kind != Dxf_Arc) return;
    double det = pl.m[0][0] * pl.m[1][1] - pl.m[0][1] * pl.m[1][0];
    double r = e.radius;
    out.radius = r * std::sqrt(std::fabs(det));
    if (e.kind == Dxf_Arc) {
        // The angles follow the placed end points; a mirror turns the arc's direction.
        double sp[3] = {e.p[0] + std::fabs(r) * std::cos(e.start_angle),
                        e.p[1] + std::fabs(r) * std::sin(e.start_angle), e.p[2]};
        double ep[3] = {e.p[0] + std::fabs(r) * std::cos(e.end_angle),
                        e.p[1] + std::fabs(r) * std::sin(e.end_angle), e.p[2]};
        double ps[3], pe[3];
        Place_Point(pl, sp, ps);
        Place_Point(pl, ep, pe);
        double a0 = std::atan2(ps[1] - out.p[1], ps[0] - out.p[0]);
        double a1 = std::atan2(pe[1] - out.p[1], pe[0] - out.p[0]);
        if (pl.m[0][0] == 1 && pl.m[1][1] == 1 && pl.m[0][1] == 0 && pl.m[1][0] == 0) {
            a0 = e.start_angle;  // unplaced: the angles as read
            a1 = e.end_angle;
        }
        if (det < 0) std::swap(a0, a1);
        out.start_angle = a0;
        out.end_angle = a1;
    }
}

void Walk_Dxf_Block(DxfBlock& block, const DxfPlacement& pl,
                    const std::function<void(const DxfPlaced&)>& visit, int skip_hidden,
                    const std::function<void(const DxfEntity&)>& on_cycle)
{
    if (skip_hidden && block.hidden) return;
    block.walking = 1;
    DxfPlaced placed;
    for (const DxfEntity& e : block.entities) {
        if (e.kind == Dxf_Insert) {
            if (!e.block) continue;
            if (e.block->walking) {
                if (on_cycle) on_cycle(e);
                continue;
            }
            Walk_Dxf_Block(*e.block, Insert_Placement(pl, e, *e.block), visit, skip_hidden,
                           on_cycle);
            continue;
        }
        Place_Entity(pl, block, e, placed);
        visit(placed);
    }
    block.walking = 0;
}
