// Test helpers of the national-annex modules: a temporary DATA and DRAM tree with the
// installed files of tests/data, streams over texts, the text of a written stream, and a
// program folder EXEC with application definitions.
#pragma once

#include "vemoextr/annex/nadapp.h"
#include "vemoextr/annex/nadreg.h"
#include "vemoextr/tests/textstream.h"
#include "vemogrft/pdf.h"
#include "vemowin/core.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace nadtest {

namespace fs = std::filesystem;

// DATA with NAD/ (the layout, the installed values and Deutschland.NAD) and DRAM with NADS/
// and the user values; both variables point there while the tree lives.
struct Tree {
    fs::path root, data, dram;
    Tree() {
        char pattern[] = "/tmp/nadtreeXXXXXX";
        root = ::mkdtemp(pattern);
        data = root / "DATA";
        dram = root / "DRAM";
        fs::create_directories(data / "NAD");
        fs::create_directories(dram / "NADS");
        for (const char* f : {"WUSL-Tabs.def", "WUSL-Tabs.val", "Deutschland.NAD"})
            fs::copy_file(fs::path(SUITE_TEST_DATA) / f, data / "NAD" / f);
        fs::copy_file(fs::path(SUITE_TEST_DATA) / "WUSL-NADs.def", dram / "WUSL-NADs.def");
        ::setenv("DATA", data.c_str(), 1);
        ::setenv("DRAM", dram.c_str(), 1);
    }
    ~Tree() {
        ::unsetenv("DATA");
        ::unsetenv("DRAM");
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    void write(const fs::path& path, const std::string& text) const {
        std::ofstream(path, std::ios::binary) << text;
    }
    std::string read(const fs::path& path) const {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

using textstream::stream_of;

// Everything a writer put into a fresh stream.
template <typename Writer> std::string text_of(Writer write) {
    FILE* f = std::tmpfile();
    write(f);
    std::rewind(f);
    std::string out;
    int c;
    while ((c = std::fgetc(f)) != EOF)
        out.push_back(static_cast<char>(c));
    std::fclose(f);
    return out;
}

// A program folder EXEC with application folders; EXEC and the current object's application
// number point there while it lives.
struct ExecTree {
    fs::path root;
    ExecTree() {
        char pattern[] = "/tmp/nadappXXXXXX";
        root = ::mkdtemp(pattern);
        ::setenv("EXEC", root.c_str(), 1);
        Reset_Application_Registry();
    }
    ~ExecTree() {
        ::unsetenv("EXEC");
        ::unsetenv("VEMO_APPNR");
        plat::Reset_Current_Object();
        Reset_Application_Registry();
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    void write(const std::string& folder, const std::string& name, const std::string& text) {
        fs::create_directories(root / folder);
        std::ofstream(root / folder / name, std::ios::binary) << text;
    }
    void application(int number) {
        ::setenv("VEMO_APPNR", std::to_string(number).c_str(), 1);
        plat::Reset_Current_Object();
    }
};

// Tree with the installed standard set as well, the set activated in a fresh registry.
struct StandardSetTree : Tree {
    StandardSetTree() {
        fs::copy_file(fs::path(SUITE_TEST_DATA) / "Standard.NAD", data / "NAD" / "Standard.NAD");
        Reset_NAD_Registry();
        Rebuild_NAD_Registry();
        Set_Active_NAD_Name("EC-Standardparameter");
        loaded = Activate_NAD_Set();
    }
    ~StandardSetTree() { Reset_NAD_Registry(); }
    int loaded = 0;
};

// Renders a print-list text to a PDF in the folder: the renderer's report (pages, problems).
inline grft::Render_Report render_list(const fs::path& folder, const std::string& name,
                                       const std::string& text) {
    fs::path list = folder / (name + ".LST");
    std::ofstream(list, std::ios::binary) << text;
    grft::Render_Report r;
    if (!grft::Render_Oli_File(list.string(), (folder / (name + ".pdf")).string(), &r))
        r.problems.push_back("no PDF written");
    return r;
}

} // namespace nadtest
