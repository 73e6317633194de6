// Positions, lines, edges and line cuts of the view model.
#include "talmurix/viewmodel/tlx_viewpos.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "talmurix/objects/tlx_binary.h"
#include "talmurix/objects/tlx_library.h"
#include "talmurix/viewmodel/tlx_linetable.h"
#include "talmurix/objects/tlx_objtext.h"
#include "talmurix/objects/tlx_plane.h"

namespace {

// A member that answers a fixed value with a fixed state and records the last query.
class Answer : public Point3D {
public:
    float value;
    int32_t state;
    // The queries are const, so the field that records them has to be mutable.
    mutable int32_t lastQuantity = -1;
    Answer(float v, int32_t s) : value(v), state(s) {}
    float scalarValue(int32_t& s, int32_t q, int32_t) const override {
        lastQuantity = q;
        s = state;
        return value;
    }
    ValueRange valueRange(int32_t& s, int32_t q, int32_t) const override {
        lastQuantity = q;
        s = state;
        // The range is one wide and ends at the value, so a minimum and a maximum taken over it
        // differ.
        return {value - 1, value, 0};
    }
};

TEST(Positions, SumMinimumAndMaximumOfTheMembers) {
    Init_Object_Library();
    FEViewPosition p;
    auto* a = new Answer(2.5f, 1);
    auto* b = new Answer(7.0f, 8);
    p.addMember(a);
    p.addMember(b);
    int32_t s = 0;
    // The state of b is 8, no value, so its 7 is left out of the sum. The states are still joined
    // bit by bit: 1 | 8 = 9.
    EXPECT_FLOAT_EQ(p.scalarValue(s, 1, 0), 2.5f);
    EXPECT_EQ(s, 9);
    FEViewPosition none;
    EXPECT_FLOAT_EQ(none.scalarValue(s, 1, 0), 0.0f);
    EXPECT_EQ(s, 0);
    // Without members the two quantities differ in their state: 1 gives 0 with state 0, and 2
    // gives 0 with state 8.
    EXPECT_FLOAT_EQ(none.scalarValue(s, 2, 0), 0.0f);
    EXPECT_EQ(s, 8);

    FEViewPosition q;
    auto* c = new Answer(3.0f, 1);
    auto* d = new Answer(5.0f, 1);
    q.addMember(c);
    q.addMember(d);
    // The bit 0x40000 picks the maximum and 0x20000 the minimum. The position takes the bit off
    // before it asks its members, which is why c sees plain 5.
    EXPECT_FLOAT_EQ(q.scalarValue(s, 0x40000 | 5, 0), 5.0f);  // the members' maximum
    EXPECT_EQ(s, 1);
    EXPECT_EQ(c->lastQuantity, 5);
    EXPECT_FLOAT_EQ(q.scalarValue(s, 0x20000 | 5, 0), 2.0f);  // the minimum of [2,3] ∪ [4,5]
    // The member selectors never reach the members.
    q.valueRange(s, 0x00130000 | 7, 0);
    // Several selector bits at once are removed too: from 0x00130000 | 7 the member gets 7.
    EXPECT_EQ(d->lastQuantity, 7);
}

TEST(Positions, AttachedObjectIsOwnedAndNotCopied) {
    Init_Object_Library();
    FEViewLine line;
    line.attach(new Point3D(1, 2, 3));
    line.attach(new Point3D(4, 5, 6));  // the first is deleted (sanitizer build)
    std::unique_ptr<Thing> copy(line.copy());
    auto* c = static_cast<FEViewLine*>(copy->castTo(&FEViewLine::descriptor));
    ASSERT_NE(c, nullptr);
    // The line deletes what is attached to it. A copy that took over the pointer would delete the
    // same point again, so it starts with none.
    EXPECT_EQ(c->attached(), nullptr);
    EXPECT_TRUE(c->isKindOf(&FEViewPosition::descriptor));
    EXPECT_TRUE(c->isKindOf(&FEViewPart::descriptor));
}

// The six numbers are parameter and two area coordinates for the start, then the same for the end.
// The caller gets the object and must add it to a cut or delete it.
FEViewLineCutAreaSegment* Segment(int32_t n, float t0, float t1) {
    return new FEViewLineCutAreaSegment(n, &Default_Area, {t0, 0, 0, t1, 1, 0});
}

// The index must name a segment of the cut, since the result of the cast is used without a test.
float Param(const FEViewLineCut& cut, int i, bool end) {
    auto* s = static_cast<FEViewLineCutAreaSegment*>(
        cut.memberAt(i)->castTo(&FEViewLineCutAreaSegment::descriptor));
    return end ? s->endParameter : s->startParameter;
}

TEST(LineCuts, TrimToTheirSegments) {
    Init_Object_Library();
    FEViewLineCut cut;
    cut.start = {0, 0, 0};
    cut.end = {10, 0, 0};
    cut.addMember(Segment(1, 2, 5));
    cut.addMember(Segment(2, 5, 8));
    // The segments cover 2 to 8 of a line from 0 to 10, so the cut shrinks to that stretch.
    // Parameters count from the start of the cut, so moving the start by 2 takes 2 off each: 2, 5,
    // 5, 8 become 0, 3, 3, 6.
    cut.trimToSegments();
    EXPECT_FLOAT_EQ(cut.start.x, 2);
    EXPECT_FLOAT_EQ(cut.end.x, 8);
    EXPECT_FLOAT_EQ(Param(cut, 0, false), 0);
    EXPECT_FLOAT_EQ(Param(cut, 0, true), 3);
    EXPECT_FLOAT_EQ(Param(cut, 1, false), 3);
    EXPECT_FLOAT_EQ(Param(cut, 1, true), 6);

    FEViewLineCut whole;
    whole.start = {0, 0, 0};
    whole.end = {10, 0, 0};
    whole.addMember(Segment(1, 0, 10));
    // The segment already spans the whole line, so neither the ends nor the parameters move.
    whole.trimToSegments();
    EXPECT_FLOAT_EQ(whole.start.x, 0);
    EXPECT_FLOAT_EQ(whole.end.x, 10);
    EXPECT_FLOAT_EQ(Param(whole, 0, false), 0);
    EXPECT_FLOAT_EQ(Param(whole, 0, true), 10);

    FEViewLineCut empty;  // no segments, no length: nothing happens
    empty.trimToSegments();
    EXPECT_FLOAT_EQ(empty.end.x, 0);
}

TEST(LineCuts, CaptionsAndTheSegmentOrder) {
    Init_Object_Library();
    FEViewLineCut cut;
    cut.FEViewPartDesc::number = 4;
    char b[20];
    // "Schnitt 4" needs 10 bytes with its terminator. At 9 the number is dropped whole, so a cut
    // number is not shown in part; at 5 the word is cut to four letters.
    EXPECT_STREQ(cut.typeNameInto(b, 20), "Schnitt 4");
    EXPECT_STREQ(cut.typeNameInto(b, 9), "Schnitt");
    EXPECT_STREQ(cut.typeNameInto(b, 5), "Schn");
    EXPECT_EQ(cut.typeNameInto(b, 0), nullptr);

    // Both segments start at 2, so the order is decided by their ends, 5 before 6. They belong to
    // no cut, and the pointers delete them.
    std::unique_ptr<FEViewLineCutAreaSegment> a(Segment(1, 2, 5)), c(Segment(2, 2, 6));
    Point3D p;
    EXPECT_EQ(Compare_Segment_Parameters(a.get(), c.get()), -1);
    EXPECT_EQ(Compare_Segment_Parameters(c.get(), a.get()), 1);
    EXPECT_EQ(Compare_Segment_Parameters(a.get(), a.get()), 0);
    // An object that is not a segment sorts behind the segments, from whichever side it is
    // compared.
    EXPECT_EQ(Compare_Segment_Parameters(a.get(), &p), -1);
    EXPECT_EQ(Compare_Segment_Parameters(&p, a.get()), 1);
}

TEST(LineCuts, SegmentWithoutAValueAtOneEndHasAnEmptyRange) {
    Init_Object_Library();
    std::unique_ptr<FEViewLineCutAreaSegment> s(Segment(1, 0, 1));
    int32_t state = 0;
    ValueRange r = s->valueRange(state, 5, 0);  // the default area has no values
    // An empty range still has min and max set to 0, so a caller has to look at the flag before
    // using them.
    EXPECT_TRUE(r.empty);
    EXPECT_EQ(r.min, 0);
    EXPECT_EQ(r.max, 0);
    EXPECT_NE(state, 1);
    // The copy keeps its own points on the area.
    std::unique_ptr<Thing> copy(s->copy());
    auto* c = static_cast<FEViewLineCutAreaSegment*>(copy.get());
    // start points into the segment itself. A pointer copied as it stands would refer to the
    // original and dangle once that is deleted, so the copy must point to its own field.
    EXPECT_EQ(c->start, &c->startOnArea);
    EXPECT_FLOAT_EQ(c->endOnArea.u, 1);
}

TEST(LineCuts, TextAndBinaryRoundTripWithTheirSegments) {
    Init_Object_Library();
    FEViewLineCut cut;
    cut.FEViewPartDesc::number = 3;
    cut.start = {1, 2, 3};
    cut.end = {4, 5, 6};
    // The segment is stored inside the cut's record, with its own number 7 and its parameters, and
    // is made anew on reading.
    cut.addMember(Segment(7, 0.5f, 2.5f));
    std::ostringstream out;
    Write_Object_Text(out, &cut);
    std::istringstream in(out.str());
    std::unique_ptr<Thing> back(Read_Object_Text(in));
    ASSERT_TRUE(back) << out.str();
    EXPECT_FALSE(in.fail());
    auto* c = static_cast<FEViewLineCut*>(back->castTo(&FEViewLineCut::descriptor));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->FEViewPartDesc::number, 3);
    EXPECT_FLOAT_EQ(c->end.z, 6);
    ASSERT_EQ(c->size(), 1);
    EXPECT_FLOAT_EQ(Param(*c, 0, true), 2.5f);
    EXPECT_EQ(c->memberAt(0)->getNumber(), 7);

