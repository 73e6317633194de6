// The geometry classes' protocol: class numbers and prototypes, text and binary round trips
// (also under active numbering tables), reference fields that fall back on the shared
// defaults, type tests and casts, checked factories.
#include "talmurix/objects/tlx_geoclass.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "talmurix/objects/tlx_classtab.h"
#include "talmurix/objects/tests/tlx_geo_fixture.h"
#include "talmurix/objects/tlx_line.h"
#include "talmurix/objects/tlx_plane.h"
#include "talmurix/objects/tlx_quad.h"

namespace {

// Walks the linked class list and compares the text of the names; gives null when no class has the
// name.
const ClassDesc* Find_Class(const char* name) {
    for (const ClassDesc* d = Class_List(); d; d = d->next)
        if (std::string(d->name) == name) return d;
    return nullptr;
}

TEST(GeometryClasses, AreRegisteredWithNumbersAndPrototypes) {
    struct Case {
        const char* name;
        int32_t number;
        bool prototype;
    };
    const Case cases[] = {
        {"Point", 111, false},          {"Point2D", 113, true},
        {"Point3D", 112, true},         {"PointOnArea", 116, true},
        {"PointOnCurve", 115, true},    {"Line1D", 125, true},
        {"Line2D", 124, true},          {"Line3D", 123, true},
        {"LineSegment", 126, true},     {"Plane2D", 135, true},
        {"Plane3D", 134, true},         {"Triangle3D", 144, true},
        {"Triangle2D", 145, true},      {"Quadrilateral3D", 150, true},
        {"Quadrilateral2D", 151, true}, {"Curve", 120, false},
        {"CurveSegment", 121, false},   {"TrimmedCurve", 129, true},
        {"Area", 133, false},           {"AreaSection", 140, false},
        {"CurveSegmentInstance", 221, true}, {"CurveSegmentLink", 321, true},
    };
    for (const Case& c : cases) {
        const ClassDesc* d = Find_Class(c.name);
        // Must stop the test, since the next lines read through the pointer.
        ASSERT_NE(d, nullptr) << c.name;
        EXPECT_EQ(d->number, c.number) << c.name;
        EXPECT_EQ(d->prototype != nullptr, c.prototype) << c.name;
    }
    // Prototypes hold the defaults: new segments point at the shared point.
    auto* s = static_cast<LineSegment*>(Find_Class("LineSegment")->prototype->newInstance());
    // Compares addresses, not coordinates: a new segment refers to the one shared point.
    EXPECT_EQ(s->start, &Default_Point);
    EXPECT_EQ(s->end, &Default_Point);
    // Deletes the segment alone. Segments do not own their end points, and the shared default must
    // outlive them.
    delete s;
    auto* p = static_cast<PointOnArea*>(Find_Class("PointOnArea")->prototype->newInstance());
    EXPECT_EQ(p->area, &Default_Area);
    delete p;
}

// Text and binary forms of every class give back the same fields.
TEST(GeometryClasses, RoundTripInTextAndBinary) {
    Point3D a(1, 2, 3), b(4.5f, -6, 7.25f), c(0, 1, 0), d(-1, 0, 2);
    Plane3D plane({0, 0, 0}, {2, 0, 0}, {1, 1, 0});
    const Thing* objects[] = {
        new Point2D(2.5f, -3),
        new Point3D(1, 2, 3),
        new Line1D(1, 2),
        new Line2D({1, 2}, {3, 4}),
        new Line3D({1, 2, 3}, {4, 5, 6}),
        new Plane2D({1, 1}, {3, 1}, {1, 4}),
        new Plane3D({0, 0, 1}, {2, 0, 1}, {0, 3, 1}),
    };
    // Objects are compared through their text: written, read and written again, the two texts must
    // match, and so must the text of the object read from the binary form. That way no class needs
    // its own field comparison.
    for (const Thing* object : objects) {
        std::ostringstream text;
        Write_Object_Text(text, object);
        std::istringstream in(text.str());
        Thing* back = Read_Object_Text(in);
        ASSERT_NE(back, nullptr) << text.str();
        // The stream is still good because the last number is followed by a line feed; reading up
        // to the very end of the text would set the end flag.
        EXPECT_TRUE(in.good());
        EXPECT_EQ(back->classDesc(), object->classDesc());
        std::ostringstream again;
        Write_Object_Text(again, back);
        EXPECT_EQ(again.str(), text.str());

        std::stringbuf channel;
        // Binary_Ok is a global flag, so it is set before the transfer and a failure from earlier
        // cannot be taken for one of this object.
        Binary_Ok = true;
        Write_Object_Binary(channel, object);
        Thing* fromBinary = Read_Object_Binary(channel);
        ASSERT_NE(fromBinary, nullptr);
        EXPECT_TRUE(Binary_Ok);
        std::ostringstream third;
        Write_Object_Text(third, fromBinary);
        EXPECT_EQ(third.str(), text.str());
        delete back;
        delete fromBinary;
        delete object;
    }
    (void)a, (void)b, (void)c, (void)d, (void)plane;
}

// Reference fields under numbering tables: the corners written once, shared after reading.
TEST(GeometryClasses, ReferenceFieldsShareTheirObjectsUnderTables) {
    Point3D p1(0, 0, 0), p2(2, 0, 0), p3(2, 2, 0), p4(0, 2, 0);
    Quadrilateral3D quad(&p1, &p2, &p3, &p4);
    Triangle3D tri(&p1, &p2, &p3);
    LineSegment seg(&p3, &p1);
    std::ostringstream out;
    {
        // One table serves all three stores, so corners numbered by the quadrilateral are known
        // when the triangle and the segment refer to them.
        StoreTable table;
        Current_Store_Table = &table;
        Store_Ref_Text(out, &quad);
        Store_Ref_Text(out, &tri);
        Store_Ref_Text(out, &seg);
        // Cleared before the table leaves its scope, or the global pointer would dangle.
        Current_Store_Table = nullptr;
    }
    // Each corner is written in full once.
    const std::string text = out.str();
    // The three shapes hold 4 + 3 + 2 = 9 references to corners, but the class name may occur only
    // 4 times; the other five are written as references to objects already stored.
    size_t count = 0;
    for (size_t at = text.find("Point3D"); at != std::string::npos;
         at = text.find("Point3D", at + 1))
        ++count;
    EXPECT_EQ(count, 4u);

    ReadTable table;
    Current_Read_Table = &table;
    std::istringstream in(text);
    // Read in the order of storing and with one table, since later objects refer back to corners
    // met first in the quadrilateral.
    auto* q = static_cast<Quadrilateral3D*>(Read_Ref_Text(in));
    auto* t = static_cast<Triangle3D*>(Read_Ref_Text(in));
    auto* s = static_cast<LineSegment*>(Read_Ref_Text(in));
    // Reset before the first ASSERT, which could otherwise leave the test with the global pointer
    // still on the local table.
    Current_Read_Table = nullptr;
    ASSERT_TRUE(q && t && s);
    EXPECT_TRUE(in.good());
    EXPECT_EQ(t->corners[0], q->corners[0]);
    EXPECT_EQ(t->corners[2], q->corners[2]);
    // The segment was built from p3 to p1, so its start is the third corner and its end the first.
    EXPECT_EQ(s->start, q->corners[2]);
    EXPECT_EQ(s->end, q->corners[0]);
    EXPECT_FLOAT_EQ(q->area(), 4.0f);
    // Shapes do not own their corners. All nine references lead to these four objects, so they are
    // deleted once, through the quadrilateral, and the shapes after them.
    for (int i = 0; i < 4; ++i) delete q->corners[i];
    delete q;
    delete t;
    delete s;
}

// The classes that refer to areas, curves and segments, through both forms with tables.
TEST(GeometryClasses, ReferringClassesRoundTrip) {
    Plane3D plane({0, 0, 1}, {2, 0, 1}, {0, 3, 1});
    Line3D line({1, 0, 0}, {0, 2, 0});
    Point3D s(0, 0, 0), e(3, 0, 0);
    LineSegment seg(&s, &e);
    Placement3D place = Placement3D_Identity;
    // The base segment has length 3 and ends at (3, 0, 0); scaled by 2 and moved by 5 in z, the
    // instance has length 6 and ends at (6, 0, 5).
    place.scale = 2;
    place.translation = {0, 0, 5};
    PointOnArea onArea(&plane, {0.5f, 0.25f});
    PointOnCurve onCurve(&line, 1.5f);
    TrimmedCurve trimmed(&line, 2, 5);
    CurveSegmentInstance inst(place, &seg);
    CurveSegmentLink link(&seg);
    const Geometric* objects[] = {&onArea, &onCurve, &trimmed, &inst, &link};
    for (bool binary : {false, true})
        for (const Geometric* object : objects) {
            std::ostringstream text;
            std::stringbuf channel;
            {
                // A fresh table for each object: the referenced base is then written in full each
                // time and not as a number from an earlier round.
                StoreTable table;
                Current_Store_Table = &table;
                if (binary)
                    Store_Ref_Binary(channel, object);
                else
                    Store_Ref_Text(text, object);
                Current_Store_Table = nullptr;
            }
            ReadTable table;
            Current_Read_Table = &table;
            // Stays empty and unread in the binary round, where the channel holds the data.
            std::istringstream in(text.str());
            Binary_Ok = true;
            Thing* back = binary ? Read_Ref_Binary(channel) : Read_Ref_Text(in);
            Current_Read_Table = nullptr;
            ASSERT_NE(back, nullptr) << object->classDesc()->name;
            EXPECT_TRUE(binary ? Binary_Ok : in.good());
            ASSERT_EQ(back->classDesc(), object->classDesc());
            // The same geometry: positions, lengths, placed points.
            if (auto* p = static_cast<Point*>(back->castTo(&Point::descriptor))) {
                Expect_Near(p->position(), static_cast<const Point*>(object)->position());
                // Only PointOnArea and PointOnCurve are points in this list, so failing the first
                // test means the second class. The base was created by the reader and is not owned
                // by the point, so it is deleted here, while the point still holds the pointer to
                // it.
                delete static_cast<const Geometric*>(
                    p->isKindOf(&PointOnArea::descriptor)
                        ? static_cast<const Geometric*>(static_cast<PointOnArea*>(p)->area)
                        : static_cast<PointOnCurve*>(p)->curve);
            } else {
                auto* c = static_cast<CurveSegment*>(back->castTo(&CurveSegment::descriptor));
                // castTo gives null for an unrelated class, so this also shows that the trimmed
                // curve, the instance and the link all count as curve segments.
                ASSERT_NE(c, nullptr);
                const auto* o = static_cast<const CurveSegment*>(object);
                EXPECT_FLOAT_EQ(c->length(), o->length());
                Expect_Near(c->endPoint(), o->endPoint());
                if (auto* t = static_cast<TrimmedCurve*>(back->castTo(&TrimmedCurve::descriptor)))
                    delete t->curve;
                else {
                    const CurveSegment* base =
                        back->isKindOf(&CurveSegmentLink::descriptor)
                            ? static_cast<CurveSegmentLink*>(back)->segment
                            : static_cast<CurveSegmentInstance*>(back)->segment;
                    // The cast is unchecked; it holds because link and instance were both built on
                    // seg, a LineSegment. Its end points go first, since they are reached through
                    // it.
                    auto* ls = static_cast<const LineSegment*>(base);
                    delete ls->start;
                    delete ls->end;
                    delete ls;
                }
            }
            delete back;
        }
}

TEST(GeometryClasses, MissingOrWrongReferencesTakeTheSharedDefaults) {
    // Replaces the default handler, which would end the process at the cast error below.
    Error_Recorder errors;
    // "*NULL*" as the start: the shared point itself.
    std::istringstream seg("LineSegment\n*NULL*\nPoint3D\n1 2 3\n");
    auto* s = static_cast<LineSegment*>(Read_Object_Text(seg));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->start, &Default_Point);
    // The z of 3 shows that the null mark used up exactly its own line and the end point was read
    // from the right place.
    EXPECT_EQ(s->end->position().z, 3.0f);
    // Only the end was created by the reader; the start is the shared default and must not be
    // deleted.
    delete s->end;
    delete s;
    EXPECT_TRUE(errors.codes.empty());

