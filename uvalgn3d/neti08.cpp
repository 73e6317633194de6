// Materials of the positions ("MATERI") and the local regions: thickenings ("ORTVER"), bedding
// ("ORTBET") and regions with four values ("ORTBEW"), with their tables.
#include <cmath>
#include <string>

#include "i0060.h"
#include "ipret.h"
#include "netcom.h"
#include "netgeo.h"
#include "netinp.h"
#include "netutil.h"
#include "p1449.h"
#include "rtl.h"

namespace {

const char* kEnd = "\xCE"
                   "r";

struct Region_Record {
    int32_t ip = 0;
    float v[8] = {};
};

bool read_region(Region_Record& r) {
    r = Region_Record{};
    return units::Read(UV_IN, "(I5,8F10.0)", {units::ref(r.ip), units::ref(r.v, 8)}) == units::Ok;
}

void room(int64_t last_word) {
    if (last_word > uv_mem.last) Uv_Message(9993, {4 * last_word, uv_mem.iend});
}

// Global coordinates of input point number n; a region around an unknown point is an input error.
void point_xyz(int32_t n, float* p) {
    int32_t i = Uv_Point_Index(n);
    if (i < 0) Uv_Message(2021, {TABLE_LOOKUP_ID(&n), 0});
    Uv_Point(i, p);
}

void regions(int block) {
    static const char* keys[3] = {"ORTVER", "ORTBET", "ORTBEW"};
    const int nval = block == 2 ? 4 : 1;
    int32_t start = Uv_Next_Free();
    net.region_start[block] = start;
    net.region_count[block] = 0;
    SKIP_INPUT_RECORD();
    if (!Uv_Find_Block(UV_IN, keys[block], false, true)) return;
    int64_t w = start;
    int count = 0;
    const bool thick = block == 0;
    auto value_text = [&](float v) {
        return thick ? "m, Dicke:" + Uv_Fx(v, 7, 3) + "m"
                     : "m, Modul:" + Uv_Fx(v, 10, 2) + " kN/m^3";
    };
    auto put_point = [&](float x, float y, float z) {
        room(w + 2);
        W(w++).r = x;
        W(w++).r = y;
        W(w++).r = z;
    };
    Region_Record r;
    for (;;) {
        if (!read_region(r)) Uv_Read_Failure(keys[block]);
        if (r.ip < 0) break;
        if (r.ip > 0 && r.v[1] == 0.0f) {
            // circle of 18 points around the input point
            float c[3];
            point_xyz(r.ip, c);
            if (block < 2) {
                Uv_Row(" Kreis    um Punkt" + Uv_I(r.ip, kPointField));
                Uv_Row("          R:" + Uv_Fx(r.v[0], 6, 2) + value_text(r.v[3]));
            }
            room(w + nval);
            W(w++).r = 19.1f;
            for (int k = 0; k < nval; ++k)
                W(w++).r = r.v[3 + k];
            double rad = 0.5 * r.v[0], a = 0.34904447;
            for (int i = 0; i < 18; ++i)
                put_point(static_cast<float>(c[0] + rad * std::cos(i * a)),
                          static_cast<float>(c[1] + rad * std::sin(i * a)), c[2]);
            put_point(static_cast<float>(c[0] + rad), c[1], c[2]);
            ++count;
            continue;
        }
        if (r.ip > 0) {
            // rectangle B x H turned by Phi around the input point
            float c[3];
            point_xyz(r.ip, c);
            if (block < 2) {
                Uv_Row(" Rechteck um Punkt" + Uv_I(r.ip, kPointField));
                Uv_Row("          B:" + Uv_Fx(r.v[0], 6, 2) + "m, H:" + Uv_Fx(r.v[1], 6, 2) +
                       "m, Phi:" + Uv_Fx(r.v[2], 6, 2) + "\xF8" +
                       (thick ? ", Dicke:" + Uv_Fx(r.v[3], 7, 3) + "m"
                              : ", Modul:" + Uv_Fx(r.v[3], 10, 2) + " kN/m^3"));
            }
            room(w + nval + 16);
            W(w++).r = 5.1f;
            for (int k = 0; k < nval; ++k)
                W(w++).r = r.v[3 + k];
            // corners as pairs behind the record, then spread to triples with the centre's z
            int32_t ix = static_cast<int32_t>(w + 5), iy = 0, five = 5;
            RECTANGLE_CORNERS(&ix, &iy, &c[0], &c[1], &r.v[0], &r.v[1], &r.v[2], &five);
            float xy[10];
            for (int k = 0; k < 10; ++k)
                xy[k] = W(ix + k).r;
            for (int k = 0; k < 5; ++k)
                put_point(xy[2 * k], xy[2 * k + 1], c[2]);
            ++count;
            continue;
        }
        // polygon: point records up to the next record with a number of 0 or below
        bool add = block == 2 || r.v[0] > 0.5f;
        int64_t head = w;
        room(w + nval);
        W(w++).r = 0.0f;
        for (int k = 0; k < nval; ++k)
            W(w++).r = 0.0f;
        int n = 0;
        float first[3] = {0, 0, 0};
        bool end_of_block = false;
        for (;;) {
            Region_Record q;
            if (!read_region(q)) Uv_Read_Failure(keys[block]);
            if (q.ip <= 0) {
                end_of_block = q.ip < 0;
                if (!end_of_block) units::Backspace(UV_IN); // starts the next polygon
                break;
            }
            if (block < 2) {
                if (q.v[2] != 0.0f) W(head + 1).r = q.v[2];
            } else {
                for (int k = 0; k < 4; ++k)
                    W(head + 1 + k).r = q.v[2 + k];
            }
            float p[3];
            bool by_number = q.v[0] == 0.0f && q.v[1] == 0.0f;
            if (by_number) {
                point_xyz(q.ip, p);
            } else {
                p[0] = q.v[0];
                p[1] = q.v[1];
                p[2] = 0.0f;
            }
            if (n == 0) {
                first[0] = p[0];
                first[1] = p[1];
                first[2] = p[2];
                if (block < 2) {
                    Uv_Row(thick ? " Polygon  Punkt   X      Y      Z     Dicke"
                                 : " Polygon  Punkt   X      Y      Z      Modul");
                    Uv_Row(thick ? "            -     m      m      m       m  "
                                 : "            -     m      m      m     kN/m^3");
                }
            }
            put_point(p[0], p[1], p[2]);
            ++n;
            if (block < 2) {
                std::string val = thick ? Uv_Fx(W(head + 1).r, 8, 3) : Uv_Fx(W(head + 1).r, 10, 2);
                std::string xyz = Uv_Fx(p[0], 7, 2) + Uv_Fx(p[1], 7, 2) + Uv_Fx(p[2], 7, 2);
                Uv_Row(by_number ? std::string(9, ' ') + Uv_I(q.ip, 5) + xyz + val
                                 : std::string(14, ' ') + xyz + val);
            }
        }
        if (n == 0) {
            // a start record without points (the record that closed the polygon before): no region
            w = head;
            if (end_of_block) break;
            continue;
        }
        // Closed with the first point again; a polygon still open at the end of the block is
        // closed the same way, since its points were all given.
        put_point(first[0], first[1], first[2]);
        float word1 = static_cast<float>(n + 1) + 0.1f;
        W(head).r = add ? -word1 : word1;
        ++count;
        if (end_of_block) break;
    }
    net.region_count[block] = count;
    if (net.scratch_lines != 0 && block < 2) {
        int32_t mode = block + 2;
        NETI08_HEAD(&mode);
    }
    Uv_Release(static_cast<int32_t>(w));
}

} // namespace

