// The registry's nodes 1 to 1057 and the saved-selection lists.
#include "talmurix/registry/tlx_nodes.h"

#include <array>
#include <vector>

#include "talmurix/registry/tlx_nodes_plate.h"
#include "talmurix/registry/tlx_nodes_shell.h"
#include "talmurix/registry/tlx_nodes_wall.h"
#include "talmurix/registry/tlx_plotcurves.h"
#include "talmurix/registry/tlx_registry.h"
#include "talmurix/registry/tlx_viewdescs.h"

namespace {

struct ModelTables {
    const NodeSpec* nodes;
    int32_t nodeCount;
    const NodeRow* rows;
    int32_t rowCount;
    const int32_t* slots;
    int32_t slotCount;
    int32_t first, last;  // node numbers of the section
};

template <size_t N, size_t R, size_t S>
constexpr ModelTables Tables_Of(const NodeSpec (&n)[N], const NodeRow (&r)[R],
                                const int32_t (&s)[S], int32_t first, int32_t last) {
    return {n, int32_t(N), r, int32_t(R), s, int32_t(S), first, last};
}

constexpr ModelTables Model_Tables[Registry_Model_Count] = {
    Tables_Of(node_data::shell::Nodes, node_data::shell::Rows, node_data::shell::Saved_Slots, 1,
              359),
    Tables_Of(node_data::plate::Nodes, node_data::plate::Rows, node_data::plate::Saved_Slots, 360,
              735),
    Tables_Of(node_data::wall::Nodes, node_data::wall::Rows, node_data::wall::Saved_Slots, 736,
              1057),
};

// The tables' own order: every section numbered without gap, every base built before the node
// that copies it and within its section, the rows of each node following those of the one
// before, every saved slot naming node 0 or a node of its section.
constexpr bool Tables_In_Order() {
    int32_t next = 1;
    for (const ModelTables& t : Model_Tables) {
        if (t.first != next) return false;
        int32_t row = 0;
        for (int32_t i = 0; i < t.nodeCount; ++i) {
            const NodeSpec& n = t.nodes[i];
            if (n.number != t.first + i || n.firstRow != row) return false;
            if (n.start == Start_Derived && (n.arg < t.first || n.arg >= n.number)) return false;
            if (n.start == Start_None && n.arg != 1 && n.arg != 2) return false;
            row += n.rowCount;
        }
        if (row != t.rowCount || t.first + t.nodeCount - 1 != t.last) return false;
        if (t.slots[0] != 0 || t.slots[t.slotCount - 1] != -1) return false;
        for (int32_t s = 1; s < t.slotCount - 1; ++s)
            if (t.slots[s] < t.first || t.slots[s] > t.last) return false;
        next = t.last + 1;
    }
    return next == Registry_Node_Count;
}
static_assert(Tables_In_Order(), "the node tables are out of order");

struct Registry {
    std::array<ViewSelectionList, Registry_Node_Count> nodes;  // [0] unused: node 0 is the plane list
    std::vector<ViewSelectionListRow> rows[Registry_Model_Count];
    std::vector<ViewSelectionList*> saved[Registry_Model_Count];
};

// Made on first use, so that the registry's initialiser may run before this unit's.
Registry& Storage() {
    static Registry r;
    return r;
}
bool nodes_built = false;

// The table presentation of a row: by the object kind of the node chain's first node.
int32_t Table_Slot_Of_Node(const char* rootName) {
    struct Slot {
        const char* name;
        int32_t slot;
    };
    static const Slot slots[] = {
        {"Schnitte", TV_Cut},
        {"Stabpositionen", TV_Line},
        {"Lagerlinien", TV_Support_Line},
        {"Gelenklinien", TV_Joint_Line},
        {"Knoten", TV_Objects},
        {"Lagerknoten", TV_Objects},
    };
    for (const Slot& s : slots)
        if (node_data::Same_Text(s.name, rootName)) return s.slot;
    return TV_Area;  // areas and the area tables
}

// The key of a view that the slot's presentation shows; the view's first key when it has none
// for that presentation.
const TableQuantityDesc* Table_Desc_For(int32_t view, int32_t slot) {
    const TableView& v = Table_Views[view];
    for (int32_t i = 0; i < v.keyCount; ++i)
        if (Table_View_Keys[v.firstKey + i].slot == slot)
            return Table_Key_Desc(v.firstKey + i);
    return v.keyCount > 0 ? Table_Key_Desc(v.firstKey) : nullptr;
}

const char* Root_Name(const ModelTables& t, int32_t number) {
    const NodeSpec* n = &t.nodes[number - t.first];
    while (n->start == Start_Derived) n = &t.nodes[n->arg - t.first];
    return n->name;
}

void Add_Row(ViewSelectionListRow* row, ViewSelectionList* node, const NodeRow& r,
             int32_t model, int32_t index, int32_t tableSlot) {
    switch (r.kind) {
    case Row_Table: {
        const TableView& v = Table_Views[r.entry];
        const char* title = model == Registry_Plate && v.title2 ? v.title2 : v.title;
        Registry_Row_Add(row, node, nullptr, title, v.command,
                         const_cast<TableQuantityDesc*>(Table_Desc_For(r.other, tableSlot)));
        break;
    }
    case Row_Plot: {
        const PlotKey& k = Plot_Keys[r.entry];
        const bool standard = node_data::Same_Text(k.titles[0], "alle Liniengrafiken");
        Registry_Row_Add(row, node, standard ? "Standard" : nullptr, k.titles[0], -1,
                         const_cast<PlotQuantityDesc*>(Plot_Row_Desc(model, index, r.entry)),
                         r.fixedId);
        break;
    }
    case Row_Contour: {
        const ContourRow& c = Contour_Rows[r.entry];
        Registry_Row_Add(row, node, c.packed, c.title, c.quantity, nullptr);
        break;
    }
    case Row_Limit: {
        const LimitLineRow& l = Limit_Line_Rows[r.entry];
        Registry_Row_Add(row, node, l.packed, l.title, l.quantity,
                         const_cast<LimitLineQuantityDesc*>(Limit_Line_Desc(r.entry)));
        break;
    }
    case Row_Grid: {
        const GridRow& g = Grid_Rows[r.entry];
        Registry_Row_Add(row, node, g.packed, g.title, g.id,
                         const_cast<GridQuantityDesc*>(Grid_Row_Desc(r.entry)));
        break;
    }
    case Row_Deformation: {
        const DeformationRow& d = Deformation_Rows[r.entry];
        Registry_Row_Add(row, node, d.packed, d.title, d.id,
                         const_cast<DeformationQuantityDesc*>(Deformation_Row_Desc(r.entry)));
        break;
    }
    case Row_Column: {
        const ColumnRow& c = Column_Rows[r.entry];
        Registry_Row_Add(row, node, c.packed, c.title, c.quantity, nullptr);
        break;
    }
    default:
        Registry_Row_Add(row, node, Menu_Separator_Text, nullptr, -1, nullptr);
        break;
    }
}

// The title a row shows, as Add_Row gives it.
const char* Row_Title(const NodeRow& r, int32_t model) {
    switch (r.kind) {
    case Row_Table: {
        const TableView& v = Table_Views[r.entry];
        return model == Registry_Plate && v.title2 ? v.title2 : v.title;
    }
    case Row_Plot: return Plot_Keys[r.entry].titles[0];
    case Row_Contour: return Contour_Rows[r.entry].title;
    case Row_Limit: return Limit_Line_Rows[r.entry].title;
    case Row_Grid: return Grid_Rows[r.entry].title;
    case Row_Deformation: return Deformation_Rows[r.entry].title;
    case Row_Column: return Column_Rows[r.entry].title;
    default: return nullptr;
    }
}

// The first row of a node's chain that is not a start row of "<kein>": its root's first own
// row, or the first own row further down the chain.
const NodeRow* First_Chain_Row(const ModelTables& t, const NodeSpec& n) {
    if (n.start == Start_Derived) {
        const NodeRow* r = First_Chain_Row(t, t.nodes[n.arg - t.first]);
        if (r) return r;
    }
    return n.rowCount > 0 ? &t.rows[n.firstRow] : nullptr;
}

int32_t Full_Count(const ModelTables& t, const NodeSpec& n) {
    const int32_t start = n.start == Start_Derived ? Full_Count(t, t.nodes[n.arg - t.first])
                          : n.start == Start_None  ? n.arg
                                                   : 0;
    return start + n.rowCount;
}

// Whether a node of a class table is the one for layers of the result kind, sub-kind and class:
// verifications (kind 10) of its class with the class's sub-kind (a class with the other
// sub-kind counts as none).
bool Class_Table_Serves(const NodeSpec& n, int32_t kind, int32_t sub, int32_t cls) {
    return n.classTable && n.cls > 0 && kind == 10 && cls == n.cls && sub == Class_Table_Sub_Kind(n.cls);
}

}  // namespace

