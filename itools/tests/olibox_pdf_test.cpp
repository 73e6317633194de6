// Tables and message boxes of the list writers rendered to PDF and read back by position: the
// words with their boxes from poppler's text extraction, the rules and frame lines as pixels.
#include "olicell.h"
#include "olilines.h"
#include "olitable.h"
#include "olitext.h"

#include "oli_capture.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

bool Have_Poppler() {
    return std::system("command -v pdftotext >/dev/null 2>&1 && command -v pdftoppm >/dev/null 2>&1") == 0;
}

// One word of the first page, in points from the page's top left.
struct Word {
    double x1, y1, x2, y2;
    std::string text;
};

// Horizontal and vertical dark strokes of the first page, in points.
struct Stroke {
    double a, b; // extent along the stroke
    double at;   // position across it
};

constexpr int kDpi = 288; // 4 pixels per point

struct Page {
    std::vector<Word> words;
    std::vector<Stroke> rows, columns; // horizontal and vertical strokes

    // Renders the list text and reads the first page back.
    explicit Page(const std::string& list, const std::string& stem) {
        const std::string base = testing::TempDir() + std::to_string(getpid()) + "_" + stem;
        std::ofstream(base + ".oli", std::ios::binary) << list;
        grft::Render_Report rep;
        EXPECT_TRUE(grft::Render_Oli_File(base + ".oli", base + ".pdf", &rep));
        for (const std::string& p : rep.problems) ADD_FAILURE() << p;
        const std::string boxes = Shell_Output("pdftotext -f 1 -l 1 -bbox '" + base + ".pdf' -");
        for (size_t at = boxes.find("<word "); at != std::string::npos; at = boxes.find("<word ", at + 1)) {
            Word w;
            if (std::sscanf(boxes.c_str() + at, "<word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\"", &w.x1, &w.y1,
                            &w.x2, &w.y2) != 4)
                continue;
            const size_t t = boxes.find('>', at) + 1;
            w.text = boxes.substr(t, boxes.find('<', t) - t);
            words.push_back(w);
        }
        Shell_Output("pdftoppm -r " + std::to_string(kDpi) + " -gray -f 1 -l 1 '" + base + ".pdf' '" + base + "'");
        std::ifstream in(base + "-1.pgm", std::ios::binary);
        std::string magic;
        int w = 0, h = 0, maxv = 0;
        in >> magic >> w >> h >> maxv;
        in.get();
        std::vector<unsigned char> px(size_t(w) * size_t(h));
        in.read(reinterpret_cast<char*>(px.data()), std::streamsize(px.size()));
        const double pt = 72.0 / kDpi;
        const auto dark = [&](int x, int y) { return px[size_t(y) * size_t(w) + size_t(x)] < 160; };
        // Runs of at least 20 pt; neighbouring pixel lines of one stroke are merged.
        const int shortest = int(20 / pt);
        const auto scan = [&](int n, int len, bool across_rows, std::vector<Stroke>& out) {
            for (int i = 0; i < n; ++i) {
                for (int j = 0; j < len;) {
                    const bool d = across_rows ? dark(j, i) : dark(i, j);
                    if (!d) {
                        ++j;
                        continue;
                    }
                    int k = j;
                    while (k < len && (across_rows ? dark(k, i) : dark(i, k))) ++k;
                    if (k - j >= shortest) {
                        const Stroke s{j * pt, k * pt, (i + 0.5) * pt};
                        if (!out.empty() && std::fabs(out.back().at - s.at) < 1.5 * pt + 1e-9 &&
                            std::fabs(out.back().a - s.a) < 2 && std::fabs(out.back().b - s.b) < 2)
                            out.back().at = s.at, out.back().b = std::max(out.back().b, s.b);
                        else
                            out.push_back(s);
                    }
                    j = k;
                }
            }
        };
        if (magic == "P5" && w > 0) {
            scan(h, w, true, rows);
            scan(w, h, false, columns);
        }
        std::remove((base + ".oli").c_str());
        std::remove((base + ".pdf").c_str());
        std::remove((base + "-1.pgm").c_str());
    }
};

struct OliBox : ::testing::Test {
    void SetUp() override {
        Table_Notes_Clear();
        Oli_Writer_End(nullptr);
        Oli_Writer_Begin();
    }
    void TearDown() override { Table_Notes_Clear(); }
};

