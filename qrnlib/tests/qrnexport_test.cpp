#include "qrnexport.h"
#include "vemoextr/loads/loadcase.h"
#include "vemoextr/loads/loadnchw.h"
#include "vemoextr/results/nwgncalc.h"
#include "qrnalloc.h"
#include "stream_util.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

using testutil::Data_File;
using testutil::Stream_Of;

namespace {

std::string text_of(FILE* f) {
    std::string s = testutil::All_Of(f);
    std::fclose(f);
    return s;
}

// ---- the golden block ----

// Load model: action 2 "G" (key 1) with load case 1 "Eigengewicht" (key 1) and action 3 "Q"
// (key 2) with load case 10 (key 3) and imperfection 50001. Verification set: verification 4
// (key 1) with rule 2 (key 1) holding sub-rule 3 (key 5), collective 6 (key 1) and group 7
// (key 1) of collective 8 (key 1).
struct Sample {
    Lastmodell* model = nullptr;
    Nachweisset* set = nullptr;
    Sample() {
        model = Lastmodell_New();
        Einwirkung* g = Lastmodell_New_Einwirkung(model, 0, 1, 1, 2, 1, "G", 0, nullptr);
        Einwirkung* q = Lastmodell_New_Einwirkung(model, 1, 3, 2, 3, 2, "Q", 0, nullptr);
        Lastfall* l1 = Einwirkung_New_Lastfall(g, 1, 1, 1, "Eigengewicht", 0, nullptr, nullptr);
        Lastfall* l10 = Einwirkung_New_Lastfall(q, 1, 10, 3, "Feld", 0, nullptr, nullptr);
        Einwirkung_New_Lastfall(q, 1, 50001, 50001, "Imperfektion", 0, nullptr, nullptr);
        set = New_Nachweisset();
        Nachweis* v = Nachweisset_New_Nachweis(set, 0, 4, 1, "Tragf\x84higkeit", 1, nullptr);
        Extremierung* r = Nachweis_New_Extremierung(v, 2, 2, 1, "Grund");
        Extremierung_Add_Row(r, 2, l1, 1, 1.35, 1, 1);
        Extremierung* sub = New_Extremierung(2, 3, 5, "Teil");
        Extremierung_Add_Row(sub, 2, l10, 0, 1.5, 0.7, 1);
        Extremierung_Add_Unter(r, sub);
        Lastkollektiv* c = Nachweis_New_Lastkollektiv(v, 2, 6, 1, "K");
        Lastkollektiv_Add_Row(c, 2, l1, 1.35, 1);
        Lastkollektivgruppe* grp =
            Nachweis_New_LkGruppe(v, 0, 7, 1, "Gen", 0, New_Collective_List_Sized(1));
        // Read back, a group's collectives are keyed from the group's key on.
        Lastkollektiv* k = New_Lastkollektiv(2, 8, 1, "Grundkombination");
        Lastkollektiv_Add_Row(k, 2, l10, 1.5, 1);
        Add_Collective_To_Group(grp, k);
    }
    ~Sample() { QRNExport_Free_Model(model, set); }
};

QRNExportObject* fixed_header() {
    QRNExportObject* h = QRNExport_New_Object(QXP_HEADER, 1, 0, "QRNExportObject_Header", 0,
                                              nullptr);
    QRNValues_Resize(&h->values, 3, 0, 6);
    h->values.ints[0] = 1;
    h->values.ints[1] = 12;
    h->values.ints[2] = 345;
    h->values.strs[1] = QRN_STRDUP("ABCD");
    return h;
}

// Member point 5 (running number 1) on member 12 at s = 2.5 with a section record, and point
// in space 9 (running number 2) at x, y.
void write_objects(FILE* f) {
    QRNExportObject* p = QRNExport_New_Object(QXP_MEMBER_POINT, 5, 1, "Punkt 5: Stab 12 bei s = 2.50 m",
                                              1, nullptr);
    QRNValues_Resize(&p->values, 3, 16, 0);
    p->values.ints[0] = 12;
    p->values.ints[2] = 77;
    p->values.reals[0] = 2.5;
    QRNExportSection s{{1, 2, 3, 4, 5}, {0.5, 0, 0, 0, 0, 0, 0, 0.25}, const_cast<char*>("Q1")};
    EXPECT_EQ(QRNExport_Set_Section(p, &s), 1);
    EXPECT_EQ(QRNExport_Write_Object(f, p), 1);
    Free_QRNExport_Object(p);
    QRNExportObject* n = QRNExport_New_Object(QXP_SPACE_POINT, 9, 2, "", 0, nullptr);
    QRNValues_Resize(&n->values, 3, 12, 0);
    n->values.ints[0] = 9;
    n->values.ints[1] = 2;
    n->values.reals[0] = 1.25;
    n->values.reals[1] = -3;
    EXPECT_EQ(QRNExport_Write_Object(f, n), 1);
    Free_QRNExport_Object(n);
}

void write_key(FILE* f, std::vector<int> fields, int reals = 13) {
    QRNExportKey k;
    QRNExportKey_Init(&k);
    for (size_t i = 0; i < fields.size(); i++) k.fields[i] = fields[i];
    QRNExportKey_Resize_Values(&k, 0, reals, 0);
    for (int i = 0; i < reals; i++) k.values.reals[i] = i + 0.5;
    EXPECT_EQ(QRNExportKey_Write(f, &k), 1);
    QRNExportKey_Free_Values(&k);
}

std::string golden_block(const std::vector<std::vector<int>>& keys) {
    Sample sample;
    FILE* f = std::tmpfile();
    QRNExportObject* h = fixed_header();
    EXPECT_EQ(QRNExport_Write_Section(f, 1), 1);
    EXPECT_EQ(QRNExport_Write_Header(f, h), 1);
    EXPECT_EQ(QRNExport_Write_End(f, 1), 1);
    Free_QRNExport_Object(h);
    EXPECT_EQ(QRNExport_Write_Section(f, 2), 1);
    EXPECT_EQ(QRNExport_Write_Model(f, sample.model, sample.set), 1);
    EXPECT_EQ(QRNExport_Write_End(f, 2), 1);
    EXPECT_EQ(QRNExport_Write_Section(f, 3), 1);
    write_objects(f);
    EXPECT_EQ(QRNExport_Write_End(f, 3), 1);
    EXPECT_EQ(QRNExport_Write_Section(f, 4), 1);
    for (const auto& k : keys) write_key(f, k);
    return text_of(f);
}

// Key records of the golden block: (object, object kind, combination, kind, sub 1, sub 2,
// result type).
const std::vector<std::vector<int>> golden_keys = {
    {2, 4, 3, 1, -1, -1, 1},  {1, 3, 5, 10, -1, -1, 2}, {1, 3, 1, 4, -1, -1, 0},
    {1, 3, 1, 1, -1, -1, 0},  {1, 3, 0, 9, -1, -1, 0},  {1, 3, 1, 6, -1, -1, 3},
    {1, 3, 2, 3, -1, -1, 0},  {1, 3, 1, 4, -1, -1, 4},
};

std::string write_temp(const testutil::Temp_Dir& dir, const std::string& text) {
    std::string path = dir.str() + "/block.ex2";
    FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
    return path;
}

struct File {
    QRNExportFile f{};
    ~File() { QRNExportFile_Free(&f); }
};

bool empty_record(const QRNExportFile& f) {
    return !f.header && !f.model && !f.set && !f.objects && !f.params;
}

TEST(QrnExport, ObjectWithoutTextAndOperations) {
    QRNExportObject* o = QRNExport_New_Object(4, 9, 2, "K", 0, nullptr);
    FILE* f = std::tmpfile();
    ASSERT_EQ(QRNExport_Write_Object(f, o), 1);
    EXPECT_EQ(text_of(f), "\n0x4 9 \xAEK\xAF 2 0\n0\n0 0 0\n");
    Free_QRNExport_Object(o);
}

TEST(QrnExport, OwnTextAndDataKindOne) {
    QRNExportObject* o = QRNExport_New_Object(3, 1, 1, "P", 1, nullptr);
    ASSERT_EQ(QRNExport_Set_Text(o, "Zeile 1\nZeile 2"), 1);
    FILE* f = std::tmpfile();
    ASSERT_EQ(QRNExport_Write_Object(f, o), 1);
    std::string text = text_of(f);
    EXPECT_EQ(text, "\n0x3 1 \xAEP\xAF 1 0\n268435457\n0 0 0\nTXB15\n\xAEZeile 1\x01Zeile 2\xAF\n"
                    "#QXP_OBJECT_EOC\n0\n\n#QXP_OBJECT_EOD\n");
    FILE* in = Stream_Of(text + "next\n");
    QRNExportObject* r = QRNExport_Read_Object(in);
    ASSERT_NE(r, nullptr);
    EXPECT_STREQ(QRNExport_Get_Text(r), "Zeile 1\nZeile 2");
    EXPECT_EQ(r->ops, &QRNExportData_Ops);
    ASSERT_NE(r->data, nullptr);
    EXPECT_EQ(testutil::Rest_Of(in), "next\n");
    std::fclose(in);
    EXPECT_EQ(QRNExport_Set_Text(r, ""), 1);
    EXPECT_EQ(QRNExport_Get_Text(r), nullptr);
    Free_QRNExport_Object(r);
    Free_QRNExport_Object(o);
}

TEST(QrnExport, ClosingRecordsAndSectionNames) {
    FILE* f = std::tmpfile();
    for (int s = 1; s <= 3; s++) ASSERT_EQ(QRNExport_Write_End(f, s), 1);
    std::string text = text_of(f);
    EXPECT_NE(text.find("\n0x1 2 \xAE" "End_Of_QRNExportBlock\xAF -1 0\n0\n0 0 0\n"),
              std::string::npos);
    EXPECT_NE(text.find("0x1 3 "), std::string::npos);
    EXPECT_STREQ(QRNExport_Section_Name(0), "#QXP_??????");
    EXPECT_STREQ(QRNExport_Section_Name(5), "#QXP_??????");
    EXPECT_STREQ(QRNExport_Section_Name(4), "#QXP_PARAM");
}

TEST(QrnExport, HeaderFromTheCurrentObject) {
    QRNExportObject* h = QRNExport_New_Header();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->header.type, 2);
    EXPECT_EQ(h->header.id, 1);
    EXPECT_EQ(h->values.n_int, 3);
    EXPECT_EQ(h->values.n_str, 6);
    EXPECT_EQ(h->values.ints[0], 1);
    EXPECT_EQ(h->values.strs[0], nullptr); // the environment gives no filer name
    Free_QRNExport_Object(h);
}

