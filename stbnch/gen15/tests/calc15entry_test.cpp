// The entry into the generation-15 checks, end to end against hand designs, with its
// preparations (materials, creep, input reinforcement, list extension, strain plane) and its
// messages.
#include "stbnch/gen15/calc15entry.h"

#include "stbnch/gen15/areaforce.h"

#include "stbnch/gen15/tests/calc15sect.h"
#include "stbnch/gen15/calc15ult.h"
#include "creep.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace {

Hand_Bending Hand(const Calc15_Record* d, double b, double dd, double M) {
    const Material_Set& m = d->materials;
    const Steel_Material& s = m.steels[0];
    return Hand_Bending(b, dd, M, m.concretes[0].fcd, s.fyd, s.ftd, s.Es, s.eps_su);
}

TEST(Calc15Entry, RectangleDesignSafetyAndResultants) {
    Calc15_Section sec;
    sec.Sets({{1.0, 0, 200}});
    std::string text;
    ASSERT_EQ(CheckEntryGen15(sec.d.get(), &text), 0) << text;
    const Hand_Bending hand = Hand(sec.d.get(), 0.30, 0.45, 200);
    EXPECT_NEAR(hand.mu, 0.194, 0.0005);
    EXPECT_NEAR(hand.As, 11.33, 0.01);
    const Calc15_Result_Part& out = sec.d->out;
    EXPECT_NEAR(out.ultimate[0], hand.As, 0.005 * hand.As);
    EXPECT_NEAR(out.ultimateUnraised[0], out.ultimate[0], 1e-12);
    EXPECT_NEAR(out.total[0], out.ultimate[0], 1e-12);
    EXPECT_NEAR(out.totalSum, out.total[0] + out.total[1], 1e-12);
    EXPECT_EQ(out.ultimate[2], 0); // a member has two faces
    EXPECT_EQ(out.total[3], 0);
    const double As = out.ultimate[0];
    const double strains[4] = {out.lastStrains[0], out.lastStrains[1], out.lastStrains[2], out.lastStrains[3]};

    // The given minimum per face raises the final reinforcement, not the envelope.
    Calc15_Section raised;
    raised.Sets({{1.0, 0, 200}});
    raised.d->input_bottom_1 = 12;
    raised.d->input_top_1 = 2;
    ASSERT_EQ(CheckEntryGen15(raised.d.get(), nullptr), 0);
    EXPECT_NEAR(raised.d->out.ultimateUnraised[0], As, 1e-9);
    EXPECT_EQ(raised.d->out.ultimate[0], 12);
    EXPECT_EQ(raised.d->out.ultimate[1], 2);
    EXPECT_NEAR(raised.d->out.totalSum, 14, 1e-12);

    // Safety of that reinforcement: 1.00.
    Calc15_Section check;
    check.Sets({{1.0, 0, 200}});
    check.d->mode = 1;
    check.d->input_bottom_1 = As;
    ASSERT_EQ(CheckEntryGen15(check.d.get(), nullptr), 0);
    EXPECT_NEAR(check.d->out.minSafety, 1.00, 0.01);

    // The stress resultants of the design's strain plane: N 0, M 200.
    Calc15_Section plane;
    plane.Sets({{1.0, 0, 0}});
    plane.d->mode = 3;
    plane.d->input_bottom_1 = As;
    plane.d->strain_1 = strains[0], plane.d->strain_1_at_edge = 1;
    plane.d->strain_2 = strains[3], plane.d->strain_2_at_edge = 1;
    ASSERT_EQ(CheckEntryGen15(plane.d.get(), nullptr), 0);
    EXPECT_NEAR(plane.d->plane_strains[1], strains[1], 1e-9);
    EXPECT_NEAR(plane.d->plane_strains[2], strains[2], 1e-9);
    EXPECT_NEAR(plane.d->out.mode3Resultants[0], 0, 0.005 * 200);
    EXPECT_NEAR(plane.d->out.mode3Resultants[1], 200, 0.005 * 200);
}

