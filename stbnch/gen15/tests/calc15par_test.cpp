// Check parameters of the generation-15 checks: pruning, validation and design preparation as
// one table of inputs, the resulting switches and defaults, and the messages byte for byte.
#include "stbnch/gen15/calc15par.h"

#include "stbnch/gen15/calc15col.h"

#include "stbnch/gen15/tests/calc15sect.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Runs a table of inputs through the pruning, validation and design-preparation functions and
// compares the switches, defaults, message text and error flag they leave behind. Each row fills a
// fresh section through its input function; its stage bits, which can be combined, pick the calls,
// which run in a fixed order on one shared record and one message sink. Every row runs twice, with
// and without a text to write to, and both runs must give the same error flag and meet the same
// expectations. A separate test covers the flag for an unreinforced section, which the table loop
// passes as false throughout.
enum Stage { PRUNE = 1, VALIDATE = 2, PREPARE = 4 };

// One row of the table. The input function runs after the section has been given its single force
// set, so a row only names what differs from the fixture, and whatever it leaves out tests a
// default.
struct Rule_Case {
    const char* name;
    int stages;
    std::function<void(Calc15_Record*)> input;
    // Compared as one whole string, so the order of the messages, their spaces and line feeds all
    // count. An empty string demands that nothing was written.
    std::string messages;
    // Independent of the text: several rows expect messages with the flag still false, because the
    // check is merely switched off or left undetermined and the calculation may go on.
    bool error;
    // May be null where text and flag say enough. The loop tests for that first, since calling an
    // empty std::function throws.
    std::function<void(const Calc15_Record*)> expect;
};

// The two helpers set only the code flag and come first in an input function; the row then adds
// its own switches. Rows that use neither keep the flags of the fixture's materials.
void Old_Code(Calc15_Record* d) { d->materials.newerCode = 0; }
void Austrian(Calc15_Record* d) { d->materials.austrianCode = 1; }

