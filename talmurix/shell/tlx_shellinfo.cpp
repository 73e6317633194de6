// Info tables of the shell model's objects.
#include "talmurix/shell/tlx_shellinfo.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "talmurix/app/tlx_frame.h"
#include "talmurix/objects/tlx_geometric.h"
#include "talmurix/viewmodel/tlx_layer.h"
#include "talmurix/shell/tlx_layerchange.h"
#include "talmurix/shell/tlx_resultcode.h"
#include "talmurix/shell/tlx_shellelem.h"
#include "talmurix/shell/tlx_shellline.h"
#include "talmurix/shell/tlx_shellmember.h"
#include "talmurix/shell/tlx_shellnode.h"
#include "talmurix/shell/tlx_shellpos.h"
#include "talmurix/shell/tlx_shellview.h"
#include "talmurix/app/tlx_tableformat.h"
#include "vemowin/core.h"

namespace {

using Args = std::initializer_list<TableArg>;

// Gives null for a null object as well as for one of another kind, so a caller can test the result
// alone. The kind test runs through the class descriptor, and castTo supplies the pointer that is
// then cast to C.
template <class C>
C* As(Geometric* object) {
    return object && object->isKindOf(&C::descriptor)
               ? static_cast<C*>(object->castTo(&C::descriptor))
               : nullptr;
}
// The const is cast away just to reuse the lookup above; the result is const again.
template <class C>
const C* As(const Geometric* object) {
    return As<C>(const_cast<Geometric*>(object));
}

// The argument list lives until the end of the calling statement, so a row may be built from
// temporaries in the call itself.
void Row(TableFormat* f, int i, std::FILE* out, Args args) {
    Write_Table_Row(f, i, out, args.begin(), int(args.size()));
}
void Cell(TableFormat* f, int row, int column, Args args) {
    Table_Set_Cell_Args(f, row, column, args.begin(), int(args.size()));
}

// The text lies inside the object, so a Caption has to outlive the cell and row calls that take
// its text; that is why callers hold it in a named local. A null object or a failed type name
// gives the empty string.
struct Caption {
    char text[50];
    explicit Caption(const Geometric* g) {
        if (!g || !g->typeNameInto(text, sizeof text)) text[0] = 0;
    }
};

// Never returns null, so the result can go straight into a text argument.
const char* Name_Of(const Geometric* g) {
    const char* n = g ? g->name() : nullptr;
    return n ? n : "";
}

// The result code split into class, sub-kind and kind.
struct ResultKind {
    int32_t cls = 0, sub = 0, kind = 0;
    explicit ResultKind(int32_t code) { Split_Shown_Result_Code(code, &cls, &sub, &kind); }
    // Kind 10 is not included here; the tables that treat it like kinds 2 and 3 name it
    // themselves.
    bool single() const { return kind == 2 || kind == 3; }
    // The kinds whose values come in pairs, a minimum and a maximum, and so need two rows where a
    // single result needs one.
    bool envelope() const { return kind == 6 || kind == 14 || kind == 20; }
};

bool In(int32_t v, std::initializer_list<int32_t> set) {
    for (int32_t s : set)
        if (v == s) return true;
    return false;
}

// The common start of mode 1: the format of the key and the file of the context; false with
// `result` set when the call is answered without a table (passOn: the base operation's answer).
template <class PassOn>
bool Info_Begin(int mode, void* context, const char* key, PassOn passOn, bool& result,
                TableFormat*& format, std::FILE*& file) {
    // The order of the tests decides the answer. Another mode or a missing table goes to passOn,
    // while a missing context or file answers false. The context is tested before the table
    // lookup, so mode 1 without a context never reaches passOn.
    if (mode != 1) {
        result = passOn();
        return false;
    }
    if (!context) {
        result = false;
        return false;
    }
    format = Find_Table_Format(key);
    if (!format) {
        result = passOn();
        return false;
    }
    file = static_cast<InfoRecord*>(context)->file;
    if (!file) {
        result = false;
        return false;
    }
    return true;
}

// The common start of the tables whose other modes and missing key go to the generic info.
struct Info_Start {
    TableFormat* f = nullptr;
    std::FILE* out = nullptr;
    bool result = true;
    bool go = false;
    // The qualified call skips virtual dispatch; an unqualified one would come back to the
    // override that is just running. Its own answer is dropped and true is reported. When go is
    // false the caller must return result, and f and out may still be null.
    Info_Start(Geometric* g, int mode, void* context, const char* key) {
        auto passOn = [&] {
            g->Geometric::showInfo(mode, context);
            return true;
        };
        go = Info_Begin(mode, context, key, passOn, result, f, out);
    }
};

// Cell (2, 0): the current layer's title and name, else empty.
void Layer_Title_Cell(TableFormat* format) {
    // Cleared before the tests, so that a missing layer or an unsuccessful title leaves the cell
    // empty and not with the text of an earlier call.
    Table_Clear_Cell(format, 2, 0);
    const FEViewLayer* layer = Viewer_Frame.currentLayer;
    if (!layer) return;
    char title[201];
    if (Format_Layer_Name(layer, title, 200, 1) > 0) Cell(format, 2, 0, {Text_Arg(title), Text_Arg(layer->name())});
}

// Reinforcement rows 1 and 2 of positions and area groups: the sums of the four longitudinal
// reinforcements of the layer's design values, in cm²/m · m² → shown × 0.0001.
void Reinforcement_Rows(const Geometric* object, TableFormat* f, std::FILE* out) {
    // Writes nothing unless the result code has one of the three admitted forms and all four
    // values arrive. Classes 3 and 33 are admitted for the envelope kinds but not for kind 10.
    const ResultKind r(Current_Result_Code(0));
    int32_t first = 0;
    if (r.kind == 5) {
        // The low parts of the three start numbers are 152, 119 and 86 in decimal: the same
        // numbers from which the vertex table reads its design values (152 to 155) and its base()
        // values (119 for envelopes, 86 for kind 10).
        first = 0x100098;
    } else if (r.envelope() && In(r.sub, {1, 5}) &&
               In(r.cls, {1, 2, 3, 11, 31, 32, 33, 34, 35})) {
        first = 0x100077;
    } else if (r.kind == 10 && In(r.sub, {1, 5}) && In(r.cls, {1, 2, 11, 31, 32, 34, 35})) {
        first = 0x100056;
    } else {
        return;
    }
    double v[4];
    int32_t bits = 0;
    for (int k = 0; k < 4; ++k) {
        int32_t state = 0;
        v[k] = object->scalarValue(state, first + k, 0);
        // The status bits of all four values are gathered before any row is written, so one value
        // that was not delivered suppresses both rows. A delivered sum of 25000 is shown as 2.5.
        bits |= state;
    }
    if (Combine_Value_Status(bits) != Value_Delivered) return;
    Row(f, 1, out, {Real_Arg(v[0] * 0.0001), Real_Arg(v[1] * 0.0001)});
    Row(f, 2, out, {Real_Arg(v[2] * 0.0001), Real_Arg(v[3] * 0.0001)});
}

// The spring-text ring.
char Spring_Texts[6][20];
// A returned number text stays valid until six further numbers have been formatted. The member and
// support tables put six spring texts into one row, so the ring must not get fewer than six slots.
int Spring_Next = 0;

// The members of a group of class C: chains at any depth in order (depth first; a member of
// the class is not searched further), free groups their direct members; other objects are
// skipped.
template <class C>
void Collect_Members(GeoGroup* group, bool deep, std::vector<C*>& out) {
    for (int32_t i = 0; i < group->size(); ++i) {
        Geometric* m = group->memberAt(i);
        // The class test comes before the group test, so an object that is both is listed itself
        // and not opened. A null member fails both tests and is passed over.
        if (C* c = As<C>(m)) {
            out.push_back(c);
        } else if (GeoGroup* g = deep && m ? m->asGroup() : nullptr) {
            Collect_Members(g, true, out);
        }
    }
}
// The vector holds plain pointers and frees none of the members.
template <class C>
std::vector<C*> Members_Of(GeoGroup* group, bool deep) {
    std::vector<C*> out;
    Collect_Members(group, deep, out);
    return out;
}

// A null node or one that is no Point gives the origin.
Vec3 Node_Place(const Geometric* node) {
    const Point* p = As<Point>(node);
    return p ? p->position() : Vec3{0, 0, 0};
}

// Head, the two end rows with their offsets (rows 0, 2, 1, 3) of every member kind.
void Member_Head(const Geometric* member, const ShellMemberFields& m, TableFormat* f,
                 std::FILE* out) {
    // Shared by lines, joints and beams. It uses up rows 0 to 3, so the callers' own rows start at
    // 4.
    const Caption c(member);
    Cell(f, 0, 0, {Text_Arg(c.text), Text_Arg(Name_Of(member))});
    Cell(f, 1, 0, {Int_Arg(m.startNodeNumber), Int_Arg(m.endNodeNumber), Real_Arg(m.length)});
    Write_Table_To_Print(f, out, 0);
    // The coordinates come from the node itself, the number from the member's fields. Without the
    // node the row is left out, though its number still stands in cell (1, 0).
    if (m.startNode) {
        const Vec3 p = Node_Place(m.startNode);
        Row(f, 0, out, {Int_Arg(m.startNodeNumber), Real_Arg(p.x), Real_Arg(p.y), Real_Arg(p.z)});
    }
    // The flag decides, not the size of the offset: a flagged offset of zero still gets its row.
    if (m.startOffsetFlag)
        Row(f, 2, out, {Real_Arg(m.startOffset.x), Real_Arg(m.startOffset.y), Real_Arg(m.startOffset.z)});
    if (m.endNode) {
        const Vec3 p = Node_Place(m.endNode);
        Row(f, 1, out, {Int_Arg(m.endNodeNumber), Real_Arg(p.x), Real_Arg(p.y), Real_Arg(p.z)});
    }
    if (m.endOffsetFlag)
        Row(f, 3, out, {Real_Arg(m.endOffset.x), Real_Arg(m.endOffset.y), Real_Arg(m.endOffset.z)});
}

// The line is handed to Member_Head twice, as the object for name and type and as its
// ShellMemberFields part for the ends and offsets.
template <class Member>
bool Line_Info(Member* line, const char* key, int mode, void* context) {
    const Info_Start start(line, mode, context, key);
    if (!start.go) return start.result;
    TableFormat* f = start.f;
    std::FILE* out = start.out;
    Member_Head(line, *line, f, out);
    if (line->furtherValue != 0) Row(f, 4, out, {Real_Arg(line->furtherValue)});
    const char* s[6];
    // The first three springs take their number format from title 8, the last three from title 9.
    // All six share title 6 for a negative value and title 7 for zero. The six texts must be ready
    // together, since one row takes them all.
    for (int k = 0; k < 6; ++k)
        s[k] = Format_Spring_Text(f, k < 3 ? 8 : 9, 6, line->springs[k]);
    Row(f, 5, out, {Text_Arg(s[0]), Text_Arg(s[1]), Text_Arg(s[2]), Text_Arg(s[3]),
                    Text_Arg(s[4]), Text_Arg(s[5])});
    Write_Table_End(f, out);
    return true;
}

// The count shown is the one the caller passes, while the rows come from a fresh walk over the
// group. The deep flag must therefore fit the way the count was made.
template <class Member, class Group>
bool Group_Info(Group* group, int32_t count, bool deep, const char* key, int mode,
                void* context) {
    const Info_Start start(group, mode, context, key);
    if (!start.go) return start.result;
    TableFormat* f = start.f;
    std::FILE* out = start.out;
    const Caption c(group);
    Cell(f, 0, 0, {Text_Arg(c.text), Text_Arg(Name_Of(group))});
    Cell(f, 1, 0, {Int_Arg(count)});
    Write_Table_To_Print(f, out, 0);
    // Table row 0 is a pattern used once per member, so an empty group gives a head and an end
    // with nothing between.
    for (Member* m : Members_Of<Member>(group, deep))
        Row(f, 0, out, {Int_Arg(m->getNumber()), Int_Arg(m->startNodeNumber),
                        Int_Arg(m->endNodeNumber), Real_Arg(m->length)});
    Write_Table_End(f, out);
    return true;
}

// The corners argument must not exceed the length of the element's corners array: 3 for the
// triangle, 4 for the quadrilateral.
template <class Element>
bool Element_Info(Element* e, int corners, int mode, void* context) {
    const Info_Start start(e, mode, context, "FEShellElementInfo");
    if (!start.go) return start.result;
    TableFormat* f = start.f;
    std::FILE* out = start.out;
    const Caption c(e);
    // The number in the head is that of the owner, not of the element; 0 stands for no owner.
    const Geometric* owner = e->ownerConst();
    Cell(f, 0, 0, {Text_Arg(c.text), Int_Arg(owner ? owner->getNumber() : 0)});
    Write_Table_To_Print(f, out, 0);
    for (int i = 0; i < corners; ++i) {
        // A corner that is empty or of another vertex kind is skipped and the remaining corners
        // keep their order.
        const FEShellVertex* v = As<FEShellVertex>(static_cast<const Geometric*>(e->corners[i]));
        if (!v) continue;
        const Caption vc(v);
        Row(f, 0, out, {Text_Arg(vc.text), Real_Arg(v->x), Real_Arg(v->y), Real_Arg(v->z),
                        Real_Arg(v->planeU), Real_Arg(v->planeV), Real_Arg(v->thickness)});
    }
    Write_Table_End(f, out);
    return true;
}

// Number texts of the node and vertex rows.
const char* Number_Text(double v) { return formatNumber(v, 0, 6, 4, 3, nullptr); }

} // namespace

