#include "nadfile.h"

#include "nadec2blk.h"
#include "nadtree.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using nadtest::stream_of;
using nadtest::text_of;
using nadtest::Tree;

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

// A set file as the set writer lays it out: version line, header, "#EC0" and "#EC2".
std::string set_file(const char* header, const NadEc0Factors& ec0, const NadEc2Params& ec2) {
    return std::string("NAD/Version 1\n\n") + header + "\n\n\n#EC0\n" +
           text_of([&](FILE* f) { Write_EC0_Block(f, &ec0); }) + "\n\n#EC2\n" +
           text_of([&](FILE* f) { Write_EC2_Block(f, &ec2); }) + "\n\n#EC3\n 0\n";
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

} // namespace
