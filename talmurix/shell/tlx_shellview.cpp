// Component worlds of the shell model.
#include "talmurix/shell/tlx_shellview.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <istream>
#include <type_traits>
#include <ostream>
#include <vector>

#include "talmurix/objects/tlx_binary.h"
#include "talmurix/viewmodel/tlx_layer.h"
#include "talmurix/objects/tlx_objtext.h"
#include "talmurix/shell/tlx_resultcode.h"
#include "talmurix/shell/tlx_shellline.h"
#include "talmurix/shell/tlx_shellmember.h"
#include "talmurix/shell/tlx_shellnode.h"
#include "talmurix/shell/tlx_shellqlist.h"
#include "talmurix/shell/tlx_shelltrees.h"
#include "talmurix/objects/tlx_textstream.h"
#include "talmurix/viewmodel/tlx_valuetable.h"

ClassDesc FEShellView::descriptor = {nullptr, nullptr, "FEShellView", 651};
ClassDesc FEPlate3DView::descriptor = {nullptr, nullptr, "FEPlate3DView", 670};
ClassDesc FEMembrane3DView::descriptor = {nullptr, nullptr, "FEMembrane3DView", 671};

ShellViewerSetup Shell_Viewer_Setups[3] = {nullptr, nullptr, nullptr};

namespace {
int32_t system_file_version = 300;
} // namespace

int32_t Get_System_File_Version() { return system_file_version; }
void Set_System_File_Version(int32_t version) { system_file_version = version; }

void Axes_To_Quaternion(const float* f, Quaternion* rotation, Vec3* origin) {
    if (rotation) {
        const Vec3 a = {f[0], f[3], f[6]}, b = {f[1], f[4], f[7]}, c = {f[2], f[5], f[8]};
        Quat_From_Axes(*rotation, a, b, c);
    }
    if (origin) *origin = {f[9], f[10], f[11]};
}

namespace {

// A count as a whole word: "1e30" would give 1 and leave "e30" unread at the end of the file.
bool Read_Count(std::istream& in, int32_t* v) {
    if (!(in >> *v)) return false;
    const int next = in.peek();
    if (next == std::char_traits<char>::eof() || std::isspace(next)) return true;
    Set_Bad_State(in);
    return false;
}

// The counts behind the world part: from version 300 on a count n and n numbers (the first
// five kept), before it four numbers.
void Read_Counts(std::istream& in, int32_t* counts) {
    for (int i = 0; i < Shell_Value_Tables; ++i) counts[i] = 0;
    if (Get_System_File_Version() > 299) {
        int32_t n = 0;
        if (!Read_Count(in, &n)) return;
        for (int32_t i = 0; i < n; ++i) {
            int32_t v = 0;
            if (!Read_Count(in, &v)) return;
            if (i < Shell_Value_Tables) counts[i] = v;
        }
    } else {
        Read_Int_Array(in, counts, 4);
    }
}

} // namespace

namespace {
bool Value_Indices_In_Tables(FEShellView& world, const int32_t* counts);
} // namespace

FEShellView::FEShellView(std::istream& in, const MemberReader* reader) : FEViewWorld(in, reader) {
    Read_Counts(in, counts);
    resizeValueTables(Shell_Value_Tables);
    // Every value holder's entry lies in its table: an index beyond (2^31 - 1 of a damaged
    // word) would take another object's values, or none, silently. And every table holds the
    // entries of its holders, no more and no fewer: a layer has one row per entry, so a count
    // beyond them or short of them (of a damaged word) would fail every layer's read as if the
    // intact layer were damaged.
    if (in.good() && !Value_Indices_In_Tables(*this, counts)) Set_Bad_State(in);
}

FEShellView::FEShellView(std::streambuf& channel) : FEViewWorld(channel) {
    Read_Binary_Ints(channel, counts, Shell_Value_Tables);
    resizeValueTables(Shell_Value_Tables);
}

FEShellView::~FEShellView() { Release_Freed_Model(this); }

FEShellView::FEShellView(const FEShellView& o)
    : FEViewWorld(o), componentKind(o.componentKind), valueCode(o.valueCode) {
    std::memcpy(counts, o.counts, sizeof counts);
    std::memcpy(valueTitle, o.valueTitle, sizeof valueTitle);
    std::memcpy(extraValues, o.extraValues, sizeof extraValues);
    // The copy gets tables of its own, as many as the source has, empty until a layer is read.
    resizeValueTables(o.valueTableCount());
}

