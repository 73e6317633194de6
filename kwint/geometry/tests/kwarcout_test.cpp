// Arc lines in the other files: the import arc, the net file's arc block, and the segment
// records of the print-list graphics with their passes, node symbols and labels.
#include "kwint/geometry/kwarcout.h"

#include <string>

#include "kwint/geometry/tests/line_fixture.h"

namespace {

class Arc_Output : public LineTest {
  protected:
    // A line numbered 17 from point 4 to point 9 whose arc polygon is given in view coordinates.
    Model_Line* Polygon_Line(std::initializer_list<double> x, std::initializer_list<double> y,
                             std::initializer_list<double> depth) {
        Model_Point* a = Create_Point(0, 0, 0);
        Model_Point* b = Create_Point(1, 0, 0);
        a->number = 4, b->number = 9;
        Model_Line* l = Create_Line_Between_Points(a, b);
        l->number = 17;
        Line_Arc* arc = Alloc_Arc();
        arc->count = int(x.size());
        arc->vx = new double[x.size()];
        arc->vy = new double[x.size()];
        arc->vz = new double[x.size()];
        std::copy(x.begin(), x.end(), arc->vx);
        std::copy(y.begin(), y.end(), arc->vy);
        std::copy(depth.begin(), depth.end(), arc->vz);
        l->arc = arc;
        return l;
    }
    static int Records(const std::string& text, const std::string& head) {
        int n = 0;
        for (size_t at = 0; (at = text.find(head, at)) != std::string::npos; at += head.size())
            if (at == 0 || text[at - 1] == '\n') ++n;
        return n;
    }
};

TEST_F(Arc_Output, TheNetBlockHoldsTheSagittaAndThePlaneRows) {
    // The plane x = 2: local x = (0, -1, 0), y = (0, 0, 1), z = (-1, 0, 0), origin (2, 0, 0);
    // row i holds the i-th components of the three axes and of the origin.
    Line_Arc* a = Alloc_Arc();
    a->relative = -0.25;
    a->nx = 1, a->ny = 0, a->nz = 0, a->d = 2;
    Calc_Arc_Plane_Axes(1, 1, 0, 0, 2, a->axes, a->origin);
    EXPECT_EQ(Written([&](FILE* f) { return Write_Net_Arc(f, a); }),
              "    -0.250000\n"
              "     0.000000000  0.000000000 -1.000000000    2.000000000\n"
              "    -1.000000000  0.000000000  0.000000000    0.000000000\n"
              "     0.000000000  1.000000000  0.000000000    0.000000000\n");
    Free_Arc(a);
}

TEST_F(Arc_Output, AnImportedArcLiesInTheGroundPlaneUntilItsLineShapesIt) {
    Line_Arc* a = Create_Import_Arc(0.5);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->axis_value, 1);
    EXPECT_EQ(Get_Arc_Relative_Sagitta(a), 0.5);
    EXPECT_EQ(a->nz, 1.0);
    EXPECT_EQ(a->d, 0.0);
    EXPECT_EQ(a->axes[0][0], 1.0);
    EXPECT_EQ(Get_Arc_Radius(a), 0.0);
    Model_Line* l = Create_Line_Between_Points(Create_Point(0, 0, 0), Create_Point(4, 0, 0));
    l->arc = a;
    Update_Arc(l, a);
    EXPECT_NEAR(Get_Arc_Radius(a), 2.0, 1e-12); // a half circle over 4 m
    EXPECT_EQ(Get_Arc_Relative_Sagitta(nullptr), 0.0);
    EXPECT_EQ(Get_Arc_Radius(nullptr), 0.0);
}

TEST_F(Arc_Output, TheLabelListDrawsTheSegmentsAndTheNumberAtThePolygonMiddle) {
    Model_Line* even = Polygon_Line({0, 1, 2, 3}, {0, 1, 1, 0}, {0, 0, 0, 0});
    int segments = 0;
    EXPECT_EQ(Written([&](FILE* f) {
                  segments = Plot_Arc_Label_Segments(f, even, 1, 1);
                  return 1;
              }),
              "6 0.04\n"
              "1 0.000000 0.000000 1.000000 1.000000\n"
              "1 1.000000 1.000000 2.000000 1.000000\n"
              "1 2.000000 1.000000 3.000000 0.000000\n"
              "7 2\n4 1\n20 0\n21 1\n23 1 15\n"
              "9 1.500000 1.000000 1.500000 1.000000 210 \xAE"
              "17\xAF\n");
    EXPECT_EQ(segments, 3);
    // Odd: the middle point; not emphasised: thin and without a label.
    Model_Line* odd = Polygon_Line({0, 1, 2}, {0, 2, 0}, {0, 0, 0});
    const std::string text = Written([&](FILE* f) {
        segments = Plot_Arc_Label_Segments(f, odd, 1, 1);
        return 1;
    });
    EXPECT_NE(text.find("9 1.000000 2.000000 1.000000 2.000000 210"), std::string::npos);
    EXPECT_EQ(segments, 2);
    const std::string thin = Written([&](FILE* f) {
        EXPECT_EQ(Plot_Arc_Label_Segments(f, odd, 0, 1), 2);
        return 1;
    });
    EXPECT_EQ(thin, "6 0.01\n1 0.000000 0.000000 1.000000 2.000000\n"
                    "1 1.000000 2.000000 2.000000 0.000000\n");
}