    std::stringbuf channel;
    Binary_Ok = true;
    Write_Object_Binary(channel, &cut);
    std::unique_ptr<Thing> bin(Read_Object_Binary(channel));
    ASSERT_TRUE(bin);
    EXPECT_TRUE(Binary_Ok);
    auto* d = static_cast<FEViewLineCut*>(bin->castTo(&FEViewLineCut::descriptor));
    // The binary form is checked on other fields than the text form, the start point and the start
    // parameter.
    EXPECT_FLOAT_EQ(d->start.y, 2);
    ASSERT_EQ(d->size(), 1);
    EXPECT_FLOAT_EQ(Param(*d, 0, false), 0.5f);
}

TEST(PlaneCuts, PlaneIsResolvedInTheSystemWorldOrLeftNone) {
    Init_Object_Library();
    FEViewWorld world;
    auto* planePart = new FEViewPosition();
    planePart->FEViewPartDesc::number = 12;
    world.addMember(planePart);
    FEViewPlaneLineCut cut;
    // The cut merely refers to the plane, which the world owns and deletes.
    cut.plane = planePart;
    cut.end = {1, 0, 0};
    std::ostringstream out;
    cut.storeText(out);
    // The word shows where the reader stopped, whether or not the plane was found.
    out << "after\n";

    struct Case {
        FEViewWorld* system;
        Geometric* plane;
    };
    // The stored reference is the plane's class name and number, so the same text gives the plane
    // when the world holds it and null when there is no system world.
    for (const Case& k : {Case{&world, planePart}, Case{nullptr, nullptr}}) {
        systemWorld = k.system;
        std::istringstream in(out.str());
        FEViewPlaneLineCut back(in);
        EXPECT_FALSE(in.fail());
        EXPECT_EQ(back.plane, k.plane);
        std::string next;
        in >> next;
        EXPECT_EQ(next, "after");  // the reference is consumed either way
    }
    // No member of that class and number: no plane, a good stream.
    FEViewWorld other;
    // This world has no members, so the search runs and finds nothing, in contrast to the case
    // without a world.
    systemWorld = &other;
    std::istringstream in(out.str());
    FEViewPlaneLineCut none(in);
    EXPECT_FALSE(in.fail());
    EXPECT_EQ(none.plane, nullptr);
    // An unregistered class name fails the stream.
    std::string text = out.str();
    // 14 is the length of "FEViewPosition", so just the class name in the reference is replaced
    // and its number stays.
    text.replace(text.find("FEViewPosition"), 14, "NoSuchClass");
    std::istringstream bad(text);
    FEViewPlaneLineCut failed(bad);
    EXPECT_TRUE(bad.fail());
    // The global points to worlds that are local to this test and must be cleared before they go
    // out of scope.
    systemWorld = nullptr;
}

