// Check-type system files of the design module and the empty result files of the six check
// types; the element data file with the counts of the net.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "clcfile.h"
#include "objerr.h"
#include "netcom.h"
#include "netinp.h"
#include "netout.h"
#include "netutil.h"
#include "projinfo.h"
#include "rtl.h"
#include "vemowin/core.h"

namespace {

// A binary file of 32-bit little-endian words written with explicit seeks.
struct Xtr {
    FILE* f = nullptr;
    std::string name;
    explicit Xtr(const std::string& n) : name(n) {
        plat::Remove_File(n);
        f = plat::Fopen(n, "wb+");
        if (!f) fail("Erzeugen von " + n);
    }
    ~Xtr() {
        if (f) std::fclose(f);
    }
    [[noreturn]] void fail(const std::string& text) {
        Uv_Message_Text(5001, text);
        std::abort(); // not reached: 5001 ends the run
    }
    void seek(int64_t at, const char* text) {
        if (std::fseek(f, long(at), SEEK_SET) != 0) fail(text);
    }
    void word(int32_t v, const char* text = "Schreiben") {
        unsigned char b[4];
        for (int i = 0; i < 4; ++i)
            b[i] = static_cast<unsigned char>(uint32_t(v) >> (8 * i));
        if (std::fwrite(b, 1, 4, f) != 4) fail(text);
    }
    void real(float r, const char* text = "Schreiben") {
        int32_t v;
        static_assert(sizeof v == sizeof r);
        std::memcpy(&v, &r, 4);
        word(v, text);
    }
    void close(const char* text) {
        if (std::fflush(f) != 0 || std::fclose(f) != 0) {
            f = nullptr;
            fail(text);
        }
        f = nullptr;
    }
};

void finish(Xtr& x, int32_t a, int32_t b, const char* text) {
    x.seek(0, text);
    x.word(a, text);
    x.word(b, text);
    x.word(0, text);
    x.word(0, text);
    x.close(text);
}

void reset3(int n, int32_t rows, int32_t cols, int32_t cols_lzr) {
    const char* kinds[3] = {"lfr", "lkr", "lzr"};
    for (int i = 0; i < 3; ++i)
        if (!Uv_Result_Reset(
                Uv_Ident_File((std::string(kinds[i]) + std::to_string(n) + ".xtr").c_str()), rows,
                i == 2 ? cols_lzr : cols))
            Uv_Message_Text(5001, "Schreiben der Ergebnisdatei");
}

double dist(const float* a, const float* b) {
    double dx = a[0] - b[0], dy = a[1] - b[1], dz = a[2] - b[2];
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Group (0 without) and member index (from 1) of the project's position with this running
// number, or of the beam whose element range holds the object id; index 0 when none.
std::pair<int32_t, int32_t> position_address(const ProjectInfo& pi, int32_t running) {
    for (size_t g = 0; g < pi.position_groups.size(); ++g)
        if (pi.position_groups[g])
            for (size_t i = 0; i < pi.position_groups[g]->members.size(); ++i) {
                const ProjectPosition* q = pi.position_groups[g]->members[i];
                if (q && q->head.running == running) return {int32_t(g + 1), int32_t(i + 1)};
            }
    for (size_t i = 0; i < pi.positions.size(); ++i)
        if (pi.positions[i] && pi.positions[i]->head.running == running) return {0, int32_t(i + 1)};
    return {0, 0};
}

std::pair<int32_t, int32_t> beam_address(const ProjectInfo& pi, int32_t id) {
    auto holds = [&](const ProjectMember* b) { return b && b->first <= id && id <= b->last; };
    for (size_t g = 0; g < pi.groups[PI_BEAM].size(); ++g)
        if (pi.groups[PI_BEAM][g])
            for (size_t i = 0; i < pi.groups[PI_BEAM][g]->members.size(); ++i)
                if (holds(pi.groups[PI_BEAM][g]->members[i]))
                    return {int32_t(g + 1), int32_t(i + 1)};
    for (size_t i = 0; i < pi.members[PI_BEAM].size(); ++i)
        if (holds(pi.members[PI_BEAM][i])) return {0, int32_t(i + 1)};
    return {0, 0};
}

// Check-point parameter file: fixed-size records placed by row index.
struct Check_Points {
    FILE* f = nullptr;
    int32_t size = 0;
    std::string name;
    Check_Points(const std::string& n, int32_t record) : size(record), name(n) {
        plat::Remove_File(n);
        f = plat::Fopen(n, "wb");
        if (!f) Uv_Message_Text(5001, "Erzeugen von " + n);
    }
    ~Check_Points() {
        if (f) std::fclose(f);
    }
    void put(int64_t row, const uint32_t* w, const char* seek_text, const char* text) {
        if (std::fseek(f, long(row * size), SEEK_SET) != 0) Uv_Message_Text(5001, seek_text);
        unsigned char b[1000];
        for (int32_t i = 0; i < size / 4; ++i)
            for (int j = 0; j < 4; ++j)
                b[4 * i + j] = static_cast<unsigned char>(w[i] >> (8 * j));
        if (std::fwrite(b, 1, size_t(size), f) != size_t(size)) Uv_Message_Text(5001, text);
    }
    void close(const char* text) {
        bool ok = std::fclose(f) == 0;
        f = nullptr;
        if (!ok) Uv_Message_Text(5001, text);
    }
};

// Vertex rows of one kind of line objects (beams, support lines or joint lines): two per line
// element, at slot c - c0; returns the slot count.
int32_t line_rows(const Uv_Mesh& m, int32_t from, int32_t to, int n, int row_bytes,
                  const char* text) {
    Xtr x(Uv_Ident_File(("sys" + std::to_string(n) + ".xtr").c_str()));
    for (int i = 0; i < 4; ++i)
        x.word(0, text);
    int32_t slots = 0, written = 0;
    int32_t npos = int32_t(m.pos.size());
    const ProjectInfo& pi = Project_Info();
    std::unique_ptr<Check_Points> nwp;
    if (n == 2) nwp = std::make_unique<Check_Points>(Uv_Ident_File("nwp2.xtr"), 1000);
    std::vector<double> along(m.lines.size() + 1, 0.0); // length of the member before object b
    for (int32_t b = from; b <= to; ++b) {
        const Uv_Mesh_Line& L = m.lines[size_t(b - 1)];
        std::vector<int32_t> c = Uv_Nodes_Between(m, L.a, L.b, m.xyztol);
        if (c.size() < 2 || int(L.rec[10] + 0.1f) == 1)
            c = {Uv_Node_At(m, L.a, m.xyztol), Uv_Node_At(m, L.b, m.xyztol)};
        ++written;
        int32_t obj = npos + b;
        int32_t no = NODE_NUMBER_LOOKUP(&obj);
        x.seek(16 + int64_t(row_bytes) * slots, text);
        std::pair<int32_t, int32_t> owner = {0, 0};
        double base = 0;
        if (nwp) {
            owner = beam_address(pi, obj);
            const ProjectMember* pm =
                owner.second ? Project_Find_Member(PI_BEAM, owner.first, owner.second) : nullptr;
            if (pm && pm->first < obj && b > from) along[size_t(b)] = along[size_t(b - 1)];
            base = (pm ? pm->offset : 0.0) + along[size_t(b)];
            along[size_t(b)] += dist(L.a, L.b);
        }
        auto station = [&](int32_t k) {
            return k > 0 ? float(dist(L.a, &m.xyz[3 * size_t(k - 1)])) : 0.0f;
        };
        for (size_t i = 0; i + 1 < c.size(); ++i)
            for (int e = 0; e < 2; ++e) {
                int32_t k = c[i + e];
                float st = station(k);
                if (nwp) {
                    uint32_t rec[250];
                    float at[7] = {float(base + st), 0, 0, 0, 0, 0, 0};
                    float half = float(base + 0.5 * (station(c[i]) + station(c[i + 1])));
                    Project_Check_Record(2, owner.first, owner.second, at, half, net.input_kind,
                                         rec);
                    nwp->put(slots, rec, "Schreiben der Stabnachweisparameter",
                             "Schreiben der Stabnachweisparameter");
                }
                x.word(-no, text);
                x.real(st, text);
                if (row_bytes == 32)
                    for (int v = 0; v < 6; ++v)
                        x.real(L.rec[2 + v], text);
                ++slots;
            }
    }
    if (nwp) nwp->close("Schreiben der Stabnachweisparameter");
    x.seek(16 + int64_t(row_bytes) * slots, text);
    x.word(0, text); // detail stations
    finish(x, written, slots, text);
    reset3(n, slots, 12, 12);
    return slots;
}

} // namespace

bool Uv_Result_Reset(const std::string& file, int32_t rows, int32_t columns) {
    plat::Remove_File(file);
    FILE* f = plat::Fopen(file, "wb");
    if (!f) return false;
    int32_t h[6] = {0, 0, rows, columns, rows * columns, 4024};
    unsigned char b[24];
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 4; ++j)
            b[4 * i + j] = static_cast<unsigned char>(uint32_t(h[i]) >> (8 * j));
    bool ok = std::fwrite(b, 1, 24, f) == 24;
    return std::fclose(f) == 0 && ok;
}

