/*
 * Reads and writes delimited texts and whole lines character by character on C streams, and trims,
 * cuts and pads strings in caller buffers. The readers of enclosed texts rest on one routine that
 * collects the full text in a std::string; the variants with fixed buffers cut it only afterwards,
 * so the stream has moved past the text however small the buffer is. A constant table of stream
 * functions is also handed to the runtime.
 */
#include "qrnstream.h"

#include "vemowin/core.h"
#include "vemowin/input.h"

#include <cctype>
#include <cstring>


namespace {

// A function pointer does not convert to void* by itself, hence the cast; F is deduced from each
// function's own signature.
template <typename F> void* fn(F* f) {
    return reinterpret_cast<void*>(f);
}

bool is_blank(int c) {
    return c == ' ' || c == '\t' || c == '\n';
}

// Returns the first character that is not skipped, or EOF. That character is already taken from
// the stream, so a caller who does not use it has to put it back.
int skip_chars(FILE* stream, qrn::Skip skip) {
    int c;
    do {
        c = std::fgetc(stream);
    } while (c != EOF && (skip == qrn::Skip::Blanks       ? is_blank(c)
                          : skip == qrn::Skip::LineBlanks ? (c == ' ' || c == '\t')
                                                          : std::isspace(c) != 0));
    return c;
}

// The cast is required because isspace accepts only EOF and values of unsigned char, while a char
// above 0x7F may be negative.
bool is_trim_space(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

} // namespace

// The entries are identified by position alone, so their order has to match the list at
// QRNStdioTable and the count has to match their number.
const QRNStdioTable QRN_Stdio_Table = {
    18,
    {fn(&std::fopen), fn(&std::fclose), fn(&std::fread), fn(&std::fwrite), fn(&std::ferror),
     fn(&std::fscanf), fn(&std::fprintf), fn(&std::fseek), fn(&std::ftell), fn(&std::fsetpos),
     fn(&std::fgetpos), fn(&std::fgets), fn(&std::fgetc), fn(&std::fputs), fn(&std::fputc),
     fn(&std::ungetc), fn(&std::sscanf), fn(&std::sprintf)}};

void Set_Stdio_Table(void) {
    QRNSetStdioFctPtr(&QRN_Stdio_Table);
}

void Init_Runtime_Hooks(void) {
    Set_Stdio_Table();
    Set_MouseWheel_Activity(1);
}

namespace qrn {

// Line feeds inside the text are kept as part of it. «ab» gives 2 and closed true; «ab at the end
// of the file also gives 2 but closed false, so only closed reveals a missing end.
int Read_Enclosed(FILE* stream, int open, int close, std::string& out, Skip skip, bool put_back,
                  bool* closed) {
    out.clear();
    if (closed) *closed = false;
    if (!stream) return -1;
    int c = skip_chars(stream, skip);
    if (c != open) {
        // One character of push-back is all that the C library guarantees, and no more is needed
        // here.
        if (put_back && c != EOF) std::ungetc(c, stream);
        return -1;
    }
    while ((c = std::fgetc(stream)) != EOF) {
        if (c == close) {
            if (closed) *closed = true;
            break;
        }
        out.push_back(static_cast<char>(c));
    }
    return static_cast<int>(out.size());
}

// Works on a copy, so the caller's text stays as it is. The replacement is not undone on reading:
// a « inside the text comes back as '<'.
int Write_Enclosed(FILE* stream, const char* text, int open, int close) {
    if (!stream) return 1;
    std::string body = text ? text : "";
    for (char& ch : body) {
        // Without the cast a signed char 0xAE would be -82 and never equal the delimiter 174.
        int u = static_cast<unsigned char>(ch);
        if (u == open)
            ch = '<';
        else if (u == close)
            ch = '>';
    }
    std::fputc(open, stream);
    std::fwrite(body.data(), 1, body.size(), stream);
    std::fputc(close, stream);
    return std::ferror(stream) ? 1 : 0;
}

// An empty line returns true because its line feed counts as read, and so does a last line without
// a line feed.
bool Read_Whole_Line(FILE* stream, std::string& line) {
    line.clear();
    if (!stream) return false;
    int c;
    bool any = false;
    while ((c = std::fgetc(stream)) != EOF) {
        any = true;
        if (c == '\n') break;
        line.push_back(static_cast<char>(c));
    }
    return any;
}

} // namespace qrn

int Skip_Blanks(FILE* stream) {
    if (!stream) return EOF;
    return skip_chars(stream, qrn::Skip::Blanks);
}

// The whole name is read up to its closing 0xAF, so that the stream never stays inside a
// long name; the buffer keeps the first 99 characters.
int Read_Quoted_Name(FILE* stream, char buffer[100]) {
    // Returns the stored length; 0 stands for an empty name as well as for a missing one. In the
    // latter case the first character that is not blank has been consumed.
    if (!buffer) return 0;
    buffer[0] = 0;
    std::string name;
    if (qrn::Read_Enclosed(stream, QRN_NAME_OPEN, QRN_NAME_CLOSE, name, qrn::Skip::Blanks) < 0)
        return 0;
    size_t n = name.size() < 99 ? name.size() : 99;
    std::memcpy(buffer, name.data(), n);
    buffer[n] = 0;
    return static_cast<int>(n);
}

// size includes the terminator, so size 10 keeps 9 characters. The result is -1 for unusable
// arguments and 0 when the text is empty or the opening character is missing.
int Read_Delimited_String(FILE* stream, char* buffer, int size, int open, int close) {
    if (!buffer || !stream || size < 1) return -1;
    buffer[0] = 0;
    std::string text;
    if (qrn::Read_Enclosed(stream, open, close, text, qrn::Skip::WhiteSpace) < 0) return 0;
    size_t n = text.size() < size_t(size - 1) ? text.size() : size_t(size - 1);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = 0;
    return static_cast<int>(n);
}

// Finds the next line that begins with key, comparing at most 100 characters, so #EOC also matches
// a line with more text after it. The stream is left at the start of the following line.
int Seek_Line(FILE* stream, const char* key, int rewind_first) {
    if (!stream || !key || !*key) return 0;
    if (rewind_first) std::rewind(stream);
    size_t n = std::strlen(key);
    if (n > 100) n = 100;
    for (;;) {
        size_t matched = 0;
        bool ok = true;
        int c;
        // Compare the first n characters, then skip the rest of the line.
        while ((c = std::fgetc(stream)) != EOF && c != '\n') {
            if (ok && matched < n) {
                if (static_cast<char>(c) == key[matched])
                    matched++;
                else
                    ok = false;
            }
        }
        // Tested before the end of the file, so that a last line without a line feed can still
        // match.
        if (ok && matched == n) return 1;
        if (c == EOF) return 0;
    }
}

// Returns the line feed or EOF, which tells the caller whether the file ended on this line.
int Skip_Line(FILE* stream) {
    if (!stream) return EOF;
    int c;
    while ((c = std::fgetc(stream)) != EOF && c != '\n') {
    }
    return c;
}

// Returns the stored length plus one, so an empty line gives 1, as does the end of the file. With
// size 5 the line abcdefg is stored as abcd, the result is 5, and the rest of the line is
// consumed.
int Read_Text_Line(FILE* stream, char* buffer, int size) {
    if (!buffer || size < 1) return -1;
    buffer[0] = 0;
    if (!stream) return 1;
    int n = 0, c;
    while ((c = std::fgetc(stream)) != EOF && c != '\n') {
        if (n < size - 1) buffer[n++] = static_cast<char>(c);
    }
    buffer[n] = 0;
    return n + 1;
}

int Write_Quoted_Name(FILE* stream, const char* text) {
    return qrn::Write_Enclosed(stream, text, QRN_NAME_OPEN, QRN_NAME_CLOSE);
}

// Writes the text unchanged, unlike Write_Quoted_Name, so it must not contain the closing
// character if it is to be read back whole.
int Write_Quoted_String(FILE* stream, const char* text, int open, int close) {
    if (!stream) return 1;
    std::fputc(open, stream);
    if (text) std::fputs(text, stream);
    std::fputc(close, stream);
    return std::ferror(stream) ? 1 : 0;
}

int Trim_String(char* text, int flags) {
    if (!text || !*text) return 0;
    size_t len = std::strlen(text);
    if (flags & 2) {
        while (len > 0 && is_trim_space(text[len - 1]))
            len--;
        text[len] = 0;
    }
    if (flags & 1) {
        size_t start = 0;
        while (start < len && is_trim_space(text[start]))
            start++;
        if (start > 0) {
            // Moves the terminator along, hence the + 1; memmove is needed because the ranges can
            // overlap. Two blanks, ab and one blank shrink to length 4 at the end, then 3 bytes
            // move and the length is 2.
            std::memmove(text, text + start, len - start + 1);
            len -= start;
        }
    }
    return static_cast<int>(len);
}

// Cuts to size - 1 characters first, then trims, then pads, so leading blanks use up room before
// they are removed. Size 6, flags 5 and a source of one blank and ab give ab with three blanks and
// the result 5.
int Copy_String_Fit(const char* source, char* destination, int size, int flags) {
    if (!destination || size < 1) return 0;
    size_t n = 0;
    if (source) {
        while (n < size_t(size - 1) && source[n])
            n++;
        std::memcpy(destination, source, n);
    }
    destination[n] = 0;
    int len = static_cast<int>(n);
    if (flags & 3) len = Trim_String(destination, flags & 3);
    if (flags & 4) {
        while (len < size - 1)
            destination[len++] = ' ';
        destination[len] = 0;
    }
    return len;
}

// Copies raw bytes, zeros included, limited to size - 1, and always terminates; a null source or
// negative n gives an empty text.
void Copy_Bytes_Z(const void* source, char* destination, int size, int n) {
    if (!destination || size < 1) return;
    if (!source || n < 0) n = 0;
    if (n > size - 1) n = size - 1;
    if (n > 0) std::memcpy(destination, source, size_t(n));
    destination[n] = 0;
}

// Fills exactly width characters and adds no terminator: ab at width 5 becomes ab and three
// blanks, and a longer source is cut.
void Copy_Blank_Padded(const char* source, char* destination, int width) {
    if (!destination || width <= 0) return;
    int i = 0;
    if (source)
        for (; i < width && source[i]; i++)
            destination[i] = source[i];
    for (; i < width; i++)
        destination[i] = ' ';
}
