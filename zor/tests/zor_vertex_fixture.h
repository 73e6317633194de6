// A vertex of a hand-built area position for zor's tests: it answers the values it is given
// (state 1) and, for the values given as invalid, their number with state 8.
#pragma once

#include <map>

#include "talmurix/shell/tlx_shellnode.h"

class Test_Vertex : public FEShellVertex {
public:
    std::map<int32_t, float> values;
    std::map<int32_t, float> invalid;
    Test_Vertex(int32_t number, int32_t index, float px, float py) {
        FEViewValueNodeDesc::number = number;
        valueIndex = index;
        x = px, y = py, z = 0;
    }
    float scalarAt(int32_t& state, int32_t q, int32_t) const override {
        if (auto it = values.find(q); it != values.end()) return state = 1, it->second;
        state = 8;
        auto it = invalid.find(q);
        return it != invalid.end() ? it->second : 0.0f;
    }
};