void Uv_Write_Check_Files(const Uv_Mesh& m) {
    // check type 5: the system as a whole
    {
        Xtr x(Uv_Ident_File("sys5.xtr"));
        for (int32_t v : {1, 1, 0, 0, -1})
            x.word(v);
        x.close("Schreiben der Systemergebnisparameter");
        reset3(5, 1, 9, 9);
    }
    // check type 4: the points of the project information
    const ProjectInfo& pi = Project_Info();
    {
        const char* text = "Schreiben der Punktergebnisparameter";
        Xtr x(Uv_Ident_File("sys4.xtr"));
        for (int i = 0; i < 4; ++i)
            x.word(0, text);
        int32_t nvp = int32_t(pi.points.size());
        for (const ProjectPoint* p : pi.points) {
            x.word(p ? -p->head.object : 0, text);
            for (int i = 0; i < 3; ++i)
                x.real(p && size_t(i) < p->values.r.size() ? float(p->values.r[size_t(i)]) : 0.0f,
                       text);
            for (int i = 6; i < 12; ++i)
                x.real(p && size_t(i) < p->values.r.size() ? float(p->values.r[size_t(i)]) : 0.0f,
                       text);
        }
        x.word(0, text);
        finish(x, nvp, nvp, text);
        reset3(4, nvp, 12, 12);
    }
    // check type 1: the nodes of the area positions in their position's plane
    {
        const char* text = "Schreiben der Knotenergebnisparameter";
        Xtr x(Uv_Ident_File("sys1.xtr"));
        for (int i = 0; i < 4; ++i)
            x.word(0, text);
        int32_t written = 0, nodes = 0;
        Check_Points nwp(Uv_Ident_File("nwp1.xtr"), Project_Check_Record_Size(1));
        for (int32_t p = 1; p <= int32_t(m.pos.size()); ++p) {
            const Uv_Mesh_Position& P = m.pos[size_t(p - 1)];
            ++written;
            nodes += P.node_count;
            std::pair<int32_t, int32_t> owner = position_address(pi, p);
            x.seek(16 + 12 * int64_t(P.first_node - 1), text);
            int32_t no = NODE_NUMBER_LOOKUP(&p);
            for (int32_t k = P.first_node; k < P.first_node + P.node_count; ++k) {
                const float* g = &m.xyz[3 * size_t(k - 1)];
                float l[2];
                for (int r = 0; r < 2; ++r)
                    l[r] = P.plane[3 * r] * g[0] + P.plane[3 * r + 1] * g[1] +
                           P.plane[3 * r + 2] * g[2] + P.plane[9 + r];
                x.word(-no, text);
                x.real(l[0], text);
                x.real(l[1], text);
                // the node's check-point record: plane point, thickness, region values (none
                // carried by the net: zeros)
                uint32_t rec[250];
                float at[7] = {
                    l[0], l[1], size_t(k) <= m.node_thick.size() ? m.node_thick[size_t(k - 1)] : 0,
                    0,    0,    0,
                    0};
                Project_Check_Record(1, owner.first, owner.second, at, 0, net.input_kind, rec);
                nwp.put(k - 1, rec, "Schreiben der Knotennachweisparameter",
                        "Schreiben der Knotennachweisparameter");
            }
        }
        nwp.close("Schreiben der Positionsnachweisparameter");
        x.seek(16 + 12 * int64_t(nodes), "Schreiben der Positionsergebnisparameter");
        x.word(0, text);
        finish(x, written, nodes, "Schreiben der Positionsnachweisparameter");
        reset3(1, nodes, 18, 40);
    }
    int32_t nstab = int32_t(m.lines.size());
    int32_t beams = nstab - m.lag, lines_end = nstab - m.lag2;
    line_rows(m, 1, beams, 2, 8, "Schreiben der Stabergebnisparameter");
    line_rows(m, beams + 1, lines_end, 3, 32, "Schreiben der Linienergebnisparameter");
    line_rows(m, lines_end + 1, nstab, 6, 32, "Schreiben der Gelenkergebnisparameter");
}

