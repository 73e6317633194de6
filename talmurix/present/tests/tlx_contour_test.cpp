/*
 * Follows contour levels from their sources to the screen. A palette fixes how many levels there
 * are, a group of weighted members supplies the data range, and update() turns both into levels, a
 * unit and a number format, which activate() then passes on to the drawing side. The first tests
 * compare these results as numbers. The last two need the graphics mode switched on and check
 * pixels, one through a written PNG and one by reading the screen. Row tables, the colour list and
 * the error list are shared by the tests.
 */
#include "talmurix/present/tlx_contour.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdarg>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "talmurix/objects/tests/tlx_geo_fixture.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"

namespace fs = std::filesystem;

namespace {

// Records the raised errors with the text argument (the function's name) and returns.
struct Named_Errors {
    // The handler is a static function without an object, so the records go into one shared list;
    // each new Named_Errors empties it.
    static inline std::vector<std::pair<unsigned, std::string>> seen;
    ErrorHandler previous;
    Named_Errors() : previous(Set_Error_Handler(Record)) { seen.clear(); }
    // Puts the earlier handler back, so later tests do not go on recording here.
    ~Named_Errors() { Set_Error_Handler(previous); }
    static int32_t Record(ErrorRecord* r) {
        std::string text;
        // Only code 8200 is read as carrying a text; other codes are stored with an empty one. The
        // argument list is copied first, which leaves the caller's list unconsumed.
        if (r->code == 8200 && r->arguments) {
            va_list copy;
            va_copy(copy, *r->arguments);
            text = va_arg(copy, const char*);
            va_end(copy);
        }
        seen.emplace_back(r->code, text);
        return 0;
    }
};

// Thirty entries match the largest colour count asked for below. The values are all zero because
// the tests that use them look at levels, not at colours.
const int16_t Colours[30] = {};

// A member with one value v and weight w: range {v, v}, integral {v w, w}.
Probe* Member(float v, float w = 1) {
    // The caller owns the new member; in these tests a Group takes it and deletes it.
    Probe* p = new Probe(0, Empty_Box3);
    p->state = Value_Delivered;
    p->range = {v, v, 0};
    // Holding value times weight beside the weight lets a group add up both and divide: values 0
    // and 10 with weight 1 give the mean 5.
    p->integral = {Value_Delivered, v * w, w};
    return p;
}

// A group that deletes its members with itself.
struct Group : GeoGroup {
    ~Group() override { deleteMembers(); }
};

// The second row's string holds two texts, the name and, after the inner zero, the unit; that is
// where the expected "mm" comes from.
ViewSelectionListRow Entries[] = {{nullptr, nullptr, 1, -1, -1, nullptr, nullptr},
                                   {"ux\0mm", nullptr, 1, 12, -1, nullptr, nullptr}};

// A quantity list of the two rows with the given current index.
struct QuantityNode : ViewSelectionList {
    explicit QuantityNode(int32_t current) : ViewSelectionList{} {
        ViewSelectionListRow* rows[] = {&Entries[0], &Entries[1]};
        Menu_List_Init_Rows(this, nullptr, nullptr, 5, 100, 50, rows, 2);
        this->current = current;
    }
};
// Index 1 picks the row with the unit. The indexes 0 and 5 in a later test stand for no usable
// quantity.
QuantityNode Node(1);

}  // namespace

TEST(ContourProps, LevelCountsFromThePalettes) {
    // The expected count is (colours - 1) x (shades + 1), cut off at 20, plus one for the extra
    // level. Five colours with three shades give 4 x 4 = 16, or 17 with the flag; eight with three
    // would give 28 and stay at 20.
    struct Case { int colours; uint32_t shades, flags, levels; } cases[] = {
        {11, 0, 0, 10}, {11, 0, Contour_Extra_Level, 11}, {6, 1, 0, 10}, {5, 3, 0, 16},
        {5, 3, Contour_Extra_Level, 17}, {1, 0, 0, 0}, {30, 0, 0, 20}, {8, 3, 0, 20},
    };
    for (const Case& c : cases) {
        PaletteProps palette(c.colours, Colours, c.shades);
        ContourProps props("", &palette, 0, c.flags, 7);
        EXPECT_EQ(props.levelCount, c.levels) << c.colours << "/" << c.shades;
        EXPECT_EQ(props.flags, c.flags | Contour_Fill_Levels);
        EXPECT_STREQ(props.format, "% .3G");
        EXPECT_EQ(props.levelStep, 1.0f);
    }
}

