// The verification type tree of nachweis.def: the colour table of "#COLORS", the folders and
// types of "#STRUCTURE", its drawing into a view area, the type selection dialog
// "einen neuen Nachweis hinzufügen" with its details panel, and two empty hooks of the
// verification editor. State: the colour table, the tree, the current node and the dialog's
// centre. Called by the reader of nachweis.def and the verification editor.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

struct Nchw_Type;

constexpr int NCHW_COLOURS = 33;

struct Nchw_Type_Node {
    int type_number; // 0 a folder
    int open;
    int text_style; // 0x11000 flagged, 0x1000 normal
    int text_colour, symbol_colour, background_colour, highlight_colour;
    char name[51];
    Nchw_Type_Node* next;
    Nchw_Type_Node* child;
    Nchw_Type_Node* parent;
};

int* Nchw_Colour_Table(void); // 33 entries
// The root of the tree (none before a structure was read).
Nchw_Type_Node* Nchw_Type_Tree(void);
void Nchw_Free_Type_Tree(void);

// Reads "#COLORS" and "#STRUCTURE" of an open nachweis.def: 1 when the tree was read whole.
int Read_Nachweis_Def_Structure(FILE* file);
// One item of "#STRUCTURE" (mode 1 a folder by name, 2 a type by number); none after a format
// error; a blank node without a file. The caller owns the node until it is linked.
Nchw_Type_Node* Read_Nachweis_Def_Node(FILE* file, int mode);

// The node made current by the last click of the dialog (none at first).
Nchw_Type_Node*& Nchw_Current_Type_Node(void);
void Nchw_Draw_Type_Tree(int area);
void Nchw_Draw_Type_Subtree(int area, int indent, int* y, Nchw_Type_Node* first);
// The details panel's lines for a type (headings prefixed by "#"); material, check kind and
// combination outside their lists are set to 63, 0 and 7 in the definition as the panel shows.
std::vector<std::string> Nchw_Type_Details(Nchw_Type* type);
// A line of the details broken at blanks into lines no wider than width pixels in the raster
// font selected now (a word wider than the width stands alone on its line).
std::vector<std::string> Nchw_Lines_Within(const std::string& text, int width);
// The dialog; the chosen type's definition, none on cancel or for a number without one.
Nchw_Type* Nchw_Type_Selection_Sheet(void);
void Nchw_Forget_Type_Sheet_Centre(void);

void Nchw_Read_Empty_Hook(void);
void Nchw_Print_Option_Hook(FILE* output, int type_number, int option_index, int value);
