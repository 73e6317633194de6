// The verification data kind: entry tables, their growth and text form (long and short entry
// lines, damaged texts); the parameter block of a verification set in both versions.
#include "vemoextr/results/nwfckind.h"

#include "vemoextr/results/nchwdata.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// The bytes a writer puts into a fresh stream; it must answer 1.
template <typename Writer> std::string bytes_of(Writer write) {
    FILE* f = std::tmpfile();
    EXPECT_EQ(write(f), 1);
    std::string out(size_t(std::ftell(f)), '\0');
    std::rewind(f);
    EXPECT_EQ(std::fread(out.data(), 1, out.size(), f), out.size());
    std::fclose(f);
    return out;
}

std::string written(void* data) {
    return bytes_of([data](FILE* f) { return Write_NwFc_Data(f, data, Get_NwFc_Handler()); });
}

FILE* text(const std::string& s) {
    FILE* f = std::tmpfile();
    std::fputs(s.c_str(), f);
    std::rewind(f);
    return f;
}

struct Verification {
    Nachweis* v = New_Nachweis(1, 3, 1, "V", 43, nullptr);
    ~Verification() {
        if (v->kind_data) Free_NwFc_Data(v->kind_data, Get_NwFc_Handler());
        v->kind_data = nullptr;
        Free_Nachweis(v);
    }
    Nwdata* read(const std::string& s) {
        FILE* f = text(s);
        Nwdata* d = static_cast<Nwdata*>(Read_NwFc_Data(f, v));
        std::fclose(f);
        EXPECT_EQ(v->kind_data, d);
        return d;
    }
};

const int DEFAULT_ENTRY[12] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0, 0};

TEST(NwFcTable, EntriesGrowWithTheirDefaults) {
    NwFcTable* t = New_NwFc_Table();
    int* e5 = NwFc_Entry(t, 5);
    ASSERT_NE(e5, nullptr);
    EXPECT_EQ(t->capacity, 15);
    EXPECT_EQ(t->used, 6);
    for (int i = 0; i < 6; ++i)
        for (int k = 0; k < 12; ++k) ASSERT_EQ(t->entries[i * 12 + k], DEFAULT_ENTRY[k]);
    // A look-up of an earlier entry keeps the later ones in use.
    NwFc_Entry(t, 2);
    EXPECT_EQ(t->used, 6);
    EXPECT_EQ(NwFc_Entry(t, -1), nullptr);
    EXPECT_EQ(NwFc_Entry(nullptr, 0), nullptr);
    // Rows: reserved at the end of the used ones, linked to the entry; a second call returns
    // them and reserves nothing.
    EXPECT_EQ(Get_NwFc_Entry_Rows(t, 5), nullptr); // link -1
    int* r = NwFc_Entry_Rows(t, 5, 3);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(t->rows_used, 3);
    EXPECT_EQ(t->rows_capacity, 23);
    EXPECT_EQ(r[0], -1);
    EXPECT_EQ(r[1], 1);
    r[0] = 7;
    int* r2 = NwFc_Entry_Rows(t, 2, 2);
    EXPECT_EQ(t->rows_used, 5);
    EXPECT_EQ(r2 - t->rows, 6);
    EXPECT_EQ(NwFc_Entry_Rows(t, 5, 9), t->rows);
    EXPECT_EQ(t->rows_used, 5);
    EXPECT_EQ(Get_NwFc_Entry_Rows(t, 5)[0], 7);
    // Outside the used range the shared default answers.
    EXPECT_EQ(Get_NwFc_Entry(t, 6)[0], -1);
    EXPECT_EQ(Get_NwFc_Entry(t, 6)[10], 0);
    EXPECT_EQ(Get_NwFc_Entry_Rows(t, 9), nullptr);
    EXPECT_EQ(Reserve_NwFc_Entries(nullptr, 3), 0);
    EXPECT_EQ(Reserve_NwFc_Rows(t, 2), 1);
    Free_NwFc_Table(t);
}

