// Area materials: defaults of both material kinds, the selective copy, AREA_MAT at every format
// level with the E-modulus correction of old files, the effective E-modulus of steel, the
// thickness plane, the data-state check and the grade and timber tables.
#include <cmath>
#include <string>
#include <vector>

#include "kwint/geometry/tests/geo_fixture.h"
#include "kwint/positions/kwarea.h"
#include "kwint/positions/kwareamat.h"
#include "kwint/positions/tests/script_events.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemoextr/editors/nchwdef.h"
#include "vemoextr/editors/nchwedit.h"
#include "vemoextr/editors/nchwmain.h"
#include "vemoextr/members/stguete.h"

namespace {

// Fixture for the area material tests. The answer to the E-modulus question outlives a single
// read, so it is forgotten before and after each test; otherwise one test's choice would decide
// another test's grades.
class AreaMaterials : public GeoTest {
  protected:
    void SetUp() override {
        GeoTest::SetUp();
        Reset_E_Modulus_Correction();
    }
    void TearDown() override {
        Reset_E_Modulus_Correction();
        GeoTest::TearDown();
    }
    // Puts the text into a file and reads one record from it. The local number starts at -1, so a
    // reader that leaves it alone shows up in the caller's check. The caller owns the record and
    // hands it to Free_Area_Material; a record cut short gives null, and the file is closed in
    // both cases.
    Area_Material* Read(const std::string& text, int* number = nullptr) {
        FILE* f = Open_Text(text);
        int n = -1;
        Area_Material* m = Read_Area_Material(&n, f);
        std::fclose(f);
        if (number) *number = n;
        return m;
    }
};

// A new concrete record holds its grade C20/25 (f_cm = 28 MN/m2) with that grade's E_cm under
// the norm in use, so that the first save replaces nothing: without a verification EN 1992-1-1's
// 22000 (f_cm / 10)^0.3 = 29962 MN/m2, with a DIN 1045-1 verification (0.8 + 0.2 f_cm / 88) 9500
// f_cm^(1/3) = 24914 MN/m2.
TEST_F(AreaMaterials, DefaultsFollowTheModelsDefaultMaterialKind) {
    // Worked for f_cm = 28: 2.8^0.3 is about 1.362, times 22000 gives 29962; the DIN factor is
    // 0.8636 and the cube root of 28 is 3.0366, so 9500 times both gives 24914. The first two
    // checks tie the formulas to these figures before the records are compared with them.
    const double en = 22000 * std::pow(28.0 / 10, 0.3);
    const double din = (0.8 + 0.2 * 28.0 / 88.0) * 9500.0 * std::cbrt(28.0);
    EXPECT_NEAR(en, 29962, 0.5);
    EXPECT_NEAR(din, 24914, 0.5);
    // The default E-modulus depends on the verifications defined at the moment of creation, so the
    // list has to be empty before the first record is made.
    Nchw_Free_All();
    Area_Material* c = New_Area_Material();
    EXPECT_NEAR(c->e_modulus, en, 0.5);
    // One defined verification of this type with its flag set is enough to move the next new
    // record to the DIN 1045-1 value. The record c was created earlier and has its E-modulus
    // checked before this point.
    EditorNachweis* n = Nchw_New_Record();
    n->type_id = 31, n->flags = 1; // design to DIN 1045-1
    Area_Material* d = New_Area_Material();
    EXPECT_NEAR(d->e_modulus, din, 0.5);
    Free_Area_Material(d);
    Nchw_Free_All();
    EXPECT_EQ(c->kind, 0);
    EXPECT_EQ(c->grade, 8); // C20/25; a reinforcement starts with its thickness flag set
    EXPECT_EQ(c->thickness, 25.0);
    EXPECT_EQ(c->poisson, 0.2);
    EXPECT_EQ(c->bedding_direction, 1);
    EXPECT_EQ(c->eccentricity_system, 1);
    EXPECT_EQ(c->gamma_m_e, 1.0);
    Free_Area_Material(c);
    // The preferred kind is looked up when a record is created, so from here on New_Area_Material
    // hands out steel with its own thickness, density, Poisson's ratio and E-modulus.
    Globals().preferred_material = 1;
    Area_Material* s = New_Area_Material();
    EXPECT_EQ(s->kind, 1);
    EXPECT_EQ(s->grade, 0);
    EXPECT_EQ(s->e_modulus, 210000.0);
    EXPECT_EQ(s->poisson, 0.3);
    EXPECT_EQ(s->thickness, 1.0);
    EXPECT_EQ(s->density, 1600.0);
    Free_Area_Material(s);
    // Freeing null has to be accepted, so callers need no check of their own.
    Free_Area_Material(nullptr);
}

// The mask bits select groups: 1 material, 2 thickness, 4 bedding, 8 eccentricity, 16 additions.
// What a group contains depends on the area kind, 1 for a position and 3 for a reinforcement,
// because a reinforcement uses some fields for other purposes.
TEST_F(AreaMaterials, TheCopyTakesExactlyTheGroupsOfTheMaskForEachKind) {
    Area_Material from;
    from.kind = 1, from.grade = 5, from.e_modulus = 1, from.gamma_m_e = 1.1;
    // For a position the three thickness_point entries are point numbers. For a reinforcement
    // entry 0 is the thickness mode and entry 1 the bedding mode, which is why the same source can
    // serve both kinds here.
    from.thickness_kind = 2, from.thickness_point[0] = 1, from.thickness_point[1] = 1;
    from.thickness_point[2] = 7, from.thickness = 12, from.point_thickness[2] = 9;
    from.bedding = 1, from.subgrade_modulus = 5000, from.bedding_direction = 2;
    from.friction_modulus_y = 3, from.eccentric = 1, from.eccentricity[1] = 0.1;
    from.additions = 1, from.additional_reinforcement[3] = 2.5;
    // An untouched record supplies the expected value of whatever the mask leaves out.
    const Area_Material base;
    // The column points stands for the three-point thickness data, which goes along for a position
    // but not for a reinforcement. The column bedding_mode stands for the flag a reinforcement
    // keeps in thickness_point[1]. Bits 1 and 8 select nothing for a reinforcement, so the last
    // case copies nothing at all.
    const struct {
        int mask, area_kind;
        bool material, thickness, points, bedding, bedding_mode, eccentricity, additions;
    } cases[] = {
        {1, 1, true, false, false, false, false, false, false},
        {2, 1, false, true, true, false, false, false, false},
        {4, 1, false, false, false, true, false, false, false},
        {8, 1, false, false, false, false, false, true, false},
        {16, 1, false, false, false, false, false, false, true},
        {31, 1, true, true, true, true, false, true, true},
        // A reinforcement: 2 the flag (grade), thickness and mode, 4 bedding and its mode.
        {2, 3, false, true, false, false, false, false, false},
        {4, 3, false, false, false, true, true, false, false},
        {1 | 8, 3, false, false, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.mask) + "/" + std::to_string(c.area_kind));
        // A fresh target for each case, so that a group copied by an earlier mask cannot hide a
        // missing copy.
        Area_Material to;
        const Area_Material* r = Copy_Area_Material(&from, &to, c.mask, c.area_kind);
        const bool any = c.material || c.thickness || c.bedding || c.eccentricity || c.additions;
        // The returned pointer tells the caller which record to go on with: the target if at least
        // one group was taken, otherwise the source. Mask 9 with area kind 3 therefore gives back
        // the source.
        EXPECT_EQ(r, any ? &to : &from);
        EXPECT_EQ(to.kind, c.material ? 1 : base.kind);
        EXPECT_EQ(to.gamma_m_e, c.material ? 1.1 : 1.0);
        // In a reinforcement the grade field holds the thickness flag, so it travels with bit 2;
        // in a position it travels with the material, bit 1.
        const bool grade = c.material || (c.area_kind == 3 && c.thickness);
        EXPECT_EQ(to.grade, grade ? 5 : base.grade);
        EXPECT_EQ(to.thickness, c.thickness ? 12.0 : base.thickness);
        EXPECT_EQ(to.thickness_kind, c.points ? 2 : 1);
        EXPECT_EQ(to.thickness_point[2], c.points ? 7 : 0);
        // Entry 0 is 1 after a thickness copy for both kinds, once as a point number and once as a
        // mode. Entry 1 comes with the thickness for a position but with the bedding for a
        // reinforcement.
        EXPECT_EQ(to.thickness_point[0], c.thickness ? 1 : 0);
        EXPECT_EQ(to.thickness_point[1], c.points || c.bedding_mode ? 1 : 0);
        EXPECT_EQ(to.subgrade_modulus, c.bedding ? 5000.0 : 0.0);
        // The direction is taken over for a position only; a reinforcement keeps the default 1
        // although its bedding modulus is copied.
        EXPECT_EQ(to.bedding_direction, c.bedding && c.area_kind == 1 ? 2 : 1);
        EXPECT_EQ(to.eccentricity[1], c.eccentricity ? 0.1 : 0.0);
        EXPECT_EQ(to.additional_reinforcement[3], c.additions ? 2.5 : 0.0);
    }
    Area_Material to;
    // With a null target or a null source nothing is copied and the source pointer comes back, so
    // a null source yields null.
    EXPECT_EQ(Copy_Area_Material(&from, nullptr, 31, 1), &from);
    EXPECT_EQ(Copy_Area_Material(nullptr, &to, 31, 1), nullptr);
}

