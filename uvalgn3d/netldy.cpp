// Masses of a dynamic calculation on the net: masses of positions and beams, single masses at
// nodes or split onto the corners of the element that holds them, the tables and the total
// mass, and the excitation block ("FRSW" copied, "HARM" converted) behind the mass block.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "ipret.h"
#include "netcom.h"
#include "netinp.h"
#include "h89xlib/h89xx.h"
#include "h89xlib/o89xx.h"
#include "netload.h"
#include "netpl1.h"
#include "netplb.h"
#include "netutil.h"
#include "rtl.h"
#include "units/units.h"

namespace {

const char* mass_names[4] = {"", "Dichte \xCB        ", "Massenbelegung  ",
                             "Gesamtmasse     "}; // Dichte ρ
const int mass_code[4] = {0, 5, 1, 5};
// Units of the mass values by type: density, mass per area (per length at a beam), total mass.
const char* mass_unit[4] = {"", "t/m\xCE/3\xCEr", "t/m\xCE/2\xCEr", "t"};
const char* beam_mass_unit[4] = {"", "t/m\xCE/3\xCEr", "t/m", "t"};
float g_tot[3];
int32_t g_label = 0;

void sys(std::string_view line) {
    Uv_Write_Line(uv_load.unit, line);
}

void title3(const char* key) {
    sys("");
    sys("");
    sys("");
    sys(key);
}

void add_total(float m) {
    for (float& t : g_tot)
        t += m;
}

int32_t user_number(int32_t k) {
    int32_t u = NODE_NUMBER_LOOKUP(&k);
    return u != 0 ? u : k;
}

void mass_row(int32_t obj, int type, float a0, float m, const char* unit) {
    std::string row;
    units::Write_Internal(row, "(1x,I4,2X,A16,F8.2,34X,F10.3)",
                          {units::val(user_number(obj)), units::val(mass_names[type], 16),
                           units::val(a0), units::val(m)});
    Uv_Row(row);
    Uv_Note_Value_Unit(unit);
}

void beam_mass(int32_t o, int type, float a0) {
    Uv_Load_Net& m = uv_load_net;
    const Uv_Load_Beam& B = m.beam[size_t(o - int32_t(m.pos.size()) - 1)];
    double L = 0;
    for (int i = 0; i < 3; ++i) {
        double d = m.xyz[size_t(3 * (B.b - 1) + i)] - m.xyz[size_t(3 * (B.a - 1) + i)];
        L += d * d;
    }
    L = std::sqrt(L);
    if (type == 1 && B.section <= 0) {
        // without its cross-section a density gives no mass: say so rather than write none
        Uv_Row(" *** Stab" + Uv_I(user_number(o), 5) +
               ": Querschnittswert fehlt, Masse ignoriert ***");
        Uv_Load_Warning(-2033, "#NO-2033" + Uv_I(0, 10) + Uv_I(o, 10) + Uv_I(type, 10));
        return;
    }
    float ms = type == 1 ? float(a0 * B.section * L) : float(a0 * L);
    mass_row(o, type, a0, ms, beam_mass_unit[type]);
    float v[3] = {a0, a0, a0};
    Uv_Load_Write("(4I6,20F10.3)", o, -1, 0, mass_code[type], v, 3);
    add_total(ms);
    float a[3], b[3], mv[3] = {ms, ms, ms};
    for (int i = 0; i < 3; ++i) {
        a[i] = m.xyz[size_t(3 * (B.a - 1) + i)];
        b[i] = m.xyz[size_t(3 * (B.b - 1) + i)];
    }
    Uv_Beam_Load_Plot(a, b, o - int32_t(m.pos.size()), 3 * (type - 1) + 1, a0, mv);
}

} // namespace

extern "C" void NETLDY_HEAD(const int32_t* mode) {
    if (*mode == 1) {
        std::string closing;
        const std::string u = Uv_Value_Unit(&closing);
        if (!closing.empty()) Uv_Row(closing);
        Uv_Load_Table(" Beschreibung der Massenbelegung", " 1 1", 75,
                      {Uv_Head_Line({{4, "Pos."}, {15, "Massentyp"}, {30, "Wert-0"}, {36, "Kn-0"}, {44, "Wert-1"},
                                     {50, "Kn-1"}, {58, "Wert-2"}, {64, "Kn-2"}, {74, "result."}}),
                       Uv_Head_Line({{4, "-"}, {15, "-"}, {30, u}, {36, "-"}, {44, u}, {50, "-"}, {58, u},
                                     {64, "-"}, {74, "t"}})});
    } else
        Uv_Load_Table(" Beschreibung  der  Knotenmassen   ", " 1 1", 72,
                      {std::string(" Bez.     X      Y      Z      M-x     M-y     M-z") +
                           "     \xB0-x    \xB0-y    \xB0-z",
                       std::string("   -      m      m     m        t       t       t ") +
                           "      tm     tm     tm"});
}

