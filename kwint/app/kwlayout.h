// The split of the main window: the model tree left of a vertical splitter, the drawing area
// of the model view right of it; the drag of the splitter with its snapping into the collapsed
// states near either end, and the controls of the drawing area switched with the split. The
// split (splitter position and layout state) is kept with the window position of the model
// file (Splitter_Position, Window_Layout of app/kwmain).
// State: the layout record of the screen as laid out last and the controls it moves. Called by
// the main menu when it builds its screen, by plane editing when a plane is entered or left,
// and by both menu loops for the splitter (code 60).
#pragma once

// Layout states.
enum { Layout_Drawing_Only = 1, Layout_Side_By_Side = 2, Layout_Tree_Only = 3 };
// The cursor shape over the splitter: the left-right resize arrows.
constexpr int Splitter_Cursor = 16;

struct Main_Layout_State {
    int work_top = 39, work_bottom = 0;
    int tree_left = -5, tree_right = 219, tree_top = 36, tree_bottom = 0;
    // The drawing area with its two scroll bars (the view draws inside left .. right - 18,
    // top .. bottom - 18).
    int left = 231, top = 45, right = 0, bottom = 0;
    // The x of the leftmost button column right of the work area: nothing the layout draws or
    // clears reaches it (0: the screen's width less 124).
    int columns_left = 0;
    // The controls the layout moves: the drawing area's escape area, scrollable area and its
    // sliders, the splitter's escape area (0: none).
    int area_escape = 0, scroll_area = 0, hslider = 0, vslider = 0, splitter_escape = 0;
    int splitter_cursor = 0; // the resize-cursor area over the splitter
};
Main_Layout_State& Main_Layout(void);

// The layout state of a splitter position: 1 left of the tree's left + 60, 3 right of the
// drawing area's right - 60, else 2.
int Layout_State_Of(int splitter);
// The leftmost button column's x (Main_Layout_State::columns_left).
int Columns_Left(void);
// The rightmost x of the work area: the screen's width less 127, at most the pixel left of the
// leftmost button column.
int Work_Area_Right(void);
// The splitter's rightmost place: 18 pixels right of the drawing area, with its strip (5 pixels
// right of it) left of the button columns.
int Splitter_Limit(void);
// The work area cleared in the menu colour below the frame line at y = 38, up to
// Work_Area_Right; the button columns right of it stay as they are.
void Clear_Main_Work_Area(void);
// The first layout of a screen: work area, splitter bar and its escape area (code 60), the
// drawing area below a button bar of the given height (stored with Set_Drawing_Area), the tree
// column, and the layout state from the stored splitter position.
void Init_Main_Layout(int button_bar);
// The main window laid out for the layout state and the view mode, and redrawn.
void Layout_Main_Window(void);
// Code 60: the splitter follows the mouse while the left button is held; at the release the
// layout state follows from its place.
void Drag_Window_Splitter(void);
// A splitter released at x: the position and layout state, then the layout.
void Release_Window_Splitter(int x);
// The drawing area's escape area, scrollable area and scroll bars on (1) or off (0); outside
// plane editing also the depth slider's handles and the further 3D buttons.
void Set_Work_Area_Activity(int on);
