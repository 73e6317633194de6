// View planes: the plane list from the PLANE3D section and the area groups and positions, the
// plane origin, and the member test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "talmurix/objects/tests/tlx_geo_fixture.h"
#include "talmurix/shell/tlx_planes.h"
#include "workfile.h"

namespace fs = std::filesystem;

namespace {

// An area position (param 2) or position group of the test model with its local frame.
class AreaPosition : public Probe {
public:
    bool group;
    Quaternion rotation = Quaternion_Identity;
    Vec3 origin = {0, 0, 0};
    std::string designation, label;
    AreaPosition(bool g, const char* d, const char* l) : Probe(0, Empty_Box3, 2), group(g), designation(d), label(l) {}
    const char* name() const override { return label.c_str(); }
};

struct Model : GeoGroup {
    ~Model() override { deleteMembers(); }
};

AreaPosition* As_Position(Geometric* g) { return dynamic_cast<AreaPosition*>(g); }
const PlanePositionHooks Hooks = {
    [](Geometric* g) { return As_Position(g) && !As_Position(g)->group; },
    [](Geometric* g) { return As_Position(g) && As_Position(g)->group; },
    [](Geometric* g) { return As_Position(g)->rotation; },
    [](Geometric* g) { return As_Position(g)->origin; },
    [](Geometric* g) { return As_Position(g)->designation.c_str(); },
    nullptr,
};

std::vector<std::string> Texts(const ViewSelectionList* list) {
    std::vector<std::string> t;
    for (int i = 0; i < list->count; ++i) {
        const ViewSelectionListRow* r = list->rows.block[i];
        t.push_back(std::string(r->text) + "|" + (r->text2 ? r->text2 : ""));
    }
    return t;
}

class Planes : public ::testing::Test {
protected:
    std::string dir;
    void SetUp() override {
        char templ[] = "/tmp/tlxplanesXXXXXX";
        dir = mkdtemp(templ);
        Set_Work_Folder((dir + "/").c_str());
        Reset_View_Planes();
        Set_Plane_Position_Hooks(&Hooks);
    }
    void TearDown() override {
        Reset_View_Planes();
        Set_Plane_Position_Hooks(nullptr);
        fs::remove_all(dir);
    }
};

}  // namespace

TEST_F(Planes, FilePlanesThenGroupsThenPositions) {
    fs::copy_file(SUITE_TEST_DATA "/XXQZ_PLANES.EIN", dir + "/XXQZ.EIN");
    Model model;
    auto* group = new AreaPosition(true, "", "Decken");
    model.addMember(new AreaPosition(false, "", "Wand 1"));
    model.addMember(new AreaPosition(false, "", "Wand 2"));
    model.addMember(group);
    readViewPlanes(&model);
    const std::string sep = "-----|";
    EXPECT_EQ(Texts(View_Planes_List()),
              (std::vector<std::string>{"<3D>|<3D>", sep, "1|Wand Achse A", sep, "|Decken", sep,
                                        "|Wand 1", "|Wand 2"}));
    EXPECT_TRUE(Menu_Row_Is_Separator(View_Planes_List()->rows[1]));
    const PlaneDesc* plane = static_cast<const PlaneDesc*>(View_Planes_List()->rows[2]->data);
    EXPECT_EQ(plane->flags, Plane_From_File);
    EXPECT_EQ(plane->id, -1);
    EXPECT_FLOAT_EQ(plane->extra, 7.5f);
    // Turned about z by 90 degrees: axes (0, 1, 0) and (-1, 0, 0); origin (1, 2, 3) plus
    // 2 (0, 1, 0) + 1 (-1, 0, 0) = (0, 4, 3).
    EXPECT_NEAR(plane->origin->x, 0, 1e-5);
    EXPECT_NEAR(plane->origin->y, 4, 1e-5);
    EXPECT_NEAR(plane->origin->z, 3, 1e-5);
    EXPECT_NEAR(Current_Plane_Origin().y, 4, 1e-5);
    Vec3 axis = {0, 1, 0};
    Quat_Rotate_Point(*plane->rotation, axis);
    EXPECT_NEAR(axis.x, 1, 1e-5);  // the plane's first axis is its x
    const PlaneDesc* wall = static_cast<const PlaneDesc*>(View_Planes_List()->rows[6]->data);
    EXPECT_EQ(wall->flags, Plane_Of_Position);
    EXPECT_EQ(wall->object, model.memberAt(0));
    EXPECT_EQ(wall->numberText, "1");
    EXPECT_EQ(wall->name, "");  // the short designation
    // A second call adds nothing.
    readViewPlanes(&model);
    EXPECT_EQ(View_Planes_List()->count, 8);
}

