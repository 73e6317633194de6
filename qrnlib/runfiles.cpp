#include "runfiles.h"

#include "vemowin/core.h"

#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <thread>
#include <unordered_map>
#include <vector>

namespace {

// One result file of the run. Its texts never change once it is in the list, so that the
// abandon of a signal handler can read them while the main program registers the next one.
struct Node {
    std::string final_path, temp_path;
    int flags = 0;
    std::atomic<int> placed{0}; // 1 once the commit has renamed it into place
    std::atomic<int> retired{0}; // 1 when a later run began (a process that runs twice)
    Node* next = nullptr;
};

std::atomic<Node*> g_head{nullptr};
std::atomic<int> g_active{0};    // between Run_Begin_Results and the commit or the abandon
std::atomic<int> g_abandoned{0}; // after the abandon of a failed run
std::vector<Node*> g_order; // registration order (main thread only)
std::unordered_map<std::string, Node*>& by_name() {
    // Never destroyed: exit finalisers of the programs still open result files.
    static auto* map = new std::unordered_map<std::string, Node*>;
    return *map;
}

const char kSuffix[] = ".part";

// Outside a run: the name as the file layer maps it, kept for the caller.
const char* plain(const char* name) {
    if (!name || !*name) return nullptr;
    static auto* names = new std::unordered_map<std::string, std::string>;
    std::string& kept = (*names)[name];
    if (kept.empty()) kept = plat::Map_Path(name);
    return kept.c_str();
}

Node* registered(const char* name, int flags, bool* fresh) {
    *fresh = false;
    if (!name || !*name) return nullptr;
    std::string path = plat::Map_Path(name);
    // Names are one file whatever their case, as on Windows.
    std::string key = path;
    for (char& c : key)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    auto it = by_name().find(key);
    if (it != by_name().end()) return it->second;
    // A file the folder holds in another case (the generator's "lfr1.xtr" that the calculation
    // names "LFR1.xtr") keeps its name.
    const std::string existing = plat::Find_Existing(path);
    Node* n = new Node;
    n->final_path = existing.empty() ? path : existing;
    n->temp_path = path + kSuffix;
    n->flags = flags;
    n->next = g_head.load();
    g_head.store(n, std::memory_order_release);
    g_order.push_back(n);
    by_name()[key] = n;
    *fresh = true;
    return n;
}

bool copy_file(const std::string& from, const std::string& to) {
    FILE* in = std::fopen(from.c_str(), "rb");
    if (!in) return false;
    FILE* out = std::fopen(to.c_str(), "wb");
    if (!out) {
        std::fclose(in);
        return false;
    }
    std::vector<char> buf(size_t(1) << 16);
    size_t n;
    bool ok = true;
    while (ok && (n = std::fread(buf.data(), 1, buf.size(), in)) > 0)
        ok = std::fwrite(buf.data(), 1, n, out) == n;
    ok = ok && !std::ferror(in);
    std::fclose(in);
    return Fclose_Checked(out, to.c_str()) && ok;
}

// Bytes of a word: letters, digits, signs, points and the letters of code page 850.
struct Word_Bytes {
    bool in[256] = {};
    Word_Bytes() {
        for (int c = 0; c < 256; ++c)
            in[c] = std::isalnum(c) || c == '_' || c == '.' || c == '+' || c == '-' || c >= 0x80;
    }
};
const Word_Bytes kWord;

// A word that reads as a number that is not finite: "nan", "-inf", "NaN", "Infinity" and the
// like, as printf and the units write them.
bool non_finite_word(const unsigned char* w, size_t n) {
    if (n > 0 && (w[0] == '-' || w[0] == '+')) ++w, --n;
    if (n != 3 && n != 8) return false;
    char low[9] = {};
    for (size_t i = 0; i < n; ++i)
        low[i] = char(std::tolower(w[i]));
    return std::strcmp(low, "nan") == 0 || std::strcmp(low, "inf") == 0 ||
           std::strcmp(low, "infinity") == 0;
}

// The text holds a number written as NaN or infinity: a word of its own, outside the quoted
// texts ('...' and «...» up to the end of their line), which carry the user's names. One pass
// over the bytes; a word is looked at only by its length and first letters.
bool text_has_non_finite(FILE* f) {
    std::vector<unsigned char> buf(size_t(1) << 20);
    unsigned char quote = 0;   // the closing byte of the quoted text the scan is in, or 0
    std::string carry;         // a word that the buffer's end cut, with its bytes so far
    size_t n;
    while ((n = std::fread(buf.data(), 1, buf.size(), f)) > 0) {
        const unsigned char* p = buf.data();
        size_t i = 0;
        if (!carry.empty() && !quote) {
            size_t j = 0;
            while (j < n && kWord.in[p[j]])
                ++j;
            carry.append(reinterpret_cast<const char*>(p), std::min<size_t>(j, 16));
            if (j == n) continue;
            if (non_finite_word(reinterpret_cast<const unsigned char*>(carry.data()), carry.size()))
                return true;
            carry.clear();
            i = j;
        }
        while (i < n) {
            const unsigned char c = p[i];
            if (quote) {
                if (c == quote || c == '\n') quote = 0;
                ++i;
                continue;
            }
            if (c == '\'' || c == 0xAE) {
                quote = c == '\'' ? '\'' : 0xAF;
                ++i;
                continue;
            }
            if (!kWord.in[c]) {
                ++i;
                continue;
            }
            size_t j = i + 1;
            while (j < n && kWord.in[p[j]])
                ++j;
            if (j == n) {
                carry.assign(reinterpret_cast<const char*>(p + i), std::min<size_t>(j - i, 16));
                break;
            }
            if (non_finite_word(p + i, j - i)) return true;
            i = j;
        }
    }
    return non_finite_word(reinterpret_cast<const unsigned char*>(carry.data()), carry.size());
}

// Every 32-bit word of the next bytes of the file (a multiple of 4; to its end when fewer are
// left) is a finite little-endian real.
bool reals_have_non_finite(FILE* f, int64_t bytes) {
    std::vector<unsigned char> buf(size_t(1) << 20);
    size_t n;
    while (bytes > 0 &&
           (n = std::fread(buf.data(), 1, size_t(std::min<int64_t>(bytes, int64_t(buf.size()))),
                           f)) > 0) {
        bytes -= int64_t(n);
        for (size_t i = 0; i + 4 <= n; i += 4) {
            const uint32_t w = uint32_t(buf[i]) | uint32_t(buf[i + 1]) << 8 |
                               uint32_t(buf[i + 2]) << 16 | uint32_t(buf[i + 3]) << 24;
            if ((w & 0x7f800000u) == 0x7f800000u) return true;
        }
    }
    return false;
}

// A piece of the check of one result file: a text file whole, a file of reals in pieces.
struct Check_Piece {
    size_t file;
    int64_t from = 0, bytes = 0; // reals: the piece's bytes
};

constexpr int64_t kRealsPiece = int64_t(32) << 20; // a multiple of 4

// The check of one piece: 0 every number finite, 1 a number that is not, 2 the file unreadable.
int check_piece(const std::string& path, int check, const Check_Piece& c) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return 2;
    bool bad = false;
    if (check == Run_Check_Text)
        bad = text_has_non_finite(f);
    else
        bad = fseeko(f, off_t(c.from), SEEK_SET) != 0 || reals_have_non_finite(f, c.bytes);
    bad = bad || std::ferror(f);
    std::fclose(f);
    return bad ? 1 : 0;
}

} // namespace

