// Numbers of the national-annex text blocks: whitespace-separated words read whole, of any
// length, and converted only when the whole word is a number; and the tolerance within which
// two parameters count as equal. No state; called by the EN 1990, EN 1991 and EN 1992 parts.
#pragma once

#include <cstdio>
#include <string>

// The next word (blanks, tabs and line ends skipped before it); the character behind it stays
// in the stream. 0 at the end of the file.
int NAD_Read_Word(FILE* file, std::string& word);

// A whole word as a finite real or an int: 1, else 0 (target unchanged).
int NAD_Word_To_Real(const std::string& word, double* value);
int NAD_Word_To_Int(const std::string& word, int* value);

// The next word as a real or an int: 1, or 0 at the end of the file or for a word that is
// not a number; then the target is unchanged and the stream set back before the word, so that
// a line reader still sees it.
int NAD_Read_Real(FILE* file, double* value);
int NAD_Read_Int(FILE* file, int* value);

// 1 when two parameters differ by more than 0.0001; a difference of 0.0001 itself, as two
// decimal texts give it, is equal.
int NAD_Reals_Differ(double a, double b);