// The caller picks the code that stands for no layer: the view and node tables pass -1, the
// reinforcement rows and the vertex table 0.
int32_t Current_Result_Code(int32_t noLayer) {
    FEViewLayer* layer = Viewer_Frame.currentLayer;
    return layer ? Layer_Result_Code(layer) : noLayer;
}

// Three cases: a positive value is formatted as a number through the title numberRow, a negative
// one gives the fixed text of title fixedRow, and zero gives the title after it. With fixedRow 6,
// a value of -1 reads title 6 and 0 reads title 7.
const char* Format_Spring_Text(TableFormat* format, int numberRow, int fixedRow, float value) {
    // Written as a negated comparison so that NaN lands here too; it is not below zero and so is
    // treated like zero. These texts take no slot of the ring.
    if (!(value > 0)) {
        const char* t = Table_Get_Column_Title(format, value < 0 ? fixedRow : fixedRow + 1);
        return t && *t ? t : "??????";
    }
    // The remainder wraps the counter: after slot 5 it stands at 6, and the next number goes to
    // slot 0 again.
    const int slot = Spring_Next % 6;
    const char* number = formatNumber(value, 0, 6, 3, 3, nullptr);
    // If the title cannot be applied, the bare number is written instead, cut to 19 characters if
    // need be, so the slot always holds a terminated text.
    const TableArg arg = Text_Arg(number);
    if (!Format_Table_Args(Spring_Texts[slot], sizeof Spring_Texts[slot],
                           Table_Get_Column_Title(format, numberRow), &arg, 1))
        std::snprintf(Spring_Texts[slot], sizeof Spring_Texts[slot], "%s", number);
    Spring_Next = slot + 1;
    return Spring_Texts[slot];
}

