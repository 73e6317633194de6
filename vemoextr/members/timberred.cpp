// Fire and notch reductions of timber sections.
#include "vemoextr/members/timberred.h"

#include "vemoextr/members/timbercheck.h"

#include <algorithm>

namespace {

// The residual section as it is formed: changes of width and height, shifts, mask.
struct Residual {
    // Changes relative to the full section: losses are negative, and the shifts say how far the
    // centre of the remaining rectangle has moved.
    double dw = 0.0, dh = 0.0, sy = 0.0, sz = 0.0;
    // Holds charred sides; a notch removes material but is not entered here.
    int32_t mask = 0;

    // Removes the depth t on one side (mask bit of the side).
    void remove(int32_t side, double t) {
        // Taking t from one side moves the centre by t/2 away from it. Equal depths on opposite
        // sides therefore reduce the dimension by 2t and cancel in the shift.
        switch (side) {
        case TIMBER_SIDE_TOP: dh -= t; sz -= t / 2.0; break;
        case TIMBER_SIDE_LEFT: dw -= t; sy += t / 2.0; break;
        case TIMBER_SIDE_BOTTOM: dh -= t; sz += t / 2.0; break;
        case TIMBER_SIDE_RIGHT: dw -= t; sy -= t / 2.0; break;
        default: break;
        }
    }
};

// Mask bit of a notch side 1 to 4, 0 for another.
int32_t notch_bit(int side) {
    // Sides 1 to 4 become the bits 1, 2, 4 and 8.
    return side >= 1 && side <= 4 ? int32_t(1) << (side - 1) : 0;
}

// Exposed sides of the kinds 0 to 4, 0 for another kind.
int32_t kind_mask(int exposure) {
    // Kind 0 exposes all four sides; each of the others omits one: 14 lacks bit 1, 13 bit 2, 11
    // bit 4 and 7 bit 8.
    static const int32_t MASKS[5] = {15, 14, 13, 11, 7};
    return exposure >= 0 && exposure <= 4 ? MASKS[exposure] : 0;
}

// Applies the notch; true when it is valid.
bool apply_notch(Residual& r, int side, double depth) {
    const int32_t bit = notch_bit(side);
    if (depth <= 0.0 || bit == 0) return false;
    r.remove(bit, depth);
    return true;
}

// Charring of the kinds 0 to 4 by the uniform depth; true when applied.
bool apply_uniform(Residual& r, int exposure, double t) {
    const int32_t mask = kind_mask(exposure);
    if (mask == 0 || t <= 0.0) return false;
    for (int32_t bit = 1; bit <= 8; bit <<= 1)
        if (mask & bit) r.remove(bit, t);
    // Set only after the depth was accepted, so a zero depth leaves no side marked as exposed.
    r.mask = mask;
    return true;
}

// Method 2 adds a fixed 0.7 to a real depth. Zero must remain zero, otherwise sides without fire
// would lose material.
double char_depth(int method, double t) {
    return method == 2 && t > 0.0 ? t + 0.7 : t;
}

// Null targets are skipped, so callers can ask for just the values they need.
void store(const Residual& r, double* dw, double* dh, double* sy, double* sz) {
    if (dw) *dw = r.dw;
    if (dh) *dh = r.dh;
    if (sy) *sy = r.sy;
    if (sz) *sz = r.sz;
}

// Divisors for the section factor p/A_r in 1/m, one set per code.
struct Fire_Coefficients {
    double bending, compression, tension;
};

// Reduced-properties strengths of both codes with their fire factors and coefficients.
int fire_strengths(double kfi, const Fire_Coefficients& c, int method, int exposure, int32_t mask, double h, double b,
                   double fm, double fc, double ft, double* fmFi, double* fcFi, double* ftFi) {
    // With a method other than 1 these factors stay 1 and the dimensions are not examined; only
    // kfi then changes the strengths.
    double km = 1.0, kc = 1.0, kt = 1.0;
    bool dimensions = true;
    if (method == 1) {
        double p = 0.0;
        // Heated perimeter of the residual section. Kinds 1 and 3 omit one width, kinds 2 and 4
        // one height, matching kind_mask.
        if (exposure == 0) p = 2.0 * (h + b);
        else if (exposure == 1 || exposure == 3) p = b + 2.0 * h;
        else if (exposure == 2 || exposure == 4) p = 2.0 * b + h;
        else if (exposure == TIMBER_FIRE_SIDES) {
            // Individually exposed sides count through the mask, which must come from the same
            // residual section.
            if (mask & TIMBER_SIDE_TOP) p += b;
            if (mask & TIMBER_SIDE_BOTTOM) p += b;
            if (mask & TIMBER_SIDE_LEFT) p += h;
            if (mask & TIMBER_SIDE_RIGHT) p += h;
        }
        dimensions = h > 0.0 && b > 0.0;
        // p/A_r per cm; the coefficients are per m.
        const double r = dimensions ? std::min(p / (b * h), 9999.0) : 9999.0;
        km = 1.0 - r * 100.0 / c.bending;
        kc = 1.0 - r * 100.0 / c.compression;
        kt = 1.0 - r * 100.0 / c.tension;
    }
    const double rm = fm * kfi * km, rc = fc * kfi * kc, rt = ft * kfi * kt;
    int result = 0;
    // 1 means that no section remains, 2 that at least one strength is no longer positive.
    if (!dimensions) result = 1;
    else if (!(rm > 0.0 && rc > 0.0 && rt > 0.0)) result = 2;
    if (result != 0) {
        // On failure all three strengths drop to a ten-thousandth of the input, so positive inputs
        // stay above zero for later divisions.
        if (fmFi) *fmFi = fm * 0.0001;
        if (fcFi) *fcFi = fc * 0.0001;
        if (ftFi) *ftFi = ft * 0.0001;
        return result;
    }
    if (fmFi) *fmFi = rm;
    if (fcFi) *fcFi = rc;
    if (ftFi) *ftFi = rt;
    return 0;
}

} // namespace

