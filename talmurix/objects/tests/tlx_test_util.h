// Helpers shared by the object library's tests.
#pragma once

#include <vector>

#include "talmurix/objects/tlx_cltn.h"

// The elements of a collection in the order of its forEach.
inline std::vector<Element> Elements_Of(const CltnBase& c) {
    std::vector<Element> v;
    c.forEach(
        [](Element e, void* d) {
            static_cast<std::vector<Element>*>(d)->push_back(e);
            return true;
        },
        &v);
    return v;
}

#include <random>
#include <string>

// A copy of the text with a few random byte changes: replaced, dropped, doubled or cut off.
inline std::string Mutated(const std::string& text, std::mt19937& rng) {
    std::string s = text;
    int edits = 1 + int(rng() % 3);
    for (int e = 0; e < edits && !s.empty(); ++e) {
        size_t at = rng() % s.size();
        switch (rng() % 5) {
        case 0: s[at] = char(rng() % 256); break;
        case 1: s.erase(at, 1); break;
        case 2: s.insert(at, 1, s[at]); break;
        case 3: s.resize(at); break;
        default: s[at] = "0123456789-+ \n\xAE\xAF*#&"[rng() % 19]; break;
        }
    }
    return s;
}

#include <cstdlib>
#include <stdlib.h>
#include <unistd.h>

// An environment variable as it was when made (its value, or that it was not set) comes back
// when this goes: the tests after one that points TEMP or the log elsewhere find the test
// program's own folder again, not a shared default.
class Kept_Env {
  public:
    explicit Kept_Env(const char* name) : name_(name) {
        const char* v = std::getenv(name);
        had_ = v != nullptr;
        if (v) value_ = v;
    }
    ~Kept_Env() {
        if (had_)
            setenv(name_.c_str(), value_.c_str(), 1);
        else
            unsetenv(name_.c_str());
    }
    Kept_Env(const Kept_Env&) = delete;
    Kept_Env& operator=(const Kept_Env&) = delete;

  private:
    std::string name_, value_;
    bool had_ = false;
};

// Runs the calculation chain on an example (examples/<name>) into a fresh folder, once per test
// program; its path, empty when the chain could not run.
inline std::string Run_Example(const std::string& name) {
    static std::vector<std::pair<std::string, std::string>> done;
    for (auto& d : done)
        if (d.first == name) return d.second;
    // Under the test program's own temporary folder, so that a killed run leaves nothing.
    const char* base = std::getenv("TMPDIR");
    std::string made = std::string(base && *base ? base : "/tmp") + "/tlx_example.XXXXXX";
    char* tmpl = made.data();
    if (!mkdtemp(tmpl)) return "";
    std::string dir = std::string(tmpl) + "/c";
    std::string data = SUITE_TEST_DATA;
    std::string top = data.substr(0, data.rfind("/talmurix/"));
    std::string cmd = std::string("RUN_EXAMPLE_NO_BUILD=1 RUN_EXAMPLE_BUILD=") + SUITE_BINARY_DIR +
                      " RUN_EXAMPLE_DIR=" + dir + " " + top + "/scripts/run-example " + name +
                      " > " + tmpl + "/run.log 2>&1";
    // The folders go when the test program ends (not when a death test's child process ends,
    // which runs the same exit handlers).
    static std::string remove = "rm -rf";
    static const pid_t creator = getpid();
    if (done.empty())
        std::atexit([] {
            if (getpid() == creator) (void)!std::system(remove.c_str());
        });
    remove += std::string(" ") + tmpl;
    if (std::system(cmd.c_str()) != 0) return "";
    done.emplace_back(name, dir);
    return dir;
}

inline std::string Run_Square_Example() { return Run_Example("square"); }

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

// A whole file as text (empty when it cannot be read), and a file written from text.
inline std::string Read_Whole_File(const std::filesystem::path& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}
inline void Write_Whole_File(const std::filesystem::path& path, const std::string& text) {
    std::ofstream f(path, std::ios::binary);
    f << text;
}
// An empty folder of this test process under the test temporary folder.
inline std::filesystem::path Fresh_Test_Dir(const std::string& name) {
    std::filesystem::path d =
        std::filesystem::path(testing::TempDir()) / (name + "_" + std::to_string(getpid()));
    std::filesystem::remove_all(d);
    std::filesystem::create_directories(d);
    return d;
}

// The component folder of examples/square after the calculation chain (scripts/run-example with
// the build's programs), made in a fresh folder of the name.
inline std::filesystem::path Run_Square_Chain(const std::string& name) {
    const std::filesystem::path root = Fresh_Test_Dir(name);
    const std::filesystem::path dir = root / "c";
    const std::string command = std::string("RUN_EXAMPLE_NO_BUILD=1 RUN_EXAMPLE_BUILD=") +
                                SUITE_BINARY_DIR + " RUN_EXAMPLE_DIR=" + dir.string() + " " +
                                SUITE_TEST_DATA + "/../../../scripts/run-example square > " +
                                (root / "run.log").string() + " 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << Read_Whole_File(root / "run.log");
    return dir;
}

