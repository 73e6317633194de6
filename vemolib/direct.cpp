// Direct-access binary files of the numeric routines (a table of 20 slots addressed by byte
// position) and the by-reference routines for file existence and deletion, command-line
// arguments, environment variables, trailing-blank lengths, the date and unit flushing, with
// GETFIL, the fetch of the input file name that stops the run when it is missing.
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "units/units.h"
#include "vemolib.h"
#include "vemowin/core.h"

namespace {

// Hands out small slot numbers that stand for open POSIX descriptors: an open or create claims the
// lowest free slot, reads, writes, seeks and flushes find the descriptor through Fd_Of, and a
// close gives the slot back. The upper-case entries unpack pointers and fixed-length texts, then
// pass the work to the Direct_ routines and return their answers. Slot 0 is valid, so a failed
// open shows as a negative answer. The slot table and the argument list are plain globals with no
// lock, so calls must come one at a time.
constexpr int kSlots = 20;
// A negative entry marks a free slot. Descriptor 0 is a real one, so the static zeros mean nothing
// until Ensure_Table has replaced them by -1.
int g_fd[kSlots];
std::string g_path[kSlots]; // for the report of a failed write
bool g_table_ready = false;

std::vector<std::string> g_args;
bool g_args_set = false;

void Ensure_Table() {
    if (!g_table_ready) {
        for (int& fd : g_fd)
            fd = -1;
        g_table_ready = true;
    }
}

int Fd_Of(int32_t slot) {
    // Before the first open the table still holds zeros, and without the readiness test a read on
    // slot 3 would go to descriptor 0, the standard input.
    if (!g_table_ready || slot < 0 || slot >= kSlots) return -1;
    return g_fd[slot];
}

int Free_Slot() {
    for (int i = 0; i < kSlots; ++i)
        if (g_fd[i] < 0) return i;
    return -1;
}

// The first blank-delimited word of a fixed-length text; false when there is none or it is
// longer than 259 characters.
bool First_Word(const char* text, int32_t len, std::string& out) {
    int32_t i = 0;
    while (i < len && isspace((unsigned char)text[i]))
        ++i;
    int32_t j = i;
    while (j < len && text[j] && !isspace((unsigned char)text[j]))
        ++j;
    // With len 12, "  DATA.BIN X" gives i = 2 and j = 10, so the word is the 8 characters
    // "DATA.BIN". A zero byte ends the word too, and a text that is blank throughout leaves j
    // equal to i.
    if (j == i || j - i > 259) return false;
    out.assign(text + i, size_t(j - i));
    return true;
}

const std::vector<std::string>& Args() {
    if (!g_args_set) {
        // Set before the read, so a command line that cannot be opened leaves an empty list and is
        // not tried again.
        g_args_set = true;
        std::ifstream in("/proc/self/cmdline", std::ios::binary);
        std::string a;
        // The kernel separates the arguments by zero bytes, so blanks inside an argument survive.
        while (std::getline(in, a, '\0'))
            g_args.push_back(a);
    }
    return g_args;
}

void Fill(char* buf, int32_t len, std::string_view s) {
    // Cuts or pads to exactly len characters and writes no terminating zero: "AB" into 5 gives
    // "AB" and three blanks, "ABCDEF" into 5 gives "ABCDE".
    size_t n = std::min(s.size(), size_t(len > 0 ? len : 0));
    if (n > 0) memcpy(buf, s.data(), n);
    if (len > int32_t(n)) memset(buf + n, ' ', size_t(len) - n);
}

} // namespace

