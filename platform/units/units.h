// Numbered units with the semantics of the numeric routines' language runtime: formatted and
// list-directed text records, unformatted sequential records (4-byte length markers on both
// sides), direct-access records of fixed length, REWIND, BACKSPACE, internal files.
// State: the table of connected units (process-wide). Unit 6 is the print protocol once
// connected, standard output otherwise; unit 5 is standard input until connected.
// Called by the numeric routines of vemolib, uvalgn3d, uvaldy3d and uvalnw3d.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace units {

// Result codes of every operation (iostat): 0 success, End (-1) end of file,
// a positive value an error.
enum : int {
    Ok = 0,
    End = -1,
    Err_Not_Open = 1,
    Err_Open = 2,
    Err_Format = 3,
    Err_Data = 4,
    Err_Record = 5,
    Err_Io = 6
};

enum class Status { Unknown, Old, New, Replace, Scratch };
enum class Form { Formatted, Unformatted };
enum class Access { Sequential, Direct };
enum class Action { ReadWrite, Read, Write };

struct Open_Spec {
    std::string file; // Windows-style names are mapped by the platform's path layer
    Status status = Status::Unknown;
    Form form = Form::Formatted;
    Access access = Access::Sequential;
    Action action = Action::ReadWrite;
    int recl = 0;        // record length in bytes for direct access
    bool append = false; // position at the end (sequential)
    bool flush = false;  // hand every record to the system at once (protocol files)
};

int Open(int unit, const Open_Spec& spec);
// Close; with remove the file is deleted (scratch units are always deleted).
int Close(int unit, bool remove = false);
// Closes every unit connected to the file (the host path as the unit opened it); Ok, or the
// error of a failed close (reported like Close's).
int Close_Path(std::string_view path, bool remove = false);
bool Is_Open(int unit);
std::string File_Of(int unit); // empty when not connected
int Rewind(int unit);
int Backspace(int unit);
// The place of a formatted sequential unit: the byte offset of its next record and the records
// read since the last rewind; Seek goes back to a place that Tell gave.
int Tell(int unit, int64_t& offset, int64_t& recno);
int Seek(int unit, int64_t offset, int64_t recno);
// A stamp of the unit's file: new at every open and every write (0: not connected), so that
// what a reader learnt of the file (an index of its lines) holds while the stamp stays.
uint64_t Stamp(int unit);
int Flush(int unit);
// Closes every unit (end of program); scratch files are removed.
void Close_All();

// One item of an input/output list. Write items carry values; read items point at variables.
// Arrays take one edit descriptor per element, as in the runtime ("10I10" on an array of 10).
// Texts are fixed-length, blank-padded fields (CHARACTER*n): pointer and length.
struct Item {
    enum class Kind { I16, I32, I64, F32, F64, Text, L32 } kind;
    void* ptr;         // variable (read) or value storage (write)
    int64_t count = 1; // number of elements (arrays)
    int len = 0;       // text field length
    // Value storage for write items built from rvalues.
    union {
        int64_t i;
        double d;
    } val{};
};

// Builders for read lists (references) ...
Item ref(int16_t& v);
Item ref(int32_t& v);
Item ref(int64_t& v);
Item ref(float& v);
Item ref(double& v);
Item ref(int32_t* a, int64_t n);
Item ref(int16_t* a, int64_t n);
Item ref(float* a, int64_t n);
Item ref(double* a, int64_t n);
Item text(char* field, int len); // fixed-length text field
Item logical(int32_t& v);
// ... and for write lists (values; arrays and texts by pointer, which must outlive the call).
Item val(int64_t v); // written with I
Item val(int32_t v);
Item val(double v); // written with F, E, G
Item val(float v);
Item val(const int32_t* a, int64_t n);
Item val(const float* a, int64_t n);
Item val(const double* a, int64_t n);
Item val(std::string_view s); // written with A (A without width: the whole text)
Item val(const char* field, int len);

