#include "vemoextr/loads/loadcase.h"
#include "vemoextr/loads/loadnchw.h"
#include "qrnalloc.h"

#include "qrnlib/tests/stream_util.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// ---- a test kind: its data are one integer, written on a line of its own ----

int created = 0, freed = 0;

void* kind_create(void*) {
    int* d = static_cast<int*>(std::malloc(sizeof(int)));
    *d = 7;
    created++;
    return d;
}
void kind_free(void* d, LoadModelKind*) {
    std::free(d);
    freed++;
}
void* kind_read(FILE* s, void*) {
    int v;
    if (std::fscanf(s, " %d", &v) != 1) return nullptr;
    int* d = static_cast<int*>(std::malloc(sizeof(int)));
    *d = v;
    created++;
    return d;
}
int kind_write(FILE* s, void* d, LoadModelKind*) {
    return std::fprintf(s, "%d\n", d ? *static_cast<int*>(d) : -1) > 0;
}
// Adds a copy of the element to the target load case (the permanent-load sum).
int kind_add(void* element, void* target) {
    auto* e = static_cast<Lastfallelement*>(element);
    return Lastfall_New_Element(static_cast<Lastfall*>(target), e->kind ? e->kind->code : 0,
                                nullptr) != nullptr;
}

LoadModelKind test_kind = {5, kind_create, kind_free, kind_read, kind_write, kind_add};
LoadModelKind* find_test_kind(int code) {
    return code == 5 ? &test_kind : nullptr;
}
LoadModelKind* find_test_kind_or_zero(int code) {
    return code == 5 || code == 0 ? &test_kind : nullptr;
}
LoadModelKind* none(int) {
    return nullptr;
}
const LoadModelOps test_ops = {find_test_kind, find_test_kind, find_test_kind, find_test_kind};
const LoadModelOps none_ops = {none, none, none, none};

// Installs the test kinds for one test.
struct WithTestKinds {
    explicit WithTestKinds(const LoadModelOps* ops = &test_ops) { Lastmodell_Set_Ops(ops); }
    ~WithTestKinds() { Lastmodell_Set_Ops(nullptr); }
};

using testutil::Stream_Of;

std::string write_model(const Lastmodell* m, const LoadModelOps* ops = nullptr) {
    FILE* f = std::tmpfile();
    EXPECT_EQ(Write_Lastmodell(f, m, ops), 1);
    std::string s = testutil::All_Of(f);
    std::fclose(f);
    return s;
}

Lastmodell* read_model(const std::string& text, const LoadModelOps* ops = nullptr) {
    FILE* f = Stream_Of(text);
    Lastmodell* m = Read_Lastmodell_With_Ops(f, ops);
    std::fclose(f);
    return m;
}

// Two actions: permanent action 1 with folders (the first listed before its parent), three
// load cases with value modes 0, 1 and 2; action 2 with two load cases.
Lastmodell* sample_model(int kind_code) {
    Lastmodell* m = Lastmodell_New();
    if (!m) return nullptr;
    Einwirkung* g = Lastmodell_New_Einwirkung(m, 0, 1, 1, 1, 1, "G", kind_code, nullptr);
    if (!g) return Free_Lastmodell(m), nullptr;
    g->duration = 0x1000002;
    Lastfallgruppe* child = Einwirkung_New_Lastfallgruppe(g, 1, 4, 1, 1, "Kind", kind_code,
                                                          nullptr, nullptr);
    Lastfallgruppe* parent = Einwirkung_New_Lastfallgruppe(g, 30, 0, 2, 2, "Alternativ",
                                                           kind_code, nullptr, nullptr);
    if (!child || !parent) return Free_Lastmodell(m), nullptr;
    child->parent = parent;
    Lastfall* a = Einwirkung_New_Lastfall(g, 1, 1, 1, "Eigengewicht", kind_code, nullptr, nullptr);
    Lastfall* b = Einwirkung_New_Lastfall(g, 1, 2, 2, "Ausbau", kind_code, nullptr, child);
    Lastfall* c = Einwirkung_New_Lastfall(g, 1, 50001, 50001, "Imperfektion 1", kind_code,
                                          nullptr, parent);
    if (!a || !b || !c) return Free_Lastmodell(m), nullptr;
    b->value_mode = 1;
    QRNValueBlock v{};
    QRNValues_Init(&v);
    if (!QRNValues_Resize(&v, 6, 3, 0)) return QRNValues_Free(&v), Free_Lastmodell(m), nullptr;
    v.ints[0] = 1, v.ints[1] = 1, v.ints[2] = 1, v.ints[3] = 5, v.ints[4] = 2, v.ints[5] = 12;
    v.reals[0] = 0.1, v.reals[1] = 2.5, v.reals[2] = 0.004;
    int ok = Lastfall_Set_Values(c, 2, &v);
    QRNValues_Free(&v);
    if (!ok || !Lastfall_New_Element(a, kind_code, nullptr) ||
        !Lastfall_New_Element(a, kind_code, nullptr) || !Lastfall_New_Element(c, kind_code, nullptr))
        return Free_Lastmodell(m), nullptr;
    Einwirkung* q = Lastmodell_New_Einwirkung(m, 1, 3, 2, 2, 2, "Nutzlast", kind_code, nullptr);
    if (!q || !Einwirkung_New_Lastfall(q, 1, 10, 3, "Feld 1", kind_code, nullptr, nullptr) ||
        !Einwirkung_New_Lastfall(q, 1, 11, 4, "Feld 2", kind_code, nullptr, nullptr))
        return Free_Lastmodell(m), nullptr;
    return m;
}

