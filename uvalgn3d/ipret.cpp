#include "ipret.h"

#include <cstring>
#include <string>

#include "netcom.h"
#include "netutil.h"
#include "p1449.h"
#include "rtl.h"

extern "C" int32_t IPRET_NET(const int32_t* unit, const int32_t* required, const int32_t* rewind,
                             const char* keyword, int keyword_len) {
    static char key[80];
    int n = keyword_len > 80 ? 80 : keyword_len;
    if (n >= 1) std::memcpy(key, keyword, static_cast<size_t>(n));
    if (n < 0) n = 0;
    // The token scanner reads the calculation input too: a search moves the unit, so whatever
    // the scanner still holds of the old position (and its special mode) no longer applies.
    if (*unit == UV_IN) P1449_Reset();
    if (*rewind > 0) units::Rewind(*unit);
    std::string line;
    for (;;) {
        int rc = units::Read_Line(*unit, line);
        if (rc != units::Ok) {
            if (*required > 0) Uv_Message_Text(9998, std::string_view(key, static_cast<size_t>(n)));
            return 0;
        }
        line = Uv_Pad(line, static_cast<size_t>(n));
        if (line.compare(0, static_cast<size_t>(n), key, static_cast<size_t>(n)) == 0) return 1;
    }
}

bool Uv_Find_Block(int unit, std::string_view keyword, bool required, bool rewind) {
    int32_t u = unit, req = required ? 1 : 0, rew = rewind ? 1 : 0;
    return IPRET_NET(&u, &req, &rew, keyword.data(), static_cast<int>(keyword.size())) == 1;
}
