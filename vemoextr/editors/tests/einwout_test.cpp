#include "vemoextr/editors/einwout.h"

#include "vemoextr/editors/tests/einwfixture.h"
#include "vemogrft/doc.h"
#include "vemogrft/pdf.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace einwfix;

namespace {

struct OutputList : ::testing::Test {
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static std::string List() { return Text_Of([](FILE* f) { Einw_Output_List(f); }); }
    static std::string Stripes_After_Head(const std::string& s) {
        const std::string legend_end = " 1 0 15 2200 15\n0\n";
        size_t at = s.find(legend_end);
        return at == std::string::npos ? "" : s.substr(at + legend_end.size());
    }
};

TEST_F(OutputList, WithoutNamedGroupsTheStripeHeadComesFirst) {
    const std::string s = List();
    EXPECT_EQ(s.rfind("#STRIPEGRAFIC\n1 0 4\n Beschreibung der Belastungsstruktur\n \n", 0), 0u);
    EXPECT_NE(s.find("0 0 0\n-2\n0 2200 0 85\n7 4\n 2 0 46 \xAEverwendete Symbole:\xAF\n"),
              std::string::npos);
    EXPECT_EQ(Stripes_After_Head(s), ""); // nothing else, no imperfection group
}

TEST_F(OutputList, NamedGroupsGiveTheirTableBeforeTheGraphic) {
    Einw_Set_Group_Name(1, "Wind");
    Einw_Set_Group_Name(3, "Schnee");
    const std::string s = List();
    EXPECT_EQ(s.rfind("#SHOWTABLE\n 0 1 0\n Bezeichnungen der alternativen Gruppen\n"
                      " 1 0 -1 -1 1\n 7\n Gruppe  Bezeichnung\n    B    Wind\n    D    Schnee\n"
                      "#END_OF_TEXT\n\n#STRIPEGRAFIC\n",
                      0),
              0u);
}

TEST_F(OutputList, SingleFolderDrawsTheHalfConnectorAndItsLoadCase) {
    EditorEinwirkung* a = Action(1, 1, 1, "Eigengewicht");
    EditorLastfallordner* f = Folder(a, nullptr, 0, "Ausbau");
    Lastfall(7, a, f, 1, 1, "Estrich");
    const std::string kind = Einw_Kind_Name(1, 1);
    const std::string name = Padded("Eigengewicht", 24), fname = Padded("Ausbau", 31),
                      lname = Padded("Estrich", 24);
    const std::string expected =
        "65 260\n27 0 59 %FONT%\\EINWIRKUNG.OCM\n7 4\n"
        " 2 90 16 \xAE" "1: " + name + "\xAF\n 2 92 16 \xAE" "1: " + name + "\xAF\n"
        " 2 900 16 \xAE" + kind + "\xAF\n 2 902 16 \xAE" + kind + "\xAF\n0\n"
        "58 58\n27 45 53 %FONT%\\LCSEFOLDER.OCM\n7 4\n"
        " 2 135 16 \xAE" + fname + "\xAF\n 2 136 16 \xAE" + fname + "\xAF\n"
        " 2 900 16 \xAE" "additiv\xAF\n 2 901 16 \xAE" "additiv\xAF\n"
        " 1 25 30 25 58\n 1 25 30 45 30\n0\n"
        "58 58\n27 90 53 %FONT%\\LOADCASE.OCM\n7 4\n"
        " 2 180 16 \xAE" "7: " + lname + "\xAF\n 2 900 16 \xAE" "allgemein additiv\xAF\n"
        " 1 70 30 70 58\n 1 70 30 90 30\n0\n";
    EXPECT_EQ(Stripes_After_Head(List()), expected);
}

TEST_F(OutputList, DeepFoldersAncestorLinesAndGroupLetters) {
    EditorEinwirkung* a = Action(1, 2, 1);
    EditorLastfallordner* f1 = Folder(a, nullptr, 1, "F1");
    EditorLastfallordner* f2 = Folder(a, f1, 0, "F2");
    EditorLastfallordner* f3 = Folder(a, f2, 0, "F3");
    EditorLastfallordner* f4 = Folder(a, f3, 0, "F4");
    Lastfall(1, a, f4, 2, 3, "tief");
    Lastfall(2, a, f1, 2, 3, "im Ordner");
    Lastfall(3, a, nullptr, 2, 3, "direkt");
    Lastfall(4, a, nullptr, 1, 1, "additiv");
    Lastfall(5, nullptr, nullptr, 1, 1, "frei");
    const std::string s = Stripes_After_Head(List());
    // The folder four levels deep: its name at 270, its connector at 160 (last child of F3).
    EXPECT_NE(s.find("27 180 53 %FONT%\\LCSEFOLDER.OCM\n7 4\n 2 270 16 \xAE" + Padded("F4", 31)),
              std::string::npos);
    // Its load case: name at 315, connector at 205 in the last-child form; ancestor lines of
    // F1 (70, F1 still has a load case after F2) and the action (25, F1 is not its last child).
    const std::string deep = "27 225 53 %FONT%\\LOADCASE.OCM\n7 4\n 2 315 16 \xAE" "1: " +
                             Padded("tief", 24) + "\xAF\n 2 900 16 \xAE" "allgemein additiv\xAF\n"
                             " 1 25 0 25 58\n 1 70 0 70 58\n 1 205 30 205 58\n 1 205 30 225 30\n0\n";
    EXPECT_NE(s.find(deep), std::string::npos) << s;
    // In a folder the load case shows its folder's label, directly in the action its group.
    EXPECT_NE(s.find(" 2 180 16 \xAE" "2: "), std::string::npos);
    EXPECT_NE(s.find("2: " + Padded("im Ordner", 24) + "\xAF\n 2 900 16 \xAE" "allgemein alternativ\xAF\n"),
              std::string::npos);
    EXPECT_NE(s.find("3: " + Padded("direkt", 24) + "\xAF\n2 900 16 \xAE" "alternativ in Gruppe C\xAF\n"
                     " 1 25  0 25 58\n"),
              std::string::npos);
    EXPECT_NE(s.find("4: " + Padded("additiv", 24) + "\xAF\n2 900 16 \xAE" "additiv\xAF\n 1 25 30 25 58\n"),
              std::string::npos);
    EXPECT_EQ(s.find("alternativ in Gruppe C"), s.rfind("alternativ in Gruppe C"));
    EXPECT_NE(s.find("58 58\n27 0 53 %FONT%\\LOADCASE.OCM\n7 4\n 2 90 16 \xAE" "5: " + Padded("frei", 24) +
                     "\xAF\n2 900 16 \xAE" "bleibt bei den Nachweisen unber\x81" "cksichtigt\xAF\n0\n"),
              std::string::npos);
    EXPECT_EQ(s.find("IMPRFOLDER"), std::string::npos);
}

TEST_F(OutputList, ImperfectionsCloseTheGraphicAndItRendersWithTheSymbols) {
    EditorEinwirkung* a = Action(1, 1, 1);
    EditorLastfallordner* f = Folder(a, nullptr, 0);
    Folder(a, f, 1, "Unter");
    Lastfall(1, a, f);
    Lastfall(2, a);
    Lastfall(3, nullptr);
    Imperfektion(1);
    Imperfektion(2, 2);
    Einw_Set_Group_Name(0, "Gruppe");
    const std::string list = List();
    const std::string s = Stripes_After_Head(list);
    const std::string tail = "58 58\n27 45 53 %FONT%\\IMPERFEKTION.OCM\n7 4\n 2 135 16 \xAE" "2: " +
                             Padded("Imp", 24) + "\xAF\n 1 25 30 25 58\n 1 25 30 45 30\n0\n";
    ASSERT_GE(s.size(), tail.size());
    EXPECT_EQ(s.substr(s.size() - tail.size()), tail);
    EXPECT_NE(s.find(" 2 90 16 \xAEImperfektionsf\x84lle\xAF\n 2 92 16 \xAEImperfektionsf\x84lle\xAF\n0\n"),
              std::string::npos);

    // The caller closes the graphic; the list parses and prints with our five symbols.
    const std::string closed = list + "-1\n";
    grft::Document doc;
    EXPECT_TRUE(grft::Parse_Oli(closed, doc, "einw"));
    for (const std::string& p : doc.problems) ADD_FAILURE() << p;
    const std::string dir = testing::TempDir() + "/einwout_" + std::to_string(getpid());
    std::filesystem::create_directories(dir);
    setenv("VEMO_FONT", (std::string(SUITE_TEST_DATA) + "/../../symbols").c_str(), 1);
    const std::string path = dir + "/einw.lst", pdf = dir + "/einw.pdf";
    std::ofstream(path, std::ios::binary) << closed;
    grft::Render_Report report;
    EXPECT_TRUE(grft::Render_Oli_File(path, pdf, &report));
    for (const std::string& p : report.problems) ADD_FAILURE() << p;
    EXPECT_GT(std::filesystem::file_size(pdf), 1000u);
    unsetenv("VEMO_FONT");
    std::filesystem::remove_all(dir);
}

} // namespace
