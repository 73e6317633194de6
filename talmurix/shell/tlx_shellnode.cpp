// Nodes, support nodes, punching points and element vertices of the shell model.
#include "tlx_shellnode.h"

#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>

#include "tlx_binary.h"
#include "tlx_layer.h"
#include "tlx_objtext.h"
#include "tlx_scene.h"
#include "tlx_textstream.h"

ClassDesc FEShellNode::descriptor = {nullptr, nullptr, "FEShellNode", 655};
ClassDesc FEShellConstraintNode::descriptor = {nullptr, nullptr, "FEShellConstraintNode", 656};
ClassDesc FEShellDustNode::descriptor = {nullptr, nullptr, "FEShellDustNode", 669};
ClassDesc FEShellVertex::descriptor = {nullptr, nullptr, "FEShellVertex", 667};

// ---- shared reading helpers ----

namespace {

// True when the rest of the current line holds nothing but blanks (the line feed and what
// follows stay in the stream).
bool Rest_Of_Line_Empty(std::istream& in) {
    for (;;) {
        int c = in.peek();
        if (c == std::char_traits<char>::eof()) {
            in.clear(in.rdstate() & ~std::ios::eofbit);
            return true;
        }
        if (c == '\n' || c == '\r') return true;
        if (c != ' ' && c != '\t') return false;
        in.get();
    }
}

} // namespace

namespace {

template <class T>
bool Read_Rest(std::istream& in, T* values, int n, bool (*read)(std::istream&, T*, int)) {
    if (!in.good() || Rest_Of_Line_Empty(in)) {
        for (int i = 0; i < n; ++i) values[i] = 0;
        return in.good();
    }
    read(in, values, n);
    return in.good();
}

} // namespace

bool Read_Rest_Floats(std::istream& in, float* values, int n) {
    return Read_Rest(in, values, n, Read_Float_Line);
}

bool Read_Rest_Ints(std::istream& in, int32_t* values, int n) {
    return Read_Rest(in, values, n, Stream_Read_Int_Line);
}

void ValueBinding::bind(const FEViewWorld* world, int32_t table, int32_t index) {
    valueMask = 0;
    valueCount = 0;
    valueRow = nullptr;
    if (!world) return;
    int32_t width = 0;
    const float* row = world->valueRow(table, index, &width);
    if (!row) return;
    valueRow = row;
    valueCount = width;
    int32_t state = 0;
    valueMask = uint32_t(world->valueId(table, index, &state));
}

namespace {

// The coordinates of a vertex read from text, under the small-number rule.
void Zero_Small_Position(Point3D& p) {
    p.x = Small_To_Zero(p.x);
    p.y = Small_To_Zero(p.y);
    p.z = Small_To_Zero(p.z);
}

// The token after a node's link list: an integer is the node code and the three angles follow;
// a real number is already the first angle (the mesh generator writes no node code) and the
// node code stays 0.
void Read_Node_Code_And_Angles(std::istream& in, int32_t& code, float* angles) {
    std::string token;
    if (!(in >> token)) return;
    const char* text = token.c_str();
    char* end = nullptr;
    long integer = std::strtol(text, &end, 10);
    int first = 0;
    if (end != text && *end == 0) {
        code = int32_t(integer);
    } else {
        double real = std::strtod(text, &end);
        if (end == text || *end != 0 || !std::isfinite(real)) {
            in.setstate(std::ios::failbit);
            return;
        }
        angles[0] = Small_To_Zero(float(real));
        first = 1;
    }
    Read_Float_Array(in, angles + first, 3 - first);
}

void Register_Read_Node(std::istream& in, FEShellNode* node) {
    if (in.good() && Current_Read_Table) Current_Read_Table->registerObject(node->getNumber(), node);
}

} // namespace

// ---- nodes ----

FEShellNode::FEShellNode(int32_t number, const Vec3& at, const float* angles3) {
    FEViewValueNodeDesc::number = number;
    x = at.x, y = at.y, z = at.z;
    if (angles3)
        for (int i = 0; i < 3; ++i) angles[i] = angles3[i];
    updateRotation();
}

