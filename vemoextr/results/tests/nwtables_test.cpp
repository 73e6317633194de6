// Load-case tables and factorisation tables of the detail print.
#include "vemoextr/results/nwtables.h"

#include "vemoextr/results/appresult.h"
#include "vemoextr/results/extrinfo.h"
#include "vemoextr/loads/loadcase.h"
#include "vemoextr/results/vemoextr.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string Written(FILE* f) {
    std::string s(size_t(std::ftell(f)), '\0');
    std::rewind(f);
    EXPECT_EQ(std::fread(s.data(), 1, s.size(), f), s.size());
    std::fclose(f);
    return s;
}

// Actions 1 "Eigengewicht" (load cases 1, 3) and 2 unnamed (load case 2), imperfection 50001.
struct Model_Fixture {
    Lastmodell* model = Lastmodell_New();
    Model_Fixture() {
        Einwirkung* g = New_Einwirkung(0, 1, 0, 1, 1, "Eigengewicht", 0, nullptr);
        Einwirkung* q = New_Einwirkung(1, 2, 0, 2, 2, nullptr, 0, nullptr);
        Einwirkung* ip = New_Einwirkung(1, 2, 0, 3, 3, "Imp", 0, nullptr);
        Lastmodell_Add_Einwirkung(model, g);
        Lastmodell_Add_Einwirkung(model, q);
        Lastmodell_Add_Einwirkung(model, ip);
        Einwirkung_Add_Lastfall(g, New_Lastfall(0, 1, 1, "LF eins", 0, nullptr, g, nullptr));
        Einwirkung_Add_Lastfall(q, New_Lastfall(0, 2, 2, "LF zwei", 0, nullptr, q, nullptr));
        Einwirkung_Add_Lastfall(g, New_Lastfall(0, 3, 3, "LF drei", 0, nullptr, g, nullptr));
        Einwirkung_Add_Lastfall(ip, New_Lastfall(0, 50001, 4, "Schief", 0, nullptr, ip, nullptr));
        Engine_State().lastmodell = model;
    }
    ~Model_Fixture() {
        Engine_State().lastmodell = nullptr;
        Free_Lastmodell(model);
    }
};

int Head(FILE* f, void*) { return std::fputs("HEAD\n", f) >= 0; }
int Refuse(FILE*, void*) { return 0; }
int Row(FILE* f, void* user, int number, const char* name, double value) {
    std::fprintf(f, "%d %s %.1f\n", number, name, value);
    return !user || --*static_cast<int*>(user) > 0;
}
// Load case 3 has no value at the point; the others the identifier times 10.
int Value(int32_t id, int, int, int, double* v) {
    if (id == 3) return 0;
    *v = id * 10.0;
    return 1;
}

TEST(LoadCaseTable, LoadCasesOfOneActionAreListedOnceInItsFirstGroup) {
    Model_Fixture m;
    int32_t ids[] = {1, 2, 3, 50001, 1, 99};
    Result_File list{};
    list.ids = ids;
    list.n_ids = 6;
    FILE* f = std::tmpfile();
    EXPECT_EQ(Write_Imperfection_Table(f, 0, &list, Head, Row, Value, nullptr), 1);
    EXPECT_EQ(Written(f), "HEAD\n"
                          " \xCE{\xCER0xf00} \xCE" "bEinwirkung 1: Eigengewicht\xCEr\n"
                          "1 LF eins 10.0\n"
                          "1 LF eins 10.0\n"
                          " \xCE{\xCER0xf00} \xCE" "bEinwirkung 2\xCEr\n"
                          "2 LF zwei 20.0\n"
                          " \xCE{\xCER0xf00} \xCE" "bImperfektionen\xCEr\n"
                          "1 Schief 500010.0\n"
                          " \xCE{\xCER0xf00} \xCE" "b?????\xCEr\n"
                          "0  990.0\n"
                          "#END_OF_TEXT\n");
    // The row writer ends the table after two rows.
    int rows = 2;
    f = std::tmpfile();
    EXPECT_EQ(Write_Imperfection_Table(f, 0, &list, Head, Row, Value, &rows), 1);
    const std::string text = Written(f);
    EXPECT_EQ(text.find("Einwirkung 2"), std::string::npos) << text;
    EXPECT_NE(text.find("1 LF eins 10.0\n1 LF eins 10.0\n#END_OF_TEXT\n"), std::string::npos);
    // A head writer that refuses: no output and 0.
    f = std::tmpfile();
    EXPECT_EQ(Write_Imperfection_Table(f, 0, &list, Refuse, Row, Value, nullptr), 0);
    EXPECT_EQ(Written(f), "");
}

TEST(LoadCaseTable, TheWalkGroupsWithoutText) {
    Model_Fixture m;
    int32_t ids[] = {2, 1, 2, 3};
    Result_File list{};
    list.ids = ids;
    list.n_ids = 4;
    std::vector<int> seen;
    auto walk = [](void* target, void*, int, Lastfall* lf, double) {
        static_cast<std::vector<int>*>(target)->push_back(lf->header.id);
        return 1;
    };
    EXPECT_EQ(Walk_Loadcases_By_Action(&seen, 0, &list, walk, Value, nullptr), 1);
    EXPECT_EQ(seen, (std::vector<int>{2, 2, 1}));
    EXPECT_EQ(Walk_Loadcases_By_Action(&seen, 0, &list, nullptr, Value, nullptr), 0);
}

