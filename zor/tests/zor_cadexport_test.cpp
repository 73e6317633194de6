// The CAD export on hand-built positions: the exchange files of every filter type against the
// vertices' own values, the node merging, the names and the failures.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

#include "talmurix/shell/tlx_shellelem.h"
#include "talmurix/shell/tlx_shellnode.h"
#include "talmurix/shell/tlx_shellpos.h"
#include "talmurix/shell/tlx_shellqlist.h"
#include "talmurix/viewmodel/tlx_sellist.h"
#include "zor/tests/zor_test_util.h"
#include "zor/tests/zor_vertex_fixture.h"
#include "talmurix/shell/tlx_shellview.h"
#include "zor/zor_cadexport.h"
#include "zor/zor_main.h"
#include "zor/zor_print.h"

namespace {

// The quantity ids 1 to count, answered by the part for the entry id 77.
int32_t Ids[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
// Fixture position that answers the entry id 77 and gives null for other ids.
// FailuresAndTheirMessages uses that null with the id 5 to make the export return 0.
class Test_Position : public FEShellPosition {
public:
    // Public and not const, so a test can lower list.count to 7 or 8 and shorten the list while
    // the shared Ids array stays as it is.
    QuantityList list{Ids, 9};
    const QuantityList* quantityList(int32_t id) const override { return id == 77 ? &list : nullptr; }
};
// The same answers on the group base class. Its exported file is named with "-Grp" and the number,
// where a position gets "-Pos".
class Test_Group : public FEShellPositionGroup {
public:
    QuantityList list{Ids, 9};
    const QuantityList* quantityList(int32_t id) const override { return id == 77 ? &list : nullptr; }
};

// A position that answers the registry's lists as well.
class Registry_Position : public Test_Position {
public:
    // 77 is tested first, so the fixture's own list wins and the registry is asked only for the
    // other ids.
    const QuantityList* quantityList(int32_t id) const override {
        return id == 77 ? &list : Shell_Quantity_List(id);
    }
};

// The fourth initializer is the entry's id. It must stay 77, the one id for which the two fixtures
// above have a list.
ViewSelectionListRow Entry{"as", "Bewehrung", 1, 77, -1, nullptr, nullptr};

// The values of a vertex at (x, y): two angles, then numbers that tell the place apart.
struct Vertex_Values {
    // Slot 0 stays unused, so the index equals the quantity id.
    float v[10];  // v[1] to v[9]
};
// At (2, 1) values 3 and 4 are 3 and 4, values 7 and 8 are both 6 and value 9 is 7. The two angles
// do not depend on the place, so vertices share their directions unless a test passes another
// angle.
Vertex_Values Values_At(float x, float y, float angle = 30.0f) {
    Vertex_Values r{};
    r.v[1] = angle, r.v[2] = 90.0f;
    r.v[3] = 1 + x, r.v[4] = 2 + y, r.v[5] = 11, r.v[6] = 12;
    r.v[7] = 3 + x + y, r.v[8] = 4 + x * y, r.v[9] = 5 + x;
    return r;
}

// Makes a vertex on the heap and hands it to the part; no test deletes one itself. The number is
// what the files print for a node, while the index counts the nodes from 0, and two vertices with
// the same index are one node.
Test_Vertex* Add_Vertex(GeoGroup& part, int32_t number, int32_t index, float x, float y,
                        const Vertex_Values& v) {
    auto* t = new Test_Vertex(number, index, x, y);
    for (int q = 1; q <= 9; ++q) t->values[q] = v.v[q];
    // Lies outside the nine listed quantities. It is the thickness in metres, which the DICAD test
    // finds again as 25 in its section lines.
    t->values[230] = 0.25f;
    part.addMember(t);
    return t;
}

// Position 1 "Decke": a quadrilateral 1-2-3-4 over (0,0)-(2,1) and a triangle 2-5-3.
struct Slab {
    Test_Position* position = new Test_Position();
    std::vector<Test_Vertex*> vertices;
    // Indices 0 to 3 are the rectangle's corners in order round it, index 4 is the triangle's tip
    // at (3, 0.5).
    std::vector<float> xs{0, 2, 2, 0, 3}, ys{0, 0, 1, 1, 0.5f};
    Slab() {
        // This number ends up in the file names as "-Pos1", and with the name in the head line
        // "Position 1: Decke".
        position->FEViewObjectDesc::number = 1;
        position->setName("Decke");
        for (int i = 0; i < 5; ++i)
            vertices.push_back(Add_Vertex(*position, 10 + i, i, xs[i], ys[i], Values_At(xs[i], ys[i])));
        auto* q = new FEShellQuadrilateral();
        // The quadrilateral is added first but has the higher number, 7 against 3, so the ASF test
        // can tell sorting by number from the order of adding.
        q->FEViewObjectDesc::number = 7;
        for (int i = 0; i < 4; ++i) q->corners[i] = vertices[i];
        auto* t = new FEShellTriangle();
        t->FEViewObjectDesc::number = 3;
        // By node numbers 11, 14, 12, because the vertices are numbered from 10 and indexed from
        // 0.
        t->corners[0] = vertices[1], t->corners[1] = vertices[4], t->corners[2] = vertices[2];
        position->addMember(q);
        position->addMember(t);
    }
    // The slab owns the position through a plain pointer. A copy of the slab would delete it a
    // second time, so pass it by reference.
    ~Slab() { delete position; }
};

// Folder for one test, with a log of its own. VEMO_LOG belongs to the whole process, so two of
// these must not be alive at once: the later one would redirect the log and the first destructor
// would unset it for both.
struct Cad_Folder : Zor_Folders {
    std::filesystem::path log;
    explicit Cad_Folder(const std::string& name) : Zor_Folders(name) {
        log = root / "log";
        setenv("VEMO_LOG", log.c_str(), 1);
    }
    ~Cad_Folder() {
        unsetenv("VEMO_LOG");
        Release_Cad_Node_Tables();
    }
    // Writes the input that selects the export. The tests tie the type to the files: 0 gives BEW,
    // 2 FEU and FEO, 3 CFE, 4 two DXF files, 5 FEM and 6 ASF; 9 is refused. A test that skips this
    // call has no export section at all.
    void Section(int type, const std::string& name) const {
        Component("XXQZ.EIN", "PLANE3D\n0\n\nCAD-EXPORT\n " + std::to_string(type) + " " + N(name) + "\n");
    }
    std::string File(const std::string& name) const { return Zor_Read(comp / name); }
    bool Has(const std::string& name) const { return std::filesystem::exists(comp / name); }
};

// Every argument reaches snprintf as a double, so whole numbers need a format like "%5.0f" and not
// "%d". Arguments beyond those the format uses are ignored. A text longer than 399 characters
// would be cut.
std::string F(const char* format, double a = 0, double b = 0, double c = 0, double d = 0,
              double e = 0, double f = 0, double g = 0, double h = 0, double i = 0) {
    char buf[400];
    std::snprintf(buf, sizeof buf, format, a, b, c, d, e, f, g, h, i);
    return buf;
}

std::vector<float> Floats_LE(const std::string& bytes) {
    std::vector<float> r;
    // A rest of one to three bytes at the end is left out.
    for (size_t i = 0; i + 4 <= bytes.size(); i += 4) {
        uint32_t bits = 0;
        // Puts the value together byte by byte, so the result does not depend on the host's byte
        // order: 00 00 80 3F becomes 0x3F800000, which is 1.0. Without the cast to uint8_t a byte
        // from 0x80 up could be sign-extended and set the higher bits too.
        for (int k = 0; k < 4; ++k) bits |= uint32_t(uint8_t(bytes[i + k])) << (8 * k);
        float v;
        std::memcpy(&v, &bits, 4);
        r.push_back(v);
    }
    return r;
}

}  // namespace

TEST(ZorCadExport, AicadWritesOneLinePerNodeInWalkOrderForAPositionGroup) {
    Cad_Folder f("cad_bew");
    f.Section(0, "bew");
    auto* group = new Test_Group();
    group->FEViewObjectDesc::number = 3;
    // Only lends its coordinates here; the part exported is the group.
    Slab slab;
    for (int i = 0; i < 5; ++i)
        Add_Vertex(*group, 10 + i, i, slab.xs[i], slab.ys[i], Values_At(slab.xs[i], slab.ys[i]));
    // The third argument is the number of nodes, not of vertex objects: the test with two objects
    // of one node passes 1.
    EXPECT_EQ(ExportCadFile(group, &Entry, 5, 0, nullptr), 1);
    std::string want;
    for (int i = 0; i < 5; ++i) {
        const Vertex_Values v = Values_At(slab.xs[i], slab.ys[i]);
        // Value 9 stands twice, in columns six and nine. The node at (2, 1) gives 2, 1, 0, 3, 4,
        // 7, 6, 6, 7.
        want += F("%8.3f%8.3f%8.3f%8.3f%8.3f%8.3f%8.3f%8.3f%8.3f\n", slab.xs[i], slab.ys[i], 0, v.v[3],
                  v.v[4], v.v[9], v.v[7], v.v[8], v.v[9]);
    }
    EXPECT_EQ(f.File("bew-Grp3.BEW"), want);
    // The checks above are EXPECTs, which do not leave the test, so this line is reached after a
    // failure too.
    delete group;
}

TEST(ZorCadExport, IsbRecordsAreNineLittleEndianFloats) {
    Cad_Folder f("cad_fem");
    f.Section(5, "isb.fem");
    Slab slab;
    EXPECT_EQ(ExportCadFile(slab.position, &Entry, 5, 0, nullptr), 1);
    // The name's own ".fem" gives way to the part suffix and the upper-case extension.
    const std::vector<float> got = Floats_LE(f.File("isb-Pos1.FEM"));
    // An ASSERT, because the loop below indexes all 45 floats.
    ASSERT_EQ(got.size(), 5u * 9u);
    for (int i = 0; i < 5; ++i) {
        const Vertex_Values v = Values_At(slab.xs[i], slab.ys[i]);
        // The last two floats are the directions as absolute angles: value 1 is 30, and value 2
        // counts from it, so 30 + 90 = 120.
        const float want[9] = {slab.xs[i], slab.ys[i], v.v[3], v.v[4], v.v[7], v.v[8], 0, v.v[1],
                               v.v[1] + v.v[2]};
        for (int k = 0; k < 9; ++k) EXPECT_FLOAT_EQ(got[i * 9 + k], want[k]) << i << " " << k;
    }
}

TEST(ZorCadExport, DxfNameLosesItsOwnSuffixBeforeThePartSuffixAndEachNodeGetsTwoCrosses) {
    Cad_Folder f("cad_dxf");
    // The blanks round the name are part of the test: they must not show up in the file names.
    f.Section(4, " plan.dxf ");
    Slab slab;
    EXPECT_EQ(ExportCadFile(slab.position, &Entry, 5, 0, nullptr), 1);
    EXPECT_FALSE(f.Has("plan.dxf-Pos1AU.DXF"));
    for (const char* file : {"plan-Pos1AU.DXF", "plan-Pos1AO.DXF"}) {
        const std::string text = f.File(file);
        ASSERT_EQ(text.rfind("0\nSECTION\n2\nENTITIES\n", 0), 0u) << file;
        // The tail compared next is 15 characters long. With a shorter text size() - 15 would wrap
        // round and substr would throw.
        ASSERT_GE(text.size(), 15u);
        EXPECT_EQ(text.substr(text.size() - 15), "0\nENDSEC\n0\nEOF\n") << file;
        // Group codes and values in pairs: per node two TEXTs with the values and two LINEs
        // crossing at 100 x, 100 y.
        std::istringstream in(text);
        std::vector<std::pair<int, std::string>> pairs;
        std::string code, value;
        while (std::getline(in, code) && std::getline(in, value)) pairs.push_back({std::stoi(code), value});
        std::vector<double> texts;
        std::vector<std::array<double, 4>> lines;
        for (size_t i = 0; i < pairs.size(); ++i) {
            if (pairs[i] != std::make_pair(0, std::string("TEXT")) &&
                pairs[i] != std::make_pair(0, std::string("LINE")))
                continue;
            const bool isText = pairs[i].second == "TEXT";
            std::map<int, double> g;
            // An entity ends at the next group code 0. Code 7 is left out because it holds a text
            // style's name, on which std::stod would throw; the other values have to start with a
            // number.
            for (size_t j = i + 1; j < pairs.size() && pairs[j].first != 0; ++j)
                if (pairs[j].first != 7) g[pairs[j].first] = std::stod(pairs[j].second);
            if (isText)
                texts.push_back(g[1]);
            else
                lines.push_back({g[10], g[20], g[11], g[21]});
        }
        // Five nodes with two values each; the loop below relies on node i owning the entries 2i
        // and 2i + 1 in both vectors.
        ASSERT_EQ(texts.size(), 10u) << file;
        ASSERT_EQ(lines.size(), 10u) << file;
        // AO holds the top values 3 and 4, AU the bottom values 7 and 8.
        const bool top = std::string(file).find("AO") != std::string::npos;
        for (int i = 0; i < 5; ++i) {
            const Vertex_Values v = Values_At(slab.xs[i], slab.ys[i]);
            EXPECT_NEAR(texts[2 * i], top ? v.v[3] : v.v[7], 0.005) << file << i;
            EXPECT_NEAR(texts[2 * i + 1], top ? v.v[4] : v.v[8], 0.005) << file << i;
            for (int k = 0; k < 2; ++k) {
                const auto& l = lines[2 * i + k];
                // The midpoint is checked here and the start point below, which together fix the
                // end point. For the node at (2, 1) the centre is (200, 100) and the first line
                // starts at about (200.866, 100.5).
                EXPECT_NEAR((l[0] + l[2]) / 2, 100.0 * slab.xs[i], 1e-3);
                EXPECT_NEAR((l[1] + l[3]) / 2, 100.0 * slab.ys[i], 1e-3);
                // Unit half-length along direction 1 (30°) and direction 1 + 2 (120°).
                const double a = (k == 0 ? 30.0 : 120.0) * M_PI / 180;
                EXPECT_NEAR(l[0] - 100.0 * slab.xs[i], std::cos(a), 1e-3);
                EXPECT_NEAR(l[1] - 100.0 * slab.ys[i], std::sin(a), 1e-3);
            }
        }
    }
}

TEST(ZorCadExport, BaucadWritesTheBottomValuesNegatedAndTheTopOnes) {
    Cad_Folder f("cad_bau");
    f.Section(2, "b.FEO");
    Slab slab;
    EXPECT_EQ(ExportCadFile(slab.position, &Entry, 5, 0, nullptr), 1);
    // under is initialized first, so over can copy the common head from it.
    std::string under = "[M]\n0\n0\n0\n", over = under;
    for (int i = 0; i < 5; ++i) {
        const Vertex_Values v = Values_At(slab.xs[i], slab.ys[i]);
        const char* form = "%.4f\n%.4f\n0.\n0.\n%.4f\n%.4f\n0.\n0.\n0.\n0.\n";
        // Only the bottom values change sign: the node at (0, 0) has -3 and -4 here, against 1 and
        // 2 in the top file.
        under += F(form, slab.xs[i], slab.ys[i], -v.v[7], -v.v[8]);
        over += F(form, slab.xs[i], slab.ys[i], v.v[3], v.v[4]);
    }
    EXPECT_EQ(f.File("b-Pos1.FEU"), under + "ENDE\n");
    EXPECT_EQ(f.File("b-Pos1.FEO"), over + "ENDE\n");
}

TEST(ZorCadExport, DicadSectionNumbersRunFromOneTo99ThenOneAgain) {
    Cad_Folder f("cad_cfe");
    f.Section(3, "d");
    Test_Position p;
    p.FEViewObjectDesc::number = 2;
    p.setName("Wand");
    // 101 nodes on a line, each with its own direction: each one opens a section.
    for (int i = 0; i < 101; ++i) Add_Vertex(p, i + 1, i, float(i), 0, Values_At(float(i), 0, float(i)));
    EXPECT_EQ(ExportCadFile(&p, &Entry, 101, 0, nullptr), 1);
    std::istringstream in(f.File("d-Pos2.CFE"));
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "Position 2: Wand");
    std::getline(in, line);
    EXPECT_EQ(line, "GL POLY  4");
    std::vector<std::string> corners(4);
    for (auto& c : corners) std::getline(in, c);
    EXPECT_EQ(corners[0], F("%8.3f%8.3f%8.3f", 0, 0, 0));
    // Corner 2 lies opposite corner 0, so the two together show the extent of all nodes, here from
    // (0, 0) to (100, 0).
    EXPECT_EQ(corners[2], F("%8.3f%8.3f%8.3f", 100, 0, 0));
    std::vector<int> sections;
    int nodes = 0;
    while (std::getline(in, line)) {
        if (line.rfind("QR", 0) == 0 || line.rfind("QS", 0) == 0) {
            // Value 2 is 90: "QR" with 0 for value 2; thickness 0.25 m gives 25.
            EXPECT_EQ(line.substr(0, 2), "QR");
            EXPECT_EQ(line.substr(5, 8), "  253550") << line;
            EXPECT_EQ(line.substr(line.size() - 8), "   0.000");
            // The section number has two columns, which is why it cannot go past 99.
            sections.push_back(std::stoi(line.substr(3, 2)));
        } else {
            // Whatever is not a section line has to be a node line, so an extra line after the
            // last node would fail here.
            EXPECT_EQ(line.rfind("QB  0 0", 0), 0u);
            ++nodes;
        }
    }
    ASSERT_EQ(sections.size(), 101u);
    for (int i = 0; i < 99; ++i) EXPECT_EQ(sections[i], i + 1);
    // Index 99 is the hundredth section, the first after the restart.
    EXPECT_EQ(sections[99], 1);
    EXPECT_EQ(sections[100], 2);
    EXPECT_EQ(nodes, 101);
}