// The prepared copy of an example (component id stem) through the mesh generator and the FE
// calculation (Run_Example's component folder of it), then the design module there: the copy's
// folder, empty when a program failed or the design ended neither with STAT 1 nor with STAT 2 (a
// design whose points the check fails on purpose is "bedingt durchgeführt").
inline std::string Designed_Copy(const std::filesystem::path& copy, const std::string& stem) {
    const std::string c = Run_Example(copy.string());
    if (c.empty()) return "";
    const std::string command = "cd " + c + " && " + SUITE_BINARY_DIR + "/uvalnw3d/uvalnw3d " + stem +
                                "XXUV.000 > nw.log 2>&1";
    if (std::system(command.c_str()) != 0) return "";
    const std::string status = Read_Whole_File(c + "/" + stem + ".RTI");
    if (status.find("STAT 1") == std::string::npos && status.find("STAT 2") == std::string::npos) return "";
    return copy.string();
}

#include <sys/wait.h>

// The viewer program run headless on a fresh folder of the name holding a copy of a chain's
// component folder (component id, QUAD for examples/square), with the input script and the
// further environment settings given: every
// presented picture is kept in the folder, the log in its file "log"; the exit status (-1 when
// the program did not exit by itself), after at most 120 s.
struct Viewer_Run {
    int status;
    std::filesystem::path folder;
};
inline Viewer_Run Run_Viewer_On_Copy(const std::filesystem::path& chain, const std::string& name,
                                     const std::string& script, const std::string& id = "QUAD",
                                     const std::string& env = "") {
    const std::filesystem::path d = Fresh_Test_Dir(name);
    for (const auto& e : std::filesystem::directory_iterator(chain))
        if (e.is_regular_file()) std::filesystem::copy_file(e.path(), d / e.path().filename());
    Write_Whole_File(d / "script", script);
    const std::string command =
        "cd " + d.string() + " && VEMO_HEADLESS=1 VEMO_PNG_EVERY=1 VEMO_PNG_DIR=" + d.string() +
        " VEMO_LOG=" + (d / "log").string() + " VEMO_INPUT_SCRIPT=" + (d / "script").string() +
        " " + env + " timeout 120 " + SUITE_BINARY_DIR + "/talmurix/talmurix " + (d / id).string() +
        " > /dev/null 2>&1";
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, d};
}


#include <gtest/gtest.h>

#include "talmurix/objects/tlx_thing.h"

// One row of a type-test table: the class of the prototype asked, the descriptor asked for and
// whether isKindOf and castTo answer for it.
struct TypeTestCase {
    const ClassDesc* object;
    const ClassDesc* asked;
    bool answer;
};
template <size_t N>
void Expect_Type_Tests(const TypeTestCase (&cases)[N]) {
    for (const TypeTestCase& c : cases) {
        Thing* p = c.object->prototype;
        EXPECT_EQ(p->isKindOf(c.asked), c.answer) << c.object->name << " " << c.asked->name;
        EXPECT_EQ(p->castTo(c.asked) != nullptr, c.answer) << c.object->name << " " << c.asked->name;
    }
}

#include "talmurix/app/tlx_graphwin.h"
#include "talmurix/registry/tlx_quantdesc.h"
#include "talmurix/viewmodel/tlx_sellist.h"
#include "talmurix/viewmodel/tlx_viewpos.h"

// The registry's line-graphic rows carry no curves: a cut's line-graphic list (kind 3) here is
// one row with the deflection uz (quantity 52), written by the XY-plot writer; every other
// group gets the model's list. Install puts it in front of the model's group callback with the
// row's command id, remove gives the model's callback back.
struct Cut_Deflection_List {
    static inline CurveDesc Uz_Curve{52, "XY_NONE_UZ", 0, 0, 0, nullptr, 0, 0};
    static inline const CurveDesc* Uz_Curves[1] = {&Uz_Curve};
    static inline PlotQuantityDesc Uz_Plot{nullptr, -1, "XY_TEST_CUT", Uz_Curves, 1, 0, 0};
    static inline ViewSelectionListRow Uz_Row{"uz", "Durchbiegung", 1, -1, -1, nullptr, &Uz_Plot};
    static inline ViewSelectionListRow* Uz_Rows[1] = {&Uz_Row};
    static inline ViewSelectionList Uz_List{};
    static inline void* (*Model_Lists)(Geometric*, void*, void*) = nullptr;

    static void* Cut_Lists(Geometric* g, void* kind, void* b) {
        if (g && g->isKindOf(&FEViewLineCut::descriptor) && reinterpret_cast<intptr_t>(kind) == 3)
            return &Uz_List;
        return Model_Lists ? Model_Lists(g, kind, b) : nullptr;
    }
    static void install(int32_t rowId) {
        Uz_Row.id = rowId;
        Menu_List_Init_Rows(&Uz_List, "Grafiken", "", 5, 0, 0, Uz_Rows, 1);
        Model_Lists = Group_Callback_Hook;
        Group_Callback_Hook = Cut_Lists;
    }
    static void remove() { Group_Callback_Hook = Model_Lists; }
};