// A leading negative number is the format level; a level 1 record has none and starts with its own
// number. Each level is read with the fields it has, and the remaining ones must hold their
// defaults.
TEST_F(AreaMaterials, EveryFormatLevelReadsWithTheDefaultsOfWhatItLacks) {
    // After the number come grade, bedding, thickness kind, three points, E-modulus, density,
    // Poisson's ratio, thermal coefficient, bedding modulus, thickness and three point
    // thicknesses. The second line holds the eccentricity flag, its system and three components.
    const std::string head = " 5 1 1 0 0 0 30000 1800 0.25 1.2 4000 18 0 0 0\n 1 2 0.1 0.2 0.3\n";
    // Level 2 adds the bedding direction and two friction moduli, level 3 the kind and gamma,
    // level 6 the additions flag with four values. Without them the direction is 1, friction 0,
    // the kind concrete and gamma 1.0.
    const struct {
        int level;
        std::string rest;
        int direction, kind, additions;
        double friction_y, gamma, a4;
    } cases[] = {
        {1, "", 1, 0, 0, 0, 1.0, 0},
        {2, " 0 5 6\n", 0, 0, 0, 6, 1.0, 0},
        {3, " 2 5 6\n 1 1.1\n", 2, 1, 0, 6, 1.1, 0},
        {4, " 2 5 6\n 1 1.1\n", 2, 1, 0, 6, 1.1, 0},
        {5, " 2 5 6\n 1 1.1\n", 2, 1, 0, 6, 1.1, 0},
        {6, " 2 5 6\n 2 1.1 1 1 2 3 4\n", 2, 2, 1, 6, 1.1, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        // Level 1 gives " 3 5 1 1 ...", level 3 gives " -3 3 5 1 1 ...": the first 3 with its sign
        // is the level, the second the record number.
        const std::string text =
            (c.level == 1 ? " 3" : " -" + std::to_string(c.level) + " 3") + head + c.rest;
        int number = 0;
        Area_Material* m = Read(text, &number);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(number, 3);
        EXPECT_EQ(m->grade, 5); // below the DIN 1045-1 codes: no question
        EXPECT_EQ(m->bedding, 1);
        EXPECT_EQ(m->e_modulus, 30000.0);
        EXPECT_EQ(m->density, 1800.0);
        EXPECT_EQ(m->thickness, 18.0);
        EXPECT_EQ(m->eccentric, 1);
        EXPECT_EQ(m->eccentricity_system, 2);
        EXPECT_EQ(m->eccentricity[2], 0.3);
        EXPECT_EQ(m->bedding_direction, c.direction);
        EXPECT_EQ(m->friction_modulus_y, c.friction_y);
        EXPECT_EQ(m->kind, c.kind);
        EXPECT_EQ(m->gamma_m_e, c.gamma);
        EXPECT_EQ(m->additions, c.additions);
        EXPECT_EQ(m->additional_reinforcement[3], c.a4);
        Free_Area_Material(m);
        // Every record cut short yields none.
        for (size_t cut : {text.size() - 4, text.size() / 2, size_t(3)}) {
            // Dropping the last four characters removes at least one whole number at each level,
            // for example "0.3" at level 1 and "1.1" at level 3. Three characters leave no more
            // than the level or the record number.
            const std::string part = text.substr(0, cut);
            EXPECT_EQ(Read(part), nullptr) << part;
        }
    }
}

} // namespace

