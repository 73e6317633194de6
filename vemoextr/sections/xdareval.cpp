// Section values and section evaluation of the general cross-section.
#include "vemoextr/sections/xdareval.h"

#include "vemoextr/sections/xdarint.h"

#include <cmath>
#include <cstring>

namespace {

const double PI = 3.14159265358979323846;

uint32_t group_law_kind(const Querschnittsgruppe* group) {
    return group && group->line ? Line_Typ_Kind(group->line->typ) : 0;
}

bool group_selected(const Querschnittsgruppe* group, int selection) {
    const uint32_t kind = group_law_kind(group);
    if (!kind && !(group && group->line)) return false;
    if (kind == 1) return selection & SELECT_CONCRETE;
    if (kind == 2)
        return group->parameters.switch_word ? (selection & SELECT_DESIGN_STEEL) : (selection & SELECT_FIXED_STEEL);
    return selection & SELECT_OTHER_LAWS;
}

// Tangent entry of resultant i for plane value j.
inline double& tangent_at(double* r, int i, int j) { return r[4 + 4 * j + i]; }

// Turns a result record of a system rotated by angle back into the unrotated one: the moment
// pair as a vector and the curvature pair of the plane values on both sides of the tangent.
void rotate_record_back(double* r, double angle, bool tangent) {
    const double c = std::cos(angle), s = std::sin(angle);
    const double my = r[1], mz = r[2];
    r[1] = c * my - s * mz;
    r[2] = s * my + c * mz;
    if (!tangent) return;
    double q[4][4] = {{1, 0, 0, 0}, {0, c, -s, 0}, {0, s, c, 0}, {0, 0, 0, 1}};
    double t[4][4], u[4][4];
    for (int i = 0; i < 4; i++)
        for (int j = 0; j < 4; j++) {
            double sum = 0.0;
            for (int k = 0; k < 4; k++) sum += q[i][k] * tangent_at(r, k, j);
            t[i][j] = sum;
        }
    for (int i = 0; i < 4; i++)
        for (int j = 0; j < 4; j++) {
            double sum = 0.0;
            for (int k = 0; k < 4; k++) sum += t[i][k] * q[j][k];
            u[i][j] = sum;
        }
    for (int i = 0; i < 4; i++)
        for (int j = 0; j < 4; j++) tangent_at(r, i, j) = u[i][j];
}

// The fourth resultant and its row and column from the group's plane (e0, ky, kz) of the
// integration system: F4 = int sigma eps_G, and d/d omega = - eps_G d/d eps.
void add_group_plane_terms(double* r, const double* gp, bool tangent) {
    const double e0 = gp[0], ky = gp[1], kz = gp[2];
    r[3] = e0 * r[0] + kz * r[1] - ky * r[2];
    if (!tangent) return;
    for (int j = 0; j < 3; j++)
        tangent_at(r, 3, j) = e0 * tangent_at(r, 0, j) + kz * tangent_at(r, 1, j) - ky * tangent_at(r, 2, j);
    for (int i = 0; i < 4; i++)
        tangent_at(r, i, 3) = -(e0 * tangent_at(r, i, 0) + ky * tangent_at(r, i, 1) + kz * tangent_at(r, i, 2));
}

} // namespace

// ---------------------------------------------------------------- section values

