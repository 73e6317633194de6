// The frame beam in the system drawing: the beam as a member (system line, the designed part
// between the eccentricities as a thick line, the section height as a band in the material's
// colours, bedding springs, hinges) and the small section symbol chosen as the beam symbol.
// State: the colours, looked up once for the run, and the 49 symbol pictures, made on first use.
// Called by the line drawing of the plane-frame class.
#pragma once

struct Model_Line;
struct Frame_Section;

// The beam in the colour; nothing without both end points or for a length of 0 (in metres or
// in pixels). The band follows the section-height switch of the display, springs and hinges
// the switch of supports and hinges.
void Draw_Frame_Beam_Body(int colour, Model_Line* line, const Frame_Section* section);
// The 23 x 23 symbol of the section at the middle of the beam's pixels.
void Draw_Frame_Section_Symbol(Model_Line* line, const Frame_Section* section);
// Looks black, light grey and white up as colour indices, once.
void Init_Frame_Drawing_Colours(void);

// The display switches the drawing reads: the section heights and the supports and hinges of
// the class's display sheet (classes/kwframedisp).
int Frame_Shows_Section_Heights(void);
int Frame_Shows_Supports(void);

// The symbol pictures, 3 bytes a row of 23 rows (tests): the outline and fill of a pair, or one
// of the singles.
enum {
    Frame_Pic_Pairs = 22,
    Frame_Pic_Values = 44,
    Frame_Pic_Inadmissible = 45,
    Frame_Pic_Imported = 46, // 46 .. 48
    Frame_Pic_Count = 49
};
// Pair numbers: 0 .. 3 the timber and concrete shapes, 4 .. 13 the steel shapes 0 .. 9, then
// L, U, Z about y and about z, R, and T bent about z.
enum {
    Frame_Pair_Steel = 4,
    Frame_Pair_L_Y = 14, Frame_Pair_L_Z, Frame_Pair_U_Y, Frame_Pair_U_Z, Frame_Pair_Z_Y,
    Frame_Pair_Z_Z, Frame_Pair_R, Frame_Pair_T_Z
};
const unsigned char* Frame_Symbol_Picture(int index);