TEST(LoadModel, NewActionStartsWithFolderSectionAndNoKindWithoutTable) {
    Einwirkung* a = New_Einwirkung(0, 1, 1, 3, 3, "G", 5, nullptr);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->flags, 1);
    EXPECT_EQ(a->duration, 0);
    EXPECT_EQ(a->kind, nullptr);
    EXPECT_EQ(a->kind_data, nullptr);
    Free_Einwirkung(a);
}

TEST(LoadModel, KindCodesWithoutHook) {
    struct Case {
        int folder_type; // -1: no folder
        int case_type;
        int kind;
    } cases[] = {{0, 1, 0}, {30, 1, 56}, {1, 1, 1}, {1000, 1, 1}, {-1, 42, 42}, {-1, 1, 1}};
    for (const Case& c : cases) {
        Einwirkung* a = New_Einwirkung(0, 1, 1, 1, 1, "G", 0, nullptr);
        Lastfallgruppe* f = c.folder_type >= 0
                                ? Einwirkung_New_Lastfallgruppe(a, c.folder_type, 0, 1, 1, "F", 0,
                                                                nullptr, nullptr)
                                : nullptr;
        Lastfall* l = Einwirkung_New_Lastfall(a, c.case_type, 1, 1, "L", 0, nullptr, f);
        EXPECT_EQ(Lastfall_Kind_Code(l), c.kind) << c.folder_type;
        EXPECT_EQ(Lastfall_Get_Kind(l, nullptr), c.kind) << c.folder_type;
        Free_Einwirkung(a);
    }
    EXPECT_EQ(Lastfall_Kind_Code(nullptr), 1);
}

int hook_zero(Lastfallgruppe*, Nachweis*) {
    return 0;
}
Nachweis* hook_seen = nullptr;
int hook_thirty(Lastfallgruppe*, Nachweis* v) {
    hook_seen = v;
    return 30;
}

