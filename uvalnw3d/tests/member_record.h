// A check-point record of nwp2.xtr as bytes, field by field: ten words, 230 reals, a 40-byte
// name, little-endian.
#pragma once

#include "nwmember.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace designtest {

struct Member_Record {
    int32_t words[MEMBER_RECORD_WORDS] = {};
    float reals[MEMBER_RECORD_REALS] = {};
    char name[MEMBER_NAME_BYTES];
    Member_Record() { std::memset(name, 'A', sizeof name); } // 40 letters without an end byte
    std::string bytes() const {
        std::string b(MEMBER_RECORD_BYTES, '\0');
        const auto put = [&](size_t at, uint32_t u) {
            for (int i = 0; i < 4; ++i) b[at + size_t(i)] = char((u >> (8 * i)) & 0xff);
        };
        for (int i = 0; i < MEMBER_RECORD_WORDS; ++i) put(size_t(4 * i), uint32_t(words[i]));
        for (int i = 0; i < MEMBER_RECORD_REALS; ++i) {
            uint32_t u;
            std::memcpy(&u, &reals[i], 4);
            put(size_t(40 + 4 * i), u);
        }
        std::memcpy(&b[960], name, MEMBER_NAME_BYTES);
        return b;
    }
};

} // namespace designtest
