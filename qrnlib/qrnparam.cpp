/*
 * Keeps records made of a header and a block of integers, reals and strings in heap memory, and
 * converts them to text and back. The arrays of a block change size in QRNValues_Resize, which the
 * copying, setting and reading functions call before they store values. Both readers overwrite
 * their target without freeing it, so a record already in use has to be released first. They also
 * share one error text, which is cleared when a new read starts and filled where it fails.
 */
#include "qrnparam.h"

#include "qrnalloc.h"
#include "qrnstream.h"
#include "txb.h"
#include "workfile.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Stands in for strings that a block does not hold. It is static, so a caller that receives it
// must not free it.
char empty_text[1] = {0};
std::string read_error;

// Formats the reason first and then wraps it with the stream position, so the position is the one
// reached when the fault was noticed. Longer reasons are cut at 199 characters by vsnprintf;
// without a stream the position reads -1.
void set_error(FILE* stream, const char* format, ...) {
    char what[200];
    va_list args;
    va_start(args, format);
    std::vsnprintf(what, sizeof what, format, args);
    va_end(args);
    char line[300];
    std::snprintf(line, sizeof line, "Lesefehler %s bei Byte %ld", what,
                  stream ? std::ftell(stream) : -1L);
    read_error = line;
}

// Copies exactly n bytes and adds the terminator, so text need not be terminated itself. The
// caller owns the result and releases it through free_ptr; null means that no memory was
// available.
char* dup_text(const char* text, size_t n) {
    char* copy = static_cast<char*>(QRN_MALLOC(n + 1));
    if (!copy) return nullptr;
    std::memcpy(copy, text, n);
    copy[n] = 0;
    return copy;
}

void free_ptr(void* p) {
    QRN_FREE(p);
}

// Gives the number of entries that may be touched: a negative count or a missing array yields 0.
// Loops that use it need no null check of their own.
int32_t count_of(int32_t n, const void* array) {
    return array ? std::max(n, 0) : 0;
}

// Resizes a number array to n entries, new ones zero; n == 0 frees it.
template <typename T> bool resize_numbers(T*& array, int32_t& count, int n) {
    // Expects n >= 0, which QRNValues_Resize ensures. Growing from 2 to 5 entries keeps 0 and 1
    // and zeroes 2 to 4.
    int32_t old = count_of(count, array);
    if (n == 0) {
        free_ptr(array);
        array = nullptr;
        count = 0;
        return true;
    }
    T* grown = static_cast<T*>(QRN_REALLOC(array, sizeof(T) * size_t(n)));
    // A failed realloc leaves the old array valid, so array and count stay as they were and still
    // belong together.
    if (!grown) return false;
    for (int i = old; i < n; i++)
        grown[i] = T(0);
    array = grown;
    count = n;
    return true;
}

} // namespace

const char* QRNParam_Read_Error(void) {
    // The pointer refers to the shared string and may become invalid with the next read; a caller
    // who wants to keep the message has to copy it.
    return read_error.c_str();
}

// ---- header ----

int QRNParam_Clear(QRNParamHeader* header) {
    if (!header) return 0;
    *header = QRNParamHeader{};
    return 1;
}

// Replaces the name and frees the previous one, so the header must have been cleared or filled
// before, not left uninitialised. The text is left as it is; a null name leaves the header without
// one.
int QRNParam_Init(int type, int id, int flags, const char* name, QRNParamHeader* header) {
    if (!header) return 0;
    header->type = type;
    header->id = id;
    header->flags = flags;
    free_ptr(header->name);
    header->name = nullptr;
    if (name) {
        header->name = dup_text(name, std::strlen(name));
        if (!header->name) return 0;
    }
    return 1;
}

int QRNParam_Destroy(QRNParamHeader* header) {
    if (!header) return 0;
    free_ptr(header->name);
    free_ptr(header->text);
    header->name = nullptr;
    header->text = nullptr;
    return 1;
}

// Takes over the given heap text instead of copying it, and QRNParam_Destroy frees it later.
// Passing the pointer already stored changes nothing, and passing null drops the text.
int QRNParam_Set_Text(char* text, QRNParamHeader* header) {
    if (!header) return 0;
    if (header->text != text) free_ptr(header->text);
    header->text = text;
    return 1;
}

