// The clean-up steps and checks of lines and the report protocol of every clean-up step: points
// at crossings and piercing lines, points on lines, duplicate and degenerate lines, duplicate
// line numbers, the relinking of lines from one point to another and the line checks.
// State: the report marker and the no-finding colour.
// Called by the data clean-up, the data-state check, the point and position clean-up steps.
#pragma once

#include <unordered_map>
#include <vector>

#include "kwint/geometry/kwlinesplit.h"

struct Model_Point;
struct Model_Line;

// ---- Shared clean-up state ----
// The snap distance and the running flag of the clean-up are kept with the split operations
// (kwlinesplit.h); the report state here.
// Colour index of the no-finding lines (green), resolved on first use.
int Get_Cleanup_No_Finding_Colour(void);

// ---- Report protocol (report area negative: nothing is written) ----
// The heading of a step at x = 10 (style 1); y += 15, or 22 with a progress bar, which is
// started with its mark: total steps, bar length.
void Begin_Cleanup_Step(int report_area, int* y, const char* heading, int colour,
                        double bar_total, int bar_length);
// A report text at x and y in the report font, style 0 or 1, in the colour.
void Add_Cleanup_Text(int report_area, int x, int y, const char* text, int style, int colour);
// One finding line at x = 15, red when it changes the model.
void Report_Cleanup_Finding(int report_area, int* y, const char* text, int is_change);
// The end of a step: with findings the marker advances; without, the bar goes and the
// no-finding text (with its two blanks and the code 6) is added; y += 5, scrolled, refreshed.
void End_Cleanup_Step(int report_area, int* y, int findings, int had_bar, const char* no_finding);

// The repair of duplicate numbers of a list: each object A in list order hands every later
// object with A's number to renumber(A, B), in list order; answers the number of calls. One
// pass over buckets by number answers the same as the pair-by-pair walk.
template <class T, class Renumber>
int Renumber_Later_Duplicates(const std::vector<T*>& list, int T::*number, Renumber renumber) {
    std::unordered_map<int, std::vector<T*>> buckets;
    for (T* x : list) buckets[x->*number].push_back(x);
    int n = 0;
    for (T* a : list) {
        auto it = buckets.find(a->*number);
        if (it == buckets.end() || it->second.front() != a) continue;
        std::vector<T*> later(it->second.begin() + 1, it->second.end());
        buckets.erase(it);
        for (T* b : later) renumber(a, b), ++n;
    }
    return n;
}

// ---- Steps (each: report area, y; answers the number of findings) ----
int Create_Points_At_Piercing_Lines(int report_area, int* y);
int Create_Points_At_Line_Crossings(int report_area, int* y);
int Link_Points_On_Lines(int report_area, int* y);
int Remove_Duplicate_Lines(int report_area, int* y);
int Remove_Degenerate_Lines(int report_area, int* y);
int Fix_Duplicate_Numbers(int report_area, int* y);
// Every line end at removed goes to kept; each move reported when the area is not negative.
void Relink_Lines_To_Point(Model_Point* kept, Model_Point* removed, int report_area, int* y);

// ---- Checks ----
int Check_Line_Lengths(int report_area, int* y);
int Check_Line_Numbers(int report_area, int* y);
int Check_Line_End_Points(int report_area, int* y);
// 1 when line is a line of the line list.
int Line_Exists(const Model_Line* line);
