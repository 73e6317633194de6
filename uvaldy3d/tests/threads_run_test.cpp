// The calculation writes the same bytes on one processor and on several: the element matrices
// and forces formed ahead on the worker threads are added in the element order, and the
// factorisation forms every entry the same way whatever the thread count. Each example of a
// system kind (plate, plate with beam, wall, folded plate, hinged strip, cracked strip) is meshed
// once and calculated on one and on four processors, in memory and with a budget that puts the
// matrix on its tapes; the result file, the viewer layers, the check-type files and the data
// base must agree.
#include "fe_test_util.h"
#include "system_data.h"

#include "dbphase.h"
#include "duvidev/blksolve.h"
#include "febahp.h"
#include "vemolib.h"

#include <sched.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

// Runs the program in dir on the first cpus processors the test may use, its output discarded,
// with VEMOMEM = memory (MB); answers its exit status.
int Run_On(int cpus, const std::string& memory, const std::string& dir, const std::string& program,
           const std::vector<std::string>& args) {
    cpu_set_t mine;
    CPU_ZERO(&mine);
    if (sched_getaffinity(0, sizeof mine, &mine) != 0) return 126;
    cpu_set_t use;
    CPU_ZERO(&use);
    for (int c = 0, taken = 0; c < CPU_SETSIZE && taken < cpus; ++c)
        if (CPU_ISSET(c, &mine)) CPU_SET(c, &use), ++taken;
    std::string exe = std::string(SUITE_BINARY_DIR) + "/" + program + "/" + program;
    std::vector<char*> argv{const_cast<char*>(exe.c_str())};
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(dir.c_str()) != 0) _exit(127);
        if (sched_setaffinity(0, sizeof use, &use) != 0) _exit(126);
        setenv("VEMOMEM", memory.c_str(), 1);
        const int devnull = open("/dev/null", O_WRONLY);
        if (devnull >= 0) dup2(devnull, 1), dup2(devnull, 2);
        execv(exe.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// The files a calculation hands on: its result file, viewer layers and check-type files, and
// its data base (element records, index tables, position records).
std::map<std::string, std::string> Results_Of(const std::string& dir) {
    std::map<std::string, std::string> out;
    const auto ends = [](const std::string& f, const char* tail) {
        const size_t n = std::char_traits<char>::length(tail);
        return f.size() > n && f.compare(f.size() - n, n, tail) == 0;
    };
    for (const std::string& f : fetest::listing(dir))
        if (ends(f, "XX.ERG") || ends(f, ".tlx") || ends(f, ".xtr") || ends(f, "XX10.DAT") ||
            ends(f, "XX10.DIR"))
            out[f] = fetest::slurp(dir + "/" + f);
    return out;
}

// The files of the run on more processors against those of the run on one: the same names, the
// same bytes.
void Expect_Same_Files(const std::map<std::string, std::string>& first,
                       const std::map<std::string, std::string>& now, const std::string& what) {
    ASSERT_EQ(now.size(), first.size()) << what;
    for (const auto& [name, bytes] : first) {
        const auto it = now.find(name);
        EXPECT_TRUE(it != now.end() && it->second == bytes) << name << " differs " << what;
    }
}

struct Case {
    const char* example;
    const char* id;
    const char* pass; // "" or "2": the cracked-state pass
};

struct Threads : fetest::Component_Folder, ::testing::WithParamInterface<Case> {};

TEST_P(Threads, OneAndFourProcessorsWriteTheSameResults) {
    const Case c = GetParam();
    const std::string id = c.id;
    const std::string ex = fetest::data_dir() + "/../../../examples/" + c.example + "/";
    for (const std::string& f : {id + "XXUV.EIN", id + "XXQZ.EIN"})
        fetest::spit(dir + "/" + f, fetest::slurp(ex + f));
    ASSERT_EQ(fetest::Run_Program(dir, "uvalgn3d", id + "XXUV.EIN"), 0) << file(id + ".ERF");
    std::vector<std::string> args{id + "XXUV.000"};
    if (*c.pass) args.emplace_back(c.pass);
    // In memory (256 MB) and on the tapes (a budget below the matrix: several blocks).
    for (const char* memory : {"256", "1"}) {
        std::map<std::string, std::string> first;
        for (int cpus : {1, 4}) {
            ASSERT_EQ(Run_On(cpus, memory, dir, "uvaldy3d", args), 0)
                << c.example << " on " << cpus << ", VEMOMEM " << memory << "\n"
                << file(id + ".ERF");
            ASSERT_NE(file(id + ".RTI").find("STAT"), std::string::npos);
            ASSERT_EQ(file(id + ".RTI").find("STAT 3"), std::string::npos) << file(id + ".ERF");
            std::map<std::string, std::string> now = Results_Of(dir);
            ASSERT_FALSE(now.empty());
            ASSERT_TRUE(now.count(id + "XX.ERG")) << c.example;
            if (cpus == 1) {
                first = now;
                continue;
            }
            Expect_Same_Files(first, now,
                              std::string("in ") + c.example +
                                  " on four processors, VEMOMEM " + memory);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Examples, Threads,
    ::testing::Values(Case{"square", "QUAD", ""}, Case{"beam", "BALK", ""},
                      Case{"wall", "WAND", ""}, Case{"folded", "FALT", ""},
                      Case{"nwgerber", "NWGB", ""}, Case{"crackstrip", "STRP", "2"}),
    [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.example); });

// The calculation in dir on one processor and on four (in memory): the files it hands on agree
// byte for byte, the status files name no failure.
void Expect_Same_On_One_And_Four(const fetest::Component_Folder& f, const std::string& id,
                                 const std::vector<std::string>& args) {
    std::map<std::string, std::string> first;
    for (int cpus : {1, 4}) {
        ASSERT_EQ(Run_On(cpus, "256", f.dir, "uvaldy3d", args), 0) << f.file(id + ".ERF");
        ASSERT_NE(f.file(id + ".RTI").find("STAT 1"), std::string::npos) << f.file(id + ".ERF");
        std::map<std::string, std::string> now = Results_Of(f.dir);
        ASSERT_TRUE(now.count(id + "XX.ERG"));
        if (cpus == 1) {
            first = now;
            continue;
        }
        Expect_Same_Files(first, now, "on four processors");
    }
}

using ThreadsOnAreaElements = fetest::Component_Folder;

// Plates (three freedoms) and shells (six) on elastic bedding, with a temperature difference,
// an area load and a point load in three load cases: the element forces formed ahead on the
// worker threads carry their temperature parts, and the bedding forces of the equilibrium
// table and of the node means are taken from the same displacements, on one processor as on
// four.
TEST_F(ThreadsOnAreaElements, BeddedPlatesAndShellsUnderTemperatureWriteTheSameResults) {
    const double a = 4, E = 3e7, nu = 0.2, t = 0.2, alpha = 1e-5, k = 20000, q = -5, P = -10;
    const int n = 16;
    for (const int ndof : {3, 6}) {
        SCOPED_TRACE(ndof);
        fetest::Model m;
        m.ndof = ndof;
        fetest::Rectangle_Mesh(m, ndof == 3 ? 2 : 4, a, a, n, n, E, nu, t, alpha);
        for (auto& e : m.elements)
            e.R[4] = k;
        for (const auto& nd : m.nodes) {
            const bool edge = nd.x == 0 || nd.y == 0 || std::fabs(nd.x - a) < 1e-9 ||
                              std::fabs(nd.y - a) < 1e-9;
            const double ux = nd.id == 1 ? -1 : 0, uy = nd.id == 1 || nd.id == n + 1 ? -1 : 0;
            if (!edge) continue;
            if (ndof == 3)
                m.supports.push_back({nd.id, {-1, 0, 0, 0, 0, 0}});
            else
                m.supports.push_back({nd.id, {ux, uy, -1, 0, 0, 0}});
        }
        const int centre_element = (n / 2 - 1) * n + n / 2;
        m.load(1, -1, 1, 1, {0, 0, q, 0, 0, q, 0, 0, q, 0, 0, q});
        m.load(1, -1, 2, 2, {0, 20});
        if (ndof == 3)
            m.load(0, centre_element, 3, 4, {a / 2, a / 2, 0, 0, P, 0, 0});
        else
            m.load(0, centre_element, 3, 4, {a / 2, a / 2, 0, 0, P, 0, 0, 0, 0});
        m.sums = {{0, 0, q * a * a}, {0, 0, 0}, {0, 0, P}};
        fetest::spit(dir + "/ABCDXXUV.000", m.text());
        Expect_Same_On_One_And_Four(*this, "ABCD", {"ABCDXXUV.000"});
    }
}

// Element loads over the group of all elements in three load cases on plates, walls and shells:
// an area load, the self weight and a point load inside one element, given on the group, so
// that every other element says that the point is not on it (-2125). The loads of the first two
// cases are computed ahead for a pass of several cases, and every load vector is formed ahead
// on the worker threads, the elements with a message left to the load loop. One processor and
// four write the same files and the same messages.
struct Group_Loads {
    const char* system;
    int ndof, kind; // freedoms per node, element kind
    std::vector<double> area, weight, point;
    std::vector<std::array<double, 3>> sums; // q a^2, g t a^2 and the point load
};

struct ThreadsOnGroupLoads : fetest::Component_Folder,
                             ::testing::WithParamInterface<Group_Loads> {};

TEST_P(ThreadsOnGroupLoads, OneAndFourProcessorsWriteTheSameResultsAndMessages) {
    const Group_Loads c = GetParam();
    const double a = 4;
    const int n = 24;
    fetest::Model m;
    m.ndof = c.ndof;
    fetest::Rectangle_Mesh(m, c.kind, a, a, n, n, 3e7, 0.2, 0.2, 1e-5);
    for (const auto& nd : m.nodes) {
        const bool edge = nd.x == 0 || nd.y == 0 || std::fabs(nd.x - a) < 1e-9 ||
                          std::fabs(nd.y - a) < 1e-9;
        if (c.ndof == 2 && nd.y == 0) m.supports.push_back({nd.id, {-1, -1, 0, 0, 0, 0}});
        if (c.ndof == 3 && edge) m.supports.push_back({nd.id, {-1, 0, 0, 0, 0, 0}});
        if (c.ndof == 6 && edge) m.supports.push_back({nd.id, {-1, -1, -1, 0, 0, 0}});
    }
    m.load(1, -1, 1, 1, c.area);
    m.load(1, -1, 2, 5, c.weight);
    m.load(1, -1, 3, 4, c.point);
    m.sums = c.sums;
    fetest::spit(dir + "/ABCDXXUV.000", m.text());
    std::map<std::string, std::string> first;
    std::string messages;
    for (int cpus : {1, 4}) {
        SCOPED_TRACE(cpus);
        ASSERT_EQ(Run_On(cpus, "256", dir, "uvaldy3d", {"ABCDXXUV.000"}), 0) << file("ABCD.ERF");
        // The warnings end the run with STAT 2.
        ASSERT_NE(file("ABCD.RTI").find("STAT 2"), std::string::npos) << file("ABCD.RTI");
        // The point lies inside one element: each of the other n^2 - 1 says so once.
        const std::string erf = file("ABCD.ERF");
        size_t count = 0;
        for (size_t at = erf.find("#NO-2125"); at != std::string::npos;
             at = erf.find("#NO-2125", at + 1))
            ++count;
        EXPECT_EQ(count, static_cast<size_t>(n * n - 1));
        std::map<std::string, std::string> now = Results_Of(dir);
        ASSERT_TRUE(now.count("ABCDXX.ERG"));
        if (cpus == 1) {
            first = now;
            messages = erf;
            continue;
        }
        Expect_Same_Files(first, now, "on four processors");
        EXPECT_EQ(erf, messages);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Systems, ThreadsOnGroupLoads,
    ::testing::Values(Group_Loads{"plate",
                                  3,
                                  2,
                                  {0, 0, -5, 0, 0, -5, 0, 0, -5, 0, 0, -5},
                                  {0, 0, -25, 0, 0, -25, 0, 0, -25, 0, 0, -25},
                                  {1.23, 2.71, 0, 0, -10, 0, 0},
                                  {{0, 0, -80}, {0, 0, -80}, {0, 0, -10}}},
                      Group_Loads{"wall",
                                  2,
                                  3,
                                  {1, -5, 1, -5, 1, -5, 1, -5},
                                  {0, -25},
                                  {1.23, 2.71, 10, -10},
                                  {{16, -80, 0}, {0, -80, 0}, {10, -10, 0}}},
                      Group_Loads{"shell",
                                  6,
                                  4,
                                  {0, 0, -5, 0, 0, -5, 0, 0, -5, 0, 0, -5},
                                  {0, 0, -25},
                                  {1.23, 2.71, 0, 0, -10, 0, 0, 0, 0},
                                  {{0, 0, -80}, {0, 0, -80}, {0, 0, -10}}}),
    [](const ::testing::TestParamInfo<Group_Loads>& i) { return std::string(i.param.system); });

// The calculation of QUADXXUV.000 in dir by its main routine in a child of this process, on
// the given number of worker threads and under the budget (MB): its status and the blocks of
// the system matrix (-1 when the child ended before it answered).
std::pair<int64_t, int64_t> Run_Child(const std::string& dir, int threads, const char* budget) {
    int fd[2];
    if (pipe(fd) != 0) return {-1, -1};
    const pid_t pid = fork();
    if (pid == 0) {
        close(fd[0]);
        if (chdir(dir.c_str()) != 0) _exit(127);
        setenv("VEMOMEM", budget, 1);
        Init_Memory_Pool();
        Block_Solver_Threads(threads);
        const int devnull = open("/dev/null", O_WRONLY);
        if (devnull >= 0) dup2(devnull, 1);
        static char a0[] = "uvaldy3d", a1[] = "QUADXXUV.000";
        static char* argv[] = {a0, a1, nullptr};
        const int64_t answer[2] = {FEBAHP(2, argv), FE_BAND.system_blocks};
        const ssize_t w = write(fd[1], answer, sizeof answer);
        _exit(w == static_cast<ssize_t>(sizeof answer) ? 0 : 126);
    }
    close(fd[1]);
    int64_t answer[2] = {-1, -1};
    const ssize_t r = read(fd[0], answer, sizeof answer);
    close(fd[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (r != static_cast<ssize_t>(sizeof answer)) return {-1, -1};
    return {answer[0], answer[1]};
}

using ThreadsOnTapes = fetest::Component_Folder;

// The example square plate meshed with 128 x 128 elements: under the smallest budget its
// matrix stands in more than two blocks, which go through the tapes in assembly, factorisation
// and solution; one thread and four write the same result file and layers.
TEST_F(ThreadsOnTapes, OneAndFourThreadsWriteTheSameResultsOutOfCore) {
    const std::string ex = fetest::data_dir() + "/../../../examples/square/";
    std::string uv = fetest::slurp(ex + "QUADXXUV.EIN");
    uv = fetest::replaced(uv, "1 1 1 1 0.500 1 50.00 50.00", "1 1 1 1 0.03125 1 50.00 50.00");
    uv = fetest::replaced(uv, "XYZTOL\n0.015000", "XYZTOL\n0.001563");
    fetest::spit(dir + "/QUADXXUV.EIN", uv);
    fetest::spit(dir + "/QUADXXQZ.EIN", fetest::slurp(ex + "QUADXXQZ.EIN"));
    ASSERT_EQ(fetest::Run_Program(dir, "uvalgn3d", "QUADXXUV.EIN"), 0) << file("QUAD.ERF");
    std::map<std::string, std::string> first;
    for (int threads : {1, 4}) {
        const auto [status, blocks] = Run_Child(dir, threads, "256");
        SCOPED_TRACE(threads);
        ASSERT_EQ(status, 0) << file("QUAD.ERF");
        EXPECT_NE(file("QUAD.RTI").find("\nSTAT 1\n"), std::string::npos) << file("QUAD.ERF");
        EXPECT_GE(blocks, 3);
        std::map<std::string, std::string> now = Results_Of(dir);
        ASSERT_TRUE(now.count("QUADXX.ERG"));
        if (threads == 1) {
            first = now;
            continue;
        }
        Expect_Same_Files(first, now, "on four threads");
    }
}

} // namespace