// Puts type, id, name, flags and a 0 or 1 on one line, for example 0x1f 3 «name» 0 1. The last
// number tells the reader whether a text block closed by a #EOC line follows.
int QRNParam_Write(FILE* stream, const QRNParamHeader* header) {
    if (!stream || !header) return 0;
    std::fprintf(stream, "0x%x %d ", static_cast<unsigned>(header->type), header->id);
    Write_Quoted_Name(stream, header->name);
    std::fprintf(stream, " %d %d\n", header->flags, header->text ? 1 : 0);
    if (header->text) {
        Write_Text_Block(stream, header->text);
        std::fputs("#EOC\n", stream);
    }
    return std::ferror(stream) ? 0 : 1;
}

// Reads what QRNParam_Write produced. The header is wiped at the start, and again on each failure
// after the type was stored, so a failed read leaves no half-filled record behind.
int QRNParam_Read(FILE* stream, QRNParamHeader* header) {
    if (!header) return 0;
    *header = QRNParamHeader{};
    read_error.clear();
    if (!stream) return 0;
    // A negative type is written as eight hexadecimal digits and would not fit a signed 32-bit
    // number, hence the wider variable.
    long long type = 0;
    int id = 0;
    if (std::fscanf(stream, " %lli%d", &type, &id) != 2) {
        set_error(stream, "im Parameterkopf: Typ und Nummer fehlen");
        return 0;
    }
    // Going through uint32_t restores the sign: 0xffffffff is read as 4294967295 and becomes -1.
    header->type = static_cast<int32_t>(static_cast<uint32_t>(type));
    header->id = id;

    // The name is looked for on the header line only; without it the rest of the line is read
    // as the numbers.
    std::string name;
    bool closed = false;
    // A result of -1 means that there is no opening byte; the character is put back because it may
    // belong to the numbers that follow. Only a name that was opened but not closed is an error.
    if (qrn::Read_Enclosed(stream, QRN_NAME_OPEN, QRN_NAME_CLOSE, name, qrn::Skip::LineBlanks, true,
                           &closed) >= 0 &&
        !closed) {
        set_error(stream, "im Parameterkopf 0x%x %d: Name nicht abgeschlossen",
                  static_cast<unsigned>(header->type), id);
        *header = QRNParamHeader{};
        return 0;
    }
    // A name that is absent or empty in the file becomes an empty heap text, not null.
    header->name = dup_text(name.data(), name.size());
    if (!header->name) {
        set_error(stream, "im Parameterkopf 0x%x %d: Speicher nicht ausreichend",
                  static_cast<unsigned>(header->type), id);
        *header = QRNParamHeader{};
        return 0;
    }
    int numbers[2];
    Read_Int_Line(stream, numbers, 2);
    header->flags = numbers[0];
    // Only the lowest bit announces a text block.
    if (numbers[1] & 1) {
        bool complete = false;
        // The text goes straight into the header, so that QRNParam_Destroy can release it if the
        // block turns out to be incomplete.
        header->text = qrn::Read_Text_Block_Checked(stream, &complete);
        // The search for #EOC runs only after a complete block. It starts at the current position
        // and leaves the stream behind that line, ready for whatever follows the record.
        const char* fault = !complete ? "Textblock unvollst\x84ndig" // unvollständig
                            : !Seek_Line(stream, "#EOC", 0) ? "Zeile #EOC fehlt"
                                                            : nullptr;
        if (fault) {
            // The message needs the type from the header and therefore has to be built before the
            // header is wiped.
            set_error(stream, "im Parameterkopf 0x%x %d: %s", static_cast<unsigned>(header->type),
                      id, fault);
            QRNParam_Destroy(header);
            *header = QRNParamHeader{};
            return 0;
        }
    }
    return 1;
}

// ---- value block ----

int QRNValues_Init(QRNValueBlock* block) {
    // Frees nothing, so it suits new or already released blocks; a block in use goes through
    // QRNValues_Free.
    if (!block) return 0;
    *block = QRNValueBlock{};
    return 1;
}

