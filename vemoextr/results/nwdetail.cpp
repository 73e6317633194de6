// Detail and control points of the selection file and their lookup by window position.
#include "vemoextr/results/nwdetail.h"

#include "qrnstream.h"
#include "txb.h"
#include "vemoextr/results/vemoextr.h"
#include "workfile.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace {

// Reads option records for selected points and nodes from a text file, resolves their numbers to
// indices of the point table and answers later look-ups by window position. Both readers first
// reset the shared tables, then reserve room for a block, start each record as a copy of a default
// and append it only if its number resolves to a marked row. The point table must therefore be
// filled before reading. Look-ups return pointers into the shared tables or to a default, so a
// later read can change or move what they point to.
Detail_Table points, nodes;
int sourcesWanted = 0;

// Words 1 to 17 start at 1 and the exceptions follow; word 18 and above stay 0 from the value
// initialisation. Points and nodes differ in words 7, 16 and 17.
Detail_Record make_default(bool node) {
    Detail_Record r{};
    r.w[0] = -1;
    for (int k = 1; k <= 17; ++k) r.w[k] = 1;
    r.w[7] = node ? 1 : 0;
    r.w[9] = 0;
    r.w[10] = 2;
    if (node) r.w[16] = r.w[17] = 0;
    return r;
}

Detail_Record pointDefault = make_default(false);
Detail_Record nodeDefault = make_default(true);

constexpr int kComment = 25;

// The comment texts of the records: a record's word 25 holds its text's place + 1 (0: none).
std::vector<char*> comments;

char* comment_of(const Detail_Record& r) {
    return r.w[kComment] > 0 ? comments[size_t(r.w[kComment] - 1)] : nullptr;
}

// Points of the table by their row number, for the nearest-point search.
struct Number_Index {
    const Point_Part* part = nullptr;
    long generation = -1;
    // Index is the row in the part; several rows may share one number.
    std::vector<std::pair<int, int>> by_number;  // (number, index) sorted
};
Number_Index pointIndex, nodeIndex;

const std::vector<std::pair<int, int>>& numbers_of(Number_Index& ix, const Point_Part& p) {
    // The index is rebuilt only for another part or a new generation, so a change of the rows has
    // to come with a new generation to be seen here.
    if (ix.part != &p || ix.generation != Point_Table().generation) {
        ix.part = &p;
        ix.generation = Point_Table().generation;
        ix.by_number.clear();
        for (int i = 0; i < p.count; ++i) {
            int r = p.number_index[i];
            // A row whose number index is out of range is left out and cannot be found by number.
            if (r >= 0 && r < p.number_count) ix.by_number.push_back({p.numbers[r], i});
        }
        // Rows were added in ascending order, so a stable sort keeps equal numbers in row order
        // and the searches meet the lowest row first.
        std::stable_sort(ix.by_number.begin(), ix.by_number.end(),
                         [](auto& a, auto& b) { return a.first < b.first; });
    }
    return ix.by_number;
}

bool marked(int i, const int* a, const int* b) {
    return (a && a[i] >= 0) || (b && b[i] >= 0);
}

int find_node(int number, const int* a, const int* b) {
    const Point_Part& p = Point_Table().nodes;
    auto& v = numbers_of(nodeIndex, p);
    // Row -1 sorts before every real row, so the search lands on the first entry of the number.
    auto it = std::lower_bound(v.begin(), v.end(), std::make_pair(number, -1));
    for (; it != v.end() && it->first == number; ++it)
        if (marked(it->second, a, b)) return it->second;
    return -1;
}

// Makes room for n records in total. On failure the old array and capacity stay valid.
bool grow(Detail_Table& t, int n) {
    if (n <= t.capacity) return true;
    void* p = std::realloc(t.records, size_t(n) * sizeof(Detail_Record));
    if (!p) return false;
    t.records = static_cast<Detail_Record*>(p);
    t.capacity = n;
    return true;
}

// Does no bounds check: the readers call grow for the whole block first.
void append(Detail_Table& t, const Detail_Record& r) { t.records[t.count++] = r; }

// %i also takes prefixed numbers: "0x10" reads as 16 and "010" as 8.
bool read_int(FILE* f, int* v) { return std::fscanf(f, " %i", v) == 1; }

// The option count (cut to 18) and the option words into words 1...; false on a count of 0 or a
// first word that cannot be read.
bool read_options(FILE* f, Detail_Record& r) {
    int n;
    if (!read_int(f, &n)) return false;
    // A count of 20 or -1 becomes 18. A count of 3 replaces words 1 to 3 and leaves words 4 to 18
    // as the default record had them.
    if (n > 18 || n < 0) n = 18;
    if (n == 0) return false;
    int words[18];
    int first;
    if (!read_int(f, &first)) return false;
    words[0] = first;
    if (n > 1) Read_Ints(f, words + 1, n - 1);
    for (int k = 0; k < n; ++k) r.w[1 + k] = words[k];
    Skip_Line(f);
    return true;
}

