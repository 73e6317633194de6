// The frames a headless run presents, caught in a folder: every frame shown while the run lasts
// is written there as PNG, and the display writes none afterwards; and the frames of a folder in
// the order shown.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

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

// The frames the display wrote into the folder (its "frame_" files), in the order shown.
inline std::vector<std::string> Frame_Files(const std::string& folder) {
    std::vector<std::string> frames;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        if (e.path().filename().string().rfind("frame_", 0) == 0) frames.push_back(e.path().string());
    std::sort(frames.begin(), frames.end());
    return frames;
}
