// Exchange with other programs: the clipboard. In a window it is the desktop clipboard (texts
// converted between code page 850 and UTF-8 at the edge); headless, and when the desktop
// clipboard cannot be used, one buffer of the process stands in for it.
// State: the process-wide clipboard buffer. Called by the editors of the dialog toolkit.
#pragma once

extern "C" {

// Puts the text (code page 850) on the clipboard; answers 1, or 0 for a missing text.
int QRNSetClipboardText(const char* text);
// Copies at most size - 1 bytes of the clipboard text (code page 850, line ends as the
// text that was put there has them) into
// buffer and ends it; answers the number of bytes copied, 0 for an empty clipboard, -1 for a
// missing buffer or a size below 1.
int QRNGetClipboardText(char* buffer, int size);
}
