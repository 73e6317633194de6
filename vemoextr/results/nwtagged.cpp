// Tagged block files: tag lines, the one open block per instance, copies by key.
#include "vemoextr/results/nwtagged.h"

#include "workfile.h"

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// Only the first 20 characters of a tag take part in the comparison.
constexpr size_t kTagCompare = 20;

struct Instance {
    const char* name;
    bool numbered;
    FILE* file = nullptr;
    int object = -1, part = -1, kind = -1;
    FILE* block_file = nullptr;
    char key[64] = {};
};

Instance plain{"NWEP.TMP", false};
Instance numbered{"NWDP.TMP", true};
int detailFlags = 0;

const char* key_text(Instance& in, int object, int part, int kind, int form) {
    char obj[24];
    if (!in.numbered && object < 0)
        std::snprintf(obj, sizeof obj, "******");
    else
        std::snprintf(obj, sizeof obj, "%6.6d", object);
    if (form == 0) {
        std::snprintf(in.key, sizeof in.key, "%s", obj);
        return in.key;
    }
    const char* mark = form == 1 ? "#{" : form == 2 ? "#}" : "#?";
    std::snprintf(in.key, sizeof in.key, "%s%s-%2.2d-%4.4d", mark, obj, part, kind);
    return in.key;
}

void clear_block(Instance& in) {
    in.object = in.part = in.kind = -1;
    in.block_file = nullptr;
}

FILE* open_file(Instance& in, const char* mode) {
    if (in.file) {
        std::fseek(in.file, 0, SEEK_END);
        return in.file;
    }
    if (!mode) mode = in.numbered && (detailFlags & 0x20) ? "a+" : "w+";
    in.file = Fopen_Work(in.name, mode);
    clear_block(in);
    return in.file;
}

int close_block(Instance& in, FILE* file) {
    if (!file) return 0;
    if (in.part < 0) return 1;
    FILE* holder = in.block_file;
    int object = in.object, part = in.part, kind = in.kind;
    clear_block(in);
    const char* tag = key_text(in, object, part, kind, 2);
    return holder && std::fprintf(holder, "%s\n", tag) >= 0 ? 1 : 0;
}

int open_block(Instance& in, FILE* file, int object, int part, int kind) {
    if (!file) return 0;
    if (in.part >= 0) {
        if (in.block_file == file && in.object == object && in.part == part && in.kind == kind)
            return 1;
        if (!close_block(in, file)) return 0;
    }
    in.object = object;
    in.part = part;
    in.kind = kind;
    in.block_file = file;
    if (part < 0) return 0;
    return std::fprintf(file, "%s\n", key_text(in, object, part, kind, 1)) >= 0 ? 1 : 0;
}

int copy_block(Instance& in, FILE* source, FILE* dest, int object, int part, int kind) {
    if (!source) return 0;
    std::rewind(source);
    std::string begin = key_text(in, object, part, kind, 1);
    std::string end = key_text(in, object, part, kind, 2);
    size_t nb = std::min(begin.size(), kTagCompare), ne = std::min(end.size(), kTagCompare);
    char buf[200];
    bool inside = false;
    int result = 1;
    while (std::fgets(buf, sizeof buf, source)) {
        if (!inside) {
            if (std::strncmp(buf, begin.c_str(), nb) == 0) inside = true;
        } else if (std::strncmp(buf, end.c_str(), ne) == 0) {
            inside = false;
        } else if (!dest || std::fputs(buf, dest) < 0) {
            result = 0;
            break;
        }
    }
    std::clearerr(source);
    return result;
}

int copy_file(Instance& in, FILE* source, const char* prefix) {
    if (!source || !in.file) return 0;
    if (!prefix) prefix = "";
    std::rewind(source);
    char buf[200];
    bool line_start = true;
    while (std::fgets(buf, sizeof buf, source)) {
        if (line_start) std::fputs(prefix, in.file);
        std::fputs(buf, in.file);
        line_start = std::strchr(buf, '\n') != nullptr;
    }
    std::clearerr(source);
    return std::ferror(in.file) ? 0 : 1;
}

void close_file(Instance& in, bool close_open_block, bool keep_always = false) {
    if (close_open_block && in.file) close_block(in, in.file);
    if (in.file) std::fclose(in.file);
    in.file = nullptr;
    clear_block(in);
    bool keep = keep_always || (in.numbered && (detailFlags & 0x10));
    if (!keep) Remove_Work(in.name);
}

} // namespace

void Set_Tagged_Detail_Flags(int flags) { detailFlags = flags; }

