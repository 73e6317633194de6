// Compilation of the stress-strain lines into law segments and their evaluation.
#include "vemoextr/sections/xdarlaw.h"

#include "vemoextr/sections/xdarize.h"
#include "vemoextr/sections/xdarstate.h"

#include <cmath>
#include <cstring>

namespace {

double prestrain_scale = 1.0;

const Law_Segment NEUTRAL_SEGMENT = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, -1};

// Segments of one law, appended in order of rising strain.
struct Law_Builder {
    Compiled_Law* law;

    Law_Segment* append(double eps_to) {
        if (law->count >= LAW_MAX_SEGMENTS) return nullptr;
        Law_Segment* s = &law->segments[law->count++];
        *s = NEUTRAL_SEGMENT;
        s->eps_to = eps_to;
        return s;
    }
    // Constant stress c (no stress when c is 0).
    void constant(double eps_to, double c) {
        Law_Segment* s = append(eps_to);
        if (s && c != 0.0) {
            s->kind = 0;
            s->c = c;
        }
    }
    // c + a b (eps - eps_ref).
    void linear(double eps_to, double eps_ref, double c, double a, double b) {
        Law_Segment* s = append(eps_to);
        if (!s) return;
        s->kind = 1;
        s->eps_ref = eps_ref;
        s->c = c;
        s->a = a;
        s->b = b;
        s->p = 1.0;
    }
    void curve(double eps_to, int kind, double eps_ref, double c, double a, double b, double p) {
        Law_Segment* s = append(eps_to);
        if (!s) return;
        s->kind = kind;
        s->eps_ref = eps_ref;
        s->c = c;
        s->a = a;
        s->b = b;
        s->p = p;
    }
    // Beyond a limit strain: the penalty branch when there is one, else constant stress c.
    void beyond_limit(double eps_to, double eps_ref, double c, bool penalty, double kp) {
        if (penalty) {
            linear(eps_to, eps_ref, c, kp, 1.0);
            return;
        }
        Law_Segment* s = append(eps_to);
        if (!s) return;
        s->eps_ref = eps_ref;
        if (c != 0.0) {
            s->kind = 0;
            s->c = c;
        }
    }
};

// Kind of a curve of exponent n for the shape code fkt (with n not 0).
int curve_kind(uint32_t fkt, double n) {
    if (fkt == 1 || fkt == 3) return 4;
    if (fkt == 2 || fkt == 4) return 5;
    if (n == 2.0) return 2;
    if (n == 1.0) return 1;
    return 3;
}

void compile_rigid_plastic(Law_Builder& out, double fc, double ft) {
    Law_Segment* s1 = out.append(0.0);
    if (fc > 0.0) {
        s1->kind = 0;
        s1->c = -fc;
    }
    Law_Segment* s2 = out.append(XSECTION_UNBOUNDED);
    if (ft > 0.0) {
        s2->kind = 0;
        s2->c = ft;
    }
    s1->stress_jump = fc + ft;
}

