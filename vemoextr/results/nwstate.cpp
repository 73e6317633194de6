// Point state buffer.
#include "vemoextr/results/nwstate.h"

#include "vemoextr/results/vemoextr.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

namespace {

struct Point_State_Buffer {
    int rows = 0;
    int width = 0;
    int state = 0;  // 0 not set up, 1 set up, -1 the values could not be allocated
    std::vector<double> values;
    std::vector<int> groups;
};

Point_State_Buffer buffer;

// The values, created on first use and filled with 0; false when they cannot be had.
bool Ensure_Values() {
    if (buffer.state != 1) return false;
    if (!buffer.values.empty() || size_t(buffer.rows) * size_t(buffer.width) == 0) return true;
    try {
        buffer.values.assign(size_t(buffer.rows) * size_t(buffer.width), 0.0);
    } catch (const std::bad_alloc&) {
        buffer.state = -1;
        return false;
    }
    return true;
}

// Group index per row: walking the window's points, a marked point opens a group when none is
// open and closes the open one; a point belongs to the last group opened.
void Build_Groups() {
    buffer.groups.assign(size_t(std::max(buffer.rows, 0)), -1);
    const Point_Part& p = Point_Table().points;
    if (!p.stored) return;
    int group = -1;
    bool open = false;
    for (int i = 0; i < p.window_count; ++i) {
        const int g = p.first + i;
        if (g < 0 || g >= p.count) break;
        if (p.stored[g] < 0) {
            if (!open) ++group;
            open = !open;
        }
        if (g < buffer.rows) buffer.groups[size_t(g)] = group;
    }
}

long Row_Of(int point) { return long(Point_Table().points.first) + point; }

} // namespace

int Alloc_Point_State(int rows, int width) {
    if (buffer.state != 0) return 1;
    buffer.rows = std::max(rows, 0);
    buffer.width = std::max(width, 0);
    buffer.values.clear();
    Build_Groups();
    buffer.state = 1;
    return 1;
}

int Get_Point_State(int point, double* out, int count) {
    if (!out || !Ensure_Values()) return 0;
    const long row = Row_Of(point);
    int n = 0;
    if (row >= 0 && row < buffer.rows && buffer.width > 0 && count > 0) {
        n = std::min(buffer.width, count);
        std::copy_n(buffer.values.data() + size_t(row) * size_t(buffer.width), n, out);
    }
    for (int i = std::max(n, 0); i < count; ++i) out[i] = 0.0;
    return 1;
}

int Get_Point_State_By_Ref(const int& point, double* out, const int& count) {
    return Get_Point_State(point, out, count);
}

int Raise_Point_State(int point, const double* values, int count) {
    if (!values || !Ensure_Values()) return 0;
    const long row = Row_Of(point);
    if (row < 0 || row >= buffer.rows || buffer.width < 1) return 1;
    double* v = buffer.values.data() + size_t(row) * size_t(buffer.width);
    for (int i = 0; i < std::min(buffer.width, count); ++i) v[i] = std::max(v[i], values[i]);
    return 1;
}

void Free_Point_State(void) {
    buffer.values = {};
    buffer.groups = {};
    buffer.rows = buffer.width = 0;
    buffer.state = 0;
}

void Discard_Point_State_Values(void) {
    buffer.values = {};
    if (buffer.state == -1) buffer.state = 1;
}

int Write_Point_State(FILE* file) {
    if (!file) return 0;
    const bool has = buffer.state == 1 && !buffer.values.empty();
    const int count = has ? buffer.rows * buffer.width : 0;
    if (std::fprintf(file, "%d %d %d %d\n", buffer.width, buffer.rows, buffer.state, count) < 0)
        return 0;
    if (count < 1) return 1;
    for (int r = 0; r < buffer.rows; ++r) {
        const double* v = buffer.values.data() + size_t(r) * size_t(buffer.width);
        for (int i = 0; i < buffer.width; ++i)
            if (std::fprintf(file, " %.6e", v[i]) < 0) return 0;
        if (std::fputc('\n', file) == EOF) return 0;
    }
    return 1;
}

int Read_Point_State(FILE* file) {
    int w, r, s, n;
    if (!file || std::fscanf(file, " %d%d%d%d", &w, &r, &s, &n) != 4) return 0;
    if (s < 1) return 0;
    if (n < 1) return 1;
    if (w < 0 || !Ensure_Values()) return 0;
    if (buffer.values.empty()) return 1;
    std::vector<double> row(static_cast<size_t>(w));
    for (int i = 0; i < std::min(buffer.rows, r); ++i) {
        for (int j = 0; j < w; ++j)
            if (std::fscanf(file, " %lf", &row[size_t(j)]) != 1 || !std::isfinite(row[size_t(j)]))
                return 0;
        double* v = buffer.values.data() + size_t(i) * size_t(buffer.width);
        for (int j = 0; j < std::min(w, buffer.width); ++j) v[j] = std::max(v[j], row[size_t(j)]);
    }
    return 1;
}

Point_State_Snapshot* Snapshot_Point_State(void) {
    auto* s = new Point_State_Snapshot{buffer.width, buffer.rows, buffer.state, 0, nullptr};
    if (buffer.state == 1 && !buffer.values.empty()) {
        s->count = buffer.rows * buffer.width;
        s->values = new double[size_t(s->count)];
        std::copy(buffer.values.begin(), buffer.values.end(), s->values);
    }
    return s;
}

int Merge_Point_State_Snapshot(const Point_State_Snapshot* record) {
    if (!record || record->state < 1) return 0;
    if (record->count < 1 || !record->values) return 1;
    if (!Ensure_Values()) return 0;
    if (buffer.values.empty()) return 1;
    const int w = std::min(buffer.width, record->width);
    for (int r = 0; r < std::min(record->rows, buffer.rows); ++r) {
        double* v = buffer.values.data() + size_t(r) * size_t(buffer.width);
        const double* s = record->values + size_t(r) * size_t(record->width);
        for (int j = 0; j < w; ++j) v[j] = std::max(v[j], s[j]);
    }
    return 1;
}

void Free_Point_State_Snapshot(Point_State_Snapshot* record) {
    if (!record) return;
    delete[] record->values;
    delete record;
}

int Get_Group_States(int group, double* out, int width, int max_rows, int* copied) {
    if (copied) *copied = 0;
    if (group < 0 || !out || buffer.groups.empty() || !Ensure_Values() || buffer.values.empty())
        return 0;
    int rows = 0, done = 0;
    const int w = std::min(buffer.width, width);
    for (int r = 0; r < buffer.rows; ++r) {
        const int g = buffer.groups[size_t(r)];
        if (g > group) break;
        if (g != group) continue;
        if (done < max_rows) {
            double* o = out + size_t(done) * size_t(width);
            std::copy_n(buffer.values.data() + size_t(r) * size_t(buffer.width), std::max(w, 0), o);
            for (int j = std::max(w, 0); j < width; ++j) o[j] = 0.0;
            ++done;
        }
        ++rows;
    }
    if (copied) *copied = done;
    return rows;
}

int Get_Group_States_By_Ref(const int& group, double* out, const int& width, const int& max_rows,
                            int* copied) {
    return Get_Group_States(group, out, width, max_rows, copied);
}
