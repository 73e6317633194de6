// Clipboard of the runtime stand-in.
#include "vemowin/ipc.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "vemowin/core.h"
#include "vemowin/display.h"

namespace {

std::string clipboard; // code page 850, as the programs put it there

} // namespace

extern "C" {

int QRNSetClipboardText(const char* text) {
    if (!text) return 0;
    clipboard = text;
    plat::Display_Clipboard_Set(plat::Cp850_To_Utf8(text));
    return 1;
}

int QRNGetClipboardText(char* buffer, int size) {
    if (!buffer || size < 1) return -1;
    std::string text = clipboard;
    std::string utf8;
    if (plat::Display_Clipboard_Get(&utf8)) text = plat::Utf8_To_Cp850(utf8);
    size_t n = std::min(text.size(), size_t(size - 1));
    std::memcpy(buffer, text.data(), n);
    buffer[n] = 0;
    return int(n);
}
}
