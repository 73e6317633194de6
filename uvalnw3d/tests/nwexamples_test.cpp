// Every example component through the chain as the engineer runs it (mesh generator, FE
// calculation, design module when the input holds verifications, and the second passes of a
// cracked-state run), its print lists rendered to PDF and read back: no two numbers of a list
// run into each other, and the position overview of every example is a two-dimensional picture.
#include "design_run.h"

#include "../../itools/tests/oli_capture.h"

#include "vemogrft/doc.h"
#include "vemogrft/pdf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// One example's component folder after the chain.
struct Component {
    std::string name, id, dir;
};

class ExampleLists : public ::testing::Test {
  protected:
    static std::string root_;
    static std::vector<Component> components_;

    static void SetUpTestSuite() {
        setenv("VEMOMEM", "256", 1);
        char t[] = "/tmp/uvnwexamplesXXXXXX";
        root_ = mkdtemp(t);
        std::vector<fs::path> examples;
        for (const auto& e : fs::directory_iterator(designtest::top() + "/examples"))
            if (e.is_directory()) examples.push_back(e.path());
        std::sort(examples.begin(), examples.end());
        for (const fs::path& ex : examples) {
            std::string id;
            for (const auto& f : fs::directory_iterator(ex)) {
                const std::string n = f.path().filename().string();
                if (n.size() == 12 && n.substr(4) == "XXUV.EIN") id = n.substr(0, 4);
            }
            if (id.empty()) continue; // the installation data, no component
            Component c{ex.filename().string(), id, root_ + "/" + ex.filename().string()};
            fs::create_directory(c.dir);
            for (const auto& f : fs::directory_iterator(ex)) fs::copy_file(f.path(), c.dir + "/" + f.path().filename().string());
            Run_Chain(c);
            components_.push_back(c);
        }
    }
    static void TearDownTestSuite() {
        fs::remove_all(root_);
        components_.clear();
    }

    // The chain of the component; a cracked-state run (NIT code of "ALLG" 100 or more) goes on
    // with the calculation's and the design's second passes.
    static void Run_Chain(const Component& c) {
        if (fetest::Run_Program(c.dir, "uvalgn3d", c.id + "XXUV.EIN") != 0) return;
        const std::string system = fetest::slurp(c.dir + "/" + c.id + "XXUV.000");
        if (system.empty() || fetest::Run_Program(c.dir, "uvaldy3d", c.id + "XXUV.000") != 0) return;
        if (fetest::slurp(c.dir + "/" + c.id + "XXUV.EIN").find("#NACHWEISE") == std::string::npos) return;
        designtest::run(c.dir, {c.id + "XXUV.000"});
        const size_t allg = system.find("\nALLG");
        const size_t values = allg == std::string::npos ? allg : system.find('\n', system.find('\n', allg + 1) + 1);
        const int nit = values == std::string::npos ? 0 : std::atoi(system.c_str() + values + 1);
        if (nit % 1000 < 100) return;
        fetest::Run_Program(c.dir, "uvaldy3d", std::vector<std::string>{c.id + "XXUV.000", "2"});
        designtest::run(c.dir, {c.id + "XXUV.000", "2"});
    }

    static std::vector<std::string> Lists(const Component& c) {
        std::vector<std::string> lists;
        for (const auto& f : fs::directory_iterator(c.dir))
            if (f.path().extension() == ".OLI") lists.push_back(f.path().string());
        std::sort(lists.begin(), lists.end());
        return lists;
    }
};

std::string ExampleLists::root_;
std::vector<Component> ExampleLists::components_;

