// The point check file of the area positions (<id>lfr1.xtr) on a plate cut into several positions
// that share their edges, run through the mesh generator and the calculation as
// scripts/bench-chain enters it: every row of the generator's list gets one record, the
// calculation ends without a warning, and the displacements of a row are those of the same
// point of the plate entered as one position, whatever the order in which the design input
// names the positions. A design input that leaves a position out or names one twice ends the
// mesh generation with a message instead.
#include "fe_test_util.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

double real64(const std::string& b, size_t at) {
    uint64_t u = 0;
    for (int k = 0; k < 8; ++k)
        u |= uint64_t(static_cast<unsigned char>(b[at + k])) << (8 * k);
    double v;
    std::memcpy(&v, &u, 8);
    return v;
}
float real32(const std::string& b, size_t at) {
    const int32_t w = fetest::word(b, at);
    float v;
    std::memcpy(&v, &w, 4);
    return v;
}

struct Row {
    int32_t position;
    double x, y;          // in the position's plane
    std::vector<double> v; // the 18 values of the point record
};

struct Plate {
    int status = -1;
    bool system_data = false; // the calculation's system data <id>XXUV.000 is there
    std::string dir, rti, erf;
    int32_t positions = 0, rows = 0, np = 0, nv = 0, stored = 0;
    size_t bytes = 0;
    std::vector<Row> list;
};

// The rows of the generator's list <id>sys1.xtr with the 18 values of their records in the first
// block of the result file <id>lfr1.xtr.
void Read_Rows(Plate& p) {
    const std::string sys = fetest::slurp(p.dir + "/QUADsys1.xtr");
    const std::string lfr = fetest::slurp(p.dir + "/QUADlfr1.xtr");
    if (sys.size() < 16 || lfr.size() < 4024) return;
    p.positions = fetest::word(sys, 0), p.rows = fetest::word(sys, 4);
    p.stored = fetest::word(lfr, 0), p.np = fetest::word(lfr, 8), p.nv = fetest::word(lfr, 12);
    p.bytes = lfr.size();
    if (p.nv != 18 || sys.size() < 16 + 12 * size_t(p.rows) ||
        lfr.size() < 4024 + 8 * 18 * size_t(p.np))
        return;
    for (int32_t r = 0; r < p.rows && r < p.np; ++r) {
        Row w{-fetest::word(sys, 16 + 12 * size_t(r)), real32(sys, 20 + 12 * size_t(r)),
              real32(sys, 24 + 12 * size_t(r)), {}};
        for (int i = 0; i < 18; ++i)
            w.v.push_back(real64(lfr, 4024 + 8 * (18 * size_t(r) + size_t(i))));
        p.list.push_back(std::move(w));
    }
}

