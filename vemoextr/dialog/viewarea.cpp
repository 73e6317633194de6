// View-area slots and items: the slot table, the adders with the content growth, the
// refiners of the last item and the freeing of items.
#include "vemoextr/dialog/viewarea.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "vemoextr/dialog/textinput.h"
#include "vemowin/ui.h"
#include "vemowin/gfx.h"

namespace {

ViewAreaSlot slots[VIEW_AREA_COUNT];
bool table_ready = false;
int default_colour = -1;

void Ready() {
    if (table_ready) return;
    table_ready = true;
    for (auto& s : slots) {
        s = ViewAreaSlot{};
        s.handle = -1;
    }
}

char* Copy(const char* text) {
    return text ? strdup(text) : nullptr;
}

// Frees one item as its kind owns its parts.
void Free_Item(ViewAreaItem* it) {
    switch (it->kind) {
    case 1: case 3: case 6: case 7: case 8: case 9: case 12: case 17:
        std::free(it->text);
        break;
    case 10: // the format and the inactive text
    case 18: // the file name and the hint
        std::free(it->text);
        std::free(it->text2);
        break;
    case 15:
        std::free(it->text2);
        break;
    case 19:
        if (auto* ed = static_cast<TextFieldEditor*>(it->ptr2)) {
            std::free(ed->lines);
            std::free(ed);
        }
        break;
    default:
        break;
    }
    std::free(it);
}

// The +10 rule: when c + 9 reaches the size, the size becomes c + 10. Answers whether it grew.
bool Grow(int32_t& size, int c) {
    if (c + 9 >= size) {
        size = c + 10;
        return true;
    }
    return false;
}

void Grow_Width(ViewAreaSlot* s, int w) {
    s->content_w = std::max(s->content_w, w);
}

int Row_Result(bool raised, int y) {
    return raised ? y + 10 : y + 9;
}

// Kinds 2, 3, 4, 5, 14: the +10 rule on x1, then x2; on y1, then y2. Answers whether y2 raised
// the height.
bool Grow_Box(ViewAreaSlot* s, const ViewAreaItem* it) {
    Grow(s->content_w, it->x1);
    Grow(s->content_w, it->x2);
    Grow(s->content_h, it->y1);
    return Grow(s->content_h, it->y2);
}

ViewAreaItem* Last_Of_Kind(int n, int kind) {
    ViewAreaSlot* s = View_Area_Used(n);
    if (!s || !s->last || s->last->kind != kind) return nullptr;
    return s->last;
}

} // namespace

ViewAreaSlot* View_Area_Slot(int n) {
    Ready();
    if (n < 0 || n >= VIEW_AREA_COUNT) return nullptr;
    return &slots[n];
}

ViewAreaSlot* View_Area_Used(int n) {
    ViewAreaSlot* s = View_Area_Slot(n);
    return s && s->handle >= 0 ? s : nullptr;
}

int View_Area_Default_Colour(void) {
    if (default_colour == -1) default_colour = Nearest_Color_Index(255, 251, 240);
    return default_colour;
}

void Free_View_Area_Items(int n) {
    ViewAreaSlot* s = View_Area_Used(n);
    if (!s) return;
    for (ViewAreaItem* it = s->first; it;) {
        ViewAreaItem* next = it->next;
        Free_Item(it);
        it = next;
    }
    s->first = s->last = nullptr;
    s->content_w = s->content_h = 0;
}

void Set_View_Area_Colour(int n, int colour) {
    if (ViewAreaSlot* s = View_Area_Used(n)) s->background = colour;
}

int Get_View_Area_Colour(int n) {
    ViewAreaSlot* s = View_Area_Used(n);
    return s ? s->background : -1;
}

void Set_View_Area_Frameflag(int n, int flag) {
    ViewAreaSlot* s = View_Area_Used(n);
    if (!s) return;
    s->frame = flag;
    Set_Scrollable_Area_PS_Frameflag(s->handle, flag);
}

