// Event-script lines of the positions' sheet tests: a click, and a number typed into a field.
#pragma once

#include <string>

inline std::string Click(int x, int y) {
    const std::string at = std::to_string(x) + " " + std::to_string(y) + "\n";
    return "press " + at + "release " + at;
}

// A number typed into the field under the click: the old text taken away, the value, and Up,
// which keeps it and ends the edit without walking on to the following fields.
inline std::string Type_Into(int x, int y, const std::string& value) {
    // The editor opens with the click and takes the keys that come after it (200 ms, also for a
    // sanitizer build on a busy machine).
    std::string s = Click(x, y) + "sleep 200\n";
    for (int k = 0; k < 14; ++k)
        s += "key 8\n";
    for (char c : value)
        s += std::string("key '") + c + "'\n";
    return s + "key 328\n";
}
