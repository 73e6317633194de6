#include "vemoextr/annex/nadfile.h"

#include "vemoextr/annex/nadec2blk.h"
#include "vemowin/core.h"
#include "vemoextr/annex/tests/nadtree.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using nadtest::stream_of;
using nadtest::text_of;
using nadtest::Tree;
namespace fs = std::filesystem;

std::string rest_of(FILE* f) {
    std::string out;
    int c;
    while ((c = std::fgetc(f)) != EOF)
        out.push_back(static_cast<char>(c));
    return out;
}

TEST(NadFile, BlockLineSearch) {
    FILE* f = stream_of(" 1 2\n Lastfaktoren 4\n 1.0\n#NAD next\n Lastfaktoren 9\n");
    int v = -1;
    EXPECT_EQ(Find_NAD_Block_Line(f, " Lastfaktoren", "#NAD", &v), 1);
    EXPECT_EQ(v, 4);
    EXPECT_EQ(rest_of(f).substr(0, 5), " 1.0\n");
    std::rewind(f);
    Find_NAD_Block_Line(f, " Lastfaktoren", "#NAD", nullptr);
    long at = std::ftell(f);
    // The stop key comes first: the file goes back to where the search began.
    EXPECT_EQ(Find_NAD_Block_Line(f, " Fehlt", "#NAD", &v), 2);
    EXPECT_EQ(std::ftell(f), at);
    EXPECT_EQ(Find_NAD_Block_Line(f, " Fehlt", nullptr, &v), 0);
    EXPECT_EQ(std::ftell(f), at);
    v = -1;
    std::fseek(f, 0, SEEK_SET);
    FILE* g = stream_of(" Lastfaktoren\n");
    EXPECT_EQ(Find_NAD_Block_Line(g, " Lastfaktoren", "#NAD", &v), 1);
    EXPECT_EQ(v, -1); // no number behind the key
    std::fclose(g);
    std::fclose(f);

    // With the trace switch on, the skipped lines are shown.
    NAD_Trace_Switch = 1;
    f = stream_of("x\nskipped line\n Lastfaktoren 2\n");
    testing::internal::CaptureStdout();
    EXPECT_EQ(Find_NAD_Block_Line(f, " Lastfaktoren", "#NAD", &v), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "***** Spooling *****: skipped line\n");
    NAD_Trace_Switch = 0;
    std::fclose(f);
}

// A set file as the set writer lays it out: version line, header, "#EC0", "#EC2" and a
// default "#EC3".
std::string set_file(const char* header, const NadEc0Factors& ec0, const NadEc2Params& ec2) {
    EC3_Record ec3;
    Init_EC3_Record(&ec3);
    return std::string("NAD/Version 1\n\n") + header + "\n\n\n#EC0\n" +
           text_of([&](FILE* f) { Write_EC0_Block(f, &ec0); }) + "\n\n#EC2\n" +
           text_of([&](FILE* f) { Write_EC2_Block(f, &ec2); }) + "\n\n#EC3\n" +
           text_of([&](FILE* f) { Write_EC3_Block(f, &ec3); });
}

struct Parts {
    NadEc0Factors ec0;
    NadEc2Params ec2;
    Parts() {
        NAD_EC0_Defaults(&ec0);
        NAD_EC2_Standard_Defaults(&ec2);
    }
};

std::unique_ptr<NadSetRecord> fresh_record() {
    auto r = std::make_unique<NadSetRecord>();
    r->type_id = 19;
    std::strcpy(r->name, "EC-Standardparameter");
    NAD_EC0_Defaults(&r->ec0);
    NAD_EC2_Standard_Defaults(&r->ec2);
    return r;
}

