// Test helpers of the output-list writers: a memory stream that collects what a writer puts into
// it, fixtures in the data folder beside the tests, and a
// check that a list reads and renders without a problem.
#pragma once

#include "vemogrft/doc.h"
#include "vemogrft/pdf.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

inline std::string Data_Path(const char* name) {
    std::string here = __FILE__;
    return here.substr(0, here.find_last_of('/')) + "/data/" + name;
}

inline std::string Read_All(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

struct Capture {
    char* buf = nullptr;
    size_t size = 0;
    FILE* f = open_memstream(&buf, &size);
    ~Capture() {
        if (f) std::fclose(f);
        std::free(buf);
    }
    std::string Text() {
        std::fflush(f);
        return std::string(buf, size);
    }
};

// The numbers of one drawing record, its record number first.
inline std::vector<double> Numbers(const std::string& record) {
    std::istringstream in(record);
    std::vector<double> v;
    double d;
    while (in >> d) v.push_back(d);
    return v;
}

inline void Expect_Renders(const std::string& text, const char* name) {
    grft::Document doc;
    EXPECT_TRUE(grft::Parse_Oli(text, doc, name));
    for (const std::string& p : doc.problems) ADD_FAILURE() << name << ": " << p;
    std::string pdf = testing::TempDir() + "/render_" + std::to_string(getpid()) + ".pdf";
    grft::Render_Report report;
    EXPECT_TRUE(grft::Render_Pdf(doc, pdf, testing::TempDir(), &report));
    for (const std::string& p : report.problems) ADD_FAILURE() << name << ": " << p;
    std::remove(pdf.c_str());
}
