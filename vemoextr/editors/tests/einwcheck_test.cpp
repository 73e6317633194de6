#include "vemoextr/editors/einwcheck.h"

#include "vemoextr/editors/tests/einwfixture.h"
#include "vemoextr/dialog/tests/sheet_fixture.h"

#include "vemoextr/dialog/textinput.h"

#include <algorithm>
#include <sstream>

using namespace einwfix;

namespace {

struct Check : SheetTest {
    std::string log;
    void SetUp() override {
        SheetTest::SetUp();
        Reset();
        Einw_Settings().imperfection_types = 3;
        Einw_Set_Load_Limit(-1, "");
        log = dir + "/log";
        setenv("VEMO_LOG", log.c_str(), 1);
        plat::Message_Push_Answer(-1);
    }
    void TearDown() override {
        Reset();
        unsetenv("VEMO_LOG");
        SheetTest::TearDown();
    }
    std::string Log() const { return File_Text(log); }
    struct Line {
        int x, y;
        std::string text;
        bool bold;
        int colour;
    };
    static std::vector<Line> Lines(int n) {
        std::vector<Line> out;
        for (const ViewAreaItem* it : Items_Of_Kind(n, 1))
            out.push_back({it->x1, it->y1, it->text, it->x2 == 1, it->colour});
        return out;
    }
};

TEST_F(Check, EmptyListsGiveEveryStatusLine) {
    int n = Sheet_With_Area();
    int y = 105;
    EXPECT_EQ(Einw_Check_Into(n, &y), 0);
    const std::vector<Line> lines = Lines(n);
    ASSERT_EQ(lines.size(), 5u);
    const char* status[] = {"Numerierung der Lastobjekte  \x06", "Einwirkungen  \x06", "Lastf\x84lle  \x06",
                            "alternative Lastfallgruppen  \x06", "Imperfektionen  \x06"};
    for (size_t k = 0; k < 5; k++) {
        EXPECT_EQ(lines[k].text, status[k]);
        EXPECT_EQ(lines[k].y, 105 + 20 * int(k));
        EXPECT_EQ(lines[k].x, 10);
        EXPECT_EQ(lines[k].colour, Nearest_RGB_Color(0, 120, 0));
    }
    EXPECT_EQ(y, 205);
    // Without any permitted imperfection type that check writes nothing.
    Close_All_View_Areas();
    plat::Sheet_Reset();
    n = Sheet_With_Area();
    Einw_Settings().imperfection_types = 0;
    y = 0;
    EXPECT_EQ(Einw_Check_Into(n, &y), 0);
    EXPECT_EQ(Lines(n).size(), 4u);
}

TEST_F(Check, TheFindingsOfEachCheckAndTheirCounts) {
    struct Case {
        const char* what;
        std::function<void()> build;
        std::function<int(int, int*)> check;
        int count;
        std::vector<std::string> texts; // in order, the first lines written
    };
    const std::vector<Case> cases = {
        {"actions 1, 2, 4",
         [] {
             for (int k : {1, 2, 4})
                 Lastfall(k, Action(k));
             Einw_Lastfaelle().head->next->next->number = 3;
         },
         Einw_Check_Numbering, 1,
         {"Die Einwirkungsnummern sind nicht kontinuierlich mit 1 beginnend durchnumeriert.",
          "Die Objektnummern lassen sich sehr einfach mit Hilfe der Numerierungsfunktion",
          "(siehe [1-2-3]-Button) in eine ordentliche Form bringen. Beachten Sie, da\xE1",
          "insbesondere doppelte Objektnummern zu programminternen Irritationen f\x81hren."}},
        {"group B single, C mixed",
         [] {
             EditorEinwirkung* a = Action(1);
             EditorEinwirkung* b = Action(2);
             Lastfall(1, a, nullptr, 2, 2);
             Lastfall(2, a, nullptr, 2, 3);
             Lastfall(3, b, nullptr, 2, 3);
             Lastfall(4, a, Folder(a, nullptr), 2, 4); // in a folder: not looked at
         },
         Einw_Check_Groups, 2,
         {"die alternative Lastgruppe B enth\x84lt nur einen Lastfall.",
          "Enth\x84lt eine alternative Lastfallgruppe nur einen Lastfall, so verh\x84lt",
          "sich dieser (mangels Alternativen) wie ein additiver Lastfall.",
          "Lastf\x84lle der alternativen Lastgruppe C geh\x94ren zu unterschiedlichen Einwirkungen."}},
        {"undefined group",
         [] { Lastfall(1, Action(1), nullptr, 2, 11); }, Einw_Check_Groups, 1,
         {"Lastfall 1: die alternative Lastgruppe ist nicht definiert."}},
        {"action without load case, load case without action",
         [] {
             Action(1, 1, 1, "  leer  ");
             Lastfall(1, nullptr, nullptr, 1, 1, "frei");
         },
         Einw_Check_Einwirkungen, 1, {"Der Einwirkung 1: \"leer\" sind keine Lastf\x84lle zugeordnet."}},
        {"load case without action",
         [] { Lastfall(1, nullptr, nullptr, 1, 1, "frei"); }, Einw_Check_Lastfaelle, 1,
         {"Der Lastfall 1: \"frei\" ist keiner Einwirkung zugeordnet.",
          "Ein Lastfall, der keiner Einwirkung zugeordnet ist, bleibt beim"}},
        {"eigenvalue imperfections",
         [] {
             Lastfall(1, Action(1));
             Imperfektion(1, 2);
             EditorImperfektion* im = Imperfektion(2, 2);
             im->row_count = 2;
             im->rows = static_cast<EditorImperfektionRow*>(std::calloc(2, sizeof(EditorImperfektionRow)));
             im->rows[0].load_case = 1;
             im->rows[1].load_case = 7;
         },
         Einw_Check_Imperfektionen, 2,
         {"Imperfektion 1: Angaben zum Lastkollektiv fehlen.",
          "Imperfektion 2: Der im Lastkollektiv angegebene Lastfall 7 existiert nicht.",
          "Bei der Lastkollektivbeschreibung von Imperfektionen vom Typ Eigenwert"}},
    };
    for (const Case& c : cases) {
        Reset();
        Close_All_View_Areas();
        plat::Sheet_Reset();
        int n = Sheet_With_Area();
        c.build();
        int y = 100;
        EXPECT_EQ(c.check(n, &y), c.count) << c.what;
        const std::vector<Line> lines = Lines(n);
        ASSERT_GE(lines.size(), c.texts.size()) << c.what;
        for (size_t k = 0; k < c.texts.size(); k++)
            EXPECT_EQ(lines[k].text, c.texts[k]) << c.what;
        EXPECT_EQ(lines[0].y, 100) << c.what;
    }
}

TEST_F(Check, WarningsBoldHintsIndentedAndPale) {
    int n = Sheet_With_Area();
    EditorEinwirkung* a = Action(1);
    EditorEinwirkung* b = Action(2);
    Lastfall(1, a, nullptr, 2, 3);
    Lastfall(2, b, nullptr, 2, 3);
    int y = 50;
    EXPECT_EQ(Einw_Check_Groups(n, &y), 1);
    const std::vector<Line> lines = Lines(n);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[0].bold);
    EXPECT_EQ(lines[0].y, 50);
    EXPECT_EQ(lines[1].x, 25);
    EXPECT_EQ(lines[1].y, 63);
    EXPECT_EQ(lines[2].y, 75);
    EXPECT_EQ(lines[1].colour, Nearest_RGB_Color(30, 160, 180));
    EXPECT_EQ(y, 50 + 15 + 30);
}

