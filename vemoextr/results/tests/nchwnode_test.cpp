// Node data of a verification: the layout of the node record, the point-by-point path against
// the part-by-part path (results and hooks, reading the scratch file once or once per part),
// extra values set by the node fill function, inactive points and the scratch file left behind.
#include "vemoextr/results/nchwnode.h"

#include "vemoextr/results/tests/engine_fixture.h"
#include "vemoextr/results/nchweval.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace enginetest;
using NodeData = Engine_Model;

// Holds the values of the latest exit call only, since capture_exit clears it first. Whoever wants
// to compare two calculations must copy it between them.
std::vector<double> captured;
// Stands in for the usual exit hook and still logs a line to hooks, so the hook comparison also
// covers whether a result was handed over. With a null result the loop does not run and captured
// stays empty.
int capture_exit(Nwdata*, Nachweis*, Nachweis_Result* r, void*, int) {
    hooks.push_back(std::string("Exit_Nachweis ") + (r ? "result" : "none"));
    captured.clear();
    for (int i = 0; r && i < r->points; i++) {
        const double* row = r->main.data + size_t(i) * r->main.stride;
        // A main row holds two sides of cols * cols values, hence the factor 2: with three
        // components that is 18 doubles per point. Rows are stride apart, so the row start is
        // taken from stride and not from the copied length.
        captured.insert(captured.end(), row, row + 2 * r->main.cols * r->main.cols);
        if (r->extra.cols > 0)
            captured.insert(captured.end(), Envelope_Max_Row(&r->extra, i),
                            Envelope_Max_Row(&r->extra, i) + r->extra.cols * r->extra.cols);
    }
    return 1;
}

