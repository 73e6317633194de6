/*
 * Opens binary result files, loads a window of their rows into memory and hands out views into it.
 * Opening checks the 24-byte header and splits the identifier table; the values stay on disk until
 * Read_Result_Block allocates a block for a range of rows and fills it for all records at once.
 * The view functions then only compute addresses in that block, so a view is valid until the block
 * is released or read anew. Functions returning int give 1 for success and 0 for failure, except
 * Close_Result_File, which passes on the result of fclose.
 */
#include "vemoextr/results/appresult.h"

#include "vemoextr/results/vemonwfc.h"
#include "workfile.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <sys/types.h>
#include <vector>

namespace {

const Result_File_Options default_options = {"rb", 0, nullptr};

constexpr int32_t kHeaderBytes = 24;

// Builds the number byte by byte, so the result does not depend on the machine's byte order. Each
// byte is widened to unsigned before the shift, because a top byte of 128 or more would not fit a
// signed int.
int32_t le32(const unsigned char* b) {
    return int32_t(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 |
                   uint32_t(b[3]) << 24);
}

bool seek(FILE* f, int64_t at) { return fseeko(f, off_t(at), SEEK_SET) == 0; }

// Reads n little-endian doubles into values.
bool read_doubles(FILE* f, double* values, size_t n) {
    if (n == 0) return true;
    if (std::fread(values, sizeof(double), n, f) != n) return false;
    // The swap is compiled for big-endian machines alone; elsewhere the bytes read are already the
    // values.
    if constexpr (std::endian::native == std::endian::big) {
        for (size_t i = 0; i < n; i++) {
            uint64_t u;
            std::memcpy(&u, values + i, 8);
            u = __builtin_bswap64(u);
            std::memcpy(values + i, &u, 8);
        }
    }
    return true;
}

// With win_ids at 0 no position passes the range check in row_view, so a released window yields an
// error instead of an address.
void clear_window(Result_File* r) {
    r->win_min_stride = r->win_ids = r->win_rows = r->win_stride = 0;
    r->win_id_stride = r->win_first_row = r->win_size = 0;
}

void clear_header(Result_File* r) {
    r->data_offset = r->n_rows = r->n_values = r->rec_len = 0;
    r->n_all_ids = r->n_ids = 0;
    r->file_size = 0;
}

} // namespace

void Release_Result_Block(Result_File* r) {
    if (!r) return;
    std::free(r->block);
    r->block = nullptr;
    clear_window(r);
}

// May be called repeatedly, since each pointer is cleared once it is freed. groups points into the
// allocation of ids and must not be freed separately.
int Close_Result_File(Result_File* r) {
    if (!r) return 0;
    Release_Result_Block(r);
    std::free(r->ids);
    r->ids = r->groups = nullptr;
    int result = 0;
    if (r->file) result = std::fclose(r->file);
    r->file = nullptr;
    clear_header(r);
    return result;
}

int Open_Result_File(const char* name, Result_File* record) {
    return Open_Result_File_With(name, nullptr, record);
}

