// The summary of the defined verifications by type: one line per type in the order of first use
// with the counts of all and of the active verifications; nothing without verifications.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "kwint/memberdata/kwnchwsum.h"
#include "vemoextr/editors/nchwedit.h"

namespace {

std::string Summary() {
    char* text = nullptr;
    size_t size = 0;
    FILE* f = open_memstream(&text, &size);
    Print_Nachweis_Summary(f);
    std::fclose(f);
    std::string s(text, size);
    free(text);
    return s;
}

TEST(NachweisSummary, OneLinePerTypeWithItsCounts) {
    Nchw_Free_All();
    EXPECT_EQ(Summary(), "");
    const struct {
        int type, flags;
    } records[] = {{41, 1}, {211, 0}, {41, 0}};
    for (const auto& r : records) {
        EditorNachweis* n = Nchw_New_Record();
        n->type_id = r.type, n->flags = r.flags;
    }
    const std::string s = Summary();
    const size_t first = s.find("Nachweistyp 41: 2 Nachweis(e), davon 1 aktiv");
    const size_t second = s.find("Nachweistyp 211: 1 Nachweis(e), davon 0 aktiv");
    EXPECT_NE(first, std::string::npos) << s;
    EXPECT_NE(second, std::string::npos) << s;
    EXPECT_LT(first, second);
    Nchw_Free_All();
}

} // namespace
