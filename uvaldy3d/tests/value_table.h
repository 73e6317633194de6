// Test-only reader of the load-case value table that a finished run leaves as record 14 of
// its data-base file.
#pragma once

#include "hio.h"

#include <datnm1.h>

#include <cstring>
#include <string>
#include <vector>

namespace fetest {

// Record 14 of the data-base file of component id as single-precision values.
inline std::vector<float> Load_Case_Values(const std::string& dir, const std::string& id) {
    int32_t u = 10, mode = 1, caller = 0;
    DATNM1_RESET();
    const std::string name = dir + "/" + id + "XX10";
    DATNM1_SET(&u, name.c_str(), static_cast<int32_t>(name.size()));
    HIO_OPEN(&u, &mode, &caller);
    std::vector<int32_t> w(1021, 0);
    int32_t rec = 14, zero = 0, n = 1021, tag = 0;
    HIO_SEEK(&u, &rec);
    HIO_READ_INTS(&u, &rec, &zero, w.data(), &n, &tag);
    int32_t close = 1;
    HIO_CLOSE(&u, &close);
    std::vector<float> t(w.size());
    std::memcpy(t.data(), w.data(), 4 * w.size());
    return t;
}

} // namespace fetest
