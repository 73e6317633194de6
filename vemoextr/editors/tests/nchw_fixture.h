// Test helpers of the verification editor: fixture files beside the tests and the type table
// loaded from the fixture definition file.
#pragma once

#include "vemoextr/editors/einwedit.h"
#include "vemoextr/editors/nchwdef.h"

#include "qrnlib/tests/stream_util.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace nchwtest {

inline std::string Data(const char* name) {
    return testutil::Read_File(
        std::string(SUITE_SOURCE_DIR "/vemoextr/tests/data/") + name);
}

// The fixture's type table, marked loaded so that no file of the data folder is read.
inline int Load_Types() {
    FILE* f = testutil::Stream_Of(Data("nachweis.def"));
    int n = Read_Nachweis_Def_Types(f);
    std::fclose(f);
    Nchw_Types().loaded = 1;
    return n;
}

// A dialog-script event that waits until the dialog for a new verification is shown, however
// long the program takes to open it: the events after the button follow it.
inline const std::string kNewVerificationShown = "sheet einen neuen Nachweis hinzuf\x81gen\n";

// The bytes a writer puts into a fresh stream.
template <class Writer> std::string Written(Writer write) {
    FILE* f = std::tmpfile();
    write(f);
    std::string s = testutil::All_Of(f);
    std::fclose(f);
    return s;
}

// A reader's answer on a stream of the given bytes.
template <class Reader> int Read_From(const std::string& bytes, Reader read) {
    FILE* f = testutil::Stream_Of(bytes);
    int r = read(f);
    std::fclose(f);
    return r;
}

// Actions of the editor by (number, kind, sub-kind), each with one load case of its number,
// and the load tables built from them.
inline void Actions(const std::vector<std::array<int, 3>>& list) {
    for (const auto& a : list) {
        EditorEinwirkung* e = Einw_New_Einwirkung();
        e->id = e->number = a[0];
        e->kind = a[1];
        e->subkind = a[2];
        e->fatigue = 0;
        EditorLastfall* l = Einw_New_Lastfall();
        l->id = l->number = a[0];
        l->action = e;
    }
    Einw_Transfer_Model(0);
}

// The EN 1990 numbers of a set file's "#EC0" block as the file holds them: 4 x 7 pairs (gamma
// sup and inf of the seven action kinds in the persistent, accidental, seismic and
// serviceability situations), then 12 triples (psi 0, 1 and 2 of the categories).
struct Ec0_Text {
    double gamma[28][2];
    double psi[12][3];
};
inline Ec0_Text Ec0_Of(const std::string& set_file) {
    Ec0_Text r{};
    const size_t at = set_file.find("#EC0\n");
    EXPECT_NE(at, std::string::npos);
    if (at == std::string::npos) return r;
    std::istringstream in(set_file.substr(at + 5));
    for (auto& g : r.gamma) in >> g[0] >> g[1];
    for (auto& p : r.psi) in >> p[0] >> p[1] >> p[2];
    EXPECT_TRUE(in);
    return r;
}

// DATA with the installed German annex and DRAM with a user's set "Psi-Probe" that is the
// German one but for psi 0 of one category (0 "Wohn-, Büroräume" to 11); both variables point
// there while the folders live.
struct Annex_Folders {
    std::string german, probe;
    Annex_Folders(const std::string& root, int category, double psi0) {
        namespace fs = std::filesystem;
        fs::create_directories(fs::path(root) / "DATA" / "NAD");
        fs::create_directories(fs::path(root) / "DRAM" / "NADS");
        german = testutil::Read_File(SUITE_SOURCE_DIR "/examples/DATA/NAD/Deutschland.NAD");
        probe = german;
        const std::string head = " 18 \xae" "Deutschland\xaf 0\n";
        size_t at = probe.find(head);
        EXPECT_NE(at, std::string::npos);
        if (at != std::string::npos) probe.replace(at, head.size(), " 20 \xae" "Psi-Probe\xaf 0\n");
        // The triple of the category: the line after 28 pairs and the category's triples.
        at = probe.find("#EC0\n");
        EXPECT_NE(at, std::string::npos);
        at += 5;
        for (int line = 0; line < 28 + category && at != std::string::npos; ++line) at = probe.find('\n', at) + 1;
        char first[16];
        std::snprintf(first, sizeof first, " %.2f", psi0);
        probe.replace(at, 5, first);
        std::ofstream(fs::path(root) / "DATA" / "NAD" / "Deutschland.NAD", std::ios::binary) << german;
        std::ofstream(fs::path(root) / "DRAM" / "NADS" / "1.NAD", std::ios::binary) << probe;
        ::setenv("DATA", (fs::path(root) / "DATA").c_str(), 1);
        ::setenv("DRAM", (fs::path(root) / "DRAM").c_str(), 1);
    }
    ~Annex_Folders() {
        ::unsetenv("DATA");
        ::unsetenv("DRAM");
    }
};

} // namespace nchwtest