void Set_View_Area_Activity(int n, int activity) {
    ViewAreaSlot* s = View_Area_Used(n);
    if (!s || s->activity == activity) return;
    s->activity = activity;
    if (s->vslider) Change_Activity_PS(s->vslider, activity);
    if (s->hslider) Change_Activity_PS(s->hslider, activity);
    Change_Activity_PS(s->handle, activity);
}

void Set_View_Area_Key_Events(int n, int flag) {
    if (ViewAreaSlot* s = View_Area_Used(n)) s->key_events = flag;
}

void Set_View_Area_Right_Button(int n, int flag) {
    if (ViewAreaSlot* s = View_Area_Used(n)) s->right_button = flag;
}

void Set_View_Area_Stop_Flag(int n, int* stop) {
    if (ViewAreaSlot* s = View_Area_Used(n)) s->stop = stop;
}

void Set_View_Area_Hover_Rect(int n, int left, int top, int right, int bottom) {
    ViewAreaSlot* s = View_Area_Used(n);
    if (!s) return;
    s->hover = 1;
    s->hover_left = left, s->hover_top = top, s->hover_right = right, s->hover_bottom = bottom;
}

void Set_View_Area_Break_Key(int n, int value, int* target) {
    if (ViewAreaSlot* s = View_Area_Used(n)) s->break_value = value, s->break_target = target;
}

void Set_View_Area_Ok_Key(int n, int value, int* target) {
    if (ViewAreaSlot* s = View_Area_Used(n)) s->ok_value = value, s->ok_target = target;
}

void Set_View_Area_Help_Key(int n, int value, int* target) {
    if (ViewAreaSlot* s = View_Area_Used(n)) s->help_value = value, s->help_target = target;
}

ViewAreaItem* New_View_Area_Item(ViewAreaSlot* slot) {
    auto* it = static_cast<ViewAreaItem*>(std::calloc(1, sizeof(ViewAreaItem)));
    if (!it) return nullptr;
    if (slot->last)
        slot->last->next = it;
    else
        slot->first = it;
    slot->last = it;
    return it;
}

const char* View_Float_Text(const ViewAreaItem* item, char* buffer, int size) {
    if (size < 1) return buffer;
    buffer[0] = 0;
    if (item && item->text && item->value) std::snprintf(buffer, size_t(size), item->text, *item->value);
    return buffer;
}

// Every adder starts here: a new item at the end of the area's list, or none with the
// adder's answer in bad: 0 for an area number outside 0..19, -1 for a free slot.
static ViewAreaItem* Start(int n, ViewAreaSlot*& s, int& bad) {
    bad = n < 0 || n >= VIEW_AREA_COUNT ? 0 : -1;
    s = View_Area_Used(n);
    return s ? New_View_Area_Item(s) : nullptr;
}

int Add_Text_to_View_Area(int n, int x, int y, const char* text, int flags, int colour,
                          int alignment) {
    ViewAreaSlot* s;
    int bad;
    ViewAreaItem* it = Start(n, s, bad);
    if (!it) return bad;
    it->kind = 1;
    it->colour = colour;
    it->font = flags & ~(0x10000 | 0x20000 | 0x40000);
    it->x2 = flags & 0x20000 ? 2 : flags & 0x40000 ? 3 : flags & 0x10000 ? 1 : 0;
    it->text = Copy(text);
    int w = Text_Pixel_Width_in_Font(text, it->font);
    it->x1 = alignment == 1 ? x - w : x;
    it->y1 = y;
    Grow_Width(s, it->x1 + w + 10);
    return Row_Result(Grow(s->content_h, y), y);
}

