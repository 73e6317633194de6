// Object message 5102.
#include "objerr.h"

#include "vemolib.h"

#include <units/units.h>

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" void OBJERR(const char* text, int len) {
    std::string_view t(text ? text : "", text && len > 0 ? static_cast<size_t>(len) : 0);
    units::Write(Vemo_Error_Unit(), "('#NO',I10,1X,A)", {units::val(int32_t(5102)), units::val(t)});
    // Counted like every numbered message, then fatal.
    int32_t count = -1;
    FEHLE1(&count);
    int32_t code = 5102;
    FEHLE1(&code);
    std::abort(); // FEHLE1 ends the run
}
