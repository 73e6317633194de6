// Stream forms of beams, support lines, joint lines and their groups.
#include "talmurix/shell/tlx_shellmstream.h"

#include <cstdio>
#include <istream>
#include <ostream>

#include "talmurix/objects/tlx_binary.h"
#include "talmurix/shell/tlx_shellsect.h"
#include "talmurix/objects/tlx_textstream.h"

// Streams beams, support lines and joint lines, and the chains and free groups that hold them, as
// text and as binary. A member is written as its position part followed by its own words, and the
// constructors take the two parts in that order. In a text read the member's fields are filled
// while the position part is still being read, through one of the records below. In a binary read
// they follow it, and orientation and label point are derived last. Chains store no counts and
// recount after reading, while a free group takes its count from its size in text and from the
// stored number in binary.
MemberReader Beam_Member_Reader = {Read_Beam_Sections, nullptr};
MemberReader Line_Member_Reader = {Read_Line_Sections, nullptr};
// Joints have their own record because their section reader differs, although their stored words
// are those of support lines.
MemberReader Joint_Member_Reader = {Read_Joint_Sections, nullptr};

namespace {

// The record a member's text reading hands on: the caller's, or the class's own with this
// member's fields.
const MemberReader* Record_For(const MemberReader* given, MemberReader& own, void* fields) {
    // A caller's record wins and is passed on as it is. The class's own record then stays
    // untouched, and the caller is responsible for its data pointer.
    if (given) return given;
    // The own record is one object for all members of the class, so it holds a single target at a
    // time. Two text reads of the same kind that use it must not overlap, or the sections of one
    // would go into the fields of the other. The pointer has lost its type, so it must be cast
    // back to exactly the Fields type it was made from.
    own.data = fields;
    return &own;
}

void Floats_In(std::streambuf& channel, float* v, int n) { Read_Binary_Floats(channel, v, n); }

// The target needs room for three floats from the given position on.
void Vec3_Out(float* to, const Vec3& v) { to[0] = v.x, to[1] = v.y, to[2] = v.z; }
Vec3 Vec3_In(const float* v) { return {v[0], v[1], v[2]}; }

// The float run of a member after its codes: beams 9 (length, offsets, two angles), lines 14
// (length, offsets, springs, further value).
void Beam_Floats_Out(const ShellBeamFields& f, float* r) {
    // The layout is length at 0, start offset at 1 to 3, end offset at 4 to 6 and the angles at 7
    // and 8. Beam_Floats_In relies on the same indices, so a change here must be made there too,
    // along with the array size 9 in the callers.
    r[0] = f.length;
    Vec3_Out(r + 1, f.startOffset);
    Vec3_Out(r + 4, f.endOffset);
    r[7] = f.referenceAngle;
    r[8] = f.rotationAngle;
}
void Beam_Floats_In(ShellBeamFields& f, const float* r) {
    f.length = r[0];
    f.startOffset = Vec3_In(r + 1);
    f.endOffset = Vec3_In(r + 4);
    f.referenceAngle = r[7];
    f.rotationAngle = r[8];
}
void Line_Floats_Out(const ShellLineFields& f, float* r) {
    r[0] = f.length;
    Vec3_Out(r + 1, f.startOffset);
    Vec3_Out(r + 4, f.endOffset);
    // The springs fill 7 to 12 after the length and two offsets (1 + 3 + 3 = 7), which leaves 13
    // for the further value and makes 14 in all.
    for (int i = 0; i < 6; ++i) r[7 + i] = f.springs[i];
    r[13] = f.furtherValue;
}
void Line_Floats_In(ShellLineFields& f, const float* r) {
    f.length = r[0];
    f.startOffset = Vec3_In(r + 1);
    f.endOffset = Vec3_In(r + 4);
    // Must mirror the indices of Line_Floats_Out: spring 0 comes from r[7], spring 5 from r[12].
    for (int i = 0; i < 6; ++i) f.springs[i] = r[7 + i];
    f.furtherValue = r[13];
}

// Any set state bit counts, eofbit as well as failbit. The failure is only printed: nothing is
// thrown, and the member remains with whatever was read.
void Report_Failed_Read(std::istream& in, const char* name, int32_t number) {
    if (in.rdstate()) std::printf("Lesefehler: %s %d\n", name, number);
}

// ---- beams ----

void Beam_Words_Out(std::streambuf& c, const ShellBeamFields& f) {
    Write_Binary_Int(c, &f.startNodeNumber);
    Write_Binary_Int(c, &f.endNodeNumber);
    // The order is the binary format: Beam_Words_In takes the codes apart by the same positions.
    // The ninth code is not written.
    const uint32_t codes[8] = {f.firstCode, f.secondCode, f.startOffsetFlag, f.endOffsetFlag,
                               f.fifthCode, f.typeCode,   f.seventhCode,     f.eighthCode};
    Write_Binary_Uints(c, codes, 8);
    float r[9];
    Beam_Floats_Out(f, r);
    Write_Binary_Floats(c, r, 9);
    Write_Binary_Floats(c, f.placement, 12);
}

// Reads 2 numbers, 8 codes, 9 floats and 12 placement values, 31 in all, in the order in which
// Beam_Words_Out wrote them. The constructor updates the orientation only afterwards, because the
// placement arrives here.
void Beam_Words_In(std::streambuf& c, ShellBeamFields& f) {
    Read_Binary_Int(c, &f.startNodeNumber);
    Read_Binary_Int(c, &f.endNodeNumber);
    // Zeroed first, so that an entry the read does not fill gives 0 and not an undefined value.
    uint32_t codes[8] = {};
    Read_Binary_Uints(c, codes, 8);
    f.firstCode = codes[0], f.secondCode = codes[1];
    f.startOffsetFlag = codes[2], f.endOffsetFlag = codes[3];
    f.fifthCode = codes[4], f.typeCode = codes[5], f.seventhCode = codes[6];
    f.eighthCode = codes[7];
    float r[9] = {};
    Floats_In(c, r, 9);
    Beam_Floats_In(f, r);
    Floats_In(c, f.placement, 12);
    // The ninth code has no place in the stream and starts out equal to the eighth: a stored
    // eighth code of 5 gives 5 in both.
    f.ninthCode = f.eighthCode;
}

void Line_Words_Out(std::streambuf& c, const ShellLineFields& f) {
    Write_Binary_Int(c, &f.startNodeNumber);
    Write_Binary_Int(c, &f.endNodeNumber);
    // Here the offset flags come before the two codes, the reverse of the beam order, so the two
    // formats cannot share a reader.
    const uint32_t codes[4] = {f.startOffsetFlag, f.endOffsetFlag, f.firstCode, f.secondCode};
    Write_Binary_Uints(c, codes, 4);
    float r[14];
    Line_Floats_Out(f, r);
    Write_Binary_Floats(c, r, 14);
    Write_Binary_Floats(c, f.placement, 12);
}

// Serves support lines and joint lines alike. The 36 result values and the reserved word are not
// in the stream and keep their initial values.
void Line_Words_In(std::streambuf& c, ShellLineFields& f) {
    Read_Binary_Int(c, &f.startNodeNumber);
    Read_Binary_Int(c, &f.endNodeNumber);
    uint32_t codes[4] = {};
    Read_Binary_Uints(c, codes, 4);
    f.startOffsetFlag = codes[0], f.endOffsetFlag = codes[1];
    f.firstCode = codes[2], f.secondCode = codes[3];
    float r[14] = {};
    Floats_In(c, r, 14);
    Line_Floats_In(f, r);
    Floats_In(c, f.placement, 12);
}

void Beam_Text_Out(std::ostream& out, const ShellBeamFields& f) {
    out << f.startNodeNumber << ' ' << f.endNodeNumber << '\n';
    const uint32_t codes[5] = {f.firstCode, f.secondCode, f.startOffsetFlag, f.endOffsetFlag,
                               f.fifthCode};
    Write_Uint_Array(out, codes, 5, 0);
    // The three type codes go out as a separate array after the first five, but in the same
    // sequence as in the binary form.
    const uint32_t types[3] = {f.typeCode, f.seventhCode, f.eighthCode};
    Write_Uint_Array(out, types, 3, 0);
    float r[9];
    Beam_Floats_Out(f, r);
    Write_Float_Array(out, r, 9, 0);
    Write_Float_Array(out, f.placement, 12, 0);
}

// Same order of values as Line_Words_Out: node numbers, flags, codes, the 14 floats, then the
// placement.
void Line_Text_Out(std::ostream& out, const ShellLineFields& f) {
    out << f.startNodeNumber << ' ' << f.endNodeNumber << '\n';
    const uint32_t codes[4] = {f.startOffsetFlag, f.endOffsetFlag, f.firstCode, f.secondCode};
    Write_Uint_Array(out, codes, 4, 0);
    float r[14];
    Line_Floats_Out(f, r);
    Write_Float_Array(out, r, 14, 0);
    Write_Float_Array(out, f.placement, 12, 0);
}

} // namespace

