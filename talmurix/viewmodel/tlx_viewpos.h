// Positions of the FE view model (named groups that answer result values from their members),
// lines, the numbered edges (element, area and line edges) and the user's line cuts through the
// model with their segments on area elements, plain and in a plane of the system.
// State: systemWorld (tlx_viewpart) is read by the plane cut to resolve its plane.
// Called by the shell model's positions, beams, lines and joints, the user file, the cut tables.
#pragma once

#include <cstdint>

#include "talmurix/objects/tlx_geoclass.h"
#include "talmurix/objects/tlx_line.h"
#include "talmurix/objects/tlx_point.h"
#include "talmurix/viewmodel/tlx_viewpart.h"

// Value-query bits of positions.
enum : int32_t {
    Position_Member_Selectors = 0x00FF0000,
    Position_Minimum = 0x20000,
    Position_Maximum = 0x40000,
    Position_Point_Value = 0x100000,
    Position_Sum = 1,
};

class FEViewPosition : public FEViewPart {
    TLX_READ_PROTOCOL(FEViewPosition, FEViewPart)

public:
    FEViewPosition() = default;
    FEViewPosition(std::istream& in, const MemberReader* reader = nullptr)
        : FEViewPart(in, reader) {}
    explicit FEViewPosition(std::streambuf& channel) : FEViewPart(channel) {}
    // The copy carries no attached object.
    FEViewPosition(const FEViewPosition& other) : FEViewPart(other) {}
    ~FEViewPosition() override;

    // Minimum / maximum of the members' values, the group's own point value, or the sum of the
    // members' values with the or of their states; 0 with state 8 for anything else.
    float scalarValue(int32_t& state, int32_t quantity, int32_t options) const override;
    // The members' range with the member selectors cleared.
    ValueRange valueRange(int32_t& state, int32_t quantity, int32_t options) const override;

    // Replaces (and deletes) the attached object.
    void attach(Geometric* object);
    Geometric* attached() const { return attachedObject; }

private:
    Geometric* attachedObject = nullptr;  // owned
};

class FEViewLine : public FEViewPosition {
    TLX_READ_PROTOCOL(FEViewLine, FEViewPosition)

public:
    FEViewLine() = default;
    FEViewLine(std::istream& in, const MemberReader* reader = nullptr)
        : FEViewPosition(in, reader) {}
    explicit FEViewLine(std::streambuf& channel) : FEViewPosition(channel) {}
    FEViewLine(const FEViewLine& other) = default;

};

// The identity answers every view object with an object descriptor gives: both owner queries,
// the owner, the number and the number as caption; and the default information display.
#define TLX_VIEW_DESC_IDENTITY(Desc)                                                          \
    Geometric* owner() override { return Desc::owner; }                                      \
    const Geometric* ownerConst() const override { return Desc::owner; }                     \
    void setOwner(Geometric* group) override { Desc::owner = group; }                        \
    int32_t getNumber() const override { return Desc::number; }                              \
    char* typeNameInto(char* buffer, int size) const override {                              \
        return Format_Type_Name_Number(*this, buffer, size, nullptr);                        \
    }
#define TLX_VIEW_DESC_ANSWERS(Desc)                                                           \
    TLX_VIEW_DESC_IDENTITY(Desc)                                                             \
    bool showInfo(int mode, void* context) override {                                        \
        Geometric::showInfo(mode, context);                                                  \
        return true;                                                                         \
    }

// A numbered segment between two vertices: «number» NL and the segment's two references.
class FEViewEdge : public FEViewObjectDesc, public LineSegment {
    TLX_GEO_PROTOCOL(FEViewEdge, LineSegment)

public:
    FEViewEdge() = default;
    FEViewEdge(int32_t n, const Point* s, const Point* e) : LineSegment(s, e) {
        FEViewObjectDesc::number = n;
    }
    explicit FEViewEdge(std::istream& in);
    explicit FEViewEdge(std::streambuf& channel);
    void writeText(std::ostream& out) const { writeTextWith(out, start, end); }
    void writeBinary(std::streambuf& channel) const { writeBinaryWith(channel, start, end); }
    TLX_VIEW_DESC_ANSWERS(FEViewObjectDesc)

protected:
    // The form with the given end references in place of the segment's.
    void writeTextWith(std::ostream& out, const Point* s, const Point* e) const;
    void writeBinaryWith(std::streambuf& channel, const Point* s, const Point* e) const;
};

