// Curves and line graphics, and the curves that limit-line rows name.
#include "talmurix/registry/tlx_curves.h"

#include <gtest/gtest.h>

#include "talmurix/registry/tests/registry_source.h"

#include <algorithm>
#include <cstring>
#include <regex>
#include <string>

#include "talmurix/registry/tlx_linerows.h"

namespace {

// Checks the compiled curve and line-graphic tables against the text of their data file and
// against each other. The first test compares counts, then looks each curve up by its key and
// tests its flags, bounds and quantity numbers. The later tests follow the curve names held by
// line graphics and limit-line rows back to an entry through Find_Curve_Key. Has_Number serves the
// limit-line test: it searches the curve's own slice of the shared array Curve_Numbers, so a curve
// without numbers gives false.
bool Has_Number(const CurveKey* c, int32_t n) {
    const int32_t* first = Curve_Numbers + c->firstNumber;
    return std::find(first, first + c->numberCount, n) != first + c->numberCount;
}

TEST(Curves, KeysFlagsAndBounds) {
    const std::string text = Registry_Source_Text("tlx_curves.h");
    ASSERT_FALSE(text.empty());
    // A curve has three integers after its key, while a line graphic has a brace there, so only
    // curves are counted although both kinds of key begin with XY_.
    const std::regex curve(R"re(\n    \{"(XY_\w+)", \d+, \d+, \d+, )re");
    const int parsed = Count_Matches(text.begin(), text.end(), curve);
    EXPECT_EQ(parsed, 308);
    ASSERT_EQ(Curve_Key_Count, 308);
    EXPECT_EQ(Plot_Key_Count, 95);

    int fatigue = 0;
    for (int32_t i = 0; i < Curve_Key_Count; ++i) {
        const CurveKey& c = Curve_Keys[i];
        // Compares addresses, not text: if two entries had the same key, the lookup could answer
        // only one of them and the other would fail here.
        EXPECT_EQ(Find_Curve_Key(c.key), &c);
        const bool composite = Curve_Is_Composite(&c);
        EXPECT_EQ(composite, c.numberCount == 0) << c.key;
        ASSERT_GE(c.flagCount, 1);
        for (int32_t f = 0; f < c.flagCount; ++f) {
            // Comparing with the whole mask demands all bits of Curve_Style_Base; a test against
            // zero would accept any single one.
            EXPECT_EQ(c.flags[f] & Curve_Style_Base, Curve_Style_Base) << c.key;
            EXPECT_EQ((c.flags[f] & Curve_Style_Composite) != 0, composite) << c.key;
        }
        // One name alone is enough to enter, and the lookup of the null one then fails the
        // assertion, so the two bounds come together or not at all.
        if (c.minimum || c.maximum) {
            // A named pair: two simple sub-curves that exist.
            const CurveKey* lo = Find_Curve_Key(c.minimum);
            const CurveKey* hi = Find_Curve_Key(c.maximum);
            ASSERT_NE(lo, nullptr) << c.key;
            ASSERT_NE(hi, nullptr) << c.key;
            EXPECT_FALSE(Curve_Is_Composite(lo)) << c.key;
            EXPECT_FALSE(Curve_Is_Composite(hi)) << c.key;
        }
        // 19 is the length of the prefix with its last underscore, so the rest of the key is not
        // compared.
        const bool ermued = !std::strncmp(c.key, "XY_BEAM_FRM_ERMUED_", 19);
        fatigue += ermued;
        EXPECT_EQ(c.lower, ermued ? 0.01f : -0.01f) << c.key;
        for (int32_t k = 0; k < c.numberCount; ++k) {
            EXPECT_GE(Curve_Numbers[c.firstNumber + k], 0);
            EXPECT_LE(Curve_Numbers[c.firstNumber + k], 1704);
        }
    }
    // Without a single match of the prefix, the bound 0.01f would never have been tested above.
    EXPECT_GT(fatigue, 0);
    EXPECT_EQ(Curve_Upper_Bound, 0.01f);
    EXPECT_EQ(Find_Curve_Key("XY_NONE"), nullptr);
    EXPECT_EQ(Find_Curve_Key(nullptr), nullptr);
}

TEST(Curves, EveryNamedCurveExists) {
    for (int32_t p = 0; p < Plot_Key_Count; ++p) {
        const PlotKey& k = Plot_Keys[p];
        EXPECT_GE(k.minCurves, 1) << k.key;
        EXPECT_LE(k.maxCurves, 38) << k.key;
        EXPECT_LE(k.minCurves, k.maxCurves) << k.key;
        // A line graphic's curves are a slice of the shared Plot_Curve_Keys, from firstCurve on,
        // curveCount entries long.
        for (int32_t c = k.firstCurve; c < k.firstCurve + k.curveCount; ++c)
            EXPECT_NE(Find_Curve_Key(Plot_Curve_Keys[c]), nullptr) << k.key << " " << Plot_Curve_Keys[c];
    }
    // Support-line and joint moments of a second value table reuse the curves of the first
    // without naming their numbers; they are listed so that any other mismatch shows.
    const int32_t unlisted[] = {1237, 1238, 1239, 1637, 1638};
    for (int32_t i = 0; i < Limit_Line_Row_Count; ++i) {
        const LimitLineRow& r = Limit_Line_Rows[i];
        if (std::find(std::begin(unlisted), std::end(unlisted), r.quantity) != std::end(unlisted))
            continue;
        const CurveKey* c = Find_Curve_Key(r.curveKey);
        // Has to stop the test on failure, since the curve is dereferenced next.
        ASSERT_NE(c, nullptr) << r.quantity << " " << r.curveKey;
        // A simple curve draws the row's own quantity.
        if (!Curve_Is_Composite(c)) {
            EXPECT_TRUE(Has_Number(c, r.quantity)) << r.quantity << " " << r.curveKey;
        }
    }
}

TEST(Curves, SystemDataCutDrawsBothFrictionModuli) {
    const CurveKey* crx = Find_Curve_Key("XY_CUT_FRM_CRX");
    const CurveKey* cry = Find_Curve_Key("XY_CUT_FRM_CRY");
    ASSERT_NE(crx, nullptr);
    ASSERT_NE(cry, nullptr);
    ASSERT_EQ(crx->numberCount, 1);
    ASSERT_EQ(cry->numberCount, 1);
    // firstNumber is an index into Curve_Numbers, not a quantity. With the count asserted as 1,
    // this entry is the curve's whole list.
    EXPECT_EQ(Curve_Numbers[crx->firstNumber], 279);
    EXPECT_EQ(Curve_Numbers[cry->firstNumber], 280);

    const PlotKey* syst = nullptr;
    for (int32_t p = 0; p < Plot_Key_Count; ++p)
        if (!std::strcmp(Plot_Keys[p].key, "XY_CUT_SYST")) syst = &Plot_Keys[p];
    ASSERT_NE(syst, nullptr);
    EXPECT_STREQ(syst->titles[0], "alle Liniengrafiken");
    int found = 0;
    for (int32_t c = syst->firstCurve; c < syst->firstCurve + syst->curveCount; ++c)
        found += !std::strcmp(Plot_Curve_Keys[c], "XY_CUT_FRM_CRX") ||
                 !std::strcmp(Plot_Curve_Keys[c], "XY_CUT_FRM_CRY");
    EXPECT_EQ(found, 2);
}

}  // namespace
