// Test helpers for text readers and writers: a temporary stream whose written text can be
// read back, the text a writer prints, and a stream over a given text.
#pragma once

#include <cstdio>
#include <string>

namespace textstream {

struct Temp_Stream {
    FILE* f = std::tmpfile();
    Temp_Stream() = default;
    Temp_Stream(const Temp_Stream&) = delete;
    Temp_Stream& operator=(const Temp_Stream&) = delete;
    ~Temp_Stream() {
        if (f) std::fclose(f);
    }
    // Everything written so far; the stream is rewound for reading.
    std::string text() {
        std::fflush(f);
        std::rewind(f);
        std::string s;
        int c;
        while ((c = std::fgetc(f)) != EOF) s.push_back(char(c));
        std::rewind(f);
        return s;
    }
};

// What f writes into a stream.
template <class F> std::string printed(F f) {
    Temp_Stream s;
    f(s.f);
    return s.text();
}

// A stream positioned at the start of the text (bytes as given, also 0xAE / 0xAF).
inline FILE* stream_of(const std::string& text) {
    FILE* f = std::tmpfile();
    std::fwrite(text.data(), 1, text.size(), f);
    std::rewind(f);
    return f;
}

} // namespace textstream