void Add_Rotated_Text_to_View_Area(int n, int x, int y, const char* text, int flags, int colour,
                                   int angle) {
    ViewAreaSlot* s;
    int bad;
    ViewAreaItem* it = Start(n, s, bad);
    if (!it) return;
    it->kind = 6;
    it->colour = colour;
    it->font = flags & ~0x10000;
    it->x2 = flags & 0x10000 ? 1 : 0;
    it->y2 = angle == 90 ? 256 : angle == 180 ? 512 : angle == 270 ? 1024 : 0;
    it->text = Copy(text);
    it->x1 = x, it->y1 = y;
    int w = Text_Pixel_Width_in_Font(text, it->font);
    int a = 10, b = 10;
    if (it->y2 == 0) a = w + 10;
    if (it->y2 == 1024) b = w + 10;
    Grow_Width(s, x + a);
    s->content_h = std::max(s->content_h, y + b);
}

int Add_Line_to_View_Area(int n, int x1, int y1, int x2, int y2, int colour) {
    ViewAreaSlot* s;
    int bad;
    ViewAreaItem* it = Start(n, s, bad);
    if (!it) return bad;
    it->kind = 2;
    it->colour = colour;
    it->x1 = x1, it->y1 = y1, it->x2 = x2, it->y2 = y2;
    return Row_Result(Grow_Box(s, it), y2);
}

int Add_Bitmap_to_View_Area(int n, const char* file, int x1, int y1, int x2, int y2,
                            int transparent) {
    ViewAreaSlot* s;
    int bad;
    ViewAreaItem* it = Start(n, s, bad);
    if (!it) return bad;
    it->kind = 3;
    it->colour = transparent;
    it->text = Copy(file);
    it->x1 = x1, it->y1 = y1, it->x2 = x2, it->y2 = y2;
    return Row_Result(Grow_Box(s, it), y2);
}

int Add_Drawn_Item_to_View_Area(int n, int x1, int y1, int x2, int y2, void* data,
                                ViewItemDrawFct draw) {
    ViewAreaSlot* s;
    int bad;
    ViewAreaItem* it = Start(n, s, bad);
    if (!it) return bad;
    it->kind = 4;
    it->x1 = x1, it->y1 = y1, it->x2 = x2, it->y2 = y2;
    it->draw = draw;
    it->ptr1 = data;
    return Row_Result(Grow_Box(s, it), y2);
}

int Add_Image_to_View_Area(int n, int x, int y, const MaskImage* image, int colour) {
    ViewAreaSlot* s;
    int bad;
    ViewAreaItem* it = Start(n, s, bad);
    if (!it) return bad;
    it->kind = 5;
    it->colour = colour;
    it->ptr1 = const_cast<MaskImage*>(image);
    int w = image ? image->width : 0, h = image ? image->height : 0;
    it->x1 = x, it->y1 = y, it->x2 = x + w - 1, it->y2 = y + h - 1;
    Grow_Box(s, it);
    return y + h + 8;
}

static void Choice_Text(ViewAreaSlot* s, ViewAreaItem* it, int kind, int x, int y,
                        const char* text, int flags, int colour, int* target, int* active) {
    it->kind = kind;
    it->colour = colour;
    it->font = flags & ~0x10000;
    it->x2 = flags & 0x10000 ? 1 : 0;
    it->text = Copy(text);
    it->x1 = x, it->y1 = y;
    it->target = target;
    it->active = active;
    Grow_Width(s, x + Text_Pixel_Width_in_Font(text, it->font) + 10);
    Grow(s->content_h, y);
}

void Add_Logical_Text_to_View_Area(int n, int x, int y, const char* text, int flags, int colour,
                                   int* target, int* active) {
    ViewAreaSlot* s;
    int bad;
    ViewAreaItem* it = Start(n, s, bad);
    if (!it) return;
    Choice_Text(s, it, 7, x, y, text, flags, colour, target, active);
}

void Add_Alternativ_Text_to_View_Area(int n, int x, int y, const char* text, int flags,
                                      int colour, int value, int* target, int* active) {
    ViewAreaSlot* s;
    int bad;
    ViewAreaItem* it = Start(n, s, bad);
    if (!it) return;
    Choice_Text(s, it, 8, x, y, text, flags, colour, target, active);
    it->number = value;
}

