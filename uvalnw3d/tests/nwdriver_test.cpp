// Shared steps of the check-type drivers: the entries of the running check type's collective
// file.
#include "nwdriver.h"

#include "../../uvaldy3d/tests/fe_test_util.h"
#include "design_run.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// A result file of one point with one value per id: header, ids, then the values.
std::string result_file(const std::vector<int32_t>& ids) {
    std::string b;
    auto word = [&](int32_t v) {
        for (int k = 0; k < 4; ++k)
            b.push_back(char(uint32_t(v) >> (8 * k) & 0xff));
    };
    const int32_t n = int32_t(ids.size());
    for (int32_t v : {n, 0, 1, 1, 1, 24 + 4 * n})
        word(v);
    for (int32_t id : ids)
        word(id);
    b.append(size_t(8 * n), '\0');
    return b;
}

using designtest::Work_Folder;

} // namespace

TEST_F(Work_Folder, CollectiveFileEntriesAnswerTheKindOfTheirNumberWhileTheCheckTypeRuns) {
    // collectives: number 1 of kind 3 (a collective), number 2 of kind 4 (a group)
    fetest::spit(dir + "/Tlkr3.xtr", result_file({300001, 400002}));
    EXPECT_EQ(Collective_File_Entry(1, 1), 0); // no check type runs
    Check_Type_Results r;
    r.width = 1;
    Open_Check_Results(&r, "lfr3.xtr", 3, 0); // no load-case file: no ids, no error
    struct Case {
        int key, n, kind;
    } cases[] = {
        {1, 1, 3}, {2, 2, 4}, // number and place agree
        {2, 1, 0}, {1, 2, 0}, // another number at that place
        {1, 0, 0}, {2, 3, 0}, // outside the table
    };
    for (const Case& c : cases)
        EXPECT_EQ(Collective_File_Entry(c.key, c.n), c.kind) << c.key << c.n;
    // The chunk loop closes the files: no current collective file any more.
    Check_Window w;
    Run_Check_Chunks(&r, &w, 0, Chunk_Plan{0, 0, 1, 0});
    EXPECT_EQ(Collective_File_Entry(1, 1), 0);
}
