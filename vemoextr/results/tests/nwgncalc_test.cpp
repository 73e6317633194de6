#include "vemoextr/results/nwgncalc.h"
#include "vemoextr/loads/loadcase.h"
#include "vemoextr/loads/loadnchw.h"

#include "qrnlib/tests/stream_util.h"
#include "vemowin/ui.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using testutil::Stream_Of;

// Action 1 (load cases 1, 2 and imperfection 4, kept as 50004) and action 2 (load case 10).
struct Model {
    Lastmodell* m = Lastmodell_New();
    Einwirkung* g = Lastmodell_New_Einwirkung(m, 0, 1, 1, 1, 1, "G", 0, nullptr);
    Einwirkung* q = Lastmodell_New_Einwirkung(m, 1, 2, 1, 2, 2, "Q", 0, nullptr);
    Lastfall* l1 = Einwirkung_New_Lastfall(g, 1, 1, 1, "G1", 0, nullptr, nullptr);
    Lastfall* l2 = Einwirkung_New_Lastfall(g, 1, 2, 2, "G2", 0, nullptr, nullptr);
    Lastfall* i4 = Einwirkung_New_Lastfall(g, 1, 50004, 50004, "I4", 0, nullptr, nullptr);
    Lastfall* l10 = Einwirkung_New_Lastfall(q, 1, 10, 3, "Q1", 0, nullptr, nullptr);
    ~Model() { Free_Lastmodell(m); }
};

// The message boxes of one test, read from the program's log.
struct Messages {
    std::string path = testutil::Temp_Dir().str() + ".log";
    Messages() { ::setenv("VEMO_LOG", path.c_str(), 1); }
    ~Messages() {
        ::unsetenv("VEMO_LOG");
        std::remove(path.c_str());
    }
    std::string text() const { return testutil::Read_File(path); }
};

struct Group {
    Lastkollektivgruppe* g = New_LkGruppe(0, 7, 100, "Gruppe", 0, nullptr);
    ~Group() { Free_LkGruppe(g); }
};

LkListData* read(const std::string& text, Lastkollektivgruppe* g, Lastmodell* m) {
    FILE* f = Stream_Of(text);
    LkListData* d = Read_Collective_Groups(f, g, m);
    std::fclose(f);
    return d;
}

std::string write(Lastkollektivgruppe* g) {
    FILE* f = std::tmpfile();
    EXPECT_EQ(Write_Collective_Group(f, g), 1);
    std::string s = testutil::All_Of(f);
    std::fclose(f);
    return s;
}

// Replaces the group's kind data by what was read.
void adopt(Lastkollektivgruppe* g, LkListData* d) {
    Free_Collective_Groups(static_cast<LkListData*>(g->kind_data));
    g->kind_data = d;
}

TEST(CollectiveList, WriteThenReadGivesTheSameCollectives) {
    Model model;
    Group group;
    Lastkollektiv* a = New_Lastkollektiv(2, 12, 0, "Grundkombination");
    Lastkollektiv_Add_Row(a, NCHW_ROW_LOAD_CASE, model.l1, 1.35, 1.0);
    Lastkollektiv_Add_Row(a, NCHW_ROW_LOAD_CASE, model.i4, 1.0, 0.9);
    Lastkollektiv* b = New_Lastkollektiv(0x300001, 13, 0, nullptr);
    Lastkollektiv_Add_Row(b, NCHW_ROW_ACTION, model.q, 1.5, 0.7);
    Lastkollektiv_Add_Row(b, NCHW_ROW_ACTION, model.g, 1.35, 1.0);
    Lastkollektiv* c = New_Lastkollektiv(0x100002, 14, 0, "Nur Bit 20");
    ASSERT_EQ(Add_Collective_To_Group(group.g, a), 1);
    ASSERT_EQ(Add_Collective_To_Group(group.g, b), 1);
    ASSERT_EQ(Add_Collective_To_Group(group.g, c), 1);
    const std::string text = write(group.g);
    EXPECT_EQ(text, "3 /\n"
                    "12 0 2 'Grundkombination' /\n1 1.000000 1.350000 /\n-4 0.900000 1.000000 /\n"
                    "13 769 2 '' /\n2 0.700000 1.500000 /\n1 1.000000 1.350000 /\n"
                    "14 256 0 'Nur Bit 20' /\n");
    Group back;
    LkListData* d = read(text, back.g, model.m);
    ASSERT_NE(d, nullptr);
    adopt(back.g, d);
    ASSERT_EQ(LkGruppe_Get_Lastkollektiv_Count(back.g), 3);
    const Lastkollektiv* want[] = {a, b, c};
    for (int i = 0; i < 3; i++) {
        SCOPED_TRACE(i);
        const Lastkollektiv* r = LkGruppe_Get_Lastkollektiv(back.g, i);
        EXPECT_EQ(r->header.id, want[i]->header.id);
        EXPECT_EQ(r->header.type, want[i]->header.type);
        EXPECT_STREQ(r->header.name ? r->header.name : "",
                     want[i]->header.name ? want[i]->header.name : "");
        EXPECT_EQ(r->header.flags, 100 + i); // the group's running index + i
        EXPECT_EQ(r->group, back.g);
        ASSERT_EQ(Lastkollektiv_Get_Row_Count(r), Lastkollektiv_Get_Row_Count(want[i]));
        for (int k = 0; k < Lastkollektiv_Get_Row_Count(r); k++) {
            const LastkollektivRow* x = Lastkollektiv_Get_Row(r, k);
            const LastkollektivRow* y = Lastkollektiv_Get_Row(want[i], k);
            EXPECT_EQ(x->kind, y->kind);
            EXPECT_EQ(x->object, y->object);
            EXPECT_EQ(x->f1, y->f1);
            EXPECT_EQ(x->f2, y->f2);
        }
    }
    EXPECT_EQ(write(back.g), text);
}