TEST(ContourProps, LevelsOfTheAutomaticFixedAndExplicitModes) {
    PaletteProps eleven(11, Colours, 0), four(4, Colours, 0);
    struct Case {
        const char* what;
        const PaletteProps* palette;
        float lo, hi;
        uint32_t flags;
        int mode;
        float reference, step;
        std::vector<float> given;
        // Ten automatic levels over 0 .. 10 have step 1 and start half a step in, at 0.5; the
        // modes 0, 1 and 2 report the first level, the middle and the last as reference. With
        // fixed levels the reference 0 is given instead, and step 2 makes them run 0 .. 18, -9 ..
        // 9 or -18 .. 0. The explicit levels 3, 1, 2 must come out in ascending order.
        float first, expectedStep, expectedReference;
    } cases[] = {
        {"auto mode 0", &eleven, 0, 10, 0, 0, 0, 0, {}, 0.5f, 1, 0.5f},
        {"auto mode 1", &eleven, 0, 10, 0, 1, 0, 0, {}, 0.5f, 1, 5.0f},
        {"auto mode 2", &eleven, 0, 10, 0, 2, 0, 0, {}, 0.5f, 1, 9.5f},
        {"rounded", &eleven, 0, 10, Contour_Round_Levels, 0, 0, 0, {}, 1, 1, 1},
        {"zero data", &eleven, 0, 0, 0, 1, 0, 0, {}, -4.5f, 1, -4.5f},
        {"zero data mode 2", &eleven, 0, 0, 0, 2, 0, 0, {}, -4.5f, 1, -4.5f},
        {"fixed mode 0", &eleven, 0, 10, Contour_Fixed_Levels, 0, 0, 2, {}, 0, 2, 0},
        {"fixed mode 1", &eleven, 0, 10, Contour_Fixed_Levels, 1, 0, 2, {}, -9, 2, 0},
        {"fixed mode 2", &eleven, 0, 10, Contour_Fixed_Levels, 2, 0, 2, {}, -18, 2, 0},
        {"explicit", &four, 0, 10, Contour_Explicit_Levels, 0, 0, 1, {3, 1, 2}, 1, 1, 0},
    };
    for (const Case& c : cases) {
        PaletteProps const* pal = c.palette;
        ContourProps props("", pal, 0, c.flags, 7);
        Group group;
        group.addMember(Member(c.lo));
        group.addMember(Member(c.hi));
        props.referenceMode = c.mode;
        props.referenceValue = c.reference;
        props.levelStep = c.step;
        // Only the explicit row has values here; its three levels match the four colours of its
        // palette.
        for (size_t k = 0; k < c.given.size(); ++k) props.levels[k] = c.given[k];
        // Read before update(), which has to raise it.
        uint32_t stamp = props.stamp;
        props.update(&group, &Node);
        EXPECT_GT(props.stamp, stamp);
        EXPECT_EQ(props.minValue, c.lo) << c.what;
        EXPECT_EQ(props.maxValue, c.hi) << c.what;
        EXPECT_STREQ(props.unit, "mm") << c.what;
        EXPECT_EQ(props.referenceValue, c.expectedReference) << c.what;
        EXPECT_EQ(props.levelStep, c.expectedStep) << c.what;
        for (uint32_t k = 0; k < props.levelCount; ++k)
            EXPECT_NEAR(props.levels[k], c.first + k * c.expectedStep, 1e-5) << c.what << " " << k;
    }
}

