// Life of a view area on its property sheet: taking a slot into use with the sheet's
// scrollable area, sliders and draw callback, reserving, closing and clearing, handing content
// size and scroll position to the sheet, reshaping and scrolling. Owns the four sheet
// short-key settings of the user, read by the first Init_View_Area of the run.
// Called by the dialogs and by the view-area event loop.
#pragma once

// The short keys: which 0 break (Esc), 1 ok (Enter), 2 help (F1), 3 jump; non-zero: on.
int View_Area_Short_Key(int which);
// Forgets the short-key settings so that the next Init_View_Area reads them again (tests).
void View_Area_Forget_Short_Keys(void);

int Init_View_Area(int left, int top, int right, int bottom, int hslider, int vslider);
int Reserve_View_Area(void);
void Create_Reserved_View_Area(int n, int left, int top, int right, int bottom, int hslider,
                               int vslider);
void Close_View_Area(int n);
void Close_All_View_Areas(void);
void Clear_View_Area(int n);

void Activate_View_Area(int n);
void Reshape_View_Area(int n, int left, int top, int right, int bottom);
void Set_View_Area_Scroll(int n, double fx, double fy);
void Get_View_Area_Scroll(int n, double* fx, double* fy);
void Scroll_View_Area_By(int n, int* dx, int* dy);
void Scroll_View_Area_To(int n, int left, int top, int right, int bottom);
void Inquire_View_Area(int n, int* x, int* y);
// The screen point of the area's content origin (its corner less the scroll position, with the
// sheet's displacement); 0 when the area is not in use.
int View_Area_Content_Origin(int n, int* x, int* y);
void Update_View_Area_Scroll(int n);
void Get_View_Area_Origin(int n, int* x, int* y);
void Get_View_Area_Size(int n, int* width, int* height);
void Get_View_Area_Content_Size(int n, int* width, int* height);
