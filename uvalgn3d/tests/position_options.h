// Test-side writer of a position's design options in the project input of the mesh generator
// (<id>XXQZ.EIN): the block "77 110" of the first position, its integers DI(1..77) and reals
// DR(1..110). The mesh generator writes DI(k) as int 9 + k and DR(k) as real 9 + k of the
// position's check-point records. Used by the chain tests of the calculation and the design.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace uvtest {

// The two value lines after a block head (e.g. "   77 110\n") replaced by the integers di[1..]
// and the reals dr[1..] (index 0 unused); false when the head is not in the text.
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

// Replaces the two option lines of the first "77 110" block by di[1..77] and dr[1..110];
// false when the input has no such block.
inline bool Replace_Position_Options(std::string& qz, const std::vector<int>& di, const std::vector<double>& dr) {
    if (di.size() != 78 || dr.size() != 111) return false;
    return Replace_Value_Block(qz, "   77 110\n", di, dr);
}

} // namespace uvtest
