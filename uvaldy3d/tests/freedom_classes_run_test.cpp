// A plane shell system through the whole calculation: its factorisation skips the entries
// between the in-plane and the bending freedoms, and its result file is byte for byte the one
// of the run that forms every entry (UVALDY3D_FREEDOM_CLASSES=0); both carry the closed forms
// of the cantilever strip.
#include "duvidev/blksolve.h"
#include "febahp.h"
#include "system_data.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

const char* kNormal =
    "SAVE  3\nSAVE  4\nSAVE  5\nSAVE  6\nSTAT 1\nHIST Berechnung durchgef\x81hrt\n";

enum { Rx = 0, Rz = 2, Ux = 6, Uz = 8 };

// The calculation of ABCDXXUV.000 in the folder by its main routine in a child of this process
// (with the classes of freedoms or without): its answer and the entries it skipped.
struct Run_Figures {
    int64_t status = -1;
    int64_t skipped = -1;
};

Run_Figures Run_Calculation(const std::string& dir, bool classes) {
    int fd[2];
    if (pipe(fd) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        close(fd[0]);
        if (chdir(dir.c_str()) != 0) _exit(127);
        if (classes)
            unsetenv("UVALDY3D_FREEDOM_CLASSES");
        else
            setenv("UVALDY3D_FREEDOM_CLASSES", "0", 1);
        const int devnull = open("/dev/null", O_WRONLY);
        if (devnull >= 0) dup2(devnull, 1);
        static char a0[] = "uvaldy3d", a1[] = "ABCDXXUV.000";
        static char* argv[] = {a0, a1, nullptr};
        const int64_t before = Block_Solver_Entries_Skipped();
        Run_Figures f;
        f.status = FEBAHP(2, argv);
        f.skipped = Block_Solver_Entries_Skipped() - before;
        const ssize_t w = write(fd[1], &f, sizeof f);
        _exit(w == static_cast<ssize_t>(sizeof f) ? 0 : 126);
    }
    close(fd[1]);
    Run_Figures f;
    const ssize_t r = read(fd[0], &f, sizeof f);
    close(fd[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (r != static_cast<ssize_t>(sizeof f)) return {};
    return f;
}

using FreedomClassesRun = fetest::Component_Folder;

// A shell strip L x b x t (nu = 0) in the plane z = 0, clamped along x = 0, its free edge
// pulled along x by P and pushed down by Q: w = Q L^3 / (3 E I) with I = b t^3 / 12 (the strip
// bends as a beam), the edge moves along x by about P L / (E b t) (the drilling membrane's
// corner forces without their corner moments spread it over the edge), and the supports take
// P and Q.
TEST_F(FreedomClassesRun, PlaneShellStripSkipsBetweenClassesAndWritesTheSameResults) {
    const double L = 2, b = 0.5, t = 0.1, E = 3e7, P = 40, Q = 2;
    const int nx = 16, ny = 2;
    fetest::Model m;
    m.ndof = 6;
    fetest::Rectangle_Mesh(m, 4, L, b, nx, ny, E, 0.0, t, 0.0);
    for (const auto& nd : m.nodes)
        if (nd.x == 0) m.supports.push_back({nd.id, {-1, -1, -1, -1, -1, -1}});
    for (int j = 0; j <= ny; ++j) {
        const double share = (j == 0 || j == ny ? 0.5 : 1.0) / ny;
        m.load(0, j * (nx + 1) + nx + 1, 1, 10, {P * share, 0, Q * share, 0, 0, 0});
    }
    m.sums = {{P, 0, Q}};
    fetest::spit(dir + "/ABCDXXUV.000", m.text());
    std::string erg[2];
    for (const bool classes : {true, false}) {
        SCOPED_TRACE(classes ? "with classes" : "every entry formed");
        std::remove((dir + "/ABCD.RTI").c_str());
        std::remove((dir + "/ABCDXX.ERG").c_str());
        const Run_Figures f = Run_Calculation(dir, classes);
        ASSERT_EQ(f.status, 0) << file("ABCD.ERF");
        EXPECT_EQ(file("ABCD.RTI"), kNormal) << file("ABCD.ERF");
        if (classes)
            EXPECT_GT(f.skipped, 0);
        else
            EXPECT_EQ(f.skipped, 0);
        erg[classes ? 0 : 1] = file("ABCDXX.ERG");
        const fetest::Results r = fetest::Read_Results(dir + "/ABCDXX.ERG");
        const double u = 1000 * P * L / (E * b * t), w = 1000 * Q * L * L * L / (E * b * t * t * t / 4);
        for (double y : {0.0, b / 2, b}) {
            const int c = r.node_at(L, y);
            ASSERT_NE(c, 0) << y;
            EXPECT_NEAR(r.slot(c, 1, Ux), u, 0.2 * u) << y;
            EXPECT_NEAR(r.slot(c, 1, Uz), w, 0.03 * w) << y;
        }
        double sx = 0, sz = 0;
        for (const auto& s : m.supports) {
            const auto& nd = m.nodes[size_t(m.index_of(s.id) - 1)];
            const int c = r.node_at(nd.x, nd.y);
            ASSERT_NE(c, 0);
            sx += r.slot(c, 1, Rx), sz += r.slot(c, 1, Rz);
        }
        EXPECT_NEAR(sx, -P, 1e-3 * P);
        EXPECT_NEAR(sz, -Q, 1e-3 * Q);
    }
    ASSERT_GT(erg[0].size(), 0u);
    EXPECT_TRUE(erg[0] == erg[1]) << "the result files differ";
}

} // namespace
