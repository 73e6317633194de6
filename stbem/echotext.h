// Markup and glyph bytes of the design-input prints (output-list font, German letters in code
// page 850), as literal pieces to be joined with the texts: ECHO_SUB("c") prints c as a
// subscript, ECHO_SUP("2") as a superscript. State: none.
#pragma once

#define ECHO_SUB(x) "\xCE\\" x "\xCE" "r"
#define ECHO_SUP(x) "\xCE/" x "\xCE" "r"

// Glyphs of the list font.
#define ECHO_PERMILLE "\x89"
#define ECHO_DELTA "\xA3"
#define ECHO_THETA "\xB0"
#define ECHO_ALPHA "\xBA"
#define ECHO_BETA "\xBB"
#define ECHO_EPS "\xBE"
#define ECHO_GAMMA_OLD "\xC0" // safety-factor symbol of DIN 1045 (1988)
#define ECHO_RHO "\xCB"
#define ECHO_SIGMA "\xCC"
#define ECHO_TAU "\xD6"
#define ECHO_PHI "\xDA"
#define ECHO_INF "\xEC"
#define ECHO_GE "\xF2"
#define ECHO_LE "\xF3"

// Code page 850.
#define CP_ae "\x84"
#define CP_oe "\x94"
#define CP_ue "\x81"
#define CP_Ue "\x9A"
#define CP_ss "\xE1"
#define CP_DEG "\xF8"

// The indent every print of the design module puts after the leading blank of a line.
inline constexpr const char* Echo_Indent = "  ";
