// The clipboard: headless, one buffer of the process.
#include <gtest/gtest.h>

#include <unistd.h>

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