// Steel law with circular knees, mirrored in compression and tension (fkt 5 and 6).
void compile_knee_law(Law_Builder& out, uint32_t fkt, const double* blk, bool penalty, double kp) {
    const double fc = blk[LP_BETA_D], ft = blk[LP_BETA_Z], eD = blk[LP_EPS_D];
    const double eZ = blk[LP_EPS_Z], eu = blk[LP_EPS_U], n = blk[LP_EXPONENT];
    const double E = blk[LP_STEIGUNG];
    const double eps_y = E > 0.0 ? ft / E : 0.0;
    double f_m, eps_m, r;
    if (fc <= ft) {
        f_m = ft;
        eps_m = eps_y;
        r = 2.01;
    } else {
        f_m = fc;
        if (eD <= eps_y) {
            eps_m = eps_y;
            r = 2.01;
        } else {
            eps_m = eD;
            r = (eD - eps_y) * E / (fc - ft);
            if (r < 2.01) r = 2.01;
        }
    }
    double f_yc = ft, f_mc = f_m, E_c = E;
    if (n < 0.0) {
        if (f_m + n <= 0.0) {
            f_yc = f_mc = E_c = 0.0;
        } else {
            f_yc = std::fmax(ft + n, 0.0);
            f_mc = f_m + n;
            // Without an elastic range there is no compression modulus to scale.
            E_c = eps_y > 0.0 ? f_yc / eps_y : 0.0;
        }
    }
    const bool five = fkt == 5;
    const double knee_b = std::sqrt(r * (r - 2.0)) / (r - 1.0);
    if (eu < XSECTION_UNBOUNDED) out.beyond_limit(-eu, -eu, five ? -f_mc : 0.0, penalty, kp);
    if (eZ < eu) {
        if (five) out.constant(-eZ, -f_mc);
        else out.linear(-eZ, -eu, 0.0, f_mc / (eZ - eu), 1.0);
    }
    if (eps_m < eZ) out.constant(-eps_m, -f_mc);
    if (eps_y < eps_m)
        out.curve(-eps_y, 6, -eps_m, -f_mc, (f_mc - f_yc) * (r - 1.0) / (r - 2.0),
                  knee_b / (eps_m - eps_y), r);
    if (eps_y > 0.0) {
        out.linear(0.0, 0.0, 0.0, E_c, 1.0);
        out.linear(eps_y, 0.0, 0.0, E, 1.0);
    }
    if (eps_y < eps_m)
        out.curve(eps_m, 6, eps_m, f_m, (ft - f_m) * (r - 1.0) / (r - 2.0), knee_b / (eps_y - eps_m), r);
    if (eps_m < eZ) out.constant(eZ, f_m);
    if (eZ < eu) {
        if (five) out.constant(eu, f_m);
        else out.linear(eu, eu, 0.0, f_m / (eZ - eu), 1.0);
    }
    if (eu < XSECTION_UNBOUNDED) out.beyond_limit(XSECTION_UNBOUNDED, eu, five ? f_m : 0.0, penalty, kp);
}