TEST(NwFcKind, TwoEntriesAndThreeRowEntriesWriteAndReadBack) {
    Verification a;
    Nwdata* d = static_cast<Nwdata*>(New_NwFc_Data(a.v));
    a.v->kind_data = d;
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->kind_id, 43);
    EXPECT_EQ(d->int_count, 10);
    EXPECT_EQ(d->real_count, 10);
    d->ints[1] = 7;
    d->reals[0] = 0.25;
    NwFcTable* t = static_cast<NwFcTable*>(d->extension);
    int* e0 = NwFc_Entry(t, 0);
    for (int k = 0; k < 12; ++k) e0[k] = 100 + k;
    e0[1] = -1;
    int* rows = NwFc_Entry_Rows(t, 1, 3);
    NwFc_Entry(t, 1)[0] = 1000001;
    for (int k = 0; k < 6; ++k) rows[k] = k % 2 ? 5 + k : 1 + k;
    const std::string out = written(d);
    EXPECT_EQ(out,
              "10 0 7 0 0 0 0 0 0 0 0\n"
              "10 0.250000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 "
              "0.000000 0.000000\n"
              "2 12\n100 -1 102 103 104 105 106 107 108 109 110 111\n"
              "1000001 0 -1 -1 -1 -1 -1 -1 -1 -1 0 0\n"
              "3 2\n1 6\n3 8\n5 10\n");
    Verification b;
    Nwdata* back = b.read(out);
    ASSERT_NE(back, nullptr);
    NwFcTable* bt = static_cast<NwFcTable*>(back->extension);
    ASSERT_NE(bt, nullptr);
    EXPECT_EQ(bt->used, 2);
    EXPECT_EQ(bt->rows_used, 3);
    for (int k = 0; k < 24; ++k) EXPECT_EQ(bt->entries[k], t->entries[k]) << k;
    for (int k = 0; k < 6; ++k) EXPECT_EQ(bt->rows[k], t->rows[k]) << k;
    EXPECT_EQ(back->ints[1], 7);
    EXPECT_EQ(back->reals[0], 0.25);
    EXPECT_EQ(written(back), out);
    // Without kind data or table.
    EXPECT_EQ(written(nullptr), "0\n0\n0 0\n0 0\n");
}

TEST(NwFcKind, LongAndShortEntryLinesAndDamagedTexts) {
    {
        // 14 values per entry keep 12; 12 integers keep 10.
        Verification a;
        Nwdata* d = a.read("12 1 2 3 4 5 6 7 8 9 10 11 12\n0\n"
                           "2 14\n1 2 3 4 5 6 7 8 9 10 11 12 13 14\n"
                           "21 22 23 24 25 26 27 28 29 30 31 32 33 34\n0 0\n");
        NwFcTable* t = static_cast<NwFcTable*>(d->extension);
        ASSERT_EQ(t->used, 2);
        EXPECT_EQ(t->entries[11], 12);
        EXPECT_EQ(t->entries[12], 21);
        EXPECT_EQ(t->entries[23], 32);
        EXPECT_EQ(d->ints[9], 10);
    }
    {
        // 8 values per entry leave fields 8 to 11 at their defaults.
        Verification a;
        Nwdata* d = a.read("0\n0\n1 8\n1 2 3 4 5 6 7 8\n0 0\n");
        NwFcTable* t = static_cast<NwFcTable*>(d->extension);
        ASSERT_EQ(t->used, 1);
        EXPECT_EQ(t->entries[7], 8);
        EXPECT_EQ(t->entries[8], -1);
        EXPECT_EQ(t->entries[9], -1);
        EXPECT_EQ(t->entries[10], 0);
        EXPECT_EQ(t->entries[11], 0);
    }
    {
        // No values per entry: all entries used with their defaults.
        Verification a;
        NwFcTable* t = static_cast<NwFcTable*>(a.read("0\n0\n3 0\n0 0\n")->extension);
        EXPECT_EQ(t->used, 3);
        EXPECT_EQ(t->entries[2 * 12], -1);
    }
    {
        // A cut in the second entry keeps the first; a cut before the reals keeps the ints.
        Verification a;
        NwFcTable* t =
            static_cast<NwFcTable*>(a.read("1 5\n0\n2 12\n1 2 3 4 5 6 7 8 9 10 11 12\n1 2")->extension);
        EXPECT_EQ(t->used, 1);
        EXPECT_EQ(t->rows_used, 0);
        Verification b;
        Nwdata* d = b.read("2 4 5\n");
        EXPECT_EQ(d->ints[1], 5);
        EXPECT_EQ(d->extension, nullptr);
    }
}

