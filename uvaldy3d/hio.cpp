// Unit layer over the record files of vemolib/datnm1: checks every argument, maps record
// numbers from 1 onto the layer's records from 0, and turns every failure into one report.
#include "hio.h"

#include <datnm1.h>
#include <vemolib.h>

#include <units/units.h>

#include <array>
#include <bit>
#include <cstdio>
#include <cstring>
#include <string>

// Gives callers numbered units in place of file numbers: HIO_OPEN enters the layer's file number
// in unit_file, the record routines look it up through open_file, and HIO_CLOSE with disposal 1 or
// 2 clears it. Reads and writes act on the current record, so a seek, rewind or skip comes first
// when another record is wanted. Failures go through fail, which stores them in err and calls
// HIO_ERROR to report them, close the open units and end the run. Data words reach the layer as
// raw memory, hence the byte-order check.
static_assert(std::endian::native == std::endian::little,
              "records are stored as little-endian words");

namespace {

constexpr int kUnits = 99;
// Indexed by the unit itself, so entry 0 stays unused.
std::array<int16_t, kUnits + 1> unit_file; // 0 = not open
bool table_ready = false;

// Filled by fail and read by HIO_ERROR, which takes no arguments. routine holds six characters and
// the terminator; params holds the ten values that one 10I8 line can print.
struct Error_State {
    int32_t code = 0;
    char routine[7] = "      ";
    int32_t params[10] = {};
    int32_t nparams = 0;
} err;

// Callers go straight on after a check without a return of their own, so this must not come back
// to them. The state has to be complete before HIO_ERROR runs.
[[noreturn]] void fail(int32_t code, const char* routine, std::initializer_list<int32_t> params) {
    err.code = code;
    std::snprintf(err.routine, sizeof err.routine, "%-6.6s", routine);
    err.nparams = 0;
    // Values beyond the tenth are dropped.
    for (int32_t p : params)
        if (err.nparams < 10) err.params[err.nparams++] = p;
    HIO_ERROR();
    // HIO_ERROR ends the run; never reached.
    std::abort();
}

// Clears the table on the first call only, so later calls leave the entries of open units alone.
void ensure_table() {
    if (!table_ready) {
        unit_file.fill(0);
        table_ready = true;
    }
}

bool unit_valid(int32_t u) {
    return u >= 1 && u <= kUnits;
}

// The file of an open unit; otherwise code 31 (bad unit) or 12 (not open).
int16_t open_file(int32_t u, const char* routine, std::initializer_list<int32_t> params) {
    ensure_table();
    // The range test has to come before the table is indexed with u. The params serve the report
    // alone.
    if (!unit_valid(u)) fail(31, routine, params);
    int16_t f = unit_file[static_cast<size_t>(u)];
    if (f == 0) fail(12, routine, params);
    return f;
}

// The record-file name of a unit from the name table; "TAPE" when it gives none.
std::string unit_name(int32_t u) {
    char name[80];
    std::memset(name, ' ', sizeof name);
    int32_t len = 0;
    DATNM1(&u, name, &len, static_cast<int32_t>(sizeof name));
    // Units without a name share this one file name. A longer length is cut to the buffer, so 95
    // gives 80 characters.
    if (len <= 0) return "TAPE";
    return std::string(name, static_cast<size_t>(len < 80 ? len : 80));
}

// Returns a literal for the listed codes and otherwise formats into the caller's buf, which must
// outlive the result: 1134 gives "FEHLER=01134.".
const char* error_text(int32_t code, char* buf, size_t size) {
    switch (code) {
    case 1:
        return "END OF FILE.";
    case 2:
        return "Lesefehler.";
    case 3:
        return "Schreibfehler.";
    case 4:
        return "Datei kann nicht erzeugt werden.";
    case 5:
        return "Datei kann nicht geloescht werden.";
    case 6:
        return "Datei kann nicht eroeffnet werden.";
    case 7:
        return "Datei kann nicht geschlossen werden.";
    case 8:
        return "Datei kann nicht positioniert werden.";
    case 9:
        return "Datei existiert bereits.";
    case 10:
        return "Datei existiert nicht.";
    case 11:
        return "Datei ist bereits geoeffnet.";
    case 12:
        return "Datei ist nicht geoeffnet.";
    case 31:
        return "Unzulaessiger Parameter.";
    default:
        break;
    }
    if (code <= 0) return "Undefinierter Fehler.";
    std::snprintf(buf, size, "FEHLER=%05d.", code);
    return buf;
}

void write_record(int32_t u, int16_t f, const char* routine, int32_t id1, int32_t id2,
                  const void* data, int32_t n, int32_t bytes, int32_t tag) {
    // The record number is taken before the write, so that the tag goes to the record the data
    // went to and not to wherever the write leaves the position. n counts 32-bit words for the
    // report; bytes is the length written.
    int32_t c = VFILE_CURRENT(&f);
    if (c < 0) fail(3, routine, {u, id1, id2, n, tag});
    if (VFILE_WRITE(&f, data, &bytes) != bytes) fail(3, routine, {u, id1, id2, n, tag});
    if (VFILE_PUT_TAG(&f, &c, &tag) != 0) fail(3, routine, {u, id1, id2, n, tag});
}

void read_record(int32_t u, int16_t f, const char* routine, int32_t id1, int32_t id2, void* buffer,
                 int32_t n, int32_t bytes, int32_t* tag) {
    int32_t c = VFILE_CURRENT(&f);
    if (c < 0) fail(2, routine, {u, id1, id2, n});
    // The layer must deliver exactly the requested length; 8 bytes where 12 were asked for end the
    // run with code 2.
    if (VFILE_READ(&f, buffer, &bytes) != bytes) fail(2, routine, {u, id1, id2, n});
    int32_t t = 0;
    if (VFILE_GET_TAG(&f, &c, &t) != 0) fail(2, routine, {u, id1, id2, n});
    // A null tag means the caller does not want it; the tag is read and checked all the same.
    if (tag) *tag = t;
}

} // namespace