TEST(CollectiveList, FlagsGiveTheKindCodes) {
    Model model;
    struct Case {
        int flags;
        int code;
        const char* ref;
    } cases[] = {{0, 0x2, "1"},          {1, 0x1, "1"},           {0x100, 0x100002, "1"},
                 {0x201, 0x200001, "2"}, {0x300, 0x300002, "-4"}, {0x301, 0x300001, "2"},
                 {4, 0x1, "2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        Group group;
        LkListData* d =
            read("1 /\n5 " + std::to_string(c.flags) + " 1 'K' /\n" + c.ref + " 1.0 1.35 /\n",
                 group.g, model.m);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(Collective_List_Get(d, 0)->header.type, c.code);
        Free_Collective_Groups(d);
    }
}

TEST(CollectiveList, RowReferencesAndMissingObjects) {
    Model model;
    Messages messages;
    Group group;
    LkListData* d = read("1 /\n12 0 2 'K' /\n-4 1.0 1.35 /\n10 0.5 1.5 /\n", group.g, model.m);
    ASSERT_NE(d, nullptr);
    const Lastkollektiv* c = Collective_List_Get(d, 0);
    EXPECT_EQ(Lastkollektiv_Get_Row(c, 0)->object, model.i4);
    // Factor a is the second number of the line, factor b the first.
    EXPECT_EQ(Lastkollektiv_Get_Row(c, 1)->f1, 1.5);
    EXPECT_EQ(Lastkollektiv_Get_Row(c, 1)->f2, 0.5);
    Free_Collective_Groups(d);
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"1 /\n12 0 1 'K' /\n-5 1.0 1.0 /\n",
         "Fehler: Nachweis 7: Lastkollektiv 12: Imperfektion -5 existiert nicht."},
        {"1 /\n12 0 1 'K' /\n99 1.0 1.0 /\n",
         "Fehler: Nachweis 7: Lastkollektiv 12: Lastfall 99 existiert nicht."},
        {"1 /\n12 1 1 'K' /\n9 1.0 1.0 /\n",
         "Fehler: Lastkollektivgruppe 7: Lastkollektiv 12: Einwirkung 9 existiert nicht."},
        {"2 /\n12 0 0 'K' /\n13 0\n", "Lesefehler: Lastkollektivgruppe 7: 2. Lastkollektiv."},
        {"1 /\n12 0 2 'K' /\n1 1.0 1.35 /\n2 1.0 /\n",
         "Lesefehler: Lastkollektivgruppe 7: Lastkollektiv 12."},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        EXPECT_EQ(read(k.text, group.g, model.m), nullptr);
        EXPECT_NE(messages.text().find(k.message), std::string::npos) << messages.text();
    }
}

TEST(CollectiveList, FactorsThatAreNotFiniteNumbersAreRefused) {
    Model model;
    Messages messages;
    Group group;
    for (const char* row :
         {"1 nan 1.35 /\n", "1 1.0 inf /\n", "1 -infinity 1.0 /\n", "1 1.0 NAN /\n"}) {
        SCOPED_TRACE(row);
        const int before = plat::Message_Count();
        EXPECT_EQ(read(std::string("1 /\n12 0 1 'K' /\n") + row, group.g, model.m), nullptr);
        EXPECT_EQ(plat::Message_Count(), before + 1);
    }
    EXPECT_NE(messages.text().find("Lesefehler: Lastkollektivgruppe 7: Lastkollektiv 12."),
              std::string::npos);
}

