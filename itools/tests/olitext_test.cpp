#include "olitext.h"
#include "vemogrft/widgets.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "oli_capture.h"

namespace {

class OliText : public ::testing::Test {
  protected:
    void SetUp() override {
        Oli_Writer_End(nullptr); // a fresh context for every case
        Oli_Writer_Begin();
    }
};

TEST_F(OliText, WritesTheBlockTextOfTheGoldenFiles) {
    struct Case {
        const char* golden;
        void (*write)(FILE*);
    };
    const Case cases[] = {
        {"para_flow.oli",
         [](FILE* f) {
             Write_Oli_Text(f, "a");
             Write_Oli_Text(f, "b\n");
             Oli_Writer_End(f);
         }},
        {"para_indent.oli",
         [](FILE* f) {
             Write_Oli_Text(f, "eins\n");
             Oli_Para_Set_Left_Indent(1.5);
             Write_Oli_Text(f, "zwei\n");
             Oli_Writer_End(f);
         }},
        {"para_space.oli",
         [](FILE* f) {
             Write_Oli_Text(f, "a\n");
             Oli_Para_Add_Space(0.5);
             Write_Oli_Text(f, "b\n");
             Oli_Writer_End(f);
         }},
        {"para_tabs.oli",
         [](FILE* f) {
             const double stops[] = {1.5, 4.0};
             Oli_Para_Set_Style(5);
             Oli_Para_Set_Tabs(1, nullptr, stops, 2);
             Write_Oli_Text(f,
                            "\xCE"
                            "b\x8E"
                            "nderung\xCE"
                            "r\xCE"
                            "t%.2f cm %s 1.00 cm\n", // Änderung
                            1.25, Compare_Symbol_Reverse(2, 2));
             Write_Oli_Text(f, "\xCE\\E\xCE"
                               "r");
             Write_Oli_Text(f, " = %.1f\n", 3.0);
             Oli_Writer_End(f);
         }},
        {"picture.oli",
         [](FILE* f) {
             OliPictureOptions o{0x2, 300, 1, 1, 8, 4};
             Write_Picture_Block_Header(f, nullptr);
             Write_Picture_Record(f, 1, 2, "BILD.PNG", &o);
             Write_Picture_End(f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.golden);
        Oli_Writer_End(nullptr);
        Oli_Writer_Begin();
        Capture cap;
        c.write(cap.f);
        EXPECT_EQ(cap.Text(), Read_All(Data_Path(c.golden)));
    }
}

TEST_F(OliText, EndWithoutTextWritesNothing) {
    Capture cap;
    EXPECT_EQ(Oli_Writer_End(cap.f), -1);
    EXPECT_EQ(cap.Text(), "");
    EXPECT_EQ(Write_Oli_Text(nullptr, "x"), -1);
}

TEST_F(OliText, SecondParagraphAfterEndStartsWithKeyword) {
    Capture cap;
    Write_Oli_Text(cap.f, "a\n");
    EXPECT_EQ(Oli_Writer_End(cap.f), 0);
    Write_Oli_Text(cap.f, "b\n");
    EXPECT_EQ(Oli_Writer_End(cap.f), 0);
    std::string t = cap.Text();
    size_t first = t.find("#SHOWPARA");
    ASSERT_NE(first, std::string::npos);
    EXPECT_NE(t.find("#SHOWPARA", first + 1), std::string::npos);
}

TEST_F(OliText, SetFlagClosesTheParagraphAndMarksTheTrailer) {
    Capture cap;
    Write_Oli_Text(cap.f, "a\n");
    Oli_Writer_Set_Flag();
    Write_Oli_Text(cap.f, "b\n");
    Oli_Writer_End(cap.f);
    EXPECT_NE(cap.Text().find(" a\n#END_OF_TEXT\n0x2004\n0x0\n4\n-1\n b\n"), std::string::npos)
        << cap.Text();
}

TEST_F(OliText, TabStopsAreCutToOneHundred) {
    std::vector<double> pos(150);
    for (int i = 0; i < 150; ++i)
        pos[i] = 0.5 * (i + 1);
    Oli_Para_Set_Tabs(2, nullptr, pos.data(), 150);
    Capture cap;
    Write_Oli_Text(cap.f, "x\n");
    Oli_Writer_End(cap.f);
    std::string t = cap.Text();
    EXPECT_NE(t.find("0x40\n4\n0x0 100\n2 0.5\n"), std::string::npos) << t;
    EXPECT_NE(t.find("\n2 50\n-1\n x\n"), std::string::npos) << t;
    EXPECT_EQ(t.find("2 50.5"), std::string::npos);
}

TEST_F(OliText, ClearingTabsIsAChangeOnlyWhenStopsWerePending) {
    Capture cap;
    Write_Oli_Text(cap.f, "a\n");
    Oli_Para_Clear_Tabs(); // nothing pending: same paragraph
    Write_Oli_Text(cap.f, "b\n");
    Oli_Para_Set_Equal_Tabs(2, 1.25);
    Write_Oli_Text(cap.f, "c\n");
    Oli_Para_Clear_Tabs();
    Write_Oli_Text(cap.f, "d\n");
    Oli_Writer_End(cap.f);
    EXPECT_EQ(cap.Text(), "\n#SHOWPARA\n0x0\n4\n-1\n a\n b\n#END_OF_TEXT\n"
                          "0x4\n0x40\n4\n0x2\n2 1.25\n-1\n c\n#END_OF_TEXT\n"
                          "0x4\n0x40\n4\n0x0 0\n-1\n d\n#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(OliText, LongTextsAreWrittenWhole) {
    // Texts of 1000 characters and more are written like short ones.
    std::string big(5000, 'x');
    Capture cap;
    EXPECT_EQ(Write_Oli_Text(cap.f, "%s\n", big.c_str()), 0);
    Oli_Writer_End(cap.f);
    EXPECT_NE(cap.Text().find(" " + big + "\n#END_OF_TEXT"), std::string::npos);
}

TEST_F(OliText, HeaderCarriesEveryValueThatDiffersFromTheDefault) {
    OliParaState s = *Oli_Writer_Begin();
    s.space = 0.25;
    s.left_indent = 1;
    s.factor = 1.5;
    s.extra = 2;
    s.extra_kind = 1;
    s.int2 = 7;
    s.flags = 0x88;
    Capture cap;
    EXPECT_EQ(Write_Para_Header(cap.f, &s, 0), 0);
    EXPECT_EQ(cap.Text(), "0xeb8\n4\n2 0.25\n2 1 2 0\n1.5\n1 2\n0 7\n-1\n");
}

TEST_F(OliText, SettersTakeOnlyTheCallerBitsAndAreReadBack) {
    Oli_Para_Set_Flags(0xFFFFFFFFu);
    Oli_Para_Set_Style(7);
    Oli_Para_Set_Right_Indent(0.5);
    Oli_Para_Set_Factor(1.25);
    Oli_Para_Set_Extra(3);
    EXPECT_EQ(Oli_Para_Get_Style(), 7);
    EXPECT_DOUBLE_EQ(Oli_Para_Get_Right_Indent(), 0.5);
    EXPECT_DOUBLE_EQ(Oli_Para_Get_Left_Indent(), 0);
    EXPECT_DOUBLE_EQ(Oli_Para_Get_Factor(), 1.25);
    EXPECT_DOUBLE_EQ(Oli_Para_Get_Extra(), 3);
    Capture cap;
    Write_Oli_Text(cap.f, "x\n");
    Oli_Writer_End(cap.f);
    EXPECT_EQ(cap.Text(),
              "\n#SHOWPARA\n0xda8\n7\n2 0 2 0.5\n1.25\n2 3\n-1\n x\n#END_OF_TEXT\n0x0\n-1\n");
    // End restores the defaults.
    EXPECT_EQ(Oli_Para_Get_Style(), 4);
    EXPECT_DOUBLE_EQ(Oli_Para_Get_Factor(), 1.0);
}

TEST_F(OliText, FailingHeaderCallbackFailsTheHeader) {
    OliParaState s = *Oli_Writer_Begin();
    s.header1 = [](FILE*, void*) { return 0; };
    Capture cap;
    EXPECT_EQ(Write_Para_Header(cap.f, &s, 1), -1);
}

std::string Temp_File_With(size_t n) {
    char name[] = "/tmp/olipicXXXXXX.png";
    int fd = mkstemps(name, 4);
    std::string data;
    for (size_t i = 0; i < n; ++i)
        data += char(i & 0xFF);
    EXPECT_EQ(write(fd, data.data(), data.size()), ssize_t(n));
    close(fd);
    return name;
}

TEST_F(OliText, EmbeddedPictureDataIsWrittenInLinesOf64Bytes) {
    struct Case {
        size_t bytes;
        std::vector<size_t> line_digits; // digits per data line; the last line ends with "}"
    };
    const Case cases[] = {{130, {128, 128, 4}}, {128, {128, 128, 0}}, {1, {2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        std::string path = Temp_File_With(c.bytes);
        OliPictureOptions o{0x1000, 300, 1, 1, 10, 10};
        Capture cap;
        ASSERT_EQ(Write_Picture_Record(cap.f, 0, 0, path.c_str(), &o), 0);
        std::string t = cap.Text();
        EXPECT_EQ(t.substr(0, t.find('\n')), "75 4096 0 0 \xAE.png\xAF");
        std::istringstream lines(t.substr(t.find('\n') + 1));
        std::string l;
        for (size_t k = 0; k < c.line_digits.size(); ++k) {
            ASSERT_TRUE(std::getline(lines, l));
            if (k == 0) {
                ASSERT_EQ(l[0], '{');
                l.erase(0, 1);
            }
            if (k + 1 == c.line_digits.size()) {
                ASSERT_EQ(l.back(), '}');
                l.pop_back();
            }
            EXPECT_EQ(l.size(), c.line_digits[k]);
        }
        EXPECT_FALSE(std::getline(lines, l));
        if (c.bytes >= 3) {
            EXPECT_EQ(t.substr(t.find('{') + 1, 6), "000102");
        }
        std::remove(path.c_str());
    }
}

TEST_F(OliText, MissingEmbeddedPictureFailsWithoutWriting) {
    OliPictureOptions o{0x1000, 300, 1, 1, 10, 10};
    Capture cap;
    EXPECT_EQ(Write_Picture_Record(cap.f, 0, 0, "/nonexistent/x.png", &o), -1);
    EXPECT_EQ(cap.Text(), "");
}

TEST_F(OliText, PictureBlockHeaderWithFlagsSecondRectangleAndExtra) {
    OliPictureBlock b{};
    b.flags = 0x10000;
    b.kind = 3;
    b.x_max = 17;
    b.y_max = 4.5;
    b.extra = 50;
    b.rect2[2] = 2;
    b.rect2[3] = 3;
    b.title1 = [](FILE* f, void*) { return std::fputs("1 0 0\n Bild\n", f) >= 0 ? 1 : 0; };
    Capture cap;
    EXPECT_EQ(Write_Picture_Block_Header(cap.f, &b), 0);
    EXPECT_EQ(cap.Text(),
              "\n\n#SHOWGRAFIC\n1 0 0\n Bild\n0 0 0\n-999 65536 3\n0 0 2 3\n0 17 0 4.5\n50\n");
}

TEST_F(OliText, CompareSymbols) {
    struct Case {
        float a, b;
        const char* sym;
        const char* rev;
    };
    const Case cases[] = {{1, 2, "<", "<"}, {3, 2, ">", ">"}, {2, 2, "\xF3", "\xF2"}};
    for (const Case& c : cases) {
        EXPECT_STREQ(Compare_Symbol(c.a, c.b), c.sym);
        EXPECT_STREQ(Compare_Symbol_Reverse(c.a, c.b), c.rev);
    }
}

TEST_F(OliText, PictureInfoRoundTripAndRefusal) {
    OliPictureInfo in{};
    std::snprintf(in.name, sizeof in.name, "Foto 1");
    in.width = 640;
    in.height = 480;
    in.third = 96;
    in.real1 = 16.9333;
    in.real2 = 12.7;
    Capture cap;
    ASSERT_EQ(Write_Picture_Info(cap.f, &in), 1);
    std::string t = cap.Text();
    EXPECT_EQ(t, "OLI_GRAPHIC_Picture_Info\n\xAE"
                 "Foto 1\xAF\n640 480\n96\n16.9333 12.7000\n");
    FILE* f = fmemopen(t.data(), t.size(), "r");
    OliPictureInfo out;
    EXPECT_EQ(Read_Picture_Info(f, &out), 1);
    std::fclose(f);
    EXPECT_STREQ(out.name, "Foto 1");
    EXPECT_EQ(out.width, 640);
    EXPECT_EQ(out.height, 480);
    EXPECT_EQ(out.third, 96);
    EXPECT_DOUBLE_EQ(out.real2, 12.7);

    std::string bad = "PICTURE\n\xAE"
                      "x\xAF\n1 2\n";
    f = fmemopen(bad.data(), bad.size(), "r");
    EXPECT_EQ(Read_Picture_Info(f, &out), 0);
    std::fclose(f);
    EXPECT_STREQ(out.name, "???");
    EXPECT_EQ(out.third, 300);
    // A name longer than the field is cut, and the numbers after it are still read.
    std::string longname =
        "OLI_GRAPHIC_Picture_Info \xAE" + std::string(40, 'n') + "\xAF 3 4 5 1 2";
    f = fmemopen(longname.data(), longname.size(), "r");
    EXPECT_EQ(Read_Picture_Info(f, &out), 1);
    std::fclose(f);
    EXPECT_EQ(std::string(out.name), std::string(19, 'n'));
    EXPECT_EQ(out.third, 5);
}

TEST_F(OliText, PictureInfoWithoutToolFolderFails) {
    unsetenv("EXEC");
    OliPictureInfo info;
    EXPECT_EQ(Get_Picture_Info("bild.png", &info), 0);
    EXPECT_STREQ(info.name, "???");
}

// Little- and big-endian words of a picture header.
std::string Le(uint64_t v, int bytes) {
    std::string s;
    for (int i = 0; i < bytes; ++i) s += char((v >> (8 * i)) & 0xFF);
    return s;
}
std::string Be(uint32_t v) {
    std::string s;
    for (int i = 3; i >= 0; --i) s += char((v >> (8 * i)) & 0xFF);
    return s;
}

TEST_F(OliText, PictureInfoReadsKindSizeAndResolutionFromThePicture) {
    // Headers written by hand: a bitmap with an info header (rows from the top: negative
    // height) at 2835 px/m = 72.0 dpi, one with the old core header (16-bit sizes, no
    // resolution), a PNG with a pHYs chunk of 3780 px/m = 96.0 dpi behind another chunk, one
    // without (300 dpi by default), and pictures that are none.
    const std::string info_bmp = "BM" + Le(0, 4) + Le(0, 4) + Le(54, 4) + Le(40, 4) + Le(640, 4) +
                                 Le(uint32_t(-480), 4) + Le(1, 2) + Le(24, 2) + Le(0, 4) +
                                 Le(0, 4) + Le(2835, 4) + Le(2835, 4) + Le(0, 4) + Le(0, 4);
    const std::string core_bmp = "BM" + Le(0, 4) + Le(0, 4) + Le(26, 4) + Le(12, 4) + Le(33, 2) +
                                 Le(21, 2) + Le(1, 2) + Le(1, 2);
    const std::string sig = "\x89PNG\r\n\x1A\n";
    const std::string ihdr = Be(13) + "IHDR" + Be(1200) + Be(35) + "\x08\x02" + std::string(3, '\0') + Be(0);
    const std::string text = Be(4) + "tEXt" + std::string("a\0bc", 4) + Be(0);
    const std::string phys = Be(9) + "pHYs" + Be(3780) + Be(3780) + "\x01" + Be(0);
    const std::string idat = Be(0) + "IDAT" + Be(0);
    struct Case {
        const char* name;
        std::string bytes;
        int ok;
        const char* kind;
        int width, height, dpi;
    } cases[] = {
        {"info.bmp", info_bmp, 1, "BMP", 640, 480, 72},
        {"core.bmp", core_bmp, 1, "BMP", 33, 21, 300},
        {"phys.png", sig + ihdr + text + phys + idat, 1, "PNG", 1200, 35, 96},
        {"plain.png", sig + ihdr + idat, 1, "PNG", 1200, 35, 300},
        {"cut.png", sig + ihdr.substr(0, 10), 0, "???", 0, 0, 300},
        {"zero.bmp", "BM" + Le(0, 8) + Le(54, 4) + Le(40, 4) + Le(0, 4) + Le(5, 4) + std::string(24, '\0'), 0, "???", 0, 0, 300},
        {"text.bmp", "kein Bild, nur Text", 0, "???", 0, 0, 300},
        {"empty.png", "", 0, "???", 0, 0, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            FILE* f = std::fopen(c.name, "wb");
            ASSERT_NE(f, nullptr);
            std::fwrite(c.bytes.data(), 1, c.bytes.size(), f);
            std::fclose(f);
        }
        OliPictureInfo info;
        EXPECT_EQ(Get_Picture_Info(c.name, &info), c.ok);
        EXPECT_STREQ(info.name, c.kind);
        EXPECT_EQ(info.width, c.width);
        EXPECT_EQ(info.height, c.height);
        EXPECT_EQ(info.third, c.dpi);
        std::remove(c.name);
    }
    OliPictureInfo info;
    EXPECT_EQ(Get_Picture_Info("fehlt.bmp", &info), 0);
    // A picture the input module ships: 340 x 130 pixels at 2835 px/m.
    EXPECT_EQ(Get_Picture_Info(SUITE_SOURCE_DIR "/kwint/data/pictures/BeamLoadEdit1.bmp", &info), 1);
    EXPECT_STREQ(info.name, "BMP");
    EXPECT_EQ(info.width, 340);
    EXPECT_EQ(info.height, 130);
    EXPECT_EQ(info.third, 72);
}

TEST_F(OliText, StripMarkupAndConvert) {
    struct Case {
        std::string in;
        int strip, ansi;
        std::string out;
    };
    const Case cases[] = {
        {"\xCE"
         "bfett\xCE"
         "r normal",
         1, 0, "fett normal"},
        {"Zeile \xCE{\xCEL 0 -1 -1 1 1 } Ende", 1, 0, "Zeile  Ende"},
        {"offen \xCE{R 3\nweiter", 1, 0, "offen \nweiter"},
        {"Rest\xCE", 1, 0, "Rest"},
        {"St\x84rke \x81\x94\xE1", 0, 1, "St\xE4rke \xFC\xF6\xDF"}, // Stärke üöß
        {"\xC4\xB3\xC5\xB0\xFF", 0, 1, "-\xA6+_ "},
        {"\xCE"
         "bSt\x84rke\xCE"
         "r",
         1, 1, "St\xE4rke"},
    };
    for (const Case& c : cases) {
        std::string buf = c.in;
        Strip_Oli_Markup(buf.data(), c.strip, c.ansi);
        EXPECT_EQ(std::string(buf.c_str()), c.out) << c.in;
    }
}

TEST_F(OliText, ShortTextKeepsLongTextsWhole) {
    EXPECT_STREQ(Format_Short_Text("%d-%s", 12, "ab"), "12-ab");
    std::string big(300, 'y');
    EXPECT_EQ(std::string(Format_Short_Text("%s", big.c_str())), big);
}

TEST_F(OliText, AskOnKeyConsumesTheWaitingKeys) {
    plat::Input_Reset();
    EXPECT_EQ(Ask_On_Key("Abbrechen?", 27), -1); // nothing waiting
    plat::Input_Push_Key('a');
    EXPECT_EQ(Ask_On_Key("Abbrechen?", 27), -1);
    EXPECT_EQ(hitkey(), -1);
    plat::Message_Push_Answer(-1);
    plat::Message_Push_Answer(1);
    plat::Input_Push_Key('a');
    plat::Input_Push_Key(27);
    plat::Input_Push_Key('b');
    EXPECT_EQ(Ask_On_Key("Abbrechen?", 27), 1);
    EXPECT_EQ(hitkey(), -1);
    plat::Input_Push_Key(27);
    EXPECT_EQ(Ask_On_Key("Abbrechen?", 27), 0); // no scripted answer: the default no
}

} // namespace

namespace {

// A TEMP folder and a log of its own; the list shows run headless.
class OliShow : public ::testing::Test {
  protected:
    std::string dir, temp, log;
    void SetUp() override {
        char templ[] = "/tmp/olishowXXXXXX";
        dir = mkdtemp(templ);
        temp = dir + "/temp";
        std::filesystem::create_directories(temp);
        log = dir + "/log";
        setenv("TEMP", temp.c_str(), 1);
        setenv("VEMO_LOG", log.c_str(), 1);
        setenv("VEMO_HEADLESS", "1", 1);
    }
    void TearDown() override {
        unsetenv("VEMO_LOG");
        unsetenv("TEMP");
        std::filesystem::remove_all(dir);
    }
    std::vector<std::string> Temp_Files() const {
        std::vector<std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(temp))
            out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }
    std::string Log() const {
        std::ifstream in(log);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
};

TEST_F(OliShow, TextAndFileAreShownAndTheirTemporaryFilesRemoved) {
    Show_Oli_Text("Zeile eins\nZeile zwei", "Kurzer Text");
    EXPECT_EQ(Temp_Files(), std::vector<std::string>{"Kurzer_Text.pdf"});
    EXPECT_NE(Log().find("[Tabelle: Kurzer Text] -> " + temp + "/Kurzer_Text.pdf"),
              std::string::npos);
    EXPECT_GT(std::filesystem::file_size(temp + "/Kurzer_Text.pdf"), 500u);

    std::string plain = dir + "/plain.txt";
    std::ofstream(plain) << "erste\n" << std::string(250, 'x') << "\nletzte ohne Zeilenende";
    Show_Oli_File(plain.c_str(), "Datei");
    EXPECT_EQ(Temp_Files(), (std::vector<std::string>{"Datei.pdf", "Kurzer_Text.pdf"}));
    EXPECT_EQ(Log().find("Fehler"), std::string::npos);
}

TEST_F(OliShow, WhatTheTableViewerReadsOfTheCopy) {
    // The table viewer reads the copy that the shows write: one row per line, a long line
    // going on as the next one, every row with its leading blank.
    std::string plain = dir + "/plain.txt";
    std::ofstream(plain) << "erste\n" << std::string(250, 'x') << "\nletzte";
    std::string copy = dir + "/copy.tlx";
    {
        std::ofstream out(copy);
        out << "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n erste\n " << std::string(199, 'x') << "\n "
            << std::string(51, 'x') << "\n letzte\n#END_OF_TEXT\n";
    }
    FILE* f = std::fopen(copy.c_str(), "r");
    OLITable* t = readOLITableFromFILE(f);
    std::fclose(f);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(OLITable_Row_Count(t), 4);
    deleteOLITable(t);
    Show_Oli_Table_File(copy.c_str(), "Tabelle aus Datei");
    EXPECT_EQ(Temp_Files(), std::vector<std::string>{"Tabelle_aus_Datei.pdf"});
}

TEST_F(OliShow, FilesThatCannotBeShownAreToldThroughPrintMessage) {
    struct Case {
        const char* what;
        void (*show)(const std::string& dir);
        const char* message;
    };
    const Case cases[] = {
        {"missing text file", [](const std::string& d) { Show_Oli_File((d + "/FEHLT.TXT").c_str(), "T"); },
         "Fehler beim Anzeigen der Datei "},
        {"missing table file",
         [](const std::string& d) { Show_Oli_Table_File((d + "/FEHLT.TLX").c_str(), "Lasten"); },
         "Fehler beim Anzeigen der Tabelle \"Lasten\""},
        {"file without a table",
         [](const std::string& d) {
             std::ofstream(d + "/kein.tlx") << "#SHOWTEXT\n nur Text\n#END_OF_TEXT\n";
             Show_Oli_Table_File((d + "/kein.tlx").c_str(), "Leer");
         },
         "Fehler beim Anzeigen der Tabelle \"Leer\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::remove(log.c_str());
        c.show(dir);
        EXPECT_NE(Log().find(std::string("[Meldung] ") + c.message), std::string::npos) << Log();
        EXPECT_TRUE(Temp_Files().empty());
    }
    // The TEMP folder cannot take a file: the text cannot be shown.
    setenv("TEMP", (dir + "/gibt/es/nicht").c_str(), 1);
    std::remove(log.c_str());
    Show_Oli_Text("x", "Titel");
    EXPECT_NE(Log().find("[Meldung] Fehler beim Anzeigen des Textes \"Titel\""), std::string::npos)
        << Log();
}

} // namespace