FEShellNode::FEShellNode(std::istream& in) : FEViewNode3D(in) {
    Zero_Small_Position(*this);
    Read_Node_Code_And_Angles(in, nodeCode, angles);
    updateRotation();
    Register_Read_Node(in, this);
}

FEShellNode::FEShellNode(std::streambuf& channel) : FEViewNode3D(channel) {
    Read_Binary_Int(channel, &nodeCode);
    Read_Binary_Floats(channel, angles, 3);
    updateRotation();
}

void FEShellNode::writeText(std::ostream& out) const {
    FEViewNode3D::writeText(out);
    out << nodeCode << '\n';
    Write_Float_Array(out, angles, 3, 0);
}

void FEShellNode::writeBinary(std::streambuf& channel) const {
    FEViewNode3D::writeBinary(channel);
    Write_Binary_Int(channel, &nodeCode);
    Write_Binary_Floats(channel, angles, 3);
}

char* FEShellNode::typeNameInto(char* buffer, int size) const {
    return Format_Type_Name_Number(*this, buffer, size, "Knoten");
}

void FEShellNode::updateRotation() {
    const double toRadians = 3.14159265358979323846 / 180.0;
    Quaternion q = {1, 0, 0, 0}, r;
    Quat_From_Axis_Angle(r, XAxis3, float(angles[2] * toRadians));
    Quat_Multiply_By(q, r);
    Quat_From_Axis_Angle(r, YAxis3, float(angles[1] * toRadians));
    Quat_Multiply_By(q, r);
    Quat_From_Axis_Angle(r, ZAxis3, float(angles[0] * toRadians));
    Quat_Multiply_By(q, r);
    rotation = q;
}

FEShellConstraintNode::FEShellConstraintNode(std::istream& in) : FEShellNode(in) {
    if (!(in >> supportCode)) return;
    Read_Float_Array(in, springs, 6);
}

FEShellConstraintNode::FEShellConstraintNode(std::streambuf& channel) : FEShellNode(channel) {
    Read_Binary_Int(channel, &supportCode);
    Read_Binary_Floats(channel, springs, 6);
}

void FEShellConstraintNode::writeText(std::ostream& out) const {
    FEShellNode::writeText(out);
    out << supportCode << '\n';
    Write_Float_Array(out, springs, 6, 0);
}

void FEShellConstraintNode::writeBinary(std::streambuf& channel) const {
    FEShellNode::writeBinary(channel);
    Write_Binary_Int(channel, &supportCode);
    Write_Binary_Floats(channel, springs, 6);
}

char* FEShellConstraintNode::typeNameInto(char* buffer, int size) const {
    return Format_Type_Name_Number(*this, buffer, size, "Lagerknoten");
}

// ---- punching points ----

FEShellDustNode::FEShellDustNode(int32_t number, const Vec3& at) {
    FEViewValueNodeDesc::number = number;
    x = at.x, y = at.y, z = at.z;
}

FEShellDustNode::FEShellDustNode(std::istream& in) : FEViewNode3D(in) {
    Zero_Small_Position(*this);
}

char* FEShellDustNode::typeNameInto(char* buffer, int size) const {
    return Format_Type_Name_Number(*this, buffer, size, "Durchstanzpunkt");
}

void FEShellDustNode::readValues(std::istream& in, void* context) {
    auto* layer = static_cast<LayerReadContext*>(context);
    if (!layer || layer->typeNumber != 1000) return;
    if (IsBusyFct) IsBusyFct();
    int32_t record = 0;
    bool ok = in.good() && bool(in >> record) && record == valueIndex + 1 &&
              Read_Float_Array(in, punchValues, 8);
    if (ok) return;
    for (float& v : punchValues) v = 0;
    Set_Bad_State(in);
}