int Calc_Querschnitt_Values(Querschnitt* section, int selection, int level, double* values) {
    if (!section || !values) return 0;
    std::memset(values, 0, sizeof(double) * SECTION_VALUE_SIZE);
    Update_Querschnitt_State(section, 0);
    if (level <= 0) level = 1000;
    int ok = 1;
    const int n = Count_Querschnittsgruppen(section);
    for (int i = 0; i < n; i++) {
        Querschnittsgruppe* group = Get_Querschnittsgruppe(section, i);
        if (!group || !group->line || group->parameters.factor == 0.0) continue;
        if (!group_selected(group, selection)) continue;
        if (!Calc_Group_Values(section, group, level, values)) ok = 0;
    }
    const double A = values[0];
    if (A != 0.0) {
        values[1] /= A;
        values[2] /= A;
    }
    if (level == 1) return ok;
    const double ys = values[1], zs = values[2];
    const double Iyy = values[3] - A * zs * zs, Izz = values[4] - A * ys * ys, Iyz = values[5] - A * zs * ys;
    double first = Iyy, second = Izz, angle = 0.0;
    if (std::fabs(Iyz) > 1e-10 * (std::fabs(Iyy) + std::fabs(Izz))) {
        const double F = std::atan2(-2.0 * Iyz, Iyy - Izz);
        const double G = std::sqrt(4.0 * Iyz * Iyz + (Iyy - Izz) * (Iyy - Izz));
        const double H = Iyy + Izz;
        const double major = (H + G) / 2.0, minor = (H - G) / 2.0;
        angle = F / 2.0;
        if (F == PI) {
            angle = F / 2.0 - PI;
            first = major, second = minor;
        } else if (F == -PI) {
            angle = F / 2.0 + PI;
            first = major, second = minor;
        } else {
            first = minor, second = major;
        }
        if (angle >= -PI / 4.0 && angle <= PI / 4.0) std::swap(first, second);
        else if (angle > PI / 4.0) angle -= PI / 2.0;
        else angle += PI / 2.0;
    }
    values[6] = first;
    values[7] = second;
    values[8] = angle;
    return ok;
}

// ---------------------------------------------------------------- section at a plane

int Integrate_Group_At_Plane(Querschnitt* section, Compiled_Law* law, const double* plane,
                             Querschnittsgruppe* group, double weight, double* result, int switches) {
    if (!section || !law || !group || !result) return 0;
    if (weight == 0.0) return 1;
    const double zero[4] = {0, 0, 0, 0};
    if (!plane) plane = zero;
    const bool tangent = (switches & EVALUATE_TANGENT) != 0;
    const Querschnitt_Reference ref = section->reference;

    // Law plane: the given plane along u, the law's pre-strain and the group's own plane,
    // both of the section's own coordinates turned into the reference system.
    double lp[4] = {0.0, plane[1], plane[2], 0.0};
    const bool group_plane = Group_Plane_Counts(section, group) != 0;
    const double gcart[4] = {group->plane.e0, group->plane.ky, group->plane.kz, 0.0};
    double gloc[4] = {0, 0, 0, 0};
    if (group_plane) {
        Transform_Strain_Plane(gcart, ref.y0, ref.z0, ref.phi, gloc);
        if (plane[3] != 0.0) {
            double polar[4];
            Scaled_Plane_To_Polar(gloc, plane[3], polar);
            Add_Polar_Planes(lp, polar, lp);
        }
    }
    if (law->pre_e0 != 0.0 || law->pre_magnitude != 0.0) {
        const double ps = Get_Prestrain_Scale();
        const double m = ps * law->pre_magnitude;
        const double pcart[4] = {ps * law->pre_e0, m * std::cos(law->pre_angle), m * std::sin(law->pre_angle), 0.0};
        double ploc[4], polar[4];
        Transform_Strain_Plane(pcart, ref.y0, ref.z0, ref.phi, ploc);
        Plane_To_Polar(ploc, polar);
        Add_Polar_Planes(lp, polar, lp);
    }

    // A law plane of another direction turns the system for this group only: its nodes alone
    // are transformed, so that a section of many small groups stays linear in its size.
    const bool turned = lp[2] != 0.0 && std::fabs(lp[0]) > 1e-10;
    const double angle = turned ? lp[0] : 0.0;
    if (turned) {
        Querschnitt_Reference sys = ref;
        sys.phi += angle;
        Transform_Group_Nodes(group, &sys);
        if (group_plane) Transform_Strain_Plane(gcart, sys.y0, sys.z0, sys.phi, gloc);
    }
    law->plane[0] = 0.0;
    law->plane[1] = lp[1];
    law->plane[2] = lp[2];
    law->plane[3] = 0.0;

    double local[RESULTANT_SIZE] = {};
    double* r = (turned || group_plane) ? local : result;
    const int ok = Integrate_Group_Kernel(group, law, nullptr, weight, r, tangent ? INTEGRATE_TANGENT : 0);
    if (group_plane) add_group_plane_terms(r, gloc, tangent);
    if (turned) {
        rotate_record_back(r, angle, tangent);
        Transform_Group_Nodes(group, &ref);
    }
    if (r == local) Add_Resultant_Records(result, local, result);
    return ok;
}

