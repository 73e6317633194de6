// The component input of the chain tests of the design: a block of values of the calculation
// input replaced, the input written, the mesh generator and the FE calculation run on it.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

// The two value lines after the block head (e.g. "   77 110\n") replaced by the integers
// di[1..] and the reals dr[1..] (index 0 unused); false when the head is not in the text.
inline bool Replace_Value_Block(std::string& qz, const std::string& head, const std::vector<int>& di,
                                const std::vector<double>& dr) {
    const size_t block = qz.find(head);
    if (block == std::string::npos) return false;
    const size_t ints = block + head.size(), reals = qz.find('\n', ints) + 1, end = qz.find('\n', reals) + 1;
    std::string line = "     ";
    for (size_t k = 1; k < di.size(); ++k) line += " " + std::to_string(di[k]);
    line += "\n     ";
    for (size_t k = 1; k < dr.size(); ++k) {
        char v[32];
        std::snprintf(v, sizeof v, " %f", dr[k]);
        line += v;
    }
    qz.replace(ints, end - ints, line + "\n");
    return true;
}

// The input STEMXXQZ.EIN written into dir, then uvalgn3d on STEMXXUV.EIN and uvaldy3d on
// STEMXXUV.000 run there; false when a program fails.
inline bool Run_Design_Chain(const std::string& dir, const std::string& stem, const std::string& qz) {
    {
        std::ofstream out(dir + "/" + stem + "XXQZ.EIN", std::ios::binary);
        out << qz;
    }
    for (const char* program : {"uvalgn3d", "uvaldy3d"}) {
        const std::string input = stem + (std::string(program) == "uvalgn3d" ? "XXUV.EIN" : "XXUV.000");
        const std::string cmd = "cd '" + dir + "' && VEMO_HEADLESS=1 '" + std::string(SUITE_BINARY_DIR) + "/" + program +
                                "/" + program + "' " + input + " > /dev/null 2>&1";
        if (std::system(cmd.c_str()) != 0) return false;
    }
    return true;
}