TEST(ZorCadExport, AllplanHeadCountsNodesAndElementsWithMergedCornersReplaced) {
    Cad_Folder f("cad_asf");
    f.Section(6, "a.asf");
    Slab slab;
    // A sixth vertex on top of vertex 13 (index 3) with equal values: merged into 13.
    Test_Vertex* twin = Add_Vertex(*slab.position, 40, 5, 0, 1, Values_At(0, 1));
    auto* t = new FEShellTriangle();
    t->FEViewObjectDesc::number = 1;
    t->corners[0] = slab.vertices[0], t->corners[1] = slab.vertices[2], t->corners[2] = twin;
    slab.position->addMember(t);
    // Six nodes go in, as the indices run from 0 to 5; the merging brings them down to five in the
    // file.
    EXPECT_EQ(ExportCadFile(slab.position, &Entry, 6, 0, nullptr), 1);
    std::istringstream in(f.File("a-Pos1.ASF"));
    std::string line;
    std::getline(in, line);
    // Both head lines are filled with blanks to 40 characters: 23 + 17 here, 17 + 23 in the next.
    EXPECT_EQ(line, " 1.0 Nemetschek ALLPLOT" + std::string(17, ' '));
    std::getline(in, line);
    EXPECT_EQ(line, "Position 1: Decke" + std::string(23, ' '));
    // Five further head lines are read past without a check.
    for (int i = 0; i < 5; ++i) std::getline(in, line);
    std::getline(in, line);
    EXPECT_EQ(line, "GP KNOT    5");
    for (int n : {10, 11, 12, 13, 14}) {
        std::getline(in, line);
        EXPECT_EQ(line.substr(0, 5), F("%5.0f", n));
    }
    std::getline(in, line);
    EXPECT_EQ(line, "GF ELEM    3");
    // Sorted by element number; the twin's corner is 13.
    std::getline(in, line);
    // A triangle has 0 as its fourth corner.
    EXPECT_EQ(line, "    1   10   12   13    0");
    std::getline(in, line);
    EXPECT_EQ(line, "    3   11   14   12    0");
    std::getline(in, line);
    EXPECT_EQ(line, "    7   10   11   12   13");
    // Five nodes, each with a section line ("QR" written with value 2 here) and a node line.
    int sections = 0, nodes = 0;
    while (std::getline(in, line)) {
        if (line.rfind("QR", 0) == 0) {
            ++sections;
            EXPECT_EQ(line.substr(line.size() - 8), "  90.000");
        }
        if (line.rfind("QB", 0) == 0) ++nodes;
    }
    // One section line serves all five nodes, because they share the directions 30 and 90 and the
    // thickness. In the DICAD test each node has a new direction and so a section of its own.
    EXPECT_EQ(sections, 1);
    EXPECT_EQ(nodes, 5);
}