// The installed "Deutschland": its EN 1990 and EN 1992 blocks, its wind and snow entry and
// its variant.
TEST(NadFile, LoadInstalledDeutschland) {
    Tree tree;
    auto r = fresh_record();
    ASSERT_EQ(Read_WUSL_Layout(&r->ec1), 4);
    NAD_EC1_Defaults(&r->ec1);
    EXPECT_EQ(Load_NAD_Set(0, "Deutschland", r.get()), 1);
    EXPECT_EQ(r->type_id, 18);
    EXPECT_STREQ(r->name, "Deutschland");
    EXPECT_EQ(r->user_set, 0);
    EXPECT_EQ(r->variant, 0);
    EXPECT_EQ(r->ec0.version, 5);
    EXPECT_DOUBLE_EQ(r->ec0.factor[59], 0.25);  // psi2E of "Wohn-, Büroräume"
    EXPECT_DOUBLE_EQ(r->ec0.factor[106], 1.10); // bridges, prestress linear, sup
    EXPECT_DOUBLE_EQ(r->ec0.factor[382], 0.55); // factor a, three tracks
    EXPECT_DOUBLE_EQ(r->ec0.factor[288], -0.10);
    EXPECT_EQ(r->ec2.version, 20);
    EXPECT_DOUBLE_EQ(r->ec2.dc_dev, 1.5);
    EXPECT_DOUBLE_EQ(r->ec2.lambda_lim, 25);
    EXPECT_DOUBLE_EQ(r->ec2.c_min_dur[1], 1.0);
    EXPECT_EQ(r->ec2.variant, 0);
    EXPECT_EQ(r->ec2.annex_kind, 1); // the German annex
    // Wind and snow of the entry "Deutschland" over the standard entry; buildings: table 8
    // emptied, variant 1.
    EXPECT_EQ(r->ec1.tables[0]->values, (std::vector<double>{0.32, 0.39, 0.47, 0.56}));
    EXPECT_EQ(r->ec1.tables[2]->values, (std::vector<double>{0.65, 0.85, 1.1}));
    EXPECT_EQ(r->ec1.variant, 1);
    EXPECT_EQ(r->ec1.tables[7]->has_values, 0);
    EXPECT_EQ(r->ec1.tables[8]->has_values, 1);
}

// A user set is read from the user store only; its variant reaches the EN 1991 and EN 1992
// parts; the blocks are found in any order.
TEST(NadFile, LoadUserSetByNumber) {
    Tree tree;
    Parts p;
    p.ec0.factor[10] = 1.25;
    p.ec2.alpha_cc = 0.85;
    p.ec2.variant = 0; // the header's variant wins
    std::string file = set_file(" 7 \xAE"
                                "Set 1\xAF 1",
                                p.ec0, p.ec2);
    // The "#EC2" block before "#EC0".
    size_t ec0 = file.find("#EC0\n"), ec2 = file.find("#EC2\n"), ec3 = file.find("\n\n#EC3");
    file = file.substr(0, ec0) + file.substr(ec2, ec3 - ec2) + "\n\n" +
           file.substr(ec0, ec2 - ec0) + file.substr(ec3);
    tree.write(tree.dram / "NADS" / "3.NAD", file);
    tree.write(tree.data / "NAD" / "Set 1.NAD", "not a set file");
    auto r = fresh_record();
    ASSERT_EQ(Read_WUSL_Layout(&r->ec1), 4);
    NAD_EC1_Defaults(&r->ec1);
    EXPECT_EQ(Load_NAD_Set(3, "Set 1", r.get()), 1);
    EXPECT_EQ(r->type_id, 7);
    EXPECT_EQ(r->user_set, 1);
    EXPECT_EQ(r->variant, 1);
    EXPECT_EQ(r->ec2.variant, 1);
    EXPECT_EQ(r->ec2.annex_kind, 0); // type 7: the recommended values
    EXPECT_DOUBLE_EQ(r->ec2.alpha_cc, 0.85);
    EXPECT_DOUBLE_EQ(r->ec0.factor[10], 1.25);
    EXPECT_EQ(r->ec1.variant, 2);
    EXPECT_EQ(r->ec1.tables[8]->has_values, 0); // bridges: table 9 emptied
    EXPECT_EQ(r->ec1.tables[0]->values, (std::vector<double>{1.1, 1.2, 1.3, 1.4}));

    EXPECT_EQ(Load_NAD_Set(4, "Set 1", r.get()), 0); // no such file in the store
    ::unsetenv("DRAM");
    EXPECT_EQ(Load_NAD_Set(3, "Set 1", r.get()), 0);
}

