// Vertices of the FE view model in 2D and 3D: plain vertices, line vertices (a parameter along
// their line and a code), vertex nodes (element corners that sit on an FE node), area vertices
// (vertex nodes of an area, in 3D with their plane coordinates) and nodes, which keep the list
// of their vertex nodes. The node link is two-sided and owned by neither side.
// State: the index of the part being read by number, through which nodes resolve their pairs.
// Called by the elements, the shell model's nodes and vertices, the node tables.
#pragma once

#include <cstdint>

#include "talmurix/objects/tlx_geoclass.h"
#include "talmurix/objects/tlx_point.h"
#include "talmurix/viewmodel/tlx_viewpos.h"

// The two sides of the node link: a node's list of vertex nodes, most recently attached first,
// and a vertex node's place in it.
struct VertexNodeLink;
struct NodeLinkList {
    VertexNodeLink* head = nullptr;
    Geometric* nodeObject;
};
struct VertexNodeLink {
    NodeLinkList* node = nullptr;
    VertexNodeLink* nextAtNode = nullptr;
    Geometric* vertexObject;
};

// Puts v at the head of the list (nothing when it is there already); a v attached to another
// node releases that node's whole list first.
void Link_Attach(NodeLinkList& list, VertexNodeLink& v);
// Unattaches every vertex node of the list; the head itself stays.
void Unlink_Ref_Chain(NodeLinkList& list);
// Takes v out of its node's list; v's own fields stay.
void Ref_Link_Detach(VertexNodeLink& v);

// The vertex's answers: the value-node descriptor's owner, number and number as caption.
#define TLX_VERTEX_CLASS(Class, Base)                                                         \
    TLX_GEO_PROTOCOL(Class, Base)                                                            \
    TLX_VIEW_DESC_ANSWERS(FEViewValueNodeDesc)

// Reads the value-node descriptor; every vertex's reading starts with it.
FEViewValueNodeDesc Value_Node_Desc_From_Text(std::istream& in);
FEViewValueNodeDesc Value_Node_Desc_From_Binary(std::streambuf& channel);
// A new vertex's descriptor: number -1, no values (-1).
FEViewValueNodeDesc Default_Value_Node_Desc();

class FEViewVertex2D : public FEViewValueNodeDesc, public Point2D {
    TLX_VERTEX_CLASS(FEViewVertex2D, Point2D)

public:
    FEViewVertex2D() : FEViewValueNodeDesc(Default_Value_Node_Desc()) {}
    explicit FEViewVertex2D(std::istream& in)
        : FEViewValueNodeDesc(Value_Node_Desc_From_Text(in)), Point2D(in) {}
    explicit FEViewVertex2D(std::streambuf& channel)
        : FEViewValueNodeDesc(Value_Node_Desc_From_Binary(channel)), Point2D(channel) {}
    void writeText(std::ostream& out) const;
    void writeBinary(std::streambuf& channel) const;
};

class FEViewVertex3D : public FEViewValueNodeDesc, public Point3D {
    TLX_VERTEX_CLASS(FEViewVertex3D, Point3D)

public:
    FEViewVertex3D() : FEViewValueNodeDesc(Default_Value_Node_Desc()) {}
    explicit FEViewVertex3D(std::istream& in)
        : FEViewValueNodeDesc(Value_Node_Desc_From_Text(in)), Point3D(in) {}
    explicit FEViewVertex3D(std::streambuf& channel)
        : FEViewValueNodeDesc(Value_Node_Desc_From_Binary(channel)), Point3D(channel) {}
    void writeText(std::ostream& out) const;
    void writeBinary(std::streambuf& channel) const;
};

// A line vertex: the vertex, then its parameter along the line and its code.
#define TLX_LINE_VERTEX(Class, Base)                                                          \
    class Class : public Base {                                                               \
        TLX_VERTEX_CLASS(Class, Base)                                                         \
                                                                                              \
    public:                                                                                   \
        float lineParameter = 0;                                                              \
        int32_t vertexCode = 0;                                                               \
        Class() = default;                                                                    \
        explicit Class(std::istream& in) : Base(in) { in >> lineParameter >> vertexCode; }   \
        explicit Class(std::streambuf& channel);                                              \
        void writeText(std::ostream& out) const;                                              \
        void writeBinary(std::streambuf& channel) const;                                      \
    };
TLX_LINE_VERTEX(FEViewLineVertex2D, FEViewVertex2D)
TLX_LINE_VERTEX(FEViewLineVertex3D, FEViewVertex3D)