void reset(const Detail_Record* pd, const Detail_Record* nd) {
    // Control entries in the point table switch the flag on before any record is read; the readers
    // can only raise it further.
    sourcesWanted = Count_Control_Points() > 0 ? 1 : 0;
    Clear_Detail_Tables();
    // Without a new default the one from the previous read stays in force.
    if (pd) pointDefault = *pd;
    if (nd) nodeDefault = *nd;
}

} // namespace

Detail_Table& Detail_Point_Table(void) { return points; }
Detail_Table& Detail_Node_Table(void) { return nodes; }
Detail_Record& Detail_Point_Default(void) { return pointDefault; }
Detail_Record& Detail_Node_Default(void) { return nodeDefault; }
int& Detail_Point_Sources_Wanted(void) { return sourcesWanted; }

const char* Detail_Comment(const Detail_Record* r) { return r ? comment_of(*r) : nullptr; }

float Detail_Position(const Detail_Record* r) {
    float v = 0;
    // Word 23 holds the bits of a float, so they are copied rather than converted from an integer.
    if (r) std::memcpy(&v, &r->w[23], 4);
    return v;
}

// Two layouts are read. Without node_key, one section holds the node count and nodes, then the
// point count and points. With node_key, nodes and points have separate sections, each opening
// with a 0. A missing section counts as success; a value that cannot be read gives 0, and records
// appended up to then remain in the tables.
int Read_Detail_Points(FILE* f, const char* key, int coords, const Detail_Record* pd,
                       const char* node_key, int node_coords, const Detail_Record* nd) {
    reset(pd, nd);
    if (!f) return 0;
    const char* first_key = node_key ? node_key : key ? key : "DETAILPOINTS";
    if (!Seek_Line(f, first_key, 1)) {
        // With no section each point falls back to the default record, so its word 9 decides.
        if (pointDefault.w[9]) sourcesWanted = 1;
        return 1;
    }
    int n;
    if (!read_int(f, &n)) return 0;
    if (node_key) {
        if (n != 0 || !read_int(f, &n)) return 0;
    }
    if (n > 0 && !grow(nodes, nodes.count + n)) return 0;
    for (int k = 0; k < n; ++k) {
        Detail_Record r = nodeDefault;
        int number;
        if (!read_int(f, &number)) return 0;
        if (node_key)
            for (int c = 0; c < node_coords; ++c) {
                float x;
                // Node coordinates are only consumed to reach the options; nodes are found by
                // number alone.
                if (std::fscanf(f, " %f", &x) != 1) return 0;
            }
        if (!read_options(f, r)) return 0;
        r.w[0] = Find_Detail_Node_Index(number);
        if (r.w[0] >= 0) append(nodes, r);
    }
    if (node_key) {
        // Without a separate point section the reading ends after the nodes.
        if (!key || std::strcmp(key, node_key) == 0) return 1;
        if (!Seek_Line(f, key, 1)) return 1;
        int zero;
        if (!read_int(f, &zero) || zero != 0) return 0;
    }
    if (!read_int(f, &n)) return 0;
    if (n > 0 && !grow(points, points.count + n)) return 0;
    for (int k = 0; k < n; ++k) {
        Detail_Record r = pointDefault;
        int number;
        if (!read_int(f, &number)) return 0;
        float xyz[20] = {};
        for (int c = 0; c < coords; ++c) {
            float x;
            if (std::fscanf(f, " %f", &x) != 1) return 0;
            // Coordinates past the twentieth are read to keep the position in the text but not
            // stored.
            if (c < 20) xyz[c] = x;
        }
        if (!read_options(f, r)) return 0;
        r.w[0] = Find_Detail_Point_Index(number, xyz);
        // A number without a marked row is dropped without an error, so the table may end up with
        // fewer records than were reserved.
        if (r.w[0] < 0) continue;
        append(points, r);
        if (r.w[9]) sourcesWanted = 1;
    }
    return 1;
}

int Read_Detail_Points_Section(FILE* f, const char* key, const Detail_Record* pd,
                               const Detail_Record* nd) {
    return Read_Detail_Points(f, key, Hook_Table().Detail_Coord_Count, pd, nullptr, 0, nd);
}