TEST(Calc15Entry, PlateStripOfTheAreaDesign) {
    Calc15_Section sec(5);
    sec.Sources({{1.0, 50, 0, 0}});
    std::string text;
    ASSERT_EQ(CheckEntryGen15(sec.d.get(), &text), 0) << text;
    const Hand_Bending hand = Hand(sec.d.get(), 1.0, 0.17, 50);
    EXPECT_NEAR(hand.mu, 0.1018, 0.00005);
    EXPECT_NEAR(hand.xi, 0.133, 0.0005);
    EXPECT_NEAR(hand.eps_s, 22.8, 0.05);
    EXPECT_NEAR(hand.sigma, 454.4, 0.1);
    EXPECT_NEAR(hand.As, 6.85, 0.005);
    ASSERT_EQ(sec.d->sets.count, 4);
    EXPECT_NEAR(sec.d->out.ultimate[0], hand.As, 0.005 * hand.As);
    EXPECT_NEAR(sec.d->out.ultimate[1], 0, 1e-9);
    EXPECT_NEAR(sec.d->out.ultimate[2], 0, 1e-9);
    EXPECT_NEAR(sec.d->out.ultimate[3], 0, 1e-9);
}

} // namespace

namespace {

TEST(Calc15Entry, EngineStatusToMessages) {
    const struct { int status; const char* text; int result; } rows[] = {
        {0, "", 0}, {7, "", 0}, {8, "", 0}, {9, "", 0}, {11, "", 0}, {-3, "", 0},
        {1, " Allgemeiner Fehler !\n !!! Programmabbruch !!!\n", 1},
        {2, " Fehler beim Querschnitterstellen !\n !!! Programmabbruch !!!\n", 1},
        {3, " Fehler beim Sicherheitsnachweis !\n !!! Programmabbruch !!!\n", 1},
        {4, " Fehler beim Dehnungszustand !\n !!! Programmabbruch !!!\n", 1},
        {5, " Fehler bei der Berechnung der Spannungsresultierenden !\n !!! Programmabbruch !!!\n", 1},
        {6, " Fehler bei der Bemessung !\n !!! Programmabbruch !!!\n", 1},
        {10, " Programmabbruch durch den Anwender !\n", -1},
    };
    for (const auto& r : rows) {
        std::string text;
        EXPECT_EQ(Calc15_Engine_Result(r.status, &text), r.result) << r.status;
        EXPECT_EQ(text, r.text) << r.status;
        EXPECT_EQ(Calc15_Engine_Result(r.status, nullptr), r.result);
    }
}

TEST(Calc15Entry, GeneralSectionCannotBeBuilt) {
    Calc15_Section sec(4);
    sec.Sets({{1.0, 0, 100}});
    std::string text;
    EXPECT_EQ(CheckEntryGen15(sec.d.get(), &text), 1);
    EXPECT_EQ(text, " Fehler beim Querschnitterstellen !\n !!! Programmabbruch !!!\n");
}

TEST(Calc15Entry, ConfinedCircles) {
    // Old code: buckling length over radius 0.25 keeps the confinement, 0.26 refuses it.
    const struct { double ratio; int classIndex; int newer; const char* text; int kept; } rows[] = {
        {0.25, 2, 0, "", 1},
        {0.26, 2, 0, " Umschn\x81rte Druckglieder: Schlankheit \xF3 50 !\n", 0},
        {0.10, 0, 0, " Umschn\x81rte Druckglieder: Betonfestigkeitsklasse \xF2 B25 !\n", 0},
        {0.30, 0, 0,
         " Umschn\x81rte Druckglieder: Betonfestigkeitsklasse \xF2 B25 !\n"
         " Umschn\x81rte Druckglieder: Schlankheit \xF3 50 !\n", 0},
        {0.10, 9, 1, " Umschn\x81rte Druckglieder: z.Z. nur nach DIN 1045 (7.88) !\n", 0},
    };
    for (const auto& r : rows) {
        Calc15_Section sec(3);
        sec.d->h = 20, sec.d->hf = 0, sec.d->d_top = sec.d->d_bottom = 4, sec.d->area = 0;
        sec.d->hu = r.ratio * 20;
        sec.d->confined = 1;
        sec.d->mode = 2;
        sec.d->materials.newerCode = r.newer;
        sec.d->materials.concretes[0].classIndex = r.classIndex;
        sec.Sets({{1.0, -500, 10}});
        std::string text;
        CheckEntryGen15(sec.d.get(), &text);
        EXPECT_EQ(text.substr(0, std::string(r.text).size()), r.text) << r.ratio;
        EXPECT_EQ(sec.d->confined, r.kept) << r.ratio;
    }
}

TEST(Calc15Entry, CircleDesignModes) {
    Calc15_Section ring(3);
    ring.d->h = 30, ring.d->hf = 20, ring.d->d_top = 0, ring.d->d_bottom = 4, ring.d->area = 0;
    ring.d->design_mode = 2;
    ring.Sets({{1.0, -500, 10}});
    std::string text;
    EXPECT_EQ(CheckEntryGen15(ring.d.get(), &text), 1);
    EXPECT_EQ(text, " Kreisring-Querschnitt: Achsabst\x84nde f\x81r zweilagigen\n"
                    " Berechnungsmodus \x81" "berpr\x81" "fen !\n");
    Calc15_Section full(3);
    full.d->h = 30, full.d->hf = 0, full.d->d_top = 0, full.d->d_bottom = 4, full.d->area = 0;
    full.d->design_mode = 2;
    full.Sets({{1.0, -500, 10}});
    text.clear();
    EXPECT_EQ(CheckEntryGen15(full.d.get(), &text), 0) << text;
    EXPECT_EQ(full.d->design_mode, 0);
    EXPECT_EQ(text, " Kreis-Querschnitt: Bemessungsmodus \x81" "berpr\x81" "fen !\n");
}

TEST(Calc15Entry, CreepAndShrinkagePreparation) {
    Calc15_Section sec;
    Concrete_Material& c = sec.d->materials.concretes[0];
    c.creepSwitch = c.shrinkageSwitch = 1;
    c.RH = 30, c.t0 = 30000, c.cementClass = 2, c.creepFactor = 1.0;
    sec.Sets({{1.0, 0, 100}});
    ASSERT_EQ(CheckEntryGen15(sec.d.get(), nullptr), 0);
    EXPECT_EQ(c.RH, 40);
    // 30 x 50: Ac 1500, u 160, h0 = 18.75 cm.
    EXPECT_EQ(c.Ac, 1500);
    EXPECT_EQ(c.u, 160);
    Set_Creep_Code_Type(1);
    // Loaded at the end of life: no creep left.
    EXPECT_DOUBLE_EQ(c.creepCoefficient, CreepCoefficient(40, 2, 187.5, 25550, 25550, c.fcm, nullptr));
    EXPECT_EQ(c.creepCoefficient, 0);
    EXPECT_DOUBLE_EQ(c.shrinkageStrain, Shrinkage_For_Section(40, 2, 187.5, 0, 25550, c.fcm, c.fck, nullptr));
    // RH above 100 is used as 100; loaded at 28 days with the factor 1.5.
    Calc15_Section wet;
    Concrete_Material& w = wet.d->materials.concretes[0];
    w.creepSwitch = 1;
    w.RH = 120, w.t0 = 28, w.cementClass = 2, w.creepFactor = 1.5;
    wet.Sets({{1.0, 0, 100}});
    CheckEntryGen15(wet.d.get(), nullptr);
    EXPECT_EQ(w.RH, 100);
    Set_Creep_Code_Type(1);
    const double phi = CreepCoefficient(100, 2, 187.5, 28, 25550, w.fcm, nullptr);
    EXPECT_GT(phi, 0.5);
    EXPECT_DOUBLE_EQ(w.creepCoefficient, 1.5 * phi);
}

TEST(Calc15Entry, DryingPerimeterIsTheOutline) {
    // A full circle dries over its circumference: h0 = 2 A/u = R.
    Calc15_Section circle(3);
    circle.d->h = 20, circle.d->hf = 0, circle.d->d_top = circle.d->d_bottom = 4, circle.d->area = 0;
    circle.d->materials.concretes[0].creepSwitch = 1;
    circle.d->materials.concretes[0].RH = 50;
    circle.Sets({{1.0, -500, 10}});
    CheckEntryGen15(circle.d.get(), nullptr);
    const Concrete_Material& c = circle.d->materials.concretes[0];
    EXPECT_NEAR(c.u, 2 * std::numbers::pi * 20, 1e-9);
    EXPECT_NEAR(2 * c.Ac / c.u, 20, 1e-9);
    // A ring: outer and inner circumference.
    Calc15_Section ring(3);
    ring.d->h = 20, ring.d->hf = 10, ring.d->d_top = ring.d->d_bottom = 4, ring.d->area = 0;
    ring.d->materials.concretes[0].shrinkageSwitch = 1;
    ring.d->materials.concretes[0].RH = 50;
    ring.Sets({{1.0, -500, 10}});
    CheckEntryGen15(ring.d.get(), nullptr);
    EXPECT_NEAR(ring.d->materials.concretes[0].u, std::numbers::pi * 50, 1e-9); // pi (2 R + Ri): the formula with diameters
    // An I-beam: 2 (bf + bu + h - b).
    Calc15_Section beam(2);
    beam.d->h = 60, beam.d->b = 20, beam.d->bf = 60, beam.d->hf = 12, beam.d->bu = 40, beam.d->hu = 10;
    beam.d->area = 0;
    beam.d->materials.concretes[0].creepSwitch = 1;
    beam.d->materials.concretes[0].RH = 50;
    beam.Sets({{1.0, 0, 100}});
    CheckEntryGen15(beam.d.get(), nullptr);
    EXPECT_NEAR(beam.d->materials.concretes[0].u, 2 * (60 + 40 + 60 - 20), 1e-9);
    // A negative notional size keeps a given perimeter.
    Calc15_Section given;
    given.d->materials.concretes[0].creepSwitch = 1;
    given.d->materials.concretes[0].RH = 50;
    given.d->materials.concretes[0].h0 = -1;
    given.d->materials.concretes[0].u = 100;
    given.Sets({{1.0, 0, 100}});
    CheckEntryGen15(given.d.get(), nullptr);
    EXPECT_EQ(given.d->materials.concretes[0].u, 100);
    EXPECT_EQ(given.d->materials.concretes[0].Ac, 1500);
}

TEST(Calc15Entry, InputReinforcementUnits) {
    Calc15_Section sec;
    sec.Sets({{1.0, 0, 100}});
    sec.d->mode = 1;
    sec.d->reinf_input = 2;
    sec.d->bar_index[0] = 8; // 20 mm
    sec.d->input_bottom_1 = 3;
    sec.d->bar_index[1] = 11; // 32 mm
    sec.d->input_top_1 = 2;
    sec.d->stirrup_input = 1;
    sec.d->stirrup_bar_index = 4; // 10 mm
    sec.d->stirrup_value = 15;
    ASSERT_EQ(CheckEntryGen15(sec.d.get(), nullptr), 0);
    const Calc15_Statics& st = Calc15_Statics_Record();
    EXPECT_NEAR(st.minFace[0], 3 * 0.01 * std::numbers::pi * 400 / 4, 1e-4);
    EXPECT_NEAR(st.minFace[0], 9.42, 0.005);
    EXPECT_NEAR(st.minFace[1], 2 * 0.01 * 804.2477, 1e-12);
    EXPECT_NEAR(sec.d->layer_area[0], st.minFace[0] * 1e-4, 1e-15);
    EXPECT_NEAR(sec.d->stirrup_area, 2 * 78.5398 / 15, 1e-12);
    // Percent of the concrete area.
    Calc15_Section pct;
    pct.Sets({{1.0, 0, 100}});
    pct.d->mode = 1;
    pct.d->reinf_input = 1;
    pct.d->input_bottom_1 = 0.5;
    ASSERT_EQ(CheckEntryGen15(pct.d.get(), nullptr), 0);
    EXPECT_NEAR(Calc15_Statics_Record().minFace[0], 7.5, 1e-12);
    // A layer without axis distance carries nothing.
    Calc15_Section none;
    none.Sets({{1.0, 0, 100}});
    none.d->mode = 1;
    none.d->input_top_1 = 5, none.d->input_bottom_1 = 5, none.d->d_top = 0;
    ASSERT_EQ(CheckEntryGen15(none.d.get(), nullptr), 0);
    EXPECT_EQ(none.d->layer_area[1], 0);
    EXPECT_EQ(none.d->layer_area[0], 5e-4);
}

TEST(Calc15Entry, DesignWithoutMainLayersIsRefused) {
    Calc15_Section sec;
    sec.d->d_top = sec.d->d_bottom = 0;
    sec.Sets({{1.0, 0, 100}, {1.0, 0, 0}});
    std::string text;
    EXPECT_EQ(CheckEntryGen15(sec.d.get(), &text), 1);
    EXPECT_EQ(text, " Bemessung: Eingabeparameter \x81" "berpr\x81" "fen !\n");
}

TEST(Calc15Entry, ErrorExitTrimsTrailingSetsWithoutForces) {
    const struct { int index; int kept; } rows[] = {
        {-1, 1}, // both trailing sets zero at 1, 2, 4, 5, 7, 8: both leave
        {0, 1},  // factor: not looked at
        {3, 1},  // second factor: not looked at
        {6, 1},  // value 6: not looked at
        {2, 3},  // a moment keeps the list
        {8, 3},
    };
    for (const auto& r : rows) {
        Calc15_Section sec;
        sec.d->mode = 4; // no check requested: refused
        sec.Sets({{1.0, 0, 100}, {1.0, 0, 0}, {1.0, 0, 0}});
        if (r.index >= 0) sec.d->sets.items[2].v[r.index] = 7;
        std::string text;
        EXPECT_EQ(CheckEntryGen15(sec.d.get(), &text), 1);
        EXPECT_EQ(text, " Kein Nachweis im Gebrauchszustand definiert !\n");
        EXPECT_EQ(sec.d->sets.count, r.kept) << r.index;
    }
}

TEST(Calc15Entry, ListExtensionForTheCrackingMoments) {
    // A plate with the minimum-reinforcement variant: four sets of factor 1.0, variant 2.1.
    Calc15_Section plate(5);
    plate.Sources({{1.0, 50, 0, 0}});
    plate.d->min_reinf = 1.0;
    ASSERT_EQ(CheckEntryGen15(plate.d.get(), nullptr), 0);
    EXPECT_EQ(plate.d->min_reinf, 2.1);
    ASSERT_EQ(plate.d->sets.count, 8);
    for (int i = 4; i < 8; ++i) EXPECT_EQ(plate.d->sets.items[i].v[FS_FACTOR], 1.0);
    // The cracking moment fctm b h²/6 of the strip in the first new set.
    const double fctm = plate.d->materials.concretes[0].fctm;
    EXPECT_NEAR(plate.d->sets.items[4].v[FS_M], fctm * 1000 * 1.0 * 0.2 * 0.2 / 6, 1e-6);
    // Called again (the shear and control runs of the design): the list is built again from the
    // load combinations and extended once.
    ASSERT_EQ(CheckEntryGen15(plate.d.get(), nullptr), 0);
    EXPECT_EQ(plate.d->sets.count, 8);
    // A list built again from its sources has four places and no cracking sets; the extension of
    // the list before is forgotten. Were it kept, a fresh list that the allocator puts at the old
    // address would pass for it and its four cracking sets be written behind its end.
    ASSERT_EQ(Build_Area_Force_Sets(plate.d.get(), &plate.d->sets, 4, 0), 1);
    EXPECT_EQ(plate.d->sets.count, 4);
    EXPECT_EQ(plate.d->cracking_items, nullptr);
    ASSERT_EQ(CheckEntryGen15(plate.d.get(), nullptr), 0);
    EXPECT_EQ(plate.d->sets.count, 8);
    // A shell: room for eight new sets of factor 1.0, four of them counted.
    Calc15_Section shell(7);
    shell.d->transformation = 2;
    shell.Sources({{1.0, 50, 0, 0}});
    shell.d->min_reinf = 1.0;
    ASSERT_EQ(CheckEntryGen15(shell.d.get(), nullptr), 0);
    ASSERT_EQ(shell.d->sets.count, 12);
    for (int i = 8; i < 16; ++i) EXPECT_EQ(shell.d->sets.items[i].v[FS_FACTOR], 1.0) << i;
    // A wall: no extension, variant 3.1.
    Calc15_Section wall(6);
    wall.Sources({{1.0, 0, 0, 0}});
    wall.d->sets.sources[0].v[AS_MX] = -300; // in-plane force of the wall
    wall.d->min_reinf = 1.0;
    CheckEntryGen15(wall.d.get(), nullptr);
    EXPECT_EQ(wall.d->min_reinf, 3.1);
    EXPECT_EQ(wall.d->sets.count, 2);
    // A beam with variant 1: two sets.
    Calc15_Section beam;
    beam.Sets({{1.0, 0, 100}});
    beam.d->min_reinf = 1.0;
    ASSERT_EQ(CheckEntryGen15(beam.d.get(), nullptr), 0);
    // Only positive moments: the negative cracking set is dropped by the engine.
    const int count = beam.d->sets.count;
    EXPECT_EQ(count, 2);
    const Force_Set* items = beam.d->sets.items;
    const double first = beam.d->out.ultimate[0];
    // Called again with the same list: the cracking sets are reused, not designed as ordinary sets
    // beside new ones.
    for (int again = 0; again < 3; ++again) {
        ASSERT_EQ(CheckEntryGen15(beam.d.get(), nullptr), 0);
        EXPECT_EQ(beam.d->sets.count, count);
        EXPECT_EQ(beam.d->sets.items, items);
        EXPECT_EQ(beam.d->out.ultimate[0], first);
    }
    // The EN recommended annex has no cracking sets.
    Calc15_Section en;
    en.d->materials.en1992_1_1 = 1;
    Setup_Material_Set(&en.d->materials, 0);
    en.Sets({{1.0, 0, 100}});
    en.d->min_reinf = 1.0;
    ASSERT_EQ(CheckEntryGen15(en.d.get(), nullptr), 0);
    EXPECT_EQ(en.d->sets.count, 1);
}

TEST(Calc15Entry, StrainPlaneOfModeThree) {
    Calc15_Section sec;
    sec.Sets({{1.0, 0, 0}});
    sec.d->mode = 3;
    sec.d->input_bottom_1 = 10;
    sec.d->strain_1 = -3.5, sec.d->strain_1_at_edge = 0; // at the top layer, depth 5
    sec.d->strain_2 = 10, sec.d->strain_2_at_edge = 0;   // at the bottom layer, depth 45
    ASSERT_EQ(CheckEntryGen15(sec.d.get(), nullptr), 0);
    const double k = 13.5 / 40;
    EXPECT_NEAR(sec.d->plane_strains[0], -3.5 - 5 * k, 1e-12);
    EXPECT_NEAR(sec.d->plane_strains[1], -3.5, 1e-12);
    EXPECT_NEAR(sec.d->plane_strains[2], 10, 1e-12);
    EXPECT_NEAR(sec.d->plane_strains[3], 10 + 5 * k, 1e-12);
    EXPECT_EQ(sec.d->strain_limits[0], 90);
    EXPECT_NEAR(sec.d->strain_limits[1], -3.5 - 5 * k, 1e-12);
    EXPECT_NEAR(sec.d->strain_limits[2], 10, 1e-12);
    // An area point has no single strain plane.
    Calc15_Section plate(5);
    plate.Sources({{1.0, 10, 0, 0}});
    plate.d->mode = 3;
    std::string text;
    EXPECT_EQ(CheckEntryGen15(plate.d.get(), &text), 1);
    EXPECT_EQ(text, " Mehrere Bewehrungsrichtungen: Spannungsresultierende nicht ermittelbar !\n");
}

TEST(Calc15Entry, AreaMeshRules) {
    Calc15_Section shell(7);
    shell.Sources({{1.0, 20, 0, 0}});
    shell.d->transformation = 0;
    std::string text;
    CheckEntryGen15(shell.d.get(), &text);
    EXPECT_EQ(shell.d->transformation, 2);
    EXPECT_EQ(text.substr(0, 71), " Transformation der Schnittgr\x94\xE1" "en nur nach 'Th\x81rlimann' m\x94glich !\n");
    // The orthogonal-mesh method on a skew mesh: angle 90, or an error for computed directions.
    Calc15_Section skew(5);
    skew.Sources({{1.0, 20, 0, 0}});
    skew.d->angle_between = 60;
    text.clear();
    EXPECT_EQ(CheckEntryGen15(skew.d.get(), &text), 0);
    EXPECT_EQ(skew.d->angle_between, 90);
    EXPECT_EQ(text, " Transformationsverfahren gilt nur f\x81r ein orthogonales Bewehrungsnetz !\n");
    Calc15_Section computed(5);
    computed.Sources({{1.0, 20, 0, 0}});
    computed.d->direction_source = 3;
    text.clear();
    EXPECT_EQ(CheckEntryGen15(computed.d.get(), &text), 1);
    EXPECT_EQ(text, " Transformationsverfahren gilt nur f\x81r ein orthogonales Bewehrungsnetz !\n");
    // Checks of an area point whose forces all stay below 0.001: switch value 1, then off.
    Calc15_Section quiet(5);
    quiet.Sources({{1.0, 0.0001, 0, 0}});
    quiet.d->stress = 2;
    text.clear();
    EXPECT_EQ(CheckEntryGen15(quiet.d.get(), &text), 0);
    EXPECT_EQ(quiet.d->stress, 0);
    EXPECT_EQ(text, " Spannungsnachweis - Lastkombinationen ?\n Wird deaktiviert !\n");
}

TEST(Calc15Entry, UnreinforcedSections) {
    Calc15_Section old;
    old.d->materials.newerCode = 0;
    old.d->design_mode = 4;
    old.Sets({{1.0, -500, 10}});
    std::string text;
    EXPECT_EQ(CheckEntryGen15(old.d.get(), &text), 1);
    EXPECT_EQ(text, " alte Norm: unbewehrter Beton nicht m\x94glich !\n");
    // DIN 1045-1: the partial factor of plain concrete.
    Calc15_Section plain;
    plain.d->design_mode = 4;
    plain.Sets({{1.0, -500, 10}});
    CheckEntryGen15(plain.d.get(), nullptr);
    const Material_Set& m = plain.d->materials;
    EXPECT_DOUBLE_EQ(m.gamma_c, Get_Plain_Concrete_Factor(m.situationKind, m.concretes[0].fck, 1.5));
    EXPECT_EQ(Calc15_Statics_Record().unreinforced, 1);
}

} // namespace