// Where numbers of a rendered line run into each other: the widest fields of the lists are the
// point numbers (five digits) and the steel modulus (six digits before its decimal point), so a
// run of more digits, a whole number of six digits, or a word that runs into a number of four
// digits or more ("von60001") is two fields that touch. The beams' moments of inertia are whole
// cm4 of up to six digits: the text reader gives each cell of their column a line of its own
// under the unit "cm4" (Moment_Cell).
std::string Touching(const std::string& line) {
    for (size_t i = 0; i < line.size();) {
        if (!std::isdigit(static_cast<unsigned char>(line[i]))) {
            ++i;
            continue;
        }
        size_t j = i;
        while (j < line.size() && std::isdigit(static_cast<unsigned char>(line[j]))) ++j;
        const size_t n = j - i;
        const bool decimal = (j < line.size() && line[j] == '.') || (i > 0 && line[i - 1] == '.');
        const bool word = i > 0 && std::isalpha(static_cast<unsigned char>(line[i - 1]));
        if (n > 6 || (n > 5 && !decimal) || (word && n >= 4)) return line.substr(i > 8 ? i - 8 : 0, n + 16);
        i = j;
    }
    return "";
}

// Whether a line is a cell of a column of moments of inertia: all digits, at most six, in the
// lines that follow the unit "cm4" up to an empty line (the state carried in "column").
bool Moment_Cell(const std::string& line, bool& column) {
    if (line == "cm4") column = true;
    if (line.empty()) column = false;
    return column && !line.empty() && line.size() <= 6 &&
           line.find_first_not_of("0123456789") == std::string::npos;
}

// Whether a line of the text reader is one whole number of six digits that the list itself
// writes as a field of its own, between blanks: a cell of a table row that the reader gave a
// line of its own (the cells of a row continued on the next page come so).
bool Field_Of_The_List(const std::string& line, const std::string& source) {
    if (line.size() != 6 || line.find_first_not_of("0123456789") != std::string::npos) return false;
    for (size_t at = source.find(line); at != std::string::npos; at = source.find(line, at + 1)) {
        const char before = at > 0 ? source[at - 1] : '\n', after = at + 6 < source.size() ? source[at + 6] : '\n';
        if (before == ' ' && (after == ' ' || after == '\n')) return true;
    }
    return false;
}

TEST(ExampleListRules, TouchingNumbersAreFoundAndFieldsApartAreNot) {
    const struct {
        const char* line;
        bool touching;
    } cases[] = {
        {"3 60001 60002 -- -- fest", false},   {"36000160002 -- --", true},
        {"Gerade von 60001 nach 60002", false}, {"Gerade von60001 nach60002", true},
        {"Es = 200000.0 MN/m2", false},         {"10 360031 -- fest", true},
        {"B500A, C30/37, EN 1992-1-1", false},  {"0.30E+08 0.13E+08 -5.00", false},
        {"1760022 3", true},                    {"a s1o = 12.34 cm2/m", false},
    };
    for (const auto& c : cases) EXPECT_EQ(!Touching(c.line).empty(), c.touching) << c.line;
    // A column of moments under its unit: its cells are values; a seven-digit cell is not one,
    // nor a six-digit number after the column's end.
    bool column = false;
    const struct {
        const char* line;
        bool cell;
    } column_lines[] = {{"Im", false}, {"cm4", false}, {"540000", true}, {"1600000", false},
                        {"", false},   {"540000", false}};
    for (const auto& c : column_lines) EXPECT_EQ(Moment_Cell(c.line, column), c.cell) << c.line;
    // A six-digit line that the list writes between blanks is its own field; two numbers that
    // touch on the page are not one field of the list.
    const struct {
        const char* line;
        const char* source;
        bool field;
    } fields[] = {{"312500", " 18  30000  279450  312500\n", true},
                  {"279450", " 18  30000  279450  312500\n", true},
                  {"123456", " 1  123 456\n", false},
                  {"312500", " 18  30000  279450312500\n", false},
                  {"1234567", " 1234567\n", false}};
    for (const auto& c : fields) EXPECT_EQ(Field_Of_The_List(c.line, c.source), c.field) << c.line;
}