// Some literals are split in two after \x81 because a hex escape swallows every hex digit that
// follows: with "dungs" joined on, the d would become part of the escape. Before letters such as r
// or h no split is needed. Rows do not depend on each other, so their order is free.
const Rule_Case kCases[] = {
    {"old code drops the stress check and water-tightness", PRUNE,
     [](Calc15_Record* d) { Old_Code(d); d->stress = 1; d->water = 2; },
     " DIN 1045: Spannungsnachweis nicht erforderlich !\n", false,
     [](const Calc15_Record* d) { EXPECT_EQ(d->stress, 0); EXPECT_EQ(d->water, 0); }},
    {"Austrian code drops fatigue, stresses and water-tightness", PRUNE,
     [](Calc15_Record* d) { Austrian(d); d->fatigue = 2; d->stress = 2; d->water = 2; },
     " \x99norm B 4700: Erm\x81" "dungsnachweis nicht implentiert !\n"
     " \x99norm B 4700: Spannungsnachweis nicht erforderlich !\n", false,
     [](const Calc15_Record* d) { EXPECT_EQ(d->fatigue + d->stress + d->water, 0); }},
    {"mode 4 with only the compression-zone kind", PRUNE,
     [](Calc15_Record* d) { d->mode = 4; d->water = 2; d->water_kind = 0; },
     " Kein Nachweis im Gebrauchszustand definiert !\n", true, nullptr},
    {"mode 4 with the full water-tightness check", PRUNE,
     [](Calc15_Record* d) { d->mode = 4; d->water = 2; d->water_kind = 1; }, "", false, nullptr},
    {"crack by strain without a strain", VALIDATE,
     [](Calc15_Record* d) { d->crack = 2; d->crack_criterion = 0; },
     " Rissnachweis: zul. Dehnung ?\n", true, nullptr},
    {"newer code: width 1 missing takes width 2", VALIDATE,
     [](Calc15_Record* d) { d->crack = 2; d->crack_criterion = 1; d->crack_class = 2; d->crack_width_2 = 0.3; },
     "", false,
     [](const Calc15_Record* d) {
         // The input gives only width 2, so 0.3 has to arrive in width 1 as well. The comparison
         // is exact because the value is handed over, not calculated.
         EXPECT_EQ(d->crack_width_1, 0.3);
         // The class given as 2 does not survive validation under the newer code; it reads -1
         // afterwards.
         EXPECT_EQ(d->crack_class, -1);
     }},
    {"newer code without a crack width", VALIDATE,
     [](Calc15_Record* d) { d->crack = 2; d->crack_criterion = 2; },
     " Rissnachweis: Rissbreite ?\n", true, nullptr},
    {"Austrian criterion 4 becomes 1", VALIDATE,
     [](Calc15_Record* d) { Austrian(d); d->crack = 2; d->crack_criterion = 4; d->crack_width_2 = 0.2; },
     "", false, [](const Calc15_Record* d) { EXPECT_EQ(d->crack_criterion, 1); }},
    {"old code class 4: 0.2", VALIDATE,
     [](Calc15_Record* d) { Old_Code(d); d->crack = 2; d->crack_criterion = 4; d->crack_class = 4; },
     "", false,
     [](const Calc15_Record* d) { EXPECT_EQ(d->crack_width_1, 0.2); EXPECT_EQ(d->crack_width_2, 0.2); }},
    {"old code class 7: 0.15", VALIDATE,
     [](Calc15_Record* d) { Old_Code(d); d->crack = 2; d->crack_criterion = 1; d->crack_class = 7; },
     "", false,
     [](const Calc15_Record* d) { EXPECT_EQ(d->crack_width_1, 0.15); EXPECT_EQ(d->crack_width_2, 0.15); }},
    {"old code class 0: 0.4", VALIDATE,
     [](Calc15_Record* d) { Old_Code(d); d->crack = 2; d->crack_criterion = 1; d->crack_class = 0; },
     "", false, [](const Calc15_Record* d) { EXPECT_EQ(d->crack_width_2, 0.4); }},
    {"old code negative class with both widths says why", VALIDATE,
     [](Calc15_Record* d) {
         // Criterion 4 with a negative class asks for the class, although both widths are present.
         // The next row has criterion 1 and no widths and asks for the width instead, so the two
         // rows keep the two messages apart.
         Old_Code(d); d->crack = 2; d->crack_criterion = 4; d->crack_class = -1;
         // Both widths are filled so that a missing width cannot be the cause of the error.
         d->crack_width_1 = d->crack_width_2 = 0.25;
     },
     " Rissnachweis: Rissbreitenklasse ?\n", true, nullptr},
    {"old code negative class without widths", VALIDATE,
     [](Calc15_Record* d) { Old_Code(d); d->crack = 2; d->crack_criterion = 1; d->crack_class = -1; },
     " Rissnachweis: Rissbreite ?\n", true, nullptr},
    {"old code criterion 2 takes width 2", VALIDATE,
     [](Calc15_Record* d) { Old_Code(d); d->crack = 2; d->crack_criterion = 2; d->crack_width_2 = 0.3; },
     "", false, [](const Calc15_Record* d) { EXPECT_EQ(d->crack_width_1, 0.3); }},
    {"fatigue with the section's single set", VALIDATE,
     [](Calc15_Record* d) { d->fatigue = 1; d->fatigue_range_0 = 100; d->fatigue_range_required = 1; },
     " Schwingnachweis: Anzahl Lastf\x84lle \xF2 2 !\n", true, nullptr},
    {"fatigue with one set of its own", VALIDATE,
     [](Calc15_Record* d) { d->fatigue = 2; d->fatigue_range_0 = 100; d->fatigue_range_required = 1; },
     "", false,
     [](const Calc15_Record* d) {
         // The range given as fatigue_range_0 ends up in fatigue_range. The row above has the same
         // input except for fatigue = 1 and is refused, because there the check would have to use
         // the section's single set and needs at least two.
         EXPECT_EQ(d->fatigue_range, 100);
         // The input sets neither partial factor, so both are expected to come from the record's
         // own materials. Comparing with the materials instead of literals keeps the row valid if
         // the fixture changes them.
         EXPECT_EQ(d->fatigue_gamma_s, d->materials.gamma_s);
         EXPECT_EQ(d->fatigue_gamma_c, d->materials.gamma_c);
     }},
    {"fatigue kind 1: its range, gamma_s 1.0, the shear range required", VALIDATE,
     [](Calc15_Record* d) {
         // With kind 1 the range is taken from fatigue_range_1, so 70 is expected in
         // fatigue_range; fatigue_range_0 is not set here.
         d->fatigue = 2; d->fatigue_kind = 1; d->fatigue_range_1 = 70; d->fatigue_range_required = 1;
         // Shear is switched on without a range of its own, which raises the error. The
         // expectations still run: the range is already in place and the given 1.3 has been
         // replaced by 1.0 by the time validation returns.
         d->fatigue_shear = 1; d->fatigue_gamma_s = 1.3;
     },
     " Erm\x81" "dungsnachweis: Schwingbreite f\x81r Querkraft ?\n", true,
     [](const Calc15_Record* d) { EXPECT_EQ(d->fatigue_range, 70); EXPECT_EQ(d->fatigue_gamma_s, 1.0); }},
    {"old code fatigue without its range", VALIDATE,
     [](Calc15_Record* d) { Old_Code(d); d->fatigue = 2; d->fatigue_shear = 1; },
     " Schwingnachweis: Schwingbreite ?\n", true,
     [](const Calc15_Record* d) { EXPECT_EQ(d->fatigue_gamma_s, 1.0); EXPECT_EQ(d->fatigue_shear, 0); }},
    {"absolute concrete limit 15 at fck 30", VALIDATE,
     [](Calc15_Record* d) {
         // The absolute flag makes 15 a stress rather than a share of the strength, so validation
         // has to turn it into a factor.
         d->stress = 2; d->stress_concrete_absolute = 1; d->stress_concrete_limit = 15;
         // The steel goes the other way: factors are given and the limits in stress units are
         // derived from them.
         d->stress_steel_factor_1 = 0.8; d->stress_steel_factor_2 = 0.6;
     },
     "", false,
     [](const Calc15_Record* d) {
         // 15 / 30 = 0.5, with 30 as the concrete strength of the fixture.
         EXPECT_DOUBLE_EQ(d->stress_concrete_factor, 0.5);
         // The strength is rebuilt from the design value and the partial factor, which can leave a
         // rounding error, hence a tolerance instead of an exact comparison.
         EXPECT_NEAR(d->stress_steel_limit_1, 400, 1e-9); // 0.8 gamma_s fyd = 0.8 500
         // The second limit uses its own factor: 0.6 times 500 gives 300.
         EXPECT_NEAR(d->stress_steel_limit_2, 300, 1e-9);
     }},
    {"water-tightness of a T-beam: the compression-zone kind", VALIDATE,
     [](Calc15_Record* d) { d->kind = 1; d->water = 2; d->water_kind = 1; }, "", false,
     [](const Calc15_Record* d) { EXPECT_EQ(d->water_kind, 0); }},
    {"water-tightness option 1 defaults", VALIDATE,
     [](Calc15_Record* d) { d->water = 2; d->water_kind = 1; d->water_option = 1; }, "", false,
     [](const Calc15_Record* d) {
         // None of the three values is given, so all of them are defaults of option 1. The next
         // row shows that the option decides: with option 0 the second value is 30 and the first
         // stays 0.
         EXPECT_EQ(d->water_value_1, 1.5); EXPECT_EQ(d->water_value_2, 20); EXPECT_EQ(d->water_value_3, 1.25);
     }},
    {"water-tightness other option: 30", VALIDATE,
     [](Calc15_Record* d) { d->water = 2; d->water_kind = 1; d->water_option = 0; }, "", false,
     [](const Calc15_Record* d) { EXPECT_EQ(d->water_value_2, 30); EXPECT_EQ(d->water_value_1, 0); }},
    {"wall with EN fire resistance: table 541", VALIDATE,
     [](Calc15_Record* d) { d->kind = 6; d->materials.en1992_1_1 = 1; d->fire_resistance = 1; d->fire_resistance_kind = 1; },
     "", false,
     [](const Calc15_Record* d) {
         // Kind 6 with the EN flag leads to table 541. The table number and the three factors are
         // all set by validation, as the input gives none of them.
         EXPECT_EQ(d->fire_table, 541); EXPECT_EQ(d->fire_res_factor_1, 0.7);
         // The third factor is 1.0 here but 0.7 in the next row, so it depends on the section kind
         // and the kind of fire check and is no common default.
         EXPECT_EQ(d->fire_res_factor_2, 0.7); EXPECT_EQ(d->fire_res_factor_3, 1.0);
     }},
    {"EN column of kind 3: table 57 and factor 3 0.7, the length in fire as it stands", VALIDATE,
     [](Calc15_Record* d) { d->materials.en1992_1_1 = 1; d->fire_resistance = 1; d->fire_resistance_kind = 3; d->fire_column_length = 4; },
     "", false,
     [](const Calc15_Record* d) {
         // Kind 3 of the fire check selects table 57 under the EN flag. The row below gets the
         // same table without a length, so the choice of table does not depend on the length.
         EXPECT_EQ(d->fire_table, 57); EXPECT_EQ(d->fire_res_factor_3, 0.7);
         // The given length of 4 comes back unchanged; multiplying it by factor 3 would give 2.8.
         // Without a length the function returns 0, and the two rows that follow expect a message
         // for that but no error.
         EXPECT_NEAR(Column_Fire_Effective_Length(d), 4.0, 1e-12);
     }},
    {"EN column by equation (5.7) without its length: the class is not determined", VALIDATE,
     [](Calc15_Record* d) { d->materials.en1992_1_1 = 1; d->fire_resistance = 1; d->fire_resistance_kind = 3; },
     " Feuerwiderstand: Ersatzl\x84nge der St\x81tze im Brandfall unbekannt !\n"
     " Feuerwiderstandsklasse nicht ermittelbar !!\n", false,
     [](const Calc15_Record* d) { EXPECT_EQ(d->fire_table, 57); EXPECT_EQ(Column_Fire_Effective_Length(d), 0); }},
    {"EN T-beam column by Table 5.2a without its length", VALIDATE,
     [](Calc15_Record* d) { d->kind = 1; d->materials.en1992_1_1 = 1; d->fire_resistance = 1; d->fire_resistance_kind = 1; },
     " Feuerwiderstand: Ersatzl\x84nge der St\x81tze im Brandfall unbekannt !\n"
     " Feuerwiderstandsklasse nicht ermittelbar !!\n", false,
     [](const Calc15_Record* d) { EXPECT_EQ(d->fire_table, 521); EXPECT_TRUE(Column_Fire_Needs_Length(d)); }},
    {"DIN 4102-4 column table (utilisation factor) needs no length", VALIDATE,
     [](Calc15_Record* d) { d->fire_resistance = 1; d->fire_resistance_kind = 1; d->fire_res_factor_1 = 0.8; },
     "", false,
     [](const Calc15_Record* d) { EXPECT_EQ(d->fire_table, 31); EXPECT_FALSE(Column_Fire_Needs_Length(d)); }},
    {"mode 4 verifies no fire resistance: no message", VALIDATE,
     [](Calc15_Record* d) { d->mode = 4; d->materials.en1992_1_1 = 1; d->fire_resistance = 1; d->fire_resistance_kind = 3; },
     "", false, [](const Calc15_Record* d) { EXPECT_EQ(d->fire_table, 57); }},
    {"mode 0 of the fire resistance compares with the given utilisation: no length needed", VALIDATE,
     [](Calc15_Record* d) { d->materials.en1992_1_1 = 1; d->fire_resistance = 1; d->fire_resistance_kind = 0; d->fire_table = 57; },
     "", false, [](const Calc15_Record* d) { EXPECT_FALSE(Column_Fire_Needs_Length(d)); }},
    {"plate under DIN: table 912, kind 3 becomes 1", VALIDATE,
     [](Calc15_Record* d) { d->kind = 5; d->fire_resistance = 1; d->fire_resistance_kind = 3; d->fire_resistance_option = -1; },
     "", false,
     [](const Calc15_Record* d) {
         // Three things are settled for a plate without the EN flag: the requested kind 3 falls
         // back to 1, the table becomes 912 and the third factor 0.7. No message announces the
         // change of kind.
         EXPECT_EQ(d->fire_resistance_kind, 1); EXPECT_EQ(d->fire_table, 912); EXPECT_EQ(d->fire_res_factor_3, 0.7);
     }},
    {"bridge code: no fire resistance kind", VALIDATE,
     [](Calc15_Record* d) { d->materials.bridgeCode = 1; d->fire_resistance = 1; d->fire_resistance_kind = 1; },
     "", false, [](const Calc15_Record* d) { EXPECT_EQ(d->fire_resistance_kind, 0); EXPECT_EQ(d->fire_table, 0); }},
    {"old code: fire, water and fire resistance off, marker", VALIDATE | PREPARE,
     [](Calc15_Record* d) { Old_Code(d); d->fire_design = 1; d->water = 2; d->fire_resistance = 1; d->shear = 1; d->stirrup_steel = 5; d->shear_min_option = 1; },
     "", false,
     [](const Calc15_Record* d) {
         // The sum stands for three separate comparisons and relies on switches not being
         // negative; otherwise two wrong values could cancel out. Other rows use the same
         // shorthand.
         EXPECT_EQ(d->fire_design + d->water + d->fire_resistance, 0);
         // This row runs two stages on one record, so these are the values after preparation.
         // Stirrup steel 5 ends as 2, and the minimum-shear option, given as 1, is cleared.
         EXPECT_EQ(d->old_code_marker, 1); EXPECT_EQ(d->stirrup_steel, 2); EXPECT_EQ(d->shear_min_option, 0);
     }},
    {"nominal layer areas and transverse fraction", PREPARE,
     [](Calc15_Record* d) { d->transverse_fraction = 0.4; }, "", false,
     [](const Calc15_Record* d) {
         // No layer area is given, so the first two layers receive the nominal 0.0001. That is a
         // starting value, not a designed area.
         EXPECT_EQ(d->layer_area[0], 0.0001); EXPECT_EQ(d->layer_area[1], 0.0001);
         // The third layer stays empty, and the transverse fraction of 0.4 from the input is
         // cleared.
         EXPECT_EQ(d->layer_area[2], 0); EXPECT_EQ(d->transverse_fraction, 0);
     }},
    {"checks without their own sets cannot run", PREPARE,
     [](Calc15_Record* d) { d->crack = 1; d->crack_min_reinf = 2; d->fatigue = 1; d->stress = 1; d->water = 1; d->water_kind = 1; },
     " Rissnachweis - Lastkombination ?\n Wird deaktiviert !\n"
     " Erm\x81" "dungsnachweis - Lastkombinationen ?\n Wird deaktiviert !\n"
     " Spannungsnachweis - Lastkombinationen ?\n Wird deaktiviert !\n"
     " Dichtigkeitsnachweis - Lastkombinationen ?\n Wird deaktiviert !\n", false,
     [](const Calc15_Record* d) { EXPECT_EQ(d->crack + d->fatigue + d->stress + d->water, 0); }},
    {"a crack check with its minimum keeps running on the section's sets", PREPARE,
     [](Calc15_Record* d) { d->crack = 1; d->crack_min_reinf = 1; }, "", false,
     [](const Calc15_Record* d) { EXPECT_EQ(d->crack, 1); }},
    {"glass-fibre bars", PREPARE,
     [](Calc15_Record* d) {
         // Class index 5 marks glass-fibre bars. It is set on the second steel here; the next row
         // sets it on the first one, together with the Austrian flag.
         d->materials.steels[1].classIndex = 5;
         // Each setting meets a rule for glass fibre: the minimum reinforcement is to be switched
         // off and the width limit is to force another criterion, each with its own message.
         d->crack = 2; d->crack_criterion = 1; d->crack_min_reinf = 1; d->crack_width_limit = 1;
         // One value lies too low and one too high, so a single row covers the correction in both
         // directions.
         d->crack_values[0] = 6; d->crack_values[1] = 40;
         // All three checks are active beforehand, so each has to be switched off and reported.
         // The expected text also fixes the order: fatigue, water-tightness, then fire design.
         d->fatigue = 2; d->water = 2; d->fire_design = 1;
     },
     " Rissnachweis - ComBAR GFK: Bestimmung der Mindestbewehrung nach 7.3.2 nicht zul\x84ssig  \x88  deaktiviert !\n"
     " Rissnachweis - ComBAR GFK: Begrenzung der Rissbreite nach 7.3.3 nicht zul\x84ssig  \x88  Wird ge\x84ndert !\n"
     " Erm\x81" "dungsnachweis - ComBAR GFK nicht zul\x84ssig  \x88  deaktiviert !\n"
     " Dichtigkeitsnachweis - ComBAR GFK nicht zul\x84ssig  \x88  deaktiviert !\n"
     " Brandschutzsnachweis - ComBAR GFK nicht implementiert  \x88  deaktiviert !\n", false,
     [](const Calc15_Record* d) {
         // 6 is raised to 8 and 40 is lowered to 32. No message mentions this correction.
         EXPECT_EQ(d->crack_values[0], 8); EXPECT_EQ(d->crack_values[1], 32);
         // The crack check itself stays on and is only altered. The minimum goes from 1 to 2, its
         // switched-off value, and the criterion from 1 to 4. The earlier rows with crack = 1 show
         // why the 2 matters: there a check with minimum 2 is dropped, while one with minimum 1
         // keeps running.
         EXPECT_EQ(d->crack_min_reinf, 2); EXPECT_EQ(d->crack_criterion, 4);
         EXPECT_EQ(d->fatigue + d->water + d->fire_design, 0);
     }},
    {"Austrian glass fibre: the fire design leaves without a message", PREPARE,
     [](Calc15_Record* d) { Austrian(d); d->materials.steels[0].classIndex = 5; d->fire_design = 1; }, "", false,
     [](const Calc15_Record* d) { EXPECT_EQ(d->fire_design, 0); }},
    {"fire design of a plate", PREPARE,
     [](Calc15_Record* d) { d->kind = 5; d->fire_design = 2; },
     " Brandschutzbemessung - Querschnittstyp ?\n Bemessung wird nicht durchgef\x81hrt !\n", false,
     [](const Calc15_Record* d) { EXPECT_EQ(d->fire_design, 0); }},
    {"fire design without an exposed side", PREPARE,
     [](Calc15_Record* d) { d->fire_design = 1; d->fire_method = 0; },
     " Brandschutzbemessung - Brandseite ?\n Temperaturprofil kann nicht ermittelt werden !\n", true,
     [](const Calc15_Record* d) { EXPECT_EQ(d->fire_design, 0); }},
    {"given temperatures need no side", PREPARE,
     [](Calc15_Record* d) { d->fire_design = 1; d->fire_method = -1; d->fire_temperatures[0] = 5; }, "", false,
     [](const Calc15_Record* d) { EXPECT_EQ(d->fire_design, 1); EXPECT_EQ(d->fire_temperatures[0], 20); }},
    {"T-beam with a wide flange exposed below", PREPARE,
     [](Calc15_Record* d) { d->kind = 1; d->bf = 30; d->fire_design = 1; d->fire_sides = 8; d->fire_method = 1; }, "", false,
     [](const Calc15_Record* d) { EXPECT_EQ(d->fire_sides, 11); EXPECT_EQ(d->fire_critical_temperature, 500); }},
    {"T-beam with a wide flange exposed above", PREPARE,
     [](Calc15_Record* d) { d->kind = 1; d->bf = 30; d->fire_design = 1; d->fire_sides = 4; d->fire_method = 2; }, "", false,
     [](const Calc15_Record* d) {
         // The sides behave as bits. Exposure from below with a wide flange turns 8 into 11 = 8 +
         // 2 + 1, whereas exposure from above stays 4; the circle further down gets all four, 15.
         // Method 2 brings the zone count 3, while method 1 in the row above brings a critical
         // temperature of 500.
         EXPECT_EQ(d->fire_sides, 4); EXPECT_EQ(d->fire_zones, 3); EXPECT_EQ(d->fire_bending, 1);
     }},
    {"circle exposed anywhere: all four sides", PREPARE,
     [](Calc15_Record* d) { d->kind = 3; d->fire_design = 1; d->fire_sides = 2; d->fire_emissivity = 1.7; }, "", false,
     [](const Calc15_Record* d) { EXPECT_EQ(d->fire_sides, 15); EXPECT_EQ(d->fire_emissivity, 1.0); }},
    {"stirrup steel 14 on a rectangle", PREPARE,
     [](Calc15_Record* d) { d->shear = 1; d->stirrup_steel = 14; }, "", false,
     [](const Calc15_Record* d) {
         // The same input value 14 gives 3 here but 6 in the next row, where shear_option is 1, so
         // the result depends on the section as well as on the number given.
         EXPECT_EQ(d->stirrup_steel, 3); EXPECT_EQ(d->shear_factor, 1.0);
         // Angle and strain value are not given and take their defaults, 90 and 100. The circle
         // row below gives 50, which lies between 10 and 100 and is therefore kept.
         EXPECT_EQ(d->shear_angle, 90); EXPECT_EQ(d->strain_limits[0], 100);
     }},
    {"stirrup steel 14 on a slab-like rectangle stays 6", PREPARE,
     [](Calc15_Record* d) { d->shear = 1; d->stirrup_steel = 14; d->shear_option = 1; }, "", false,
     [](const Calc15_Record* d) { EXPECT_EQ(d->stirrup_steel, 6); }},
    {"stirrup steel 12 on a plate", PREPARE,
     [](Calc15_Record* d) { d->kind = 5; d->shear = 1; d->stirrup_steel = 12; }, "", false,
     [](const Calc15_Record* d) { EXPECT_EQ(d->stirrup_steel, 13); }},
    {"free stirrup steel with lattice girders", PREPARE,
     [](Calc15_Record* d) { d->shear = 1; d->stirrup_steel = 20; d->materials.steels[0].classIndex = 6; }, "", false,
     [](const Calc15_Record* d) { EXPECT_EQ(d->stirrup_steel, 3); }},
    {"circle keeps a strain value within 10 to 100", PREPARE,
     [](Calc15_Record* d) { d->kind = 3; d->shear = 1; d->shear_angle_option = 1; d->strain_limits[0] = 50; }, "", false,
     [](const Calc15_Record* d) { EXPECT_EQ(d->shear_angle_option, 0); EXPECT_EQ(d->strain_limits[0], 50); }},
    {"custom strut of an upside-down T-beam", PREPARE,
     [](Calc15_Record* d) {
         // The flange width of 20 is what turns the beam upside down here; the fire rows use 30
         // for a wide flange. The web width is left to the fixture.
         d->kind = 1; d->bf = 20; d->shear = 1; d->shear_angle_option = 1; d->shear_custom = 1; d->shear_input_3 = 2.5;
     },
     "", false,
     [](const Calc15_Record* d) {
         // The shear width follows the narrower flange, 20, and orientation 2 records the
         // upside-down position.
         EXPECT_EQ(d->shear_width, 20); EXPECT_EQ(d->tbeam_orientation, 2); EXPECT_EQ(d->shear_count, 2);
         // The custom input 2.5 is carried into the third shear value, and the second factor,
         // which was not given, becomes 1.0.
         EXPECT_EQ(d->shear_value_3, 2.5); EXPECT_EQ(d->shear_factor_2, 1.0);
     }},
    {"Austrian shear: factor 1.1, values cleared, a zeroed list", PREPARE,
     [](Calc15_Record* d) { Austrian(d); d->shear = 1; d->shear_excluded[2] = 4; d->shear_angle_option = 1; d->shear_count = 5; },
     "", false,
     [](const Calc15_Record* d) {
         // The input fills the excluded entry with 4 and the count with 5 on purpose, so that 0
         // and 2 prove a reset and not merely an untouched record.
         EXPECT_EQ(d->shear_factor, 1.1); EXPECT_EQ(d->shear_excluded[2], 0); EXPECT_EQ(d->shear_count, 2);
         // Guards the next line, which reads the first item. A failure here leaves only this
         // lambda; the loop then goes on with the remaining steps and rows.
         ASSERT_EQ(d->stress_sets.count, 1);
         EXPECT_EQ(d->stress_sets.items[0].v[FS_M], 0);
     }},
};

