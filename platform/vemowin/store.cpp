// Record files and keyed files of the runtime stand-in (layouts in store.h).
#include "vemowin/store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "vemowin/core.h"

namespace {

// Puts an open object into the first free slot of its table; the slot index is its handle.
template <class T> int Put_Handle(std::vector<std::unique_ptr<T>>& table, std::unique_ptr<T> obj) {
    for (size_t i = 0; i < table.size(); ++i)
        if (!table[i]) {
            table[i] = std::move(obj);
            return int(i);
        }
    table.push_back(std::move(obj));
    return int(table.size() - 1);
}

// ---- little-endian fields ----------------------------------------------------------------------

void Put32(std::string& s, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        s += char((v >> (8 * i)) & 0xFF);
}
void Put64(std::string& s, uint64_t v) {
    for (int i = 0; i < 8; ++i)
        s += char((v >> (8 * i)) & 0xFF);
}
uint32_t Get32(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint64_t Get64(const unsigned char* p) {
    return uint64_t(Get32(p)) | uint64_t(Get32(p + 4)) << 32;
}

bool Pwrite_All(int fd, const void* data, size_t n, off_t at) {
    const char* p = static_cast<const char*>(data);
    while (n > 0) {
        ssize_t w = pwrite(fd, p, n, at);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return false;
        p += w;
        n -= size_t(w);
        at += w;
    }
    return true;
}

// True when the n bytes are all zero.
bool All_Zero(const void* data, size_t n) {
    const unsigned char* p = static_cast<const unsigned char*>(data);
    size_t i = 0;
    for (; i < n && (reinterpret_cast<uintptr_t>(p + i) & 7) != 0; ++i)
        if (p[i] != 0) return false;
    for (; i + 64 <= n; i += 64) {
        uint64_t w[8];
        std::memcpy(w, p + i, 64);
        if ((w[0] | w[1] | w[2] | w[3] | w[4] | w[5] | w[6] | w[7]) != 0) return false;
    }
    for (; i < n; ++i)
        if (p[i] != 0) return false;
    return true;
}

// Makes the bytes [at, at + n) of the file read as zeros without writing them: the part inside
// the file becomes a hole, the file grows over the rest. A large record of zeros (a matrix
// block laid out before its assembly) so costs neither the copy nor the disk. False when the
// file system cannot punch holes: the caller writes the zeros.
bool Zero_Range(int fd, off_t at, size_t n) {
    struct stat st;
    if (fstat(fd, &st) != 0) return false;
    const off_t end = at + off_t(n);
    if (at < st.st_size) {
#if defined(__linux__) && defined(FALLOC_FL_PUNCH_HOLE)
        if (fallocate(fd, FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, at,
                      std::min(end, off_t(st.st_size)) - at) != 0)
            return false;
#else
        return false;
#endif
    }
    return end <= st.st_size || ftruncate(fd, end) == 0;
}

// Records of at least this many bytes that hold only zeros are stored as holes.
constexpr size_t kHoleBytes = size_t(1) << 20;

bool Pread_All(int fd, void* data, size_t n, off_t at) {
    char* p = static_cast<char*>(data);
    while (n > 0) {
        ssize_t r = pread(fd, p, n, at);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return false;
        p += r;
        n -= size_t(r);
        at += r;
    }
    return true;
}

// ---- record files ----------------------------------------------------------------------------

constexpr char kVioMagic[8] = {'V', 'I', 'O', 'R', 'E', 'C', '0', '1'};
constexpr uint64_t kVioHeader = 32;

struct Vio_Record {
    uint64_t offset, length, capacity;
};

struct Vio {
    int fd = -1;
    bool writable = false;
    bool dirty = false;
    uint64_t data_end = kVioHeader;
    std::vector<Vio_Record> recs;
};

std::vector<std::unique_ptr<Vio>> g_vio;

Vio* Vio_Of(int h) {
    if (h < 0 || size_t(h) >= g_vio.size()) return nullptr;
    return g_vio[size_t(h)].get();
}

std::string Vio_Header(uint64_t index_offset, uint64_t count) {
    std::string h(kVioMagic, 8);
    Put32(h, 1);
    Put32(h, 0);
    Put64(h, index_offset);
    Put64(h, count);
    return h;
}

bool Vio_Write_Index(Vio& v) {
    std::string idx;
    idx.reserve(v.recs.size() * 24);
    for (const Vio_Record& r : v.recs) {
        Put64(idx, r.offset);
        Put64(idx, r.length);
        Put64(idx, r.capacity);
    }
    std::string head = Vio_Header(v.data_end, v.recs.size());
    if (!Pwrite_All(v.fd, idx.data(), idx.size(), off_t(v.data_end))) return false;
    if (ftruncate(v.fd, off_t(v.data_end + idx.size())) != 0) return false;
    if (!Pwrite_All(v.fd, head.data(), head.size(), 0)) return false;
    v.dirty = false;
    return true;
}

// ---- keyed files -----------------------------------------------------------------------------

constexpr char kKeyMagic[8] = {'Q', 'R', 'N', 'K', 'E', 'Y', '0', '1'};

using Key = std::pair<int, std::string>;

struct Key_File {
    std::string path;
    std::map<Key, std::string> entries;
    bool dirty = false;
};

std::vector<std::unique_ptr<Key_File>> g_keys;

Key_File* Key_Of(int h) {
    if (h < 0 || size_t(h) >= g_keys.size()) return nullptr;
    return g_keys[size_t(h)].get();
}

bool Key_Load(Key_File& k, const std::string& bytes) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(bytes.data());
    size_t n = bytes.size();
    if (n < 16 || memcmp(p, kKeyMagic, 8) != 0 || Get32(p + 8) != 1) return false;
    uint32_t count = Get32(p + 12);
    size_t at = 16;
    for (uint32_t i = 0; i < count; ++i) {
        if (at + 8 > n) return false;
        int type = int(int32_t(Get32(p + at)));
        uint32_t klen = Get32(p + at + 4);
        at += 8;
        if (klen > n - at) return false;
        std::string key(bytes, at, klen);
        at += klen;
        if (at + 8 > n) return false;
        uint64_t dlen = Get64(p + at);
        at += 8;
        if (dlen > n - at) return false;
        k.entries[{type, key}] = bytes.substr(at, size_t(dlen));
        at += size_t(dlen);
    }
    return at == n;
}

bool Key_Save(Key_File& k) {
    std::string out(kKeyMagic, 8);
    Put32(out, 1);
    Put32(out, uint32_t(k.entries.size()));
    for (const auto& [key, data] : k.entries) {
        Put32(out, uint32_t(key.first));
        Put32(out, uint32_t(key.second.size()));
        out += key.second;
        Put64(out, data.size());
        out += data;
    }
    // Written beside the file and renamed over it, so that a failed write keeps the old file.
    std::string tmp = k.path + ".tmp";
    FILE* f = fopen(tmp.c_str(), "wb");
    if (!f) return false;
    bool ok = fwrite(out.data(), 1, out.size(), f) == out.size();
    if (fclose(f) != 0) ok = false;
    if (!ok || rename(tmp.c_str(), k.path.c_str()) != 0) {
        unlink(tmp.c_str());
        return false;
    }
    k.dirty = false;
    return true;
}

void Set_Cursor(QRNKeyData* c, int h, const Key& key) {
    if (!c) return;
    c->handle = h;
    c->type = key.first;
    size_t n = std::min(key.second.size(), sizeof c->key - 1);
    memcpy(c->key, key.second.data(), n);
    c->key[n] = 0;
    c->pos = 0;
}

std::string* Entry_Of(QRNKeyData* c) {
    if (!c) return nullptr;
    Key_File* k = Key_Of(c->handle);
    if (!k) return nullptr;
    auto it = k->entries.find({c->type, c->key});
    return it == k->entries.end() ? nullptr : &it->second;
}

bool Valid_Key(const char* key) {
    return key && strlen(key) < sizeof(QRNKeyData::key);
}

// Record rec of the file takes n bytes from data, or n zeros when data is null.
int64_t Vio_Put(int handle, int64_t rec, const void* data, int64_t bytes) {
    Vio* v = Vio_Of(handle);
    if (!v || !v->writable || rec < 0 || uint64_t(rec) > v->recs.size() || bytes < 0) return -1;
    uint64_t n = uint64_t(bytes);
    if (uint64_t(rec) == v->recs.size()) v->recs.push_back({v->data_end, 0, 0});
    Vio_Record& r = v->recs[size_t(rec)];
    if (n > r.capacity) {
        // Too large for its place: the record moves to the end; the old place is not reused.
        r.offset = v->data_end;
        r.capacity = n;
        v->data_end += n;
    }
    const bool hole = n >= kHoleBytes && (!data || All_Zero(data, size_t(n))) &&
                      Zero_Range(v->fd, off_t(r.offset), size_t(n));
    if (n > 0 && !hole) {
        if (data) {
            if (!Pwrite_All(v->fd, data, size_t(n), off_t(r.offset))) return -1;
        } else {
            static const char none[1 << 16] = {};
            for (uint64_t at = 0; at < n; at += sizeof none)
                if (!Pwrite_All(v->fd, none, size_t(std::min<uint64_t>(sizeof none, n - at)),
                                off_t(r.offset + at)))
                    return -1;
        }
    }
    r.length = n;
    v->dirty = true;
    return bytes;
}

} // namespace

