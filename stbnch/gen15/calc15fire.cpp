// Fire design of a generation-15 section.
#include "stbnch/gen15/calc15fire.h"

#include "stbnch/fire/brand.h"
#include "stbnch/gen15/calc15rec.h"
#include "dru_plot.h"
#include "stbnch/gen21/lawscale.h"
#include "vemoextr/annex/nadec2.h"
#include "qrnalloc.h"
#include "stbnch/gen21/qsbuild.h"
#include "stbnch/gen21/qsgraphic.h"
#include "vemoextr/sections/querschnitt.h"
#include "vemoextr/sections/xdarcurrent.h"
#include "vemoextr/sections/xdarize.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const char* const kUnit = "calc_15";

template <typename T> T* Alloc_Copy(const T* from, int n, const char* name) {
    if (!from || n <= 0) return nullptr;
    T* p = static_cast<T*>(QRN_Calloc(kUnit, __LINE__, name, static_cast<size_t>(n), sizeof(T)));
    if (p) std::copy(from, from + n, p);
    return p;
}

// Failure of the fire design: every set's hot values and the envelope of the first two faces
// take their values, totals and sum -1; the status is returned.
int Fail(Calc15_Record* d, int n_b, int status, double envelope, double setValue) {
    Calc15_Result_Part& out = d->out;
    for (int f = 0; f < std::min(n_b, 2); ++f) out.fireEnvelope[f] = envelope;
    for (int f = 0; f < n_b; ++f) out.total[f] = -1;
    out.totalSum = -1;
    for (int i = 0; d->results && i < d->sets.count; ++i)
        d->results[i].d2[R15_HOT_LAYER_1] = d->results[i].d2[R15_HOT_LAYER_2] = setValue;
    return status;
}

// The hot yield strength, proportional limit, modulus and negated thermal strain of a steel at
// the temperature t.
void Hot_Steel_Row(const Calc15_Record* d, const Steel_Material& s, double t, double* row) {
    const NadEc2Params* annex = d->materials.annex;
    double ks = 1, kp = 1, ke = 1, th = 0;
    Hot_Steel_Values(t, d->fire_hot_steel, d->fire_law_set ? 1 : 0, d->fire_hot_law == 1,
                     annex ? annex->steel_class_fire : 0, &ks, &kp, &ke, &th);
    row[0] = s.fyk * ks;
    row[1] = s.fyk * kp;
    row[2] = s.Es * ke;
    row[3] = d->fire_no_thermal_strain ? 0.0 : -th;
}

// The bar point rows of the record, replaced.
void Store_Points(Calc15_Record* d, const std::vector<Fire_Point_Row>& rows) {
    Calc15_Result_Part& out = d->out;
    if (out.firePoints) QRN_Free(kUnit, __LINE__, "bar points", out.firePoints);
    out.firePoints = Alloc_Copy(rows.data(), int(rows.size()), "bar points");
    out.firePointCount = out.firePoints ? int(rows.size()) : 0;
}

// Exposure bits of a T-beam for the fire record: a web wider than the flange turns the section.
int Tbeam_Exposure(const Calc15_Record* d) {
    const int bits = d->fire_sides & 12;
    const bool wideWeb = d->b > d->bf;
    if (bits == 4) return wideWeb ? 7 : 4;
    if (bits == 8) return wideWeb ? 8 : 11;
    if (bits == 12) return 15;
    return d->fire_sides;
}

void Fill_Shape(const Calc15_Record* d, Fire_Section_Data* f) {
    switch (d->kind) {
    case 0: f->shape = 0, f->width = d->b, f->height = d->h; break;
    case 1:
        f->shape = 2, f->width = d->b, f->height = d->h, f->plate_width = d->bf, f->plate_depth = d->hf;
        break;
    case 2:
        if (d->b > d->bf || d->b > d->bu) {
            f->shape = 0, f->width = d->b, f->height = d->h;
        } else {
            f->shape = 3, f->width = d->b, f->height = d->h;
            f->plate_width = d->bf, f->plate_depth = d->hf, f->foot_width = d->bu, f->foot_depth = d->hu;
        }
        break;
    default: f->shape = 1, f->width = d->hf, f->height = d->h; break; // inner radius, radius
    }
}

