// Texts of the numbered messages from the catalogue ERRORS.TXT.
#include "msgtext.h"

#include <cctype>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "vemowin/core.h"

namespace {

// Turns a "#NO" line into readable text: Parse splits it into a catalogue key and parameters,
// Write_Message_Text scans the catalogue for that key, and Expand fills the parameters into each
// text line below it. No state is kept between calls except the position of the catalogue stream,
// which is rewound for each message. The limit of 30 parameters applies both to collecting them
// and to resolving references.
constexpr size_t kMaxParameters = 30;

bool Blank(char c) {
    return c == ' ' || c == '\t';
}

// The key and the parameters of a "#NO" line.
struct Message {
    std::string key;
    std::vector<std::string> parameters;
};

Message Parse(std::string_view line) {
    Message m;
    size_t at = line.size() >= 3 ? 3 : line.size();
    while (at < line.size() && Blank(line[at]))
        ++at;
    size_t digits = at + (at < line.size() && (line[at] == '-' || line[at] == '+') ? 1 : 0);
    size_t end = digits;
    while (end < line.size() && std::isdigit(static_cast<unsigned char>(line[end])))
        ++end;
    if (end > digits) {
        // The detour through a number normalises the key: "0012" and "+12" both become "#12",
        // while "-2033" keeps its sign.
        long number = std::strtol(std::string(line.substr(at, end - at)).c_str(), nullptr, 10);
        m.key = "#" + std::to_string(number);
        at = end;
    } else {
        // The position stays before a lone sign or word, so "#NO abc 5" has the key "###" and the
        // parameters "abc" and "5".
        m.key = "###";
    }
    while (m.parameters.size() < kMaxParameters) {
        while (at < line.size() && Blank(line[at]))
            ++at;
        if (at >= line.size()) break;
        size_t from = at;
        while (at < line.size() && !Blank(line[at]))
            ++at;
        m.parameters.emplace_back(line.substr(from, at - from));
    }
    return m;
}

// A key line of the catalogue for key: it begins with the key and the key ends there.
bool Is_Key_Line(const std::string& text, const std::string& key) {
    return text.compare(0, key.size(), key) == 0 &&
           (text.size() == key.size() || Blank(text[key.size()]));
}

// A text line with its parameter references replaced.
std::string Expand(const std::string& text, const std::vector<std::string>& parameters) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '@' || i + 1 >= text.size() ||
            !std::isdigit(static_cast<unsigned char>(text[i + 1]))) {
            out += text[i];
            continue;
        }
        size_t n = size_t(text[i + 1] - '0');
        ++i;
        // A second digit is always taken: "@12" is parameter 12, and parameter 1 followed by the
        // digit 2 must be written "@012". Inserted text is not searched for further references.
        if (i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1]))) {
            n = 10 * n + size_t(text[i + 1] - '0');
            ++i;
        }
        if (n >= 1 && n <= kMaxParameters && n <= parameters.size()) out += parameters[n - 1];
    }
    return out;
}

} // namespace

extern "C" {

FILE* Open_Message_Catalogue(void) {
    const std::string folder = CurOb_Programpath();
    return plat::Fopen(folder.empty() ? "ERRORS.TXT" : folder + "\\ERRORS.TXT", "rb");
}

int Write_Message_Text(const char* line, FILE* catalogue, FILE* out) {
    std::string raw = line ? line : "";
    while (!raw.empty() && (raw.back() == '\n' || raw.back() == '\r'))
        raw.pop_back();
    const Message m = Parse(raw);
    bool found = false;
    if (catalogue) {
        // Messages come in any order, so each search starts at the top.
        std::rewind(catalogue);
        std::string text;
        while (Read_Text_Line(catalogue, text)) {
            if (!found) {
                found = Is_Key_Line(text, m.key);
                continue;
            }
            // The next key line ends the text, so a key directly followed by another one writes
            // nothing and still counts as found.
            if (!text.empty() && text[0] == '#') break;
            std::fputs((Expand(text, m.parameters) + "\n").c_str(), out);
        }
    }
    // The byte \x84 is ä in DOS code pages 437 and 850; the h behind it is no hex digit, so the
    // escape ends there.
    if (!found)
        std::fputs((raw + "   (nicht n\x84her beschrieben)\n").c_str(), out); // näher
    return found ? 1 : 0;
}

} // extern "C"

bool Read_Text_Line(FILE* f, std::string& line) {
    line.clear();
    int c;
    while ((c = std::fgetc(f)) != EOF && c != '\n')
        line += char(c);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // A last line without a line end is still delivered, and an empty line within the file answers
    // true.
    return c != EOF || !line.empty();
}
