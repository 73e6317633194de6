// The component input of the chain tests of the design: a block of values of the calculation
// input replaced, the input written, the mesh generator and the FE calculation run on it.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "../../uvalgn3d/tests/position_options.h"

using uvtest::Replace_Value_Block;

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