extern "C" void NETLDY(void) {
    Uv_Load_Net& m = uv_load_net;
    Uv_Load_Append_Position(uv_load.unit);
    if (!Uv_Find_Block(UV_IN, "MASSEN", false, true)) return;
    g_tot[0] = g_tot[1] = g_tot[2] = 0;
    g_label = 0;
    // the mass plot with the outlines of the positions beneath
    Plot_Set_Title("Sys: Massenverteilung");
    int32_t page = 0, background = -6;
    O89XX(uv_run.base, "MA", &page, 6, 2);
    SYSTEM_PLOT_TITLES(&background);
    title3("LAST");
    int32_t npos = int32_t(m.pos.size()), nbeam = int32_t(m.beam.size());
    // part 1: masses of positions and beams
    for (;;) {
        int32_t g = 0, type = 0, q[3] = {};
        float a[3] = {};
        if (units::Read(UV_IN, "(2I5,3(F10.0,i5))",
                        {units::ref(g), units::ref(type), units::ref(a[0]), units::ref(q[0]),
                         units::ref(a[1]), units::ref(q[1]), units::ref(a[2]), units::ref(q[2])}) !=
            units::Ok)
            Uv_Read_Failure("MASSEN");
        if (g < 0) break;
        if (a[0] == 0) continue;
        int32_t lo = g, hi = g;
        if (g == 998) lo = 1, hi = npos;
        if (g == 999) lo = npos + 1, hi = npos + nbeam;
        bool bad_obj = (g != 998 && g != 999 && (g < 1 || g > npos + nbeam));
        if (bad_obj || type < 1 || type > 3) {
            Uv_Row(" *** Masse an Objekt" + Uv_I(g, 5) + " Typ" + Uv_I(type, 3) + " ignoriert ***");
            Uv_Load_Warning(-2033, "#NO-2033" + Uv_I(0, 10) + Uv_I(g, 10) + Uv_I(type, 10));
            continue;
        }
        for (int32_t k = lo; k <= hi; ++k) {
            if (k > npos) {
                if (type == 3) {
                    Uv_Row(" *** Gesamtmasse an Stab" + Uv_I(k, 5) + " ignoriert ***");
                    Uv_Load_Warning(-2033, "#NO-2033" + Uv_I(0, 10) + Uv_I(k, 10) + Uv_I(type, 10));
                    continue;
                }
                beam_mass(k, type, a[0]);
                continue;
            }
            const Uv_Load_Position& P = m.pos[size_t(k - 1)];
            float ms = 0;
            if (q[0] == 0) {
                float val = a[0];
                if (type == 1)
                    ms = float(a[0] * P.vol);
                else if (type == 2)
                    ms = float(a[0] * P.area);
                else {
                    // a total mass goes to the calculation as the density that gives it
                    ms = a[0];
                    val = P.vol > 0 ? float(a[0] / P.vol) : 0;
                }
                mass_row(k, type, a[0], ms, mass_unit[type]);
                float v[3] = {val, val, val};
                Uv_Load_Write("(4I6,20F10.3)", k, -1, 0, mass_code[type], v, 3);
            } else {
                float pts[3][3];
                bool ok = type != 3;
                for (int i = 0; i < 3 && ok; ++i) {
                    int32_t ix = Uv_Load_Point_Index(m, q[i]);
                    if (ix < 0) {
                        ok = false;
                        break;
                    }
                    Uv_Load_To_Plane(m, k, &m.pt_xyz[size_t(3 * ix)], pts[i]);
                    pts[i][2] = a[i];
                }
                double x1 = pts[1][0] - pts[0][0], y1 = pts[1][1] - pts[0][1],
                       w1 = pts[1][2] - pts[0][2];
                double x2 = pts[2][0] - pts[0][0], y2 = pts[2][1] - pts[0][1],
                       w2 = pts[2][2] - pts[0][2];
                double d = x1 * y2 - x2 * y1;
                if (!ok || std::fabs(d) < 1e-12) {
                    Uv_Row(" *** Massenverteilung an Position" + Uv_I(k, 5) +
                           " nicht bestimmbar ***");
                    Uv_Load_Warning(-2034, "#NO-2034" + Uv_I(0, 10) + Uv_I(q[0], 10) +
                                               Uv_I(q[1], 10) + Uv_I(q[2], 10));
                    continue;
                }
                double fx = (w1 * y2 - w2 * y1) / d, fy = (x1 * w2 - x2 * w1) / d;
                double f0 = pts[0][2] - fx * pts[0][0] - fy * pts[0][1];
                for (int32_t e = P.first; e < P.first + P.nel; ++e) {
                    const Uv_Load_Element& E = m.elem[size_t(e - 1)];
                    float v[12];
                    double mean = 0;
                    for (int i = 0; i < E.n; ++i) {
                        float xy[2];
                        Uv_Load_To_Plane(m, k, &m.xyz[size_t(3 * (E.c[i] - 1))], xy);
                        float val = float(f0 + fx * xy[0] + fy * xy[1]);
                        v[3 * i] = v[3 * i + 1] = v[3 * i + 2] = val;
                        mean += val;
                    }
                    if (E.n > 0) mean /= E.n;
                    // a density varies over the volume, a mass per area over the area
                    ms += float((type == 1 ? E.vol : E.area) * mean);
                    Uv_Load_Write("(4I6,20F10.3)", k, e, 0, mass_code[type], v, 3 * E.n);
                }
                std::string row;
                units::Write_Internal(row, "(1x,I4,2X,A16,3(F8.2,i6),F10.3)",
                                      {units::val(user_number(k)), units::val(mass_names[type], 16),
                                       units::val(a[0]), units::val(q[0]), units::val(a[1]),
                                       units::val(q[1]), units::val(a[2]), units::val(q[2]),
                                       units::val(ms)});
                Uv_Row(row);
                Uv_Note_Value_Unit(mass_unit[type]);
            }
            add_total(ms);
            // the position hatched in the mass plot, with its legend entry
            Uv_Load_Plot_Position(k);
            plot_legend.kind = 6.1f;
            plot_legend.entry = float(k) + 0.1f;
            plot_legend.value = float(type);
            plot_legend.single = q[0] == 0 ? a[0] : 1e9f;
            for (int c = 0; c < 5; ++c)
                plot_legend.start[c] = c < 3 ? ms : 0.0f;
            PLOT_LEGEND_LINE();
        }
    }
    if (net.scratch_lines > 0) {
        int32_t one = 1;
        NETLDY_HEAD(&one);
    }
    // part 2: single masses
    for (;;) {
        int32_t P = 0;
        float x[3] = {}, ms[6] = {};
        if (units::Read(UV_IN, "(I5,10F10.0)",
                        {units::ref(P), units::ref(x, 3), units::ref(ms, 6)}) != units::Ok)
            Uv_Read_Failure("MASSEN");
        if (P < 0) break;
        if (x[0] == 0 && x[1] == 0 && x[2] == 0) {
            int32_t ix = Uv_Load_Point_Index(m, P);
            if (ix < 0) {
                Uv_Row(" *** Punkt" + Uv_I(P, 5) + " nicht definiert, Einzelmasse ignoriert ***");
                Uv_Load_Warning(-2034, "#NO-2034" + Uv_I(0, 10) + Uv_I(P, 10));
                continue;
            }
            std::memcpy(x, &m.pt_xyz[size_t(3 * ix)], sizeof x);
        }
        int32_t node = Uv_Load_Node_At(m, x);
        if (node > 0) {
            Uv_Load_Write("(4I6,9F10.3)", 0, node, 0, 10, ms, 6);
        } else {
            int32_t pos = 0;
            float w[4];
            int32_t e = Uv_Load_Find_Element(m, x, &pos, w);
            if (e == 0) {
                std::string l;
                units::Write_Internal(l, "('#NO',i5,3f10.2)",
                                      {units::val(int32_t(-2023)), units::val(x, 3)});
                Uv_Load_Warning(-2023, l);
                continue;
            }
            Uv_Row(" Bei Knoten " + Uv_I(P, 5) + " kein Netzknoten (Einzelmasse wird verteilt)");
            const Uv_Load_Element& E = m.elem[size_t(e - 1)];
            for (int i = 0; i < E.n; ++i) {
                if (w[i] < 0) continue;
                float v[6];
                for (int c = 0; c < 6; ++c)
                    v[c] = w[i] * ms[c];
                Uv_Load_Write("(4I6,9F10.3)", 0, E.c[i], 0, 10, v, 6);
            }
        }
        ++g_label;
        char lab[8];
        std::snprintf(lab, sizeof lab, "M%03d", g_label % 1000);
        std::string row;
        units::Write_Internal(row, "(1X,4A1,1x,3f7.2,3F8.2,3f7.1)",
                              {units::val(lab, 4), units::val(x, 3), units::val(ms, 6)});
        Uv_Row(row);
        for (int c = 0; c < 3; ++c)
            g_tot[c] += ms[c];
        Uv_Mass_Point_Plot(x, lab, ms);
    }
    if (net.scratch_lines > 0) {
        int32_t two = 2;
        NETLDY_HEAD(&two);
    }
    Uv_Write_Line(UV_SYSOLI, "");
    Uv_Write_Line(UV_SYSOLI, "");
    Uv_Write_Line(UV_SYSOLI, "#SHOWTABLE");
    Uv_Write_Line(UV_SYSOLI, " 1 0 0");
    Uv_Write_Line(UV_SYSOLI, " Gesamtmasse  X-Y-Z:" + Uv_Fx(g_tot[0], 9, 1) +
                                 Uv_Fx(g_tot[1], 9, 1) + Uv_Fx(g_tot[2], 9, 1) + "  t");
    Uv_Write_Line(UV_SYSOLI, " 0 0 0 0");
    PLOT_FLUSH();
    sys("   -1");
    // excitation
    if (Uv_Find_Block(UV_IN, "FRSW", false, true)) {
        title3("FRSW");
        std::string line;
        while (units::Read_Line(UV_IN, line) == units::Ok) {
            if (line.rfind("-1", 0) == 0) break;
            sys(Uv_Pad(line, 200));
        }
        units::Write(uv_load.unit, "*", {units::val(std::string_view("-1 /"))});
        return;
    }
    if (!Uv_Find_Block(UV_IN, "HARM", false, true)) return;
    int32_t f = Uv_Find_Block(UV_IN, "$REC", false, true)
                    ? 1
                    : (Uv_Find_Block(UV_IN, "$DRE", false, true) ? 2 : 0);
    Uv_Find_Block(UV_IN, "HARM", false, true);
    title3("HARM");
    units::Write(uv_load.unit, "(I5,10F10.4)", {units::val(f)});
    for (;;) {
        int32_t i[3] = {};
        float a = 0;
        if (units::Read(UV_IN, "(3i5,f10.0)", {units::ref(i, 3), units::ref(a)}) != units::Ok)
            Uv_Read_Failure("HARM");
        if (i[0] < 0) break;
        units::Write(uv_load.unit, "(3i5,f10.5)", {units::val(i, 3), units::val(a * 0.01f)});
    }
    units::Write(uv_load.unit, "*", {units::val(std::string_view("-1 /"))});
    float r = 0;
    if (units::Read(UV_IN, "*", {units::ref(r)}) != units::Ok) Uv_Read_Failure("HARM");
    units::Write(uv_load.unit, "(f10.4)", {units::val(r)});
    for (;;) {
        int32_t P = 0;
        float v[6] = {};
        if (units::Read(UV_IN, "(I5,10F10.0)", {units::ref(P), units::ref(v, 6)}) != units::Ok)
            Uv_Read_Failure("HARM");
        if (P < 0) break;
        int32_t ix = Uv_Load_Point_Index(m, P);
        int32_t node = ix >= 0 ? Uv_Load_Node_At(m, &m.pt_xyz[size_t(3 * ix)]) : 0;
        if (node == 0) {
            float xyz[3] = {0, 0, 0};
            if (ix >= 0) std::memcpy(xyz, &m.pt_xyz[size_t(3 * ix)], sizeof xyz);
            std::string l;
            units::Write_Internal(l, "('#NO',i5,3f10.2)",
                                  {units::val(int32_t(-2027)), units::val(xyz, 3)});
            Uv_Load_Warning(-2027, l);
            continue;
        }
        units::Write(uv_load.unit, "(I5,10F10.4)", {units::val(node), units::val(v, 6)});
    }
    units::Write(uv_load.unit, "*", {units::val(std::string_view("-1 /"))});
}
