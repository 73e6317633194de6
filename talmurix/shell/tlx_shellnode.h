// The point objects of the shell model: FE nodes, support nodes, punching points and element
// vertices, with their stream forms, their local axes from three angles and their binding to a
// row of the component's value tables; and the reading helpers the shell records share.
// State: none. Called by the component worlds, the element records of the area positions and
// the section readers of beams, lines and joint lines.
#pragma once

#include <cstdint>
#include <istream>

#include "tlx_rotation.h"
#include "tlx_vertex.h"

class FEViewWorld;

// A number read from a system file: a magnitude below 1e-20 is stored as 0.
inline float Small_To_Zero(float v) { return v > -1e-20f && v < 1e-20f ? 0.0f : v; }

// Up to n numbers from the rest of the current line, missing ones 0. A line that ends right
// after the numbers before it gives n zeros and leaves the stream good; false only when the
// stream is no longer good.
bool Read_Rest_Floats(std::istream& in, float* values, int n);
bool Read_Rest_Ints(std::istream& in, int32_t* values, int n);

// The binding of an object to its row of a value table (the row belongs to the world).
struct ValueBinding {
    uint32_t valueMask = 0;
    int32_t valueCount = 0;
    const float* valueRow = nullptr;
    // Row, width and flag word of the entry; empty without a world or without the entry.
    void bind(const FEViewWorld* world, int32_t table, int32_t index);
};

class FEShellNode : public FEViewNode3D {
    TLX_GEO_PROTOCOL(FEShellNode, FEViewNode3D)

public:
    Quaternion rotation = {1, 0, 0, 0};
    ValueBinding values;
    int32_t nodeCode = 0;
    float angles[3] = {0, 0, 0};

    FEShellNode() = default;
    FEShellNode(int32_t number, const Vec3& at, const float* angles3);
    FEShellNode(const FEShellNode& other) = default;
    explicit FEShellNode(std::istream& in);
    explicit FEShellNode(std::streambuf& channel);
    void writeText(std::ostream& out) const;
    void writeBinary(std::streambuf& channel) const;

    char* typeNameInto(char* buffer, int size) const override;
    // rotation := Rz(angles[0]) · Ry(angles[1]) · Rx(angles[2]), angles in degrees.
    void updateRotation();
    void bindValues(const FEViewWorld* world, int32_t table, int32_t index) {
        values.bind(world, table, index);
    }
};

class FEShellConstraintNode : public FEShellNode {
    TLX_GEO_PROTOCOL(FEShellConstraintNode, FEShellNode)

public:
    int32_t supportCode = 0;
    float springs[6] = {0, 0, 0, 0, 0, 0};

    FEShellConstraintNode() = default;
    FEShellConstraintNode(int32_t number, const Vec3& at, const float* angles3)
        : FEShellNode(number, at, angles3) {}
    explicit FEShellConstraintNode(std::istream& in);
    explicit FEShellConstraintNode(std::streambuf& channel);
    void writeText(std::ostream& out) const;
    void writeBinary(std::streambuf& channel) const;

    char* typeNameInto(char* buffer, int size) const override;
};

class FEShellDustNode : public FEViewNode3D {
    TLX_GEO_PROTOCOL(FEShellDustNode, FEViewNode3D)

public:
    float punchValues[8] = {0, 0, 0, 0, 0, 0, 0, 0};

    FEShellDustNode() = default;
    FEShellDustNode(int32_t number, const Vec3& at);
    FEShellDustNode(const FEShellDustNode& other) = default;
    explicit FEShellDustNode(std::istream& in);
    explicit FEShellDustNode(std::streambuf& channel) : FEViewNode3D(channel) {}

    char* typeNameInto(char* buffer, int size) const override;
    // Layers with result code 1000 only: the record number (index + 1), then eight values;
    // a missing or misnumbered record zeroes them and puts the stream into its bad state.
    void readValues(std::istream& in, void* context) override;
    void writeValues(std::ostream& out) const override;
    void writeValuesBinary(std::streambuf& channel) const override;
    void readValuesBinary(std::streambuf& channel, void* context) override;
};

class FEShellVertex : public FEViewAreaVertex3D {
    TLX_GEO_PROTOCOL(FEShellVertex, FEViewAreaVertex3D)

public:
    ValueBinding values;
    int32_t elementKind = 0;
    int32_t valueCode = 0;
    // The element data, streamed as one block of nine floats in this order.
    float thickness = 0;
    float beddingModulus = 0;
    float kindData[4] = {0, 0, 0, 0};
    float frictionModulusX = 0, frictionModulusY = 0;
    float vertexExtra = 0;

    FEShellVertex() = default;
    // Without the pair: thickness 1, no bedding.
    FEShellVertex(int32_t number, const Vec3& at, const Vec2& plane, int32_t kind,
                  const float* thicknessAndBedding = nullptr);
    FEShellVertex(const FEShellVertex& other) = default;
    explicit FEShellVertex(std::istream& in);
    explicit FEShellVertex(std::streambuf& channel);
    void writeText(std::ostream& out) const;
    void writeBinary(std::streambuf& channel) const;

    char* typeNameInto(char* buffer, int size) const override;
    void bindValues(const FEViewWorld* world, int32_t table, int32_t index, int32_t code) {
        values.bind(world, table, index);
        valueCode = world ? code : 0;
    }
    void clearShellData();
};

// Member walk: sets bit 0 of flags[index] for every FEShellVertex of the wanted element kind
// whose index lies inside the array; always goes on.
struct VertexKindMarks {
    uint32_t* flags;
    int32_t length;
    int32_t kind;
};
bool Mark_Vertex_Kind(Geometric* object, void* marks);

// Registers the node and vertex classes.
void Init_Shell_Node_Unit();
