// Contents of the element data file: per area element its flag word and orthotropy record, per
// line-support element and per node its direction codes.
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "clcfile.h"
#include "netcom.h"
#include "netout.h"
#include "netutil.h"
#include "projinfo.h"
#include "rtl.h"

namespace {

// A model code (from 1) in its 4-bit field: c - 1, a missing or non-positive code as 1.
uint32_t code_field(int32_t c, int direction) {
    uint32_t v = c >= 1 ? uint32_t(c - 1) : 1u;
    return (v & 15u) << (4 * (direction - 1));
}

uint32_t codes3(const std::vector<int32_t>& v, size_t from) {
    uint32_t w = 0;
    for (int d = 1; d <= 3; ++d)
        w |= code_field(from + d - 1 < v.size() ? v[from + d - 1] : 0, d);
    return w;
}

void put_i32(std::vector<unsigned char>& b, int32_t v) {
    for (int k = 0; k < 4; ++k)
        b.push_back(static_cast<unsigned char>(uint32_t(v) >> (8 * k)));
}
void put_f64(std::vector<unsigned char>& b, double v) {
    uint64_t u;
    std::memcpy(&u, &v, 8);
    for (int k = 0; k < 8; ++k)
        b.push_back(static_cast<unsigned char>(u >> (8 * k)));
}

const ProjectPosition* position_of(const ProjectInfo& pi, int32_t k) {
    for (const ProjectPosition* p : pi.positions)
        if (p && p->head.running == k) return p;
    for (const auto* g : pi.position_groups)
        for (const ProjectPosition* p : g->members)
            if (p && p->head.running == k) return p;
    return nullptr;
}

const ProjectMember* member_of(const ProjectInfo& pi, int kind, int32_t k) {
    for (const ProjectMember* m : pi.members[kind])
        if (m && k >= m->first && k <= m->last) return m;
    for (const auto* g : pi.groups[kind])
        for (const ProjectMember* m : g->members)
            if (m && k >= m->first && k <= m->last) return m;
    return nullptr;
}

void write_item(int32_t group, int32_t number, const void* fixed, int32_t fixed_len,
                const std::vector<unsigned char>& var) {
    ClcItem it{group,
               number,
               const_cast<void*>(fixed),
               var.empty() ? nullptr : const_cast<unsigned char*>(var.data()),
               fixed_len,
               int32_t(var.size())};
    if (!Clc_Write(3, &it)) Uv_Message(5100, {group, number});
}

} // namespace

// Orthotropy record of an area element: kind, padding, the two directional values and the
// coupling value turned by the angle, and the isotropic value; empty when all are 0.
std::vector<unsigned char> Uv_Orthotropy_Record(double iso, double A, double B, double deg) {
    std::vector<unsigned char> r;
    if (iso == 0 && A == 0 && B == 0) return r;
    int32_t kind = (iso != 0 ? 1 : 0) + ((A != 0 || B != 0) ? 2 : 0);
    double phi = deg * 3.14159265358979323846 / 180.0, c = std::cos(phi), s = std::sin(phi);
    put_i32(r, kind);
    put_i32(r, 0);
    put_f64(r, A * c * c + B * s * s);
    put_f64(r, A * s * s + B * c * c);
    put_f64(r, iso);
    put_f64(r, (B - A) * s * c);
    return r;
}

void Uv_Fill_Element_Data(const Uv_Mesh& m) {
    const ProjectInfo& pi = Project_Info();
    // Hinges are carried by the edge records of the items; a model with hinge lines or beam end
    // releases would lose them here, so it is refused instead of calculated without them.
    bool releases = !pi.members[PI_HINGE].empty() || !pi.groups[PI_HINGE].empty();
    for (const ProjectMember* b : pi.members[PI_BEAM])
        if (b && !b->releases.empty()) releases = true;
    for (const auto* g : pi.groups[PI_BEAM])
        for (const ProjectMember* b : g->members)
            if (b && !b->releases.empty()) releases = true;
    if (releases)
        Uv_Message_Text(5001, "Gelenke und Stabendgelenke: Elementdaten nicht verf\x81gbar");
    // 1. area elements
    int32_t number = 0;
    for (int32_t p = 1; p <= int32_t(m.pos.size()); ++p) {
        const Uv_Mesh_Position& P = m.pos[size_t(p - 1)];
        const ProjectPosition* pp = position_of(pi, p);
        uint32_t flag = 0;
        std::vector<unsigned char> ortho;
        if (pp) {
            const auto& iv = pp->material.i;
            const auto& rv = pp->material.r;
            flag |= code_field(iv.size() > 2 ? iv[2] : 0, 3);
            if (iv.size() > 3 && iv[3] != 0) flag |= 1u << 24;
            auto r = [&](size_t k) { return k < rv.size() ? rv[k] : 0.0; };
            ortho = Uv_Orthotropy_Record(r(9), r(10), r(11), r(12));
            if (!ortho.empty()) flag |= 1u << 25;
        } else {
            flag |= code_field(0, 3);
        }
        std::vector<int32_t> masks = Uv_Element_Fixed_Masks(m, P);
        for (size_t e = 0; e < P.elems.size(); ++e) {
            ++number;
            int32_t fixed[3] = {int32_t(flag), 0, masks[e]};
            write_item(1, number, fixed, 12, ortho);
        }
    }
    // 3. line-support elements: the direction codes of their support line
    int32_t nstab = int32_t(m.lines.size()), npos = int32_t(m.pos.size());
    int32_t item = 0;
    for (int32_t b = nstab - m.lag + 1; b <= nstab - m.lag2; ++b) {
        const Uv_Mesh_Line& L = m.lines[size_t(b - 1)];
        std::vector<int32_t> c = Uv_Nodes_Between(m, L.a, L.b, m.xyztol);
        int32_t n = int(L.rec[10] + 0.1f) == 1 || c.size() < 2 ? 1 : int32_t(c.size()) - 1;
        const ProjectMember* s = member_of(pi, PI_SUPPORT, npos + b);
        int32_t w = int32_t(s ? codes3(s->values.i, 0) : codes3({}, 0));
        for (int32_t k = 0; k < n; ++k)
            write_item(3, ++item, &w, 4, {});
    }
    // 4. nodes: the direction codes of a supported model point at the node
    for (int32_t k = 1; k <= m.nkno; ++k) {
        const float* x = &m.xyz[3 * size_t(k - 1)];
        const ProjectPoint* best = nullptr;
        double bd = 0.02 * 0.02;
        for (const ProjectPoint* q : pi.points) {
            if (!q || q->values.r.size() < 3) continue;
            double dx = q->values.r[0] - x[0], dy = q->values.r[1] - x[1],
                   dz = q->values.r[2] - x[2];
            double d = dx * dx + dy * dy + dz * dz;
            if (d < bd) {
                bd = d;
                best = q;
            }
        }
        int32_t w = 0;
        if (best && !best->values.i.empty() && (best->values.i[0] & 1))
            w = int32_t(codes3(best->values.i, 1));
        if (w != 0) write_item(4, k, &w, 4, {});
    }
}