bool FEShellTriangle::showInfo(int mode, void* context) { return Element_Info(this, 3, mode, context); }
bool FEShellQuadrilateral::showInfo(int mode, void* context) {
    return Element_Info(this, 4, mode, context);
}

bool FEShellPosition::showInfo(int mode, void* context) {
    const Info_Start start(this, mode, context, "FEShellPositionInfo");
    if (!start.go) return start.result;
    TableFormat* f = start.f;
    std::FILE* out = start.out;
    const Caption c(this);
    Cell(f, 0, 0, {Text_Arg(c.text), Text_Arg(Name_Of(this))});
    Write_Table_To_Print(f, out, 0);
    Row(f, 0, out, {Int_Arg(elementCount), Int_Arg(vertexCount), Real_Arg(area)});
    Reinforcement_Rows(this, f, out);
    Write_Table_End(f, out);
    return true;
}

bool FEShellPositionGroup::showInfo(int mode, void* context) {
    const Info_Start start(this, mode, context, "FEShellPositionGroupInfo");
    if (!start.go) return start.result;
    TableFormat* f = start.f;
    std::FILE* out = start.out;
    const Caption c(this);
    Cell(f, 0, 0, {Text_Arg(c.text), Text_Arg(Name_Of(this))});
    Cell(f, 1, 0, {Int_Arg(memberCount)});
    Write_Table_To_Print(f, out, 0);
    // Both limits are needed: the stored count says how many members to show and size() keeps
    // memberAt within the group. Members that are not positions are skipped without a row.
    for (int32_t i = 0; i < memberCount && i < size(); ++i) {
        const FEShellPosition* p = As<FEShellPosition>(memberAt(i));
        if (p) Row(f, 0, out, {Int_Arg(p->getNumber()), Text_Arg(Name_Of(p))});
    }
    Reinforcement_Rows(this, f, out);
    Write_Table_End(f, out);
    return true;
}

