// The individual point: the sheet "Individueller Punkt" with its property panel and its buttons,
// and the sheet of a point's number, name and coordinates.
// State: the remembered places of the two sheets. Called by the point pick handler and the
// model tree.
#pragma once

struct Model_Point;

// The sheet "Individueller Punkt" of the point, with its property panel and its buttons.
void Edit_Individual_Point(Model_Point* point);
// The point's properties as text lines into the view area.
void Show_Point_Properties(int area, Model_Point* point);
// The activity of a button of the individual sheet by its code for the point (1 active, -1
// inactive): moving needs a point no area boundary locks, deleting one without lines.
int Individual_Point_Button_Activity(const Model_Point* point, int code);

// Number, name and coordinates of the point in the sheet of that title; 1 confirmed, 0
// cancelled (the point as it was).
int Edit_Point_Attributes(Model_Point* point, const char* title);