namespace {

// The correction sheet centred on the screen: its view area and the places of its two choices
// and of " ok ".
struct Correction_Sheet {
    // The offsets assume a sheet 480 pixels wide and 384 high in the middle of the screen, with
    // its view area 10 pixels to the right and 36 down. If the sheet's layout changes, these
    // numbers must follow, or the scripted clicks miss.
    int x0 = NPIXEL_X / 2 - 240, y0 = NPIXEL_Y / 2 - 192, ax = x0 + 10, ay = y0 + 36;
    // Builds script text for a click and performs nothing itself. The second choice lies 20 pixels
    // below the first.
    std::string Choose(int choice) const {
        return Click(ax + 26 - 15, ay + (choice == 1 ? 224 : 244) - 5);
    }
    std::string Ok() const { return Click(x0 + 240, y0 + 384 - 22); }
    std::string Link() const { return Click(ax + 100, ay + 59 - 5); }
};

// A level 3 record with constant thickness 25 and no bedding. The E-modulus is fixed at 28000, so
// a test can tell whether a correction touched the stored value or just the grade.
std::string Old_Record(int number, int grade, int kind) {
    return " -3 " + std::to_string(number) + " " + std::to_string(grade) +
           " 0 1 0 0 0 28000 1600 0.2 1 0 25 0 0 0\n 0 1 0 0 0\n 1 0 0\n " +
           std::to_string(kind) + " 1.0\n";
}

} // namespace

