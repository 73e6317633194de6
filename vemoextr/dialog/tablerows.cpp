// Tables of records in view areas.
#include "vemoextr/dialog/tablerows.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

#include "vemoextr/grades/regsheet.h"
#include "vemoextr/dialog/sheetwidgets.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemoextr/dialog/viewloop.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"
#include "vemogrft/widgets.h"

namespace {

struct Row {
    std::vector<unsigned char> data;
    Row* prev = nullptr;
    Row* next = nullptr;
};

struct Option {
    int on = 0, dx = 0, dy = 0;
};

struct Table {
    int in_use = 0;
    int view_area = -1;
    int reserved = 0;
    int row_count = 0;
    int row_size = 0;
    int top = 0, left = 0, right = 0;
    int row_height = 0;
    int append_request = 0;
    int row_limit = 0;
    Option del, dup, app, numbers;
    int delete_request = 0, duplicate_request = 0; // row number from 1, 0 for none
    TableRowFct row_callback = nullptr;
    TableColumn* first_column = nullptr;
    TableColumn* last_column = nullptr;
    int column_request = 0; // column number from 1, 0 for none
    std::vector<unsigned char> template_row;
    bool has_template = false;
    Row* first = nullptr;
    Row* last = nullptr;
    Row* cursor = nullptr;
};

Table tables[TABLE_COUNT];
bool slots_ready = false;
int current_table = -1;
TableColumn* current_column = nullptr;

// Colour sets.
std::vector<int> set_a, set_b, set_c, set_d, set_e;

// Fill sheet: remembered centre and the values kept from one fill to the next.
bool fill_centre_known = false;
int fill_cx = 0, fill_cy = 0;

Table* Get(int t) {
    if (t < 0 || t >= TABLE_COUNT || !tables[t].in_use) return nullptr;
    return &tables[t];
}

// One-bit pictures of the table buttons, made from a few strokes.
struct Picture {
    int w, h, bpr;
    std::vector<unsigned char> bits;
    MaskImage image;
    Picture(int width, int height, bool (*inked)(int x, int y))
        : w(width), h(height), bpr((width + 7) / 8), bits(size_t(bpr) * height, 0) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (inked(x, y)) bits[size_t(y) * bpr + x / 8] |= uint8_t(0x80 >> (x % 8));
        image = MaskImage{w, h, bpr, bits.data()};
    }
};

// Delete: a cross.
bool Delete_Bits(int x, int y) {
    return y >= 2 && y <= 13 && x >= 1 && x <= 12 && (std::abs((x - 1) - (y - 2)) <= 1 || std::abs((x - 1) - (13 - y)) <= 1);
}
// Duplicate: two overlapping sheets.
bool Duplicate_Bits(int x, int y) {
    auto frame = [](int x, int y, int x0, int y0, int x1, int y1) {
        return (x == x0 || x == x1) && y >= y0 && y <= y1 ? true : (y == y0 || y == y1) && x >= x0 && x <= x1;
    };
    return frame(x, y, 1, 1, 10, 10) || frame(x, y, 6, 5, 16, 14);
}
// Append: a plus beside a row.
bool Append_Bits(int x, int y) {
    bool plus = (x >= 2 && x <= 12 && (y == 7 || y == 8)) || ((x == 7 || x == 6) && y >= 3 && y <= 12);
    bool row = (y == 4 || y == 11) && x >= 16 && x <= 33 ? true : (x == 16 || x == 33) && y >= 4 && y <= 11;
    return plus || row;
}
// Column button: a small menu triangle.
bool Column_Bits(int x, int y) {
    bool frame = y == 0 || y == 15 || x == 0 || x == 27;
    bool tri = y >= 6 && y <= 10 && std::abs(x - 14) <= 10 - y;
    return frame || tri;
}

const Picture& Delete_Picture() {
    static const Picture p(14, 16, Delete_Bits);
    return p;
}
const Picture& Duplicate_Picture() {
    static const Picture p(18, 16, Duplicate_Bits);
    return p;
}
const Picture& Append_Picture() {
    static const Picture p(35, 16, Append_Bits);
    return p;
}
const Picture& Column_Picture() {
    static const Picture p(28, 16, Column_Bits);
    return p;
}