// The record must be zeroed or hold an earlier file, because Close_Result_File frees whatever its
// pointers name. A missing file returns 1 and leaves the record untouched, so success alone does
// not prove that a file is open.
int Open_Result_File_With(const char* name, const Result_File_Options* options,
                          Result_File* r) {
    if (!name || !r) return 0;
    if (!options) options = &default_options;
    FILE* f = Fopen_Work(name, options->mode ? options->mode : "rb");
    if (!f) return 1; // a missing result file is no error here
    Close_Result_File(r);
    r->file = f;
    const auto fail = [r]() {
        Close_Result_File(r);
        return 0;
    };
    unsigned char h[kHeaderBytes];
    if (std::fread(h, 1, sizeof h, f) != sizeof h) return fail();
    const int32_t n_ids = le32(h), word2 = le32(h + 4), n_rows = le32(h + 8),
                  n_values = le32(h + 12), rec_len = le32(h + 16), data_offset = le32(h + 20);
    // rec_len counts doubles per record and may exceed rows times values: 10 rows of 6 values need
    // at least 60. As the product is not negative here, this also rejects a negative rec_len.
    if (n_ids < 0 || word2 < 0 || n_rows < 0 || n_values < 0 ||
        int64_t(rec_len) < int64_t(n_rows) * n_values)
        return fail();
    // The records must lie behind the identifier table and inside the file: an offset into
    // the table would read identifiers as values, a short file would end in a failed read
    // in the middle of a run.
    const int64_t table_end = kHeaderBytes + int64_t(n_ids) * 4;
    if (fseeko(f, 0, SEEK_END) != 0) return fail();
    const int64_t size = int64_t(ftello(f));
    // A file whose records hold no values (no records, or no points: the mesh generator and the
    // FE calculation write the header and the ids alone) has no values to reach, wherever its
    // offset points.
    if (int64_t(data_offset) < table_end ||
        (int64_t(n_ids) * rec_len > 0 && int64_t(data_offset) + int64_t(n_ids) * rec_len * 8 > size))
        return fail();
    if (!seek(f, kHeaderBytes)) return fail();
    const int extra = std::max(options->extra_count, 0);
    const int64_t all = int64_t(n_ids) + extra;
    if (all > INT32_MAX / 2) return fail();
    // At least one entry is requested, since calloc may return null for size zero and that would
    // look like a lack of memory.
    const size_t entries = size_t(std::max<int64_t>(all, 1));
    r->ids = static_cast<int32_t*>(std::calloc(2 * entries, sizeof(int32_t)));
    if (!r->ids) return fail();
    r->groups = r->ids + entries;
    std::vector<unsigned char> table(size_t(n_ids) * 4);
    if (n_ids > 0 && std::fread(table.data(), 4, size_t(n_ids), f) != size_t(n_ids))
        return fail();
    for (int32_t k = 0; k < n_ids; k++)
        r->ids[k] = le32(&table[size_t(k) * 4]);
    for (int k = 0; k < extra; k++)
        r->ids[n_ids + k] = options->extra_ids ? options->extra_ids[k] : 0;
    // The stored number carries the group in front of the last five digits: 300012 becomes group 3
    // and number 12. Extra numbers are split the same way.
    for (int64_t k = 0; k < all; k++) {
        r->groups[k] = r->ids[k] / 100000;
        r->ids[k] = r->ids[k] % 100000;
    }
    // The header fields are filled after the last check that can fail; until then they hold the
    // zeros set by Close_Result_File.
    r->n_ids = n_ids;
    r->n_all_ids = int32_t(all);
    r->n_rows = n_rows;
    r->n_values = n_values;
    r->rec_len = rec_len;
    r->data_offset = data_offset;
    r->file_size = size;
    return 1;
}

// Allocates a zeroed block without freeing an old one, so the caller releases that first. Rows are
// widened to min_stride if the file has fewer values: 6 values, min_stride 8, 10 rows and 3
// records give a row stride of 8, a record stride of 80 and 240 doubles. Extra numbers get space
// too, which stays zero as the file has no records for them.
int Prepare_Result_Window(int min_stride, int first_row, int rows, Result_File* r) {
    if (!r || min_stride < 0 || first_row < 0 || rows < 0 ||
        int64_t(first_row) + rows > r->n_rows)
        return 0;
    const int64_t stride = std::max<int64_t>(r->n_values, min_stride);
    const int64_t id_stride = int64_t(rows) * stride;
    const int64_t size = std::max({int64_t(r->n_all_ids) * id_stride, id_stride,
                                   int64_t(min_stride)});
    if (size > INT32_MAX) return 0;
    r->block = static_cast<double*>(std::calloc(size_t(std::max<int64_t>(size, 1)),
                                                sizeof(double)));
    if (!r->block) return 0;
    r->win_min_stride = min_stride;
    r->win_stride = int32_t(stride);
    r->win_id_stride = int32_t(id_stride);
    r->win_ids = r->n_all_ids;
    r->win_rows = rows;
    r->win_first_row = first_row;
    r->win_size = int32_t(size);
    return 1;
}

