// Fire design of a generation-15 section.
#include "calc15fire.h"

#include "brand.h"
#include "calc15rec.h"
#include "nadec2.h"
#include "qrnalloc.h"
#include "qsbuild.h"
#include "querschnitt.h"
#include "xdarize.h"

#include <algorithm>
#include <vector>

namespace {

// Takes a section record through either given temperatures or a computed temperature field to its
// reduced section and hot material values. In the computed case a temporary fire record is filled
// from the section, run through FireDesignSection, read out and freed, while the grid and zone
// arrays are copied because they outlive it. Both paths then meet in the same final steps, which
// use the damaged depths, the two layer temperatures and the concrete factors. The flag that
// suppresses thermal strain is overwritten on the way and put back at the end.
const char* const kUnit = "calc_15";

// Gives null for a null source, for n of zero or less, or when the allocation fails, so callers
// must test the result before they publish a count for it. The copy belongs to whoever stores it.
template <typename T> T* Alloc_Copy(const T* from, int n, const char* name) {
    if (!from || n <= 0) return nullptr;
    T* p = static_cast<T*>(QRN_Calloc(kUnit, __LINE__, name, static_cast<size_t>(n), sizeof(T)));
    if (p) std::copy(from, from + n, p);
    return p;
}

// Failure of the fire design: the envelope of the first two faces takes the value, totals and
// sum -1; the status is returned.
int Fail(Calc15_Record* d, int n_b, int status, double envelope) {
    // The envelope has a value for two faces at most, the totals one per face: with n_b = 3 the
    // envelope is written at 0 and 1, the totals at 0 to 2.
    Calc15_Result_Part& out = d->out;
    for (int f = 0; f < std::min(n_b, 2); ++f) out.fireEnvelope[f] = envelope;
    for (int f = 0; f < n_b; ++f) out.total[f] = -1;
    out.totalSum = -1;
    return status;
}

// Exposure bits of a T-beam for the fire record: a web wider than the flange turns the section.
int Tbeam_Exposure(const Calc15_Record* d) {
    // Bits 4 and 8 are the two faces across the height, bits 1 and 2 the sides. With b = 30 and bf
    // = 100, a value of 8 becomes 11, so the sides heat as well, while 4 stays 4. With b above bf
    // the roles swap: 4 becomes 7 and 8 stays 8. Without bit 4 or 8 the caller's value passes
    // unchanged.
    const int bits = d->fire_sides & 12;
    const bool wideWeb = d->b > d->bf;
    if (bits == 4) return wideWeb ? 7 : 4;
    if (bits == 8) return wideWeb ? 8 : 11;
    if (bits == 12) return 15;
    return d->fire_sides;
}

// An I-section whose web is wider than either flange is passed on as a plain b x h rectangle,
// since the flange form needs flanges at least as wide as the web. For the circle, width and
// height carry radii, not full dimensions.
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
// covers (a circle: the hottest bar of the outer and of the inner ring of its check section).
void Layer_Temperatures(Calc15_Record* d, const Temperature_Grid& g, double* layer) {
    // Here h is a radius, so the grid gets 2 * h both ways. Bars 0 to 31 count for the first layer
    // and later ones for the second, and each layer keeps its highest temperature. Without a check
    // section both layers stay at their starting 0.
    if (d->kind == 3) {
        int groups = 0;
        Querschnitt* q = Build_Check_Querschnitt(d, &d->materials, 0, 0, 0, 0, 0, &groups, 0);
        if (!q) return;
        double values[128] = {};
        const int n = Bar_Temperatures(2 * d->h, 2 * d->h, q, g.count, g.nodes, g.angle, 1, 128, values);
        for (int k = 0; k < n; ++k) {
            double& t = layer[k < 32 ? 0 : 1];
            t = std::max(t, values[k]);
        }
        Release_Querschnitt(q);
        return;
    }
    // The check section's frame: a rectangle about its centre, T and I from the top face.
    const bool symmetric = d->kind == 0;
    // For a T-beam the bars must fit the narrower of web and flange; the other kinds use b.
    const double half = std::min(d->kind == 1 ? std::min(d->b, d->bf) : d->b, d->b) / 2;
    const double y0 = half - d->d_side;
    const double z[2] = {symmetric ? d->h / 2 - d->d_bottom : d->h - d->d_bottom,
                         symmetric ? d->d_top - d->h / 2 : d->d_top};
    // Ten bars per layer are assumed only when neither layer has a count. If just one is missing,
    // that layer is skipped and keeps temperature 0.
    int counts[2] = {d->fire_bar_count[0], d->fire_bar_count[1]};
    if (counts[0] <= 0 && counts[1] <= 0) counts[0] = counts[1] = 10;
    for (int k = 0; k < 2; ++k) {
        const int n = counts[k];
        if (n <= 0) continue;
        double sum = 0;
        for (int i = 0; i < n; ++i) {
            // Three bars with y0 = 10 lie at 10, 0 and -10. A single bar sits in the middle, which
            // also avoids dividing by n - 1 = 0. Both coordinates are set anew for each bar
            // because the conversion changes them in place.
            double x = n == 1 ? 0.0 : y0 - 2 * y0 * i / (n - 1), v = z[k];
            Section_To_Grid_Coordinates(&x, &v, g.angle, symmetric ? 1 : 0, d->b, d->h);
            sum += Grid_Temperature_At(x, v, g.count, g.nodes);
        }
        layer[k] = sum / n;
    }
}

} // namespace

