// Thermal step of the generation-21 fire check of a member section.
#include "stbnch/gen21/firestep21.h"

#include "stbnch/fire/brand.h"
#include "vemoextr/annex/nadec2.h"
#include "qrnalloc.h"
#include "stbnch/gen21/qsbuild.h"
#include "vemoextr/sections/querschnitt.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Grows (or shrinks) an owned array of the data block to count elements; on failure the array
// is freed and the count 0.
template <typename T>
bool Resize(T** block, int32_t* count, int n, const char* name) {
    // A count of 0 is a valid way to empty the array and reports success; a negative count empties
    // it too but reports failure.
    if (n <= 0) {
        if (*block) QRN_Free("calc_21", __LINE__, name, *block);
        *block = nullptr;
        *count = 0;
        return n == 0;
    }
    void* p = QRN_Realloc("calc_21", __LINE__, name, *block, static_cast<size_t>(n) * sizeof(T));
    if (!p) {
        // The old block is given up as well, so a caller finds either the full new size or null
        // with 0, and no shorter array under a larger count.
        if (*block) QRN_Free("calc_21", __LINE__, name, *block);
        *block = nullptr;
        *count = 0;
        return false;
    }
    *block = static_cast<T*>(p);
    *count = n;
    return true;
}

// A group without a line counts as not steel, so the point collection skips it.
bool Is_Steel_Group(const Querschnittsgruppe* g) { return g && g->line && Line_Typ_Kind(g->line->typ) == 2; }

} // namespace

// Gathers rows of four doubles (number, two grid coordinates, temperature) in a vector first and
// copies them into the data block in one go, because the number of rows is known only after all
// groups have been walked. Section coordinates are scaled by 100 before they are turned into the
// grid frame.
void Fill_Temperature_Points(Calc21_Record* rec, Querschnitt* q, int angle, bool barTemperatures) {
    Calc21_Fire_Data& fd = rec->fire_data;
    std::vector<double> rows;
    const int groups = Count_Querschnittsgruppen(q);
    auto add = [&](double y, double z, bool bar) {
        double x = 100.0 * y, v = 100.0 * z;
        Section_To_Grid_Coordinates(&x, &v, angle, 1, rec->b, rec->h);
        const double t = bar && barTemperatures && fd.grid ? Grid_Temperature_At(x, v, fd.grid_count, fd.grid) : 0.0;
        // The number comes from the rows already stored: with 8 values in the vector this is the
        // third row and gets 103.
        rows.insert(rows.end(), {101.0 + static_cast<double>(rows.size() / 4), x, v, t});
    };
    for (int k = 0; k < groups; k++) {
        Querschnittsgruppe* g = Get_Querschnittsgruppe(q, k);
        if (!Is_Steel_Group(g)) continue;
        if (g->kind == GROUP_POINT) {
            for (int i = 0; i < Count_Point_Group_Items(g); i++) {
                const Querschnittsknoten* n = Get_Point_Group_Item(g, i)->node;
                add(n->y, n->z, true);
            }
        } else if (g->kind == GROUP_LINE) {
            for (int i = 0; i < Count_Line_Group_Items(g); i++) {
                const Querschnittskante* e = Get_Line_Group_Item(g, i)->edge;
                // Both ends belong to the ten points: j = 0 gives the start and j = 9 the end. An
                // edge from y = 0 to y = 0.9 yields y = 0, 0.1 and so on up to 0.9. A node shared
                // by two edges therefore appears twice.
                for (int j = 0; j < 10; j++) {
                    const double t = j / 9.0;
                    add((1 - t) * e->start->y + t * e->end->y, (1 - t) * e->start->z + t * e->end->z, false);
                }
            }
        }
    }
    // Resize counts doubles while point_count counts rows, hence the separate local count: 3 bars
    // need 12 doubles but give a point_count of 3. Without rows the old table is freed and the
    // count becomes 0.
    int32_t count = 0;
    const int n = static_cast<int>(rows.size() / 4);
    if (Resize(&fd.points, &count, 4 * n, "temperature points")) std::copy(rows.begin(), rows.end(), fd.points);
    fd.point_count = fd.points ? n : 0;
}