TEST_F(Check, LoadImagesCountWithTheHook) {
    int n = Sheet_With_Area();
    EditorEinwirkung* a = Action(1);
    Lastfall(1, a);
    Lastfall(2, a);
    Einw_Set_Load_Image_Hook([](int id) { return id == 1 ? 2 : 0; });
    int y = 0;
    EXPECT_EQ(Einw_Check_Into(n, &y), 1);
    bool found = false;
    for (const Line& l : Lines(n))
        found = found || l.text == "Dem Lastfall 2: \"LF\" sind keine Lastbilder zugeordnet.";
    EXPECT_TRUE(found);
}

TEST_F(Check, TheLimitWarnsAboveItNeverWithoutOne) {
    EditorEinwirkung* a = Action(1);
    for (int k = 1; k <= 31; k++)
        Lastfall(k, a);
    Einw_Set_Load_Limit(-1, "UVALDY3D");
    Einw_Check_Limit();
    EXPECT_EQ(Log().find("beschr"), std::string::npos);
    Einw_Set_Load_Limit(31, "UVALDY3D");
    Einw_Check_Limit();
    EXPECT_EQ(Log().find("beschr"), std::string::npos);
    Einw_Set_Load_Limit(30, "UVALDY3D");
    Einw_Check_Limit();
    EXPECT_NE(Log().find("Das Programm UVALDY3D beschr"), std::string::npos);
    EXPECT_NE(Log().find("auf maximal 30. Es sind aktuell 31 Lastf"), std::string::npos);
}

TEST_F(Check, TheCheckSheetShowsTheGreenClosingLine) {
    const uint32_t before = plat::Gfx_Pixel(NPIXEL_X / 2, NPIXEL_Y / 2);
    Script("");
    Einw_Check_Sheet(); // the script is at its end: the sheet closes and gives the screen back
    EXPECT_EQ(plat::Gfx_Pixel(NPIXEL_X / 2, NPIXEL_Y / 2), before);
    EXPECT_EQ(Define_Prop_Sheet(0, 0, 10, 10, 1, 0, "", 1, 1), 1);
    Undefine_Prop_Sheet();
}

TEST_F(Check, OverviewGeometry) {
    EditorEinwirkung* a = Action(1);
    for (int k = 1; k <= 4; k++)
        Lastfall(k, k < 4 ? a : nullptr, nullptr, 1, 1, "kurz");
    int w, h;
    Einw_Overview_Size(&w, &h);
    EXPECT_EQ(w, NPIXEL_X < 716 ? NPIXEL_X - 15 : 700);
    EXPECT_EQ(h, std::min(105 + 17 * 4, NPIXEL_Y - 15));
    EXPECT_EQ(Einw_Overview_Column(), std::max(85, Text_Pixel_Width_in_Font(Einw_Lastfaelle().head->name, 0) + 50));
    Script("");
    Einw_Overview_Sheet();
}

} // namespace