void FEShellView::storeText(std::ostream& out) const {
    FEViewWorld::storeText(out);
    out << Shell_Value_Tables << ' ';
    uint32_t words[Shell_Value_Tables];
    for (int i = 0; i < Shell_Value_Tables; ++i) words[i] = uint32_t(counts[i]);
    Write_Uint_Array(out, words, Shell_Value_Tables, 0);
}

void FEShellView::storeBinary(std::streambuf& channel) const {
    FEViewWorld::storeBinary(channel);
    Write_Binary_Ints(channel, counts, Shell_Value_Tables);
}

char* FEShellView::typeNameInto(char* buffer, int size) const {
    return Format_Type_Name_Number(*this, buffer, size, componentTypeName());
}

void FEShellView::worldHook() {
    if (componentKind >= 0 && componentKind < 3 && Shell_Viewer_Setups[componentKind])
        Shell_Viewer_Setups[componentKind](this);
}

FEShellView* Read_Shell_View_Object(std::istream& in) {
    return Read_Typed_Text<FEShellView>(in);
}

FEShellView* Read_Shell_View_Object(std::streambuf& channel) {
    return Read_Typed_Binary<FEShellView>(channel);
}

// ---- values of a layer ----

int32_t Shell_Table_Width(int32_t kind, int32_t table) {
    static const int32_t widths[4][3] = {{18, 12, 12}, {21, 16, 0}, {69, 59, 24}, {51, 47, 12}};
    int row = -1;
    if (kind == 2 || kind == 3 || kind == 4) row = 0;
    else if (kind == 5) row = 1;
    else if (kind == 6 || kind == 14 || kind == 20) row = 2;
    else if (kind == 10) row = 3;
    if (row < 0 || table < 0 || table >= Shell_Value_Tables) return 0;
    return widths[row][table < 2 ? table : 2];
}

bool Shell_Kind_Has_Flags(int32_t kind) {
    return kind == 5 || kind == 6 || kind == 14 || kind == 20 || kind == 10;
}

