// The state line of the table and line-graphic windows: valid flag, the two view-position
// words of the window's control, the command number of the shown row and the class number of
// the object it shows, written as one text line of five integers. Each window keeps one.
// Called by the windows and by the view descriptions.
#pragma once

#include <cstdint>
#include <cstdio>

struct Window_State {
    int32_t valid = 0;
    int32_t position[2] = {0, 0};
    int32_t command = 0;
    int32_t classNumber = 0;
};
// "%d %d %d %d %d\n"; true when the write reported more than 0 characters (false without file).
bool Write_Window_State(std::FILE* file, const Window_State& state);
// Five integers read with the given format; only when all five were read are they stored
// (then true).
bool Read_Window_State(std::FILE* file, Window_State& state, const char* format);
