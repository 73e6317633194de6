#include "vemoextr/annex/nadec0.h"

#include "vemoextr/annex/nadfile.h" // Find_NAD_Block_Line
#include "vemoextr/annex/nadtext.h"

#include <cstring>

namespace {

// First real (numbered from 1) of each group.
constexpr int kBuildingPartial = 1; // 4 situations x 7 rows x (sup, inf)
constexpr int kBuildingPsi = 57;    // 12 rows x (psi0, psi1, psi2, psi2E)
constexpr int kBridgePartial = 105; // 4 situations x 15 rows x (sup, inf)
constexpr int kRoadPsi = 225;       // 14 rows x 3
constexpr int kFootPsi = 267;       // 7 rows x 3
constexpr int kRailPsi = 288;       // 31 rows x 3
constexpr int kFactorA = 381;       // 3
constexpr int kBuildingPsiRows = 12;
constexpr int kBridgeRows = 15;

struct Pair {
    double sup, inf;
};
struct Triple {
    double psi0, psi1, psi2;
};

// Buildings, partial factors per row: persistent, accidental, seismic, serviceability.
// ständige Lasten, veränderliche Lasten, Flüssigkeitsdruck/Maschinenlasten, Zwang,
// Vorspannung, außergewöhnliche Einwirkungen, Erdbeben.
const Pair kBuildingPartialDefaults[4][7] = {
    {{1.35, 1.00}, {1.50, 0}, {1.35, 0}, {1.00, 0}, {1.00, 1.00}, {0, 0}, {0, 0}},
    {{1.00, 1.00}, {1.00, 0}, {1.00, 0}, {1.00, 0}, {1.00, 1.00}, {1.00, 1.00}, {0, 0}},
    {{1.00, 1.00}, {1.00, 0}, {1.00, 0}, {1.00, 0}, {1.00, 1.00}, {0, 0}, {1.00, 1.00}},
    {{1.00, 1.00}, {1.00, 0}, {1.00, 0}, {1.00, 0}, {1.00, 1.00}, {0, 0}, {0, 0}},
};

// Buildings, psi0, psi1, psi2, psi2E: categories A/B, C/D, E, F, G, H, snow up to and above
// 1000 m, wind, temperature, settlements, other actions.
const double kBuildingPsiDefaults[kBuildingPsiRows][4] = {
    {0.7, 0.5, 0.3, 0.3}, {0.7, 0.7, 0.6, 0.6}, {1.0, 0.9, 0.8, 0.8}, {0.7, 0.7, 0.6, 0.6},
    {0.7, 0.5, 0.3, 0.3}, {0, 0, 0, 0},         {0.5, 0.2, 0, 0.5},   {0.7, 0.5, 0.2, 0.5},
    {0.6, 0.2, 0, 0},     {0.6, 0.5, 0, 0},     {1.0, 1.0, 1.0, 1.0}, {0.8, 0.7, 0.5, 0.5},
};

// Bridges, persistent situation; the accidental, seismic and serviceability situations share
// the second column. Rows: permanent, prestress linear/nonlinear/local, settlement
// linear/nonlinear, road, foot and rail traffic (two rows), variable, execution, temperature,
// and the two unlabelled rows.
const Pair kBridgePersistentDefaults[kBridgeRows] = {
    {1.35, 1.00}, {1.00, 1.00}, {1.00, 1.00}, {1.20, 1.00}, {1.20, 0},
    {1.35, 0},    {1.50, 0},    {1.50, 0},    {1.45, 0},    {1.20, 0},
    {1.50, 0},    {1.50, 0},    {1.50, 0},    {0, 0},       {0, 0}};
const Pair kBridgeOtherDefaults[kBridgeRows] = {
    {1.00, 1.00}, {1.00, 1.00}, {1.00, 1.00}, {1.00, 1.00}, {1.00, 0},
    {1.00, 0},    {1.00, 0},    {1.00, 0},    {1.00, 0},    {1.00, 0},
    {1.00, 0},    {1.00, 0},    {1.00, 0},    {0, 0},       {0, 0}};

const Triple kRoadDefaults[14] = {
    {0.75, 0.75, 0},    // gr1a tandem system
    {0.40, 0.40, 0},    // gr1a uniformly distributed load
    {0.40, 0.40, 0},    // gr1a footway and cycle track
    {0, 0.75, 0},       // gr1b single axle
    {0, 0, 0},          // gr2 horizontal forces
    {0, 0.40, 0},       // gr3 footway loads
    {0, 0, 0},          // gr4 crowd
    {0, 0, 0},          // gr5 special vehicles
    {0.60, 0.20, 0},    // wind, persistent situation
    {0.80, 0, 0},       // row 9
    {1.00, 0, 0},       // row 10
    {0.60, 0.60, 0.50}, // temperature
    {0.80, 0, 0},       // snow during execution
    {1.00, 0, 1.00},    // construction loads
};

const Triple kFootDefaults[7] = {
    {0.40, 0.40, 0},    // gr1
    {0, 0, 0},          // Q fwk
    {0, 0, 0},          // gr2
    {0.30, 0.20, 0},    // F wk
    {0.60, 0.60, 0.50}, // T k
    {0.80, 0, 0},       // Q Sn,k
    {1.00, 0, 1.00},    // Q c
};

// The negative psi1 of LM 71, SW/0 and the earth-pressure row stand for the factor a.
const Triple kRailDefaults[31] = {
    {0.80, -0.10, 0},   // LM 71
    {0.80, -0.10, 0},   // SW/0
    {0, 1.00, 0},       // SW/2
    {1.00, 0, 0},       // unloaded train
    {1.00, 1.00, 0},    // HSLM
    {1.00, 0.80, 0},    // nosing
    {0.80, 0.50, 0},    // loads on service walkways
    {1.00, 1.00, 0},    // real trains
    {0.80, -0.20, 0},   // horizontal earth pressure from traffic loads
    {0.80, 0.50, 0},    // aerodynamic actions
    {0.80, 0.80, 0},    // gr11
    {0.80, 0.80, 0},    // gr12
    {0.80, 0.80, 0},    // gr13
    {0.80, 0.80, 0},    // gr14
    {0.80, 0.80, 0},    // gr15
    {0.80, 0.80, 0},    // gr16
    {0.80, 0.80, 0},    // gr17
    {0.80, 0.70, 0},    // gr21
    {0.80, 0.70, 0},    // gr22
    {0.80, 0.70, 0},    // gr23
    {0.80, 0.70, 0},    // gr24
    {0.80, 0.70, 0},    // gr26
    {0.80, 0.70, 0},    // gr27
    {0.80, 0.60, 0},    // gr31
    {0.80, 0.50, 0},    // aerodynamic actions (second row)
    {0.80, 0.50, 0},    // maintenance loads on service walkways
    {0.75, 0.50, 0},    // F wk
    {1.00, 0, 0},       // F W**
    {0.60, 0.60, 0.50}, // T k
    {0.80, 0, 0},       // Q Sn,k during execution
    {1.00, 0, 1.00},    // Q c
};

const double kFactorADefaults[3] = {0.80, 0.70, 0.60};

// Real number n (from 1).
double& real(NadEc0Factors& r, int n) {
    return r.factor[n - 1];
}

void set_triples(NadEc0Factors& r, int first, const Triple* rows, int count) {
    for (int j = 0; j < count; j++) {
        real(r, first + 3 * j) = rows[j].psi0;
        real(r, first + 3 * j + 1) = rows[j].psi1;
        real(r, first + 3 * j + 2) = rows[j].psi2;
    }
}

// Reads count reals from real first on; false at the first one that cannot be read.
bool read_reals(FILE* file, NadEc0Factors& r, int first, int count) {
    for (int i = 0; i < count; i++)
        if (!NAD_Read_Real(file, &real(r, first + i))) return false;
    return true;
}

void write_rows(FILE* file, const NadEc0Factors& r, int first, int rows, int per_row) {
    for (int j = 0; j < rows; j++) {
        for (int i = 0; i < per_row; i++)
            std::fprintf(file, " %.2f", r.factor[first - 1 + per_row * j + i]);
        std::fputc('\n', file);
    }
}

// The body without the list search; false when it ends or breaks early.
bool read_body(FILE* file, NadEc0Factors& r, int old_version) {
    if (!read_reals(file, r, kBuildingPartial, 14)) return false;
    if (old_version > 0 && !read_reals(file, r, kBuildingPartial + 14, 42)) return false;
    for (int j = 0; j < kBuildingPsiRows; j++)
        if (!read_reals(file, r, kBuildingPsi + 4 * j, 3)) return false;
    r.version = 2;
    if (!NAD_Read_Int(file, &r.version)) return false;
    if (r.version > 3) {
        if (!read_reals(file, r, kBridgePartial, 4 * 2 * kBridgeRows)) return false;
    } else {
        // Older blocks have no foot-traffic row: it takes the road-traffic factors.
        for (int g = 0; g < 4; g++) {
            int first = kBridgePartial + 2 * kBridgeRows * g;
            if (!read_reals(file, r, first, 14) || !read_reals(file, r, first + 16, 14))
                return false;
            real(r, first + 14) = real(r, first + 12);
            real(r, first + 15) = real(r, first + 13);
        }
    }
    if (!read_reals(file, r, kRoadPsi, kFactorA + 3 - kRoadPsi)) return false;
    if (r.version >= 5)
        for (int j = 0; j < kBuildingPsiRows; j++)
            if (!read_reals(file, r, kBuildingPsi + 4 * j + 3, 1)) return false;
    return true;
}

} // namespace