TEST(LoadModel, KindCodesThroughHook) {
    Einwirkung* a = New_Einwirkung(0, 1, 1, 1, 1, "G", 0, nullptr);
    Lastfallgruppe* parent = Einwirkung_New_Lastfallgruppe(a, 1, 0, 1, 1, "P", 0, nullptr, nullptr);
    Lastfallgruppe* child = Einwirkung_New_Lastfallgruppe(a, 1, 0, 2, 2, "C", 0, nullptr, parent);
    Lastfall* l = Einwirkung_New_Lastfall(a, 1, 1, 1, "L", 0, nullptr, child);
    Lastfall* loose = Einwirkung_New_Lastfall(a, 42, 2, 2, "L2", 0, nullptr, nullptr);
    EXPECT_EQ(Set_Lastfall_Kind_Hook(hook_zero), nullptr);
    EXPECT_EQ(Lastfall_Get_Kind(l, nullptr), 1);
    EXPECT_EQ(Lastfallgruppe_Parent_Kind(child), 0);
    EXPECT_EQ(Lastfallgruppe_Get_Kind(child, nullptr), 0);
    EXPECT_EQ(Lastfall_Get_Kind(loose, nullptr), 42);

    // The hook sees the verification that owns the row.
    Nachweis* v = New_Nachweis(0, 1, 1, "N", 0, nullptr);
    Extremierung* r = Nachweis_New_Extremierung(v, 2, 1, 1, "E");
    ASSERT_TRUE(Extremierung_Add_Row(r, 2, l, 1, 1, 1, 1));
    Set_Lastfall_Kind_Hook(hook_thirty);
    EXPECT_EQ(Lastfall_Get_Kind(l, Extremierung_Get_Row(r, 0)), 56);
    EXPECT_EQ(hook_seen, v);
    EXPECT_EQ(Lastfallgruppe_Parent_Kind(child), 56);
    EXPECT_EQ(Set_Lastfall_Kind_Hook(nullptr), hook_thirty);
    EXPECT_EQ(Lastfallgruppe_Parent_Kind(child), 1);
    Free_Nachweis(v);
    Free_Einwirkung(a);
}

TEST(LoadModel, FreeingAnActionFreesLinkedActionsElementsAndFolders) {
    WithTestKinds kinds;
    created = freed = 0;
    Einwirkung* a = New_Einwirkung(0, 1, 1, 1, 1, "G", 5, nullptr);
    Lastfallgruppe* f = Einwirkung_New_Lastfallgruppe(a, 0, 0, 1, 1, "F", 5, nullptr, nullptr);
    Lastfall* l = Einwirkung_New_Lastfall(a, 0, 1, 1, "L", 5, nullptr, f);
    ASSERT_TRUE(Lastfall_New_Element(l, 5, nullptr));
    l->linked_action = New_Einwirkung(0, 1, 1, 9, 9, "linked", 5, nullptr);
    ASSERT_TRUE(Einwirkung_New_Lastfall(l->linked_action, 1, 3, 3, "x", 5, nullptr, nullptr));
    EXPECT_EQ(created, 6);
    Free_Einwirkung(a); // ASan reports anything left
    EXPECT_EQ(freed, created);
}

TEST(LoadModel, SetValuesReplacesAndDropsTheBlock) {
    Lastfall* l = New_Lastfall(1, 1, 1, "I", 0, nullptr, nullptr, nullptr);
    QRNValueBlock v{};
    QRNValues_Resize(&v, 2, 1, 0);
    v.ints[0] = 4;
    EXPECT_EQ(Lastfall_Set_Values(l, 2, &v), 1);
    v.ints[0] = 8;
    EXPECT_EQ(Lastfall_Set_Values(l, 2, &v), 1);
    EXPECT_EQ(l->values->ints[0], 8);
    EXPECT_EQ(Lastfall_Set_Values(l, 1, nullptr), 1);
    EXPECT_EQ(l->values, nullptr);
    EXPECT_EQ(l->value_mode, 1);
    QRNValues_Free(&v);
    Free_Lastfall(l);
}

TEST(LoadModel, AllocationFailuresLeaveNothingBehind) {
    WithTestKinds kinds;
    // Every allocation of building, writing, reading and copying fails once in turn.
    std::string golden;
    {
        Lastmodell* m = sample_model(5);
        ASSERT_NE(m, nullptr);
        golden = write_model(m);
        Free_Lastmodell(m);
    }
    for (long n = 0;; n++) {
        qrn::Alloc_Fail_At(n);
        Lastmodell* m = sample_model(5);
        bool hit = qrn::Alloc_Fail_Hit();
        qrn::Alloc_Fail_At(-1);
        if (!hit) {
            ASSERT_NE(m, nullptr);
            Free_Lastmodell(m);
            break;
        }
        Free_Lastmodell(m); // a model that survived a failed inner step must free cleanly
    }
    for (long n = 0;; n++) {
        qrn::Alloc_Fail_At(n);
        Lastmodell* m = read_model(golden);
        bool hit = qrn::Alloc_Fail_Hit();
        qrn::Alloc_Fail_At(-1);
        if (hit) {
            EXPECT_EQ(m, nullptr) << n;
        }
        if (!hit) {
            ASSERT_NE(m, nullptr);
            for (long k = 0;; k++) {
                qrn::Alloc_Fail_At(k);
                Lastmodell* c = Lastmodell_Copy(m, nullptr, nullptr, 0);
                bool copy_hit = qrn::Alloc_Fail_Hit();
                qrn::Alloc_Fail_At(-1);
                if (copy_hit) {
                    EXPECT_EQ(c, nullptr) << k;
                }
                Free_Lastmodell(c);
                if (!copy_hit) break;
            }
            Free_Lastmodell(m);
            break;
        }
    }
    EXPECT_EQ(created, freed);
}

