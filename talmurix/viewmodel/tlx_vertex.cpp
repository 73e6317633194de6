// Vertices, vertex nodes and nodes of the FE view model, and the node link.
#include "talmurix/viewmodel/tlx_vertex.h"

#include <cstdio>
#include <cstring>
#include <istream>
#include <ostream>
#include <string>
#include <unordered_map>
#include <vector>

#include "talmurix/objects/tlx_binary.h"
#include "talmurix/viewmodel/tlx_restable.h"
#include "talmurix/app/tlx_tableformat.h"
#include "talmurix/objects/tlx_vector.h"

// Streams the vertex and node classes and maintains the two-sided link between a node and its
// vertex nodes. Writing and reading mirror each other: descriptor first, then coordinates, then
// whatever a derived class adds. In text a node also stores its links as number pairs, which
// Read_Node_Links resolves against FEViewPart::partBeingRead, so a part has to be set there before
// its nodes are read. Resolving goes through one shared number index, kept for a single part and
// reading stamp and extended as members arrive. The link is an intrusive list without ownership,
// so the destructors on both sides undo it.
ClassDesc FEViewVertex2D::descriptor = {nullptr, nullptr, "FEViewVertex2D", 550};
ClassDesc FEViewVertex3D::descriptor = {nullptr, nullptr, "FEViewVertex3D", 551};
ClassDesc FEViewLineVertex2D::descriptor = {nullptr, nullptr, "FEViewLineVertex2D", 570};
ClassDesc FEViewLineVertex3D::descriptor = {nullptr, nullptr, "FEViewLineVertex3D", 581};
ClassDesc FEViewVertexNode2D::descriptor = {nullptr, nullptr, "FEViewVertexNode2D", 558};
ClassDesc FEViewVertexNode3D::descriptor = {nullptr, nullptr, "FEViewVertexNode3D", 559};
ClassDesc FEViewAreaVertex2D::descriptor = {nullptr, nullptr, "FEViewAreaVertex2D", 572};
ClassDesc FEViewAreaVertex3D::descriptor = {nullptr, nullptr, "FEViewAreaVertex3D", 582};
ClassDesc FEViewNode2D::descriptor = {nullptr, nullptr, "FEViewNode2D", 569};
ClassDesc FEViewNode3D::descriptor = {nullptr, nullptr, "FEViewNode3D", 580};

// ---- descriptors ----

FEViewValueNodeDesc Default_Value_Node_Desc() {
    FEViewValueNodeDesc d;
    d.valueIndex = -1;
    return d;
}

FEViewValueNodeDesc Value_Node_Desc_From_Text(std::istream& in) {
    // The defaults count when the stream has already failed: the extraction then leaves valueIndex
    // at -1. A value that does not parse stores 0 instead.
    FEViewValueNodeDesc d = Default_Value_Node_Desc();
    Read_Value_Node_Desc_Text(in, d);
    return d;
}

FEViewValueNodeDesc Value_Node_Desc_From_Binary(std::streambuf& channel) {
    FEViewValueNodeDesc d = Default_Value_Node_Desc();
    Read_Value_Node_Desc_Binary(channel, d);
    // The owner is a link in memory with no place in the stream, so a vertex read from binary
    // starts without one.
    d.owner = nullptr;
    return d;
}

// ---- plain and line vertices ----

void FEViewVertex2D::writeText(std::ostream& out) const {
    // Descriptor before coordinates, because the reading constructor initialises its bases in
    // declaration order and FEViewValueNodeDesc is declared first. Swapping the two calls would
    // make the output unreadable for it.
    Write_Value_Node_Desc_Text(out, *this);
    Point2D::writeText(out);
}
void FEViewVertex2D::writeBinary(std::streambuf& channel) const {
    Write_Value_Node_Desc_Binary(channel, *this);
    Point2D::writeBinary(channel);
}
void FEViewVertex3D::writeText(std::ostream& out) const {
    Write_Value_Node_Desc_Text(out, *this);
    Point3D::writeText(out);
}
void FEViewVertex3D::writeBinary(std::streambuf& channel) const {
    Write_Value_Node_Desc_Binary(channel, *this);
    Point3D::writeBinary(channel);
}