namespace {

// The kind and the value code of a layer's result code: minus the class when it is positive,
// else the sub-kind.
int32_t Value_Code_Of(int32_t resultCode, int32_t* kind, int32_t* cls, int32_t* sub) {
    Split_Shown_Result_Code(resultCode, cls, sub, kind);
    return *cls > 0 ? -*cls : *sub;
}

struct Binder {
    const FEViewWorld* world;  // none: every holder is unbound
    int32_t code;
};

// The value holders of an object with the table each takes its entry from: a vertex (0), a
// node (3), and the end vertices of the edges, which refer to them (beam 1, line 2, joint 4).
template <class Visit> void Each_Value_Holder(Geometric* o, Visit visit) {
    auto ends = [&](auto* edge, auto* as, int32_t table) {
        using V = std::remove_pointer_t<decltype(as)>;
        for (const Point* end : {edge->start, edge->end})
            if (auto* v = Shell_As<V>(const_cast<Point*>(end))) visit(v, table);
    };
    if (auto* v = Shell_As<FEShellVertex>(o)) visit(v, 0);
    else if (auto* n = Shell_As<FEShellNode>(o)) visit(n, 3);
    else if (auto* e = Shell_As<FEShellBeamEdge>(o)) ends(e, static_cast<FEShellBeamVertex*>(nullptr), 1);
    else if (auto* l = Shell_As<FEShellLineEdge>(o)) ends(l, static_cast<FEShellLineVertex*>(nullptr), 2);
    else if (auto* j = Shell_As<FEShellJointEdge>(o)) ends(j, static_cast<FEShellJointVertex*>(nullptr), 4);
}

bool Bind_Holder(Geometric* o, void* data) {
    const Binder& b = *static_cast<const Binder*>(data);
    Each_Value_Holder(o, [&](auto* v, int32_t table) {
        using V = std::remove_pointer_t<decltype(v)>;
        if constexpr (std::is_same_v<V, FEShellVertex>) {
            v->bindValues(b.world, table, v->valueIndex, b.code);
        } else if constexpr (std::is_same_v<V, FEShellNode>) {
            v->bindValues(b.world, table, v->valueIndex);
        } else {
            v->values.bind(b.world, table, v->valueIndex);
            if constexpr (std::is_same_v<V, FEShellBeamVertex>) v->valueCode = b.world ? b.code : 0;
        }
    });
    return true;
}

struct Index_Check {
    const int32_t* counts;
    bool ok;
    int32_t largest[Shell_Value_Tables]; // the largest index of each table's holders, -1 none
};

// Every holder's entry lies in its table (a world whose table is empty binds nothing: its
// holders' indices stay unused).
bool Check_Holder(Geometric* o, void* data) {
    Index_Check& c = *static_cast<Index_Check*>(data);
    Each_Value_Holder(o, [&](auto* v, int32_t table) {
        const int32_t index = v->valueIndex;
        if (index < -1 || index == INT32_MAX || (c.counts[table] != 0 && index >= c.counts[table]))
            c.ok = false;
        c.largest[table] = std::max(c.largest[table], index);
    });
    return c.ok;
}

bool Value_Indices_In_Tables(FEShellView& world, const int32_t* counts) {
    Index_Check c = {counts, true, {-1, -1, -1, -1, -1}};
    for (int32_t t = 0; t < Shell_Value_Tables; ++t)
        if (counts[t] < 0) c.ok = false;
    if (c.ok) world.forEach(Check_Holder, &c, true, false);
    // The mesh generator counts a table's entries as one more than its largest index, 0 when no
    // holder has one (the counts of the files before version 300 are not checked against it):
    // any other count is damage of the system file, be it more than its holders or fewer (a 0
    // before the holders of its entries), and no layer could be read against it.
    if (c.ok && Get_System_File_Version() > 299)
        for (int32_t t = 0; t < Shell_Value_Tables; ++t)
            if (counts[t] != c.largest[t] + 1) c.ok = false;
    return c.ok;
}

bool Derive_Line(Geometric* o, void* data) {
    const int32_t code = *static_cast<const int32_t*>(data);
    if (auto* l = Shell_As<FEShellLine>(o)) Derive_Line_Values(l, code);
    else if (auto* j = Shell_As<FEShellJoint>(o)) Derive_Joint_Values(j, code);
    return true;
}

// Within the block of columns, the last ones (four, kind 10 two) move to its front.
void Rotate_Columns(FEViewWorld& world, int32_t kind, const std::vector<uint32_t>& marks) {
    ValueTable* t = world.valueTable(0);
    if (!t || !t->values) return;
    const int32_t first = kind == 10 ? 16 : 32, length = kind == 10 ? 23 : 25,
                  moved = kind == 10 ? 2 : 4;
    if (t->width < first + length) return;
    float copy[25];
    for (int32_t i = 0; i < t->entryCount && i < int32_t(marks.size()); ++i) {
        if (!(marks[size_t(i)] & 1)) continue;
        float* row = t->values + int64_t(i) * t->width + first;
        std::memcpy(copy, row, sizeof(float) * size_t(length));
        for (int32_t k = 0; k < length; ++k) row[k] = copy[(k + length - moved) % length];
    }
}

} // namespace

void FEShellView::failRead(std::istream& in) const {
    std::printf("Lesefehler: %s %d\n", classDesc()->name, getNumber());
    std::fflush(stdout);
    Set_Bad_State(in);
}

void FEShellView::relinkValues() {
    Binder b = {this, valueCode};
    Bind_Holder(this, &b);
    forEach(Bind_Holder, &b, true, false);
}

void FEShellView::resetValues() {
    valueCode = 0;
    std::memset(extraValues, 0, sizeof extraValues);
}

void FEShellView::deriveLineValues(int32_t resultCode) {
    forEach(Derive_Line, &resultCode, true, true);
}

