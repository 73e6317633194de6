#include "talmurix/present/tlx_printlayout.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "talmurix/app/tlx_tableformat.h"

#include "talmurix/present/tlx_contour.h"
#include "talmurix/present/tlx_deform.h"
#include "talmurix/app/tlx_frame.h"
#include "talmurix/present/tlx_frameprops.h"
#include "talmurix/viewmodel/tlx_layer.h"
#include "talmurix/present/tlx_planeprops.h"
#include "talmurix/shell/tlx_planes.h"
#include "talmurix/viewmodel/tlx_sellist.h"
#include "talmurix/present/tlx_vgridprops.h"
#include "talmurix/objects/tests/tlx_geo_fixture.h"
#include "talmurix/present/tlx_record.h"
#include "talmurix/present/tlx_records.h"
#include "talmurix/present/tlx_sysprops.h"
#include "talmurix/present/tlx_view.h"
#include "talmurix/present/tests/tlx_print_fixture.h"
#include "talmurix/present/tests/tlx_view_fixture.h"
#include "vemogrft/doc.h"
#include "vemowin/gfx.h"

namespace {

TableFormat* Block(std::initializer_list<std::initializer_list<const char*>> rows) {
    TableFormat* b = new TableFormat;
    int r = 0;
    for (auto row : rows) {
        Table_Resize_Row(b, r, int(row.size()));
        int c = 0;
        for (const char* t : row) Table_Set_Cell_Text(b, r, c++, t);
        ++r;
    }
    return b;
}

std::string Cell(const TableFormat* b, int r, int c) {
    return c < int(b->rows[r].size()) ? b->rows[r][size_t(c)].text : "<none>";
}

TEST(PrintLayout, PageFormatRoundTrip) {
    PrintLayout a(0x20000);
    EXPECT_EQ(a.flags, 0x20001u);
    a.flags |= Layout_Fixed_Page | Layout_User_Head;
    a.areaMode = 0x2100;
    a.margins[2] = 1.5f;
    a.storedArea = {1, 2, 3, 4, 0};
    a.userHeadBlock = Block({{" Titel", "kein Druck"}, {}, {" Zeile 1", " Zeile 2"}});
    a.userLegendBlock = Block({{}, {" Legende"}, {}});
    unsigned char r[576];
    std::memset(r, 0xCD, sizeof r);
    ASSERT_EQ(a.getFormat(r), 1);
    EXPECT_EQ(Rec_Get_U32(r), 0x402u);  // without 0x20001
    EXPECT_EQ(Rec_Get_U32(r + 52), 1u);
    EXPECT_EQ(Rec_Get_U32(r + 56), 0u);
    EXPECT_EQ(Rec_Get_U32(r + 60), 2u);
    EXPECT_EQ(Rec_Get_U32(r + 68), 1u);
    EXPECT_EQ(r[49], 0xCD);  // not written
    EXPECT_STREQ(reinterpret_cast<char*>(r + 76), " Titel");

    PrintLayout b(0);
    b.flags |= Layout_Colour;  // the receiver's own colour and construction bits stay
    Rec_Put_U32(r, Rec_Get_U32(r) | 0x20001);
    ASSERT_EQ(b.setFormat(r), 1);
    EXPECT_EQ(b.flags, 0x402u | 0x20001u);
    EXPECT_EQ(b.areaMode, 0x2100);
    EXPECT_EQ(b.margins[2], 1.5f);
    EXPECT_EQ(b.storedArea.ymax, 4);
    ASSERT_NE(b.userHeadBlock, nullptr);
    EXPECT_EQ(Cell(b.userHeadBlock, 0, 0), " Titel");
    EXPECT_EQ(b.userHeadBlock->rows[0].size(), 1u);
    EXPECT_EQ(Cell(b.userHeadBlock, 2, 1), " Zeile 2");
    EXPECT_EQ(Cell(b.userLegendBlock, 1, 0), " Legende");
    EXPECT_EQ(b.getFormat(nullptr), 0);
    EXPECT_EQ(b.setFormat(nullptr), 0);
    PrintLayout c(0);
    c.flags &= ~uint32_t(Layout_Constructed);
    ASSERT_EQ(c.setFormat(r), 1);
    EXPECT_EQ(c.flags, 0x402u);  // a receiver without them does not take them from the record
}

TEST(PrintLayout, OptionalWordsMoveTheStrings) {
    struct Case {
        uint32_t flags;
        int offset;
    } cases[] = {{0, 76}, {Layout_Fixed_Scale, 80}, {Layout_Fixed_Sizes, 84},
                 {Layout_Fixed_Scale | Layout_Fixed_Sizes, 88}};
    for (const Case& k : cases) {
        PrintLayout a(k.flags);
        a.fixedScale = 100;
        a.fixedTextSize = 3;
        a.fixedSymbolSize = 5;
        a.userHeadBlock = Block({{" A"}});
        unsigned char r[576] = {};
        a.getFormat(r);
        EXPECT_STREQ(reinterpret_cast<char*>(r + k.offset), " A") << k.offset;
        PrintLayout b(0);
        b.setFormat(r);
        EXPECT_EQ(b.fixedScale, k.flags & Layout_Fixed_Scale ? 100 : 50);
        EXPECT_EQ(b.fixedSymbolSize, k.flags & Layout_Fixed_Sizes ? 5 : 4);
        EXPECT_EQ(Cell(b.userHeadBlock, 0, 0), " A");
    }
}

TEST(PrintLayout, LinesBlanksAndEmptyBlocks) {
    PrintLayout a(0);
    a.userHeadBlock = Block({{" eins\nzwei\ndrei", " vier"}});  // 3 + 1 lines
    unsigned char r[576] = {};
    a.getFormat(r);
    EXPECT_EQ(Rec_Get_U32(r + 52), 4u);
    PrintLayout b(0);
    b.setFormat(r);
    EXPECT_EQ(Cell(b.userHeadBlock, 0, 0), " eins\nzwei\ndrei");
    EXPECT_EQ(Cell(b.userHeadBlock, 0, 1), " vier");
    EXPECT_EQ(Cell(b.userHeadBlock, 0, 2), " ");
    EXPECT_EQ(Cell(b.userHeadBlock, 0, 3), " ");
    // Both user blocks exist after setFormat, even with all counts 0.
    PrintLayout e(0);
    unsigned char z[576] = {};
    e.setFormat(z);
    ASSERT_NE(e.userHeadBlock, nullptr);
    ASSERT_NE(e.userLegendBlock, nullptr);
    EXPECT_TRUE(e.userLegendBlock->rows[2].empty());
}

TEST(PrintLayout, CutStringsAndBadCounts) {
    // 600 characters do not fit the 500 bytes: cut, its zero byte the last of the record.
    PrintLayout a(0);
    std::string longText = " " + std::string(599, 'x');
    a.userHeadBlock = Block({{longText.c_str(), " danach"}});
    a.userLegendBlock = Block({{" Legende"}});
    unsigned char r[576];
    std::memset(r, 0xAB, sizeof r);
    a.getFormat(r);
    EXPECT_EQ(r[575], 0);
    EXPECT_EQ(Rec_Get_U32(r + 52), 1u);
    EXPECT_EQ(Rec_Get_U32(r + 64), 0u);
    PrintLayout b(0);
    b.setFormat(r);
    EXPECT_EQ(Cell(b.userHeadBlock, 0, 0), longText.substr(0, 499));
    EXPECT_TRUE(b.userLegendBlock->rows[0].empty());
    // A record whose last string has no zero byte within the area: that string is not read,
    // nothing beyond the 576 bytes is looked at.
    unsigned char* heap = new unsigned char[576];
    std::memcpy(heap, r, 576);
    heap[575] = 'y';
    PrintLayout c(0);
    c.setFormat(heap);
    EXPECT_EQ(c.userHeadBlock->rows[0].size(), 1u);
    EXPECT_EQ(Cell(c.userHeadBlock, 0, 0), "");
    // Counts far beyond what the area can hold are cut to 500 cells.
    Rec_Put_U32(heap + 52, 0x7FFFFFFF);
    Rec_Put_U32(heap + 56, 0xFFFFFFFF);  // negative: no cells
    c.setFormat(heap);
    EXPECT_EQ(c.userHeadBlock->rows[0].size(), 500u);
    EXPECT_EQ(c.userHeadBlock->rows[1].size(), 0u);
    delete[] heap;
}

}  // namespace

