// Drawing texts and labels of the output-list drawings: texts at a point with a chosen
// alignment, texts turned by the current text angle, and labels (a text centred in a blank
// framed box); list records into the graphic stream, text commands into the plot stream.
// State: none of its own (the drawing state). Called by the drawings.
#pragma once

void Plot_Text_At(double x, double y, const char* text);
void Plot_Text_Box(double x, double y, const char* text);
// Vertical code 0 bottom, 4 middle, 2 top; horizontal code 3 left, 4 centre, 1 right.
// Formatted texts are cut at 255 characters.
void Plot_Text_Box_Format(double x, double y, int vertical, int horizontal, const char* format,
                          ...) __attribute__((format(printf, 5, 6)));
void Plot_Text_Format(double x, double y, int vertical, int horizontal, const char* format, ...)
    __attribute__((format(printf, 5, 6)));

void Plot_Text_Left(double x, double y, const char* text);
void Plot_Text_Right(double x, double y, const char* text);
void Plot_Text_Centred(double x, double y, const char* text);
void Plot_Text_Vertical(double x, double y, const char* text);
void Plot_Text_Top(double x, double y, const char* text);
void Plot_Text_Bottom(double x, double y, const char* text);

void Plot_Label_Box(const char* text, double x, double y, double height, double scale);
void Plot_Label(double x, double y, double height, double scale, const char* text);
void Plot_Label_Format(double x, double y, double height, double scale, const char* format, ...)
    __attribute__((format(printf, 5, 6)));
void Plot_Label_Size(double x, double y, double height, const char* text);
void Plot_Label_Number(double x, double y, double height, int n);