bool FEShellView::showInfo(int mode, void* context) {
    // The key depends on the result kind, so the code is read before the table is looked up. This
    // happens for every mode, even when the call is then passed on.
    const ResultKind r(Current_Result_Code(-1));
    const char* key = r.envelope() ? "FEShellViewExtrInfo" : "FEShellViewInfo";
    const Info_Start start(this, mode, context, key);
    if (!start.go) return start.result;
    TableFormat* f = start.f;
    std::FILE* out = start.out;
    Layer_Title_Cell(f);
    // The order of the numbers is the order of the columns in row 0 of the table, so these lists
    // and the table text have to change together. The envelope list holds each number from 1000 to
    // 1017 once.
    static const int32_t single[12] = {1001, 1004, 1007, 1002, 1005, 1008,
                                       1018, 1019, 1020, 1000, 1003, 1006};
    static const int32_t extreme[18] = {1001, 1004, 1007, 1010, 1013, 1016, 1002, 1005, 1008,
                                        1011, 1014, 1017, 1000, 1003, 1006, 1009, 1012, 1015};
    // Kind 10 shares the list of the single results. For a kind outside both groups the function
    // answers true before anything is printed, so not even a head appears.
    const int32_t* ids = nullptr;
    int n = 0;
    if (In(r.kind, {2, 3, 10})) ids = single, n = 12;
    else if (r.envelope()) ids = extreme, n = 18;
    else return true;
    // The number of columns, 12 or 18, is known only at run time, so the row is built in a vector
    // and passed directly instead of through Row.
    std::vector<TableArg> args;
    for (int k = 0; k < n; ++k) {
        int32_t state = 0;
        args.push_back(Real_Arg(scalarValue(state, ids[k], 0)));
    }
    Write_Table_To_Print(f, out, 0);
    Write_Table_Row(f, 0, out, args.data(), int(args.size()));
    Write_Table_End(f, out);
    return true;
}

// Gives a class a showInfo that hands itself and its own table key to Line_Info. The class must
// offer furtherValue and six springs besides the member fields; beams have their own function with
// angles and section rows.
#define TLX_SHELL_MEMBER_INFO(Class, Key)                                                     \
    bool Class::showInfo(int mode, void* context) { return Line_Info(this, Key, mode, context); }
TLX_SHELL_MEMBER_INFO(FEShellLine, "FEShellLineInfo")
TLX_SHELL_MEMBER_INFO(FEShellJoint, "FEShellJointInfo")

bool FEShellBeam::showInfo(int mode, void* context) {
    const Info_Start start(this, mode, context, "FEShellBeamInfo");
    if (!start.go) return start.result;
    TableFormat* f = start.f;
    std::FILE* out = start.out;
    Member_Head(this, *this, f, out);
    // The row shows the difference of the two angles and appears only when they differ. With a
    // reference angle of 30 and a rotation of 10, row 4 shows 20 and row 5 shows 10.
    if (referenceAngle != rotationAngle) Row(f, 4, out, {Real_Arg(referenceAngle - rotationAngle)});
    if (rotationAngle != 0) Row(f, 5, out, {Real_Arg(rotationAngle)});
    // Both end vertices must be beam vertices; if either is missing or of another kind, the
    // section rows are left out.
    const FEShellBeamVertex* a = As<FEShellBeamVertex>(static_cast<const Geometric*>(firstVertex));
    const FEShellBeamVertex* e = As<FEShellBeamVertex>(static_cast<const Geometric*>(lastVertex));
    if (a && e) {
        // Dimensions are shown times 100, the second before the first: 0.3 and 0.5 appear as about
        // 50 and 30. Equal ends give one pair in row 6; any difference at all gives both pairs in
        // row 7, start first.
        const double d1 = a->sectionDimension1 * 100.0, d2 = a->sectionDimension2 * 100.0;
        const double e1 = e->sectionDimension1 * 100.0, e2 = e->sectionDimension2 * 100.0;
        if (d1 != e1 || d2 != e2)
            Row(f, 7, out, {Real_Arg(d2), Real_Arg(d1), Real_Arg(e2), Real_Arg(e1)});
        else
            Row(f, 6, out, {Real_Arg(d2), Real_Arg(d1)});
    }
    Write_Table_End(f, out);
    return true;
}

// Chains list the members of their class at any depth (as they are counted); free groups
// their direct members of the class.
bool FEShellBeamGroup::showInfo(int mode, void* context) {
    return Group_Info<FEShellBeam>(this, memberCount, true, "FEShellBeamGroupInfo", mode, context);
}
bool FEShellLineGroup::showInfo(int mode, void* context) {
    return Group_Info<FEShellLine>(this, memberCount, true, "FEShellLineGroupInfo", mode, context);
}
bool FEShellJointGroup::showInfo(int mode, void* context) {
    return Group_Info<FEShellJoint>(this, memberCount, true, "FEShellJointGroupInfo", mode,
                                    context);
}
// The free groups use the same tables as the chains; only the depth of the search differs.
bool FEShellBeamFreeGroup::showInfo(int mode, void* context) {
    return Group_Info<FEShellBeam>(this, memberCount, false, "FEShellBeamGroupInfo", mode,
                                   context);
}
bool FEShellLineFreeGroup::showInfo(int mode, void* context) {
    return Group_Info<FEShellLine>(this, memberCount, false, "FEShellLineGroupInfo", mode,
                                   context);
}
bool FEShellJointFreeGroup::showInfo(int mode, void* context) {
    return Group_Info<FEShellJoint>(this, memberCount, false, "FEShellJointGroupInfo", mode,
                                    context);
}

