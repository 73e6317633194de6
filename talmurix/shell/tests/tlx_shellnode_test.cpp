// Nodes, support nodes, punching points and element vertices of the shell model.
#include "talmurix/shell/tlx_shellnode.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>

#include "talmurix/viewmodel/tlx_layer.h"
#include "talmurix/objects/tlx_library.h"
#include "talmurix/objects/tlx_objtext.h"
#include "talmurix/shell/tests/tlx_shell_fixture.h"

namespace {

const double Deg = 3.14159265358979323846 / 180.0;

// A node record as the mesh generator writes it: number, index, x y z, the link count 0, then the
// three angles without a node code.
std::string Generator_Node(const char* angles) {
    return std::string("    7     2   0.100000E+01   0.200000E+01   0.300000E+01\n    0\n") + angles +
           "\n";
}

Vec3 Turned(const Quaternion& q, Vec3 v) {
    Quat_Rotate_Point(q, v);
    return v;
}

// The three elementary rotations as matrices, applied by hand.
Vec3 Rx(double a, Vec3 v) {
    return {v.x, float(std::cos(a) * v.y - std::sin(a) * v.z),
            float(std::sin(a) * v.y + std::cos(a) * v.z)};
}
Vec3 Ry(double a, Vec3 v) {
    return {float(std::cos(a) * v.x + std::sin(a) * v.z), v.y,
            float(-std::sin(a) * v.x + std::cos(a) * v.z)};
}
Vec3 Rz(double a, Vec3 v) {
    return {float(std::cos(a) * v.x - std::sin(a) * v.y),
            float(std::sin(a) * v.x + std::cos(a) * v.y), v.z};
}

void Expect_Near(const Vec3& a, const Vec3& b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-5) << what;
    EXPECT_NEAR(a.y, b.y, 1e-5) << what;
    EXPECT_NEAR(a.z, b.z, 1e-5) << what;
}

TEST(ShellNodes, AnglesTurnAboutZThenYThenX) {
    struct {
        float angles[3];
        const char* what;
    } cases[] = {{{90, 0, 0}, "about Z"}, {{0, 0, 90}, "about X"}, {{30, 45, 60}, "three"},
                 {{-30, 0, 0}, "negative"}};
    for (auto& c : cases) {
        FEShellNode n(1, {0, 0, 0}, c.angles);
        for (Vec3 v : {Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{0.3f, -0.2f, 0.9f}}) {
            const Vec3 hand =
                Rz(c.angles[0] * Deg, Ry(c.angles[1] * Deg, Rx(c.angles[2] * Deg, v)));
            Expect_Near(Turned(n.rotation, v), hand, c.what);
        }
    }
    FEShellNode z(1, {0, 0, 0}, (const float[]){90, 0, 0});
    Expect_Near(Turned(z.rotation, {1, 0, 0}), {0, 1, 0}, "x onto y");
    FEShellNode x(1, {0, 0, 0}, (const float[]){0, 0, 90});
    Expect_Near(Turned(x.rotation, {0, 1, 0}), {0, 0, 1}, "y onto z");
}

TEST(ShellNodes, TheGeneratorsNodeWithoutCodeReadsItsFirstAngle) {
    Init_Object_Library();
    // A real number after the link list is the first angle; an integer is the node code.
    std::istringstream a(Generator_Node("  -0.300000E+02   0.000000E+00   0.000000E+00") + "rest");
    FEShellNode n(a);
    EXPECT_TRUE(a.good());
    EXPECT_EQ(n.nodeCode, 0);
    EXPECT_FLOAT_EQ(n.angles[0], -30.0f);
    Expect_Near(Turned(n.rotation, {1, 0, 0}), {float(std::cos(30 * Deg)), float(-std::sin(30 * Deg)), 0},
                "-30 degrees about Z");
    std::string rest;
    a >> rest;
    EXPECT_EQ(rest, "rest");
    std::istringstream b(Generator_Node("5\n10 20 30"));
    FEShellNode m(b);
    EXPECT_EQ(m.nodeCode, 5);
    EXPECT_FLOAT_EQ(m.angles[0], 10);
    EXPECT_FLOAT_EQ(m.angles[2], 30);
    EXPECT_EQ(m.getNumber(), 7);
    EXPECT_EQ(m.valueIndex, 2);
    // Neither a number nor an integer: the record fails.
    std::istringstream c(Generator_Node("x 1 2"));
    FEShellNode bad(c);
    EXPECT_TRUE(c.fail());
}

