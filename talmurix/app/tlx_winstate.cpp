// State lines of the viewer's windows.
#include "talmurix/app/tlx_winstate.h"

// Saves and restores a window's state as one text line of five integers; the reader fills a local
// array first, so a short or malformed line leaves the caller's state as it was.
bool Write_Window_State(std::FILE* file, const Window_State& s) {
    if (!file) return false;
    return std::fprintf(file, "%d %d %d %d %d\n", s.valid, s.position[0], s.position[1],
                        s.command, s.classNumber) > 0;
}

bool Read_Window_State(std::FILE* file, Window_State& s, const char* format) {
    if (!file) return false;
    int v[5];
    if (std::fscanf(file, format, &v[0], &v[1], &v[2], &v[3], &v[4]) != 5) return false;
    s.valid = v[0];
    s.position[0] = v[1];
    s.position[1] = v[2];
    s.command = v[3];
    s.classNumber = v[4];
    return true;
}
