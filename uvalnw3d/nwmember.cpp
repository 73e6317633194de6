// Member check type of the design module (see nwmember.h).
#include "nwmember.h"

#include <loadcase.h>
#include <nchwdata.h>

#include <initializer_list>

int MemberLoadCaseKind(const Lastfallgruppe* folder, const Nachweis* verification) {
    if (!folder || folder->header.type != 1000) return 1;
    const int s = folder->attribute;
    const bool has_block = Nachweis_Get_Nwdata(verification) != nullptr;
    const int b = has_block ? Nachweis_Get_Kind(verification) : 0;
    auto is = [&](std::initializer_list<int> kinds) {
        if (!has_block) return false;
        for (int k : kinds)
            if (b == k) return true;
        return false;
    };
    if (s == 9 || s == 10) return is({342, 343, 33, 63, 93}) ? 1 : 30;
    if (s == 11 || s == 14 || (s >= 17 && s <= 24)) return s == 17 && is({399}) ? 1 : 30;
    if (s == 109 || (s >= 100001 && s <= 100003)) return 30;
    if (s == 100000) return is({343, 33, 63, 93}) ? 1 : 30;
    return 1;
}
