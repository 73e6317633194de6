// Record files of the runtime stand-in: one file per record file, the index in memory while
// the file is open.
#include "store.h"

#include "core.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr char kMagic[4] = {'V', 'I', 'O', 'R'};
constexpr uint64_t kHeader = 32;

struct Entry {
    uint64_t offset;
    uint32_t length;
    uint32_t capacity;
};

struct Vio_File {
    int fd = -1;
    bool writable = false;
    std::vector<Entry> index;
    uint64_t data_end = kHeader;
};

std::vector<Vio_File> table;

void put(unsigned char* p, uint64_t v, int n) {
    for (int i = 0; i < n; ++i)
        p[i] = static_cast<unsigned char>(v >> (8 * i));
}
uint64_t get(const unsigned char* p, int n) {
    uint64_t v = 0;
    for (int i = 0; i < n; ++i)
        v |= uint64_t(p[i]) << (8 * i);
    return v;
}

bool write_all(int fd, const void* data, size_t n, uint64_t at) {
    const auto* p = static_cast<const unsigned char*>(data);
    while (n > 0) {
        ssize_t w = pwrite(fd, p, n, static_cast<off_t>(at));
        if (w <= 0) return false;
        p += w;
        n -= size_t(w);
        at += uint64_t(w);
    }
    return true;
}

bool read_all(int fd, void* data, size_t n, uint64_t at) {
    auto* p = static_cast<unsigned char*>(data);
    while (n > 0) {
        ssize_t r = pread(fd, p, n, static_cast<off_t>(at));
        if (r <= 0) return false;
        p += r;
        n -= size_t(r);
        at += uint64_t(r);
    }
    return true;
}

bool write_header(int fd, uint32_t count, uint64_t index_offset, uint64_t data_end) {
    unsigned char h[kHeader] = {};
    std::memcpy(h, kMagic, 4);
    put(h + 4, 1, 4);
    put(h + 8, count, 4);
    put(h + 16, index_offset, 8);
    put(h + 24, data_end, 8);
    return write_all(fd, h, kHeader, 0);
}

Vio_File* file_of(int h) {
    if (h < 0 || size_t(h) >= table.size() || table[size_t(h)].fd < 0) return nullptr;
    return &table[size_t(h)];
}

} // namespace

extern "C" {

int vioUnlink(const char* name) {
    if (!name) return -1;
    return ::unlink(plat::Map_Path(name).c_str()) == 0 ? 0 : -1;
}

int vioCreat(const char* name, int, int) {
    if (!name) return -1;
    int fd = ::open(plat::Map_Path(name).c_str(), O_RDWR | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return -1;
    bool ok = write_header(fd, 0, 0, kHeader);
    ok = ::close(fd) == 0 && ok;
    return ok ? 0 : -1;
}

int vioOpen(const char* name, int mode, int) {
    if (!name) return -1;
    bool rw = mode != 0;
    int fd = ::open(plat::Map_Path(name).c_str(), rw ? O_RDWR : O_RDONLY);
    if (fd < 0) return -1;
    unsigned char h[kHeader];
    Vio_File f;
    f.fd = fd;
    f.writable = rw;
    if (!read_all(fd, h, kHeader, 0) || std::memcmp(h, kMagic, 4) != 0 || get(h + 4, 4) != 1) {
        ::close(fd);
        return -1;
    }
    uint64_t count = get(h + 8, 4), index_offset = get(h + 16, 8);
    f.data_end = get(h + 24, 8);
    if (count > 0 && index_offset >= kHeader) {
        std::vector<unsigned char> raw(size_t(count) * 16);
        if (!read_all(fd, raw.data(), raw.size(), index_offset)) {
            ::close(fd);
            return -1;
        }
        f.index.resize(size_t(count));
        for (size_t i = 0; i < count; ++i) {
            f.index[i].offset = get(&raw[16 * i], 8);
            f.index[i].length = static_cast<uint32_t>(get(&raw[16 * i + 8], 4));
            f.index[i].capacity = static_cast<uint32_t>(get(&raw[16 * i + 12], 4));
        }
    }
    for (size_t i = 0; i < table.size(); ++i) {
        if (table[i].fd < 0) {
            table[i] = std::move(f);
            return static_cast<int>(i);
        }
    }
    table.push_back(std::move(f));
    return static_cast<int>(table.size() - 1);
}

int vioClose(int h) {
    Vio_File* f = file_of(h);
    if (!f) return -1;
    bool ok = true;
    if (f->writable) {
        std::vector<unsigned char> raw(f->index.size() * 16);
        for (size_t i = 0; i < f->index.size(); ++i) {
            put(&raw[16 * i], f->index[i].offset, 8);
            put(&raw[16 * i + 8], f->index[i].length, 4);
            put(&raw[16 * i + 12], f->index[i].capacity, 4);
        }
        ok = (raw.empty() || write_all(f->fd, raw.data(), raw.size(), f->data_end)) &&
             write_header(f->fd, static_cast<uint32_t>(f->index.size()),
                          f->index.empty() ? 0 : f->data_end, f->data_end);
    }
    ok = ::close(f->fd) == 0 && ok;
    *f = Vio_File{};
    return ok ? 0 : -1;
}

int vioNumRec(int h) {
    Vio_File* f = file_of(h);
    return f ? static_cast<int>(f->index.size()) : -1;
}

int vioWrite(int h, int rec, const void* data, int bytes) {
    Vio_File* f = file_of(h);
    if (!f || !f->writable || rec < 0 || bytes < 0 || (bytes > 0 && !data)) return -1;
    size_t r = size_t(rec);
    if (r > f->index.size()) return -1;
    uint32_t n = static_cast<uint32_t>(bytes);
    if (r == f->index.size()) f->index.push_back(Entry{f->data_end, 0, 0});
    Entry& e = f->index[r];
    if (n > e.capacity) {
        // A record that grows moves to the end of the data area.
        e.offset = f->data_end;
        e.capacity = n;
        f->data_end += n;
    }
    if (n > 0 && !write_all(f->fd, data, n, e.offset)) return -1;
    e.length = n;
    return bytes;
}

int vioRdPrt(int h, int rec, int offset, void* buffer, int bytes) {
    Vio_File* f = file_of(h);
    if (!f || rec < 0 || size_t(rec) >= f->index.size() || offset < 0 || bytes < 0) return -1;
    const Entry& e = f->index[size_t(rec)];
    if (uint32_t(offset) > e.length) return -1;
    uint32_t n = std::min<uint32_t>(uint32_t(bytes), e.length - uint32_t(offset));
    if (n > 0 && (!buffer || !read_all(f->fd, buffer, n, e.offset + uint32_t(offset)))) return -1;
    return static_cast<int>(n);
}
}