// The fill function does nothing; what counts is that node_extra has one and part_extra has none.
// Swapping these two descriptors is how the tests switch between the node path and the part path.
void no_fill(Nwdata*, int, Node_Record*) {}
int no_row(Nwdata*, int, double*, double*, Lastkollektiv*, Source_Cell*) { return 0; }
Extra_Descriptor node_extra{0, no_fill, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
Extra_Descriptor part_extra{0, nullptr, nullptr, no_row, nullptr, nullptr, nullptr, nullptr};

// A verification of two extremisations, one collective and one group of four collectives.
Nachweis* build(NodeData& t, int group_mode) {
    // The order of the calls decides the item numbers the record test expects. The group mode is
    // passed through unchanged, so one structure serves all modes.
    Nachweis* v = t.verification(1);
    t.rule610(v, 1);
    Extremierung* e = Nachweis_New_Extremierung(v, 2, 2, 2, "lf");
    Extremierung_Add_Row(e, NCHW_ROW_LOAD_CASE, t.lc[0], 1.0, 1.35, 1.0, 1.0);
    Extremierung_Add_Row(e, NCHW_ROW_LOAD_CASE, t.lc[1], 0.0, 1.5, 0.7, 1.0);
    t.collective(v, 5, {1.35, 1.5, 0});
    Lastkollektivgruppe* g = t.group(v, 9, group_mode);
    Lastkollektiv* fourth = New_Lastkollektiv(2, 14, 14, "m");
    Lastkollektiv_Add_Row(fourth, NCHW_ROW_LOAD_CASE, t.lc[2], -1.5, 1.0);
    // The group helper supplies three collectives; this one becomes index 3, the last item of the
    // node record.
    Add_Collective_To_Group(g, fourth);
    return v;
}

TEST_F(NodeData, RecordHasAnItemPerExtremeAndCollective) {
    Nachweis* v = build(*this, 0);
    Node_Record r;
    Init_Node_Record(&r);
    ASSERT_EQ(Fill_Nachweis_Node_Data(v, &r), 1);
    // The items lie in this order: 0 to 5 and 6 to 11 for the two extremisations (two sides of
    // three components each), 12 for the single collective, 13 to 18 for the extremisation inside
    // the group, 19 to 22 for its four collectives. That makes 23 items, with three doubles and
    // two flags each.
    ASSERT_EQ(r.item_count, 1 + 2 * 3 * (2 + 1) + 4);
    EXPECT_EQ(r.double_count, 3 * 23);
    EXPECT_EQ(r.int_count, 46);
    EXPECT_EQ(r.items[0].side, 0);
    EXPECT_EQ(r.items[3].side, 1);
    EXPECT_EQ(r.items[4].component, 1);
    EXPECT_EQ(r.items[0].source, Nachweis_Get_Extremierung(v, 0));
    EXPECT_EQ(r.items[12].source, Nachweis_Get_Lastkollektiv(v, 0));
    EXPECT_EQ(r.items[12].component, -1);
    EXPECT_EQ(r.items[13].source, Nachweis_Get_LkGruppe(v, 0)->inner);
    EXPECT_EQ(r.items[22].source, LkGruppe_Get_Lastkollektiv(Nachweis_Get_LkGruppe(v, 0), 3));
    EXPECT_EQ(r.items[3].main - r.items[0].main, 9) << "the maximum side begins after b*b";
    // Without functions every item that has values takes the value.
    r.items[2].flags[0] = 1;
    // Item 2 belongs to an extremisation and item 12 is a collective, so both sorts are covered.
    // Item 1 keeps a first flag of 0 and must therefore not take the 6.
    r.items[12].flags[0] = 1;
    Set_Node_Item_Flags(0, 0, &r, nullptr, nullptr, 6, nullptr);
    EXPECT_EQ(r.items[2].flags[1], 6);
    EXPECT_EQ(r.items[12].flags[1], 6);
    EXPECT_EQ(r.items[1].flags[1], 0);
    Free_Node_Record(&r);
}

TEST_F(NodeData, PointByPointGivesThePartResultsAndHooks) {
    syn_main.node_get = syn_node_get;
    callbacks.exit_nachweis = capture_exit;
    for (int mode : {0, 1, 0x10000001}) {
        // The part path.
        Free_Nachweisset_Nwdata(&set);
        // Each mode starts with an empty set, so the verification of the previous mode takes no
        // part in the calculation.
        set = New_Nachweisset();
        syn_kind.extra = &part_extra;
        Nachweis* v = build(*this, mode);
        // Cleared after building, so the list holds just the calls of the calculation itself.
        hooks.clear();
        ASSERT_EQ(Calc_Nachweis_Result(v, nullptr, -1), 1) << mode;
        // Both lists are copied here because the node runs below overwrite hooks and captured.
        const std::vector<std::string> part_hooks = hooks;
        const std::vector<double> part_values = captured;
        // Without this check two empty captures would count as equal and the loop over the values
        // would compare nothing.
        ASSERT_FALSE(part_values.empty());
        // The node path, reading temp.xtr once for all parts and once per part.
        for (long long budget : {1LL << 30, 0LL}) {
            // The large budget lets all parts be read together, 0 forces a reading per part. The
            // setter returns the previous budget, which is put back after the calculation.
            const long long old = Set_Node_Memory_Budget(budget);
            syn_kind.extra = &node_extra;
            hooks.clear();
            ASSERT_EQ(Calc_Nachweis_Result(v, nullptr, -1), 1) << mode << " " << budget;
            Set_Node_Memory_Budget(old);
            // The hooks must agree in text and order, while the values below may differ by 1e-12.
            EXPECT_EQ(hooks, part_hooks) << mode << " " << budget;
            ASSERT_EQ(captured.size(), part_values.size());
            for (size_t k = 0; k < captured.size(); k++)
                ASSERT_NEAR(captured[k], part_values[k], 1e-12) << mode << " " << budget << " " << k;
        }
        EXPECT_TRUE(std::filesystem::exists(dir + "/temp.xtr"));
    }
    callbacks.exit_nachweis = log_exit_nw;
    syn_main.node_get = nullptr;
}

// Extra value of every collective item: the sum of its first two main values.
void sum_fill(Nwdata*, int, Node_Record* r) {
    for (int k = 0; k < r->item_count; k++) {
        Node_Item* it = r->items + k;
        // Component -1 marks a collective, so items of an extremisation are passed over. A first
        // flag of 0 means the item has no values to add up.
        if (it->component >= 0 || !it->flags[0]) continue;
        it->extra[0] = it->main[0] + it->main[1];
        // This flag is what the test later finds as the flag of the point in the result.
        it->flags[1] = 2;
    }
}

TEST_F(NodeData, TheNodeFillSetsExtraValuesOfActivePointsOnly) {
    syn_main.node_get = syn_node_get;
    Extra_Descriptor fill{1, sum_fill, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    syn_kind.extra = &fill;
    // Gives the object index for each of the six points. Points 2, 3 and 5 belong to index 1,
    // which is object 2, and stay inactive; points 0 and 1 belong to object 1. Point 4 has no
    // object (-1) and is still calculated.
    const int map[6] = {0, 0, 1, 1, -1, 1};
    const int numbers[2] = {1, 2};
    syn_kind.row_map = map;
    syn_kind.object_count = 2;
    syn_kind.object_numbers = numbers;
    Nachweis* v = verification(1);
    Nachweis_Get_Nwdata(v)->object_flags[0] = 1; // object 2 is not verified
    collective(v, 5, {1.35, 1.5, 0});
    // The hook is a plain function pointer, so the lambda can capture nothing and reaches these
    // variables only because they are static. The values are copied inside the hook; seen is later
    // just compared with null.
    static Nachweis_Result* seen = nullptr;
    static std::vector<double> extra;
    static std::vector<int> flags;
    callbacks.exit_nachweis = [](Nwdata*, Nachweis*, Nachweis_Result* r, void*, int) {
        extra.clear();
        flags.clear();
        for (int i = 0; i < r->points; i++) {
            extra.push_back(Envelope_Max_Row(&r->extra, i)[0]);
            flags.push_back(r->flags[i]);
        }
        seen = r;
        return 1;
    };
    ASSERT_EQ(Calc_Nachweis_Result(v, nullptr, -1), 1);
    ASSERT_NE(seen, nullptr);
    for (int i = 0; i < syn.points; i++) {
        const bool active = map[i] != 1;
        // Components 0 and 1 of the collective, as sum_fill adds them. Its third factor is 0, so
        // the third load case adds nothing.
        const double sum = 1.35 * syn.at(1, i, 0) + 1.5 * syn.at(2, i, 0) +
                           1.35 * syn.at(1, i, 1) + 1.5 * syn.at(2, i, 1);
        EXPECT_EQ(flags[size_t(i)], active ? 2 : 0) << i;
        EXPECT_NEAR(extra[size_t(i)], active ? sum : 0.0, 1e-12) << i;
    }
    callbacks.exit_nachweis = log_exit_nw;
    // The map and the numbers are locals of this test, so the pointers to them must not remain in
    // syn_kind.
    syn_kind.row_map = nullptr;
    syn_kind.object_count = 0;
    syn_kind.object_numbers = nullptr;
    syn_main.node_get = nullptr;
}

} // namespace

namespace {

using namespace enginetest;

std::vector<std::string> labels;
// Labels are stored by point, then component, then side, so label k is (i * cols + j) * 2 + side.
// With three components, k = 9 is point 1, component 1, side 1.
int capture_labels(Nwdata*, Nachweis*, Nachweis_Result* r, void*, int) {
    labels.clear();
    char buffer[400];
    for (int i = 0; i < r->points; i++)
        for (int j = 0; j < r->main.cols; j++)
            for (int side = 0; side < 2; side++) {
                Format_Source_Labels(buffer, sizeof buffer, Get_Source_Cell(r->sources, i, j, side),
                                     0, nullptr);
                labels.push_back(buffer);
            }
    return 1;
}

TEST_F(NodeData, RecordedSourcesAreTheSameOnBothPaths) {
    const int old = Set_Record_Sources(1);
    syn_main.node_get = syn_node_get;
    callbacks.exit_nachweis = capture_labels;
    for (int mode : {0, 1}) {
        Free_Nachweisset_Nwdata(&set);
        set = New_Nachweisset();
        Nachweis* v = build(*this, mode);
        syn_kind.extra = &part_extra;
        ASSERT_EQ(Calc_Nachweis_Result(v, nullptr, -1), 1);
        // Copied because the next calculation refills labels. Both runs use the same verification;
        // only the descriptor changes.
        const std::vector<std::string> part = labels;
        syn_kind.extra = &node_extra;
        ASSERT_EQ(Calc_Nachweis_Result(v, nullptr, -1), 1);
        ASSERT_EQ(labels.size(), part.size());
        size_t with_load_cases = 0;
        for (size_t k = 0; k < part.size(); k++) {
            with_load_cases += part[k].find("Lf") != std::string::npos;
            if (mode == 0) {
                EXPECT_EQ(labels[k], part[k]) << k;
            } else {
                // In mode 1 the two paths may name different sources, so the node path only has to
                // name some load case for each value.
                EXPECT_NE(labels[k].find("Lf"), std::string::npos) << k << " " << labels[k];
            }
        }
        // Every label of the part path must name a load case, so the comparison in mode 0 cannot
        // pass on blank labels.
        EXPECT_EQ(with_load_cases, part.size()) << mode;
    }
    callbacks.exit_nachweis = log_exit_nw;
    syn_main.node_get = nullptr;
    Set_Record_Sources(old);
}

} // namespace
