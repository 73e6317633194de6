// SKRIBO: the environment's read-only text viewer. The input module (and the DXF import filter)
// start it with one argument, the window title with every blank written as "~", after writing
// the editor job file TEMP/#EDIT.JOB:
//   line 1  the file to show, relative to the component folder (the current directory)
//   line 2  four numbers for the viewer (kept, not used here)
//   line 3  "SKIPLINES" and the number of lines at the top of the file that are not shown
//           (the input module's job); the DXF filter's job has none and goes on with
//   line 4  "READONLY"
// The file is shown in a window of its own, never written; the arrow and page keys scroll, Esc
// or Enter (or the close box) end the viewer. Every showing is also written to the log
// (VEMO_LOG): the title, the file and the number of lines shown, then the lines.
// Exit status: 0 after a showing, 1 without a job file or a file to show.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "msgtext.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ipc.h"
#include "vemowin/ui.h"

namespace {

void Draw(const std::vector<std::string>& lines, int first, const std::string& title) {
    pxFgc(WHITE_CI);
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    pxFgc(BLACK_CI);
    Pop_RFont(0);
    pxText(8, 16, title.c_str(), -1);
    pxLine(0, 22, NPIXEL_X - 1, 22);
    for (int row = 0, y = 40; first + row < int(lines.size()) && y < NPIXEL_Y - 4; ++row, y += 15)
        pxText(8, y, lines[size_t(first + row)].c_str(), -1);
    Push_RFont();
    pxFlsh();
}

} // namespace

int main(int argc, char** argv) {
    std::string title = argc > 1 ? argv[1] : "";
    for (char& c : title)
        if (c == '~') c = ' ';
    const char* temp = QRNGetEnv("TEMP");
    FILE* job = plat::Fopen(std::string(temp ? temp : ".") + "\\#EDIT.JOB", "r");
    if (!job) {
        std::fprintf(stderr, "SKRIBO: kein Auftrag #EDIT.JOB\n");
        return 1;
    }
    std::string file, numbers, skip;
    Read_Text_Line(job, file);
    Read_Text_Line(job, numbers);
    Read_Text_Line(job, skip);
    std::fclose(job);
    int skip_lines = 0;
    if (skip.compare(0, 9, "SKIPLINES") == 0) skip_lines = std::atoi(skip.c_str() + 9);
    FILE* text = plat::Fopen(file, "r");
    if (!text) {
        std::fprintf(stderr, "SKRIBO: %s nicht lesbar\n", file.c_str());
        return 1;
    }
    std::vector<std::string> lines;
    std::string line;
    for (int n = 0; Read_Text_Line(text, line); ++n)
        if (n >= skip_lines) lines.push_back(line);
    std::fclose(text);
    plat::Log_Line(("SKRIBO: " + title + ": " + file + ", " + std::to_string(lines.size()) +
                    " Zeilen")
                       .c_str());
    for (const std::string& l : lines)
        plat::Log_Line(l.c_str());
    QRNRegisterWindow(title.c_str());
    if (!Init_Grafik_Mode()) return 0;
    QRNSetFrameTitle(title.c_str());
    int first = 0;
    const int page = (NPIXEL_Y - 44) / 15;
    for (;;) {
        Draw(lines, first, title);
        const int key = getkey();
        if (key == 27 || key == 13) break;
        if (key == 256 + 72) first -= 1;    // up
        if (key == 256 + 80) first += 1;    // down
        if (key == 256 + 73) first -= page; // page up
        if (key == 256 + 81) first += page; // page down
        first = std::max(0, std::min(first, int(lines.size()) - 1));
    }
    Exit_Grafik_Mode();
    QRNUnregisterWindow();
    return 0;
}
