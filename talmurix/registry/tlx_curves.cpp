// Curves and line graphics: per curve key its quantity numbers or, for a composite, its
// sub-curve pair (or the number of pairs it joins), style flags and lower range bound; per
// plot key its titles, model kinds (1 shell, 2 plate, 4 wall), the range of its list lengths
// and the curve keys its lists use, in order of first occurrence.
#include "talmurix/registry/tlx_curves.h"

#include <cstring>


const CurveKey* Find_Curve_Key(const char* key) {
    if (!key) return nullptr;
    int32_t lo = 0, hi = Curve_Key_Count;
    while (lo < hi) {
        int32_t mid = (lo + hi) / 2;
        if (std::strcmp(Curve_Keys[mid].key, key) < 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo < Curve_Key_Count && !std::strcmp(Curve_Keys[lo].key, key) ? &Curve_Keys[lo] : nullptr;
}