// Failed expectations are recorded without stopping, so one run reports every row that went wrong.
TEST(Calc15Rules, TableOfInputsSwitchesAndMessages) {
    for (const Rule_Case& c : kCases) {
        // All rows share the same checking lines, so without the row's name a failure could not be
        // traced to its case.
        SCOPED_TRACE(c.name);
        Calc15_Section sec;
        // One force set is the default for every row. The fatigue rows count on it: with fatigue =
        // 1 a single set is too few.
        sec.Sets({{1.0, 0, 100}});
        c.input(sec.d.get());
        // Read after the input function, which may change the kind. Kind 5 gives n_a = 4 and n_b =
        // 4, kind 6 gives 1 and 4, and a T-beam of kind 1 gives 1 and 2.
        const int n_b = sec.d->kind >= 5 ? 4 : 2, n_a = sec.d->kind == 5 ? 4 : 1;
        std::string text;
        // Shared by all stages of the row, so the messages of several stages collect in one string
        // and an error from an earlier stage is still seen at the end.
        Calc15_Messages msg{&text, false};
        // The order of the calls is fixed here; the order in which a row combines its stage bits
        // has no effect.
        if (c.stages & PRUNE) Calc15_Prune_Checks(sec.d.get(), &msg);
        if (c.stages & VALIDATE) Calc15_Validate_Service(sec.d.get(), n_b, &msg);
        if (c.stages & PREPARE) Calc15_Prepare_Design(sec.d.get(), n_a, n_b, false, &msg);
        EXPECT_EQ(text, c.messages);
        EXPECT_EQ(msg.error, c.error);
        if (c.expect) c.expect(sec.d.get());
        // Without a text the same decisions are taken silently.
        Calc15_Section quiet;
        // A second section is needed because the stages change the record. Running them again on
        // the first one would start from switches already cleared, so an expected error might not
        // appear.
        quiet.Sets({{1.0, 0, 100}});
        c.input(quiet.d.get());
        // A null text asks for the decisions alone; the functions must cope with it and still set
        // the flag.
        Calc15_Messages none{nullptr, false};
        if (c.stages & PRUNE) Calc15_Prune_Checks(quiet.d.get(), &none);
        if (c.stages & VALIDATE) Calc15_Validate_Service(quiet.d.get(), n_b, &none);
        if (c.stages & PREPARE) Calc15_Prepare_Design(quiet.d.get(), n_a, n_b, false, &none);
        // The error must not depend on whether its message could be written.
        EXPECT_EQ(none.error, c.error);
        if (c.expect) c.expect(quiet.d.get());
    }
}

// Covers the one argument that the table does not vary: with the unreinforced flag set, a
// requested minimum shear reinforcement has to be dropped.
TEST(Calc15Rules, UnreinforcedSectionHasNoMinimumShear) {
    Calc15_Section sec;
    sec.d->shear = 1;
    sec.d->shear_min_option = 1;
    Calc15_Messages msg{nullptr, false};
    // 1 and 2 are the counts the table loop uses for kinds below 5; true is the unreinforced flag.
    Calc15_Prepare_Design(sec.d.get(), 1, 2, true, &msg);
    EXPECT_EQ(sec.d->shear_min_option, 0);
}

} // namespace
