// Further plot devices: the metafile's start, header and polyline records, and the graphic
// block of the output-list text, which the list printer reads and draws.
#include <gtest/gtest.h>

#include <cstdint>
#include <cmath>
#include <cstring>
#include <string>

#include "h89xlib/h89xx.h"
#include "h89xlib/m89xx.h"
#include "h89xlib/o89xx.h"
#include "helpers.h"
#include "netcom.h"
#include "units/units.h"
#include "vemogrft/doc.h"
#include "vemogrft/pdf.h"

namespace {

float real_at(const std::string& b, size_t at) {
    uint32_t u = 0;
    for (int k = 0; k < 4; ++k)
        u |= uint32_t(static_cast<unsigned char>(b[at + size_t(k)])) << (8 * k);
    float f;
    std::memcpy(&f, &u, 4);
    return f;
}
int i16_at(const std::string& b, size_t at) {
    return int16_t(uint16_t(static_cast<unsigned char>(b[at])) |
                   uint16_t(static_cast<unsigned char>(b[at + 1]) << 8));
}

struct Device_Run {
    Temp_Folder t;
    explicit Device_Run(int32_t code) {
        units::Close_All();
        Uv_Reset_State();
        Plot_Frame_Reset();
        net.plot_device = code;
        net.plot_opt[0] = 1;
        Plot_Set_Title("Sys: Test");
    }
    ~Device_Run() {
        net.plot_device = 2000;
        units::Close_All();
    }
    void page() {
        int32_t nr = 7;
        O89XX("K001XX", "SY", &nr, 6, 2);
    }
};

void move(float x, float y, int32_t pen) {
    PLOT_MOVE_DRAW(&x, &y, &pen);
}

TEST(FurtherDevices, MetafileStartHeaderAndPolyline) {
    Device_Run r(2);
    r.page();
    move(1, 1, 3);
    move(3, 1, 2);
    PLOT_FLUSH();
    std::string b = Read_File(r.t.File("K001XXSY.007"));
    ASSERT_GT(b.size(), 40u);
    EXPECT_EQ(b.substr(0, 8), std::string("vemoMF\0\0", 8));
    // the page of 18.5 x 27.0 cm with one cm around it
    EXPECT_FLOAT_EQ(real_at(b, 8), -1.0f);
    EXPECT_FLOAT_EQ(real_at(b, 12), 19.5f);
    EXPECT_FLOAT_EQ(real_at(b, 16), -1.0f);
    EXPECT_FLOAT_EQ(real_at(b, 20), 28.0f);
    float g = real_at(b, 32);
    EXPECT_NEAR(g, 29.0f * 32769.0f / float(1 << 30), 1e-6);
    EXPECT_EQ(i16_at(b, 36), 0);
    EXPECT_EQ(i16_at(b, 38), 0);
    EXPECT_EQ(static_cast<unsigned char>(b[40]), 2); // the first header text line
    // the last record: the line from (1, 1) to (3, 1), one cm inside the page's corner (the
    // metafile has no drawing origin of a frame)
    size_t at = b.rfind(std::string("\x33\x02", 2));
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(at + 2 + 8, b.size());
    EXPECT_EQ(i16_at(b, at + 2), int(std::lround(2.0 / g)));
    EXPECT_EQ(i16_at(b, at + 6), int(std::lround(4.0 / g)));
}

TEST(FurtherDevices, GraphicBlockDrawnByTheListPrinter) {
    Device_Run r(1000);
    units::Open_Spec s;
    s.file = "GRAF.OLI";
    s.status = units::Status::Replace;
    units::Open(40, s);
    int32_t unit = 40;
    G89XX_SET_UNIT(&unit);
    plot_params.width = 18.5f;
    plot_params.height = 27.0f;
    r.page();
    move(1, 1, 3);
    move(3, 1, 2);
    move(3, 4, 2);
    float x = 1, y = 2, h = 0.3f, a = 0;
    int32_t n = 2;
    PLOT_TEXT(&x, &y, &h, "AB", &a, &n, 2);
    PLOT_FLUSH();
    units::Close(40);
    std::string text = Read_File(r.t.File("GRAF.OLI"));
    EXPECT_EQ(text.substr(0, 29), "#SHOWGRAFIC\n1 0 0\n Sys: Test\n");
    EXPECT_NE(text.find("\n1     1.00     1.00     3.00     1.00\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\n1     3.00     1.00     3.00     4.00\n"), std::string::npos);
    EXPECT_NE(text.find("\n12     0.30\n"), std::string::npos);
    EXPECT_NE(text.find("\n3     1.00     2.00 \xAE"
                        "AB\xAF\n"),
              std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 3), " 0\n");
    grft::Document doc;
    ASSERT_TRUE(grft::Parse_Oli(text, doc, "graf")) << doc.problems[0];
    ASSERT_EQ(doc.blocks.size(), 1u);
    const grft::Block& b = doc.blocks[0];
    EXPECT_EQ(b.kind, grft::BlockKind::Grafic);
    EXPECT_EQ(b.grafic_kind, int(18.5 * 27.0 * 1743.7535));
    EXPECT_DOUBLE_EQ(b.window[1], 18.5);
    grft::Render_Report rep;
    ASSERT_TRUE(grft::Render_Pdf(doc, r.t.File("GRAF.pdf"), r.t.path, &rep));
    EXPECT_TRUE(rep.problems.empty()) << rep.problems[0];
}

} // namespace
