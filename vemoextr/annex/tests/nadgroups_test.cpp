#include "vemoextr/annex/nadgroups.h"

#include "vemoextr/annex/tests/nadtree.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using nadtest::ExecTree;

std::set<int> selected() {
    Select_EC2_Parameter_Groups();
    std::set<int> on;
    for (int p = 0; p < NAD_EC2_GROUPS; p++)
        if (EC2_Parameter_Group[p]) on.insert(p);
    return on;
}

// An application with the given EN 1992 rule word (the third of ten), current.
void one_application(ExecTree& t, int number, const std::string& ec2_rule) {
    char name[32];
    std::snprintf(name, sizeof name, "APP%04d.DEF", number);
    t.write("Prog", name, "#NADS -1\n 0 0 " + ec2_rule + " 0 0 0 0 0 0 0\n");
    t.application(number);
}

TEST(NadGroups, NoRegisteredApplicationShowsEveryGroup) {
    ExecTree t;
    t.application(58); // no definition file for it
    std::set<int> all;
    for (int p = 0; p < NAD_EC2_GROUPS; p++)
        all.insert(p);
    EXPECT_EQ(selected(), all);
}

TEST(NadGroups, RuleStringsOfTheApplication) {
    struct Case {
        int application;
        std::string rule;
        std::set<int> groups;
    } cases[] = {
        {77, "1010", {0, 2, 30}},   // neither buildings nor bridges: buildings
        {115, "1010", {0, 2, 31}},  // a bridge program: bridges
        {114, std::string(30, '0') + "111", {30, 31, 32}},
        {77, std::string(31, '0') + "10", {31}}, // bridges given: nothing added
        // A short string turns off every position behind it (the 1 at 5 only).
        {77, "000001", {5, 30}},
    };
    for (const Case& c : cases) {
        ExecTree t;
        one_application(t, c.application, c.rule);
        EXPECT_EQ(selected(), c.groups) << c.application << " " << c.rule;
    }
}

TEST(NadGroups, TableOfApplicationsWithoutRuleStrings) {
    struct Case {
        int application;
        std::set<int> groups;
    } cases[] = {
        {58, {0, 2, 3, 4, 6, 10, 14, 18, 21, 24, 30}}, // cover on, situations off
        {84, {0, 1, 2, 3, 4, 10, 11, 12, 14, 17, 18, 24, 25, 27, 28, 30}},
        {114, {0, 1, 2, 3, 10, 11, 17, 18, 21, 24, 31}},
        {242, {0, 1, 2, 3, 4, 10, 11, 12, 14, 17, 18, 21, 24, 25, 30}},
        {999, {0, 2, 30}},
    };
    for (const Case& c : cases) {
        ExecTree t;
        char name[32];
        std::snprintf(name, sizeof name, "APP%04d.DEF", c.application);
        t.write("Prog", name, "#NADS 1\n");
        t.application(c.application);
        EXPECT_EQ(selected(), c.groups) << c.application;
    }
}

} // namespace