// Text reading: the position part, whose member reader reads the header and the sections; the
// orientation from the placement and the label point; a failed stream is reported.
// Binary reading: the position part with its stored edges, whose vertices the member then owns,
// and the member's words; no links.
#define TLX_SHELL_MEMBER_STREAMS(Class, Fields, Record, WordsIn, WordsOut, TextOut)           \
    Class::Class(std::istream& in, const MemberReader* reader)                               \
        : Fields(), FEViewPosition(in, Record_For(reader, Record, static_cast<Fields*>(this))) { \
        updateOrientation();                                                                 \
        updateLabelPoint();                                                                  \
        Record.data = nullptr;                                                               \
        Report_Failed_Read(in, descriptor.name, getNumber());                                \
    }                                                                                        \
    Class::Class(std::streambuf& channel, const MemberReader*)                               \
        : Fields(), FEViewPosition(channel) {                                                \
        adoptEdgeVertices(*this);                                                            \
        WordsIn(channel, *this);                                                             \
        updateOrientation();                                                                 \
        updateLabelPoint();                                                                  \
    }                                                                                        \
    void Class::storeText(std::ostream& out) const {                                         \
        FEViewPosition::storeText(out);                                                      \
        TextOut(out, *this);                                                                 \
    }                                                                                        \
    void Class::storeBinary(std::streambuf& channel) const {                                 \
        FEViewPosition::storeBinary(channel);                                                \
        WordsOut(channel, *this);                                                            \
    }
