// Area elements of the shell model and the record body of an area position.
#include "talmurix/shell/tlx_shellelem.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "talmurix/objects/tests/tlx_geo_fixture.h"
#include "talmurix/shell/tests/tlx_shell_fixture.h"
#include "talmurix/shell/tlx_shellnode.h"
#include "talmurix/shell/tlx_shellpos.h"

namespace {

// A vertex record: number, index, x y z, u v, thickness, bedding and four numbers.
std::string Vertex(int n, float x, float y) {
    std::ostringstream s;
    s << n << ' ' << n - 1 << ' ' << x << ' ' << y << " 0 " << x << ' ' << y
      << " 0.2 0 0 0 0 0\n";
    return s.str();
}

// An area position's record with the 2 x 3 rectangle's four corners and the element lines.
std::string Position(int number, const std::string& kind, const std::string& vertices, int nv,
                     const std::string& elements, int ne) {
    std::ostringstream s;
    s << "\xAE" "FEShellPosition\xAF\n\xAE" << number << "\xAF\n\xAE" "P\xAF\n"
      << kind << " 0\n1 0 0 0 1 0 0 0 1 0 0 0\n"
      << nv << ' ' << ne << '\n'
      << vertices << elements;
    return s.str();
}

const std::string Rectangle =
    Vertex(1, 0, 0) + Vertex(2, 2, 0) + Vertex(3, 2, 3) + Vertex(4, 0, 3);

// A graph read of the text and its position.
struct Read : GraphRead {
    using GraphRead::GraphRead;
    FEShellPosition* position() { return As<FEShellPosition>(object.get()); }
};

TEST(ShellElements, ElementKindsOfTheRecord) {
    const struct {
        uint32_t kind, expected;
    } cases[] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6}, {6, 0}, {uint32_t(-1), 0}};
    for (auto c : cases) EXPECT_EQ(Normalised_Element_Kind(c.kind), c.expected) << c.kind;
    // Read from a record, -1 included, and handed on to the vertices.
    Read r(Position(1, "-1", Rectangle, 4, "", 0));
    ASSERT_TRUE(r.good);
    EXPECT_EQ(r.position()->elementKind, 0u);
    Read k(Position(1, "1", Rectangle, 4, "", 0));
    EXPECT_EQ(k.position()->elementKind, 2u);
    EXPECT_EQ(As<FEShellVertex>(k.position()->memberAt(3))->elementKind, 2);
}

TEST(ShellElements, FlagWordsOfCornersAndEdges) {
    const struct {
        int n;
        int32_t a[4], e[4];
        uint32_t word;
    } cases[] = {
        {3, {0, 0, 0}, {0, 0, 0}, 0x7007},
        {4, {0, 0, 0, 0}, {0, 0, 0, 0}, 0xF00F},
        {3, {2, 0, 0}, {0, 0, 0}, 0x307107},
        {3, {0, 0, 0}, {0, 2, 0}, 0x207007},
        {4, {0, 4, 0, 0}, {0, 0, 0, 2}, 0x86F02F},
    };
    for (auto& c : cases) EXPECT_EQ(Element_Flag_Word(c.n, c.a, c.e), c.word) << std::hex << c.word;
    // In the record each edge code belongs to the edge leaving its corner: the code 2 given for
    // corner 1 marks the edge 1 -> 2, which ends at corner 2; the corner codes follow.
    Read r(Position(1, "0", Rectangle, 4, "1 0 1 2 0 2 0 0 0 0\n", 1));
    ASSERT_TRUE(r.good);
    auto* t = As<FEShellTriangle>(r.position()->memberAt(4));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->edgeFlags, 0x407007u);
    // The generator's free edge (7) and supported corner (10).
    Read g(Position(1, "0", Rectangle, 4, "    2     0     1     2     3     7     1     1     1    10     0     0     0\n", 1));
    ASSERT_TRUE(g.good);
    auto* q = As<FEShellQuadrilateral>(g.position()->memberAt(4));
    ASSERT_NE(q, nullptr);
    // Corner 0 (code 10) marks its corner bit 8 and the edges 0 and 1 it lies on (bits 20, 21);
    // the free edge 0 -> 1 ends at corner 1 (bits 17, 21).
    EXPECT_EQ(q->edgeFlags, 0xF00Fu | 0x100u | (1u << 20) | (1u << 21) | (1u << 17));
    // A line that ends after the edge codes gives corner codes 0.
    Read s(Position(1, "0", Rectangle, 4, "1 0 1 2 1 1 1\n", 1));
    ASSERT_TRUE(s.good);
    EXPECT_EQ(As<FEShellTriangle>(s.position()->memberAt(4))->edgeFlags, 0x7007u);
}