Row* New_Row(const void* data, int size) {
    Row* r = new (std::nothrow) Row;
    if (!r) return nullptr;
    try {
        r->data.assign(size_t(std::max(0, size)), 0);
    } catch (const std::bad_alloc&) {
        delete r;
        return nullptr;
    }
    if (data && size > 0) std::memcpy(r->data.data(), data, size_t(size));
    return r;
}

void Link_After(Table& t, Row* after, Row* r) {
    r->prev = after;
    r->next = after ? after->next : t.first;
    if (r->next)
        r->next->prev = r;
    else
        t.last = r;
    if (after)
        after->next = r;
    else
        t.first = r;
    ++t.row_count;
}

void Unlink(Table& t, Row* r) {
    if (r->prev)
        r->prev->next = r->next;
    else
        t.first = r->next;
    if (r->next)
        r->next->prev = r->prev;
    else
        t.last = r->prev;
    if (t.cursor == r) t.cursor = nullptr;
    delete r;
    --t.row_count;
}

Row* Row_At(Table& t, int number) {
    Row* r = t.first;
    for (int i = 1; r && i < number; ++i) r = r->next;
    return number >= 1 ? r : nullptr;
}

double* Value_Of(Row* r, const TableColumn* c) {
    if (!r || !c || c->offset < 0 || size_t(c->offset) + sizeof(double) > r->data.size())
        return nullptr;
    return reinterpret_cast<double*>(r->data.data() + c->offset);
}

void Prepare(std::vector<int>& set, std::initializer_list<int> rgb, bool rgb_values) {
    set.clear();
    const int* v = rgb.begin();
    for (size_t i = 0; i + 2 < rgb.size(); i += 3)
        set.push_back(rgb_values ? Nearest_RGB_Color(v[i], v[i + 1], v[i + 2])
                                 : Nearest_Color_Index(v[i], v[i + 1], v[i + 2]));
}

// The mouse in the content coordinates of a view area.
bool Mouse_In_Content(int area, int* x, int* y) {
    int ox = 0, oy = 0;
    if (!View_Area_Content_Origin(area, &ox, &oy)) return false;
    *x = M_XPOS - ox;
    *y = M_YPOS - oy;
    return true;
}

bool Within_Table(const Table& t, int x, int y) {
    int top = t.top - 6;
    for (const TableColumn* c = t.first_column; c; c = c->next) top = std::min(top, c->y - 8);
    int bottom = t.top + t.row_count * t.row_height;
    if (t.app.on && (t.row_limit <= 0 || t.row_count < t.row_limit)) bottom += t.row_height;
    return x >= t.left && x <= t.right && y >= top && y <= bottom;
}

void Wait_Release() {
    while (M_LEFT) {
        if (!Get_Mouse_Event()) {
            if (plat::Input_Exhausted()) break;
            QRNMessage m;
            InitQRNMessage(&m, 50);
            GetQRNMessage(QRN_EV_LEFT_UP | QRN_EV_MOUSE_MOVE | QRN_EV_TIMEOUT, &m);
        }
    }
}

int Sort_Up(int, int) {
    Sort_Table_Column_Ascending();
    return 1;
}
int Sort_Down(int, int) {
    Sort_Table_Column_Descending();
    return 1;
}
int Sort_Menu(int, int) {
    QRNMenuEntry e[2] = {{"aufsteigend", 0, 0, "up", 0, Sort_Up},
                         {"absteigend", 0, 0, "down", 0, Sort_Down}};
    QRNMenu m = {2, 0, 0, 0, 0, e};
    return Menue_Manager(&m);
}
int Fill_Menu(int, int) {
    Fill_Table_Column();
    return 1;
}

bool sort_allocation_fails = false;