TEST(ContourProps, LegendFormatCoversDataAndLevels) {
    PaletteProps eleven(11, Colours, 0);
    ContourProps props("", &eleven, 0, Contour_Fixed_Levels, 7);
    props.referenceMode = 2;
    props.levelStep = 2;
    Group group;
    group.addMember(Member(0));
    group.addMember(Member(10));
    props.update(&group, &Node);
    // Mode 2 puts the last of the ten levels on the reference 0, so the first lies nine steps of 2
    // below.
    EXPECT_EQ(props.levels[0], -18.0f);
    // Over -18 .. 10 three digits give one decimal: the largest magnitude has two places.
    EXPECT_STREQ(props.format, "% .1f");
    // The blank in the format keeps a place for the sign, so positive numbers line up with
    // negative ones. A value that rounds to zero must lose its minus.
    EXPECT_STREQ(formatNumberFormat(props.format, -18, 0), "-18.0");
    EXPECT_STREQ(formatNumberFormat(props.format, 10, 0), " 10.0");
    EXPECT_STREQ(formatNumberFormat(props.format, -0.01, 0), " 0.0");
    // Values below a hundredth take the exponent form.
    ContourProps small("", &eleven, 0, 0, 7);
    Group g2;
    g2.addMember(Member(0.001f));
    g2.addMember(Member(0.004f));
    small.update(&g2, &Node);
    EXPECT_STREQ(small.format, "% .2E");
}

TEST(ContourProps, TheHistogramTrimsTheTails) {
    PaletteProps eleven(11, Colours, 0);  // 10 levels: tail share 0.025
    struct Case { const char* what; std::vector<float> weights; float low, high; } cases[] = {
        // 0: 1 of 100, 1: 2 more -> reaches the share at class 1; 49 alone holds 3 of 100.
        {"both ends", [] { std::vector<float> w(50, 2); w[0] = 1; w[49] = 3; return w; }(), 1, 49},
        // the lowest class already holds the share: no trimming below
        {"low class full", [] { std::vector<float> w(50, 2); w[0] = 5; w[49] = 3; return w; }(), 0, 49},
        // one heavy value: the sums from the top reach the share only at the heavy class
        {"heavy middle", [] { std::vector<float> w(50, 0.001f); w[20] = 1000; return w; }(), 20, 20},
    };
    for (const Case& c : cases) {
        Group group;
        // One member for each whole value, so a weight's position in the list is also the value it
        // belongs to.
        for (int v = 0; v < 50; ++v) group.addMember(Member(float(v), c.weights[size_t(v)]));
        ContourProps props("", &eleven, 0, Contour_Cut_Peaks, 7);
        props.update(&group, &Node);
        // Trimming moves rangeLow and rangeHigh only; the true extremes of the data stay
        // available.
        EXPECT_EQ(props.minValue, 0.0f);
        EXPECT_EQ(props.maxValue, 49.0f);
        if (c.low < c.high) {
            EXPECT_NEAR(props.rangeLow, c.low, 1e-5) << c.what;
            EXPECT_NEAR(props.rangeHigh, c.high, 1e-5) << c.what;
            // Half of one tenth of the trimmed range: for 1 .. 49 the step is 4.8 and the first
            // level 3.4.
            EXPECT_NEAR(props.levels[0], c.low + (c.high - c.low) / 20, 1e-4) << c.what;
        } else {  // i and j meet: untrimmed
            EXPECT_EQ(props.rangeLow, 0.0f) << c.what;
            EXPECT_EQ(props.rangeHigh, 49.0f) << c.what;
        }
        // Sums all fifty values, the cut tails included, as the mean and total weight must not
        // depend on the trimming.
        double sum = 0, weights = 0;
        for (int v = 0; v < 50; ++v) sum += v * double(c.weights[size_t(v)]), weights += c.weights[size_t(v)];
        EXPECT_NEAR(props.totalWeight, weights, 1e-3 * weights);
        EXPECT_NEAR(props.meanValue, sum / weights, 1e-3);
    }
}

