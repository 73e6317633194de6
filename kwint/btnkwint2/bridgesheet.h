// The sheets of the global bridge design options: "GLOBALE EINSTELLUNGEN" with the bridge type
// and the buttons of the sub-sheets, "Lastfaktoren" (reduction factors), "BAUSTOFFE" (material
// factors), the actions sheet with "STREUUNG DER VORSPANNUNG", and the combination-factor
// sheets with their track and temperature sheets; the page's bitmap buttons and headings; the
// marking of changed values.
// State: the centre of each sheet on the screen for the run (the screen's centre at its first
// opening). The sub-sheets store into the record of the bridge options on their own OK.
// Called by the global-options window of bridge components.
#pragma once

// The state of the global page while the sheet runs.
struct Bridge_Page_State {
    int choice;  // 1 road, 2 pedestrian and cycle, 3 railway bridge
    int clicked; // the bitmap button clicked last, 0 for none
};

// The bitmap buttons of the global page.
enum {
    Bridge_Button_Load_Factors = 1,
    Bridge_Button_Materials,
    Bridge_Button_Actions,
    Bridge_Button_Combination,
    Bridge_Button_Annex
};

// "GLOBALE EINSTELLUNGEN": 1 after OK (the page's bridge type then becomes the record's), 0
// after Break (the bridge type as it was). Either way the library gets the record.
int Edit_Bridge_Global_Options(void);
// Clears the view area and draws the page from the state and the active national annex.
void Draw_Bridge_Global_Page(int area, Bridge_Page_State* state);
// "Lastfaktoren" on copies of the first two factors (the third is accepted, not shown); OK
// stores them and answers 1, Break answers 0.
int Edit_Bridge_Load_Factors(double* settlement, double* temperature, double* other);
// One button of a page: its picture ("Button300.bmp", inactive "Button300i.bmp") over the
// width, the text centred; an active button's click makes `button` the clicked one.
void Draw_Bitmap_Button(int area, int x, int y, int width, const char* text, int font, int colour,
                        int active, int button, int* clicked);
// A formatted heading (at most 255 characters) underlined 5 pixels below its line: underline 0
// none, 1 single, 2 double.
void Draw_Heading(int area, int x, int y, int font, int colour, int underline, const char* format,
                  ...) __attribute__((format(printf, 7, 8)));
// The pixel width of the text in the font, plus 3.
int Heading_Text_Width(const char* text, int font);

// "BAUSTOFFE": gamma c and gamma s; values of 0 or less are refused. 1 after OK, 0 after Break.
int Edit_Bridge_Materials(void);
// The actions sheet of bridge type 0, 1 or 2. 1 after OK, 0 after Break.
int Edit_Bridge_Actions(int type);
// "STREUUNG DER VORSPANNUNG", stored on its own OK. 1 after OK, 0 after Break.
int Edit_Prestress_Scatter(void);
// The field light green when the value differs from its default by 0.00001 or more, else in
// the normal field colour; then active.
void Mark_Changed_Value(int field, double value, double default_value);

// The combination factors of bridge type t. 1 after OK, 0 after Break.
int Edit_Bridge_Psi_Factors(int type);
// The psi0 of temperature of type t for the ultimate and the serviceability checks, stored
// into the two values on OK. 1 after OK, 0 after Break.
int Edit_Psi0_Temperature(int type, double* ultimate, double* serviceability);
// The psi1 of LM 71 for one, two, three or more loaded tracks, copied into the three values on
// OK. 1 after OK, 0 after Break.
int Edit_Psi1_Tracks(double* tracks);