extern "C" void NETI08_HEAD(const int32_t* mode) {
    Uv_Write_Line(UV_SYSOLI, "");
    Uv_Write_Line(UV_SYSOLI, "");
    Uv_Write_Line(UV_SYSOLI, "#SHOWTABLE");
    Uv_Write_Line(UV_SYSOLI, " 1 0 0");
    if (*mode == 1 || *mode == -1) {
        Uv_Write_Line(UV_SYSOLI, " Materialeigenschaften der Fl\x84"
                                 "chentr\x84"
                                 "ger"); // Flächenträger
        Uv_Write_Line(UV_SYSOLI, " 1 1" + Uv_I(net.scratch_lines, 7) + Uv_I(-1, 3) + " 1");
        Uv_Write_Line(UV_SYSOLI, " 5.5");
        std::string h1 = " Pos.     E-Modul    \xE6     \xE0\xCE\\T" + std::string(kEnd) +
                         "       k\xCE\\s" + kEnd;
        std::string h2 =
            std::string("   -       kN/m\xCE/2") + kEnd + "     -    1/K      kN/m\xCE/3" + kEnd;
        if (*mode == 1) {
            Uv_Write_Line(UV_SYSOLI, h1 + "   d0     Kn0   d1     Kn1   d2     Kn2");
            Uv_Write_Line(UV_SYSOLI, h2 + "    m      -     m      -     m      - ");
        } else {
            Uv_Write_Line(UV_SYSOLI, h1 + "       d");
            Uv_Write_Line(UV_SYSOLI, h2 + "     m");
        }
        Uv_Copy_Scratch_Rows(false);
        Uv_Write_Line(UV_SYSOLI, "#END_OF_TEXT");
        return;
    }
    Uv_Write_Line(UV_SYSOLI, *mode == 2 ? " \x94rtliche Verst\x84rkungen"
                                        : " \x94rtliche Bettung"); // örtliche Verstärkungen
    Uv_Write_Line(UV_SYSOLI, " 0 0" + Uv_I(net.scratch_lines, 7) + Uv_I(80, 3));
    Uv_Copy_Scratch_Rows(true);
}

