// Widgets of the list library: the tree-view images that dialogs draw beside their texts, the
// list viewer (the pages of an output list in the program's window, paged and scrolled with
// keys, wheel and slider) and the table viewer of one "#SHOWTABLE" block.
// State: none between calls (the viewer saves and restores the screen it covers). Called by
// the drawing of the dialog toolkit's view areas, Quick_OLI_View and the list shows of the
// output-list writer.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

namespace grft {
struct Document;

// Shows the document's pages in the program's window until Esc or the close button; answers
// false (showing nothing) when no window is open or nothing could be rendered. Keys: Page Down
// and Page Up a page, Home and End the first and last page, Up and Down and the wheel scroll
// (on into the next or previous page); the slider at the right edge picks a page.
bool View_List_Document(const Document& doc, const std::string& base_folder,
                        const std::string& title);
// Test hook: called after each frame the viewer presents with the page shown (0-based) and
// its scroll offset in pixels; none: no call.
void Set_List_Viewer_Frame_Hook(std::function<void(int page, int offset)> hook);
} // namespace grft

extern "C" {

// A tree-view image: a one-bit picture (rows of bytes_per_row bytes, top bit leftmost) in
// its own colour.
typedef struct TreeViewImage {
    int32_t width, height, bytes_per_row;
    const unsigned char* bits;
    int32_t colour; // drawing colour; -1: the colour the caller passes
} TreeViewImage;

// Draws the image centred on the screen point (x, y), in the image's colour, else in colour.
void Draw_TreeViewImage(const TreeViewImage* image, int x, int y, int colour);

// Table viewer. readOLITableFromFILE reads one "#SHOWTABLE" block from the stream's position
// (up to its "#END_OF_TEXT"); a table handle, or none when there is no table.
typedef struct OLITable OLITable;
OLITable* readOLITableFromFILE(FILE* file);
// Shows the table under the title: in the window through the list viewer; headless as a PDF
// in the TEMP folder (named after the title), recorded in the log. display holds thirteen
// values (kind, margins, screen rectangle, centre, flags), kept for the caller. Answers 1 when
// shown or written.
int OLITablePropSheet(const char* title, int flags, OLITable* table, const int32_t* display);
void deleteOLITable(OLITable* table);
// Writes the table as read ("#SHOWTABLE" block) into the print file; 1 when written.
int printOLITable(OLITable* table, FILE* file);
// The table's rows as read (tests).
int OLITable_Row_Count(const OLITable* table);

// An empty table (no rows).
OLITable* newEmptyOLITable(void);

// The program's help file of pages by key (code page 850): the file's name, looked for in the
// program folder (the installation) and then in the folder given. A page begins with a line
// "#TOPIC <key>" and runs to the next; its first line is its heading. Answers 1 when a name
// was given.
int Init_Helpview(const char* folder, const char* file);
// One more help file of the program (its path, "\\" or "/" before its name), looked through
// after those before it, the same way: its name in the program folder, else in its folder.
// Answers 1 when the path names a file (a name appended already is not appended again).
int Append_Helpfile(const char* path);
// Help on a topic. With a help file (Init_Helpview) the page of the key (none: the first
// page, the overview); the key is never part of a path. Without, the installation's help text
// "help/<topic>.lst" (an output list) in the program folder. The page is shown in the list
// viewer where a window is open (headless the log names it); without one a message box names
// the topic. Answers 1 when the help was found, 0 otherwise.
int Helpview(const char* topic);
// The program's help files, the main one first, each by the path it was named with.
int Helpfile_Count(void);
const char* Helpfile(int index);
// The list text of the help page shown last from the help file (empty before).
const char* Last_Help_Page(void);
}

namespace grft {
// The table's document as read (one table block, or none for an empty table).
const Document* OLITable_Document(const OLITable* table);
} // namespace grft
