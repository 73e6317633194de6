// Test helpers of the output-list writers: a memory stream that collects what a writer puts into
// it, fixtures in the data folder beside the tests, and a
// check that a list reads and renders without a problem.
#pragma once

#include "vemogrft/doc.h"
#include "vemogrft/pdf.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

inline std::string Data_Path(const char* name) {
    return std::string(SUITE_SOURCE_DIR "/itools/tests/data/") + name;
}

// The standard output of a shell command (the PDF tools of the read-back checks).
inline std::string Shell_Output(const std::string& cmd) {
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return out;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
    return out;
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

// The texts of a drawing (between the bytes 0xAE and 0xAF) in their order.
inline std::vector<std::string> Drawing_Texts(const std::string& t) {
    std::vector<std::string> v;
    for (size_t at = t.find('\xAE'); at != std::string::npos; at = t.find('\xAE', at + 1))
        v.push_back(t.substr(at + 1, t.find('\xAF', at) - at - 1));
    return v;
}

// The lines of a list that begin with the given record head.
inline std::vector<std::string> Record_Lines(const std::string& text, const char* head) {
    std::vector<std::string> v;
    std::istringstream in(text);
    std::string l;
    while (std::getline(in, l))
        if (l.rfind(head, 0) == 0) v.push_back(l);
    return v;
}

// The numbers of those lines, each without its text.
inline std::vector<std::vector<double>> Record_Numbers(const std::string& text, const char* head) {
    std::vector<std::vector<double>> v;
    for (const std::string& l : Record_Lines(text, head)) v.push_back(Numbers(l.substr(0, l.find('\xAE'))));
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

// The first page of a list rendered and rasterised at 100 dots per inch (pdftoppm) as rows of
// red, green and blue bytes; an empty image when pdftoppm is missing.
struct Page_Image {
    int w = 0, h = 0;
    std::vector<unsigned char> rgb;
    // How many pixels the test accepts.
    template <class Test>
    int Count(Test test) const {
        int n = 0;
        for (size_t i = 0; i + 2 < rgb.size(); i += 3) n += test(rgb[i], rgb[i + 1], rgb[i + 2]);
        return n;
    }
    // The first and last column and row (pixels) of the dark pixels between two columns and
    // between two rows given in cm from the page's left edge and top; all -1 without ink there.
    struct Box {
        int left = -1, right = -1, top = -1, bottom = -1;
    };
    static constexpr double kPixelsPerCm = 100 / 2.54;
    Box Ink(double x0, double x1, double y0, double y1) const {
        Box b;
        for (int y = std::max(0, int(y0 * kPixelsPerCm)); y < std::min(h, int(y1 * kPixelsPerCm)); ++y)
            for (int x = std::max(0, int(x0 * kPixelsPerCm)); x < std::min(w, int(x1 * kPixelsPerCm)); ++x) {
                const unsigned char* c = &rgb[(size_t(y) * w + x) * 3];
                if (c[0] + c[1] + c[2] >= 3 * 160) continue;
                if (b.left < 0 || x < b.left) b.left = x;
                b.right = std::max(b.right, x);
                if (b.top < 0) b.top = y;
                b.bottom = y;
            }
        return b;
    }
};

inline Page_Image Render_Page_Image(const std::string& text, const char* name) {
    Page_Image page;
    if (std::system("command -v pdftoppm >/dev/null 2>&1") != 0) return page;
    const std::string stem = testing::TempDir() + "/page_" + std::to_string(getpid()) + "_" + name;
    grft::Document doc;
    EXPECT_TRUE(grft::Parse_Oli(text, doc, name));
    grft::Render_Report report;
    EXPECT_TRUE(grft::Render_Pdf(doc, stem + ".pdf", testing::TempDir(), &report));
    for (const std::string& p : report.problems) ADD_FAILURE() << name << ": " << p;
    EXPECT_EQ(std::system(("pdftoppm -r 100 -singlefile '" + stem + ".pdf' '" + stem + "'").c_str()), 0);
    std::ifstream in(stem + ".ppm", std::ios::binary);
    std::string magic;
    int depth = 0;
    in >> magic >> page.w >> page.h >> depth;
    in.get();
    if (magic != "P6" || page.w <= 0 || page.h <= 0) return Page_Image{};
    page.rgb.resize(size_t(3) * page.w * page.h);
    in.read(reinterpret_cast<char*>(page.rgb.data()), std::streamsize(page.rgb.size()));
    std::remove((stem + ".pdf").c_str());
    std::remove((stem + ".ppm").c_str());
    return page;
}