// A vertex node: the vertex with its place in a node's list (not streamed, not copied).
#define TLX_VERTEX_NODE(Class, Base)                                                          \
    class Class : public Base {                                                               \
        TLX_VERTEX_CLASS(Class, Base)                                                         \
                                                                                              \
    public:                                                                                   \
        VertexNodeLink link;                                                                  \
        Class() { link.vertexObject = this; }                                                 \
        Class(const Class& other) : Base(other) { link.vertexObject = this; }                \
        explicit Class(std::istream& in) : Base(in) { link.vertexObject = this; }            \
        explicit Class(std::streambuf& channel) : Base(channel) { link.vertexObject = this; } \
        ~Class() override { Ref_Link_Detach(link); }                                          \
        using Base::writeText;                                                                \
        using Base::writeBinary;                                                              \
        int32_t linkCount() const override { return link.node ? 1 : 0; }                     \
        Geometric* linkAt(int32_t i) const override {                                         \
            return i == 0 && link.node ? link.node->nodeObject : nullptr;                     \
        }                                                                                     \
    };
TLX_VERTEX_NODE(FEViewVertexNode2D, FEViewVertex2D)
TLX_VERTEX_NODE(FEViewVertexNode3D, FEViewVertex3D)

class FEViewAreaVertex2D : public FEViewVertexNode2D {
    TLX_VERTEX_CLASS(FEViewAreaVertex2D, FEViewVertexNode2D)

public:
    FEViewAreaVertex2D() = default;
    explicit FEViewAreaVertex2D(std::istream& in) : FEViewVertexNode2D(in) {}
    explicit FEViewAreaVertex2D(std::streambuf& channel) : FEViewVertexNode2D(channel) {}
};

class FEViewAreaVertex3D : public FEViewVertexNode3D {
    TLX_VERTEX_CLASS(FEViewAreaVertex3D, FEViewVertexNode3D)

public:
    float planeU = 0, planeV = 0;

    FEViewAreaVertex3D() = default;
    explicit FEViewAreaVertex3D(std::istream& in) : FEViewVertexNode3D(in) {
        in >> planeU >> planeV;
    }
    explicit FEViewAreaVertex3D(std::streambuf& channel);
    void writeText(std::ostream& out) const;
    void writeBinary(std::streambuf& channel) const;
};

// Reads a node's pairs: the count, then (group number, vertex-node number) pairs resolved in
// the part being read, each vertex node found attached in file order. Pairs are skipped
// without a part, when nothing is found or once the stream failed; the count is read through.
void Read_Node_Links(std::istream& in, NodeLinkList& list, const ClassDesc* vertexNodeClass);
// The count and the pairs in attach order (the owner's number and the vertex node's number).
void Write_Node_Links(std::ostream& out, const NodeLinkList& list);
int32_t Node_Link_Count(const NodeLinkList& list);
Geometric* Node_Link_At(const NodeLinkList& list, int32_t i);
// The node's information table from the format with the key: the caption, the coordinates
// (n of them), the heading row and one row per vertex node in attach order.
int Node_Show_Info(Geometric* node, const NodeLinkList& list, const char* key, const double* xyz,
                   int n, int mode, void* context);

// A node: the vertex, then (text only) the list of its vertex nodes.
#define TLX_VIEW_NODE(Class, Base)                                                            \
    class Class : public Base {                                                               \
        TLX_GEO_PROTOCOL(Class, Base)                                                         \
        TLX_VIEW_DESC_IDENTITY(FEViewValueNodeDesc)                                           \
                                                                                              \
    public:                                                                                   \
        NodeLinkList vertexNodes;                                                             \
        Class() { vertexNodes.nodeObject = this; }                                            \
        Class(const Class& other) : Base(other) { vertexNodes.nodeObject = this; }           \
        explicit Class(std::istream& in);                                                     \
        explicit Class(std::streambuf& channel) : Base(channel) {                             \
            vertexNodes.nodeObject = this;                                                    \
        }                                                                                     \
        ~Class() override { Unlink_Ref_Chain(vertexNodes); }                                  \
        void writeText(std::ostream& out) const;                                              \
        using Base::writeBinary;                                                              \
        int32_t linkCount() const override { return Node_Link_Count(vertexNodes); }          \
        Geometric* linkAt(int32_t i) const override { return Node_Link_At(vertexNodes, i); } \
        bool showInfo(int mode, void* context) override;                                      \
    };
TLX_VIEW_NODE(FEViewNode2D, FEViewVertex2D)
TLX_VIEW_NODE(FEViewNode3D, FEViewVertex3D)

// Registers the vertex and node classes.
void Init_Vertex_Unit();
