// Scratch files of the generation (boundary coordinates, meshed positions, element lists), the
// areas and reference points of the positions and the boundary pieces between two points.
#include <cmath>
#include <string>
#include <vector>

#include "i0060.h"
#include "netcom.h"
#include "netgen.h"
#include "netgeo.h"
#include "netinp.h"
#include "netutil.h"
#include "rtl.h"
#include "units/units.h"

namespace {

enum : int { U_ELE1 = 17, U_ELE2 = 18, U_POS = 19, U_BND = 25 };

// Twelve reals per position with p counted from 1, so position 3 starts at local_sys + 24.
float* plane_of(int p) {
    return &W(net.local_sys + 12 * int64_t(p - 1)).r;
}

int open_unformatted(int unit, const std::string& name) {
    units::Open_Spec s;
    s.file = name;
    s.form = units::Form::Unformatted;
    return units::Open(unit, s);
}

void io_failure(int unit) {
    // a scratch file that cannot be written or read back would leave a wrong mesh
    Uv_Message_Text(9997, "E/A-Fehler auf Kanal " + std::to_string(unit));
}

// The closed polygon of the chain of p (outer run and openings joined to the first point).
void outline(int p, bool plane, std::vector<float>& x, std::vector<float>& y,
             std::vector<float>* z) {
    // The chain is four blocks of len words: node codes, then x, y and z. Code -1 ends a run and
    // -2 ends the chain; no outline point is taken from these slots.
    int32_t cs = gen.chain_start[p], len = gen.chain_len[p];
    auto at = [&](int32_t i, float* g) {
        float q[3] = {W(cs + len + i).r, W(cs + 2 * len + i).r, W(cs + 3 * len + i).r};
        if (plane) {
            int32_t one = 1, zero = 0;
            TRANSFORM_POINTS(&one, q, plane_of(p), g, &zero);
            g[2] = 0;
        } else {
            g[0] = q[0], g[1] = q[1], g[2] = q[2];
        }
    };
    auto push = [&](const float* g) {
        x.push_back(g[0]);
        y.push_back(g[1]);
        if (z) z->push_back(g[2]);
    };
    float first[3], g[3];
    at(0, first);
    int32_t run_first = 0;
    for (int32_t i = 0; i < len; ++i) {
        int32_t n = W(cs + i).i;
        // The runs are strung into one polygon. P1 P2 P3 -1 Q1 Q2 Q3 -2 gives P1 P2 P3 P1 Q1 Q2 Q3
        // Q1 P1: the line P1-Q1 is walked there and back and adds no area, while an opening that
        // turns against the outer run is subtracted.
        if (n == -1) {
            push(first);
            run_first = i + 1;
            continue;
        }
        if (n == -2) {
            at(run_first, g);
            push(g);
            push(first);
            break;
        }
        at(i, g);
        push(g);
    }
}

} // namespace

// Mode 0 opens the file, 3 closes it. Mode 1 saves the chain coordinates of the current position
// and replaces them by their transform into its plane; mode 2 puts them back. Both rewind first,
// so a 2 has to follow its 1 before current_pos changes.
extern "C" void NETRAF(const int32_t* mode) {
    int p = net.current_pos;
    switch (*mode) {
    case 0:
        open_unformatted(U_BND, Uv_Ident_File("U025.TMP"));
        break;
    case 1:
    case 2: {
        // The last slot of each block stays out. The buffer is packed by n, the chain by len: with
        // len 5 the first y is chain word cs + 10 but buf[4].
        int32_t cs = gen.chain_start[p], len = gen.chain_len[p], n = len - 1;
        if (n < 1) return;
        std::vector<float> buf(size_t(3) * n);
        units::Rewind(U_BND);
        if (*mode == 1) {
            for (int32_t i = 0; i < n; ++i) {
                buf[i] = W(cs + len + i).r;
                buf[n + i] = W(cs + 2 * len + i).r;
                buf[2 * n + i] = W(cs + 3 * len + i).r;
            }
            if (units::Write_Raw(U_BND, buf.data(), int64_t(buf.size()) * 4) != units::Ok)
                io_failure(U_BND);
            // x, y and z of a point lie len words apart, and source and target are the same words,
            // so the saving above has to come first.
            int32_t stride = len;
            TRANSFORM_POINTS(&n, &W(cs + len).r, plane_of(p), &W(cs + len).r, &stride);
        } else {
            if (units::Read_Raw(U_BND, buf.data(), int64_t(buf.size()) * 4) != units::Ok)
                io_failure(U_BND);
            for (int32_t i = 0; i < n; ++i) {
                W(cs + len + i).r = buf[i];
                W(cs + 2 * len + i).r = buf[n + i];
                W(cs + 3 * len + i).r = buf[2 * n + i];
            }
        }
        break;
    }
    case 3:
        units::Close(U_BND, true);
        break;
    default:
        break;
    }
}