// Two sources feed one common end. A negative method_option takes temperatures and depths straight
// from the input; otherwise the fire design runs and the temperatures are read from its grid
// through the hot section. Both ways leave the concrete values, the layer temperatures and the
// face depths behind, from which the last step derives the hot strengths and moduli. Without a
// record or a concrete it returns 1 with the record untouched.
int Fire_Design_Member_Section(Calc21_Record* rec, int* groups) {
    if (groups) *groups = 0;
    if (!rec) return 1;
    const Material_Set& m = rec->materials;
    if (m.concreteCount < 1 || !m.concretes) return 1;
    const Concrete_Material& c = m.concretes[0];
    const NadEc2Params* annex = m.annex;
    Calc21_Fire& in = rec->fire;
    Calc21_Fire_Data& fd = rec->fire_data;
    const int n = std::clamp(rec->layer_count, 0, CALC21_LAYERS);
    // 1, 2. Derived inputs and the factors of high-strength concrete in the isotherm method.
    const int aggregate = c.lightweight ? 2 : in.aggregate;
    // The limit just below 55 lets a concrete of fck 55 take the class even with a small rounding
    // error, while fck 50 gets 0.
    const int high = c.fck > 54.9 && annex ? annex->hsc_class_fire : 0;
    const int lawSet = in.law_set ? 1 : 0;
    const int classX = annex ? annex->steel_class_fire : 0;
    // At most one of the two departs from 1: f lowers or raises the hot strength of a member not
    // in bending at the very end, depthFactor goes into the fire design of a bending member.
    double f = 1.0, depthFactor = 1.0;
    if (in.method_option == 1) {
        if (!in.bending_member)
            f = annex ? annex->k_m_hsc : 1.0;
        else
            depthFactor = annex ? annex->k_hsc : 1.0;
    }
    // 3.
    std::fill(Hot_Bar_Areas, Hot_Bar_Areas + 64, 0.0);
    // These arrays are shared module state. Clearing them keeps values of an earlier section from
    // reaching layers that this run does not fill.
    std::fill(Hot_Bar_Temperatures, Hot_Bar_Temperatures + 64, 0.0);
    double kc = 1, kct = 1, ec1 = 0, ecu1 = 0, eth = 0;
    double thermal = 0.0, curvature = 0.0, direction = 0.0;
    if (in.method_option < 0) {
        // 4. Fixed temperatures.
        fd.concrete_temperature = in.fixed_concrete_temperature;
        Hot_Concrete_Values(fd.concrete_temperature, aggregate, high, lawSet, &kc, &kct, &ec1, &ecu1, &eth);
        fd.concrete_kc = kc;
        // Thermal elongation enters as a negative initial strain: an eth of 0.005 becomes -0.005.
        // The steel strains at the end follow the same sign.
        thermal = in.no_thermal_strain ? 0.0 : -eth;
        for (int i = 0; i < n; i++) {
            // In this mode the layer's field named further carries its fixed temperature.
            Layer_Value(rec, i, HOT_ROW_TEMPERATURE) = rec->layers[i].further;
            if (i < 64) Hot_Bar_Temperatures[i] = rec->layers[i].further;
        }
        // Left, right, top, bottom into upper, lower, +y side, -y side.
        fd.reductions[0] = in.fixed_depths[2];
        fd.reductions[1] = in.fixed_depths[3];
        fd.reductions[2] = in.fixed_depths[1];
        fd.reductions[3] = in.fixed_depths[0];
        if (groups) *groups = m.steelCount;
    } else {
        // 5. The fire record.
        const bool suppressed = in.suppress[0] && in.suppress[1];
        // With both suppress switches set, the run uses method 0 whatever the input says, and the
        // function later returns before the hot values.
        const int method = suppressed ? 0 : in.method_option;
        Fire_Section_Data d{};
        Reset_Fire_Section_Data(&d);
        d.shape = 0;
        d.exposed = in.exposed;
        // Adding 0.5 before the cut rounds to the nearest whole number, so 89.6 becomes 90.
        d.duration = static_cast<int>(in.duration + 0.5);
        d.zones = in.zones;
        d.bending = in.bending_member;
        d.aggregate = aggregate;
        d.steel_kind = in.cold_worked;
        d.upper_conductivity = in.upper_conductivity;
        d.law_set = lawSet;
        d.fineness = in.fineness;
        d.method = method;
        d.temperature_choice = in.temperature_choice;
        d.fire_curve = in.fire_curve;
        d.width = rec->b, d.height = rec->h;
        d.density = in.density, d.convection = in.convection, d.emissivity = in.emissivity;
        d.moisture = in.moisture;
        d.critical_temperature = in.critical_temperature;
        d.steel_class = classX;
        d.conductivity_mode = annex ? annex->conductivity_fn : 0;
        d.conductivity_factor = annex ? annex->conductivity_factor : 0.0;
        d.high_strength = high;
        d.depth_factor = depthFactor;
        d.grid.version = -1;
        // 6.
        if (method == 0 && !in.bending_member)
            Set_Damaged_Zone_Exclusion(1);
        else
            Clear_Damaged_Zone_Exclusion();
        const int run = FireDesignSection(&d);
        if (run != 1) {
            // The record data is freed on this way out too, since the normal release at the end of
            // the branch is not reached.
            Free_Fire_Section_Data(&d);
            return run < 0 ? 10 : 1;
        }
        // 7.
        fd.zone_temperature = d.zone_temperature;
        fd.zone_kc = d.zone_kc;
        double reference = d.reference_temperature, referenceKc = d.reference_kc;
        if (method == 2) {
            // in is a reference to the record's own fire input, so these switches stay changed
            // after the call. Hot_Steel_Values and the strain lines further down rely on the new
            // values.
            in.no_thermal_strain = 1, in.simplified = 0;
        } else if (method == 3) {
            in.no_thermal_strain = 0, in.simplified = 0;
        } else if (in.simplified == 2) {
            in.no_thermal_strain = 1;
            // Here the mean values of the zones replace the reference pair, so the concrete
            // temperature and its factor must be changed together.
            reference = d.theta_m, referenceKc = d.kc_m;
        }
        // 8.
        const bool given = in.concrete_temperature > 0.001;
        // An input temperature of 0.001 or less counts as not given. A given one overrules the
        // fire design, and the recorded factor must then come from the material function instead
        // of the run.
        fd.concrete_temperature = given ? in.concrete_temperature : reference;
        fd.concrete_kc = referenceKc;
        Hot_Concrete_Values(fd.concrete_temperature, aggregate, high, lawSet, &kc, &kct, &ec1, &ecu1, &eth);
        if (given) fd.concrete_kc = kc;
        // 9. Thermal strain, curvature and its direction.
        const Temperature_Grid& g = d.grid;
        const bool grid = g.count > 0 && g.nodes;
        // Without a usable grid the mean stays the strain at the concrete temperature, and
        // curvature and direction stay 0.
        double mean = eth;
        if (grid) {
            double meanAll = 0;
            Thermal_Strain_Resultants(g.count, g.nodes, g.angle, aggregate, &meanAll, &curvature, &direction);
            const bool band = method == 3 || (method == 0 && in.temperature_choice);
            mean = Mean_Thermal_Strain(g.count, g.nodes, g.angle, aggregate, band ? 1 : 0);
        }
        // This has to follow the switches set by the method above, otherwise method 2 would keep
        // its thermal strain and curvature.
        if (in.no_thermal_strain) mean = curvature = direction = 0.0;
        thermal = -mean;
        // 10. The hot section on a private copy of the set: the builder rewrites the steels of
        // the set it is given, and the record's own steels must keep their cold design values.
        Material_Set own{};
        Clear_Material_Set(&own);
        Copy_Material_Set(&rec->materials, &own);
        const bool stored = fd.grid && fd.grid_count > 0;
        // Mode 1 needs a grid already held in the data block; the grid of this run is copied there
        // only after the section is built.
        const int mode = rec->arrangement == 2 && stored ? 1 : 0;
        int hotGroups = 0;
        Querschnitt* q = nullptr;
        if (own.concretes && own.steels)
            q = Build_Hot_Querschnitt(rec, rec->layers, &own, 0, 0, 0, 0, 0, 0, fd.grid_count, fd.grid, fd.grid_angle,
                                      mode, &hotGroups, 0);
        if (groups) *groups = hotGroups;
        if (q && grid) {
            // Free bars can outnumber the layers, so the larger count applies there; the limit of
            // 64 is the length of the module array.
            const int capacity = rec->arrangement == 3 ? std::max(rec->free_bar_count, n) : n;
            Bar_Temperatures(rec->b, rec->h, q, g.count, g.nodes, g.angle, 1, std::min(capacity, 64),
                             Hot_Bar_Temperatures);
        }
        // 11. Layer temperatures.
        const int bars = std::clamp(rec->free_bar_count, 0, CALC21_FREE_BARS);
        if (rec->arrangement == 3 && bars > n) {
            // Layer numbers of the free bars start at 1, and bars with a number outside the layers
            // are left out. Two bars of layer 1 at 400 and 500 give it 450; a layer without bars
            // gets 0 instead of a division by zero.
            std::vector<double> sum(n, 0.0);
            std::vector<int> count(n, 0);
            for (int j = 0; j < bars; j++) {
                rec->free_bars[j].temperature = j < 64 ? Hot_Bar_Temperatures[j] : 0.0;
                const int layer = rec->free_bars[j].layer - 1;
                if (layer >= 0 && layer < n) sum[layer] += rec->free_bars[j].temperature, count[layer]++;
            }
            for (int i = 0; i < n; i++) Layer_Value(rec, i, HOT_ROW_TEMPERATURE) = count[i] ? sum[i] / count[i] : 0.0;
        } else if (hotGroups > n && n > 0 && hotGroups % n == 0) {
            // Faces split into bars: a layer's temperature is the mean over its groups.
            const int per = hotGroups / n;
            // The groups of a layer lie next to each other. With 8 groups and 4 layers, per is 2
            // and the layer with index 1 takes the mean of groups 2 and 3.
            for (int i = 0; i < n; i++) {
                double s = 0;
                for (int k = 0; k < per && i * per + k < 64; k++) s += Hot_Bar_Temperatures[i * per + k];
                Layer_Value(rec, i, HOT_ROW_TEMPERATURE) = s / per;
            }
        } else {
            for (int i = 0; i < n; i++) Layer_Value(rec, i, HOT_ROW_TEMPERATURE) = i < 64 ? Hot_Bar_Temperatures[i] : 0;
        }
        // 12. Face depths of the exposed faces: top, bottom, left (-y side), right (+y side).
        const bool givenDepth = in.damaged_depth_switch && in.damaged_depth > 0.001;
        const double depth = givenDepth ? in.damaged_depth : d.damaged_depth;
        // The bits of exposed are 1 left, 2 right, 4 top and 8 bottom. With exposed = 5 and a
        // depth of 3 the reductions become 3, 0, 0, 3; an unexposed face keeps its full outline.
        fd.reductions[0] = (in.exposed & 4) ? depth : 0.0;
        fd.reductions[1] = (in.exposed & 8) ? depth : 0.0;
        fd.reductions[3] = (in.exposed & 1) ? depth : 0.0;
        fd.reductions[2] = (in.exposed & 2) ? depth : 0.0;
        if (method == 0 || method == 2) fd.theta_M = d.theta_m, fd.kc_M = d.kc_m;
        if (grid) {
            // The run's nodes are released with d below, so the record needs a copy that it owns.
            if (Resize(&fd.grid, &fd.grid_count, g.count, "grid copy")) {
                std::copy(g.nodes, g.nodes + g.count, fd.grid);
                fd.grid_dx = g.dx, fd.grid_dy = g.dy, fd.grid_last_step = g.last_step, fd.grid_angle = g.angle;
            }
        }
        if (d.zone_temperatures && d.zone_factors && d.zones > 0) {
            int32_t c0 = 0, c1 = 0;
            const bool a = Resize(&fd.zone_values[0], &c0, d.zones, "zone values");
            const bool b = Resize(&fd.zone_values[1], &c1, d.zones, "zone values");
            if (a && b) {
                std::copy(d.zone_temperatures, d.zone_temperatures + d.zones, fd.zone_values[0]);
                std::copy(d.zone_factors, d.zone_factors + d.zones, fd.zone_values[1]);
                fd.zone_count = d.zones;
            } else {
                // The two arrays share one zone_count, so if either allocation fails both are
                // dropped.
                int32_t z = 0;
                Resize(&fd.zone_values[0], &z, 0, "zone values");
                Resize(&fd.zone_values[1], &z, 0, "zone values");
                fd.zone_count = 0;
            }
        }
        fd.M_y = d.mx, fd.M_z = d.my;
        // g refers into d, so the points must be written before d is freed; they also need q,
        // which is released next.
        if (q && (suppressed || !in.damaged_depth_switch)) Fill_Temperature_Points(rec, q, g.angle, false);
        if (q) Release_Querschnitt(q);
        Free_Material_Record(&own);
        Free_Fire_Section_Data(&d);
        Clear_Damaged_Zone_Exclusion();
        // The hot values in the data block are left as they were before the call.
        if (suppressed) return 0;
    }
    // 13. Hot values.
    fd.hot_strength = f * c.fck * kc;
    // The modulus falls with the square of the factor. With kc = 0.75 and f = 1, fck 30 gives a
    // strength of 22.5 and Ecm 33000 a modulus of 18562.5.
    fd.hot_modulus = kc * kc * c.Ecm;
    fd.hot_tensile = c.fctm * kct;
    fd.hot_strain = ec1;
    fd.hot_eps_cu = ecu1;
    fd.thermal_strain = thermal;
    fd.curvature = curvature;
    fd.curvature_direction = direction;
    const int steels = std::min(m.steelCount, CALC21_LAYERS);
    // Steel i is paired with layer i by index, so the temperatures must already stand in the layer
    // rows.
    for (int i = 0; i < steels && m.steels; i++) {
        double ks = 1, kp = 1, ke = 1, th = 0;
        Hot_Steel_Values(Layer_Value(rec, i, HOT_ROW_TEMPERATURE), in.cold_worked, lawSet, in.simplified == 1, classX,
                         &ks, &kp, &ke, &th);
        const Steel_Material& s = m.steels[i];
        Layer_Value(rec, i, HOT_ROW_YIELD) = s.fyk * ks;
        Layer_Value(rec, i, HOT_ROW_PROPORTIONAL) = s.fyk * kp;
        Layer_Value(rec, i, HOT_ROW_MODULUS) = s.Es * ke;
        Layer_Value(rec, i, HOT_ROW_STRAIN) = in.no_thermal_strain ? 0.0 : -th;
    }
    return 0;
}
