// General data of the system description: block "ALLGEM" and the blocks "$STE", "BAUZU",
// "3DPLOT", "STAEBE" (count only) and "XYZTOL"; opens the description in both print lists and
// lays out the first lists of the work array.
#include <cmath>
#include <cstring>

#include "i0060.h"
#include "ipret.h"
#include "netcom.h"
#include "netinp.h"
#include "netload.h"
#include "netutil.h"
#include "runfiles.h"
#include "p1449.h"
#include "rtl.h"
#include "vemowin/core.h"

namespace {

bool read_reals(float* v, int n) {
    int64_t cnt = n;
    return units::Read(UV_IN, "*", {units::ref(v, cnt)}) == units::Ok;
}

// Counts the records of the block "STAEBE": headers of 0 or more followed by a data record whose
// first value is not 0; -999 and -998 are group markers, any other negative number ends the block.
int count_beams() {
    if (!Uv_Find_Block(UV_IN, "STAEBE", false, true)) return 0;
    int count = 0;
    for (;;) {
        std::string line;
        if (units::Read_Line(UV_IN, line) != units::Ok) Uv_Read_Failure("STAEBE");
        int32_t v = 0;
        if (units::Read_Internal(Uv_Pad(line, 4), "(I4)", {units::ref(v)}) != units::Ok)
            Uv_Read_Failure("STAEBE");
        if (v == -999 || v == -998) continue;
        if (v < 0) break;
        float first = 0;
        if (units::Read(UV_IN, "*", {units::ref(first)}) != units::Ok) Uv_Read_Failure("STAEBE");
        if (first == 0.0f) continue;
        units::Backspace(UV_IN);
        float vals[13];
        if (!read_reals(vals, 13)) Uv_Read_Failure("STAEBE");
        ++count;
    }
    return count;
}

} // namespace

