// Shear areas of a profile-manager profile.
#include "vemoextr/members/profshear.h"

#include <numbers>

namespace {

// Rule groups of the series 1 to 60: rolled I and H shapes with root radii at two junctions,
// the same with one radius, T shapes, round tubes and bars, rectangular hollow shapes, plates
// built of two flanges, and series without formula.
enum Rule { NONE_KNOWN, I_TWO_RADII, I_ONE_RADIUS, TEE, ROUND, RECT_HOLLOW, FLANGES, NO_FORMULA };

Rule Rule_Of(int series) {
    static const Rule table[61] = {
        NONE_KNOWN,
        // 1-10
        I_TWO_RADII, I_TWO_RADII, I_TWO_RADII, I_TWO_RADII, I_TWO_RADII, I_TWO_RADII, I_TWO_RADII,
        I_TWO_RADII, I_TWO_RADII, I_TWO_RADII,
        // 11-20
        I_TWO_RADII, I_TWO_RADII, I_TWO_RADII, I_TWO_RADII, I_ONE_RADIUS, I_ONE_RADIUS, I_ONE_RADIUS,
        I_ONE_RADIUS, TEE, TEE,
        // 21-30
        TEE, TEE, TEE, ROUND, ROUND, RECT_HOLLOW, RECT_HOLLOW, RECT_HOLLOW, RECT_HOLLOW, NO_FORMULA,
        // 31-40
        RECT_HOLLOW, FLANGES, FLANGES, I_ONE_RADIUS, I_TWO_RADII, I_TWO_RADII, I_TWO_RADII,
        I_TWO_RADII, I_TWO_RADII, I_TWO_RADII,
        // 41-50
        ROUND, RECT_HOLLOW, RECT_HOLLOW, ROUND, I_TWO_RADII, I_TWO_RADII, I_TWO_RADII, TEE, TEE, TEE,
        // 51-60
        FLANGES, FLANGES, I_TWO_RADII, I_ONE_RADIUS, I_ONE_RADIUS, NO_FORMULA, NO_FORMULA,
        I_TWO_RADII, I_ONE_RADIUS, FLANGES,
    };
    return series >= 1 && series <= 60 ? table[series] : NONE_KNOWN;
}

} // namespace

extern "C" int Get_Profile_Shear_Areas(const Manager_Profile* rec, double* web, double* ay, double* az) {
    double w = 0, y = 0, z = 0;
    int result = 0;
    if (rec) {
        const double h = rec->values[0], b = rec->values[1], tw = rec->values[2], tf = rec->values[3];
        const double A = rec->values[4], r = rec->values[26];
        result = 1;
        switch (Rule_Of(rec->series)) {
        case NONE_KNOWN: result = 0; break;
        case I_TWO_RADII:
            w = tw * (h - 2 * tf), y = 2 * b * tf, z = A - 2 * b * tf + (tw + 2 * r) * tf;
            break;
        case I_ONE_RADIUS:
            w = tw * (h - 2 * tf), y = 2 * b * tf, z = A - 2 * b * tf + (tw + r) * tf;
            break;
        case TEE: w = tw * (h - tf), y = b * tf, z = A - b * tf + (tw + 2 * r) * tf / 2; break;
        case ROUND: y = z = 2 * A / std::numbers::pi; break;
        case RECT_HOLLOW: y = A * b / (b + h), z = A * h / (b + h); break;
        case FLANGES: y = b * tf, z = h * tf; break;
        case NO_FORMULA: break;
        }
    }
    if (web) *web = w;
    if (ay) *ay = y;
    if (az) *az = z;
    return result;
}
