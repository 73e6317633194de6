// Table formats of the viewer's printed tables: read from FWTABLES.DEF into a map from key to
// format (heading cells with their own formats, lead and closing lines, the head numbers and
// column widths of the "#SHOWTABLE" block, and one row template per row kind), and the writer
// of the table head and end. The row templates are checked before use (see Row_Template).
// State: the process-wide map of formats. Called by the result, line and info tables.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// One cell: its template (text, 0x03 0x03, format, 0x03 0x03, further parts), the current
// text and the format part. A text prints only when it begins with a blank.
struct TableCell {
    std::string text;
    std::string format;
    bool hasFormat = false;
    std::vector<std::string> further;
    std::string plain;  // the template's text part, printed when the format does not fit
};

struct TableFormat {
    std::string key;
    std::vector<TableCell> rows[3];
    std::vector<TableCell> lead[2];
    std::vector<TableCell> closing[2];
    int32_t head[7] = {0, 0, 0, 1, 0, 0, 0};  // head[0] < 0: the rows end with "#END_OF_TEXT"
    std::vector<float> widths;
    std::vector<TableCell> columns;  // the row template of row kind i
    int32_t option = 0;
    int32_t further = 0;
    int32_t positions[4] = {0, 0, 0, 0};
    bool reported = false;  // a format that did not fit its values was reported
};

// Reads the file's entries into the map; 1 when it could be opened, 0 when not.
int Load_Table_Formats(const char* path);
// Reads one entry: true to go on, false to stop (end of file or a faulty entry, reported on
// standard output with "Fehler bei TableFormat::addTableFormatFromFILE: ...").
bool TableFormat_Add_From_File(std::FILE* file);
TableFormat* Find_Table_Format(const char* key);
// The format under the key followed by the number ("%s%d").
TableFormat* Find_Table_Format_N(const char* key, int n);
// The format of one view's table: the entry "<key><n>/<command>" where the views of a key hand
// over different values (each view its own columns), else the key's format ("%s%d").
TableFormat* Find_View_Table_Format(const char* key, int n, int32_t command);
// Drops every format (tests).
void Clear_Table_Formats();

// Heading cells (row 0..2): 0 and nothing changed when row or column is out of range.
int Table_Set_Cell_Text(TableFormat* format, int row, int column, const char* text);
// A new template, split at 0x03 0x03 into text, format and further parts.
int Table_Set_Cell_Template(TableFormat* format, int row, int column, const char* templ);
int Table_Clear_Cell(TableFormat* format, int row, int column);
int Table_Row_Line_Count(const TableFormat* format, int row);
// The text of the j-th printing cell (text beginning with a blank) of a heading row, or a
// single blank when the row has fewer.
const char* Table_Row_Cell_Text(const TableFormat* format, int row, int j);
// Heading row 0..2 to n cells (negative: 0); the first cells keep their contents, new cells
// are empty. Answers the number of cells kept, the old count when it does not change, -1 for a
// row out of range.
int Table_Resize_Row(TableFormat* format, int row, int n);
bool Table_Header_Cell_Of(const TableFormat* format, int index, int* row, int* column);
// The row template of row kind i; "" when there is none.
const char* Table_Get_Column_Title(const TableFormat* format, int i);
// Lead and closing blocks 0 and 1: texts and templates as for the heading cells.
int Table_Set_Lead_Cell_Text(TableFormat* format, int block, int column, const char* text);
int Table_Set_Closing_Cell_Text(TableFormat* format, int block, int column, const char* text);
int Table_Set_Lead_Cell_Template(TableFormat* format, int block, int column, const char* templ);
int Table_Set_Closing_Cell_Template(TableFormat* format, int block, int column,
                                    const char* templ);

// One argument of a row or cell format from the file: kind 'd' an int, 'f' a double, 's' a text.
struct TableArg {
    char kind;
    int32_t i;
    double d;
    const char* s;
};
inline TableArg Int_Arg(int32_t v) { return {'d', v, 0, nullptr}; }
inline TableArg Real_Arg(double v) { return {'f', 0, v, nullptr}; }
inline TableArg Text_Arg(const char* v) { return {'s', 0, 0, v ? v : ""}; }

// The format text with the arguments, into at most size − 1 characters: only when the format
// takes at most these arguments, in their order and kinds (length modifiers are ignored, %n
// and '*' refused); false otherwise, the text then empty.
bool Format_Table_Args(char* out, size_t size, const char* format, const TableArg* args, int n);
// Heading cell (row, column) from its format part with the arguments, checked as above; a cell
// without a format part keeps its text (1). 0 for a cell out of range and for a format that
// does not fit: the cell then prints its plain text, and the format is reported once.
int Table_Set_Cell_Args(TableFormat* format, int row, int column, const TableArg* args, int n);
int Table_Set_Lead_Cell_Args(TableFormat* format, int block, int column, const TableArg* args,
                             int n);
int Table_Set_Closing_Cell_Args(TableFormat* format, int block, int column,
                                const TableArg* args, int n);
// Row template i with the arguments and a line break; 0 when i is out of range or the write
// fails. A template that does not fit the arguments prints as its plain text (reported once
// per format) and answers 0.
int Write_Table_Row(TableFormat* format, int i, std::FILE* file, const TableArg* args, int n);
int Write_Table_First_Column(TableFormat* format, std::FILE* file, const TableArg* args, int n);
// A blank and the text; true when both were written.
bool Write_Blank_Text(std::FILE* file, const char* text);

// "\n#SHOWTABLE\n" (unless noKeyword) and the head; 0 when a write fails.
int Write_Table_To_Print(const TableFormat* format, std::FILE* file, int noKeyword);
int Write_Table_Header_Rows(const TableFormat* format, std::FILE* file);
// The closing lines and, for a negative row count, "#END_OF_TEXT\n".
int Write_Table_End(const TableFormat* format, std::FILE* file);