    // A Line3D as the second corner: the cast error, Default_Point, the third corner still read.
    std::istringstream tri(
        "Triangle3D\nPoint3D\n0 0 0\nLine3D\n0 0 0\n1 0 0\nPoint3D\n0 1 0\n");
    auto* t = static_cast<Triangle3D*>(Read_Object_Text(tri));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->corners[1], &Default_Point);
    EXPECT_EQ(t->corners[2]->position().y, 1.0f);
    ASSERT_EQ(errors.codes.size(), 1u);
    // 8196 is 0x2004, the message that one class is no subclass of another.
    EXPECT_EQ(errors.codes[0], 8196u);
    // Corner 1 is left out because it is the shared default point.
    delete t->corners[0];
    delete t->corners[2];
    delete t;

    // A curve link and a trimmed curve without their references.
    std::istringstream link("CurveSegmentLink\n*NULL*\n");
    auto* l = static_cast<CurveSegmentLink*>(Read_Object_Text(link));
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->segment, &Default_Segment);
    EXPECT_EQ(l->length(), 0.0f);
    const Vec3 e = l->endPoint();
    EXPECT_EQ(e.x + e.y + e.z, 0.0f);
    delete l;
}

TEST(GeometryClasses, TypeTestsAndCasts) {
    Triangle2D t2;
    Point2D p2;
    struct Case {
        Thing* object;
        const ClassDesc* desc;
        bool kind;
    };
    // Triangle2D counts as a Triangle3D, but Point2D is no Point3D, only a Point; the names alone
    // do not tell. isKindOf and castTo must agree in each row.
    const Case cases[] = {
        {&t2, &Triangle3D::descriptor, true},      {&t2, &AreaSection::descriptor, true},
        {&t2, &Area::descriptor, true},            {&t2, &Geometric::descriptor, true},
        {&t2, &Quadrilateral3D::descriptor, false}, {&p2, &Point3D::descriptor, false},
        {&p2, &Point::descriptor, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.object->isKindOf(c.desc), c.kind) << c.desc->name;
        EXPECT_EQ(c.object->castTo(c.desc) != nullptr, c.kind) << c.desc->name;
    }
    // Copies share the corner objects.
    Point3D a, b, c, d;
    Quadrilateral3D q(&a, &b, &c, &d);
    // The copy is shallow. Deleting it must leave the corners alone, as they live on the stack
    // here.
    auto* copy = static_cast<Quadrilateral3D*>(q.copy());
    for (int i = 0; i < 4; ++i) EXPECT_EQ(copy->corners[i], q.corners[i]);
    delete copy;
}

