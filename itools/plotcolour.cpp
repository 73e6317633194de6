// Colours of the output-list drawings.
#include "plotcolour.h"

#include <algorithm>
#include <cmath>

#include "vemowin/gfx.h"

namespace {

int Round_Half(double v) {
    return static_cast<int>(v >= 0 ? v + 0.5 : v - 0.5);
}

int Nearest_Of_Packed(int c) {
    int r, g, b;
    Unpack_Colour(c, &r, &g, &b);
    return Nearest_RGB_Color(r, g, b);
}

} // namespace

extern "C" {

int Pack_Colour(int r, int g, int b) {
    // Without the clamp a component above 255 would spill into its neighbour's byte, and
    // Change_Lightness can deliver such values.
    r = std::clamp(r, 0, 255), g = std::clamp(g, 0, 255), b = std::clamp(b, 0, 255);
    return b << 16 | g << 8 | r;
}

void Unpack_Colour(int c, int* r, int* g, int* b) {
    if (r) *r = c & 255;
    if (g) *g = c >> 8 & 255;
    if (b) *b = c >> 16 & 255;
}

void Change_Lightness(int ri, int gi, int bi, double f, int* out_r, int* out_g, int* out_b) {
    const double r = ri / 255.0, g = gi / 255.0, b = bi / 255.0;
    const double mx = std::max({r, g, b}), mn = std::min({r, g, b});
    const double L = (mx + mn) / 2;
    double H = 0, S = 0;
    if (L > 0) {
        double d = mx - mn;
        if (d > 0) {
            double s = mx + mn;
            // Saturation is the spread divided by the largest spread possible at this lightness,
            // which shrinks again above one half.
            if (s > 1) s = 2 - s;
            S = d / s;
            double rr = (mx - r) / d, gg = (mx - g) / d, bb = (mx - b) / d;
            if (r == mx)
                H = g == mn ? 5 + bb : 1 - gg;
            else if (g == mx)
                H = b == mn ? 1 + rr : 3 - bb;
            else
                H = r == mn ? 3 + gg : 5 - rr;
            // The branches give the hue in sextants, 0 to 6; a grey has no spread, skips them and
            // keeps hue and saturation 0.
            H /= 6;
        }
    }
    const double Lp = f * L;
    // v becomes the largest component and m below the smallest. Red (255, 0, 0) with f = 1.2 has L
    // = 0.5 and S = 1, so Lp = 0.6, v = 1 and m = 0.2, giving (255, 51, 51).
    const double v = Lp <= 0.5 ? Lp * (1 + S) : Lp + S - Lp * S;
    double R = 0, G = 0, B = 0;
    if (v > 0) {
        double m = 2 * Lp - v, sv = (v - m) / v, h6 = 6 * H;
        // A hue of exactly 1 (red with equal green and blue below it) is the hue 0 again;
        // taken as a sixth sextant it would turn the red into magenta.
        const int whole = static_cast<int>(h6), sextant = whole % 6;
        double fraction = h6 - whole, mid1 = m + v * sv * fraction, mid2 = v - v * sv * fraction;
        switch (sextant) {
        case 0: R = v, G = mid1, B = m; break;
        case 1: R = mid2, G = v, B = m; break;
        case 2: R = m, G = v, B = mid1; break;
        case 3: R = m, G = mid2, B = v; break;
        case 4: R = mid1, G = m, B = v; break;
        default: R = v, G = m, B = mid2; break;
        }
    }
    if (out_r) *out_r = Round_Half(R * 255);
    if (out_g) *out_g = Round_Half(G * 255);
    if (out_b) *out_b = Round_Half(B * 255);
}

int Lighten_Colour(int c, double p) {
    int r, g, b;
    Unpack_Colour(c, &r, &g, &b);
    // Inputs go by value, so r, g and b can also take the results. A p of 20 is the factor 1.2;
    // black has lightness 0 and stays black.
    Change_Lightness(r, g, b, 1 + p / 100, &r, &g, &b);
    return Nearest_Of_Packed(Pack_Colour(r, g, b));
}

int Darken_Colour(int c, double p) {
    int r, g, b;
    Unpack_Colour(c, &r, &g, &b);
    // From p = 100 on the factor is 0 or negative, which gives black.
    Change_Lightness(r, g, b, 1 - p / 100, &r, &g, &b);
    return Nearest_Of_Packed(Pack_Colour(r, g, b));
}
}
