// Check parameters of the generation-15 checks.
#include "stbnch/gen15/calc15par.h"

#include "stbnch/gen15/calc15col.h"

#include "vemoextr/annex/nadmode.h"

#include <algorithm>

void Calc15_Messages::Say(const char* line) {
    if (!text) return;
    text->append(line);
    text->push_back('\n');
}

namespace {

bool Missing(double v) { return v < 0.001; }

bool Has_Glass_Fibre(const Material_Set& m) {
    for (int i = 0; i < m.steelCount && m.steels; ++i)
        if (m.steels[i].classIndex == 5) return true;
    return false;
}

// Old code: both permitted crack widths from the crack class.
double Old_Code_Crack_Width(int cls) {
    if (cls == 0) return 0.4;
    if (cls <= 3) return 0.25;
    if (cls == 4) return 0.2;
    return 0.15;
}

void Validate_Crack(Calc15_Record* d, bool newer, Calc15_Messages* msg) {
    const int criterion = d->crack_criterion;
    if (criterion == 0) {
        if (Missing(d->crack_values[0])) msg->Fail(" Rissnachweis: zul. Dehnung ?");
        return;
    }
    if (criterion < 0) return;
    if (newer) {
        if (d->materials.austrianCode && criterion == 4) d->crack_criterion = 1;
        if (d->crack_class >= 0) d->crack_class = -1;
        if (Missing(d->crack_width_1)) d->crack_width_1 = d->crack_width_2;
        if (Missing(d->crack_width_2)) msg->Fail(" Rissnachweis: Rissbreite ?");
        return;
    }
    if (criterion == 1 || criterion == 4) {
        if (d->crack_class >= 0) {
            d->crack_width_1 = d->crack_width_2 = Old_Code_Crack_Width(d->crack_class);
            return;
        }
        // No class: the call cannot check, and says why.
        d->crack_width_1 = d->crack_width_2;
        if (Missing(d->crack_width_2)) msg->Fail(" Rissnachweis: Rissbreite ?");
        else msg->Fail(" Rissnachweis: Rissbreitenklasse ?");
        return;
    }
    d->crack_width_1 = d->crack_width_2;
    if (Missing(d->crack_width_1)) msg->Fail(" Rissnachweis: Rissbreite ?");
}

void Validate_Fatigue(Calc15_Record* d, bool newer, Calc15_Messages* msg) {
    const Material_Set& m = d->materials;
    if (d->fatigue == 1 && d->sets.count < 2)
        msg->Fail(" Schwingnachweis: Anzahl Lastf\x84lle \xF2 2 !"); // Lastfälle ≥ 2
    if (!newer) {
        d->fatigue_range = d->fatigue_range_old;
        if (Missing(d->fatigue_range)) msg->Fail(" Schwingnachweis: Schwingbreite ?");
        if (Missing(d->fatigue_gamma_s)) d->fatigue_gamma_s = 1.0;
        d->fatigue_shear = 0;
        return;
    }
    d->fatigue_range = d->fatigue_kind ? d->fatigue_range_1 : d->fatigue_range_0;
    if (d->fatigue_range_required && Missing(d->fatigue_range))
        msg->Fail(" Schwingnachweis: Schwingbreite ?");
    if (d->fatigue_shear) {
        d->fatigue_shear_range = d->fatigue_kind ? d->fatigue_shear_range_1 : d->fatigue_shear_range_0;
        if (d->fatigue_range_required && Missing(d->fatigue_shear_range))
            msg->Fail(" Erm\x81" "dungsnachweis: Schwingbreite f\x81r Querkraft ?"); // Ermüdungsnachweis, für
    }
    if (d->fatigue_kind == 1) d->fatigue_gamma_s = 1.0;
    else if (Missing(d->fatigue_gamma_s)) d->fatigue_gamma_s = m.gamma_s;
    if (Missing(d->fatigue_gamma_c)) d->fatigue_gamma_c = m.gamma_c;
}

void Validate_Stress(Calc15_Record* d) {
    const Material_Set& m = d->materials;
    const double fck = m.concretes && m.concreteCount > 0 ? m.concretes[0].fck : 0.0;
    double fyk[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        const int k = std::min(i, m.steelCount - 1);
        fyk[i] = k >= 0 && m.steels ? m.gamma_s * m.steels[k].fyd : 0.0;
    }
    if (d->stress_concrete_absolute == 1) {
        if (fck > 0) d->stress_concrete_factor = d->stress_concrete_limit / fck;
    } else {
        d->stress_concrete_limit = d->stress_concrete_factor * fck;
    }
    double* factor[2] = {&d->stress_steel_factor_1, &d->stress_steel_factor_2};
    double* limit[2] = {&d->stress_steel_limit_1, &d->stress_steel_limit_2};
    for (int i = 0; i < 2; ++i) {
        if (d->stress_steel_absolute == 1) {
            if (fyk[i] > 0) *factor[i] = *limit[i] / fyk[i];
        } else {
            *limit[i] = *factor[i] * fyk[i];
        }
    }
}

void Validate_Water(Calc15_Record* d, bool newer) {
    const int k = d->kind;
    if (k == 1 || k == 2 || k == 3 || k == 6 || !newer || d->materials.austrianCode) {
        d->water_kind = 0;
        return;
    }
    if (d->water_kind != 1) return;
    if (d->water_option == 1) {
        if (Missing(d->water_value_3)) d->water_value_3 = 1.25;
        if (Missing(d->water_value_1)) d->water_value_1 = 1.5;
        if (Missing(d->water_value_2)) d->water_value_2 = 20;
    } else if (Missing(d->water_value_2)) {
        d->water_value_2 = 30;
    }
}

void Validate_Fire_Resistance(Calc15_Record* d, bool newer, Calc15_Messages* msg) {
    const Material_Set& m = d->materials;
    if (!newer || m.austrianCode || m.en1992_2 || m.bridgeCode) {
        d->fire_resistance_kind = 0;
        return;
    }
    const bool area = d->kind >= 5 && d->kind <= 7;
    const int given = d->fire_resistance_kind;
    if (given == 3 && area) d->fire_resistance_kind = 1;
    if (d->fire_resistance_kind != 1 && d->fire_resistance_kind != 3) return;
    if (Missing(d->fire_res_factor_2)) d->fire_res_factor_2 = 0.7;
    if (d->fire_table == 0) {
        const bool wallOrShell = d->kind == 6 || d->kind == 7;
        if (!m.en1992_1_1) {
            d->fire_table = d->kind == 5 ? 912 : wallOrShell ? 35 : 31;
            if (wallOrShell && Missing(d->fire_res_factor_1)) d->fire_res_factor_1 = 1.0;
        } else {
            d->fire_table = d->kind == 5 ? 58 : wallOrShell ? 541 : given == 3 ? 57 : 521;
            if (wallOrShell && Missing(d->fire_res_factor_1)) d->fire_res_factor_1 = 0.7;
        }
    }
    const double byFirst = Missing(d->fire_res_factor_1) ? 0.7 : 1.0;
    if (d->fire_resistance_option >= 0)
        d->fire_res_factor_3 = d->fire_table == 57 ? 0.7 : byFirst;
    else if (Missing(d->fire_res_factor_3))
        d->fire_res_factor_3 = byFirst;
    // The factor measures the effective length on the column; without the column's length the
    // methods that depend on it cannot verify the class.
    if (d->mode == 0 && Column_Fire_Needs_Length(d) && Column_Fire_Effective_Length(d) <= 0)
        msg->Say(" Feuerwiderstand: Ersatzl\x84nge der St\x81tze im Brandfall unbekannt !\n" // Ersatzlänge, Stütze
                 " Feuerwiderstandsklasse nicht ermittelbar !!");
}

void Prepare_Fire_Design(Calc15_Record* d, Calc15_Messages* msg) {
    Material_Set& m = d->materials;
    m.concreteDeduction = 0;
    if (d->kind > 3) {
        msg->Say(" Brandschutzbemessung - Querschnittstyp ?\n"
                 " Bemessung wird nicht durchgef\x81hrt !"); // durchgeführt
        d->fire_design = 0;
        return;
    }
    if (m.concretes && m.concreteCount > 0) d->fire_density = std::max(d->fire_density, m.concretes[0].density);
    if (d->fire_method < 0) {
        for (double& t : d->fire_temperatures) t = std::max(t, 20.0);
        for (double& v : d->fire_values) v = std::max(v, 0.0);
        return;
    }
    d->fire_convection = std::max(d->fire_convection, 0.0);
    d->fire_emissivity = std::clamp(d->fire_emissivity, 0.0, 1.0);
    d->fire_values[2] = std::max(d->fire_values[2], 0.0);
    if (d->fire_method == 1) {
        if (Missing(d->fire_critical_temperature)) d->fire_critical_temperature = 500;
    } else {
        d->fire_zones = std::max(d->fire_zones, 3);
        if (d->fire_method == 2) d->fire_bending = 1;
    }
    if (d->kind == 3 && d->fire_sides != 0) d->fire_sides = 15;
    if (d->kind == 1) {
        const bool wideTop = d->bf >= d->b;
        if ((wideTop && (d->fire_sides & 8)) || (!wideTop && (d->fire_sides & 4))) d->fire_sides |= 3;
    }
    if ((d->fire_sides & 15) == 0) {
        msg->Fail(" Brandschutzbemessung - Brandseite ?\n"
                  " Temperaturprofil kann nicht ermittelt werden !");
        d->fire_design = 0;
    }
}

void Prepare_Shear(Calc15_Record* d, int n_a, bool unreinforced, Calc15_Messages* msg) {
    const Material_Set& m = d->materials;
    const bool austrian = m.austrianCode != 0;
    if (!austrian) {
        if (Missing(d->shear_factor)) d->shear_factor = 1.0;
    } else {
        for (double& v : d->shear_excluded) v = 0;
        if (d->stress_sets.count <= 0) {
            Force_Set* items = nullptr;
            if (Alloc_Calc15_Data(&items, n_a) > 0) {
                msg->Say(" Schubnachweis - Speicherfehler\n Wird deaktiviert !");
                d->shear = 0;
                return;
            }
            Free_Calc15_Force_Sets(&d->stress_sets.items);
            d->stress_sets.items = items;
            d->stress_sets.count = n_a;
        }
        d->shear_factor = 1.1;
    }
    int& s = d->stirrup_steel;
    if (s == 14) s = 6;
    if (s > 13) s = 13;
    const bool slabLike = d->kind == 5 || d->kind == 7 || (d->kind == 0 && d->shear_option >= 1);
    if (slabLike) {
        if (!austrian && (s == 11 || s == 12)) s = 13;
    } else {
        if (s == 6) s = 3;
        if (s == 13 && m.steelCount > 0 && m.steels && m.steels[0].classIndex == 6) s = 3;
        else if (!austrian && (s == 11 || s == 12)) s = 13;
    }
    const bool circle = d->kind == 3;
    if (!Calc15_Simplified_Strut_Taken(m.bridgeCode, Get_NAD_Mode(), circle)) {
        d->shear_angle_option = 0;
        if (Missing(d->shear_angle)) d->shear_angle = 90;
        if (!circle || d->strain_limits[0] < 10 || d->strain_limits[0] > 100) d->strain_limits[0] = 100;
    } else {
        if (d->shear_angle_option) {
            if (d->shear_custom == 0) {
                if (austrian) d->shear_count = std::min(d->shear_count, 2);
                if (s == 6) {
                    d->shear_flag = 0;
                    d->shear_factor_2 = 1.0;
                    d->shear_value_2 = 0;
                }
            } else {
                if (d->kind == 1 && d->bf + 0.01 < d->b) {
                    d->shear_width = d->bf;
                    d->tbeam_orientation = 2;
                } else {
                    d->shear_width = d->b;
                    d->tbeam_orientation = 1;
                }
                d->shear_factor_2 = 1.0;
                d->shear_count = 2;
                d->shear_value_2 = 0;
                d->shear_flag = 0;
                d->shear_value_3 = d->shear_input_3;
            }
        }
        if (Missing(d->shear_angle)) d->shear_angle = 90;
        d->strain_limits[0] = 100;
    }
    if (unreinforced) d->shear_min_option = 0;
}

} // namespace