// Defines the binary constructor and both writers of a line vertex; the text constructor sits in
// the class macro. Each adds lineParameter and then vertexCode after the base's data, and the four
// functions must agree on that order.
#define TLX_LINE_VERTEX_STREAMS(Class, Base)                                                  \
    Class::Class(std::streambuf& channel) : Base(channel) {                                  \
        Read_Binary_Float(channel, &lineParameter);                                          \
        Read_Binary_Int(channel, &vertexCode);                                               \
    }                                                                                        \
    void Class::writeText(std::ostream& out) const {                                         \
        Base::writeText(out);                                                                \
        out << lineParameter << '\n' << vertexCode << '\n';                                  \
    }                                                                                        \
    void Class::writeBinary(std::streambuf& channel) const {                                 \
        Base::writeBinary(channel);                                                          \
        Write_Binary_Float(channel, &lineParameter);                                         \
        Write_Binary_Int(channel, &vertexCode);                                              \
    }
TLX_LINE_VERTEX_STREAMS(FEViewLineVertex2D, FEViewVertex2D)
TLX_LINE_VERTEX_STREAMS(FEViewLineVertex3D, FEViewVertex3D)

FEViewAreaVertex3D::FEViewAreaVertex3D(std::streambuf& channel) : FEViewVertexNode3D(channel) {
    // The base constructor has already consumed the vertex node's data, so the plane coordinates
    // are next in the channel, U before V as writeBinary puts them.
    Read_Binary_Float(channel, &planeU);
    Read_Binary_Float(channel, &planeV);
}
void FEViewAreaVertex3D::writeText(std::ostream& out) const {
    FEViewVertexNode3D::writeText(out);
    out << planeU << ' ' << planeV << '\n';
}
void FEViewAreaVertex3D::writeBinary(std::streambuf& channel) const {
    FEViewVertexNode3D::writeBinary(channel);
    Write_Binary_Float(channel, &planeU);
    Write_Binary_Float(channel, &planeV);
}

// ---- the node link ----

void Unlink_Ref_Chain(NodeLinkList& list) {
    // Clears the back pointers but leaves list.head pointing at the released chain. A caller that
    // goes on using the list has to null the head itself; the node destructors need not.
    for (VertexNodeLink* v = list.head; v;) {
        // Taken before nextAtNode is cleared, or the walk would end after the first element.
        VertexNodeLink* next = v->nextAtNode;
        v->node = nullptr;
        v->nextAtNode = nullptr;
        v = next;
    }
}

void Ref_Link_Detach(VertexNodeLink& v) {
    // A node destroyed first has already nulled this through Unlink_Ref_Chain, so node and vertex
    // node can be deleted in either order.
    if (!v.node) return;
    // Walks the pointers that lead to each element rather than the elements, so the head needs no
    // special case. With A, B, C in the list, detaching B stops at A's nextAtNode and sets it to
    // C.
    for (VertexNodeLink** at = &v.node->head; *at; at = &(*at)->nextAtNode)
        if (*at == &v) {
            *at = v.nextAtNode;
            return;
        }
}

void Link_Attach(NodeLinkList& list, VertexNodeLink& v) {
    // A pair that occurs twice in a file ends here. Pushing an element that is already in the list
    // would tie the chain into a loop.
    if (v.node == &list) return;
    if (NodeLinkList* other = v.node) {
        // If the other node holds p and q and p is attached here, q ends up unattached and the
        // other list empty. This also nulls v.node, which is set again below.
        Unlink_Ref_Chain(*other);
        other->head = nullptr;
    }
    v.nextAtNode = list.head;
    list.head = &v;
    v.node = &list;
}

int32_t Node_Link_Count(const NodeLinkList& list) {
    int32_t n = 0;
    for (const VertexNodeLink* v = list.head; v; v = v->nextAtNode) ++n;
    return n;
}

// Index 0 is the most recently attached vertex node, the reverse of file order. An index that is
// negative or past the end gives null.
Geometric* Node_Link_At(const NodeLinkList& list, int32_t i) {
    if (i < 0) return nullptr;
    for (const VertexNodeLink* v = list.head; v; v = v->nextAtNode)
        if (i-- == 0) return v->vertexObject;
    return nullptr;
}

// ---- resolving pairs in the part being read ----

namespace {

// Members by number, in member order, with their index for the check that they still stand
// there; filled up as the group grows (a group being read only appends).
struct NumberIndex {
    const GeoGroup* group = nullptr;
    int32_t indexed = 0;
    std::unordered_map<int32_t, std::vector<int32_t>> byNumber;