extern "C" {

int vioCreat(const char* name, int32_t, int32_t) {
    if (!name) return -1;
    std::string p = plat::Find_Existing(name);
    if (p.empty()) p = plat::Map_Path(name);
    if (p.empty()) return -1;
    int fd = open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (fd < 0) return -1;
    std::string head = Vio_Header(kVioHeader, 0);
    bool ok = Pwrite_All(fd, head.data(), head.size(), 0);
    if (close(fd) != 0) ok = false;
    return ok ? 0 : -1;
}

int vioOpen(const char* name, int32_t mode, int32_t) {
    if (!name) return -1;
    std::string p = plat::Find_Existing(name);
    if (p.empty()) return -1;
    auto v = std::make_unique<Vio>();
    v->writable = mode != 0;
    v->fd = open(p.c_str(), v->writable ? O_RDWR : O_RDONLY);
    if (v->fd < 0) return -1;
    unsigned char h[kVioHeader];
    struct stat st;
    bool ok = fstat(v->fd, &st) == 0 && Pread_All(v->fd, h, sizeof h, 0) &&
              memcmp(h, kVioMagic, 8) == 0 && Get32(h + 8) == 1;
    if (ok) {
        uint64_t index = Get64(h + 16), count = Get64(h + 24);
        uint64_t size = uint64_t(st.st_size);
        ok = index >= kVioHeader && index <= size && count <= (size - index) / 24;
        if (ok) {
            // Sized after construction: sized in its constructor, GCC 12 at -O3 takes the buffer's
            // release for one at an offset (-Wfree-nonheap-object).
            std::vector<unsigned char> buf;
            buf.resize(size_t(count * 24));
            ok = buf.empty() || Pread_All(v->fd, buf.data(), buf.size(), off_t(index));
            for (uint64_t i = 0; ok && i < count; ++i) {
                Vio_Record r{Get64(&buf[i * 24]), Get64(&buf[i * 24 + 8]),
                             Get64(&buf[i * 24 + 16])};
                ok = r.length <= r.capacity && r.offset >= kVioHeader &&
                     r.offset + r.capacity <= index;
                v->recs.push_back(r);
            }
            v->data_end = index;
        }
    }
    if (!ok) {
        close(v->fd);
        return -1;
    }
    return Put_Handle(g_vio, std::move(v));
}

int vioFlush(int handle) {
    Vio* v = Vio_Of(handle);
    if (!v) return -1;
    if (v->dirty && !Vio_Write_Index(*v)) return -1;
    return 0;
}

int vioClose(int handle) {
    Vio* v = Vio_Of(handle);
    if (!v) return -1;
    int rc = vioFlush(handle);
    if (close(v->fd) != 0) rc = -1;
    g_vio[size_t(handle)].reset();
    return rc;
}

int64_t vioNumRec(int handle) {
    Vio* v = Vio_Of(handle);
    return v ? int64_t(v->recs.size()) : -1;
}

int64_t vioWrite(int handle, int64_t rec, const void* data, int64_t bytes) {
    if (bytes > 0 && !data) return -1;
    return Vio_Put(handle, rec, bytes > 0 ? data : "", bytes);
}

int64_t vioWriteZeros(int handle, int64_t rec, int64_t bytes) {
    return Vio_Put(handle, rec, nullptr, bytes);
}

int64_t vioRdPrt(int handle, int64_t rec, int64_t offset, void* buffer, int64_t bytes) {
    Vio* v = Vio_Of(handle);
    if (!v || rec < 0 || uint64_t(rec) >= v->recs.size() || offset < 0 || bytes < 0 ||
        (bytes > 0 && !buffer))
        return -1;
    const Vio_Record& r = v->recs[size_t(rec)];
    if (uint64_t(offset) >= r.length) return 0;
    uint64_t n = std::min<uint64_t>(uint64_t(bytes), r.length - uint64_t(offset));
    if (n > 0 && !Pread_All(v->fd, buffer, size_t(n), off_t(r.offset + uint64_t(offset))))
        return -1;
    return int64_t(n);
}

int64_t vioRecSize(int handle, int64_t rec) {
    Vio* v = Vio_Of(handle);
    if (!v || rec < 0 || uint64_t(rec) >= v->recs.size()) return -1;
    return int64_t(v->recs[size_t(rec)].length);
}

int vioUnlink(const char* name) {
    return name && plat::Remove_File(name) ? 0 : -1;
}

// ---- keyed files ----

int QRNKeyFileExist(const char* path) {
    return path && plat::File_Exists(path) ? 1 : 0;
}

int QRNKeyFileOpen(const char* path) {
    if (!path) return -1;
    auto k = std::make_unique<Key_File>();
    std::string p = plat::Find_Existing(path);
    if (p.empty()) {
        k->path = plat::Map_Path(path);
        if (k->path.empty() || !Key_Save(*k)) return -1;
    } else {
        k->path = p;
        FILE* f = fopen(p.c_str(), "rb");
        if (!f) return -1;
        std::string bytes;
        char buf[65536];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, f)) > 0)
            bytes.append(buf, n);
        fclose(f);
        if (!Key_Load(*k, bytes)) return -2;
    }
    return Put_Handle(g_keys, std::move(k));
}