TEST(LoadModelStream, WriteReadWriteIsByteIdentical) {
    WithTestKinds kinds;
    Lastmodell* m = sample_model(5);
    ASSERT_NE(m, nullptr);
    std::string first = write_model(m);
    // The folder listed first names its parent, which follows it.
    Lastmodell* r = read_model(first);
    ASSERT_NE(r, nullptr);
    Einwirkung* g = Lastmodell_Get_Einwirkung(r, 0);
    ASSERT_EQ(Einwirkung_Get_Lastfallgruppe_Count(g), 2);
    EXPECT_EQ(Einwirkung_Get_Lastfallgruppe(g, 0)->parent, Einwirkung_Get_Lastfallgruppe(g, 1));
    EXPECT_EQ(Einwirkung_Get_Lastfall(g, 1)->folder, Einwirkung_Get_Lastfallgruppe(g, 0));
    EXPECT_EQ(Einwirkung_Get_Lastfall(g, 2)->value_mode, 2);
    EXPECT_DOUBLE_EQ(Einwirkung_Get_Lastfall(g, 2)->values->reals[1], 2.5);
    EXPECT_EQ(g->duration, 0x1000002);
    EXPECT_EQ(*static_cast<int*>(g->kind_data), 7);
    EXPECT_EQ(write_model(r), first);
    Free_Lastmodell(r);
    Free_Lastmodell(m);
}

TEST(LoadModelStream, LoadCaseLinesByValueMode) {
    // Mode 0 is the code alone, modes 1 and 2 the code, a blank and the mode.
    Lastmodell* m = sample_model(0);
    std::string s = write_model(m);
    EXPECT_NE(s.find("\xAF 1 0\n-1\n0\n2\n0\n0\n"), std::string::npos) << s; // Eigengewicht
    EXPECT_NE(s.find("\xAF 2 0\n1\n0 1\n0\n"), std::string::npos);          // Ausbau
    EXPECT_NE(s.find("\xAF 50001 0\n2\n0 2\n6 3 0\n"), std::string::npos);  // imperfection
    Free_Lastmodell(m);
}

TEST(LoadModelStream, WriterTableAnsweringNoneWritesCodeZeroAndNoData) {
    WithTestKinds kinds;
    Lastmodell* m = sample_model(5);
    std::string with_kinds = write_model(m);
    std::string plain = write_model(m, &none_ops);
    Lastmodell_Set_Ops(nullptr);
    Lastmodell* bare = sample_model(5); // no table: no kinds anywhere
    EXPECT_EQ(write_model(bare), plain);
    EXPECT_NE(with_kinds, plain);
    // What such a table wrote reads back with a table answering none.
    Lastmodell* r = read_model(plain, &none_ops);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(write_model(r), plain);
    Free_Lastmodell(r);
    Free_Lastmodell(bare);
    Free_Lastmodell(m);
}

TEST(LoadModelStream, EmptyAndNegativeCountsReadAsEmptyModel) {
    for (const char* text : {"0\n", "-3\n"}) {
        Lastmodell* m = read_model(text);
        ASSERT_NE(m, nullptr) << text;
        EXPECT_EQ(Lastmodell_Get_Einwirkung_Count(m), 0);
        EXPECT_EQ(write_model(m), "0\n");
        Free_Lastmodell(m);
    }
}

