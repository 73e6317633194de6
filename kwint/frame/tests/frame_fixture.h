// Frame sections for the tests: a typified section of a material kind and shape with its
// dimensions, a file holding a given text, and the text a writer puts into a file.
#pragma once

#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>

#include "kwint/frame/kwframesec.h"

namespace frametest {

// Typified section (source 1) of the kind and shape with the dimensions {slot, value} at both ends.
inline Frame_Section Typified(int kind, int shape,
                              std::initializer_list<std::pair<int, double>> dims) {
    Frame_Section s;
    s.material_kind = kind, s.section_source = 1;
    if (kind == 0) s.timber_shape = shape;
    if (kind == 1) s.steel_shape = shape;
    if (kind == 2) s.concrete_shape = shape;
    for (int i = 0; i < 9; ++i)
        s.start[i] = s.end[i] = 0;
    for (auto [slot, v] : dims)
        s.start[slot] = s.end[slot] = v;
    return s;
}

template <class F> std::string Written(F write) {
    FILE* f = std::tmpfile();
    write(f);
    std::string text;
    std::rewind(f);
    for (int c; (c = std::fgetc(f)) != EOF;)
        text += char(c);
    std::fclose(f);
    return text;
}

// A temporary file positioned at its start; the caller closes it.
inline FILE* Holding(const std::string& text) {
    FILE* f = std::tmpfile();
    std::fputs(text.c_str(), f);
    std::rewind(f);
    return f;
}

} // namespace frametest
