// Test piece of the print writers: a memory stream whose text the test reads back.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

struct Memory_Stream {
    char* data = nullptr;
    size_t size = 0;
    std::FILE* out = open_memstream(&data, &size);
    Memory_Stream() = default;
    Memory_Stream(const Memory_Stream&) = delete;
    Memory_Stream& operator=(const Memory_Stream&) = delete;
    ~Memory_Stream() {
        if (out) std::fclose(out);
        std::free(data);
    }
    std::string text() {
        std::fflush(out);
        return std::string(data, size);
    }
};
