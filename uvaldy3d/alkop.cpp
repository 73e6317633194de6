// Title block of the FE print file: the project and position lines and a centred caption.
#include "alkop.h"

#include "feop.h"

#include <numlib.h>
#include <units/units.h>

#include <string>

namespace {

// A kept text cut or padded with blanks to its field.
std::string field(const std::string& text, size_t width) {
    std::string s = text.substr(0, width);
    s.resize(width, ' ');
    return s;
}

} // namespace

int32_t Alkop_Indent(int32_t length) {
    // A caption of 36 characters or more starts in the column after the "B"; a negative
    // count would make the format unreadable.
    int32_t n = (36 - length) / 2;
    return n < 0 ? 0 : n;
}

extern "C" void ALKOP(int32_t* lines, const int32_t* unit, const char* text, int32_t length) {
    const int u = *unit;
    // The run keeps the component identifier of its argument; it keeps no project title nor a
    // position number or title, whose fields stay blank.
    const std::string project = field(FE_INP.id4, 8);
    const std::string project_title(40, ' ');
    const std::string position(6, ' ');
    const std::string position_title(70, ' ');
    units::Write_Line(u, "");
    units::Write_Line(u, "");
    units::Write_Line(u, "      Projekt: " + project);
    units::Write_Line(u, "      -------- " + project_title);
    units::Write_Line(u, "");
    units::Write_Line(u, "      Pos. Nr: " + position);
    units::Write_Line(u, "      -------- " + position_title);

    const int32_t len = text && length > 0 ? length : 0;
    int32_t n = Alkop_Indent(len);
    const int32_t two = 2;
    std::string format = "(/1hB,  X,A/)";
    INT_TO_DIGITS(&n, &format[5], &two, 2);
    units::Write(u, format, {units::val(std::string_view(text ? text : "", size_t(len)))});
    *lines += 15;
}