// A level-3 file of concrete grades asks once; the answer holds for every record of the run.
TEST_F(AreaMaterials, TheCorrectionIsAskedOnceAndAppliesToEveryOldConcreteRecord) {
    const Correction_Sheet sheet;
    // Answer 1 keeps the grade of every record. Answer 2 turns grades 20, 6 and 32 of concrete
    // into 34, but leaves grades 5 and 33 and the steel record as they are. The stored E-modulus
    // stays 28000 with either answer.
    for (int answer : {1, 2}) {
        SCOPED_TRACE(answer);
        // Without the reset the second pass would reuse the first answer and never open the sheet.
        Reset_E_Modulus_Correction();
        // The clicks must be queued before the first read, because the sheet opens inside it. The
        // link comes first, since \" ok \" ends the sheet.
        Script("sheet Korrektur des E-Moduls ...\n" + sheet.Link() + sheet.Choose(answer) +
               sheet.Ok());
        // The activation count runs on across both passes, so only the difference to this starting
        // value says how often the sheet was shown.
        const int shown = plat::Sheet_Activation_Count("Korrektur des E-Moduls ...");
        const struct {
            int grade, kind, expected;
        } records[] = {{20, 0, answer == 2 ? 34 : 20}, {5, 0, 5},   {33, 0, 33},
                       {6, 0, answer == 2 ? 34 : 6},   {20, 1, 20}, {32, 0, answer == 2 ? 34 : 32}};
        for (const auto& r : records) {
            Area_Material* m = Read(Old_Record(4, r.grade, r.kind));
            ASSERT_NE(m, nullptr);
            EXPECT_EQ(m->grade, r.expected) << r.grade << " " << r.kind;
            EXPECT_EQ(m->e_modulus, 28000.0);
            Free_Area_Material(m);
        }
        EXPECT_EQ(plat::Sheet_Activation_Count("Korrektur des E-Moduls ..."), shown + 1);
        // Asking directly afterwards gives the answer that was kept for the run.
        EXPECT_EQ(Correct_E_Modulus(), answer);
    }
    // The link opens the page installed with the programs, never an outside address.
    const std::string log = Log();
    const size_t at = log.find("Hilfeseite: file://");
    // Stops here if the entry is missing, because substr with npos would throw. The next check
    // wants the page name at the very end of the logged address: "/EMODUL.HTM" has 11 characters,
    // so it must start 11 before the line break.
    ASSERT_NE(at, std::string::npos) << log;
    EXPECT_EQ(log.substr(at, log.find('\n', at) - at).find("/EMODUL.HTM"),
              log.find('\n', at) - at - 11);
    // A record of level 4 and later is never corrected.
    Reset_E_Modulus_Correction();
    // The answer has just been forgotten, so a sheet would open if level 6 were subject to the
    // question. An unchanged count shows that the level decides, not a remembered answer.
    const int shown = plat::Sheet_Activation_Count("Korrektur des E-Moduls ...");
    Area_Material* m = Read(" -6 1 20 0 1 0 0 0 28000 1600 0.2 1 0 25 0 0 0\n 0 1 0 0 0 1 0 0\n"
                            " 0 1.0 0 0 0 0 0\n");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->grade, 20);
    Free_Area_Material(m);
    EXPECT_EQ(plat::Sheet_Activation_Count("Korrektur des E-Moduls ..."), shown);
}