TEST(ZorCadExport, CoincidentNodesMergeWithin001AndStayApartAt002) {
    struct Case {
        float delta;
        int lines;
    };
    // The folder lives inside the loop, so the first case's file is gone before the second case
    // starts.
    for (const Case c : {Case{0.01f, 1}, Case{0.02f, 2}}) {
        Cad_Folder f("cad_merge");
        f.Section(0, "m");
        Test_Position p;
        p.FEViewObjectDesc::number = 4;
        // Near 0.5 neighbouring floats are about 0.00000006 apart, so rounding hardly touches the
        // step of 0.01; near 30 they would be about 0.000002 apart.
        Vertex_Values a = Values_At(1, 1, 0.5f), b = a;
        b.v[1] = 0.5f + c.delta;
        b.v[7] = 20;  // the larger maximum of a later value survives the merge
        Add_Vertex(p, 1, 0, 1, 1, a);
        Add_Vertex(p, 2, 1, 1, 1, b);
        // A node elsewhere that merges with neither, hence the "+ 1" in the line count: two lines
        // when the pair merges, three when it does not.
        Add_Vertex(p, 3, 2, 5, 5, Values_At(5, 5));
        EXPECT_EQ(ExportCadFile(&p, &Entry, 3, 0, nullptr), 1);
        const std::string text = f.File("m-Pos4.BEW");
        const std::string first = text.substr(0, text.find('\n'));
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), c.lines + 1) << c.delta;
        // The merged node keeps the larger value 7; apart, the first keeps its own.
        EXPECT_EQ(first.substr(48, 8), F("%8.3f", c.lines == 1 ? 20 : a.v[7])) << c.delta;
    }
}