// Every list of every example rendered to PDF: read back line by line, no two numbers touch.
TEST_F(ExampleLists, NoTwoNumbersTouchInAnyListOfTheExamples) {
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) GTEST_SKIP() << "pdftotext missing";
    ASSERT_GE(components_.size(), 10u);
    int lists = 0;
    for (const Component& c : components_) {
        for (const std::string& oli : Lists(c)) {
            SCOPED_TRACE(oli);
            const std::string pdf = oli.substr(0, oli.size() - 4) + ".pdf";
            grft::Render_Report rep;
            ASSERT_TRUE(grft::Render_Oli_File(oli, pdf, &rep));
            ++lists;
            const std::string text = Shell_Output("pdftotext '" + pdf + "' -");
            ASSERT_FALSE(text.empty());
            const std::string source = fetest::slurp(oli);
            size_t from = 0;
            int reported = 0;
            bool moments = false;
            while (from < text.size() && reported < 5) {
                size_t to = text.find('\n', from);
                if (to == std::string::npos) to = text.size();
                const std::string line = text.substr(from, to - from);
                const std::string at =
                    Moment_Cell(line, moments) || Field_Of_The_List(line, source) ? "" : Touching(line);
                if (!at.empty()) {
                    ADD_FAILURE() << c.name << ": \"" << at << "\"";
                    ++reported;
                }
                from = to + 1;
            }
        }
    }
    // Every example writes its system and net lists; the designed ones their design list too.
    EXPECT_GE(lists, 2 * int(components_.size()) + 2);
}

// The general data of every example's system list name its calculation mode; the cracked-state
// strip's is the calculation in state II.
TEST_F(ExampleLists, TheSystemListOfEveryExampleNamesItsCalculationMode) {
    ASSERT_GE(components_.size(), 10u);
    for (const Component& c : components_) {
        SCOPED_TRACE(c.name);
        const std::string sys = fetest::slurp(c.dir + "/" + c.id + "_SYS.OLI");
        ASSERT_FALSE(sys.empty());
        EXPECT_EQ(sys.find("Unbekannter Rechenmodus"), std::string::npos);
        if (c.name == "crackstrip" || c.name == "crackplate") {
            EXPECT_NE(sys.find("\n Berechnung nach Zustand II\n"), std::string::npos);
        }
    }
}

// The overview of the positions in the system list ("#SHOWPOS") of every example: projected with
// the view of its class (a plate from above, a wall from the front, a folded plate obliquely),
// its window spans both directions, the smaller at least a twentieth of the larger.
TEST_F(ExampleLists, ThePositionOverviewOfEveryExampleSpansTwoDimensions) {
    ASSERT_GE(components_.size(), 10u);
    for (const Component& c : components_) {
        SCOPED_TRACE(c.name);
        grft::Document doc;
        grft::Parse_Oli_File(c.dir + "/" + c.id + "_SYS.OLI", doc);
        const grft::Block* overview = nullptr;
        for (const grft::Block& b : doc.blocks)
            if (b.kind == grft::BlockKind::Net && b.mode == grft::kNetPositions) overview = &b;
        ASSERT_NE(overview, nullptr);
        ASSERT_FALSE(overview->net_shapes.empty());
        // The extent of what the overview draws.
        double x1 = 1e300, x2 = -1e300, y1 = 1e300, y2 = -1e300;
        for (const grft::NetShape& s : overview->net_shapes)
            for (size_t k = 0; k + 1 < s.xy.size(); k += 2) {
                x1 = std::min(x1, s.xy[k]), x2 = std::max(x2, s.xy[k]);
                y1 = std::min(y1, s.xy[k + 1]), y2 = std::max(y2, s.xy[k + 1]);
            }
        const double w = x2 - x1, h = y2 - y1;
        EXPECT_GT(std::min(w, h), 0.05 * std::max(w, h)) << w << " x " << h;
        // The window of the block head is that extent.
        EXPECT_NEAR(overview->net_window[1] - overview->net_window[0], w, 1e-3 * std::max(w, h));
        EXPECT_NEAR(overview->net_window[3] - overview->net_window[2], h, 1e-3 * std::max(w, h));
    }
}

} // namespace