// Formatted transfer with a format such as "('#NO',i5,1x,a)"; edit descriptors I (Iw, Iw.m),
// F, E, G, D, A, X, L, quoted texts and nH Hollerith texts, '/', repeat counts and groups,
// BN/BZ, P scale factor, T/TL/TR, ':' and reversion. Blanks read as zero in numeric fields.
// Format "*" is list-directed: reads stop at '/', accept r*value repeats and separators
// of blanks or commas; writes use the runtime's list-directed layout.
int Write(int unit, std::string_view format, std::initializer_list<Item> items);
int Read(int unit, std::string_view format, std::initializer_list<Item> items);
// Direct-access formatted or unformatted records (record numbers from 1).
int Write_Direct(int unit, int64_t rec, std::string_view format, std::initializer_list<Item> items);
int Read_Direct(int unit, int64_t rec, std::string_view format, std::initializer_list<Item> items);
// Unformatted direct access: count whole records (count * record length bytes of data) from
// record first on, straight into the file; a file of millions of records is written in pieces
// of a few megabytes instead of record by record.
int Write_Direct_Records(int unit, int64_t first, const void* data, int64_t count);
// Unformatted direct access: count records from record first on, in pieces of per records (the
// last one may be shorter) that fill(first record of the piece, its records, its bytes) makes;
// into holds what the fill of an earlier piece left there (zeros at first), so a fill whose
// pieces are laid out alike need only write what differs from piece to piece. The space is
// allocated at once: a disk without room fails before anything is written. With behind the
// pieces are made and written on a thread of their own while the caller goes on; every later
// use of the unit, a flush or its close, first waits for them and reports a write that failed.
// fill then runs on that thread: what it reads must stay as it is until the unit is used next.
using Piece_Fill = std::function<void(int64_t first, int64_t count, char* into)>;
int Write_Direct_Pieces(int unit, int64_t first, int64_t count, int64_t per, Piece_Fill fill,
                        bool behind);
// Unformatted direct access: count records of data, record i (from 0) at record first + i stride
// (stride >= 1), the records between kept as the file holds them; the file is read and written
// in pieces of about a megabyte on a few threads (one slot in every block of a large file).
int Write_Direct_Apart(int unit, int64_t first, int64_t stride, const void* data, int64_t count);
// Unformatted: format empty ("") means a binary record: items written as little-endian
// raw values; a read of fewer items than the record holds skips the rest of the record.
int Write_Raw(int unit, const void* data, int64_t bytes);
int Read_Raw(int unit, void* data, int64_t bytes, int64_t* got = nullptr);

// One whole text record (without its line end). End at end of file.
int Read_Line(int unit, std::string& line);
// The place of a record: the byte offset behind it and the records read up to it, as Tell
// gives them.
struct Line_Place {
    int64_t offset = 0, recno = 0;
};
// Whole text records from the current place as their bytes, line ends included, in
// buffer[0, length) (the buffer only grows, its storage kept from call to call): about max
// bytes of them (a longer record comes whole), or up to the end of the file; start the place
// before the first, lines their count, and the unit then stands behind the last (records read,
// as Read_Line would have read them). End at the end of the file, Err_Io on a read error (the
// unit left at start, for Read_Line to meet it) or on a unit whose place Tell cannot give.
int Read_Text(int unit, size_t max, std::string& buffer, size_t& length, Line_Place& start,
              int64_t& lines);
int Write_Line(int unit, std::string_view line);

// Internal files: format into a text, read from a text. These two may run on several threads
// at once (each thread its own record buffers; the formats are parsed once for the process).
int Write_Internal(std::string& out, std::string_view format, std::initializer_list<Item> items);
int Read_Internal(std::string_view in, std::string_view format, std::initializer_list<Item> items);

// Path of the file connected to unit 6, or empty while it is standard output. The text lives in
// a fixed buffer that a signal handler may read without allocating.
const char* Print_File_Path();

// The line and column of the last failed read, and a short description, for messages (of the
// calling thread's last failure).
std::string Last_Error();

} // namespace units