namespace {

// Node and support-node tables: row numbers of the node table, then of the support-node table.
struct NodeRows {
    int coordinates, elementsHead, element, angles;
};
// In the support table row 0 holds the springs, so the coordinates start at 5. The value rows are
// not part of this structure: they are row 3 in the node table and rows 8 and 9 in the support
// table, set in Node_Value_Rows.
constexpr NodeRows Node_Rows = {0, 1, 2, 4}, Support_Rows = {5, 6, 7, 10};

// The node must be a Point, as the cast result is used without a test.
struct NodeValues {
    const Geometric* node;
    // t: small values cleared; u: as they are.
    const char* t(int32_t q) const {
        int32_t state = 0;
        double v = static_cast<const Point*>(As<Point>(node))->scalarAt(state, q, 0);
        // Anything nearer to zero than 0.001 becomes a plain 0, so -0.0004 is not shown with a
        // minus sign; 0.001 itself is kept.
        if (std::fabs(v) < 0.001) v = 0;
        return Number_Text(v);
    }
    const char* u(int32_t q) const {
        int32_t state = 0;
        return Number_Text(static_cast<const Point*>(As<Point>(node))->scalarAt(state, q, 0));
    }
};

// (prefix, three texts, prefix, three texts).
void Value_Row(TableFormat* f, int row, std::FILE* out, const char* prefix, const char* const* t) {
    Row(f, row, out, {Text_Arg(prefix), Text_Arg(t[0]), Text_Arg(t[1]), Text_Arg(t[2]),
                      Text_Arg(prefix), Text_Arg(t[3]), Text_Arg(t[4]), Text_Arg(t[5])});
}

// A null support selects the node table and its numbers from 500 on; otherwise the support numbers
// from 450 on are used. Kinds that are neither single nor envelope write no value row.
void Node_Value_Rows(const FEShellNode* node, const FEShellConstraintNode* support,
                     const ResultKind& r, TableFormat* f, std::FILE* out) {
    const NodeValues nv{node};
    const char* t[6];
    auto plain = [&](int row, const char* prefix, int32_t first) {
        for (int k = 0; k < 6; ++k) t[k] = nv.t(first + k);
        Value_Row(f, row, out, prefix, t);
    };
    auto reactions = [&](const char* prefix, int32_t first) {
        // A direction with spring value 0 has no reaction to show and gets dashes. The others keep
        // small values, unlike the rows of plain.
        for (int k = 0; k < 6; ++k) t[k] = support->springs[k] == 0 ? "----" : nv.u(first + k);
        Value_Row(f, 9, out, prefix, t);
    };
    const bool single = In(r.kind, {2, 3, 10});
    if (!single && !r.envelope()) return;
    if (!support) {
        // Six numbers per row: 500 to 505 serve the single result or the minimum, 506 to 511 the
        // maximum.
        plain(3, single ? "" : "minimale ", 500);
        if (!single) plain(3, "maximale ", 506);
        return;
    }
    if (single) {
        // The meaning of a number depends on the result kind. 456 to 461 are the reactions of a
        // single result, but in an envelope they are the maxima of row 8, and the reactions lie at
        // 462 and 468.
        plain(8, "", 450);
        reactions("", 456);
        return;
    }
    plain(8, "minimale ", 450);
    reactions("minimale ", 462);
    plain(8, "maximale ", 456);
    reactions("maximale ", 468);
}

// The support argument is either null or the same object as node. It selects the key, the row
// numbers and the value rows, and adds the spring row.
template <class PassOn>
bool Node_Info(FEShellNode* node, FEShellConstraintNode* support, int mode, void* context,
               PassOn passOn) {
    bool result = true;
    TableFormat* f = nullptr;
    std::FILE* out = nullptr;
    const char* key = support ? "FEViewConstraintNode3DInfo" : "FEViewNode3DInfo";
    if (!Info_Begin(mode, context, key, passOn, result, f, out)) return result;
    const ResultKind r(Current_Result_Code(-1));
    const NodeRows& rows = support ? Support_Rows : Node_Rows;
    const Caption c(node);
    Cell(f, 0, 0, {Text_Arg(c.text)});
    Layer_Title_Cell(f);
    Write_Table_To_Print(f, out, 0);
    Row(f, rows.coordinates, out, {Real_Arg(node->x), Real_Arg(node->y), Real_Arg(node->z)});
    const int32_t n = node->linkCount();
    if (n > 0) {
        Row(f, rows.elementsHead, out, {});
        for (int32_t k = 1; k <= n; ++k) {
            // Runs from the last link to the first: with three links the indexes are 2, 1, 0. The
            // number shown is that of the linked object, the type name that of its owner; a link
            // without an owner gets no row.
            const Geometric* v = node->linkAt(n - k);
            const Geometric* owner = v ? v->ownerConst() : nullptr;
            if (!owner) continue;
            const Caption oc(owner);
            Row(f, rows.element, out, {Int_Arg(v->getNumber()), Text_Arg(oc.text)});
        }
    }
    // One angle other than zero is enough to show all three.
    if (node->angles[0] != 0 || node->angles[1] != 0 || node->angles[2] != 0)
        Row(f, rows.angles, out, {Real_Arg(node->angles[0]), Real_Arg(node->angles[1]),
                                  Real_Arg(node->angles[2])});
    if (support) {
        const char* s[6];
        for (int k = 0; k < 6; ++k) s[k] = Format_Spring_Text(f, k < 3 ? 3 : 4, 1, support->springs[k]);
        Row(f, 0, out, {Text_Arg(s[0]), Text_Arg(s[1]), Text_Arg(s[2]), Text_Arg(s[3]),
                        Text_Arg(s[4]), Text_Arg(s[5])});
    }
    Node_Value_Rows(node, support, r, f, out);
    Write_Table_End(f, out);
    return true;
}

} // namespace

bool FEShellNode::showInfo(int mode, void* context) {
    return Node_Info(this, nullptr, mode, context,
                     [&] { return FEViewNode3D::showInfo(mode, context); });
}

// If the constraint table is missing, the call goes on to the plain node's function, which tries
// its own table and only then the generic one. A support can thus still appear as an ordinary
// node.
bool FEShellConstraintNode::showInfo(int mode, void* context) {
    return Node_Info(this, this, mode, context,
                     [&] { return FEShellNode::showInfo(mode, context); });
}

namespace {

// The values index the key list in FEShellVertex::showInfo, so the two must keep the same order.
enum VertexTable { Table_Shell = 0, Table_Plate = 1, Table_Wall = 2 };

// The self-comparison rejects NaN. A negative modulus counts as set.
bool Modulus_Set(float m) { return m == m && m != 0; }

// Bundles what the row functions share for one vertex. The mask holds the vertex's value bits, and
// bit() is true as soon as any one of the asked bits is set: 0x40002d is met by 0x4 alone.
struct VertexRows {
    const FEShellVertex* v;
    TableFormat* f;
    std::FILE* out;
    int table;
    ResultKind r;
    uint32_t mask;

