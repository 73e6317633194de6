/*
 * Copies, pads and trims C strings, writes numbers and number lists as German text, and reads and
 * compares version texts. The number words are built in layers: each layer splits off its leading
 * group and hands the remainder to the next smaller one, ending at two word tables. The public
 * wrappers move the finished string into a static buffer so that the returned pointer outlives the
 * call. These buffers are shared by all callers and have no locking.
 */
#include "strtools.h"

#include "numtools.h"
#include "vemowin/core.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

char* Copy_String_N(char* destination, const char* source, int size) {
    if (!destination || !source || size <= 0) return destination;
    std::strncpy(destination, source, static_cast<size_t>(size)); // zero-fills the rest
    // strncpy writes no terminator when the source fills the buffer; with size 4, "abcdef" becomes
    // "abc".
    destination[size - 1] = '\0';
    return destination;
}

// The destination needs length + 1 bytes. A null source gives blanks only, and memmove allows
// source and destination to overlap.
char* Pad_String_N(char* destination, const char* source, int length) {
    if (!destination || length <= 0) return destination;
    int n = source ? static_cast<int>(strnlen(source, static_cast<size_t>(length))) : 0;
    if (n) std::memmove(destination, source, static_cast<size_t>(n));
    std::memset(destination + n, ' ', static_cast<size_t>(length - n));
    destination[length] = '\0';
    return destination;
}

// Answers the index of the last character kept, or -1 if there is none. Line feeds are passed over
// but not removed: "ab\n" stays as it is, while in "ab \n" the blank before the line feed becomes
// the end of the text.
int Trim_Trailing_Blanks(char* text) {
    if (!text) return -1;
    for (int i = static_cast<int>(std::strlen(text)) - 1; i >= 0; --i) {
        if (text[i] == ' ')
            text[i] = '\0';
        else if (text[i] != '\n')
            return i;
    }
    return -1;
}

const char* Number_List_Text(int n, const int* numbers) {
    static std::string text;
    text.clear();
    if (n < 1 || !numbers) return text.c_str();
    char buf[16];
    for (int i = 0; i < n; ++i) {
        std::snprintf(buf, sizeof buf, "%d, ", numbers[i]);
        text += buf;
        // A run: consecutive numbers, never taking in the last number of the list.
        int j = i;
        while (j + 1 < n - 1 && numbers[j + 1] == numbers[j] + 1) ++j;
        if (j > i) {
            text.resize(text.size() - 2);
            std::snprintf(buf, sizeof buf, " bis %d, ", numbers[j]);
            text += buf;
            i = j;
        }
    }
    text.resize(text.size() - 2);
    // The last comma becomes " und"; a single number has none and stays as it is.
    size_t comma = text.rfind(',');
    if (comma != std::string::npos) text.replace(comma, 1, " und");
    return text.c_str();
}

namespace {

// Entry 0 is the error text for numbers out of range. Umlauts are single bytes, not UTF-8. The
// character after such an escape must not be a hex digit, or the compiler would take it into the
// escape.
const char* const SMALL[20] = {"-Fehler-", "ein",       "zwei",      "drei",       "vier",
                               "f\x81nf",  "sechs",     "sieben",    "acht",       "neun", // fünf
                               "zehn",     "elf",       "zw\x94lf",  "dreizehn",   "vierzehn", // zwölf
                               "f\x81nfzehn", "sechszehn", "siebzehn", "achtzehn", "neunzehn"};
const char* const TENS[8] = {"zwanzig", "dreissig", "vierzig",  "f\x81nfzig",
                             "sechzig", "siebzig",  "achtzig", "neunzig"};

// Units come before tens: 21 gives "einundzwanzig". final_s matters only where the text ends in a
// one, "eins" instead of "ein".
std::string Words_100(int n, int final_s) {
    if (n < 20) return Number_Word_Small(n, final_s);
    std::string tens = Tens_Word(n);
    if (n % 10) return std::string(Number_Word_Small(n % 10, 0)) + "und" + tens;
    return tens;
}

std::string Words_1000(int n, int final_s) {
    if (n < 100) return Words_100(n, final_s);
    std::string w = std::string(Number_Word_Small(n / 100, 0)) + "hundert";
    // A zero remainder must be skipped, since it would append the error text.
    if (n % 100) w += Words_100(n % 100, final_s);
    return w;
}

// Takes at most 999999. Only the last group may end in "eins": 1001 gives "eintausendeins".
std::string Words_Thousands(unsigned n) {
    std::string w;
    if (n > 999) w = Words_1000(static_cast<int>(n / 1000), 0) + "tausend";
    if (n % 1000) w += Words_1000(static_cast<int>(n % 1000), 1);
    return w;
}

std::string Words_Millions(unsigned n) {
    std::string w;
    if (n > 999999) {
        unsigned m = n / 1000000;
        w = m == 1 ? "einemillion" : Words_1000(static_cast<int>(m), 0) + "millionen";
    }
    return w + Words_Thousands(n % 1000000);
}

std::string Words_Milliards(unsigned n) {
    std::string w;
    if (n > 999999999) {
        unsigned m = n / 1000000000;
        // An unsigned of 32 bits holds at most 4 milliards, so Words_100 is enough here.
        w = m == 1 ? "einemilliarde" : Words_100(static_cast<int>(m), 0) + "milliarden";
    }
    return w + Words_Millions(n % 1000000000);
}

const char* Keep(std::string& buffer, std::string text) {
    buffer = std::move(text);
    return buffer.c_str();
}

} // namespace