    // The indices held are worthless for another group, so the map and the counter have to be
    // cleared together.
    void reset(const GeoGroup* g) {
        group = g;
        indexed = 0;
        byNumber.clear();
    }
    // False when the group is no longer what was indexed (the caller rebuilds).
    bool update(const GeoGroup* g) {
        // Detects another group or one that has shrunk. A member replaced at the same size goes
        // unnoticed here and is caught by the number checks in Indexed_Lookup.
        if (group != g || g->size() < indexed) reset(g);
        // Continues where the last call stopped, so indices under one number stay ascending and
        // the first hit is the first in member order. Members numbered 5, 7, 5 give 5 the indices
        // 0 and 2.
        for (; indexed < g->size(); ++indexed)
            if (const Geometric* m = g->memberAt(indexed))
                byNumber[m->getNumber()].push_back(indexed);
        return true;
    }
    const std::vector<int32_t>* find(int32_t number) const {
        auto it = byNumber.find(number);
        return it == byNumber.end() ? nullptr : &it->second;
    }
};

// Two levels of index: the part's members by number, and for each group looked into so far that
// group's members. The inner map is keyed by address, so it is valid just for the reading named by
// stamp.
struct PartIndex {
    uint64_t stamp = 0;
    NumberIndex part;
    std::unordered_map<const GeoGroup*, NumberIndex> groups;
};
PartIndex part_index;

// Missed is a final answer, while Stale means that the index and the members disagree and a
// rebuild is needed.
enum class Lookup { Found, Missed, Stale };

Lookup Indexed_Lookup(GeoGroup* part, int32_t a, int32_t b, const ClassDesc* accept,
                      Geometric** out) {
    // The part grows between lookups, so the index first takes in what was added since.
    part_index.part.update(part);
    const std::vector<int32_t>* groups = part_index.part.find(a);
    if (!groups) return Lookup::Missed;
    // Several members may share the number. One that is no group, or a group without a fitting
    // vertex node, does not end the search.
    for (int32_t gi : *groups) {
        Geometric* g = part->memberAt(gi);
        if (!g || g->getNumber() != a) return Lookup::Stale;
        GeoGroup* group = g->asGroup();
        if (!group) continue;
        NumberIndex& ix = part_index.groups[group];
        ix.update(group);
        const std::vector<int32_t>* hits = ix.find(b);
        if (!hits) continue;
        for (int32_t mi : *hits) {
            Geometric* m = group->memberAt(mi);
            // The index stores positions, so each hit is checked against the member standing there
            // now.
            if (!m || m->getNumber() != b) return Lookup::Stale;
            // A member with the right number but another class is passed over, and later ones with
            // that number still get their chance.
            if (m->isKindOf(accept)) {
                *out = m;
                return Lookup::Found;
            }
        }
    }
    return Lookup::Missed;
}

// Find_Path hands its data through as void pointer, hence the const_cast at the calls; the
// descriptor is just read here.
bool Accept_Kind(Geometric* object, void* desc) {
    return object->isKindOf(static_cast<const ClassDesc*>(desc));
}

// The first match of the path (a, b) in member order, as Find_Path answers it.
Geometric* Resolve_Pair(FEViewPart* part, int32_t a, int32_t b, const ClassDesc* accept) {
    const int32_t path[2] = {a, b};
    // A part that was not read has no stamp of its own: an index kept for another part at the
    // same address would answer for it with that part's members, so it is searched plainly.
    if (part->readStamp == 0)
        return Find_Path(part, path, 2, Accept_Kind, const_cast<ClassDesc*>(accept));
    // There is room for one part's index. Turning to another part, or to a new reading of the same
    // one, drops it and starts over.
    if (part_index.part.group != part || part_index.stamp != part->readStamp) {
        part_index = PartIndex();
        part_index.stamp = part->readStamp;
    }
    Geometric* hit = nullptr;
    Lookup r = Indexed_Lookup(part, a, b, accept, &hit);
    // One rebuild and one retry; a second Stale falls through to the plain search at the end.
    if (r == Lookup::Stale) {
        part_index = PartIndex();
        part_index.stamp = part->readStamp;
        r = Indexed_Lookup(part, a, b, accept, &hit);
    }
    if (r == Lookup::Found) return hit;
    // Taken without a second search, which relies on members keeping the number they had when they
    // were indexed.
    if (r == Lookup::Missed) return nullptr;
    return Find_Path(part, path, 2, Accept_Kind, const_cast<ClassDesc*>(accept));
}

// The link belongs to two unrelated classes and cannot be reached through Geometric, so both casts
// are tried. Null means that the object is no vertex node.
VertexNodeLink* Link_Of(Geometric* vertexNode) {
    if (auto* v2 = static_cast<FEViewVertexNode2D*>(
            vertexNode->castTo(&FEViewVertexNode2D::descriptor)))
        return &v2->link;
    if (auto* v3 = static_cast<FEViewVertexNode3D*>(
            vertexNode->castTo(&FEViewVertexNode3D::descriptor)))
        return &v3->link;
    return nullptr;
}

} // namespace

