/*
 * Prints trace text, rewrites text files through a temporary copy, keeps a stack of progress
 * callbacks and measures processor time in numbered slots. The timing functions report through the
 * trace printer, so their lines appear only while both the trace and the timing switch are set.
 * The hook functions keep the callback registered with the property sheets in step with the top of
 * the stack, except while it is suspended. This state is process-wide and has no locking.
 */
#include "olitrace.h"

#include <sys/stat.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace {

const void* g_trace = &g_trace; // set from the start
const void* g_timing = nullptr;
std::vector<PSSometimesFct> g_hooks;
clock_t g_start[100];
bool g_timers_cleared = false;

} // namespace

int Fprintf_If(FILE* stream, const char* format, ...) {
    if (!stream) return 0;
    va_list ap;
    va_start(ap, format);
    int n = std::vfprintf(stream, format, ap);
    va_end(ap);
    return n;
}

void Set_Trace_Output(const void* pointer) { g_trace = pointer; }

int Trace_Printf(const char* format, ...) {
    if (!g_trace) return 0;
    va_list ap;
    va_start(ap, format);
    int n = std::vprintf(format, ap);
    va_end(ap);
    // Flushing after each text keeps the trace complete up to the last call if the program then
    // ends abnormally.
    std::fflush(stdout);
    return n;
}

int Replace_In_Text_File(const char* path, const char* pattern, const char* replacement) {
    if (!path || !pattern || !replacement || !*pattern) return -1;
    FILE* in = std::fopen(path, "rb");
    if (!in) return -1;
    std::string tmp = std::string(path) + ".tmp";
    FILE* out = std::fopen(tmp.c_str(), "wb");
    if (!out) {
        std::fclose(in);
        return -1;
    }
    const size_t plen = std::strlen(pattern);
    int count = 0;
    bool failed = false;
    std::string line, result;
    int c;
    // Lines of any length: each is read whole, up to and including its line feed.
    for (;;) {
        line.clear();
        while ((c = std::fgetc(in)) != EOF) {
            line.push_back(static_cast<char>(c));
            if (c == '\n') break;
        }
        if (line.empty()) break;
        result.clear();
        size_t from = 0, at;
        // The search goes on behind each match in the unchanged line, so inserted text is not
        // searched again: replacing "aa" by "a" in "aaa" gives "aa" and a count of 1. Since each
        // line is searched alone, a pattern with a line feed before its last character finds
        // nothing.
        while ((at = line.find(pattern, from, plen)) != std::string::npos) {
            result.append(line, from, at - from);
            result.append(replacement);
            ++count;
            from = at + plen;
        }
        result.append(line, from, std::string::npos);
        if (std::fwrite(result.data(), 1, result.size(), out) != result.size()) failed = true;
        // Here c still holds the last value read: EOF means a final line without a line feed. A
        // file that ends in a line feed leaves through the empty line above.
        if (c == EOF) break;
    }
    if (std::ferror(in)) failed = true;
    std::fclose(in);
    // Buffered data may be written only on closing, so a full disk can show up here first.
    if (std::fclose(out) != 0) failed = true;
    // One rename puts the finished file over the original; on any failure the original stays.
    if (failed || std::rename(tmp.c_str(), path) != 0) {
        std::remove(tmp.c_str());
        return -1;
    }
    return count;
}

int File_Mtime(const char* path) {
    struct stat st;
    if (!path || stat(path, &st) != 0) return -1;
    return static_cast<int>(st.st_mtime);
}

int File_Stat(const char* path) {
    struct stat st;
    if (path) stat(path, &st);
    return 1;
}

void Push_Progress_Hook(PSSometimesFct fct) {
    if (g_hooks.size() == g_hooks.capacity()) g_hooks.reserve(g_hooks.size() + 10);
    g_hooks.push_back(fct);
    Set_CallSometimesFunc_to_PS(fct);
}

void Resume_Progress_Hook(void) { Set_CallSometimesFunc_to_PS(g_hooks.empty() ? nullptr : g_hooks.back()); }

// After pushing A and then B, a pop registers A again and a second pop registers none; popping an
// empty stack is harmless.
void Pop_Progress_Hook(void) {
    if (!g_hooks.empty()) g_hooks.pop_back();
    Resume_Progress_Hook();
}

// The stack itself stays untouched, so Resume_Progress_Hook can register its top again.
void Suspend_Progress_Hook(void) { Set_CallSometimesFunc_to_PS(nullptr); }

void Clear_Progress_Hooks(void) {
    g_hooks.clear();
    Set_CallSometimesFunc_to_PS(nullptr);
}

int Progress_Hook_Depth(void) { return static_cast<int>(g_hooks.size()); }

void Set_Timing(const void* pointer) {
    if (pointer) {
        Trace_Printf("\n>> Rechenzeitmessung aktiviert\n");
    } else if (g_timing) {
        Trace_Printf("\n>> Rechenzeitmessung deaktiviert\n");
    }
    g_timing = pointer;
}

void Start_Timer(int slot) {
    if (!g_timing || slot < 0 || slot > 99) return;
    if (!g_timers_cleared) {
        for (clock_t& t : g_start) t = 0;
        g_timers_cleared = true;
    }
    g_start[slot] = std::clock();
}

// The start value is kept, so several stops of one slot each give the time since the same start.
void Stop_Timer(int slot, const char* text) {
    if (!g_timing || slot < 0 || slot > 99) return;
    // clock() counts CLOCKS_PER_SEC; the printed figure is seconds.
    double seconds = static_cast<double>(std::clock() - g_start[slot]) / CLOCKS_PER_SEC;
    if (text)
        Trace_Printf(">> Rechenzeit %2d: %10.2f sec (%s)\n", slot, seconds, text);
    else
        Trace_Printf(">> Rechenzeit %2d: %10.2f sec\n", slot, seconds);
}

namespace {
// A larger a gives -1, which makes qsort put large values first; the ascending versions negate
// this.
int Order(double a, double b) { return a > b ? -1 : (a < b ? 1 : 0); }
} // namespace

int Compare_Doubles_Desc(const void* a, const void* b) {
    return Order(*static_cast<const double*>(a), *static_cast<const double*>(b));
}
int Compare_Doubles_Asc(const void* a, const void* b) { return -Compare_Doubles_Desc(a, b); }
// Elements are two adjacent doubles and only the second is compared, so the first travels along as
// a companion value.
int Compare_Pairs_Desc(const void* a, const void* b) {
    return Order(static_cast<const double*>(a)[1], static_cast<const double*>(b)[1]);
}
int Compare_Pairs_Asc(const void* a, const void* b) { return -Compare_Pairs_Desc(a, b); }
