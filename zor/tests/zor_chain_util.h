// Helpers of zor's tests on the chain's own files: an example run through scripts/run-example
// with an application number, the tables of a print list, the calculation's result file
// <id>XX.ERG and the sums of its table file <id>dy3d.tmp, and pdftotext of a rendered list.
#pragma once

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "zor/tests/zor_test_util.h"

namespace zor_chain {

namespace fs = std::filesystem;

// The example (a name under examples/ or a folder) through scripts/run-example with the
// application number; the component folder, removed when the test process ends.
inline fs::path Run_Example(const std::string& tag, const std::string& example, int application) {
    const fs::path root = fs::path(testing::TempDir()) / (tag + "_" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    const fs::path dir = root / "c";
    const std::string command = "VEMO_APPNR=" + std::to_string(application) +
                                " RUN_EXAMPLE_NO_BUILD=1 RUN_EXAMPLE_BUILD=" + SUITE_BINARY_DIR +
                                " RUN_EXAMPLE_DIR=" + dir.string() + " " + SUITE_SOURCE_DIR +
                                "/scripts/run-example " + example + " > " + (root / "run.log").string() +
                                " 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << Zor_Read(root / "run.log");
    static std::vector<fs::path> roots;
    static const pid_t creator = getpid();
    if (roots.empty())
        std::atexit([] {
            if (getpid() == creator)
                for (const fs::path& r : roots) fs::remove_all(r);
        });
    roots.push_back(root);
    return dir;
}

// One "#SHOWTABLE" block of a print list: its lines that are not rows of numbers (title,
// column heads, object captions, with the table writer's marks stripped) and its rows, each
// with the caption of the object it follows.
struct Table {
    std::vector<std::string> heads;
    std::vector<std::vector<double>> rows;
    std::vector<std::string> objectOf;
};
inline std::string Unmarked(const std::string& line) {
    std::string clean;
    for (size_t i = 0; i < line.size(); ++i) {
        if (static_cast<unsigned char>(line[i]) == 0xCE) {  // a mark: the byte and its letter
            ++i;
            continue;
        }
        clean += line[i];
    }
    return clean;
}
inline std::vector<Table> Tables_Of(const std::string& list) {
    std::vector<Table> out;
    std::istringstream in(list);
    std::string line, object;
    Table* t = nullptr;
    while (std::getline(in, line)) {
        if (line == "#SHOWTABLE") {
            out.emplace_back();
            t = &out.back();
            object.clear();
            continue;
        }
        if (!t) continue;
        if (line.rfind("#END", 0) == 0) {
            t = nullptr;
            continue;
        }
        const std::string clean = Unmarked(line);
        std::istringstream words(clean);
        std::vector<double> v;
        std::string w;
        bool numbers = true;
        while (words >> w) {
            // A value the table leaves out ("------") counts as none.
            if (w.size() >= 2 && w.find_first_not_of('-') == std::string::npos) {
                v.push_back(NAN);
                continue;
            }
            char* end = nullptr;
            const double x = std::strtod(w.c_str(), &end);
            if (!end || *end) {
                numbers = false;
                break;
            }
            v.push_back(x);
        }
        // The writer's three head lines are numbers too: the first rows come after the title.
        if (numbers && !v.empty() && t->heads.size() >= 2) {
            t->rows.push_back(v);
            t->objectOf.push_back(object);
        } else if (!numbers) {
            t->heads.push_back(clean);
            if (clean.find("R0xf00}") != std::string::npos) object = clean;
        }
    }
    return out;
}

// The first table of the title whose lines hold the text (any with an empty text).
inline const Table* Find_Table(const std::vector<Table>& tables, const std::string& title,
                               const std::string& text = "") {
    for (const Table& t : tables) {
        bool titled = false, holds = text.empty();
        for (const std::string& h : t.heads) {
            titled = titled || h == " " + title;
            holds = holds || h.find(text) != std::string::npos;
        }
        if (titled && holds) return &t;
    }
    return nullptr;
}

// The first row whose columns i and j are (a, b).
inline const std::vector<double>* Row_At(const Table& t, size_t i, double a, size_t j, double b) {
    for (const auto& r : t.rows)
        if (r.size() > std::max(i, j) && std::fabs(r[i] - a) < 1e-3 && std::fabs(r[j] - b) < 1e-3) return &r;
    return nullptr;
}

// The calculation's result file <id>XX.ERG: records of W reals; per node a head record
// (x word 1, y word 2, z word 14) and A slot records, then per element a head record and its
// slots.
struct Erg {
    std::string bytes;
    long W = 0, A = 0, nodes = 0;
    explicit Erg(const fs::path& p) : bytes(Zor_Read(p)) {
        if (bytes.size() < 44) return;
        float w[11];
        std::memcpy(w, bytes.data(), sizeof w);
        W = long(w[10]), A = long(w[6]), nodes = long(w[8]);
    }
    double word(long rec, long k) const {
        float v = 0;
        const size_t at = size_t((rec - 1) * 4 * W + 4 * k);
        if (rec >= 1 && at + 4 <= bytes.size()) std::memcpy(&v, bytes.data() + at, 4);
        return double(v);
    }
    // Word k of load case 1 at the node (x, y, z); NaN without such a node.
    double at(double x, double y, double z, long k) const {
        for (long e = 1; e <= nodes; ++e) {
            const long head = (A + 1) * (e - 1) + 1;
            if (std::fabs(word(head, 1) - x) < 1e-4 && std::fabs(word(head, 2) - y) < 1e-4 &&
                std::fabs(word(head, 14) - z) < 1e-4)
                return word(head + 1, k);
        }
        return NAN;
    }
};

// A sum line of the calculation's table file ("Summe der Belastung", "Summe der Lagerkr"):
// its X, Y and Z values.
inline bool Sum_Of(const fs::path& tmp, const std::string& head, double v[3]) {
    const std::string t = Zor_Read(tmp);
    const size_t at = t.find(head);
    if (at == std::string::npos) return false;
    const size_t colon = t.find(':', at);
    return colon != std::string::npos && std::sscanf(t.c_str() + colon + 1, "%lf %lf %lf", &v[0], &v[1], &v[2]) == 3;
}

// The tables of a rendered print list (its text as pdftotext -layout gives it) titled `title` for
// the object `object` ("Stab 3", "Stab 1: Unterzug"), in the order they stand: each its rows of
// numbers (the object's number, the node's, s and the values) after the object's line, which
// follows the title or its column heads, up to its range rows, over page breaks (a value the table
// leaves out, "------", as NaN).
inline std::vector<std::vector<std::vector<double>>> Page_Tables(const std::string& text, const std::string& title,
                                                                 const std::string& object) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) {
        // A page starts with a form feed.
        const size_t a = l.find_first_not_of(" \f"), b = l.find_last_not_of(' ');
        lines.push_back(a == std::string::npos ? "" : l.substr(a, b - a + 1));
    }
    std::vector<std::vector<std::vector<double>>> tables;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] != title) continue;
        size_t k = i + 1;
        while (k < lines.size() && k <= i + 3 && lines[k] != object) ++k;
        if (k >= lines.size() || lines[k] != object) continue;
        std::vector<std::vector<double>> rows;
        for (++k; k < lines.size() && lines[k].rfind("Min", 0) != 0; ++k) {
            std::istringstream words(lines[k]);
            std::vector<double> row;
            bool numbers = true;
            for (std::string w; words >> w;) {
                if (w.size() >= 2 && w.find_first_not_of('-') == std::string::npos) {
                    row.push_back(NAN);
                    continue;
                }
                char* end = nullptr;
                const double v = std::strtod(w.c_str(), &end);
                if (!end || *end) numbers = false;
                row.push_back(v);
            }
            if (numbers && row.size() >= 4) rows.push_back(row);
        }
        tables.push_back(rows);
    }
    return tables;
}

// The text of a rendered print list (pdftotext), empty when it does not convert.
inline std::string Pdf_Text(const fs::path& pdf) {
    const fs::path txt = pdf.string() + ".txt";
    if (std::system(("pdftotext -layout " + pdf.string() + " " + txt.string()).c_str()) != 0) return "";
    return Zor_Read(txt);
}

// A value as the tables print it (three decimals).
inline std::string Printed(double v) {
    char s[32];
    std::snprintf(s, sizeof s, "%.3f", v);
    return s;
}

}  // namespace zor_chain