// The program and version strings of the environment fill strings 4 and 5 (a fresh process,
// whose current object is read with them set).
TEST(QrnExportDeathTest, HeaderCarriesTheProgramAndVersionStrings) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setenv("VEMO_PROGRAMSTRING", "UVAL", 1);
            setenv("VEMO_VERSIONSTRING", "V. 2027/01", 1);
            QRNExportObject* h = QRNExport_New_Header();
            const bool ok = h && h->values.strs[4] && std::string(h->values.strs[4]) == "UVAL" &&
                            h->values.strs[5] && std::string(h->values.strs[5]) == "V. 2027/01";
            std::exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// The suite's version as its build declares it: the VERSION of the top project() line.
std::string Declared_Suite_Version() {
    FILE* f = std::fopen(SUITE_SOURCE_DIR "/CMakeLists.txt", "r");
    if (!f) return "";
    const std::string text = testutil::All_Of(f);
    std::fclose(f);
    const size_t at = text.find("project(");
    const size_t v = at == std::string::npos ? at : text.find(" VERSION ", at);
    if (v == std::string::npos) return "";
    const size_t end = text.find_first_of(" )", v + 9);
    return text.substr(v + 9, end - v - 9);
}

// Without the environment's strings the program names itself: its own name (as it was started,
// without folder) and the suite's version fill strings 4 and 5.
TEST(QrnExportDeathTest, WithoutTheEnvironmentsStringsTheProgramNamesItself) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string version = Declared_Suite_Version();
    ASSERT_FALSE(version.empty());
    EXPECT_EXIT(
        {
            unsetenv("VEMO_PROGRAMSTRING");
            unsetenv("VEMO_VERSIONSTRING");
            QRNExportObject* h = QRNExport_New_Header();
            const bool ok = h && h->values.strs[4] &&
                            std::string(h->values.strs[4]) == program_invocation_short_name &&
                            h->values.strs[5] && std::string(h->values.strs[5]) == version;
            std::exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(QrnExport, KeyLines) {
    struct Case {
        const char* line;
        int ok;
        int fields[7];
    } cases[] = {
        {"5|3\n", 1, {5, 3, -1, -1, -1, -1, -1}},
        {"1|2|3|4|5|6|7|8|9\nX", 1, {1, 2, 3, 4, 5, 6, 7}},
        {"1|2|3|4|5|6|7\n", 1, {1, 2, 3, 4, 5, 6, 7}},
        {"5;3\n", 0, {5, -1, -1, -1, -1, -1, -1}},
        {"x\n", 0, {-1, -1, -1, -1, -1, -1, -1}},
    };
    for (const Case& c : cases) {
        FILE* f = Stream_Of(c.line);
        int fields[7];
        EXPECT_EQ(QRNExportKey_Read_Line(f, fields), c.ok) << c.line;
        for (int i = 0; i < 7; i++) EXPECT_EQ(fields[i], c.fields[i]) << c.line << i;
        std::fclose(f);
    }
    QRNExportKey k, pattern;
    QRNExportKey_Init(&k);
    QRNExportKey_Init(&pattern);
    k.fields[0] = 4;
    EXPECT_TRUE(QRNExportKey_Matches(&k, &pattern));
    EXPECT_TRUE(QRNExportKey_Matches(&k, nullptr));
    pattern.fields[0] = 5;
    EXPECT_FALSE(QRNExportKey_Matches(&k, &pattern));
    EXPECT_FALSE(QRNExportKey_Matches(nullptr, nullptr));
    FILE* f = std::tmpfile();
    int fields[7] = {1, 3, 2, 4, -1, -1, 0};
    QRNExportKey_Write_Marker(f);
    QRNExportKey_Write_Line(f, fields);
    EXPECT_EQ(text_of(f), "\n<QXP\n1|3|2|4|-1|-1|0\n");
}

TEST(QrnExportFile, GoldenBlock) {
    std::string block = golden_block(golden_keys);
    EXPECT_EQ(block, Data_File("export_block.ex2"));
    testutil::Temp_Dir dir;
    File file;
    testing::internal::CaptureStdout();
    ASSERT_EQ(QRNExportFile_Read(write_temp(dir, block).c_str(), nullptr, &file.f, nullptr, 0), 1);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, ""); // result type 4 is dropped without a message
    ASSERT_NE(file.f.header, nullptr);
    EXPECT_EQ(file.f.header->values.ints[2], 345);
    EXPECT_STREQ(file.f.header->values.strs[1], "ABCD");
    ASSERT_EQ(QRNExportFile_Object_Count(&file.f), 2);
    EXPECT_EQ(QRNExportFile_Get_Object(&file.f, 0)->header.type, 3);
    EXPECT_EQ(QRNExport_Get_Third_Int(QRNExportFile_Get_Object(&file.f, 0)), 77);
    QRNExportSection s;
    ASSERT_EQ(QRNExport_Get_Section(QRNExportFile_Get_Object(&file.f, 0), &s), 1);
    EXPECT_EQ(s.ints[4], 5);
    EXPECT_DOUBLE_EQ(s.reals[7], 0.25);
    EXPECT_STREQ(s.text, "Q1");
    // Seven records remain, in presentation order: member point first, then by class.
    ASSERT_EQ(QRNExportFile_Param_Count(&file.f), 7);
    std::vector<int> kinds;
    for (int i = 0; i < 7; i++)
        kinds.push_back(QRNExportFile_Get_Param(&file.f, i)->key.fields[QXP_KEY_COMB_KIND]);
    EXPECT_EQ(kinds, (std::vector<int>{1, 3, 10, 4, 6, 9, 1}));
    QRNExportParam* last = QRNExportFile_Get_Param(&file.f, 6);
    EXPECT_EQ(last->object->header.type, 4);
    EXPECT_STREQ(QRNExportParam_Object_Name(last, nullptr, 0), "Punkt 9 bei x = 1.25 m, y = -3.00 m");
    EXPECT_STREQ(QRNExportParam_Item_Text(last, nullptr, 0, 0), "Lastfall 10: Feld");
    EXPECT_STREQ(QRNExportParam_Owner_Text(last, nullptr, 0, 0), "Einwirkung 3: Q");
    double values[2];
    int ids[2] = {13, 6};
    EXPECT_EQ(QRNExportParam_Get_Components(last, ids, 2, values), 1);
    EXPECT_DOUBLE_EQ(values[0], 1.5);
    EXPECT_DOUBLE_EQ(values[1], 0.0);
    // The model and set read back: the group's collective resolves through the export kind.
    QRNExportParam* generated = QRNExportFile_Get_Param(&file.f, 4);
    EXPECT_STREQ(static_cast<Lastkollektiv*>(generated->item)->header.name, "Grundkombination");
    EXPECT_DOUBLE_EQ(QRNExportParam_Get_Kmod(generated), 12.5);
    char buffer[100];
    EXPECT_STREQ(QRNExportParam_Item_Text(generated, buffer, sizeof buffer, 0), "Generierung 7: Gen");
    EXPECT_STREQ(QRNExportParam_Item_Text(QRNExportFile_Get_Param(&file.f, 2), buffer, 100, 0),
                 "Extremierung 2/3: Teil");
}

TEST(QrnExportFile, EveryCombinationKind) {
    Sample sample;
    QRNExportFile file{};
    ASSERT_EQ(QRNExportFile_Init(&file), 1);
    file.model = sample.model;
    file.set = sample.set;
    Nachweis* v = Nachweisset_Get_Nachweis(sample.set, 0);
    Extremierung* rule = Nachweis_Get_Extremierung(v, 0);
    Lastkollektivgruppe* group = Nachweis_Get_LkGruppe(v, 0);
    struct Case {
        int kind, number;
        void* parent;
        void* item;
    } cases[] = {
        {0, 1, nullptr, nullptr},
        {1, 3, Lastmodell_Get_Einwirkung(sample.model, 1), Lastmodell_Find_Lastfall(sample.model, 10)},
        {2, 50001, Lastmodell_Get_Einwirkung(sample.model, 1),
         Lastmodell_Find_Lastfall(sample.model, 50001)},
        {3, 2, Lastmodell_Get_Einwirkung(sample.model, 1), Lastmodell_Get_Einwirkung(sample.model, 1)},
        {3, 3, nullptr, nullptr}, // kind 3 looks among the actions only
        {4, 1, v, rule},
        {5, 1, v, Nachweis_Get_Lastkollektiv(v, 0)},
        {6, 1, v, LkGruppe_Get_Lastkollektiv(group, 0)},
        {7, 1, v, group},
        {8, 1, v, v},
        {9, 123, sample.set, sample.set},
        {10, 5, v, Extremierung_Get_Unter(rule, 0)},
        {11, 1, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        QRNExportParam* p = New_QRNExportParam();
        p->key.fields[QXP_KEY_COMB_KIND] = c.kind;
        p->key.fields[QXP_KEY_COMB] = c.number;
        void* parent = &file;
        void* item = &file;
        testing::internal::CaptureStdout();
        int found = Find_QRNExportParam_Loadcomb(p, &file, &parent, &item);
        std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(found, c.item != nullptr) << c.kind;
        EXPECT_EQ(parent, c.parent) << c.kind;
        EXPECT_EQ(item, c.item) << c.kind;
        EXPECT_EQ(out.empty(), found != 0) << out;
        Free_QRNExportParam(p);
    }
    file.model = nullptr;
    file.set = nullptr;
    QRNExportFile_Free(&file);
}

TEST(QrnExportFile, PresentationOrderStepByStep) {
    Sample sample;
    Nachweis* v = Nachweisset_Get_Nachweis(sample.set, 0);
    Extremierung* rule = Nachweis_Get_Extremierung(v, 0);
    Lastkollektivgruppe* group = Nachweis_Get_LkGruppe(v, 0);
    Einwirkung* g = Lastmodell_Get_Einwirkung(sample.model, 0);
    Einwirkung* q = Lastmodell_Get_Einwirkung(sample.model, 1);
    QRNExportObject* low = QRNExport_New_Object(3, 1, 1, "a", 0, nullptr);
    QRNExportObject* high = QRNExport_New_Object(3, 2, 2, "b", 0, nullptr);
    struct Rec {
        int object_kind;
        QRNExportObject* object;
        int kind;
        void* parent;
        void* item;
        int sub1;
    };
    auto make = [](const Rec& r) {
        QRNExportParam* p = New_QRNExportParam();
        p->key.fields[QXP_KEY_OBJECT_KIND] = r.object_kind;
        p->key.fields[QXP_KEY_COMB_KIND] = r.kind;
        p->key.fields[QXP_KEY_SUB1] = r.sub1;
        p->object = r.object;
        p->parent = r.parent;
        p->item = r.item;
        return p;
    };
    Lastfall* l1 = Lastmodell_Find_Lastfall(sample.model, 1);
    Lastfall* l10 = Lastmodell_Find_Lastfall(sample.model, 10);
    // Each pair differs first at the step named; the first record sorts first.
    struct Pair {
        const char* step;
        Rec first, second;
    } pairs[] = {
        {"object kind", {3, high, 1, g, l1, -1}, {4, low, 1, g, l1, -1}},
        {"object number", {3, low, 1, q, l10, -1}, {3, high, 1, g, l1, -1}},
        {"parent present", {3, low, 9, sample.set, sample.set, -1}, {3, low, 1, nullptr, l1, -1}},
        {"class", {3, low, 3, q, q, -1}, {3, low, 4, v, rule, -1}},
        {"parent number", {3, low, 1, g, l10, -1}, {3, low, 1, q, l1, -1}},
        {"item present", {3, low, 1, g, l10, -1}, {3, low, 1, g, nullptr, -1}},
        {"group", {3, low, 7, v, group, -1}, {3, low, 6, v, Nachweis_Get_Lastkollektiv(v, 0), -1}},
        {"rank", {3, low, 10, v, Extremierung_Get_Unter(rule, 0), -1}, {3, low, 4, v, rule, -1}},
        {"item number", {3, low, 1, g, l1, -1}, {3, low, 1, g, l10, -1}},
        {"sub-number", {3, low, 1, g, l1, 0}, {3, low, 1, g, l1, 1}},
    };
    for (const Pair& p : pairs) {
        QRNExportParam* a = make(p.first);
        QRNExportParam* b = make(p.second);
        EXPECT_LT(QRNExportParam_Compare(a, b), 0) << p.step;
        EXPECT_GT(QRNExportParam_Compare(b, a), 0) << p.step;
        Free_QRNExportParam(a);
        Free_QRNExportParam(b);
    }
    // Two records of one object without parent are equal whatever else they hold.
    QRNExportParam* a = make({3, low, 1, nullptr, l1, 4});
    QRNExportParam* b = make({3, low, 8, nullptr, nullptr, -1});
    EXPECT_EQ(QRNExportParam_Compare(a, b), 0);
    EXPECT_GT(QRNExportParam_Compare(nullptr, a), 0);
    Free_QRNExportParam(a);
    Free_QRNExportParam(b);
    Free_QRNExport_Object(low);
    Free_QRNExport_Object(high);
}

TEST(QrnExportFile, DisplayTexts) {
    Sample sample;
    QRNExportParam* p = New_QRNExportParam();
    p->key.fields[QXP_KEY_COMB_KIND] = 1;
    p->parent = Lastmodell_Get_Einwirkung(sample.model, 0);
    p->item = Lastmodell_Find_Lastfall(sample.model, 1);
    char b[100];
    EXPECT_STREQ(QRNExportParam_Owner_Text(p, b, 100, 3), "Einwirkung");
    EXPECT_STREQ(QRNExportParam_Owner_Text(p, b, 100, 0), "Einwirkung 2: G");
    EXPECT_STREQ(QRNExportParam_Item_Text(p, b, 100, 1), "Lastfall: Eigengewicht");
    EXPECT_STREQ(QRNExportParam_Item_Text(p, b, 8, 0), "Lastfal");
    p->key.fields[QXP_KEY_COMB_KIND] = 9;
    p->parent = p->item = sample.set;
    EXPECT_STREQ(QRNExportParam_Owner_Text(p, b, 100, 0), "Zusammenfassung");
    EXPECT_STREQ(QRNExportParam_Item_Text(p, b, 100, 0), "");
    // The bracket text of a design result with a second string.
    Nachweis* v = Nachweisset_Get_Nachweis(sample.set, 0);
    p->key.fields[QXP_KEY_COMB_KIND] = 4;
    p->key.fields[QXP_KEY_SUB1] = 0;
    p->key.fields[QXP_KEY_RESULT_TYPE] = 2;
    p->parent = v;
    p->item = Nachweis_Get_Extremierung(v, 0);
    QRNValues_Resize(&p->key.values, 0, 0, 2);
    p->key.values.strs[1] = QRN_STRDUP("LK 3");
    EXPECT_STREQ(QRNExportParam_Item_Text(p, b, 100, 0), "Extremierung 2 [LK 3]: Grund");
    EXPECT_STREQ(QRNExportParam_Owner_Text(p, b, 100, 0), "Nachweis 4: Tragf\x84higkeit");
    p->key.fields[QXP_KEY_COMB_KIND] = 12;
    EXPECT_STREQ(QRNExportParam_Owner_Text(p, b, 100, 0), "????");
    EXPECT_STREQ(QRNExportParam_Item_Text(p, b, 100, 4), " [LK 3]");
    EXPECT_STREQ(QRNExportParam_Item_Text(nullptr, nullptr, 0, 0), "????");
    // Object texts.
    QRNExportObject* o = QRNExport_New_Object(3, 5, 1, "", 0, nullptr);
    QRNValues_Resize(&o->values, 1, 1, 0);
    o->values.ints[0] = 12;
    o->values.reals[0] = 2.5;
    p->object = o;
    EXPECT_STREQ(QRNExportParam_Object_Name(p, b, 100), "Schnitt 5: Stab 12 bei s = 2.50 m");
    QRNParam_Init(3, 5, 1, "Mitte", &o->header);
    EXPECT_STREQ(QRNExportParam_Object_Name(p, b, 100), "Mitte");
    EXPECT_STREQ(QRNExportParam_Object_Position(p, b, 100), "Schnitt 5: Stab 12 bei s = 2.50 m");
    o->header.type = 7;
    EXPECT_STREQ(QRNExportParam_Object_Name(p, b, 100), "????");
    Free_QRNExport_Object(o);
    Free_QRNExportParam(p);
}

TEST(QrnExportFile, LocalSystems) {
    const double a = 0.5, c = std::cos(a), s = std::sin(a);
    QRNExportObject* member = QRNExport_New_Object(3, 1, 1, "m", 0, nullptr);
    QRNValues_Resize(&member->values, 3, 16, 0);
    double* r = member->values.reals;
    r[1] = 1, r[2] = 2, r[3] = 3;
    // Axes: x along global y, y along -x, z along z.
    const double axes[9] = {0, 1, 0, -1, 0, 0, 0, 0, 1};
    std::memcpy(r + 4, axes, sizeof axes);
    r[13] = a;
    struct Case {
        int mode, transpose;
        double expect[12];
    } cases[] = {
        {2, 0, {1, 2, 3, 1, 0, 0, 0, c, s, 0, -s, c}},
        {0, 0, {1, 2, 3, 0, 1, 0, -1, 0, 0, 0, 0, 1}},
        {1, 0, {1, 2, 3, 0, c, s, -1, 0, 0, 0, -s, c}},
        {1, 1, {1, 2, 3, 0, -1, 0, c, 0, -s, s, 0, c}},
    };
    for (const Case& k : cases) {
        double out[12];
        ASSERT_EQ(QRNExport_Local_System(member, out, k.mode, k.transpose), 1);
        for (int i = 0; i < 12; i++) EXPECT_NEAR(out[i], k.expect[i], 1e-14) << k.mode << i;
    }
    r[13] = 0;
    double out[12];
    QRNExport_Local_System(member, out, 2, 0);
    EXPECT_EQ(out[4], 0.0);
    EXPECT_EQ(out[7], 1.0);
    EXPECT_EQ(out[11], 1.0);
    QRNExportObject* node = QRNExport_New_Object(4, 1, 1, "n", 0, nullptr);
    QRNValues_Resize(&node->values, 3, 12, 0);
    for (int i = 0; i < 12; i++) node->values.reals[i] = i;
    QRNExport_Local_System(node, out, 2, 0);
    for (int i = 0; i < 12; i++) EXPECT_EQ(out[i], i);
    EXPECT_EQ(QRNExport_Local_System(nullptr, out, 0, 0), 0);
    Free_QRNExport_Object(node);
    Free_QRNExport_Object(member);
}

TEST(QrnExportFile, MalformedKeyRecordIsReported) {
    std::string block = golden_block({{1, 3, 1, 1, -1, -1, 0}, {1, 3, 1, 4, -1, -1, 0}});
    // The second record's key line is damaged: the first stays, the loss is reported.
    size_t second = block.rfind("1|3|1|4");
    block.replace(second, 7, "1|3;1|4");
    testutil::Temp_Dir dir;
    File file;
    testing::internal::CaptureStdout();
    ASSERT_EQ(QRNExportFile_Read(write_temp(dir, block).c_str(), nullptr, &file.f, nullptr, 0), 1);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(QRNExportFile_Param_Count(&file.f), 1);
    EXPECT_EQ(out, "QRNExportFile_Read: fehlerhafter Ergebnissatz nach 1 gelesenen "
                   "Ergebniss\x84tzen, die folgenden fehlen\n");
}

int accept_kind_one(QRNExportParam* p, QRNExportFile*, long user) {
    return p->key.fields[QXP_KEY_COMB_KIND] == user;
}

TEST(QrnExportFile, PatternAndAcceptCallback) {
    std::string block = golden_block(golden_keys);
    testutil::Temp_Dir dir;
    std::string path = write_temp(dir, block);
    File file;
    QRNExportKey pattern;
    QRNExportKey_Init(&pattern);
    pattern.fields[QXP_KEY_OBJECT_KIND] = 3;
    ASSERT_EQ(QRNExportFile_Read(path.c_str(), &pattern, &file.f, accept_kind_one, 1), 1);
    ASSERT_EQ(QRNExportFile_Param_Count(&file.f), 1);
    EXPECT_EQ(QRNExportFile_Get_Param(&file.f, 0)->key.fields[QXP_KEY_OBJECT_KIND], 3);
}

TEST(QrnExportFile, BadInputLeavesTheRecordEmpty) {
    std::string block = golden_block(golden_keys);
    testutil::Temp_Dir dir;
    std::vector<size_t> read_anyway;
    testing::internal::CaptureStdout();
    // Every cut before the result section is refused.
    const size_t param = block.find("#QXP_PARAM");
    for (size_t n = 0; n < param + 10; n++) {
        File file;
        if (QRNExportFile_Read(write_temp(dir, block.substr(0, n)).c_str(), nullptr, &file.f,
                               nullptr, 0))
            read_anyway.push_back(n);
        else if (!empty_record(file.f))
            read_anyway.push_back(n);
    }
    // Cuts inside the results keep the records read so far and never crash.
    for (size_t n = param + 10; n < block.size(); n += 7) {
        File file;
        QRNExportFile_Read(write_temp(dir, block.substr(0, n)).c_str(), nullptr, &file.f, nullptr, 0);
    }
    File missing;
    EXPECT_EQ(QRNExportFile_Read((dir.str() + "/none.ex2").c_str(), nullptr, &missing.f, nullptr, 0), 0);
    EXPECT_TRUE(empty_record(missing.f));
    File no_param;
    EXPECT_EQ(QRNExportFile_Read(write_temp(dir, block.substr(0, param - 1)).c_str(), nullptr,
                                 &no_param.f, nullptr, 0),
              0);
    EXPECT_TRUE(empty_record(no_param.f));
    // Allocation failures anywhere in the reading.
    std::string path = write_temp(dir, block);
    for (long n = 0;; n++) {
        File file;
        qrn::Alloc_Fail_At(n);
        int r = QRNExportFile_Read(path.c_str(), nullptr, &file.f, nullptr, 0);
        bool hit = qrn::Alloc_Fail_Hit();
        qrn::Alloc_Fail_At(-1);
        if (!hit) {
            EXPECT_EQ(r, 1);
            break;
        }
        if (!r) {
            EXPECT_TRUE(empty_record(file.f)) << n;
        }
    }
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(read_anyway.empty()) << read_anyway.front();
}

} // namespace
