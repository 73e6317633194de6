// Stress point tables and plate data.
#include "vemoextr/thinwall/dwqbtab.h"

#include "vemoextr/thinwall/dwqbflow.h"
#include "vemoextr/thinwall/dwqbpts.h"
#include "vemoextr/thinwall/dwqbres.h"
#include "vemoextr/thinwall/dwqbtri.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

DWQB_Stress_Points points;
DWQB_Plate_Data plates;

double reciprocal(double v) {
    return v != 0.0 ? 1.0 / v : 0.0;
}

// Lines by number, the first in list order for a number given twice (as a walk from the head
// finds it): (number, place, line) sorted, its room kept from fill to fill.
struct Line_Index {
    struct Entry {
        int32_t number;
        int32_t place;
        const DWQB_Line* line;
    };
    std::vector<Entry> of;
    void build() {
        of.clear();
        int32_t place = 0;
        for (const DWQB_Line* l = DWQB_Get_State()->lineHead; l; l = l->next) of.push_back({l->number, place++, l});
        std::sort(of.begin(), of.end(), [](const Entry& a, const Entry& b) {
            return a.number != b.number ? a.number < b.number : a.place < b.place;
        });
    }
    const DWQB_Line* find(int32_t number) const {
        auto it = std::lower_bound(of.begin(), of.end(), number, [](const Entry& e, int32_t n) { return e.number < n; });
        return it != of.end() && it->number == number ? it->line : nullptr;
    }
} lines;

// Outline mode: the points on the axis and on the outline faces at 11 stations, the stresses
// from the outline solution's flows and the current values.
int fill_outline_points(int n) {
    const DWQB_Profile_Record* p = DWQB_Get_Profile_Record();
    // Without the outline flows the tables would hold zeros for the shear and warping stresses.
    if (!DWQB_Get_State()->shearCentre) return DWQB_NO_OUTLINE_FLOWS;
    DWQB_Stress_Points& T = points;
    const double* given = DWQB_Given_Values();
    const double It = (p->options & DWQB_OPT_GIVEN_IT) && given[DWQB_IT] > 0.0 ? given[DWQB_IT] : DWQB_Flow_It();
    const double Iw =
        (p->options & DWQB_OPT_GIVEN_IOMEGA) && given[DWQB_IOMEGA] > 0.0 ? given[DWQB_IOMEGA] : DWQB_Flow_Iomega();
    for (int j = 0; j < n; ++j) {
        DWQB_Line* l = DWQB_Get_Line(p->lineNumbers[j]);
        if (!l) return 10;
        const bool second = l->result && l->result->head.kind == 2;
        const DWQB_Outline_Segment* seg = l->outline;
        for (int i = 0; i <= 10; ++i) {
            const int k = 11 * j + i;
            const double s = 0.2 * i - 1.0;
            const double u = (seg[0].sa + seg[4].se + (seg[4].se - seg[0].sa) * s) / 2.0;
            double y[3], z[3];
            _Line_Axis_Point(u, &l->geometry, &y[0], &z[0]);
            DWQB_Line_Point(l, s, 1.0, &y[1], &z[1]);
            DWQB_Line_Point(l, s, -1.0, &y[2], &z[2]);
            double f[5] = {}, g[5] = {};
            _Line_Unit_Shear_Flows(l, u, 0.0, 0, f);
            _Line_Unit_Shear_Flows(l, u, 0.0, DWQB_FLOW_PRINCIPAL | DWQB_FLOW_STRESS, g);
            T.flowVy[k] = f[0];
            T.flowVz[k] = f[1];
            if (i == 0) T.lineTorsionFlow[j] = f[2];
            double w = 0.0, q = 0.0;
            _Line_Values_At(l, u, &w, &q);
            T.flowW[k] = q;
            const double t = f[3] != 0.0 ? 1.0 / f[3] : 0.0;
            const double stVenant = It > 0.0 ? t / It : 0.0;
            if (i == 0) T.lineOmegaStart[j] = l->values[DWQB_LV_OMEGA_START] = w;
            if (i == 10) T.lineOmegaEnd[j] = l->values[DWQB_LV_OMEGA_END] = w;
            for (int m = 0; m < 3; ++m) {
                const int r = 3 * k + m;
                const double side = m == 0 ? 0.0 : (m == 1 ? 1.0 : -1.0);
                double c[3] = {};
                if (!second) _Unit_Stress_Coefficients(y[m], z[m], c);
                T.pointY[r] = y[m];
                T.pointZ[r] = z[m];
                T.pointOmega[r] = w;
                T.pointThickness[r] = t;
                T.sigmaN[r] = c[0];
                T.sigmaM1[r] = c[1];
                T.sigmaM2[r] = c[2];
                T.tauV1[r] = g[0];
                T.tauV2[r] = g[1];
                T.tauT[r] = g[2] - side * stVenant;
                T.sigmaB[r] = Iw > 0.0 ? w / Iw : 0.0;
                T.tauW[r] = q * f[3];
            }
        }
    }
    return 0;
}

} // namespace