TEST(ShellNodes, SupportNodesReadTheirCodeAndSpringsAndRegisterUnderTheirNumber) {
    Init_Object_Library();
    std::istringstream in(Generator_Node("0.0 0.0 0.0") +
                          "    0\n  -0.100000E+01   0.000000E+00   0.5E+04   0 0 5e-21\n");
    ReadTable table;
    Current_Read_Table = &table;
    FEShellConstraintNode s(in);
    Current_Read_Table = nullptr;
    ASSERT_TRUE(in.good());
    EXPECT_EQ(table.objectOf(7), static_cast<Thing*>(&s));
    EXPECT_EQ(s.supportCode, 0);
    EXPECT_FLOAT_EQ(s.springs[0], -1);
    EXPECT_FLOAT_EQ(s.springs[2], 5000);
    EXPECT_EQ(s.springs[5], 0.0f);  // 5e-21 is stored as 0
    char caption[40];
    EXPECT_STREQ(s.typeNameInto(caption, 40), "Lagerknoten 7");
    s.FEViewValueNodeDesc::number = 17;
    EXPECT_STREQ(s.typeNameInto(caption, 40), "Lagerknoten 17");
    EXPECT_STREQ(s.typeNameInto(caption, 12), "Lagerknoten");
    // A node read from a failed stream is not registered.
    std::istringstream broken("    8     2   0.1E+01   x");
    ReadTable other;
    Current_Read_Table = &other;
    FEShellNode n(broken);
    Current_Read_Table = nullptr;
    EXPECT_EQ(other.objectOf(8), nullptr);
}

TEST(ShellNodes, StoredFormsReadBack) {
    Init_Object_Library();
    FEShellConstraintNode s(4, {1, 2, 3}, (const float[]){10, 20, 30});
    s.nodeCode = 6;
    s.supportCode = 9;
    for (int i = 0; i < 6; ++i) s.springs[i] = float(i) - 1;
    std::ostringstream text;
    Write_Object_Text(text, &s);
    std::istringstream in(text.str());
    std::unique_ptr<Thing> t(Read_Object_Text(in));
    auto* back = static_cast<FEShellConstraintNode*>(t->castTo(&FEShellConstraintNode::descriptor));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->nodeCode, 6);
    EXPECT_EQ(back->supportCode, 9);
    EXPECT_FLOAT_EQ(back->angles[1], 20);
    EXPECT_FLOAT_EQ(back->springs[5], 4);
    std::stringbuf channel;
    Binary_Ok = true;
    Write_Object_Binary(channel, &s);
    // class number, number, index, x y z, node code, 3 angles, support code, 6 springs
    EXPECT_EQ(channel.str().size(), 4u * (1 + 5 + 4 + 7));
    std::unique_ptr<Thing> b(Read_Object_Binary(channel));
    ASSERT_TRUE(Binary_Ok);
    auto* bb = static_cast<FEShellConstraintNode*>(b->castTo(&FEShellConstraintNode::descriptor));
    EXPECT_EQ(bb->supportCode, 9);
    EXPECT_FLOAT_EQ(bb->springs[0], -1);
    Expect_Near(Turned(bb->rotation, {1, 0, 0}), Turned(s.rotation, {1, 0, 0}), "rotation");
    // The plain node's binary form: its base, the code and the angles.
    FEShellNode plain(5, {0, 0, 0}, nullptr);
    std::stringbuf c2;
    Write_Object_Binary(c2, &plain);
    EXPECT_EQ(c2.str().size(), 4u * (1 + 5 + 4));
}

