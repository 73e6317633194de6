// User comment sheet and the comment of the print list: sheet size and buffer, scripted editing,
// cancel and break, the wrapped comment with its logo, the position slot of the caller.
#include "vemoextr/dialog/usercomment.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "olipage.h"
#include "vemowin/core.h"
#include "qrnalloc.h"
#include "vemoextr/dialog/tests/sheet_fixture.h"
#include "vemogrft/doc.h"
#include "vemogrft/pdf.h"

namespace {

class Comment : public SheetTest {
  protected:
    void SetUp() override {
        SheetTest::SetUp();
        // The kit's pictures and the comment logo beside the programs.
        setenv("EXEC", (std::string(SUITE_TEST_DATA) + "/../..").c_str(), 1);
        plat::Reset_Current_Object();
        Oli_Reset_Positions();
    }
    void TearDown() override {
        unsetenv("EXEC");
        plat::Reset_Current_Object();
        SheetTest::TearDown();
    }
    static std::string Text_Of(void (*write)(FILE*, const char*), const char* comment) {
        char* buf = nullptr;
        size_t size = 0;
        FILE* f = open_memstream(&buf, &size);
        write(f, comment);
        std::fclose(f);
        std::string s(buf, size);
        std::free(buf);
        return s;
    }
    static std::vector<std::string> Lines(const std::string& s) {
        std::vector<std::string> out;
        size_t at = 0;
        while (at < s.size()) {
            size_t e = s.find('\n', at);
            if (e == std::string::npos) e = s.size();
            out.push_back(s.substr(at, e - at));
            at = e + 1;
        }
        return out;
    }
};

char* Owned(const char* s) {
    char* p = static_cast<char*>(QRN_CALLOC(std::strlen(s) + 1, 1));
    std::strcpy(p, s);
    return p;
}

TEST_F(Comment, SheetSizeAndBufferCapacity) {
    Exit_Grafik_Mode();
    NPIXEL_X = 800, NPIXEL_Y = 600;
    Init_Grafik_Mode();
    Script("");
    char* kept = Owned("alt");
    EXPECT_EQ(Edit_User_Comment(kept, "Anmerkung"), kept);
    int x0 = 0, y0 = 0, w = 0, h = 0, cap = 0;
    User_Comment_Sheet_Info(&x0, &y0, &w, &h, &cap);
    EXPECT_EQ(w, 550);
    EXPECT_EQ(h, 400);
    EXPECT_EQ(cap, 5000);
    Exit_Grafik_Mode();
    NPIXEL_X = 640, NPIXEL_Y = 480;
    Init_Grafik_Mode();
    QRN_FREE(kept);
    const struct {
        size_t length;
        int capacity;
    } cases[] = {{2000, 8000}, {1000, 5000}, {1249, 5000}, {1250, 5000}, {1300, 5200}, {0, 5000}};
    for (const auto& c : cases) {
        std::string t(c.length, 'a');
        EXPECT_EQ(User_Comment_Capacity(t.c_str()), c.capacity) << c.length;
    }
    EXPECT_EQ(User_Comment_Capacity(nullptr), 5000);
}

std::string Click(int x, int y) {
    return "press " + std::to_string(x) + " " + std::to_string(y) + "\nrelease " +
           std::to_string(x) + " " + std::to_string(y) + "\nsleep 20\n";
}

TEST_F(Comment, CancelAndBreakKeepTheCommentConfirmTakesTheTypedText) {
    char* kept = Owned("bleibt");
    // Where the sheet stands (around the remembered centre): a first run cancelled at once.
    Script("");
    EXPECT_EQ(Edit_User_Comment(kept, "Anmerkung"), kept);
    int x0 = 0, y0 = 0, w = 0;
    User_Comment_Sheet_Info(&x0, &y0, &w, nullptr, nullptr);
    // The view area 5 inside the sheet and 34 below its top; the three buttons at 120, 80 and
    // 40 from its right edge, 15 below its top, 36 pixels square.
    const int area_right = x0 + w - 1 - 5;
    const int kCancel = area_right - 120 + 18, kConfirm = area_right - 40 + 18;
    const int kButtonY = y0 + 34 + 15 + 18;
    Script("mouse 300 300\n" + Click(kCancel, kButtonY));
    EXPECT_EQ(Edit_User_Comment(kept, "Anmerkung"), kept);
    EXPECT_STREQ(kept, "bleibt");
    Script("mouse 10 10\nkey 27\n"); // the window's break button
    EXPECT_EQ(Edit_User_Comment(kept, "Anmerkung"), kept);
    EXPECT_STREQ(kept, "bleibt");
    // Typed at the end of the text, then confirmed.
    const std::string field = std::to_string(x0 + 100) + " " + std::to_string(y0 + 300);
    Script("press " + field + "\nmouse " + field + "\nrelease " + field + "\nkey 373\nkey ' '\nkey 'd'\nkey 'a'\n" +
           Click(kConfirm, kButtonY) + Click(kConfirm, kButtonY));
    char* now = Edit_User_Comment(kept, "Anmerkung");
    ASSERT_NE(now, nullptr);
    EXPECT_STREQ(now, "bleibt da");
    // The comment as typed goes into the print list.
    const std::string list = Text_Of(Write_User_Comment, now);
    EXPECT_NE(list.find("\n bleibt da\n"), std::string::npos);
    QRN_FREE(now);
}

TEST_F(Comment, ThePrintListCarriesTheWrappedCommentWithItsLogo) {
    // A caller keeps a position in the first slot; the comment must leave it alone.
    char* buf = nullptr;
    size_t size = 0;
    FILE* f = open_memstream(&buf, &size);
    ASSERT_EQ(Oli_Store_Position(f), 0);
    std::string words;
    for (int i = 0; i < 40; ++i) words += "Wort" + std::to_string(i) + " ";
    const std::string comment = "Erste Zeile\n\nDritte Zeile " + words;
    Write_User_Comment(f, comment.c_str());
    std::fclose(f);
    std::string list(buf, size);
    std::free(buf);
    // The slot of the comment was the free one and is free again; the caller's is kept.
    EXPECT_EQ(list.find("#RESTOREYPOS\n0"), std::string::npos);
    EXPECT_NE(list.find("#STOREYPOS\n1"), std::string::npos);
    EXPECT_NE(list.find("#RESTOREYPOS\n1"), std::string::npos);
    Oli_Free_Position(0);
    char* b2 = nullptr;
    size_t s2 = 0;
    FILE* g = open_memstream(&b2, &s2);
    EXPECT_EQ(Oli_Store_Position(g), 0);
    EXPECT_EQ(Oli_Store_Position(g), 1);
    std::fclose(g);
    std::free(b2);

    EXPECT_NE(list.find("27 0.0 0.0 %FONT%\\UserCommentLogo.ocm\n"), std::string::npos);
    std::vector<std::string> lines = Lines(list);
    // The paragraph lines: the two newlines give an empty line; the long line is wrapped at
    // blanks, each line at most one word's last character beyond the 600 pixels (75 cells).
    // (Paragraph lines stand behind one blank.)
    auto first = std::find(lines.begin(), lines.end(), " Erste Zeile");
    ASSERT_NE(first, lines.end());
    EXPECT_EQ(*(first + 1), "  ");
    EXPECT_EQ((first + 2)->rfind(" Dritte Zeile Wort0 ", 0), 0u);
    int wrapped = 0;
    for (auto it = first + 2;
         it != lines.end() && (it == first + 2 || it->rfind(" Wort", 0) != std::string::npos); ++it) {
        EXPECT_LE(it->size(), 1u + 77u) << *it;
        EXPECT_EQ(it->back(), ' ') << *it;
        ++wrapped;
    }
    EXPECT_GE(wrapped, 4);

    // Rendered: no problem, and the logo is on the page (the plain comment has none).
    setenv("VEMO_FONT", (std::string(SUITE_TEST_DATA) + "/../../symbols").c_str(), 1);
    auto render = [](const std::string& text, std::string* page) {
        grft::Document doc;
        grft::Parse_Oli(text, doc, "comment");
        grft::Render_Report report;
        std::vector<std::string> pages;
        int w = 0, h = 0;
        grft::Render_Page_Images(doc, testing::TempDir(), 20, &pages, &w, &h, &report);
        if (!pages.empty()) *page = pages[0];
        std::vector<std::string> all = doc.problems;
        all.insert(all.end(), report.problems.begin(), report.problems.end());
        return all;
    };
    std::string with, without;
    for (const std::string& p : render(list, &with)) ADD_FAILURE() << p;
    EXPECT_TRUE(render(Text_Of(Write_User_Comment_Plain, comment.c_str()), &without).empty());
    EXPECT_FALSE(with.empty());
    EXPECT_NE(with, without);
    // And as the PDF the list printer makes of it.
    const std::string list_path = dir + "/comment.lst", pdf = dir + "/comment.pdf";
    std::ofstream(list_path, std::ios::binary) << list;
    grft::Render_Report report;
    EXPECT_TRUE(grft::Render_Oli_File(list_path, pdf, &report));
    for (const std::string& p : report.problems) ADD_FAILURE() << p;
    EXPECT_GT(std::filesystem::file_size(pdf), 1000u);
    unsetenv("VEMO_FONT");
    for (const char* nothing : {"", " ", "\n"}) {
        EXPECT_EQ(Text_Of(Write_User_Comment, nothing), "") << int(nothing[0]);
        EXPECT_EQ(Text_Of(Write_User_Comment_Plain, nothing), "");
    }
}

TEST_F(Comment, WrappedTextInAViewAreaAndAWordWiderThanTheWidth) {
    int n = Sheet_With_Area();
    ASSERT_GE(n, 0);
    int y = 20;
    // 8-pixel cells: 40 pixels take five characters; "abcdefghijkl" is cut into the shortest
    // prefixes wider than 40 (six characters), "ab cd" stays whole, the empty line counts.
    Add_Wrapped_Text_to_View_Area(n, 5, &y, 40, "abcdefghijkl\n\nab cd", 4096, BLACK_CI, 12);
    auto texts = Items_Of_Kind(n, 1);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_STREQ(texts[0]->text, "abcdef");
    EXPECT_STREQ(texts[1]->text, "ghijkl");
    EXPECT_STREQ(texts[2]->text, "ab cd");
    EXPECT_EQ(texts[2]->y1, 20 + 3 * 12);
    EXPECT_EQ(y, 20 + 4 * 12);
}

} // namespace
