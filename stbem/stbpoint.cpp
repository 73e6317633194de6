// Design data of member and plate points beside their check parameters.
#include "stbpoint.h"

#include "nwphook.h"
#include "stbmat.h"
#include "vemoextr/results/nwprint.h"

#include <algorithm>
#include <cmath>

namespace {
Replacement_Rectangle replacement{};
Polygon_Reinforcement_Groups polygonGroups{};
Member_Fire_Settings fireSettings{};

struct Point_Record {
    int32_t* header = nullptr;
    float* reals = nullptr;
    char* name = nullptr;
    bool Read(int point) {
        return Call_Nwp_Read_Hook(point, &header, &reals, &name) && header && reals;
    }
};

// Concrete area and basic reinforcement of a member record of section shape 1 to 4 and member
// kind 0 to 4; false for another record.
bool Member_Basic_Values(const Point_Record& r, double v[6]) {
    const int shape = r.header[5], arrangement = r.header[7];
    if (r.header[0] != 3 || shape < 1 || shape > 4 || arrangement < 0 || arrangement > 4)
        return false;
    const float* f = r.reals;
    const double b = f[1];
    v[0] = Member_Section_Area(shape, f);
    if (shape == 4) {
        v[1] = f[46];
        v[2] = b >= 0.001 ? f[48] : 0.0;
        v[3] = v[4] = 0.0;
    } else if (arrangement == 0 || arrangement == 1 || arrangement == 3) {
        v[1] = v[2] = f[48] / 2.0;
        v[3] = v[4] = f[46] / 2.0;
    } else {
        v[1] = f[47];
        v[2] = f[48];
        v[3] = f[46];
        v[4] = f[45];
    }
    v[5] = f[180];
    return true;
}

void Copy_Count(const double* v, double* out, int count) {
    for (int i = 0; i < std::min(count, 6); ++i) out[i] = v[i];
}
} // namespace

Replacement_Rectangle& Replacement_Rectangle_Record(void) { return replacement; }
Polygon_Reinforcement_Groups& Polygon_Reinforcement_Record(void) { return polygonGroups; }
Member_Fire_Settings& Member_Fire_Record(void) { return fireSettings; }

void Load_Member_Fire_Settings(const float* reals, bool en) {
    Member_Fire_Settings& fs = fireSettings;
    if (!reals) return;
    const float* v = reals + (en ? 224 : 219);
    const int packed = std::max(0, int(std::lround(v[0]))), timing = std::max(0, int(std::lround(v[1])));
    // The member's own fire request, the switch of its design options: a member switched off,
    // or a record that carries no fire settings, takes no part in the fire verifications.
    fs.fireDesign = packed % 10 != 0 ? 1 : 0;
    fs.aggregate = packed / 10 % 10;
    fs.steel = packed / 100 % 10;
    fs.conductivity = packed / 1000 % 10;
    fs.resistanceClass = std::min(5, packed / 10000 % 10);
    fs.zones = packed / 100000;
    fs.duration = timing % 1000;
    fs.sides = timing / 1000 & 15;
    fs.moisture = v[2];
    fs.l0fi = v[3];
    fs.thetaCrit = v[4];
    if (!(fs.density > 0)) fs.density = 2300;
}

double Member_Section_Area(int shape, const float* f) {
    const double a = f[0], b = f[1];
    switch (shape) {
    case 1: return a * b * 0.0001;
    case 2: return ((b - f[3]) * f[2] + a * f[3]) * 0.0001;
    case 3: return (double(f[3]) * f[2] + double(f[4]) * f[5] + a * b) * 0.0001;
    case 4: return (a * a - b * b) * M_PI * 0.0001;
    default: return 0.0;
    }
}

double Member_Point_Area(int point) {
    Point_Record r;
    return r.Read(point) && r.header[0] == 3 ? Member_Section_Area(r.header[5], r.reals) : 0.0;
}