extern "C" {

DWQB_Stress_Points* DWQB_Get_Stress_Points(void) {
    return &points;
}

DWQB_Plate_Data* DWQB_Get_Plate_Data(void) {
    return &plates;
}

int DWQB_Fill_Stress_Points(void) {
    const DWQB_Profile_Record* p = DWQB_Get_Profile_Record();
    const DWQB_State* st = DWQB_Get_State();
    const double* v = p->values;
    DWQB_Stress_Points& T = points;
    const int n = std::max(0, std::min<int>(p->lineCount, DWQB_MAX_PROFILE_ITEMS));
    T.lineCount = n;
    T.stationCount = 11 * n;
    T.pointCount = 33 * n;
    const double alpha = v[DWQB_ALPHA], c = std::cos(alpha), s = std::sin(alpha);
    const double yc = v[DWQB_YS], zc = v[DWQB_ZS];
    T.principalAngle = alpha;
    T.centroidY = yc;
    T.centroidZ = zc;
    T.shearCentreY = v[DWQB_YM];
    T.shearCentreZ = v[DWQB_ZM];
    T.cosAlpha = c;
    T.sinAlpha = s;
    if ((p->options & DWQB_OPT_OUTLINE) || st->outlineFlag) return fill_outline_points(n);
    const double rA = reciprocal(v[DWQB_A]), rI1 = reciprocal(v[DWQB_IETA]), rI2 = reciprocal(v[DWQB_IZETA]);
    const double rIt = reciprocal(v[DWQB_IT]);
    const double rIw = std::fabs(v[DWQB_IOMEGA]) > 1e-10 ? 1.0 / v[DWQB_IOMEGA] : 0.0;
    lines.build();
    for (int j = 0; j < n; ++j) {
        const double t = p->lineThickness[j];
        const double rt = t > 0.0 ? 1.0 / t : 0.0;
        const DWQB_Line* l = lines.find(p->lineNumbers[j]);
        if (!l) return 10;
        T.lineTorsionFlow[j] = l->values[DWQB_LV_TORSION_FLOW];
        const double w1 = l->values[DWQB_LV_OMEGA_START], w2 = l->values[DWQB_LV_OMEGA_END];
        T.lineOmegaStart[j] = w1;
        T.lineOmegaEnd[j] = w2;
        const int a = p->lineStart[j], b = p->lineEnd[j];
        const double y1 = a >= 0 ? p->nodeY[a] : 0.0, z1 = a >= 0 ? p->nodeZ[a] : 0.0;
        const double dy = (b >= 0 ? p->nodeY[b] : 0.0) - y1, dz = (b >= 0 ? p->nodeZ[b] : 0.0) - z1;
        const double L = std::hypot(dy, dz);
        const double ny = L > 0.0 ? -dz * t / (2.0 * L) : 0.0, nz = L > 0.0 ? dy * t / (2.0 * L) : 0.0;
        const double deta = c * ny + s * nz, dzeta = c * nz - s * ny;
        for (int i = 0; i <= 10; ++i) {
            const int k = 11 * j + i;
            T.flowVy[k] = -l->model[DWQB_LM_FY][i];
            T.flowVz[k] = -l->model[DWQB_LM_FZ][i];
            T.flowW[k] = -l->model[DWQB_LM_FW][i];
            const double y = y1 + 0.1 * i * dy, z = z1 + 0.1 * i * dz;
            const double eta = (y - yc) * c + (z - zc) * s, zeta = (z - zc) * c - (y - yc) * s;
            const double omega = w1 + (w2 - w1) * 0.1 * i;
            const double tau1 = (c * T.flowVy[k] + s * T.flowVz[k]) * rt;
            const double tau2 = (c * T.flowVz[k] - s * T.flowVy[k]) * rt;
            const double tauT = T.lineTorsionFlow[j] * rt;
            for (int m = 0; m < 3; ++m) {
                const double side = m == 0 ? 0.0 : (m == 1 ? 1.0 : -1.0);
                const int q = 3 * k + m;
                T.pointY[q] = y + side * ny;
                T.pointZ[q] = z + side * nz;
                T.pointOmega[q] = omega;
                T.pointThickness[q] = t;
                T.sigmaN[q] = rA;
                T.sigmaM1[q] = (zeta + side * dzeta) * rI1;
                T.sigmaM2[q] = -(eta + side * deta) * rI2;
                T.tauV1[q] = tau1;
                T.tauV2[q] = tau2;
                T.tauT[q] = tauT - side * t * rIt;
                T.sigmaB[q] = omega * rIw;
                T.tauW[q] = T.flowW[k] * rt;
            }
        }
    }
    return 0;
}

int DWQB_Fill_Plate_Data(void) {
    const DWQB_Profile_Record* p = DWQB_Get_Profile_Record();
    const int n = std::min<int>(p->lineCount, DWQB_MAX_PROFILE_ITEMS);
    if (n <= 0) return 0;
    auto reset = [](int j) {
        plates.plateType[j] = -2;
        plates.plateRatio[j] = 0.0;
    };
    if (!DWQB_Get_State()->lineHead) {
        reset(0);
        return 11;
    }
    lines.build();
    for (int j = 0; j < n; ++j) {
        reset(j);
        const DWQB_Line* l = lines.find(p->lineNumbers[j]);
        if (!l) return 11;
        switch (l->lineType) {
        case 1: plates.plateType[j] = 1; break;
        case 2: plates.plateType[j] = 0; break;
        case 3: plates.plateType[j] = 2; break;
        default: continue;
        }
        const double t = l->values[DWQB_LV_PLATE_THICKNESS];
        if (t != 0.0) plates.plateRatio[j] = std::fabs(l->values[DWQB_LV_PLATE_LENGTH]) / t;
        plates.plateEndCode[j][0] = 33 * l->endCodes[2] + (l->endCodes[0] == 1 ? 30 : 0);
        plates.plateEndCode[j][1] = 33 * l->endCodes[3] + (l->endCodes[1] == 1 ? 30 : 0);
        plates.plateEndValue[j][0] = l->endValues[0];
        plates.plateEndValue[j][1] = l->endValues[1];
    }
    return 0;
}

int DWQB_Get_Line_Plate_Data(int32_t number, int32_t* lineType, int32_t* code3, int32_t* code1, double* end1,
                             int32_t* code4, int32_t* code2, double* end2, double* length, double* thickness) {
    const DWQB_Line* l = DWQB_Get_Line(number);
    if (!l) return 0;
    if (lineType) *lineType = l->lineType;
    if (code3) *code3 = l->endCodes[2];
    if (code1) *code1 = l->endCodes[0];
    if (end1) *end1 = l->endValues[0];
    if (code4) *code4 = l->endCodes[3];
    if (code2) *code2 = l->endCodes[1];
    if (end2) *end2 = l->endValues[1];
    if (length) *length = l->values[DWQB_LV_PLATE_LENGTH];
    if (thickness) *thickness = l->values[DWQB_LV_PLATE_THICKNESS];
    return 1;
}

} // extern "C"