TEST(LoadModelStream, ActionWithoutFolderFlagIsWrittenReadably) {
    // An action whose flags lost bit 0 still gets its folder section written, and the flags
    // say so.
    Lastmodell* m = sample_model(0);
    Lastmodell_Get_Einwirkung(m, 0)->flags = 0x10000;
    std::string s = write_model(m);
    Lastmodell* r = read_model(s);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(Lastmodell_Get_Lastfall_Count(r), 5);
    EXPECT_EQ(Lastmodell_Get_Einwirkung(r, 0)->flags, 0x10001);
    Free_Lastmodell(r);
    Free_Lastmodell(m);
}

TEST(LoadModelStream, KindLineWithCodeOnlyReadsWithoutFolderSection) {
    const std::string text = "1\n0x0 4 \xAEG\xAF 4 0\n0\n2\n0x1 5 \xAEL\xAF 5 0\n0\n0\n"
                             "0x1 6 \xAEM\xAF 6 0\n0 1\n0\n";
    Lastmodell* m = read_model(text);
    ASSERT_NE(m, nullptr);
    Einwirkung* a = Lastmodell_Get_Einwirkung(m, 0);
    EXPECT_EQ(a->category, 0);
    EXPECT_EQ(a->flags, 1);
    EXPECT_EQ(Einwirkung_Get_Lastfall_Count(a), 2);
    EXPECT_EQ(Einwirkung_Get_Lastfall(a, 1)->value_mode, 1);
    // Written again it has a folder section.
    EXPECT_NE(write_model(m).find("0 1 1 1 0\n0\n2\n"), std::string::npos);
    Free_Lastmodell(m);
}

TEST(LoadModelStream, EveryTruncationFailsCleanly) {
    WithTestKinds kinds;
    Lastmodell* m = sample_model(5);
    std::string golden = write_model(m);
    Free_Lastmodell(m);
    // Cuts that leave only trailing line ends or the elements' data still read a whole model.
    for (size_t n = 0; n < golden.size(); n++) {
        Lastmodell* r = read_model(golden.substr(0, n));
        if (r) {
            EXPECT_GE(n, golden.size() - 3) << n;
            Free_Lastmodell(r);
        }
    }
    EXPECT_EQ(created, freed);
}

TEST(LoadModelStream, BadRecordsFail) {
    const char* bad[] = {
        "1\n0x0 1 \xAEG\xAF 1 0\n0 1 1 1 0\n1\n0x1 1 \xAE" "F\xAF 1 0\n9\n0 0\n0\n", // no parent 9
        "1\n0x0 1 \xAEG\xAF 1 0\n0 1 1 1 0\n0\n1\n0x1 1 \xAEL\xAF 1 0\n4\n0\n0\n", // no folder 4
        "1\n0x0 1 \xAEG\xAF 1 0\n0 1 1 1 0\n0\n1\n0x1 1 \xAEL\xAF 1 0\n-1\n0 3\n0\n", // mode 3
        "1\n0x0 1 \xAEG\xAF 1 0\n0 1 1 1 0\n0\n1\n0x1 1 \xAEL\xAF 1 0\n-1\n0 2\n2 0 0\n1\n0\n",
        "x\n",
    };
    for (const char* text : bad) EXPECT_EQ(read_model(text), nullptr) << text;
}

