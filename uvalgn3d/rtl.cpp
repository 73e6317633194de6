#include "rtl.h"

#include <cstring>
#include <string>

#include "netutil.h"
#include "units/units.h"
#include "vemolib.h"

void Rtl_Command_Line(int argc, char** argv) {
    Vemo_Set_Args(argc, argv);
}

int Rtl_Argument(int n, char* buf, int len) {
    int16_t nn = static_cast<int16_t>(n), got = 0;
    std::memset(buf, ' ', static_cast<size_t>(len));
    return ARGGET(&nn, buf, &got, len);
}

void Rtl_Protocol_Identity(const char* ident, const char* title, int title_len) {
    Vemo_Set_Identifier(ident);
    Vemo_Set_Title(std::string(title, static_cast<size_t>(title_len)).c_str());
}

void Rtl_Protocol(int code) {
    int32_t n = code;
    FEHLE1(&n);
}

void Rtl_Mark_Save(int slot) {
    Vemo_Set_Save_Mark(slot);
}

void Rtl_Signals(const char* ident) {
    SIGHND(ident, static_cast<int32_t>(std::strlen(ident)));
}

void Rtl_Leave_Graphics() {
    XEXITS();
}

int64_t Rtl_Pool_Max_Words() {
    int16_t four = 4;
    return POOLMX(&four);
}

int Rtl_Pool_Alloc_Words(int32_t count, void** block) {
    static int32_t origin[1];
    int16_t four = 4;
    int64_t n = count, offset = 0;
    int32_t slot = POOLAL(origin, &four, &n, &offset);
    *block = slot >= 0 ? Pool_Block(slot) : nullptr;
    if (slot >= 0) {
        // Word 1 of the work area is the first aligned word of the block.
        uintptr_t b = reinterpret_cast<uintptr_t>(*block);
        b = (b + 3) & ~uintptr_t(3);
        *block = reinterpret_cast<void*>(b);
    }
    return slot;
}

void Uv_Message_Line(int number, std::string_view line) {
    units::Write_Line(Vemo_Error_Unit(), line);
    Rtl_Protocol(number);
}

void Uv_Message_Record(int number, std::string_view line, std::string_view record) {
    units::Write_Line(Vemo_Error_Unit(), line);
    units::Write_Line(Vemo_Error_Unit(), "#TX");
    units::Write_Line(Vemo_Error_Unit(), "Eingabezeile: " + std::string(record));
    Rtl_Protocol(number);
}

void Uv_Message(int number, std::initializer_list<int64_t> values) {
    std::string line = "#NO" + Uv_I(number, 5);
    int k = 0;
    for (int64_t v : values)
        if (k++ < 4) line += Uv_I(v, 10);
    Uv_Message_Line(number, line);
}

void Uv_Message_Text(int number, std::string_view text) {
    Uv_Message_Line(number, "#NO" + Uv_I(number, 5) + " " + std::string(text));
}
