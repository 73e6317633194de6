#include "p1449.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "netcom.h"
#include "netutil.h"
#include "rtl.h"

namespace {

constexpr int kIep = 200;

struct Scanner {
    std::string buf = std::string(kIep, ' ');
    int iap = kIep + 1; // column where the token starts (1-based)
    int ip = kIep + 1;  // next column to scan
    int name_char = '@';
    int switch_char = '#';
    int special = 0;
    double int_limit = 2147483648.0;
    int unit = UV_IN;
} sc;

char at(int col) {
    return sc.buf[col - 1];
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}
bool is_letter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
char upper(char c) {
    return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
}

void read_record() {
    std::string line;
    int rc = units::Read_Line(sc.unit, line);
    if (rc != units::Ok) {
        // The input ended while a value was still expected.
        Uv_Console("P1449: Ende der Eingabedatei erreicht");
        Uv_Message(1449, {0});
        sc.ip = kIep + 1;
        return;
    }
    sc.buf = Uv_Pad(line, kIep);
    sc.ip = 1;
}

void syntax_error(int sub) {
    Uv_Console("P1449: Fehler in der Eingabe, Spalte " + std::to_string(sc.iap) + ": " +
               Uv_Trim(sc.buf));
    Uv_Message_Record(1449, "#NO" + Uv_I(1449, 5) + Uv_I(sub, 10), Uv_Trim(sc.buf));
    sc.ip = kIep + 1;
}

} // namespace

const std::string& P1449_Buffer() {
    return sc.buf;
}
bool P1449_Special_Mode() {
    return sc.special != 0;
}

void P1449_Reset() {
    sc.ip = kIep + 1;
    sc.iap = kIep + 1;
    sc.special = 0;
}

extern "C" void SKIP_INPUT_RECORD(void) {
    sc.iap = kIep + 1;
    sc.ip = kIep + 1;
    sc.special = 0;
}

extern "C" void PUT_CHAR_CODE(char* buf, const int32_t* pos, const int32_t* code, int buf_len) {
    if (*pos < 1 || *pos > buf_len) return;
    buf[*pos - 1] = *code > 255 ? char(0) : char(*code);
}

extern "C" void GET_CHAR_CODE(const char* buf, const int32_t* pos, int32_t* code, int buf_len) {
    *code = (*pos < 1 || *pos > buf_len) ? 0 : static_cast<unsigned char>(buf[*pos - 1]);
}

extern "C" void P1449(char* name, int32_t* lname, float* rval, int32_t* ival, int32_t* ityp,
                      int name_len) {
    for (;;) {
        *lname = 0;
        *rval = 0;
        *ival = 0;
        *ityp = 0;
        bool point = false, expo = false;
        auto store = [&](char c) {
            if (*lname < name_len) name[(*lname)++] = c;
        };
        // Skip to the first character of the next token.
        char c = 0;
        for (;;) {
            if (sc.ip > kIep) read_record();
            int col = sc.ip;
            while (col <= kIep && at(col) == ' ')
                ++col;
            if (col > kIep) {
                sc.ip = kIep + 1;
                continue;
            }
            sc.ip = col;
            sc.iap = col;
            c = at(col);
            ++sc.ip;
            if (c == ';') {
                sc.ip = kIep + 1;
                continue;
            }
            if (static_cast<unsigned char>(c) <= 32) continue;
            break;
        }
        enum { QUOTE, NAME, NUMBER } mode;
        int kind = 0;
        if (c == '\'') {
            mode = QUOTE;
            kind = 4;
        } else if (is_letter(c)) {
            mode = NAME;
            kind = 5;
            store(upper(c));
        } else if ((c == '+' || c == '-') && sc.special) {
            *ityp = 3;
            *ival = c;
            return;
        } else if ((c == '.' || c == '+' || c == '-') &&
                   ((sc.ip <= kIep && is_digit(at(sc.ip))) ||
                    (c != '.' && sc.ip + 1 <= kIep && at(sc.ip) == '.' &&
                     is_digit(at(sc.ip + 1))))) {
            mode = NUMBER;
            kind = 2;
            if (c == '.') {
                point = true;
                ++sc.ip;
            } else if (at(sc.ip) == '.') {
                point = true;
                sc.ip += 2;
            } else {
                ++sc.ip;
            }
        } else if (is_digit(c)) {
            mode = NUMBER;
            kind = 2;
        } else if (c == sc.name_char) {
            mode = NAME;
            kind = 6;
        } else if (c == sc.switch_char) {
            sc.special = 1;
            *ityp = 10;
            return;
        } else if (sc.special) {
            *ityp = 3;
            *ival = static_cast<unsigned char>(c);
            return;
        } else {
            syntax_error(4);
            continue;
        }
        // Collect the token; end_col is its last column.
        int end_col = sc.ip - 1;
        bool have_term = false;
        bool error = false;
        bool closed = mode != QUOTE;
        while (sc.ip <= kIep) {
            char d = at(sc.ip);
            if (mode == QUOTE) {
                if (d == '\'') {
                    if (sc.ip + 1 <= kIep && at(sc.ip + 1) == '\'') {
                        store('\'');
                        sc.ip += 2;
                        continue;
                    }
                    ++sc.ip; // closing quote
                    have_term = sc.ip <= kIep;
                    closed = true;
                    break;
                }
                store(d);
                ++sc.ip;
                continue;
            }
            if (mode == NAME) {
                if (is_letter(d) || is_digit(d)) {
                    store(upper(d));
                    end_col = sc.ip++;
                    continue;
                }
                have_term = true;
                break;
            }
            // number
            if (is_digit(d)) {
                end_col = sc.ip++;
                continue;
            }
            if (d == '.' && !point && !expo) {
                point = true;
                end_col = sc.ip++;
                continue;
            }
            if (d == '.' && !sc.special) {
                error = true;
                break;
            }
            if ((d == 'D' || d == 'E' || d == 'd' || d == 'e') && !expo) {
                int k = sc.ip + 1;
                if (k <= kIep && (at(k) == '+' || at(k) == '-')) ++k;
                if (k <= kIep && is_digit(at(k))) {
                    expo = true;
                    sc.buf[sc.ip - 1] = 'D';
                    end_col = k;
                    sc.ip = k + 1;
                    continue;
                }
            }
            have_term = true;
            break;
        }
        // A text whose closing quote is missing is a cut or damaged record, not a name.
        if (error || !closed) {
            syntax_error(4);
            continue;
        }
        if (have_term) {
            char t = at(sc.ip);
            if (sc.special) {
                // the terminator is scanned again as the next token
            } else {
                ++sc.ip;
                if (!(t == ',' || static_cast<unsigned char>(t) <= 32)) {
                    syntax_error(4);
                    continue;
                }
            }
        }
        if (kind == 2) {
            std::string tok = sc.buf.substr(sc.iap - 1, end_col - sc.iap + 1);
            for (char& ch : tok)
                if (ch == 'D') ch = 'E';
            char* endp = nullptr;
            double v = std::strtod(tok.c_str(), &endp);
            if (endp == tok.c_str() || *endp != '\0' || !std::isfinite(v)) {
                syntax_error(sc.special ? 5 : 4);
                continue;
            }
            // A value beyond the real range of the input is no number either.
            if (std::fabs(v) > 3.4e38) {
                syntax_error(sc.special ? 5 : 4);
                continue;
            }
            *rval = static_cast<float>(v);
            if (std::fabs(v) < sc.int_limit && !point && !expo) {
                kind = 1;
                *ival = static_cast<int32_t>(std::llround(v));
            }
        }
        *ityp = kind;
        return;
    }
}