void FEShellDustNode::writeValues(std::ostream& out) const {
    out << getNumber() << ' ';
    Write_Float_Array(out, punchValues, 8, 0);
}

void FEShellDustNode::writeValuesBinary(std::streambuf& channel) const {
    Write_Binary_Floats(channel, punchValues, 8);
}

void FEShellDustNode::readValuesBinary(std::streambuf& channel, void*) {
    Read_Binary_Floats(channel, punchValues, 8);
}

// ---- element vertices ----

namespace {

void Element_Data_Out(const FEShellVertex& v, float* d) {
    d[0] = v.thickness;
    d[1] = v.beddingModulus;
    for (int i = 0; i < 4; ++i) d[2 + i] = v.kindData[i];
    d[6] = v.frictionModulusX;
    d[7] = v.frictionModulusY;
    d[8] = v.vertexExtra;
}

void Element_Data_In(FEShellVertex& v, const float* d) {
    v.thickness = d[0];
    v.beddingModulus = d[1];
    for (int i = 0; i < 4; ++i) v.kindData[i] = d[2 + i];
    v.frictionModulusX = d[6];
    v.frictionModulusY = d[7];
    v.vertexExtra = d[8];
}

} // namespace

FEShellVertex::FEShellVertex(int32_t number, const Vec3& at, const Vec2& plane, int32_t kind,
                             const float* pair)
    : elementKind(kind) {
    FEViewValueNodeDesc::number = number;
    x = at.x, y = at.y, z = at.z;
    planeU = plane.x, planeV = plane.y;
    thickness = pair ? pair[0] : 1.0f;
    beddingModulus = pair ? pair[1] : 0.0f;
}

FEShellVertex::FEShellVertex(std::istream& in) : FEViewAreaVertex3D(in) {
    Zero_Small_Position(*this);
    planeU = Small_To_Zero(planeU);
    planeV = Small_To_Zero(planeV);
    float d[9] = {};
    if (!Read_Float_Array(in, d, 6)) return;
    Read_Rest_Floats(in, d + 6, 3);
    Element_Data_In(*this, d);
}

FEShellVertex::FEShellVertex(std::streambuf& channel) : FEViewAreaVertex3D(channel) {
    float d[9] = {};
    Read_Binary_Floats(channel, d, 9);
    Element_Data_In(*this, d);
}

void FEShellVertex::writeText(std::ostream& out) const {
    FEViewAreaVertex3D::writeText(out);
    float d[9];
    Element_Data_Out(*this, d);
    Write_Float_Array(out, d, 9, 0);
}

void FEShellVertex::writeBinary(std::streambuf& channel) const {
    FEViewAreaVertex3D::writeBinary(channel);
    float d[9];
    Element_Data_Out(*this, d);
    Write_Binary_Floats(channel, d, 9);
}

char* FEShellVertex::typeNameInto(char* buffer, int size) const {
    return Format_Type_Name_Number(*this, buffer, size, "Knoten");
}

void FEShellVertex::clearShellData() {
    values = ValueBinding();
    elementKind = 0;
    valueCode = 0;
    float d[9] = {};
    Element_Data_In(*this, d);
}

bool Mark_Vertex_Kind(Geometric* object, void* data) {
    auto* marks = static_cast<VertexKindMarks*>(data);
    if (!object || !object->isKindOf(&FEShellVertex::descriptor)) return true;
    auto* v = static_cast<FEShellVertex*>(object->castTo(&FEShellVertex::descriptor));
    if (v->elementKind == marks->kind && v->valueIndex >= 0 && v->valueIndex < marks->length)
        marks->flags[v->valueIndex] |= 1u;
    return true;
}

void Init_Shell_Node_Unit() {
    Register_Class(&FEShellNode::descriptor, new FEShellNode());
    Register_Class(&FEShellConstraintNode::descriptor, new FEShellConstraintNode());
    Register_Class(&FEShellDustNode::descriptor, new FEShellDustNode());
    Register_Class(&FEShellVertex::descriptor, new FEShellVertex());
}
