/*
 * Offers the nodal part of the point loads as an editable table and writes the edited rows back.
 * Filling copies each load with a nonzero px, pz or my into a row, and a callback draws the five
 * fields with the formats of the same column table. Applying runs in two passes: the first checks
 * and sums the rows without touching a load, the second replaces the loads only when no row was
 * refused.
 */
#include "kwint/loads/kwnodeload.h"

#include <cstddef>
#include <cstdio>
#include <map>
#include <utility>
#include <vector>

#include "kwint/btnkwint2/edtyped.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/loads/kwpload.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemoextr/editors/einwedit.h"
#include "vemowin/gfx.h"
#include "vemowin/core.h"

namespace {

using Row = Node_Load_Row;

constexpr int Bold = 0x10000;

// offset is the byte position of the field in Row, so every field named here must be a double.
struct Column {
    int x, kind;
    const char* format;
    int offset;
};
// The order must match the values array in Draw_Node_Load_Row, which picks its format by the same
// index.
const Column columns[5] = {{110, 1, "%5.0f", int(offsetof(Row, loadcase))},
                           {168, 2, "%5.0f", int(offsetof(Row, node))},
                           {232, 3, "%6.3f", int(offsetof(Row, px))},
                           {300, 3, "%6.3f", int(offsetof(Row, pz))},
                           {368, 3, "%6.3f", int(offsetof(Row, my))}};

} // namespace

int Fill_Node_Load_Table(int owner) {
    // The list works with the record size and byte offsets: 5 doubles of 8 bytes give 40, with no
    // padding.
    static_assert(sizeof(Row) == 40, "five doubles");
    const int list = Register_Typed_List(owner, 28, 40, 412, 21, int(sizeof(Row)), Draw_Node_Load_Row);
    if (list < 0) return -1;
    const Row template_row;
    Set_Table_Template_Row(list, &template_row);
    const int settings[4][2] = {{0, -2}, {19, -2}, {3, -2}, {-8, 10}};
    for (int k = 0; k < 4; ++k)
        Set_Table_Option(list, k + 1, settings[k][0], settings[k][1]);
    for (const Column& c : columns)
        Add_Table_Column(list, c.x, 13, c.kind, 3, c.format, c.offset);
    for (const Point_Load* p = First_Point_Load(); p; p = p->next) {
        // A load whose other components alone are set gets no row; applying the table leaves those
        // components as they are.
        if (p->value[0] == 0 && p->value[2] == 0 && p->value[4] == 0) continue;
        Row row;
        row.loadcase = Einw_Number_Of_Id(1, p->loadcase);
        row.node = Get_Point_Ext_Number(p->point);
        row.px = p->value[0], row.pz = p->value[2], row.my = p->value[4];
        Append_Typed_Record(list, &row);
    }
    return list;
}

void Draw_Node_Load_Row(int phase, int view_area, int x, int y, void* row) {
    if (phase != 1) return;
    auto* r = static_cast<Row*>(row);
    double* values[5] = {&r->loadcase, &r->node, &r->px, &r->pz, &r->my};
    const int at[5] = {50, 110, 170, 238, 306};
    const int black = Nearest_RGB_Color(0, 0, 0);
    for (int c = 0; c < 5; ++c)
        Add_Float_to_View_Area(view_area, x + at[c], y + 15, values[c], columns[c].format, 0, black,
                               nullptr);
}

// Returns the number of errors, 0 when the table was applied. y may be null; otherwise it is the
// start height of the messages and receives the height below the last one.
int Apply_Node_Load_Table(int view_area, int* y, int list) {
    struct Sum {
        double px = 0, pz = 0, my = 0;
    };
    std::map<int, Model_Point*> points;
    for (Model_Point* p = First_Point(); p; p = p->next)
        points.emplace(p->number, p);
    // Per (load case, node) in the order of their first row.
    std::map<std::pair<int, Model_Point*>, size_t> where;
    // Keeps the sums in row order, while the map holds only indices, which stay valid when the
    // vector grows. Two rows for the same load case and node with px 2 and 3 become one entry with
    // px 5.
    std::vector<std::pair<std::pair<int, Model_Point*>, Sum>> sums;
    int errors = 0, at = y ? *y : 0;
    const int black = Nearest_RGB_Color(0, 0, 0);
    char line[160];
    auto protocol = [&](const char* text) {
        Add_Text_to_View_Area(view_area, 15, at, text, 0, black, 0);
        at += 15, ++errors;
    };
    for (void* p = First_Typed_Record(list); p; p = Next_Typed_Record(list)) {
        const auto* row = static_cast<const Row*>(p);
        // The cast cuts off decimals, so 7.9 looks up node 7.
        const auto found = points.find(int(row->node));
        Model_Point* point = found == points.end() ? nullptr : found->second;
        const int key = Einw_Id_Of_Number(1, int(row->loadcase));
        if (!point) {
            std::snprintf(line, sizeof line,
                          "Knotenlasten: Knoten %d exisitiert nicht. (Tabellenzeile wird ignoriert)",
                          int(row->node));
            protocol(line);
        }
        // Tested even when the node is unknown, so one row can report both mistakes and count as
        // two errors.
        if (!key) {
            std::snprintf(line, sizeof line,
                          "Knotenlasten: Lastfall %d ist nicht definiert. (Tabellenzeile wird ignoriert)",
                          int(row->loadcase));
            protocol(line);
        }
        if (!point || !key) continue;
        const auto k = std::make_pair(key, point);
        auto it = where.find(k);
        if (it == where.end()) {
            it = where.emplace(k, sums.size()).first;
            sums.push_back({k, Sum{}});
        }
        Sum& s = sums[it->second].second;
        s.px += row->px, s.pz += row->pz, s.my += row->my;
    }
    if (errors) {
        // A rejected row would be lost with the loads it replaces: nothing of the table is taken.
        std::snprintf(line, sizeof line,
                      "Knotenlasten  %d Fehler entdeckt (Tabelle nicht \x81" "bernommen)", errors);
        Add_Text_to_View_Area(view_area, 15, at, line, Bold, Nearest_RGB_Color(255, 0, 0), 0);
    } else {
        // Clearing every load first makes a row deleted from the table take effect. Indices other
        // than 0, 2 and 4 keep their values.
        for (Point_Load* p = First_Point_Load(); p; p = p->next) {
            p->value[0] = p->value[2] = p->value[4] = 0;
            Set_Point_Load_Flags(p);
        }
        for (const auto& [k, s] : sums) {
            Point_Load* p = Find_Or_Create_Point_Load(k.first, k.second);
            p->value[0] += s.px, p->value[2] += s.pz, p->value[4] += s.my;
            Set_Point_Load_Flags(p);
        }
        // Must follow the write-back, as before it the loads about to be refilled are still zero.
        Remove_Empty_Point_Loads();
        std::snprintf(line, sizeof line, "Knotenlasten  %c", 6);
        Add_Text_to_View_Area(view_area, 15, at, line, 0, Nearest_RGB_Color(0, 120, 0), 0);
    }
    at += 15;
    if (y) *y = at;
    Activate_View_Area(view_area);
    QRNSleep(50);
    return errors;
}
