// Test helpers: a stream holding given bytes, the bytes written to a stream, and a temporary
// folder removed at the end of a test.
#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace testutil {

inline FILE* Stream_Of(const std::string& bytes) {
    FILE* f = std::tmpfile();
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::rewind(f);
    return f;
}

inline std::string Rest_Of(FILE* f) {
    std::string out;
    int c;
    while ((c = std::fgetc(f)) != EOF)
        out.push_back(static_cast<char>(c));
    return out;
}

inline std::string All_Of(FILE* f) {
    std::rewind(f);
    return Rest_Of(f);
}

inline std::string Read_File(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline std::string Data_File(const std::string& name) {
    // The fixtures lie in data/ beside the test sources.
    return Read_File(std::string(SUITE_SOURCE_DIR "/qrnlib/tests/data/") + name);
}

struct Temp_Dir {
    std::filesystem::path path;
    Temp_Dir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "qrnlibXXXXXX").string();
        path = mkdtemp(tmpl.data());
    }
    ~Temp_Dir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string str() const { return path.string(); }
};

} // namespace testutil
