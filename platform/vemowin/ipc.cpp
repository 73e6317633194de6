// Clipboard and window registry of the runtime stand-in.
#include "vemowin/ipc.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "vemowin/core.h"
#include "vemowin/display.h"
#include "vemowin/gfx.h"

namespace {

// Serves clipboard text, window registration and shared memory through plain files and a few
// variables of the process. Registration writes a file named after the process number, and lookups
// read the folder afresh on each call, so nothing about other processes is cached. For shared
// memory a file is first opened into one list and then mapped into another; the lists are
// independent, so a view can outlive the handle it came from.
std::string clipboard; // code page 850, as the programs put it there

std::string own_entry; // the registry file of this process, empty when none

std::string Registry_Folder() {
    // An empty variable counts as unset. Programs find each other's windows only when they resolve
    // to the same folder.
    if (const char* v = std::getenv("VEMO_WINDOWS"); v && *v) return v;
    return "/tmp/vemo-windows-" + std::to_string(getuid());
}

bool Alive(pid_t pid) {
    // Signal 0 delivers nothing and only tests for existence; EPERM means the process exists but
    // may not be signalled. The test for pid > 0 comes first because kill takes zero and negative
    // numbers as process groups.
    return pid > 0 && (kill(pid, 0) == 0 || errno == EPERM);
}

void Remove_Own_Entry() {
    if (!own_entry.empty()) std::remove(own_entry.c_str());
    // With the path cleared, the exit handler has nothing left to remove after an explicit
    // unregister.
    own_entry.clear();
}

// An open mapping: the file's descriptor and size; a view: where it is mapped and how long.
struct Mapping {
    int fd = -1;
    uint32_t size = 0;
};
struct View {
    void* at = nullptr;
    uint32_t bytes = 0;
};
// Callers hold the address of a Mapping as their handle, so each is allocated on its own and stays
// put when the vector grows.
std::vector<std::unique_ptr<Mapping>> mappings;
std::vector<View> views;
int flushes = 0;

std::string Mapping_Path(const char* name) {
    const char* temp = QRNGetEnv("TEMP");
    return plat::Map_Path(std::string(temp ? temp : ".") + "/" + name);
}

void* Open_Mapping(const char* name, bool create, uint32_t size) {
    if (!name || !*name || std::strchr(name, '/') || std::strchr(name, '\\')) return nullptr;
    const std::string path = Mapping_Path(name);
    const int fd = ::open(path.c_str(), create ? O_RDWR | O_CREAT : O_RDWR, 0600);
    if (fd < 0) return nullptr;
    struct stat st {};
    // Files only grow here: with size 4096, a file of 100 bytes is extended, while one of 8192
    // keeps its length.
    if (fstat(fd, &st) != 0 || (create && st.st_size < off_t(size) && ftruncate(fd, off_t(size)) != 0)) {
        ::close(fd);
        return nullptr;
    }
    auto m = std::make_unique<Mapping>();
    m->fd = fd;
    // st was read before the file grew, hence the larger of the two: 100 and 4096 give 4096.
    // Without create, the file's own size counts.
    m->size = uint32_t(std::max<off_t>(st.st_size, create ? off_t(size) : 0));
    mappings.push_back(std::move(m));
    return mappings.back().get();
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
    // The desktop's text wins whenever it can be had, since another program may have replaced
    // ours; otherwise the process's own copy is returned.
    if (plat::Display_Clipboard_Get(&utf8)) text = plat::Utf8_To_Cp850(utf8);
    // One byte is kept for the terminator: size 5 and a text of 9 bytes copy 4, and size 1 yields
    // just the terminator and answers 0.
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
    // The title is written under a second name and then renamed, so a reader meets either the old
    // title or the complete new one. FindQRNWindow passes over a name such as 4711.new because it
    // is not all digits.
    const std::string part = entry + ".new";
    FILE* f = std::fopen(part.c_str(), "wb");
    if (!f) return 0;
    const bool ok = std::fwrite(title, 1, std::strlen(title), f) == std::strlen(title);
    // fclose comes first so that the stream is closed on every path and a late write error is
    // noticed before the rename. On failure an earlier entry stays in place.
    if (std::fclose(f) != 0 || !ok || std::rename(part.c_str(), entry.c_str()) != 0) {
        std::remove(part.c_str());
        return 0;
    }
    static bool hooked = false;
    // One handler is enough, as it reads own_entry only when it runs.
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
    // The title ends at length or at an earlier zero byte, so it needs no terminator within
    // length.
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
        // The whole content must match: "Edit" does not find a window titled "Editor".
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

int QRNFrameHandle(void) {
    return int(getpid());
}

int IsWindow(int window) {
    if (window <= 0) return 0;
    // The program's own handle is answered from the graphics mode, whether or not it has
    // registered a title.
    if (window == int(getpid())) return Grafik_Mode_On() ? 1 : 0;
    if (!Alive(pid_t(window))) return 0;
    struct stat st {};
    return stat((Registry_Folder() + "/" + std::to_string(window)).c_str(), &st) == 0 ? 1 : 0;
}

void* CreateFileMappingA(const char* name, uint32_t size) {
    return Open_Mapping(name, true, size);
}

void* OpenFileMappingA(const char* name) {
    return Open_Mapping(name, false, 0);
}

void* MapViewOfFile(void* mapping, uint32_t bytes) {
    // The handle is looked up by address and not dereferenced, so an unknown or closed one yields
    // null.
    auto it = std::find_if(mappings.begin(), mappings.end(),
                           [&](const auto& m) { return m.get() == mapping; });
    if (it == mappings.end() || (*it)->fd < 0) return nullptr;
    if (bytes == 0 || bytes > (*it)->size) bytes = (*it)->size;
    // mmap refuses a length of zero, so an empty file has no view.
    if (bytes == 0) return nullptr;
    void* at = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, (*it)->fd, 0);
    if (at == MAP_FAILED) return nullptr;
    views.push_back({at, bytes});
    return at;
}

int FlushViewOfFile(const void* view, uint32_t bytes) {
    for (const View& v : views)
        if (v.at == view) {
            // Only the address MapViewOfFile returned is recognised, and flushing runs from there;
            // a pointer into the middle of a view answers 0.
            if (bytes == 0 || bytes > v.bytes) bytes = v.bytes;
            if (msync(v.at, bytes, MS_SYNC) != 0) return 0;
            ++flushes;
            return 1;
        }
    return 0;
}

int UnmapViewOfFile(const void* view) {
    for (auto it = views.begin(); it != views.end(); ++it)
        if (it->at == view) {
            // munmap needs the length, which is why the view recorded it.
            munmap(it->at, it->bytes);
            views.erase(it);
            return 1;
        }
    return 0;
}

int32_t InterlockedCompareExchange(volatile int32_t* destination, int32_t exchange,
                                   int32_t comparand) {
    // On a mismatch the builtin stores the word's current value in expected; on a match expected
    // already equals it. With comparand 5 and exchange 9, a word of 5 becomes 9 and 5 is returned,
    // while a word of 7 stays and 7 is returned.
    int32_t expected = comparand;
    __atomic_compare_exchange_n(destination, &expected, exchange, false, __ATOMIC_SEQ_CST,
                                __ATOMIC_SEQ_CST);
    return expected;
}

int CloseHandle(void* mapping) {
    for (auto it = mappings.begin(); it != mappings.end(); ++it)
        if (it->get() == mapping) {
            ::close((*it)->fd);
            // This frees the Mapping, so the handle must not be used again.
            mappings.erase(it);
            return 1;
        }
    return 0;
}
}

namespace plat {
int Mapping_Flush_Count() { return flushes; }
} // namespace plat
