// Timber frame sections for the tests: a typified rectangle, T or I of a timber material, the
// text of a file written by a function, and a file holding a given text.
#pragma once

#include <cstdio>
#include <string>

#include "kwint/memberdata/kwtimbrec.h"

namespace timbertest {

// Rectangle h x b (cm) of timber kind and class (DIN 1052:2008 / EC5 material).
inline Frame_Section Rect(double h, double b, int kind = 0, int cls = 5) {
    Frame_Section s;
    s.material_kind = 0, s.section_source = 1, s.timber_shape = 0, s.timber_generation = 2;
    s.timber_kind = kind, s.timber_class = cls;
    s.start[0] = s.end[0] = h, s.start[1] = s.end[1] = b;
    return s;
}

template <class F> std::string Written(F write) {
    FILE* f = std::tmpfile();
    write(f);
    std::string text;
    std::rewind(f);
    for (int c; (c = std::fgetc(f)) != EOF;) text += char(c);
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

} // namespace timbertest
