// Net plot of the print list: the nodes in plot coordinates and the elements and beam segments
// as node lists, drawn by the list viewer as the picture of the generated net.
#include <cmath>
#include <string>
#include <vector>

#include "netcom.h"
#include "netout.h"
#include "netutil.h"
#include "rtl.h"
#include "units/units.h"
#include "xgraf.h"

namespace {

void put(int unit, std::string_view fmt, std::initializer_list<units::Item> items) {
    if (units::Write(unit, fmt, items) != units::Ok) Uv_Message_Text(9997, "_NET.OLI");
}
void put_line(int unit, std::string_view text) {
    if (units::Write_Line(unit, text) != units::Ok) Uv_Message_Text(9997, "_NET.OLI");
}

// First node slot, in node order, within 0.01 of the point in each coordinate; -1 when none.
int32_t slot_at(const Uv_Mesh& m, const float* x) {
    for (int32_t k = 1; k <= m.nkno; ++k) {
        const float* q = &m.xyz[3 * size_t(k - 1)];
        if (std::fabs(q[0] - x[0]) <= 0.01f && std::fabs(q[1] - x[1]) <= 0.01f &&
            std::fabs(q[2] - x[2]) <= 0.01f)
            return k;
    }
    return -1;
}

} // namespace

void Uv_Net_Plot(const Uv_Mesh& m, int unit) {
    if (net.input_kind != 1 && net.input_kind != 3) return;
    put(unit, "(//'#LOADNODES'/I7)", {units::val(m.nkno)});
    std::string row; // a record of the node and element lists, its buffer kept
    int mode = 1;
    for (int32_t k = 1; k <= m.nkno; ++k) {
        float p[3] = {m.xyz[3 * size_t(k - 1)], m.xyz[3 * size_t(k - 1) + 1],
                      m.xyz[3 * size_t(k - 1) + 2]};
        float u = 0, v = 0;
        XPROJ(&p[0], &p[1], &p[2], &u, &v, &mode);
        // "(2G12.5)"
        row.clear();
        Uv_Unit_G_Append(row, u, 12, 5);
        Uv_Unit_G_Append(row, v, 12, 5);
        put_line(unit, row);
    }
    put(unit, "(//'#SETFLAGS'/' 64')", {});
    for (const char* l : {"", "", "", "#SHOWNET", " 1 1 0", " Generiertes Netz"})
        Uv_Write_Line(unit, l);
    Uv_Write_Line(unit, Uv_I(m.elements(), 6) + " Elemente");
    Uv_Write_Line(unit, " 0 0 0");
    Uv_Write_Line(unit, Uv_I(150000, 7));
    Uv_Write_Line(unit, Uv_Fx(m.extent[0], 10, 4) + Uv_Fx(m.extent[1], 10, 4) +
                            Uv_Fx(m.extent[2], 10, 4) + Uv_Fx(m.extent[3], 10, 4));
    for (const Uv_Mesh_Position& P : m.pos)
        for (const Uv_Mesh_Element& e : P.elems) {
            if (e.n > 4) continue;
            // "(20I7)": the corner count and the corners counted from 0
            row.clear();
            Uv_I_Append(row, e.n, 7);
            for (int i = 0; i < e.n; ++i)
                Uv_I_Append(row, e.corner[i] - 1, 7);
            put_line(unit, row);
        }
    if (int32_t(m.lines.size()) > m.lag) {
        for (const Uv_Mesh_Line& L : m.lines) {
            std::vector<int32_t> chain = Uv_Line_Nodes(m, L.a, L.b, m.xyztol);
            if (chain.size() < 2) {
                int32_t a = Uv_Node_At(m, L.a, m.xyztol), b = Uv_Node_At(m, L.b, m.xyztol);
                chain.clear();
                if (a > 0 && b > 0) chain = {a, b};
            }
            int32_t prev = -1;
            for (int32_t c : chain) {
                int32_t k = slot_at(m, &m.xyz[3 * size_t(c - 1)]);
                if (k < 0) break;
                if (prev > 0) {
                    int32_t rec[3] = {2, prev - 1, k - 1};
                    put(unit, "(20I7)", {units::val(rec, 3)});
                }
                prev = k;
            }
        }
    }
    put(unit, "(A)", {units::val("0")});
    put(unit, "(//'#SETFLAGS'/' 0')", {});
}

void OLISPACE(int unit, float height) {
    // The viewer's vertical position command 4353 with the height to move to.
    put(unit, "('#SETYPOS'/I8,1X,F8.3)", {units::val(int32_t(4353)), units::val(height)});
}
