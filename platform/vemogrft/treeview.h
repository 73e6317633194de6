// Tree views of the list library: a tree of items in a rectangle of the current sheet, each
// item drawn as an open/close box, its image by kind and state and its text; one selected
// item, scrolling by rows, hit tests, and an event function that the sheet's loop reaches
// through updateTreeView. State: the views and their items (owned here; the item data stay
// the caller's). Called by the editors' main sheets on the main thread.
#pragma once

#include <cstdint>

#include "vemogrft/widgets.h"

extern "C" {

// State word of an item (the caller's data record): 0x2 open (children shown), 0x10 a leaf
// (never shows a box), 0x8000 the caller owns text and record (kept, not read here).
#define TREEVIEW_OPEN 0x2
#define TREEVIEW_LEAF 0x10
// With check boxes (setTreeViewCheckBoxes): bit 0 ticks the item's box, 0x8 draws its text pale
// (not applicable at the moment).
#define TREEVIEW_NOT_APPLICABLE 0x8

// Event bits handed to the event function: 1 the item was clicked (select), 2 its box was
// clicked (open or close), 4 a double click on it.
#define TREEVIEW_EV_SELECT 1
#define TREEVIEW_EV_TOGGLE 2
#define TREEVIEW_EV_DOUBLE 4
// 8: in check mode a single click on the item's row turned its check bits (after the change).
#define TREEVIEW_EV_CHECK 8
// Third check state of an item (check mode): its box drawn filled.
#define TREEVIEW_THIRD_STATE 0x4

// The caller's record of one item: text, state word, image kind and the caller's data.
typedef struct TreeViewData {
    char* text;
    int32_t flags;
    void* record;
    int32_t kind; // image index
    void* user;
} TreeViewData;

typedef struct TreeView TreeView;
typedef struct TreeViewItem TreeViewItem;

// Event function: view, item, event bits, the item's data. Answers 1 when it handled the event
// itself; 0 lets the default handling run (select, open or close), which
// Default_TreeView_Event also gives on demand.
typedef int (*TreeViewEventFct)(TreeView* view, TreeViewItem* item, int event, TreeViewData* data);

TreeView* newTreeView(void);
void deleteTreeView(TreeView* view);
// Adds an item as the last child of parent (none: at the top level); the data record stays
// the caller's and must live as long as the item. Answers the item, none without a view.
TreeViewItem* addTreeViewItem(TreeView* view, TreeViewItem* parent, TreeViewData* data);
// Removes the item with all its children; answers 1 when it was the view's.
int removeTreeViewElement(TreeView* view, TreeViewItem* item);
// Removes every child of the item (none: every item).
void removeTreeViewChildren(TreeView* view, TreeViewItem* item);
TreeViewData* getTreeViewItemData(TreeViewItem* item);
TreeViewItem* getTreeViewParent(TreeViewItem* item);
// Images: images[kind * states + state] for state 0 normal, 1 selected, 2 inactive view,
// 3 selected in an inactive view (states 1: one image per kind). The array is copied.
void setTreeViewImages(TreeView* view, const TreeViewImage* const* images, int kinds, int states);
// Colours: background, text, selection background, selection text, lines.
void getTreeViewColours(TreeView* view, int colours[5]);
void setTreeViewColours(TreeView* view, const int colours[5]);
// Places the view on the screen at (left, top)-(right, bottom) in the current sheet, with its
// event function and the sheet event code that clicks in it end the sheet's edit with (an
// escape area); the scroll position is kept within the new rectangle. Draws it.
void activateTreeView(TreeView* view, int left, int top, int right, int bottom,
                      TreeViewEventFct fct, int event_code);
void setTreeViewActivity(TreeView* view, int active);
// Moves the view's rectangle (and its escape area) by (dx, dy), keeping the scroll position.
void moveTreeView(TreeView* view, int dx, int dy);
void getTreeViewRectangle(TreeView* view, int* left, int* top, int* right, int* bottom);
void setTreeViewSelection(TreeView* view, TreeViewItem* item);
TreeViewItem* getTreeViewSelection(TreeView* view);
// Opens the item's parents and scrolls the item into the rectangle.
void showTreeViewElement(TreeView* view, TreeViewItem* item);
// The item whose row is at the screen point, none elsewhere.
TreeViewItem* getTreeViewElementAtPosition(TreeView* view, int x, int y);
// The visible row after (direction > 0) or before the item; none at the ends.
TreeViewItem* getTreeViewNeighbour(TreeView* view, TreeViewItem* item, int direction);
// The items in shown order (open branches only), up to max; answers how many are shown.
int getTreeViewRows(TreeView* view, TreeViewItem** rows, int max);
// Screen rectangle of the item's row; 0 when it is not shown in the rectangle.
int getTreeViewItemRectangle(TreeView* view, TreeViewItem* item, int* left, int* top,
                             int* right, int* bottom);
int getTreeViewScroll(TreeView* view); // first row shown
// The sheet answered the view's event code: the click (or wheel) at the mouse is handled, the
// event function called. Answers 1 when an item was hit.
int updateTreeView(TreeView* view, int event_code);
// The default handling of an event: select the item, open or close it.
void Default_TreeView_Event(TreeView* view, TreeViewItem* item, int event);
void redrawTreeView(TreeView* view);
// flags 1: without presenting the frame.
void redrawTreeViewEx(TreeView* view, int flags);

// Visitor of applyToTreeViewElements: the address of the element's data slot (the visitor may
// clear it) and the caller's datum; 0 ends the walk.
typedef int (*TreeViewElementVisitor)(TreeViewData** slot, void* datum);
// Calls the visitor for the start item and its subtree (none: every item), in tree order, no
// deeper than depth levels below the start (-1: all levels). Answers 1 when every visit went
// on, 0 when a visitor ended the walk or there is no view.
int applyToTreeViewElements(TreeView* view, int depth, TreeViewItem* start,
                            TreeViewElementVisitor visitor, void* datum);
// The user's selection into the items' state words: TREEVIEW_SELECTED on the selected item,
// cleared on every other.
// Check boxes left of the images: each item's box shows bit 0 of its own state word, which the
// caller keeps; updateTreeViewState then leaves the state words alone.
// A single click on an item's row (not on its open box) turns the check bits: an item in the
// third state (bit 2) becomes ticked, else bit 0 is flipped; the event function then learns
// TREEVIEW_EV_CHECK. A press that came as the second click of a double click is handed to the
// event function as TREEVIEW_EV_DOUBLE and changes no bits.
void setTreeViewCheckBoxes(TreeView* view, int on);
// Without check boxes too: items with TREEVIEW_NOT_APPLICABLE drawn pale (a preview's elements
// that lead to nothing).
void setTreeViewPaleMarks(TreeView* view, int on);
void updateTreeViewState(TreeView* view);

// Views of a sheet that show one tree after another. getTreeViewInfo keeps in the tree view
// its rectangle, colours (five, or none), item images (as setTreeViewImages, none: kept as they
// are) and event function (its double clicks), with the sheet element number that clicks in it
// end the sheet's edit with; answers how many element numbers the view takes (1).
// activateTreeViewInfo places it on the top sheet with what it keeps.
int getTreeViewInfo(TreeView* view, int left, int top, int right, int bottom, const int* colours,
                    const TreeViewImage* const* images, int kinds, int states,
                    TreeViewEventFct fct, int element);
void activateTreeViewInfo(TreeView* view);
// Takes the view off the sheet (not drawn, no clicks) until it is activated again.
void deactivateTreeView(TreeView* view);
// 1 when the sheet element number is the one the view's clicks end the edit with.
int getTreeViewButton(TreeView* view, int element);
// The tree `next` takes the place of `shown`: rectangle, colours, images, event function,
// element number, check mode, activity and escape area go over, and `shown` is no longer
// placed; `next` starts at its first row and is drawn. Answers next (shown when next is none).
TreeView* switchTreeView(TreeView* shown, TreeView* next);
// No item selected.
void clearTreeViewSelection(TreeView* view);
int noOfTreeViewElementChildren(TreeViewItem* item);
// The texts from the top item down to the element of the slot, joined by " / ", cut to
// size - 1 characters into the buffer; none when the slot is no element's or size < 1.
char* getTreeViewElementPath(TreeViewData** slot, char* buffer, int size, int flags);

// The tree sheet's event test: called for a press on an item of the sheet's tree before the
// sheet handles it, with the view, the item's data slot, the event bits (TREESHEET_PRESS, with
// TREESHEET_ALTERNATIVE when Ctrl is held) and no datum. 0: the test took the press (nothing
// more happens with it); otherwise the sheet handles it as usual, which is what
// Default_TreeView_Check_Event_Fct answers for.
#define TREESHEET_PRESS 0x1
#define TREESHEET_ALTERNATIVE 0x4000
typedef int (*TreeSheetEventFct)(TreeView* view, TreeViewData** holder, int event, void* datum);
int Default_TreeView_Check_Event_Fct(TreeView* view, TreeViewData** holder, int event,
                                     void* datum);
// The tree sheet: the view in a sheet of its own with OK and Cancel, until the user accepts
// (Enter, OK) or cancels (Esc, Cancel); the argument is its event test (a TreeSheetEventFct) or
// none. The context (24 words) gives: word 0 flags (0x4000: the
// selection-change function of words 20, 21 is called as fct(view, datum) after each change;
// 0x100: words 1-4 are the sheet's own rectangle, else the sheet is 340 x 420 pixels around
// its centre), words 1-4 the screen rectangle, 5-6 the sheet's centre; words 22, 23 an element
// function called as fct(datum, slot) for each newly selected element. Answers 1 when accepted.
#define TREEVIEW_SELECTED 0x1
#define TREESHEET_OWN_RECTANGLE 0x100
#define TREESHEET_WORDS 24
typedef int (*TreeSheetChangeFct)(TreeView* view, void* datum);
typedef int (*TreeSheetElementFct)(void* datum, TreeViewData** slot);
int TreeViewPropSheetEx(const char* name, const char* title, TreeView* view, intptr_t* context,
                        void* argument);

// A tree image drawn outside a tree (the model view's object marks) in the view state of a
// tree's row: 0 plain (Draw_TreeViewImage); TREEVIEW_IMAGE_SELECTED lays the image's box on
// the selection background (0, 80, 150); TREEVIEW_IMAGE_INACTIVE draws the image in the pale
// grey (160, 160, 160) of an inactive view's rows instead of its colour. Both bits may be set.
#define TREEVIEW_IMAGE_SELECTED 0x1
#define TREEVIEW_IMAGE_INACTIVE 0x2
void Draw_TreeViewImage_(const TreeViewImage* image, int x, int y, int colour, int view);

// Geometry of the rows (pixels): row height, indent per level.
#define TREEVIEW_ROW 18
#define TREEVIEW_INDENT 18
}
