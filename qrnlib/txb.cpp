#include "txb.h"

#include "qrnalloc.h"
#include "qrnstream.h"

#include <cstring>
#include <string>

namespace {
constexpr size_t chunk_size = 100;
constexpr int max_chunks = 100000;
} // namespace

char* Dup_String_N(const char* text, int n) {
    if (n < 0) n = 0;
    // A missing text is kept as a single line feed, which needs two bytes.
    size_t bytes = size_t(n) + 1 < 2 && !text ? 2 : size_t(n) + 1;
    char* copy = static_cast<char*>(QRN_CALLOC(bytes, 1));
    if (!copy) return nullptr;
    if (!text) {
        copy[0] = '\n';
        return copy;
    }
    size_t len = 0;
    while (len < size_t(n) && text[len])
        len++;
    std::memcpy(copy, text, len);
    return copy;
}

// The bytes 0xAE, 0xAF and 0x01 would end a chunk early or turn into a line feed on reading;
// they are written as '<', '>' and a blank, so that the rest of the text and the length stay
// right.
int Write_Text_Block(FILE* file, const char* text) {
    if (!file) return 0;
    size_t len = text ? std::strlen(text) : 0;
    std::fprintf(file, "TXB%zu\n", len);
    for (size_t pos = 0; pos < len; pos += chunk_size) {
        size_t n = len - pos < chunk_size ? len - pos : chunk_size;
        std::string chunk(text + pos, n);
        for (char& ch : chunk) {
            unsigned char u = static_cast<unsigned char>(ch);
            if (u == '\n')
                ch = '\x01';
            else if (u == 0x01)
                ch = ' ';
            else if (u == QRN_NAME_OPEN)
                ch = '<';
            else if (u == QRN_NAME_CLOSE)
                ch = '>';
        }
        std::fputc(QRN_NAME_OPEN, file);
        std::fwrite(chunk.data(), 1, chunk.size(), file);
        std::fputc(QRN_NAME_CLOSE, file);
        std::fputc('\n', file);
    }
    return std::ferror(file) ? 0 : 1;
}

namespace qrn {

char* Read_Text_Block_Checked(FILE* file, bool* complete) {
    bool dummy;
    if (!complete) complete = &dummy;
    *complete = false;
    if (!file) return nullptr;
    int c;
    do {
        c = std::fgetc(file);
    } while (c == '\n' || c == ' ' || c == '\r'); // \r: files written with CR LF line ends
    if (c != 'T') return nullptr;
    int length = 0;
    if (std::fscanf(file, "XB%d", &length) != 1) return nullptr;
    if (length <= 0) {
        *complete = length == 0;
        return nullptr;
    }
    // The text grows with what is read, so that a damaged length cannot demand a huge buffer.
    std::string text;
    std::string chunk;
    for (int i = 0; i < max_chunks; i++) {
        // A character that does not open a chunk is put back for the caller's next read.
        int n = Read_Enclosed(file, QRN_NAME_OPEN, QRN_NAME_CLOSE, chunk, Skip::WhiteSpace, true);
        if (n < 0) break;
        size_t rest = size_t(length) - text.size();
        for (char& ch : chunk)
            if (ch == '\x01') ch = '\n';
        text.append(chunk, 0, chunk.size() < rest ? chunk.size() : rest);
        if (size_t(n) == rest || text.size() == size_t(length)) break;
    }
    *complete = text.size() == size_t(length);
    char* result = static_cast<char*>(QRN_MALLOC(text.size() + 1));
    if (!result) {
        *complete = false;
        return nullptr;
    }
    std::memcpy(result, text.c_str(), text.size() + 1);
    return result;
}

} // namespace qrn

char* Read_Text_Block(FILE* file) {
    return qrn::Read_Text_Block_Checked(file, nullptr);
}

int String_Size(const char* text) {
    return text ? static_cast<int>(std::strlen(text)) + 1 : 0;
}

void* Free_If_Set(void* pointer) {
    if (pointer) QRN_FREE(pointer);
    return nullptr;
}