int Calc_Section_At_Plane(Querschnitt* section, const double* plane, double* result, double scale, int switches) {
    if (!section || !plane || !result) return 0;
    const bool tangent = (switches & EVALUATE_TANGENT) != 0;
    const Querschnitt_Reference saved = section->reference;
    const double phi = plane[0];
    if (phi != 0.0) section->reference.phi += phi;
    Update_Querschnitt_State(section, 0);
    const double p[4] = {0.0, plane[1], plane[2], plane[3]};
    double sum[RESULTANT_SIZE] = {};
    int ok = 1;
    const int n = Count_Querschnittsgruppen(section);
    for (int i = 0; i < n; i++) {
        Querschnittsgruppe* group = Get_Querschnittsgruppe(section, i);
        if (!group || !group->line) continue;
        Spannungsdehnungslinie* line = group->line;
        double w = group->parameters.factor;
        if (Line_Typ_Kind(line->typ) == 2 && group->parameters.switch_word) w *= scale;
        if (!Integrate_Group_At_Plane(section, &line->law, p, group, w, sum, switches)) ok = 0;
        Spannungsdehnungslinie* over = line->superposed;
        if (over && over != line && line->factor != 0.0) {
            double extra[RESULTANT_SIZE] = {};
            if (!Integrate_Group_At_Plane(section, &over->law, p, group, w * line->factor, extra, switches)) ok = 0;
            Add_Resultant_Records(sum, extra, sum);
        }
    }
    if (phi != 0.0) {
        rotate_record_back(sum, phi, tangent);
        section->reference = saved;
    }
    double f[4];
    if (Get_Section_Safety_Factors(f)) {
        for (int i = 0; i < 4; i++) sum[i] *= f[i];
        if (tangent) {
            for (int i = 0; i < 4; i++)
                for (int j = 0; j < 4; j++) {
                    double& t = tangent_at(sum, i, j);
                    if (i == j) t = f[i] == 0.0 ? 1e-6 : t * f[i] * f[i];
                    else t *= f[i] * f[j];
                }
        }
    }
    Add_Resultant_Records(result, sum, result);
    return ok;
}

int Calc_Section_Full(Querschnitt* section, const double* plane, double scale, double* result) {
    if (!section || !plane || !result) return 0;
    std::memset(result, 0, sizeof(double) * RESULTANT_SIZE);
    return Calc_Section_At_Plane(section, plane, result, scale, 255);
}

int Calc_Section_Kernel_At(Querschnitt* section, const double* plane, double scale, double* out) {
    if (!section || !plane || !out) return 0;
    double r[RESULTANT_SIZE] = {};
    const int ok = Calc_Section_At_Plane(section, plane, r, scale, 1);
    std::memcpy(out, r, sizeof(double) * 8);
    return ok;
}

int Calc_Section_At_Domain(Querschnitt* section, const double* direction, double scale, double* out) {
    if (!section || !direction || !out) return 0;
    double plane[4];
    if (!Ultimate_Strain_Plane(section, direction, plane)) return 0;
    return Calc_Section_Kernel_At(section, plane, scale, out);
}

// ---------------------------------------------------------------- laws

int Line_Stress_At(const Spannungsdehnungslinie* line, double strain, double* stress) {
    if (!line || !stress) return 0;
    Spannungsdehnungslinie copy = *line;
    Compile_Spannungsdehnungslinie(&copy, nullptr);
    *stress = Law_Stress_At(&copy.law, strain);
    return 1;
}