int QRNKeyFileFlush(int handle) {
    Key_File* k = Key_Of(handle);
    if (!k) return -1;
    return (!k->dirty || Key_Save(*k)) ? 0 : -1;
}

void QRNKeyFileClose(int handle) {
    if (!Key_Of(handle)) return;
    QRNKeyFileFlush(handle);
    g_keys[size_t(handle)].reset();
}

int QRNKeyFileRemove(const char* path) {
    return path && plat::Remove_File(path) ? 0 : -1;
}

int QRNKeyFileRenameLib(const char* old_path, const char* new_path) {
    return old_path && new_path && plat::Rename_File(old_path, new_path) ? 0 : -1;
}

int QRNKeyFileNoOfKeys(int handle) {
    Key_File* k = Key_Of(handle);
    return k ? int(k->entries.size()) : -1;
}

int QRNKeyFileSearch(int handle, int type, const char* key, QRNKeyData* cursor) {
    Key_File* k = Key_Of(handle);
    if (!k || !Valid_Key(key)) return -1;
    if (!k->entries.count({type, key})) return -1;
    Set_Cursor(cursor, handle, {type, key});
    return 0;
}

int QRNKeyFileSearchNext(int handle, int type, const char* key, QRNKeyData* cursor) {
    Key_File* k = Key_Of(handle);
    if (!k || !key) return -1;
    auto it = k->entries.upper_bound({type, key});
    if (it == k->entries.end() || it->first.first != type) return -1;
    Set_Cursor(cursor, handle, it->first);
    return 0;
}