TEST(NadFile, RefusedFilesLeaveTheRecord) {
    Parts p;
    const std::string good = set_file(" 5 \xAE"
                                      "Name\xAF 0",
                                      p.ec0, p.ec2);
    const std::string cases[] = {
        "NAD/Versio 1\n" + good.substr(14),
        "NAD/Version x\n" + good.substr(14),
        "NAD/Version 1\n\n 5 Name 0\n",
        "NAD/Version 1\n\n 5 \xAE"
        "Name",
        "NAD/Version 1\n\n 5 \xAE"
        "Name\xAF\n",
        "",
    };
    for (const std::string& text : cases) {
        auto r = fresh_record();
        r->ec2.alpha_cc = 0.5;
        FILE* f = stream_of(text);
        EXPECT_EQ(Read_NAD_File(f, r.get()), 0) << text.substr(0, 30);
        std::fclose(f);
        EXPECT_EQ(r->type_id, 19);
        EXPECT_STREQ(r->name, "EC-Standardparameter");
        EXPECT_EQ(r->ec2.alpha_cc, 0.5);
    }
    // Any version number is taken; a long name is cut to the field and disturbs nothing.
    const std::string long_name(40, 'L');
    auto r = fresh_record();
    FILE* f =
        stream_of("NAD/Version 7" +
                  set_file((" 5 \xAE" + long_name + "\xAF 0").c_str(), p.ec0, p.ec2).substr(13));
    EXPECT_EQ(Read_NAD_File(f, r.get()), 1);
    std::fclose(f);
    EXPECT_EQ(std::string(r->name), long_name.substr(0, 27));
    EXPECT_EQ(r->ec0.version, 5);
    EXPECT_EQ(r->ec0.factor[0], 1.35);

    // A missing block leaves its part as it was.
    r = fresh_record();
    r->ec2.alpha_cc = 0.5;
    f = stream_of(good.substr(0, good.find("#EC2\n")));
    EXPECT_EQ(Read_NAD_File(f, r.get()), 1);
    std::fclose(f);
    EXPECT_EQ(r->ec2.alpha_cc, 0.5);
    EXPECT_STREQ(r->name, "Name");
}

// A block that ends or breaks early leaves its part at the whole defaults, and the set is not
// loaded; the other block is still read.
TEST(NadFile, BrokenBlockMeansNotLoaded) {
    Tree tree;
    Parts p;
    p.ec0.factor[3] = 1.11;
    p.ec2.alpha_cc = 0.85;
    const std::string good = set_file(" 5 \xAE"
                                      "Set 1\xAF 0",
                                      p.ec0, p.ec2);
    std::string ec2_cut = good.substr(0, good.find("#EC2\n") + 5) + " 2 2 2 2 2\n";
    std::string ec0_letter = good;
    ec0_letter.replace(ec0_letter.find("1.45"), 4, "l.45");

    tree.write(tree.dram / "NADS" / "1.NAD", ec2_cut);
    auto r = fresh_record();
    r->ec2.alpha_cc = 0.5;
    EXPECT_EQ(Load_NAD_Set(1, nullptr, r.get()), 0);
    EXPECT_DOUBLE_EQ(r->ec0.factor[3], 1.11);
    NadEc2Params s;
    NAD_EC2_Standard_Defaults(&s);
    EXPECT_EQ(NAD_EC2_Differs(&r->ec2, &s), 0);
    EXPECT_EQ(r->ec2.alpha_cc, 1);

    tree.write(tree.dram / "NADS" / "1.NAD", ec0_letter);
    r = fresh_record();
    r->ec0.factor[3] = 7;
    EXPECT_EQ(Load_NAD_Set(1, nullptr, r.get()), 0);
    NadEc0Factors d;
    NAD_EC0_Defaults(&d);
    EXPECT_EQ(NAD_EC0_Differs(&r->ec0, &d), 0);
    EXPECT_DOUBLE_EQ(r->ec2.alpha_cc, 0.85);
}

