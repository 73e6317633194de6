// Section values and stability factors of timber frame members.
#include "kwint/memberdata/kwtimbfac.h"

#include "kwint/memberdata/kwtimbcls.h"
#include "kwint/memberdata/kwtimbrec.h"
#include "vemoextr/annex/nadec5.h"
#include "vemoextr/annex/nadreg.h"
#include "vemoextr/members/qimport.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double PI = 3.141592653589;

// Dimension i of the section; a haunched member counts with the average of its ends, so 20 and 40
// give 30.
double mean(const Frame_Section* s, int i) {
    return s->haunched ? 0.5 * (s->start[i] + s->end[i]) : s->start[i];
}

double imported_value(const Frame_Section* s, const char* key) {
    double v = 0;
    return QImport_Value(s->imported, key, &v) ? v : 0.0;
}

// Relative slenderness from the radius of gyration sqrt(I / A), then the buckling curve. The axis
// is passed on as the property code, so it has to be 1 or 2; 0 would fetch the area. Example: 10
// by 10 cm, lef 3 m, fc0k 21000 and e005 7333333 give a lambda of about 1.77.
double kc(const Frame_Section* s, int axis, int kind, double lef, double fc0k, double e005) {
    const double A = Get_Timber_Section_Property(s, 0), I = Get_Timber_Section_Property(s, axis);
    if (A <= 0 || I <= 0 || e005 <= 0) return 0;
    const double lambda = (1 / PI) * std::sqrt(fc0k / e005) * lef / std::sqrt(I / A);
    return Timber_Kc_From_Lambda(lambda, kind);
}

double lef(double beta, int kind, double s) {
    const Frame_Member_Lengths& l = Get_Frame_Member_Lengths();
    // Kind here selects the reference length, not the timber: 1 the member, 2 the chain, anything
    // else the length s passed in.
    if (kind == 1) return beta * l.member;
    if (kind == 2) return beta * l.chain;
    return beta * s;
}

// Size factor for a side d in mm, which must be above zero. Solid timber of 100 mm gets 1.5^0.2 =
// 1.084; at 40 mm the power gives 1.303 and the cap 1.3 applies. Kinds 4 and 5 stay at 1.
double kh(int kind, double d) {
    if ((kind == 0 || kind == 1) && d < 150) return std::min(std::pow(150 / d, 0.2), 1.3);
    if ((kind == 2 || kind == 3) && d < 600) return std::min(std::pow(600 / d, 0.1), 1.1);
    return 1.0;
}

double shape_of(double h, double b, const EC5_Record* nad) {
    // Longer side over shorter side, so the orientation does not matter; both must be positive.
    const double r = std::max(h / b, b / h);
    return std::min(1 + nad->kshape_coefficient * r, nad->kshape_maximum);
}

} // namespace

void Timber_Section_Hb(const Frame_Section* s, double* h, double* b) {
    if (h) *h = mean(s, 0);
    if (b) *b = mean(s, 1);
}