TEST(LineCuts, AnswerTheLineTableAsCuts) {
    Init_Object_Library();
    FEViewLineCut cut;
    cut.start = {1, 2, 3};
    cut.end = {4, 6, 3};
    LineCutView v{};
    ASSERT_TRUE(View_Line_Cut_Of(&cut, &v));
    EXPECT_FLOAT_EQ(v.end.y, 6);
    // A plain line cut fills in its two ends and has no reference to give.
    EXPECT_EQ(v.reference, nullptr);
    FEViewLine line;
    // An object that is not a cut is refused in the same way as a null pointer, so callers can ask
    // without testing first.
    EXPECT_FALSE(View_Line_Cut_Of(&line, &v));
    EXPECT_FALSE(View_Line_Cut_Of(nullptr, &v));
}

TEST(Edges, LineEdgesKeepTheirParametersInBothForms) {
    Init_Object_Library();
    FEViewLineEdge e;
    e.FEViewObjectDesc::number = 9;
    e.startParameter = 1.25f;
    e.endParameter = 3.5f;
    std::ostringstream out;
    // storeText writes the fields without the class name, which suits the constructor that reads
    // them back.
    e.storeText(out);
    std::istringstream in(out.str());
    FEViewLineEdge back(in);
    EXPECT_FALSE(in.fail());
    EXPECT_EQ(back.getNumber(), 9);
    EXPECT_FLOAT_EQ(back.startParam(), 1.25f);
    EXPECT_FLOAT_EQ(back.endParam(), 3.5f);
    char b[8];
    EXPECT_STREQ(back.typeNameInto(b, 8), "9");
    // The ends were read as objects of their own (no numbering table): nobody else owns them.
    delete back.start;
    delete back.end;

    std::stringbuf channel;
    Binary_Ok = true;
    e.storeBinary(channel);
    FEViewLineEdge bin(channel);
    EXPECT_TRUE(Binary_Ok);
    EXPECT_FLOAT_EQ(bin.endParameter, 3.5f);
    // The ends read from the channel are separate objects as well, and the edge doesn't delete
    // them.
    delete bin.start;
    delete bin.end;
    EXPECT_TRUE(bin.isKindOf(&FEViewEdge::descriptor));
    // Line edges and area edges share the base class FEViewEdge, but a line edge is not an area
    // edge.
    EXPECT_FALSE(bin.isKindOf(&FEViewAreaEdge::descriptor));
}

} // namespace