int32_t Class_Table_Sub_Kind(int32_t cls) { return cls <= 3 ? 1 : 5; }

int32_t Registry_Find_Node(int32_t model, const NodeQuery& q) {
    if (model < 0 || model >= Registry_Model_Count || !q.name) return -1;
    const ModelTables& t = Model_Tables[model];
    int32_t best = -1, bestScore = -1000;
    for (int32_t i = 0; i < t.nodeCount; ++i) {
        const NodeSpec& n = t.nodes[i];
        if (!node_data::Same_Text(n.name, q.name)) continue;
        if (q.derived >= 0 && (n.start == Start_Derived) != (q.derived == 1)) continue;
        if (q.empty) {
            // No entries: nothing at all, or only "<kein>" (and "-----").
            if (Full_Count(t, n) != 0 && !(n.start == Start_None && n.rowCount == 0)) continue;
        } else if (q.firstTitle) {
            if (q.firstTitle[0] == 0) {
                if (n.rowCount != 0) continue;
            } else if (n.rowCount == 0 ||
                       !node_data::Same_Text(Row_Title(t.rows[n.firstRow], model), q.firstTitle)) {
                continue;
            }
        }
        if (q.rows >= 0) {
            const NodeRow* r = First_Chain_Row(t, n);
            const bool table = r && (r->kind == Row_Table || r->kind == Row_Column);
            const bool plot = r && r->kind == Row_Plot;
            if (q.rows == Row_Table ? !table : !plot) continue;
        }
        if (n.classTable) {
            // A class table's node serves the design checks of its class, and those it serves
            // it serves before the nodes named only by result kind and sub-kind.
            if (!Class_Table_Serves(n, q.kind, q.sub, q.cls)) continue;
            if (16 > bestScore) best = n.number, bestScore = 16;
            continue;
        }
        int32_t score = 0;
        if (q.kind >= 0 && q.kind < 32 && (n.kinds >> q.kind & 1u)) score += 8;
        if (n.sub >= 0) score += n.sub == q.sub ? 4 : -16;
        if (n.cls >= 0) score += n.cls == q.cls ? 2 : -16;
        if (score > bestScore) best = n.number, bestScore = score;
    }
    return best;
}