int Add_Selectable_Text_to_View_Area(int n, int x, int y, const char* text, int flags,
                                     int colour, int alignment, int highlight, int value,
                                     int* target) {
    ViewAreaSlot* s;
    int bad;
    ViewAreaItem* it = Start(n, s, bad);
    if (!it) return bad;
    it->kind = 9;
    it->colour = colour;
    it->font = flags & ~0x10000;
    it->x2 = flags & 0x10000 ? 1 : 0;
    it->extra = highlight;
    it->text = Copy(text);
    it->ptr2 = reinterpret_cast<void*>(intptr_t(value));
    it->ptr3 = target;
    int w = Text_Pixel_Width_in_Font(text, it->font);
    it->x1 = alignment == 1 ? x - w : x;
    it->y1 = y;
    Grow_Width(s, it->x1 + w + 10);
    return Row_Result(Grow(s->content_h, y), y);
}

int Add_Float_to_View_Area(int n, int x, int y, double* value, const char* format, int flags,
                           int colour, int* active) {
    ViewAreaSlot* s;
    int bad;
    ViewAreaItem* it = Start(n, s, bad);
    if (!it) return bad;
    it->kind = 10;
    it->colour = colour;
    it->font = flags & ~(0x10000 | 0x1000);
    it->x2 = flags & 0x10000 ? 1 : 0;
    it->text = Copy(format);
    it->value = value;
    it->active = active;
    char zero[128] = "";
    if (format) std::snprintf(zero, sizeof zero, format, 0.0);
    it->number = int(std::strlen(zero));
    it->x1 = x, it->y1 = y;
    char shown[128];
    Grow_Width(s, x + Text_Pixel_Width_in_Font(View_Float_Text(it, shown, sizeof shown), it->font) + 10);
    return Row_Result(Grow(s->content_h, y), y);
}

int Add_Rectangle_to_View_Area(int n, int x1, int y1, int x2, int y2, int colour) {
    ViewAreaSlot* s;
    int bad;
    ViewAreaItem* it = Start(n, s, bad);
    if (!it) return bad;
    it->kind = 11;
    it->colour = colour;
    it->x1 = x1, it->y1 = y1, it->x2 = x2, it->y2 = y2;
    s->content_w = std::max({s->content_w, x1, x2});
    s->content_h = std::max({s->content_h, y1, y2});
    return y2;
}

int Add_Click_Area_to_View_Area(int n, int x1, int y1, int x2, int y2, int value, int* target) {
    ViewAreaSlot* s;
    int bad;
    ViewAreaItem* it = Start(n, s, bad);
    if (!it) return bad;
    it->kind = 12;
    it->x1 = x1, it->y1 = y1, it->x2 = x2, it->y2 = y2;
    it->ptr2 = reinterpret_cast<void*>(intptr_t(value));
    it->ptr3 = target;
    Grow(s->content_w, x2);
    return Row_Result(Grow(s->content_h, y1), y1);
}

void Add_Marker_to_View_Area(int n, int number) {
    ViewAreaSlot* s;
    int bad;
    ViewAreaItem* it = Start(n, s, bad);
    if (!it) return;
    (void)s;
    it->kind = 13;
    it->number = number;
}

void Add_Tree_Image_to_View_Area(int n, const void* image, int x1, int y1, int x2, int y2,
                                 int colour) {
    ViewAreaSlot* s;
    int bad;
    ViewAreaItem* it = Start(n, s, bad);
    if (!it) return;
    it->kind = 14;
    it->colour = colour;
    it->ptr2 = const_cast<void*>(image);
    it->x1 = x1, it->y1 = y1, it->x2 = x2, it->y2 = y2;
    Grow_Box(s, it);
}