TEST(ShellVertices, ElementDataLinesOfSixEightOrNineNumbers) {
    Init_Object_Library();
    const std::string head = "    3     2   0.1E+01   5e-21   0.3E+01   0.5E+00   0.25E+00";
    struct {
        const char* data;
        float friction[3];
    } cases[] = {{" 0.2 0 1 2 3 4\n", {0, 0, 0}},
                 {" 0.2 0 1 2 3 4 5 6\n", {5, 6, 0}},
                 {" 0.2 0 1 2 3 4 5 6 7\n", {5, 6, 7}},
                 {" 0.2 0 1 2 3 4 5 6 7 8\n", {5, 6, 7}}};
    for (auto& c : cases) {
        std::istringstream in(head + c.data + "next");
        FEShellVertex v(in);
        EXPECT_TRUE(in.good()) << c.data;
        EXPECT_EQ(v.y, 0.0f);  // 5e-21 is stored as 0
        EXPECT_FLOAT_EQ(v.planeV, 0.25f);
        EXPECT_FLOAT_EQ(v.thickness, 0.2f);
        EXPECT_FLOAT_EQ(v.kindData[3], 4);
        EXPECT_EQ(v.frictionModulusX, c.friction[0]) << c.data;
        EXPECT_EQ(v.frictionModulusY, c.friction[1]) << c.data;
        EXPECT_EQ(v.vertexExtra, c.friction[2]) << c.data;
        std::string rest;
        in >> rest;
        EXPECT_EQ(rest, "next") << c.data;
    }
    // Five numbers of element data fail the record.
    std::istringstream short_data(head + " 0.2 0 1 2\n«");
    FEShellVertex v(short_data);
    EXPECT_TRUE(short_data.fail());
    // Defaults: the numbered vertex has thickness 1 without the pair, the default vertex 0.
    FEShellVertex numbered(1, {0, 0, 0}, {0, 0}, 2);
    EXPECT_EQ(numbered.thickness, 1.0f);
    EXPECT_EQ(numbered.elementKind, 2);
    const float pair[2] = {0.3f, 500};
    FEShellVertex bedded(1, {0, 0, 0}, {0, 0}, 2, pair);
    EXPECT_FLOAT_EQ(bedded.beddingModulus, 500);
    EXPECT_EQ(FEShellVertex().thickness, 0.0f);
}

TEST(ShellVertices, BindingSharesTheWorldsRowAndCopiesShareIt) {
    Init_Object_Library();
    FEViewWorld world;
    world.resizeValueTables(5);
    std::istringstream values("1 2 3 4 5 6");
    ASSERT_TRUE(world.readValueTableText(0, values, 2, 3, 0, 0, 0));
    FEShellVertex v(1, {0, 0, 0}, {0, 0}, 1);
    v.bindValues(&world, 0, 1, 7);
    ASSERT_NE(v.values.valueRow, nullptr);
    EXPECT_EQ(v.values.valueCount, 3);
    EXPECT_EQ(v.values.valueRow[0], 4);
    EXPECT_EQ(v.valueCode, 7);
    std::unique_ptr<Thing> copy(v.copy());
    EXPECT_EQ(static_cast<FEShellVertex*>(copy->castTo(&FEShellVertex::descriptor))->values.valueRow,
              v.values.valueRow);
    v.bindValues(&world, 0, 5, 7);  // no such entry: nothing bound
    EXPECT_EQ(v.values.valueRow, nullptr);
    v.bindValues(nullptr, 0, 0, 7);
    EXPECT_EQ(v.valueCode, 0);
    FEShellNode n;
    n.bindValues(&world, 0, 0);
    EXPECT_EQ(n.values.valueRow[2], 3);
    // Marking the vertices of design elements.
    uint32_t flags[3] = {0, 0, 0};
    VertexKindMarks marks = {flags, 3, 2};
    FEShellVertex design(1, {0, 0, 0}, {0, 0}, 2), other(2, {0, 0, 0}, {0, 0}, 1);
    design.valueIndex = 2;
    other.valueIndex = 1;
    EXPECT_TRUE(Mark_Vertex_Kind(&design, &marks));
    EXPECT_TRUE(Mark_Vertex_Kind(&other, &marks));
    EXPECT_TRUE(Mark_Vertex_Kind(&n, &marks));
    EXPECT_EQ(flags[2], 1u);
    EXPECT_EQ(flags[1], 0u);
}

