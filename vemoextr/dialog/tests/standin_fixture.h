// Helpers of the tests that start the stand-in tools of the test EXEC folder: the answer the
// next stand-in hands over, and the arguments a stand-in was started with.
#pragma once

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace standin {

const std::string kExec = std::string(SUITE_BINARY_DIR) + "/vemoextr/testexec";

// Writes the answer into dir and hands it to the next stand-in.
inline void Answer(const std::string& dir, const std::string& text) {
    const std::string p = dir + "/answer";
    std::ofstream(p, std::ios::binary) << text;
    setenv("VEMO_STANDIN_ANSWER", p.c_str(), 1);
}

// The arguments the stand-in wrote into temp (each ended by a zero byte); "<not started>"
// when it was not started.
inline std::vector<std::string> Args(const std::string& temp, const std::string& tool) {
    std::ifstream in(temp + "/" + tool + ".args", std::ios::binary);
    if (!in) return {"<not started>"};
    const std::string all((std::istreambuf_iterator<char>(in)), {});
    std::vector<std::string> out;
    size_t at = 0, z;
    while ((z = all.find('\0', at)) != std::string::npos) out.push_back(all.substr(at, z - at)), at = z + 1;
    return out;
}

} // namespace standin
