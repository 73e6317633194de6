// Positions, lines, edges and line cuts of the FE view model.
#include "talmurix/viewmodel/tlx_viewpos.h"

#include <algorithm>
#include <cstdio>
#include <cctype>
#include <cmath>
#include <cstring>
#include <string>
#include <istream>
#include <ostream>
#include <sstream>

#include "talmurix/objects/tlx_binary.h"
#include "talmurix/objects/tlx_classtab.h"
#include "talmurix/objects/tlx_textstream.h"
#include "talmurix/objects/tlx_vector.h"

// The name and the number both end up in stored streams: a text stream names a class by its name,
// a binary one by its number. Changing either one makes objects that were stored before
// unreadable.
ClassDesc FEViewPosition::descriptor = {nullptr, nullptr, "FEViewPosition", 565};
ClassDesc FEViewLine::descriptor = {nullptr, nullptr, "FEViewLine", 574};
ClassDesc FEViewEdge::descriptor = {nullptr, nullptr, "FEViewEdge", 553};
ClassDesc FEViewAreaEdge::descriptor = {nullptr, nullptr, "FEViewAreaEdge", 573};
ClassDesc FEViewLineEdge::descriptor = {nullptr, nullptr, "FEViewLineEdge", 571};
ClassDesc FEViewLineCutAreaSegment::descriptor = {nullptr, nullptr, "FEViewLineCutAreaSegment",
                                                  567};
ClassDesc FEViewLineCut::descriptor = {nullptr, nullptr, "FEViewLineCut", 566};
ClassDesc FEViewPlaneLineCut::descriptor = {nullptr, nullptr, "FEViewPlaneLineCut", 585};

// ---- positions ----

FEViewPosition::~FEViewPosition() { delete attachedObject; }

// Attaching the object already held must change nothing, since the delete below would otherwise
// leave the position with a dangling pointer. Passing null just drops and deletes the held object.
void FEViewPosition::attach(Geometric* object) {
    if (object == attachedObject) return;
    delete attachedObject;
    attachedObject = object;
}

// The mask clears bits 16 to 23, so the minimum, maximum and point value bits all go while the low
// bits pass through: 0x20001 reaches the group as 1.
ValueRange FEViewPosition::valueRange(int32_t& state, int32_t quantity, int32_t options) const {
    return GeoGroup::valueRange(state, quantity & ~Position_Member_Selectors, options);
}

float FEViewPosition::scalarValue(int32_t& state, int32_t quantity, int32_t options) const {
    // Tested before the other cases, so a minimum or maximum bit wins over the point value bit.
    // With both set, the maximum is returned. The state is whatever the range query left.
    if (quantity & (Position_Minimum | Position_Maximum)) {
        ValueRange r =
            valueRange(state, quantity & ~(Position_Minimum | Position_Maximum), options);
        return (quantity & Position_Maximum) ? r.max : r.min;
    }
    if (quantity & Position_Point_Value)
        return GeoGroup::scalarValue(state, quantity & ~Position_Point_Value, 0);
    // An exact comparison, not a bit test: 1 sums the members, while 3 falls through to the last
    // case and answers 0.
    if (quantity == Position_Sum) {
        float sum = 0;
        int32_t bits = 0;
        for (int32_t i = 0; i < size(); ++i) {
            // The state starts afresh for each member, so that none inherits its neighbour's. Only
            // delivered values enter the sum, but every state enters the or, which lets the caller
            // tell a complete sum from a partial one. A group without members gives 0 with state
            // 0.
            int32_t s = Value_None;
            float v = memberAt(i)->scalarValue(s, Position_Sum, options);
            if (s == Value_Delivered) sum += v;
            bits |= s;
        }
        state = bits;
        return sum;
    }
    state = Value_Nothing;
    return 0;
}

// ---- edges ----

FEViewEdge::FEViewEdge(std::istream& in) {
    // Number, start, end: the same order as in writeTextWith, which has to change together with
    // this.
    Read_Number_Record(in, *this);
    start = Read_Ref_Field_Text<Point>(in, &Default_Point);
    end = Read_Ref_Field_Text<Point>(in, &Default_Point);
}

FEViewEdge::FEViewEdge(std::streambuf& channel) {
    Read_Binary_Int(channel, &this->FEViewObjectDesc::number);
    start = Read_Ref_Field_Binary<Point>(channel, &Default_Point);
    end = Read_Ref_Field_Binary<Point>(channel, &Default_Point);
}

// The ends are parameters so that a derived class can keep this form and put other references in
// it, as the area segment does with null ones.
void FEViewEdge::writeTextWith(std::ostream& out, const Point* s, const Point* e) const {
    Write_Object_Desc_Text(out, *this);
    Store_Ref_Text(out, s);
    Store_Ref_Text(out, e);
}