bool Calc15_Simplified_Strut_Taken(bool bridgeCode, int nadMode, bool circle) {
    return !(circle || (bridgeCode && nadMode == 1));
}

void Calc15_Prune_Checks(Calc15_Record* d, Calc15_Messages* msg) {
    const Material_Set& m = d->materials;
    if (!m.newerCode) {
        if (d->stress) {
            msg->Say(" DIN 1045: Spannungsnachweis nicht erforderlich !");
            d->stress = 0;
        }
        d->water = 0;
    } else if (m.austrianCode) {
        if (d->fatigue) {
            msg->Say(" \x99norm B 4700: Erm\x81" "dungsnachweis nicht implentiert !"); // Önorm, Ermüdungs
            d->fatigue = 0;
        }
        if (d->stress) {
            msg->Say(" \x99norm B 4700: Spannungsnachweis nicht erforderlich !"); // Önorm
            d->stress = 0;
        }
        d->water = 0;
    }
    if (d->mode == 4 && !d->crack && !d->fatigue && !d->stress && !(d->water && d->water_kind == 1))
        msg->Fail(" Kein Nachweis im Gebrauchszustand definiert !");
}

void Calc15_Validate_Service(Calc15_Record* d, int /*n_b*/, Calc15_Messages* msg) {
    const bool newer = d->materials.newerCode != 0;
    if (!newer) d->fire_design = d->water = d->fire_resistance = 0;
    if (d->crack) Validate_Crack(d, newer, msg);
    if (d->fatigue) Validate_Fatigue(d, newer, msg);
    if (d->stress) Validate_Stress(d);
    if (d->water) Validate_Water(d, newer);
    if (d->fire_resistance) Validate_Fire_Resistance(d, newer, msg);
    if (d->mode == 4 && !newer) d->old_code_marker = 1;
}

