// Helpers of the mesh generator's tests: a temporary component folder, text files, a work area
// over test storage and the units the readers use.
#pragma once

#include <string>
#include <vector>

struct Temp_Folder {
    std::string path;
    std::string old_cwd;
    Temp_Folder();
    ~Temp_Folder();
    std::string File(const std::string& name) const { return path + "/" + name; }
};

void Write_File(const std::string& path, const std::string& text);
std::string Read_File(const std::string& path);
bool Exists(const std::string& path);

// Fresh generator state with a work area of n words, the identity ABCD and the calculation
// input (the text) on its unit; the print lists and the scratch unit open in the current folder.
struct Generator_State {
    std::vector<int32_t> storage;
    explicit Generator_State(const std::string& input, int32_t words = 200000);
    ~Generator_State();
};

// Runs uvalgn3d with the argument in the folder; answers the exit status.
int Run_Program(const std::string& folder, const std::string& argument,
                std::string* console = nullptr);
// The example components of the repository.
std::string Example(const std::string& name);
