// Helpers of the shell model's tests: reading a component's system file as the frame does
// (header, then the root object inside a graph read), and walking the members of a world.
#pragma once

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "tlx_library.h"
#include "tlx_objtext.h"
#include "tlx_shellview.h"
#include "tlx_textstream.h"

// The root object of a system file's text, or none; the stream's state after the root object
// tells whether it read.
struct SystemRead {
    Thing* root = nullptr;
    bool good = false;
    int version = 0;
    int64_t stoppedAt = 0;
};

inline SystemRead Read_System_Text(const std::string& text) {
    Init_Object_Library();
    SystemRead r;
    std::istringstream in(text, std::ios::binary);
    std::string word;
    in >> word >> r.version;
    if (word != "TALMURIX") return r;
    Set_System_File_Version(r.version);
    ReadTable table;
    Current_Read_Table = &table;
    r.root = Read_Tagged_Object(in);
    Current_Read_Table = nullptr;
    r.good = in.good();
    in.clear();
    r.stoppedAt = int64_t(in.tellg());
    Set_System_File_Version(300);
    return r;
}

inline std::string File_Text(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// Every object under the group (depth first, groups included), the group itself first.
inline void Walk(Geometric* g, const std::function<void(Geometric*)>& fn) {
    fn(g);
    if (GeoGroup* group = g->asGroup())
        for (int32_t i = 0; i < group->size(); ++i) Walk(group->memberAt(i), fn);
}

template <class C>
int Count_Of(Geometric* g) {
    int n = 0;
    Walk(g, [&](Geometric* o) { n += o->isKindOf(&C::descriptor) ? 1 : 0; });
    return n;
}

template <class C>
C* As(Geometric* g) {
    return g && g->isKindOf(&C::descriptor) ? static_cast<C*>(g->castTo(&C::descriptor))
                                            : nullptr;
}
