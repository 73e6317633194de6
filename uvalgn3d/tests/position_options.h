// Test-side writer of a position's design options in the project input of the mesh generator
// (<id>XXQZ.EIN): the block "77 110" of the first position, its integers DI(1..77) and reals
// DR(1..110). The mesh generator writes DI(k) as int 9 + k and DR(k) as real 9 + k of the
// position's check-point records. Used by the chain tests of the calculation and the design.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace uvtest {

// Replaces the two option lines of the first "77 110" block by di[1..77] and dr[1..110];
// false when the input has no such block.
inline bool Replace_Position_Options(std::string& qz, const std::vector<int>& di, const std::vector<double>& dr) {
    const size_t block = qz.find("   77 110\n");
    if (block == std::string::npos || di.size() < 78 || dr.size() < 111) return false;
    const size_t ints = block + 10, reals = qz.find('\n', ints) + 1, end = qz.find('\n', reals) + 1;
    std::string line = "     ";
    for (int k = 1; k <= 77; ++k) line += " " + std::to_string(di[size_t(k)]);
    line += "\n     ";
    for (int k = 1; k <= 110; ++k) {
        char v[32];
        std::snprintf(v, sizeof v, " %f", dr[size_t(k)]);
        line += v;
    }
    qz.replace(ints, end - ints, line + "\n");
    return true;
}

} // namespace uvtest