    double val(int32_t q) const {
        int32_t state = 0;
        return v->pointValue(state, q, nullptr);
    }
    // V passes the number on for the table's own format, N passes finished text. D and T write
    // dashes where the modulus is not set or the mask bit is missing, so that the columns after
    // them stay in place.
    TableArg V(int32_t q) const { return Real_Arg(val(q)); }
    TableArg N(int32_t q) const { return Text_Arg(Number_Text(val(q))); }
    TableArg D(float m, int32_t q) const { return Modulus_Set(m) ? N(q) : Text_Arg("----"); }
    TableArg T(uint32_t bit, int32_t q) const { return mask & bit ? N(q) : Text_Arg("----"); }
    bool bit(uint32_t m) const { return (mask & m) != 0; }
    // The row of the table: folded plate / plate / wall; −1: the table has none.
    void row(int s, int p, int w, Args args) const {
        // In the calls below the plate row is nine less than the folded-plate row, and a wall row,
        // where there is one, equals the plate row. For example 34, 25, 25.
        const int i = table == Table_Shell ? s : table == Table_Plate ? p : w;
        if (i >= 0) Row(f, i, out, args);
    }
    // This form uses the same row number in whichever table is open, so callers check the table
    // first where a row does not exist in all three.
    void row(int i, Args args) const { Row(f, i, out, args); }
    // The two blocks of layer values have their own start. B(5) reads number 91 for kind 10 and
    // 124 for the envelope kinds.
    int32_t base() const { return r.kind == 10 ? 86 : 119; }
    TableArg B(int k) const { return V(base() + k); }