extern "C" {

// Combines notch and charring, which add up even on the same side. Unless on is 1, all changes are
// 0. Example for method 2, kind 1 and depth 3.0: 3.7 goes from three sides, so dw = -7.4, dh =
// -3.7 and the shift in z is 1.85.
int Timber_Residual_Section(int on, int notchSide, double notchDepth, int exposure, int method, double depth,
                            double top, double left, double bottom, double right, double* dWidth,
                            double* dHeight, double* shiftY, double* shiftZ, int32_t* mask) {
    Residual r;
    int result = 0;
    if (on == 1) {
        const bool notch = apply_notch(r, notchSide, notchDepth);
        depth = char_depth(method, depth);
        const double sides[4] = {char_depth(method, top), char_depth(method, left), char_depth(method, bottom),
                                 char_depth(method, right)};
        if (exposure == TIMBER_FIRE_SIDES) {
            bool any = false;
            for (int i = 0; i < 4; ++i) {
                // A side without depth is left out of the mask and so does not enter the heated
                // perimeter.
                if (sides[i] <= 0.0) continue;
                const int32_t bit = int32_t(1) << i;
                r.remove(bit, sides[i]);
                r.mask |= bit;
                any = true;
            }
            result = any || notch ? 1 : 0;
        } else {
            // The charring call must stand before the notch: with the operands swapped, a valid
            // notch would short-circuit it and the fire loss would be missing.
            result = apply_uniform(r, exposure, depth) || notch ? 1 : 0;
        }
    }
    store(r, dWidth, dHeight, shiftY, shiftZ);
    if (mask) *mask = r.mask;
    return result;
}

int Timber_Residual_Section_Uniform(int on, int notchSide, double notchDepth, int exposure, int method, double depth,
                                    double* dWidth, double* dHeight, double* shiftY, double* shiftZ) {
    Residual r;
    int result = 0;
    if (on == 1) {
        const bool notch = apply_notch(r, notchSide, notchDepth);
        // Here, too, the charring has to be evaluated first. An exposure outside 0 to 4 leaves
        // just the notch.
        result = apply_uniform(r, exposure, char_depth(method, depth)) || notch ? 1 : 0;
    }
    store(r, dWidth, dHeight, shiftY, shiftZ);
    return result;
}

int Timber_Fire_Strengths_2008(int method, int timberKind, int exposure, int32_t mask, double h, double b, double fm,
                               double fc, double ft, double* fmFi, double* fcFi, double* ftFi) {
    // Kinds other than 0 to 2 keep the factor 1.
    double kfi = 1.0;
    if (timberKind == 0 || timberKind == 1) kfi = 1.25;
    else if (timberKind == 2) kfi = 1.15;
    return fire_strengths(kfi, {225.0, 125.0, 333.0}, method, exposure, mask, h, b, fm, fc, ft, fmFi, fcFi, ftFi);
}

int Timber_Fire_Strengths_EC5(int method, int timberKind, int exposure, int32_t mask, double h, double b, double fm,
                              double fc, double ft, double* fmFi, double* fcFi, double* ftFi) {
    static const double KFI[5] = {1.25, 1.25, 1.15, 1.0, 1.1};
    // The range test protects the table access; a kind outside it gets 1.
    const double kfi = timberKind >= 0 && timberKind <= 4 ? KFI[timberKind] : 1.0;
    return fire_strengths(kfi, {200.0, 125.0, 330.0}, method, exposure, mask, h, b, fm, fc, ft, fmFi, fcFi, ftFi);
}

// Chains the two steps: residual section first, then the strengths, which need its dimensions and
// its mask. With on other than 1 the function returns 0 and leaves out untouched.
int Build_Timber_Fire_Record(const Timber_Design_Record* d, int on, float width, float height,
                             Timber_Fire_Record* out) {
    if (on != 1 || !out || !d) return 0;
    *out = Timber_Fire_Record{};
    // Starting values that remain in the record if the strengths fail below; a caller must
    // therefore look at the return value and not at the content.
    out->fmy = 16.0;
    out->fmz = 16.0;
    out->fc = 10.0;
    out->ft = 17.0;
    out->kcy = out->kcz = out->kcrity = out->kcritz = 1.0;
    out->sectionType = 1;
    double dw = 0.0, dh = 0.0, sy = 0.0, sz = 0.0;
    int32_t mask = 0;
    Timber_Residual_Section(1, d->notchSide, d->notchDepth, d->exposure, d->method, d->depth, d->top, d->left,
                            d->bottom, d->right, &dw, &dh, &sy, &sz, &mask);
    // The changes are negative, so adding them yields the remaining width and height.
    const double b = double(width) + dw, h = double(height) + dh;
    double fm = 0.0, fc = 0.0, ft = 0.0;
    const int r = (d->flags & TIMBER_EN1995)
                      ? Timber_Fire_Strengths_EC5(d->method, d->timberKind, d->exposure, mask, h, b, d->fmzk, d->fc0k,
                                                  d->ft0k, &fm, &fc, &ft)
                      : Timber_Fire_Strengths_2008(d->method, d->timberKind, d->exposure, mask, h, b, d->fmzk,
                                                   d->fc0k, d->ft0k, &fm, &fc, &ft);
    // The residual dimensions are not stored in this case, since no usable strength belongs to
    // them.
    if (r != 0) return 0;
    out->ey = sy;
    out->ez = sz;
    // One bending strength, derived from fmzk, serves both axes.
    out->fmy = out->fmz = fm;
    out->fc = fc;
    out->ft = ft;
    out->kcy = d->kcy;
    out->kcz = d->kcz;
    out->kcrity = d->kcrity;
    out->kcritz = d->kcritz;
    out->mask = mask;
    out->dims[0] = b;
    out->dims[1] = h;
    return 1;
}

} // extern "C"
