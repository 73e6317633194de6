// The actions editor's consistency check and load-case overview: five checks that write their
// findings as warnings, messages, status lines and hints into a view area and count what they
// found, the check sheet and the overview sheet, and the warning on the load-case limit.
// State: the remembered centres of the two sheets. Called by the editor's main sheet.
#pragma once

// Each check writes into view area n from *y on, advances *y and answers the number of
// problems (0 with its status line when it found none).
int Einw_Check_Numbering(int n, int* y);
int Einw_Check_Einwirkungen(int n, int* y);
int Einw_Check_Lastfaelle(int n, int* y);
int Einw_Check_Groups(int n, int* y);
int Einw_Check_Imperfektionen(int n, int* y);
// The five checks into area n (after bringing the has-loads flags up to date), then the
// limit warning; the total.
int Einw_Check_Into(int n, int* y);
// "Warnung" when the load cases exceed the limit (none while the limit is negative).
void Einw_Check_Limit(void);
void Einw_Check_Sheet(void);

// Lines of a check into view area n at *y, advancing *y (area -1: only counted, nothing
// drawn): a normal message, a bold warning, a pale hint of two or three lines, a green status.
void Check_Message(int n, int* y, const char* text);
void Check_Warning(int n, int* y, const char* text);
void Check_Hint(int n, int* y, const char* first, const char* second, const char* third = nullptr);
void Check_Status(int n, int* y, const char* what);
// A bold warning with a pale hint line below it (one finding of two lines).
void Check_Warning_With_Hint(int n, int* y, const char* warning, const char* hint);
// The check sheet "Überpüfung des aktuellen Zustandes" of the given width with its legend, the
// checks from 105 and the closing line when they found nothing (one centre for both editors).
void Check_Sheet_Run(int width, int (*checks)(int area, int* y));
void Einw_Overview_Sheet(void);

// The overview's geometry: sheet width and height on the present screen, and the column
// border B (widest name plus 50, at least 85).
void Einw_Overview_Size(int* width, int* height);
int Einw_Overview_Column(void);
