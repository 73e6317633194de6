// Exchange with other programs: the clipboard and the window registry. The clipboard is the
// desktop clipboard in a window (texts converted between code page 850 and UTF-8 at the edge);
// headless, and when the desktop clipboard cannot be used, one buffer of the process stands in.
// The window registry tells programs which windows of the environment's tools are open: a
// program registers its window's title (code page 1252) while the window is open, as one file
// per process in the registry folder (VEMO_WINDOWS, else /tmp/vemo-windows-<uid>), holding the
// title's bytes; an entry whose process has ended counts as closed.
// State: the clipboard buffer and the process's own registry entry. Called by the editors of
// the dialog toolkit and the tool launchers.
#pragma once

extern "C" {

// Puts the text (code page 850) on the clipboard; answers 1, or 0 for a missing text.
int QRNSetClipboardText(const char* text);
// Copies at most size - 1 bytes of the clipboard text (code page 850, line ends as the
// text that was put there has them) into
// buffer and ends it; answers the number of bytes copied, 0 for an empty clipboard, -1 for a
// missing buffer or a size below 1.
int QRNGetClipboardText(char* buffer, int size);

// Registers the title (code page 1252) of this process's window; 1 on success. A second call
// replaces the title. The entry goes with QRNUnregisterWindow or the end of the process.
int QRNRegisterWindow(const char* title);
void QRNUnregisterWindow(void);
// Non-zero while a window whose title is the first length bytes of title (code page 1252) is
// registered by a running process.
int FindQRNWindow(const char* title, int length);
// Brings the window of a process started with QRNSpawnv mode 2 to the front: 1 while the
// process runs, 0 when it has ended or is unknown. mode is accepted and not used.
int ShowQRNProcessWindow(int process, int mode);
// Flushes every open output stream (before another program is started); answers 0.
int _flushall(void);
}