extern "C" void NETI00(void) {
    // 1.
    net.default_size_factor = 100;
    net.bauzu = 0;
    net.subgrade = 0;
    net.load_mode_word = 0;
    // 2. subgrade modulus
    if (Uv_Find_Block(UV_IN, "$STE", false, true)) {
        float v = 0;
        if (read_reals(&v, 1)) net.subgrade = v;
    }
    // 3. construction-stage plane from three points
    if (Uv_Find_Block(UV_IN, "BAUZU", false, true)) {
        float p[9];
        if (read_reals(p, 9)) {
            net.bauzu = 1;
            float a[3], b[3];
            for (int i = 0; i < 3; ++i) {
                net.bauzu_p[i] = p[i];
                a[i] = p[3 + i] - p[i];
                b[i] = p[6 + i] - p[i];
            }
            net.bauzu_n[0] = a[1] * b[2] - a[2] * b[1];
            net.bauzu_n[1] = a[2] * b[0] - a[0] * b[2];
            net.bauzu_n[2] = a[0] * b[1] - a[1] * b[0];
        }
    }
    // 4. a cracked-state verification (type 48 or 98) splits the collectives
    {
        const int32_t unit = UV_IN;
        net.split_mode = NETLIN_SUB(&unit) == 1;
    }
    // 5.
    Uv_Find_Block(UV_IN, "ALLGEM", true, true);
    {
        std::string title;
        units::Read_Line(UV_IN, title);
    }
    // 6.
    Uv_Write_Line(UV_SYSOLI, "#CONTENTS");
    Uv_Write_Line(UV_SYSOLI, " Systembeschreibung");
    for (int i = 0; i < 3; ++i)
        Uv_Write_Line(UV_SYSOLI, "");
    Uv_Write_Line(UV_SYSOLI, "#SHOWTABLE");
    Uv_Write_Line(UV_SYSOLI, " 1 0 0");
    Uv_Write_Line(UV_SYSOLI, " Grunddaten");
    Uv_Write_Line(UV_SYSOLI, " 0 0 -1 50");
    Uv_Write_Line(UV_NETOLI, "#CONTENTS");
    Uv_Write_Line(UV_NETOLI, " Netzgenerierung");
    Uv_Write_Line(UV_NETOLI, "");
    Uv_Write_Line(UV_NETOLI, "");
    // 7. number of positions
    Uv_Token t = Uv_Next_Token();
    net.npos = t.kind == 1 ? t.ival : 0;
    if (net.npos > UV_MAXPOS) Uv_Message(2005, {net.npos, UV_MAXPOS});
    if (net.npos < 1) Uv_Message(2015);
    Uv_Write_Line(UV_SYSOLI, " System mit" + Uv_I(net.npos, 5) +
                                 " Fl\x84"
                                 "chenpositionen"); // Flächenpositionen
    // 8. calculation mode
    t = Uv_Next_Token();
    if (t.kind != 1) Uv_Message(2006, {t.kind});
    int m = t.ival;
    net.calc_mode = m;
    int r = m % 1000;
    if (net.split_mode) {
        net.calc_mode = m % 10 + 1010;
        units::Open_Spec spec;
        spec.file = Run_Result_Path(Uv_Base_File("UV.001").c_str(), Run_Check_None);
        spec.status = units::Status::Replace;
        units::Open(UV_MARKER, spec);
        units::Close(UV_MARKER);
    } else if (r > 2) {
        net.calc_mode = r + 1000;
    }
    if (r == 1 || r == 2) {
        Uv_Write_Line(UV_SYSOLI, " Linear-elastische Berechnung");
    } else if (r == 3) {
        Uv_Write_Line(UV_SYSOLI, " Berechnung mit Ausschlu\xE1 von Zugfedern"); // Ausschluß
    } else if (r == 4) {
        Uv_Write_Line(UV_SYSOLI, " Berechnung unter Verwendung des Steifezifferverfahrens");
        Uv_Write_Line(UV_SYSOLI, "     Steifeziffer:" + Uv_Fx(net.subgrade, 12, 0) + " kN/m2");
    } else if (r == 10) {
        // the iteration of the cracked reinforced-concrete plate
        Uv_Write_Line(UV_SYSOLI, " Berechnung nach Zustand II");
    } else {
        Uv_Write_Line(UV_SYSOLI, " Unbekannter Rechenmodus !!!");
    }
    if (net.calc_mode >= 1000) Uv_Write_Line(UV_SYSOLI, " Berechnung der Lastkollektive");
    // 9. load-case word
    t = Uv_Next_Token();
    if (t.kind != 1) Uv_Message(2007, {t.kind});
    if (t.ival == 0) Uv_Message(-2108);
    net.lc_word = t.ival;
    // 10. input system kind; the generator always works spatially
    t = Uv_Next_Token();
    // a real here is reported below (2008); only its whole part within the integers is kept
    int kind = t.kind == 1 ? t.ival
                           : (std::fabs(t.rval) < 2.0e9f ? static_cast<int>(t.rval) : -1);
    net.input_kind5 = kind == 5 ? 1 : 0;
    net.input_kind = kind == 2 ? 1 : kind;
    net.sys_kind = 5;
    net.flag3d = 1;
    if (t.kind == 1) {
        net.elem_width = 5;
        Uv_Write_Line(UV_SYSOLI, " Berechnung als 3D-Faltwerk");
    } else {
        Uv_Message(2008, {4});
    }
    // 11. element edge length; a length of 0 or below would divide every count by zero
    t = Uv_Next_Token();
    if ((t.kind != 1 && t.kind != 2) || !(t.rval > 0.0f)) {
        Uv_Message_Line(2009, Uv_F("#NO%5d", 2009) + Uv_E(t.rval, 10, 3) + Uv_E(net.elsize, 10, 3));
    }
    net.elsize = t.rval;
    net.node_tol = 0.05f * net.elsize;
    uv_run.xyztol = std::min(uv_run.xyztol, 0.05f * net.elsize);
    Uv_Write_Line(UV_SYSOLI, " Mittlere Elementkantenl\x84nge" + Uv_Fx(net.elsize, 6, 2) +
                                 " m"); // Elementkantenlänge
    // 12. nodal averaging
    t = Uv_Next_Token();
    net.averaging = 1;
    if (t.kind == 1)
        Uv_Write_Line(UV_SYSOLI, " Knotenweise Mittelung der Schnittgr\x94\xE1"
                                 "en"); // Schnittgrößen
    else
        Uv_Message(2010, {1});
    // 13. sign conventions
    Uv_Write_Line(UV_SYSOLI, "#END_OF_TEXT");
    Uv_Write_Line(UV_SYSOLI, "");
    Uv_Write_Line(UV_SYSOLI, "#SHOWTABLE");
    Uv_Write_Line(UV_SYSOLI, " 1 0 0");
    Uv_Write_Line(UV_SYSOLI,
                  std::string(" ") + (net.dynamic ? "Dynamische" : "Statische") + " Berechnung");
    Uv_Write_Line(UV_SYSOLI, "0 0 -1 80");
    Uv_Write_Line(UV_SYSOLI,
                  " X-Y-Z ist das rechtsh\x84ndige globale Koordinatensystem."); // rechtshändige
    Uv_Write_Line(UV_SYSOLI, " x-y-z ist das rechtsh\x84ndige lokale Positionskoordinatensystem.");
    Uv_Write_Line(UV_SYSOLI, " Bei 2D-Faltwerken ist x-y-z mit X-Y-Z identisch.");
    Uv_Write_Line(UV_SYSOLI, " e-f-g ist das rechtsh\x84ndige Lagerkoordinatensystem.");
    Uv_Write_Line(UV_SYSOLI,
                  " l-m-n ist das rechtsh\x84ndige Stabkoordinatensystem (l: Stabachse).");
    // 14. view of the 3D plots; their pages carry no axes (the axes of a projection would
    // mislead)
    net.plot_opt[0] = 1;
    float e3 = -1000000.0f;
    net.eye[0] = 0;
    net.eye[1] = 0;
    net.eye[2] = e3;
    for (int i = 0; i < 3; ++i) {
        net.ang[i] = 0;
        net.scl[i] = 1;
        net.off[i] = 0;
    }
    if (net.input_kind == 1) {
        net.ang[0] = -90;
        net.ang[1] = 90;
    } else if (net.input_kind == 3) {
        net.ang[1] = -90;
        net.scl[0] = -1;
        net.scl[1] = -1;
    } else {
        if (Uv_Find_Block(UV_IN, "3DPLOT", false, true)) {
            float* groups[4] = {net.eye, net.ang, net.scl, net.off};
            for (float* g : groups) {
                float v[3] = {0, 0, 0};
                if (units::Read(UV_IN, "(3f10.0)", {units::ref(v, 3)}) != units::Ok)
                    Uv_Read_Failure("3DPLOT");
                g[2] = v[0];
                g[0] = v[1];
                g[1] = v[2];
            }
        }
        net.eye[0] = -net.eye[0];
        net.ang[0] = -net.ang[0];
        net.scl[0] = -net.scl[0];
        net.off[0] = -net.off[0];
    }
    // 15. first lists of the work array
    net.var_thick = Uv_Alloc(6 * net.npos);
    net.nstab = count_beams();
    net.elem_family = 2;
    net.nfree = 6;
    int32_t nls = 12 * (net.npos + net.nstab);
    net.local_sys = Uv_Alloc(nls, 0);
    net.plane_eq = Uv_Alloc(4 * net.npos, 0);
    // Local systems and plane equations start zeroed: a first row (0, 0, 0) tells the boundary
    // reader that no system was given and that the plane is to be taken from the boundary.
    for (int32_t i = 0; i < nls; ++i)
        W(net.local_sys + i).r = 0.0f;
    for (int32_t i = 0; i < 4 * net.npos; ++i)
        W(net.plane_eq + i).r = 0.0f;
    for (int32_t i = 0; i < 6 * net.npos; ++i)
        W(net.var_thick + i).i = 0;
    // 16.
    Uv_Write_Line(UV_SYSOLI, " Lasten in positiven Koordinaten-Richtungen sind positiv.");
    Uv_Write_Line(UV_SYSOLI,
                  " Positive Momente erzeugen auf der Seite mit positiver z-Koordinate Zug.");
    if (net.bauzu == 1) {
        std::string s = " Bauzustand: (";
        s += Uv_Fx(net.bauzu_n[0], 6, 2) + "," + Uv_Fx(net.bauzu_n[1], 6, 2) + "," +
             Uv_Fx(net.bauzu_n[2], 6, 2);
        s += ") * { (X, Y, Z) - (";
        s += Uv_Fx(net.bauzu_p[0], 6, 2) + "," + Uv_Fx(net.bauzu_p[1], 6, 2) + "," +
             Uv_Fx(net.bauzu_p[2], 6, 2);
        s += ") } < 0";
        Uv_Write_Line(UV_SYSOLI, s);
    }
    Uv_Write_Line(UV_SYSOLI, "#END_OF_TEXT");
    // 17. the component's own include list replaces what was written so far
    net.default_size_factor = 100;
    std::string inc = Uv_Ident_File("_INC.OLI");
    if (plat::File_Exists(inc)) {
        std::string file = units::File_Of(UV_SYSOLI);
        units::Close(UV_SYSOLI);
        units::Open_Spec spec;
        spec.file = file;
        spec.status = units::Status::Replace;
        if (units::Open(UV_SYSOLI, spec) != units::Ok) Uv_Message(9997, {UV_SYSOLI});
        Uv_Write_Line(UV_SYSOLI, "");
        Uv_Write_Line(UV_SYSOLI, "");
        Uv_Write_Line(UV_SYSOLI, "#INCLUDE");
        Uv_Write_Line(UV_SYSOLI, inc);
        Uv_Write_Line(UV_SYSOLI, "");
        Uv_Write_Line(UV_SYSOLI, "#CONTENTS");
        Uv_Write_Line(UV_SYSOLI, " Systembeschreibung");
    }
    // 18. coordinate tolerance of the input, at most a tenth of the element size
    if (Uv_Find_Block(UV_IN, "XYZTOL", false, true)) {
        float v = 0;
        if (read_reals(&v, 1)) {
            uv_run.xyztol = v;
            float lim = 0.1f * net.elsize;
            if (v > lim) {
                Uv_Message_Line(-2062, Uv_I(-2062, 10).insert(0, "#NO") + Uv_Fx(v, 13, 3) +
                                           Uv_Fx(0.1, 13, 3) + Uv_Fx(net.elsize, 13, 3) +
                                           Uv_Fx(lim, 13, 3));
                uv_run.xyztol = lim;
            }
        }
    }
    // 19. scratch unit of the table rows
    Uv_Scratch_Open();
}
