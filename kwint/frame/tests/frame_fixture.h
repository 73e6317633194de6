// Frame sections for the tests: a typified section of a material kind and shape with its
// dimensions, a file holding a given text, and the text a writer puts into a file.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "kwint/frame/kwframesec.h"
#include "kwint/memberdata/tests/timber_fixture.h"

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

// The text a writer puts into a file, and a file holding a text: the timber tests' helpers.
using timbertest::Holding;
using timbertest::Written;

} // namespace frametest