TEST(CollectiveList, NamesCountsAndOptionalLines) {
    Model model;
    Messages messages;
    Group group;
    const std::string long_name(120, 'x');
    struct Case {
        const char* what;
        std::string text;
        int count;
        std::string name;
    } cases[] = {
        {"name cut at 99", "1 /\n12 0 1 '" + long_name + "' /\n1 1.0 1.0 /\n", 1,
         std::string(99, 'x')},
        {"trailing blanks removed", "1 /\n12 0 1 'Grund   ' /\n1 1.0 1.0 /\n", 1, "Grund"},
        {"name without apostrophe", "1 /\n12 0 1 Grund /\n1 1.0 1.0 /\n", 1, ""},
        {"count 0", "0 /\n", 0, ""},
        {"negative count", "-2 /\n", 0, ""},
        {"value block and a skipped line",
         "1 /\n12 0 1 'K' 1 /\n2 1 0 5 6 2.5 /\nskipped\n1 1.0 1.0 /\n", 1, "K"},
        {"a skipped line", "1 /\n12 0 1 'K' 2 /\nskipped\n1 1.0 1.0 /\n", 1, "K"},
        // The collective generator of the verification editor indents and writes "%f".
        {"indented lines", "  1 /\n    12 0 1 'K' /\n        1 1.000000 1.350000 /\n", 1, "K"},
    };
    const int before = plat::Message_Count();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LkListData* d = read(c.text, group.g, model.m);
        ASSERT_NE(d, nullptr);
        ASSERT_EQ(Collective_List_Count(d), c.count);
        if (c.count) {
            const Lastkollektiv* k = Collective_List_Get(d, 0);
            EXPECT_EQ(std::string(k->header.name ? k->header.name : ""), c.name);
            ASSERT_EQ(Lastkollektiv_Get_Row_Count(k), 1);
            EXPECT_EQ(Lastkollektiv_Get_Row(k, 0)->object, model.l1);
            if (std::string(c.what) == "value block and a skipped line") {
                EXPECT_EQ(k->values.ints[1], 6);
                EXPECT_EQ(k->values.reals[0], 2.5);
            }
            if (std::string(c.what) == "indented lines") {
                EXPECT_EQ(Lastkollektiv_Get_Row(k, 0)->f1, 1.35);
            }
        }
        Free_Collective_Groups(d);
    }
    // No count at all: none, without a message.
    EXPECT_EQ(read("", group.g, model.m), nullptr);
    EXPECT_EQ(read("/\n", group.g, model.m), nullptr);
    EXPECT_EQ(plat::Message_Count(), before);
    EXPECT_EQ(Read_Collective_Groups(nullptr, group.g, model.m), nullptr);
    FILE* f = Stream_Of("0 /\n");
    EXPECT_EQ(Read_Collective_Groups(f, group.g, nullptr), nullptr);
    EXPECT_EQ(Read_Collective_List(f, nullptr, model.m), nullptr);
    std::fclose(f);
}

TEST(CollectiveList, KindDataOfAnotherKindCountsNothing) {
    Group group;
    Lastkollektiv* c = New_Lastkollektiv(2, 1, 0, "K");
    ASSERT_EQ(Add_Collective_To_Group(group.g, c), 1);
    ASSERT_EQ(LkGruppe_Get_Lastkollektiv_Count(group.g), 1);
    auto* data = static_cast<LkListData*>(group.g->kind_data);
    data->code = 100;
    EXPECT_EQ(Count_Collective_List(group.g, group.g->kind), 0);
    EXPECT_EQ(Get_Collective_List_Item(group.g, 0, group.g->kind), nullptr);
    EXPECT_EQ(LkGruppe_Get_Lastkollektiv_Count(group.g), 0);
    EXPECT_EQ(LkGruppe_Get_Lastkollektiv(group.g, 0), nullptr);
    Lastkollektiv* other = New_Lastkollektiv(2, 2, 0, "L");
    EXPECT_EQ(Add_Collective_To_Group(group.g, other), 0);
    Free_Lastkollektiv(other);
    // Without a kind record the data answers as it is.
    EXPECT_EQ(Count_Collective_List(group.g, nullptr), 1);
    data->code = 0;
    EXPECT_EQ(Get_Collective_List_Item(group.g, 0, group.g->kind), c);
    EXPECT_EQ(Get_Collective_List_Item(group.g, 1, group.g->kind), nullptr);
    EXPECT_EQ(Get_Collective_List_Item(group.g, -1, group.g->kind), nullptr);
}

TEST(CollectiveList, WriteReportsMissingRowsAndStreamErrors) {
    Model model;
    Group group;
    Lastkollektiv* c = New_Lastkollektiv(2, 12, 0, "K");
    ASSERT_EQ(Lastkollektiv_Add_Row(c, NCHW_ROW_LOAD_CASE, model.l1, 1.0, 1.0), 1);
    Lastkollektiv_Get_Row(c, 0)->object = nullptr; // a row whose load case went away
    Add_Collective_To_Group(group.g, c);
    EXPECT_EQ(write(group.g), "1 /\n12 0 1 'K' /\n0 1.000000 1.000000 /\n");
    const std::string path = testutil::Temp_Dir().str() + ".txt";
    std::fclose(std::fopen(path.c_str(), "w"));
    FILE* read_only = std::fopen(path.c_str(), "r");
    EXPECT_EQ(Write_Collective_Group(read_only, group.g), 0);
    std::fclose(read_only);
    std::remove(path.c_str());
    EXPECT_EQ(Write_Collective_Group(nullptr, group.g), 0);
}

} // namespace