// Writes, reads and writes again, then compares the two texts, which covers all written fields at
// once. Two values are also compared directly, because a value rounded in the first write would
// give the same text twice.
TEST_F(AreaMaterials, AWrittenRecordReadsBackTheSame) {
    Area_Material m;
    m.kind = 2, m.grade = 3, m.bedding = 1, m.thickness_kind = 2;
    m.thickness_point[0] = 4, m.thickness_point[1] = 5, m.thickness_point[2] = 6;
    m.e_modulus = 12345.5, m.poisson = 0.33, m.subgrade_modulus = 8000;
    m.point_thickness[0] = 20, m.point_thickness[1] = 30, m.point_thickness[2] = 26;
    m.eccentric = 1, m.eccentricity_system = 2, m.eccentricity[0] = -0.125;
    m.bedding_direction = 0, m.friction_modulus_x = 11, m.friction_modulus_y = 12;
    m.gamma_m_e = 1.1, m.additions = 1, m.additional_reinforcement[2] = 3.35;
    const std::string text = Written([&](FILE* f) { return Write_Area_Material(&m, 9, f); });
    // The current level 6, number 9, grade 3, bedding 1, thickness kind 2, points 4, 5 and 6, then
    // the first digits of the E-modulus 12345.5.
    EXPECT_EQ(text.substr(0, 20), " -6 9 3 1 2 4 5 6 12");
    int number = 0;
    Area_Material* r = Read(text, &number);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(number, 9);
    const std::string again = Written([&](FILE* f) { return Write_Area_Material(r, 9, f); });
    EXPECT_EQ(again, text);
    EXPECT_EQ(r->eccentricity[0], -0.125);
    EXPECT_EQ(r->additional_reinforcement[2], 3.35);
    Free_Area_Material(r);
    // A file that refuses the write is reported by the answer.
    FILE* full = std::fopen("/dev/full", "w");
    if (full) {
        // Unbuffered, so that the full device is noticed while the record is being written. With a
        // buffer the failure could appear as late as the close, after the writer has given its
        // answer.
        std::setvbuf(full, nullptr, _IONBF, 0);
        EXPECT_EQ(Write_Area_Material(&m, 9, full), 0);
        std::fclose(full);
    }
}

// The effective modulus is E divided by gamma for steel, here 210000 / 1.1 = 190909. Concrete with
// the same gamma keeps its 24914, gamma 1.0 changes nothing, and null gives 0.
TEST_F(AreaMaterials, SteelIsReducedByGammaUnlessAnEC3VerificationExists) {
    Area_Material steel;
    steel.kind = 1, steel.e_modulus = 210000, steel.gamma_m_e = 1.1;
    Area_Material concrete;
    concrete.gamma_m_e = 1.1;
    Area_Material plain = steel;
    plain.gamma_m_e = 1.0;
    // The switch is stored state, worked out from the list of verifications by this call. It has
    // to run before the effective modulus is asked for, or an earlier setting would still apply.
    Check_Steel_Check_Norms(); // no verification defined
    EXPECT_EQ(EC3_Switch(), 0);
    EXPECT_DOUBLE_EQ(Get_Effective_E_Modulus(&steel), 210000 / 1.1);
    EXPECT_EQ(Get_Effective_E_Modulus(&plain), 210000.0);
    EXPECT_EQ(Get_Effective_E_Modulus(&concrete), 24914.0);
    EXPECT_EQ(Get_Effective_E_Modulus(nullptr), 0.0);
}

// EC3 verifications switch the reduction off; together with DIN 18800 ones the user is told.
TEST_F(AreaMaterials, TheEC3SwitchFollowsTheDefinedVerifications) {
    // Type 211 stands for an EC3 verification and type 11 for one to DIN 18800; the remaining
    // members are zeroed.
    Nchw_Type ec3{}, din{};
    ec3.id = 211, din.id = 11;
    Area_Material steel;
    steel.kind = 1, steel.e_modulus = 210000, steel.gamma_m_e = 1.1;
    const struct {
        bool ec3, din;
        int switched, messages;
    } cases[] = {{true, true, 1, 1}, {true, false, 1, 0}, {false, true, 0, 0}, {false, false, 0, 0}};
    for (const auto& c : cases) {
        // Verifications accumulate, so each combination starts from an empty list.
        Nchw_Free_All();
        if (c.ec3) Nchw_Create_Nachweis(1, "", &ec3);
        if (c.din) Nchw_Create_Nachweis(2, "", &din);
        // Messages are counted from here; one is due only if both norms are present, and EC3 then
        // still wins.
        const int shown = plat::Message_Count();
        Check_Steel_Check_Norms();
        EXPECT_EQ(EC3_Switch(), c.switched) << c.ec3 << c.din;
        EXPECT_EQ(plat::Message_Count() - shown, c.messages) << c.ec3 << c.din;
        EXPECT_DOUBLE_EQ(Get_Effective_E_Modulus(&steel), c.switched ? 210000 : 210000 / 1.1);
    }
    EXPECT_NE(Log().find("Es sind Nachweise nach DIN 18800 und EC3 defininiert."), std::string::npos);
    Nchw_Free_All();
}

