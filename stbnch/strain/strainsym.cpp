// Symmetric search over the strain domains.
#include "stbnch/strain/strainsym.h"

#include "stbnch/strain/strainarea.h"
#include "stbnch/strain/straincap.h"
#include "stbnch/strain/strainlimit.h"
#include "stbnch/strain/strainstep.h"

#include <cmath>

namespace {

SteelLaw barLaws[STRAIN_SOLVER_MAX_LAYERS];

struct Geometry {
    bool tensionBelow;
    double zA, zB, zT, zCp;
    double epsSu, epsYd, epsCu, epsC2;
};

struct State {
    int domain;
    double eA, eB;
    double g, A, rN, rM, Mres, Nc, Mc, sumStress, sumAbsLever;
};

State make_state(int domain, double eA, double eB) {
    State s{};
    s.domain = domain;
    s.eA = eA;
    s.eB = eB;
    return s;
}

struct Search {
    int n;
    double N, M, gamma;
    Geometry geo;
};

double strain_at(const Geometry& g, const State& s, double z) { return Strain_On_Line(z, g.zA, s.eA, g.zB, s.eB); }

void set_side(Search* s, bool tensionBelow) {
    const StrainSolverContext& c = workContext;
    Geometry& g = s->geo;
    g.tensionBelow = tensionBelow;
    const double h = c.height, ratio = c.concrete.epsC2 / c.concrete.epsCu;
    g.zA = tensionBelow ? 0.0 : h;
    g.zB = tensionBelow ? h : 0.0;
    g.zT = tensionBelow ? c.lowerLayerDepth : c.upperLayerDepth;
    g.zCp = tensionBelow ? (1.0 - ratio) * h : ratio * h;
    g.epsSu = c.steelGeneral.epsUT;
    g.epsYd = c.steelGeneral.fyT / c.steelGeneral.esT;
    g.epsCu = c.concrete.epsCu;
    g.epsC2 = c.concrete.epsC2;
}

void evaluate(const Search& s, State* st, double gFixed = 0.0) {
    const Geometry& g = s.geo;
    st->g = gFixed != 0.0 ? gFixed : Design_Safety_Factor(s.gamma, strain_at(g, *st, g.zT));
    const double top = g.tensionBelow ? st->eA : st->eB, bottom = g.tensionBelow ? st->eB : st->eA;
    double sl;
    st->rN = Equal_Layer_Area_Work(barLaws, s.n, &st->sumStress, st->g * s.N, top, bottom, &sl, &st->sumAbsLever,
                                   &st->Nc, &st->Mc, &st->Mres, &st->A);
    st->rM = st->g * s.M - st->Mres;
}

void write(const Search& s, const State& st, LayerDesignResult* r) {
    const StrainSolverContext& c = workContext;
    const Geometry& g = s.geo;
    r->epsTop = g.tensionBelow ? st.eA : st.eB;
    r->epsBottom = g.tensionBelow ? st.eB : st.eA;
    r->epsUpperLayer = strain_at(g, st, c.upperLayerDepth);
    r->epsLowerLayer = strain_at(g, st, c.lowerLayerDepth);
    r->tensionForceDepth = 0.0;
    r->areaUpper = r->areaLower = st.A;
    r->areaTotal = s.n * st.A;
    r->safetyFactor = st.g;
}

State start_state(const Search& s, int number) {
    const Geometry& g = s.geo;
    State st{};
    auto through = [&](double eA, double eT) { return Strain_On_Line(g.zB, g.zA, eA, g.zT, eT); };
    switch (number) {
    case 0: st = make_state(1, g.epsSu, g.epsSu); break;
    case 1: st = make_state(1, 0.0, through(0.0, g.epsSu)); break;
    case 3: st = make_state(4, g.epsCu, 0.0); break;
    case 4: st = make_state(4, g.epsCu, through(g.epsCu, g.epsYd)); break;
    case 5: st = make_state(5, g.epsC2, g.epsC2); break;
    default: st = make_state(2, g.epsCu / 2.0, through(g.epsCu / 2.0, g.epsSu)); break;
    }
    return st;
}

// The compressed-edge limit: epsCu, or the strain at zA of the line through C when eB < 0.
double edge_limit(const Geometry& g, double eB) {
    if (eB >= 0.0) return g.epsCu;
    return std::max(g.epsCu, Strain_On_Line(g.zA, g.zCp, g.epsC2, g.zB, std::max(eB, g.epsC2)));
}

void update_domain(const Geometry& g, State* st) {
    if (st->domain <= 2) {
        if (st->eA > g.epsSu) {
            st->eA = g.epsSu;
            st->domain = 1;
        } else if (st->eA < 0.0) {
            st->domain = 2;
            const double lim = edge_limit(g, st->eB);
            if (st->eA < lim) {
                st->eA = lim;
                st->domain = 3;
            }
        }
        return;
    }
    const double eT = strain_at(g, *st, g.zT);
    if (eT > g.epsSu) {
        st->domain = 2;
        st->eB = Strain_On_Line(g.zB, g.zA, st->eA, g.zT, g.epsSu);
        return;
    }
    st->domain = 3;
    if (eT < g.epsYd) {
        st->domain = 4;
        if (st->eB < 0.0) {
            st->domain = 5;
            st->eB = std::max(st->eB, g.epsC2);
        }
    }
    st->eA = edge_limit(g, st->eB);
}

bool converged(const Search& s, const State& st) {
    if (s.M != 0.0) return std::fabs(st.rM / (st.g * s.M)) <= 0.0025 && std::fabs(st.rN) <= 0.0025;
    return std::fabs(st.Mres) < 1e-5 && std::fabs(st.rN) <= 0.0025;
}

struct Best {
    bool stored = false;
    double rN = 1e100;
    State state{};
};

// One walk from a start state: 1 converged (st holds the state), 0 not, or a hand-over code
// (handed = true, the result written).
int walk(Search& s, State& st, bool axial, Best& best, LayerDesignResult* result, bool* handed) {
    const Geometry& g = s.geo;
    const double h = workContext.height, fy = workContext.steelGeneral.fyT;
    double wM = 1e-4, wN = 1e-4, delta = 0.1, sign = 1.0;
    evaluate(s, &st);
    double prevRM = st.rM, prevRN = st.rN;
    for (int count = 0; count < 1000; count++) {
        if (converged(s, st)) return 1;
        if (st.rN == 0.0) {
            if ((prevRM < 0.0) != (st.rM < 0.0) || std::fabs(prevRN) >= 1e-5) {
                wM *= 0.5;
                delta *= 0.5;
            }
            double dir, size;
            if (axial) {
                size = std::fabs(st.Mres) < 1e-5 ? 0.0 : wM;
                dir = st.Mres < 0.0 ? -1.0 : 1.0;
                if (!(std::fabs(st.rM) < std::fabs(prevRM))) {
                    sign = -sign;
                    wM *= 0.75;
                }
            } else {
                if (std::fabs(st.Mres) >= 1e-5) {
                    const double t = (st.g * s.M / st.Mres - 1.0) * (st.eB - st.eA) / h * delta;
                    dir = t < 0.0 ? -1.0 : (t > 0.0 ? 1.0 : 0.0);
                    size = std::min(std::max(std::fabs(h * t), 0.1 * wM), wM);
                } else {
                    dir = st.rM < 0.0 ? -1.0 : 1.0;
                    size = wM;
                }
                if (std::fabs(st.rM) > std::fabs(prevRM)) {
                    sign = -sign;
                    wM *= 0.75;
                }
            }
            double p = dir * sign;
            const bool positive = p > 0.0 || (p == 0.0 && st.eB < 0.0);
            if (st.domain <= 2) st.eA += positive ? -size : size;
            else st.eB += positive ? size : -size;
        } else {
            if (!((prevRN < 0.0) == (st.rN < 0.0) && std::fabs(prevRN) >= 1e-5)) wN *= 0.5;
            double& e = st.domain <= 2 ? st.eA : st.eB;
            e += st.rN > 0.0 ? wN : -wN;
        }
        if (st.domain <= 2) st.eB = Strain_On_Line(g.zB, g.zA, st.eA, g.zT, g.epsSu);
        else st.eA = edge_limit(g, st.eB);
        update_domain(g, &st);
        prevRM = st.rM;
        prevRN = st.rN;
        evaluate(s, &st);
        if (converged(s, st)) return 1;
        // Bars practically unstressed: the area from the moment alone.
        const double rel = s.M != 0.0 ? std::fabs(st.rM / (st.g * s.M)) : std::fabs(st.Mres);
        if (std::fabs(st.A) < 1e-5 && rel >= 1e-5 && std::fabs(st.sumStress) < 0.001 * fy &&
            std::fabs(st.sumAbsLever) > 1e-12) {
            st.A = std::fabs(st.rM) / st.sumAbsLever;
            if (std::fabs(st.rN) < 0.5) return 1;
            if (std::fabs(st.rN) < best.rN) {
                best.rN = std::fabs(st.rN);
                best.state = st;
                best.stored = true;
            }
        }
        // The walk rotates about the tension layer without effect: the unsymmetric design.
        if (st.domain == 1 && s.n == 2 && count > 500 && std::fabs(st.rM - prevRM) < 1e-5) {
            StrainSolverContext local = workContext;
            const int r = Solve_Limit_Strain_State(&local, s.N, s.M, s.gamma, 0, result);
            *handed = true;
            if (r != 0) return r;
            const double a = std::max(result->areaUpper, result->areaLower);
            result->areaUpper = result->areaLower = a;
            result->areaTotal = 2.0 * a;
            return -1;
        }
        if (count == 500) wM = wN = 5e-5;
        if (count > 500) {
            wM = std::min(wM, (1000 - count) * 1e-7);
            wN = std::min(wN, (1000 - count) * 1e-7);
        }
    }
    return 0;
}

// The concrete alone carries the load in the state's direction.
bool concrete_candidate(const Search& s, const State& st, bool inside) {
    const double gN = st.g * s.N, gM = st.g * s.M;
    if (!(gN < 1e-5) || !inside) return false;
    if ((st.Nc < 0.0) != (gN < 0.0) || std::fabs(gN) > std::fabs(st.Nc)) return false;
    if ((st.Mc < 0.0) != (gM < 0.0) || std::fabs(gM) > std::fabs(st.Mc)) return false;
    return std::fabs(std::atan2(gM * st.Nc - gN * st.Mc, gM * st.Mc + st.Nc * gN)) * 180.0 / M_PI < 15.0;
}

} // namespace

