// Numbered units of the numeric routines: the unit table, record input and output on files,
// the format interpreter (edit descriptors, groups, reversion) and list-directed transfer.
// Formats are parsed once and cached by their text, so that reading large input files costs
// little more than splitting their lines.
#include "units/units.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <limits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <vector>

#include "vemowin/core.h"

static_assert(std::endian::native == std::endian::little, "binary records are little-endian");

namespace units {

namespace {

// ---------------------------------------------------------------------------------------------
// Unit table

struct Unit {
    FILE* f = nullptr;
    bool owned = true; // false for standard input and output
    std::string path;
    Form form = Form::Formatted;
    Access access = Access::Sequential;
    int recl = 0;
    bool scratch = false;
    bool flush = false;
    enum { None, Reading, Writing } last = None;
    bool at_end = false; // a read met the end of the file
    int64_t recno = 0;   // records read since the last rewind (for messages)
    uint64_t stamp = 0;  // new at the open and at every write
    bool read_only = false;
    // Direct access goes through a window of whole records of the file instead of the stream:
    // a record read or written next to the last one costs no call of the system, and reading
    // and writing in turn (a header record read, a record beside it written) neither. Of the
    // window only the bytes around the records used are read: a jump to a far record reads that
    // record, a run of records reads ahead in growing pieces.
    std::vector<char> window;
    int64_t window_at = -1;             // file offset of the window's first byte (-1: none)
    int64_t loaded_lo = 0, loaded_hi = 0; // bytes of the window that are current
    int64_t dirty_lo = 0, dirty_hi = 0; // written bytes of the window not yet in the file
    int64_t file_bytes = -1;            // the file's length with the records written (-1: not known)
    // The stream's buffer: setvbuf takes a size only together with a buffer (without one the
    // C library allocates a page), and the buffer must outlive the stream (fclose first).
    std::unique_ptr<char[]> buffer;
    // Records being written on a thread of their own (Write_Direct_Pieces behind).
    struct Behind {
        std::thread thread;
        int err = 0; // errno of a write that failed; read after the join
    };
    std::unique_ptr<Behind> behind;
};

std::map<int, Unit> g_units;
Unit g_stdin, g_stdout;
// The error text of the last failure on the calling thread (the internal files format and read
// on any thread).
thread_local std::string g_last_error;
bool g_atexit = false;
char g_print_path[4096]; // path of unit 6, for the signal-safe stop

void Note_Print_Path(int unit, const std::string& path) {
    if (unit != 6) return;
    size_t n = std::min(path.size(), sizeof g_print_path - 1);
    memcpy(g_print_path, path.data(), n);
    g_print_path[n] = 0;
}

void Init_Std() {
    if (!g_stdin.f) {
        g_stdin.f = stdin;
        g_stdin.owned = false;
        g_stdin.path = "(stdin)";
        g_stdout.f = stdout;
        g_stdout.owned = false;
        g_stdout.path = "(stdout)";
    }
}

Unit* Find_Unit(int unit) {
    auto it = g_units.find(unit);
    if (it != g_units.end()) return &it->second;
    Init_Std();
    if (unit == 5) return &g_stdin;
    if (unit == 6) return &g_stdout;
    return nullptr;
}

void Set_Error(const Unit* u, const std::string& what) {
    g_last_error =
        (u ? u->path + ", record " + std::to_string(u->recno) + ": " : std::string()) + what;
}

// A write, flush or close of the unit's file that failed with errno err: the error text, and
// the report to the process's hook (which ends a numeric run with its message). Standard
// output is not reported.
void Write_Failed(Unit& u, int err) {
    Set_Error(&u, std::string("write error: ") + strerror(err));
    if (u.owned) plat::Report_Write_Failure(u.path.c_str(), err);
}

void Prepare_Read(Unit& u) {
    if (u.last == Unit::Writing) fflush(u.f);
    if (u.last == Unit::Writing && u.owned) fseeko(u.f, 0, SEEK_CUR);
    u.last = Unit::Reading;
}

// A sequential write makes its record the last one of the file, as in the numeric runtime.
uint64_t g_stamps = 0; // the last stamp handed out

void Prepare_Write(Unit& u) {
    u.stamp = ++g_stamps;
    if (u.last == Unit::Writing) return;
    if (u.owned) {
        fseeko(u.f, 0, SEEK_CUR);
        if (u.access == Access::Sequential) {
            fflush(u.f);
            off_t pos = ftello(u.f);
            if (pos >= 0 &&
                ftruncate(fileno(u.f), pos) != 0) { /* a pipe or device: nothing to cut */
            }
        }
    }
    u.last = Unit::Writing;
    u.at_end = false;
}

// The next line of a formatted unit into rec (without its line end); consumed the bytes it
// took from the file.
int Next_Line(Unit& u, std::string& rec, size_t& consumed) {
    rec.clear();
    FILE* f = u.f;
    // getdelim finds the line end in the stream's buffer at once; its line buffer is kept
    // from call to call (the units are used from one thread).
    static char* line = nullptr;
    static size_t capacity = 0;
    const ssize_t n = getdelim(&line, &capacity, '\n', f);
    if (n < 0) {
        if (ferror(f)) {
            clearerr(f);
            Set_Error(&u, "read error");
            return Err_Io;
        }
        u.at_end = true;
        return End;
    }
    size_t len = size_t(n);
    if (len > 0 && line[len - 1] == '\n')
        --len;
    else if (ferror(f)) {
        // A read error inside the last line: the line is not taken.
        clearerr(f);
        Set_Error(&u, "read error");
        return Err_Io;
    }
    consumed = size_t(n);
    if (len > 0 && line[len - 1] == '\r') --len;
    rec.assign(line, len);
    ++u.recno;
    return Ok;
}

int Get_Record(Unit& u, std::string& rec) {
    Prepare_Read(u);
    size_t consumed = 0;
    return Next_Line(u, rec, consumed);
}

int Put_Record(Unit& u, std::string_view rec) {
    Prepare_Write(u);
    if (fwrite_unlocked(rec.data(), 1, rec.size(), u.f) != rec.size() ||
        putc_unlocked('\n', u.f) == EOF) {
        Write_Failed(u, errno);
        return Err_Io;
    }
    if (u.flush && fflush(u.f) != 0) {
        Write_Failed(u, errno);
        return Err_Io;
    }
    return Ok;
}

// ---------------------------------------------------------------------------------------------
// Direct-access window

// Records of a direct-access window: about 1 MB.
constexpr int64_t kWindowBytes = int64_t(1) << 20;

// Bytes of two buffers (a, then b) at the offset in one call, through short writes and
// interruptions: the errno of a write that failed (0: none).
int Write_Two_At(int fd, const char* a, size_t na, const char* b, size_t nb, off_t at) {
    iovec v[2] = {{const_cast<char*>(a), na}, {const_cast<char*>(b), nb}};
    iovec* p = v;
    int n = 2;
    while (n > 0 && p->iov_len == 0)
        ++p, --n;
    while (n > 0) {
        const ssize_t w = pwritev(fd, p, n, at);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return w < 0 ? errno : ENOSPC;
        at += w;
        size_t left = size_t(w);
        while (n > 0 && left >= p->iov_len)
            left -= p->iov_len, ++p, --n;
        if (n > 0) p->iov_base = static_cast<char*>(p->iov_base) + left, p->iov_len -= left;
    }
    return 0;
}

// n bytes into the unit's file at the offset; a failed write is noted on the unit (false).
bool Write_All_At(Unit& u, const char* p, int64_t n, int64_t at) {
    if (n <= 0) return true;
    if (const int err = Write_Two_At(fileno(u.f), nullptr, 0, p, size_t(n), off_t(at))) {
        Write_Failed(u, err);
        return false;
    }
    return true;
}

// The records written behind are in the file: their thread joined, a write of theirs that
// failed reported (not when the file is being removed).
bool Settle(Unit& u, bool report = true) {
    if (!u.behind) return true;
    u.behind->thread.join();
    const int err = u.behind->err;
    u.behind.reset();
    if (err == 0 || !report) return true;
    Write_Failed(u, err);
    return false;
}

// The window's written bytes into the file.
bool Write_Back(Unit& u) {
    if (u.dirty_hi <= u.dirty_lo) return true;
    if (!Write_All_At(u, u.window.data() + u.dirty_lo, u.dirty_hi - u.dirty_lo,
                      u.window_at + u.dirty_lo))
        return false;
    u.dirty_lo = u.dirty_hi = 0;
    return true;
}

// Bytes [a, b) of the window from the file, zeros behind its end (none when b <= a).
bool Fill(Unit& u, int64_t a, int64_t b) {
    if (b <= a) return true;
    const int fd = fileno(u.f);
    while (a < b) {
        ssize_t r = pread(fd, u.window.data() + a, size_t(b - a), off_t(u.window_at + a));
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) {
            Set_Error(&u, std::string("read error: ") + strerror(errno));
            return false;
        }
        if (r == 0) break;
        a += r;
    }
    std::fill(u.window.data() + a, u.window.data() + b, '\0');
    return true;
}

// The window that holds record rec (1-based), with the record current in it: read from the file
// unless it is to be written whole (then only the bytes between the current ones and the record
// are read, and those ahead of it); the record's offset in the window.
int Window_Of(Unit& u, int64_t rec, int64_t& offset, bool written) {
    if (rec < 1) {
        Set_Error(&u, "record number below 1");
        return Err_Record;
    }
    const int64_t per = std::max<int64_t>(1, kWindowBytes / u.recl);
    const int64_t at = (rec - 1) / per * per * u.recl;
    offset = (rec - 1) * u.recl - at;
    if (u.file_bytes < 0) {
        struct stat st;
        u.file_bytes = fstat(fileno(u.f), &st) == 0 ? int64_t(st.st_size) : 0;
    }
    if (at != u.window_at) {
        if (!Write_Back(u)) return Err_Io;
        u.window.resize(size_t(per * u.recl));
        u.window_at = at;
        u.loaded_lo = u.loaded_hi = offset;
    }
    const int64_t a = offset, b = offset + u.recl;
    int64_t lo = std::min(u.loaded_lo, a), hi = std::max(u.loaded_hi, b);
    if (lo == u.loaded_lo && hi == u.loaded_hi) return Ok;
    // A record read, or one written away from the current bytes (a slot in every block of a
    // file: the bytes between go back into the file with it): ahead of the run as much again as
    // is current, within the window and the file. A record written next to them reads nothing.
    if (!written || a > u.loaded_hi || b < u.loaded_lo) {
        const int64_t more = u.loaded_hi - u.loaded_lo;
        if (b > u.loaded_hi)
            hi = std::max(b, std::min({u.loaded_hi + more, int64_t(u.window.size()),
                                       u.file_bytes - u.window_at}));
        if (a < u.loaded_lo) lo = std::max<int64_t>(0, std::min(a, u.loaded_lo - more));
    }
    // The bytes before and behind the current ones, less those of a record written whole.
    const auto piece = [&](int64_t x, int64_t y) {
        if (!written) return Fill(u, x, y);
        return Fill(u, x, std::min(y, a)) && Fill(u, std::max(x, b), y);
    };
    if (!piece(lo, u.loaded_lo) || !piece(u.loaded_hi, hi)) return Err_Io;
    u.loaded_lo = lo;
    u.loaded_hi = hi;
    return Ok;
}

// ---------------------------------------------------------------------------------------------
// Formats

enum class Op : uint8_t { Data, Lit, X, TL, TR, T, Slash, Colon, P, BN, BZ, SP, SS, GStart, GEnd };

struct FItem {
    Op op;
    char code = 0; // I F E D G A L (Data); 'S' for ES
    int rep = 1;
    int w = -1, d = -1, e = -1; // -1: not given
    int n = 0;                  // X, T, TL, TR, P, group start index for GEnd
    std::string text;
};

struct Format {
    std::vector<FItem> items;
    int revert = 0; // where reversion resumes
    bool list = false;
    bool has_data = false;
    bool ok = true;
    std::string error;
};

struct Parser {
    std::string_view s;
    size_t i = 0;
    Format* fmt;