// Runs bench-chain on the 16 x 16 plate with at most per x per elements a position, the design
// input naming the positions of the list named (all when empty), and reads the component folder
// it keeps.
Plate Run_Plate(const std::string& top, int per, const std::string& named = "") {
    Plate p;
    char tmpl[] = "/tmp/fecheck_XXXXXX";
    const std::string tmp = mkdtemp(tmpl);
    const std::string cmd = "TMPDIR=" + tmp + " BENCH_CHAIN_KEEP=1 BENCH_CHAIN_NO_BUILD=1 " +
                            "BENCH_CHAIN_BUILD=" + SUITE_BINARY_DIR + " BENCH_CHAIN_POSITION=" +
                            std::to_string(per) + " BENCH_CHAIN_DESIGN_POSITIONS='" + named +
                            "' " + top + "/scripts/bench-chain 16 > " + tmp + "/run.log 2>&1";
    p.status = std::system(cmd.c_str());
    for (const std::string& f : fetest::listing(tmp))
        if (f.rfind("bench-chain-16.", 0) == 0) p.dir = tmp + "/" + f;
    if (p.dir.empty()) return p;
    p.rti = fetest::slurp(p.dir + "/QUAD.RTI");
    p.erf = fetest::slurp(p.dir + "/QUAD.ERF");
    p.system_data = fetest::exists(p.dir + "/QUADXXUV.000");
    Read_Rows(p);
    std::system(("rm -rf " + tmp).c_str());
    return p;
}
// The cut plate against the whole: the run ended without a warning, four positions of 81 rows
// each (9 x 9 nodes, the shared edges in every position), one block of exactly those rows in the
// result file, and the displacements of every row those of its point in the whole plate.
void Expect_Rows_Of_The_Whole(const Plate& cut, const Plate& whole) {
    ASSERT_FALSE(cut.dir.empty());
    ASSERT_FALSE(whole.dir.empty());
    EXPECT_EQ(cut.status, 0) << cut.erf;
    EXPECT_NE(cut.rti.find("STAT 1"), std::string::npos) << cut.erf;
    EXPECT_EQ(cut.erf.find("-2154"), std::string::npos) << cut.erf;
    EXPECT_NE(whole.rti.find("STAT 1"), std::string::npos) << whole.erf;
    EXPECT_EQ(cut.positions, 4);
    EXPECT_EQ(cut.rows, 4 * 81);
    EXPECT_EQ(cut.np, cut.rows);
    EXPECT_EQ(cut.stored, 1);
    EXPECT_EQ(cut.bytes, 4024 + 8 * 18 * size_t(cut.np));
    EXPECT_EQ(whole.positions, 1);
    EXPECT_EQ(whole.rows, 17 * 17);
    ASSERT_EQ(cut.list.size(), size_t(4 * 81));
    ASSERT_EQ(whole.list.size(), size_t(17 * 17));
    // The one position lies in the plate's axes from its corner (0, 0); position p of the cut
    // plate (p = 1 + i + 2 j) from its corner (2 i, 2 j) m. A row's point in the plate at
    // quarter metres, the element size.
    std::map<std::pair<long, long>, const Row*> at;
    const auto key = [](double x, double y) {
        return std::make_pair(std::lround(4 * x), std::lround(4 * y));
    };
    for (const Row& r : whole.list)
        at[key(r.x, r.y)] = &r;
    std::map<std::pair<long, long>, int> seen;
    for (const Row& r : cut.list) {
        ASSERT_GE(r.position, 1);
        ASSERT_LE(r.position, 4);
        const double X = r.x + 2.0 * ((r.position - 1) % 2), Y = r.y + 2.0 * ((r.position - 1) / 2);
        ++seen[key(X, Y)];
        const auto it = at.find(key(X, Y));
        ASSERT_NE(it, at.end()) << X << " " << Y;
        // The displacements and rotations of a node do not depend on the cut; the node of a
        // shared edge has them in the row of every position that holds it.
        for (int i = 0; i < 6; ++i)
            EXPECT_NEAR(r.v[size_t(i)], it->second->v[size_t(i)],
                        1e-9 + 1e-9 * std::fabs(it->second->v[size_t(i)]))
                << "position " << r.position << " at " << X << " " << Y << " value " << i;
    }
    // Every point of the plate has a row; the points of a shared edge one per position.
    EXPECT_EQ(seen.size(), size_t(17 * 17));
    EXPECT_EQ(seen[key(2, 2)], 4);
    EXPECT_EQ(seen[key(2, 1)], 2);
    EXPECT_EQ(seen[key(1, 1)], 1);
    // The plate's centre (a corner of all four positions) bends downwards.
    EXPECT_LT(at[key(2, 2)]->v[2], 0.0);
}

TEST(PositionCheckPoints, EveryRowOfSharedEdgePositionsGetsItsRecordOnce) {
    const std::string top = fetest::data_dir() + "/../../..";
    // 2 x 2 positions of 8 x 8 elements and the same plate as one position of 16 x 16 elements.
    Expect_Rows_Of_The_Whole(Run_Plate(top, 8), Run_Plate(top, 16));
}

// The design input names the positions in another order than the calculation input: the rows
// stand at the positions' nodes all the same.
TEST(PositionCheckPoints, RowsStandAtTheirNodesInAnyOrderOfTheDesignInput) {
    const std::string top = fetest::data_dir() + "/../../..";
    const Plate whole = Run_Plate(top, 16);
    for (const char* named : {"4 3 2 1", "2 4 1 3"}) {
        SCOPED_TRACE(named);
        Expect_Rows_Of_The_Whole(Run_Plate(top, 8, named), whole);
    }
}

// A design input that leaves a position of the calculation input out, or names one twice: the
// rows of the design module would not be those of the calculation's records. The mesh generation
// ends with message 5001 naming the position, and leaves no system data to calculate.
TEST(PositionCheckPoints, ADesignInputWithoutEveryPositionOnceEndsTheGeneration) {
    const std::string top = fetest::data_dir() + "/../../..";
    const struct {
        const char* named;
        const char* text;
    } cases[] = {
        {"1 3", " Position      2 fehlt in den Nachweisobjekten"},
        {"4", " Position      1 fehlt in den Nachweisobjekten"},
        {"1 2 3", " Position      4 fehlt in den Nachweisobjekten"},
        {"1 2 2 3 4", " Position      2 mehrfach in den Nachweisobjekten"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.named);
        const Plate p = Run_Plate(top, 8, c.named);
        ASSERT_FALSE(p.dir.empty());
        EXPECT_NE(p.status, 0);
        EXPECT_NE(p.rti.find("STAT 3"), std::string::npos) << p.rti;
        EXPECT_NE(p.erf.find(std::string("#TX\n") + c.text + "\n#NO 5001"), std::string::npos)
            << p.erf;
        EXPECT_FALSE(p.system_data);
        EXPECT_TRUE(p.list.empty());
    }
}

} // namespace