TEST(ZorCadExport, AValueWithoutStatusDoesNotSeedTheRange) {
    Cad_Folder f("cad_seed");
    f.Section(0, "s");
    Test_Position p;
    p.FEViewObjectDesc::number = 1;
    // Two objects of one node: the first has value 3 only without status (100), the second 5.
    Test_Vertex* first = Add_Vertex(p, 1, 0, 0, 0, Values_At(0, 0));
    first->values.erase(3);
    // 100 is larger than the valid 5, so it would win the maximum if the export took it into the
    // range.
    first->invalid[3] = 100;
    Vertex_Values second = Values_At(0, 0);
    second.v[3] = 5;
    // Same number and index as the first vertex, so both objects describe one node and a single
    // line is expected.
    Add_Vertex(p, 1, 0, 0, 0, second);
    EXPECT_EQ(ExportCadFile(&p, &Entry, 1, 0, nullptr), 1);
    const std::string text = f.File("s-Pos1.BEW");
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1);
    EXPECT_EQ(text.substr(24, 8), F("%8.3f", 5));
}

TEST(ZorCadExport, SevenQuantitiesWriteNothingAndEightWriteZeroForValueNine) {
    Cad_Folder f("cad_count");
    f.Section(0, "c");
    Slab slab;
    slab.position->list.count = 7;
    // Too short a list is no failure: the result is still 1, only the file is missing.
    EXPECT_EQ(ExportCadFile(slab.position, &Entry, 5, 0, nullptr), 1);
    EXPECT_FALSE(f.Has("c-Pos1.BEW"));
    slab.position->list.count = 8;
    EXPECT_EQ(ExportCadFile(slab.position, &Entry, 5, 0, nullptr), 1);
    const std::string text = f.File("c-Pos1.BEW");
    const std::string first = text.substr(0, text.find('\n'));
    // Both columns that carry value 9 are checked, the sixth and the ninth; value 7 below must
    // keep its 3.
    EXPECT_EQ(first.substr(40, 8), F("%8.3f", 0));
    EXPECT_EQ(first.substr(64, 8), F("%8.3f", 0));
    EXPECT_EQ(first.substr(48, 8), F("%8.3f", Values_At(0, 0).v[7]));
}