// The exchange sort of the rows by the current column: for each row A, every later row B with a
// value strictly beyond A's is exchanged with A, and A's value becomes B's. The exchanges run on
// an index array; the rows' bytes then move along the cycles of the resulting order, each row
// once, through one scratch row. The row records keep their places and their blocks.
void Sort(bool ascending) {
    Table* t = Get(current_table);
    if (!t || !current_column || !t->first || !Value_Of(t->first, current_column)) return;
    const bool fail = sort_allocation_fails;
    sort_allocation_fails = false;
    std::vector<Row*> rows;
    std::vector<double> values;
    std::vector<int> order;
    std::vector<unsigned char> scratch;
    std::vector<char> placed;
    try {
        if (fail) throw std::bad_alloc();
        for (Row* r = t->first; r; r = r->next) rows.push_back(r);
        values.resize(rows.size());
        order.resize(rows.size());
        placed.assign(rows.size(), 0);
        scratch.resize(size_t(t->row_size));
    } catch (const std::bad_alloc&) {
        return;
    }
    const int n = int(rows.size());
    for (int i = 0; i < n; ++i) {
        values[size_t(i)] = *Value_Of(rows[size_t(i)], current_column);
        order[size_t(i)] = i;
    }
    // A comparison with a value that is not a number is false both ways.
    for (int i = 0; i < n; ++i) {
        double a = values[size_t(i)];
        for (int j = i + 1; j < n; ++j) {
            const double b = values[size_t(j)];
            if (ascending ? b < a : b > a) {
                std::swap(values[size_t(i)], values[size_t(j)]);
                std::swap(order[size_t(i)], order[size_t(j)]);
                a = b;
            }
        }
    }
    // Row i takes the bytes that row order[i] held.
    const size_t size = size_t(t->row_size);
    for (int i = 0; i < n; ++i) {
        if (placed[size_t(i)] || order[size_t(i)] == i) continue;
        std::memcpy(scratch.data(), rows[size_t(i)]->data.data(), size);
        int j = i;
        while (order[size_t(j)] != i) {
            std::memcpy(rows[size_t(j)]->data.data(), rows[size_t(order[size_t(j)])]->data.data(), size);
            placed[size_t(j)] = 1;
            j = order[size_t(j)];
        }
        std::memcpy(rows[size_t(j)]->data.data(), scratch.data(), size);
        placed[size_t(j)] = 1;
    }
}

// After an edit that the user ended with Up or Down, the neighbouring row's field is taken
// as the next click: the mouse moves one row, or near the area's edge the area scrolls one
// row and the mouse stays. Answers false for every other ending.
bool Move_To_Neighbour_Row(const Table& t) {
    const int key = Last_Edit_Key();
    if (key != 328 && key != 336) return false;
    const int n = t.view_area;
    int top = 0, height = 0, sx = 0, sy = 0, content_h = 0;
    Get_View_Area_Origin(n, nullptr, &top);
    Get_View_Area_Size(n, nullptr, &height);
    Inquire_View_Area(n, &sx, &sy);
    Get_View_Area_Content_Size(n, nullptr, &content_h);
    int x = M_XPOS, y = M_YPOS;
    int dy = 0;
    if (key == 328) {
        y -= t.row_height;
        if (y - top < 9 && sy > 0) dy = -t.row_height;
    } else {
        y += t.row_height;
        // Only while there is more to see below; at the end the mouse moves on and finds no
        // field, which ends the table's loop.
        if (top + height - y < 10 && sy < content_h - height) dy = t.row_height;
    }
    if (dy) Scroll_View_Area_By(n, nullptr, &dy); // answers the part it could scroll
    if (dy) {
        Activate_View_Area(n);
        y = M_YPOS;
    }
    Clear_Last_Edit_Key();
    plat::Input_Hold_Left(x, y);
    return true;
}

} // namespace

