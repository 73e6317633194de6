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

#include <random>
#include <string>

// A copy of the text with a few random byte changes: replaced, dropped, doubled or cut off.
inline std::string Mutated(const std::string& text, std::mt19937& rng) {
    std::string s = text;
    int edits = 1 + int(rng() % 3);
    for (int e = 0; e < edits && !s.empty(); ++e) {
        size_t at = rng() % s.size();
        switch (rng() % 5) {
        case 0: s[at] = char(rng() % 256); break;
        case 1: s.erase(at, 1); break;
        case 2: s.insert(at, 1, s[at]); break;
        case 3: s.resize(at); break;
        default: s[at] = "0123456789-+ \n\xAE\xAF*#&"[rng() % 19]; break;
        }
    }
    return s;
}
