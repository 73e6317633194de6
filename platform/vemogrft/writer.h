// Page-layout calls of the list library, written into the caller's output-list stream as blocks
// of the list format (oliformat.h), and the display length of a text with markup.
// No state: every call writes one block and returns. The stream is the caller's, never opened or
// closed here. Called by the output-list writers of itools and of the programs.
#pragma once

#include <cstdio>

extern "C" {

// Each call answers 0, or -1 without a stream or on a write error. Distances are centimetres.

// "#SETYPOS": mode 1 moves by the signed distance, 3 puts the position the distance below the top
// of the text area, 4 moves to the lowest position reached on the page plus the distance.
int OLI_setYPositionCM(FILE* stream, int mode, float distance);
// "#RESERVESPACE": a page break unless the height still fits on the page.
int OLI_reserveSpaceCM(FILE* stream, float height);
// "#SETMARGINS": left and right margins, measured inward from the page's text area.
int OLI_setMarginsCM(FILE* stream, int mode, float left, float right);
// The same in characters of the list's table font (mode word without the centimetre bit).
int OLI_setMarginsChar(FILE* stream, int mode, int left, int right);
int OLI_pushMargins(FILE* stream);
int OLI_popMargins(FILE* stream);
// "#STOREYPOS" / "#RESTOREYPOS": keep the vertical position in a slot and return to it.
int OLI_storeYPosition(FILE* stream, int slot);
int OLI_restoreYPosition(FILE* stream, int slot);
// "#SETBOOKMARK": kind 16 opens an outline level named by the text, 0 adds an entry at the
// current level, 17 closes a level, 15 ends the entry just set. Line feeds in the text become
// blanks; none writes an empty text.
int OLI_setBookmark(FILE* stream, int mode, const char* text);
// "#SETFLAGS" with the flag word in hexadecimal.
int OLI_setFlags(FILE* stream, int flags);
// "#SETCONVERSION" with 0 or 1.
int OLI_setConvertionFlags(FILE* stream, int on);
// "#SETPAGEHEADER": the running header of the page and the pages after it (line feeds become
// blanks; none clears it).
int OLI_setPageHeaderString(FILE* stream, const char* text);
// "#SETBOOKMARKINT": an integer setting of the list's bookmarks, for the print management.
int OLI_setBookmarkInt(FILE* stream, int code, int value);
// "#RESETMAXMARGIN": forgets the widest margin reached.
int OLI_resetMaxMargin(FILE* stream);

// Characters a text shows: every markup code (0xCE and its code byte) is left out, a brace command
// (0xCE '{' up to '}' or the line end) wholly. A null text has length 0.
int MT_String_Length(const char* text);
// The text without its markup (as MT_String_Length counts it) into out, at most size - 1
// characters and the zero; answers the characters written.
int Remove_OLI_Escapes(const char* text, char* out, int size);
}