TEST(ShellPunchingPoints, ValuesOfTheLayersWithCode1000Only) {
    FEShellDustNode d(4, {1, 1, 0});
    d.valueIndex = 2;
    LayerReadContext code1000 = {nullptr, 1000}, other = {nullptr, 1};
    std::istringstream in("3 1 2 3 4 5 6 7 8\n");
    d.readValues(in, &code1000);
    EXPECT_TRUE(in.good());
    EXPECT_EQ(d.punchValues[7], 8);
    std::istringstream skip("garbage");
    d.readValues(skip, &other);  // another code leaves them and the stream alone
    d.readValues(skip, nullptr);
    EXPECT_EQ(d.punchValues[0], 1);
    EXPECT_TRUE(skip.good());
    // A record numbered other than index + 1, or short, zeroes them and fails the layer.
    for (const char* bad : {"4 1 2 3 4 5 6 7 8", "3 1 2 3"}) {
        FEShellDustNode e = d;
        std::istringstream b(bad);
        e.readValues(b, &code1000);
        EXPECT_TRUE(b.bad()) << bad;
        for (float v : e.punchValues) EXPECT_EQ(v, 0) << bad;
    }
    std::ostringstream out;
    d.writeValues(out);
    EXPECT_EQ(out.str(), "4 1 2 3 4 5 6 7 8\n");
    std::stringbuf channel;
    Binary_Ok = true;
    d.writeValuesBinary(channel);
    FEShellDustNode f;
    f.readValuesBinary(channel, &other);
    EXPECT_EQ(f.punchValues[3], 4);
    char caption[40];
    EXPECT_STREQ(d.typeNameInto(caption, 40), "Durchstanzpunkt 4");
}

} // namespace

namespace {

// A vertex of the element kind bound to a row of n values (value i = row[i]), with its mask
// and value code.
struct BoundVertex {
    std::vector<float> row;
    FEShellVertex v;
    BoundVertex(int kind, int n, uint32_t mask = 0, int32_t code = 0)
        : row(size_t(n), 0.0f), v(1, {1, 2, 3}, {4, 5}, kind) {
        v.values.valueRow = row.data();
        v.values.valueCount = n;
        v.values.valueMask = mask;
        v.valueCode = code;
    }
    float at(int32_t q, int32_t* status = nullptr, const float* factors = nullptr) const {
        int32_t s = 0;
        const float x = v.pointValue(s, q, factors);
        if (status) *status = s;
        return x;
    }
};

} // namespace

TEST(ShellVertexValues, RowsElementDataAndBedding) {
    BoundVertex b(2, 18);
    for (int i = 0; i < 18; ++i) b.row[size_t(i)] = float(i + 1);
    int32_t s = 0;
    for (int q = 50; q <= 67; ++q) {
        EXPECT_EQ(b.at(q, &s), float(q - 49));
        EXPECT_EQ(s, 1);
    }
    const struct {
        int32_t q;
        float value;
        int32_t status;
    } cases[] = {
        {49, 0, 8}, {68, 0, 8}, {225, 1, 1}, {227, 3, 1}, {228, 4, 1}, {229, 5, 1},
        {230, 1, 1},  // thickness 1 by default
        {231, 0, 8}, {240, 0, 8}, {272, 0, 8}, {279, 0, 8}, {281, 0, 8}, {306, 0, 8},
        {241, 0, 8},  // a direction needs its factors
    };
    for (const auto& c : cases) {
        EXPECT_EQ(b.at(c.q, &s), c.value) << c.q;
        EXPECT_EQ(s, c.status) << c.q;
    }
    // Bedding: 240 answers the soil pressure only with a modulus; 272 with uz = 0 is 0.
    b.v.beddingModulus = 5000;
    EXPECT_EQ(b.at(240, &s), 15.0f);
    EXPECT_EQ(s, 1);
    EXPECT_NEAR(b.at(272, &s), 15.0 / (3 * 0.001), 1e-2);
    b.row[2] = 0;
    EXPECT_EQ(b.at(272, &s), 0.0f);
    EXPECT_EQ(s, 1);
    // Directional moments with the caller's factors.
    const float f[3] = {1, 0, 0.5f};
    EXPECT_EQ(b.at(241, &s, f), 10 + 0.5f * 12);
    EXPECT_EQ(s, 1);
}