TEST_F(Planes, WithoutFileOrSectionOnlyThePositions) {
    Model model;
    model.addMember(new AreaPosition(false, "P", "Wand"));
    readViewPlanes(&model);
    EXPECT_EQ(Texts(View_Planes_List()), (std::vector<std::string>{"<3D>|<3D>", "-----|", "P|Wand"}));
    Reset_View_Planes();
    std::ofstream(dir + "/XXQZ.EIN") << "VERSION 3\nPLANE3D\n 1\n 4 0 Wand 1 0 0 0\n";
    readViewPlanes(nullptr);
    EXPECT_EQ(View_Planes_List()->count, 1);
}

TEST_F(Planes, LongNamesKeepTheirFirst99Characters) {
    std::string name(120, 'n');
    name[98] = 'X';
    name[99] = 'Y';
    std::ofstream(dir + "/XXQZ.EIN", std::ios::binary)
        << "PLANE3D\n 1\n 7 0 \xAE" << name << "\xAF 1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1 1 5 2.5\n";
    readViewPlanes(nullptr);
    ASSERT_EQ(View_Planes_List()->count, 3);
    const PlaneDesc* plane = static_cast<const PlaneDesc*>(View_Planes_List()->rows[2]->data);
    EXPECT_EQ(plane->name.size(), 99u);
    EXPECT_EQ(plane->name.back(), 'X');
}

TEST_F(Planes, MemberTestForPointsAndPositions) {
    PlaneFrame frame = {{0, 0, 1}, Quaternion_Identity, Empty_Box2, 0.01f};
    Probe on(1, Box3{2, 3, 1.005f, 2, 3, 1.005f, 0}), off(2, Box3{2, 3, 1.5f, 2, 3, 1.5f, 0});
    EXPECT_EQ(planeMemberTest(&on, &frame), 1);
    EXPECT_EQ(frame.extent.xmin, 2);
    EXPECT_EQ(frame.extent.ymax, 3);
    EXPECT_EQ(planeMemberTest(&off, &frame), 0);
    Probe curve(3, Box3{2, 3, 1, 2, 3, 1, 0}, 1);
    EXPECT_EQ(planeMemberTest(&curve, &frame), 0);
    // A position tilted 0.5 degrees about x lies in the plane, 1 degree does not
    // (cos 0.9999 is 0.81 degrees).
    struct Case { float degrees; int in; } cases[] = {{0, 1}, {0.5f, 1}, {0.8f, 1}, {0.82f, 0}, {1, 0}};
    for (const Case& c : cases) {
        AreaPosition p(false, "", "Wand");
        Quat_From_Axis_Angle(p.rotation, XAxis3, c.degrees * float(M_PI) / 180.0f);
        p.origin = {0, 0, -1};  // its plane through z = 1 of the model
        Quaternion back;
        Quat_Inverse(back, p.rotation);
        Quat_Rotate_Point(back, p.origin);
        p.state = Value_Delivered;
        p.range = {-4, 6, 0};
        PlaneFrame f = {{0, 0, 1}, Quaternion_Identity, Empty_Box2, 0.05f};
        EXPECT_EQ(planeMemberTest(&p, &f), c.in) << c.degrees;
        if (c.in) {
            EXPECT_EQ(f.extent.xmin, -4);
            EXPECT_EQ(f.extent.ymax, 6);
        }
    }
}

// The input module's exchange files of the examples have no PLANE3D section: the plane list
// keeps "<3D>" only, whatever the other sections hold.
TEST_F(Planes, ExchangeFilesOfTheExamplesHoldNoPlanes) {
    for (const char* ex : {"folded/FALT", "plate/PLAT", "wall/WAND", "beam/BALK"}) {
        Reset_View_Planes();
        std::string prefix = std::string(SUITE_TEST_DATA) + "/../../../examples/" + ex;
        ASSERT_TRUE(fs::exists(prefix + "XXQZ.EIN")) << prefix;
        Set_Work_Folder(prefix.c_str());
        readViewPlanes(nullptr);
        EXPECT_EQ(Texts(View_Planes_List()), (std::vector<std::string>{"<3D>|<3D>"})) << ex;
    }
}
