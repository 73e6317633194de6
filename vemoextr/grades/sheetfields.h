// Composite fields of the library's sheets placed in the dialog kit's current view area: number
// fields shown through a unit factor, with limits, labels before and after them, integer
// fields, framed, shaded and underlined labels, the check text with its tick box and list
// boxes. A state is the address of an int32: 1 editable in the kit's text colour, 0 grey
// (198, 195, 198) and not editable, -1 the text colour shaded by 40 on a (220, 220, 220)
// background and not editable (none: 1). Every composite answers the width it takes, 0 when
// nothing was added (no current view area).
// State: the last item's rectangle and state (main thread). Called by the hint box, the grade
// pickers, the free material sheets, the factor tables and the register sheets.
#pragma once

#include <cstdint>

extern "C" {

// A check text at (x + 20, y) that toggles *variable between 0 and 1, with a white tick box
// at (x, y - 10) on the sheet colour. state: 1 clickable in the kit's text colour, 0 grey,
// -1 not clickable over a (220, 220, 220) box with the text drawn a second time. Answers the
// advance (13 for an empty text); 0 without a current view area.
int Check_Text(int x, int y, const char* text, int32_t* variable, const int32_t* state);
// The last item: rectangle (left, right, top, bottom) and state.
void Sheet_Last_Item(int* left, int* right, int* top, int* bottom, int* state);
// Sets the last item (the buttons and labels of the hover tables record theirs).
void Set_Sheet_Last_Item(int left, int right, int top, int bottom, int state);

// A number field at (x + 7, y) of width characters with decimals, showing the value times the
// unit factor: the first field of a sheet level for an address multiplies the value, which the
// level's end divides back; a field added again in the same level shows what it holds. Answers
// width * 8 + 15.
int Factor_Float_Field(int x, int y, double* field, double factor, int width, int decimals,
                       const int32_t* state);
int Plain_Float_Field(int x, int y, double* field, int width, int decimals, const int32_t* state);
// The plain field in the given colour index (the kit's text colour is kept).
int Coloured_Float_Field(int x, int y, double* field, int width, int decimals, int colour,
                         const int32_t* state);
// A text, the plain field 6 pixels after it (8 in a bold font) and a text 3 pixels after the
// field; answers the total width.
int Labelled_Float_Field(int x, int y, const char* before, double* field, int width, int decimals,
                         const char* after, const int32_t* state);
// The factor field kept between minimum and maximum (display units); with a name a value beyond
// a limit at the field's decimals gives the hint "<name> darf den Wert <limit> nicht
// überschreiten" (or "unterschreiten"). The check and the clamp happen also without a view area.
int Limited_Float_Field(int x, int y, double* field, double factor, int width, int decimals,
                        double minimum, double maximum, const char* name, const int32_t* state);
// The symbol with its index text, the factor field and the unit text after it.
int Indexed_Float_Field(int x, int y, const char* symbol, const char* index, double* field,
                        double factor, int width, int decimals, const char* unit,
                        const int32_t* state);
// Integer fields edited through the kit's double copy, rounded back when the level ends.
int Int_Field(int x, int y, int32_t* field, int width, const int32_t* state);
int Limited_Int_Field(int x, int y, int32_t* field, int width, int minimum, int maximum,
                      const int32_t* state);
// Labels on a box of the kit's fill colour (bold, or plain), or underlined in the text colour.
int Framed_Bold_Label(int x, int y, const char* text, const int32_t* state);
int Shaded_Label(int x, int y, const char* text, const int32_t* state);
int Underlined_Label(int x, int y, const char* text, const int32_t* state);
// A list box at (x + 7, y) of count texts spaced stride bytes apart, in their colours (none:
// the state's colour), setting *selected; as wide as the widest text in whole columns of 8
// pixels. Answers columns * 8 + 33.
int List_Box(int x, int y, const char* texts, const int32_t* colours, int stride, int count,
             int32_t* selected, const int32_t* state);
}
