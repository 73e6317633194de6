// Cross-section import: the exchange with a stand-in of the cross-section program (it keeps the
// exchange file it was given and leaves the answer prepared here), the list, the conversion file
// with its snapshots, the parser of a stored text and the preview.
#include "vemoextr/members/qimport.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "vemoextr/members/partforce.h"
#include "vemoextr/members/tests/qimport_fixture.h"
#include "vemoextr/dialog/tests/sheet_fixture.h"
#include "vemoextr/dialog/tests/standin_fixture.h"
#include "workfile.h"

namespace fs = std::filesystem;

namespace {

const std::string kExec = standin::kExec;
using qimptest::Pad;
using qimptest::Q;
using qimptest::Section;

// A thin-walled section as the cross-section program leaves it.
std::string Thin_Section(const std::string& name = "Testquerschnitt") {
    // The blocks appear in the order the parser test walks them. PICTURE stays last, because that
    // test expects the text to end after its single line. A line of -1 closes NEWLINES, and the
    // name is a field of 24 characters between the bytes AE and AF.
    return "Q7-WOLP Export\n\nOBJECT\n1 1000 1001\n" + Q(Pad(name)) +
           "\n\nNODES 3\n1 0 0\n2 10 0\n3 10 5\n\nLINES 2\n1 1 2 1\n2 2 3 0.5\n"
           "\nNEWLINES\n1 1 2 0 0 1 1 0 0 0 0 0 0 1 0 0 0\n2 2 3 0 0 0.5 0.5 0 0 0 0 0 0 1 0 0 0\n -1\n"
           "\nVALUES\n.A__ 12.5\n.EY_ 6.25\n.IT_ 0.4\n\nPICTURE 1\n-0.5 0 0.5 0 0.1\n";
}

class Import : public SheetTest {
  protected:
    std::string temp, log, old_cwd;
    // The base SetUp has to run first, since the paths below are built from dir. The old current
    // folder is noted before the change, or TearDown could not return to it.
    void SetUp() override {
        SheetTest::SetUp();
        old_cwd = fs::current_path().string();
        fs::current_path(dir);
        temp = dir + "/temp";
        log = dir + "/log.txt";
        fs::create_directories(temp);
        setenv("TEMP", temp.c_str(), 1);
        setenv("EXEC", kExec.c_str(), 1);
        setenv("VEMO_LOG", log.c_str(), 1);
        // Tests start without a prepared answer; one that needs it calls Answer. A value inherited
        // from the surrounding environment would otherwise count as the program's reply.
        unsetenv("VEMO_STANDIN_ANSWER");
        Set_Work_Folder("0001");
        Free_All_QImports();
    }
    void TearDown() override {
        Free_All_QImports();
        Set_Work_Folder(nullptr);
        // Leaves the test folder before the base class tears down, so that the process does not
        // stay in a folder that belongs to the finished test.
        fs::current_path(old_cwd);
        for (const char* k : {"TEMP", "EXEC", "VEMO_STANDIN_ANSWER", "VEMO_LOG"}) unsetenv(k);
        SheetTest::TearDown();
    }
    void Answer(const std::string& text) { standin::Answer(dir, text); }
    // Gives the bytes unchanged, without line-end translation. A missing file reads as an empty
    // string, so a test that must tell missing from empty asks fs::exists.
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }
    // Replaces what the file held. The temporary stream is closed at the end of the statement, so
    // the contents are complete when the code under test opens the file.
    static void Write(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    std::vector<std::string> Args() { return standin::Args(temp, "J"); }
};

TEST_F(Import, TheProgramsAnswerBecomesASection) {
    Answer(Thin_Section());
    QImport* q = Run_QImport_Program(1, nullptr);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(Args(), (std::vector<std::string>{"1", "0001XPRT.TMP", "Q7-BEXU", "0"}));
    EXPECT_EQ(QImport_Kind(q), 1);
    EXPECT_STREQ(QImport_Name(q), "Testquerschnitt         ");
    EXPECT_EQ(std::string(q->text), Thin_Section()); // the whole file, the lines before OBJECT too
    // The stored length counts the terminating zero, hence one more than the characters.
    EXPECT_EQ(q->text_length, int(Thin_Section().size()) + 1);
    EXPECT_EQ(Count_QImports(), 1);
    EXPECT_FALSE(fs::exists(temp + "/J.in")); // a new section: no exchange file given

    // The existing section of the asked kind goes to the program; the answer replaces its text.
    Answer(Thin_Section("Zweiter"));
    // The same pointer comes back: the section is refilled in place, so references held elsewhere
    // stay valid and the list does not grow.
    EXPECT_EQ(Run_QImport_Program(1, q), q);
    EXPECT_EQ(Read(temp + "/J.in"), Thin_Section());
    EXPECT_STREQ(QImport_Name(q), "Zweiter                 ");
    // Kind 2 for a kind-1 section: the program starts without an exchange file.
    fs::remove(temp + "/J.in");
    // The caller's name outlasts the call and is not reset by the fixture, so the test puts
    // Q7-BEXU back itself before it goes on.
    Set_QImport_Caller("Q7-TEST");
    EXPECT_EQ(Run_QImport_Program(2, q), q);
    EXPECT_FALSE(fs::exists(temp + "/J.in"));
    EXPECT_EQ(Args()[0], "2");
    EXPECT_EQ(Args()[2], "Q7-TEST");
    Set_QImport_Caller("Q7-BEXU");
    // No answer: the section comes back unchanged, none stays none.
    unsetenv("VEMO_STANDIN_ANSWER");
    EXPECT_EQ(Run_QImport_Program(1, q), q);
    EXPECT_STREQ(QImport_Name(q), "Zweiter                 ");
    EXPECT_EQ(Run_QImport_Program(1, nullptr), nullptr);
    EXPECT_EQ(Count_QImports(), 1);
}

TEST_F(Import, WithoutTheProgramABoxAndNothingTouched) {
    // A marker in the exchange file. It must survive both failed starts, which shows that the
    // program is looked for before the exchange file is removed or rewritten.
    Write("0001XPRT.TMP", "alt");
    // First EXEC names a folder without the program, then it is not set at all; both must end the
    // same way, with no section and an unchanged list.
    setenv("EXEC", dir.c_str(), 1);
    EXPECT_EQ(Run_QImport_Program(1, nullptr), nullptr);
    unsetenv("EXEC");
    EXPECT_EQ(Run_QImport_Program(1, nullptr), nullptr);
    EXPECT_EQ(Read("0001XPRT.TMP"), "alt");
    EXPECT_EQ(Count_QImports(), 0);
    const std::string text = Read(log);
    EXPECT_NE(text.find("INSTALLATIONSFEHLER ?"), std::string::npos) << text;
    EXPECT_NE(text.find("Das Programm Q7-WOLP"), std::string::npos);
    EXPECT_NE(text.find("ist nicht verf\xC3\xBCgbar."), std::string::npos);
}

TEST_F(Import, UnreadableExchangeFilesLeaveAnEmptySection) {
    // Three ways to fail: no OBJECT line at all, a number line with two values instead of three,
    // and a name of 4 characters where the field needs 24.
    for (const std::string& text :
         {std::string("kein Objekt\n"), "\nOBJECT\n1 2\n" + Q(Pad("x")), "\nOBJECT\n1 2 3\n" + Q("kurz") + "\n"}) {
        QImport* q = Section(text);
        EXPECT_EQ(q->kind, 0) << text;
        EXPECT_EQ(q->text, nullptr);
        EXPECT_EQ(q->text_length, 0);
        EXPECT_STREQ(q->name, "");
    }
    fs::remove("0001XPRT.TMP");
    QImport* q = Make_QImport();
    Fill_QImport(q);
    EXPECT_EQ(q->kind, 0);
    // Three sections from the loop and one from the missing file: Make_QImport puts a section in
    // the list, and a failed Fill_QImport leaves it there empty.
    EXPECT_EQ(Count_QImports(), 4);
}

QImport_Node_Record kNodes[2] = {{1, 0, 0}, {2, 10, 0}};
// The values differ so that a mix-up shows. The thicknesses 1 and 1.5 give the mean 1.25 in LINES
// but stand separately in NEWLINES, where 0.5 is written as the tenth field and 90 as the
// sixteenth, the reverse of their order here.
QImport_Line_Record kLines[1] = {{1, 1, 2, 0, {1, 1.5, 0, 0, 90, 0.5, 0, 0, 0}}};
// Twelve values, two more than QImport_Extra_Values holds, so that the copy has something to cut
// off.
double kExtra[12] = {3.5, 7, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

TEST_F(Import, ExtendedExchangeFileByteForByte) {
    // Number 0 gives the header 1 1000 1001. Other numbers are written as the number less one and
    // the number itself: 7 below gives 1 6 7.
    QImport_Section_Arrays s{"Blech", 0, 2, 1, kNodes, kLines, 2, kExtra};
    QImport* q = QImport_From_Section_Arrays(&s);
    ASSERT_NE(q, nullptr);
    const std::string expected = "\nOBJECT\n1 1000 1001\n" + Q(Pad("Blech")) +
                                 "\n\nNODES 2\n1 0 0\n2 10 0\n\nLINES 1\n1 1 2 1.25\n"
                                 "\nNEWLINES\n1 1 2 0 0 1 1.5 0 0 0.5 0 0 0 1 0 90 0\n -1\n2 3.5 7\n";
    EXPECT_EQ(Read("0001XPRT.TMP"), expected);
    EXPECT_EQ(std::string(q->text), expected);
    EXPECT_STREQ(q->name, "Blech                   ");
    EXPECT_EQ(q->kind, 1);
    // Without extra values no count line; a name of 30 characters is cut to 24.
    s = {"ABCDEFGHIJKLMNOPQRSTUVWXYZ1234", 7, 2, 1, kNodes, kLines, 0, nullptr};
    q = QImport_From_Section_Arrays(&s);
    ASSERT_NE(q, nullptr);
    EXPECT_STREQ(q->name, "ABCDEFGHIJKLMNOPQRSTUVWX");
    const std::string text = Read("0001XPRT.TMP");
    EXPECT_EQ(text.substr(0, 15), "\nOBJECT\n1 6 7\n\xAE");
    // The last 11 characters end with the -1 that closes NEWLINES, so nothing follows it when
    // there are no extra values.
    EXPECT_EQ(text.substr(text.size() - 11), "0 90 0\n -1\n");
    // Refused: no nodes, no lines.
    s.nodeCount = 0;
    EXPECT_EQ(QImport_From_Section_Arrays(&s), nullptr);
    s = {"x", 1, 2, 0, kNodes, kLines, 0, nullptr};
    EXPECT_EQ(QImport_From_Section_Arrays(&s), nullptr);
}

TEST_F(Import, PlainExchangeFileAndFailingReaders) {
    // The readers are lambdas without captures, passed as plain functions, so their state travels
    // through the context pointer. An index of -1 matches no node and lets every read succeed.
    struct Ctx {
        int failAt;
    } ctx{-1};
    QImport_Description d{};
    d.number = 5;
    d.nodeCount = 2;
    d.lineCount = 1;
    d.context = &ctx;
    d.readNode = [](void* c, int i, int32_t* n, double* y, double* z) {
        if (static_cast<Ctx*>(c)->failAt == i) return 0;
        *n = i + 1, *y = 2.5 * i, *z = -1.0 / 3;
        return 1;
    };
    d.readLine = [](void*, int, int32_t* n, int32_t* a, int32_t* b, double* t) {
        *n = 1, *a = 1, *b = 2, *t = 0.8;
        return 1;
    };
    // With this variable unset the header carries the name QImport, which the expected text below
    // relies on.
    unsetenv("VEMO_BASICNAME");
    QImport* q = Write_QImport_Exchange(&d);
    ASSERT_NE(q, nullptr);
    // The plain form ends after LINES, without a NEWLINES block. Numbers have six significant
    // digits: -1/3 becomes -0.333333.
    EXPECT_EQ(Read("0001XPRT.TMP"), "\nOBJECT\n1 4 5\n" + Q(Pad("QImport")) +
                                        "\n\nNODES 2\n1 0 -0.333333\n2 2.5 -0.333333\n\nLINES 1\n1 1 2 0.8\n");
    // Now the second node cannot be read. A reader's 0 gives up the whole section, and the count
    // at the end shows that refused sections are not added to the list.
    ctx.failAt = 1;
    EXPECT_EQ(Write_QImport_Exchange(&d), nullptr);
    d.readLine = nullptr;
    EXPECT_EQ(Write_QImport_Exchange(&d), nullptr);
    EXPECT_EQ(Count_QImports(), 1);
}

TEST_F(Import, ExtraValuesAreCopiedWithTheirCount) {
    QImport_Section_Arrays s{"x", 1, 0, 0, nullptr, nullptr, 12, kExtra};
    QImport_Extra_Values e;
    // Filled with -1 beforehand, so that a slot the copy leaves alone cannot pass for a zero it
    // wrote.
    for (double& x : e.values) x = -1;
    e.count = -1;
    EXPECT_EQ(Copy_Extra_Values(&e, &s), 1);
    EXPECT_EQ(e.count, 10);
    EXPECT_EQ(e.values[9], 8);
    s.extraCount = 3;
    EXPECT_EQ(Copy_Extra_Values(&e, &s), 1);
    EXPECT_EQ(e.count, 3);
    EXPECT_EQ(e.values[2], 1);
    // The slots behind the count are cleared: the previous call had left kExtra[3] = 2 here and 8
    // in the last one.
    EXPECT_EQ(e.values[3], 0);
    EXPECT_EQ(e.values[9], 0);
}

TEST_F(Import, ThreeSectionsRoundTripThroughTheConversionFile) {
    QImport* a = Section(Thin_Section("A"));
    Make_QImport(); // an emptied section: no name, length 0, no text
    // The extra bytes AE and 01 inside the text check that it is read back by its stored length
    // and does not end at a byte that also opens a name.
    QImport* b = Section(Thin_Section("B") + "\xAE\x01\n");
    a->uses = 3;
    b->print_mark = 1;
    ASSERT_EQ(Count_QImports(), 3);
    Write_QImports(-1);
    EXPECT_EQ(QImport_Conversion_Path(-1), std::string("0001.KWS"));
    const std::string file = Read("0001.KWS");
    // Copied now, because Read_QImports replaces the whole list and a and b must not be used after
    // it.
    const std::string ta = a->text, tb = b->text;
    EXPECT_EQ(file, "KWINT-WOLP-ConversionFile V.1\n@SYNC1@\n1 " + std::to_string(ta.size() + 1) + " " + Q(Pad("A")) +
                        ta + "\n\n@SYNC2@\n0 0 " + Q(Pad("")) + "\n\n@SYNC3@\n1 " + std::to_string(tb.size() + 1) +
                        " " + Q(Pad("B")) + tb + "\n");
    Read_QImports(-1);
    ASSERT_EQ(Count_QImports(), 3);
    EXPECT_EQ(std::string(QImport_At(1)->text), ta);
    EXPECT_EQ(std::string(QImport_At(3)->text), tb);
    EXPECT_STREQ(QImport_At(3)->name, Pad("B").c_str());
    // Use counts are not part of the file: the 3 set above comes back as 0.
    EXPECT_EQ(QImport_At(1)->uses, 0);
    EXPECT_EQ(QImport_At(1)->kind, 1);
    EXPECT_EQ(QImport_At(2)->text_length, 0);
    EXPECT_EQ(QImport_At(2)->text, nullptr);
}

TEST_F(Import, SnapshotsAndTheirHousekeeping) {
    Section(Thin_Section("A"));
    Write_QImports(999);
    EXPECT_TRUE(fs::exists("0001999.KWS"));
    Write_QImports(-1);
    // A snapshot is the prefix 0001, at least one more character, and .KWS in either case. The
    // first three names fit; 0002.KWS has another prefix and 0001.TXT another extension, so both
    // must stay, as must the model's own 0001.KWS.
    for (const char* name : {"00010.KWS", "000112.KWS", "0001x.kws", "0002.KWS", "0001.TXT"}) Write(name, "x");
    Delete_QImport_Snapshots();
    EXPECT_TRUE(fs::exists("0001.KWS"));
    EXPECT_TRUE(fs::exists("0002.KWS"));
    EXPECT_TRUE(fs::exists("0001.TXT"));
    for (const char* name : {"0001999.KWS", "00010.KWS", "000112.KWS", "0001x.kws"}) EXPECT_FALSE(fs::exists(name)) << name;
    // Restore: the snapshot replaces the model's file; a missing snapshot keeps it.
    Write("00017.KWS", "snapshot");
    // Snapshot 7 is the prefix followed by 7, thus 00017.KWS. It is moved, not copied, so it
    // cannot be restored twice.
    EXPECT_EQ(Restore_QImport_Snapshot(7), 1);
    EXPECT_EQ(Read("0001.KWS"), "snapshot");
    EXPECT_FALSE(fs::exists("00017.KWS"));
    EXPECT_EQ(Restore_QImport_Snapshot(8), 0);
    EXPECT_EQ(Read("0001.KWS"), "snapshot");
    // An empty list removes the file and writes none.
    Free_All_QImports();
    Write_QImports(-1);
    EXPECT_FALSE(fs::exists("0001.KWS"));
}

TEST_F(Import, AFailedWriteKeepsTheSavedSections) {
    Section(Thin_Section("A"));
    Write_QImports(-1);
    const std::string saved = Read("0001.KWS");
    Section(Thin_Section("B"));
    // A folder under this name makes opening the file fail. Sections are written to the .new file
    // first, so the saved file is still whole when that step goes wrong.
    fs::create_directory("0001.KWS.new"); // the temporary file cannot be created
    Write_QImports(-1);
    EXPECT_EQ(Read("0001.KWS"), saved);
    const std::string text = Read(log);
    // The literal is split because a hex escape takes in all hex digits that follow; the two f
    // would otherwise become part of \xB6.
    EXPECT_NE(text.find("Dateier\xC3\xB6" "ffnungsfehler:"), std::string::npos) << text;
    EXPECT_NE(text.find("gesichert werden!"), std::string::npos);
    EXPECT_EQ(Count_QImports(), 2);
}

TEST_F(Import, DamagedBlocksEndTheReading) {
    const std::string t = Thin_Section("A");
    // A sound first block. Reading stops at the damaged one after it but keeps what was read
    // before, hence the count of 1.
    const std::string block1 = "\n@SYNC1@\n1 " + std::to_string(t.size() + 1) + " " + Q(Pad("A")) + t + "\n";
    // A length far beyond the rest of the file.
    Write("0001.KWS", "KWINT-WOLP-ConversionFile V.1" + block1 + "\n@SYNC2@\n1 1000000000 " + Q(Pad("B")) + "xyz\n");
    Read_QImports(-1);
    ASSERT_EQ(Count_QImports(), 1);
    EXPECT_EQ(std::string(QImport_At(1)->text), t);
    // A name of 23 characters, and blocks out of order.
    Write("0001.KWS", "KWINT-WOLP-ConversionFile V.1" + block1 + "\n@SYNC2@\n1 4 " + Q(std::string(23, 'n')) + "abc\n");
    Read_QImports(-1);
    EXPECT_EQ(Count_QImports(), 1);
    // The block numbers must run from 1. A file that begins with block 2 yields no section,
    // although the block itself is well formed.
    Write("0001.KWS", "KWINT-WOLP-ConversionFile V.1\n@SYNC2@\n1 4 " + Q(Pad("B")) + "abc\n");
    Read_QImports(-1);
    EXPECT_EQ(Count_QImports(), 0);
    fs::remove("0001.KWS");
    Section(t);
    // Without a file the list is still emptied, so sections held before the call do not survive
    // it.
    Read_QImports(-1);
    EXPECT_EQ(Count_QImports(), 0);
}

TEST_F(Import, MergeRenameDuplicateAndDrop) {
    QImport* a = Section(Thin_Section("A"));
    QImport* b = Duplicate_QImport(a);
    QImport* c = Section(Thin_Section("A"));
    // Changes a byte of the line before OBJECT (the L of WOLP), so the comparison has to cover the
    // whole text and not just the section's data.
    c->text[5] = 'X'; // one byte differs
    Add_QImport_Uses(a, 2);
    Add_QImport_Uses(b, 3);
    EXPECT_EQ(Compare_QImports(a, b), 0);
    EXPECT_EQ(Compare_QImports(a, c), 1);
    EXPECT_EQ(Merge_Equal_QImport(c), c);
    EXPECT_EQ(Count_QImports(), 3);
    // The earlier equal section a is kept and takes over the uses, 2 + 3 = 5. The later one leaves
    // the list, so b must not be used from here on, and c moves up to position 2.
    EXPECT_EQ(Merge_Equal_QImport(b), a);
    EXPECT_EQ(a->uses, 5);
    EXPECT_EQ(Count_QImports(), 2);
    EXPECT_EQ(QImport_Position(c), 2);
    EXPECT_EQ(QImport_At(3), nullptr);
    // Rename: the field and the stored text.
    EXPECT_EQ(Rename_QImport(a, "Neuer Name"), 1);
    EXPECT_STREQ(a->name, "Neuer Name              ");
    EXPECT_NE(std::string(a->text).find("OBJECT\n1 1000 1001\n" + Q(Pad("Neuer Name")) + "\n"), std::string::npos);
    EXPECT_EQ(Rename_QImport(a, "Ein viel zu langer Querschnittsname"), 1);
    EXPECT_NE(std::string(a->text).find(Q("Ein viel zu langer Quers")), std::string::npos);
    QImport* bad = Make_QImport();
    // An emptied section has no stored text in which the name could be replaced, so the renaming
    // is refused.
    EXPECT_EQ(Rename_QImport(bad, "x"), 0);
    // Marks and drop.
    Mark_QImport_For_Print(c);
    EXPECT_EQ(c->print_mark, 1);
    Clear_QImport_Print_Marks();
    EXPECT_EQ(c->print_mark, 0);
    // Only a has uses; c and bad have none and leave the list, so neither pointer may be used
    // afterwards.
    Drop_Unused_QImports();
    EXPECT_EQ(Count_QImports(), 1);
    EXPECT_EQ(QImport_At(1), a);
    EXPECT_EQ(QImport_Kind(nullptr), 0);
    EXPECT_EQ(QImport_Name(nullptr), nullptr);
}

TEST_F(Import, ParserOfAStoredText) {
    QImport* q = Section(Thin_Section());
    int n = -1;
    // Seeking sets the place from which QImport_Next_Line reads. That place is shared and not tied
    // to a section, so the lines must be fetched before the next seek.
    ASSERT_EQ(QImport_Seek_Keyword(q, "NODES", &n), 1);
    EXPECT_EQ(n, 3);
    EXPECT_STREQ(QImport_Next_Line(), "1 0 0");
    EXPECT_STREQ(QImport_Next_Line(), "2 10 0");
    ASSERT_EQ(QImport_Seek_Keyword(q, "PICTURE", nullptr), 1);
    EXPECT_STREQ(QImport_Next_Line(), "-0.5 0 0.5 0 0.1");
    EXPECT_EQ(QImport_Next_Line(), nullptr);
    EXPECT_EQ(QImport_Seek_Keyword(q, "POLYS", &n), 0);
    EXPECT_EQ(QImport_Seek_Keyword(q, "ODES", &n), 0); // only at the beginning of a line
    double v = 0;
    EXPECT_EQ(QImport_Value(q, ".EY_", &v), 1);
    EXPECT_EQ(v, 6.25);
    EXPECT_EQ(QImport_Value(q, ".EZ_", &v), 0);
    EXPECT_EQ(Return_Zero_Slot_1() + Return_Zero_Slot_6(), 0);
}

TEST_F(Import, PreviewOfAThinWalledSection) {
    QImport* q = Section(Thin_Section());
    // 220 x 120 with margin 10: f = min(200, 100) = 100, centre (110, 60); the line from -0.5 to
    // 0.5 of thickness 0.1 covers x 60..160, y 55..65.
    Draw_QImport_Picture(q, 0, 0, 220, 120, 10, 3);
    Snapshot png(dir + "/p.png");
    ASSERT_TRUE(png.Ok());
    // Expected colours go through Nearest_RGB_Color like a drawing colour, and the mask keeps only
    // the 24 colour bits for the comparison with the picture.
    const uint32_t back = plat::Gfx_Rgb(Nearest_RGB_Color(255, 251, 240)) & 0xFFFFFF;
    EXPECT_EQ(png.At(110, 60), plat::Gfx_Rgb(Nearest_RGB_Color(128, 192, 192)) & 0xFFFFFF);
    // x = 60 is the plate's left edge, so the outline colour stands here, while the centre above
    // shows the fill. The next point, y = 40, lies 15 above the plate's upper edge at 55.
    EXPECT_EQ(png.At(60, 60), plat::Gfx_Rgb(Nearest_RGB_Color(64, 96, 128)) & 0xFFFFFF);
    EXPECT_EQ(png.At(110, 40), back);
    // The filter of the other kind: the background only.
    Draw_QImport_Picture(q, 0, 0, 220, 120, 10, 2);
    Snapshot other(dir + "/q.png");
    EXPECT_EQ(other.At(110, 60), back);
}

} // namespace