// Strain factors of the compression and tension regions (strain, stress, modulus); off unless
// a caller switches them on.
namespace {
Section_Strain_Factors strain_factors = {0, 0.0, {1.0, 1.0, 1.0}, {1.0, 1.0, 1.0}};
}

int Set_Section_Strain_Factors(const Section_Strain_Factors* factors) {
    static const Section_Strain_Factors none = {0, 0.0, {1.0, 1.0, 1.0}, {1.0, 1.0, 1.0}};
    strain_factors = factors ? *factors : none;
    return 1;
}

double Get_Section_Factor_Triple(double strain, double* stress_factor, double* modulus_factor) {
    const double* f = nullptr;
    if (strain <= strain_factors.threshold) {
        if (strain_factors.flags & 0x1) f = strain_factors.compression;
    } else if (strain_factors.flags & 0x2) {
        f = strain_factors.tension;
    }
    if (stress_factor) *stress_factor = f ? f[1] : 1.0;
    if (modulus_factor) *modulus_factor = f ? f[2] : 1.0;
    return f ? f[0] : 1.0;
}

int Segment_Stress(const Law_Segment* segment, double factor, double strain, double* stress, double* tangent) {
    if (!segment) return 0;
    double fs = 1.0, fm = 1.0;
    const double fe = Get_Section_Factor_Triple(strain, &fs, &fm);
    const double e = fe * strain;
    if (stress) *stress = factor * fs * Law_Segment_Stress(segment, e);
    if (tangent) *tangent = factor * fm * Law_Segment_Slope(segment, e);
    return 1;
}

int Segment_Stress_Find(const Compiled_Law* law, double factor, double strain, double* stress, double* tangent) {
    if (!law) return 0;
    const int k = Law_Find_Segment(law, Get_Section_Factor_Triple(strain, nullptr, nullptr) * strain);
    if (k < 0) {
        if (stress) *stress = 0.0;
        if (tangent) *tangent = 0.0;
        return 1;
    }
    return Segment_Stress(&law->segments[k], factor, strain, stress, tangent);
}

// ---------------------------------------------------------------- resultants, extents, axis

int Section_Resultants(Querschnitt* section, const double* plane, double scale, double* out) {
    if (!section || !plane || !out) return 0;
    Update_Querschnitt_State(section, 0);
    int ok = 1;
    for (int side = 1; side <= 2; side++) {
        Compile_Querschnitt_Laws_Side(section, side);
        double r[RESULTANT_SIZE] = {};
        if (!Calc_Section_At_Plane(section, plane, r, scale, 0)) ok = 0;
        double* o = out + 3 * (side - 1);
        o[0] = r[0];
        o[1] = r[0] != 0.0 ? -r[2] / r[0] : 0.0;
        o[2] = r[0] != 0.0 ? r[1] / r[0] : 0.0;
    }
    Compile_Querschnitt_Laws_Side(section, 0);
    return ok;
}

int Node_Extents(Querschnitt* section, double* out, int transformed) {
    if (!section || !out) return 0;
    if (transformed) Update_Querschnitt_State(section, 0);
    const int n = Count_Querschnittsknoten(section);
    bool first = true;
    for (int i = 0; i < n; i++) {
        const Querschnittsknoten* node = Get_Querschnittsknoten(section, i);
        if (!node) continue;
        const double y = transformed ? node->yt : node->y, z = transformed ? node->zt : node->z;
        if (first) {
            out[0] = out[1] = y;
            out[2] = out[3] = z;
            first = false;
            continue;
        }
        out[0] = std::min(out[0], y);
        out[1] = std::max(out[1], y);
        out[2] = std::min(out[2], z);
        out[3] = std::max(out[3], z);
    }
    return first ? 0 : 1;
}

