// Layer file names, counters, header and value lines of the viewer's design layers.
#include "vemoextr/results/nwlayer.h"

#include "qrnparam.h"
#include "vemoextr/results/vemoextr.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

std::string text_of(FILE* f) {
    std::fflush(f);
    std::rewind(f);
    std::string s;
    char buf[512];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) s.append(buf, n);
    return s;
}

// The layer counters, the append mode and the value-file flags are process state: every test
// starts from the state of a new process and leaves the state it found.
struct LayerFiles : ::testing::Test {
    Layer_Counters saved_counters{};
    int saved_mode = 0, saved_append = 0, saved_flags = 0;
    void SetUp() override {
        saved_counters = Layer_Counter_State();
        saved_mode = Layer_Append_Mode();
        saved_append = Engine_State().layer_append;
        saved_flags = Get_Value_File_Flags();
        Layer_Counter_State() = Layer_Counters{};
        Layer_Append_Mode() = 0;
        Engine_State().layer_append = 0;
        Set_Value_File_Flags(6);
    }
    void TearDown() override {
        Layer_Counter_State() = saved_counters;
        Layer_Append_Mode() = saved_mode;
        Engine_State().layer_append = saved_append;
        Set_Value_File_Flags(saved_flags);
    }
};

TEST_F(LayerFiles, NamesInThreeBase36Digits) {
    struct Case {
        int number;
        const char* name;
    } cases[] = {{0, "G000.TLX"},    {35, "G00Z.TLX"},    {36, "G010.TLX"},
                 {1295, "G0ZZ.TLX"}, {1296, "G100.TLX"}, {46655, "GZZZ.TLX"},
                 {46656, "G_46656.TLX"}};
    char buf[40];
    for (const Case& c : cases) EXPECT_STREQ(ViewerFileName(buf, "G", c.number), c.name);
    // Read back: the number and the prefix, in either case as the folder may hold it.
    for (const Case& c : cases) {
        char prefix = 0;
        EXPECT_EQ(ViewerFileNumber(c.name, &prefix), c.number) << c.name;
        EXPECT_EQ(prefix, 'G') << c.name;
    }
    char prefix = 0;
    EXPECT_EQ(ViewerFileNumber("n00z.tlx", &prefix), 35);
    EXPECT_EQ(prefix, 'N');
    // Names that ViewerFileName does not write: another length, a digit that is none in base
    // 36, a small number in the decimal form, another extension.
    for (const char* other : {"G00.TLX", "G0000.TLX", "G0-1.TLX", "G_12.TLX", "G_.TLX", "G000.TXT",
                              "_000.TLX", ""})
        EXPECT_EQ(ViewerFileNumber(other, nullptr), -1) << other;
}

TEST_F(LayerFiles, CountersGoToAndComeBackFromTheStateRecord) {
    const int in[5] = {3, 10, 0, 7, 1};
    Set_Layer_Counters(in, 9);
    EXPECT_EQ(Start_Layer_Counters(1), 0);
    EXPECT_EQ(Layer_Append_Mode(), 0);
    EXPECT_EQ(Next_Layer_Number(LAYER_G), 7);
    EXPECT_EQ(Next_Layer_Number(LAYER_G), 8);
    int out[5] = {};
    EXPECT_EQ(Get_Layer_Counters(out, 7), 5);
    EXPECT_EQ(out[LAYER_G], 9);
    EXPECT_EQ(out[LAYER_X], 10);
    EXPECT_EQ(Start_Layer_Counters(0), 1);  // a later check type starts again and appends
    EXPECT_EQ(Layer_Append_Mode(), 1);
    EXPECT_EQ(Engine_State().layer_append, 1);
    EXPECT_EQ(Next_Layer_Number(LAYER_G), 7);
    Get_Layer_Counters(out, 5);
    EXPECT_EQ(out[LAYER_G], 9);  // the maximum over the process
    const int zero[5] = {};
    Set_Layer_Counters(zero, 0);  // changes nothing
    Start_Layer_Counters(1);
    EXPECT_EQ(Next_Layer_Number(LAYER_A), 3);
    Engine_State().layer_append = 0;
}

TEST_F(LayerFiles, AGroupLayerStartsWithItsFourHeaderLines) {
    QRNParamHeader group{4, 12, 0, const_cast<char*>("Gruppe A"), nullptr};
    FILE* f = std::tmpfile();
    EXPECT_EQ(Write_Layer_Header(f, &group, 4), 0);
    EXPECT_EQ(text_of(f), "TALMURIX 200\n\xAE" "12\xAF\n\xAEGruppe A\xAF\n\xAE \xAF\n");
    std::fclose(f);
    QRNParamHeader nameless{4, 5, 0, nullptr, nullptr};
    f = std::tmpfile();
    Write_Layer_Header(f, &nameless, 1);
    EXPECT_EQ(text_of(f), "TALMURIX 200\n\xAE" "5\xAF\n\xAE \xAF\n\xAE \xAF\n");
    std::fclose(f);
    QRNParamHeader v{1, 3, 0, const_cast<char*>("Biegung"), nullptr};
    f = std::tmpfile();
    Write_Layer_Header(f, &v, 5);
    EXPECT_EQ(text_of(f), "TALMURIX 200\n\xAE" "3\xAF\n\xAENachweis 3\xAF\n\xAE" "Biegung\xAF\n");
    std::fclose(f);
    f = std::tmpfile();
    EXPECT_EQ(Write_Layer_Header(f, nullptr, 4), 0);
    EXPECT_EQ(Write_Layer_Header(f, &v, 6), 0);
    EXPECT_EQ(text_of(f), "");
    std::fclose(f);
}