// The failure exits before the flag is changed need no restore; past that point the code has to
// reach the restoring line near the end before it returns.
int Fire_Design_Calc15_Section(Calc15_Record* d, int n_b) {
    if (!d || d->kind < 0 || d->kind > 3) return 0;
    Material_Set& m = d->materials;
    if (!m.concretes || m.concreteCount < 1) return Fail(d, n_b, 1, 1);
    const Concrete_Material& c = m.concretes[0];
    const NadEc2Params* annex = m.annex;
    Calc15_Result_Part& out = d->out;
    const int savedSuppression = d->fire_no_thermal_strain;
    // 1, 2. Derived inputs.
    const int aggregate = c.lightweight ? 2 : d->fire_aggregate;
    // The annex class counts only above 54.9: fck = 55 uses it, fck = 50 gives 0, and so does a
    // missing annex.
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
    // These neutral values stand until Hot_Concrete_Values fills them: factor 1 leaves a strength
    // unreduced, strain 0 adds nothing.
    double kc = 1, kct = 1, ec1 = 0, ecu1 = 0, eth = 0;
    double mean = 0, curvature = 0;
    double layer[2] = {0, 0};
    if (d->fire_method < 0) {
        // 3. Given temperatures and damaged zones.
        out.fireTemperatures[2] = d->fire_temperatures[0];
        // Index 0 of the given temperatures is the concrete's; 1 and 2 go to the two steel layers.
        // No grid exists on this path, so the curvature stays 0.
        layer[0] = d->fire_temperatures[1], layer[1] = d->fire_temperatures[2];
        for (int k = 0; k < 3; ++k) out.fireDamagedZones[k] = d->fire_values[k];
        Hot_Concrete_Values(out.fireTemperatures[2], aggregate, high, lawSet, &kc, &kct, &ec1, &ecu1, &eth);
        out.fireTemperatures[3] = kc;
        mean = d->fire_no_thermal_strain ? 0.0 : eth;
    } else {
        // 4. The fire record.
        const bool switchedOff = d->fire_switch_off[0] && d->fire_switch_off[1];
        // Both switches must be set to force method 0; one alone leaves the chosen method.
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
        // The damaged-zone exclusion is set outside the record, so it would carry over into later
        // calls. That is why both the failure exit and the normal path clear it after this run.
        const int run = FireDesignSection(&f);
        if (run < 1) {
            Free_Fire_Section_Data(&f);
            Clear_Damaged_Zone_Exclusion();
            return Fail(d, n_b, run < 0 ? 10 : 1, run < 0 ? 10 : 1);
        }
        // 6. Temperature and strength of the record, the hot-law words by the method.
        out.fireTemperatures[0] = f.zone_temperature;
        out.fireTemperatures[1] = f.zone_kc;
        // Methods 2 and 3 fix the thermal-strain flag themselves, and hot law 2 does so for the
        // other methods and also switches to the mean values theta_m and kc_m. In the remaining
        // cases the caller's flag holds.
        double refTemperature = f.reference_temperature, refKc = f.reference_kc;
        if (method == 2) {
            d->fire_hot_law = 0, d->fire_no_thermal_strain = 1;
        } else if (method == 3) {
            d->fire_hot_law = 0, d->fire_no_thermal_strain = 0;
        } else if (d->fire_hot_law == 2) {
            d->fire_no_thermal_strain = 1;
            refTemperature = f.theta_m, refKc = f.kc_m;
        }
        // A temperature given by the caller replaces the record's, and kc then follows from it.
        // Otherwise kc comes from the record, while kct and the strains are still evaluated at the
        // reference temperature.
        const bool own = d->fire_temperatures[0] > 0.001;
        out.fireTemperatures[2] = own ? d->fire_temperatures[0] : refTemperature;
        Hot_Concrete_Values(out.fireTemperatures[2], aggregate, high, lawSet, &kc, &kct, &ec1, &ecu1, &eth);
        out.fireTemperatures[3] = own ? kc : refKc;
        kc = out.fireTemperatures[3];
        // 7. Thermal strain and curvature of the grid.
        const Temperature_Grid& g = f.grid;
        const bool grid = g.count > 0 && g.nodes;
        mean = eth;
        // Without a grid the mean remains the strain at the reference temperature and the
        // curvature 0. With one, only the curvature is kept from the resultants; the mean comes
        // from the second call, which can be limited to a band.
        if (grid) {
            double meanAll = 0, direction = 0;
            Thermal_Strain_Resultants(g.count, g.nodes, g.angle, aggregate, &meanAll, &curvature, &direction);
            const bool band = method == 3 || (method == 0 && d->fire_temperature_choice);
            mean = Mean_Thermal_Strain(g.count, g.nodes, g.angle, aggregate, band ? 1 : 0);
        }
        if (d->fire_no_thermal_strain) mean = curvature = 0.0;
        // 8. Layer temperatures.
        if (grid) Layer_Temperatures(d, g, layer);
        // 9. Damaged zones, the record's reference values, the grid and zone arrays.
        const bool ownDepth = d->fire_hot_section != 0;
        // The zones follow the exposure bits: 0 for bit 4, 1 for bit 8 and 2 for the sides.
        // Exposure 11 thus gives 0, depth, depth. An own depth of 0.001 or less falls back to the
        // computed one.
        for (int k = 0; k < 3; ++k) {
            const int bit = k == 0 ? 4 : k == 1 ? 8 : 3;
            const double depth = ownDepth && d->fire_values[k] > 0.001 ? d->fire_values[k] : f.damaged_depth;
            out.fireDamagedZones[k] = (f.exposed & bit) ? depth : 0.0;
        }
        if (method == 0 || method == 2) out.fireReducedSection[2] = f.theta_m, out.fireReducedSection[3] = f.kc_m;
        // Earlier result arrays are released before their pointers are overwritten by the new
        // copies.
        Free_Calc15_Fire_Results(&out);
        if (grid && (out.fireGrid = Alloc_Copy(g.nodes, g.count, "grid copy"))) {
            out.fireGridCount = g.count;
            out.fireGridFrame[0] = g.dx, out.fireGridFrame[1] = g.dy;
            out.fireGridFrame[2] = g.last_step, out.fireGridFrame[3] = g.angle;
        }
        if (f.zone_temperatures && f.zone_factors && f.zones > 0) {
            // The count is set only when both copies exist, so a reader that goes by it finds
            // temperatures and factors in pairs.
            out.fireZoneValues[0] = Alloc_Copy(f.zone_temperatures, f.zones, "zone values");
            out.fireZoneValues[1] = Alloc_Copy(f.zone_factors, f.zones, "zone values");
            if (out.fireZoneValues[0] && out.fireZoneValues[1]) out.fireZoneCount = f.zones;
        }
        Free_Fire_Section_Data(&f);
        Clear_Damaged_Zone_Exclusion();
    }
    // 10. Reduced section.
    const double* z = out.fireDamagedZones;
    // For the circle the result is a reduced radius, written twice.
    if (d->kind == 3) {
        out.fireReducedSection[0] = out.fireReducedSection[1] = d->h - z[1];
    } else {
        const double width = d->kind == 1 ? std::min(d->b, d->bf) : d->b;
        // The sides lose the depth twice, top and bottom each their own: b = 30, h = 50 with zones
        // 0, 2.5 and 2.5 leaves 25 x 47.5.
        out.fireReducedSection[0] = width - 2 * z[2];
        out.fireReducedSection[1] = d->h - z[0] - z[1];
    }
    // 11. Hot values.
    out.fireBarTemperatures[0] = layer[0], out.fireBarTemperatures[1] = layer[1];
    double* hv = out.fireHotValues;
    // The stiffness falls with the square of kc: at kc = 0.8 and factor 1, fck = 30 becomes 24,
    // but Ecm = 33000 becomes 21120. The load factor touches the strength alone.
    hv[0] = c.fck * kc * loadFactor;
    hv[1] = c.Ecm * kc * kc;
    hv[2] = c.fctm * kct;
    hv[3] = ec1, hv[4] = ecu1;
    hv[5] = -eth, hv[6] = mean, hv[7] = curvature;
    if (d->fire_no_thermal_strain) hv[5] = 0.0;
    // The first steel takes layer 0 and the second to fourth take layer 1. Both fyk results scale
    // the cold value: ks = 0.5 and kp = 0.2 turn 500 into 250 and 100.
    for (int i = 0; i < std::min(m.steelCount, 4) && m.steels; ++i) {
        double ks = 1, kp = 1, ke = 1, th = 0;
        Hot_Steel_Values(layer[i == 0 ? 0 : 1], d->fire_hot_steel, lawSet, d->fire_hot_law == 1, classX, &ks, &kp,
                         &ke, &th);
        const Steel_Material& s = m.steels[i];
        out.fireHotSteel[i][0] = s.fyk * ks;
        out.fireHotSteel[i][1] = s.fyk * kp;
        out.fireHotSteel[i][2] = s.Es * ke;
        out.fireHotSteel[i][3] = d->fire_no_thermal_strain ? 0.0 : -th;
    }
    // Restored only now because the steel strains above still read the flag. The refusal that
    // follows leaves the temperatures and hot values already written in place.
    d->fire_no_thermal_strain = savedSuppression;
    // The hot section analysis (the hot reinforcement per set) is not available: refused openly.
    if (d->fire_hot_section) return Fail(d, n_b, 1, -1);
    return 0;
}