    void designLayerRows() const;
    void checkLayerRows() const;
    void areaRows() const;
    void checkRows() const;
    void class48Rows() const;
};

// Reached for result kind 5 only. Numbers are given in full here, since base() does not apply to
// that kind.
void VertexRows::designLayerRows() const {
    const int32_t ek = v->elementKind;
    if (ek == 1 || ek == 5 || ek == 6) {
        if (table == Table_Shell && bit(0x800)) row(26, {V(289)});
        return;
    }
    if (ek != 2) return;
    row(12, {V(232), V(233)});
    if (bit(0x40002d)) {
        if (table == Table_Plate) {
            row(49, {V(299), V(300)});
            row(50, {V(301), V(302)});
        }
        row(14, {V(152), V(153)});
        row(15, {V(154), V(155)});
        if (table == Table_Shell) row(33, {V(156)});
        if (table == Table_Plate) {
            row(52, {V(294), V(295)});
            row(53, {V(296), V(297)});
        }
    }
    if (bit(0x40)) {
        row(18, {V(158), V(159)});
        row(19, {V(160), V(161)});
    }
    // Bit 0x200000 chooses the longer row with the two further values 164 and 165 in place of the
    // short one; the two are never both written.
    if (bit(0x2) && table != Table_Wall) {
        if (table == Table_Plate) row(51, {V(303)});
        if (bit(0x200000))
            row(56, 47, -1, {V(157), V(163), V(166), V(167), V(164), V(165)});
        else
            row(57, 48, -1, {V(157), V(163), V(166), V(167)});
        if (table == Table_Plate) row(54, {V(298)});
    }
    if (table == Table_Plate && bit(0x10)) row(63, {V(289)});
}

// The fallback for classes that neither checkRows nor class48Rows takes. For kind 10 the first row
// reads the numbers 99, 91 and 86.
void VertexRows::areaRows() const {
    if (bit(0x40002d)) {
        row(7, {B(13), B(5), B(0)});
        row(8, {B(14), B(6), B(1)});
        row(9, {B(15), B(7), B(2)});
        row(10, {B(16), B(8), B(3)});
    }
    if (bit(0x40)) {
        row(18, {B(17), B(18)});
        row(19, {B(19), B(20)});
    }
    if (table != Table_Wall && bit(0x2)) {
        if (r.sub == 5) {
            if (bit(0x200000))
                row(30, 21, -1, {B(11), B(10), B(12), B(22), B(23), B(9), B(21)});
            else
                row(20, {B(11), B(10), B(12), B(9), B(21)});
        } else if (r.sub == 1 || r.sub == 6) {
            row(11, {B(12), B(11), B(10), B(9)});
        }
    }
}

// The rows up to the class test are common to every class that comes here; the branches after it
// read B(13) and upward, whose meaning changes with the class.
void VertexRows::checkRows() const {
    row(12, {V(232), V(233)});
    if (bit(0x40002d)) {
        row(34, 25, 25, {B(9), B(10)});
        row(35, 26, 26, {B(11), B(12)});
        row(36, 27, 27, {B(5), B(6)});
        row(37, 28, 28, {B(7), B(8)});
        row(14, {B(0), B(1)});
        row(15, {B(2), B(3)});
        row(33, 24, 24, {B(4)});
    }
    const int32_t c = r.cls;
    if (c == 1 || c == 31) {
        if (bit(0x40002d)) {
            row(38, 29, 29, {B(13), B(14)});
            row(39, 30, 30, {B(15), B(16)});
        }
        if (bit(0x40)) {
            row(18, {B(17), B(18)});
            row(19, {B(19), B(20)});
        }
        if (bit(0x2)) {
            // Row 32 of the wall table has a different content from row 32 of the folded-plate
            // table used further down, so the wall case must stay apart.
            if (table == Table_Wall) {
                if (c == 1) row(32, {B(26), B(25)});
                else row(32, {B(24), B(25)});
            } else {
                if (c == 1) {
                    row(41, 32, -1, {B(26), B(25), B(24)});
                } else {
                    row(40, 31, -1, {B(24), B(25), B(26), B(27)});
                    row(64, 55, -1, {V(r.kind == 10 ? 304 : 305)});
                    row(60, 51, -1, {B(30)});
                    row(63, 54, -1, {B(32)});
                    if (bit(0x2000)) row(65, 56, -1, {B(31)});
                }
                if (bit(0x200000))
                    row(31, 22, -1, {B(21), B(22), B(23), B(28), B(29)});
                else
                    row(32, 23, -1, {B(21), B(22), B(23)});
            }
        }
    } else if (c == 2 || c == 32) {
        if (bit(0x200)) {
            row(42, 33, 33, {B(13), B(14)});
            row(43, 34, 34, {B(15), B(16)});
        }
        if (c == 32 && bit(0x400)) {
            row(44, 35, 35, {B(17), B(18)});
            row(45, 36, 36, {B(19), B(20)});
        }
    } else if (c == 34) {
        if (bit(0x200)) {
            // Kind 10 has one value per column. An envelope interleaves two sets five apart: from
            // base 119, row 50 reads 132, 137, 133 and 138.
            if (r.kind == 10) {
                row(46, 37, 37, {B(13), B(14)});
                row(47, 38, 38, {B(15), B(16)});
            } else {
                row(50, 41, 41, {B(13), B(18), B(14), B(19)});
                row(51, 42, 42, {B(15), B(20), B(16), B(21)});
            }
        }
        if (bit(0x400)) row(48, 39, 39, {B(17)});
    } else if (c == 35) {
        if (bit(0x400000)) row(49, 40, 40, {B(13)});
    } else if (c == 3 || c == 33) {
        // checkLayerRows lets classes 3 and 33 through for kind 14 alone, so B() counts from 119
        // in this branch.
        if (bit(0x200)) {
            row(53, 44, 44, {B(13), B(14)});
            row(54, 45, 45, {B(15), B(16)});
        }
        if (c == 33) {
            if (bit(0x200)) {
                row(50, 41, 41, {B(18), B(23), B(19), B(24)});
                row(51, 42, 42, {B(20), B(25), B(21), B(26)});
            }
            if (bit(0x400)) {
                row(55, 46, 46, {B(17)});
                row(52, 43, 43, {B(22), B(27)});
            }
            if (bit(0x2) && table != Table_Wall) {
                row(67, 58, -1, {B(28)});
                row(63, 54, -1, {B(30)});
                row(16, {B(29)});
                row(66, 57, -1, {B(31)});
            }
        }
    }
}

void VertexRows::class48Rows() const {
    if (!bit(0x40002d)) return;
    row(34, 25, -1, {B(0), B(1)});
    row(35, 26, -1, {B(2), B(3)});
    // The plate table always takes the six-value rows. Rows 75 and 76 are thus reached only by the
    // folded plate without bit 0x10000.
    if (table == Table_Plate || bit(0x10000)) {
        row(68, 59, -1, {B(5), B(6), B(13), B(9), B(10), B(15)});
        row(69, 60, -1, {B(7), B(8), B(14), B(11), B(12), B(16)});
    } else {
        row(75, {B(5), B(6), B(9), B(10)});
        row(76, {B(7), B(8), B(11), B(12)});
    }
    // In an envelope, numbers 52 and 68 are the minimum and maximum of the same value, as in the
    // plate's envelope rows of showInfo.
    if (bit(0x10)) {
        if (table == Table_Plate && r.envelope()) row(62, {V(52), V(68)});
        row(70, 61, -1, {B(18), B(17)});
    }
}

// Sorts by element kind, sub-kind and class. Kinds 1, 5 and 6 have rows only in the folded-plate
// table and for their one sub-kind; everything else that is not kind 2 ends without a row.
void VertexRows::checkLayerRows() const {
    const int32_t ek = v->elementKind;
    if (table == Table_Shell && ek == 1 && r.sub == 2) {
        // The shift leads from the kind 10 numbers to the envelope ones: 173 to 178 become 180 to
        // 185. The branch for element kinds 5 and 6 shifts by 8, from 198 to 206.
        const int32_t o = r.kind == 10 ? 0 : 7;
        if (bit(0x100)) row(27, {V(174 + o), V(173 + o)});
        // 0x2600 joins the three bits tested in the cells: one of them opens the row, and the
        // cells of the others show dashes.
        if (bit(0x2600)) row(28, {T(0x2000, 175 + o), T(0x200, 176 + o), T(0x400, 177 + o)});
        if (bit(0x800)) row(26, {V(178 + o)});
        return;
    }
    if (table == Table_Shell && (ek == 5 || ek == 6) && r.sub == 4) {
        const int32_t o = r.kind == 10 ? 0 : 8;
        if (bit(0x100000)) row(27, {V(199 + o), V(198 + o)});
        if (bit(0x206400))
            row(29, {T(0x2000, 200 + o), T(0x4000, 201 + o), T(0x200000, 202 + o),
                     T(0x400, 203 + o)});
        if (bit(0x800)) row(26, {V(204 + o)});
        return;
    }
    if (ek != 2) return;
    const bool admitted = table == Table_Wall ? In(r.sub, {1, 5}) : In(r.sub, {1, 5, 6});
    if (!admitted) return;
    const int32_t c = r.cls;
    if ((c == 3 || c == 33) && r.kind != 14) return;
    // A wall vertex with class 48 does not stop here; as 48 is missing from the class list below
    // as well, it ends in areaRows.
    if (c == 48 && table != Table_Wall) {
        class48Rows();
        return;
    }
    if (In(c, {1, 2, 31, 32, 34, 35, 3, 33})) {
        checkRows();
        return;
    }
    areaRows();
}

} // namespace

