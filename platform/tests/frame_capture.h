// The frames a headless run presents, caught in a folder: every frame shown while the run lasts
// is written there as PNG, and the display writes none afterwards.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

// Runs `run` with every presented frame written into the folder (made when missing); answers the
// folder.
inline std::string Capture_Frames(const std::string& folder, const std::function<void()>& run) {
    std::filesystem::create_directories(folder);
    setenv("VEMO_PNG_DIR", folder.c_str(), 1);
    setenv("VEMO_PNG_EVERY", "1", 1);
    run();
    unsetenv("VEMO_PNG_EVERY");
    unsetenv("VEMO_PNG_DIR");
    return folder;
}