// Temperatures of the two layers from the grid: bars spread across the width between the side
// covers (a circle: the hottest bar of the outer and of the inner ring of its check section);
// every bar also becomes a point row of the record.
void Layer_Temperatures(Calc15_Record* d, const Temperature_Grid& g, double* layer) {
    std::vector<Fire_Point_Row> rows;
    if (d->kind == 3) {
        int groups = 0;
        Querschnitt* q = Build_Check_Querschnitt(d, &d->materials, 0, 0, 0, 0, 0, &groups, 0);
        if (!q) return;
        double values[128] = {};
        const int n = Bar_Temperatures(2 * d->h, 2 * d->h, q, g.count, g.nodes, g.angle, 1, 128, values);
        for (int k = 0; k < n; ++k) {
            double& t = layer[k < Circle_Bar_Count ? 0 : 1];
            t = std::max(t, values[k]);
        }
        // The bars in group order, as Bar_Temperatures counts them.
        const int count = Count_Querschnittsgruppen(q);
        for (int i = 0, k = 0; i < count; ++i) {
            Querschnittsgruppe* grp = Get_Querschnittsgruppe(q, i);
            if (!grp || !grp->line || Line_Typ_Kind(grp->line->typ) != 2 || grp->kind != GROUP_POINT) continue;
            for (int j = 0; j < Count_Point_Group_Items(grp); ++j, ++k) {
                const Point_Group_Item* it = Get_Point_Group_Item(grp, j);
                if (!it || !it->node) continue;
                double x = 100 * it->node->y, v = 100 * it->node->z;
                Section_To_Grid_Coordinates(&x, &v, g.angle, 1, 2 * d->h, 2 * d->h);
                rows.push_back({101 + k, x, v, k < n ? values[k] : 0.0});
            }
        }
        Release_Querschnitt(q);
        Store_Points(d, rows);
        return;
    }
    // The check section's frame: a rectangle about its centre, T and I from the top face.
    const bool symmetric = d->kind == 0;
    const double half = std::min(d->kind == 1 ? std::min(d->b, d->bf) : d->b, d->b) / 2;
    const double y0 = half - d->d_side;
    const double z[2] = {symmetric ? d->h / 2 - d->d_bottom : d->h - d->d_bottom,
                         symmetric ? d->d_top - d->h / 2 : d->d_top};
    int counts[2] = {d->fire_bar_count[0], d->fire_bar_count[1]};
    if (counts[0] <= 0 && counts[1] <= 0) counts[0] = counts[1] = 10;
    for (int k = 0; k < 2; ++k) {
        const int n = counts[k];
        if (n <= 0) continue;
        double sum = 0;
        for (int i = 0; i < n; ++i) {
            double x = n == 1 ? 0.0 : y0 - 2 * y0 * i / (n - 1), v = z[k];
            Section_To_Grid_Coordinates(&x, &v, g.angle, symmetric ? 1 : 0, d->b, d->h);
            const double t = Grid_Temperature_At(x, v, g.count, g.nodes);
            rows.push_back({101 + int(rows.size()), x, v, t});
            sum += t;
        }
        layer[k] = sum / n;
    }
    Store_Points(d, rows);
}

// One scaling of the hot section: the values (cm² per steel group) scaled in place. 0, or the
// failure class of the set: -1 no hot state, -4 the forces not attained.
double Scale_Once(double* values, Querschnitt* q, const double* forces) {
    double result[CURRENT_RESULT_SIZE];
    const int rc = Scale_Steel_Groups_Only(values, q, forces, result);
    if (rc == 7) return -4;
    return rc == 0 ? 0.0 : -1;
}