extern "C" {

int32_t Direct_Open(const char* path, int32_t mode) {
    Ensure_Table();
    if (!path || mode < 0 || mode > 2) return -1;
    int slot = Free_Slot();
    if (slot < 0) return -1;
    // The name found on disk takes precedence over the mapped one, so modes 1 and 2 work on the
    // path of a file already there instead of creating a second one beside it.
    std::string existing = plat::Find_Existing(path);
    std::string p = existing.empty() ? plat::Map_Path(path) : existing;
    if (p.empty()) return -1;
    int fd = -1;
    if (mode == 0) {
        if (existing.empty()) return -1;
        fd = open(p.c_str(), O_RDONLY);
    } else if (mode == 1) {
        // Unlinking first gives the new file its own inode; a descriptor still open on the old
        // file keeps the old contents instead of seeing them truncated.
        if (!existing.empty()) unlink(existing.c_str());
        fd = open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    } else {
        fd = open(p.c_str(), O_RDWR | O_CREAT, 0666);
    }
    if (fd < 0) return -1;
    g_fd[slot] = fd;
    g_path[slot] = p;
    return slot;
}

int32_t Direct_Create(const char* path) {
    Ensure_Table();
    if (!path) return -1;
    // Runs before the search for a slot, so an answer of -1 does not mean that the earlier file is
    // still there.
    plat::Remove_File(path);
    int slot = Free_Slot();
    if (slot < 0) return -1;
    std::string p = plat::Map_Path(path);
    if (p.empty()) return -1;
    int fd = open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (fd < 0) return -1;
    g_fd[slot] = fd;
    g_path[slot] = p;
    return slot;
}

int32_t Direct_Close(int32_t slot) {
    int fd = Fd_Of(slot);
    if (fd < 0) return -1;
    // The slot is given up before close is called, so it is free again even when the close fails.
    // The path is moved out first because the report below still needs it.
    g_fd[slot] = -1;
    const std::string path = std::move(g_path[slot]);
    g_path[slot].clear();
    if (close(fd) == 0) return 0;
    plat::Report_Write_Failure(path.c_str(), errno);
    return -1;
}

int32_t Direct_Close_Path(const char* path) {
    if (!path || !*path || !g_table_ready) return 0;
    const std::string host = plat::Map_Path(path);
    int32_t rc = 0;
    // One file may be open in several slots; all of them are closed, and one failure makes the
    // answer -1 without ending the loop. No matching slot counts as success.
    for (int32_t slot = 0; slot < kSlots; ++slot)
        if (g_fd[slot] >= 0 && g_path[slot] == host && Direct_Close(slot) != 0) rc = -1;
    return rc;
}

int64_t Direct_Read(int32_t slot, void* buffer, int64_t bytes) {
    int fd = Fd_Of(slot);
    if (fd < 0 || bytes < 0 || (!buffer && bytes > 0)) return -1;
    int64_t done = 0;
    char* p = static_cast<char*>(buffer);
    while (done < bytes) {
        ssize_t r = read(fd, p + done, size_t(bytes - done));
        if (r < 0) {
            if (errno == EINTR) continue;
            return -1;
        }
        // End of file is no error: asking for 100 bytes with 40 left answers 40, and the next call
        // answers 0. A read error answers -1 even when earlier passes delivered bytes.
        if (r == 0) break;
        done += r;
    }
    return done;
}

int64_t Direct_Write(int32_t slot, const void* buffer, int64_t bytes) {
    int fd = Fd_Of(slot);
    if (fd < 0 || bytes < 0 || (!buffer && bytes > 0)) return -1;
    int64_t done = 0;
    const char* p = static_cast<const char*>(buffer);
    while (done < bytes) {
        // write may take fewer bytes than offered, so the loop goes on behind the part already
        // taken. The answer is either the full count or -1, never a partial count.
        ssize_t w = write(fd, p + done, size_t(bytes - done));
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) {
            // A full disk or a file-size limit: the run cannot write its file whole.
            plat::Report_Write_Failure(g_path[slot].c_str(), w < 0 ? errno : ENOSPC);
            return -1;
        }
        done += w;
    }
    return done;
}

int64_t Direct_Seek(int32_t slot, int64_t distance, int32_t method) {
    int fd = Fd_Of(slot);
    if (fd < 0 || method < 0 || method > 2) return -1;
    int whence = method == 0 ? SEEK_SET : method == 1 ? SEEK_CUR : SEEK_END;
    // The answer is the new position from the start of the file, so distance 0 with method 1 tells
    // the position and with method 2 the size.
    off_t r = lseek(fd, off_t(distance), whence);
    return r < 0 ? -1 : int64_t(r);
}

int32_t Direct_Flush(int32_t slot) {
    int fd = Fd_Of(slot);
    if (fd < 0) return -1;
    return fsync(fd) == 0 ? 0 : -1;
}

int32_t Direct_Exists(const char* path) {
    return path && plat::File_Exists(path) ? 1 : 0;
}

int32_t FOPEND(const char* name, int16_t* mode, int32_t name_len) {
    std::string w;
    if (!name || !First_Word(name, name_len, w)) return -1;
    return Direct_Open(w.c_str(), mode ? *mode : -1);
}

int32_t FCREAT(const char* name, void*, int32_t name_len) {
    std::string w;
    if (!name || !First_Word(name, name_len, w)) return -1;
    return Direct_Create(w.c_str());
}

int32_t FDELET(const char* name, int32_t name_len) {
    std::string w;
    if (!name || !First_Word(name, name_len, w)) return -1;
    return plat::Remove_File(w) ? 0 : -1;
}

int32_t FEXIST(const char* name, int32_t name_len) {
    std::string w;
    if (!name || !First_Word(name, name_len, w)) return 0;
    return Direct_Exists(w.c_str());
}