TEST(ContourProps, LimitsRecord) {
    PaletteProps eleven(11, Colours, 0);
    ContourProps props("Grenzen", &eleven, 0, Contour_Extra_Level, 7);
    ContourLimits in{};
    in.referenceValue = 3;
    in.levelStep = 0.5f;
    in.flags = 0x01 | Contour_Fixed_Levels | 0x08;
    in.referenceMode = 1;
    EXPECT_EQ(props.setLimits(&in), 1);
    // The extra level comes from the constructor and the fixed levels from the record, while
    // filling stays on; no other bit of in.flags may get through.
    EXPECT_EQ(props.flags, uint32_t(Contour_Extra_Level | Contour_Fixed_Levels | Contour_Fill_Levels));
    EXPECT_EQ(props.levelCount, 11u);
    ContourLimits out{};
    EXPECT_EQ(props.getLimits(&out), 1);
    // The record reports the fixed flag alone, although the object also holds the other two.
    EXPECT_EQ(out.flags, Contour_Fixed_Levels);
    EXPECT_EQ(out.referenceMode, 1);
    EXPECT_EQ(props.getLimits(nullptr), 0);
    EXPECT_EQ(props.setLimits(nullptr), 0);
    EXPECT_EQ(ContourProps::limitsSize(), 96);
    ContourProps copy(props);
    EXPECT_EQ(copy.name, "Grenzen");
    // A copy takes over the name but gets a newer stamp of its own.
    EXPECT_GT(copy.stamp, props.stamp);
}

TEST(ContourProps, BadInputIsReportedAndTheCallGoesOn) {
    // Has to stand first, since the constructors below already raise errors.
    Named_Errors errors;
    PaletteProps noColours(3, nullptr, 0);
    ContourProps noPalette("", nullptr, 0, 0, 7);
    EXPECT_EQ(noPalette.levelCount, 0u);
    EXPECT_EQ(noPalette.activate(), 0);
    PaletteProps eleven(11, Colours, 0);
    ContourProps props("", &eleven, 0, Contour_Range_Pending, 7);
    // The casts choose between the overloads of update(); a bare nullptr would fit both.
    props.update(static_cast<Thing*>(nullptr));
    props.update(static_cast<const ViewSelectionList*>(nullptr));
    std::vector<std::pair<unsigned, std::string>> expected = {
        {8200, "PaletteProps::PaletteProps(...)"},
        {8200, "ContourProps::ContourProps(...)"},
        {8200, "ContourProps::update(...)"},
        {8200, "ContourProps::update(...)"},
    };
    // The order counts as well: one entry for the missing colours, one for the missing palette,
    // then one for each null update.
    EXPECT_EQ(Named_Errors::seen, expected);
    // Nothing gathered: the zero range and the zero-data levels.
    EXPECT_EQ(props.minValue, 0.0f);
    EXPECT_EQ(props.levels[0], -4.5f);
    // No current quantity: the same, and no unit.
    Group group;
    group.addMember(Member(3));
    group.addMember(Member(8));
    // The members hold 3 and 8, yet without a current quantity none of it may reach the range,
    // which stays at zero.
    QuantityNode none(0);
    props.update(&group, &none);
    EXPECT_EQ(props.maxValue, 0.0f);
    EXPECT_EQ(props.unit, nullptr);
    EXPECT_EQ(props.levels[9], 4.5f);
    // Index 5 lies past the two rows and has to act like no quantity.
    QuantityNode outside(5);
    props.update(&outside);
    EXPECT_EQ(props.maxValue, 0.0f);
    // Compares through pointers and gives -1 when the first value is smaller, here -4.5 against
    // -3.5.
    EXPECT_EQ(Compare_Floats(&props.levels[0], &props.levels[1]), -1);
}

