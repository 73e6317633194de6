#include "kwint/btnkwint2/fwbemops.h"

#include <cstdlib>
#include <new>

#include "kwint/geometry/kwplaneio.h"
#include "vemowin/core.h"

namespace {
int position_level = 0; // 0 until the frame sets it; acts as 1
int creep_enabled = 1;
int exposure_enabled = 0;
int extended_checks = 0;
int position_pages = 23; // general page, DIN 1045, DIN 1045-1, Eurocode 2
int deflection_section = 0;
} // namespace

int Set_Position_BemeOps_Level(int level) {
    position_level = extended_checks ? 2 : level;
    return level;
}
int Set_Creep_Options(int on) {
    return creep_enabled = on;
}
int Set_Exposure_Options(int on) {
    return exposure_enabled = on;
}
int Set_Extended_Checks(int on) {
    return extended_checks = on;
}
int Set_Position_BemeOps_Pages(int pages) {
    return position_pages = pages;
}
int Set_Surface_Deflection_Section(int on) {
    return deflection_section = on;
}

Faltwerk_BemeOps* Make_Faltwerk_BemeOps(void) {
    Faltwerk_BemeOps* block = new (std::nothrow) Faltwerk_BemeOps;
    if (!block) return nullptr;
    int app = CurOb_Application_Number();
    if (app == 114 || app == 115) app -= 10; // the bridge classes
    if (app == 105 || app == 121) block->Transformation_Method = 2;
    return block;
}

void Free_Faltwerk_BemeOps(Faltwerk_BemeOps* block) {
    delete block;
}

void Copy_Faltwerk_BemeOps(const Faltwerk_BemeOps* source, Faltwerk_BemeOps* destination) {
    if (source && destination && source != destination) *destination = *source;
}

int Faltwerk_BemeOps_Values(int v) {
    if (v < 0 || v > 42) return 0;
    auto at = [v](int from, int n) { return v >= from ? n : 0; };
    int n = 14 + at(4, 1) + at(5, 1) + at(8, 1);                   // the general values
    n += 7 + at(1, 2) + at(3, 1) + at(7, 1);                         // DIN 1045 (7.88)
    n += 5 + at(17, 1) + 6 + at(5, 1);                               // its crack checks
    n += 5 + at(2, 13) + at(3, 1) + at(10, 1) + at(7, 1) + at(5, 1) + at(6, 1) + at(9, 1) +
         at(11, 1) + at(13, 1) + at(16, 3) + at(19, 4);              // DIN 1045-1
    n += 14 + at(20, 2) + at(5, 2) + at(14, 1) + at(15, 1);          // its serviceability
    if (v >= 17) {
        n += 1 + at(21, 2);                                          // EC 2 and further
        n += 5 + 18 + 6 + at(19, 3) + 13 + at(20, 2) + 5;
        n += 37; // version 33 skips as many tokens as the others read
    }
    n += at(18, 3) + at(22, 3) + at(23, 2) + at(24, 12) + at(25, 2);
    n += at(27, 15);
    n += at(28, 2) + at(29, 2) + at(30, 1) + at(31, 2) + at(32, 4) + at(12, 1);
    return n;
}

namespace {

// The places of the head fields among the tokens of a block (0-based after the version).
enum { Token_Arrangement = 0, Token_Design = 1, Token_Directions = 2, Token_Axis = 3 };

bool Is_Number(const std::string& token) {
    char* end = nullptr;
    std::strtod(token.c_str(), &end);
    return !token.empty() && end && *end == 0;
}

// The values per line of a version-42 block after the position number and the version.
const int lines_42[29] = {17, 11, 13, 5, 18, 6, 4, 23, 5, 18, 6, 3, 20, 4, 17,
                          5,  11, 3,  3, 2, 6,  6, 2,  10, 5, 5, 2, 4, 1};

} // namespace