// The thickness is set up as c0 + cx x + cy y in the coordinates of the active plane, so a plane
// is activated before the points are evaluated.
TEST_F(AreaMaterials, TheThicknessPlaneFollowsCramersRule) {
    Model_Plane* plane = New_Plane();
    plane->a = 0, plane->b = 0, plane->c = 1, plane->d = 0;
    Activate_Plane(plane, 0);
    Model_Point* p1 = Create_Point(0, 0, 0);
    Model_Point* p2 = Create_Point(4, 0, 0);
    Model_Point* p3 = Create_Point(0, 3, 0);
    Model_Point* p4 = Create_Point(8, 0, 0);
    // D = 12; cx = (20 (0 - 3) + 30 (3 - 0)) / 12, cy = (20 (0 - 4) + 26 (4 - 0)) / 12,
    // c0 = 20 * 12 / 12.
    ASSERT_EQ(Three_Point_Plane_Value(p1, p2, p3, 20, 30, 26), 1);
    EXPECT_NEAR(Last_Thickness_Plane().c0, 20.0, 1e-12);
    EXPECT_NEAR(Last_Thickness_Plane().cx, 2.5, 1e-12);
    EXPECT_NEAR(Last_Thickness_Plane().cy, 2.0, 1e-12);
    // The three points lie on y = 0, so the determinant is 0 and no plane exists; a null point is
    // refused in the same way.
    EXPECT_EQ(Three_Point_Plane_Value(p1, p2, p4, 20, 30, 26), 0); // collinear
    EXPECT_EQ(Three_Point_Plane_Value(p1, nullptr, p3, 20, 30, 26), 0);
}

// Counts the faults reported for several materials on the same plane. The return value is the
// number of faults, not a yes or no.
TEST_F(AreaMaterials, TheCheckReportsEachFaultOnce) {
    Model_Plane* plane = New_Plane();
    plane->a = 0, plane->b = 0, plane->c = 1, plane->d = 0;
    Activate_Plane(plane, 0);
    const int numbers[4] = {1, 2, 3, 4};
    const double coords[4][2] = {{0, 0}, {4, 0}, {0, 3}, {8, 0}};
    // A material names its thickness points by external number, so the points need theirs before
    // the check can find them.
    for (int k = 0; k < 4; ++k)
        Set_Point_Ext_Number(Create_Point(coords[k][0], coords[k][1], 0), numbers[k]);
    Model_Area area;
    area.ext_number = 12;
    const double x[4] = {0, 4, 4, 0}, y[4] = {0, 0, 3, 3};
    // With 26 at the third point the slope along y is 2, so the corners at x = 40 come to -30 and
    // -24. Two corners fail, yet the expected count is 1.
    const double far_x[4] = {0, 40, 40, 0}; // t = 20 - 1.25 x reaches 0 at x = 16
    // The first two point thicknesses are fixed at 20 and 15; the cases vary the point numbers. A
    // number without a point costs two faults, one for the point and one for the function that
    // cannot be worked out.
    auto varying = [](int a, int b, int c, double t3) {
        Area_Material m;
        m.thickness_kind = 2;
        m.thickness_point[0] = a, m.thickness_point[1] = b, m.thickness_point[2] = c;
        m.point_thickness[0] = 20, m.point_thickness[1] = 15, m.point_thickness[2] = t3;
        return m;
    };
    Area_Material bad;
    bad.e_modulus = 0, bad.poisson = 0, bad.thermal_coefficient = -1, bad.thickness = 0;
    const struct {
        Area_Material m;
        const double* xs;
        int count;
    } cases[] = {
        {Area_Material(), x, 0},
        {bad, x, 4},                       // E, ν, αT, thickness
        {varying(1, 2, 3, 26), x, 0},      // fine
        {varying(1, 2, 4, 26), x, 1},      // collinear
        {varying(1, 9, 3, 26), x, 2},      // a missing point and not computable
        {varying(1, 2, 3, 26), far_x, 1},  // <= 0 at some vertex, once
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(n++);
        int line = 0;
        // The view area -1 means that faults are counted without being drawn, so the line position
        // must come back unchanged.
        EXPECT_EQ(Check_Area_Material(&area, &c.m, c.xs, y, 4, -1, &line), c.count);
        EXPECT_EQ(line, 0); // a silent run draws nothing
    }
}