extern "C" void Clc_Report_Error(const char* operation) {
    OBJERR(operation, operation ? int(std::strlen(operation)) : 0);
}

extern "C" int32_t F_CLC_CREATE(const int32_t* counts) {
    static const int32_t fixed[6] = {12, 4, 4, 4, 0, 16};
    Clc_Set_Message(Clc_Report_Error);
    ClcGroupEntry t[6];
    for (int i = 0; i < 6; ++i)
        t[i] = {i + 1, counts[i], fixed[i], 0};
    return Clc_Create(6, t);
}

extern "C" void F_CLC_CLOSE(void) {
    Clc_Close();
}

void Uv_Write_Element_Data(const Uv_Mesh& m) {
    int32_t slots[3] = {0, 0, 0};
    int32_t nstab = int32_t(m.lines.size());
    for (int32_t b = 1; b <= nstab; ++b) {
        const Uv_Mesh_Line& L = m.lines[size_t(b - 1)];
        std::vector<int32_t> c = Uv_Nodes_Between(m, L.a, L.b, m.xyztol);
        int32_t n = int(L.rec[10] + 0.1f) == 1 || c.size() < 2 ? 1 : int32_t(c.size()) - 1;
        int kind = b <= nstab - m.lag ? 0 : b <= nstab - m.lag2 ? 1 : 2;
        slots[kind] += n;
    }
    int32_t counts[6] = {m.elements(), slots[0], slots[1], m.nkno, 1, slots[2]};
    if (!F_CLC_CREATE(counts)) Uv_Message(5100);
    Uv_Fill_Element_Data(m);
    F_CLC_CLOSE();
}