TEST_F(LayerFiles, ValueLinesBreakAfterTenValues) {
    std::vector<Value_Item> items;
    std::vector<double> a(25);
    for (int k = 0; k < 25; ++k) {
        items.push_back({0, k});
        a[size_t(k)] = k + 1;
    }
    Set_Value_File_Flags(7);
    FILE* f = std::tmpfile();
    Write_Collective_Line(f, 40, 2, items.data(), 25, a.data(), nullptr);
    std::string t = text_of(f);
    std::fclose(f);
    std::string want = " 25 40 2\n";
    for (int k = 0; k < 25; ++k) {
        char buf[32];
        std::snprintf(buf, sizeof buf, " %.5le", double(k + 1));
        want += buf;
        if (k == 9 || k == 19 || k == 24) want += "\n";
    }
    EXPECT_EQ(t, want);
    // Flags 0: no prefix, no break before the values; ten values end with one break.
    Set_Value_File_Flags(0);
    f = std::tmpfile();
    Write_Collective_Line(f, 40, 2, items.data(), 10, a.data(), nullptr);
    t = text_of(f);
    std::fclose(f);
    EXPECT_EQ(t, want.substr(9, want.find('\n', 9) - 9 + 1));
    // Items without value write " 0" and no line break.
    Value_Item none[3] = {{0, -1}, {2, -1}, {1, -1}};
    f = std::tmpfile();
    Write_Collective_Line(f, 1, 1, none, 3, a.data(), nullptr);
    Write_Envelope_Values(f, none, 3, 1, a.data(), 1, nullptr);
    EXPECT_EQ(text_of(f), " 0 0 0 0 0 0");
    std::fclose(f);
    // Bit 20: all on one line with one break; the summary line never breaks.
    Set_Value_File_Flags((1 << 20) | 2);
    f = std::tmpfile();
    Write_Block_Line(f, 9, 0, items.data(), 12, 1, a.data(), 1, nullptr, 1, nullptr, 1, nullptr);
    t = text_of(f);
    std::fclose(f);
    EXPECT_EQ(t.substr(0, 2), " 9");
    EXPECT_EQ(t.find('\n'), t.size() - 1);
    std::vector<Value_Item> blocks(12, Value_Item{2, 1});
    f = std::tmpfile();
    double cleaned[3] = {5e-31, 2e30, -3e31};
    Value_Item three[3] = {{0, 0}, {0, 1}, {0, 2}};
    Set_Value_File_Flags(0);
    Write_Summary_Line(f, 1, 0, three, 3, cleaned);
    EXPECT_EQ(text_of(f), " 0.00000e+00 1.00000e+30 -1.00000e+30\n");
    std::fclose(f);
    Set_Value_File_Flags(6);
    EXPECT_EQ(Get_Value_File_Flags(), 6);
}

// The numbers of a value line are those of printf's " %.5le" and " %d", byte for byte: values of
// every magnitude and sign, ties of the sixth digit (100000.5, 1234565, 2.5e-5 are exact binary
// values or not), the cleaning limits, negative zero, the extreme status words and a long
// line that crosses the writer's buffer.
TEST_F(LayerFiles, ValueLinesPrintTheNumbersAsPrintfDoes) {
    std::vector<double> values = {0.0,        -0.0,        1.0,         -1.0,       100000.5,  1234565.0,
                                  1234575.0,  2.5e-5,      9.999995,    9.9999951,  0.1,       1e-30,
                                  -1e-30,     1.0000001e-30, 1e30,      -1e30,      9.99999e29, 123456.5,
                                  5e-324,     2.2250738585072014e-308, 1.7976931348623157e308,
                                  std::nan(""), -std::nan(""), HUGE_VAL,     -HUGE_VAL};
    std::mt19937_64 random(75);
    for (int k = 0; k < 20000; ++k) {
        uint64_t bits = random();
        double v;
        std::memcpy(&v, &bits, sizeof v);
        values.push_back(v);
        values.push_back(double(int64_t(random() % 20000001) - 10000000) / 2.0); // halves
        values.push_back(std::ldexp(double(random() % 1000000), -int(random() % 60)));
    }
    const int n = int(values.size());
    std::vector<Value_Item> items;
    for (int k = 0; k < n; ++k) items.push_back({0, k});
    Set_Value_File_Flags(7);
    FILE* f = std::tmpfile();
    Write_Summary_Line(f, INT32_MIN, INT32_MAX, items.data(), n, values.data());
    const std::string t = text_of(f);
    std::fclose(f);
    char buf[64];
    std::snprintf(buf, sizeof buf, " %d %d %d\n", n, INT32_MIN, INT32_MAX);
    std::string want = buf;
    for (double v : values) {
        std::snprintf(buf, sizeof buf, " %.5le", Clean_Result_Value(v));
        want += buf;
    }
    want += "\n";
    ASSERT_EQ(t.size(), want.size());
    for (size_t i = 0; i < t.size(); ++i)
        if (t[i] != want[i]) {
            ADD_FAILURE() << "differs at " << i << ": " << t.substr(i > 20 ? i - 20 : 0, 60) << " | "
                          << want.substr(i > 20 ? i - 20 : 0, 60);
            break;
        }
    Set_Value_File_Flags(6);
}

} // namespace