// A whole set as the store holds it.
std::unique_ptr<NadSetRecord> marked_set(const char* name, int variant) {
    auto r = std::make_unique<NadSetRecord>();
    Init_NAD_Set_Parts(r.get());
    r->type_id = 7;
    r->variant = variant;
    std::snprintf(r->name, sizeof r->name, "%s", name);
    r->ec0.factor[5] = 1.4;
    r->ec2.alpha_cc = 0.85;
    r->ec3.ec3_1.gamma_m1 = 1.1;
    r->ec3.ec3_8.eta = 1.0;
    r->ec5.kmod[1][2] = 0.6;
    r->ec5.variant = variant;
    r->ec6.gamma_m_seismic = 1.25;
    r->ec6.variant = variant;
    r->ec9.c = 1.15;
    r->ec9.variant = variant;
    return r;
}

std::string written(const NadSetRecord* r) {
    return text_of([&](FILE* f) { EXPECT_EQ(WriteNadFile(f, r), 0); });
}

TEST(NadFile, WriteReadWriteIsByteIdentical) {
    auto r = marked_set("Mein Satz", 1);
    std::string first = written(r.get());
    EXPECT_EQ(first.rfind("NAD/Version 1\n\n 7 \xAEMein Satz\xAF 1\n\n\n#EC0\n", 0), 0u);
    size_t at = 0;
    for (const char* key : {"#EC0\n", "#EC2\n", "#EC3\n", "#EC5\n", "#EC6\n", "#EC9\n"}) {
        size_t k = first.find(std::string("\n\n") + key);
        ASSERT_NE(k, std::string::npos) << key;
        EXPECT_GT(k, at) << key;
        at = k;
    }
    auto back = std::make_unique<NadSetRecord>();
    Init_NAD_Set_Parts(back.get());
    FILE* f = stream_of(first);
    EXPECT_EQ(Read_NAD_File(f, back.get()), 1);
    std::fclose(f);
    EXPECT_EQ(written(back.get()), first);
    EXPECT_DOUBLE_EQ(back->ec3.ec3_8.eta, 1.0);
    EXPECT_DOUBLE_EQ(back->ec5.kmod[1][2], 0.6);
    EXPECT_DOUBLE_EQ(back->ec9.c, 1.15);
}

TEST(NadFile, VersionOrderAndMissingSections) {
    auto r = marked_set("S", 0);
    std::string text = written(r.get());
    // Version 7 reads like version 1; the sections in reverse order are all found.
    std::string head = text.substr(0, text.find("\n\n#EC0"));
    head.replace(head.find("Version 1"), 9, "Version 7");
    std::string reversed = head;
    const char* keys[] = {"#EC0\n", "#EC2\n", "#EC3\n", "#EC5\n", "#EC6\n", "#EC9\n"};
    for (int k = 5; k >= 0; k--) {
        size_t from = text.find(std::string("\n\n") + keys[k]);
        size_t to = k < 5 ? text.find(std::string("\n\n") + keys[k + 1]) : text.size();
        reversed += text.substr(from, to - from);
    }
    auto back = std::make_unique<NadSetRecord>();
    Init_NAD_Set_Parts(back.get());
    FILE* f = stream_of(reversed);
    EXPECT_EQ(Read_NAD_File(f, back.get()), 1);
    std::fclose(f);
    EXPECT_EQ(written(back.get()), text);

    // Without "#EC6" that part keeps what it held.
    std::string no_ec6 = text.substr(0, text.find("\n\n#EC6")) + text.substr(text.find("\n\n#EC9"));
    back->ec6.gamma_m_persistent = 2.5;
    f = stream_of(no_ec6);
    EXPECT_EQ(Read_NAD_File(f, back.get()), 1);
    std::fclose(f);
    EXPECT_DOUBLE_EQ(back->ec6.gamma_m_persistent, 2.5);

    // Without the version line: refused, the record unchanged.
    auto before = written(back.get());
    f = stream_of(text.substr(text.find(" 7 ")));
    EXPECT_EQ(Read_NAD_File(f, back.get()), 0);
    std::fclose(f);
    EXPECT_EQ(written(back.get()), before);
}

