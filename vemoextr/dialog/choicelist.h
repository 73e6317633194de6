// Choice-list pop-ups of the view areas: the text choice list and the image choice list open
// below or above their field, confine the mouse, follow the mouse and the arrow keys with a
// highlight, scroll with the wheel and their own scroll bar, and write the chosen index.
// State: the colours, looked up once per list kind; a list lives only during one call.
// Called by the view-area event loop.
#pragma once

struct ViewAreaItem;

// The state of an open list, kept for its lifetime only.
struct ChoiceList {
    int left, top, right, bottom;
    int row;     // row height
    int visible; // rows shown
    int count;
    int index, first;
    int thumb_len, thumb_pos; // thumb_len 0: no scroll bar
    double step;
    int x; // text lists: where the entry texts start
    bool highlight;
    const ViewAreaItem* item;
};

// (x, y): the screen point of the field's text. Answers 1 when ended with Enter (the index
// variable then holds the highlighted entry), else 0; a mouse choice writes the index too.
int Run_Text_List(int x, int y, ViewAreaItem* item);
// area_top, area_bottom: the view area's screen top and bottom; (x, y) the field box's corner.
int Run_Image_List(int area_top, int area_bottom, int x, int y, ViewAreaItem* item);
void Draw_Text_List(const ChoiceList* list);
void Draw_Image_List(const ChoiceList* list);

// Placement alone (tests and the lists): fills the rectangle, the rows and the scroll state.
void Place_Text_List(ChoiceList* list, int x, int y, const ViewAreaItem* item);
void Place_Image_List(ChoiceList* list, int area_top, int area_bottom, int x, int y,
                      const ViewAreaItem* item);
