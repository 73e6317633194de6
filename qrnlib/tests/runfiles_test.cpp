#include "runfiles.h"
#include "stream_util.h"
#include "vemowin/core.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using testutil::Read_File;
using testutil::Temp_Dir;

namespace {

void write_file(const std::string& p, const std::string& bytes) {
    FILE* f = std::fopen(p.c_str(), "wb");
    ASSERT_NE(f, nullptr) << p;
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

bool exists(const std::string& p) {
    return fs::exists(p);
}

// A run in a fresh folder; a run that the test leaves open is abandoned at its end.
struct Run : ::testing::Test {
    Temp_Dir dir;
    std::string at(const std::string& name) const { return dir.str() + "/" + name; }
    void TearDown() override { Run_Abandon_Results(); }
};

TEST(RunFiles, OutsideARunTheNameIsThePath) {
    EXPECT_STREQ(Run_Result_Path("ABCDXX.ERG", Run_Check_Reals), "ABCDXX.ERG");
    EXPECT_STREQ(Run_Update_Path("a\\b\\ABCDXXUV.002", Run_Check_Text), "a/b/ABCDXXUV.002");
    EXPECT_EQ(Run_Result_Path("", 0), nullptr);
    std::string failed, why;
    EXPECT_EQ(Run_Commit_Results(&failed, &why), 1);
}

// Written under the temporary name, put in place at the commit; the final file of an earlier
// run is gone as soon as the run begins, whatever its case, with a temporary a killed run left.
TEST_F(Run, ResultsAreWrittenBesideAndPutInPlaceAtTheCommit) {
    write_file(at("abcdxx.erg"), "earlier run");
    write_file(at("ABCDXX.ERG.part"), "killed run");
    write_file(at("ABCDXXUV.EIN"), "input");
    const std::string pattern = at("ABCDXX.ERG");
    const char* patterns[] = {pattern.c_str()};
    EXPECT_EQ(Run_Begin_Results(patterns, 1), 2);
    EXPECT_FALSE(exists(at("abcdxx.erg")));
    EXPECT_TRUE(exists(at("ABCDXXUV.EIN")));

    const std::string temp = Run_Result_Path(at("ABCDXX.ERG").c_str(), Run_Check_Reals);
    EXPECT_EQ(temp, at("ABCDXX.ERG.part"));
    EXPECT_EQ(std::string(Run_Result_Path(at("abcdXX.erg").c_str(), 0)), temp); // one file
    EXPECT_STREQ(Run_Final_Name(temp.c_str()), at("ABCDXX.ERG").c_str());
    const float w[3] = {1.5f, -2.0f, 0.0f};
    write_file(temp, std::string(reinterpret_cast<const char*>(w), sizeof w));
    // registered but never written: passed over
    Run_Result_Path(at("ABCDL001.tlx").c_str(), Run_Check_Text);
    EXPECT_EQ(Run_Result_Count(), 2);
    EXPECT_FALSE(exists(at("ABCDXX.ERG")));
    std::string failed, why;
    ASSERT_EQ(Run_Commit_Results(&failed, &why), 1) << failed << why;
    EXPECT_EQ(Read_File(at("ABCDXX.ERG")).size(), sizeof w);
    EXPECT_FALSE(exists(temp));
    EXPECT_FALSE(exists(at("ABCDL001.tlx")));
    // After the commit the run is over: the abandon of TearDown removes nothing.
    Run_Abandon_Results();
    EXPECT_TRUE(exists(at("ABCDXX.ERG")));
}

// A failed run leaves neither the temporaries nor what a commit stopped half-way had put in
// place.
TEST_F(Run, TheAbandonRemovesTemporariesAndWhatWasPutInPlace) {
    Run_Begin_Results(nullptr, 0);
    const std::string a = Run_Result_Path(at("ABCDsyst.tlx").c_str(), Run_Check_Text);
    const std::string b = Run_Result_Path(at("ABCDL001.tlx").c_str(), Run_Check_Text);
    write_file(a, "TALMURIX 300\n 1.0\n");
    write_file(b, "TALMURIX 200\n nan\n");
    std::string failed, why;
    EXPECT_EQ(Run_Commit_Results(&failed, &why), 0);
    EXPECT_EQ(failed, at("ABCDL001.tlx"));
    EXPECT_EQ(why, "Zahlenwert nicht endlich");
    Run_Abandon_Results();
    for (const char* n : {"ABCDsyst.tlx", "ABCDL001.tlx", "ABCDsyst.tlx.part", "ABCDL001.tlx.part"})
        EXPECT_FALSE(exists(at(n))) << n;
}

// The last look before the rename: numbers that are not finite, as printf and the units write
// them, in a word of their own; the user's names in quotes and guillemets are not numbers.
TEST_F(Run, TextWithANumberThatIsNotFiniteIsRefused) {
    struct Case {
        const char* text;
        bool refused;
    } cases[] = {
        {" 0.10000E+01 -0.2500E+00\n", false},
        {" 0.10000E+01        NaN\n", true},
        {"x=-inf;\n", true},
        {"  Infinity  1.0\n", true},
        {"1.0 -Inf", true},
        {" -nan\n", true},
        {" 1.0e+300 INF\n", true},
        {"'Lastfall nan' 1.0\n", false},
        {"\xae" "inf" "\xaf 2.0\n", false},
        {"Inf. 3\n", false},
        {"INFO E-Modul Nanometer inferior\n", false},
        {"'offen bis zum Zeilenende inf\n nan\n", true},
    };
    int k = 0;
    for (const Case& c : cases) {
        Run_Begin_Results(nullptr, 0);
        const std::string name = at("ABCD" + std::to_string(k++) + ".TLX");
        write_file(Run_Result_Path(name.c_str(), Run_Check_Text), c.text);
        std::string failed, why;
        EXPECT_EQ(Run_Commit_Results(&failed, &why), c.refused ? 0 : 1) << c.text;
        EXPECT_EQ(exists(name), !c.refused) << c.text;
        Run_Abandon_Results();
    }
}

TEST_F(Run, RealsOfABinaryResultAreFinite) {
    struct Case {
        uint32_t word;
        bool refused;
    } cases[] = {{0x3f800000u, false}, {0x7f7fffffu, false}, {0x00000001u, false},
                 {0x7f800000u, true},  {0xff800000u, true},  {0x7fc00000u, true}};
    for (const Case& c : cases) {
        Run_Begin_Results(nullptr, 0);
        const std::string name = at("ABCDXX.ERG");
        const unsigned char b[8] = {0, 0, 0x80, 0x3f, uint8_t(c.word), uint8_t(c.word >> 8),
                                    uint8_t(c.word >> 16), uint8_t(c.word >> 24)};
        write_file(Run_Result_Path(name.c_str(), Run_Check_Reals),
                   std::string(reinterpret_cast<const char*>(b), 8));
        std::string failed, why;
        EXPECT_EQ(Run_Commit_Results(&failed, &why), c.refused ? 0 : 1) << std::hex << c.word;
        Run_Abandon_Results();
        fs::remove(name);
    }
}

// A long file of reals is read in pieces side by side: a value that is not finite is found
// wherever it lies (first word, either side of a piece's end, last word), and of several files
// that fail the first the run wrote is named.
TEST_F(Run, EveryPieceOfALongFileIsCheckedAndTheFirstFailingFileIsNamed) {
    const size_t words = 9000000; // 36 MB: more than one piece
    const size_t none = words;
    for (const size_t bad : {none, size_t(0), size_t(8388607), size_t(8388608), words - 1}) {
        SCOPED_TRACE(bad);
        Run_Begin_Results(nullptr, 0);
        std::string bytes(4 * words, '\0');
        for (size_t i = 0; i < words; ++i) {
            const uint32_t w = i == bad ? 0x7fc00000u : 0x3f800000u;
            std::memcpy(&bytes[4 * i], &w, 4);
        }
        const std::string clean = at("ABCDAA.ERG"), longer = at("ABCDXX.ERG"), later = at("ABCDYY.ERG");
        write_file(Run_Result_Path(clean.c_str(), Run_Check_Reals), std::string(8, '\0'));
        write_file(Run_Result_Path(longer.c_str(), Run_Check_Reals), bytes);
        const unsigned char inf[4] = {0, 0, 0x80, 0x7f};
        write_file(Run_Result_Path(later.c_str(), Run_Check_Reals),
                   std::string(reinterpret_cast<const char*>(inf), 4));
        std::string failed, why;
        EXPECT_EQ(Run_Commit_Results(&failed, &why), 0);
        EXPECT_EQ(failed, bad == none ? later : longer);
        EXPECT_EQ(why, "Zahlenwert nicht endlich");
        Run_Abandon_Results();
    }
}

// A file the run updates in place is changed in a copy; the folder's file stays as it was
// until the commit.
TEST_F(Run, AnUpdatedFileIsACopyUntilTheCommit) {
    write_file(at("ABCDlfr1.xtr"), "generator's header");
    Run_Begin_Results(nullptr, 0);
    const std::string temp = Run_Update_Path(at("ABCDLFR1.xtr").c_str(), Run_Check_None);
    EXPECT_EQ(Read_File(temp), "generator's header");
    FILE* f = std::fopen(temp.c_str(), "ab");
    std::fputs(" and a block", f);
    std::fclose(f);
    // the second call neither copies again nor empties the copy
    Run_Update_Path(at("ABCDlfr1.xtr").c_str(), Run_Check_None);
    EXPECT_EQ(Read_File(at("ABCDlfr1.xtr")), "generator's header");
    std::string failed, why;
    ASSERT_EQ(Run_Commit_Results(&failed, &why), 1);
    // the file keeps the name it had in the folder
    EXPECT_EQ(Read_File(at("ABCDlfr1.xtr")), "generator's header and a block");
    EXPECT_FALSE(exists(at("ABCDLFR1.xtr.part")));
}

// The files put in place last are the ones by which the next program sees the run done.
TEST_F(Run, TheMarkerIsPutInPlaceLast) {
    Run_Begin_Results(nullptr, 0);
    const std::string erg = Run_Result_Path(at("ABCDXX.ERG").c_str(), Run_Marker);
    const std::string layer = Run_Result_Path(at("ABCDL001.tlx").c_str(), Run_Check_None);
    write_file(erg, "e");
    write_file(layer, "l");
    // A rename that fails (the final name is a folder) stops the commit before the marker.
    fs::create_directory(at("ABCDL001.tlx"));
    fs::create_directory(at("ABCDL001.tlx/x"));
    std::string failed, why;
    EXPECT_EQ(Run_Commit_Results(&failed, &why), 0);
    EXPECT_EQ(failed, at("ABCDL001.tlx"));
    EXPECT_FALSE(fs::is_regular_file(at("ABCDXX.ERG")));
}

std::vector<std::pair<std::string, int>> reported;
void Note_Failure(const char* path, int err) {
    reported.emplace_back(path, err);
}

// A stream whose writes failed is reported at its close with the path given; a file replaced
// whole is the old one or the new one.
TEST_F(Run, ACheckedCloseReportsAFailedWriteAndAReplacedFileIsWhole) {
    reported.clear();
    plat::Set_Write_Failure_Hook(Note_Failure);
    FILE* full = std::fopen("/dev/full", "w");
    ASSERT_NE(full, nullptr);
    std::fputs("no room", full);
    EXPECT_EQ(Fclose_Checked(full, "ABCD.TLX"), 0);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].first, "ABCD.TLX");
    EXPECT_EQ(reported[0].second, ENOSPC);
    FILE* good = std::fopen(at("ok").c_str(), "w");
    std::fputs("room", good);
    EXPECT_EQ(Fclose_Checked(good, "ok"), 1);
    EXPECT_EQ(reported.size(), 1u);

    write_file(at("ABCDlfr2.xtr"), "old header and blocks");
    EXPECT_EQ(Replace_File(at("abcdLFR2.xtr").c_str(), "new", 3), 1);
    EXPECT_EQ(Read_File(at("ABCDlfr2.xtr")), "new");
    EXPECT_FALSE(exists(at("ABCDlfr2.xtr.new")));
    plat::Set_Write_Failure_Hook(nullptr);
}

} // namespace
