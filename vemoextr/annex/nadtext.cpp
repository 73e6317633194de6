/*
 * Splits text blocks into whitespace-separated words and converts a word only as a whole, so that
 * 1.4x fails instead of giving 1.4. The two stream readers share one template, which puts the
 * stream back when the word does not convert.
 */
#include "vemoextr/annex/nadtext.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>

int NAD_Read_Word(FILE* file, std::string& word) {
    word.clear();
    if (!file) return 0;
    int c;
    while ((c = std::fgetc(file)) != EOF && std::isspace(c)) {
    }
    while (c != EOF && !std::isspace(c)) {
        word.push_back(static_cast<char>(c));
        c = std::fgetc(file);
    }
    if (c != EOF) std::ungetc(c, file);
    return word.empty() ? 0 : 1;
}

int NAD_Word_To_Real(const std::string& word, double* value) {
    if (word.empty() || !value) return 0;
    char* end = nullptr;
    // strtod sets errno but does not clear it, so an old ERANGE would reject a good number.
    errno = 0;
    double v = std::strtod(word.c_str(), &end);
    // strtod also accepts inf and nan; isfinite turns them away.
    if (end != word.c_str() + word.size() || errno == ERANGE || !std::isfinite(v)) return 0;
    *value = v;
    return 1;
}

int NAD_Word_To_Int(const std::string& word, int* value) {
    if (word.empty() || !value) return 0;
    char* end = nullptr;
    errno = 0;
    long v = std::strtol(word.c_str(), &end, 10);
    // Where long has 64 bits, 3000000000 converts without ERANGE and the INT_MAX test stops it.
    if (end != word.c_str() + word.size() || errno == ERANGE || v < INT_MIN || v > INT_MAX)
        return 0;
    *value = static_cast<int>(v);
    return 1;
}

namespace {

template <typename T, int (*convert)(const std::string&, T*)>
int read_number(FILE* file, T* value) {
    if (!file) return 0;
    std::fpos_t start;
    // On a stream that cannot seek, a word that fails to convert stays consumed.
    bool can_go_back = std::fgetpos(file, &start) == 0;
    std::string word;
    if (NAD_Read_Word(file, word) && convert(word, value)) return 1;
    if (can_go_back) std::fsetpos(file, &start);
    return 0;
}

} // namespace

int NAD_Read_Real(FILE* file, double* value) {
    return read_number<double, NAD_Word_To_Real>(file, value);
}

int NAD_Read_Int(FILE* file, int* value) {
    return read_number<int, NAD_Word_To_Int>(file, value);
}

// The slack absorbs the rounding of the two numbers, so that 2.5001 and 2.5 compare equal.
int NAD_Reals_Differ(double a, double b) {
    return std::fabs(a - b) > 0.0001 + 1e-12 ? 1 : 0;
}