TEST(ShellVertexValues, StressesPrincipalValuesAndPolarForms) {
    BoundVertex b(2, 18);
    b.v.thickness = 0.25f;
    b.row[6] = 100, b.row[9] = 10, b.row[12] = 100;
    int32_t s = 0;
    // (n − 6 m / d) · 0.001 / d at the top face, + at the bottom, 1.5 q · 0.001 / d.
    EXPECT_NEAR(b.at(257, &s), (100 - 240) * 0.001 / 0.25, 1e-6);
    EXPECT_NEAR(b.at(257), -0.56, 1e-6);
    EXPECT_NEAR(b.at(260), 1.36, 1e-6);
    EXPECT_NEAR(b.at(263), 0.6, 1e-6);
    // Principal moments of (3, −1, 2): 1 ± √8, the larger first.
    b.row[9] = 3, b.row[10] = -1, b.row[11] = 2;
    EXPECT_NEAR(b.at(246), 1 + std::sqrt(8.0), 1e-5);
    EXPECT_NEAR(b.at(247), 1 - std::sqrt(8.0), 1e-5);
    // The Mohr radius at the top face is half the difference of its principal stresses.
    EXPECT_NEAR(b.at(275), (b.at(265) - b.at(266)) / 2, 1e-5);
    EXPECT_NEAR(b.at(276), (b.at(268) - b.at(269)) / 2, 1e-5);
    // Principal shear force of (3, 4).
    b.row[12] = 3, b.row[13] = 4;
    EXPECT_NEAR(b.at(249), 5, 1e-6);
    EXPECT_NEAR(b.at(277), 5 * 0.0015 / 0.25, 1e-6);
    // d = 0: stresses 0 with status 1.
    b.v.thickness = 0;
    EXPECT_EQ(b.at(257, &s), 0.0f);
    EXPECT_EQ(s, 1);
    // Rows shorter than 18 have no force-derived values.
    BoundVertex shortRow(2, 12);
    EXPECT_EQ(shortRow.at(246, &s), 0.0f);
    EXPECT_EQ(s, 8);
}

TEST(ShellVertexValues, DesignValuesThroughTheMasksOfTheValueCode) {
    BoundVertex b(2, 69, 0x2, 1);
    for (int i = 0; i < 69; ++i) b.row[size_t(i)] = float(i);
    int32_t s = 0;
    // 110 lies beyond the 24 entries of A(1); with −31 and bit 0x2 it is row[42].
    EXPECT_EQ(b.at(110, &s), 0.0f);
    EXPECT_EQ(s, 8);
    b.v.valueCode = -31;
    EXPECT_EQ(b.at(110, &s), 42.0f);
    EXPECT_EQ(s, 1);
    b.v.values.valueMask = 0x1;
    b.at(110, &s);
    EXPECT_EQ(s, 8);
    BoundVertex other(1, 69, 0x2, -31);
    other.at(110, &s);
    EXPECT_EQ(s, 8);
    // 294: additional reinforcement of 152 over 168 (T1 masks 0x40002d and 0x1).
    const struct {
        float a152, a168;
        uint32_t mask;
        float value;
        int32_t status;
    } extra[] = {{5.0f, 5.0000005f, 0x1, 0, 8}, {7, 5, 0x1, 2, 1}, {7, 5, 0x4, 7, 1},
                 {-3, 5, 0x1, -3, 1}, {7, 5, 0x2, 0, 8}};
    for (const auto& c : extra) {
        BoundVertex d(2, 69, c.mask, -1);
        d.row[0] = c.a152, d.row[16] = c.a168;
        EXPECT_FLOAT_EQ(d.at(294, &s), c.value) << c.a152 << " " << c.mask;
        EXPECT_EQ(s, c.status) << c.a152 << " " << c.mask;
    }
    // 304: the ratio of 110 to 112 (rows 42 and 44 under −1).
    const struct {
        float d, e, value;
    } ratios[] = {{0, 0, 0}, {0, 3, -1}, {4, 2, 0.5f}, {4, -1, -1}, {-2, 1, -1}};
    for (const auto& c : ratios) {
        BoundVertex d(2, 69, 0x2, -1);
        d.row[44] = c.d, d.row[42] = c.e;
        EXPECT_EQ(d.at(304, &s), c.value) << c.d << " " << c.e;
        EXPECT_EQ(s, 1);
    }
    // 290 to 292: of 62 and 78 the one of larger magnitude, 78 on a tie.
    BoundVertex m(2, 32);
    m.row[12] = -5, m.row[28] = 4;
    EXPECT_EQ(m.at(290), -5.0f);
    m.row[28] = 5;
    EXPECT_EQ(m.at(290), 5.0f);
    m.row[13] = 1, m.row[29] = -2;
    EXPECT_EQ(m.at(291), -2.0f);
    // 289: the utilisation of element kind 2 is 162 (T1 0x810).
    BoundVertex u(2, 69, 0x10);
    u.row[10] = 0.8f;
    EXPECT_FLOAT_EQ(u.at(289, &s), 0.8f);
    EXPECT_EQ(s, 1);
}

