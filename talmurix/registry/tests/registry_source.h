// Helpers of the registry tests: the text of one of the checked-in data files (to parse apart
// from the compiled tables; empty when it cannot be read), the number of matches of a pattern
// in a text, and string i of a packed list as a std::string.
#pragma once

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "talmurix/registry/tlx_linerows.h"

inline std::string Registry_Source_Text(const char* file) {
    std::ifstream in(std::string(SUITE_TEST_DATA) + "/../../registry/" + file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline int Count_Matches(std::string::const_iterator from, std::string::const_iterator to,
                         const std::regex& pattern) {
    return int(std::distance(std::sregex_iterator(from, to, pattern), std::sregex_iterator()));
}

inline std::string Item(const char* packed, int32_t n, int32_t i) {
    const char* s = Packed_List_Item(packed, n, i);
    return s ? s : "<none>";
}
