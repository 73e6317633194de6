// The description beside the print selection manager's list: the selected node's kind, status
// and name, a heading's text, a stored graphic view's page settings in open and closed sections
// bound to the node's fields, and whether the view's result case and object were found.
// State: the colours, the two description texts of the node described last and that node.
// Called by the print selection manager.
#pragma once

struct PrintListNode;

void Draw_Element_Description(int area);
void Describe_Print_List_Element(PrintListNode* node);
// Forgets the node described last, so that the next description is composed anew.
void Forget_Element_Description();
// The editor of heading (which 0) or footing (1) lines from y on; y moves below it.
void Draw_Text_Line_Editor(int area, int* y, int which, int width, int* automatic,
                           double* counts, char** large, char** medium, char** small);
// The texts of the node described last and their colours.
const char* Element_Case_Text(int* colour);
const char* Element_Object_Text(int* colour);