// Code 0 gives the area in m², 1 and 2 the second moments of area in m⁴. Invalid codes and unknown
// sources give 0, which the callers here treat as no section.
double Get_Timber_Section_Property(const Frame_Section* s, int what) {
    if (!s || what < 0 || what > 2) return 0;
    if (s->section_source == 1) {
        const double h = mean(s, 0) * 0.01, b = mean(s, 1) * 0.01;
        switch (s->timber_shape) {
        case 0:
            return what == 0 ? b * h : what == 1 ? b * h * h * h / 12 : h * b * b * b / 12;
        case 1: {
            // Flange of width b and thickness t on a web of height hw. The centroid z is measured
            // from the web's free end, and each part adds its own second moment plus its area
            // times the squared distance to z.
            const double t = mean(s, 6) * 0.01, bw = mean(s, 2) * 0.01, hw = h - t;
            const double A = t * b + hw * bw;
            if (what == 0) return A;
            if (what == 2) return t * b * b * b / 12 + hw * bw * bw * bw / 12;
            if (A <= 0) return 0;
            const double z = ((hw + t / 2) * t * b + (hw / 2) * hw * bw) / A;
            return b * t * t * t / 12 + bw * hw * hw * hw / 12 + t * b * std::pow(hw + t / 2 - z, 2) +
                   bw * hw * std::pow(z - hw / 2, 2);
        }
        case 2: {
            const double t1 = mean(s, 6) * 0.01, t2 = mean(s, 7) * 0.01, bw = mean(s, 8) * 0.01;
            const double b2 = mean(s, 2) * 0.01, hw = h - t1 - t2;
            const double A = t1 * b + hw * bw + t2 * b2;
            if (what == 0) return A;
            if (what == 2) return t1 * b * b * b / 12 + hw * bw * bw * bw / 12 + t2 * b2 * b2 * b2 / 12;
            if (A <= 0) return 0;
            // Heights of the centres of upper flange, web and lower flange above the bottom edge.
            // The area was tested just before because the centroid divides by it.
            const double z1 = t2 + hw + t1 / 2, z2 = t2 + hw / 2, z3 = t2 / 2;
            const double z = (z1 * t1 * b + z2 * hw * bw + z3 * t2 * b2) / A;
            return b * t1 * t1 * t1 / 12 + bw * hw * hw * hw / 12 + b2 * t2 * t2 * t2 / 12 +
                   t1 * b * std::pow(z1 - z, 2) + hw * bw * std::pow(z2 - z, 2) + t2 * b2 * std::pow(z3 - z, 2);
        }
        case 3: {
            // The factor 0.005 halves the diameter and turns cm into m: 30 gives a radius of 0.15.
            const double r = s->haunched ? 0.5 * (s->start[0] + s->end[0]) * 0.005 : s->start[0] * 0.005;
            return what == 0 ? PI * r * r : PI * r * r * r * r / 4;
        }
        }
        return 0;
    }
    if (s->section_source == 3) return what == 0 ? mean(s, 9) * 0.0001 : mean(s, 10) * 1e-8;
    if (s->section_source == 2) {
        if (!s->imported || QImport_Kind(s->imported) != 2) return 0;
        // Imported values arrive in cm² and cm⁴, hence 1e-4 here and 1e-8 below.
        if (what == 0) return imported_value(s, ".A__") * 0.0001;
        return imported_value(s, what == 1 ? ".I11" : ".I22") * 1e-8;
    }
    return 0;
}

double Torsion_Constant_Rectangle(double side1, double side2) {
    static const double RATIO[] = {1.0, 1.25, 1.5, 2.0, 3.0, 4.0, 6.0, 10.0, 1000.0};
    static const double ALPHA[] = {0.14, 0.171, 0.196, 0.229, 0.263, 0.281, 0.299, 0.313, 0.333};
    const double a = std::max(side1, side2), c = std::min(side1, side2);
    if (c <= 0) return 0;
    const double ratio = std::min(a / c, 1000.0);
    double alpha = 0.333;
    // Interpolates linearly between the tabulated side ratios: 1.75 lies midway between 1.5 and
    // 2.0 and gives 0.2125. At the capped ratio of 1000 no entry is larger, so alpha keeps its
    // start value 0.333.
    for (int i = 1; i < 9; ++i)
        if (RATIO[i] > ratio) {
            alpha = ALPHA[i - 1] + (ALPHA[i] - ALPHA[i - 1]) * (ratio - RATIO[i - 1]) / (RATIO[i] - RATIO[i - 1]);
            break;
        }
    return alpha * a * c * c * c;
}

double Timber_Lef_Ec5(double beta, int kind, double s) {
    return lef(beta, kind, s);
}

double Timber_Lef_Din2008(double beta, int kind, double s) {
    return lef(beta, kind, s);
}

double Timber_Kc_From_Lambda(double lambda, int kind) {
    // Raising lambda to 0.3 makes stocky members end at 1.0 and keeps the imperfection term from
    // going negative. Lambda 1 with kind 0 gives k = 1.07 and a factor of about 0.69.
    if (lambda < 0.3) lambda = 0.3;
    const double bc = kind == 0 || kind == 1 ? 0.2 : 0.1;
    const double k = 0.5 * (1 + bc * (lambda - 0.3) + lambda * lambda);
    return std::min(1.0, 1 / (k + std::sqrt(k * k - lambda * lambda)));
}

double Timber_Kc_Ec5(const Frame_Section* s, int axis, int kind, double lef, double fc0k, double e005) {
    return s ? kc(s, axis, kind, lef, fc0k, e005) : 0;
}

double Timber_Kc_Din2008(const Frame_Section* s, int axis, int kind, double lef, double fc0k, double e005) {
    return s ? kc(s, axis, kind, lef, fc0k, e005) : 0;
}