int32_t FREADB(int16_t* slot, void* buffer, int32_t* bytes) {
    // A null slot or count becomes -1, which Direct_Read refuses; the same holds for the write and
    // word-count forms below.
    return int32_t(Direct_Read(slot ? *slot : -1, buffer, bytes ? *bytes : -1));
}
int32_t FWRITB(int16_t* slot, const void* buffer, int32_t* bytes) {
    return int32_t(Direct_Write(slot ? *slot : -1, buffer, bytes ? *bytes : -1));
}
int32_t FREADW(int16_t* slot, void* buffer, int16_t* bytes) {
    // The count is a signed 16-bit number of bytes, so one call moves at most 32767.
    return int32_t(Direct_Read(slot ? *slot : -1, buffer, bytes ? *bytes : -1));
}
int32_t FWRITW(int16_t* slot, const void* buffer, int16_t* bytes) {
    return int32_t(Direct_Write(slot ? *slot : -1, buffer, bytes ? *bytes : -1));
}
int32_t FREADV(int16_t* slot, void* buffer, int32_t bytes) {
    return int32_t(Direct_Read(slot ? *slot : -1, buffer, bytes));
}
int32_t FWRITV(int16_t* slot, const void* buffer, int32_t bytes) {
    return int32_t(Direct_Write(slot ? *slot : -1, buffer, bytes));
}
int64_t FSEEK(int16_t* slot, int32_t* distance, int16_t* method) {
    // A missing distance counts as 0, while a missing method becomes -1 and fails the call.
    return Direct_Seek(slot ? *slot : -1, distance ? *distance : 0, method ? *method : -1);
}
int64_t FSEEK8(int16_t* slot, int64_t* distance, int16_t* method) {
    return Direct_Seek(slot ? *slot : -1, distance ? *distance : 0, method ? *method : -1);
}
int32_t FCLOSD(int16_t* slot) {
    return Direct_Close(slot ? *slot : -1);
}
int32_t FFLUSD(int16_t* slot) {
    return Direct_Flush(slot ? *slot : -1);
}
int32_t FNOP16(int16_t*, void*, int16_t*) {
    return 0;
}

void Vemo_Set_Args(int argc, char** argv) {
    g_args.clear();
    for (int i = 0; i < argc; ++i)
        g_args.emplace_back(argv[i] ? argv[i] : "");
    // Keeps Args from reading the process's own command line and appending it to this list.
    g_args_set = true;
}

int32_t ARGGET(int16_t* np, char* buffer, int16_t* length, int32_t buffer_len) {
    int n = np ? *np : -1;
    int32_t r;
    // Number 0, the program name, answers 0 and leaves the buffer untouched. An argument longer
    // than the buffer is refused with -1 instead of being cut.
    if (n == 0) {
        r = 0;
    } else if (n < 0 || size_t(n) >= Args().size() ||
               int32_t(Args()[size_t(n)].size()) > buffer_len) {
        r = -1;
    } else {
        const std::string& a = Args()[size_t(n)];
        Fill(buffer, buffer_len, a);
        r = int32_t(a.size());
    }
    if (length) *length = int16_t(r);
    return r;
}

int32_t ENVGET(const char* name, char* value, int32_t name_len, int32_t value_len) {
    if (!value || value_len < 0) return 0;
    int32_t n = name ? LENTRM(name, name_len) : 0;
    // The name comes with a length and need not end in a zero byte, so getenv gets a trimmed copy.
    std::string key(name ? name : "", size_t(n));
    const char* v = n > 0 ? getenv(key.c_str()) : nullptr;
    Fill(value, value_len, v ? std::string_view(v) : std::string_view());
    // The length is taken from the filled buffer, so it excludes trailing blanks of the variable
    // and anything cut off; an unset variable gives blanks and 0.
    return LENTRM(value, value_len);
}

int32_t LENTRM(const char* text, int32_t len) {
    if (!text) return 0;
    // Only blanks are dropped, not tabs or zero bytes: "AB  " with len 4 gives 2, and a blank text
    // gives 0.
    while (len > 0 && text[len - 1] == ' ')
        --len;
    return len > 0 ? len : 0;
}

void DATE3(int16_t* year, int16_t* month, int16_t* day) {
    time_t t = time(nullptr);
    struct tm tm;
    localtime_r(&t, &tm);
    if (year) *year = int16_t(tm.tm_year + 1900);
    if (month) *month = int16_t(tm.tm_mon + 1);
    if (day) *day = int16_t(tm.tm_mday);
}

int32_t UFLUSH(int32_t* unit) {
    if (unit) units::Flush(*unit);
    return 0;
}

int32_t GETFIL(const char*, int32_t* np, char* name, int32_t* length, int32_t, int32_t name_len) {
    int32_t n = np ? *np : 0;
    // At most 25 characters of name are used; a 26-character argument makes ARGGET answer -1 and
    // so ends in message 9902.
    int32_t use = name_len < 25 ? name_len : 25;
    // The sign of n only selects the existence check: 2 and -2 both fetch argument 2, but -2
    // accepts a file that is not there yet, as for an output.
    int16_t idx = int16_t(n < 0 ? -n : n);
    int16_t len = 0;
    int32_t r = n == 0 ? 0 : ARGGET(&idx, name, &len, use);
    if (r < 1) {
        units::Write(Vemo_Error_Unit(), "(A)", {units::val("#NO 9902")});
        int32_t stop = 9902;
        FEHLE1(&stop);
    }
    if (n > 0 && !FEXIST(name, r)) {
        units::Write(Vemo_Error_Unit(), "(A,A)", {units::val("#NO 9903 "), units::val(name, r)});
        int32_t stop = 9903;
        FEHLE1(&stop);
    }
    if (length) *length = r;
    return r;
}

} // extern "C"