// ---- The graphic block of a printed view ----

namespace {

std::string Printed(PrintLayout& l, ViewProps& v, bool withLine = true) {
    std::FILE* f = std::tmpfile();
    EXPECT_EQ(l.writeGraphic(f, &v), 1);
    if (withLine) std::fputs("1 0 0 10 4\n", f);  // one line of the drawing
    EXPECT_TRUE(l.writeEnd(f, &v));
    std::string text(size_t(std::ftell(f)), '\0');
    std::rewind(f);
    EXPECT_EQ(std::fread(text.data(), 1, text.size(), f), text.size());
    std::fclose(f);
    return text;
}

}  // namespace

TEST(PrintLayoutPrint, WholeDrawingWithTheTwoPercentBorder) {
    Printed_View s;
    s.layout.areaMode = 0x1100;
    EXPECT_EQ(s.layout.layout(&s.view), 4103);
    // By hand: the box 0 .. 10 x 0 .. 4 grows by 0.02 · 10 = 0.2 to 10.4 × 4.4; into 18 × 25 cm:
    // 18 × 7.6154, 239028 bytes, dot √(10.4 · 4.4 · 0.125 / 239028) = 0.0048919. Each side
    // reaches the drawing's, so it moves out by 100 dots: −0.68919 .. 10.68919, −0.68919 ..
    // 4.68919 (11.3784 × 5.3784); fitted again into 18 × 7.6154: 16.11095 × 7.6154, 213943
    // bytes, dot √(11.3784 · 5.3784 · 0.125 / 213943) = 0.0059796, 0.70625 per cm.
    EXPECT_NEAR(s.layout.pageSize[0], 16.11095, 1e-4);
    EXPECT_NEAR(s.layout.pageSize[1], 7.61538, 1e-4);
    EXPECT_NEAR(s.layout.dotCount, 213943, 2);
    EXPECT_NEAR(s.layout.printPixelSize, 0.0059796, 1e-6);
    EXPECT_NEAR(s.layout.unitsPerCm, 0.70625, 1e-4);
    EXPECT_NEAR(s.layout.printWindow.xmin, -0.68919, 1e-4);
    EXPECT_NEAR(s.layout.printWindow.ymax, 4.68919, 1e-4);
    EXPECT_EQ(s.layout.printWindow.empty, 0);
    EXPECT_EQ(s.layout.clipFlag, 0);
    EXPECT_EQ(s.layout.closeFlags, 4097);
    // While no area is chosen, the stored area is the drawing's.
    EXPECT_FLOAT_EQ(s.layout.storedArea.xmax, 10);
    EXPECT_FLOAT_EQ(s.layout.storedArea.ymax, 4);
    EXPECT_EQ(s.layout.storedArea.empty, 1);
    // Nothing shown: the title " System", no layer row, no legend lines.
    EXPECT_EQ(Cell(&s.layout.headBlock, 0, 0), " System");
    EXPECT_EQ(Table_Row_Line_Count(&s.layout.headBlock, 2), 0);
    EXPECT_EQ(Table_Row_Line_Count(&s.layout.legendBlock, 2), 0);
    // The ruler adds 0x40 unless the layout suppresses it.
    s.view.viewFlags |= View_Ruler;
    EXPECT_EQ(s.layout.layout(&s.view), 4167);
    s.layout.flags |= Layout_Open_Flag;
    EXPECT_EQ(s.layout.layout(&s.view), 4103);
}