const NodeSpec* Registry_Node_Specs(int32_t model, int32_t* count) {
    if (model < 0 || model >= Registry_Model_Count) return nullptr;
    if (count) *count = Model_Tables[model].nodeCount;
    return Model_Tables[model].nodes;
}

const NodeRow* Registry_Node_Rows(int32_t model, int32_t* count) {
    if (model < 0 || model >= Registry_Model_Count) return nullptr;
    if (count) *count = Model_Tables[model].rowCount;
    return Model_Tables[model].rows;
}

void Build_Registry_Nodes() {
    if (nodes_built) return;
    nodes_built = true;
    Registry& reg = Storage();
    for (int32_t m = 0; m < Registry_Model_Count; ++m) {
        const ModelTables& t = Model_Tables[m];
        reg.rows[m].assign(size_t(t.rowCount), ViewSelectionListRow{});
        for (int32_t i = 0; i < t.nodeCount; ++i) {
            const NodeSpec& n = t.nodes[i];
            ViewSelectionList* node = &reg.nodes[size_t(n.number)];
            if (n.start == Start_Derived)
                Registry_Node_Derived(node, n.name, &reg.nodes[size_t(n.arg)]);
            else if (n.start == Start_None)
                Registry_Node_With_None(node, n.name, n.arg);
            else
                Registry_Node_Plain(node, n.name);
            const int32_t slot = Table_Slot_Of_Node(Root_Name(t, n.number));
            for (int32_t r = n.firstRow; r < n.firstRow + n.rowCount; ++r)
                Add_Row(&reg.rows[m][size_t(r)], node, t.rows[r], m, r, slot);
        }
        reg.saved[m].resize(size_t(t.slotCount), nullptr);
        for (int32_t s = 0; s < t.slotCount; ++s)
            reg.saved[m][size_t(s)] = View_Registry_Node(t.slots[s]);
    }
}

ViewSelectionList* View_Registry_Node(int32_t n) {
    if (n == 0) return Registry_Node_Zero();
    if (n < 0 || n >= Registry_Node_Count || !nodes_built) return nullptr;
    return &Storage().nodes[size_t(n)];
}

int32_t View_Registry_Node_Number(const ViewSelectionList* node) {
    if (!node) return -1;
    if (node == Registry_Node_Zero()) return 0;
    if (!nodes_built) return -1;
    const ViewSelectionList* first = Storage().nodes.data();
    if (node <= first || node >= first + Registry_Node_Count) return -1;
    return int32_t(node - first);
}

int32_t Registry_Node_Model(int32_t n) {
    if (n == 0) return Registry_Shell;
    for (int32_t m = 0; m < Registry_Model_Count; ++m)
        if (n >= Model_Tables[m].first && n <= Model_Tables[m].last) return m;
    return -1;
}

ViewSelectionList** Saved_Selection_List(int32_t model) {
    if (model < 0 || model >= Registry_Model_Count || !nodes_built) return nullptr;
    return Storage().saved[model].data();
}

int32_t Saved_Selection_Count(int32_t model) {
    if (model < 0 || model >= Registry_Model_Count) return 0;
    return Model_Tables[model].slotCount;
}
