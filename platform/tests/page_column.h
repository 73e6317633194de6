// Test helper of the list renderer's pictures: the ink of one column of a rendered page, read
// at 1200 dots per inch, for widths of lines that a page image of 100 dpi cannot tell.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace pagecol {

// The heights (cm) of the dark runs, top to bottom, in the column x_cm (from the page's left
// edge) of a PDF's first page between the rows y0_cm and y1_cm (from its top); empty when
// pdftoppm is missing or fails.
inline std::vector<double> Ink_Runs_Down(const std::string& pdf, double x_cm, double y0_cm, double y1_cm) {
    constexpr double kPxPerCm = 1200 / 2.54;
    const std::string stem = pdf + "_column";
    const int x = int(x_cm * kPxPerCm), y = int(y0_cm * kPxPerCm), h = int((y1_cm - y0_cm) * kPxPerCm);
    const std::string cmd = "pdftoppm -r 1200 -gray -singlefile -f 1 -l 1 -x " + std::to_string(x) +
                            " -y " + std::to_string(y) + " -W 1 -H " + std::to_string(h) + " '" + pdf +
                            "' '" + stem + "'";
    std::vector<double> runs;
    if (std::system(cmd.c_str()) != 0) return runs;
    std::ifstream in(stem + ".pgm", std::ios::binary);
    std::string magic;
    int w = 0, rows = 0, maxv = 0;
    in >> magic >> w >> rows >> maxv;
    in.get();
    if (magic != "P5" || w != 1 || rows <= 0) return runs;
    std::vector<unsigned char> px(static_cast<size_t>(rows));
    in.read(reinterpret_cast<char*>(px.data()), std::streamsize(px.size()));
    in.close();
    std::remove((stem + ".pgm").c_str());
    int run = 0;
    for (int r = 0; r <= rows; ++r) {
        if (r < rows && px[size_t(r)] < 128) {
            ++run;
        } else if (run > 0) {
            runs.push_back(run / kPxPerCm);
            run = 0;
        }
    }
    return runs;
}

} // namespace pagecol