void FEViewEdge::writeBinaryWith(std::streambuf& channel, const Point* s, const Point* e) const {
    Write_Binary_Int(channel, &this->FEViewObjectDesc::number);
    Store_Ref_Binary(channel, s);
    Store_Ref_Binary(channel, e);
}

// The base constructor has already taken the number and both references, so the stream stands at
// the two parameters.
FEViewLineEdge::FEViewLineEdge(std::istream& in) : FEViewEdge(in) {
    in >> startParameter >> endParameter;
}

FEViewLineEdge::FEViewLineEdge(std::streambuf& channel) : FEViewEdge(channel) {
    Read_Binary_Float(channel, &startParameter);
    Read_Binary_Float(channel, &endParameter);
}

void FEViewLineEdge::writeTextWith(std::ostream& out, const Point* s, const Point* e) const {
    FEViewEdge::writeTextWith(out, s, e);
    out << startParameter << '\n' << endParameter << '\n';
}

void FEViewLineEdge::writeBinaryWith(std::streambuf& channel, const Point* s,
                                     const Point* e) const {
    FEViewEdge::writeBinaryWith(channel, s, e);
    Write_Binary_Float(channel, &startParameter);
    Write_Binary_Float(channel, &endParameter);
}

// ---- segments of a cut ----

namespace {

// The end references of a cut segment are not stored: the null reference stands for each.
void Forget_Read_End(const Point* read) {
    // Default_Point is shared and must survive. While a read table is active the point is left
    // alone as well, so only a point read outside such a table is deleted here.
    if (read != &Default_Point && !Current_Read_Table) delete read;
}

} // namespace

// The inherited end pointers refer to points inside this same object, so every constructor has to
// end with this call.
void FEViewLineCutAreaSegment::pointAtEnds() {
    start = &startOnArea;
    end = &endOnArea;
}

FEViewLineCutAreaSegment::FEViewLineCutAreaSegment() { pointAtEnds(); }

FEViewLineCutAreaSegment::FEViewLineCutAreaSegment(int32_t n, const Area* area,
                                                   const AreaCutRecord& cut)
    : startOnArea(area, {cut.u0, cut.v0}), endOnArea(area, {cut.u1, cut.v1}) {
    FEViewObjectDesc::number = n;
    startParameter = cut.t0;
    endParameter = cut.t1;
    pointAtEnds();
}

FEViewLineCutAreaSegment::FEViewLineCutAreaSegment(std::istream& in) : FEViewLineEdge(in) {
    Forget_Read_End(start);
    // Both references may have given the same point, which must be deleted only once.
    if (end != start) Forget_Read_End(end);
    pointAtEnds();
}

FEViewLineCutAreaSegment::FEViewLineCutAreaSegment(std::streambuf& channel)
    : FEViewLineEdge(channel) {
    Forget_Read_End(start);
    if (end != start) Forget_Read_End(end);
    pointAtEnds();
}

FEViewLineCutAreaSegment::FEViewLineCutAreaSegment(const FEViewLineCutAreaSegment& o)
    : FEViewLineEdge(o), startOnArea(o.startOnArea), endOnArea(o.endOnArea) {
    // The base copy took over pointers into the other segment, which would dangle once that one is
    // deleted.
    pointAtEnds();
}

ValueRange FEViewLineCutAreaSegment::valueRange(int32_t& state, int32_t quantity,
                                                int32_t options) const {
    int32_t s0 = Value_None, s1 = Value_None;
    float a = Point_Value(&startOnArea, s0, quantity, options);
    float b = Point_Value(&endOnArea, s1, quantity, options);
    // One end alone gives no range. With both delivered, ends of 4 and -1 give {-1, 4, 0};
    // otherwise the third field is 1 and marks the range as empty.
    if (s0 == Value_Delivered && s1 == Value_Delivered) {
        state = Value_Delivered;
        return {std::min(a, b), std::max(a, b), 0};
    }
    state = Combine_Value_Status(s0 | s1);
    return {0, 0, 1};
}

// ---- cuts ----

