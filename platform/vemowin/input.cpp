// Key queue fed by the window or by the headless script.
#include "vemowin/input.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "vemowin/display.h"

namespace plat {
namespace {

struct Event {
    int frame = 0; // released once this many frames were presented
    int kind = 0;  // 0 key, 1 signal
    int value = 0;
};

struct Input {
    bool loaded = false;
    std::deque<Event> script;
    std::deque<int> keys;
    int frames = 0;
} in;

std::recursive_mutex& Mutex() {
    static std::recursive_mutex m;
    return m;
}

int Parse_Key(const char* p) {
    while (*p == ' ' || *p == '\t')
        ++p;
    if (p[0] == '^' && p[1]) return (p[1] | 0x20) - 'a' + 1;
    if (p[0] == '\'' && p[1]) return (unsigned char)p[1];
    char* end = nullptr;
    long v = std::strtol(p, &end, 10);
    return end != p ? int(v) : -1;
}

void Load() {
    if (in.loaded) return;
    in.loaded = true;
    const char* name = std::getenv("VEMO_INPUT_SCRIPT");
    if (!name || !*name) return;
    FILE* f = std::fopen(name, "r");
    if (!f) return;
    char line[256];
    int frame = 0;
    while (std::fgets(line, sizeof line, f)) {
        char* hash = std::strchr(line, '#');
        if (hash) *hash = 0;
        char word[32] = {0};
        int used = 0;
        if (std::sscanf(line, "%31s %n", word, &used) < 1) continue;
        const char* rest = line + used;
        if (!std::strcmp(word, "key")) {
            int k = Parse_Key(rest);
            if (k >= 0) in.script.push_back({frame, 0, k});
        } else if (!std::strcmp(word, "frame")) {
            frame = std::atoi(rest);
        } else if (!std::strcmp(word, "signal")) {
            int sig = std::strncmp(rest, "TERM", 4) == 0 ? SIGTERM : SIGINT;
            in.script.push_back({frame, 1, sig});
        }
    }
    std::fclose(f);
}

// Moves released script events into the key queue (signals are raised on the spot).
void Release() {
    Load();
    while (!in.script.empty() && in.script.front().frame <= in.frames) {
        Event e = in.script.front();
        in.script.pop_front();
        if (e.kind == 0)
            in.keys.push_back(e.value);
        else
            std::raise(e.value);
    }
}

void Poll_Window() {
    int key = 0;
    bool quit = false;
    while (Display_Poll_Key(&key, &quit))
        in.keys.push_back(key);
    // Closing the window is a break of the run, like Ctrl-C on the console.
    if (quit) std::raise(SIGINT);
}

// Waits up to ms (< 0: without end while a window is open) for a key; true when one waits.
bool Wait_Key(int ms) {
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms < 0 ? 0 : ms);
    for (;;) {
        Release();
        Poll_Window();
        if (!in.keys.empty()) return true;
        if (!Display_Is_Window()) return false; // nobody there to type
        if (ms >= 0 && std::chrono::steady_clock::now() >= until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

} // namespace

void Input_Push_Key(int key) {
    std::lock_guard<std::recursive_mutex> g(Mutex());
    in.keys.push_back(key);
}

void Input_Frame_Presented(int frame_count) {
    std::lock_guard<std::recursive_mutex> g(Mutex());
    in.frames = frame_count;
    Release();
}

void Input_Reset() {
    std::lock_guard<std::recursive_mutex> g(Mutex());
    in = Input{};
}

} // namespace plat

extern "C" {

void InitQRNMessage(QRNMessage* msg, int timeout_ms) {
    if (!msg) return;
    msg->timeout_ms = timeout_ms;
    msg->type = 0;
    msg->key = 0;
}

int GetQRNMessage(QRNMessage* msg) {
    std::lock_guard<std::recursive_mutex> g(plat::Mutex());
    if (!msg) return 0;
    msg->type = 0;
    if (plat::Wait_Key(msg->timeout_ms)) {
        msg->key = plat::in.keys.front();
        plat::in.keys.pop_front();
        msg->type = QRN_MSG_KEY;
    } else if (!plat::Display_Is_Window() && msg->timeout_ms > 0) {
        // Headless: the time-out passes as time, so that timed loops keep their pace.
        std::this_thread::sleep_for(std::chrono::milliseconds(msg->timeout_ms));
    }
    return msg->type;
}

int getkey(void) {
    std::lock_guard<std::recursive_mutex> g(plat::Mutex());
    if (!plat::Wait_Key(-1)) return 13; // headless without a scripted key: Enter
    int k = plat::in.keys.front();
    plat::in.keys.pop_front();
    return k;
}

int hitkey(void) {
    std::lock_guard<std::recursive_mutex> g(plat::Mutex());
    if (!plat::Wait_Key(0)) return -1;
    return plat::in.keys.front();
}

int getkeymask(void) {
    return 0;
}
}
