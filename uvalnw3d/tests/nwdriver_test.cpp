// Shared steps of the check-type drivers: the entries of the running check type's collective
// file, the second pass's collectives that the collective file does not hold.
#include "nwdriver.h"

#include "../../uvaldy3d/tests/fe_test_util.h"
#include "design_run.h"

#include "vemoextr/loads/loadnchw.h"
#include "vemoextr/results/nchwinput.h"
#include "vemoextr/results/nwgncalc.h"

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

namespace {

// The numbers of a verification's collectives, then those of each group's members after a 0.
std::vector<int> numbers_of(const Nachweis* v) {
    std::vector<int> n;
    for (int k = 0; k < Nachweis_Get_Lastkollektiv_Count(v); ++k) n.push_back(Nachweis_Get_Lastkollektiv(v, k)->header.id);
    for (int g = 0; g < Nachweis_Get_LkGruppe_Count(v); ++g) {
        Lastkollektivgruppe* group = Nachweis_Get_LkGruppe(v, g);
        n.push_back(0);
        for (int k = 0; k < LkGruppe_Get_Lastkollektiv_Count(group); ++k)
            n.push_back(LkGruppe_Get_Lastkollektiv(group, k)->header.id);
    }
    return n;
}

} // namespace

// A collective file holding the collectives 1, 3 and 7: every collective of another number goes
// out of its verification, a group's member out of its list, a group left without members out of
// its verification, a verification that lost all it had out of the set; one that never had a
// collective stays. The pairs left out name verification and collective in the set's order.
TEST(SecondPassCollectives, ThoseTheCollectiveFileDoesNotHoldAreLeftOut) {
    Nachweisset* set = New_Nachweisset();
    ASSERT_NE(set, nullptr);
    const auto verification = [&](int number) { return Nachweisset_New_Nachweis(set, 0, number, number, "V", 48, nullptr); };
    const auto group = [](Nachweis* v, int number, std::vector<int> members) {
        Lastkollektivgruppe* g = Nachweis_New_LkGruppe(v, 0, number, number, "G", 0, nullptr);
        for (int m : members) Add_Collective_To_Group(g, New_Lastkollektiv(2, m, m, "k"));
    };
    Nachweis* a = verification(1); // collectives 1 and 2, a group of 3 and 4
    Nachweis_New_Lastkollektiv(a, 2, 1, 1, "k");
    Nachweis_New_Lastkollektiv(a, 2, 2, 2, "k");
    group(a, 10, {3, 4});
    Nachweis* b = verification(2); // collective 5 alone
    Nachweis_New_Lastkollektiv(b, 2, 5, 5, "k");
    verification(3);               // nothing to design
    Nachweis* d = verification(4); // collective 7, a group of 6 alone, a group of 3 and 7
    Nachweis_New_Lastkollektiv(d, 2, 7, 7, "k");
    group(d, 11, {6});
    group(d, 12, {3, 7});

    int32_t ids[] = {1, 3, 7};
    Result_File file{};
    file.ids = ids;
    file.n_ids = file.n_all_ids = 3;
    std::vector<Collective_Left_Out> out;
    EXPECT_EQ(Leave_Out_Collectives_Without_Results(set, &file, &out), 5); // 1, 3; 7, 3, 7
    ASSERT_EQ(Nachweisset_Get_Count(set), 3);
    EXPECT_EQ(Nachweisset_Get_Nachweis(set, 0), a);
    EXPECT_EQ(numbers_of(a), (std::vector<int>{1, 0, 3}));
    EXPECT_EQ(Nachweisset_Get_Nachweis(set, 1)->header.id, 3);
    EXPECT_EQ(Nachweisset_Get_Nachweis(set, 2), d);
    EXPECT_EQ(numbers_of(d), (std::vector<int>{7, 0, 3, 7}));
    ASSERT_EQ(out.size(), 4u);
    const int expected[4][2] = {{1, 2}, {1, 4}, {2, 5}, {4, 6}};
    for (size_t i = 0; i < out.size(); ++i) {
        EXPECT_EQ(out[i].verification, expected[i][0]) << i;
        EXPECT_EQ(out[i].collective, expected[i][1]) << i;
    }
    // A file that holds them all leaves everything as it is.
    int32_t all[] = {1, 3, 7, 2, 4, 5, 6};
    file.ids = all;
    file.n_ids = file.n_all_ids = 7;
    out.clear();
    EXPECT_EQ(Leave_Out_Collectives_Without_Results(set, &file, &out), 5);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(Nachweisset_Get_Count(set), 3);
    file.ids = nullptr;
    Free_Nachweisset_Nwdata(&set);
}
