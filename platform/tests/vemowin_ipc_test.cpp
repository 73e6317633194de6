// The clipboard: headless, one buffer of the process.
#include <gtest/gtest.h>

#include <string>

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