extern "C" void NETSCO(void) {
    // Position 1 starts the file afresh; later positions append to it, so their records stand in
    // the order of the calls.
    if (net.current_pos == 1 || !gen.scratch19_open) {
        units::Close(U_POS, true);
        open_unformatted(U_POS, Uv_Ident_File("U019.TMP"));
        gen.scratch19_open = true;
    }
    int32_t head[3] = {gen.pts_start, gen.npt, gen.nel_cur};
    bool ok = units::Write_Raw(U_POS, head, sizeof head) == units::Ok;
    ok = ok && units::Write_Raw(U_POS, &W(gen.pts_start), int64_t(gen.npt) * 8) == units::Ok;
    // Without elements the length is 0 and head merely lends a valid address, so W is not indexed
    // with a list that may not exist.
    ok = ok && units::Write_Raw(U_POS,
                                gen.nel_cur > 0 ? static_cast<const void*>(&W(gen.pos_elem_list))
                                                : static_cast<const void*>(head),
                                int64_t(gen.nel_cur) * UV_ELEM_W * 4) == units::Ok;
    if (!ok) io_failure(U_POS);
}

extern "C" void NETSCW(void) {
    if (gen.chain_start.size() < size_t(net.npos) + 2) Gen_Reset();
    gen.ref_list = Uv_Alloc(2 * std::max(net.npos, 1));
    std::vector<int> wrong;
    for (int p = 1; p <= net.npos; ++p) {
        std::vector<float> x, y;
        outline(p, true, x, y, nullptr);
        int32_t one = 1, n = static_cast<int32_t>(x.size());
        float cx = 0, cy = 0, a = 0;
        POLYGON_AREA_CENTROID(x.data(), y.data(), &one, &one, &n, &cx, &cy, &a);
        gen.pos_area[p] = a;
        gen.ref_x[p] = cx;
        gen.ref_y[p] = cy;
        W(gen.ref_list + 2 * (p - 1)).r = cx;
        W(gen.ref_list + 2 * (p - 1) + 1).r = cy;
        if (a < 0) wrong.push_back(p);
    }
    for (int p : wrong) {
        int32_t user = NODE_NUMBER_LOOKUP(&p);
        Uv_Message(-2025, {user});
    }
    if (!wrong.empty()) Uv_Message(2027, {static_cast<int64_t>(wrong.size())});
}