    void skip() {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
            ++i;
    }
    bool digit() { return i < s.size() && s[i] >= '0' && s[i] <= '9'; }
    int number() {
        int v = 0;
        while (digit())
            v = v * 10 + (s[i++] - '0');
        return v;
    }
    char up() { return i < s.size() ? char(toupper((unsigned char)s[i])) : 0; }
    bool fail(const char* what) {
        fmt->ok = false;
        fmt->error = std::string(what) + " in format " + std::string(s);
        return false;
    }

    // Parses items up to the closing parenthesis of the current level.
    bool list(int level) {
        for (;;) {
            skip();
            if (i >= s.size()) return fail("missing )");
            if (s[i] == ')') {
                ++i;
                return true;
            }
            if (s[i] == ',') {
                ++i;
                continue;
            }
            if (!item(level)) return false;
        }
    }

    bool item(int level) {
        int sign = 1;
        if (s[i] == '-' || s[i] == '+') {
            sign = s[i] == '-' ? -1 : 1;
            ++i;
            skip();
        }
        bool has_rep = digit();
        int rep = has_rep ? number() : 1;
        skip();
        char c = up();
        auto& v = fmt->items;
        if (c == 'P' && has_rep) {
            ++i;
            v.push_back({Op::P, 0, 1, -1, -1, -1, sign * rep, {}});
            return true;
        }
        if (sign < 0) return fail("misplaced sign");
        if (c == '(') {
            ++i;
            int start = int(v.size());
            if (level == 0) fmt->revert = start;
            v.push_back({Op::GStart, 0, rep, -1, -1, -1, 0, {}});
            if (!list(level + 1)) return false;
            v.push_back({Op::GEnd, 0, 1, -1, -1, -1, start, {}});
            return true;
        }
        if (c == '\'' || c == '"') {
            char q = s[i++];
            std::string t;
            for (;;) {
                if (i >= s.size()) return fail("unterminated text");
                if (s[i] == q) {
                    if (i + 1 < s.size() && s[i + 1] == q) {
                        t += q;
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                t += s[i++];
            }
            std::string all;
            for (int k = 0; k < rep; ++k)
                all += t;
            v.push_back({Op::Lit, 0, 1, -1, -1, -1, 0, all});
            return true;
        }
        if (c == 'H' && has_rep) {
            ++i;
            if (i + size_t(rep) > s.size()) return fail("short Hollerith text");
            v.push_back({Op::Lit, 0, 1, -1, -1, -1, 0, std::string(s.substr(i, size_t(rep)))});
            i += size_t(rep);
            return true;
        }
        if (c == 'X') {
            ++i;
            v.push_back({Op::X, 0, 1, -1, -1, -1, rep, {}});
            return true;
        }
        if (c == '/') {
            ++i;
            for (int k = 0; k < rep; ++k)
                v.push_back({Op::Slash, 0, 1, -1, -1, -1, 0, {}});
            return true;
        }
        if (c == ':') {
            ++i;
            v.push_back({Op::Colon, 0, 1, -1, -1, -1, 0, {}});
            return true;
        }
        if (c == 'T') {
            ++i;
            char c2 = up();
            Op op = Op::T;
            if (c2 == 'L' || c2 == 'R') {
                op = c2 == 'L' ? Op::TL : Op::TR;
                ++i;
            }
            skip();
            if (!digit()) return fail("T without position");
            v.push_back({op, 0, 1, -1, -1, -1, number(), {}});
            return true;
        }
        if (c == 'B') {
            ++i;
            char c2 = up();
            if (c2 != 'N' && c2 != 'Z') return fail("unknown descriptor B");
            ++i;
            v.push_back({c2 == 'N' ? Op::BN : Op::BZ, 0, 1, -1, -1, -1, 0, {}});
            return true;
        }
        if (c == 'S' && !has_rep) {
            ++i;
            char c2 = up();
            Op op = Op::SS;
            if (c2 == 'P') {
                op = Op::SP;
                ++i;
            } else if (c2 == 'S') {
                ++i;
            }
            v.push_back({op, 0, 1, -1, -1, -1, 0, {}});
            return true;
        }
        if (c == 'I' || c == 'F' || c == 'E' || c == 'D' || c == 'G' || c == 'A' || c == 'L') {
            ++i;
            FItem it{Op::Data, c, rep, -1, -1, -1, 0, {}};
            if (c == 'E' && (up() == 'S' || up() == 'N')) {
                it.code = up() == 'S' ? 'S' : 'E';
                ++i;
            }
            skip();
            if (digit()) it.w = number();
            if (i < s.size() && s[i] == '.') {
                ++i;
                if (!digit()) return fail("missing digits after .");
                it.d = number();
            }
            if ((it.code == 'E' || it.code == 'S' || it.code == 'G' || it.code == 'D') &&
                up() == 'E') {
                ++i;
                if (!digit()) return fail("missing exponent width");
                it.e = number();
            }
            if ((c == 'F' || c == 'E' || c == 'D') && (it.w < 0 || it.d < 0))
                return fail("real descriptor without w.d");
            if (c == 'I' && it.w < 0) return fail("I without width");
            v.push_back(it);
            fmt->has_data = true;
            return true;
        }
        return fail("unknown edit descriptor");
    }
};

struct Sv_Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
// The formats parsed so far, each once for the process (never removed, so that a format
// stays where it is); each thread looks them up in its own table first, without the lock.
std::unordered_map<std::string, std::unique_ptr<Format>, Sv_Hash, std::equal_to<>> g_formats;
std::mutex g_formats_mutex;
thread_local std::unordered_map<std::string, const Format*, Sv_Hash, std::equal_to<>> t_formats;

const Format& Parsed_Format(std::string_view text) {
    const std::lock_guard<std::mutex> lock(g_formats_mutex);
    auto it = g_formats.find(text);
    if (it != g_formats.end()) return *it->second;
    auto f = std::make_unique<Format>();
    Parser p{text, 0, f.get()};
    p.skip();
    if (p.i < text.size() && text[p.i] == '*') {
        f->list = true;
    } else if (p.i < text.size() && text[p.i] == '(') {
        ++p.i;
        if (p.list(0)) {
            p.skip();
            if (p.i != text.size()) p.fail("text after the closing )");
        }
    } else {
        p.fail("format does not begin with (");
    }
    const Format& ref = *f;
    g_formats.emplace(std::string(text), std::move(f));
    return ref;
}

const Format& Get_Format(std::string_view text) {
    auto it = t_formats.find(text);
    if (it != t_formats.end()) return *it->second;
    const Format& f = Parsed_Format(text);
    t_formats.emplace(std::string(text), &f);
    return f;
}

// ---------------------------------------------------------------------------------------------
// Items

struct Cursor {
    const Item* items;
    size_t n;
    size_t idx = 0;
    int64_t elem = 0;
    Cursor(const Item* b, size_t count) : items(b), n(count) { settle(); }
    void settle() {
        while (idx < n && elem >= items[idx].count) {
            ++idx;
            elem = 0;
        }
    }
    bool more() const { return idx < n; }
    const Item& item() const { return items[idx]; }
    void next() {
        ++elem;
        settle();
    }
};

bool Is_Int(Item::Kind k) {
    return k == Item::Kind::I16 || k == Item::Kind::I32 || k == Item::Kind::I64;
}
bool Is_Real(Item::Kind k) {
    return k == Item::Kind::F32 || k == Item::Kind::F64;
}

int64_t Get_Int(const Item& it, int64_t k) {
    if (!it.ptr) return it.val.i;
    switch (it.kind) {
    case Item::Kind::I16:
        return static_cast<const int16_t*>(it.ptr)[k];
    case Item::Kind::I32:
    case Item::Kind::L32:
        return static_cast<const int32_t*>(it.ptr)[k];
    case Item::Kind::I64:
        return static_cast<const int64_t*>(it.ptr)[k];
    default:
        return 0;
    }
}
double Get_Real(const Item& it, int64_t k) {
    if (Is_Int(it.kind)) return double(Get_Int(it, k));
    if (!it.ptr) return it.val.d;
    if (it.kind == Item::Kind::F32) return static_cast<const float*>(it.ptr)[k];
    return static_cast<const double*>(it.ptr)[k];
}
bool Set_Int(const Item& it, int64_t k, int64_t v) {
    switch (it.kind) {
    case Item::Kind::I16:
        if (v < INT16_MIN || v > INT16_MAX) return false;
        static_cast<int16_t*>(it.ptr)[k] = int16_t(v);
        return true;
    case Item::Kind::I32:
        if (v < INT32_MIN || v > INT32_MAX) return false;
        static_cast<int32_t*>(it.ptr)[k] = int32_t(v);
        return true;
    case Item::Kind::I64:
        static_cast<int64_t*>(it.ptr)[k] = v;
        return true;
    case Item::Kind::F32:
        static_cast<float*>(it.ptr)[k] = float(v);
        return true;
    case Item::Kind::F64:
        static_cast<double*>(it.ptr)[k] = double(v);
        return true;
    default:
        return false;
    }
}
// A value read into a single-precision item must lie within its range (it would become
// infinity).
bool Fits_Item(const Item& it, double v) {
    return it.kind != Item::Kind::F32 || std::fabs(v) <= double(std::numeric_limits<float>::max());
}

bool Set_Real(const Item& it, int64_t k, double v) {
    if (it.kind == Item::Kind::F32) {
        static_cast<float*>(it.ptr)[k] = float(v);
        return true;
    }
    if (it.kind == Item::Kind::F64) {
        static_cast<double*>(it.ptr)[k] = v;
        return true;
    }
    return false;
}
size_t Raw_Size(const Item& it) {
    switch (it.kind) {
    case Item::Kind::I16:
        return 2;
    case Item::Kind::I32:
    case Item::Kind::F32:
    case Item::Kind::L32:
        return 4;
    case Item::Kind::I64:
    case Item::Kind::F64:
        return 8;
    case Item::Kind::Text:
        return size_t(it.len);
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Output editing. Each editor appends one finished field to `out` (padded to its width, or
// stars when it does not fit); fields are built in place, so that editing allocates nothing
// once the record buffers have grown.

void Put_Stars(std::string& out, int w) {
    out.append(size_t(w > 0 ? w : 1), '*');
}

// Right-justifies the text appended since `start` in a field of width w (w <= 0: as it is).
void Finish_Field(std::string& out, size_t start, int w) {
    if (w <= 0) return;
    size_t len = out.size() - start;
    if (len > size_t(w)) {
        out.resize(start);
        Put_Stars(out, w);
    } else if (len < size_t(w)) {
        out.insert(start, size_t(w) - len, ' ');
    }
}

void Put_Padded(std::string& out, std::string_view s, int w) {
    size_t start = out.size();
    out.append(s);
    Finish_Field(out, start, w);
}


// Writes the characters of a field whose length is known before its text: the editors below
// size the field first, so that the text goes straight into its place (no insert of the blanks
// in front, no character-by-character growth). The first character is skipped when `skip` is
// set (the dropped leading zero of "0.").
struct Field_Sink {
    char* p;
    bool skip;
    void put(char c) {
        if (skip)
            skip = false;
        else
            *p++ = c;
    }
    void put(const char* s, size_t n) {
        if (n == 0) return;
        if (skip) {
            skip = false;
            ++s;
            --n;
        }
        memcpy(p, s, n);
        p += n;
    }
    void fill(char c, size_t n) {
        if (n == 0) return;
        if (skip) {
            skip = false;
            --n;
        }
        memset(p, c, n);
        p += n;
    }
};

// A field of a sign (0: none) and a body of blen characters, of which the first two are b0 and
// b1, right-justified in the width w (w <= 0: as it is): the leading zero of a body "0." is
// dropped when the field would not fit with it, stars fill a field that does not fit. Returns
// the sink for the body's characters (positioned after the sign), or p null for stars.
Field_Sink Open_Field(std::string& out, int w, char sign, size_t blen, char b0, char b1) {
    size_t len = (sign ? 1 : 0) + blen;
    bool drop = w > 0 && len > size_t(w) && blen > 1 && b0 == '0' && b1 == '.';
    if (drop) --len;
    if (w > 0 && len > size_t(w)) {
        Put_Stars(out, w);
        return {nullptr, false};
    }
    size_t pad = w > 0 ? size_t(w) - len : 0;
    size_t at = out.size();
    out.resize(at + pad + len);
    char* p = out.data() + at;
    if (pad) memset(p, ' ', pad);
    p += pad;
    if (sign) *p++ = sign;
    return {p, drop};
}

void Edit_I(std::string& out, int64_t v, int w, int m, bool sp) {
    char digits[24];
    int n = 0;
    uint64_t a = v < 0 ? uint64_t(0) - uint64_t(v) : uint64_t(v);
    if (!(m == 0 && v == 0)) n = int(std::to_chars(digits, digits + sizeof digits, a).ptr - digits);
    const char sign = v < 0 ? '-' : (sp ? '+' : 0);
    const size_t zeros = m > 0 && n < m ? size_t(m - n) : 0;
    // "0." never begins an integer field: nothing to drop
    Field_Sink o = Open_Field(out, w, sign, zeros + size_t(n), 0, 0);
    if (!o.p) return;
    o.fill('0', zeros);
    o.put(digits, size_t(n));
}

void Non_Finite(std::string& out, double v, int w) {
    std::string_view s = std::isnan(v) ? "NaN" : (v < 0 ? "-Infinity" : "Infinity");
    if (w > 0 && int(s.size()) > w && std::isinf(v)) s = v < 0 ? "-Inf" : "Inf";
    Put_Padded(out, s, w);
}

// Decimal digits of a positive finite value: value = 0.dig x 10^exp. Seventeen significant
// digits identify a double; rounding from them half away from zero gives the printed forms of
// the numeric runtime (12345 to four digits is 0.1235E+05). Digits beyond the stored ones are
// zeros; n counts the significant digits kept (0: the value rounded to nothing).
struct Dec {
    char dig[24];
    int len = 0;
    int n = 0;
    int exp = 0;
    char at(int i) const { return i < len ? dig[i] : '0'; }
};

Dec To_Dec(double a) {
    char buf[48];
    auto res = std::to_chars(buf, buf + sizeof buf - 1, a, std::chars_format::scientific, 16);
    *res.ptr = 0;
    Dec d;
    d.dig[d.len++] = buf[0];
    const char* p = buf + 2;
    for (; *p && *p != 'e'; ++p)
        d.dig[d.len++] = *p;
    d.n = d.len;
    d.exp = (*p == 'e' ? atoi(p + 1) : 0) + 1;
    return d;
}

// Keeps n significant digits (n >= 0), rounding half away from zero; a carry raises exp.
Dec Round_Dec(Dec d, int n) {
    if (n < 0) {
        d.len = d.n = 0;
        return d;
    }
    if (n >= d.n) {
        d.n = n;
        return d;
    }
    bool up = d.at(n) >= '5';
    d.len = d.n = n;
    if (up) {
        int i = n - 1;
        while (i >= 0 && d.dig[i] == '9')
            d.dig[i--] = '0';
        if (i >= 0) {
            ++d.dig[i];
        } else {
            // all nines: 1 followed by zeros, one decade up (rounding to nothing keeps the 1)
            d.dig[0] = '1';
            for (int k = 1; k < n; ++k)
                d.dig[k] = '0';
            d.len = d.n = n > 0 ? n : 1;
            ++d.exp;
        }
    } else if (std::all_of(d.dig, d.dig + d.len, [](char c) { return c == '0'; })) {
        d.len = d.n = 0;
    }
    return d;
}

// Round_Dec(To_Dec(a), n) by one scaling in extended precision, for a positive a and n = d
// significant digits, or n = exp + d (the digits up to the d-th after the point) when fixed;
// false where it cannot tell. y = a 10^s (s = n - exp, or d) is a 64-bit-mantissa product or
// quotient of a with an exact power of ten (|s| <= 27), so its error is below 10^15 2^-64. The
// seventeen digits lie within half a unit of their last place of a, which is 10^(n-17) / 2 in
// units of y; unless y is nearer than that and the error to a half (a rounding boundary), the
// seventeen digits round to n digits as a itself does, which is the integer nearest to y.
constexpr std::array<long double, 28> kPow10 = [] {
    std::array<long double, 28> p{};
    p[0] = 1;
    for (size_t k = 1; k < p.size(); ++k)
        p[k] = p[k - 1] * 10;
    return p;
}();

bool Scaled_Round(double a, int d, bool fixed, Dec& r) {
    const auto& pow10 = kPow10;
    if (!std::isfinite(a) || !(a >= std::numeric_limits<double>::min())) return false;
    int n = d, exp = 0;
    long double y = 0;
    auto scale = [&](int s) {
        if (s < -27 || s > 27) return false;
        y = s >= 0 ? (long double)a * pow10[size_t(s)] : (long double)a / pow10[size_t(-s)];
        return true;
    };
    if (fixed) {
        if (!scale(d) || !(y >= 1) || y >= pow10[15]) return false;
        n = 1;
        while (n < 15 && y >= pow10[size_t(n)])
            ++n;
        exp = n - d;
    } else {
        if (n < 1 || n > 15) return false;
        // a = 0.ddd 10^exp: floor(e2 log10(2)) + 1 from the binary exponent e2 of a normal
        // value is off by at most one
        uint64_t bits;
        std::memcpy(&bits, &a, sizeof bits);
        const int e2 = int((bits >> 52) & 0x7ff) - 1023;
        exp = ((e2 * 78913) >> 18) + 1;
        for (int tries = 0;; ++tries) {
            if (!scale(n - exp) || tries == 3) return false;
            if (y >= pow10[size_t(n)])
                ++exp;
            else if (y < pow10[size_t(n - 1)])
                --exp;
            else
                break;
        }
    }
    static const long double margin[16] = {
        0.5e-17L, 0.5e-16L, 0.5e-15L, 0.5e-14L, 0.5e-13L, 0.5e-12L, 0.5e-11L, 0.5e-10L,
        0.5e-9L,  0.5e-8L,  0.5e-7L,  0.5e-6L,  0.5e-5L,  0.5e-4L,  0.5e-3L,  0.5e-2L};
    // y + 2^63 holds the integer nearest to y in its 64-bit significand (y < 10^15), and the
    // difference to y is exact
    static_assert(std::numeric_limits<long double>::digits == 64, "x87 extended precision");
    const long double two63 = 9223372036854775808.0L;
    const long double big = y + two63, frac = y - (big - two63);
    if (std::fabs(std::fabs(frac) - 0.5L) <= margin[n] + 1e-4L) return false;
    uint64_t q;
    std::memcpy(&q, &big, sizeof q);
    q -= uint64_t(1) << 63;
    char buf[24];
    const int m = int(std::to_chars(buf, buf + sizeof buf, q).ptr - buf);
    r.exp = m > n ? exp + 1 : exp; // 10^n: a carry into the next decade, "1" and zeros
    r.len = r.n = n;
    std::memcpy(r.dig, buf, size_t(n));
    return true;
}

Dec Rounded_Dec(double a, int n) {
    Dec r;
    if (!Scaled_Round(a, n, false, r)) r = Round_Dec(To_Dec(a), n);
    return r;
}

void Edit_F(std::string& out, double v, int w, int d, int scale, bool sp) {
    if (!std::isfinite(v)) return Non_Finite(out, v, w);
    double x = scale ? v * std::pow(10.0, scale) : v;
    Dec r;
    if (x != 0 && !Scaled_Round(std::fabs(x), d, true, r)) {
        Dec dec = To_Dec(std::fabs(x));
        if (dec.exp > 330) return Put_Stars(out, w);
        r = Round_Dec(dec, dec.exp + d);
    }
    // an exact zero (also -0.0) prints without a sign
    const char sign = x < 0 ? '-' : (sp ? '+' : 0);
    const bool below_one = r.n == 0 || r.exp <= 0;
    const size_t blen = below_one ? 2 + size_t(d) : size_t(r.exp) + 1 + size_t(d);
    const char b0 = below_one ? '0' : r.at(0), b1 = below_one || r.exp == 1 ? '.' : r.at(1);
    Field_Sink o = Open_Field(out, w, sign, blen, b0, b1);
    if (!o.p) return;
    if (r.n == 0) {
        o.put("0.", 2);
        o.fill('0', size_t(d));
    } else if (r.exp <= 0) {
        o.put("0.", 2);
        const int lead = std::min(d, -r.exp);
        o.fill('0', size_t(lead));
        for (int k = lead; k < d; ++k)
            o.put(r.at(k + r.exp));
    } else {
        for (int i = 0; i < r.exp; ++i)
            o.put(r.at(i));
        o.put('.');
        for (int k = 0; k < d; ++k)
            o.put(r.at(r.exp + k));
    }
}

void Edit_E(std::string& out, double v, int w, int d, int e, int scale, char letter, bool sp,
            bool es = false) {
    if (!std::isfinite(v)) return Non_Finite(out, v, w);
    if (es) scale = 1;
    int nd; // significant digits
    if (scale <= 0) {
        nd = d + scale;
        if (nd < 1) return Put_Stars(out, w);
    } else {
        if (scale > d + 1) return Put_Stars(out, w);
        nd = d + 1;
    }
    if (es) nd = d + 1;
    Dec r;
    if (v != 0) r = Rounded_Dec(std::fabs(v), nd);
    int expo = (v == 0) ? 0 : r.exp - scale;
    int ae = expo < 0 ? -expo : expo;
    char ex[16];
    int exn = 0;
    char esign = expo < 0 ? '-' : '+';
    char ed[12];
    int edn = int(std::to_chars(ed, ed + sizeof ed, ae).ptr - ed);
    if (e > 0) {
        if (edn > e) return Put_Stars(out, w);
        ex[exn++] = letter;
        ex[exn++] = esign;
        for (int k = edn; k < e; ++k)
            ex[exn++] = '0';
    } else if (ae <= 99) {
        ex[exn++] = letter;
        ex[exn++] = esign;
        if (edn < 2) ex[exn++] = '0';
    } else if (ae <= 999) {
        ex[exn++] = esign;
    } else {
        return Put_Stars(out, w);
    }
    memcpy(ex + exn, ed, size_t(edn));
    exn += edn;
    const char sign = v < 0 ? '-' : (sp ? '+' : 0);
    // the digits kept: the stored ones, then zeros (Dec::at)
    const int stored = std::min(nd, r.len);
    size_t blen;
    char b0, b1;
    if (scale <= 0) {
        blen = 2 + size_t(-scale) + size_t(nd) + size_t(exn);
        b0 = '0';
        b1 = '.';
    } else {
        blen = size_t(scale) + 1 + size_t(nd - scale) + size_t(exn);
        b0 = r.at(0);
        b1 = scale == 1 ? '.' : r.at(1);
    }
    Field_Sink o = Open_Field(out, w, sign, blen, b0, b1);
    if (!o.p) return;
    if (scale <= 0) {
        o.put("0.", 2);
        o.fill('0', size_t(-scale));
        o.put(r.dig, size_t(stored));
        o.fill('0', size_t(nd - stored));
    } else {
        for (int k = 0; k < scale; ++k)
            o.put(r.at(k));
        o.put('.');
        for (int k = scale; k < nd; ++k)
            o.put(r.at(k));
    }
    o.put(ex, size_t(exn));
}

void Edit_G(std::string& out, double v, int w, int d, int e, int scale, bool sp) {
    if (!std::isfinite(v)) return Non_Finite(out, v, w);
    if (d < 0) d = 6; // G without d on a real: the runtime's default precision
    int n = e > 0 ? e + 2 : 4;
    if (v == 0) {
        Edit_F(out, 0.0, w - n, d > 0 ? d - 1 : 0, 0, sp);
        out.append(size_t(n), ' ');
        return;
    }
    Dec r = Rounded_Dec(std::fabs(v), d);
    int k = r.exp; // 10^(k-1) <= |v| < 10^k after rounding
    if (k >= 0 && k <= d) {
        size_t start = out.size();
        Edit_F(out, v, w - n, d - k, 0, sp);
        if (w > 0 && (w - n < 1 || out[start] == '*')) {
            out.resize(start);
            return Put_Stars(out, w);
        }
        out.append(size_t(n), ' ');
        return;
    }
    Edit_E(out, v, w, d, e, scale, 'E', sp);
}

void Edit_A(std::string& out, const char* p, int len, int w) {
    if (w < 0 || w == len) return void(out.append(p, size_t(len)));
    if (w > len) {
        out.append(size_t(w - len), ' ');
        out.append(p, size_t(len));
        return;
    }
    out.append(p, size_t(w));
}

struct Out_Record {
    std::string rec;
    size_t pos = 0;
    void put(std::string_view s) {
        if (rec.size() < pos) rec.resize(pos, ' ');
        if (pos + s.size() > rec.size()) rec.resize(pos + s.size(), ' ');
        if (!s.empty()) memcpy(rec.data() + pos, s.data(), s.size());
        pos += s.size();
    }
    void clear() {
        rec.clear();
        pos = 0;
    }
};


struct Edit_State {
    int scale = 0;
    bool blank_zero = true; // blanks in numeric input fields read as zeros
    bool sp = false;
};

// The descriptors that only change the edit state or walk the groups (P, BN, BZ, SP, SS and the
// group brackets), shared by output and input; false for any other descriptor.
bool Control_Item(const FItem& f, Edit_State& st, std::vector<int>& reps, size_t& pc) {
    switch (f.op) {
    case Op::P:
        st.scale = f.n;
        break;
    case Op::BN:
        st.blank_zero = false;
        break;
    case Op::BZ:
        st.blank_zero = true;
        break;
    case Op::SP:
        st.sp = true;
        break;
    case Op::SS:
        st.sp = false;
        break;
    case Op::GStart:
        reps.push_back(f.rep);
        break;
    case Op::GEnd:
        if (!reps.empty() && --reps.back() > 0) {
            pc = size_t(f.n) + 1;
            return true;
        }
        if (!reps.empty()) reps.pop_back();
        break;
    default:
        return false;
    }
    ++pc;
    return true;
}

// Scratch field of an edit that lands inside a record (after a tab back).
thread_local std::string g_field;

// Edits one element; false when descriptor and item do not fit together.
bool Edit_Out(const FItem& f, const Item& it, int64_t k, Edit_State& st, Out_Record& o) {
    char c = f.code;
    if (c == 'G') {
        if (Is_Int(it.kind))
            c = 'I';
        else if (it.kind == Item::Kind::Text)
            c = 'A';
        else if (it.kind == Item::Kind::L32)
            c = 'L';
    }
    // The field goes straight to the end of the record where the position stands there.
    auto edit = [&o](auto&& put) {
        if (o.pos == o.rec.size()) {
            put(o.rec);
            o.pos = o.rec.size();
        } else {
            g_field.clear();
            put(g_field);
            o.put(g_field);
        }
    };
    auto stars = [&](std::string& out) { Put_Stars(out, f.w); };
    switch (c) {
    case 'I':
        if (!Is_Int(it.kind)) {
            edit(stars);
            return false;
        }
        edit([&](std::string& out) {
            Edit_I(out, Get_Int(it, k), f.w, f.code == 'I' ? f.d : -1, st.sp);
        });
        return true;
    case 'F':
    case 'E':
    case 'S':
    case 'D':
    case 'G': {
        if (!Is_Int(it.kind) && !Is_Real(it.kind)) {
            edit(stars);
            return false;
        }
        double v = Get_Real(it, k);
        edit([&](std::string& out) {
            if (c == 'F')
                Edit_F(out, v, f.w, f.d, st.scale, st.sp);
            else if (c == 'G')
                Edit_G(out, v, f.w, f.d, f.e, st.scale, st.sp);
            else
                Edit_E(out, v, f.w, f.d, f.e, st.scale, c == 'D' ? 'D' : 'E', st.sp, c == 'S');
        });
        return true;
    }
    case 'A':
        if (it.kind != Item::Kind::Text) {
            edit(stars);
            return false;
        }
        edit([&](std::string& out) {
            Edit_A(out, static_cast<const char*>(it.ptr) + k * it.len, it.len, f.w);
        });
        return true;
    case 'L': {
        if (it.kind != Item::Kind::L32 && !Is_Int(it.kind)) {
            edit(stars);
            return false;
        }
        edit([&](std::string& out) {
            Put_Padded(out, Get_Int(it, k) ? "T" : "F", f.w < 0 ? 1 : f.w);
        });
        return true;
    }
    }
    return false;
}

// Runs a format over a write list; emit receives each finished record.
template <class Emit>
int Run_Write(const Format& fmt, std::initializer_list<Item> items, Emit emit) {
    if (!fmt.ok) {
        g_last_error = fmt.error;
        return Err_Format;
    }
    Cursor cur(items.begin(), items.size());
    // The record buffer keeps its storage from call to call (one per thread: the internal files
    // format on any thread).
    static thread_local Out_Record o;
    o.clear();
    Edit_State st;
    static thread_local std::vector<int> reps;
    reps.clear();
    int rc = Ok;
    size_t pc = 0;
    const auto& v = fmt.items;
    for (;;) {
        if (pc >= v.size()) {
            if (!cur.more()) break;
            if (!fmt.has_data) break; // nothing would consume the items
            if (int e = emit(o.rec); e != Ok) return e;
            o.clear();
            pc = size_t(fmt.revert);
            reps.clear();
            // Reversion into a group starts that group anew with its repeat count.
            continue;
        }
        const FItem& f = v[pc];
        switch (f.op) {
        case Op::Data: {
            bool stop = false;
            for (int r = 0; r < f.rep; ++r) {
                if (!cur.more()) {
                    stop = true;
                    break;
                }
                if (!Edit_Out(f, cur.item(), cur.elem, st, o)) {
                    rc = Err_Format;
                    g_last_error =
                        std::string("edit descriptor ") + f.code + " does not fit the item";
                }
                cur.next();
            }
            if (stop) goto done;
            ++pc;
            break;
        }
        case Op::Lit:
            o.put(f.text);
            ++pc;
            break;
        case Op::X:
        case Op::TR:
            o.pos += size_t(f.n);
            ++pc;
            break;
        case Op::TL:
            o.pos = o.pos > size_t(f.n) ? o.pos - size_t(f.n) : 0;
            ++pc;
            break;
        case Op::T:
            o.pos = f.n > 0 ? size_t(f.n - 1) : 0;
            ++pc;
            break;
        case Op::Slash:
            if (int e = emit(o.rec); e != Ok) return e;
            o.clear();
            ++pc;
            break;
        case Op::Colon:
            if (!cur.more()) goto done;
            ++pc;
            break;
        default:
            Control_Item(f, st, reps, pc);
            break;
        }
    }
done:
    if (int e = emit(o.rec); e != Ok) return e;
    return rc;
}

// ---------------------------------------------------------------------------------------------
// Input editing

struct In_Record {
    std::string_view rec;
    size_t pos = 0;
    // The next w characters; characters beyond the record's end are absent (not blanks), so a
    // short record never turns into trailing zeros.
    std::string_view take(int w, bool stop_at_comma) {
        if (pos >= rec.size()) {
            pos += size_t(w);
            return {};
        }
        size_t end = std::min(rec.size(), pos + size_t(w));
        std::string_view f = rec.substr(pos, end - pos);
        if (stop_at_comma) {
            size_t c = f.find(',');
            if (c != std::string_view::npos) {
                pos += c + 1;
                return f.substr(0, c);
            }
        }
        pos += size_t(w);
        return f;
    }
};

// Numeric field text with blanks resolved: leading blanks dropped, the others zeros or dropped.
std::string Blanks(std::string_view f, bool zero) {
    std::string s;
    s.reserve(f.size());
    size_t i = 0;
    while (i < f.size() && (f[i] == ' ' || f[i] == '\t'))
        ++i;
    size_t last = f.size();
    while (last > i && (f[last - 1] == ' ' || f[last - 1] == '\t') && !zero)
        --last;
    for (; i < last; ++i) {
        char c = f[i];
        if (c == ' ' || c == '\t') {
            if (zero) s += '0';
        } else {
            s += c;
        }
    }
    return s;
}

bool Parse_Int(std::string_view f, bool zero, int64_t& out) {
    std::string s = Blanks(f, zero);
    size_t i = 0;
    bool neg = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) neg = s[i++] == '-';
    if (i == s.size()) {
        out = 0; // an empty field reads as zero, a sign alone is no number
        return i == 0;
    }
    uint64_t v = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        if (v > (UINT64_MAX - 9) / 10) return false;
        v = v * 10 + uint64_t(s[i] - '0');
    }
    if (v > uint64_t(INT64_MAX) + (neg ? 1 : 0)) return false;
    out = neg ? int64_t(0 - v) : int64_t(v);
    return true;
}

bool Parse_Real(std::string_view f, int d, int scale, bool zero, double& out) {
    std::string s = Blanks(f, zero);
    size_t i = 0;
    std::string mant;
    bool neg = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) neg = s[i++] == '-';
    bool point = false, any = false;
    std::string digits;
    int frac = 0;
    for (; i < s.size(); ++i) {
        char c = s[i];
        if (c >= '0' && c <= '9') {
            digits += c;
            any = true;
            if (point) ++frac;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    long ex = 0;
    bool has_exp = false;
    if (i < s.size()) {
        char c = char(toupper((unsigned char)s[i]));
        if (c == 'E' || c == 'D' || c == 'Q') {
            ++i;
        } else if (c != '+' && c != '-') {
            return false;
        }
        has_exp = true;
        bool eneg = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) eneg = s[i++] == '-';
        if (i == s.size()) return false;
        for (; i < s.size(); ++i) {
            if (s[i] < '0' || s[i] > '9') return false;
            if (ex < 100000) ex = ex * 10 + (s[i] - '0');
        }
        if (eneg) ex = -ex;
    }
    if (!any) {
        // a blank field reads as zero, a sign or point alone is no number
        if (point || has_exp || i > 0) return false;
        out = 0; // an empty field reads as zero
        return true;
    }
    if (!point && d > 0) frac = d; // implied decimal point
    long e10 = ex - frac - (has_exp ? 0 : scale);
    char t[400];
    int n = snprintf(t, sizeof t, "%s%.300se%ld", neg ? "-" : "", digits.c_str(), e10);
    if (n <= 0 || n >= int(sizeof t)) return false;
    auto res = std::from_chars(t, t + n, out);
    // A value beyond the range of a real is no number (it would read as infinity); one below
    // it reads as zero.
    if (res.ec == std::errc::result_out_of_range) {
        if (e10 > 0) return false;
        out = neg ? -0.0 : 0.0;
    }
    return true;
}

// Edits one input field into one element; answers Ok or an error code.
int Edit_In(const FItem& f, const Item& it, int64_t k, Edit_State& st, In_Record& in) {
    char c = f.code;
    if (c == 'G') {
        if (Is_Int(it.kind))
            c = 'I';
        else if (it.kind == Item::Kind::Text)
            c = 'A';
        else if (it.kind == Item::Kind::L32)
            c = 'L';
    }
    switch (c) {
    case 'I': {
        std::string_view fld = in.take(f.w, true);
        int64_t v;
        if (!Parse_Int(fld, st.blank_zero, v)) {
            g_last_error = "invalid integer field \"" + std::string(fld) + "\"";
            return Err_Data;
        }
        if (!Set_Int(it, k, v)) {
            g_last_error = "integer field \"" + std::string(fld) + "\" out of range or wrong item";
            return Err_Data;
        }
        return Ok;
    }
    case 'F':
    case 'E':
    case 'S':
    case 'D':
    case 'G': {
        int w = f.w > 0 ? f.w : 15;
        std::string_view fld = in.take(w, true);
        double v;
        if (!Parse_Real(fld, f.d < 0 ? 0 : f.d, st.scale, st.blank_zero, v) || !Fits_Item(it, v)) {
            g_last_error = "invalid number field \"" + std::string(fld) + "\"";
            return Err_Data;
        }
        if (!Set_Real(it, k, v)) {
            g_last_error = std::string("real field read into an item of another type");
            return Err_Format;
        }
        return Ok;
    }
    case 'A': {
        if (it.kind != Item::Kind::Text) {
            g_last_error = "A field read into a non-text item";
            return Err_Format;
        }
        char* dst = static_cast<char*>(it.ptr) + k * it.len;
        int len = it.len;
        int w = f.w < 0 ? len : f.w;
        std::string_view fld = in.take(w, false);
        std::string padded(fld);
        padded.resize(size_t(w), ' ');
        if (w >= len) {
            memcpy(dst, padded.data() + (w - len), size_t(len));
        } else {
            memcpy(dst, padded.data(), size_t(w));
            memset(dst + w, ' ', size_t(len - w));
        }
        return Ok;
    }
    case 'L': {
        std::string_view fld = in.take(f.w < 0 ? 1 : f.w, true);
        size_t i = 0;
        while (i < fld.size() && fld[i] == ' ')
            ++i;
        if (i < fld.size() && fld[i] == '.') ++i;
        char t = i < fld.size() ? char(toupper((unsigned char)fld[i])) : 0;
        if (t != 'T' && t != 'F') {
            g_last_error = "invalid logical field \"" + std::string(fld) + "\"";
            return Err_Data;
        }
        if (it.kind == Item::Kind::L32 || it.kind == Item::Kind::I32) {
            static_cast<int32_t*>(it.ptr)[k] = t == 'T';
            return Ok;
        }
        return Err_Format;
    }
    }
    return Err_Format;
}

// Runs a format over a read list. rec holds the first record; next fetches the following ones.
template <class Next>
int Run_Read(const Format& fmt, std::initializer_list<Item> items, std::string_view first,
             Next next) {
    if (!fmt.ok) {
        g_last_error = fmt.error;
        return Err_Format;
    }
    Cursor cur(items.begin(), items.size());
    In_Record in{first, 0};
    std::string_view rec;
    Edit_State st;
    std::vector<int> reps;
    size_t pc = 0;
    const auto& v = fmt.items;
    auto advance = [&]() -> int {
        int e = next(rec);
        if (e != Ok) return e;
        in.rec = rec;
        in.pos = 0;
        return Ok;
    };
    for (;;) {
        if (pc >= v.size()) {
            if (!cur.more() || !fmt.has_data) return Ok;
            if (int e = advance(); e != Ok) return e;
            pc = size_t(fmt.revert);
            reps.clear();
            continue;
        }
        const FItem& f = v[pc];
        switch (f.op) {
        case Op::Data:
            for (int r = 0; r < f.rep; ++r) {
                if (!cur.more()) return Ok;
                if (int e = Edit_In(f, cur.item(), cur.elem, st, in); e != Ok) return e;
                cur.next();
            }
            ++pc;
            break;
        case Op::Lit:
            in.pos += f.text.size();
            ++pc;
            break;
        case Op::X:
        case Op::TR:
            in.pos += size_t(f.n);
            ++pc;
            break;
        case Op::TL:
            in.pos = in.pos > size_t(f.n) ? in.pos - size_t(f.n) : 0;
            ++pc;
            break;
        case Op::T:
            in.pos = f.n > 0 ? size_t(f.n - 1) : 0;
            ++pc;
            break;
        case Op::Slash:
            if (int e = advance(); e != Ok) return e;
            ++pc;
            break;
        case Op::Colon:
            if (!cur.more()) return Ok;
            ++pc;
            break;
        default:
            Control_Item(f, st, reps, pc);
            break;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// List-directed transfer

struct List_Reader {
    std::string_view rec;
    size_t pos = 0;
    std::string value;
    bool value_quoted = false;
    int repeat = 0; // remaining copies of value (or nulls when null_rep)
    bool null_rep = false;

    enum Tok { Value, Null, Slash, Eof, Error };

    template <class Next> Tok raw(Next& next) {
        for (;;) {
            while (pos < rec.size() && (rec[pos] == ' ' || rec[pos] == '\t'))
                ++pos;
            if (pos < rec.size()) break;
            int e = next(rec);
            if (e != Ok) return e == End ? Eof : Error;
            pos = 0;
        }
        char c = rec[pos];
        if (c == ',') {
            ++pos;
            return Null;
        }
        if (c == '/') return Slash;
        value.clear();
        value_quoted = false;
        if (c == '\'' || c == '"') {
            char q = c;
            ++pos;
            for (;;) {
                if (pos >= rec.size()) break;
                if (rec[pos] == q) {
                    if (pos + 1 < rec.size() && rec[pos + 1] == q) {
                        value += q;
                        pos += 2;
                        continue;
                    }
                    ++pos;
                    break;
                }
                value += rec[pos++];
            }
            value_quoted = true;
        } else {
            while (pos < rec.size() && rec[pos] != ' ' && rec[pos] != '\t' && rec[pos] != ',' &&
                   rec[pos] != '/')
                value += rec[pos++];
        }
        // The separator after a value: blanks and at most one comma.
        while (pos < rec.size() && (rec[pos] == ' ' || rec[pos] == '\t'))
            ++pos;
        if (pos < rec.size() && rec[pos] == ',') ++pos;
        return Value;
    }

    template <class Next> Tok get(Next& next) {
        if (repeat > 0) {
            --repeat;
            return null_rep ? Null : Value;
        }
        Tok t = raw(next);
        if (t == Value && !value_quoted) {
            size_t star = value.find('*');
            if (star != std::string::npos && star > 0 &&
                value.find_first_not_of("0123456789") == star) {
                int r = atoi(value.substr(0, star).c_str());
                if (r < 1) return Error;
                value.erase(0, star + 1);
                null_rep = value.empty();
                repeat = r - 1;
                return null_rep ? Null : Value;
            }
        }
        return t;
    }
};

int Store_List_Value(const Item& it, int64_t k, const std::string& v, bool quoted) {
    if (it.kind == Item::Kind::Text) {
        char* dst = static_cast<char*>(it.ptr) + k * it.len;
        size_t n = std::min(v.size(), size_t(it.len));
        memcpy(dst, v.data(), n);
        memset(dst + n, ' ', size_t(it.len) - n);
        return Ok;
    }
    if (quoted) {
        g_last_error = "text value \"" + v + "\" for a numeric item";
        return Err_Data;
    }
    if (it.kind == Item::Kind::L32) {
        size_t i = (!v.empty() && v[0] == '.') ? 1 : 0;
        char t = i < v.size() ? char(toupper((unsigned char)v[i])) : 0;
        if (t != 'T' && t != 'F') {
            g_last_error = "invalid logical value \"" + v + "\"";
            return Err_Data;
        }
        static_cast<int32_t*>(it.ptr)[k] = t == 'T';
        return Ok;
    }
    if (Is_Int(it.kind)) {
        int64_t x;
        if (!Parse_Int(v, false, x) || !Set_Int(it, k, x)) {
            g_last_error = "invalid integer value \"" + v + "\"";
            return Err_Data;
        }
        return Ok;
    }
    double x;
    if (!Parse_Real(v, 0, 0, false, x) || v.empty() || !Fits_Item(it, x)) {
        g_last_error = "invalid number \"" + v + "\"";
        return Err_Data;
    }
    Set_Real(it, k, x);
    return Ok;
}

template <class Next>
int Run_List_Read(std::initializer_list<Item> items, std::string_view first, Next next) {
    Cursor cur(items.begin(), items.size());
    List_Reader r;
    r.rec = first;
    while (cur.more()) {
        List_Reader::Tok t = r.get(next);
        if (t == List_Reader::Slash) return Ok;
        if (t == List_Reader::Eof) return End;
        if (t == List_Reader::Error) {
            if (g_last_error.empty()) g_last_error = "bad repeat count";
            return Err_Data;
        }
        if (t == List_Reader::Value) {
            if (int e = Store_List_Value(cur.item(), cur.elem, r.value, r.value_quoted); e != Ok)
                return e;
        }
        cur.next();
    }
    return Ok;
}

std::string List_Write_Record(std::initializer_list<Item> items) {
    std::string rec;
    Cursor cur(items.begin(), items.size());
    bool prev_text = false;
    while (cur.more()) {
        const Item& it = cur.item();
        char buf[64];
        switch (it.kind) {
        case Item::Kind::I16:
        case Item::Kind::I32:
            snprintf(buf, sizeof buf, "%12lld", (long long)Get_Int(it, cur.elem));
            rec += buf;
            break;
        case Item::Kind::I64:
            snprintf(buf, sizeof buf, "%21lld", (long long)Get_Int(it, cur.elem));
            rec += buf;
            break;
        case Item::Kind::F32:
            rec += ' ';
            Edit_G(rec, Get_Real(it, cur.elem), 15, 7, 2, 0, false);
            break;
        case Item::Kind::F64:
            rec += ' ';
            Edit_G(rec, Get_Real(it, cur.elem), 25, 16, 3, 0, false);
            break;
        case Item::Kind::L32:
            rec += Get_Int(it, cur.elem) ? " T" : " F";
            break;
        case Item::Kind::Text:
            if (!prev_text) rec += ' ';
            rec.append(static_cast<const char*>(it.ptr) + cur.elem * it.len, size_t(it.len));
            break;
        }
        prev_text = it.kind == Item::Kind::Text;
        cur.next();
    }
    if (rec.empty()) rec = " ";
    return rec;
}

// ---------------------------------------------------------------------------------------------
// Binary records

// Bytes of the items as Serialize writes them.
size_t Serialized_Size(std::initializer_list<Item> items) {
    size_t n = 0;
    for (const Item& it : items)
        n += it.ptr ? Raw_Size(it) * size_t(it.count) : Raw_Size(it);
    return n;
}

// The items' bytes into out (Serialized_Size bytes).
void Serialize_Into(char* out, std::initializer_list<Item> items) {
    for (const Item& it : items) {
        size_t sz = Raw_Size(it);
        if (!it.ptr) {
            // Scalar write values: integers as their declared width, reals as double or float.
            if (it.kind == Item::Kind::F32) {
                float f = float(it.val.d);
                memcpy(out, &f, 4);
            } else if (it.kind == Item::Kind::F64) {
                memcpy(out, &it.val.d, 8);
            } else if (sz == 4) {
                int32_t v = int32_t(it.val.i);
                memcpy(out, &v, 4);
            } else if (sz == 2) {
                int16_t v = int16_t(it.val.i);
                memcpy(out, &v, 2);
            } else {
                memcpy(out, &it.val.i, 8);
            }
            out += sz;
            continue;
        }
        memcpy(out, it.ptr, sz * size_t(it.count));
        out += sz * size_t(it.count);
    }
}

std::string Serialize(std::initializer_list<Item> items) {
    std::string out(Serialized_Size(items), '\0');
    Serialize_Into(out.data(), items);
    return out;
}

int Deserialize(std::string_view data, std::initializer_list<Item> items) {
    size_t off = 0;
    for (const Item& it : items) {
        size_t n = Raw_Size(it) * size_t(it.count);
        if (off + n > data.size()) {
            g_last_error = "record shorter than the input list";
            return Err_Record;
        }
        memcpy(it.ptr, data.data() + off, n);
        off += n;
    }
    return Ok;
}

int Read_Marker(Unit& u, int32_t& len) {
    unsigned char b[4];
    size_t n = fread(b, 1, 4, u.f);
    if (n == 0 && feof(u.f)) {
        u.at_end = true;
        return End;
    }
    if (n != 4) {
        Set_Error(&u, "truncated record marker");
        return Err_Record;
    }
    len =
        int32_t(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24);
    if (len < 0) {
        Set_Error(&u, "bad record marker");
        return Err_Record;
    }
    return Ok;
}

int Read_Binary_Record(Unit& u, std::string& data) {
    Prepare_Read(u);
    int32_t len = 0, len2 = 0;
    if (int e = Read_Marker(u, len); e != Ok) return e;
    data.resize(size_t(len));
    if (len > 0 && fread(data.data(), 1, size_t(len), u.f) != size_t(len)) {
        Set_Error(&u, "truncated record");
        return Err_Record;
    }
    int e = Read_Marker(u, len2);
    if (e != Ok || len2 != len) {
        Set_Error(&u, "record markers do not match");
        return Err_Record;
    }
    ++u.recno;
    return Ok;
}

int Write_Binary_Record(Unit& u, std::string_view data) {
    if (data.size() > size_t(INT32_MAX)) {
        Set_Error(&u, "record too long");
        return Err_Record;
    }
    Prepare_Write(u);
    uint32_t len = uint32_t(data.size());
    unsigned char m[4] = {uint8_t(len), uint8_t(len >> 8), uint8_t(len >> 16), uint8_t(len >> 24)};
    if (fwrite(m, 1, 4, u.f) != 4 || fwrite(data.data(), 1, data.size(), u.f) != data.size() ||
        fwrite(m, 1, 4, u.f) != 4 || (u.flush && fflush(u.f) != 0)) {
        Write_Failed(u, errno);
        return Err_Io;
    }
    return Ok;
}

Unit* Need(int unit) {
    Unit* u = Find_Unit(unit);
    if (!u) g_last_error = "unit " + std::to_string(unit) + " is not connected";
    return u;
}

void At_Exit() {
    Close_All();
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Item builders

Item ref(int16_t& v) {
    return Item{Item::Kind::I16, &v};
}
Item ref(int32_t& v) {
    return Item{Item::Kind::I32, &v};
}
Item ref(int64_t& v) {
    return Item{Item::Kind::I64, &v};
}
Item ref(float& v) {
    return Item{Item::Kind::F32, &v};
}
Item ref(double& v) {
    return Item{Item::Kind::F64, &v};
}
Item ref(int32_t* a, int64_t n) {
    return Item{Item::Kind::I32, a, n};
}
Item ref(int16_t* a, int64_t n) {
    return Item{Item::Kind::I16, a, n};
}
Item ref(float* a, int64_t n) {
    return Item{Item::Kind::F32, a, n};
}
Item ref(double* a, int64_t n) {
    return Item{Item::Kind::F64, a, n};
}
Item text(char* field, int len) {
    return Item{Item::Kind::Text, field, 1, len};
}
Item logical(int32_t& v) {
    return Item{Item::Kind::L32, &v};
}

Item val(int64_t v) {
    Item it{Item::Kind::I64, nullptr};
    it.val.i = v;
    return it;
}
Item val(int32_t v) {
    Item it{Item::Kind::I32, nullptr};
    it.val.i = v;
    return it;
}
Item val(double v) {
    Item it{Item::Kind::F64, nullptr};
    it.val.d = v;
    return it;
}
Item val(float v) {
    Item it{Item::Kind::F32, nullptr};
    it.val.d = v;
    return it;
}
Item val(const int32_t* a, int64_t n) {
    return Item{Item::Kind::I32, const_cast<int32_t*>(a), n};
}
Item val(const float* a, int64_t n) {
    return Item{Item::Kind::F32, const_cast<float*>(a), n};
}
Item val(const double* a, int64_t n) {
    return Item{Item::Kind::F64, const_cast<double*>(a), n};
}
Item val(std::string_view s) {
    return Item{Item::Kind::Text, const_cast<char*>(s.data()), 1, int(s.size())};
}
Item val(const char* field, int len) {
    return Item{Item::Kind::Text, const_cast<char*>(field), 1, len};
}

// ---------------------------------------------------------------------------------------------
// Connection

int Open(int unit, const Open_Spec& spec) {
    if (!g_atexit) {
        g_atexit = true;
        std::atexit(At_Exit);
    }
    if (g_units.count(unit)) Close(unit);
    Unit u;
    u.form = spec.form;
    u.access = spec.access;
    u.recl = spec.recl;
    u.flush = spec.flush;
    if (spec.access == Access::Direct && spec.recl < 1) {
        g_last_error = "direct access without record length";
        return Err_Open;
    }
    std::string path;
    if (spec.status == Status::Scratch) {
        path = plat::Make_Temp_File("", "unit");
        if (path.empty()) {
            g_last_error = "cannot create a scratch file";
            return Err_Open;
        }
        u.scratch = true;
    } else {
        if (spec.file.empty()) {
            g_last_error = "no file name for unit " + std::to_string(unit);
            return Err_Open;
        }
        path = plat::Find_Existing(spec.file);
    }
    bool exists = !path.empty();
    if (spec.status == Status::Old && !exists) {
        g_last_error = "file " + spec.file + " not found";
        return Err_Open;
    }
    if (spec.status == Status::New && exists) {
        g_last_error = "file " + spec.file + " exists already";
        return Err_Open;
    }
    if (!exists) path = plat::Map_Path(spec.file);
    const char* mode;
    if (spec.action == Action::Read) {
        if (!exists) {
            g_last_error = "file " + spec.file + " not found";
            return Err_Open;
        }
        mode = "rb";
    } else if (exists && spec.status != Status::Replace && !u.scratch) {
        mode = "r+b";
    } else {
        mode = "w+b";
    }
    u.f = fopen(path.c_str(), mode);
    if (!u.f && spec.action == Action::ReadWrite && exists && !strcmp(mode, "r+b"))
        u.f = fopen(path.c_str(), "rb");
    if (!u.f) {
        g_last_error = "cannot open " + path + ": " + strerror(errno);
        return Err_Open;
    }
    const int flags = fcntl(fileno(u.f), F_GETFL);
    u.read_only = flags >= 0 && (flags & O_ACCMODE) == O_RDONLY;
    constexpr size_t kStreamBuffer = size_t(1) << 16;
    u.buffer.reset(new char[kStreamBuffer]);
    setvbuf(u.f, u.buffer.get(), _IOFBF, kStreamBuffer);
    if (spec.append) fseeko(u.f, 0, SEEK_END);
    u.path = path;
    u.stamp = ++g_stamps;
    if (path[0] != '/' && unit == 6) {
        char cwd[4096];
        Note_Print_Path(unit, getcwd(cwd, sizeof cwd) ? std::string(cwd) + "/" + path : path);
    } else {
        Note_Print_Path(unit, path);
    }
    g_units[unit] = std::move(u);
    return Ok;
}

int Close(int unit, bool remove) {
    auto it = g_units.find(unit);
    if (it == g_units.end()) return Ok; // closing an unconnected unit does nothing
    Unit& u = it->second;
    // A removed file's data no longer matter: its close is not checked.
    const bool check = !remove && !u.scratch && u.owned && !u.read_only;
    int rc = Settle(u, check) && Write_Back(u) ? Ok : Err_Io;
    int err = 0;
    if (fflush(u.f) != 0 && check) err = errno;
    if (fclose(u.f) != 0 && check && !err) err = errno;
    if (remove || u.scratch) unlink(u.path.c_str());
    Note_Print_Path(unit, "");
    const std::string path = u.path;
    g_units.erase(it);
    // Reported after the unit is gone: the hook may end the process and close every unit.
    if (err) {
        g_last_error = path + ": write error: " + strerror(err);
        plat::Report_Write_Failure(path.c_str(), err);
        rc = Err_Io;
    }
    return rc;
}

int Close_Path(std::string_view path, bool remove) {
    if (path.empty()) return Ok;
    const std::string host = plat::Map_Path(path);
    std::vector<int> hits;
    for (const auto& [unit, u] : g_units)
        if (u.path == host) hits.push_back(unit);
    int rc = Ok;
    for (int unit : hits)
        if (int e = Close(unit, remove); e != Ok) rc = e;
    return rc;
}

bool Is_Open(int unit) {
    return g_units.count(unit) != 0;
}

std::string File_Of(int unit) {
    auto it = g_units.find(unit);
    return it == g_units.end() ? std::string() : it->second.path;
}

int Rewind(int unit) {
    auto it = g_units.find(unit);
    if (it == g_units.end()) return Err_Not_Open;
    Unit& u = it->second;
    if (!Settle(u)) return Err_Io;
    fflush(u.f);
    rewind(u.f);
    u.last = Unit::None;
    u.at_end = false;
    u.recno = 0;
    return Ok;
}

int Tell(int unit, int64_t& offset, int64_t& recno) {
    auto it = g_units.find(unit);
    if (it == g_units.end()) return Err_Not_Open;
    Unit& u = it->second;
    if (u.form != Form::Formatted || u.access != Access::Sequential) return Err_Io;
    const off_t at = ftello(u.f);
    if (at < 0) return Err_Io;
    offset = at;
    recno = u.recno;
    return Ok;
}

int Seek(int unit, int64_t offset, int64_t recno) {
    auto it = g_units.find(unit);
    if (it == g_units.end()) return Err_Not_Open;
    Unit& u = it->second;
    if (u.form != Form::Formatted || u.access != Access::Sequential || offset < 0) return Err_Io;
    fflush(u.f);
    if (fseeko(u.f, offset, SEEK_SET) != 0) return Err_Io;
    u.last = Unit::None;
    u.at_end = false;
    u.recno = recno;
    return Ok;
}

uint64_t Stamp(int unit) {
    auto it = g_units.find(unit);
    return it == g_units.end() ? 0 : it->second.stamp;
}

int Backspace(int unit) {
    auto it = g_units.find(unit);
    if (it == g_units.end()) return Err_Not_Open;
    Unit& u = it->second;
    if (u.access != Access::Sequential) return Err_Io;
    fflush(u.f);
    u.last = Unit::None;
    if (u.at_end) { // behind the end of the file: step back before the end only
        u.at_end = false;
        fseeko(u.f, 0, SEEK_END);
        return Ok;
    }
    off_t pos = ftello(u.f);
    if (pos <= 0) return Ok;
    if (u.form == Form::Unformatted) {
        if (pos < 8) return Err_Record;
        unsigned char b[4];
        if (fseeko(u.f, pos - 4, SEEK_SET) != 0 || fread(b, 1, 4, u.f) != 4) return Err_Io;
        uint32_t len =
            uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
        if (off_t(len) + 8 > pos) return Err_Record;
        fseeko(u.f, pos - 8 - off_t(len), SEEK_SET);
        if (u.recno > 0) --u.recno;
        return Ok;
    }
    // Formatted: find the line end before the record just passed.
    off_t q = pos;
    char c;
    if (fseeko(u.f, q - 1, SEEK_SET) == 0 && fread(&c, 1, 1, u.f) == 1 && c == '\n') --q;
    off_t start = 0;
    char buf[4096];
    off_t hi = q;
    while (hi > 0) {
        off_t lo = hi > off_t(sizeof buf) ? hi - off_t(sizeof buf) : 0;
        fseeko(u.f, lo, SEEK_SET);
        size_t n = fread(buf, 1, size_t(hi - lo), u.f);
        bool found = false;
        for (size_t k = n; k-- > 0;) {
            if (buf[k] == '\n') {
                start = lo + off_t(k) + 1;
                found = true;
                break;
            }
        }
        if (found) break;
        hi = lo;
    }
    fseeko(u.f, start, SEEK_SET);
    if (u.recno > 0) --u.recno;
    return Ok;
}

int Flush(int unit) {
    Unit* u = Find_Unit(unit);
    if (!u) return Err_Not_Open;
    if (!Settle(*u) || !Write_Back(*u)) return Err_Io;
    if (fflush(u->f) != 0) {
        Write_Failed(*u, errno);
        return Err_Io;
    }
    return Ok;
}

void Close_All() {
    while (!g_units.empty())
        Close(g_units.begin()->first);
    fflush(stdout);
}

// ---------------------------------------------------------------------------------------------
// Transfers

int Write(int unit, std::string_view format, std::initializer_list<Item> items) {
    Unit* u = Need(unit);
    if (!u) return Err_Not_Open;
    if (u->access == Access::Direct) return Err_Io;
    if (u->form == Form::Unformatted || format.empty()) {
        if (u->form != Form::Unformatted) return Err_Format;
        return Write_Binary_Record(*u, Serialize(items));
    }
    const Format& fmt = Get_Format(format);
    if (fmt.list) return Put_Record(*u, List_Write_Record(items));
    if (!fmt.ok) {
        g_last_error = fmt.error;
        return Err_Format;
    }
    return Run_Write(fmt, items, [u](const std::string& rec) { return Put_Record(*u, rec); });
}

int Read(int unit, std::string_view format, std::initializer_list<Item> items) {
    Unit* u = Need(unit);
    if (!u) return Err_Not_Open;
    if (u->access == Access::Direct) return Err_Io;
    if (u->form == Form::Unformatted || format.empty()) {
        if (u->form != Form::Unformatted) return Err_Format;
        std::string data;
        if (int e = Read_Binary_Record(*u, data); e != Ok) return e;
        return Deserialize(data, items);
    }
    const Format& fmt = Get_Format(format);
    if (!fmt.list && !fmt.ok) {
        g_last_error = fmt.error;
        return Err_Format;
    }
    // Each record is read into its own buffer; the views the editors hold stay valid.
    std::string first;
    if (int e = Get_Record(*u, first); e != Ok) return e;
    std::string more;
    auto next = [u, &more](std::string_view& rec) -> int {
        int e = Get_Record(*u, more);
        rec = more;
        return e;
    };
    int rc = fmt.list ? Run_List_Read(items, first, next) : Run_Read(fmt, items, first, next);
    if (rc > 0) Set_Error(u, g_last_error);
    return rc;
}

// The record at offset at of the window was written: the file's length and the bytes still to
// write back.
static int Written(Unit& u, int64_t at) {
    u.stamp = ++g_stamps;
    // Bytes between the file's end and the record read as zeros, as a gap of the file does.
    u.file_bytes = std::max(u.file_bytes, u.window_at + at + u.recl);
    u.dirty_lo = u.dirty_hi > u.dirty_lo ? std::min(u.dirty_lo, at) : at;
    u.dirty_hi = std::max(u.dirty_hi, at + u.recl);
    if (u.flush && !Write_Back(u)) return Err_Io;
    return Ok;
}

int Write_Direct(int unit, int64_t rec, std::string_view format,
                 std::initializer_list<Item> items) {
    auto it = g_units.find(unit);
    if (it == g_units.end()) return Err_Not_Open;
    Unit& u = it->second;
    if (u.access != Access::Direct) return Err_Io;
    if (u.read_only) {
        Set_Error(&u, "write on a unit opened for reading");
        return Err_Io;
    }
    if (!Settle(u)) return Err_Io;
    if (u.form == Form::Unformatted) {
        // Straight into the window: a result file of millions of records is written without
        // a string per record.
        const size_t bytes = Serialized_Size(items);
        if (int(bytes) > u.recl) {
            Set_Error(&u, "record longer than the record length");
            return Err_Record;
        }
        int64_t at = 0;
        if (int e = Window_Of(u, rec, at, true); e != Ok) return e;
        char* to = u.window.data() + at;
        Serialize_Into(to, items);
        memset(to + bytes, 0, size_t(u.recl) - bytes);
        return Written(u, at);
    }
    std::string data;
    {
        const Format& fmt = Get_Format(format);
        int nrec = 0;
        int rc = Run_Write(fmt, items, [&](const std::string& r) {
            data = r;
            return ++nrec > 1 ? Err_Record : Ok;
        });
        if (rc != Ok) return rc;
    }
    if (int(data.size()) > u.recl) {
        Set_Error(&u, "record longer than the record length");
        return Err_Record;
    }
    data.resize(size_t(u.recl), ' ');
    int64_t at = 0;
    if (int e = Window_Of(u, rec, at, true); e != Ok) return e;
    std::memcpy(u.window.data() + at, data.data(), data.size());
    return Written(u, at);
}

// The unformatted direct-access unit for a write of records past the window, bytes [from, to)
// of its file: the window's own records written back first, its copy of those bytes dropped
// (it would be stale), the file's length known; null with rc set when it cannot be.
static Unit* Direct_Range(int unit, int64_t first, int64_t count, int64_t from, int64_t to,
                          int& rc) {
    auto it = g_units.find(unit);
    rc = Err_Not_Open;
    if (it == g_units.end()) return nullptr;
    Unit& u = it->second;
    rc = Err_Io;
    if (u.access != Access::Direct || u.form != Form::Unformatted || count < 0) return nullptr;
    if (u.read_only) {
        Set_Error(&u, "write on a unit opened for reading");
        return nullptr;
    }
    if (first < 1) {
        Set_Error(&u, "record number below 1");
        rc = Err_Record;
        return nullptr;
    }
    rc = Ok;
    if (count == 0) return nullptr;
    if (!Settle(u) || !Write_Back(u)) {
        rc = Err_Io;
        return nullptr;
    }
    if (u.window_at >= 0 && u.window_at < to && from < u.window_at + int64_t(u.window.size())) {
        u.window_at = -1;
        u.loaded_lo = u.loaded_hi = 0;
    }
    if (u.file_bytes < 0) {
        struct stat st;
        u.file_bytes = fstat(fileno(u.f), &st) == 0 ? int64_t(st.st_size) : 0;
    }
    u.stamp = ++g_stamps;
    return &u;
}

int Write_Direct_Records(int unit, int64_t first, const void* data, int64_t count) {
    auto it = g_units.find(unit);
    const int64_t recl = it == g_units.end() ? 0 : it->second.recl;
    const int64_t from = (first - 1) * recl, bytes = count * recl;
    int rc = Ok;
    Unit* up = Direct_Range(unit, first, count, from, from + bytes, rc);
    if (!up) return rc;
    Unit& u = *up;
    const int fd = fileno(u.f);
    // Space behind the file's end is allocated before it is written: a new file of some hundred
    // megabytes then costs the file system a third less. Where the file system cannot, the
    // write allocates it as before.
    if (from + bytes > u.file_bytes) {
        const int64_t at = std::max(from, u.file_bytes);
        (void)fallocate(fd, 0, off_t(at), off_t(from + bytes - at));
    }
    if (!Write_All_At(u, static_cast<const char*>(data), bytes, from)) return Err_Io;
    u.file_bytes = std::max(u.file_bytes, from + bytes);
    return Ok;
}

// The pieces of Write_Direct_Pieces into the file: the errno of a write that failed (0: none).
static int Write_Pieces(int fd, int64_t first, int64_t count, int64_t per, int64_t recl,
                        const Piece_Fill& fill) {
    const int64_t from = (first - 1) * recl, to = from + count * recl;
    // The space at once; a file system that cannot allocate ahead gets it with the writes.
    if (fallocate(fd, 0, off_t(from), off_t(to - from)) != 0 &&
        (errno == ENOSPC || errno == EDQUOT || errno == EFBIG || errno == EIO))
        return errno;
    // The writes end on multiples of half a megabyte, where the page cache takes them in large
    // pieces of memory (a sixth faster than writes ending anywhere): the bytes of a piece behind
    // the last multiple go out with the next piece, so two buffers take the pieces in turn.
    // Pieces shorter than that go out as they are, from one buffer.
    constexpr int64_t kAlign = int64_t(1) << 19;
    const int64_t bytes = std::min(per, count) * recl;
    const bool aligned = bytes >= kAlign;
    std::vector<char> buf[2];
    buf[0].assign(size_t(bytes), '\0');
    if (aligned) buf[1].assign(size_t(bytes), '\0');
    int64_t written = from, before = from; // the file's offset of the piece before
    for (int64_t r = 0, i = 0; r < count; r += per, ++i) {
        const int64_t n = std::min(per, count - r), at = from + r * recl, ends = at + n * recl;
        char* piece = buf[aligned ? i % 2 : 0].data();
        fill(first + r, n, piece);
        const int64_t end = aligned && ends < to ? ends / kAlign * kAlign : ends;
        // [written, at) from the piece before, [written or at, end) from this one.
        const char* tail = written < at ? buf[(i + 1) % 2].data() + (written - before) : nullptr;
        const int64_t own = std::max(written, at);
        if (const int err = Write_Two_At(fd, tail, tail ? size_t(at - written) : 0,
                                         piece + (own - at), size_t(end - own), off_t(written)))
            return err;
        written = end;
        before = at;
    }
    return 0;
}

int Write_Direct_Pieces(int unit, int64_t first, int64_t count, int64_t per, Piece_Fill fill,
                        bool behind) {
    auto it = g_units.find(unit);
    const int64_t recl = it == g_units.end() ? 0 : it->second.recl;
    const int64_t from = (first - 1) * recl, to = from + count * recl;
    int rc = Ok;
    if (per < 1 || !fill) return Err_Io;
    Unit* up = Direct_Range(unit, first, count, from, to, rc);
    if (!up) return rc;
    Unit& u = *up;
    const int fd = fileno(u.f);
    u.file_bytes = std::max(u.file_bytes, to);
    if (behind) {
        auto b = std::make_unique<Unit::Behind>();
        try {
            b->thread = std::thread([at = b.get(), fd, first, count, per, recl, fill] {
                at->err = Write_Pieces(fd, first, count, per, recl, fill);
            });
            u.behind = std::move(b);
            return Ok;
        } catch (const std::system_error&) {
            // Without a thread of its own the pieces are written here.
        }
    }
    if (const int err = Write_Pieces(fd, first, count, per, recl, fill); err != 0) {
        Write_Failed(u, err);
        return Err_Io;
    }
    return Ok;
}

int Write_Direct_Apart(int unit, int64_t first, int64_t stride, const void* data, int64_t count) {
    auto it = g_units.find(unit);
    if (it != g_units.end() && stride < 1) return Err_Record;
    const int64_t recl = it == g_units.end() ? 0 : it->second.recl;
    const int64_t from = (first - 1) * recl, to = from + ((count - 1) * stride + 1) * recl;
    int rc = Ok;
    Unit* up = Direct_Range(unit, first, count, from, to, rc);
    if (!up) return rc;
    Unit& u = *up;
    const int fd = fileno(u.f);
    // Pieces of records of about a window each: the piece read (zeros behind the file's end),
    // its records put in, the piece written; on several threads, each piece on one.
    const int64_t per = std::max<int64_t>(1, kWindowBytes / (stride * recl));
    const int64_t pieces = (count + per - 1) / per;
    std::atomic<int64_t> next{0};
    std::atomic<int> read_errno{0}, write_errno{0};
    const auto work = [&] {
        std::vector<char> buf;
        for (int64_t p; (p = next++) < pieces && read_errno == 0 && write_errno == 0;) {
            const int64_t i0 = p * per, i1 = std::min(count, i0 + per);
            const int64_t a = from + i0 * stride * recl, n = ((i1 - i0 - 1) * stride + 1) * recl;
            buf.resize(size_t(n));
            int64_t got = 0;
            while (stride > 1 && got < n) {
                const ssize_t r = pread(fd, buf.data() + got, size_t(n - got), off_t(a + got));
                if (r < 0 && errno == EINTR) continue;
                if (r < 0) read_errno = errno;
                if (r <= 0) break;
                got += r;
            }
            if (read_errno != 0) break;
            std::fill(buf.data() + got, buf.data() + n, '\0');
            for (int64_t i = i0; i < i1; ++i)
                memcpy(buf.data() + (i - i0) * stride * recl,
                       static_cast<const char*>(data) + i * recl, size_t(recl));
            if (const int err = Write_Two_At(fd, nullptr, 0, buf.data(), size_t(n), off_t(a)))
                write_errno = err;
        }
    };
    // The file system takes the writes of one file in turn: a few threads keep it busy, no more
    // than the processors the process may run on.
    cpu_set_t cpus;
    const int64_t may = sched_getaffinity(0, sizeof cpus, &cpus) == 0 ? CPU_COUNT(&cpus) : 1;
    std::vector<std::thread> helpers;
    const int64_t want = std::min<int64_t>({pieces, 4, may}) - 1;
    try {
        for (int64_t t = 0; t < want; ++t)
            helpers.emplace_back(work);
    } catch (const std::system_error&) {
        // Without more threads this one writes the pieces.
    }
    work();
    for (std::thread& t : helpers)
        t.join();
    if (read_errno != 0) {
        Set_Error(&u, std::string("read error: ") + strerror(read_errno));
        return Err_Io;
    }
    if (write_errno != 0) {
        Write_Failed(u, write_errno);
        return Err_Io;
    }
    u.file_bytes = std::max(u.file_bytes, to);
    return Ok;
}

int Read_Direct(int unit, int64_t rec, std::string_view format, std::initializer_list<Item> items) {
    auto it = g_units.find(unit);
    if (it == g_units.end()) return Err_Not_Open;
    Unit& u = it->second;
    if (u.access != Access::Direct) return Err_Io;
    if (!Settle(u)) return Err_Io;
    int64_t at = 0;
    if (int e = Window_Of(u, rec, at, false); e != Ok) return e;
    if (u.window_at + at + u.recl > u.file_bytes) {
        Set_Error(&u, "record " + std::to_string(rec) + " does not exist");
        return Err_Record;
    }
    if (u.form == Form::Unformatted)
        return Deserialize(std::string_view(u.window.data() + at, size_t(u.recl)), items);
    std::string data(u.window.data() + at, size_t(u.recl));
    const Format& fmt = Get_Format(format);
    auto next = [](std::string_view&) -> int {
        g_last_error = "a direct-access read covers one record";
        return Err_Record;
    };
    return fmt.list ? Run_List_Read(items, data, next) : Run_Read(fmt, items, data, next);
}

int Write_Raw(int unit, const void* data, int64_t bytes) {
    Unit* u = Need(unit);
    if (!u) return Err_Not_Open;
    if (u->form != Form::Unformatted || u->access != Access::Sequential || bytes < 0) return Err_Io;
    return Write_Binary_Record(*u, std::string_view(static_cast<const char*>(data), size_t(bytes)));
}

int Read_Raw(int unit, void* data, int64_t bytes, int64_t* got) {
    Unit* u = Need(unit);
    if (!u) return Err_Not_Open;
    if (u->form != Form::Unformatted || u->access != Access::Sequential || bytes < 0) return Err_Io;
    std::string rec;
    if (int e = Read_Binary_Record(*u, rec); e != Ok) return e;
    if (got) *got = int64_t(rec.size());
    if (int64_t(rec.size()) < bytes) {
        memcpy(data, rec.data(), rec.size());
        Set_Error(u, "record shorter than requested");
        return Err_Record;
    }
    memcpy(data, rec.data(), size_t(bytes));
    return Ok;
}

int Read_Line(int unit, std::string& line) {
    Unit* u = Need(unit);
    if (!u) return Err_Not_Open;
    if (u->form != Form::Formatted || u->access != Access::Sequential) return Err_Io;
    return Get_Record(*u, line);
}

int Read_Text(int unit, size_t max, std::string& buffer, size_t& length, Line_Place& start,
              int64_t& lines) {
    lines = 0;
    length = 0;
    Unit* u = Need(unit);
    if (!u) return Err_Not_Open;
    if (u->form != Form::Formatted || u->access != Access::Sequential) return Err_Io;
    Prepare_Read(*u);
    FILE* f = u->f;
    const off_t at = ftello(f);
    if (at < 0) return Err_Io;
    start = Line_Place{int64_t(at), u->recno};
    // max bytes (or the rest of the file); the lines that begin in them are taken, a line
    // longer than max whole: reads go on until its end. The buffer only grows, so that its
    // bytes are written by the reads alone.
    size_t got = 0;
    bool eof = false;
    const auto read_to = [&](size_t n) {
        if (buffer.size() < n) {
            // A large buffer's new pages are brought in by one call instead of a fault each.
            buffer.reserve(n);
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
            const uintptr_t from = reinterpret_cast<uintptr_t>(buffer.data() + buffer.size()),
                            to = reinterpret_cast<uintptr_t>(buffer.data() + n);
            const uintptr_t a = (from + 4095) & ~uintptr_t(4095), e = to & ~uintptr_t(4095);
            if (e > a + (uintptr_t(1) << 18))
                madvise(reinterpret_cast<void*>(a), e - a, MADV_POPULATE_WRITE);
#endif
            buffer.resize(n);
        }
        got += fread(buffer.data() + got, 1, n - got, f);
        if (got < n) eof = true;
        return !ferror(f);
    };
    bool good = read_to(std::max<size_t>(max, 1));
    size_t take = got;
    if (good && !eof) {
        const char* d = buffer.data();
        size_t k = got;
        while (k > 0 && d[k - 1] != '\n')
            --k;
        if (k > 0) {
            take = k;
        } else {
            for (size_t from = 0; good;) {
                if (const void* nl = memchr(buffer.data() + from, '\n', got - from)) {
                    take = size_t(static_cast<const char*>(nl) - buffer.data()) + 1;
                    break;
                }
                if (eof) {
                    take = got;
                    break;
                }
                from = got;
                good = read_to(2 * got);
            }
        }
    }
    if (!good) {
        clearerr(f);
        fseeko(f, at, SEEK_SET);
        return Err_Io;
    }
    if (take == 0) {
        u->at_end = true;
        return End;
    }
    if (take < got && fseeko(f, at + off_t(take), SEEK_SET) != 0) {
        fseeko(f, at, SEEK_SET);
        return Err_Io;
    }
    const char* d = buffer.data();
    for (const char* p = d; (p = static_cast<const char*>(memchr(p, '\n', size_t(d + take - p))));
         ++p)
        ++lines;
    if (d[take - 1] != '\n') ++lines; // the last line of the file without its end
    u->recno += lines;
    length = take;
    return Ok;
}

int Write_Line(int unit, std::string_view line) {
    Unit* u = Need(unit);
    if (!u) return Err_Not_Open;
    if (u->form != Form::Formatted || u->access != Access::Sequential) return Err_Io;
    return Put_Record(*u, line);
}

int Write_Internal(std::string& out, std::string_view format, std::initializer_list<Item> items) {
    out.clear();
    const Format& fmt = Get_Format(format);
    if (fmt.list) {
        out = List_Write_Record(items);
        return Ok;
    }
    bool first = true;
    return Run_Write(fmt, items, [&](const std::string& rec) {
        if (!first) out += '\n';
        first = false;
        out += rec;
        return Ok;
    });
}

int Read_Internal(std::string_view in, std::string_view format, std::initializer_list<Item> items) {
    size_t nl = in.find('\n');
    std::string_view first = in.substr(0, nl);
    std::string_view rest = nl == std::string_view::npos ? std::string_view() : in.substr(nl + 1);
    bool more = nl != std::string_view::npos;
    auto next = [&](std::string_view& rec) -> int {
        if (!more) return End;
        size_t k = rest.find('\n');
        rec = rest.substr(0, k);
        if (k == std::string_view::npos) {
            more = false;
        } else {
            rest = rest.substr(k + 1);
        }
        return Ok;
    };
    const Format& fmt = Get_Format(format);
    if (!fmt.list && !fmt.ok) {
        g_last_error = fmt.error;
        return Err_Format;
    }
    return fmt.list ? Run_List_Read(items, first, next) : Run_Read(fmt, items, first, next);
}

std::string Last_Error() {
    return g_last_error;
}

const char* Print_File_Path() {
    return g_print_path;
}

} // namespace units