TEST(PrintLayoutPrint, FixedScaleAndMargins) {
    Printed_View s;
    s.layout.areaMode = 0x1100;
    s.layout.flags |= Layout_Fixed_Scale | Layout_Fixed_Margins;
    s.layout.layout(&s.view);
    // 1:50 is 2 cm per metre: 20 × 8 cm, 279000 bytes, 0.5 units per cm; margins of 0.8 cm
    // are 0.4 on every side; the framed 10.8 × 4.8 at 2 cm per metre is 21.6 × 9.6 cm.
    EXPECT_NEAR(s.layout.pageSize[0], 21.6, 1e-4);
    EXPECT_NEAR(s.layout.pageSize[1], 9.6, 1e-4);
    EXPECT_NEAR(s.layout.unitsPerCm, 0.5, 1e-5);
    EXPECT_NEAR(s.layout.printWindow.xmin, -0.4, 1e-5);
    EXPECT_NEAR(s.layout.printWindow.xmax, 10.4, 1e-5);
    EXPECT_NEAR(s.layout.printWindow.ymax, 4.4, 1e-5);
    EXPECT_EQ(Cell(&s.layout.legendBlock, 2, 0), " \xCE_Ma\xE1stab\xCEr  1:50");  // Maßstab
    std::string t = Printed(s.layout, s.view);
    // "-3", the window (y upwards: the view's mapping flips y for the screen) and 1/50.
    EXPECT_NE(t.find("\n-3\n-0.4 10.4 -0.4 4.4\n0.02\n8 1\n15 0.9\n"), std::string::npos) << t;
}

TEST(PrintLayoutPrint, AreaModesAndTheClipFlag) {
    Printed_View s;
    // The part shown in the view.
    s.view.setWorldRect(2, 1, 6, 3);
    s.layout.areaMode = 0x100;
    s.layout.flags |= Layout_Fixed_Margins;
    s.layout.layout(&s.view);
    EXPECT_EQ(s.layout.clipFlag, 1);
    EXPECT_FLOAT_EQ(s.layout.printArea.xmin, 2);
    EXPECT_FLOAT_EQ(s.layout.printArea.ymax, 3);
    // A chosen area beyond the drawing is cut down to it, or kept with 0x8.
    s.layout.areaMode = 0x2100;
    s.layout.storedArea = {-5, 1, 20, 3, 0};
    s.layout.layout(&s.view);
    EXPECT_FLOAT_EQ(s.layout.printArea.xmin, 0);
    EXPECT_FLOAT_EQ(s.layout.printArea.xmax, 10);
    EXPECT_EQ(s.layout.clipFlag, 1);
    s.layout.flags |= Layout_Area_Unchanged;
    s.layout.layout(&s.view);
    EXPECT_FLOAT_EQ(s.layout.printArea.xmin, -5);
    EXPECT_FLOAT_EQ(s.layout.printArea.xmax, 20);
    // The whole drawing: nothing cut.
    s.layout.areaMode = 0x1100;
    s.layout.layout(&s.view);
    EXPECT_EQ(s.layout.clipFlag, 0);
}