TEST(GeometryClasses, CheckedFactoriesDropWhatFailed) {
    // Line2D stores four words; a channel holding three fails the checked reader.
    std::stringbuf channel;
    const float three[3] = {1, 2, 3};
    Binary_Ok = true;
    Write_Binary_Floats(channel, three, 3);
    // Set once more so that a false afterwards can only come from the read.
    Binary_Ok = true;
    EXPECT_EQ(New_Checked_Binary<Line2D>(channel), nullptr);
    EXPECT_FALSE(Binary_Ok);
    Binary_Ok = true;
    // A number at the very end of the text without its line feed counts as a failure.
    std::istringstream cut("1 2");
    // Both numbers can be parsed, but reading the 2 runs into the end of the text, so the stream
    // is no longer good and the finished object is dropped.
    EXPECT_EQ(New_Checked_Text<Point2D>(cut), nullptr);
    std::istringstream whole("1 2\n");
    Point2D* p = New_Checked_Text<Point2D>(whole);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->y, 2.0f);
    delete p;
    // The typed reader refuses another class.
    Error_Recorder errors;
    std::istringstream other("Point2D\n1 2\n");
    // The text itself is well formed; it is refused because Point2D is no kind of Point3D. The
    // caller gets null and the stream is marked bad, so later reads from it fail as well.
    EXPECT_EQ(Read_Typed_Text<Point3D>(other), nullptr);
    EXPECT_TRUE(other.bad());
}

} // namespace