namespace {

// Walls and shells reach the engine through their force sets: a wall in tension is a tie of two
// layers at the steel's limit strain, a shell in bending alone designs like the plate strip.
TEST(Calc15Entry, WallAndShellForceSets) {
    Calc15_Section wall(6);
    wall.Sources({{1.0, 300, 0, 0}}); // n_x 300 kN/m
    std::string text;
    ASSERT_EQ(CheckEntryGen15(wall.d.get(), &text), 0) << text;
    ASSERT_EQ(wall.d->sets.count, 2);
    const Steel_Material& s = wall.d->materials.steels[0];
    const double tie = 300 / (s.ftd / 10); // cm²/m at the limit strain
    const Calc15_Result_Part& w = wall.d->out;
    EXPECT_NEAR(w.ultimate[0] + w.ultimate[1], tie, 0.01 * tie);
    EXPECT_NEAR(w.ultimate[0], w.ultimate[1], 0.01 * tie);
    EXPECT_NEAR(w.ultimate[2] + w.ultimate[3], 0, 1e-9);

    Calc15_Section shell(7);
    shell.d->transformation = 2;
    shell.Sources({{1.0, 50, 0, 0}});
    ASSERT_EQ(CheckEntryGen15(shell.d.get(), &text), 0) << text;
    ASSERT_EQ(shell.d->sets.count, 8);
    const Hand_Bending hand = Hand(shell.d.get(), 1.0, 0.17, 50);
    EXPECT_NEAR(shell.d->out.ultimate[0], hand.As, 0.005 * hand.As);
    EXPECT_NEAR(shell.d->out.ultimate[1], 0, 1e-9);
}

} // namespace