TEST(PrintLayoutPrint, FlatAndTinyPictures) {
    Printed_View flat(0);
    flat.layout.areaMode = 0x1100;
    flat.layout.layout(&flat.view);
    // A line of a drawing still gets a picture a tenth as high as wide.
    EXPECT_NEAR(flat.layout.pageSize[1], flat.layout.pageSize[0] * 0.1, 1e-4);
    EXPECT_GT(flat.layout.pageSize[1], 0);
    // 1:10⁶ makes the 10 m box 1 × 1 cm at most: under 1000 bytes, so 1000.
    Printed_View tiny;
    tiny.layout.areaMode = 0x1100;
    tiny.layout.flags |= Layout_Fixed_Scale | Layout_Fixed_Margins;
    tiny.layout.fixedScale = 1e6f;
    for (float& m : tiny.layout.margins) m = 0;  // no frame: 1 × 0.4 cm, 697 bytes
    tiny.layout.layout(&tiny.view);
    EXPECT_EQ(tiny.layout.dotCount, 1000);
}

TEST(PrintLayoutPrint, BlockParsesAndRenders) {
    Printed_View s;
    s.layout.areaMode = 0x1101;  // whole drawing, turned (-999 1)
    s.layout.flags |= Layout_Fixed_Sizes | Layout_Colour;
    s.view.viewFlags |= View_Deformation | View_Shade_Light;
    std::string t = Printed(s.layout, s.view);
    EXPECT_EQ(t.rfind("\n#SETFLAGS\n4103\n\n#SHOWGRAFIC\n 1 0 0\n deformiertes System\n 0 0 0\n-999 1\n",
                      0),
              0u)
        << t;
    // Ten grey levels from the ambient share 0.4: 0.6 − n · 0.6 / 9 for n = 9 .. 0, the grey
    // palette from the last colour to the first.
    EXPECT_NE(t.find("47 10\n0\n0.0666667\n"), std::string::npos) << t;
    EXPECT_NE(t.find("0.533333\n0.6\n57 3 5\n"), std::string::npos) << t;
    EXPECT_EQ(t.substr(t.size() - 20), "-1\n\n#SETFLAGS\n4097\n\n");
    // The print state of the records that follow: symbol unit from the fixed symbol size.
    EXPECT_FLOAT_EQ(float(Print_State.symbolUnit), s.layout.unitsPerCm * 4 * 0.002f);
    EXPECT_FLOAT_EQ(float(Print_State.pixelSize), s.layout.printPixelSize);
    EXPECT_FLOAT_EQ(float(Print_State.window[2]), s.layout.printWindow.xmax);
    grft::Document doc;
    EXPECT_TRUE(grft::Parse_Oli(t, doc));
    EXPECT_TRUE(doc.problems.empty()) << (doc.problems.empty() ? "" : doc.problems[0]);
    bool grafic = false;
    for (const grft::Block& b : doc.blocks)
        if (b.kind == grft::BlockKind::Grafic) {
            grafic = true;
            ASSERT_FALSE(b.titles[0].empty());
            EXPECT_NE(b.titles[0][0].find("deformiertes System"), std::string::npos);
            EXPECT_FALSE(b.records.empty());
        }
    EXPECT_TRUE(grafic);
    std::string prog = std::string(SUITE_BINARY_DIR) + "/platform/oliprint";
    if (std::filesystem::exists(prog)) {
        std::string list = testing::TempDir() + "layout_" + std::to_string(getpid()) + ".lst";
        std::ofstream(list, std::ios::binary) << t;
        EXPECT_EQ(std::system((prog + " " + list + " >" + list + ".out 2>&1").c_str()), 0)
            << std::ifstream(list + ".out").rdbuf();
        EXPECT_TRUE(std::filesystem::exists(list.substr(0, list.size() - 4) + ".pdf"));
        std::filesystem::remove(list + ".out");
        std::filesystem::remove(list);
        std::filesystem::remove(list.substr(0, list.size() - 4) + ".pdf");
    }
}

TEST(PrintLayoutPrint, YDownMappingAndMissingArguments) {
    Printed_View s;
    s.layout.areaMode = 0x1100;
    s.layout.flags |= Layout_Fixed_Scale | Layout_Fixed_Margins;
    ASSERT_NE(s.view.picture, nullptr);
    // A mapping without the y flip: y from the top down.
    s.view.picture->mapping.flags &= ~Mapping_Flip_Y;
    std::string t = Printed(s.layout, s.view, false);
    EXPECT_NE(t.find("\n-0.4 10.4 4.4 -0.4\n"), std::string::npos) << t;
    std::FILE* f = std::tmpfile();
    EXPECT_EQ(s.layout.writeGraphic(nullptr, &s.view), 0);
    EXPECT_EQ(s.layout.writeGraphic(f, nullptr), 0);
    EXPECT_FALSE(s.layout.writeEnd(f, nullptr));
    EXPECT_FALSE(s.layout.writeEnd(nullptr, &s.view));
    EXPECT_EQ(std::ftell(f), 0);
    std::fclose(f);
}