extern "C" {

int Create_Table(int view_area, int top, int left, int right, int row_height, int row_size,
                 TableRowFct row_callback) {
    if (!slots_ready) {
        for (Table& t : tables) t.in_use = 0;
        Init_Table_Colours_A();
        Init_Table_Colours_B();
        Init_Table_Colours_C();
        Init_Table_Colours_D();
        Init_Table_Colours_E();
        slots_ready = true;
    }
    for (int i = 0; i < TABLE_COUNT; ++i) {
        if (tables[i].in_use) continue;
        Table& t = tables[i];
        t = Table{};
        t.in_use = 1;
        t.view_area = view_area;
        t.top = top, t.left = left, t.right = right;
        t.row_height = row_height;
        t.row_size = row_size;
        t.row_callback = row_callback;
        return i;
    }
    return -1;
}

void Move_Table(int table, int top, int left) {
    Table* t = Get(table);
    if (!t) return;
    int dy = top - t->top, dx = left - t->left;
    t->top = top, t->left = left, t->right += dx;
    for (TableColumn* c = t->first_column; c; c = c->next) c->x += dx, c->y += dy;
}

void Set_Table_Option(int table, int kind, int dx, int dy) {
    Table* t = Get(table);
    if (!t) return;
    Option* o = kind == 1 ? &t->del : kind == 2 ? &t->dup : kind == 3 ? &t->app : kind == 4 ? &t->numbers : nullptr;
    if (o) *o = Option{1, dx, dy};
}

void Set_Table_Row_Limit(int table, int limit) {
    if (Table* t = Get(table)) t->row_limit = limit;
}

void Set_Table_Template_Row(int table, const void* row) {
    Table* t = Get(table);
    if (!t || !row) return;
    try {
        std::vector<unsigned char> copy(size_t(std::max(0, t->row_size)));
        if (t->row_size > 0) std::memcpy(copy.data(), row, size_t(t->row_size));
        t->template_row.swap(copy);
        t->has_template = true;
    } catch (const std::bad_alloc&) {
    }
}

TableColumn* Add_Table_Column(int table, int x, int y, int third, int flags, const char* format,
                              int offset) {
    Table* t = Get(table);
    if (!t) return nullptr;
    TableColumn* c = new (std::nothrow) TableColumn{};
    if (!c) return nullptr;
    std::snprintf(c->format, sizeof c->format, "%s", format ? format : "%14.8f");
    c->x = x, c->y = y, c->third = third, c->offset = offset;
    c->sortable = flags & 1 ? 1 : 0;
    c->fillable = flags & 2 ? 1 : 0;
    c->next = nullptr;
    if (t->last_column)
        t->last_column->next = c;
    else
        t->first_column = c;
    t->last_column = c;
    return c;
}

void Append_Table_Row(int table, const void* row) {
    Table* t = Get(table);
    if (!t) return;
    if (Row* r = New_Row(row, t->row_size)) Link_After(*t, t->last, r);
}

void Clear_Table_Rows(int table) {
    Table* t = Get(table);
    if (!t) return;
    while (t->first) Unlink(*t, t->first);
}

void* First_Table_Row(int table) {
    Table* t = Get(table);
    if (!t) return nullptr;
    t->cursor = t->first;
    return t->cursor ? t->cursor->data.data() : nullptr;
}

void* Next_Table_Row(int table) {
    Table* t = Get(table);
    if (!t || !t->cursor) return nullptr;
    t->cursor = t->cursor->next;
    return t->cursor ? t->cursor->data.data() : nullptr;
}

int Table_Row_Count(int table) {
    Table* t = Get(table);
    return t ? t->row_count : 0;
}

int Table_Row_Number(int table, const void* row) {
    Table* t = Get(table);
    if (!t || !row) return 0;
    int k = 1;
    for (Row* r = t->first; r; r = r->next, ++k)
        if (r->data.data() == row) return k;
    return 0;
}

int Table_View_Area(int table) {
    const Table* t = Get(table);
    return t ? t->view_area : -1;
}

int Table_Row_Size(int table) {
    const Table* t = Get(table);
    return t ? t->row_size : 0;
}

namespace {
Row* Row_Of(Table& t, const void* data) {
    for (Row* r = t.first; r; r = r->next)
        if (r->data.data() == data) return r;
    return nullptr;
}
} // namespace

void* Insert_Table_Row(int table, void* after) {
    Table* t = Get(table);
    if (!t) return nullptr;
    Row* at = after ? Row_Of(*t, after) : nullptr;
    if (after && !at) return nullptr;
    Row* r = New_Row(nullptr, t->row_size);
    if (!r) return nullptr;
    Link_After(*t, at, r);
    return r->data.data();
}

void Remove_Table_Row(int table, void* row) {
    Table* t = Get(table);
    if (!t || !row) return;
    if (Row* r = Row_Of(*t, row)) Unlink(*t, r);
}

void Add_Table_Items(int table) {
    Table* t = Get(table);
    if (!t) return;
    const int n = t->view_area;
    const int band = Nearest_RGB_Color(232, 232, 232), black = Nearest_RGB_Color(0, 0, 0);
    const bool limit_reached = t->row_limit > 0 && t->row_count >= t->row_limit;
    int y = t->top, k = 1;
    for (Row* r = t->first; r; r = r->next, ++k) {
        Add_Rectangle_to_View_Area(n, t->left, k == 1 ? y - 6 : y, t->right, y + t->row_height, band);
        if (t->row_callback) t->row_callback(1, n, t->left, y, r->data.data());
        if (t->del.on) {
            int bx = t->left + t->del.dx, by = y + t->del.dy;
            Add_Image_to_View_Area(n, bx, by, &Delete_Picture().image, black);
            Add_Click_Area_to_View_Area(n, bx, by, bx + 13, by + 15, k, &t->delete_request);
            Set_Last_Click_Area_Cursor(n, 18);
            Set_Last_Click_Area_Hint(n, "Zeile l\x94schen", 266246, black, 0); // Zeile löschen
        }
        if (t->dup.on) {
            int bx = t->left + t->dup.dx, by = y + t->dup.dy;
            if (limit_reached) {
                Add_Image_to_View_Area(n, bx, by, &Duplicate_Picture().image,
                                       Nearest_RGB_Color(176, 176, 176));
            } else {
                Add_Image_to_View_Area(n, bx, by, &Duplicate_Picture().image, black);
                Add_Click_Area_to_View_Area(n, bx, by, bx + 17, by + 15, k, &t->duplicate_request);
                Set_Last_Click_Area_Cursor(n, 18);
                Set_Last_Click_Area_Hint(n, "Zeile duplizieren", 266246, black, 0);
            }
        }
        if (t->numbers.on) {
            char text[16];
            std::snprintf(text, sizeof text, "%d:", k);
            Add_Text_to_View_Area(n, t->left + t->numbers.dx, y + t->numbers.dy, text, 4096,
                                  Nearest_RGB_Color(130, 130, 130), 1);
        }
        y += t->row_height;
    }
    if (t->app.on && !limit_reached) {
        Add_Rectangle_to_View_Area(n, t->left, y, t->right, y + t->row_height - 5, band);
        int bx = t->left + t->app.dx, by = y + t->app.dy;
        Add_Image_to_View_Area(n, bx, by, &Append_Picture().image, black);
        Add_Click_Area_to_View_Area(n, bx, by, bx + 34, by + 15, 1, &t->append_request);
        Set_Last_Click_Area_Cursor(n, 18);
        Set_Last_Click_Area_Hint(n, "neue Zeile anf\x81gen", 266246, black, 0); // neue Zeile anfügen
    }
    k = 1;
    for (TableColumn* c = t->first_column; c; c = c->next, ++k) {
        int bx = c->x - 14, by = c->y - 8;
        Add_Image_to_View_Area(n, bx, by, &Column_Picture().image, black);
        Add_Click_Area_to_View_Area(n, bx, by, bx + 27, by + 15, k, &t->column_request);
        Set_Last_Click_Area_Cursor(n, 18);
    }
}

int Handle_Table_Click(int table) {
    Table* t = Get(table);
    if (!t) return 0;
    const int n = t->view_area;
    if (!M_LEFT) {
        Activate_View_Area(n);
        if (!M_LEFT) return 0;
    }
    for (bool first = true;; first = false) {
        t->delete_request = t->duplicate_request = t->append_request = t->column_request = 0;
        int mx = 0, my = 0;
        if (!Mouse_In_Content(n, &mx, &my) || !Within_Table(*t, mx, my)) {
            if (first) return 0;
            Wait_Release();
            return 1;
        }
        Clear_Last_Edit_Key();
        const int reported = Run_View_Area(n);
        if (t->delete_request) {
            Row* r = Row_At(*t, t->delete_request);
            t->delete_request = 0;
            if (r) {
                Unlink(*t, r);
                return 2;
            }
        }
        if (t->duplicate_request) {
            Row* r = Row_At(*t, t->duplicate_request);
            t->duplicate_request = 0;
            if (r) {
                Row* copy = New_Row(r->data.data(), t->row_size);
                if (!copy) return 1;
                Link_After(*t, r, copy);
                return 2;
            }
        }
        if (t->append_request) {
            t->append_request = 0;
            Row* r = New_Row(t->has_template ? t->template_row.data() : nullptr, t->row_size);
            if (!r) return 1;
            Link_After(*t, t->last, r);
            return 2;
        }
        if (t->column_request) {
            TableColumn* c = t->first_column;
            for (int k = 1; c && k < t->column_request; ++k) c = c->next;
            t->column_request = 0;
            if (c) {
                current_table = table;
                current_column = c;
                QRNMenuEntry e[2] = {
                    {"Spalte sortieren", 0, 0, "sort", c->sortable ? 0 : 1, Sort_Menu},
                    {"Spalte belegen", 0, 0, "fill", c->fillable ? 0 : 1, Fill_Menu}};
                QRNMenu m = {2, 0, 0, 0, 0, e};
                Menue_Manager(&m);
                Activate_View_Area(n);
            }
            return 1;
        }
        if (!reported || !Move_To_Neighbour_Row(*t)) break;
    }
    Wait_Release();
    return 1;
}

void Set_Current_Table_Column(int table, TableColumn* column) {
    current_table = table;
    current_column = column;
}

void Sort_Table_Column_Ascending(void) {
    Sort(true);
}

void Sort_Table_Column_Descending(void) {
    Sort(false);
}

void Fail_Next_Table_Sort_Allocation(void) {
    sort_allocation_fails = true;
}

void Fill_Table_Column_Values(int mode, int first, int last, double start, double increment) {
    Table* t = Get(current_table);
    if (!t || !current_column) return;
    int number = 1, k = 0;
    for (Row* r = t->first; r; r = r->next, ++number) {
        if (mode == 2 && number < first) continue;
        if (mode == 2 && number > last) break;
        if (double* v = Value_Of(r, current_column)) *v = start + k * increment;
        ++k;
    }
}

void Fill_Table_Column(void) {
    Table* t = Get(current_table);
    if (!t || !current_column) return;
    if (!fill_centre_known) {
        fill_cx = NPIXEL_X / 2, fill_cy = NPIXEL_Y / 2;
        fill_centre_known = true;
    }
    int x0 = fill_cx - 163, y0 = fill_cy - 119, x1 = x0 + 325, y1 = y0 + 237;
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    if (!Define_Prop_Sheet(x0, y0, x1, y1, 1, 0, "Tabellenspalte belegen", 3, 1)) return;
    Set_Windows_Break_Button(1);
    // The items stand in a view area over the sheet's middle band; (ax, ay) is its corner.
    const int ax = 4, ay = 34;
    Add_Escape_Area_to_PS(x0 + ax, y0 + ay, x1 - 4, y0 + 203, 1, 2000);
    int area = Init_View_Area(x0 + ax, y0 + ay, x1 - 4, y0 + 203, 0, 0);
    int mode = 1, rows_active = 0;
    double first = 1, last = 1000, start = 1, increment = 0;
    const int black = Nearest_RGB_Color(0, 0, 0);
    auto build = [&]() {
        Clear_View_Area(area);
        auto text = [&](int x, int y, const char* s, int font) {
            Add_Text_to_View_Area(area, x - ax, y - ay, s, font, black, 0);
        };
        text(21, 60, "anwenden auf", 4096);
        text(21, 104, "erste Zeile", 4096);
        text(168, 104, "letzte Zeile", 4096);
        text(21, 141, "Startwert", 4096);
        text(22, 153, "(f\x81r erste Zeile)", 4098); // (für erste Zeile)
        text(21, 173, "Inkrement", 4096);
        text(22, 185, "(Zuwachs f\x81r jede weitere Zeile)", 4098); // (Zuwachs für jede weitere Zeile)
        Add_Alternativ_Text_to_View_Area(area, 128 - ax, 61 - ay, "gesamte Spalte", 4096, black, 1, &mode, nullptr);
        Add_Alternativ_Text_to_View_Area(area, 128 - ax, 78 - ay, "Zeilenausschnitt", 4096, black, 2, &mode, nullptr);
        Add_Float_to_View_Area(area, 90 - ax, 104 - ay, &first, "%5.0f", 4096, black, &rows_active);
        Add_Float_to_View_Area(area, 237 - ax, 104 - ay, &last, "%5.0f", 4096, black, &rows_active);
        Add_Float_to_View_Area(area, 197 - ax, 146 - ay, &start, current_column->format, 4096, black, nullptr);
        Add_Float_to_View_Area(area, 197 - ax, 178 - ay, &increment, current_column->format, 4096, black, nullptr);
        Activate_View_Area(area);
    };
    Add_Single_Button_to_PS(x0 + 19, y0 + 210, 1, 1, 0, Sheet_Button_Image(0), 0);
    int help = Add_Single_Button_to_PS(x0 + 152, y0 + 210, 3, 1, 0, Sheet_Button_Image(2), 0);
    Set_Comment_to_Button_PS(help, "Hilfe");
    plat::Name_Button_PS(Add_Single_Button_to_PS(x0 + 285, y0 + 210, 2, 1, 0, Sheet_Button_Image(1), 0),
                         "OK");
    msStCu(x0 + 27, y0 + 218);
    Activate_Prop_Sheet();
    build();
    int result = 0;
    for (;;) {
        int event = Edit_Prop_Sheet();
        if (event == 1 || event == 0) break;
        if (event == 2) {
            result = 1;
            break;
        }
        if (event == 3) {
            Helpview("TABELLENSPALTE");
            continue;
        }
        if (event == 2000) {
            double first_before = first;
            Run_View_Area(area);
            rows_active = mode == 2;
            if (first > last) {
                if (first != first_before) last = first;
                else first = last;
            }
            build();
        }
    }
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    fill_cx += dx, fill_cy += dy;
    Close_View_Area(area);
    Undefine_Prop_Sheet();
    if (result)
        Fill_Table_Column_Values(mode, static_cast<int>(first), static_cast<int>(last), start,
                                 increment);
}

void Delete_Table(int table) {
    Table* t = Get(table);
    if (!t) return;
    Clear_Table_Rows(table);
    for (TableColumn* c = t->first_column; c;) {
        TableColumn* next = c->next;
        delete c;
        c = next;
    }
    if (current_table == table) current_table = -1, current_column = nullptr;
    *t = Table{};
}

void Delete_Tables_of_View_Area(int view_area) {
    for (int i = 0; i < TABLE_COUNT; ++i)
        if (tables[i].in_use && tables[i].view_area == view_area) Delete_Table(i);
}

void Init_Table_Colours_A(void) {
    Prepare(set_a, {0, 0, 0, 255, 255, 255, 255, 255, 0, 239, 195, 0, 224, 160, 64}, false);
}
void Init_Table_Colours_B(void) {
    Prepare(set_b, {0, 0, 0, 255, 255, 255, 0, 0, 255, 255, 138, 138, 187, 187, 187, 255, 0, 0}, true);
}
void Init_Table_Colours_C(void) {
    Prepare(set_c, {208, 208, 208, 240, 240, 240, 64, 160, 192, 128, 192, 192, 176, 176, 176}, false);
}
void Init_Table_Colours_D(void) {
    if (set_d.empty()) Prepare(set_d, {0, 0, 0, 255, 255, 255, 255, 0, 0}, false);
}
void Init_Table_Colours_E(void) {
    Prepare(set_e, {0, 0, 0, 255, 255, 255, 0, 0, 255, 0, 128, 128, 128, 128, 128, 200, 200, 170, 0, 160, 192}, false);
}
void Ensure_Table_Colours_A(void) {
    if (set_a.empty()) Init_Table_Colours_A();
}
void Ensure_Table_Colours_B(void) {
    if (set_b.empty()) Init_Table_Colours_B();
}
void Ensure_Table_Colours_C(void) {
    if (set_c.empty()) Init_Table_Colours_C();
}
void Ensure_Table_Colours_E(void) {
    if (set_e.empty()) Init_Table_Colours_E();
}

int Table_Colour(char set, int i) {
    const std::vector<int>* s = set == 'A' ? &set_a : set == 'B' ? &set_b : set == 'C' ? &set_c
                              : set == 'D' ? &set_d : set == 'E' ? &set_e : nullptr;
    if (!s || i < 0 || size_t(i) >= s->size()) return -1;
    return (*s)[size_t(i)];
}
}