namespace {

// A T-beam whose compression zone stays in the flange designs like a rectangle of the flange
// width: h 60, web 30, flange 15 x 100, d 55, M 300 kNm.
TEST(Calc15Entry, TBeamWithTheZoneInTheFlange) {
    Calc15_Section sec(1);
    sec.d->h = 60, sec.d->b = 30, sec.d->hf = 15, sec.d->bf = 100, sec.d->area = 0;
    sec.Sets({{1.0, 0, 300}});
    std::string text;
    ASSERT_EQ(CheckEntryGen15(sec.d.get(), &text), 0) << text;
    const Hand_Bending hand = Hand(sec.d.get(), 1.0, 0.55, 300);
    ASSERT_LT(hand.xi * 55, 15); // the zone stays in the flange
    EXPECT_NEAR(sec.d->out.ultimate[0], hand.As, 0.005 * hand.As);
    EXPECT_NEAR(sec.d->out.ultimate[1], 0, 1e-9);
}

} // namespace

namespace {

// Meaningless sections end with the section message, never with a result or a crash.
TEST(Calc15Entry, MeaninglessSectionsAreRefused) {
    const char* build = " Fehler beim Querschnitterstellen !\n !!! Programmabbruch !!!\n";
    const struct { const char* name; void (*change)(Calc15_Record*); } rows[] = {
        {"kind 9", [](Calc15_Record* d) { d->kind = 9; }},
        {"height 0", [](Calc15_Record* d) { d->h = 0; }},
        {"negative width", [](Calc15_Record* d) { d->b = -30; }},
        {"height not a number", [](Calc15_Record* d) { d->h = std::nan(""); }},
    };
    for (const auto& r : rows) {
        Calc15_Section sec;
        sec.Sets({{1.0, 0, 100}});
        r.change(sec.d.get());
        std::string text;
        EXPECT_EQ(CheckEntryGen15(sec.d.get(), &text), 1) << r.name;
        EXPECT_EQ(text, build) << r.name;
    }
    // A section without materials.
    Calc15_Section bare;
    bare.Sets({{1.0, 0, 100}});
    Free_Material_Record(&bare.d->materials);
    bare.d->materials.concreteCount = bare.d->materials.steelCount = 0;
    std::string text;
    EXPECT_EQ(CheckEntryGen15(bare.d.get(), &text), 1);
    EXPECT_EQ(text, build);
    EXPECT_EQ(CheckEntryGen15(nullptr, &text), 1);
}

} // namespace