TEST(ShellElements, ElementsTakeTheirCornersPlaneCoordinatesAndAddTheirArea) {
    Read r(Position(3, "0", Rectangle, 4, "2 0 1 2 3 1 1 1 1 0 0 0 0\n1 0 1 2 1 1 1 0 0 0\n", 2) + "rest");
    ASSERT_TRUE(r.good);
    EXPECT_EQ(r.rest, "rest");
    FEShellPosition* p = r.position();
    ASSERT_EQ(p->size(), 6);
    EXPECT_EQ(p->vertexCount, 4);
    EXPECT_EQ(p->elementCount, 2);
    auto* q = As<FEShellQuadrilateral>(p->memberAt(4));
    auto* t = As<FEShellTriangle>(p->memberAt(5));
    ASSERT_TRUE(q && t);
    EXPECT_EQ(q->corners[2], p->memberAt(2));
    EXPECT_FLOAT_EQ(q->cornerPlanePoints[2].y, 3);
    EXPECT_EQ(q->owner(), p);
    EXPECT_EQ(p->memberAt(0)->owner(), p);
    // The 2 x 3 quadrilateral has area 6, the triangle on half of it 3.
    EXPECT_FLOAT_EQ(q->area(), 6);
    int32_t state = 0;
    EXPECT_FLOAT_EQ(p->scalarValue(state, 306, 0), 9);
    EXPECT_EQ(state, Value_Delivered);
    // Numbers run on across positions.
    EXPECT_EQ(t->FEViewObjectDesc::number, q->FEViewObjectDesc::number + 1);
    Read next(Position(4, "0", Rectangle, 4, "1 0 1 2 1 1 1 0 0 0\n", 1));
    EXPECT_EQ(As<FEShellTriangle>(next.position()->memberAt(4))->FEViewObjectDesc::number,
              t->FEViewObjectDesc::number + 1);
    EXPECT_EQ(Element_Number_Counter(), As<FEShellTriangle>(next.position()->memberAt(4))->FEViewObjectDesc::number);
    char caption[20];
    EXPECT_STREQ(q->typeNameInto(caption, 20),
                 ("Element " + std::to_string(q->FEViewObjectDesc::number)).c_str());
}

TEST(ShellElements, BadRecordsFailTheStreamWithTheirLines) {
    Error_Recorder errors;
    const struct {
        std::string text;
        const char* printed;
        bool castError;
    } cases[] = {
        // A corner index equal to nv, in the first element outside the list, later the first
        // element.
        {Position(17, "0", Rectangle, 4, "1 0 1 4 1 1 1 0 0 0\n", 1), "Lesefehler: FEShellPosition 17\n", true},
        {Position(17, "0", Rectangle, 4, "1 0 1 2 1 1 1 0 0 0\n1 0 1 4 1 1 1 0 0 0\n", 2),
         "Lesefehler: FEShellPosition 17\n", true},
        {Position(17, "0", Rectangle, 4, "3 0 1 2 1 1 1 0 0 0\n", 1),
         "FEHLER bei Element 1\nLesefehler: FEShellPosition 17\n", false},
        {Position(17, "0", Rectangle, 4, "1 0 1 2 1 1 1 0 0 0\n2 0 1 2 3 1 1 x\n", 2),
         "FEHLER bei Element 2\nLesefehler: FEShellPosition 17\n", false},
        {Position(17, "0", Vertex(1, 0, 0) + Vertex(1, 2, 0), 2, "", 0),
         "Lesefehler: FEShellPosition 17\n", false},
        {Position(17, "0", "", 0, "1 0 1 2 1 1 1 0 0 0\n", 1), "Lesefehler: FEShellPosition 17\n", true},
    };
    for (auto& c : cases) {
        errors.codes.clear();
        Read r(c.text);
        EXPECT_FALSE(r.good) << c.text;
        EXPECT_EQ(r.printed, c.printed) << c.text;
        EXPECT_EQ(!errors.codes.empty(), c.castError) << c.text;
        if (c.castError && !errors.codes.empty()) {
            EXPECT_EQ(errors.codes[0], 0x2004u);
        }
    }
    // The same vertex number in two positions is accepted.
    Read a(Position(1, "0", Rectangle, 4, "", 0) + Position(2, "0", Rectangle, 4, "", 0));
    EXPECT_TRUE(a.good);
}

TEST(ShellElements, WithoutAReadTableTheBodyIsNotReadAndTheStreamFails) {
    // The next object would otherwise be read from the middle of the body.
    Read r(Position(5, "0", Rectangle, 4, "", 0), false);
    EXPECT_FALSE(r.good);
    ASSERT_NE(r.position(), nullptr);
    EXPECT_EQ(r.position()->size(), 0);
    EXPECT_EQ(r.position()->area, 0);
    EXPECT_EQ(r.printed, "Lesefehler: FEShellPosition 5\n");
}

} // namespace