void Calc15_Prepare_Design(Calc15_Record* d, int n_a, int n_b, bool unreinforced, Calc15_Messages* msg) {
    d->layer_area[0] = d->layer_area[1] = 0.0001;
    if (n_b >= 4) d->layer_area[2] = d->layer_area[3] = 0.0001;
    const bool area = d->kind >= 5 && d->kind <= 7;
    d->transverse_fraction = area ? std::clamp(d->transverse_fraction, 0.0, 1.0) : 0.0;
    const Material_Set& m = d->materials;
    if (m.newerCode) {
        if (m.austrianCode) d->fire_design = 0;
        if (Has_Glass_Fibre(m)) {
            if (d->crack) {
                const int n = n_b >= 4 ? 4 : 2;
                for (int i = 0; i < n; ++i) d->crack_values[i] = std::clamp(d->crack_values[i], 8.0, 32.0);
                if (d->crack_min_reinf <= 1 && (d->crack_criterion == 1 || d->crack_criterion == 4)) {
                    msg->Say(" Rissnachweis - ComBAR GFK: Bestimmung der Mindestbewehrung nach 7.3.2 "
                             "nicht zul\x84ssig  \x88  deaktiviert !"); // zulässig
                    d->crack_min_reinf = 2;
                }
                if (d->crack_width_limit && d->crack_criterion == 1) {
                    msg->Say(" Rissnachweis - ComBAR GFK: Begrenzung der Rissbreite nach 7.3.3 "
                             "nicht zul\x84ssig  \x88  Wird ge\x84ndert !"); // zulässig, geändert
                    d->crack_criterion = 4;
                }
            }
            if (d->fatigue) {
                msg->Say(" Erm\x81" "dungsnachweis - ComBAR GFK nicht zul\x84ssig  \x88  deaktiviert !");
                d->fatigue = 0;
            }
            if (d->water) {
                msg->Say(" Dichtigkeitsnachweis - ComBAR GFK nicht zul\x84ssig  \x88  deaktiviert !");
                d->water = 0;
            }
            if (d->fire_design) {
                msg->Say(" Brandschutzsnachweis - ComBAR GFK nicht implementiert  \x88  deaktiviert !");
                d->fire_design = 0;
            }
        }
        // A check without force sets of its own cannot run.
        if (d->crack == 1 && d->crack_min_reinf == 2) {
            msg->Say(" Rissnachweis - Lastkombination ?\n Wird deaktiviert !");
            d->crack = 0;
        }
        if (d->fatigue == 1) {
            msg->Say(" Erm\x81" "dungsnachweis - Lastkombinationen ?\n Wird deaktiviert !");
            d->fatigue = 0;
        }
        if (d->stress == 1) {
            msg->Say(" Spannungsnachweis - Lastkombinationen ?\n Wird deaktiviert !");
            d->stress = 0;
        }
        if (d->water == 1 && d->water_kind == 1) {
            msg->Say(" Dichtigkeitsnachweis - Lastkombinationen ?\n Wird deaktiviert !");
            d->water = 0;
        }
        if (d->fire_design) Prepare_Fire_Design(d, msg);
        if (d->shear) Prepare_Shear(d, n_a, unreinforced, msg);
    } else {
        if (d->shear) {
            d->shear_min_option = 0;
            if (d->stirrup_steel >= 3 && d->stirrup_steel != 13) d->stirrup_steel = 2;
        }
        d->old_code_marker = 1;
    }
}