TEST(LoadModelLists, InsertMoveSortAndFind) {
    Einwirkung* a = New_Einwirkung(0, 1, 1, 1, 1, "G", 0, nullptr);
    Lastfall* x = Einwirkung_New_Lastfall(a, 1, 3, 30, "A", 0, nullptr, nullptr);
    Lastfall* y = Einwirkung_New_Lastfall(a, 1, 1, 10, "B", 0, nullptr, nullptr);
    Lastfall* z = New_Lastfall(1, 2, 20, nullptr, 0, nullptr, a, nullptr);
    EXPECT_EQ(Einwirkung_Insert_Lastfall(a, 3, z), 0);
    EXPECT_EQ(Einwirkung_Insert_Lastfall(a, 2, z), 1);
    EXPECT_EQ(Einwirkung_Move_Lastfall(a, 0, 2), 1);
    EXPECT_EQ(Einwirkung_Get_Lastfall(a, 0), z);
    EXPECT_EQ(Einwirkung_Get_Lastfall(a, 2), x);
    EXPECT_EQ(Einwirkung_Move_Lastfall(a, 0, 3), 0);
    EXPECT_EQ(Einwirkung_Find_Lastfall_By_Name(a, nullptr), nullptr);
    EXPECT_EQ(Einwirkung_Find_Lastfall_By_Name(a, "B"), y);
    EXPECT_EQ(Einwirkung_Find_Lastfall_By_Key(a, 20), z);
    PtrArr_Insert(a->load_cases, 1, nullptr);
    Einwirkung_Sort_Lastfaelle(a);
    EXPECT_EQ(Einwirkung_Get_Lastfall(a, 0), y);
    EXPECT_EQ(Einwirkung_Get_Lastfall(a, 2), x);
    EXPECT_EQ(Einwirkung_Get_Lastfall(a, 3), nullptr);
    EXPECT_EQ(Einwirkung_Remove_Lastfall(a, 3), nullptr);
    EXPECT_EQ(Einwirkung_Remove_Lastfall(a, 7), nullptr);
    EXPECT_EQ(Einwirkung_Get_Lastfall_Count(a), 3);
    Free_Einwirkung(a);
}

TEST(LoadModelLookups, CountingThroughTheActions) {
    Lastmodell* m = Lastmodell_New();
    Einwirkung* a = Lastmodell_New_Einwirkung(m, 0, 1, 1, 1, 1, "A", 0, nullptr);
    Einwirkung* b = Lastmodell_New_Einwirkung(m, 1, 2, 1, 2, 2, "B", 0, nullptr);
    Einwirkung* imp = Lastmodell_New_Einwirkung(m, 1, 2, 1, 90, 90, "Imperfektionen", 0, nullptr);
    imp->flags |= EINW_IMPERFECTIONS;
    for (int i = 1; i <= 3; i++) Einwirkung_New_Lastfall(a, 1, i, i, "a", 0, nullptr, nullptr);
    Einwirkung_New_Lastfall(b, 1, 7, 17, "b", 0, nullptr, nullptr);
    Lastfall* second = Einwirkung_New_Lastfall(b, 1, 8, 8, "b", 0, nullptr, nullptr);
    Einwirkung_New_Lastfall(imp, 1, 50003, 50003, "I", 0, nullptr, nullptr);
    EXPECT_EQ(Lastmodell_Get_Lastfall(m, 4), second);
    EXPECT_EQ(Lastmodell_Get_Lastfall(m, -1), nullptr);
    EXPECT_EQ(Lastmodell_Index_Of_Lastfall(m, second), 4);
    EXPECT_EQ(Lastmodell_Max_Lastfall_Number(m), 8);
    EXPECT_EQ(Lastmodell_Max_Lastfall_Key(m), 17);
    EXPECT_EQ(Lastmodell_Max_Einwirkung_Number(m), 2);
    EXPECT_EQ(Lastmodell_Find_Lastfall(m, 50003)->header.flags, 50003);
    ASSERT_NE(Lastmodell_Get_Lastfall(m, 5), nullptr);
    EXPECT_EQ(Lastmodell_Get_Lastfall(m, 5)->header.id, 50003);
    EXPECT_EQ(Lastmodell_Get_Lastfall(m, 6), nullptr);
    Lastmodell_Delete_Einwirkung(m, imp);
    EXPECT_EQ(Lastmodell_Get_Lastfall(m, 5), nullptr);
    Free_Lastmodell(m);
}

int remove_all_actions(Einwirkung*, int*, void*) {
    return -1;
}
int remove_all_folders(Lastfallgruppe*, int*, void*) {
    return -1;
}
int remove_all_cases(Lastfall*, int*, void* user) {
    ++*static_cast<int*>(user);
    return -1;
}
int stop_at_once(Lastfall*, int*, void* user) {
    ++*static_cast<int*>(user);
    return 0;
}

