/*
 * Writes load combinations as short formulas of factors and load cases and prints them as a table.
 * Build groups the cases of a combination that share both factors; the table writer shortens long
 * formulas and places them in a file-wide store of equal rows. Factor_Text reads that store, so it
 * answers for the table written last and has nothing before the first one. Factorisation_Text
 * builds its formula anew from the table it is given and returns it uncut.
 */
#include "olifactor.h"

#include "olitable.h"
#include "vemogrft/writer.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Longest formula in characters; the row in the store has one byte more for the terminator.
const int MAX_STRIDE = 75;
std::vector<char> g_store;
int g_rows = 0, g_stride = 0;

// Factors with at most two decimals, trailing zeros left out.
std::string Factor(double f) {
    // The dot stops the removal of zeros: 1.50 gives 1.5, 1.00 gives 1 and 10.00 stays 10.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", f);
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

// The callback goes first. If it is missing or returns null, the name is Lf with the case number,
// or with k + 1 when there are no numbers.
std::string Case_Name(const LoadFactorTable& t, int k) {
    if (t.case_name) {
        const char* n = t.case_name(k);
        if (n) return n;
    }
    return "Lf" + std::to_string(t.case_numbers ? t.case_numbers[k] : k + 1);
}

// With first factors 1.35, 1.35, 1.5 and second factors 1, 1, 0.7 the result reads
// 1.35*(Lf1+Lf2)+1.5*0.7*Lf3, where * stands for the raised dot. A factor of 1 is not written.
std::string Build(const LoadFactorTable& t, const LoadFactorCombination& c) {
    std::string text;
    std::vector<char> taken(static_cast<size_t>(t.ncases), 0);
    auto left_out = [&](int k) { return t.case_numbers && t.case_numbers[k] == -1; };
    for (int k = 0; k < t.ncases; ++k) {
        // A factor of zero or the case number -1 takes a case out of the formula.
        if (taken[k] || left_out(k) || c.first[k] == 0 || c.second[k] == 0) continue;
        std::vector<int> group{k};
        taken[k] = 1;
        // Factors are compared exactly, so two that print alike but differ in the last bits form
        // separate groups.
        for (int l = k + 1; l < t.ncases; ++l)
            if (!taken[l] && !left_out(l) && c.first[l] == c.first[k] && c.second[l] == c.second[k]) {
                group.push_back(l);
                taken[l] = 1;
            }
        bool factor = false;
        if (c.first[k] != 1) {
            text += Factor(c.first[k]) + "\xCE/.\xCEr";
            factor = true;
        }
        if (c.second[k] != 1) {
            text += Factor(c.second[k]) + "\xCE/.\xCEr";
            factor = true;
        }
        // A sum needs parentheses just when a factor stands before it.
        bool paren = group.size() > 1 && factor;
        if (paren) text += "(";
        for (int m : group) text += Case_Name(t, m) + "+";
        text.pop_back();
        if (paren) text += ")";
        text += "+";
    }
    // Removes the plus after the last group. The text is empty when no case takes part, and
    // pop_back on an empty string is undefined.
    if (!text.empty()) text.pop_back();
    return text;
}

// Cut to the stride with a visible mark, never inside a markup code.
std::string Fit(std::string s, int stride) {
    if (static_cast<int>(s.size()) <= stride) return s;
    // Leaves three places for the dots. A stride of 75 puts the cut at 72.
    size_t cut = static_cast<size_t>(stride - 3);
    // Never leave a code or a raised dot half written.
    size_t code = s.rfind('\xCE', cut);
    if (code != std::string::npos && code + 5 > cut && s.compare(code, 3, "\xCE/.") == 0) cut = code;
    else if (code != std::string::npos && code + 1 >= cut) cut = code;
    return s.substr(0, cut) + "...";
}

} // namespace

// The result stays valid until the next call. A missing table or an index out of range gives an
// empty text.
const char* Factorisation_Text(const LoadFactorTable* table, int combination) {
    static std::string text;
    text.clear();
    if (table && combination >= 0 && combination < table->ncombinations && table->combinations)
        text = Build(*table, table->combinations[combination]);
    return text.c_str();
}