const char* Number_Word(int n) {
    static const char* const WORDS[10] = {"keiner", "einer", "zwei",   "drei", "vier",
                                          "f\x81nf", "sechs", "sieben", "acht", "neun"};
    static char buf[16];
    if (n >= 0 && n <= 9) return WORDS[n];
    std::snprintf(buf, sizeof buf, "%d", n);
    return buf;
}

const char* Number_Word_Small(int n, int final_s) {
    if (n < 1 || n > 19) return SMALL[0];
    if (n == 1 && final_s) return "eins";
    return SMALL[n];
}

const char* Tens_Word(int n) {
    if (n < 20 || n > 99) return SMALL[0];
    return TENS[n / 10 - 2];
}

const char* Number_Words_100(int n, int final_s) {
    static std::string b;
    return Keep(b, Words_100(n, final_s));
}
const char* Number_Words_1000(int n, int final_s) {
    static std::string b;
    return Keep(b, Words_1000(n, final_s));
}
const char* Number_Words_Thousands(unsigned n) {
    static std::string b;
    return Keep(b, Words_Thousands(n));
}
const char* Number_Words_Millions(unsigned n) {
    static std::string b;
    return Keep(b, Words_Millions(n));
}
const char* Number_Words_Milliards(unsigned n) {
    static std::string b;
    return Keep(b, Words_Milliards(n));
}

const char* Number_Text(unsigned n) {
    static std::string b;
    if (n == 0) return "Null";
    if (n > 4294967285u) return "Zahl zu gross";
    std::string w = Words_Milliards(n);
    // Capitalises the first letter; the range test leaves a non-ASCII byte alone.
    if (!w.empty() && w[0] >= 'a' && w[0] <= 'z') w[0] = static_cast<char>(w[0] - 'a' + 'A');
    return Keep(b, w);
}

void Parse_Version_Text(const char* text, int* first, int* second, char* suffix) {
    int a = 0, b = 0;
    char s[5] = "???";
    int len = text ? static_cast<int>(std::strlen(text)) : 0;
    if (len >= 3) {
        int at = -1;
        // Looks for the last blank but skips the final character, so one trailing blank does not
        // hide the version. Without a blank, at stays -1 and reading starts at the beginning.
        for (int i = len - 2; i >= 1; --i)
            if (text[i] == ' ') {
                at = i;
                break;
            }
        char c1, c2, scanned[5] = "";
        int fa = 0, fb = 0;
        int got = std::sscanf(text + at + 1, "%d%c%d%c%4s", &fa, &c1, &fb, &c2, scanned);
        if (got >= 1) a = fa;
        if (got >= 3) b = fb;
        if (got >= 5) {
            std::memset(s, 0, sizeof s);
            std::memcpy(s, scanned, strnlen(scanned, 3));
        }
    }
    if (first) *first = a;
    if (second) *second = b;
    // The suffix buffer needs 4 bytes; at most three characters are used, so it is terminated.
    if (suffix) std::memcpy(suffix, s, 4);
}

int Compare_Version_Texts(const char* a, const char* b) {
    int a1, a2, b1, b2;
    char sa[4], sb[4];
    Parse_Version_Text(a, &a1, &a2, sa);
    Parse_Version_Text(b, &b1, &b2, sb);
    // The second number outranks the first: "1.4" is above "3.2". The suffix decides only when
    // both numbers agree.
    if (a2 != b2) return a2 > b2 ? 1 : -1;
    if (a1 != b1) return a1 > b1 ? 1 : -1;
    return std::strncmp(sa, sb, 4);
}

int IsSiblingInstalled(void) {
    static int tested = 0, installed = 0;
    if (!tested) {
        // Set before the test, so a failure is cached too and later changes are not noticed.
        tested = 1;
        const char* exec = QRNGetEnv("EXEC");
        if (exec) {
            std::string path = std::string(exec) + "/Q7-WOLP/J.exe";
            struct stat st;
            if (stat(path.c_str(), &st) == 0) installed = 1;
        }
    }
    return installed;
}