TEST(PrintLayoutPrint, ContourLevelsAndPalette) {
    Printed_View s;
    s.layout.areaMode = 0x1100;
    s.layout.flags |= Layout_Colour;
    const int16_t colours[2] = {3, 4};
    PaletteProps two{2, colours, 0};
    ContourProps contour("Konturen", &two, 0, 0, 0);
    contour.levelCount = 3;
    contour.levels[0] = -1.5f, contour.levels[1] = 0, contour.levels[2] = 2.25f;
    ViewSelectionListRow uz{"uz", "Durchbiegung", 1, 5, -1, nullptr, nullptr};
    s.view.contourItem = &uz;
    s.view.viewFlags |= View_Contour | View_Deformation;
    View_Current.contour = &contour;
    std::string t = Printed(s.layout, s.view);
    View_Current.contour = nullptr;
    EXPECT_EQ(t.rfind("\n#SETFLAGS\n6153\n\n#SHOWGRAFIC\n 1 0 0\n deformiertes System  / Konturen uz\n", 0), 0u) << t;
    int r = 0, g = 0, b = 0;
    pxQCR(3, &r, &g, &b);
    char first[40];
    std::snprintf(first, sizeof first, "%d %d %d\n", r, g, b);
    EXPECT_NE(t.find("47 3\n-1.5\n0\n2.25\n57 3 2\n" + std::string(first)), std::string::npos) << t;
    grft::Document doc;
    EXPECT_TRUE(grft::Parse_Oli(t, doc));
    EXPECT_TRUE(doc.problems.empty());
    // Without a palette the record says so.
    contour.palette = nullptr;
    View_Current.contour = &contour;
    t = Printed(s.layout, s.view);
    View_Current.contour = nullptr;
    EXPECT_NE(t.find("2.25\n57 1\n8 1\n"), std::string::npos) << t;
    grft::Document plain;
    EXPECT_TRUE(grft::Parse_Oli(t, plain));
}

namespace {

// A quantity list whose current entry is the one row given.
struct One_Entry_List {
    ViewSelectionList list{};
    ViewSelectionListRow row;
    One_Entry_List(const char* shortName, const char* longName, int32_t id)
        : row{shortName, longName, 1, id, -1, nullptr, nullptr} {
        Menu_Node_Init(&list, "Liste", "", 5, 0, 0);
        Menu_List_Add(&list, &row);
        Menu_List_Set_Current(&list, 0);
    }
};

std::vector<std::string> Lines(const TableFormat* b, int r) {
    std::vector<std::string> out;
    for (const TableCell& c : b->rows[r]) out.push_back(c.text);
    return out;
}

}  // namespace

TEST(PrintLayoutPrint, TheIssuesSceneOfTenByFiveMetres) {
    // The whole 10 m × 5 m scene without margins on an 18 × 25 cm page, by hand: the box grows
    // by 0.2 to 10.4 × 5.4, so 18 × 9.34615 cm and ⌊18 · 9.34615 · 1743.7534875⌋ = 293352
    // bytes; dot √(10.4 · 5.4 · 0.125 / 293352) = 0.0048865; every side moves out by 100
    // dots: −0.68865 .. 10.68865 × −0.68865 .. 5.68865 (11.3773 × 6.3773), fitted into
    // 18 × 9.34615: 16.6737 × 9.34615 cm, 271719 bytes.
    Printed_View s(5);
    s.layout.areaMode = 0x1100;
    s.layout.layout(&s.view);
    EXPECT_NEAR(s.layout.pageSize[0], 16.674, 2e-3);
    EXPECT_NEAR(s.layout.pageSize[1], 9.346, 1e-3);
    EXPECT_NEAR(s.layout.dotCount, 271719, 3);
    EXPECT_NEAR(s.layout.printWindow.xmin, -0.689, 1e-3);
    EXPECT_NEAR(s.layout.printWindow.ymin, -0.689, 1e-3);
    EXPECT_NEAR(s.layout.printWindow.xmax, 10.689, 1e-3);
    EXPECT_NEAR(s.layout.printWindow.ymax, 5.689, 1e-3);
    const double w = 11.3773, h = 6.3773;
    EXPECT_NEAR(s.layout.printPixelSize, std::sqrt(h * w * 0.125 / s.layout.dotCount), 1e-6);
    EXPECT_NEAR(s.layout.unitsPerCm, s.layout.printPixelSize * 118.110236, 1e-5);
    // The accessors: the computed picture and window, the composed heading, the middle block.
    float pw = 0, ph = 0;
    s.layout.getPictureSize(&pw, &ph);
    EXPECT_FLOAT_EQ(pw, s.layout.pageSize[0]);
    s.layout.flags |= Layout_Fixed_Page;
    s.layout.getPictureSize(&pw, &ph);
    EXPECT_FLOAT_EQ(pw, 18);
    EXPECT_FLOAT_EQ(ph, 25);
    EXPECT_FLOAT_EQ(s.layout.getPrintBox().xmax, s.layout.printWindow.xmax);
    s.layout.areaMode = 0x2100;
    s.layout.storedArea = {1, 1, 3, 3, 0};
    EXPECT_FLOAT_EQ(s.layout.getPrintBox().xmax, 3);
    EXPECT_EQ(s.layout.getHeading(), &s.layout.headBlock);
    EXPECT_EQ(s.layout.getFooter(), &s.layout.middleBlock);
    TableFormat* user = new TableFormat;
    s.layout.userHeadBlock = user;
    s.layout.flags |= Layout_User_Head;
    EXPECT_EQ(s.layout.getHeading(), user);
}