TEST_F(AreaMaterials, GradeAndTimberTables) {
    // The codes are listed in the order of the selection, not by value: 32, 33 and 34 sit between
    // the lower ones. An index outside 0 to 19 falls back to code 5.
    const int codes[20] = {5, 6, 7, 32, 8, 10, 33, 12, 9, 11, 34, 13, 14, 15, 16, 17, 18, 19, 20, 21};
    for (int k = 0; k < 20; ++k)
        EXPECT_EQ(Get_Material_Code(k), codes[k]);
    EXPECT_EQ(Get_Material_Code(20), 5);
    EXPECT_EQ(Get_Material_Code(-1), 5);
    double E = 0, nu = 0, at = 0;
    // Index 4 stands for code 8, so values and name must be those of steel table entry 8. The
    // table holds the thermal coefficient per kelvin, the material record in units of 0.00001,
    // hence the factor 100000.
    Get_Material_Code_Values(4, &E, &nu, &at);
    const Steel_Grade* g = Find_Steel_Grade(8);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(E, g->E);
    EXPECT_EQ(nu, g->nu);
    EXPECT_DOUBLE_EQ(at, g->alphaT * 100000.0);
    EXPECT_STREQ(Get_Material_Code_Name(4), Get_Steel_Grade_Text(8));

    EXPECT_STREQ(Get_Timber_Class_Name(13, 1), " LH C (bewittert)");
    EXPECT_STREQ(Get_Timber_Class_Name(0, 7), " S7");
    EXPECT_STREQ(Get_Timber_Class_Name(14, 0), "");
    // For index 1 moisture 1 multiplies by 5/6, giving E = 8333.3 and G = 416.7, and moisture 2 by
    // 3/4, giving 7500 and 375. Index 13 has the same moduli for both moisture values.
    const struct {
        int index, moisture;
        double E, G;
    } cases[] = {
        {1, 1, 10000 * 5.0 / 6.0, 500 * 5.0 / 6.0},
        {1, 2, 7500, 375},
        {1, 0, 10000, 500},
        {13, 1, 17000, 1000},
        {13, 2, 17000, 1000},
        {14, 0, 13000, 500},
        {15, 0, 10000, 500}, // beyond the table: index 1
    };
    for (const auto& c : cases) {
        // Zeroed in each pass, so that a result of the previous case cannot pass for one that was
        // not set.
        double e = 0, gm = 0, third = 0;
        Get_Timber_Moduli(c.index, c.moisture, &e, &gm, &third);
        EXPECT_DOUBLE_EQ(e, c.E) << c.index << " " << c.moisture;
        EXPECT_DOUBLE_EQ(gm, c.G) << c.index << " " << c.moisture;
        EXPECT_EQ(third, 0.5);
    }
}

// Null, an empty address and a real one all give 0 here. The address must reach the log unchanged,
// including its blank and semicolon.
TEST_F(AreaMaterials, TheHelpPageIsOnlyLoggedHeadless) {
    EXPECT_EQ(Open_Help_Page(nullptr), 0);
    EXPECT_EQ(Open_Help_Page(""), 0);
    EXPECT_EQ(Open_Help_Page("https://example.org/a b;c"), 0);
    EXPECT_NE(Log().find("https://example.org/a b;c"), std::string::npos);
}

namespace {

// A copy of one drawn text, so it stays valid after the view area has been cleared or closed.
struct Drawn_Text {
    std::string text;
    int x, y;
    bool bold;
};

// The texts of a view area in drawing order.
std::vector<Drawn_Text> Texts_Of(int n) {
    // Walks the linked items and keeps those of kind 1, the texts. For a text item x2 is no
    // coordinate but the bold flag.
    std::vector<Drawn_Text> v;
    for (const ViewAreaItem* it = View_Area_Used(n)->first; it; it = it->next)
        if (it->kind == 1) v.push_back({it->text, it->x1, it->y1, it->x2 == 1});
    return v;
}

} // namespace