namespace {

// A material value that no plate or wall can have (modulus or thickness not above 0, Poisson's
// ratio outside -1 ... 0.5) ends the run with 2080: the position, the value's place in the
// record (1 thickness, 2 modulus, 3 Poisson's ratio, 6 ... 8 the thicknesses at points) and
// the value; the record it was read from follows, since a value in the wrong place (a decimal
// comma splits a number in two) shows only there.
void implausible_material(int32_t user, int32_t field, float value) {
    Uv_Message_Record(2080, Uv_F("#NO%5d%10d%10d", 2080, user, field) + Uv_E(value, 12, 4),
                      Uv_Trim(P1449_Buffer()));
}

} // namespace

extern "C" void NETI08(void) {
    net.var_thick_flag = -1;
    SKIP_INPUT_RECORD();
    Uv_Find_Block(UV_IN, "MATERI", false, true);
    for (int p = 1; p <= net.npos; ++p)
        for (int k = 0; k < 6; ++k)
            W(net.var_thick + 6 * int64_t(p - 1) + k).i = 0;
    for (int p = 1; p <= net.npos; ++p) {
        float v[5];
        for (float& x : v)
            x = Uv_Next_Real();
        float d = v[0];
        int32_t user = NODE_NUMBER_LOOKUP(&p);
        if (!(v[1] > 0)) implausible_material(user, 2, v[1]);
        if (!(v[2] > -1 && v[2] < 0.5f)) implausible_material(user, 3, v[2]);
        net.mat[0][p] = std::fabs(d);
        for (int k = 1; k < 5; ++k)
            net.mat[k][p] = v[k];
        std::string row = " \xCE"
                          "b" +
                          Uv_I(user, 4) + kEnd + "  " + Uv_E(v[1], 10, 3) + Uv_Fx(v[2], 6, 2) +
                          Uv_E(v[3], 9, 2) + Uv_E(v[4], 9, 2);
        if (d != 0.0f) {
            row += Uv_Fx(std::fabs(d), 7, 3);
        } else {
            int64_t vt = net.var_thick + 6 * int64_t(p - 1);
            for (int k = 0; k < 3; ++k) {
                const int32_t point = Uv_Next_Int();
                const float th = Uv_Next_Real();
                if (!(th > 0)) implausible_material(user, 6 + k, th);
                W(vt + 2 * k).r = th;
                W(vt + 2 * k + 1).i = point;
                row += Uv_Fx(th, 7, 3) + Uv_I(point, kPointField);
            }
            net.var_thick_flag = 1;
        }
        Uv_Row(row);
    }
    if (net.scratch_lines != 0) NETI08_HEAD(&net.var_thick_flag);
    SKIP_INPUT_RECORD();
    for (int b = 0; b < 3; ++b)
        regions(b);
}