// Concrete-like and bilinear laws (every fkt but 5 and 6): compression side, then tension.
void compile_curve_law(Law_Builder& out, uint32_t fkt, const double* blk, bool one_sided,
                       double lower, double upper, bool penalty, double kp) {
    const double fc = blk[LP_BETA_D], ft = blk[LP_BETA_Z], eD = blk[LP_EPS_D];
    double eZ = blk[LP_EPS_Z];
    const double n = blk[LP_EXPONENT], st = blk[LP_STEIGUNG];

    if (lower > -XSECTION_UNBOUNDED)
        out.beyond_limit(lower, lower, fkt == 4 ? 0.0 : (lower - eD) * st - fc, penalty, kp);
    if (lower < eD) {
        if (fkt == 4 && n != 0.0) {
            out.linear(eD, eD, -fc, fc / (lower - eD), 1.0);
        } else if (fkt == 3 && n != 0.0) {
            // The curve continued: it stays at -fc beyond eD; with eD = 0 that is the constant.
            if (eD != 0.0) out.curve(eD, 4, 0.0, 0.0, -fc, 1.0 / eD, n);
            else out.constant(eD, -fc);
        } else if (fkt == 3 || fkt == 4) {
            out.append(eD);
        } else if (st == 0.0) {
            out.constant(eD, -fc);
        } else {
            out.linear(eD, eD, -fc, st, 1.0);
        }
    }
    bool compression_curve = false;
    double E0 = 0.0; // slope of the compression curve at strain 0
    if (eD < 0.0) {
        compression_curve = true;
        if (n != 0.0) {
            const int kind = curve_kind(fkt, n);
            out.curve(0.0, kind, 0.0, 0.0, -fc, 1.0 / eD, n);
            E0 = -fc / eD * Law_Shape_Slope(kind, 0.0, n);
        } else {
            out.append(0.0);
        }
    }

    double tension = ft; // the current tension strength
    if (eZ <= 0.0) {
        if (one_sided) {
            tension = 0.0;
            if (eZ < XSECTION_UNBOUNDED) {
                if (st != 0.0) out.linear(XSECTION_UNBOUNDED, eZ, 0.0, st, 1.0);
                else out.append(XSECTION_UNBOUNDED);
            }
        } else if (eZ < upper) {
            if (st != 0.0) out.linear(upper, eZ, ft, st, 1.0);
            else out.constant(upper, ft);
        }
    } else {
        if (one_sided) {
            if (ft == 0.0) {
                out.append(eZ);
                tension = 0.0;
            } else if (fkt == 9) {
                out.linear(eZ, 0.0, 0.0, ft, 1.0 / eZ);
            } else if (fkt == 7 && compression_curve) {
                const double secant = ft / eZ;
                double p = secant != 0.0 ? E0 / secant : 0.0;
                if (p < 0.0) p = 0.0;
                out.curve(eZ, 3, 0.0, 0.0, ft, 1.0 / eZ, p);
            } else {
                out.linear(eZ, 0.0, 0.0, ft, 1.0 / eZ);
                if (fkt == 8) {
                    const double k = blk[LP_RESIDUAL], l = blk[LP_LENGTH];
                    if (l > 0.0) {
                        out.linear((1.0 + l) * eZ, eZ, ft, (k - 1.0) * ft, 1.0 / (l * eZ));
                        eZ = (1.0 + l) * eZ;
                    }
                    tension = k * ft;
                } else {
                    tension = 0.0;
                }
            }
        } else if (n != 0.0) {
            out.curve(eZ, curve_kind(fkt, n), 0.0, 0.0, ft, 1.0 / eZ, n);
        } else {
            out.append(eZ);
        }
        if (eZ < upper) {
            if (st != 0.0) out.linear(upper, eZ, tension, st, 1.0);
            else out.constant(upper, tension);
        }
    }
    if (upper < XSECTION_UNBOUNDED)
        out.beyond_limit(XSECTION_UNBOUNDED, upper, (upper - eZ) * st + tension, penalty, kp);
}

// Stress and slope differences to the successor at every segment end.
void set_jumps(Compiled_Law* law) {
    for (int i = 0; i + 1 < law->count; i++) {
        Law_Segment* s = &law->segments[i];
        const Law_Segment* t = &law->segments[i + 1];
        s->stress_jump = Law_Segment_Stress(t, s->eps_to) - Law_Segment_Stress(s, s->eps_to);
        s->slope_jump = Law_Segment_Slope(t, s->eps_to) - Law_Segment_Slope(s, s->eps_to);
    }
    if (law->count > 0) {
        law->segments[law->count - 1].stress_jump = 0.0;
        law->segments[law->count - 1].slope_jump = 0.0;
    }
}

// Neighbours of kind 0 or 1 that continue each other with equal stress and slope become one.
void merge_segments(Compiled_Law* law, const double* blk) {
    if (law->count < 2) return;
    const double tol = 1e-10 * (std::fabs(blk[LP_BETA_D]) + std::fabs(blk[LP_BETA_Z]));
    const double S = std::fabs(blk[LP_EPS_Z]) + std::fabs(blk[LP_EPS_D]);
    int kept = 0;
    for (int i = 1; i < law->count; i++) {
        Law_Segment* k = &law->segments[kept];
        const Law_Segment* s = &law->segments[i];
        bool merge = s->kind == k->kind && (s->kind == 0 || s->kind == 1) &&
                     std::fabs(k->stress_jump) + std::fabs(k->slope_jump) * S < tol;
        if (merge && s->kind == 1) merge = std::fabs(s->a * s->b - k->a * k->b) * S < tol;
        if (merge) {
            *k = *s;
        } else {
            kept++;
            law->segments[kept] = *s;
        }
    }
    law->count = kept + 1;
}

} // namespace

// ---------------------------------------------------------------- shape functions

