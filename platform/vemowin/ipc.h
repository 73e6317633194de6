// Exchange with other programs: the clipboard, the window registry and named file mappings. The clipboard is the
// desktop clipboard in a window (texts converted between code page 850 and UTF-8 at the edge);
// headless, and when the desktop clipboard cannot be used, one buffer of the process stands in.
// The window registry tells programs which windows of the environment's tools are open: a
// program registers its window's title (code page 1252) while the window is open, as one file
// per process in the registry folder (VEMO_WINDOWS, else /tmp/vemo-windows-<uid>), holding the
// title's bytes; an entry whose process has ended counts as closed.
// A window handle is the number of the process that registered the window; a program's own frame
// is its process number (QRNFrameHandle).
// Named file mappings: a mapping is the file of its name in the TEMP folder (the current
// directory without TEMP); a view maps that file shared, so that every process that maps the
// same name sees the same bytes. What the callers keep in a block they write field by field,
// little-endian; FlushViewOfFile writes the view's bytes through to the file.
// State: the clipboard buffer, the process's own registry entry and the open mappings with
// their views. Called by the editors of the dialog toolkit, the tool launchers and the input
// module's palette and job blocks.
#pragma once

#include <cstdint>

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

// The window handle of this program's frame.
int QRNFrameHandle(void);
// 1 when the handle names an open window: this program's frame while the graphics mode is on,
// or a window registered by a running process; else 0.
int IsWindow(int window);

// Opens the mapping of the name, creating it with size zero bytes when it does not exist (an
// existing one smaller than size is grown with zero bytes); null when the file cannot be made.
void* CreateFileMappingA(const char* name, uint32_t size);
// Opens an existing mapping; null when there is none.
void* OpenFileMappingA(const char* name);
// Maps bytes of the mapping (0: all of it) from its start; null when it cannot be mapped.
void* MapViewOfFile(void* mapping, uint32_t bytes);
// Writes bytes of the view (0: the whole view) through to the file; 1 on success.
int FlushViewOfFile(const void* view, uint32_t bytes);
int UnmapViewOfFile(const void* view);
// Closes the mapping (its views stay usable until unmapped); 1 on success.
int CloseHandle(void* mapping);
// Atomically replaces the 32-bit word by exchange when it holds comparand; answers the value it
// held before. The word may lie in a view shared with other processes (a mapped file), where the
// processor's compare-and-exchange is atomic across them too. The word must be 4-byte aligned.
int32_t InterlockedCompareExchange(volatile int32_t* destination, int32_t exchange,
                                   int32_t comparand);
}

namespace plat {
// Number of successful FlushViewOfFile calls since the start (tests).
int Mapping_Flush_Count();
} // namespace plat
