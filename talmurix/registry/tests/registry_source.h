// The text of one of the registry's checked-in data files, for the tests that parse it apart
// from the compiled tables; empty when it cannot be read.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

inline std::string Registry_Source_Text(const char* file) {
    std::ifstream in(std::string(SUITE_TEST_DATA) + "/../../registry/" + file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