// The contour palette of the frame on the headless screen: a triangle with corner values 0, 5
// and 10 over the levels 0.5 .. 9.5, checked in the written PNG.
TEST(ContourTables, HeadlessTriangleShowsTheBands) {
    Init_Grafik_Mode();
    // Eleven colours for the eleven bands around ten levels, from red for the lowest to blue. The
    // indexes are deliberately not consecutive in value, so the bands must follow the palette's
    // list.
    struct { int index, r, g, b; } colours[] = {
        {120, 239, 0, 0}, {99, 239, 75, 0}, {121, 239, 150, 0}, {98, 239, 195, 0},
        {122, 239, 239, 0}, {97, 183, 239, 0}, {123, 127, 239, 0}, {96, 63, 215, 95},
        {124, 0, 191, 191}, {95, 0, 127, 207}, {125, 0, 64, 223}};
    int16_t indexes[11];
    for (int k = 0; k < 11; ++k) {
        pxSCR(colours[k].index, colours[k].r, colours[k].g, colours[k].b);
        indexes[k] = int16_t(colours[k].index);
    }
    PaletteProps palette(11, indexes, 0);
    // The 3 is the table number and has to match the last argument of pxCnt3 below.
    ContourProps props("", &palette, 3, 0, 7);
    Group group;
    group.addMember(Member(0));
    group.addMember(Member(10));
    props.update(&group, &Node);
    ASSERT_EQ(props.levels[0], 0.5f);
    ASSERT_EQ(props.activate(), 1);
    int xy[6] = {20, 20, 320, 20, 20, 320};
    float values[3] = {0, 5, 10};
    pxCnt3(xy, values, 3);
    // The process id keeps test runs going on at the same time from writing the same file.
    fs::path file = fs::temp_directory_path() / ("contour_" + std::to_string(getpid()) + ".png");
    ASSERT_TRUE(plat::Gfx_Write_Png(file.string()));
    Exit_Grafik_Mode();
    cairo_surface_t* s = cairo_image_surface_create_from_png(file.c_str());
    ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
    const uint8_t* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    auto rgb = [&](int x, int y) {
        // Rows are stride bytes apart and pixels four; the mask drops the top byte, which holds no
        // colour.
        uint32_t p = *reinterpret_cast<const uint32_t*>(data + y * stride + 4 * x);
        return p & 0xFFFFFF;
    };
    EXPECT_EQ(rgb(22, 22), 0xEF0000u);    // beside the first corner: red
    // The centroid of the corners is (120, 120). Its value 5 lies between the fifth level, 4.5,
    // and the sixth, 5.5.
    EXPECT_EQ(rgb(120, 120), 0xB7EF00u);  // centroid, value 5: the sixth colour
    EXPECT_EQ(rgb(21, 317), 0x0040DFu);   // beside the third corner: blue
    EXPECT_EQ(rgb(300, 300), 0u);         // outside: untouched
    cairo_surface_destroy(s);
    fs::remove(file);
}

TEST(ContourTables, ShadesLevelPairsAndBadTables) {
    Init_Grafik_Mode();
    pxSCR(130, 0, 0, 0);
    pxSCR(131, 200, 100, 40);
    int16_t two[2] = {130, 131};
    float pair[2] = {0.25f, 0.25f};  // levels 0.25, 0.5, 0.75, 1.0 with three shades between
    // Four levels bound five bands, filled by the two colours and three shades between them.
    ASSERT_EQ(pxSCnt(1, 4, pair, 2, two, 0x100 | 3), 1);
    int xy[6] = {0, 0, 100, 0, 0, 100};
    float v[3] = {0.6f, 0.6f, 0.6f};  // band 2 of 5: halfway between the two colours
    pxCnt3(xy, v, 1);
    // 0.6 has passed the levels 0.25 and 0.5, so it falls in the middle band: half of 200, 100, 40
    // is 100, 50, 20.
    EXPECT_EQ(plat::Gfx_Pixel(10, 10), 0x643214u);
    pxFgc(131);
    pxTri(200, 200, 210, 200, 200, 210);
    EXPECT_EQ(plat::Gfx_Pixel(200, 200), 0xC86428u);
    EXPECT_EQ(plat::Gfx_Pixel(210, 210), 0u);
    // Table number 16, missing levels and a colour count of zero must each be refused with 0.
    EXPECT_EQ(pxSCnt(16, 4, pair, 2, two, 0x100), 0);
    EXPECT_EQ(pxSCnt(0, 4, nullptr, 2, two, 0x100), 0);
    EXPECT_EQ(pxSCnt(0, 4, pair, 0, two, 0x100), 0);
    Exit_Grafik_Mode();
}
