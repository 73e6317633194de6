// Texts of the numbered messages: the catalogue ERRORS.TXT of the program folder, which holds a
// text for every message number the numeric programs write into a component's error file.
// Stateless. Called by the protocol (the text beside each message in the console log) and by
// the input module's error list, which rewrites the error file into readable text.
//
// Catalogue: a key line per message, "#" and the message number as the error file writes it
// ("#2080", "#-2033"; "###" for a message without a number), then the text lines up to the next
// line that begins with "#". In a text line "@n" (n = 1 .. 30, one or two digits) stands for
// the n-th parameter of the message, the blank-separated words behind its number.
#pragma once

#include <cstdio>
#include <string>

extern "C" {

// The catalogue of the program folder (CurOb_Programpath followed by "\ERRORS.TXT"), open for
// reading; null when it cannot be opened.
FILE* Open_Message_Catalogue(void);

// Writes the text of one message: line is a line of the error file that begins with "#NO"
// (its line end may be there or not). The key is "#" and the number behind "#NO", or "###"
// when no number follows; a key line matches when it begins with the key and the key ends
// there (end of line or a blank), so that "#203" never takes the text of "#2036". The text lines
// go to out with every parameter reference replaced: "@" and one or two digits give parameter
// n (two digits whenever two follow); a reference to a parameter the line does not carry, or
// to 0 or above 30, writes nothing (so that a text may name values that only some lines of
// the message carry); an "@" without a digit stays. Answers 1 when the catalogue held
// the number; 0 when it did not, after writing the line itself followed by
// "   (nicht näher beschrieben)".
int Write_Message_Text(const char* line, FILE* catalogue, FILE* out);
}

// One line of a text file into line, without its line end ("\n" or "\r\n"); false at the end
// of the file. Shared by the readers of error files and of the catalogue.
bool Read_Text_Line(FILE* f, std::string& line);