// A table of a running number, a footnoted column and a last column without a stop of its own,
// with a rule under every row: each rule runs from the row's first column (the list's left edge)
// to the end of its last cell, where the right-aligned values of the last column end, on every
// row alike.
TEST_F(OliBox, EveryRuleOfATableEndsWithTheLastCellOfItsRow) {
    if (!Have_Poppler()) GTEST_SKIP() << "poppler-utils missing";
    const double a[] = {12.5, -3.25, 7.0, 10.75}, b[] = {1.5, 22.25, -333.5, 4.0};
    const int notes[] = {1, 0, 2, 0};
    const int rules[] = {1, 1, 1, 1};
    Table_Note_Add(1, "1)", "gemittelt");
    Table_Note_Add(2, "2)", "abgeschaetzt");
    OliTableColumn* c = nullptr;
    Oli_Table_Alloc_Columns(3, &c);
    std::snprintf(c[1].heading, sizeof c[1].heading, "Last");
    std::snprintf(c[1].kind, sizeof c[1].kind, "kN/m");
    c[1].decimals = 2;
    c[1].values = a;
    c[1].note_numbers = notes;
    std::snprintf(c[2].heading, sizeof c[2].heading, "+Moment");
    std::snprintf(c[2].kind, sizeof c[2].kind, "kNm");
    c[2].width = 12;
    c[2].decimals = 2;
    c[2].values = b;
    Capture cap;
    OliTabelle(cap.f, 3, 4, c, nullptr, rules, 0, 0, nullptr, nullptr, 0, nullptr);
    Oli_Table_Alloc_Columns(0, &c);
    const std::string list = cap.Text();
    // The last column's end is no stop: the table line names the stops of the first two.
    ASSERT_NE(list.find(" 1 1 -1 -1 2\n"), std::string::npos) << list;
    const Page page(list, "table_rules");
    // The body rows by their running number and the words of each row.
    std::vector<std::vector<const Word*>> body;
    for (const char* nr : {"1", "2", "3", "4"}) {
        const Word* first = nullptr;
        for (const Word& w : page.words)
            if (w.text == nr && w.x1 < 100) first = &w;
        ASSERT_NE(first, nullptr) << nr;
        std::vector<const Word*> row;
        for (const Word& w : page.words)
            if (std::fabs((w.y1 + w.y2) / 2 - (first->y1 + first->y2) / 2) < 1.5) row.push_back(&w);
        std::sort(row.begin(), row.end(), [](const Word* p, const Word* q) { return p->x1 < q->x1; });
        body.push_back(row);
    }
    // Every row's last cell ends at the same place; a rule lies under each row but the last.
    const double end = body[0].back()->x2;
    int found = 0;
    for (size_t r = 0; r < body.size(); ++r) {
        EXPECT_NEAR(body[r].back()->x2, end, 0.5) << "row " << r + 1 << ": " << body[r].back()->text;
        const double below = body[r].back()->y2, next = r + 1 < body.size() ? body[r + 1][0]->y1 : below + 12;
        for (const Stroke& s : page.rows) {
            if (s.at < below - 1 || s.at > next + 1) continue;
            ++found;
            EXPECT_NEAR(s.b, end, 1.0) << "rule under row " << r + 1;
            EXPECT_NEAR(s.a, 2.5 * 72 / 2.54, 1.0) << "rule under row " << r + 1; // the text's left edge
        }
    }
    EXPECT_EQ(found, 3);
}

// A framed message box of four entries of up to 62 characters (no width given: 0.18 cm per
// character, 11.16 cm; height (4 + 0.8) x 0.38 = 1.824 cm): the frame drawn at that size, every
// word of the entries inside it.
TEST_F(OliBox, EveryTextOfAMessageBoxLiesInsideItsFrame) {
    if (!Have_Poppler()) GTEST_SKIP() << "poppler-utils missing";
    const std::string entries[4] = {
        std::string(62, 'W'),
        "Die Bewehrung ist in beiden Richtungen nachzuweisen; WWWWWWWWW",
        "+Hinweis: \xCE" "bAchtung\xCEr, die Mindestbewehrung ist ma\xE1gebend MMMMM",
        "Grenzwerte \xCE\\s,max\xCEr der Stahlspannungen sind eingehalten !!!",
    };
    Message_Slot_Open(3);
    for (const std::string& e : entries) Add_Message(3, "%s", e.c_str());
    Capture cap;
    EXPECT_NEAR(Oli_Message_Box(cap.f, 3, -1), 1.824, 1e-9);
    const std::string list = cap.Text();
    const Page page(list, "message_box");
    const double cm = 72 / 2.54;
    // The frame: two horizontal and two vertical strokes of the box's size.
    std::vector<Stroke> across, down;
    for (const Stroke& s : page.rows)
        if (std::fabs((s.b - s.a) - 11.16 * cm) < 2) across.push_back(s);
    for (const Stroke& s : page.columns)
        if (std::fabs((s.b - s.a) - 1.824 * cm) < 2) down.push_back(s);
    ASSERT_EQ(across.size(), 2u);
    ASSERT_EQ(down.size(), 2u);
    const double left = std::min(down[0].at, down[1].at), right = std::max(down[0].at, down[1].at);
    const double top = std::min(across[0].at, across[1].at), bottom = std::max(across[0].at, across[1].at);
    int inside = 0;
    for (const Word& w : page.words) {
        if (w.text.rfind("Seite", 0) == 0 || w.y1 > bottom + 20) continue; // the page number
        ++inside;
        EXPECT_GT(w.x1, left) << w.text;
        EXPECT_LT(w.x2, right) << w.text;
        EXPECT_GT(w.y1, top) << w.text;
        EXPECT_LT(w.y2, bottom) << w.text;
    }
    EXPECT_GE(inside, 4);
}

} // namespace
