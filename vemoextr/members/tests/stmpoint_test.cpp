/*
 * Sends a member point through flat arrays and back. Encode_Member_Point fills the word, real and
 * name arrays declared below, Read_Hook hands out pointers to them, and Read_Member_Point rebuilds
 * a record from those. The arrays have to outlive the hook call, and the encoding must come before
 * the read. The hook table is shared state, so the test empties its entry again after reading.
 */
#include "vemoextr/members/stmpoint.h"

#include "vemoextr/results/vemoextr.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

int32_t hookWords[MEMBER_POINT_WORDS];
float hookReals[MEMBER_POINT_REALS];
char hookName[MEMBER_POINT_NAME];

int Read_Hook(int, int32_t** w, float** r, char** n)
{
    *w = hookWords, *r = hookReals, *n = hookName;
    return 1;
}

} // namespace

// The record written by the member check type comes back through the hook field by field; the
// option and section-info words keep every bit.
TEST(MemberPoint, RecordThroughTheHook)
{
    Member_Point p{};
    p.kind = 2, p.grade = 5, p.profileParams = 3, p.sectionType = 1, p.interactionType = 4;
    p.dims[0] = 20, p.dims[3] = 1.5f;
    p.interaction[4] = 235000;
    p.options[0] = 0x30001, p.options[3] = 0x3fff3fff;
    p.sectionInfo = 0x1000013;
    p.block[TWB_HS] = 36, p.block[TWB_ALPHA_Z] = 1.5;
    p.beta[1] = 0.7, p.L[1] = 4.5;
    p.kyFire = 0.6, p.kEFire = 0.4, p.Tfire = 550;
    Set_Member_Point_Profile(&p, "-HEB 200", 0);
    EXPECT_STREQ(p.profile, "-HEB 200");
    EXPECT_TRUE(Member_Point_Rotated(&p));
    Encode_Member_Point(&p, hookWords, hookReals, hookName);
    EXPECT_EQ(hookWords[MPW_KIND], 2);
    EXPECT_EQ(hookName[0], '-');
    // The leading minus of "-HEB 200" is the rotation mark. It is stored in byte 0, apart from the
    // name text, which starts at byte 4; reading joins the two again.
    EXPECT_STREQ(hookName + 4, "HEB 200");

    Member_Point q;
    EXPECT_EQ(Read_Member_Point(0, &q), 0); // no hook
    Hook_Table().Read_Point_Parameters = Read_Hook;
    ASSERT_EQ(Read_Member_Point(0, &q), 1);
    Hook_Table().Read_Point_Parameters = nullptr;
    EXPECT_EQ(q.grade, 5);
    EXPECT_EQ(q.interactionType, 4);
    EXPECT_EQ(q.options[0], 0x30001);
    EXPECT_EQ(q.options[3], 0x3fff3fff);
    EXPECT_EQ(q.sectionInfo, 0x1000013);
    EXPECT_FLOAT_EQ(q.block[TWB_HS], 36);
    EXPECT_FLOAT_EQ(q.block[TWB_ALPHA_Z], 1.5);
    EXPECT_FLOAT_EQ(q.L[1], 4.5);
    EXPECT_FLOAT_EQ(q.Tfire, 550);
    EXPECT_STREQ(q.profile, "-HEB 200");
    const Steel_Check_Point c = Member_Check_Point(&q);
    EXPECT_EQ(c.method, 0x30001);
    EXPECT_STREQ(c.profile, "-HEB 200");
}

// A name field filled with blanks and without an end byte is read as its name.
TEST(MemberPoint, NameFieldWithoutEnd)
{
    int32_t w[MEMBER_POINT_WORDS] = {2};
    float r[MEMBER_POINT_REALS] = {};
    char n[MEMBER_POINT_NAME];
    std::memset(n, ' ', sizeof n);
    // Seven bytes copy the letters without the end byte. Bytes 0 to 3 stay blank, so the point is
    // not rotated.
    std::memcpy(n + 4, "IPE 200", 7);
    Member_Point p;
    ASSERT_EQ(Decode_Member_Point(w, r, n, &p), 1);
    EXPECT_STREQ(p.profile, "IPE 200");
    EXPECT_FALSE(Member_Point_Rotated(&p));
    EXPECT_EQ(Decode_Member_Point(w, nullptr, n, &p), 0);
}
