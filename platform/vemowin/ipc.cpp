// Clipboard and window registry of the runtime stand-in.
#include "vemowin/ipc.h"

#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "vemowin/core.h"
#include "vemowin/display.h"

namespace {

std::string clipboard; // code page 850, as the programs put it there

std::string own_entry; // the registry file of this process, empty when none

std::string Registry_Folder() {
    if (const char* v = std::getenv("VEMO_WINDOWS"); v && *v) return v;
    return "/tmp/vemo-windows-" + std::to_string(getuid());
}

bool Alive(pid_t pid) {
    return pid > 0 && (kill(pid, 0) == 0 || errno == EPERM);
}

void Remove_Own_Entry() {
    if (!own_entry.empty()) std::remove(own_entry.c_str());
    own_entry.clear();
}

} // namespace

extern "C" {

int QRNSetClipboardText(const char* text) {
    if (!text) return 0;
    clipboard = text;
    plat::Display_Clipboard_Set(plat::Cp850_To_Utf8(text));
    return 1;
}

int QRNGetClipboardText(char* buffer, int size) {
    if (!buffer || size < 1) return -1;
    std::string text = clipboard;
    std::string utf8;
    if (plat::Display_Clipboard_Get(&utf8)) text = plat::Utf8_To_Cp850(utf8);
    size_t n = std::min(text.size(), size_t(size - 1));
    std::memcpy(buffer, text.data(), n);
    buffer[n] = 0;
    return int(n);
}

int QRNRegisterWindow(const char* title) {
    if (!title) return 0;
    const std::string folder = Registry_Folder();
    mkdir(folder.c_str(), 0700);
    const std::string entry = folder + "/" + std::to_string(getpid());
    const std::string part = entry + ".new";
    FILE* f = std::fopen(part.c_str(), "wb");
    if (!f) return 0;
    const bool ok = std::fwrite(title, 1, std::strlen(title), f) == std::strlen(title);
    if (std::fclose(f) != 0 || !ok || std::rename(part.c_str(), entry.c_str()) != 0) {
        std::remove(part.c_str());
        return 0;
    }
    static bool hooked = false;
    if (!hooked) {
        std::atexit(Remove_Own_Entry);
        hooked = true;
    }
    own_entry = entry;
    return 1;
}

void QRNUnregisterWindow(void) {
    Remove_Own_Entry();
}

int FindQRNWindow(const char* title, int length) {
    if (!title || length < 0) return 0;
    const std::string wanted(title, strnlen(title, size_t(length)));
    const std::string folder = Registry_Folder();
    DIR* d = opendir(folder.c_str());
    if (!d) return 0;
    int found = 0;
    while (dirent* e = readdir(d)) {
        char* end = nullptr;
        long pid = std::strtol(e->d_name, &end, 10);
        if (!end || *end || pid <= 0) continue; // not an entry (or one being written)
        const std::string path = folder + "/" + e->d_name;
        if (!Alive(pid_t(pid))) {
            std::remove(path.c_str()); // its program ended without taking it away
            continue;
        }
        std::ifstream in(path, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), {});
        if (text == wanted) {
            found = 1;
            break;
        }
    }
    closedir(d);
    return found;
}

int ShowQRNProcessWindow(int process, int) {
    // Headless, and in the window of the suite's own display, there is no other window to
    // raise: a running process answers that it is there.
    return process > 0 && CheckQRNProcess(process) == 0 ? 1 : 0;
}

int _flushall(void) {
    std::fflush(nullptr);
    return 0;
}
}