TEST_F(Arc_Output, SystemGraphicsDrawOneOrTwoPassesByKind) {
    Model_Line* l = Polygon_Line({0, 1, 2, 3, 4}, {0, 1, 1.5, 1, 0}, {0, 0, 0, 0, 0});
    const int n = 5;
    const struct {
        int kind, emphasised, line_numbers, point_numbers, view_3d;
        int passes, nodes, line_labels, point_labels, underlays;
    } cases[] = {
        {1, 1, 1, 1, 1, 1, 0, 0, 0, 0}, {1, 0, 1, 1, 1, 1, 0, 0, 0, 0},
        {2, 0, 1, 1, 0, 1, 0, 0, 0, 0}, {2, 1, 1, 1, 0, 2, 2, 1, 2, 1},
        {3, 1, 1, 1, 0, 2, 2, 1, 0, 1}, {4, 1, 0, 0, 0, 2, 2, 0, 0, 1},
        {5, 0, 1, 1, 1, 2, 2, 1, 2, 1}, {5, 0, 0, 0, 0, 1, 2, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " emphasised " << c.emphasised
                                        << " 3D " << c.view_3d);
        Arc_Plot_Options o;
        o.kind = c.kind, o.line_numbers = c.line_numbers, o.point_numbers = c.point_numbers;
        o.view_3d = c.view_3d;
        const std::string text = Written([&](FILE* f) {
            Plot_Arc_System_Segments(f, l, c.emphasised, &o);
            return 1;
        });
        EXPECT_EQ(Records(text, "1 "), c.passes * (n - 1));
        EXPECT_EQ(Records(text, "34 "), c.nodes);
        EXPECT_EQ(Records(text, "9 ") - Records(text, "9 0.000000 0.000000 0.000000 0.000000 65761") -
                      Records(text, "9 4.000000 0.000000 4.000000 0.000000 65761"),
                  c.line_labels);
        EXPECT_EQ(Records(text, "23 2 15"), c.point_labels ? 1 : 0);
        EXPECT_EQ(Records(text, "6 0.12"), c.underlays);
        if (c.point_labels) {
            EXPECT_NE(text.find("9 0.000000 0.000000 0.000000 0.000000 65761 \xAE" "4\xAF"),
                      std::string::npos);
            EXPECT_NE(text.find("9 4.000000 0.000000 4.000000 0.000000 65761 \xAE" "9\xAF"),
                      std::string::npos);
        }
        if (c.line_labels) {
            EXPECT_NE(text.find("9 2.000000 1.500000 2.000000 1.500000 210 \xAE" "17\xAF"),
                      std::string::npos);
        }
        if (c.underlays) {
            EXPECT_EQ(text.rfind("44 0\n6 0.12\n", 0), 0u);
            EXPECT_NE(text.find("44 100\n6 0.04\n"), std::string::npos);
        }
    }
}

TEST_F(Arc_Output, TheScreenKindQueuesEverySegmentAtItsMiddleDepth) {
    Model_Line* l = Polygon_Line({0, 1, 2, 3}, {0, 1, 1, 0}, {1, 3, 5, 11});
    Arc_Plot_Options o;
    o.kind = 9;
    const std::string text = Written([&](FILE* f) {
        Plot_Arc_System_Segments(f, l, 1, &o);
        return 1;
    });
    EXPECT_EQ(text, "");
    EXPECT_EQ(Draw_Queue_Size(), 3);
    EXPECT_EQ(Lowest_Draw_Key(), 2.0);
    EXPECT_EQ(Highest_Draw_Key(), 8.0);
    Free_Draw_Queue();
    Plot_Arc_System_Segments(nullptr, l, 0, &o);
    EXPECT_EQ(Draw_Queue_Size(), 3);
    Flush_Draw_Queue(nullptr);
}

} // namespace