bool FEShellVertex::showInfo(int mode, void* context) {
    if (mode != 1) return FEViewVertex3D::showInfo(mode, context);
    if (!context) return false;
    // The folded-plate table is the default, also when the current world is no shell view or has
    // another component kind.
    int table = Table_Shell;
    if (const FEShellView* world = As<FEShellView>(static_cast<Geometric*>(Viewer_Frame.systemWorld)))
        table = world->componentKind == 1 ? Table_Plate
                : world->componentKind == 2 ? Table_Wall
                                            : Table_Shell;
    static const char* const keys[3] = {"FEShellVertexInfo", "FEPlateVertexInfo",
                                        "FEMembraneVertexInfo"};
    TableFormat* f = Find_Table_Format(keys[table]);
    // A missing table is passed on before the file is looked at, so the generic function gets the
    // call even when the context has no file.
    if (!f) return FEViewVertex3D::showInfo(1, context);
    std::FILE* out = static_cast<InfoRecord*>(context)->file;
    if (!out) return false;
    const Caption c(this);
    const Geometric* owner = ownerConst();
    Cell(f, 0, 0, {Text_Arg(c.text), Int_Arg(owner ? owner->getNumber() : 0)});
    Layer_Title_Cell(f);
    Write_Table_To_Print(f, out, 0);
    const float cbz = beddingModulus, crx = frictionModulusX, cry = frictionModulusY;
    if (table == Table_Shell)
        Row(f, 0, out, {Real_Arg(x), Real_Arg(y), Real_Arg(z), Real_Arg(planeU), Real_Arg(planeV),
                        Real_Arg(thickness)});
    else if (table == Table_Plate)
        Row(f, 0, out, {Real_Arg(planeU), Real_Arg(planeV), Real_Arg(thickness), Real_Arg(cbz)});
    else
        Row(f, 0, out, {Real_Arg(planeU), Real_Arg(planeV), Real_Arg(thickness)});
    // Any of the three moduli makes a folded plate bedded, while the plate table looks at
    // beddingModulus alone.
    const bool bedded = Modulus_Set(cbz) || Modulus_Set(crx) || Modulus_Set(cry);
    if (table == Table_Shell && bedded) {
        const char* sy = Format_Spring_Text(f, 23, 21, cry);
        const char* sx = Format_Spring_Text(f, 23, 21, crx);
        const char* sz = Format_Spring_Text(f, 23, 21, cbz);
        Row(f, 24, out, {Text_Arg(sz), Text_Arg(sx), Text_Arg(sy)});
    }
    // The result kind is read once here, so all rows of this table follow the same code.
    const VertexRows w{this, f, out, table, ResultKind(Current_Result_Code(0)), values.valueMask};
    const ResultKind& r = w.r;
    const bool plateBedded = Modulus_Set(cbz);
    if (r.single() || r.kind == 10) {
        if (table == Table_Shell) {
            w.row(1, {w.N(50), w.N(51), w.N(52), w.N(53), w.N(54), w.N(55)});
            w.row(2, {w.N(56), w.N(57), w.N(58), w.N(254), w.N(255), w.V(256)});
            w.row(3, {w.N(59), w.N(60), w.N(61), w.N(246), w.N(247), w.V(248)});
            w.row(4, {w.N(62), w.N(63), w.N(249), w.V(250)});
            // Row 25 also serves the envelopes, where its first column holds the prefix; a single
            // result passes an empty text to keep the columns aligned.
            if (bedded && r.single())
                w.row(25, {Text_Arg(""), w.D(cbz, 240), w.D(crx, 281), w.D(cry, 285)});
            if (bedded && r.kind == 10) {
                w.row(25, {Text_Arg(""), w.D(cbz, 271), w.D(crx, 282), w.D(cry, 286)});
                w.row(74, {Text_Arg(""), w.D(cbz, 272)});
            }
        } else if (table == Table_Plate) {
            w.row(1, {w.N(52), w.N(53), w.N(54)});
            w.row(3, {w.N(59), w.N(60), w.N(61), w.N(246), w.N(247), w.V(248)});
            w.row(4, {w.N(62), w.N(63), w.N(249), w.V(250)});
            if (plateBedded && r.single()) w.row(5, {Text_Arg(""), w.N(240)});
            if (plateBedded && r.kind == 10) {
                w.row(5, {Text_Arg(""), w.N(271)});
                w.row(65, {Text_Arg(""), w.N(272)});
            }
        } else {
            w.row(1, {w.N(50), w.N(51), w.N(55)});
            w.row(2, {w.N(56), w.N(57), w.N(58), w.N(254), w.N(255), w.V(256)});
        }
        // Kinds 2 and 3 end with the values above; kind 10 adds the layer's own rows.
        if (r.kind == 10) w.checkLayerRows();
    } else if (r.envelope()) {
        // Up to number 65 the maximum lies 16 above its minimum, as 50 and 66 or 65 and 81. The
        // bedding values further down are instead direct neighbours, such as 273 and 274.
        const TableArg lo = Text_Arg("minimale "), hi = Text_Arg("maximale ");
        if (table == Table_Shell) {
            w.row(73, {lo, w.N(50), w.N(51), w.N(52), w.N(53), w.N(54), w.N(55)});
            w.row(73, {hi, w.N(66), w.N(67), w.N(68), w.N(69), w.N(70), w.N(71)});
        }
        if (table == Table_Plate) {
            w.row(64, {lo, w.N(52), w.N(53), w.N(54)});
            w.row(64, {hi, w.N(68), w.N(69), w.N(70)});
        }
        if (table != Table_Plate) {
            w.row(17, {lo, w.N(56), w.N(57), w.N(58)});
            w.row(17, {hi, w.N(72), w.N(73), w.N(74)});
        }
        if (table != Table_Wall) {
            w.row(6, {lo, w.N(59), w.N(60), w.N(61)});
            w.row(6, {hi, w.N(75), w.N(76), w.N(77)});
            w.row(13, {lo, w.N(62), w.N(63), w.N(65)});
            w.row(13, {hi, w.N(78), w.N(79), w.N(81)});
        }
        if (table == Table_Shell && bedded) {
            w.row(25, {lo, w.D(cbz, 273), w.D(crx, 283), w.D(cry, 287)});
            w.row(25, {hi, w.D(cbz, 274), w.D(crx, 284), w.D(cry, 288)});
        }
        if (table == Table_Plate && plateBedded) {
            w.row(5, {lo, w.N(273)});
            w.row(5, {hi, w.N(274)});
        }
        w.checkLayerRows();
    } else if (r.kind == 5) {
        w.designLayerRows();
    }
    // Reached for every result kind, so a kind without value rows still gives a complete table
    // with head, coordinates and thickness.
    Write_Table_End(f, out);
    return true;
}
