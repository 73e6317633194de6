// Member check type: the load-case kind of bridge-specific folders by their sub-kind and the
// kind of the verification's parameter block.
#include "nwmember.h"

#include "loadcase.h"
#include "loadnchw.h"
#include "nchwdata.h"

#include <gtest/gtest.h>

namespace {

// A folder of the given kind word and bridge sub-kind (its attribute).
struct Folder {
    Lastfallgruppe* f;
    Folder(int type, int sub) : f(New_Lastfallgruppe(type, sub, 1, 1, "Ordner", 0, nullptr, nullptr, nullptr)) {}
    ~Folder() { Free_Lastfallgruppe(f); }
};

// A verification with a parameter block of the given kind, or none (kind < 0).
struct Verification {
    Nwdata* data;
    Nachweis* v;
    explicit Verification(int kind)
        : data(kind >= 0 ? New_Nwdata(kind, 2, 2, nullptr) : nullptr),
          v(New_Nachweis(NCHW_HAS_GROUPS | 1, 1, 1, "N", kind >= 0 ? kind : 1, data)) {}
    ~Verification() {
        Free_Nwdata(data);
        v->kind_data = nullptr;
        Free_Nachweis(v);
    }
};

} // namespace

TEST(MemberLoadCaseKind, BridgeFoldersBySubKindAndParameterKind) {
    const struct {
        int type, sub, kind, answer; // kind -1: no parameter block
    } rows[] = {
        // not a bridge folder: always added
        {1, 9, 33, 1}, {30, 17, 399, 1}, {0, 11, 1, 1},
        // temperatures (9, 10): added only for the kinds 342, 343, 33, 63, 93
        {1000, 9, 342, 1}, {1000, 9, 343, 1}, {1000, 10, 33, 1}, {1000, 10, 63, 1}, {1000, 9, 93, 1},
        {1000, 9, 31, 30}, {1000, 10, -1, 30},
        // alternative wind, lanes, tandem and the railway positions: enveloped, but sub-kind 17
        // (tandem) with kind 399 is added
        {1000, 11, 33, 30}, {1000, 14, 343, 30}, {1000, 17, 343, 30}, {1000, 17, 399, 1},
        {1000, 18, 399, 30}, {1000, 24, 1, 30}, {1000, 17, -1, 30},
        // internal sub-kinds
        {1000, 109, 33, 30}, {1000, 100001, 33, 30}, {1000, 100003, 1, 30},
        {1000, 100000, 343, 1}, {1000, 100000, 93, 1}, {1000, 100000, 342, 30}, {1000, 100000, -1, 30},
        // every other sub-kind: added
        {1000, 0, 1, 1}, {1000, 12, 31, 1}, {1000, 15, -1, 1}, {1000, 25, 93, 1}, {1000, 100004, 1, 1},
    };
    for (const auto& r : rows) {
        Folder f(r.type, r.sub);
        Verification v(r.kind);
        ASSERT_NE(f.f, nullptr);
        EXPECT_EQ(MemberLoadCaseKind(f.f, v.v), r.answer) << r.type << " " << r.sub << " " << r.kind;
    }
    EXPECT_EQ(MemberLoadCaseKind(nullptr, nullptr), 1);
    Folder bridge(1000, 9);
    EXPECT_EQ(MemberLoadCaseKind(bridge.f, nullptr), 30); // a folder asked without a verification
}