void Add_Edit_Text_to_View_Area(int n, int x, int y, char* buffer, int flags, int colour,
                                int* active) {
    ViewAreaSlot* s;
    int bad;
    ViewAreaItem* it = Start(n, s, bad);
    if (!it) return;
    it->kind = 15;
    it->colour = colour;
    it->font = flags & ~(0x10000 | 0x1000);
    it->x2 = flags & 0x10000 ? 1 : 0;
    it->text = buffer;
    it->active = active;
    // The editing copy holds 512 bytes: a longer text is cut to 511 characters.
    int len = buffer ? int(std::strlen(buffer)) : 0;
    if (len > 511) buffer[len = 511] = 0;
    it->number = len;
    it->y2 = len;
    it->x1 = x, it->y1 = y;
    Grow_Width(s, x + Text_Pixel_Width_in_Font(buffer, it->font) + 10);
    Grow(s->content_h, y);
}

void Add_Text_List_to_View_Area(int n, int x, int y, const TextListEntry* entries, int flags,
                                int width_chars, int count, int* index, int* active) {
    ViewAreaSlot* s;
    int bad;
    ViewAreaItem* it = Start(n, s, bad);
    if (!it) return;
    it->kind = 16;
    it->font = flags & ~0x10000;
    it->x2 = flags & 0x10000 ? 1 : 0;
    it->colour = width_chars;
    Pop_RFont(0);
    it->number = width_chars * (RFONT_SPACE + RFONT_WIDTH);
    Push_RFont();
    it->extra = count;
    it->target = index;
    it->active = active;
    it->ptr3 = const_cast<TextListEntry*>(entries);
    if (index && (*index < 0 || *index >= count)) *index = 0;
    it->x1 = x, it->y1 = y;
    // The field's frame and its arrow reach 25 pixels past the shown text's room.
    Grow_Width(s, x + it->number + 26);
    Grow(s->content_h, y);
}

int Add_Image_List_to_View_Area(int n, int x, int y, const char* file, int image_w, int image_h,
                                int count, int value, int* index, int* active) {
    ViewAreaSlot* s;
    int bad;
    ViewAreaItem* it = Start(n, s, bad);
    if (!it) return bad;
    it->kind = 17;
    it->text = Copy(file);
    it->x2 = image_w, it->y2 = image_h;
    it->extra = count;
    it->target = index;
    it->active = active;
    it->number = value;
    if (index && (*index < 0 || *index >= count)) *index = 0;
    it->x1 = x, it->y1 = y;
    if (x + image_w + 30 >= s->content_w) s->content_w = x + image_w + 31;
    if (y + image_h + 15 >= s->content_h) {
        s->content_h = y + image_h + 16;
        return y + image_h + 16;
    }
    return y + image_h;
}

int Add_Bitmap_Button_to_View_Area(int n, int x, int y, int width, int height, const char* file,
                                   int row, int transparent, int cursor, const char* hint,
                                   int value, int* target, int* active) {
    ViewAreaSlot* s;
    int bad;
    ViewAreaItem* it = Start(n, s, bad);
    if (!it) return bad;
    it->kind = 18;
    it->x1 = x, it->y1 = y, it->x2 = x + width, it->y2 = y + height;
    it->text = Copy(file);
    it->number = row;
    it->extra = transparent;
    it->colour = cursor;
    it->text2 = Copy(hint);
    it->font = value;
    it->target = target;
    it->active = active;
    s->content_w = std::max({s->content_w, it->x1, it->x2});
    s->content_h = std::max({s->content_h, it->y1, it->y2});
    return it->y2;
}