void NAD_EC0_Defaults(NadEc0Factors* record) {
    if (!record) return;
    NadEc0Factors& r = *record;
    r.version = 0;
    std::memset(r.factor, 0, sizeof r.factor);
    for (int g = 0; g < 4; g++)
        for (int k = 0; k < 7; k++) {
            real(r, kBuildingPartial + 14 * g + 2 * k) = kBuildingPartialDefaults[g][k].sup;
            real(r, kBuildingPartial + 14 * g + 2 * k + 1) = kBuildingPartialDefaults[g][k].inf;
        }
    for (int j = 0; j < kBuildingPsiRows; j++)
        for (int i = 0; i < 4; i++)
            real(r, kBuildingPsi + 4 * j + i) = kBuildingPsiDefaults[j][i];
    for (int g = 0; g < 4; g++) {
        const Pair* rows = g == 0 ? kBridgePersistentDefaults : kBridgeOtherDefaults;
        for (int k = 0; k < kBridgeRows; k++) {
            real(r, kBridgePartial + 2 * kBridgeRows * g + 2 * k) = rows[k].sup;
            real(r, kBridgePartial + 2 * kBridgeRows * g + 2 * k + 1) = rows[k].inf;
        }
    }
    set_triples(r, kRoadPsi, kRoadDefaults, 14);
    set_triples(r, kFootPsi, kFootDefaults, 7);
    set_triples(r, kRailPsi, kRailDefaults, 31);
    for (int i = 0; i < 3; i++)
        real(r, kFactorA + i) = kFactorADefaults[i];
}