TEST(LoadModelWalks, MinusOneEmptiesWhatItWalks) {
    Lastmodell* m = sample_model(0);
    int calls = 0;
    EXPECT_EQ(Lastmodell_For_Each_Lastfall(m, stop_at_once, &calls), 0);
    EXPECT_EQ(calls, 1);
    calls = 0;
    EXPECT_EQ(Lastmodell_For_Each_Lastfall(m, remove_all_cases, &calls), -1);
    EXPECT_EQ(calls, 5);
    EXPECT_EQ(Lastmodell_Get_Lastfall_Count(m), 0);
    EXPECT_EQ(Lastmodell_For_Each_Lastfallgruppe(m, remove_all_folders, nullptr), -1);
    EXPECT_EQ(Einwirkung_Get_Lastfallgruppe_Count(Lastmodell_Get_Einwirkung(m, 0)), 0);
    EXPECT_EQ(Lastmodell_For_Each_Einwirkung(m, remove_all_actions, nullptr), -1);
    EXPECT_EQ(Lastmodell_Get_Einwirkung_Count(m), 0);
    EXPECT_EQ(Lastmodell_For_Each_Einwirkung(m, remove_all_actions, nullptr), 0);
    Free_Lastmodell(m);
}

TEST(LoadModelWalks, ElementRemovalAndPurge) {
    WithTestKinds kinds;
    Lastmodell* m = sample_model(5);
    Einwirkung* g = Lastmodell_Get_Einwirkung(m, 0);
    Lastmodell_Remove_Elements_Of_Lastfall(m, Einwirkung_Get_Lastfall(g, 0), 0);
    EXPECT_EQ(Sublist_Count(Einwirkung_Get_Lastfall(g, 0)), 0);
    EXPECT_EQ(Sublist_Count(Einwirkung_Get_Lastfall(g, 2)), 1);
    // Purging with flag 0 keeps every load case; flag 2 drops those without elements.
    EXPECT_EQ(Lastmodell_Purge(m, 0), 2);
    EXPECT_EQ(Lastmodell_Get_Lastfall_Count(m), 5);
    EXPECT_EQ(Einwirkung_Purge(g, 2), 1);
    EXPECT_EQ(Lastmodell_Purge(m, 3), 1);
    Lastmodell_Remove_All_Elements(m, 0);
    EXPECT_EQ(Lastmodell_Purge(m, 3), 0);
    Free_Lastmodell(m);
}

TEST(LoadModelWalks, DeletingAFolderHandsItsCasesAndChildrenToItsParent) {
    Lastmodell* m = sample_model(0);
    Einwirkung* g = Lastmodell_Get_Einwirkung(m, 0);
    Lastfallgruppe* child = Einwirkung_Get_Lastfallgruppe(g, 0);
    Lastfallgruppe* top = Einwirkung_Get_Lastfallgruppe(g, 1);
    Lastfall* in_child = Einwirkung_Get_Lastfall(g, 1);
    Lastfall* in_top = Einwirkung_Get_Lastfall(g, 2);
    ASSERT_EQ(in_child->folder, child);
    EXPECT_EQ(Lastmodell_Delete_Lastfallgruppe(m, top), 1);
    EXPECT_EQ(child->parent, nullptr);
    EXPECT_EQ(in_top->folder, nullptr);
    EXPECT_EQ(in_child->folder, child);
    EXPECT_EQ(Lastmodell_Delete_Lastfallgruppe(m, top), 0);
    // A folder with a parent hands its load cases to that parent.
    Lastfallgruppe* outer = Einwirkung_New_Lastfallgruppe(g, 1, 0, 5, 5, "O", 0, nullptr, nullptr);
    child->parent = outer;
    EXPECT_EQ(Lastmodell_Delete_Lastfallgruppe(m, child), 1);
    EXPECT_EQ(in_child->folder, outer);
    // Written and read again the model is whole.
    Lastmodell* r = read_model(write_model(m));
    ASSERT_NE(r, nullptr);
    Free_Lastmodell(r);
    Free_Lastmodell(m);
}