int Add_Text_Field_to_View_Area(int n, int x1, int y1, int x2, int y2, char* buffer, int capacity,
                                int text_colour, int background, int frame, int* active) {
    ViewAreaSlot* s;
    int bad;
    ViewAreaItem* it = Start(n, s, bad);
    if (!it) return bad;
    auto* ed = static_cast<TextFieldEditor*>(std::calloc(1, sizeof(TextFieldEditor)));
    char** lines = static_cast<char**>(std::calloc(50, sizeof(char*)));
    if (!ed || !lines) {
        std::free(ed);
        std::free(lines);
        it->kind = 13; // an inert marker keeps the list sound
        it->number = -1;
        return -1;
    }
    it->kind = 19;
    it->x1 = x1, it->y1 = y1, it->x2 = x2, it->y2 = y2;
    it->text = buffer;
    it->colour = text_colour;
    it->extra = background;
    it->number = frame;
    it->active = active;
    it->ptr2 = ed;
    ed->line_capacity = 50;
    ed->lines = lines;
    ed->capacity = capacity;
    ed->length = buffer ? int(std::strlen(buffer)) : 0;
    ed->font = 0x1003;
    ed->text = buffer;
    ed->cursor = buffer;
    ed->item = it;
    if (x2 + 3 >= s->content_w) s->content_w = x2 + 4;
    if (y2 + 3 >= s->content_h) {
        s->content_h = y2 + 4;
        return y2 + 4;
    }
    return y2 + 3;
}

void Fix_Last_Bitmap(int n) {
    if (ViewAreaItem* it = Last_Of_Kind(n, 3)) it->number = 1;
}

void Set_Last_Choice_Images(int n, const void* on, const void* off) {
    ViewAreaItem* it = Last_Of_Kind(n, 7);
    if (!it) it = Last_Of_Kind(n, 8);
    if (it) it->ptr1 = const_cast<void*>(on), it->ptr2 = const_cast<void*>(off);
}

void Set_Last_Click_Area_Cursor(int n, int cursor) {
    if (ViewAreaItem* it = Last_Of_Kind(n, 12)) it->number = cursor;
}

void Set_Last_Click_Area_Hint(int n, const char* text, int flags, int colour, int alignment) {
    ViewAreaItem* it = Last_Of_Kind(n, 12);
    if (!it) return;
    std::free(it->text);
    it->text = Copy(text);
    it->font = flags;
    it->colour = colour;
    it->extra = alignment;
}

void Set_Last_Edit_Text_Width(int n, int characters) {
    if (ViewAreaItem* it = Last_Of_Kind(n, 15)) it->y2 = std::min(characters, it->number);
}

void Set_Last_Text_Length(int n, int characters) {
    ViewAreaItem* it = Last_Of_Kind(n, 1);
    if (!it || !it->text || characters < 0) return;
    if (std::strlen(it->text) > size_t(characters)) it->text[characters] = 0;
}

void Set_Last_Item_Inactive_Text(int n, const char* text) {
    ViewAreaItem* it = Last_Of_Kind(n, 10);
    if (!it) it = Last_Of_Kind(n, 15);
    if (!it) return;
    std::free(it->text2);
    it->text2 = Copy(text);
}

void Set_Last_Item_Callback(int n, ViewItemCallback fct) {
    ViewAreaSlot* s = View_Area_Used(n);
    if (!s || !s->last) return;
    int k = s->last->kind;
    if (k == 7 || k == 8 || k == 10 || k == 16 || k == 17) s->last->change = fct;
}

void Set_Last_Text_Field_Font(int n, int font) {
    if (ViewAreaItem* it = Last_Of_Kind(n, 19))
        if (auto* ed = static_cast<TextFieldEditor*>(it->ptr2)) ed->font = font;
}

void Remove_View_Area_Items_From_Marker(int n, int number) {
    ViewAreaSlot* s = View_Area_Used(n);
    if (!s) return;
    ViewAreaItem* prev = nullptr;
    ViewAreaItem* it = s->first;
    while (it && !(it->kind == 13 && it->number == number)) {
        prev = it;
        it = it->next;
    }
    if (!it) return;
    while (it) {
        ViewAreaItem* next = it->next;
        Free_Item(it);
        it = next;
    }
    if (prev)
        prev->next = nullptr;
    else
        s->first = nullptr;
    s->last = prev;
}