int Search_Equal_Layers(int n, LayerDesignResult* result, double N, double M, double gamma) {
    const StrainSolverContext& c = workContext;
    if (n < 1 || n > STRAIN_SOLVER_MAX_LAYERS) return 1;
    for (int i = 0; i < n; i++) barLaws[i] = c.steelGeneral;
    Search s{n, N, M, gamma, {}};
    set_side(&s, M >= 0.0);
    const double h = c.height;
    const double e = N != 0.0 ? M / N + c.centroidDepth : 1e100;
    const bool insideDepth = e > 0.0 && e < h;
    const bool insideOutline = c.stripTop[0] <= e && e <= c.stripBottom[c.stripCount - 1];
    bool axial = false;
    if (std::fabs(M) < 1e-5) {
        if (N == 0.0) {
            State z{};
            z.g = 1e100;
            write(s, z, result);
            return 0;
        }
        const double eps = N > 0.0 ? s.geo.epsSu : s.geo.epsC2;
        State st = make_state(N > 0.0 ? 1 : 5, eps, eps);
        const double gv = std::fabs(gamma) >= 1e-5 ? gamma : (N > 0.0 ? 1.75 : 2.1);
        evaluate(s, &st, gv);
        int code = std::fabs(st.rN) >= 1e-5 ? 1 : 0;
        if (N < 0.0 && code == 1 && st.Nc <= st.g * N) {
            code = 0;
            st.A = 0.0;
            st.g = st.Nc / N;
        }
        if (std::fabs(st.Mres) < 1e-5) {
            write(s, st, result);
            return code;
        }
        axial = true;
        s.M = 0.0;
    }
    int order[3];
    auto set_order = [&](int a, int b, int d) {
        order[0] = a;
        order[1] = b;
        order[2] = d;
    };
    if (!insideOutline || N == 0.0) {
        set_order(3, 2, 4);
    } else if (N > 0.0) {
        const double d = std::min(e, h - e);
        if (std::fabs(s.M) <= 0.01 * N * h) set_order(0, 1, 2);
        else if (d / h > 0.3) set_order(1, 0, 2);
        else set_order(2, 1, 3);
    } else if (std::fabs(s.M) < 1e-5) {
        set_order(5, 4, 3);
    } else if (std::fabs(s.M / N) < 0.05) {
        set_order(3, 5, 4);
    } else {
        State u = make_state(5, s.geo.epsC2, s.geo.epsC2);
        evaluate(s, &u, std::fabs(gamma) >= 1e-5 ? gamma : 2.1);
        if (u.rN == 0.0 && u.Mres >= 1e-5) set_order(3, 5, 4);
        else set_order(4, 3, 5);
        if (u.rN == 0.0 && std::fabs(u.Mres) < 1e-5) axial = true;
    }
    bool concreteTest = true;
    Best best;
    State last{};
    const int attempts = c.stripCount == 1 ? 3 : 6;
    for (int a = 0; a < attempts; a++) {
        if (a == 3) set_side(&s, !s.geo.tensionBelow);
        for (;;) {
            State st = start_state(s, order[a % 3]);
            bool handed = false;
            const int w = walk(s, st, axial, best, result, &handed);
            last = st;
            if (handed) return w;
            if (w != 1) break;
            if (!(concreteTest && concrete_candidate(s, st, insideDepth))) {
                write(s, st, result);
                return 0;
            }
            double lambda, top, bottom;
            const int code = Solve_Strain_State(&c, nullptr, nullptr, 0, N, M, 1, &lambda, &top, &bottom);
            if (code > 0) {
                st.A = 0.0;
                write(s, st, result);
                return code;
            }
            const double eT = Strain_On_Line(s.geo.zT, 0.0, top, h, bottom);
            if (lambda >= Design_Safety_Factor(gamma, eT)) {
                State p = st;
                p.eA = s.geo.tensionBelow ? top : bottom;
                p.eB = s.geo.tensionBelow ? bottom : top;
                p.A = 0.0;
                write(s, p, result);
                return 0;
            }
            concreteTest = false; // walk the same attempt again
        }
    }
    if (!best.stored) return 1;
    write(s, best.state, result);
    return -2;
}