TEST(LoadModelCopy, FlagsZeroReproducesTheModel) {
    WithTestKinds kinds;
    Lastmodell* m = sample_model(5);
    *static_cast<int*>(Lastmodell_Get_Einwirkung(m, 0)->kind_data) = 3;
    Lastmodell* c = Lastmodell_Copy(m, nullptr, nullptr, 0);
    ASSERT_NE(c, nullptr);
    // Kind data come from the kinds' create operations (7), the rest is the same.
    *static_cast<int*>(Lastmodell_Get_Einwirkung(m, 0)->kind_data) = 7;
    EXPECT_EQ(write_model(c), write_model(m));
    Lastmodell* without_internal = Lastmodell_Copy(m, nullptr, nullptr, LM_COPY_NO_INTERNAL);
    EXPECT_EQ(Lastmodell_Get_Lastfall_Count(without_internal), 4);
    Lastmodell* empty = Lastmodell_Copy(m, nullptr, nullptr, LM_COPY_NOTHING);
    EXPECT_EQ(Lastmodell_Get_Einwirkung_Count(empty), 0);
    Free_Lastmodell(empty);
    Free_Lastmodell(without_internal);
    Free_Lastmodell(c);
    Free_Lastmodell(m);
}

TEST(LoadModelSum, WithoutKindsThereIsNoSum) {
    Lastmodell* m = sample_model(0);
    EXPECT_EQ(Lastmodell_Sum_Permanent(m), 0);
    EXPECT_EQ(m->sum_action, nullptr);
    Free_Lastmodell(m);
}

TEST(LoadModelSum, TargetsOfThePermanentLoadCases) {
    const LoadModelOps ops = {find_test_kind_or_zero, none, none, find_test_kind};
    WithTestKinds kinds(&ops);
    Lastmodell* m = Lastmodell_New();
    Einwirkung* g = Lastmodell_New_Einwirkung(m, 0, 1, 1, 1, 1, "G", 0, nullptr);
    Einwirkung* q = Lastmodell_New_Einwirkung(m, 1, 2, 1, 2, 2, "Q", 0, nullptr);
    Lastfallgruppe* alt = Einwirkung_New_Lastfallgruppe(g, 30, 0, 1, 1, "A", 0, nullptr, nullptr);
    Lastfall* l42 = Einwirkung_New_Lastfall(g, 42, 1, 1, "B", 0, nullptr, nullptr);
    Lastfall* lalt = Einwirkung_New_Lastfall(g, 1, 2, 2, "A1", 0, nullptr, alt);
    Lastfall* plain1 = Einwirkung_New_Lastfall(g, 1, 3, 3, "E", 0, nullptr, nullptr);
    Lastfall* plain2 = Einwirkung_New_Lastfall(g, 1, 4, 4, "E2", 0, nullptr, nullptr);
    Lastfall* variable = Einwirkung_New_Lastfall(q, 1, 5, 5, "Q", 0, nullptr, nullptr);
    for (Lastfall* l : {l42, lalt, plain1, plain2, plain2, variable})
        ASSERT_TRUE(Lastfall_New_Element(l, 5, nullptr));
    ASSERT_EQ(Lastmodell_Sum_Permanent(m), 1);
    Einwirkung* sum = m->sum_action;
    ASSERT_NE(sum, nullptr);
    EXPECT_STREQ(sum->header.name, "Summe st\x84ndige Lasten");
    ASSERT_EQ(Einwirkung_Get_Lastfall_Count(sum), 3);
    struct Expect {
        int type;
        const char* name;
        int elements;
    } expect[] = {{98, "S", 3}, {42, "B", 1}, {56, "A1", 1}};
    for (int i = 0; i < 3; i++) {
        Lastfall* t = Einwirkung_Get_Lastfall(sum, i);
        EXPECT_EQ(t->header.type, expect[i].type);
        EXPECT_STREQ(t->header.name, expect[i].name);
        EXPECT_EQ(Sublist_Count(t), expect[i].elements);
        EXPECT_EQ(t->action, sum);
    }
    // The element walk with flag 8 visits the sum first and leaves the permanent action out.
    int visited = 0;
    auto count = [](Lastfallelement*, int*, void* user) {
        ++*static_cast<int*>(user);
        return 1;
    };
    Lastmodell_For_Each_Element(m, count, &visited, 8);
    EXPECT_EQ(visited, 5 + 1);
    Free_Lastmodell(m);
    Lastmodell* empty = Lastmodell_New();
    EXPECT_EQ(Lastmodell_Sum_Permanent(empty), 0);
    EXPECT_EQ(empty->sum_action, nullptr);
    Free_Lastmodell(empty);
}

} // namespace