FILE* Open_Nwep_File(const char* mode) { return open_file(plain, mode); }
FILE* Get_Nwep_File(void) { return plain.file; }
void Flush_Nwep_File(void) {
    if (plain.file) std::fflush(plain.file);
}
int Open_Tagged_Block(FILE* file, int object, int part, int kind) {
    return open_block(plain, file, object, part, kind);
}
int Open_Tagged_Block_Default(int object, int part, int kind) {
    return plain.file ? open_block(plain, plain.file, object, part, kind) : 0;
}
int Close_Tagged_Block(FILE* file) { return close_block(plain, file); }
int Close_Tagged_Block_Default(void) { return plain.file ? close_block(plain, plain.file) : 0; }
int Copy_Tagged_Block(FILE* source, FILE* dest, int object, int part, int kind) {
    return copy_block(plain, source, dest, object, part, kind);
}
int Copy_Tagged_Block_Default(FILE* dest, int object, int part, int kind) {
    return plain.file ? copy_block(plain, plain.file, dest, object, part, kind) : 0;
}
int Copy_Tagged_File(FILE* source, const char* prefix) { return copy_file(plain, source, prefix); }
void Close_Nwep_File(void) { close_file(plain, true); }
void Discard_Nwep_File(void) { close_file(plain, false); }
void Close_Nwep_File_Kept(void) { close_file(plain, true, true); }
const char* Tagged_Key_Text(int object, int part, int kind, int form) {
    return key_text(plain, object, part, kind, form);
}

FILE* Open_Nwdp_File(const char* mode) { return open_file(numbered, mode); }
FILE* Get_Nwdp_File(void) { return numbered.file; }
void Flush_Nwdp_File(void) {
    if (numbered.file) std::fflush(numbered.file);
}
int Open_Block_In_File(FILE* file, int object, int part, int kind) {
    return open_block(numbered, file, object, part, kind);
}
int Open_Nwdp_Block(int object, int part, int kind) {
    return numbered.file ? open_block(numbered, numbered.file, object, part, kind) : 0;
}
int Close_Open_Block(FILE* file) { return close_block(numbered, file); }
int Close_Nwdp_Block(void) { return numbered.file ? close_block(numbered, numbered.file) : 0; }
int Copy_Nwdp_Block(FILE* source, FILE* dest, int object, int part, int kind) {
    return copy_block(numbered, source, dest, object, part, kind);
}
int Copy_Nwdp_Block_Default(FILE* dest, int object, int part, int kind) {
    return numbered.file ? copy_block(numbered, numbered.file, dest, object, part, kind) : 0;
}
int Append_File_To_Nwdp(FILE* source, const char* prefix) {
    return copy_file(numbered, source, prefix);
}
void Close_Nwdp_File(void) { close_file(numbered, true); }
void Discard_Nwdp_File(void) { close_file(numbered, false); }
void Close_Nwdp_File_Kept(void) { close_file(numbered, true, true); }
const char* Format_Block_Key(int object, int part, int kind, int form) {
    return key_text(numbered, object, part, kind, form);
}

// Content ranges (begin offset, end offset) per begin tag, in file order.
struct Tagged_Block_Index {
    bool numbered;
    std::map<std::string, std::vector<std::pair<long, long>>> blocks;
};

Tagged_Block_Index* Index_Tagged_Blocks(FILE* source, int numbered_style) {
    if (!source) return nullptr;
    auto* index = new Tagged_Block_Index{numbered_style != 0, {}};
    std::rewind(source);
    char buf[200];
    std::string open;  // begin tag (compared part) of the block being read
    long start = 0;
    bool line_start = true;
    long at = std::ftell(source);
    while (std::fgets(buf, sizeof buf, source)) {
        long next = std::ftell(source);
        if (line_start && (buf[0] == '#') && (buf[1] == '{' || buf[1] == '}')) {
            std::string tag(buf, std::min(std::strcspn(buf, "\r\n"), kTagCompare));
            if (open.empty() && buf[1] == '{') {
                open = tag;
                start = next;
            } else if (!open.empty() && buf[1] == '}' && tag.substr(2) == open.substr(2)) {
                index->blocks[open].push_back({start, at});
                open.clear();
            }
        }
        line_start = std::strchr(buf, '\n') != nullptr;
        at = next;
    }
    if (!open.empty()) index->blocks[open].push_back({start, at});
    std::clearerr(source);
    return index;
}

int Copy_Indexed_Blocks(Tagged_Block_Index* index, FILE* source, FILE* dest, int object,
                        int part, int kind) {
    if (!index || !source) return 0;
    std::string tag = key_text(index->numbered ? numbered : plain, object, part, kind, 1);
    tag.resize(std::min(tag.size(), kTagCompare));
    auto it = index->blocks.find(tag);
    if (it == index->blocks.end()) return 1;
    std::vector<char> buf(1 << 16);
    for (auto [from, to] : it->second) {
        if (std::fseek(source, from, SEEK_SET) != 0) return 0;
        for (long left = to - from; left > 0;) {
            size_t n = std::fread(buf.data(), 1, std::min<size_t>(buf.size(), size_t(left)), source);
            if (n == 0 || !dest || std::fwrite(buf.data(), 1, n, dest) != n) {
                std::clearerr(source);
                return 0;
            }
            left -= long(n);
        }
    }
    std::clearerr(source);
    return 1;
}

void Free_Tagged_Block_Index(Tagged_Block_Index* index) { delete index; }