void Write_EC0_Block(FILE* file, const NadEc0Factors* record) {
    if (!file || !record) return;
    const NadEc0Factors& r = *record;
    write_rows(file, r, kBuildingPartial, 28, 2);
    for (int j = 0; j < kBuildingPsiRows; j++)
        std::fprintf(file, " %.2f %.2f %.2f\n", r.factor[kBuildingPsi - 1 + 4 * j],
                     r.factor[kBuildingPsi + 4 * j], r.factor[kBuildingPsi + 1 + 4 * j]);
    std::fprintf(file, " %d\n", 5);
    write_rows(file, r, kBridgePartial, 4 * kBridgeRows, 2);
    write_rows(file, r, kRoadPsi, 14 + 7 + 31, 3);
    write_rows(file, r, kFactorA, 1, 3);
    for (int j = 0; j < kBuildingPsiRows; j++)
        std::fprintf(file, " %.2f", r.factor[kBuildingPsi + 2 + 4 * j]);
}

// The body is read into a copy, so that a block that ends or breaks early leaves no mix of
// file values and earlier values behind: the record then takes its whole defaults.
int Read_EC0_Block(FILE* file, NadEc0Factors* record, int flag) {
    if (!file || !record) return 0;
    int old_version = 1;
    if (flag == 0 && Find_NAD_Block_Line(file, " Lastfaktoren", "#NAD", &old_version) != 1)
        return 0;
    NadEc0Factors read = *record;
    if (!read_body(file, read, old_version)) {
        NAD_EC0_Defaults(record);
        return -1;
    }
    *record = read;
    return 1;
}

int NAD_EC0_Differs(const NadEc0Factors* a, const NadEc0Factors* b) {
    if (!a || !b) return 1;
    for (int i = 0; i < NAD_EC0_REALS; i++)
        if (NAD_Reals_Differ(a->factor[i], b->factor[i])) return 1;
    return 0;
}

void Copy_NAD_EC0(NadEc0Factors* target, const NadEc0Factors* source) {
    if (!target || !source) return;
    std::memcpy(target->factor, source->factor, sizeof target->factor);
}