std::string params_text(const NachweissetParams* p) {
    return bytes_of([p](FILE* f) { return Write_Nachweisset_Params(f, p); });
}

NachweissetParams* params_read(const std::string& s) {
    FILE* f = text(s);
    NachweissetParams* p = Read_Nachweisset_Params(f);
    std::fclose(f);
    return p;
}

bool same(const NachweissetParams& a, const NachweissetParams& b) {
    return std::string(params_text(&a)) == params_text(&b);
}

TEST(NachweissetParamsKind, DefaultsVersionsAndDecimals) {
    const std::string defaults = params_text(nullptr);
    EXPECT_EQ(defaults, " 2\n 0\n"
                        " 4 1 1.500 1.150 1.300 1.000 1.500 1.150 1.500 1.15\n"
                        " 0 1 1 1 1.300 1.300 1.000 0.600 0.600 0.700 0.800 0.900 1.100\n"
                        " 1 300.000 150.000 200.000 100.000 200.000 100.000\n");
    NachweissetParams* p = params_read(defaults);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(same(*p, Nachweisset_Params_Defaults()));
    EXPECT_EQ(p->general[5], 1.15);
    // Words 16 and 18 stand before 12 and 14; word 14 has two decimals.
    p->general[4] = 1.111; // word 12
    p->general[5] = 1.236; // word 14
    p->general[6] = 1.7;   // word 16
    p->general[7] = 1.8;   // word 18
    const std::string line3 = params_text(p).substr(6, 52);
    EXPECT_EQ(line3, " 4 1 1.500 1.150 1.300 1.000 1.700 1.800 1.111 1.24\n");
    Free_Nachweisset_Params(p);
    // Version 1: the general part as read, the rest at the defaults.
    NachweissetParams* v1 = params_read(" 1\n 1\n 5 2 1.1 1.2 1.3 1.4 1.5 1.6 1.7 1.8\n");
    ASSERT_NE(v1, nullptr);
    EXPECT_EQ(v1->snow, 1);
    EXPECT_EQ(v1->general_ints[0], 5);
    EXPECT_EQ(v1->general[0], 1.1);
    EXPECT_EQ(v1->general[6], 1.5); // the fifth value read is word 16
    EXPECT_EQ(v1->general[4], 1.7); // the seventh is word 12
    EXPECT_EQ(v1->timber[8], 1.1);
    EXPECT_EQ(v1->further[0], 300);
    Free_Nachweisset_Params(v1);
    // Versions 0 and 3 and a short text are refused.
    EXPECT_EQ(params_read(" 0\n 1\n 5 2 1 1 1 1 1 1 1 1\n"), nullptr);
    EXPECT_EQ(params_read(" 3\n 1\n 5 2 1 1 1 1 1 1 1 1\n"), nullptr);
    EXPECT_EQ(params_read(defaults.substr(0, defaults.size() - 10)), nullptr);
    EXPECT_EQ(Write_Nachweisset_Params(nullptr, nullptr), 0);
    // The kind record's slots.
    NchwKind* k = Get_Nachweisset_Params_Kind();
    void* block = k->create(nullptr);
    ASSERT_NE(block, nullptr);
    k->free(block, k);
}

} // namespace
