// The sheet log of a scripted run (VEMO_SHEET_LOG): the titles of the sheets it showed, in the
// order shown, and what the layout check and the code-page sweep of the shown texts found on
// them (the lines "layout TITLE: ..." and "text TITLE: ...").
#pragma once

#include <fstream>
#include <string>
#include <vector>

struct Sheet_Log {
    std::vector<std::string> titles, findings;
};

inline Sheet_Log Read_Sheet_Log(const std::string& path) {
    Sheet_Log log;
    std::ifstream in(path, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("layout ", 0) == 0 || line.rfind("text ", 0) == 0) {
            log.findings.push_back(line);
            continue;
        }
        // "sheet FRAMES X0 Y0 X1 Y1 TITLE": the title after the fifth blank.
        if (line.rfind("sheet ", 0) != 0) continue;
        size_t at = 0;
        for (int k = 0; k < 6 && at != std::string::npos; ++k) at = line.find(' ', at + (k > 0));
        log.titles.push_back(at == std::string::npos ? "" : line.substr(at + 1));
    }
    return log;
}

// The lines one under the other, for a test's message.
inline std::string Lines_Of(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
}