namespace {

// The path of the name in the run: registered on the first call, which removes a temporary that
// a killed run left (it must not be continued as if it were this run's) and, for a file the
// run updates, copies the folder's file into the temporary.
const char* path_in_run(const char* name, int flags, bool update) {
    if (!name || !*name) return nullptr;
    if (g_abandoned.load()) return "";
    if (!g_active.load()) return plain(name);
    bool fresh = false;
    Node* n = registered(name, flags, &fresh);
    if (!n) return nullptr;
    if (!fresh) return n->temp_path.c_str();
    unlink(n->temp_path.c_str());
    if (update) {
        const std::string existing = plat::Find_Existing(n->final_path);
        // The copy reported its failure; a part copy must not be taken for the file.
        if (!existing.empty() && !copy_file(existing, n->temp_path)) unlink(n->temp_path.c_str());
    }
    return n->temp_path.c_str();
}

} // namespace

const char* Run_Result_Path(const char* name, int flags) {
    return path_in_run(name, flags, false);
}

const char* Run_Update_Path(const char* name, int flags) {
    return path_in_run(name, flags, true);
}

int Run_Begin_Results(const char* const* patterns, int count) {
    g_abandoned.store(0);
    for (Node* n : g_order)
        n->retired.store(1);
    g_order.clear();
    by_name().clear();
    g_active.store(1);
    int removed = 0;
    for (int k = 0; k < count; ++k) {
        if (!patterns[k] || !*patterns[k]) continue;
        const std::string path = plat::Map_Path(patterns[k]);
        const size_t slash = path.rfind('/');
        const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
        const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
        const std::string temp = name + kSuffix;
        DIR* d = opendir(folder.empty() ? "." : folder.c_str());
        if (!d) continue;
        std::vector<std::string> hits;
        while (struct dirent* e = readdir(d)) {
            if (fnmatch(name.c_str(), e->d_name, FNM_CASEFOLD) == 0 ||
                fnmatch(temp.c_str(), e->d_name, FNM_CASEFOLD) == 0)
                hits.push_back(folder + e->d_name);
        }
        closedir(d);
        for (const std::string& h : hits)
            if (unlink(h.c_str()) == 0) ++removed;
    }
    return removed;
}