// Finds the first boundary piece running from node na to node ne and lists its points, five words
// each, from the next free address. A piece running from ne to na does not match. If nothing is
// found, count stays 0.
extern "C" void NETRS1(const int32_t* na, const int32_t* ne, const int32_t* /*nkno*/,
                       int32_t* start, int32_t* count, const int32_t* pos) {
    *start = Uv_Next_Free();
    *count = 0;
    // pos is where the search starts, not a limit: later positions are searched too. A value
    // outside 1 to npos, such as the 0 of BOUNDARY_NODES, starts at position 1.
    int p0 = (*pos >= 1 && *pos <= net.npos) ? *pos : 1;
    for (int p = p0; p <= net.npos; ++p) {
        int32_t cs = gen.chain_start[p], len = gen.chain_len[p];
        for (int32_t i = 0; i < len; ++i) {
            int32_t n = W(cs + i).i;
            if (n == -2) break;
            if (n != *na) continue;
            // Code 0 marks a point between two nodes. Codes 4 0 0 9 with na 4 and ne 9 give i = 0,
            // j = 3 and m = 4, hence 20 words. The first code other than 0 ends the piece.
            int32_t j = i + 1;
            while (j < len && W(cs + j).i == 0)
                ++j;
            if (j >= len || W(cs + j).i != *ne) continue;
            int32_t m = j - i + 1;
            int64_t need = int64_t(*start) + 5 * int64_t(m);
            if (need > uv_mem.last) Uv_Message(9993, {need});
            for (int32_t k = 0; k < m; ++k) {
                float x = W(cs + len + i + k).r, y = W(cs + 2 * len + i + k).r,
                      z = W(cs + 3 * len + i + k).r;
                int32_t node = 0;
                float tol = uv_run.xyztol;
                // The first node within the tolerance on all three axes is taken; a minus sign on
                // its node_map entry is dropped.
                for (int32_t s = 1; s <= gen.nkno; ++s) {
                    const float* q = &W(gen.node_xyz + 3 * int64_t(s - 1)).r;
                    if (std::fabs(q[0] - x) <= tol && std::fabs(q[1] - y) <= tol &&
                        std::fabs(q[2] - z) <= tol) {
                        node = std::abs(W(gen.node_map + s - 1).i);
                        break;
                    }
                }
                if (node == 0)
                    Uv_Message_Line(2038, "#NO" + Uv_I(2038, 5) + Uv_Fx(x, 12, 3) +
                                              Uv_Fx(y, 12, 3) + Uv_Fx(z, 12, 3));
                int64_t o = *start + 5 * int64_t(k);
                W(o).r = 0;
                W(o + 1).r = x;
                W(o + 2).r = y;
                W(o + 3).r = z;
                // The number is stored as a real, and the 0.1 makes truncation give it back: 17.1
                // gives 17. A point without a node gets 0.1, that is node 0.
                W(o + 4).r = float(node) + 0.1f;
            }
            *count = m;
            return;
        }
    }
}

extern "C" void BOUNDARY_NODES(const int32_t* na, const int32_t* ne, const int32_t* nkno,
                               int32_t* start, int32_t* count) {
    int32_t all = 0;
    NETRS1(na, ne, nkno, start, count, &all);
}

// op 1 and 2 write the element list to unit 17 or 18, -1 and -2 read it back to start. The units
// are opened and closed within the call, so the data has to live in the files between calls.
extern "C" void ELEREA(const int32_t* start, const int32_t* op) {
    if (open_unformatted(U_ELE1, Uv_Ident_File("U017.TMP")) != units::Ok ||
        open_unformatted(U_ELE2, Uv_Ident_File("U018.TMP")) != units::Ok)
        io_failure(U_ELE1);
    if (*op == 3) {
        units::Close(U_ELE1, true);
        units::Close(U_ELE2, true);
        return;
    }
    units::Rewind(U_ELE1);
    units::Rewind(U_ELE2);
    // The length comes from the present nele, so a read needs the same nele as its write.
    int64_t bytes = int64_t(gen.nele) * UV_ELEM_W * 4;
    int rc = units::Ok;
    if (*op == 1) rc = units::Write_Raw(U_ELE1, &W(*start), bytes);
    if (*op == 2) rc = units::Write_Raw(U_ELE2, &W(*start), bytes);
    if (*op == -1) rc = units::Read_Raw(U_ELE1, &W(*start), bytes);
    if (*op == -2) rc = units::Read_Raw(U_ELE2, &W(*start), bytes);
    if (rc != units::Ok) io_failure(*op == 2 || *op == -2 ? U_ELE2 : U_ELE1);
    units::Close(U_ELE1);
    units::Close(U_ELE2);
}
