// Pieces of the display property sheets built from the platform's sheet controls: labels,
// switches (toggle buttons with their text), number fields edited in place, a horizontal
// slider over a value range, the two small scale buttons, the sheet's remembered place and the
// two-line message box. Called by the deformation and line-diagram sheets.
#pragma once

// A label at (x, y) (its baseline), code page 850.
void Sheet_Label(int x, int y, const char* text);
// A switch: a toggle button at (x, y) answering action, in the given state.
int Sheet_Switch(int x, int y, int action, bool on);
bool Sheet_Switch_On(int handle);
// A number field at (x, y) of width characters: drawn with the format; Sheet_Edit_Field
// edits the value in place and draws it again.
struct SheetField {
    int x, y, width;
    const char* format;
    double value;
    int area;  // escape area that answers the field's action
    bool active = true;
    // Single steps: two arrows right of the field (up above down) that step the value within
    // lo .. hi; their escape area answers the field's action too.
    bool steps = false;
    double lo = 0, step = 0, hi = 0;
    int steps_area = 0;
    int action = 0;
};
void Sheet_Field_Init(SheetField& f, int x, int y, int width, const char* format, double value,
                      int action);
void Sheet_Field_Draw(const SheetField& f, bool active);
// Edits the field after its action: a press on its arrows steps the value (a value outside
// lo .. hi is first brought inside; the result stays inside), anything else opens the editor.
void Sheet_Edit_Field(SheetField& f);
// Gives the field its arrows (call after Sheet_Field_Init, while the sheet is defined).
void Sheet_Field_Steps(SheetField& f, double lo, double step, double hi);
// Activity of a field: an inactive one is drawn grey and does not answer.
void Sheet_Field_Activity(SheetField& f, bool active);
// A new value, drawn with the field's activity.
void Sheet_Field_Show(SheetField& f, double value);
// A string list at (x, y) of width characters and lines rows with the n entries (texts that
// live while the sheet is shown), the chosen entry in *selected; answers its handle.
int Sheet_List(int x, int y, int width, int lines, const char* const* entries, int n,
               int* selected);
// A choice list shown as one box with the chosen entry (none for a selection outside the
// entries); a click opens the entries in a list below the box, and a click on one chooses it.
struct SheetChoice {
    int x, y, width;
    const char* const* entries;
    int n;
    int selected;
    int area;          // escape area that answers the choice's action
    int activity = 1;  // 1 active, -1 grey, 0 hidden
};
void Sheet_Choice_Init(SheetChoice& c, int x, int y, int width, const char* const* entries, int n,
                       int selected, int action);
void Sheet_Choice_Draw(const SheetChoice& c);
void Sheet_Choice_Activity(SheetChoice& c, int activity);
// The entries below the box: true when one was chosen (then in selected and drawn).
bool Sheet_Choice_Pick(SheetChoice& c);
// Activity of a switch or a list: 1 active, -1 inactive.
void Sheet_Activity(int handle, bool active);
// A slider over lo .. hi between x0 and x1 (rows y0 .. y1): a press sets the value at the
// mouse position and drags the knob while the button is held (lo at x0, hi at x1).
struct SheetSlider {
    int x0, y0, x1, y1;
    double lo, hi, value;
    int area;
};
void Sheet_Slider_Init(SheetSlider& s, int x0, int y0, int x1, int y1, double lo, double hi,
                       double value, int action);
void Sheet_Slider_Draw(const SheetSlider& s);
void Sheet_Slider_From_Mouse(SheetSlider& s);
// The small picture buttons "up" (times 1.5) and "down" (times 0.75).
int Sheet_Up_Button(int x, int y, int action);
int Sheet_Down_Button(int x, int y, int action);
// The sheet's rectangle for a centre (first opening: the middle of the screen), moved onto the
// screen; the centre follows.
void Sheet_Place(int& cx, int& cy, int halfLeft, int halfRight, int halfUp, int halfDown,
                 int& left, int& top, int& right, int& bottom);
// The place of a sheet: its centre for the run (-1 before the first opening) with the half
// sizes about it, the rectangle of the present opening and the user's displacement of it.
struct SheetPlace {
    int cx, cy;
    int halfLeft, halfRight, halfUp, halfDown;
    int left = 0, top = 0, right = 0, bottom = 0;
    int dx = 0, dy = 0;
};
// The rectangle for the centre, moved onto the screen (call before defining the sheet).
void Sheet_Place_Open(SheetPlace& p);
// After the sheet is defined: the displacement follows the user's moves.
void Sheet_Place_Track(SheetPlace& p);
// The centre follows the displacement; the sheet is undefined.
void Sheet_Place_Close(SheetPlace& p);
// A message box of two lines, confirmed by OK.
void Sheet_Message(const char* line1, const char* line2);
