// Helpers shared by the object library's tests.
#pragma once

#include <vector>

#include "tlx_cltn.h"

// The elements of a collection in the order of its forEach.
inline std::vector<Element> Elements_Of(const CltnBase& c) {
    std::vector<Element> v;
    c.forEach(
        [](Element e, void* d) {
            static_cast<std::vector<Element>*>(d)->push_back(e);
            return true;
        },
        &v);
    return v;
}
