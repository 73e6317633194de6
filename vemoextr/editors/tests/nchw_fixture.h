// Test helpers of the verification editor: fixture files beside the tests and the type table
// loaded from the fixture definition file.
#pragma once

#include "vemoextr/editors/einwedit.h"
#include "vemoextr/editors/nchwdef.h"

#include "qrnlib/tests/stream_util.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace nchwtest {

inline std::string Data(const char* name) {
    return testutil::Read_File(
        std::string(SUITE_SOURCE_DIR "/vemoextr/tests/data/") + name);
}

// The fixture's type table, marked loaded so that no file of the data folder is read.
inline int Load_Types() {
    FILE* f = testutil::Stream_Of(Data("nachweis.def"));
    int n = Read_Nachweis_Def_Types(f);
    std::fclose(f);
    Nchw_Types().loaded = 1;
    return n;
}

// A dialog-script event that waits until the dialog for a new verification is shown, however
// long the program takes to open it: the events after the button follow it.
inline const std::string kNewVerificationShown = "sheet einen neuen Nachweis hinzuf\x81gen\n";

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

// Actions of the editor by (number, kind, sub-kind), each with one load case of its number,
// and the load tables built from them.
inline void Actions(const std::vector<std::array<int, 3>>& list) {
    for (const auto& a : list) {
        EditorEinwirkung* e = Einw_New_Einwirkung();
        e->id = e->number = a[0];
        e->kind = a[1];
        e->subkind = a[2];
        e->fatigue = 0;
        EditorLastfall* l = Einw_New_Lastfall();
        l->id = l->number = a[0];
        l->action = e;
    }
    Einw_Transfer_Model(0);
}

} // namespace nchwtest