// The pointer leads into the store and becomes invalid when the next table is written.
const char* Factor_Text(int row) {
    if (row < 0 || row >= g_rows) return "???";
    return g_store.data() + static_cast<size_t>(row) * g_stride;
}

void Write_Load_Factor_Table(FILE* stream, const LoadFactorTable* table) {
    if (!stream || !table || table->ncombinations < 1 || !table->combinations) return;
    const LoadFactorTable& t = *table;
    const int n = t.ncombinations;
    std::vector<std::string> texts(n);
    // Starting at 1 keeps room for the terminator even if every formula is empty.
    int longest = 1;
    for (int i = 0; i < n; ++i) {
        texts[i] = Build(t, t.combinations[i]);
        longest = std::max(longest, static_cast<int>(texts[i].size()) + 1);
    }
    g_stride = std::min(longest, MAX_STRIDE + 1);
    g_rows = n;
    g_store.assign(static_cast<size_t>(n) * g_stride, '\0');
    int widest_factor = 0;
    for (int i = 0; i < n; ++i) {
        std::string s = Fit(texts[i], g_stride - 1);
        // Copied without its terminator. Fit leaves at least one byte of the row free, and the
        // zeros from assign end the text there.
        std::memcpy(g_store.data() + static_cast<size_t>(i) * g_stride, s.c_str(), s.size());
        // Column widths count displayed characters, while the stride counts bytes including
        // markup.
        widest_factor = std::max(widest_factor, MT_String_Length(s.c_str()));
    }
    const int STRIDE = 31;
    // Names and situations are cut to 30 characters. The columns point into these buffers, which
    // must therefore outlive the OliTabelle call.
    std::vector<char> names(static_cast<size_t>(n) * STRIDE, '\0'), situations(names.size(), '\0');
    int widest_name = 0, widest_situation = 0;
    for (int i = 0; i < n; ++i) {
        const LoadFactorCombination& c = t.combinations[i];
        const char* sit = t.situation_text ? t.situation_text(c.situation) : nullptr;
        std::snprintf(&names[static_cast<size_t>(i) * STRIDE], STRIDE, "%s", c.name ? c.name : "???");
        std::snprintf(&situations[static_cast<size_t>(i) * STRIDE], STRIDE, "%s", sit ? sit : "???");
        widest_name = std::max(widest_name, MT_String_Length(&names[static_cast<size_t>(i) * STRIDE]));
        widest_situation = std::max(widest_situation, MT_String_Length(&situations[static_cast<size_t>(i) * STRIDE]));
    }
    if (n > 10) OLI_setFlags(stream, 0x280);
    OliTableColumn* cols = nullptr;
    // Four is the most this table can need: number, name, situation and formula. text_column does
    // not check the limit, so a further column needs a larger count here.
    Oli_Table_Alloc_Columns(4, &cols);
    if (!cols) return;
    int nc = 0;
    auto text_column = [&](const char* head, const char* data, int width, int record) {
        OliTableColumn& c = cols[nc++];
        std::snprintf(c.heading, sizeof c.heading, "%s", head);
        std::strcpy(c.kind, "TXT");
        c.values = data;
        c.width = width;
        // A TXT column has no decimals, so this field carries the record length.
        c.decimals = record;
    };
    std::snprintf(cols[0].heading, sizeof cols[0].heading, "LK");
    cols[0].width = 3;
    // The number column was filled by hand, so the text columns start at index 1.
    nc = 1;
    if (!t.without_name) text_column("Bezeichnung", names.data(), widest_name + 1, STRIDE);
    if (!t.without_situation) text_column("Bemessungssit.", situations.data(), widest_situation + 1, STRIDE);
    text_column("Faktorisierung", g_store.data(), widest_factor + 1, g_stride);
    OliTabelle(stream, nc, n, cols, nullptr, nullptr, 0, t.options ? 9 : 1, nullptr, nullptr, 0, nullptr);
    Oli_Table_Alloc_Columns(0, &cols);
    OLI_setFlags(stream, 0x380);
}
