// The rows of the example component's load-case result file lfr1.xtr for the chain tests of the
// result engine: the open file with the check type's get function over its window, and a value
// read straight from the file's bytes (81 points, 18 values, data from byte 4024).
#pragma once

#include "uvaldy3d/tests/fe_test_util.h"
#include "vemoextr/results/appresult.h"
#include "vemoextr/loads/loadcase.h"
#include "vemoextr/loads/loadnchw.h"
#include "vemoextr/results/nchwinput.h"
#include "workfile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace chaintest {

inline Result_File results{};
// The factors of the #NACHWEISE block are single-precision numbers.
inline const double F135 = double(1.35f);

inline int position_of(int number) {
    for (int k = 0; k < results.n_ids; k++)
        if (results.ids[k] == number) return k + 1;
    return 0;
}

// The first three values of the load case's rows in the current window.
inline int get_rows(int number, int, void*, Value_Matrix* view) {
    return Get_Loadcase_Row(number, position_of(number), &results, results.win_rows, 3, view);
}

// Load case lc's value j at point p of the whole file in the component folder dir.
inline double Raw_Row_Value(const std::string& dir, int lc, int p, int j) {
    const std::string b = fetest::slurp(dir + "/NWQDlfr1.xtr");
    const size_t at = 4024 + 8 * (size_t(lc - 1) * 81 * 18 + size_t(p) * 18 + size_t(j));
    double v;
    std::memcpy(&v, b.data() + at, 8);
    return v;
}

// The work folder of the example in dir and its load model and verifications read from
// NWQDXXUV.EIN with the check type's kind callback (call with ASSERT_NO_FATAL_FAILURE).
inline void Read_Example_Input(const std::string& dir, Lastmodell** model, Nachweisset** set,
                               Nwdata_Kind_Callback kind_of) {
    Set_Work_Folder((dir + "/NWQD").c_str());
    FILE* in = std::fopen((dir + "/NWQDXXUV.EIN").c_str(), "rb");
    ASSERT_NE(in, nullptr);
    ASSERT_EQ(Read_Loadcase_Keywords(in, model), 1);
    ASSERT_EQ(Read_Nachweise_Block(in, *model, set, kind_of, nullptr, nullptr, 0, 0, nullptr,
                                   nullptr),
              1);
    std::fclose(in);
}

} // namespace chaintest