TEST(PrintLayoutPrint, ACutOutWithoutExtentStillGetsAPicture) {
    // Edge-on with margins: the box has no height, and a chosen area of equal bounds none at
    // all. Each side without extent gets 1 % of the other (1 m when both are 0).
    Printed_View edge(0);
    edge.layout.areaMode = 0x1100;
    edge.layout.flags |= Layout_Fixed_Margins;
    edge.layout.layout(&edge.view);
    EXPECT_GT(edge.layout.printPixelSize, 0);
    EXPECT_GT(edge.layout.printWindow.ymax - edge.layout.printWindow.ymin, 0.1f);
    EXPECT_TRUE(std::isfinite(edge.layout.unitsPerCm));
    Printed_View point;
    point.layout.areaMode = 0x2100;
    point.layout.flags |= Layout_Fixed_Margins | Layout_Area_Unchanged;
    point.layout.storedArea = {3, 2, 3, 2, 0};
    point.layout.layout(&point.view);
    // 1 m × 1 m about (3, 2): a square picture 18 × 18 cm.
    EXPECT_NEAR(point.layout.pageSize[0], point.layout.pageSize[1], 1e-3);
    EXPECT_GT(point.layout.printPixelSize, 0);
    EXPECT_LT(point.layout.printWindow.xmin, 2.5f);
    EXPECT_GT(point.layout.printWindow.xmax, 3.5f);
}

