// Text-stream helpers shared by the library's file formats: the table of stream functions
// handed to the runtime, readers of names between the bytes 0xAE and 0xAF (« and » in code
// page 850) and of other delimited strings, line seeking and reading, and string trimming,
// cutting and padding. No state of its own; called on the main thread.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

// Delimiters of quoted names in code page 850: « and ».
constexpr int QRN_NAME_OPEN = 0xAE;
constexpr int QRN_NAME_CLOSE = 0xAF;

// The program's stream functions, handed to the runtime by position:
// fopen, fclose, fread, fwrite, ferror, fscanf, fprintf, fseek, ftell, fsetpos, fgetpos,
// fgets, fgetc, fputs, fputc, ungetc, sscanf, sprintf.
struct QRNStdioTable {
    int32_t count; // 18
    void* functions[18];
};
extern const QRNStdioTable QRN_Stdio_Table;

void Set_Stdio_Table(void);
void Init_Runtime_Hooks(void);

// Readers. Blanks are the space, the tab and the line feed.
int Skip_Blanks(FILE* stream);
int Read_Quoted_Name(FILE* stream, char buffer[100]);
int Read_Delimited_String(FILE* stream, char* buffer, int size, int open, int close);
int Seek_Line(FILE* stream, const char* key, int rewind_first);
int Skip_Line(FILE* stream);
int Read_Text_Line(FILE* stream, char* buffer, int size);

// Writers: 0 on success, 1 for a null stream or a write error.
int Write_Quoted_Name(FILE* stream, const char* text);
int Write_Quoted_String(FILE* stream, const char* text, int open, int close);

// String tools. Flags: 1 trims leading, 2 trailing white space; 4 pads with blanks.
int Trim_String(char* text, int flags);
int Copy_String_Fit(const char* source, char* destination, int size, int flags);
void Copy_Bytes_Z(const void* source, char* destination, int size, int n);
void Copy_Blank_Padded(const char* source, char* destination, int width);

namespace qrn {

// Which characters are skipped before an enclosed text.
enum class Skip {
    Blanks,     // space, tab, line feed
    WhiteSpace, // everything isspace() accepts
    LineBlanks, // space and tab: the reader stays on its line
};

// Reads a text enclosed in open and close into out, of any length (the closing character is
// consumed, not stored). Returns the length, or -1 when the next character after the skipped
// ones is not the opening one: that character is consumed, or put back with put_back. closed
// (when given) tells whether the closing character was found before the end of the file.
int Read_Enclosed(FILE* stream, int open, int close, std::string& out, Skip skip,
                  bool put_back = false, bool* closed = nullptr);

// Writes text between open and close; the delimiter bytes inside the text are written as '<'
// and '>' so that a reader never stops inside it. 0 on success, 1 on failure.
int Write_Enclosed(FILE* stream, const char* text, int open, int close);

// Reads one whole line of any length without its line feed (a carriage return before it is
// kept). false at the end of the file when nothing was read.
bool Read_Whole_Line(FILE* stream, std::string& line);

} // namespace qrn