double Law_Shape_Value(int kind, double x, double p) {
    switch (kind) {
    case -1:
    case 0:
        return 0.0;
    case 1:
        return x;
    case 2:
        return x * (2.0 - x);
    case 4:
        return x < 1.0 ? x * (p - x) / (x * (p - 2.0) + 1.0) : 1.0;
    case 5:
        return x < 1.0 ? 3.0 * x / (x * x * x + 2.0) : 1.0;
    case 6:
        return x < 1.0 ? 1.0 - std::sqrt(1.0 - x * x) : 1.0;
    default:
        if (kind < -1) return 0.0;
        return x < 1.0 ? 1.0 - std::pow(1.0 - x, p) : 1.0;
    }
}

double Law_Shape_Slope(int kind, double x, double p) {
    switch (kind) {
    case -1:
    case 0:
        return 0.0;
    case 1:
        return 1.0;
    case 2:
        return 2.0 * (1.0 - x);
    case 4: {
        if (x >= 1.0) return 0.0;
        const double e = x * (p - 2.0);
        return (p - x * (e + 2.0)) / ((e + 1.0) * (e + 1.0));
    }
    case 5: {
        if (x >= 1.0) return 0.0;
        const double d = x * x * x + 2.0;
        return 6.0 * (1.0 - x * x * x) / (d * d);
    }
    case 6:
        return x < 1.0 ? x / std::sqrt(1.0 - x * x) : 0.0;
    default:
        if (kind < -1) return 0.0;
        return x < 1.0 ? p * std::pow(1.0 - x, p - 1.0) : 0.0;
    }
}

double Law_Segment_Stress(const Law_Segment* s, double eps) {
    if (!s || s->kind == -1) return 0.0;
    if (s->kind == 0) return s->c;
    return s->c + s->a * Law_Shape_Value(s->kind, s->b * (eps - s->eps_ref), s->p);
}

double Law_Segment_Slope(const Law_Segment* s, double eps) {
    if (!s || s->kind <= 0) return 0.0;
    return s->a * s->b * Law_Shape_Slope(s->kind, s->b * (eps - s->eps_ref), s->p);
}

int Law_Find_Segment(const Compiled_Law* law, double eps) {
    if (!law) return -1;
    for (int i = 0; i < law->count; i++)
        if (law->segments[i].eps_to >= eps) return i;
    return -1;
}

double Law_Stress_At(const Compiled_Law* law, double eps) {
    const int i = Law_Find_Segment(law, eps);
    return i < 0 ? 0.0 : Law_Segment_Stress(&law->segments[i], eps);
}

// ---------------------------------------------------------------- compilation

int Compile_Spannungsdehnungslinie(Spannungsdehnungslinie* line, const Querschnitt_Options* options) {
    if (!line) return 0;
    const int32_t flags = options ? options->flags : 0;
    const double value = options ? options->value : 0.0;
    const double* blk = line->block;
    Compiled_Law* law = &line->law;

    const uint32_t kind = Line_Typ_Kind(line->typ), fkt = Line_Typ_Fkt(line->typ);
    const double eu = blk[LP_EPS_U];
    const bool one_sided = kind == 1 || (kind != 2 && eu < 0.0);
    const double lower = -std::fabs(eu);
    const double upper = one_sided ? XSECTION_UNBOUNDED : std::fabs(eu);

    if (flags & LAW_OPTION_NO_PRESTRAIN) {
        law->pre_angle = law->pre_e0 = law->pre_magnitude = 0.0;
        law->pre_spare[0] = law->pre_spare[1] = 0;
    } else {
        law->pre_angle = blk[LP_PRE_DIRECTION];
        law->pre_e0 = blk[LP_EPS_V];
        law->pre_magnitude = blk[LP_PRE_GRADIENT];
    }

    bool penalty = false;
    double kp = 0.0;
    if ((flags & LAW_OPTION_PENALTY) && value > 0.0 &&
        !((flags & LAW_OPTION_NO_PENALTY_TWO) && !one_sided) &&
        !((flags & LAW_OPTION_NO_PENALTY_ONE) && one_sided)) {
        const double S = std::fabs(blk[LP_EPS_Z]) + std::fabs(blk[LP_EPS_D]);
        if (S > 0.0) {
            penalty = true;
            kp = (std::fabs(blk[LP_BETA_D]) + std::fabs(blk[LP_BETA_Z])) * value / S;
        }
    }

    law->count = 0;
    Law_Builder out{law};
    if (blk[LP_EXPONENT] >= 10000.0) {
        compile_rigid_plastic(out, blk[LP_BETA_D], blk[LP_BETA_Z]);
        return 1;
    }
    if (fkt == 5 || fkt == 6) compile_knee_law(out, fkt, blk, penalty, kp);
    else compile_curve_law(out, fkt, blk, one_sided, lower, upper, penalty, kp);
    set_jumps(law);
    merge_segments(law, blk);
    return 1;
}