// The check's lines go into the report area 15 pixels apart, the critical ones bold.
TEST_F(AreaMaterials, TheCheckDrawsItsLinesIntoTheReportArea) {
    const int n = Init_View_Area(10, 10, 600, 400, 0, 0);
    ASSERT_GE(n, 0);
    Model_Area area;
    area.ext_number = 7;
    Area_Material m;
    // Five faults result: the Poisson's ratio, three thickness points that do not exist, since
    // just the first was given a number, and the function that depends on them. No vertices are
    // passed, so no thickness at a corner can add another.
    m.poisson = 0, m.thickness_kind = 2, m.thickness_point[0] = 41;
    int y = 30;
    EXPECT_EQ(Check_Area_Material(&area, &m, nullptr, nullptr, 0, n, &y), 5);
    EXPECT_EQ(y, 30 + 5 * 15);
    const std::vector<Drawn_Text> t = Texts_Of(n);
    ASSERT_EQ(t.size(), 5u);
    // The literal is split because a hex escape takes in all following hex digits; the c of the
    // next part would otherwise become part of the character code.
    EXPECT_EQ(t[0].text, "Fl\x84" "chenposition 7: unzul\x84ssige Querkontraktionszahl");
    EXPECT_FALSE(t[0].bold);
    EXPECT_EQ(t[1].text, "Fl\x84" "chenposition 7: Punkt 41 zur Definition der ver\x84nderlichen "
                         "Dicke existiert nicht!");
    EXPECT_TRUE(t[1].bold);
    EXPECT_EQ(t[4].text, "Fl\x84" "chenposition 7: Die Dickenfunktion ist nicht berechenbar");
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(t[size_t(k)].x, 10);
        EXPECT_EQ(t[size_t(k)].y, 30 + 15 * k);
    }
    Close_View_Area(n);
}

// The mode argument chooses the layout: 1 for a position, 3 for a reinforcement. All drawn texts
// are joined with a bar after each, so a label and the value drawn next can be searched for
// together.
TEST_F(AreaMaterials, ThePanelShowsAPositionsOrAReinforcementsValues) {
    const int n = Init_View_Area(10, 10, 600, 500, 0, 0);
    ASSERT_GE(n, 0);
    Area_Material p;
    p.thickness_kind = 2, p.thickness_point[1] = 4, p.point_thickness[1] = 22.5;
    p.eccentric = 1, p.eccentricity_system = 2, p.eccentricity[2] = -0.05;
    p.bedding = 1, p.subgrade_modulus = 10000;
    int y = 0;
    Draw_Material_Panel(n, &y, 1, &p);
    std::string all;
    for (const Drawn_Text& t : Texts_Of(n))
        all += t.text + "|";
    for (const char* part : {"M A T E R I A L A N G A B E N|", "Beton:|", "Betong\x81te:|   C20/25|",
                             "E-Modul:|24914 MN/m\xFD|", "0.200 -|", "0.00001000/K|",
                             "10000.000 kN/m\xFA|", "ver\x84nderlich:|", "t(P4) = 22.5 cm|",
                             "\xA3z = -0.050 m|"})
        EXPECT_NE(all.find(part), std::string::npos) << part << "\n" << all;
    Clear_View_Area(n);
    Area_Material r;
    // In this mode grade 1 means that a thickness is set, and thickness_point[0] = 1 that it is
    // added to the existing one, which the panel spells out.
    r.grade = 1, r.thickness = 5, r.thickness_point[0] = 1, r.additions = 1;
    r.additional_reinforcement[3] = 1.88;
    y = 0;
    Draw_Material_Panel(n, &y, 3, &r);
    all.clear();
    for (const Drawn_Text& t : Texts_Of(n))
        all += t.text + "|";
    for (const char* part : {"t = 5.0 cm|", "(wird zur vorhandenen Dicke addiert)|",
                             "a        = 1.88|s,z+,2|"})
        EXPECT_NE(all.find(part), std::string::npos) << part << "\n" << all;
    // No bedding was set for the reinforcement, so its heading must be missing too.
    EXPECT_EQ(all.find("Bettung:"), std::string::npos);
    // Another mode draws nothing.
    Clear_View_Area(n);
    y = 0;
    Draw_Material_Panel(n, &y, 2, &r);
    EXPECT_EQ(View_Area_Used(n)->first, nullptr);
    EXPECT_EQ(y, 0);
    Close_View_Area(n);
}

// Nobody to answer the question in a headless run: the stored E-modulus stays, and the log says
// so.
TEST_F(AreaMaterials, WithoutAnAnswerTheStoredEModulusStays) {
    Script("");
    // Answer 2 is the choice that turned old concrete grades into 34 in the reading test, so
    // having no answer counts as that choice.
    EXPECT_EQ(Correct_E_Modulus(), 2);
    EXPECT_NE(Log().find("Korrektur des E-Moduls: keine Wahl, E-Modul belassen"), std::string::npos);
}