TEST(ZorCadExport, TheDesignsReinforcementTablesExportTheCrossOfBothLayers) {
    // Each top or bottom table of a design family exports the registry's top list's direction
    // pair and bars, then the bottom list's: values 1, 2 and 5, 6 the directions, 3, 4 the top
    // and 7, 8 the bottom bars; the design summary's tables export its own list 1056 (with the
    // shear reinforcement as value 9); any other entry the part's own list.
    auto cross = [](int32_t top, int32_t bottom) {
        std::vector<int32_t> v;
        for (int32_t id : {top, bottom}) {
            const QuantityList* l = Shell_Quantity_List(id);
            EXPECT_NE(l, nullptr) << id;
            // The lambda returns a value, so it cannot use ASSERT_NE, which needs a void function.
            // It skips the list instead, and the shorter result then fails the comparison below.
            if (!l) continue;
            EXPECT_GE(l->count, 4) << id;
            v.insert(v.end(), l->items, l->items + std::min<int32_t>(l->count, 4));
        }
        return v;
    };
    const QuantityList* summary = Shell_Quantity_List(1056);
    ASSERT_NE(summary, nullptr);
    const std::vector<int32_t> summaryIds(summary->items, summary->items + summary->count);
    struct Case {
        int32_t entry;
        std::vector<int32_t> want;
    };
    // The entry need not belong to its pair: 1073 leads to 1069 and 1070, 1036 to 1034 and 1035.
    const std::vector<Case> cases = {
        {1069, cross(1069, 1070)}, {1070, cross(1069, 1070)}, {1073, cross(1069, 1070)}, {1074, cross(1071, 1072)},
        {1026, cross(1026, 1027)}, {1079, cross(1079, 1080)}, {1082, cross(1081, 1082)}, {1036, cross(1034, 1035)},
        {1093, cross(1093, 1094)}, {1022, summaryIds}, {1056, summaryIds},
    };
    Registry_Position part;
    for (const Case& c : cases) {
        ViewSelectionListRow entry{nullptr, "", 1, c.entry, -1, nullptr, nullptr};
        const QuantityList* l = Cad_Quantity_List(&part, &entry);
        ASSERT_NE(l, nullptr) << c.entry;
        EXPECT_EQ(std::vector<int32_t>(l->items, l->items + l->count), c.want) << c.entry;
        // Eight is the least with which the export writes a file, as the test with seven
        // quantities shows.
        EXPECT_GE(l->count, 8) << c.entry;
    }
    // Another entry: the part's own list (77 the fixture's, 32820 none).
    ViewSelectionListRow own{nullptr, "", 1, 77, -1, nullptr, nullptr};
    // Compares the pointers, so the part's list itself has to come back and not an equal copy.
    EXPECT_EQ(Cad_Quantity_List(&part, &own), part.quantityList(77));
    own.id = 32820;
    EXPECT_EQ(Cad_Quantity_List(&part, &own), part.quantityList(32820));
}