int Compile_Querschnitt_Laws(Querschnitt* section) {
    if (!section) return 0;
    section->state &= ~uint32_t(XSECTION_PRESTRAIN);
    int ok = 1;
    const int n = Count_Spannungsdehnungslinien(section);
    for (int i = 0; i < n; i++) {
        Spannungsdehnungslinie* line = Get_Spannungsdehnungslinie(section, i);
        if (!line) {
            ok = 0;
            continue;
        }
        Compile_Spannungsdehnungslinie(line, &section->options);
        if (ok && (line->law.pre_e0 != 0.0 || line->law.pre_magnitude != 0.0))
            section->state |= XSECTION_PRESTRAIN;
    }
    section->state |= XSECTION_LAWS_COMPILED;
    return ok;
}

int Compile_Querschnitt_Laws_Side(Querschnitt* section, int side) {
    if (!section) return 0;
    Compile_Querschnitt_Laws(section);
    const int n = Count_Spannungsdehnungslinien(section);
    for (int i = 0; i < n && side != 0; i++) {
        Spannungsdehnungslinie* line = Get_Spannungsdehnungslinie(section, i);
        if (!line) continue;
        Compiled_Law* law = &line->law;
        if (side == 1) {
            for (int k = 0; k < law->count && law->segments[k].eps_to <= 0.0; k++)
                law->segments[k] = NEUTRAL_SEGMENT;
        } else if (side == 2) {
            for (int k = law->count - 1; k >= 0 && law->segments[k].eps_to > 0.0; k--)
                law->segments[k] = NEUTRAL_SEGMENT;
        }
    }
    section->state |= XSECTION_LAWS_COMPILED;
    return 1;
}

// ---------------------------------------------------------------- strain and stress at a point

int Group_Point_Strain_Stress(Querschnitt* section, const Querschnittsgruppe* group,
                              const double plane[4], double y, double z, double* strain,
                              double* stress) {
    (void)section;
    if (!strain && !stress) return 1;
    if (!plane) return 0;
    const double alpha = plane[0], e0 = plane[1], kappa = plane[2], omega = plane[3];
    double eps = e0 + kappa * (y * std::cos(alpha) + z * std::sin(alpha));
    const Spannungsdehnungslinie* line = group ? group->line : nullptr;
    if (line && (line->law.pre_e0 != 0.0 || line->law.pre_magnitude != 0.0)) {
        const double aV = line->law.pre_angle;
        eps += prestrain_scale *
               (line->law.pre_e0 + line->law.pre_magnitude * (y * std::cos(aV) + z * std::sin(aV)));
    }
    if (group) eps -= omega * (group->plane.e0 + group->plane.ky * y + group->plane.kz * z);
    if (strain) *strain = eps;
    if (stress) *stress = line ? Law_Stress_At(&line->law, eps) : 0.0;
    return 1;
}

double Get_Prestrain_Scale(void) { return prestrain_scale; }
void Set_Prestrain_Scale(double scale) { prestrain_scale = scale; }