namespace {

void Read_Cut_Rest_Text(FEViewLineCut& cut, std::istream& in) {
    Vec3_Read_Text(in, cut.start);
    Vec3_Read_Text(in, cut.end);
}

// The cut's segments, read when they were stored with it: the count stands alone on the line
// after the name, where a cut written without members (the user file) has its start point.
bool Read_Cut_Members(GeoGroup* group, std::istream& in, Geometric* owner, void*) {
    while (in.good() && std::isspace(in.peek())) in.get();
    // The position is kept so that the line can be looked at and then read again. A stream that
    // gives no position cannot be rewound, so it goes straight to the tagged reading.
    const std::istream::pos_type at = in.tellg();
    std::string line;
    if (at == std::istream::pos_type(-1) || !std::getline(in, line))
        return Read_Tagged_Members(group, in, owner, nullptr);
    const size_t first = line.find_first_not_of(" \t\r");
    const size_t last = line.find_last_not_of(" \t\r");
    // Only a line made up of digits, with an optional leading minus, is a count: "3" is one, "0.5
    // 0 0" is not because of its point and blanks.
    bool count = first != std::string::npos;
    for (size_t i = first; count && i <= last; ++i)
        count = std::isdigit((unsigned char)line[i]) || (i == first && line[i] == '-');
    // Reading a last line that has no newline sets the end flag; clearing it lets the next reader
    // start on a good stream.
    in.clear();
    in.seekg(at);
    // Without a count nothing is consumed, and the line is still there for Read_Cut_Rest_Text to
    // read as the start point.
    return count ? Read_Tagged_Members(group, in, owner, nullptr) : true;
}

const MemberReader Cut_Member_Reader = {Read_Cut_Members, nullptr};

} // namespace

// The cut stores its segments with the part and reads them back, so that a stored cut reads
// as it was written; a cut of the user file, written without them, reads without members.
FEViewLineCut::FEViewLineCut(std::istream& in) : FEViewPosition(in, &Cut_Member_Reader) {
    Read_Cut_Rest_Text(*this, in);
}

FEViewLineCut::FEViewLineCut(std::streambuf& channel) : FEViewPosition(channel) {
    Vec3_Read_Binary(channel, start);
    Vec3_Read_Binary(channel, end);
}

FEViewLineCut::~FEViewLineCut() { deleteMembers(); }

// The constructor reads in this order: the part with its members first, then start and end.
void FEViewLineCut::storeText(std::ostream& out) const {
    FEViewPart::storeText(out);
    Vec3_Write_Text(out, start);
    Vec3_Write_Text(out, end);
}

void FEViewLineCut::storeBinary(std::streambuf& channel) const {
    FEViewPart::storeBinary(channel);
    Vec3_Write_Binary(channel, start);
    Vec3_Write_Binary(channel, end);
}

char* FEViewLineCut::typeNameInto(char* buffer, int size) const {
    if (!buffer || size <= 0) return nullptr;
    // "Schnitt", a blank, one digit and the terminator need 10 bytes, so a smaller buffer has no
    // room for a number. Size 5 gives "Schn".
    if (size <= 9)
        std::snprintf(buffer, size_t(size), "Schnitt");
    else
        std::snprintf(buffer, size_t(size), "Schnitt %d", FEViewPartDesc::number);
    return buffer;
}

Vec3 FEViewLineCut::startPoint() const { return plane ? plane->mapPoint(start) : start; }
Vec3 FEViewLineCut::endPoint() const { return plane ? plane->mapPoint(end) : end; }

// Segment parameters are lengths along the cut, so dividing by the cut's length turns them into
// fractions. For a cut from x = 0 to x = 10 with segments 2..5 and 5..8, lo is 2 and hi is 8, the
// fractions are 0.2 and 0.8, the cut becomes 2..8 and the segments 0..3 and 3..6.
void FEViewLineCut::trimToSegments() {
    float lo = 0, hi = 0;
    int32_t n = 0;
    for (int32_t i = 0; i < size(); ++i) {
        Geometric* m = memberAt(i);
        if (!m->isKindOf(&FEViewLineCutAreaSegment::descriptor)) continue;
        auto* s = static_cast<FEViewLineCutAreaSegment*>(
            m->castTo(&FEViewLineCutAreaSegment::descriptor));
        // The first segment sets the bounds; starting from the initial 0 would keep lo from ever
        // rising above 0.
        lo = n ? std::min(lo, s->startParameter) : s->startParameter;
        hi = n ? std::max(hi, s->endParameter) : s->endParameter;
        ++n;
    }
    if (n == 0) return;
    Vec3 d = {end.x - start.x, end.y - start.y, end.z - start.z};
    float l2 = d.x * d.x + d.y * d.y + d.z * d.z;
    // A cut of no length has no direction to trim along; the negated test also stops a NaN.
    if (!(l2 > 0)) return;
    float l = std::sqrt(l2);
    float a = lo / l, b = hi / l;
    if (a <= 0 && b >= 1) return;
    // Both new ends are interpolated between the old ones. Using the moved start for the end would
    // give 8.4 instead of 8 in the example above.
    Vec3 s0 = start, e0 = end;
    auto at = [&](float f) {
        return Vec3{s0.x * (1 - f) + e0.x * f, s0.y * (1 - f) + e0.y * f,
                    s0.z * (1 - f) + e0.z * f};
    };
    if (a > 0) start = at(a);
    if (b < 1) end = at(b);
    for (int32_t i = 0; i < size(); ++i) {
        Geometric* m = memberAt(i);
        if (!m->isKindOf(&FEViewLineCutAreaSegment::descriptor)) continue;
        auto* s = static_cast<FEViewLineCutAreaSegment*>(
            m->castTo(&FEViewLineCutAreaSegment::descriptor));
        s->startParameter -= lo;
        s->endParameter -= lo;
    }
}