namespace {

[[noreturn]] void not_a_number(const Uv_Token& t) {
    Uv_Console("P1449: Zahl erwartet, Spalte " + std::to_string(sc.iap) + ": " +
               Uv_Trim(sc.buf) + (t.name.empty() ? "" : " (" + t.name + ")"));
    Uv_Message_Record(1449, "#NO" + Uv_I(1449, 5) + Uv_I(4, 10), Uv_Trim(sc.buf));
    std::abort(); // the message is fatal
}

} // namespace

float Uv_Next_Real() {
    Uv_Token t = Uv_Next_Token();
    if (t.kind != 1 && t.kind != 2) not_a_number(t);
    return t.rval;
}

int32_t Uv_Next_Int() {
    Uv_Token t = Uv_Next_Token();
    if (t.kind != 1) not_a_number(t);
    return t.ival;
}

Uv_Token Uv_Next_Token() {
    Uv_Token t;
    char name[200];
    int32_t lname = 0, ival = 0, ityp = 0;
    float rval = 0;
    P1449(name, &lname, &rval, &ival, &ityp, 200);
    t.kind = ityp;
    t.rval = rval;
    t.ival = ival;
    t.name.assign(name, static_cast<size_t>(lname));
    return t;
}

bool Uv_Scratch_Rewind() {
    return units::Rewind(UV_SCRATCH) == units::Ok;
}

bool Uv_Scratch_Read(std::string& row) {
    return units::Read_Line(UV_SCRATCH, row) == units::Ok;
}

void Uv_Scratch_Open() {
    units::Open_Spec spec;
    spec.file = Uv_Ident_File("U087.TMP");
    spec.status = units::Status::Replace;
    if (units::Open(UV_SCRATCH, spec) != units::Ok) Uv_Message(9997, {UV_SCRATCH});
    net.scratch_lines = 0;
}

void Uv_Scratch_Done() {
    // Reopen empty: the rows of the next table start from the beginning of the file.
    units::Close(UV_SCRATCH);
    Uv_Scratch_Open();
}

void Uv_Copy_Scratch_Rows(bool end_table) {
    Uv_Scratch_Rewind();
    std::string row;
    for (int i = 0; i < net.scratch_lines && Uv_Scratch_Read(row); ++i)
        Uv_Write_Line(UV_SYSOLI, Uv_Trim(row.substr(0, std::min<size_t>(row.size(), 200))));
    if (end_table) Uv_Write_Line(UV_SYSOLI, "#END_OF_TEXT");
    Uv_Scratch_Done();
}