TEST(NadFile, LoadTakesOnePlaceAndSpreadsTheVariant) {
    Tree tree;
    auto user = marked_set("Benutzer", 1);
    ASSERT_EQ(Write_User_NAD_Set(3, user.get()), 0);
    auto installed = marked_set("Standard", 0);
    installed->ec9.c = 1.05;
    FILE* f = plat::Fopen((tree.data / "NAD" / "Standard.NAD").string(), "w");
    WriteNadFile(f, installed.get());
    std::fclose(f);
    // A user set of the same name in the store is not looked at for number 0, and the
    // installed folder not for number 3.
    auto decoy = marked_set("Standard", 0);
    decoy->ec9.c = 9;
    ASSERT_EQ(Write_User_NAD_Set(1, decoy.get()), 0);
    tree.write(tree.data / "NAD" / "3.NAD", "NAD/Version 1\n 1 \xAE" "x\xAF 0\n");

    auto r = fresh_record();
    Init_NAD_Set_Parts(r.get());
    EXPECT_EQ(Load_NAD_Set(3, "Standard", r.get()), 1);
    EXPECT_STREQ(r->name, "Benutzer");
    EXPECT_EQ(r->user_set, 1);
    for (int v : {r->ec2.variant, r->ec3.variant, r->ec5.variant, r->ec6.variant, r->ec9.variant})
        EXPECT_EQ(v, 1);
    EXPECT_EQ(Load_NAD_Set(0, "Standard", r.get()), 1);
    EXPECT_EQ(r->user_set, 0);
    EXPECT_DOUBLE_EQ(r->ec9.c, 1.05);
    EXPECT_EQ(r->ec3.variant, 0);
    EXPECT_EQ(Load_NAD_Set(5, "Standard", r.get()), 0);
}

// The set is written to a temporary file renamed over the old one: a failed write keeps the
// old set and is reported.
TEST(NadFile, WriteUserSetReportsFailures) {
    Tree tree;
    auto r = marked_set("A", 0);
    EXPECT_EQ(Write_User_NAD_Set(2, r.get()), 0);
    std::string old = tree.read(tree.dram / "NADS" / "2.NAD");
    EXPECT_EQ(old, written(r.get()));
    fs::create_directory(tree.dram / "NADS" / "2.NAD.tmp"); // the temporary cannot be made
    r->ec9.c = 1.4;
    EXPECT_NE(Write_User_NAD_Set(2, r.get()), 0);
    EXPECT_EQ(tree.read(tree.dram / "NADS" / "2.NAD"), old);
    fs::remove(tree.dram / "NADS" / "2.NAD.tmp");
    EXPECT_EQ(Write_User_NAD_Set(2, nullptr), 0);
    EXPECT_FALSE(fs::exists(tree.dram / "NADS" / "2.NAD"));
    EXPECT_NE(Write_User_NAD_Set(2, nullptr), 0); // nothing to delete
    fs::remove_all(tree.dram / "NADS");
    EXPECT_NE(Write_User_NAD_Set(1, r.get()), 0); // no store folder
    ::unsetenv("DRAM");
    EXPECT_NE(Write_User_NAD_Set(1, r.get()), 0);
}