int QRNKeyFileNew(int handle, int type, const char* key, QRNKeyData* cursor) {
    Key_File* k = Key_Of(handle);
    if (!k || !Valid_Key(key)) return -1;
    k->entries[{type, key}].clear();
    k->dirty = true;
    Set_Cursor(cursor, handle, {type, key});
    return 0;
}

int QRNKeyFileDelete(int handle, int type, const char* key) {
    Key_File* k = Key_Of(handle);
    if (!k || !key || !k->entries.erase({type, key})) return -1;
    k->dirty = true;
    return 0;
}

int QRNKeyFileRename(int handle, int type, const char* old_key, const char* new_key) {
    Key_File* k = Key_Of(handle);
    if (!k || !old_key || !Valid_Key(new_key)) return -1;
    auto it = k->entries.find({type, old_key});
    if (it == k->entries.end() || k->entries.count({type, new_key})) return -1;
    std::string data = std::move(it->second);
    k->entries.erase(it);
    k->entries[{type, new_key}] = std::move(data);
    k->dirty = true;
    return 0;
}

int QRNKeyFileFirst(int handle, int type, QRNKeyData* cursor) {
    Key_File* k = Key_Of(handle);
    if (!k) return -1;
    auto it = k->entries.lower_bound({type, std::string()});
    if (it == k->entries.end() || it->first.first != type) return -1;
    Set_Cursor(cursor, handle, it->first);
    return 0;
}