// Reads blocks of kind, count and records until a kind below 1 ends the section. If point_kind and
// node_kind are equal, the block is taken as points.
int Read_Control_Points(FILE* f, const char* key, int point_kind, const Detail_Record* pd,
                        int node_kind, const Detail_Record* nd) {
    reset(pd, nd);
    if (!f) return 0;
    if (!Seek_Line(f, key ? key : "CONTROLPOINTS", 1)) {
        if (pointDefault.w[9]) sourcesWanted = 1;
        return 1;
    }
    int version;
    if (!read_int(f, &version) || version > 1) return 0;
    for (;;) {
        int kind, n;
        if (!read_int(f, &kind)) return 0;
        if (kind < 1) return 1;
        if (!read_int(f, &n)) return 0;
        if (n < 1) continue;
        bool is_point = kind == point_kind, is_node = kind == node_kind;
        // Records of another kind have no table but are still parsed in full, otherwise the next
        // block's kind would be read from the wrong place.
        Detail_Table* t = is_point ? &points : is_node ? &nodes : nullptr;
        if (t && !grow(*t, t->count + n)) return 0;
        for (int k = 0; k < n; ++k) {
            Detail_Record r = is_point ? pointDefault : nodeDefault;
            int v[4];
            for (int& x : v)
                if (!read_int(f, &x)) return 0;
            float pos;
            if (std::fscanf(f, " %f", &pos) != 1) return 0;
            char* text = Read_Text_Block(f);
            r.w[20] = v[0];
            // Any non-zero value sets its bit: 5 and 0 give 1, 0 and 7 give 2, both non-zero give
            // 3.
            r.w[21] = (v[1] ? 1 : 0) | (v[2] ? 2 : 0);
            r.w[22] = v[3];
            std::memcpy(&r.w[23], &pos, 4);
            // Keeps a record without text from taking over a comment place from the default.
            r.w[kComment] = 0;
            if (!read_options(f, r)) {
                std::free(text);
                return 0;
            }
            r.w[0] = is_point ? Find_Marked_Point_Index(v[0], &pos)
                   : is_node  ? Find_Marked_Node_Index(v[0])
                              : -1;
            // The text belongs to this loop until it is stored in comments, so each way out before
            // that has to free it.
            if (!t || r.w[0] < 0) {
                std::free(text);
                continue;
            }
            if (text) {
                comments.push_back(text);
                // The size after the push is the place plus 1: the first text gets 1, leaving 0
                // for no text.
                r.w[kComment] = int(comments.size());
            }
            r.w[19] = kind;
            append(*t, r);
            if (is_point && r.w[9]) sourcesWanted = 1;
        }
    }
}

// If an index was listed twice, the record read first wins.
static const Detail_Record* find_in(const Detail_Table& t, int index, const Detail_Record& d) {
    if (index >= 0)
        for (int k = 0; k < t.count; ++k)
            if (t.records[k].w[0] == index) return &t.records[k];
    return &d;
}

const Detail_Record* Find_Detail_Point(int window_point) {
    const Point_Part& p = Point_Table().points;
    if (window_point < 0 || window_point >= p.window_count) return &pointDefault;
    // Window positions count from the part's first row: with first 40, window point 3 is looked up
    // as index 43.
    return find_in(points, p.first + window_point, pointDefault);
}

const Detail_Record* Find_Detail_Node(int window_node) {
    const Point_Part& p = Point_Table().nodes;
    if (window_node < 0 || window_node >= p.window_count) return &nodeDefault;
    return find_in(nodes, p.first + window_node, nodeDefault);
}

// Frees the texts and sets the counts to 0 but keeps the record arrays and their capacity for the
// next read. Pointers from Detail_Comment end here.
void Clear_Detail_Tables(void) {
    for (char* c : comments) std::free(c);
    comments.clear();
    points.count = 0;
    nodes.count = 0;
}

int Count_Control_Points(void) { return Point_Table().points.control_entries; }
int Count_Control_Nodes(void) { return Point_Table().nodes.control_entries; }

// Among the marked rows with this number, takes the one with the smallest squared distance; -1 if
// there is none.
int Find_Nearest_Point(int number, const float* coordinates, const int* a, const int* b) {
    const Point_Part& p = Point_Table().points;
    auto& v = numbers_of(pointIndex, p);
    int n = Hook_Table().Detail_Coord_Count;
    auto it = std::lower_bound(v.begin(), v.end(), std::make_pair(number, -1));
    int best = -1;
    long double bound = 1e30L;
    for (; it != v.end() && it->first == number; ++it) {
        int i = it->second;
        if (!marked(i, a, b)) continue;
        // Without coordinates to compare, the first marked row is the answer.
        if (n < 1 || !coordinates || !p.values) return i;
        long double d = 0;
        for (int c = 0; c < n && c < p.value_count; ++c) {
            long double x = p.values[size_t(i) * size_t(p.value_count) + size_t(c)] - coordinates[c];
            // Differences of 3 and 4 give 25; no root is needed to compare.
            d += x * x;
        }
        // The strict comparison keeps the lower row when two are equally near.
        if (d < bound) {
            bound = d;
            best = i;
        }
    }
    return best;
}

int Find_Detail_Point_Index(int number, const float* c) {
    return Find_Nearest_Point(number, c, Point_Table().points.detail_id, nullptr);
}
int Find_Control_Point_Index(int number, const float* c) {
    return Find_Nearest_Point(number, c, Point_Table().points.control_id, nullptr);
}
// Control records may refer to rows marked in either list, while detail records accept only detail
// marks.
int Find_Marked_Point_Index(int number, const float* c) {
    const Point_Part& p = Point_Table().points;
    return Find_Nearest_Point(number, c, p.detail_id, p.control_id);
}
int Find_Detail_Node_Index(int number) {
    return find_node(number, Point_Table().nodes.detail_id, nullptr);
}
int Find_Control_Node_Index(int number) {
    return find_node(number, Point_Table().nodes.control_id, nullptr);
}
int Find_Marked_Node_Index(int number) {
    const Point_Part& p = Point_Table().nodes;
    return find_node(number, p.detail_id, p.control_id);
}
