// Hint collector and message boxes: every hint, warning and error text of the libraries goes
// through one process-wide collector whose mode decides whether it is shown at once, printed,
// collected into one of ten categories, dropped or drawn as a line of the hint box; categories
// are shown as a message box, a yes/no question, a scrollable hint box (optionally with a check
// box) or on the console. Texts are code page 850 and may begin with style codes (^b bold, ^p
// the font bit 4096, ^2 half line step) that only the hint box applies.
// State: the collector (main thread only). Called by the libraries and the interactive code.
#pragma once

#include <cstdint>

#define HINT_CATEGORIES 10
#define HINT_TEXT_SLOT 500

struct Sheet_Def;
struct Register_Def;

extern "C" {

void Enable_Hints(void);
void Disable_Hints(void);
// 1 while the collector is enabled.
int Hints_Enabled(void);
void Set_Hint_Console(const void* pointer);
void Set_Hint_Mode(int mode);
int Hint_Mode(void);

void Collect_Hint(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Collect_Hint_As(int mode, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Collect_Hint_Listed(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Error_Box(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Warning_Box(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Hint_Box_Current(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Error_Box_As(int mode, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Warning_Box_As(int mode, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Hint_Box(int mode, const char* format, ...) __attribute__((format(printf, 2, 3)));

int Open_Hint_Category(void);
void Close_Hint_Category(int category);
int Select_Hint_Category(int category);
int Set_Hint_Category_Title(int category, const char* text);
int Hint_Category_Count(int category);
int Current_Hint_Count(void);
// The current category, -1 when it is free.
int Current_Hint_Category(void);
void Set_Hint_Category_Symbol(int category, int symbol);
void Set_Hint_Box_Colour(int colour);
// The category's capacity in text slots and its text k as stored (tests, the list writer);
// none when k is not held.
int Hint_Category_Capacity(int category);
const char* Hint_Category_Text(int category, int k);
const char* Hint_Category_Title(int category);

int Show_Hints(int category, int kind);
int Show_Current_Hints(int kind);
int Show_Hints_Once(void);
int Show_Hints_With_Option(const char* text);
int Ask_Hints_Default_Yes(void);
int Ask_Hints_Default_No(void);

void Draw_Markup_Text(int x, int y, const char* text);

// The records of the last hint box shown (tests).
const Sheet_Def* Hint_Box_Sheet(void);
const Register_Def* Hint_Box_Register(void);
}
