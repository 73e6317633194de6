// scripts/defined-once on small builds made here: static libraries of a few objects, compiled
// with the suite's compiler, in the folders of a build. A name two libraries (or two objects of
// one) define strongly is listed with both places and fails the check, C and C++ functions and
// data alike; inline functions, template instances, inline variables, a weak definition beside
// a strong one, local helpers and overloads pass. A folder without libraries is no pass.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Object {
    std::string name, source; // name without ".cpp"
};
struct Library {
    std::string folder, name; // the archive folder/lib<name>.a
    std::vector<Object> objects;
};

struct Check {
    int status = -1;
    std::string out;
    // Each listed name with its places, as the script prints them.
    std::map<std::string, std::set<std::string>> listed;
};

std::string Read(const fs::path& file) {
    std::ifstream in(file);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

int Shell(const std::string& command) {
    const int raw = std::system(command.c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

class DefinedOnce : public ::testing::Test {
  protected:
    fs::path build;
    void SetUp() override {
        build = fs::path(testing::TempDir()) /
                ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(build);
        fs::create_directories(build);
    }

    // Compiles each object and puts it into its library's archive.
    void Make(const std::vector<Library>& libraries) {
        for (const Library& l : libraries) {
            const fs::path dir = build / l.folder;
            fs::create_directories(dir / "CMakeFiles");
            std::string members;
            for (const Object& o : l.objects) {
                const fs::path src = dir / "CMakeFiles" / (o.name + ".cpp");
                std::ofstream(src) << o.source;
                const fs::path obj = dir / "CMakeFiles" / (o.name + ".cpp.o");
                ASSERT_EQ(Shell(std::string(SUITE_CXX_COMPILER) + " -std=c++20 -O0 -c " + src.string() +
                              " -o " + obj.string()),
                          0)
                    << o.source;
                members += " " + obj.string();
            }
            const fs::path archive = dir / ("lib" + l.name + ".a");
            ASSERT_EQ(Shell(std::string(SUITE_AR) + " qc " + archive.string() + members), 0);
        }
    }

    Check Run_Check() {
        Check c;
        const fs::path log = build.parent_path() / (build.filename().string() + ".log");
        c.status = Shell(std::string(SUITE_SOURCE_DIR) + "/scripts/defined-once " + build.string() + " > " +
                       log.string() + " 2>&1");
        c.out = Read(log);
        std::istringstream lines(c.out);
        std::string line, name;
        while (std::getline(lines, line)) {
            if (line.rfind("    ", 0) == 0)
                c.listed[name].insert(line.substr(4));
            else if (!line.empty() && line.rfind("defined-once:", 0) != 0)
                name = line, c.listed[name];
        }
        return c;
    }
};

TEST_F(DefinedOnce, StrongDefinitionsInTwoLibrariesAreListedWithTheirPlacesAndFail) {
    Make({{"gen", "gen",
           {{"num",
             "extern \"C\" float DOT_STRIDED(const float* x, int n) { return n ? x[0] : 0; }\n"
             "int Count_Points() { return 1; }\n"
             "int shared_counter = 1;\n"
             "extern const int shared_limits[2] = {1, 2};\n"
             "int gen_only() { return 2; }\n"}}},
          {"dy", "dy",
           {{"kern",
             "extern \"C\" double DOT_STRIDED(const double* x, const int* n) { return *n ? x[0] : 0; }\n"
             "int Count_Points() { return 2; }\n"
             "int shared_counter;\n"
             "extern const int shared_limits[2] = {3, 4};\n"
             "int dy_only() { return 3; }\n"}}}});
    const Check c = Run_Check();
    EXPECT_EQ(c.status, 1) << c.out;
    const std::set<std::string> both{"gen/libgen.a(num.cpp.o)", "dy/libdy.a(kern.cpp.o)"};
    const std::map<std::string, std::set<std::string>> want{{"DOT_STRIDED", both},
                                                            {"Count_Points()", both},
                                                            {"shared_counter", both},
                                                            {"shared_limits", both}};
    EXPECT_EQ(c.listed, want) << c.out;
    EXPECT_NE(c.out.find("defined-once: 4 external names are defined more than once in the 2 static "
                         "libraries of"),
              std::string::npos)
        << c.out;
}

TEST_F(DefinedOnce, TwoObjectsOfOneLibraryDefiningOneNameFail) {
    Make({{"view", "view",
           {{"zoom", "void Show_Max_Zoom_Message() {}\n"},
            {"frame", "void Show_Max_Zoom_Message() {}\nvoid Frame() {}\n"}}}});
    const Check c = Run_Check();
    EXPECT_EQ(c.status, 1) << c.out;
    const std::map<std::string, std::set<std::string>> want{
        {"Show_Max_Zoom_Message()", {"view/libview.a(zoom.cpp.o)", "view/libview.a(frame.cpp.o)"}}};
    EXPECT_EQ(c.listed, want) << c.out;
}

TEST_F(DefinedOnce, NamesTheLinkerMergesOrKeepsApartPass) {
    // Both libraries: the same inline function, template instance and inline variable (weak or
    // unique), a local helper of the same name, an overload of one name with other parameters,
    // and one name defined weak in the first library and strong in the second.
    const std::string common = "template <class T> T Twice(T x) { return x + x; }\n"
                               "inline int Inline_Routine(int x) { return x + 1; }\n"
                               "struct Counter { static inline int count = 0; };\n"
                               "static int Local_Routine(int x) { return x * 3; }\n";
    Make({{"kw", "kw",
           {{"a", common + "int Use_A(int x) { return Twice(x) + Inline_Routine(x) + Local_Routine(x)"
                           " + ++Counter::count; }\n"
                           "int Overload(int x) { return x; }\n"
                           "__attribute__((weak)) int Replaceable(int x) { return x; }\n"}}},
          {"tlx", "tlx",
           {{"b", common + "int Use_B(int x) { return Twice(x) + Inline_Routine(x) + Local_Routine(x)"
                           " + ++Counter::count; }\n"
                           "int Overload(double x) { return int(x); }\n"
                           "int Replaceable(int x) { return 2 * x; }\n"}}}});
    const Check c = Run_Check();
    EXPECT_EQ(c.status, 0) << c.out;
    EXPECT_TRUE(c.listed.empty()) << c.out;
    EXPECT_NE(c.out.find("defined-once: every external name of the 2 static libraries of"), std::string::npos)
        << c.out;
}

TEST_F(DefinedOnce, AFolderWithoutLibrariesIsNoPass) {
    const Check c = Run_Check();
    EXPECT_EQ(c.status, 2) << c.out;
    EXPECT_NE(c.out.find("no static library"), std::string::npos) << c.out;
    build /= "missing";
    const Check m = Run_Check();
    EXPECT_EQ(m.status, 2) << m.out;
    EXPECT_NE(m.out.find("no build folder"), std::string::npos) << m.out;
}

} // namespace
