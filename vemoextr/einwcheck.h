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
void Einw_Overview_Sheet(void);

// The overview's geometry: sheet width and height on the present screen, and the column
// border B (widest name plus 50, at least 85).
void Einw_Overview_Size(int* width, int* height);
int Einw_Overview_Column(void);