void FEShellView::readValues(std::istream& in, void* context) {
    valueTitle[0] = 0;
    if (!Read_Tagged_String(in, valueTitle, int(sizeof valueTitle)) || in.fail()) {
        valueTitle[0] = 0;
        failRead(in);
        return;
    }
    resetValues();
    GeoGroup::readValues(in, context);
    if (in.fail()) {
        failRead(in);
        return;
    }
    if (!context) return;
    const int32_t code = static_cast<const LayerReadContext*>(context)->typeNumber;
    int32_t kind = 0, cls = 0, sub = 0;
    valueCode = Value_Code_Of(code, &kind, &cls, &sub);
    const bool flagged = Shell_Kind_Has_Flags(kind);
    const int32_t form = flagged ? VT_ENTRY_COUNTS | VT_ROW_NUMBERS | VT_IDS
                                 : (Shell_Table_Width(kind, 0) > 0 ? VT_ROW_NUMBERS : 0);
    if (valueTableCount() != Shell_Value_Tables) resizeValueTables(Shell_Value_Tables);
    static const int32_t order[Shell_Value_Tables] = {0, 1, 2, 4, 3};
    for (int32_t table : order) {
        const int32_t width = Shell_Table_Width(kind, table), count = counts[table];
        if (form == 0) {
            if (ValueTable* t = valueTable(table)) t->resize(count, 0, 0, 0);
        } else {
            const int32_t line = !flagged && table == 0 ? 3 : 0;
            readValueTableText(table, in, count, width, 0, form, line);
        }
        if (table == 0 && flagged && kind != 5 && cls == 0 && (sub == 1 || sub == 5)) {
            std::vector<uint32_t> marks(size_t(count > 0 ? count : 0), 0);
            VertexKindMarks m = {marks.data(), count, 2};
            Mark_Vertex_Kind(this, &m);
            forEach(Mark_Vertex_Kind, &m, true, false);
            Rotate_Columns(*this, kind, marks);
        }
    }
    if (kind == 2 || kind == 3 || kind == 4) {
        Read_Float_Array(in, extraValues, 9);
    } else if (flagged && kind != 5 && in.good()) {
        int32_t n = 0;
        if (!(in >> n)) {
            in.clear();
            n = 0;
        }
        const int32_t most = kind == 10 ? 9 : Shell_Extra_Values;
        n = n < 0 ? 0 : (n > most ? most : n);
        if (n > 0) Read_Float_Array(in, extraValues, n);
    }
    relinkValues();
    if (in.fail()) {
        failRead(in);
        return;
    }
    deriveLineValues(code);
}

void FEShellView::writeValues(std::ostream& out) const {
    GeoGroup::writeValues(out);
    writeValueTablesText(out);
    Write_Float_Array(out, extraValues, Shell_Extra_Values, 0);
}

void FEShellView::writeValuesBinary(std::streambuf& channel) const {
    GeoGroup::writeValuesBinary(channel);
    writeValueTablesBinary(channel);
    Write_Binary_Int(channel, &valueCode);
    Write_Binary_Floats(channel, extraValues, Shell_Extra_Values);
}

void FEShellView::readValuesBinary(std::streambuf& channel, void* context) {
    if (!context) {
        Binary_Ok = false;
        return;
    }
    GeoGroup::readValuesBinary(channel, context);
    int32_t kind = 0, cls = 0, sub = 0;
    Value_Code_Of(static_cast<const LayerReadContext*>(context)->typeNumber, &kind, &cls, &sub);
    const int32_t form = Shell_Kind_Has_Flags(kind) ? VT_IDS : 0;
    if (valueTableCount() != Shell_Value_Tables) resizeValueTables(Shell_Value_Tables);
    for (int32_t table = 0; table < Shell_Value_Tables; ++table)
        readValueTableBinary(table, channel, counts[table], Shell_Table_Width(kind, table), 0,
                             form);
    Read_Binary_Int(channel, &valueCode);
    Read_Binary_Floats(channel, extraValues, Shell_Extra_Values);
    relinkValues();
}

float FEShellView::scalarValue(int32_t& state, int32_t q, int32_t options) const {
    if (q >= 1000 && q <= 1020) {
        state = 1;
        if (q <= 1017) return extraValues[q - 1000];
        const int first = q == 1018 ? 1 : (q == 1019 ? 4 : 7);
        return extraValues[first] + extraValues[first + 1];
    }
    return FEViewWorld::scalarValue(state, q, options);
}

const QuantityList* FEShellView::quantityList(int32_t id) const { return Shell_Quantity_List(id); }

void Init_Shell_View_Unit() {
    Register_Class(&FEShellView::descriptor, new FEShellView());
    Register_Class(&FEPlate3DView::descriptor, new FEPlate3DView());
    Register_Class(&FEMembrane3DView::descriptor, new FEMembrane3DView());
}