// Treats negative sizes as 0 and handles the three kinds independently. If one cannot grow, the
// others keep their new size and the result is 0, so after a failure the counts in the block are
// what holds, not the sizes asked for.
int QRNValues_Resize(QRNValueBlock* block, int n_int, int n_real, int n_str) {
    if (!block) return 0;
    n_int = std::max(n_int, 0);
    n_real = std::max(n_real, 0);
    n_str = std::max(n_str, 0);
    bool ok = resize_numbers(block->ints, block->n_int, n_int);
    // The call stands before && ok so that the reals are resized even when the integers failed.
    ok = resize_numbers(block->reals, block->n_real, n_real) && ok;

    int32_t old = count_of(block->n_str, block->strs);
    // The strings beyond the new end are freed first, because their pointers are gone once the
    // array has shrunk.
    for (int i = n_str; i < old; i++) {
        free_ptr(block->strs[i]);
        block->strs[i] = nullptr;
    }
    if (n_str == 0) {
        free_ptr(block->strs);
        block->strs = nullptr;
        block->n_str = 0;
    } else {
        char** grown = static_cast<char**>(QRN_REALLOC(block->strs, sizeof(char*) * size_t(n_str)));
        if (grown) {
            for (int i = old; i < n_str; i++)
                grown[i] = nullptr;
            block->strs = grown;
            block->n_str = n_str;
        } else {
            // The old array is still in place here. Growing from 2 to 6 keeps the count 2;
            // shrinking from 5 to 3 gives 3, since entries 3 and 4 were freed above.
            block->n_str = std::min(old, n_str);
            ok = false;
        }
    }
    return ok ? 1 : 0;
}

int QRNValues_Free(QRNValueBlock* block) {
    if (!block) return 0;
    for (int i = 0; i < count_of(block->n_str, block->strs); i++)
        free_ptr(block->strs[i]);
    free_ptr(block->ints);
    free_ptr(block->reals);
    free_ptr(block->strs);
    *block = QRNValueBlock{};
    return 1;
}

// Sets the values back to zero or unset but keeps the arrays and their counts, unlike
// QRNValues_Free.
int QRNValues_Reset(QRNValueBlock* block) {
    if (!block) return 0;
    for (int i = 0; i < count_of(block->n_int, block->ints); i++)
        block->ints[i] = 0;
    for (int i = 0; i < count_of(block->n_real, block->reals); i++)
        block->reals[i] = 0.0;
    for (int i = 0; i < count_of(block->n_str, block->strs); i++) {
        free_ptr(block->strs[i]);
        block->strs[i] = nullptr;
    }
    return 1;
}

// Makes a deep copy with strings of its own. A missing source empties the destination, and copying
// a block onto itself does nothing.
int QRNValues_Copy(QRNValueBlock* destination, const QRNValueBlock* source) {
    if (!destination) return 0;
    if (destination == source) return 1;
    if (!source) return QRNValues_Free(destination);
    int ni = count_of(source->n_int, source->ints);
    int nr = count_of(source->n_real, source->reals);
    int ns = count_of(source->n_str, source->strs);
    // Releases the old strings first, so that each slot kept by the resize is null and can be
    // assigned without losing a text.
    QRNValues_Reset(destination);
    if (!QRNValues_Resize(destination, ni, nr, ns)) return 0;
    if (ni) std::memcpy(destination->ints, source->ints, sizeof(int32_t) * size_t(ni));
    if (nr) std::memcpy(destination->reals, source->reals, sizeof(double) * size_t(nr));
    int ok = 1;
    for (int i = 0; i < ns; i++) {
        if (!source->strs[i]) continue;
        destination->strs[i] = dup_text(source->strs[i], std::strlen(source->strs[i]));
        // One string that could not be copied stays unset and turns the result to 0, while the
        // remaining ones are still copied.
        if (!destination->strs[i]) ok = 0;
    }
    return ok;
}

// A string counts as set as soon as its pointer is not null, even if the text is empty.
int QRNValues_Any_Set(const QRNValueBlock* block) {
    if (!block) return 0;
    for (int i = 0; i < count_of(block->n_int, block->ints); i++)
        if (block->ints[i] != 0) return 1;
    for (int i = 0; i < count_of(block->n_real, block->reals); i++) {
        double r = block->reals[i];
        if (r == r && r != 0.0) return 1; // a not-a-number value does not count
    }
    for (int i = 0; i < count_of(block->n_str, block->strs); i++)
        if (block->strs[i]) return 1;
    return 0;
}