// One entry of the old list: "#NAD", EN 1992, EN 1993, EN 1995 and EN 1990 blocks.
std::string old_entry(int type_id, const char* name, double alpha_cc, double gamma_m0) {
    NadEc2Params ec2;
    NAD_EC2_Standard_Defaults(&ec2);
    ec2.alpha_cc = alpha_cc;
    NadEc0Factors ec0;
    NAD_EC0_Defaults(&ec0);
    EC5_Record ec5;
    Init_EC5_Record(&ec5);
    ec5.variant = 1;
    return "#NAD " + std::to_string(type_id) + " \xAE" + name + "\xAF\n" +
           text_of([&](FILE* f) { Write_EC2_Block(f, &ec2); }) + " EC3 Parameter\n 1\n" +
           " EC3-1 Parameter\n 0 " + std::to_string(gamma_m0) + " 1.1 1.25\n" +
           " EC3-8 Parameter\n 1 1.25 1 1 1 1.1 1.1\n EC5 Parameter\n" +
           text_of([&](FILE* f) { Write_EC5_Block(f, &ec5); }) + " Lastfaktoren 1\n" +
           text_of([&](FILE* f) { Write_EC0_Block(f, &ec0); }) + "\n";
}

TEST(NadFile, OldListIsConvertedOnceWithoutGaps) {
    Tree tree;
    fs::remove_all(tree.dram / "NADS");
    tree.write(tree.dram / "NADs-EC2.DEF",
               old_entry(5, "Erster", 0.85, 1.05) + "#NAD kaputt\n" +
                   old_entry(6, "Zweiter", 0.9, 1.1) + old_entry(7, "Dritter", 1.0, 1.15));
    Safeguard_Proper_Version();
    const char* names[] = {"Erster", "Zweiter", "Dritter"};
    const double alpha[] = {0.85, 0.9, 1.0}, m0[] = {1.05, 1.1, 1.15};
    for (int n = 1; n <= 3; n++) {
        auto r = fresh_record();
        Init_NAD_Set_Parts(r.get());
        r->ec6.gamma_m_persistent = 0; // must come from the file
        r->ec9.c = 0;
        ASSERT_EQ(Load_NAD_Set(n, nullptr, r.get()), 1) << n;
        EXPECT_STREQ(r->name, names[n - 1]);
        EXPECT_EQ(r->type_id, 4 + n);
        EXPECT_EQ(r->variant, 0);
        EXPECT_DOUBLE_EQ(r->ec2.alpha_cc, alpha[n - 1]);
        EXPECT_DOUBLE_EQ(r->ec3.ec3_1.gamma_m0, m0[n - 1]);
        EXPECT_EQ(r->ec5.variant, 0);
        EXPECT_DOUBLE_EQ(r->ec5.kshape_coefficient, 0.15);
        EXPECT_DOUBLE_EQ(r->ec6.gamma_m_persistent, 1.5);
        EXPECT_DOUBLE_EQ(r->ec9.c, 1.2);
    }
    EXPECT_FALSE(fs::exists(tree.dram / "NADS" / "4.NAD"));
    EXPECT_TRUE(fs::exists(tree.dram / "NADs-EC2.DEF"));

    // A second run does nothing, even with a changed list.
    std::string first = tree.read(tree.dram / "NADS" / "1.NAD");
    Write_User_NAD_Set(3, nullptr);
    tree.write(tree.dram / "NADs-EC2.DEF", old_entry(9, "Neu", 0.8, 1.0));
    Safeguard_Proper_Version();
    EXPECT_EQ(tree.read(tree.dram / "NADS" / "1.NAD"), first);
    EXPECT_FALSE(fs::exists(tree.dram / "NADS" / "3.NAD"));
}

TEST(NadFile, SafeguardMessages) {
    ::unsetenv("DRAM");
    testing::internal::CaptureStdout();
    Safeguard_Proper_Version();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Safeguard_Proper_Version: ERROR 1\n");
    Tree tree;
    ::setenv("DRAM", (tree.root / "missing" / "deeper").c_str(), 1);
    testing::internal::CaptureStdout();
    Safeguard_Proper_Version();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Safeguard_Proper_Version: ERROR 2\n");
}

} // namespace