double Timber_Ltb_From_Lambda(double lambda) {
    // The branches meet closely: at 0.75 the line gives 0.9975, at 1.4 it gives 0.51 against
    // 0.5102 from the last formula.
    if (lambda <= 0.75) return 1.0;
    if (lambda <= 1.4) return 1.56 - 0.75 * lambda;
    return 1 / (lambda * lambda);
}

double Timber_Km_Din2008(const Frame_Section* s, double lef, double fmk, double e005, double g05) {
    if (!s) return 0;
    const double h = mean(s, 0) * 0.01, b = mean(s, 1) * 0.01;
    // Both values stand in denominators below, so they are refused first.
    if (b <= 0 || e005 * g05 <= 0) return 0;
    const double lambda = std::sqrt(lef * h / (PI * b * b)) * std::sqrt(fmk / std::sqrt(e005 * g05));
    return Timber_Ltb_From_Lambda(lambda);
}

double Timber_Kcrit_Ec5(const Frame_Section* s, int kind, double lef, double fmk, double e005, double g05) {
    if (!s) return 0;
    const double h = mean(s, 0) * 0.01, b = mean(s, 1) * 0.01;
    if (b <= 0 || h <= 0 || lef <= 0) return 0;
    const double Iz = h * b * b * b / 12, Wy = b * h * h / 6, It = Torsion_Constant_Rectangle(b, h);
    const double f = kind == 2 || kind == 3 ? Get_NAD_EC5()->buckling_factor : 1.0;
    // Critical bending stress of a rectangle with sides in m. For glulam, kinds 2 and 3, the annex
    // factor enters under the root.
    const double sigma = PI * std::sqrt(e005 * Iz * g05 * It * f) / (lef * Wy);
    if (sigma <= 0) return 0;
    return Timber_Ltb_From_Lambda(std::sqrt(fmk / sigma));
}

void Timber_Kh_Factors_Ec5(const Frame_Section* s, int kind, int cls, double* kShape, double* khDepth, double* khWidth,
                           double* kcr) {
    // Without a section all four factors stay at the neutral 1.
    double shape = 1, hd = 1, hw = 1, cr = 1;
    const EC5_Record* nad = Get_NAD_EC5();
    if (s) {
        const Timber_Ec5_Record& r = s->ec5;
        // Passing -1 for both asks for the section's own grade, from the material or from its
        // record.
        if (kind == -1 && cls == -1) {
            const bool material = r.grade_from_material != 0;
            kind = material ? s->timber_kind : r.timber_kind;
            cls = material ? s->timber_class : r.timber_class;
        }
        if (nad->kcr_choice == 1) {
            cr = nad->kcr_solid;
        } else {
            double fv = r.f_v_k;
            // The lookup gives kN/m² and is scaled to N/mm²; if it fails, the record's value
            // remains. For kind 2 under kcr_choice 2 it returns 3500, so cr becomes 2.5 / 3.5 =
            // 0.714.
            if (r.auto_values && Get_Timber_Strengths_Ec5(kind, cls, nullptr, nullptr, nullptr, &fv)) fv *= 0.001;
            if (kind == 0) cr = fv > 0 ? 2.0 / fv : 1.0;
            else if (kind == 2 || kind == 3) cr = fv > 0 ? 2.5 / fv : 1.0;
            else cr = 0.67;
        }
        const bool rect = Is_Timber_Rectangle(s);
        // A side of zero would be a divisor in shape_of and kh, so such a rectangle keeps the
        // factors 1, while cr is already set.
        const bool degenerate = rect && (s->start[0] <= 0 || s->start[1] <= 0 ||
                                         (s->haunched && (s->end[0] <= 0 || s->end[1] <= 0)));
        if (!degenerate) {
            if (rect) {
                shape = shape_of(s->start[0], s->start[1], nad);
                // For a haunched member the smaller shape factor counts, and below the larger
                // side, since kh falls with growing size. The factor 10 turns cm into mm.
                if (s->haunched) shape = std::min(shape, shape_of(s->end[0], s->end[1], nad));
                const double d = (s->haunched ? std::max(s->start[0], s->end[0]) : s->start[0]) * 10;
                const double w = (s->haunched ? std::max(s->start[1], s->end[1]) : s->start[1]) * 10;
                hd = kh(kind, d), hw = kh(kind, w);
            } else if (s->section_source == 1 && s->timber_shape == 3) {
                shape = 1.2;
            }
        }
    }
    if (kShape) *kShape = shape;
    if (khDepth) *khDepth = hd;
    if (khWidth) *khWidth = hw;
    if (kcr) *kcr = cr;
}