// Fills every requested entry, first from the block, then from the defaults at the same index,
// then with zero or the empty text. With 2 integers in the block, int_count 4 and defaults 7, 8,
// 9, 10, the last two results are 9 and 10. Strings are handed out as pointers that the block
// still owns, and an unset string inside the block comes out as null, not as its default.
int QRNValues_Get(const QRNValueBlock* block, int* ints, const int* int_defaults, int int_count,
                  double* reals, const double* real_defaults, int real_count, char** strs,
                  char* const* str_defaults, int str_count) {
    if (!block) return 0;
    if (ints && int_count > 0) {
        int m = std::min(count_of(block->n_int, block->ints), int_count);
        for (int i = 0; i < int_count; i++)
            ints[i] = i < m ? block->ints[i] : int_defaults ? int_defaults[i] : 0;
    }
    if (reals && real_count > 0) {
        int m = std::min(count_of(block->n_real, block->reals), real_count);
        for (int i = 0; i < real_count; i++)
            reals[i] = i < m ? block->reals[i] : real_defaults ? real_defaults[i] : 0.0;
    }
    if (strs && str_count > 0) {
        int m = std::min(count_of(block->n_str, block->strs), str_count);
        for (int i = 0; i < str_count; i++)
            strs[i] = i < m ? block->strs[i] : str_defaults ? str_defaults[i] : empty_text;
    }
    return 1;
}

namespace {
// Size a kind needs for count entries written through the target map.
int needed_size(const void* source, int count, const int* target) {
    // Without a map the entries go to 0 up to count - 1. With one, the highest target decides:
    // targets 4, -1, 2 need 5 entries, and a map of negative targets only needs none.
    if (!source || count <= 0) return 0;
    if (!target) return count;
    int top = -1;
    for (int i = 0; i < count; i++)
        top = std::max(top, target[i]);
    return top + 1;
}
} // namespace

// Moves source[source_index[i]] to entry target_index[i]; a missing map stands for i itself. With
// source map 2, 0 and target map 0, 5, entry 0 receives source[2] and entry 5 receives source[0].
// The block grows to 6 entries if it was smaller and never shrinks here. The lengths of the source
// arrays are not passed, so the source indexes have to lie within them.
int QRNValues_Set(QRNValueBlock* block, const int* int_source, const int* int_source_index,
                  int int_count, const int* int_target_index, const double* real_source,
                  const int* real_source_index, int real_count, const int* real_target_index,
                  char* const* str_source, const int* str_source_index, int str_count,
                  const int* str_target_index) {
    if (!block) return 0;
    int ni = std::max(needed_size(int_source, int_count, int_target_index),
                      count_of(block->n_int, block->ints));
    int nr = std::max(needed_size(real_source, real_count, real_target_index),
                      count_of(block->n_real, block->reals));
    int ns = std::max(needed_size(str_source, str_count, str_target_index),
                      count_of(block->n_str, block->strs));
    if (!QRNValues_Resize(block, ni, nr, ns)) return 0;
    auto slots = [](int i, const int* source_index, const int* target_index, int& s, int& t) {
        t = target_index ? target_index[i] : i;
        s = source_index ? source_index[i] : i;
    };
    int s, t;
    for (int i = 0; int_source && i < int_count; i++) {
        slots(i, int_source_index, int_target_index, s, t);
        // A negative index on either side leaves the number in the block unchanged.
        if (t >= 0 && s >= 0) block->ints[t] = int_source[s];
    }
    for (int i = 0; real_source && i < real_count; i++) {
        slots(i, real_source_index, real_target_index, s, t);
        if (t >= 0 && s >= 0) block->reals[t] = real_source[s];
    }
    int ok = 1;
    for (int i = 0; str_source && i < str_count; i++) {
        slots(i, str_source_index, str_target_index, s, t);
        if (t < 0) continue;
        free_ptr(block->strs[t]);
        block->strs[t] = nullptr;
        // For strings a negative source index or a null source text unsets the target, whereas a
        // negative target skips the entry.
        if (s < 0 || !str_source[s]) continue;
        block->strs[t] = dup_text(str_source[s], std::strlen(str_source[s]));
        if (!block->strs[t]) ok = 0;
    }
    return ok;
}

int QRNValues_Get_Int(const QRNValueBlock* block, int i) {
    if (!block || i < 0 || i >= count_of(block->n_int, block->ints)) return 0;
    return block->ints[i];
}

double QRNValues_Get_Real(const QRNValueBlock* block, int i) {
    if (!block || i < 0 || i >= count_of(block->n_real, block->reals)) return 0.0;
    return block->reals[i];
}

// An index out of range gives the shared empty text, but an unset entry within range gives null.
// Callers have to expect both and must not free the result.
char* QRNValues_Get_String(const QRNValueBlock* block, int i) {
    if (!block || i < 0 || i >= count_of(block->n_str, block->strs)) return empty_text;
    return block->strs[i];
}

