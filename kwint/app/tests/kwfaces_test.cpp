// The button faces of the input module's picture strips as the build installs them: every face
// its own drawing (not a ground shared by a family with a mark on it), the strips' sizes and
// cells and their transparent grey as the sheets cut them out, the unusable looks the usable
// ones greyed.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "vemoextr/editors/tests/face_strips.h"

namespace {

constexpr uint32_t Grey = 0xC0C0C0, White = 0xFFFFFF;
constexpr uint32_t Create_Ground = 0xFFF0AF, Modify_Ground = 0xDEF0DE, Menu_Ground = 0xE6E6E6;

std::string Path(const std::string& file) { return SUITE_BINARY_DIR "/exec/pictures/" + file; }

const Face_Strip& Strip(const std::string& file) {
    static std::vector<std::pair<std::string, Face_Strip>> read;
    for (const auto& [name, s] : read)
        if (name == file) return s;
    Face_Strip s;
    EXPECT_TRUE(Read_Face_Strip(Path(file), &s)) << file;
    read.emplace_back(file, s);
    return read.back().second;
}

struct Face {
    std::string file;
    Face_Cell cell;
};

std::vector<Face> Row(const std::string& file, int n, int pitch, int w, int h, int x0 = 0, int y0 = 0) {
    std::vector<Face> v;
    for (int k = 0; k < n; ++k) v.push_back({file, {x0 + pitch * k, y0, w, h}});
    return v;
}

// The main window's codes without a face of their own (no button, or the quick-start button
// with its own picture).
const std::set<int> faceless = {55, 58, 59, 60, 61, 62, 75, 76, 77, 78, 79, 80};

std::vector<Face> Main_Window_Faces() {
    std::vector<Face> v;
    for (int code = 1; code <= 80; ++code)
        if (!faceless.count(code))
            v.push_back({"kwbuts.bmp", {28 * ((code - 1) % 10), 26 * ((code - 1) / 10), 28, 26}});
    return v;
}

// The toggle bar's bands: unusable look at x 0, usable beside it.
std::vector<Face_Cell> Toggle_Bands() {
    std::vector<Face_Cell> v;
    for (int n = 1; n <= 9; ++n) v.push_back({0, 31 * (n - 1), 36, 31});
    for (int n = 10; n <= 36; ++n) v.push_back({0, 279 + 30 * (n - 10), 30, 30});
    return v;
}

// The usable looks inside their fields' frames.
std::vector<Face> Usable_Toggle_Faces() {
    std::vector<Face> v;
    for (const Face_Cell& b : Toggle_Bands()) v.push_back({"ToggleBar.bmp", {b.w + 3, b.y + 3, b.w - 6, b.h - 6}});
    return v;
}

// The quick-start menu's buttons in the normal variant, the sheet's bitmap buttons and the
// warning's in their normal look (the second of four).
std::vector<Face> Quick_Start_Faces() {
    const Face_Cell q[] = {{10, 52, 56, 40},  {17, 113, 50, 35}, {71, 113, 50, 35}, {125, 113, 49, 35},
                           {178, 113, 47, 35}, {13, 181, 56, 44}, {72, 181, 49, 44}, {124, 181, 52, 44},
                           {179, 181, 46, 44}, {217, 5, 17, 16}};
    std::vector<Face> v;
    for (const Face_Cell& c : q) v.push_back({"Quickstart.bmp", c});
    return v;
}

// The faces inside their buttons' frames.
std::vector<Face> Inside(std::vector<Face> v) {
    for (Face& f : v) f.cell = {f.cell.x + 1, f.cell.y + 1, f.cell.w - 2, f.cell.h - 2};
    return v;
}

struct Band {
    int w, h, row;
};
const Band sheet_bands[] = {{86, 65, 0},   {54, 56, 66},  {65, 41, 123}, {65, 41, 165},
                            {65, 41, 207}, {65, 41, 249}, {72, 52, 291}, {55, 62, 344},
                            {62, 62, 407}, {83, 55, 470}, {22, 23, 526}};
const Band warning_bands[] = {{72, 55, 167}, {59, 55, 289}};

template <size_t N>
std::vector<Face> Band_Faces(const std::string& file, const Band (&bands)[N], int look) {
    std::vector<Face> v;
    for (const Band& b : bands) v.push_back({file, {look * b.w, b.row, b.w, b.h}});
    return v;
}

std::vector<Face> Join(std::initializer_list<std::vector<Face>> parts) {
    std::vector<Face> v;
    for (const auto& p : parts) v.insert(v.end(), p.begin(), p.end());
    return v;
}

// The key caps at the places of the key table, inside their frames.
std::vector<Face> Key_Caps() {
    std::vector<Face_Cell> caps;
    for (int i = 0; i < 12; ++i) caps.push_back({16 * i, 0, 16, 19});
    for (int i = 0; i < 10; ++i) caps.push_back({16 * i, 20, 16, 19});
    for (int i = 0; i < 26; ++i) caps.push_back({16 * (i % 13), 40 + 20 * (i / 13), 16, 19});
    for (int i = 0; i < 6; ++i) caps.push_back({34 * i, 80, 34, 19});
    for (int i = 0; i < 4; ++i) caps.push_back({19 * i, 100, 19, 19});
    for (int i = 0; i < 5; ++i) caps.push_back({16 * i, 120, 16, 19});
    for (Face_Cell c : {Face_Cell{0, 140, 30, 19}, {30, 140, 40, 19}, {70, 140, 36, 19}, {106, 140, 60, 19}})
        caps.push_back(c);
    for (int y : {160, 180, 200}) caps.push_back({0, y, 46, 19});
    std::vector<Face> v;
    for (const Face_Cell& c : caps) v.push_back({"KeyTab.bmp", {c.x + 1, c.y + 1, c.w - 3, c.h - 2}});
    return v;
}

struct Strip_Case {
    const char* what;
    std::vector<Face> faces;
    std::vector<uint32_t> ground; // the buttons' own ground, not part of a face
    int ink = 24, difference = 20; // at least, per face and between two faces
};

std::vector<Strip_Case> Strip_Cases() {
    return {
        {"main window", Main_Window_Faces(), {Grey}},
        {"toggle bar", Usable_Toggle_Faces(), {Create_Ground, Modify_Ground}},
        {"creation palette 3D", Row("cr3dbuts.bmp", 6, 36, 28, 26, 2, 2), {Grey}},
        {"creation palette in plane", Row("cr3dbu2d.bmp", 6, 36, 28, 26, 2, 2), {Grey}},
        {"modelling palette", Row("ac3dbuts.bmp", 6, 36, 28, 26, 2, 2), {Grey}},
        {"visibility", Row("visibility.bmp", 6, 36, 28, 26, 2, 2), {Grey}},
        {"global options", Row("globbuts.bmp", 6, 42, 32, 32, 5, 5), {White}},
        {"verification extras",
         Join({Row("NAD/Nad-EC2-Button.bmp", 1, 0, 28, 26), Row("ctrlpntb.bmp", 1, 0, 28, 26),
               Row("dtlnchwb.bmp", 1, 0, 28, 26)}),
         {Grey}},
        {"quick-start menu", Inside(Quick_Start_Faces()), {Menu_Ground}},
        {"quick-start sheet", Inside(Band_Faces("qstartbuts.bmp", sheet_bands, 1)), {Menu_Ground}},
        {"warning", Inside(Band_Faces("Warnung.bmp", warning_bands, 1)), {Menu_Ground}},
        {"move", Row("mv3dbuts.bmp", 5, 31, 16, 14), {Grey}},
        {"scale", Row("sz3dbuts.bmp", 5, 31, 16, 14), {Grey}},
        {"rotate", Row("rotabuts.bmp", 2, 26, 16, 14), {Grey}},
        {"soil layers", {{"KORBIX.bmp", {30, 30, 27, 27}}, {"KORBIX.bmp", {30, 59, 27, 27}},
                         {"KORBIX.bmp", {30, 88, 27, 27}}}, {White}},
        {"point", Row("ipntbuts.bmp", 7, 36, 28, 28), {Grey}},
        {"point with loads", Row("ipntbutl.bmp", 5, 36, 28, 28), {Grey}},
        {"line", Row("ilinbuts.bmp", 26, 38, 30, 30), {Grey}},
        {"line with loads", Row("ilinbutl.bmp", 26, 38, 30, 30), {Grey}},
        {"line with imperfections", Row("ilinbuti.bmp", 26, 38, 30, 30), {Grey}},
        {"area", Row("iarebuts.bmp", 8, 36, 30, 30), {Grey}},
        {"area with loads", Row("iarebutl.bmp", 8, 36, 30, 30), {Grey}},
        {"plane", Row("p13dbuts.bmp", 2, 36, 30, 30), {Grey}},
        {"arc", Row("circbuts.bmp", 4, 34, 28, 24), {Grey}},
        {"line groups", Row("lingroupbuts.bmp", 4, 40, 28, 24), {Grey}},
        {"polyline", Row("polybuts.bmp", 3, 32, 26, 22), {Grey}},
        {"key table's buttons", {{"KeyTab.bmp", {17, 221, 14, 14}}, {"KeyTab.bmp", {17, 237, 14, 14}},
                                 {"KeyTab.bmp", {17, 253, 14, 14}}}, {0xEBEBEB}, 16, 16},
        // Key caps differ by their labels only: "," and "." in a few pixels.
        {"key caps", Key_Caps(), {White, 0xDCDCF0}, 4, 2},
    };
}

// Every face draws something on its button's ground, and any two faces of a strip differ in
// more pixels than a mark or figure in a corner (3 x 5 pixels) could make.
TEST(KwintButtonFaces, EveryFaceOfAStripIsADrawingOfItsOwn) {
    for (const Strip_Case& c : Strip_Cases()) {
        SCOPED_TRACE(c.what);
        std::vector<std::vector<uint32_t>> pixels;
        for (const Face& f : c.faces) {
            const Face_Strip& s = Strip(f.file);
            ASSERT_LE(f.cell.x + f.cell.w, s.width) << f.file;
            ASSERT_LE(f.cell.y + f.cell.h, s.height) << f.file;
            EXPECT_GE(Ink_Pixels(s, f.cell, c.ground), c.ink) << f.file << " at " << f.cell.x << ", " << f.cell.y;
            pixels.push_back(Cell_Pixels(s, f.cell));
        }
        for (size_t a = 0; a < pixels.size(); ++a)
            for (size_t b = a + 1; b < pixels.size(); ++b)
                EXPECT_GE(Differing_Pixels(pixels[a], pixels[b]), c.difference)
                    << c.faces[a].file << " " << c.faces[a].cell.x << ", " << c.faces[a].cell.y << " and "
                    << c.faces[b].cell.x << ", " << c.faces[b].cell.y;
    }
}

// The strips keep the sizes their readers cut cells from, and the grey the sheets draw them
// transparent with: the main window's cells of codes without a face are all grey, every face
// cell's corners are grey, and so are the toggle bar's bands outside their fields.
TEST(KwintButtonFaces, TheStripsKeepTheirSizesAndTheirTransparentGrey) {
    const struct {
        const char* file;
        int width, height;
    } sizes[] = {{"kwbuts.bmp", 280, 208},    {"ToggleBar.bmp", 292, 1245}, {"cr3dbuts.bmp", 212, 30},
                 {"cr3dbu2d.bmp", 212, 30},   {"ac3dbuts.bmp", 212, 30},    {"visibility.bmp", 222, 30},
                 {"globbuts.bmp", 252, 42},   {"Quickstart.bmp", 960, 236}, {"qstartbuts.bmp", 344, 549},
                 {"Warnung.bmp", 288, 345},   {"m3d1buts.bmp", 400, 32},    {"startbut.bmp", 56, 26},
                 {"ctrlpntb.bmp", 28, 26},    {"dtlnchwb.bmp", 28, 26},     {"NAD/Nad-EC2-Button.bmp", 28, 26},
                 {"mv3dbuts.bmp", 140, 14},   {"sz3dbuts.bmp", 140, 14},    {"rotabuts.bmp", 42, 14},
                 {"ilinbuts.bmp", 980, 30},   {"iarebuts.bmp", 282, 30},    {"ipntbuts.bmp", 244, 28},
                 {"KeyTab.bmp", 559, 268}};
    for (const auto& s : sizes) {
        const Face_Strip& p = Strip(s.file);
        EXPECT_EQ(p.width, s.width) << s.file;
        EXPECT_EQ(p.height, s.height) << s.file;
    }
    const Face_Strip& main = Strip("kwbuts.bmp");
    ASSERT_EQ(main.width, 280);
    for (int code = 1; code <= 80; ++code) {
        const Face_Cell c{28 * ((code - 1) % 10), 26 * ((code - 1) / 10), 28, 26};
        SCOPED_TRACE(code);
        if (faceless.count(code)) {
            EXPECT_EQ(Ink_Pixels(main, c, {Grey}), 0);
        } else {
            for (auto [x, y] : {std::pair{0, 0}, {27, 0}, {0, 25}, {27, 25}})
                EXPECT_EQ(main.At(c.x + x, c.y + y), Grey);
        }
    }
    const Face_Strip& bar = Strip("ToggleBar.bmp");
    ASSERT_EQ(bar.height, 1245);
    for (const Face_Cell& b : Toggle_Bands())
        for (int look = 0; look < 2; ++look) {
            EXPECT_EQ(bar.At(look * b.w, b.y), Grey) << b.y;
            EXPECT_EQ(bar.At(look * b.w + b.w - 1, b.y + b.h - 1), Grey) << b.y;
        }
}

// An unusable look is the usable one greyed: the same pixels transparent, every other pixel a
// grey, and the drawing still there in several shades (not a plain grey field).
TEST(KwintButtonFaces, UnusableLooksAreTheUsableOnesGreyed) {
    struct Pair {
        std::string file;
        Face_Cell usable;
        int dx; // where the unusable look lies from the usable one
    };
    std::vector<Pair> pairs;
    for (const Face_Cell& b : Toggle_Bands()) pairs.push_back({"ToggleBar.bmp", {b.w, b.y, b.w, b.h}, -b.w});
    for (const Face& f : Quick_Start_Faces()) pairs.push_back({f.file, f.cell, 240});
    for (const Face& f : Band_Faces("qstartbuts.bmp", sheet_bands, 1)) pairs.push_back({f.file, f.cell, -f.cell.w});
    for (const Face& f : Band_Faces("Warnung.bmp", warning_bands, 1)) pairs.push_back({f.file, f.cell, -f.cell.w});
    for (int y : {220, 236, 252}) pairs.push_back({"KeyTab.bmp", {16, y, 16, 16}, -16});
    for (int y : {29, 58, 87}) pairs.push_back({"KORBIX.bmp", {29, y, 29, 29}, -29});
    for (const Pair& p : pairs) {
        SCOPED_TRACE(p.file + " " + std::to_string(p.usable.x) + ", " + std::to_string(p.usable.y));
        const Face_Strip& s = Strip(p.file);
        std::set<uint32_t> shades;
        int changed = 0;
        for (int y = p.usable.y; y < p.usable.y + p.usable.h; ++y)
            for (int x = p.usable.x; x < p.usable.x + p.usable.w; ++x) {
                const uint32_t on = s.At(x, y), off = s.At(x + p.dx, y);
                ASSERT_EQ(on == Grey, off == Grey) << x << ", " << y;
                if (off == Grey) continue;
                const uint32_t r = off >> 16, g = off >> 8 & 0xFF, b = off & 0xFF;
                EXPECT_TRUE(r == g && g == b) << std::hex << off;
                shades.insert(off);
                changed += on != off;
            }
        EXPECT_GE(shades.size(), 3u);
        EXPECT_GT(changed, 0);
    }
}

} // namespace
