// Test helpers of the verification editor: fixture files beside the tests and the type table
// loaded from the fixture definition file.
#pragma once

#include "nchwdef.h"

#include "../../qrnlib/tests/stream_util.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace nchwtest {

inline std::string Data(const char* name) {
    return testutil::Read_File(
        (std::filesystem::path(__FILE__).parent_path() / "data" / name).string());
}

// The fixture's type table, marked loaded so that no file of the data folder is read.
inline int Load_Types() {
    FILE* f = testutil::Stream_Of(Data("nachweis.def"));
    int n = Read_Nachweis_Def_Types(f);
    std::fclose(f);
    Nchw_Types().loaded = 1;
    return n;
}

// The bytes a writer puts into a fresh stream.
template <class Writer> std::string Written(Writer write) {
    FILE* f = std::tmpfile();
    write(f);
    std::string s = testutil::All_Of(f);
    std::fclose(f);
    return s;
}

// A reader's answer on a stream of the given bytes.
template <class Reader> int Read_From(const std::string& bytes, Reader read) {
    FILE* f = testutil::Stream_Of(bytes);
    int r = read(f);
    std::fclose(f);
    return r;
}

} // namespace nchwtest
