// Tool launchers with the stand-in tools of the test EXEC folder (they register their window,
// record their arguments and hand over the answer prepared here), and once with the real 7za.
#include "vemoextr/dialog/toollaunch.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "qrnexport.h"
#include "vemoextr/dialog/tests/sheet_fixture.h"
#include "vemoextr/dialog/tests/standin_fixture.h"
#include "vemowin/core.h"
#include "vemowin/ipc.h"

namespace fs = std::filesystem;

namespace {

const std::string kExec = standin::kExec;

class Launch : public SheetTest {
  protected:
    std::string temp;
    void SetUp() override {
        SheetTest::SetUp();
        temp = dir + "/temp";
        fs::create_directories(temp);
        setenv("TEMP", temp.c_str(), 1);
        setenv("EXEC", kExec.c_str(), 1);
        setenv("VEMO_WINDOWS", (dir + "/windows").c_str(), 1);
        setenv("VEMO_STANDIN_MS", "150", 1);
        unsetenv("VEMO_STANDIN_ANSWER");
        plat::Message_Push_Answer(-1);
        Free_BeamCut_Import();
        Forget_BeamCut_Component();
    }
    void TearDown() override {
        Free_BeamCut_Import();
        for (const char* k : {"TEMP", "EXEC", "VEMO_WINDOWS", "VEMO_STANDIN_MS", "VEMO_STANDIN_ANSWER"})
            unsetenv(k);
        SheetTest::TearDown();
    }
    // The answer the next tool hands over.
    void Answer(const std::string& text) { standin::Answer(dir, text); }
    // The arguments a stand-in was started with; none when it was not started.
    std::vector<std::string> Args(const std::string& tool) { return standin::Args(temp, tool); }
    bool Started(const std::string& tool) { return fs::exists(temp + "/" + tool + ".args"); }
    void Forget_Args() {
        for (const char* t : {"TORVAL", "KORBIX", "Grafolin", "LUMERIKA", "7za"})
            fs::remove(temp + "/" + std::string(t) + ".args");
    }
};

std::string Q(const std::string& s) {
    return "\xAE" + s + "\xAF";
}

TEST_F(Launch, ComponentSelectionIsReadIntoTheRecordAndItsFileDeleted) {
    Answer("12 34\n" + Q("Bauteil A") + " " + Q("t2") + "\n" + Q(std::string(60, 'x')) + " " +
           Q("/daten/bauteil") + Q("t5") + Q("t6") + "\n0\n");
    SelectedComponent* c = Run_Torval(3);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(Args("TORVAL"), (std::vector<std::string>{"3"}));
    EXPECT_EQ(c->first, 12);
    EXPECT_EQ(c->second, 34);
    EXPECT_STREQ(c->name, "Bauteil A");
    EXPECT_EQ(std::strlen(c->text3), 39u); // cut to its field
    EXPECT_STREQ(c->path, "/daten/bauteil");
    EXPECT_STREQ(c->text6, "t6");
    EXPECT_EQ(c->archived, 0);
    EXPECT_FALSE(fs::exists(temp + "/TORVAL.tmp"));
    // An archived component names its archive.
    Answer("1 2 " + Q("B") + Q("") + Q("") + Q("/p") + Q("") + Q("") + " 1 " + Q("/arch/b.7z"));
    c = Run_Torval(1);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->archived, 1);
    EXPECT_STREQ(c->archive, "/arch/b.7z");
}

TEST_F(Launch, AnOpenToolWindowIsNotStartedAgainAndMissingFoldersAnswerNothing) {
    ASSERT_EQ(QRNRegisterWindow("QRN - Bauteilauswahl"), 1);
    const int boxes = plat::Message_Count();
    EXPECT_EQ(Run_Torval(3), nullptr);
    EXPECT_EQ(plat::Message_Count(), boxes + 1); // the three-line message
    EXPECT_FALSE(Started("TORVAL"));
    ASSERT_EQ(QRNRegisterWindow("QRN - Schnittgr\xF6\xDF" "enauswahl"), 1);
    EXPECT_EQ(Run_Korbix("x.EX2", 1, 2, 3, 4, 0, nullptr), 0);
    EXPECT_FALSE(Started("KORBIX"));
    QRNUnregisterWindow();
    EXPECT_EQ(FindQRNWindow("QRN - Schnittgr\xF6\xDF" "enauswahl", 26), 0);
    unsetenv("EXEC");
    EXPECT_EQ(Run_Torval(3), nullptr);
    EXPECT_EQ(Run_Korbix("x.EX2", 1, 2, 3, 4, 0, nullptr), 0);
    EXPECT_EQ(Run_Grafolin("plan"), 0);
    EXPECT_EQ(Korbix_Available(), 0);
    setenv("EXEC", kExec.c_str(), 1);
    EXPECT_EQ(Korbix_Available(), 1);
    unsetenv("TEMP");
    SelectedComponent given{};
    EXPECT_EQ(Import_BeamCutResults0(&given, 1, 2, 3, 4), 0);
    EXPECT_FALSE(Started("KORBIX"));
}