// ---- plane cuts ----

namespace {

// The class must match exactly, so an object of a derived class is not found. Only direct members
// of the system world are searched, and the first match wins.
Geometric* Find_Plane(const ClassDesc* desc, int32_t number) {
    if (!systemWorld || !desc) return nullptr;
    for (int32_t i = 0; i < systemWorld->size(); ++i) {
        Geometric* m = systemWorld->memberAt(i);
        if (m && m->classDesc() == desc && m->getNumber() == number) return m;
    }
    return nullptr;
}

} // namespace

// The plane reference is read with or without a system world, so that the stream stands
// behind the cut either way; it is resolved only in the system world.
FEViewPlaneLineCut::FEViewPlaneLineCut(std::istream& in) : FEViewLineCut(in) {
    std::string name;
    int32_t n = 0;
    if (!(in >> name >> n)) return;
    if (name.size() > 79) name.resize(79);
    if (!systemWorld) return;
    const ClassDesc* desc = Find_Class_By_Name(name.c_str());
    // An unknown class name fails the stream, whereas a known class without a member of that
    // number only leaves the plane none.
    if (!desc) {
        in.setstate(std::ios::failbit);
        return;
    }
    plane = Find_Plane(desc, n);
}

FEViewPlaneLineCut::FEViewPlaneLineCut(std::streambuf& channel) : FEViewLineCut(channel) {
    int32_t cls = 0, n = 0;
    Read_Binary_Int(channel, &cls);
    Read_Binary_Int(channel, &n);
    // Both integers are read before any return, so that the channel stands behind the record even
    // without a system world.
    if (!Binary_Ok || !systemWorld) return;
    const ClassDesc* desc = Find_Class_By_Number(cls);
    if (!desc) {
        Binary_Ok = false;
        return;
    }
    plane = Find_Plane(desc, n);
}

void FEViewPlaneLineCut::storeText(std::ostream& out) const {
    FEViewLineCut::storeText(out);
    // A cut without a plane still writes a pair, "Geometric -1", because the reader always expects
    // a name and a number.
    out << (plane ? plane->classDesc()->name : "Geometric") << ' '
        << (plane ? plane->getNumber() : -1) << '\n';
}

void FEViewPlaneLineCut::storeBinary(std::streambuf& channel) const {
    FEViewLineCut::storeBinary(channel);
    int32_t cls = plane ? plane->classDesc()->number : Geometric::descriptor.number;
    int32_t n = plane ? plane->getNumber() : -1;
    Write_Binary_Int(channel, &cls);
    Write_Binary_Int(channel, &n);
}

// Gives sorting a fixed order: parameters (0, 2) come before (0, 3), and those before (1, 1). Null
// counts as an object that is no segment.
int Compare_Segment_Parameters(const Geometric* a, const Geometric* b) {
    const bool sa = a && a->isKindOf(&LineSegment::descriptor);
    const bool sb = b && b->isKindOf(&LineSegment::descriptor);
    if (sa && sb) {
        auto* x = static_cast<const LineSegment*>(
            const_cast<Geometric*>(a)->castTo(&LineSegment::descriptor));
        auto* y = static_cast<const LineSegment*>(
            const_cast<Geometric*>(b)->castTo(&LineSegment::descriptor));
        if (x->startParam() != y->startParam()) return x->startParam() < y->startParam() ? -1 : 1;
        if (x->endParam() != y->endParam()) return x->endParam() < y->endParam() ? -1 : 1;
        return 0;
    }
    if (sa != sb) return sa ? -1 : 1;
    // std::less orders pointers to unrelated objects consistently, which the plain operator does
    // not promise.
    return a == b ? 0 : (std::less<const Geometric*>()(a, b) ? -1 : 1);
}

// Each class is registered with a default-built instance, which is not deleted here. Reading a
// plane cut looks classes up by name or number, so registration has to come before such reading.
void Init_View_Position_Unit() {
    Register_Class(&FEViewPosition::descriptor, new FEViewPosition());
    Register_Class(&FEViewLine::descriptor, new FEViewLine());
    Register_Class(&FEViewEdge::descriptor, new FEViewEdge());
    Register_Class(&FEViewAreaEdge::descriptor, new FEViewAreaEdge());
    Register_Class(&FEViewLineEdge::descriptor, new FEViewLineEdge());
    Register_Class(&FEViewLineCutAreaSegment::descriptor, new FEViewLineCutAreaSegment());
    Register_Class(&FEViewLineCut::descriptor, new FEViewLineCut());
    Register_Class(&FEViewPlaneLineCut::descriptor, new FEViewPlaneLineCut());
}
