// Vertices and edges of beams, support lines and joint lines.
#include "tlx_shellline.h"

#include <istream>
#include <ostream>

#include "tlx_binary.h"
#include "tlx_textstream.h"

ClassDesc FEShellBeamVertex::descriptor = {nullptr, nullptr, "FEShellBeamVertex", 654};
ClassDesc FEShellLineVertex::descriptor = {nullptr, nullptr, "FEShellLineVertex", 661};
ClassDesc FEShellJointVertex::descriptor = {nullptr, nullptr, "FEShellJointVertex", 675};
ClassDesc FEShellBeamEdge::descriptor = {nullptr, nullptr, "FEShellBeamEdge", 653};
ClassDesc FEShellLineEdge::descriptor = {nullptr, nullptr, "FEShellLineEdge", 660};
ClassDesc FEShellJointEdge::descriptor = {nullptr, nullptr, "FEShellJointEdge", 674};

namespace {

// A line vertex read from a system file: its numbers under the small-number rule.
void Zero_Small_Line_Vertex(FEViewLineVertex3D& v) {
    v.x = Small_To_Zero(v.x);
    v.y = Small_To_Zero(v.y);
    v.z = Small_To_Zero(v.z);
    v.lineParameter = Small_To_Zero(v.lineParameter);
}

void Place_Line_Vertex(FEViewLineVertex3D& v, int32_t number, const Vec3& at, float along) {
    v.FEViewValueNodeDesc::number = number;
    v.x = at.x, v.y = at.y, v.z = at.z;
    v.lineParameter = along;
}

} // namespace

#define TLX_SHELL_LINE_VERTEX_BODY(Class)                                                     \
    Class::Class(int32_t number, const Vec3& at, float along) {                              \
        Place_Line_Vertex(*this, number, at, along);                                         \
    }                                                                                        \
    Class::Class(std::istream& in) : FEViewLineVertex3D(in) { Zero_Small_Line_Vertex(*this); }
TLX_SHELL_LINE_VERTEX_BODY(FEShellLineVertex)
TLX_SHELL_LINE_VERTEX_BODY(FEShellJointVertex)

FEShellBeamVertex::FEShellBeamVertex(int32_t number, const Vec3& at, float along, int32_t type)
    : memberType(type) {
    Place_Line_Vertex(*this, number, at, along);
}

FEShellBeamVertex::FEShellBeamVertex(std::istream& in) : FEViewLineVertex3D(in) {
    Zero_Small_Line_Vertex(*this);
    float d[2] = {0.1f, 0.1f};
    Read_Float_Array(in, d, 2);
    sectionDimension1 = d[0];
    sectionDimension2 = d[1];
}

FEShellBeamVertex::FEShellBeamVertex(std::streambuf& channel) : FEViewLineVertex3D(channel) {
    Read_Binary_Float(channel, &sectionDimension1);
    Read_Binary_Float(channel, &sectionDimension2);
}

void FEShellBeamVertex::writeText(std::ostream& out) const {
    FEViewLineVertex3D::writeText(out);
    out << sectionDimension1 << ' ' << sectionDimension2 << '\n';
}

void FEShellBeamVertex::writeBinary(std::streambuf& channel) const {
    FEViewLineVertex3D::writeBinary(channel);
    Write_Binary_Float(channel, &sectionDimension1);
    Write_Binary_Float(channel, &sectionDimension2);
}

#define TLX_SHELL_EDGE_BODY(Class)                                                            \
    Class::Class(std::istream& in) : FEViewLineEdge(in) { Quat_Read_Text(in, orientation); } \
    Class::Class(std::streambuf& channel) : FEViewLineEdge(channel) {                        \
        Quat_Read_Binary(channel, orientation);                                              \
    }                                                                                        \
    void Class::writeText(std::ostream& out) const {                                         \
        FEViewLineEdge::writeText(out);                                                      \
        Quat_Write_Text(out, orientation);                                                   \
    }                                                                                        \
    void Class::writeBinary(std::streambuf& channel) const {                                 \
        FEViewLineEdge::writeBinary(channel);                                                \
        Quat_Write_Binary(channel, orientation);                                             \
    }
TLX_SHELL_EDGE_BODY(FEShellBeamEdge)
TLX_SHELL_EDGE_BODY(FEShellLineEdge)
TLX_SHELL_EDGE_BODY(FEShellJointEdge)

void Init_Shell_Line_Unit() {
    Register_Class(&FEShellBeamVertex::descriptor, new FEShellBeamVertex());
    Register_Class(&FEShellLineVertex::descriptor, new FEShellLineVertex());
    Register_Class(&FEShellJointVertex::descriptor, new FEShellJointVertex());
    Register_Class(&FEShellBeamEdge::descriptor, new FEShellBeamEdge());
    Register_Class(&FEShellLineEdge::descriptor, new FEShellLineEdge());
    Register_Class(&FEShellJointEdge::descriptor, new FEShellJointEdge());
}