// The hot section analysis: the hot material set, the hot check section and the reinforcement
// every force set needs. thermal: the concrete's pre-strain (per mille), pre-strain gradient
// (per mille per metre) and the gradient's direction (radians). Returns the status (0, 1, 4).
int Hot_Section_Analysis(Calc15_Record* d, int n_b, int variant, const double* thermal) {
    Calc15_Result_Part& out = d->out;
    const Material_Set& m = d->materials;
    const bool circle = d->kind == 3;
    const int n = Circle_Bar_Count;
    const bool rings = circle && d->hf > 0.1;
    // 1. The private set; a ring gets one steel record per bar, the outer ones of the first
    // material and the inner ones of the second.
    Material_Set source = m;
    std::vector<Steel_Material> perBar;
    if (rings && m.steels && m.steelCount > 0) {
        for (int k = 0; k < 2 * n; ++k) {
            Steel_Material s{};
            Copy_Material_Record(&m.steels[k < n ? 0 : std::min(1, m.steelCount - 1)], &s);
            perBar.push_back(s);
        }
        source.steels = perBar.data();
        source.steelCount = 2 * n;
    }
    Material_Set hot{};
    Clear_Material_Set(&hot);
    Copy_Material_Set(&source, &hot);
    auto failAll = [&](int status) {
        Free_Material_Record(&hot);
        return Fail(d, n_b, status, -1, -1);
    };
    if (!hot.concretes || hot.concreteCount < 1 || !hot.steels || hot.steelCount < 1) return failAll(1);
    // 2. The hot concrete law.
    const double* hv = out.fireHotValues;
    double strength = hv[0], strain = hv[3];
    int concreteOption = 2, steelOption = 5;
    Hot_Material_Set(&hot, m.concretes[0].fck, d->fire_hot_law, &strength, &strain, hv[4], hv[1], hv[2],
                     &concreteOption, &steelOption);
    Concrete_Material& c = hot.concretes[0];
    c.offsetStrain = thermal[0];
    c.lineCreepCoefficient = thermal[1];
    c.lineShrinkageStrain = thermal[2];
    // 3. The hot steels (the steels' own laws with the steel-input word 2). The zone method's
    // bars take no initial strain of their own: its reduced section carries the heating.
    if (d->fire_steel_input != 2) {
        for (int i = 0; i < hot.steelCount; ++i) {
            const int layerIndex = circle ? (i < n ? 0 : 1) : (i == 0 ? 0 : 1);
            double row[4];
            if (i < 4 && !rings) {
                for (int v = 0; v < 4; ++v) row[v] = out.fireHotSteel[i][v];
            } else {
                Hot_Steel_Row(d, source.steels[i], out.fireBarTemperatures[layerIndex], row);
            }
            // The result rows hold the yield strength first, the record the proportional limit.
            const double ordered[4] = {row[1], row[0], row[2], row[3]};
            Hot_Steel_Record(&hot.steels[i], ordered);
        }
    }
    // 4. The hot check section.
    const double* z = out.fireDamagedZones;
    int groups = 0;
    Querschnitt* q = Build_Check_Querschnitt(d, &hot, concreteOption, z[0], z[1], z[2], steelOption, &groups, 1);
    if (q && d->kind == 1) {
        // The T-beam about its centroid.
        const double a1 = d->bf * d->hf, a2 = d->b * (d->h - d->hf);
        if (a1 + a2 > 0) Shift_Querschnitt_Nodes(q, 0, -(a1 * d->hf / 2 + a2 * (d->h + d->hf) / 2) / (a1 + a2));
    }
    if (!q || !Set_Current_Querschnitt(q, 3, 1)) {
        if (q) Release_Querschnitt(q);
        return failAll(1);
    }
    Set_Section_Laws_From_Materials(&hot, q, concreteOption, steelOption);
    // 5. The force sets.
    const Force_Set_List& L = d->fire_design == 2 ? d->fire_sets : d->sets;
    const int count = d->results && L.items ? std::min(L.count, d->sets.count) : 0;
    const int crackingFirst =
        d->fire_design == 1 && variant && d->sets.items == d->cracking_items ? d->cracking_count : -1;
    const bool together = circle || d->design_mode == 3;
    int status = 0;
    for (int k = 0; k < count; ++k) {
        if (crackingFirst >= 0 && k >= crackingFirst) break;
        const double* v = L.items[k].v;
        const double forces[3] = {v[FS_FACTOR] * v[FS_N], v[FS_FACTOR] * v[FS_M], 0.0};
        if (std::fabs(forces[0]) < 0.001 && std::fabs(forces[1]) < 0.001) continue;
        Force_Set_Result& res = d->results[k];
        double a[2] = {0, 0};
        double failure = 0;
        if (Load_Factor_Without_Steel(q, forces) >= 0.995) {
            // The hot concrete alone carries the set.
        } else if (together) {
            // 6. One scaling of all bars (a ring's inner bars left out unless design mode 3 asks
            // for them).
            std::vector<double> values(Check_Bar_Shares, Check_Bar_Shares + std::min(groups, 128));
            if (circle && groups > n && (d->design_mode != 3 || d->hf < 0.1))
                std::fill(values.begin() + n, values.end(), 0.0);
            failure = Scale_Once(values.data(), q, forces);
            const int first = circle ? std::min(n, groups) : 1;
            for (int i = 0; i < int(values.size()); ++i) a[i < first ? 0 : 1] += values[i];
        } else {
            // Layer 2 alone, layer 1 alone, both: the cheapest that carries the set.
            double tries[3][2] = {{0, Check_Bar_Shares[1]}, {Check_Bar_Shares[0], 0},
                                  {Check_Bar_Shares[0], Check_Bar_Shares[1]}};
            double classes[3];
            for (int t = 0; t < 3; ++t) classes[t] = Scale_Once(tries[t], q, forces);
            int best = -1;
            for (int t : {2, 1, 0}) {
                if (classes[t] != 0) continue;
                if (best < 0 || tries[t][0] + tries[t][1] < tries[best][0] + tries[best][1]) best = t;
            }
            if (best < 0) {
                failure = classes[0];
            } else {
                a[0] = tries[best][0], a[1] = tries[best][1];
            }
        }
        if (failure != 0) {
            // 7. The set cannot be carried.
            res.d2[R15_HOT_LAYER_1] = res.d2[R15_HOT_LAYER_2] = failure;
            res.i1[0] |= 0x40;
            out.fireEnvelope[0] = failure;
            out.total[0] = -1;
            status = failure < -2 ? 4 : 1;
            continue;
        }
        // 8. A designed set; the envelope and the totals while no set has failed.
        res.d2[R15_HOT_LAYER_1] = a[0], res.d2[R15_HOT_LAYER_2] = a[1];
        if (out.fireEnvelope[0] > -0.1) {
            for (int f = 0; f < std::min(n_b, 2); ++f) {
                out.fireEnvelope[f] = std::max(out.fireEnvelope[f], a[f]);
                out.total[f] = std::max(out.total[f], a[f]);
            }
        } else {
            status = 1;
            out.total[0] = -1;
        }
    }
    // The hot section and the private set are given up; the sum of the totals.
    Reset_Current_Querschnitt_State();
    Release_Querschnitt(q);
    Free_Material_Record(&hot);
    if (status != 0) {
        out.totalSum = -1;
    } else {
        out.totalSum = 0;
        for (int f = 0; f < n_b; ++f) out.totalSum += out.total[f];
    }
    return status;
}

} // namespace