void Read_Node_Links(std::istream& in, NodeLinkList& list, const ClassDesc* vertexNodeClass) {
    int32_t count = 0;
    if (!(in >> count)) return;
    try {
        // A pair finds just those members that were added before this node is read; a pair naming
        // a later one is dropped without an error.
        for (int32_t i = 0; i < count; ++i) {
            int32_t a = 0, b = 0;
            if (!(in >> a >> b)) continue;
            FEViewPart* part = FEViewPart::partBeingRead;
            if (!part) continue;
            Geometric* v = Resolve_Pair(part, a, b, vertexNodeClass);
            if (VertexNodeLink* link = v ? Link_Of(v) : nullptr) Link_Attach(list, *link);
        }
    } catch (...) {
        // The node constructors call this, and a constructor that throws never runs its own
        // destructor. Without this cleanup the vertex nodes attached so far would point into a
        // node that no longer exists.
        Unlink_Ref_Chain(list);
        list.head = nullptr;
        throw;
    }
}

void Write_Node_Links(std::ostream& out, const NodeLinkList& list) {
    std::vector<const VertexNodeLink*> order;
    for (const VertexNodeLink* v = list.head; v; v = v->nextAtNode) order.push_back(v);
    out << order.size() << '\n';
    // The list runs newest first and reading pushes each pair at the head, so writing backwards
    // restores the same list. Attached as 11, 12, 13, the chain is 13, 12, 11 and the file says
    // 11, 12, 13.
    for (size_t i = order.size(); i-- > 0;) {
        const Geometric* v = order[i]->vertexObject;
        const Geometric* owner = v->ownerConst();
        out << (owner ? owner->getNumber() : -1) << ' ' << v->getNumber() << '\n';
    }
}

// ---- nodes ----

FEViewNode2D::FEViewNode2D(std::istream& in) : FEViewVertex2D(in) {
    // nodeObject has no initialiser of its own, and a vertex node's linkAt hands it out, so each
    // constructor has to set it.
    vertexNodes.nodeObject = this;
    Read_Node_Links(in, vertexNodes, &FEViewVertexNode2D::descriptor);
}
FEViewNode3D::FEViewNode3D(std::istream& in) : FEViewVertex3D(in) {
    vertexNodes.nodeObject = this;
    Read_Node_Links(in, vertexNodes, &FEViewVertexNode3D::descriptor);
}
void FEViewNode2D::writeText(std::ostream& out) const {
    FEViewVertex2D::writeText(out);
    Write_Node_Links(out, vertexNodes);
}
void FEViewNode3D::writeText(std::ostream& out) const {
    FEViewVertex3D::writeText(out);
    Write_Node_Links(out, vertexNodes);
}

namespace {

// Whether a row template takes one integer and then one text, and nothing else.
bool Takes_Int_Then_Text(const char* t) {
    // The template becomes a printf format with exactly an int and a string behind it, and any
    // other conversion would read wrong arguments. For "%5d %-20s" this collects "ds", which
    // passes.
    std::string kinds;
    for (const char* p = t; *p; ++p) {
        if (*p != '%') continue;
        if (p[1] == '%') {
            ++p;
            continue;
        }
        // Flags, width and precision are skipped. A star or a length modifier is not, so it is
        // collected as a kind itself and the template is refused: "%ld %s" gives "ls".
        ++p;
        while (*p && std::strchr("-+ #0", *p)) ++p;
        while (*p >= '0' && *p <= '9') ++p;
        if (*p == '.') {
            ++p;
            while (*p >= '0' && *p <= '9') ++p;
        }
        if (!*p) return false;
        kinds += *p;
    }
    return kinds.size() == 2 && std::strchr("diu", kinds[0]) && kinds[1] == 's';
}

} // namespace