int Read_Result_Block(int min_stride, int first_row, int rows, Result_File* r,
                      Result_Row_Callback callback) {
    if (!r) return 0;
    Release_Result_Block(r);
    // Without an open file the call succeeds with no block; a later request for a row then reports
    // the error.
    if (!r->file) return 1;
    if (!Prepare_Result_Window(min_stride, first_row, rows, r)) return 0;
    const auto fail = [r]() {
        Release_Result_Block(r);
        return 0;
    };
    const int64_t nv = r->n_values, stride = r->win_stride;
    if (rows >= 1 && stride >= 1) {
        const int64_t record_bytes = int64_t(r->rec_len) * 8;
        const int64_t first = r->data_offset + int64_t(first_row) * nv * 8;
        // The record stride equals rec_len only if the window covers all rows and the records have
        // no tail, so a single read fills the block.
        if (stride == nv && r->win_id_stride == r->rec_len) {
            if (!seek(r->file, first) ||
                !read_doubles(r->file, r->block, size_t(r->n_ids) * size_t(rows) * size_t(nv)))
                return fail();
        } else if (stride == nv) {
            // Each record needs its own seek past the rows outside the window. With rec_len 600, 6
            // values and first_row 20, record 2 starts 960 + 9600 bytes after data_offset.
            for (int64_t k = 0; k < r->n_ids; k++)
                if (!seek(r->file, first + k * record_bytes) ||
                    !read_doubles(r->file, r->block + k * r->win_id_stride,
                                  size_t(rows) * size_t(nv)))
                    return fail();
        } else {
            // Padded rows: the window is read in one piece (all records at once when they lie
            // back to back, else one piece per record) and spread out from the back, so that no
            // row overwrites one not yet moved.
            const int64_t piece = int64_t(rows) * nv;
            const bool whole = record_bytes == piece * 8;
            if (whole && (!seek(r->file, first) ||
                          !read_doubles(r->file, r->block, size_t(r->n_ids) * size_t(piece))))
                return fail();
            // Example with 2 values, stride 3, 2 rows and 2 records: record 1 lies packed at 4 to
            // 7 and moves to 6 to 11, then record 0 spreads from 0 to 3 over 0 to 5.
            for (int64_t k = r->n_ids - 1; k >= 0; k--) {
                double* out = r->block + k * r->win_id_stride;
                const double* in = whole ? r->block + k * piece : out;
                if (!whole && (!seek(r->file, first + k * record_bytes) ||
                               !read_doubles(r->file, out, size_t(piece))))
                    return fail();
                for (int64_t row = rows - 1; row >= 0; row--) {
                    // Source and target can overlap, as when a row moves from 2 to 3 onto 3 to 4,
                    // hence memmove. The padding is cleared afterwards because it may still hold
                    // values of rows already moved.
                    std::memmove(out + row * stride, in + row * nv, size_t(nv) * sizeof(double));
                    std::fill(out + row * stride + nv, out + (row + 1) * stride, 0.0);
                }
            }
        }
    }
    // Runs over the records of the file, not the extra numbers, with record and row counted from 0
    // within the window. A callback returning 0 discards the whole block.
    if (callback)
        for (int k = 0; k < r->n_ids; k++)
            for (int row = 0; row < rows; row++)
                if (!callback(k, row, r->block + int64_t(k) * r->win_id_stride + row * stride))
                    return fail();
    return 1;
}

namespace {
// position counts from 1, while point counts from 0 at the first row of the window, not of the
// file. The number must match the identifier after its split, which catches a position belonging
// to another load case. No points at all is a success with an empty view.
int row_view(int number, int position, int point, int count, const Result_File* r, int points,
             int used, Value_Matrix* view) {
    if (!view) return 0;
    if (points < 1) {
        *view = Value_Matrix{};
        return 1;
    }
    const int index = position - 1;
    if (r && r->block && index >= 0 && index < r->win_ids && used >= 0 && used <= r->win_stride &&
        (!r->ids || r->ids[index] == number) && point >= 0 &&
        int64_t(point) + count <= std::max(r->win_rows, 1)) {
        *view = Value_Matrix{r->block + int64_t(index) * r->win_id_stride +
                                 int64_t(point) * r->win_stride,
                             count, used, r->win_stride};
        return 1;
    }
    return Report_Loadcase_Read_Error(number);
}
} // namespace

int Get_Loadcase_Row(int number, int position, const Result_File* r, int points, int used,
                     Value_Matrix* view) {
    return row_view(number, position, 0, points, r, points, used, view);
}

// Here points merely decides whether the view is empty; otherwise it has exactly one row.
int Get_Loadcase_Point_Row(int number, int position, int point, const Result_File* r,
                           int points, int used, Value_Matrix* view) {
    return row_view(number, position, point, 1, r, points, used, view);
}

// Returns 0 in both branches, so a caller can pass the result on as its own failure.
int Report_Loadcase_Read_Error(int number) {
    if (number >= 1)
        Write_Verification_Error(0, 3, "Fehler beim Lesen der Lastfallergebnisse (LF %d) !!!",
                                 number);
    else
        Write_Verification_Error(0, 3, "Fehler beim Lesen der Lastfallergebnisse !!!");
    return 0;
}