TEST_F(Launch, ToolsTheInstallationLacksAreNamedOnceAndNotWaitedFor) {
    // An EXEC folder without the tools: each call says once that the program is not part of
    // this installation and returns at once (a start would wait 30 x 100 ms for its window).
    setenv("EXEC", dir.c_str(), 1);
    const int64_t start = QRNMilliseconds();
    int boxes = plat::Message_Count();
    EXPECT_EQ(Run_Torval(3), nullptr);
    EXPECT_EQ(plat::Message_Count(), ++boxes);
    EXPECT_EQ(Run_Korbix("x.EX2", 1, 2, 3, 4, 0, nullptr), 0);
    EXPECT_EQ(plat::Message_Count(), ++boxes);
    // The internal-force import asks for no component when the internal-force tool is missing.
    EXPECT_EQ(Import_BeamCutResults(1, 2, 3, 4), 0);
    EXPECT_EQ(plat::Message_Count(), ++boxes);
    const char* cuts[1] = {"S1"};
    EXPECT_EQ(Import_BeamCutMultiResults(1, 2, 3, 4, 1, cuts), 0);
    EXPECT_EQ(plat::Message_Count(), ++boxes);
    EXPECT_EQ(Run_Grafolin_Ex("plan", "2"), 0);
    EXPECT_EQ(plat::Message_Count(), ++boxes);
    EXPECT_LT(QRNMilliseconds() - start, 1000);
    for (const char* tool : {"TORVAL", "KORBIX", "Grafolin"}) EXPECT_FALSE(Started(tool)) << tool;
}

TEST_F(Launch, KorbixArgumentsAndThePlanEditor) {
    const char* cuts[2] = {"Schnitt 1", "S;2 \"x\" $(y)"};
    EXPECT_EQ(Run_Korbix("/d/a b.EX2", 1, -2, 3, 4, 2, cuts), 1);
    EXPECT_EQ(Args("KORBIX"), (std::vector<std::string>{"/d/a b.EX2", "1", "-2", "3", "4", "2",
                                                        "Schnitt 1", "S;2 \"x\" $(y)"}));
    EXPECT_EQ(Run_Korbix("e", 1, 2, 3, 4, -1, nullptr), 1); // a negative n ends the list
    EXPECT_EQ(Args("KORBIX"), (std::vector<std::string>{"e", "1", "2", "3", "4", "-1"}));
    EXPECT_EQ(Run_Grafolin_Ex("plan.dat", "mode 2"), 1);
    EXPECT_EQ(Args("Grafolin"), (std::vector<std::string>{"plan.dat", "mode 2"}));
    EXPECT_EQ(Run_Grafolin("plan.dat"), 1);
    EXPECT_EQ(Args("Grafolin"), (std::vector<std::string>{"plan.dat"}));
}

const std::string kSingle = "V: 1\n2 3\n1.0 2.0 3.0\n7 0.5 " + Q("erste") + Q("") +
                            "\n4.0 5.0 6.0\n8 1.5 " + Q("zweite") + Q("b") + "\n";
const std::string kInfos = Q("i1") + Q("i2") + Q("i3") + Q("i4") + Q("i5") + Q("j1") + Q("") +
                           Q("") + Q("") + Q("j5");

