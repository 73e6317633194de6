// The verification of the design tests: its kind, its ten factor reals and seven settings, and
// the run that serves the point's check parameters and state.
#pragma once

#include "echopoint.h"

#include "vemoextr/results/nchwdata.h"
#include "stbuvl.h"

struct Verification_Case {
    Echo_Run run;
    int layout = 1;
    double reals[10] = {1, 1.75, 1.5, 1.15, 1.3, 1.0, 1.5, 1.15, 1.0, 1.0};
    int ints[7] = {};
    Nwdata data{};

    explicit Verification_Case(int kind_id) {
        data.kind_id = kind_id;
        data.real_count = 10, data.reals = reals;
        data.int_count = 7, data.ints = ints;
        layout = Decode_Area_Kind(kind_id).layout;
    }
    Verification_Case(const Verification_Case&) = delete;
    Verification_Case& operator=(const Verification_Case&) = delete;
};