int Fire_Design_Calc15_Section(Calc15_Record* d, int n_b, int variant) {
    if (!d || d->kind < 0 || d->kind > 3) return 0;
    Material_Set& m = d->materials;
    if (!m.concretes || m.concreteCount < 1) return Fail(d, n_b, 1, 1, -1);
    const Concrete_Material& c = m.concretes[0];
    const NadEc2Params* annex = m.annex;
    Calc15_Result_Part& out = d->out;
    const int savedSuppression = d->fire_no_thermal_strain;
    // 1, 2. Derived inputs.
    const int aggregate = c.lightweight ? 2 : d->fire_aggregate;
    const int high = c.fck > 54.9 && annex ? annex->hsc_class_fire : 0;
    const int lawSet = d->fire_law_set ? 1 : 0;
    const int classX = annex ? annex->steel_class_fire : 0;
    double loadFactor = 1.0, reference = 1.0;
    if (d->fire_method == 1) {
        if (d->fire_bending)
            reference = annex ? annex->k_hsc : 1.0;
        else
            loadFactor = annex ? annex->k_m_hsc : 1.0;
    }
    double kc = 1, kct = 1, ec1 = 0, ecu1 = 0, eth = 0;
    double mean = 0, curvature = 0, direction = 0;
    double layer[2] = {0, 0};
    if (d->fire_method < 0) {
        // 3. Given temperatures and damaged zones.
        out.fireTemperatures[2] = d->fire_temperatures[0];
        layer[0] = d->fire_temperatures[1], layer[1] = d->fire_temperatures[2];
        for (int k = 0; k < 3; ++k) out.fireDamagedZones[k] = d->fire_values[k];
        Hot_Concrete_Values(out.fireTemperatures[2], aggregate, high, lawSet, &kc, &kct, &ec1, &ecu1, &eth);
        out.fireTemperatures[3] = kc;
        mean = d->fire_no_thermal_strain ? 0.0 : eth;
    } else {
        // 4. The fire record.
        const bool switchedOff = d->fire_switch_off[0] && d->fire_switch_off[1];
        const int method = switchedOff ? 0 : d->fire_method;
        Fire_Section_Data f{};
        Reset_Fire_Section_Data(&f);
        Fill_Shape(d, &f);
        f.aggregate = aggregate;
        f.zones = d->fire_zones;
        f.exposed = d->kind == 1 ? Tbeam_Exposure(d) : d->fire_sides;
        f.upper_conductivity = d->fire_upper_conductivity;
        f.fineness = d->fire_fineness;
        f.bending = d->fire_bending;
        f.duration = d->fire_duration;
        f.density = d->fire_density, f.convection = d->fire_convection, f.emissivity = d->fire_emissivity;
        f.moisture = d->fire_moisture;
        f.critical_temperature = d->fire_critical_temperature;
        f.law_set = lawSet;
        f.method = method;
        f.high_strength = high;
        f.grid.version = -1;
        f.steel_class = classX;
        f.steel_kind = d->fire_hot_steel;
        f.temperature_choice = d->fire_temperature_choice;
        f.fire_curve = d->fire_curve;
        f.conductivity_mode = annex ? annex->conductivity_fn : 0;
        f.conductivity_factor = annex ? annex->conductivity_factor : 0.0;
        f.depth_factor = reference;
        // 5.
        if (!d->fire_bending && method == 0)
            Set_Damaged_Zone_Exclusion(1);
        else
            Clear_Damaged_Zone_Exclusion();
        const int run = FireDesignSection(&f);
        if (run < 1) {
            Free_Fire_Section_Data(&f);
            Clear_Damaged_Zone_Exclusion();
            return Fail(d, n_b, run < 0 ? 10 : 1, run < 0 ? 10 : 1, run < 0 ? -10 : -1);
        }
        // 6. Temperature and strength of the record, the hot-law words by the method.
        out.fireTemperatures[0] = f.zone_temperature;
        out.fireTemperatures[1] = f.zone_kc;
        double refTemperature = f.reference_temperature, refKc = f.reference_kc;
        if (method == 2) {
            d->fire_hot_law = 0, d->fire_no_thermal_strain = 1;
        } else if (method == 3) {
            d->fire_hot_law = 0, d->fire_no_thermal_strain = 0;
        } else if (d->fire_hot_law == 2) {
            d->fire_no_thermal_strain = 1;
            refTemperature = f.theta_m, refKc = f.kc_m;
        }
        const bool own = d->fire_temperatures[0] > 0.001;
        out.fireTemperatures[2] = own ? d->fire_temperatures[0] : refTemperature;
        Hot_Concrete_Values(out.fireTemperatures[2], aggregate, high, lawSet, &kc, &kct, &ec1, &ecu1, &eth);
        out.fireTemperatures[3] = own ? kc : refKc;
        kc = out.fireTemperatures[3];
        // 7. Thermal strain and curvature of the grid.
        const Temperature_Grid& g = f.grid;
        const bool grid = g.count > 0 && g.nodes;
        mean = eth;
        if (grid) {
            double meanAll = 0;
            Thermal_Strain_Resultants(g.count, g.nodes, g.angle, aggregate, &meanAll, &curvature, &direction);
            const bool band = method == 3 || (method == 0 && d->fire_temperature_choice);
            mean = Mean_Thermal_Strain(g.count, g.nodes, g.angle, aggregate, band ? 1 : 0);
        }
        if (d->fire_no_thermal_strain) mean = curvature = 0.0;
        // 8. Layer temperatures and the bar points (the old copies of the grid, zone and point
        // arrays are freed first).
        Free_Calc15_Fire_Results(&out);
        if (grid) Layer_Temperatures(d, g, layer);
        // 9. Damaged zones, the record's reference values, the grid and zone arrays.
        const bool ownDepth = d->fire_hot_section != 0;
        for (int k = 0; k < 3; ++k) {
            const int bit = k == 0 ? 4 : k == 1 ? 8 : 3;
            const double depth = ownDepth && d->fire_values[k] > 0.001 ? d->fire_values[k] : f.damaged_depth;
            out.fireDamagedZones[k] = (f.exposed & bit) ? depth : 0.0;
        }
        if (method == 0 || method == 2) out.fireReducedSection[2] = f.theta_m, out.fireReducedSection[3] = f.kc_m;
        if (grid && (out.fireGrid = Alloc_Copy(g.nodes, g.count, "grid copy"))) {
            out.fireGridCount = g.count;
            out.fireGridFrame[0] = g.dx, out.fireGridFrame[1] = g.dy;
            out.fireGridFrame[2] = g.last_step, out.fireGridFrame[3] = g.angle;
        }
        if (f.zone_temperatures && f.zone_factors && f.zones > 0) {
            out.fireZoneValues[0] = Alloc_Copy(f.zone_temperatures, f.zones, "zone values");
            out.fireZoneValues[1] = Alloc_Copy(f.zone_factors, f.zones, "zone values");
            if (out.fireZoneValues[0] && out.fireZoneValues[1]) out.fireZoneCount = f.zones;
        }
        Free_Fire_Section_Data(&f);
        Clear_Damaged_Zone_Exclusion();
    }
    // 10. Reduced section.
    const double* z = out.fireDamagedZones;
    if (d->kind == 3) {
        out.fireReducedSection[0] = out.fireReducedSection[1] = d->h - z[1];
    } else {
        const double width = d->kind == 1 ? std::min(d->b, d->bf) : d->b;
        out.fireReducedSection[0] = width - 2 * z[2];
        out.fireReducedSection[1] = d->h - z[0] - z[1];
    }
    // 11. Hot values.
    out.fireBarTemperatures[0] = layer[0], out.fireBarTemperatures[1] = layer[1];
    double* hv = out.fireHotValues;
    hv[0] = c.fck * kc * loadFactor;
    hv[1] = c.Ecm * kc * kc;
    hv[2] = c.fctm * kct;
    hv[3] = ec1, hv[4] = ecu1;
    hv[5] = -eth, hv[6] = mean, hv[7] = curvature;
    out.fireCurvatureDirection = curvature != 0 ? direction : 0.0;
    if (d->fire_no_thermal_strain) hv[5] = 0.0;
    for (int i = 0; i < std::min(m.steelCount, 4) && m.steels; ++i)
        Hot_Steel_Row(d, m.steels[i], layer[i == 0 ? 0 : 1], out.fireHotSteel[i]);
    int status = 0;
    if (d->fire_hot_section) {
        // The concrete's pre-strain plane: the negated mean thermal strain and curvature of the
        // field (the curvature per metre in per mille per metre), in the field's direction.
        const double thermal[3] = {-hv[6], -1000 * curvature, direction};
        status = Hot_Section_Analysis(d, n_b, variant, thermal);
    }
    d->fire_no_thermal_strain = savedSuppression;
    return status;
}