// The Fields base is constructed before the position part, so its address is valid and its
// defaults are set when the section reader writes through it. The record's pointer is cleared
// after a text read so that it does not outlast the member. The binary constructor ignores the
// reader it is given.
TLX_SHELL_MEMBER_STREAMS(FEShellBeam, ShellBeamFields, Beam_Member_Reader, Beam_Words_In,
                         Beam_Words_Out, Beam_Text_Out)
TLX_SHELL_MEMBER_STREAMS(FEShellLine, ShellLineFields, Line_Member_Reader, Line_Words_In,
                         Line_Words_Out, Line_Text_Out)
TLX_SHELL_MEMBER_STREAMS(FEShellJoint, ShellLineFields, Joint_Member_Reader, Line_Words_In,
                         Line_Words_Out, Line_Text_Out)

// Chains: the position part with its tagged members, then counted.
#define TLX_SHELL_CHAIN_STREAMS(Class)                                                        \
    Class::Class(std::istream& in) : FEViewPosition(in, &Default_Member_Reader) {            \
        countMembers();                                                                      \
    }                                                                                        \
    Class::Class(std::streambuf& channel) : FEViewPosition(channel) { countMembers(); }
TLX_SHELL_CHAIN_STREAMS(FEShellBeamGroup)
TLX_SHELL_CHAIN_STREAMS(FEShellLineGroup)
TLX_SHELL_CHAIN_STREAMS(FEShellJointGroup)

// Free groups: the position part with its members and the member count.
#define TLX_SHELL_FREE_GROUP_STREAMS(Class)                                                   \
    Class::Class(std::istream& in, const MemberReader* reader)                               \
        : FEViewPosition(in, reader ? reader : &Default_Member_Reader) {                     \
        memberCount = size();                                                                \
    }                                                                                        \
    Class::Class(std::streambuf& channel) : FEViewPosition(channel) {                        \
        Read_Binary_Int(channel, &memberCount);                                              \
    }                                                                                        \
    void Class::storeText(std::ostream& out) const {                                         \
        FEViewPosition::storeText(out);                                                      \
        out << memberCount << '\n';                                                          \
    }                                                                                        \
    void Class::storeBinary(std::streambuf& channel) const {                                 \
        FEViewPosition::storeBinary(channel);                                                \
        Write_Binary_Int(channel, &memberCount);                                             \
    }
TLX_SHELL_FREE_GROUP_STREAMS(FEShellBeamFreeGroup)
TLX_SHELL_FREE_GROUP_STREAMS(FEShellLineFreeGroup)
TLX_SHELL_FREE_GROUP_STREAMS(FEShellJointFreeGroup)