Faltwerk_BemeOps* Read_Faltwerk_BemeOps(int* number, FILE* file) {
    if (!file) return nullptr;
    int n = 0, v = 0;
    if (std::fscanf(file, "%d%d", &n, &v) != 2 || v > 42) return nullptr;
    Faltwerk_BemeOps* b = Make_Faltwerk_BemeOps();
    if (!b) return nullptr;
    if (v >= 0) {
        const int count = Faltwerk_BemeOps_Values(v);
        b->tokens.reserve(size_t(count));
        char token[64];
        for (int k = 0; k < count; ++k) {
            if (std::fscanf(file, "%63s", token) != 1 || !Is_Number(token)) {
                Free_Faltwerk_BemeOps(b);
                return nullptr;
            }
            b->tokens.emplace_back(token);
        }
        b->version = v;
        const std::vector<std::string>& t = b->tokens;
        b->Reinforcement_Arrangement = std::atoi(t[Token_Arrangement].c_str());
        b->Design_Position = std::atoi(t[Token_Design].c_str());
        b->Reinforcement_Directions = std::atoi(t[Token_Directions].c_str());
        b->Axis_Distance_Neg_1 = std::strtod(t[Token_Axis].c_str(), nullptr);
        b->Axis_Distance_Neg_2 = std::strtod(t[Token_Axis + 1].c_str(), nullptr);
        b->Axis_Distance_Pos_1 = std::strtod(t[Token_Axis + 2].c_str(), nullptr);
        b->Axis_Distance_Pos_2 = std::strtod(t[Token_Axis + 3].c_str(), nullptr);
        if (v >= 5) b->Transformation_Method = std::atoi(t[15].c_str());
    }
    if (number) *number = n;
    return b;
}

int Write_Faltwerk_BemeOps(const Faltwerk_BemeOps* b, int number, FILE* file) {
    if (!b || !file) return 0;
    if (b->version < 0 || b->tokens.empty())
        return Printed_Ok(std::fprintf(file, "%d -1\n", number));
    // The head fields as they stand now, the other values as they were read.
    std::vector<std::string> t = b->tokens;
    char text[64];
    const int ints[3] = {b->Reinforcement_Arrangement, b->Design_Position,
                         b->Reinforcement_Directions};
    for (int k = 0; k < 3; ++k)
        if (std::atoi(t[size_t(k)].c_str()) != ints[k])
            std::snprintf(text, sizeof text, "%d", ints[k]), t[size_t(k)] = text;
    const double axes[4] = {b->Axis_Distance_Neg_1, b->Axis_Distance_Neg_2, b->Axis_Distance_Pos_1,
                            b->Axis_Distance_Pos_2};
    for (int k = 0; k < 4; ++k)
        if (std::strtod(t[size_t(Token_Axis + k)].c_str(), nullptr) != axes[k])
            std::snprintf(text, sizeof text, "%f", axes[k]), t[size_t(Token_Axis + k)] = text;
    if (b->version >= 5 && std::atoi(t[15].c_str()) != b->Transformation_Method)
        std::snprintf(text, sizeof text, "%d", b->Transformation_Method), t[15] = text;
    int ok = Printed_Ok(std::fprintf(file, "%d %d", number, b->version));
    // Version 42 in its lines (the first two indented by nothing, the next sixteen by four
    // blanks); older versions twenty values to a line, which the reader does not mind.
    size_t at = 0;
    for (int line = 0; at < t.size(); ++line) {
        const int n = b->version == 42 ? lines_42[line] : 20;
        const char* lead = line == 0 ? " " : b->version == 42 && line >= 17 ? "" : "    ";
        std::string text_line = line == 0 ? "" : lead;
        for (int k = 0; k < n && at < t.size(); ++k, ++at) {
            if (k > 0 || line == 0) text_line += k > 0 ? " " : lead;
            text_line += t[at];
        }
        ok &= Printed_Ok(std::fprintf(file, "%s\n", text_line.c_str()));
    }
    return ok;
}