TEST(PrintLayoutPrint, LegendLinesOfHandBuiltDisplays) {
    Printed_View s;
    s.layout.areaMode = 0x1100;
    s.view.viewFlags |= View_Deformation | View_Contour | View_Line_Diagrams;
    // Deformation: factor 250 (scale 0.25 over the unit factor 0.001), three components.
    DeformationProps d("Verformungen", 0, 1);
    d.scale = 0.25f;
    d.valueFactor = 0.001f;
    d.componentNames[0] = "ux", d.componentNames[1] = "uy", d.componentNames[2] = "uz";
    d.unit = "mm";
    d.minX = -1, d.maxX = 1, d.minY = 0, d.maxY = 0.5f, d.minZ = -12.5f, d.maxZ = 0;
    // Contours of uz with the "%.2f" format.
    const int16_t colours[2] = {3, 4};
    PaletteProps palette{2, colours, 0};
    ContourProps c("Konturen", &palette, 0, 0, 0);
    std::snprintf(c.format, sizeof c.format, "%%.2f");
    c.minValue = -12.5f, c.maxValue = 0;
    c.unit = "mm";
    ViewSelectionListRow uz{"uz", "Durchbiegung", 1, 5, -1, nullptr, nullptr};
    s.view.contourItem = &uz;
    // Vectors on a raster, numbers at the element nodes as pairs, limit lines with maxima.
    One_Entry_List vlist("q", "Querkraft", 7), nlist("m", "Momente", 8), flist("Cue", "Grenz", 9);
    VertexGridProps vec("Vektoren", 0, 1, 2), num("Zahlen", Grid_Numbers | Grid_Pairs, 0, 4);
    vec.quantityNode = &vlist.list;
    vec.mode = 1;
    vec.gridStep[0] = 0.5f, vec.gridStep[1] = 0.25f;
    vec.gridOrigin[0] = 1, vec.gridOrigin[1] = 2;
    vec.scale = 2, vec.unitFactor = 1;
    vec.componentCount = 2;
    vec.componentName[0] = "qx", vec.componentName[1] = "qy";
    vec.componentText[0] = "kN/m", vec.componentText[1] = "";
    vec.range[0] = {-1, 2, 0}, vec.range[1] = {-3, 4, 0};
    vec.threshold[0] = 0.5f, vec.threshold[1] = 0.3f;
    std::snprintf(vec.numberFormat, sizeof vec.numberFormat, "%%.1f");
    num.quantityNode = &nlist.list;
    num.mode = 0;
    num.componentCount = 2;  // one pair: one component listed
    num.componentName[0] = "mx";
    num.componentText[0] = "kNm/m";
    num.range[0] = {-5, 6, 0};
    num.threshold[0] = 1;
    std::snprintf(num.numberFormat, sizeof num.numberFormat, "%%.0f");
    FrameProps f("Grenzlinien", Frame_Maxima_Only, 1);
    f.quantities = &flist.list;
    f.scale = 1.5f;
    f.componentCount = 2;
    f.componentNames[0] = "a", f.componentNames[1] = "b";
    f.unit = "kN";
    f.max1 = 3, f.max2 = 4;
    View_Current.deformation = &d;
    View_Current.contour = &c;
    View_Current.frame = &f;
    VertexGridProps* oldVec = Vector_Grid_Props;
    VertexGridProps* oldNum = Number_Grid_Props;
    Vector_Grid_Props = &vec, Number_Grid_Props = &num;
    s.layout.layout(&s.view);
    const std::vector<std::string> title = Lines(&s.layout.headBlock, 0);
    ASSERT_EQ(title.size(), 1u);
    EXPECT_EQ(title[0],
              " deformiertes System  / Konturen uz  / Vektoren q  / Zahlenwerte m  / Grenzlinien Cue");
    const std::vector<std::string> want = {
        " \xCE_Verformungen\xCEr: Faktor: 250.00",
        "     Min/Max:   ux: -1.00/ 1.00 mm, uy:  0.00/ 0.50 mm, uz: -12.50/ 0.00 mm",
        " \xCE_Konturen uz\xCEr, Durchbiegung",
        "     Min/Max:   uz: -12.50/0.00 mm",
        " \xCE_Vektoren q\xCEr, Querkraft in den Rasterpunkten, Skalierungsfaktor  2.00, "
        "(0.50 m * 0.25 m)-Raster um (1.00 m, 2.00 m)",
        "     Min/Max/Grenzwert:   qx: -1.0/2.0/0.5 kN/m,  qy: -3.0/4.0/0.3 ",
        " \xCE_Zahlenwerte m\xCEr, Momente in den Elementknoten",
        "     Min/Max/Grenzwert (je Zeile):   mx: -5/6/1 kNm/m",
        " \xCE_Grenzlinien Cue\xCEr, Grenz: Faktor:  1.50",
        "     Max:   a:  3.00 kN,  b:  4.00 kN",
    };
    EXPECT_EQ(Lines(&s.layout.legendBlock, 2), want);
    EXPECT_EQ(Table_Row_Line_Count(&s.layout.legendBlock, 2), int(want.size()));
    // Limit lines in combined form: the first name, lower of item 1, upper of item 2.
    f.flags = Frame_Combined;
    f.min1 = -2;
    s.layout.layout(&s.view);
    EXPECT_EQ(Lines(&s.layout.legendBlock, 2).back(), "     Min/Max:   a: -2.00/ 4.00 kN");
    // A vector display with its scale suppressed, and numbers as a min/max raster.
    vec.flags |= 0x20;
    num.mode = 2;
    s.layout.layout(&s.view);
    const std::vector<std::string> two = Lines(&s.layout.legendBlock, 2);
    EXPECT_EQ(two[4], " \xCE_Vektoren q\xCEr, Querkraft in den Rasterpunkten, "
                      "(0.50 m * 0.25 m)-Raster um (1.00 m, 2.00 m)");
    EXPECT_EQ(two[6], " \xCE_Zahlenwerte m\xCEr, Momente als Min/Max-Raster, "
                      "(1.00 m * 1.00 m)-Raster um (0.00 m, 0.00 m)");
    // An entry numbered -1 is no quantity: vectors go from title and legend.
    vlist.row.id = Menu_Id_None;
    s.layout.layout(&s.view);
    EXPECT_EQ(Lines(&s.layout.headBlock, 0)[0].find("Vektoren"), std::string::npos);
    Vector_Grid_Props = oldVec, Number_Grid_Props = oldNum;
    View_Current = {nullptr, nullptr, nullptr, nullptr, nullptr};
}

TEST(PrintLayoutPrint, TheLayerLineOfTheCurrentLayer) {
    Printed_View s;
    s.layout.areaMode = 0x1100;
    FEViewLayer layer;
    layer.FEViewPartDesc::number = 3;
    char caption[301];
    ASSERT_GT(Format_Layer_Name(&layer, caption, sizeof caption, 0), 0);
    Viewer_Frame.currentLayer = &layer;
    s.layout.layout(&s.view);
    Viewer_Frame.currentLayer = nullptr;
    // Row 2 of the heading: the layer's caption, a colon and its name.
    ASSERT_EQ(s.layout.headBlock.rows[2].size(), 1u);
    EXPECT_EQ(s.layout.headBlock.rows[2][0].text,
              std::string(" ") + caption + ": " + (layer.name() ? layer.name() : ""));
    // Without a current layer the row has no cell.
    s.layout.layout(&s.view);
    EXPECT_EQ(s.layout.headBlock.rows[2].size(), 0u);
}