// Writes the three counts on one line, then the integers, the reals and one quoted string per
// line; a kind without values gets no line. An unset string is written as an empty name and is
// read back as an empty text.
int QRNValues_Write(FILE* stream, const QRNValueBlock* block) {
    if (!stream || !block) return 0;
    int ni = count_of(block->n_int, block->ints);
    int nr = count_of(block->n_real, block->reals);
    int ns = count_of(block->n_str, block->strs);
    std::fprintf(stream, "%d %d %d\n", ni, nr, ns);
    if (ni > 0) {
        for (int i = 0; i < ni; i++)
            std::fprintf(stream, " %d", block->ints[i]);
        std::fputc('\n', stream);
    }
    if (nr > 0) {
        // Six decimals keep seven significant digits, so 1234.56789 is stored as 1.234568e+03.
        for (int i = 0; i < nr; i++)
            std::fprintf(stream, " %.6e", block->reals[i]);
        std::fputc('\n', stream);
    }
    for (int i = 0; i < ns; i++) {
        Write_Quoted_Name(stream, block->strs[i]);
        std::fputc('\n', stream);
    }
    return std::ferror(stream) ? 0 : 1;
}

// Values are gathered first and the block sized at the end, so that a damaged count in the
// file cannot demand a huge block before the values are there. A failed read leaves the block
// empty. Strings are read whole, however long.
int QRNValues_Read_Selected(FILE* stream, int n_int, int n_real, int n_str, QRNValueBlock* block,
                            int mode) {
    // A negative n_int, n_real or n_str means that the file holds no count for that kind, which
    // then stays empty. Otherwise bit 1 of mode takes the size from the file, and without it the
    // given number decides. With n_int 4 and 6 integers in the file, mode 0 keeps the first 4 and
    // mode 1 all 6.
    if (!block) return 0;
    QRNValues_Init(block);
    read_error.clear();
    if (!stream) return 0;
    const int given[3] = {n_int, n_real, n_str};
    int announced[3] = {0, 0, 0};
    int size[3];
    for (int k = 0; k < 3; k++) {
        if (given[k] >= 0) {
            if (std::fscanf(stream, " %d", &announced[k]) != 1) {
                set_error(stream, "im Werteblock: Anzahl der Werte fehlt");
                return 0;
            }
            announced[k] = std::max(announced[k], 0);
        }
        size[k] = (mode & 1) ? announced[k] : std::max(given[k], 0);
    }
    std::vector<int32_t> ints;
    std::vector<double> reals;
    std::vector<std::string> strs;
    for (int i = 0; i < announced[0]; i++) {
        int v;
        if (std::fscanf(stream, " %d", &v) != 1) {
            set_error(stream, "im Werteblock: Ganzzahl %d von %d fehlt", i + 1, announced[0]);
            return 0;
        }
        // Surplus values are read but not kept, so that the stream arrives at the next kind.
        if (i < size[0]) ints.push_back(v);
    }
    for (int i = 0; i < announced[1]; i++) {
        double v;
        if (std::fscanf(stream, " %lf", &v) != 1) {
            set_error(stream, "im Werteblock: reelle Zahl %d von %d fehlt", i + 1, announced[1]);
            return 0;
        }
        if (i < size[1]) reals.push_back(v);
    }
    std::string text;
    for (int i = 0; i < announced[2]; i++) {
        bool closed = false;
        int n = qrn::Read_Enclosed(stream, QRN_NAME_OPEN, QRN_NAME_CLOSE, text,
                                   qrn::Skip::WhiteSpace, false, &closed);
        // A line without the opening byte holds an empty text; the end of the file does not.
        if ((n < 0 && std::feof(stream)) || (n >= 0 && !closed)) {
            set_error(stream, "im Werteblock: Text %d von %d fehlt", i + 1, announced[2]);
            return 0;
        }
        if (i < size[2]) strs.push_back(n < 0 ? std::string() : text);
    }
    // The vectors hold at most size[k] entries, so the copies below fit. Where the file had fewer,
    // the resize has already set the rest to zero or null.
    if (!QRNValues_Resize(block, size[0], size[1], size[2])) {
        QRNValues_Free(block);
        set_error(stream, "im Werteblock: Speicher nicht ausreichend");
        return 0;
    }
    std::copy(ints.begin(), ints.end(), block->ints);
    std::copy(reals.begin(), reals.end(), block->reals);
    for (size_t i = 0; i < strs.size(); i++) {
        block->strs[i] = dup_text(strs[i].data(), strs[i].size());
        if (!block->strs[i]) {
            QRNValues_Free(block);
            set_error(stream, "im Werteblock: Speicher nicht ausreichend");
            return 0;
        }
    }
    return 1;
}
