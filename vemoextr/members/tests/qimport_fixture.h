// Helpers of the section-import, print, drawing and photo-view tests: quoted and padded
// names, sections read from an exchange text in a work folder of their own, output captured
// from a writer, and a small I outline.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "vemoextr/members/profoutl.h"
#include "vemoextr/members/qimport.h"
#include "workfile.h"

namespace qimptest {

inline std::string Q(const std::string& s) {
    return "\xAE" + s + "\xAF";
}

inline std::string Pad(const std::string& s) {
    return (s + std::string(24, ' ')).substr(0, 24);
}

// A section read from the text written as the exchange file of the work folder.
inline QImport* Section(const std::string& text) {
    std::ofstream("0001XPRT.TMP", std::ios::binary) << text;
    QImport* q = Make_QImport();
    Fill_QImport(q);
    return q;
}

// What the writer writes into a stream.
template <class F>
std::string Captured(F write) {
    char* buffer = nullptr;
    size_t size = 0;
    FILE* f = open_memstream(&buffer, &size);
    write(f);
    std::fclose(f);
    std::string s(buffer, size);
    std::free(buffer);
    return s;
}

// An I of centre-line height 20 and flange width 10, plates 1 thick: flange nodes 0 1 2 at
// z = 0 and 3 4 5 at z = 20, the web from node 1 to node 4.
inline Profile_Outline* I_Outline() {
    Profile_Outline* o = New_Profile_Outline(6, 5);
    const double y[6] = {5, 0, -5, 5, 0, -5}, z[6] = {0, 0, 0, 20, 20, 20};
    for (int i = 0; i < 6; ++i) Set_Outline_Node(o, i, y[i], z[i]);
    const int ends[5][2] = {{0, 1}, {1, 2}, {3, 4}, {4, 5}, {1, 4}};
    for (int i = 0; i < 5; ++i) Set_Outline_Line(o, i, ends[i][0], ends[i][1], 0, 1, 1, 0, 0, 0, 0, 0, 0);
    return o;
}

// A temporary current folder with the work-file prefix "0001" and an empty section list.
class Work_Folder {
  public:
    std::string dir;
    void Enter() {
        char templ[] = "/tmp/qimportXXXXXX";
        dir = mkdtemp(templ);
        old_ = std::filesystem::current_path().string();
        std::filesystem::current_path(dir);
        Set_Work_Folder("0001");
        Free_All_QImports();
    }
    void Leave() {
        Free_All_QImports();
        Set_Work_Folder(nullptr);
        std::filesystem::current_path(old_);
        std::filesystem::remove_all(dir);
    }

  private:
    std::string old_;
};

} // namespace qimptest