// An object that a plane can belong to, with its caption and name.
struct Plane_Object : Probe {
    const char* caption;
    const char* own;
    Plane_Object(const char* c, const char* n) : Probe(1, Empty_Box3), caption(c), own(n) {}
    const char* typeName() const override { return caption; }
    const char* name() const override { return own; }
};

// The title of a plane view begins with its plane: "Ebene" and the plane's name, or the caption
// and name of the plane's object; the spatial view, a plane view that is not shown as such and
// an object without caption name none.
TEST(PrintLayoutPrint, TheTitleNamesThePlaneOfAPlaneView) {
    Printed_View s;
    s.layout.areaMode = 0x1100;
    Vec3 zero{0, 0, 0};
    Plane_Object area("Fl\x84" "chengruppe 2", "Decke"), blank("", "ohne");
    PlaneDesc free{nullptr, -1, nullptr, &zero, 0, 0x4, nullptr, nullptr, {}, {}, "", "z = 0"};
    PlaneDesc ofArea{nullptr, -1, nullptr, &zero, 0, 0x1004, nullptr, &area, {}, {}, "", "A"};
    PlaneDesc ofBlank{nullptr, -1, nullptr, &zero, 0, 0x1004, nullptr, &blank, {}, {}, "", "B"};
    ViewSelectionList list{};
    ViewSelectionListRow rows[3];
    Menu_Node_Init(&list, "Ebenen", nullptr, 5, 0, 0);
    PlaneDesc* ds[3] = {&free, &ofArea, &ofBlank};
    for (int k = 0; k < 3; ++k)
        Menu_Entry_Init(&rows[k], &list, ds[k]->name.c_str(), nullptr, k, 1, nullptr, ds[k], -1);
    PlaneProps plane("Ebenen", 0);
    plane.planeList = &list;
    ViewPlane face{true, Quaternion{1, 0, 0, 0}, Vec3{0, 0, 0}};
    PlaneProps* const kept = Current_Plane_Props;
    Current_Plane_Props = &plane;
    struct Case {
        int current;
        uint32_t planeFlags;
        bool planeView;
        uint32_t viewFlags;
        const char* title;
    } cases[] = {
        {0, 0, true, 0, " Ebene z = 0"},
        {0, 0, true, View_Deformation, " Ebene z = 0  / deformiertes System"},
        {1, 0, true, 0, " Fl\x84" "chengruppe 2: Decke"},
        {2, 0, true, 0, " System"},                                 // no caption: no plane part
        {2, 0, true, View_Deformation, " deformiertes System"},
        {0, PlaneProps::wholeSystem, true, 0, " System"},           // the spatial view
        {0, 0, false, 0, " System"},                                // not seen face-on
    };
    for (const Case& c : cases) {
        list.current = c.current;
        plane.flags = c.planeFlags;
        face.planeView = c.planeView;
        View_Current.plane = &face;
        s.view.viewFlags = c.viewFlags;
        s.layout.layout(&s.view);
        EXPECT_EQ(Cell(&s.layout.headBlock, 0, 0), c.title) << c.current << " " << c.planeFlags;
    }
    // Without plane properties there is no plane part.
    Current_Plane_Props = nullptr;
    list.current = 0;
    s.view.viewFlags = 0;
    s.layout.layout(&s.view);
    EXPECT_EQ(Cell(&s.layout.headBlock, 0, 0), " System");
    Current_Plane_Props = kept;
    View_Current.plane = nullptr;
}

// The three text blocks are emptied; the user's heading and footer stay.
TEST(PrintLayout, TableSetFreeEmptiesTheThreeTextBlocks) {
    PrintLayout L(0);
    for (TableFormat* b : {&L.headBlock, &L.middleBlock, &L.legendBlock}) {
        b->key = "KOPF";
        b->rows[0].push_back(TableCell{"Zeile", "%s", true, {}, ""});
        b->widths = {10, 20};
    }
    L.userHeadBlock = new TableFormat;
    L.userHeadBlock->key = "BENUTZER";
    Table_Set_Free(&L);
    for (const TableFormat* b : {&L.headBlock, &L.middleBlock, &L.legendBlock}) {
        EXPECT_TRUE(b->key.empty());
        EXPECT_TRUE(b->rows[0].empty());
        EXPECT_TRUE(b->widths.empty());
    }
    ASSERT_NE(L.userHeadBlock, nullptr);
    EXPECT_EQ(L.userHeadBlock->key, "BENUTZER");
    Table_Set_Free(nullptr);
}
