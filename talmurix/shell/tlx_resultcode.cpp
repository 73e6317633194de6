// Result codes.
#include "talmurix/shell/tlx_resultcode.h"

void Split_Result_Code(int32_t code, int32_t* cls, int32_t* subKind, int32_t* kind) {
    int32_t k = code % 100, s = (code / 100) % 100, c = (code / 100) / 100, out = 0;
    if (code <= 489999) {
        if (code >= 10000) {
            if (c == 1 || c == 2 || c == 3 || c == 9 || c == 39 || c == 48) out = c;
            else if (c >= 31 && c <= 35) out = c;
            else if (c >= 41 && c <= 45) out = c - 10;
        }
    } else if (code < 630000) {
        if (c == 49 || c == 59) out = 39;
        else if (c == 51 || c == 61) out = 31;
        else if (c == 52 || c == 62) out = 32;
    } else {
        if (c == 63 || c == 93) out = 33;
        else if (c == 64 || c == 94) out = 34;
        else if (c == 69 || c == 99) out = 39;
        else if (c == 91) out = 31;
        else if (c == 92) out = 32;
        else if (c == 98) out = 48;
    }
    if (out == 48 && s == 5) s = 6;
    if (cls) *cls = out;
    if (subKind) *subKind = s;
    if (kind) *kind = k;
}

void Split_Shown_Result_Code(int32_t code, int32_t* cls, int32_t* subKind, int32_t* kind) {
    Split_Result_Code(code, cls, subKind, kind);
    // The eigenforms of the eigenvalue run (kind 4, its files "<id>E001.TLX" ...) hold the
    // displacements and forces of a mode in the records of a load case: they are shown as one.
    if (code == 4 && kind) *kind = 2;
}
