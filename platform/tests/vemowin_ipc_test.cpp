// The clipboard: headless, one buffer of the process.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <iterator>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "vemowin/core.h"

#include "vemowin/ipc.h"

namespace {

TEST(Clipboard, HeadlessRoundTripAndItsLimits) {
    EXPECT_EQ(QRNSetClipboardText(nullptr), 0);
    ASSERT_EQ(QRNSetClipboardText("Gr\x94\xe1" "e\nzwei"), 1); // Größe, two lines
    char buf[64];
    EXPECT_EQ(QRNGetClipboardText(buf, sizeof buf), 10);
    EXPECT_EQ(std::string(buf), "Gr\x94\xe1" "e\nzwei"); // code page 850 as it was put there
    EXPECT_EQ(QRNGetClipboardText(buf, 4), 3);           // cut to the buffer
    EXPECT_EQ(std::string(buf), "Gr\x94");
    EXPECT_EQ(QRNGetClipboardText(nullptr, 10), -1);
    EXPECT_EQ(QRNGetClipboardText(buf, 0), -1);
    QRNSetClipboardText("");
    EXPECT_EQ(QRNGetClipboardText(buf, sizeof buf), 0);
}

} // namespace

namespace {

TEST(WindowRegistry, RegisteredTitlesAreFoundWhileTheirProcessRuns) {
    const std::string folder = testing::TempDir() + "windows_" + std::to_string(getpid());
    std::filesystem::remove_all(folder);
    setenv("VEMO_WINDOWS", folder.c_str(), 1);
    EXPECT_EQ(FindQRNWindow("QRN - Planbearbeitung", 21), 0); // no registry yet
    ASSERT_EQ(QRNRegisterWindow("QRN - Planbearbeitung"), 1);
    EXPECT_NE(FindQRNWindow("QRN - Planbearbeitung", 21), 0);
    EXPECT_NE(FindQRNWindow("QRN - Planbearbeitung und mehr", 21), 0); // the first 21 bytes
    EXPECT_EQ(FindQRNWindow("QRN - Plan", 10), 0);                    // the whole title
    // An entry whose process has ended counts as closed and is taken away.
    {
        std::ofstream(folder + "/999999999") << "QRN - Bauteilauswahl";
    }
    EXPECT_EQ(FindQRNWindow("QRN - Bauteilauswahl", 20), 0);
    EXPECT_FALSE(std::filesystem::exists(folder + "/999999999"));
    QRNUnregisterWindow();
    EXPECT_EQ(FindQRNWindow("QRN - Planbearbeitung", 21), 0);
    // A tracked process: shown while it runs.
    const char* argv[] = {"sleep", "0.3", nullptr};
    int p = QRNSpawnv(2, "sleep", argv);
    ASSERT_GT(p, 0);
    EXPECT_EQ(ShowQRNProcessWindow(p, 4), 1);
    while (CheckQRNProcess(p) == 0) QRNSleep(20);
    EXPECT_EQ(ShowQRNProcessWindow(p, 4), 0);
    unsetenv("VEMO_WINDOWS");
    std::filesystem::remove_all(folder);
}

} // namespace