struct Factor_Fixture {
    Extr_Source_Table* table = New_Source_Table(2, 3, 0);
    QRNParamHeader lf1{0, 1, 0, nullptr, nullptr};
    double minimum[9] = {-1.5, 0, 0, 0, 9, 0, 0, 0, 9};
    double maximum[9] = {2.5, 0, 0, 0, -22.25, 0, 0, 0, 3};
    Factor_Item items[3] = {{4, 0}, {5, 1}, {5, 2}};
    const char* formats[3] = {"%8.2f", "%8.2f", "%8.2f"};
    Factorisation_Descriptor d{};
    Factor_Fixture() {
        for (int k = 0; k < 3; ++k)
            for (int side = 0; side < 2; ++side) {
                const Source_Entry e{SRC_LOAD_CASE, 1.5f, 1.0f, Source_Ref(&lf1), -1};
                Add_Source_Entry(&e, Get_Source_Cell(table, 1, k, side), table);
            }
        d.minimum = minimum;
        d.maximum = maximum;
        d.stride = 4;
        d.sources = table;
        d.items = items;
        d.formats = formats;
        d.count = 3;
        d.value_width = 8;
    }
    ~Factor_Fixture() { Free_Source_Table(table); }
    std::string Table(int point = 1) {
        FILE* f = std::tmpfile();
        EXPECT_EQ(Write_Factorisation_Table(f, point, &d), 1);
        return Written(f);
    }
};

TEST(FactorisationTable, WidthHeadParameterAndLabels) {
    Factor_Fixture t;
    EXPECT_EQ(Factorisation_Table_Width(&t.d, 1), 38);
    EXPECT_EQ(t.Table(), "\n#SHOWTABLE\n0 0 0\n1 0 -1 -1 0 1\n \xCE" "b\xCE_Faktorisierung der "
                         "Nachweisergebnisse\xCEr\n"
                         "    -1.50   1.5*Lf1\n"
                         "   -22.25   1.5*Lf1\n"
                         "     3.00   1.5*Lf1\n"
                         "#END_OF_TEXT\n");
    t.d.minimum_width = 120;
    EXPECT_EQ(Factorisation_Table_Width(&t.d, 1), 120);
    EXPECT_NE(t.Table().find("\n1 0 -1 -1 0 2\n"), std::string::npos);
    t.d.minimum_width = 106;
    EXPECT_NE(t.Table().find("\n1 0 -1 -1 0 1\n"), std::string::npos);
}

TEST(FactorisationTable, FlagsIndentAndWidthFromTheValues) {
    Factor_Fixture t;
    t.maximum[4] = 0.0;  // item 2 (maximum of component 1) is 0
    t.d.flags = 1 | 2 | 4;
    t.d.indent = 2;
    t.d.value_width = 0; // the widest value: "  -22.25" is 8 wide
    t.formats[0] = "%.1f";
    t.formats[2] = nullptr;
    EXPECT_EQ(t.Table(), "  -1.5       1.5*Lf1\n"
                         "      0.00\n");
    EXPECT_EQ(Factorisation_Table_Width(&t.d, 1), 38);
    // A point without sources: values without labels; a missing source table refuses.
    t.d.flags = 1;
    EXPECT_EQ(t.Table(0), " -1.5    \n     0.00\n");
    t.d.sources = nullptr;
    FILE* f = std::tmpfile();
    EXPECT_EQ(Write_Factorisation_Table(f, 1, &t.d), 0);
    t.d.sources = t.table;
    t.d.count = 0;
    EXPECT_EQ(Write_Factorisation_Table(f, 1, &t.d), 0);
    EXPECT_EQ(Written(f), "");
}

} // namespace

// The print's load-case lookup in the run's load model and the action of a load case as three
// characters: load case 3 belongs to action 1, 50001 to action 3; 99 is not in the model, and
// without a model none is found.
TEST(LoadCaseTable, TheActionTextOfALoadCaseIsItsActionsNumberOrDashes) {
    {
        Model_Fixture m;
        ASSERT_NE(Find_Print_Loadcase(3), nullptr);
        EXPECT_EQ(Find_Print_Loadcase(3)->header.id, 3);
        EXPECT_EQ(Find_Print_Loadcase(99), nullptr);
        EXPECT_STREQ(Loadcase_Action_Text(3), "  1");
        EXPECT_STREQ(Loadcase_Action_Text(2), "  2");
        EXPECT_STREQ(Loadcase_Action_Text(50001), "  3");
        EXPECT_STREQ(Loadcase_Action_Text(99), " --");
        // A load case whose action is gone.
        Lastfall* lf = Find_Print_Loadcase(1);
        Einwirkung* action = lf->action;
        lf->action = nullptr;
        EXPECT_STREQ(Loadcase_Action_Text(1), " --");
        lf->action = action;
    }
    EXPECT_EQ(Find_Print_Loadcase(1), nullptr);
    EXPECT_STREQ(Loadcase_Action_Text(1), " --");
}