TEST(ZorCadExport, FailuresAndTheirMessages) {
    Slab slab;
    {
        // No section: nothing, no message.
        Cad_Folder f("cad_none");
        // The result 1 does not mean that a file was written. A missing section, an unknown type
        // or too few quantities also give 1, while a missing part, a missing list or a file that
        // cannot be created gives 0.
        EXPECT_EQ(ExportCadFile(slab.position, &Entry, 5, 0, nullptr), 1);
        EXPECT_FALSE(std::filesystem::exists(f.log));
    }
    {
        Cad_Folder f("cad_type");
        f.Section(9, "x");
        EXPECT_EQ(ExportCadFile(slab.position, &Entry, 5, 0, nullptr), 1);
        // The log is compared as UTF-8 bytes; C3 A4 is the "ä".
        EXPECT_NE(Zor_Read(f.log).find("Unzul\xC3\xA4ssiger Filtertyp 9 der CAD-Exportdatei"), std::string::npos);
        for (const char* name : {"x-Pos1.BEW", "x.BEW", "x-Pos1AU.DXF"}) EXPECT_FALSE(f.Has(name));
    }
    {
        // An entry the part has no list for, and a missing part.
        Cad_Folder f("cad_entry");
        f.Section(0, "x");
        ViewSelectionListRow other{"", "", 1, 5, -1, nullptr, nullptr};
        EXPECT_EQ(ExportCadFile(slab.position, &other, 5, 0, nullptr), 0);
        EXPECT_EQ(ExportCadFile(nullptr, &Entry, 5, 0, nullptr), 0);
    }
    {
        // A file that cannot be created.
        Cad_Folder f("cad_folder");
        // Nothing creates the folder "gone", so opening the file in it fails.
        f.Section(0, "gone/x");
        EXPECT_EQ(ExportCadFile(slab.position, &Entry, 5, 0, nullptr), 0);
        EXPECT_NE(Zor_Read(f.log).find("Fehler beim Erzeugen der CAD-Exportdatei"), std::string::npos);
    }
}