int QRNKeyFileNext(QRNKeyData* cursor) {
    if (!cursor) return -1;
    Key_File* k = Key_Of(cursor->handle);
    if (!k) return -1;
    auto it = k->entries.upper_bound({cursor->type, cursor->key});
    if (it == k->entries.end()) return -1;
    Set_Cursor(cursor, cursor->handle, it->first);
    return 0;
}

const char* QRNKeyDataKey(QRNKeyData* cursor) {
    return cursor ? cursor->key : "";
}
int QRNKeyDataType(QRNKeyData* cursor) {
    return cursor ? cursor->type : -1;
}

int64_t QRNKeyFileRead(QRNKeyData* cursor, void* buffer, int64_t count) {
    std::string* d = Entry_Of(cursor);
    if (!d || count < 0 || (count > 0 && !buffer)) return -1;
    if (cursor->pos >= int64_t(d->size())) return 0;
    int64_t n = std::min<int64_t>(count, int64_t(d->size()) - cursor->pos);
    memcpy(buffer, d->data() + cursor->pos, size_t(n));
    cursor->pos += n;
    return n;
}

int64_t QRNKeyFileWrite(QRNKeyData* cursor, const void* buffer, int64_t count) {
    std::string* d = Entry_Of(cursor);
    if (!d || count < 0 || (count > 0 && !buffer)) return -1;
    if (size_t(cursor->pos) + size_t(count) > d->size())
        d->resize(size_t(cursor->pos + count), '\0');
    if (count > 0) memcpy(d->data() + cursor->pos, buffer, size_t(count));
    cursor->pos += count;
    Key_Of(cursor->handle)->dirty = true;
    return count;
}

int64_t QRNKeyFileSeek(QRNKeyData* cursor, int64_t offset, int whence) {
    std::string* d = Entry_Of(cursor);
    if (!d || whence < 0 || whence > 2) return -1;
    int64_t base = whence == 0 ? 0 : whence == 1 ? cursor->pos : int64_t(d->size());
    int64_t p = base + offset;
    if (p < 0) return -1;
    cursor->pos = p;
    return p;
}

int QRNKeyFileTruncate(QRNKeyData* cursor) {
    std::string* d = Entry_Of(cursor);
    if (!d) return -1;
    d->resize(size_t(cursor->pos), '\0');
    Key_Of(cursor->handle)->dirty = true;
    return 0;
}

int64_t QRNKeyFileSize(QRNKeyData* cursor) {
    std::string* d = Entry_Of(cursor);
    return d ? int64_t(d->size()) : -1;
}

int QRNKeyFileExtract(int handle, int type, const char* key, const char* path) {
    QRNKeyData c;
    if (!path || QRNKeyFileSearch(handle, type, key, &c) != 0) return -1;
    std::string* d = Entry_Of(&c);
    FILE* f = plat::Fopen(path, "wb");
    if (!f) return -1;
    bool ok = fwrite(d->data(), 1, d->size(), f) == d->size();
    if (fclose(f) != 0) ok = false;
    return ok ? 0 : -1;
}

int QRNKeyFileArchive(int handle, int type, const char* key, const char* path) {
    Key_File* k = Key_Of(handle);
    if (!k || !Valid_Key(key) || !path) return -1;
    FILE* f = plat::Fopen(path, "rb");
    if (!f) return -1;
    std::string bytes;
    char buf[65536];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0)
        bytes.append(buf, n);
    bool ok = !ferror(f);
    fclose(f);
    if (!ok) return -1;
    k->entries[{type, key}] = std::move(bytes);
    k->dirty = true;
    return 0;
}
}