namespace {

// Named file mappings: one file of the name in TEMP, seen by every view of it; windows by the
// process that registered them.
TEST(FileMapping, ViewsOfOneNameShareTheirBytesAndFlushToTheFile) {
    const std::string folder = testing::TempDir() + "mapping_" + std::to_string(getpid());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    setenv("TEMP", folder.c_str(), 1);
    EXPECT_EQ(OpenFileMappingA("BLOCK"), nullptr); // none yet
    EXPECT_EQ(CreateFileMappingA("../BLOCK", 16), nullptr); // a name, not a path
    void* m = CreateFileMappingA("BLOCK", 128);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(std::filesystem::file_size(folder + "/BLOCK"), 128u);
    auto* a = static_cast<unsigned char*>(MapViewOfFile(m, 128));
    ASSERT_NE(a, nullptr);
    for (int k = 0; k < 128; ++k) EXPECT_EQ(a[k], 0) << k;
    void* again = OpenFileMappingA("BLOCK");
    ASSERT_NE(again, nullptr);
    auto* b = static_cast<unsigned char*>(MapViewOfFile(again, 0));
    ASSERT_NE(b, nullptr);
    a[20] = 0x36, a[21] = 0x01; // 310 little-endian
    EXPECT_EQ(b[20], 0x36);
    EXPECT_EQ(b[21], 0x01);
    const int flushes = plat::Mapping_Flush_Count();
    EXPECT_EQ(FlushViewOfFile(a, 128), 1);
    EXPECT_EQ(plat::Mapping_Flush_Count(), flushes + 1);
    EXPECT_EQ(FlushViewOfFile(&flushes, 4), 0); // no view
    std::ifstream in(folder + "/BLOCK", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    ASSERT_EQ(bytes.size(), 128u);
    EXPECT_EQ(bytes[20], 0x36);
    // A second creation keeps the bytes; a larger one grows the file with zeros.
    void* bigger = CreateFileMappingA("BLOCK", 256);
    ASSERT_NE(bigger, nullptr);
    EXPECT_EQ(std::filesystem::file_size(folder + "/BLOCK"), 256u);
    EXPECT_EQ(b[20], 0x36);
    EXPECT_EQ(UnmapViewOfFile(a), 1);
    EXPECT_EQ(UnmapViewOfFile(a), 0);
    EXPECT_EQ(UnmapViewOfFile(b), 1);
    EXPECT_EQ(CloseHandle(m), 1);
    EXPECT_EQ(CloseHandle(again), 1);
    EXPECT_EQ(CloseHandle(bigger), 1);
    EXPECT_EQ(CloseHandle(m), 0);
    std::filesystem::remove_all(folder);
    unsetenv("TEMP");
}

TEST(WindowRegistry, AWindowIsARegisteredProcessOrTheFrameWhileTheGraphicsRun) {
    const std::string folder = testing::TempDir() + "windows2_" + std::to_string(getpid());
    std::filesystem::remove_all(folder);
    setenv("VEMO_WINDOWS", folder.c_str(), 1);
    EXPECT_EQ(QRNFrameHandle(), int(getpid()));
    EXPECT_EQ(IsWindow(0), 0);
    EXPECT_EQ(IsWindow(QRNFrameHandle()), 0); // no graphics mode
    // A child that registers its window and waits.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    if (child == 0) {
        QRNRegisterWindow("TARNOLE");
        char c = 1;
        (void)!write(ready[1], &c, 1);
        for (;;) pause();
    }
    char c = 0;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    EXPECT_EQ(IsWindow(int(child)), 1);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    EXPECT_EQ(IsWindow(int(child)), 0); // its process has ended
    close(ready[0]);
    close(ready[1]);
    std::filesystem::remove_all(folder);
    unsetenv("VEMO_WINDOWS");
}

} // namespace

namespace {

// The compare-and-exchange on a word of a mapped file: a second process sees the word it set,
// and of two takers only one wins.
TEST(FileMapping, CompareAndExchangeAcrossProcesses) {
    const std::string temp = testing::TempDir() + "cas_" + std::to_string(getpid());
    std::filesystem::create_directories(temp);
    setenv("TEMP", temp.c_str(), 1);
    void* m = CreateFileMappingA("CAS_BLOCK", 64);
    ASSERT_NE(m, nullptr);
    auto* view = static_cast<unsigned char*>(MapViewOfFile(m, 64));
    ASSERT_NE(view, nullptr);
    volatile int32_t* word = reinterpret_cast<volatile int32_t*>(view + 8);
    EXPECT_EQ(InterlockedCompareExchange(word, 1234, 0), 0);    // taken
    EXPECT_EQ(InterlockedCompareExchange(word, 99, 0), 1234);   // held: unchanged
    EXPECT_EQ(*word, 1234);
    EXPECT_EQ(InterlockedCompareExchange(word, 0, 1234), 1234); // given back
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        void* cm = OpenFileMappingA("CAS_BLOCK");
        auto* cv = cm ? static_cast<unsigned char*>(MapViewOfFile(cm, 0)) : nullptr;
        const int32_t got =
            cv ? InterlockedCompareExchange(reinterpret_cast<volatile int32_t*>(cv + 8), 77, 0) : -1;
        _exit(got == 0 ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(*word, 77); // the child's take is seen here
    EXPECT_EQ(InterlockedCompareExchange(word, 5, 0), 77);
    UnmapViewOfFile(view);
    CloseHandle(m);
    unsetenv("TEMP");
    std::filesystem::remove_all(temp);
}

} // namespace