TEST(ShellNodeValues, RowsSpringsVectorsAndPunchingValues) {
    std::vector<float> row = {1, 0, 0, 4, 5, 6};
    const float turn[3] = {90, 0, 0};
    FEShellConstraintNode n(3, {7, 8, 9}, turn);
    n.values.valueRow = row.data();
    n.values.valueCount = 6;
    int32_t s = 0;
    EXPECT_EQ(n.scalarAt(s, 453, 0), 4.0f);
    EXPECT_EQ(s, 1);
    EXPECT_EQ(n.scalarAt(s, 475, 0), 8.0f);
    EXPECT_EQ(n.scalarAt(s, 449, 0), 0.0f);
    EXPECT_EQ(s, 8);
    // Springs: a free one (0) answers 0 with status 8, a fixed one (−1) −1 with status 1.
    n.springs[0] = -1;
    EXPECT_EQ(n.scalarAt(s, 477, 0), -1.0f);
    EXPECT_EQ(s, 1);
    EXPECT_EQ(n.scalarAt(s, 478, 0), 0.0f);
    EXPECT_EQ(s, 8);
    EXPECT_EQ(n.scalarAt(s, 500, 0), 1.0f);
    EXPECT_EQ(n.scalarAt(s, 522, 0), 9.0f);
    // The support displacement (450, 451, 452) = (1, 0, 0) turned by 90° about z.
    Vec3 v = n.vectorAt(s, 65586, 0);
    EXPECT_EQ(s, 1);
    EXPECT_NEAR(v.x, 0, 1e-6);
    EXPECT_NEAR(v.y, 1, 1e-6);
    EXPECT_NEAR(v.z, 0, 1e-6);
    // Its parts of the view need a graphic view.
    v = n.vectorAt(s, 65587, 0);
    EXPECT_EQ(s, 8);
    EXPECT_EQ(v.x, 0);
    n.vectorAt(s, 65592, 0);
    EXPECT_EQ(s, 8);
    FEShellNode plain(4, {1, 2, 3}, nullptr);
    plain.values.valueRow = row.data();
    plain.values.valueCount = 6;
    EXPECT_EQ(plain.scalarAt(s, 505, 0), 6.0f);
    EXPECT_EQ(plain.scalarAt(s, 506, 0), 0.0f);
    EXPECT_EQ(s, 8);
    EXPECT_EQ(plain.scalarAt(s, 450, 0), 0.0f);
    EXPECT_EQ(s, 8);
    FEShellDustNode punch(1, {0, 0, 0});
    punch.punchValues[7] = 2.5f;
    EXPECT_EQ(punch.scalarAt(s, 1507, 0), 2.5f);
    EXPECT_EQ(s, 1);
    punch.scalarAt(s, 1508, 0);
    EXPECT_EQ(s, 8);
}
