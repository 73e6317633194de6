// Verification kind codes.
#include "stbcode.h"

#include "matcat.h"

int Unpack_Design_Codes(int* code, int* flagA, int* flagB, int* flagC, int* flagD) {
    int dummy[4];
    int* flags[4] = {flagA ? flagA : &dummy[0], flagB ? flagB : &dummy[1],
                     flagC ? flagC : &dummy[2], flagD ? flagD : &dummy[3]};
    for (int* f : flags) *f = 0;
    if (!code) return 0;
    const int c = *code, units = c % 10, tens = c / 10;
    const bool kinds_1_to_3_7_to_9 = (units >= 1 && units <= 3) || (units >= 7 && units <= 9);
    if (c >= 1 && c <= 9) {
        if (!kinds_1_to_3_7_to_9) *code = 0;
        return 0;
    }
    int base = 0, *flag = nullptr;
    if (tens == 3 && units != 0 && units != 6) {
        base = units;
    } else if (tens == 4 && units != 0 && units != 6) {
        base = units;
        flag = flags[1];
    } else if (tens == 6 && ((units >= 1 && units <= 4) || units >= 7)) {
        base = units;
        flag = flags[0];
    } else if (c == 71 || c == 72) {
        base = c == 71 ? 11 : 17;
    } else if (c == 81 || c == 82) {
        base = c == 81 ? 11 : 17;
        flag = flags[1];
    } else if (tens == 9 && ((units >= 1 && units <= 4) || units >= 7)) {
        base = units;
        flag = flags[3];
    } else {
        *code = 0;
        return 0;
    }
    *code = base;
    if (flag) *flag = 1;
    return 1;
}

int Design_Code_Base(int code) {
    Unpack_Design_Codes(&code, nullptr, nullptr, nullptr, nullptr);
    return code;
}

Check_Number_Codes Design_Code_Of_Check_Number(int packed) {
    int a, b, c, d;
    int kind = packed;
    if (!Unpack_Design_Codes(&kind, &a, &b, &c, &d)) return {kind, Code_DIN1045_1988, 0};
    if (a) return {kind, Code_DIN_Fb102, 4};
    if (b) return {kind, Code_EN1992_1_1, 1};
    if (d) return {kind, Code_EN1992_2, 4};
    return {kind, Code_DIN1045_1, 1};
}
