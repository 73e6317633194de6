// Title block of the FE print file: the project and position lines, the centred caption and
// the line counter.
#include "fe_test_util.h"

#include "alkop.h"
#include "feop.h"

#include <units/units.h>

#include <string>

namespace {

struct Alkop : fetest::Component_Folder {};

// The block the routine writes for a caption, read back from its unit.
std::string block(const std::string& caption, int32_t* lines) {
    units::Open_Spec spec;
    spec.file = "ALKOP.DRU";
    spec.status = units::Status::Unknown;
    EXPECT_EQ(units::Open(7, spec), units::Ok);
    const int32_t unit = 7;
    ALKOP(lines, &unit, caption.data(), static_cast<int32_t>(caption.size()));
    units::Close(7);
    return fetest::slurp("ALKOP.DRU");
}

TEST_F(Alkop, ProjectAndPositionLinesThenTheCentredCaption) {
    FE_INP.id4 = "ABCD";
    int32_t lines = 3;
    const std::string caption(20, 'T'); // (36 - 20) / 2 = 8 blanks after the "B"
    const std::string expected = std::string("\n\n") + "      Projekt: ABCD    \n" +
                                 "      -------- " + std::string(40, ' ') + "\n" + "\n" +
                                 "      Pos. Nr:       \n" + "      -------- " +
                                 std::string(70, ' ') + "\n" + "\n" + "B" + std::string(8, ' ') +
                                 caption + "\n" + "\n";
    EXPECT_EQ(block(caption, &lines), expected);
    EXPECT_EQ(lines, 18);
    FE_INP.id4.clear();
}

TEST_F(Alkop, IndentOfTheCaption) {
    struct Case {
        int32_t length, blanks;
    } cases[] = {{20, 8}, {35, 0}, {36, 0}, {0, 18}, {21, 7}, {60, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(Alkop_Indent(c.length), c.blanks) << c.length;
}

TEST_F(Alkop, ACaptionOf35CharactersFollowsTheLetterDirectly) {
    int32_t lines = 0;
    const std::string caption(35, 'x');
    const std::string text = block(caption, &lines);
    EXPECT_NE(text.find("\nB" + caption + "\n"), std::string::npos);
    EXPECT_EQ(lines, 15);
}

} // namespace