int Get_Point_Param_Value(int point, double* out, int count) {
    if (!out) return 0;
    double v[6] = {0, 0, 0, 0, 0, 0};
    Point_Record r;
    const bool valid = r.Read(point) && Member_Basic_Values(r, v);
    if (!valid) std::fill(v, v + 6, 0.0);
    Copy_Count(v, out, count);
    return valid ? 1 : 0;
}

int Get_Point_State_Design(int point, double* out, int n) {
    if (!out || n < 6) return 0;
    double s[12] = {};
    Get_Point_State(point, s, 12);
    double p[6] = {0, 0, 0, 0, 0, 0};
    Point_Record r;
    if (r.Read(point) && Member_Basic_Values(r, p)) {
        out[0] = std::max(s[4], p[1]);
        out[1] = std::max(s[5], p[2]);
        out[2] = std::max(s[6], p[3]);
        out[3] = std::max(s[7], p[4]);
        out[4] = s[9];
        out[5] = std::max(s[10], p[5]);
    } else {
        const double v[6] = {s[4], s[5], s[6], s[7], s[9], s[10]};
        std::copy(v, v + 6, out);
    }
    return 1;
}

int Get_Plate_Point_Params(int point, double* out, int count) {
    if (!out) return 0;
    double v[6] = {0, 0, 0, 0, 0, 0};
    Point_Record r;
    const bool valid = r.Read(point) && r.header[0] == 3;
    if (valid) {
        v[0] = r.reals[0] * 0.01;
        for (int i = 0; i < 4; ++i) v[1 + i] = r.reals[15 + i];
        v[5] = r.reals[87];
    }
    if (count >= 1 && count <= 6) Copy_Count(v, out, count);
    return valid ? 1 : 0;
}

int Get_Plate_Point_State(int point, double* out) {
    if (!out) return 0;
    double s[14] = {}, p[6];
    Get_Point_State(point, s, 14);
    Get_Plate_Point_Params(point, p, 6);
    const int stateAt[5] = {4, 5, 6, 7, 9};
    for (int i = 0; i < 5; ++i) out[i] = std::max(s[stateAt[i]], p[1 + i]);
    return 1;
}

FILE* Open_Point_Design_Print(int point) {
    Write_Point_Heading(point, nullptr);
    return Get_Point_Print_Stream();
}

void Print_Design_Factors(FILE* f, const char* indent, const Material_Set& m, int situation, bool tensile) {
    if (!f) return;
    const char* text = situation == 1   ? "au\xE1" "ergew\x94hnliche " // außergewöhnliche
                       : situation == 2 ? "Erdbeben-"
                                        : "st\x84ndige/vor\x81" "bergehende "; // ständige/vorübergehende
    std::fprintf(f, "%sMaterialsicherheitsbeiwerte:  \xC0\xCE\\c\xCEr = %.2f,  \xC0\xCE\\s\xCEr = %.2f  (%sBemessungssituation)\n",
                 indent, m.gamma_c, m.gamma_s, text);
    const Concrete_Material* k = m.concretes && m.concreteCount > 0 ? m.concretes : nullptr;
    const Steel_Material* s = m.steels && m.steelCount > 0 ? m.steels : nullptr;
    std::fprintf(f, "%sBemessungsfestigkeiten:  Beton f\xCE\\cd\xCEr = %.1f MN/m\xCE/2\xCEr (\xBA\xCE\\cc\xCEr = %.2f),  "
                    "Betonstahl f\xCE\\yd\xCEr = %.1f MN/m\xCE/2\xCEr",
                 indent, k ? k->fcd : 0.0, k ? k->alpha_cc : 0.0, s ? s->fyd : 0.0);
    if (tensile) std::fprintf(f, "  f\xCE\\td\xCEr = %.1f MN/m\xCE/2\xCEr", s ? s->ftd : 0.0);
    std::fputc('\n', f);
}