class FEViewAreaEdge : public FEViewEdge {
    TLX_GEO_PROTOCOL(FEViewAreaEdge, FEViewEdge)

public:
    FEViewAreaEdge() = default;
    explicit FEViewAreaEdge(std::istream& in) : FEViewEdge(in) {}
    explicit FEViewAreaEdge(std::streambuf& channel) : FEViewEdge(channel) {}
};

// An edge along a line that knows the line parameters of its two ends.
class FEViewLineEdge : public FEViewEdge {
    TLX_GEO_PROTOCOL(FEViewLineEdge, FEViewEdge)

public:
    float startParameter = 0, endParameter = 0;

    FEViewLineEdge() = default;
    explicit FEViewLineEdge(std::istream& in);
    explicit FEViewLineEdge(std::streambuf& channel);
    void writeText(std::ostream& out) const { writeTextWith(out, start, end); }
    void writeBinary(std::streambuf& channel) const { writeBinaryWith(channel, start, end); }

    float startParam() const override { return startParameter; }
    float endParam() const override { return endParameter; }

protected:
    void writeTextWith(std::ostream& out, const Point* s, const Point* e) const;
    void writeBinaryWith(std::streambuf& channel, const Point* s, const Point* e) const;
};

// Six numbers of a cut through an element: start parameter, (u, v) of the first end, end
// parameter, (u, v) of the second end.
struct AreaCutRecord {
    float t0, u0, v0, t1, u1, v1;
};

// The piece of a line cut inside one area element; its ends are points on the element and
// its parameters the distances of the ends along the cut. The points are not stored.
class FEViewLineCutAreaSegment : public FEViewLineEdge {
    TLX_GEO_PROTOCOL(FEViewLineCutAreaSegment, FEViewLineEdge)

public:
    PointOnArea startOnArea, endOnArea;

    FEViewLineCutAreaSegment();
    FEViewLineCutAreaSegment(int32_t n, const Area* area, const AreaCutRecord& cut);
    explicit FEViewLineCutAreaSegment(std::istream& in);
    explicit FEViewLineCutAreaSegment(std::streambuf& channel);
    FEViewLineCutAreaSegment(const FEViewLineCutAreaSegment& other);
    // The line edge's form with null end references: the points are not stored.
    void writeText(std::ostream& out) const { writeTextWith(out, nullptr, nullptr); }
    void writeBinary(std::streambuf& channel) const { writeBinaryWith(channel, nullptr, nullptr); }

    // The values at the two ends: their minimum and maximum when both are delivered, else
    // the empty range with bounds 0.
    ValueRange valueRange(int32_t& state, int32_t quantity, int32_t options) const override;

private:
    void pointAtEnds();
};

// A user's straight cut through the model; its members are its segments on area elements.
class FEViewLineCut : public FEViewPosition {
    TLX_READ_PROTOCOL(FEViewLineCut, FEViewPosition)

public:
    Vec3 start = {0, 0, 0}, end = {0, 0, 0};
    Geometric* plane = nullptr;  // the plane of a plane cut, not owned

    FEViewLineCut() = default;
    explicit FEViewLineCut(std::istream& in);
    explicit FEViewLineCut(std::streambuf& channel);
    FEViewLineCut(const FEViewLineCut& other) = default;
    ~FEViewLineCut() override;

    void storeText(std::ostream& out) const override;
    void storeBinary(std::streambuf& channel) const override;

    // "Schnitt" and the number; only "Schnitt" (cut) for 9 bytes or less.
    char* typeNameInto(char* buffer, int size) const override;
    // The ends in model coordinates (through the plane, when there is one).
    Vec3 startPoint() const;
    Vec3 endPoint() const;
    // Shrinks the cut to the stretch its segments cover; their parameters then count from the
    // new start.
    void trimToSegments();
};

class FEViewPlaneLineCut : public FEViewLineCut {
    TLX_READ_PROTOCOL(FEViewPlaneLineCut, FEViewLineCut)

public:
    FEViewPlaneLineCut() = default;
    explicit FEViewPlaneLineCut(std::istream& in);
    explicit FEViewPlaneLineCut(std::streambuf& channel);
    FEViewPlaneLineCut(const FEViewPlaneLineCut& other) = default;

    // The cut, then the plane's class name (number in binary) and its number.
    void storeText(std::ostream& out) const override;
    void storeBinary(std::streambuf& channel) const override;
};

// Line segments by start, then end parameter, before other objects; others by identity.
int Compare_Segment_Parameters(const Geometric* a, const Geometric* b);

// Registers the positions, lines, edges and cuts.
void Init_View_Position_Unit();
