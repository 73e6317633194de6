// The point check file of the area positions (<id>lfr1.xtr) on a plate cut into several positions
// that share their edges, run through the mesh generator and the calculation as
// scripts/bench-chain enters it: every row of the generator's list gets one record, the
// calculation ends without a warning, and the displacements of a row are those of the same
// point of the plate entered as one position.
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
    std::string dir, rti, erf;
    int32_t positions = 0, rows = 0, np = 0, nv = 0, stored = 0;
    size_t bytes = 0;
    std::vector<Row> list;
};

// Runs bench-chain on the 16 x 16 plate with at most per x per elements a position and reads
// the component folder it keeps.
Plate Run_Plate(const std::string& top, int per) {
    Plate p;
    char tmpl[] = "/tmp/fecheck_XXXXXX";
    const std::string tmp = mkdtemp(tmpl);
    const std::string cmd = "TMPDIR=" + tmp + " BENCH_CHAIN_KEEP=1 BENCH_CHAIN_NO_BUILD=1 " +
                            "BENCH_CHAIN_BUILD=" + SUITE_BINARY_DIR + " BENCH_CHAIN_POSITION=" +
                            std::to_string(per) + " " + top + "/scripts/bench-chain 16 > " + tmp +
                            "/run.log 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << fetest::slurp(tmp + "/run.log");
    for (const std::string& f : fetest::listing(tmp))
        if (f.rfind("bench-chain-16.", 0) == 0) p.dir = tmp + "/" + f;
    if (p.dir.empty()) return p;
    p.rti = fetest::slurp(p.dir + "/QUAD.RTI");
    p.erf = fetest::slurp(p.dir + "/QUAD.ERF");
    const std::string sys = fetest::slurp(p.dir + "/QUADsys1.xtr");
    const std::string lfr = fetest::slurp(p.dir + "/QUADlfr1.xtr");
    if (sys.size() < 16 || lfr.size() < 4024) return p;
    p.positions = fetest::word(sys, 0), p.rows = fetest::word(sys, 4);
    p.stored = fetest::word(lfr, 0), p.np = fetest::word(lfr, 8), p.nv = fetest::word(lfr, 12);
    p.bytes = lfr.size();
    if (p.nv != 18 || sys.size() < 16 + 12 * size_t(p.rows) ||
        lfr.size() < 4024 + 8 * 18 * size_t(p.np))
        return p;
    for (int32_t r = 0; r < p.rows && r < p.np; ++r) {
        Row w{-fetest::word(sys, 16 + 12 * size_t(r)), real32(sys, 20 + 12 * size_t(r)),
              real32(sys, 24 + 12 * size_t(r)), {}};
        for (int i = 0; i < 18; ++i)
            w.v.push_back(real64(lfr, 4024 + 8 * (18 * size_t(r) + size_t(i))));
        p.list.push_back(std::move(w));
    }
    std::system(("rm -rf " + tmp).c_str());
    return p;
}

TEST(PositionCheckPoints, EveryRowOfSharedEdgePositionsGetsItsRecordOnce) {
    const std::string top = fetest::data_dir() + "/../../..";
    // 2 x 2 positions of 8 x 8 elements (9 x 9 nodes each, the shared edges in every position),
    // and the same plate as one position of 16 x 16 elements.
    const Plate cut = Run_Plate(top, 8), whole = Run_Plate(top, 16);
    ASSERT_FALSE(cut.dir.empty());
    ASSERT_FALSE(whole.dir.empty());
    EXPECT_NE(cut.rti.find("STAT 1"), std::string::npos) << cut.erf;
    EXPECT_EQ(cut.erf.find("-2154"), std::string::npos) << cut.erf;
    EXPECT_NE(whole.rti.find("STAT 1"), std::string::npos) << whole.erf;
    // Four positions of 81 rows; the result file holds one block of exactly those rows.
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

} // namespace