const char* Run_Final_Name(const char* path) {
    if (!path) return "";
    for (const Node* n : g_order)
        if (n->temp_path == path) return n->final_path.c_str();
    return path;
}

int Run_Result_Count(void) {
    return int(g_order.size());
}

const char* Run_Result_Temp(int i) {
    return i >= 0 && i < int(g_order.size()) ? g_order[size_t(i)]->temp_path.c_str() : nullptr;
}

int Run_Commit_Results(std::string* failed, std::string* why) {
    if (!g_active.load()) return 1;
    std::vector<Node*> written;
    for (Node* n : g_order)
        if (access(n->temp_path.c_str(), F_OK) == 0) written.push_back(n);
    // The files that ask for a check are read side by side on several threads, a long file of
    // reals in pieces; the first file of the list that fails is named.
    std::vector<Check_Piece> pieces;
    for (size_t i = 0; i < written.size(); ++i) {
        const int check = written[i]->flags & (Run_Check_Text | Run_Check_Reals);
        if (!check) continue;
        struct stat st;
        const int64_t size =
            check == Run_Check_Reals && stat(written[i]->temp_path.c_str(), &st) == 0 ? st.st_size : 0;
        int64_t from = 0;
        do {
            pieces.push_back({i, from, std::min(kRealsPiece, size - from)});
            from += kRealsPiece;
        } while (from < size);
    }
    std::vector<std::atomic<int>> state(written.size());
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t k; (k = next.fetch_add(1)) < pieces.size();) {
            const Node* n = written[pieces[k].file];
            const int r = check_piece(n->temp_path, n->flags & (Run_Check_Text | Run_Check_Reals),
                                      pieces[k]);
            int seen = state[pieces[k].file].load();
            while (r > seen && !state[pieces[k].file].compare_exchange_weak(seen, r)) {
            }
        }
    };
    const size_t threads =
        std::min<size_t>({pieces.size(), 8, std::max(1u, std::thread::hardware_concurrency())});
    std::vector<std::thread> helpers;
    for (size_t t = 1; t < threads; ++t)
        helpers.emplace_back(work);
    work();
    for (std::thread& t : helpers)
        t.join();
    for (size_t i = 0; i < written.size(); ++i) {
        if (state[i].load() == 0) continue;
        if (failed) *failed = written[i]->final_path;
        if (why) *why = state[i].load() == 2 ? "nicht lesbar" : "Zahlenwert nicht endlich";
        return 0;
    }
    for (int pass = 0; pass < 2; ++pass) {
        for (Node* n : written) {
            if (((n->flags & Run_Marker) != 0) != (pass == 1)) continue;
            // A name that differs from the final one in case only would stay beside it.
            const std::string other = plat::Find_Existing(n->final_path);
            if (!other.empty() && other != n->final_path) unlink(other.c_str());
            if (std::rename(n->temp_path.c_str(), n->final_path.c_str()) != 0) {
                if (failed) *failed = n->final_path;
                if (why) *why = std::string("umbenennen: ") + std::strerror(errno);
                return 0;
            }
            n->placed.store(1);
        }
    }
    // Handed on: a later abandon of the process leaves them.
    for (Node* n : g_order)
        n->retired.store(1);
    g_active.store(0);
    return 1;
}

void Run_Abandon_Results(void) {
    if (g_active.load()) g_abandoned.store(1);
    g_active.store(0);
    for (Node* n = g_head.load(std::memory_order_acquire); n; n = n->next) {
        if (n->retired.load()) continue;
        unlink(n->temp_path.c_str());
        if (n->placed.load()) unlink(n->final_path.c_str());
    }
}

int Replace_File(const char* path, const void* data, size_t bytes) {
    if (!path || !*path || (!data && bytes > 0)) return 0;
    const std::string existing = plat::Find_Existing(path);
    const std::string final_path = existing.empty() ? plat::Map_Path(path) : existing;
    const std::string fresh = final_path + ".new";
    FILE* f = std::fopen(fresh.c_str(), "wb");
    if (!f) return 0;
    bool ok = std::fwrite(data, 1, bytes, f) == bytes;
    ok = Fclose_Checked(f, fresh.c_str()) && ok;
    if (ok && std::rename(fresh.c_str(), final_path.c_str()) == 0) return 1;
    unlink(fresh.c_str());
    return 0;
}

int Fclose_Checked(FILE* stream, const char* path) {
    if (!stream) return 0;
    int err = 0;
    if (std::ferror(stream)) err = errno ? errno : EIO;
    if (std::fflush(stream) != 0 && !err) err = errno;
    if (std::fclose(stream) != 0 && !err) err = errno;
    if (err) plat::Report_Write_Failure(path, err);
    return err ? 0 : 1;
}