TEST_F(Launch, SingleInternalForceAnswerWithAndWithoutMatchingInfo) {
    SelectedComponent comp{};
    std::snprintf(comp.name, sizeof comp.name, "Platte");
    std::snprintf(comp.path, sizeof comp.path, "%s/platte", dir.c_str());
    Answer(kSingle + "2 Info\n" + kInfos);
    EXPECT_EQ(Import_BeamCutResults0(&comp, 1, 2, 3, 4), 2);
    EXPECT_EQ(Args("KORBIX"), (std::vector<std::string>{dir + "/platte.EX2", "1", "2", "3", "4"}));
    float v[3];
    ASSERT_EQ(Get_BeamCutResult_Values(1, v), 1);
    EXPECT_EQ(v[0], 4.0f);
    EXPECT_EQ(v[2], 6.0f);
    EXPECT_EQ(Get_BeamCutResult_Number(0), 7);
    EXPECT_DOUBLE_EQ(Get_BeamCutResult_Real(1), 1.5);
    EXPECT_STREQ(Get_BeamCutResult_Text1(0), "erste");
    EXPECT_EQ(Get_BeamCutResult_Text2(0), nullptr); // an empty name gives none
    EXPECT_STREQ(Get_BeamCutResult_Info1(0), "i1");
    EXPECT_STREQ(Get_BeamCutResult_Info5(0), "i5");
    EXPECT_EQ(Get_BeamCutResult_Info2(1), nullptr);
    EXPECT_STREQ(Get_BeamCutResult_Info5(1), "j5");
    EXPECT_EQ(Get_BeamCutResult_Number(2), 0); // beyond the results
    EXPECT_STREQ(Get_BeamCut_Component_Path(), comp.path);
    // A different Info count: all results, no info texts.
    Answer(kSingle + "3 Info\n" + kInfos);
    EXPECT_EQ(Import_BeamCutResults0(&comp, 1, 2, 3, 4), 2);
    EXPECT_STREQ(Get_BeamCutResult_Text1(1), "zweite");
    EXPECT_EQ(Get_BeamCutResult_Info1(0), nullptr);
    // An answer that breaks off yields nothing.
    Answer("V: 1\n2 3\n1.0 2.0 3.0\n7 0.5 erste");
    EXPECT_EQ(Import_BeamCutResults0(&comp, 1, 2, 3, 4), 0);
    EXPECT_EQ(Get_BeamCutResult_Number(0), 0);
}

TEST_F(Launch, SameComponentAsBeforeTakesTheScriptedAnswer) {
    SelectedComponent comp{};
    std::snprintf(comp.name, sizeof comp.name, "Wand");
    std::snprintf(comp.path, sizeof comp.path, "%s/wand", dir.c_str());
    Answer(kSingle);
    ASSERT_EQ(Import_BeamCutResults0(&comp, 1, 2, 3, 4), 2);
    Forget_Args();
    plat::Message_Push_Answer(1); // "Gleiches Bauteil (Wand) wie zuvor?" yes
    EXPECT_EQ(Import_BeamCutResults(1, 2, 3, 4), 2);
    EXPECT_FALSE(Started("TORVAL"));
    EXPECT_EQ(Args("KORBIX")[0], dir + "/wand.EX2");
    Forget_Args();
    plat::Message_Push_Answer(0); // no: the component selection runs
    Answer("1 2 " + Q("Decke") + Q("") + Q("") + Q(dir + "/decke") + Q("") + Q("") + " 0");
    EXPECT_EQ(Import_BeamCutResults(1, 2, 3, 4), 0); // the selection's answer is no internal-force answer
    EXPECT_EQ(Args("TORVAL"), (std::vector<std::string>{"3"}));
    EXPECT_EQ(Args("KORBIX")[0], dir + "/decke.EX2");
    EXPECT_STREQ(Get_BeamCut_Component_Path(), (dir + "/decke").c_str());
}

std::string Multi_Answer(int cuts_in_answer, const std::vector<int>& per_cut) {
    char* buf = nullptr;
    size_t size = 0;
    FILE* f = open_memstream(&buf, &size);
    std::fprintf(f, "MULTICUT 1\n%d\n", cuts_in_answer);
    for (int k = 0; k < cuts_in_answer; ++k) {
        std::string name = "Schnitt " + std::to_string(k + 1);
        QRNExportObject* o = QRNExport_New_Object(QXP_MEMBER_POINT, k + 1, k, name.c_str(), 1, nullptr);
        QRNExport_Write_Object(f, o);
        Free_QRNExport_Object(o);
    }
    std::fprintf(f, "\nRESULTS\n");
    int total = 0;
    for (int r : per_cut) std::fprintf(f, "%d ", r), total += r;
    std::fprintf(f, "\n");
    for (int i = 0; i < total; ++i) {
        for (int v = 0; v < 6 * cuts_in_answer; ++v) std::fprintf(f, "%d.5 ", i * 100 + v);
        std::fprintf(f, "\n%d 0.25 \xAEr%d\xAF \xAE\xAF\n", 10 + i, i);
    }
    std::fclose(f);
    std::string s(buf, size);
    std::free(buf);
    return s;
}