extern "C" {

int32_t HIO_OPEN(const int32_t* unit, const int32_t* mode, const int32_t* caller) {
    ensure_table();
    const char* rt = "H1131 ";
    int32_t u = *unit, m = *mode, cv = caller ? *caller : 0;
    if (!unit_valid(u)) fail(31, rt, {u, m, cv});
    if (unit_file[static_cast<size_t>(u)] != 0) fail(11, rt, {u, m, cv});
    std::string name = unit_name(u);
    if (m < 0 || m > 2) fail(31, rt, {u, m, cv});
    int32_t len = static_cast<int32_t>(name.size());
    bool exists = VFILE_EXISTS(name.c_str(), len) == 1;
    // Mode 2 becomes 1 or 0 here, so the branches below handle two cases. The later reports pass
    // *mode to show what the caller asked for.
    if (m == 2) m = exists ? 1 : 0;
    if (m == 0) {
        // A new file must not replace an existing one.
        if (exists) fail(9, rt, {u, *mode, cv});
        if (VFILE_CREATE(name.c_str(), nullptr, len) != 0) fail(4, rt, {u, *mode, cv});
    } else if (!exists) {
        fail(10, rt, {u, *mode, cv});
    }
    int32_t rw = 2;
    int32_t f = VFILE_OPEN(name.c_str(), &rw, len);
    // File number 0 marks a closed unit in the table, so it cannot be accepted as an open file.
    if (f < 1) fail(6, rt, {u, *mode, cv});
    unit_file[static_cast<size_t>(u)] = static_cast<int16_t>(f);
    return f;
}

void HIO_CLOSE(const int32_t* unit, const int32_t* disposal) {
    const char* rt = "H1146 ";
    int32_t u = *unit, d = *disposal;
    int16_t f = open_file(u, rt, {u, d});
    if (d < 0 || d > 3) fail(31, rt, {u, d});
    // Disposals 0 and 3 cut the file at the current position and leave the unit open; 0 first
    // moves to the start, so nothing remains.
    if (d == 0 || d == 3) {
        if (d == 0) {
            int32_t zero = 0, from_start = 0;
            if (VFILE_POSITION(&f, &zero, &from_start) != 0) fail(8, rt, {u, d});
        }
        if (VFILE_TRUNCATE(&f) < 0) fail(5, rt, {u, d});
        return;
    }
    if (VFILE_CLOSE(&f) != 0) fail(5, rt, {u, d});
    // Cleared before the delete, so that a failing delete does not make HIO_ERROR close the same
    // file again.
    unit_file[static_cast<size_t>(u)] = 0;
    if (d == 2) {
        std::string name = unit_name(u);
        if (VFILE_DELETE(name.c_str(), static_cast<int32_t>(name.size())) != 0) fail(5, rt, {u, d});
    }
}

void HIO_SEEK(const int32_t* unit, const int32_t* record) {
    const char* rt = "H1135 ";
    int32_t u = *unit, r = *record;
    int16_t f = open_file(u, rt, {u, r});
    int32_t target = r - 1, from_start = 0;
    // The layer answers the position reached. Record 0 gives target -1, which a negative error
    // answer could match, so r < 1 is tested as well.
    if (VFILE_POSITION(&f, &target, &from_start) != r - 1 || r < 1) {
        int32_t count = VFILE_RECORD_COUNT(&f);
        units::Write(90, "('#TX',/,'Anzahl der Saetze:',I8)", {units::val(count)});
        fail(8, rt, {u, r});
    }
}

// A failure is reported under the routine name of HIO_SEEK.
void HIO_REWIND(const int32_t* unit) {
    int32_t one = 1;
    HIO_SEEK(unit, &one);
}

void HIO_SKIP(const int32_t* unit, const int32_t* n) {
    const char* rt = "H1132 ";
    int32_t u = *unit, k = *n;
    int16_t f = open_file(u, rt, {u, k});
    // The offset counts from the current record, so it is passed on without the shift by one that
    // HIO_SEEK makes.
    int32_t rel = 1;
    if (VFILE_POSITION(&f, &k, &rel) < 0) fail(8, rt, {u, k});
}

// id1 and id2 appear only in the error report; the current position decides which record is
// written. A negative count gives code 31 even if the unit is not open.
void HIO_WRITE_INTS(const int32_t* unit, const int32_t* id1, const int32_t* id2,
                    const int32_t* data, const int32_t* n, const int32_t* tag) {
    const char* rt = "H1125H";
    int32_t u = *unit, a = *id1, b = *id2, k = *n, t = *tag;
    ensure_table();
    if (!unit_valid(u) || k < 0) fail(31, rt, {u, a, b, k, t});
    int16_t f = open_file(u, rt, {u, a, b, k, t});
    write_record(u, f, rt, a, b, data, k, 4 * k, t);
}

void HIO_WRITE_REALS(const int32_t* unit, const int32_t* id1, const int32_t* id2,
                     const double* data, const int32_t* n, const int32_t* tag) {
    const char* rt = "H1125H";
    int32_t u = *unit, a = *id1, b = *id2, k = *n, t = *tag;
    ensure_table();
    // Two words per real; the report shows the word count.
    int32_t words = (k >= 0 && k < (1 << 30)) ? 2 * k : k;
    // From 2^30 reals on, the word count would overflow, so the report then shows k itself.
    if (!unit_valid(u) || k < 0 || k >= (1 << 30)) fail(31, rt, {u, a, b, words, t});
    int16_t f = open_file(u, rt, {u, a, b, words, t});
    // The byte count must fit 32 bits too: 268435455 reals pass, one more fails. Three reals make
    // 6 words and 24 bytes.
    if (static_cast<int64_t>(k) * 8 > INT32_MAX) fail(3, rt, {u, a, b, words, t});
    write_record(u, f, rt, a, b, data, words, 8 * k, t);
}

void HIO_READ_INTS(const int32_t* unit, const int32_t* id1, const int32_t* id2, int32_t* buffer,
                   const int32_t* n, int32_t* tag) {
    const char* rt = "H1124H";
    int32_t u = *unit, a = *id1, b = *id2, k = *n;
    ensure_table();
    if (!unit_valid(u) || k < 0) fail(31, rt, {u, a, b, k});
    int16_t f = open_file(u, rt, {u, a, b, k});
    // Keeps 4 * k within 32 bits; the largest count is 536870911.
    if (static_cast<int64_t>(k) * 4 > INT32_MAX) fail(2, rt, {u, a, b, k});
    read_record(u, f, rt, a, b, buffer, k, 4 * k, tag);
}

void HIO_READ_REALS(const int32_t* unit, const int32_t* id1, const int32_t* id2, double* buffer,
                    const int32_t* n, int32_t* tag) {
    const char* rt = "H1124H";
    int32_t u = *unit, a = *id1, b = *id2, k = *n;
    ensure_table();
    int32_t words = (k >= 0 && k < (1 << 30)) ? 2 * k : k;
    if (!unit_valid(u) || k < 0 || k >= (1 << 30)) fail(31, rt, {u, a, b, words});
    int16_t f = open_file(u, rt, {u, a, b, words});
    if (static_cast<int64_t>(k) * 8 > INT32_MAX) fail(2, rt, {u, a, b, words});
    read_record(u, f, rt, a, b, buffer, words, 8 * k, tag);
}

int32_t HIO_RECORD_COUNT(const int32_t* unit) {
    const char* rt = "H1134 ";
    int32_t u = *unit;
    int16_t f = open_file(u, rt, {u});
    int32_t n = VFILE_RECORD_COUNT(&f);
    // This code has no text of its own, so the report shows its number.
    if (n < 0) fail(1134, rt, {u});
    return n + 1;
}

int32_t HIO_CURRENT_RECORD(const int32_t* unit) {
    const char* rt = "H1134P";
    int32_t u = *unit;
    int16_t f = open_file(u, rt, {u});
    int32_t c = VFILE_CURRENT(&f);
    if (c < 0) fail(1134, rt, {u});
    return c + 1;
}

// A null or out-of-range unit answers 0 instead of ending the run, so callers can ask before
// opening.
int32_t HIO_IS_OPEN(const int32_t* unit) {
    ensure_table();
    return unit && unit_valid(*unit) && unit_file[static_cast<size_t>(*unit)] != 0 ? 1 : 0;
}

void HIO_ERROR(void) {
    char buf[32];
    const char* text = error_text(err.code, buf, sizeof buf);
    // Six characters of routine, six of arrow and 66 of text make 78, plus the terminator.
    char line[79];
    std::snprintf(line, sizeof line, "%-6.6s ---> %-66.66s", err.routine, text);
    units::Write(90, "('#TX',/,a)", {units::val(std::string_view(line, 78))});
    if (err.nparams > 0) {
        units::Write(90, "('#TX',/,'Parameter:',10I8)",
                     {units::val(static_cast<const int32_t*>(err.params), err.nparams)});
    }
    ensure_table();
    for (int u = 1; u <= kUnits; ++u) {
        int16_t f = unit_file[static_cast<size_t>(u)];
        if (f != 0) {
            // Calls the layer directly and ignores the result: a failure inside HIO_CLOSE would
            // lead back into this routine.
            VFILE_CLOSE(&f);
            unit_file[static_cast<size_t>(u)] = 0;
        }
    }
    int32_t code = 1000;
    FEHLE1(&code);
}
}