int Plane_To_Axis(const double* plane, double* axis) {
    if (!plane || !axis) return 0;
    const double phi = plane[0], e0 = plane[1], k = plane[2];
    const double psi = phi < -PI / 2.0 ? phi + 5.0 * PI / 2.0 : phi + PI / 2.0;
    double d;
    // A plane without gradient has its axis at infinity (also for e0 = 0, where -e0 / kappa
    // would be 0 / 0).
    if (k == 0.0 || std::fabs(e0) > 1e10 * std::fabs(k)) d = e0 * k <= 0.0 ? 1e10 : -1e10;
    else d = -e0 / k;
    axis[0] = psi;
    axis[1] = d * std::cos(phi);
    axis[2] = d * std::sin(phi);
    return 1;
}

int Plane_Strain_At(const double* plane, double y, double z, double* strain) {
    if (!plane || !strain) return 0;
    *strain = plane[1] + plane[2] * (std::cos(plane[0]) * y + std::sin(plane[0]) * z);
    return 1;
}

int Mean_Prestrain_Plane(Querschnitt* section, int selection, double* plane) {
    if (!section || !plane) return 0;
    Update_Querschnitt_State(section, 0);
    int ok = 1;
    double A = 0.0, Np = 0.0, Myp = 0.0, Mzp = 0.0;
    const double zero[4] = {0, 0, 0, 0};
    const int n = Count_Querschnittsgruppen(section);
    for (int i = 0; i < n; i++) {
        Querschnittsgruppe* group = Get_Querschnittsgruppe(section, i);
        if (!group || !group->line || group->parameters.factor == 0.0) continue;
        if (!group_selected(group, selection)) continue;
        const double w = group->parameters.factor;
        double r[RESULTANT_SIZE] = {};
        if (!Integrate_Group_At_Plane(section, Unit_Stress_Law(), zero, group, w, r, 0)) ok = 0;
        A += r[0];
        // sigma = the law's pre-strain: the plane law carrying the compiled pre-strain plane.
        Compiled_Law pre = *Group_Plane_Law();
        pre.pre_angle = group->line->law.pre_angle;
        pre.pre_e0 = group->line->law.pre_e0;
        pre.pre_magnitude = group->line->law.pre_magnitude;
        double p[RESULTANT_SIZE] = {};
        if (!Integrate_Group_At_Plane(section, &pre, zero, group, w, p, 0)) ok = 0;
        Np += p[0];
        Myp += p[1];
        Mzp += p[2];
    }
    const double r = A > 0.0 ? 1.0 / A : A;
    const double m = std::hypot(Myp * r, Mzp * r);
    double angle = m == 0.0 ? 0.0 : std::atan2(Myp * r, -Mzp * r);
    if (angle < 0.0) angle += 2.0 * PI;
    plane[0] = angle;
    plane[1] = Np * r;
    plane[2] = m;
    plane[3] = 0.0;
    return ok;
}

// ---------------------------------------------------------------- force records in other systems

namespace {

Querschnitt_Reference force_system(double y, double z, double angle, int flags) {
    Querschnitt_Reference system = {y, z, angle};
    if (flags & 0x1) Invert_Reference_System(&system, &system, 1);
    return system;
}

} // namespace

int Forces_To_System(const double* from, double y, double z, double angle, double* to, int flags) {
    if (!from || !to) return 0;
    const Querschnitt_Reference r = force_system(y, z, angle, flags);
    const double n = from[0], my = from[1] - n * r.z0, mz = from[2] + n * r.y0;
    const double c = std::cos(r.phi), s = std::sin(r.phi);
    to[0] = n;
    to[1] = c * my + s * mz;
    to[2] = c * mz - s * my;
    to[3] = from[3];
    return 1;
}

int Forces_From_System(const double* from, double y, double z, double angle, double* to, int flags) {
    if (!from || !to) return 0;
    const Querschnitt_Reference r = force_system(y, z, angle, flags);
    const double c = std::cos(r.phi), s = std::sin(r.phi);
    const double n = from[0], my = c * from[1] - s * from[2], mz = s * from[1] + c * from[2];
    to[0] = n;
    to[1] = my + n * r.z0;
    to[2] = mz - n * r.y0;
    to[3] = from[3];
    return 1;
}