TEST_F(Launch, MultiCutAnswer) {
    SelectedComponent comp{};
    std::snprintf(comp.path, sizeof comp.path, "%s/stab", dir.c_str());
    const char* cuts[2] = {"S1", "S2"};
    Answer(Multi_Answer(2, {1, 2}));
    EXPECT_EQ(Import_BeamCutMultiResults0(&comp, 1, 2, 3, 4, 2, cuts), 3);
    EXPECT_EQ(Args("KORBIX").size(), 8u);
    EXPECT_EQ(Get_BeamCut_Values_Per_Result(), 12);
    float v[12];
    ASSERT_EQ(Get_BeamCutResult_Values(2, v), 1);
    EXPECT_EQ(v[11], 211.5f);
    EXPECT_EQ(Get_BeamCutResult_Number(2), 12);
    EXPECT_STREQ(Get_BeamCutResult_Text1(1), "r1");
    EXPECT_EQ(Get_BeamCut_Result_Count(0), 1);
    EXPECT_EQ(Get_BeamCut_Result_Count(1), 2);
    ASSERT_NE(Get_BeamCut_Object(1), nullptr);
    EXPECT_STREQ(Get_BeamCut_Object(1)->header.name, "Schnitt 2");
    EXPECT_EQ(Get_BeamCut_Object(2), nullptr);
    // The cut count of the answer must equal n.
    Answer(Multi_Answer(3, {1, 1, 1}));
    EXPECT_EQ(Import_BeamCutMultiResults0(&comp, 1, 2, 3, 4, 2, cuts), 0);
    EXPECT_EQ(Get_BeamCut_Object(0), nullptr);
    // n = 0 asks for the component, runs the tool and answers 0.
    Forget_BeamCut_Component();
    Forget_Args();
    Answer("1 2 " + Q("Stab") + Q("") + Q("") + Q(dir + "/stab") + Q("") + Q("") + " 0");
    EXPECT_EQ(Import_BeamCutMultiResults(1, 2, 3, 4, 0, nullptr), 0);
    EXPECT_TRUE(Started("TORVAL"));
    EXPECT_TRUE(Started("KORBIX"));
    // More than 10 cuts are refused before any tool starts.
    Forget_Args();
    const char* many[11] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"};
    const int boxes = plat::Message_Count();
    EXPECT_EQ(Import_BeamCutMultiResults0(&comp, 1, 2, 3, 4, 11, many), 0);
    EXPECT_EQ(plat::Message_Count(), boxes + 1);
    EXPECT_FALSE(Started("KORBIX"));
}

TEST_F(Launch, ArchivedComponents) {
    SelectedComponent comp{};
    comp.archived = 1;
    const std::string archive = dir + "/b\xE4u teil;'1'.7z";
    std::ofstream(archive) << "archive";
    std::snprintf(comp.archive, sizeof comp.archive, "%s", archive.c_str());
    // The archive lacks AAAA.EX2: no tool, 0.
    Answer(kSingle);
    EXPECT_EQ(Import_BeamCutResults0(&comp, 1, 2, 3, 4), 0);
    EXPECT_FALSE(Started("KORBIX"));
    EXPECT_EQ(Args("7za"), (std::vector<std::string>{"e", archive, "AAAA.EX2", "-o" + temp, "-y"}));
    // With it: the tool runs on the extracted file, which is deleted afterwards.
    fs::create_directories(archive + ".d");
    std::ofstream(archive + ".d/AAAA.EX2") << "export";
    EXPECT_EQ(Import_BeamCutResults0(&comp, 1, 2, 3, 4), 2);
    EXPECT_EQ(Args("KORBIX")[0], temp + "/AAAA.EX2");
    EXPECT_FALSE(fs::exists(temp + "/AAAA.EX2"));
    EXPECT_TRUE(fs::exists(temp + "/7zprot.txt"));
}

TEST_F(Launch, ExtractorAnswerCodes) {
    const std::string archive = dir + "/a.7z", out = dir + "/out";
    std::ofstream(archive) << "a";
    fs::create_directories(out);
    fs::create_directories(archive + ".d");
    std::ofstream(archive + ".d/f.txt") << "inhalt";
    EXPECT_EQ(Extract_7z_File((dir + "/fehlt.7z").c_str(), "f.txt", out.c_str()), 1);
    EXPECT_EQ(Extract_7z_File(archive.c_str(), "f.txt", (dir + "/fehlt").c_str()), 2);
    unsetenv("EXEC");
    EXPECT_EQ(Extract_7z_File(archive.c_str(), "f.txt", out.c_str()), 3);
    setenv("EXEC", kExec.c_str(), 1);
    unsetenv("TEMP");
    EXPECT_EQ(Extract_7z_File(archive.c_str(), "f.txt", out.c_str()), 4);
    setenv("TEMP", temp.c_str(), 1);
    EXPECT_EQ(Extract_7z_File(archive.c_str(), "g.txt", out.c_str()), 5);
    EXPECT_EQ(Extract_7z_File(archive.c_str(), "f.txt", out.c_str()), 0);
    std::ifstream in(out + "/f.txt");
    std::string text;
    in >> text;
    EXPECT_EQ(text, "inhalt");
}

