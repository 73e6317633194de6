// Profile-manager launch and answer.
#include "vemoextr/members/profmgr.h"

#include "vemoextr/members/profil.h"
#include "qrnstream.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/ipc.h"
#include "vemowin/ui.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

const char* const kTitleNew = "QRN - Profilmanager 2.0";
const char* const kTitleOld = "QRN - Profilmanager";

// Each text with whether it is stored.
struct Setting {
    bool set = false;
    std::string text;
} default_profile, filter_text;
char answer[101];

// A program named without extension, as Windows starts it: the name itself, else with ".exe".
std::string Program(const char* exec, const char* name) {
    const std::string path = std::string(exec) + "\\" + name;
    if (plat::Find_Existing(path).empty() && !plat::Find_Existing(path + ".exe").empty()) return path + ".exe";
    return path;
}

// The waiting box with the animation strip while the manager's window is open; nothing is
// waited for when the window does not appear within 30 tries of 100 ms.
void Wait_For_Window(const char* title) {
    const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
    const int saved = Save_Screen_Rectangle(cx - 120, cy - 45, cx + 130, cy + 55);
    Draw_Prop_Sheet_Box(cx - 120, cy - 45, cx + 120, cy + 45);
    pxFgc(Nearest_Color_Index(192, 192, 192));
    pxRect(cx - 118, cy - 43, cx + 118, cy + 43);
    pxFgc(BLACK_CI);
    Pop_RFont(4096);
    pxText(cx - 25, cy - 5, "Warte auf Antwort", -1);
    pxText(cx - 25, cy + 13, "des Profilmanagers", -1);
    Push_RFont();
    pxFlsh();
    const int length = int(std::strlen(title));
    bool open = false;
    for (int i = 0; i < 30 && !(open = FindQRNWindow(title, length)); ++i) QRNSleep(100);
    for (int frame = 0; open; open = FindQRNWindow(title, length)) {
        pxDrawPartialTransparentDIB("Anima1.bmp", 63 * frame, 0, 63 * frame + 62, 62, cx - 100, cy - 30, cx - 38,
                                    cy + 32, 201, -1, -1, -1, -1);
        pxFlsh();
        QRNSleep(60);
        frame = (frame + 1) % 18;
    }
    if (saved > 0) Restore_Screen_Rectangle(saved);
    pxFlsh();
}

} // namespace

extern "C" {

int Set_Profile_Manager_Default(const char* name) {
    default_profile = {name != nullptr, name ? name : ""};
    for (char& c : default_profile.text)
        if (c == ' ') c = '~';
    return int(default_profile.text.size());
}

void Set_Profile_Manager_Filter(const char* filter) {
    filter_text = {filter != nullptr, filter ? filter : ""};
}

const char* Select_Profile_With_Manager(int mode) {
    const char* exec = QRNGetEnv("EXEC");
    if (!exec) return nullptr;
    const bool current = Profile_Manager_Available() != 0;
    const char* watched = current ? kTitleNew : kTitleOld;
    if (FindQRNWindow(watched, int(std::strlen(watched)))) {
        Init_Message();
        Fill_Message("Der Profilmanager ist bereits aktiv.");
        Fill_Message("Bitte schlie\xE1" "en Sie das Fenster"); // schließen
        Fill_Message("und versuchen es erneut.");
        Draw_Message();
        return nullptr;
    }
    if (mode == 0) {
        const std::string program = Program(exec, "PROFILE");
        const char* argv[] = {program.c_str(), nullptr};
        QRNSpawnv(1, program.c_str(), argv);
        return nullptr;
    }
    const std::string program = Program(exec, current ? "KESTRA" : "PROFILE");
    std::vector<std::string> args = {program, "TRANSFER"};
    if (current && default_profile.set) args.push_back("DEFAULT=" + default_profile.text);
    if (current && filter_text.set) args.push_back("FILTER=" + filter_text.text);
    std::vector<const char*> argv;
    for (const std::string& a : args) argv.push_back(a.c_str());
    argv.push_back(nullptr);
    QRNSpawnv(1, program.c_str(), argv.data());
    Wait_For_Window(current ? kTitleNew : kTitleOld);

    const char* temp = QRNGetEnv("TEMP");
    if (!temp) return nullptr;
    const std::string path = std::string(temp) + "\\PROFIL";
    FILE* f = plat::Fopen(path, "r");
    if (!f) return nullptr;
    char line[101] = "";
    if (std::fgets(line, sizeof line, f)) {
        const size_t n = std::strlen(line);
        if (n > 0) line[n - 1] = 0; // the manager's line end
    } else {
        line[0] = 0;
    }
    std::fclose(f);
    Copy_String_Fit(line, answer, sizeof answer, 3);
    plat::Remove_File(path);
    return answer;
}
}