int Node_Show_Info(Geometric* node, const NodeLinkList& list, const char* key, const double* xyz,
                   int n, int mode, void* context) {
    if (mode != 1) {
        // The qualified call goes past the override. A virtual call would come straight back here
        // and recurse without end.
        node->Geometric::showInfo(mode, context);
        return 1;
    }
    if (!context) return 0;
    TableFormat* format = Find_Table_Format(key);
    if (!format) {
        node->Geometric::showInfo(mode, context);
        return 1;
    }
    std::FILE* file = static_cast<InfoRecord*>(context)->file;
    if (!file) return 0;
    char caption[40];
    if (!node->typeNameInto(caption, sizeof caption)) caption[0] = 0;
    Table_Set_Cell_Text(format, 0, 0, caption);
    Write_Table_To_Print(format, file, 0);
    // For a 2D node the third value is just a filler, as n limits the row to two.
    float coords[3] = {float(xyz[0]), float(xyz[1]), n > 2 ? float(xyz[2]) : 0.0f};
    Write_Value_Row(file, format, 0, nullptr, 0, coords, n, nullptr);
    const int32_t links = Node_Link_Count(list);
    if (links > 0) {
        Write_Value_Row(file, format, 1, nullptr, 0, nullptr, 0, nullptr);
        const char* row = Table_Get_Column_Title(format, 2);
        // The template comes from the table format, so it is checked once before the loop; if it
        // does not fit, the rows are left out but the table is still closed.
        const bool fits = Takes_Int_Then_Text(row);
        // Counting down turns newest first into attach order. Each Node_Link_At walks from the
        // head again, so the cost grows with the square of the number of links.
        for (int32_t i = links - 1; i >= 0 && fits; --i) {
            Geometric* v = Node_Link_At(list, i);
            Geometric* owner = v ? v->owner() : nullptr;
            if (!owner) continue;
            char ownerCaption[50];
            if (!owner->typeNameInto(ownerCaption, sizeof ownerCaption)) ownerCaption[0] = 0;
            char line[512];
            // A row longer than 511 characters is cut off.
            std::snprintf(line, sizeof line, row, int(v->getNumber()), ownerCaption);
            std::fputs(line, file);
            std::fputc('\n', file);
        }
    }
    Write_Table_End(format, file);
    return 1;
}

bool FEViewNode2D::showInfo(int mode, void* context) {
    // The coordinates go through a local array so that the 2D and the 3D node can share one
    // routine.
    const double xyz[2] = {x, y};
    return Node_Show_Info(this, vertexNodes, "FEViewNode2DInfo", xyz, 2, mode, context) != 0;
}
bool FEViewNode3D::showInfo(int mode, void* context) {
    const double xyz[3] = {x, y, z};
    return Node_Show_Info(this, vertexNodes, "FEViewNode3DInfo", xyz, 3, mode, context) != 0;
}

// Registers each class with its descriptor and a default-built instance. A class added to this
// unit needs an entry here besides its descriptor above.
void Init_Vertex_Unit() {
    Register_Class(&FEViewVertex2D::descriptor, new FEViewVertex2D());
    Register_Class(&FEViewVertex3D::descriptor, new FEViewVertex3D());
    Register_Class(&FEViewLineVertex2D::descriptor, new FEViewLineVertex2D());
    Register_Class(&FEViewLineVertex3D::descriptor, new FEViewLineVertex3D());
    Register_Class(&FEViewVertexNode2D::descriptor, new FEViewVertexNode2D());
    Register_Class(&FEViewVertexNode3D::descriptor, new FEViewVertexNode3D());
    Register_Class(&FEViewAreaVertex2D::descriptor, new FEViewAreaVertex2D());
    Register_Class(&FEViewAreaVertex3D::descriptor, new FEViewAreaVertex3D());
    Register_Class(&FEViewNode2D::descriptor, new FEViewNode2D());
    Register_Class(&FEViewNode3D::descriptor, new FEViewNode3D());
}