TEST_F(Launch, RealExtractorTakesNamesWithBlanksQuotesAndSemicolonsUnchanged) {
    if (!fs::exists("/usr/bin/7za")) GTEST_SKIP() << "7za (p7zip-full) is not installed";
    const std::string exec = dir + "/exec";
    fs::create_directories(exec);
    fs::create_symlink("/usr/bin/7za", exec + "/7za");
    setenv("EXEC", exec.c_str(), 1);
    const std::string src = dir + "/src", out = dir + "/o u;t'";
    fs::create_directories(src);
    fs::create_directories(out);
    const std::string name = "da tei;\"x\" '$(rm -rf nix)'.EX2";
    std::ofstream(src + "/" + name) << "export";
    const std::string archive = dir + "/ar chiv;\"1\".7z";
    const std::string source = src + "/" + name;
    const char* argv[] = {"7za", "a", archive.c_str(), source.c_str(), nullptr};
    ASSERT_EQ(QRNSpawnv_Output(0, "/usr/bin/7za", argv, (dir + "/a.log").c_str()), 0);
    EXPECT_EQ(Extract_7z_File(archive.c_str(), name.c_str(), out.c_str()), 0);
    std::ifstream in(out + "/" + name);
    std::string text;
    in >> text;
    EXPECT_EQ(text, "export");
    // A name that would be read as a switch or a list file is not handed over.
    EXPECT_EQ(Extract_7z_File(archive.c_str(), "-t7z", out.c_str()), 5);
    EXPECT_EQ(Extract_7z_File(archive.c_str(), "@liste", out.c_str()), 5);
}

TEST_F(Launch, FileNamesApostrophesAndThePictureViewer) {
    const struct {
        const char* name;
        int ok;
    } names[] = {{".", 0}, {"..", 0}, {"...", 1}, {"", 1}, {"a:b", 0}, {"a/b", 0}, {"a\\b", 0},
                 {"a*", 0}, {"a?", 0}, {"\"a\"", 0}, {"<a>", 0}, {"a|b", 0}, {"Platte 1.EX2", 1}};
    const int boxes = plat::Message_Count();
    for (const auto& n : names) EXPECT_EQ(Check_File_Name(n.name, 0), n.ok) << n.name;
    EXPECT_EQ(plat::Message_Count(), boxes); // no messages without the flag
    EXPECT_EQ(Check_File_Name(":", 1), 0);
    EXPECT_EQ(plat::Message_Count(), boxes + 1);
    EXPECT_STREQ(Replace_Apostrophes("it's 'x'"), "it\xB4s \xB4x\xB4");
    EXPECT_EQ(std::strlen(Replace_Apostrophes(std::string(600, 'a').c_str())), 511u);

    setenv("VEMO_STANDIN_MS", "1500", 1);
    const int first = Start_Lumerika("bild.png");
    EXPECT_GT(first, 0);
    for (int i = 0; i < 100 && !Started("LUMERIKA"); ++i) QRNSleep(20); // the viewer starts up
    EXPECT_EQ(Args("LUMERIKA"), (std::vector<std::string>{"bild.png"}));
    Forget_Args();
    EXPECT_EQ(Start_Lumerika("zwei.png"), 1); // brought to the front, nothing started
    QRNSleep(100);
    EXPECT_FALSE(Started("LUMERIKA"));
    while (CheckQRNProcess(first) == 0) QRNSleep(50);
    setenv("EXEC", dir.c_str(), 1); // no viewer installed there
    const int before = plat::Message_Count();
    Start_Lumerika("bild.png");
    EXPECT_EQ(plat::Message_Count(), before + 1);
    // The plan editor neither: one message each, and nothing waited for.
    EXPECT_EQ(Run_Grafolin("plan"), 0);
    EXPECT_EQ(plat::Message_Count(), before + 2);
    EXPECT_FALSE(Started("Grafolin"));
}

} // namespace
