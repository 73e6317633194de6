/*
 * Checks file access under the work prefix, the temporary files and the readers for lines of
 * numbers. The prefix is put in front of a name as plain text, so it may hold a folder and also
 * the first letters of the file names. It is kept between calls and shared by the tests, so a test
 * that depends on it sets its own first. The temporary files depend on the TEMP variable instead,
 * which TempEnv redirects.
 */
#include "workfile.h"
#include "stream_util.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>

namespace fs = std::filesystem;
using testutil::Read_File;
using testutil::Stream_Of;
using testutil::Temp_Dir;

namespace {

// Writes to the path as given, without the work prefix, so that a test can also place files that
// belong to another prefix.
void write_file(const fs::path& p, const std::string& bytes) {
    FILE* f = std::fopen(p.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

// The prefix is kept unchanged, while the folder is what stands before the name, including its
// separator or the colon of a drive. A prefix without a folder gives the current directory.
TEST(WorkFile, FolderDerivedFromPrefix) {
    struct Case {
        std::string prefix, want_dir;
    } cases[] = {
        {"C:AB12", "C:"},
        {"C:\\Projekte\\Decke\\AB12", "C:\\Projekte\\Decke\\"},
        {"/tmp/comp/AB12", "/tmp/comp/"},
        {"AB12", fs::current_path().string()},
        {"", fs::current_path().string()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(std::string(Set_Work_Folder(c.prefix.c_str())), c.prefix);
        EXPECT_EQ(std::string(Get_Work_Folder()), c.prefix);
        EXPECT_EQ(std::string(Get_Work_Dir()), c.want_dir) << c.prefix;
    }
    Set_Work_Folder(nullptr);
    EXPECT_STREQ(Get_Work_Folder(), "");
    std::string long_prefix(300, 'p');
    // An overlong prefix is cut to 260 characters here, whereas an overlong composed path gives
    // null.
    EXPECT_EQ(std::strlen(Set_Work_Folder(long_prefix.c_str())), 260u);
}

// A composed path longer than 260 characters is refused, never cut into another name.
TEST(WorkFile, PathLengthLimit) {
    Temp_Dir dir;
    std::string prefix = dir.str() + "/";
    // Pads the prefix to exactly 250 characters however long the temporary folder's name is, so
    // that 10 more reach the limit of 260 and 11 exceed it. The folder's path must itself be
    // shorter than 250, since the subtraction is unsigned.
    prefix += std::string(250 - prefix.size(), 'a');
    ASSERT_EQ(prefix.size(), 250u);
    Set_Work_Folder(prefix.c_str());
    std::string name10(10, 'b'), name11(11, 'b');
    ASSERT_NE(Work_Path(name10.c_str()), nullptr);
    EXPECT_EQ(std::string(Work_Path(name10.c_str())), prefix + name10);
    EXPECT_EQ(Work_Path(name11.c_str()), nullptr);

    // Room for 260 characters and the terminator, so only the path limit can refuse a name here.
    char buf[261];
    EXPECT_EQ(Make_Work_Path(buf, name10.c_str(), sizeof buf), buf);
    EXPECT_EQ(Make_Work_Path(buf, name11.c_str(), sizeof buf), nullptr);
    char small[8];
    EXPECT_EQ(Make_Work_Path(small, "x", sizeof small), nullptr);
    // On failure the buffer still holds a cut path, here seven characters and the terminator, so
    // callers must go by the result and not by the buffer.
    EXPECT_EQ(std::string(small), prefix.substr(0, 7));

    EXPECT_EQ(Fopen_Work(name11.c_str(), "w"), nullptr);
    EXPECT_FALSE(fs::exists(prefix + name11));
    // Each call reports the refused path in its own way: null from the open, 1 from Remove_Work,
    // where 0 is success, -1 from Remove_Work_Files and 0 from Access_Work.
    EXPECT_EQ(Remove_Work(name11.c_str()), 1);
    EXPECT_EQ(Remove_Work_Files((name11 + "*").c_str()), -1);
    EXPECT_EQ(Access_Work(name11.c_str()), 0);
    Set_Work_Folder("");
}

TEST(WorkFile, OperationsUnderThePrefix) {
    Temp_Dir dir;
    // The last part, AB12, is no folder but the start of each file name: "XXUV.EIN" becomes
    // "AB12XXUV.EIN".
    Set_Work_Folder((dir.str() + "/AB12").c_str());
    FILE* f = Fopen_Work("XXUV.EIN", "w");
    ASSERT_NE(f, nullptr);
    std::fputs("Eingabe\n", f);
    std::fclose(f);
    EXPECT_TRUE(fs::exists(dir.path / "AB12XXUV.EIN"));
    EXPECT_EQ(Access_Work("XXUV.EIN"), 1);
    EXPECT_EQ(Access_Work("xxuv.ein"), 1); // names are matched as on Windows
    EXPECT_EQ(Access_Work("XXUV.000"), 0);

    EXPECT_EQ(Copy_Work_File("XXUV.EIN", "XXUV.BAK", 0), 1);
    EXPECT_EQ(Read_File((dir.path / "AB12XXUV.BAK").string()), "Eingabe\n");
    EXPECT_EQ(Copy_Work_File("FEHLT.EIN", "X.BAK", 0), 0);
    EXPECT_EQ(Rename_Work_File("XXUV.BAK", "XXUV.ALT"), 1);
    EXPECT_FALSE(fs::exists(dir.path / "AB12XXUV.BAK"));
    EXPECT_TRUE(fs::exists(dir.path / "AB12XXUV.ALT"));
    EXPECT_EQ(Rename_Work_File("XXUV.BAK", "Y"), 0);

    write_file(dir.path / "AB12L001.TLX", "1");
    write_file(dir.path / "AB12l002.tlx", "2");
    write_file(dir.path / "CD34L003.TLX", "3");
    // The prefix is part of the pattern: both AB12 files go, whatever their case, and the CD34
    // file in the same folder stays.
    EXPECT_EQ(Remove_Work_Files("L*.TLX"), 2);
    EXPECT_FALSE(fs::exists(dir.path / "AB12l002.tlx"));
    EXPECT_TRUE(fs::exists(dir.path / "CD34L003.TLX"));
    // No match gives 0, unlike the -1 for a path that is too long.
    EXPECT_EQ(Remove_Work_Files("L*.TLX"), 0);

    EXPECT_EQ(Remove_Work("XXUV.ALT"), 0);
    EXPECT_EQ(Remove_Work("XXUV.ALT"), 1);
    Set_Work_Folder("");
}

// Points TEMP at a fresh folder for one test and restores it afterwards. The destructor body runs
// before the members are destroyed, so TEMP is back before the folder is removed.
struct TempEnv {
    Temp_Dir dir;
    std::string old;
    // A variable that was unset must be unset again, not left empty.
    bool had;
    TempEnv() {
        const char* t = std::getenv("TEMP");
        had = t != nullptr;
        // Copied at once, because setenv may invalidate the pointer that getenv returned.
        if (t) old = t;
        setenv("TEMP", dir.str().c_str(), 1);
    }
    ~TempEnv() {
        if (had)
            setenv("TEMP", old.c_str(), 1);
        else
            unsetenv("TEMP");
    }
};

// The name is made by creating the file, which stays, so that no other process can take it
// between the name and its use.
TEST(WorkFile, TempNamesAreCreatedFilesInTemp) {
    TempEnv env;
    char a[QRN_PATH_MAX + 1], b[QRN_PATH_MAX + 1];
    ASSERT_EQ(Make_Temp_Name(a), a);
    ASSERT_EQ(Make_Temp_Name(b), b);
    EXPECT_NE(std::string(a), std::string(b));
    for (const char* n : {a, b}) {
        fs::path p(n);
        EXPECT_TRUE(fs::exists(p)) << n;
        EXPECT_EQ(p.parent_path(), env.dir.path);
        // With start position 0, rfind can match only at the beginning, so this tests that the
        // name starts with QRN.
        EXPECT_EQ(p.filename().string().rfind("QRN", 0), 0u);
    }
    EXPECT_EQ(Make_Temp_Name(nullptr), nullptr);
}

// Five files may be open at a time and a sixth request gives null. Closing one deletes its file
// and frees its place, so the next request succeeds.
TEST(WorkFile, FiveTempFilesAtOnceAndCloseRemoves) {
    TempEnv env;
    FILE* open[5];
    for (FILE*& f : open) {
        f = Open_Temp_File("w+");
        ASSERT_NE(f, nullptr);
        std::fputs("x", f);
    }
    EXPECT_EQ(Open_Temp_File("w+"), nullptr);
    // The folder is new and used by this test alone, so its number of entries is the number of
    // temporary files.
    auto count = [&] { return std::distance(fs::directory_iterator(env.dir.path), {}); };
    EXPECT_EQ(count(), 5);
    EXPECT_EQ(Close_Temp_File(open[2]), 1);
    EXPECT_EQ(count(), 4);
    FILE* again = Open_Temp_File("w+");
    ASSERT_NE(again, nullptr);
    FILE* other = std::tmpfile();
    // A stream that Open_Temp_File did not supply is refused and stays open, so the test closes it
    // itself.
    EXPECT_EQ(Close_Temp_File(other), 0);
    std::fclose(other);
    EXPECT_EQ(Close_Temp_File(nullptr), 0);
    for (FILE* f : {open[0], open[1], open[3], open[4], again})
        EXPECT_EQ(Close_Temp_File(f), 1);
    EXPECT_EQ(count(), 0);
}

// The result tells whether a line was read, not how many numbers it held. Numbers follow the C
// notation: 010 is 8 and 0x1F is 31. Values the line does not supply are set to 0, which the
// initial nines make visible.
TEST(WorkFile, ReadIntAndDoubleLines) {
    FILE* f = Stream_Of("010 0x1F 7\n1 2 x 4\n" + std::string(300, ' ') + "5 6\n-1.5e2 .25\n");
    int v[4] = {9, 9, 9, 9};
    EXPECT_EQ(Read_Int_Line(f, v, 4), 1);
    EXPECT_EQ(v[0], 8);
    EXPECT_EQ(v[1], 31);
    EXPECT_EQ(v[2], 7);
    EXPECT_EQ(v[3], 0);
    EXPECT_EQ(Read_Int_Line(f, v, 4), 1); // stops at the word that is not a number
    EXPECT_EQ(v[1], 2);
    EXPECT_EQ(v[2], 0);
    EXPECT_EQ(v[3], 0);
    // A line longer than any fixed buffer is read whole; its numbers are not taken for the
    // next line.
    EXPECT_EQ(Read_Int_Line(f, v, 2), 1);
    EXPECT_EQ(v[0], 5);
    EXPECT_EQ(v[1], 6);
    double d[3] = {9, 9, 9};
    EXPECT_EQ(Read_Double_Line(f, d, 3), 1);
    EXPECT_EQ(d[0], -150.0);
    EXPECT_EQ(d[1], 0.25);
    EXPECT_EQ(d[2], 0.0);
    // Set again because the array must be cleared even when no line is left to read.
    d[0] = 9;
    EXPECT_EQ(Read_Double_Line(f, d, 3), 0); // the end of the file
    EXPECT_EQ(d[0], 0.0);
    EXPECT_EQ(Read_Int_Line(nullptr, v, 4), 0);
    EXPECT_EQ(v[0], 0);
    std::fclose(f);
}

// Unlike the line readers, these return the number of values read and go on across line ends: the
// three doubles come from two lines. Reading stops at "end", so two integers are counted and the
// other two places become 0.
TEST(WorkFile, ReadNumbersAcrossLines) {
    FILE* f = Stream_Of("1.5\n2.5 3\n  0x10 7 end");
    double d[3];
    EXPECT_EQ(Read_Doubles(f, d, 3), 3);
    EXPECT_EQ(d[2], 3.0);
    int v[4] = {9, 9, 9, 9};
    EXPECT_EQ(Read_Ints(f, v, 4), 2);
    EXPECT_EQ(v[0], 16);
    EXPECT_EQ(v[1], 7);
    EXPECT_EQ(v[2], 0);
    EXPECT_EQ(v[3], 0);
    EXPECT_EQ(Read_Ints(f, v, 0), 0);
    EXPECT_EQ(Read_Doubles(nullptr, d, 3), 0);
    std::fclose(f);
}

} // namespace