TEST(ZorCadExport, ThePrinterTakesTheWorldsNodeCountAndThePositionsPlane) {
    Cad_Folder f("cad_printer");
    f.Section(0, "w");
    // A wall position in the x-z plane: local axes x, z and -y.
    Test_Position wall;
    wall.FEViewObjectDesc::number = 2;
    // Three numbers per axis: x is (1, 0, 0), the plane's second axis (0, 0, 1) and the normal (0,
    // -1, 0).
    const float block[12] = {1, 0, 0, 0, 0, 1, 0, -1, 0, 0, 0, 0};
    std::copy(block, block + 12, wall.placement);
    wall.updateOrientation();
    auto* v = new Test_Vertex(1, 0, 0, 0);
    v->z = 0;
    wall.addMember(v);
    auto* u = new Test_Vertex(2, 1, 2, 0);
    u->z = 1.5f;
    wall.addMember(u);
    // The values are filled in here and not by Add_Vertex, because they follow x and z; y is 0 for
    // both vertices.
    for (Test_Vertex* t : {v, u}) {
        const Vertex_Values val = Values_At(t->x, t->z);
        for (int q = 1; q <= 9; ++q) t->values[q] = val.v[q];
    }
    FEShellView world;
    // Takes the place of the node count that the other tests pass to ExportCadFile themselves.
    world.counts[0] = 2;
    FEViewWorld* const before = Zor.systemWorld;
    Zor.systemWorld = &world;
    PlotPrintContext context;
    context.entry = &Entry;
    EXPECT_EQ(Print_Cad_Export(nullptr, &wall, &context), 1);
    // The world is a local object, so the global pointer has to be put back before the test ends.
    // Only EXPECTs stand in between; an ASSERT could return early and leave it dangling.
    Zor.systemWorld = before;
    // The points in the wall's plane, y mirrored as in the plot: (x, z) → (x, −z).
    std::string want;
    for (Test_Vertex* t : {v, u}) {
        const Vec3 local = wall.pointToPlane({t->x, t->y, t->z});
        const Vertex_Values val = Values_At(t->x, t->z);
        // Negating a zero gives -0.0, which prints as "-0.000" and would not match, so zero is
        // handled apart. The second vertex has local y 1.5 and prints -1.500.
        want += F("%8.3f%8.3f%8.3f%8.3f%8.3f%8.3f%8.3f%8.3f%8.3f\n", local.x, local.y == 0 ? 0.0 : -local.y, 0, val.v[3], val.v[4],
                  val.v[9], val.v[7], val.v[8], val.v[9]);
    }
    EXPECT_EQ(f.File("w-Pos2.BEW"), want);
    // Makes sure the expected text really contains a mirrored coordinate; with only zeros in y the
    // comparison above would prove nothing about the sign.
    EXPECT_NE(want.find("  -1.500"), std::string::npos);
}
