// View planes.
#include "talmurix/shell/tlx_planes.h"

#include <cmath>
#include <cstdio>
#include <deque>

#include "qrnstream.h"
#include "talmurix/objects/tlx_geometric.h"
#include "talmurix/registry/tlx_quantdesc.h"
#include "workfile.h"

namespace {

// A plane's row and its record, kept together for the whole run.
struct PlaneEntry {
    ViewSelectionListRow row;
    PlaneDesc desc;
    std::string title;  // the row's long text where it is not the plane's name
};

// Made on first use: the registry fills the plane list before main, whatever the order in
// which the units' statics are constructed.
std::deque<PlaneEntry>& Entries() {
    static std::deque<PlaneEntry> entries;
    return entries;
}
ViewSelectionList& Planes() {
    static ViewSelectionList planes{};
    return planes;
}
bool planes_made = false;
int calls = 0;
bool first_plane = false;
Quaternion current_rotation = {1, 0, 0, 0};
Vec3 current_origin = {0, 0, 0};
const PlanePositionHooks* hooks = nullptr;

const char Plane_3D_Text[] = "<3D>";
const Vec3 Zero = {0, 0, 0};

PlaneDesc New_Desc(int32_t flags) {
    PlaneDesc d{};
    d.owner = &Plane_Props_Current;
    d.id = -1;
    d.rotation = &Quaternion_Identity;
    d.origin = &Zero;
    d.flags = flags;
    d.memberTest = planeMemberTest;
    d.ownRotation = Quaternion_Identity;
    d.ownOrigin = Zero;
    return d;
}

PlaneEntry& Add_Entry(ViewSelectionList* list, PlaneDesc desc, const char* shortText,
                      const char* title) {
    Entries().push_back(PlaneEntry{});
    PlaneEntry& e = Entries().back();
    e.desc = std::move(desc);
    if (e.desc.rotation != &Quaternion_Identity) e.desc.rotation = &e.desc.ownRotation;
    if (e.desc.origin != &Zero) e.desc.origin = &e.desc.ownOrigin;
    Menu_Entry_Init(&e.row, list, shortText ? shortText : e.desc.numberText.c_str(),
                    title ? title : e.desc.name.c_str(), -1, 1, nullptr, &e.desc, -1);
    return e;
}

void Add_Separator(ViewSelectionList* list) { Menu_List_Add(list, &Menu_Separator_Row); }

// One PLANE3D record; false at the first field that cannot be read.
bool Read_Record(std::FILE* f, int* number, std::string& name, float reals[15]) {
    int other;
    if (std::fscanf(f, " %d%d", number, &other) != 2) return false;
    int c;
    while ((c = std::fgetc(f)) != EOF && (c == ' ' || c == '\t' || c == '\n' || c == '\r')) {
    }
    if (c != 0xAE) return false;
    std::ungetc(c, f);
    char buffer[100];
    if (Read_Delimited_String(f, buffer, sizeof buffer, 0xAE, 0xAF) < 0) return false;
    name = buffer;
    for (int k = 0; k < 15; ++k)
        if (std::fscanf(f, " %f", &reals[k]) != 1) return false;
    int ni, nr;
    if (std::fscanf(f, " %d%d", &ni, &nr) != 2 || ni < 0 || nr < 0) return false;
    for (int k = 0; k < ni; ++k) {
        int skip;
        if (std::fscanf(f, " %d", &skip) != 1) return false;
    }
    for (int k = 0; k < nr; ++k) {
        float skip;
        if (std::fscanf(f, " %f", &skip) != 1) return false;
    }
    return true;
}

int Read_File_Planes(ViewSelectionList* list) {
    std::FILE* f = Fopen_Work("XXQZ.EIN", "r");
    if (!f) return 0;
    int n = 0;
    if (Seek_Line(f, "PLANE3D", 1) && std::fscanf(f, " %d", &n) == 1) {
        for (int i = 0; i < n; ++i) {
            int number;
            std::string name;
            float r[15];
            if (!Read_Record(f, &number, name, r)) break;
            PlaneDesc d = New_Desc(Plane_From_File);
            d.numberText = std::to_string(number);
            d.name = name;
            const Vec3 a = {r[0], r[1], r[2]}, b = {r[4], r[5], r[6]}, c = {r[8], r[9], r[10]};
            Quat_From_Axes(d.ownRotation, a, b, c);
            // The origin: the translation plus the in-plane point (u, v, 0) turned into the
            // model.
            Quaternion back;
            Quat_Inverse(back, d.ownRotation);
            Vec3 p = {r[12], r[13], 0};
            Quat_Rotate_Point(back, p);
            d.ownOrigin = Vec3{r[3] + p.x, r[7] + p.y, r[11] + p.z};
            d.extra = r[14];
            d.rotation = &d.ownRotation;
            d.origin = &d.ownOrigin;
            if (!first_plane) {
                current_rotation = d.ownRotation;
                current_origin = d.ownOrigin;
                first_plane = true;
                Add_Separator(list);
            }
            Add_Entry(list, std::move(d), nullptr, nullptr);
        }
    }
    return std::fclose(f);
}

bool Add_Object_Plane(Geometric* object, void* context, bool (*kind)(Geometric*)) {
    if (!hooks || !kind || !kind(object)) return true;
    PlaneContext& c = *static_cast<PlaneContext*>(context);
    PlaneDesc d = New_Desc(Plane_Of_Position);
    d.object = object;
    d.numberText = std::to_string(c.count + 1);
    const char* shortName = hooks->shortName ? hooks->shortName(object) : nullptr;
    d.name = shortName ? shortName : "";
    d.ownRotation = hooks->rotation ? hooks->rotation(object) : Quaternion_Identity;
    Vec3 o = hooks->origin ? hooks->origin(object) : Zero;
    o = Vec3{-o.x, -o.y, -o.z};
    Quat_Rotate_Point(d.ownRotation, o);
    d.ownOrigin = o;
    d.rotation = &d.ownRotation;
    d.origin = &d.ownOrigin;
    if (c.count++ == 0) Add_Separator(c.list);
    char title[101];
    PlaneEntry& e = Add_Entry(c.list, std::move(d), nullptr, nullptr);
    // Short text: the object's short designation (the plane's name); title: the object's name.
    e.title = object->nameInto(title, sizeof title) ? title : "";
    e.row.text = e.desc.name.c_str();
    e.row.text2 = e.title.c_str();
    return true;
}

// Projects the point into the frame; false when it lies off the plane.
bool Project(Vec3 p, const PlaneFrame& frame, Vec3& out) {
    out = Vec3{p.x - frame.origin.x, p.y - frame.origin.y, p.z - frame.origin.z};
    Quat_Rotate_Point(frame.rotation, out);
    return std::fabs(out.z) <= frame.tolerance;
}

void Extend(Box2& box, float x, float y) {
    if (box.empty) {
        box = Box2{x, y, x, y, 0};
        return;
    }
    box.xmin = std::min(box.xmin, x);
    box.ymin = std::min(box.ymin, y);
    box.xmax = std::max(box.xmax, x);
    box.ymax = std::max(box.ymax, y);
}

}  // namespace

void Set_Plane_Position_Hooks(const PlanePositionHooks* h) { hooks = h; }

ViewSelectionList* View_Planes_List() {
    if (!planes_made) {
        planes_made = true;
        Menu_Node_Init(&Planes(), "Ansicht/Ebenen", nullptr, 20, 100, 50);
        PlaneDesc d = New_Desc(Plane_3D);
        d.numberText = d.name = Plane_3D_Text;
        Add_Entry(&Planes(), std::move(d), Plane_3D_Text, Plane_3D_Text);
    }
    return &Planes();
}

const Quaternion& Current_Plane_Rotation() { return current_rotation; }
const Vec3& Current_Plane_Origin() { return current_origin; }

int readViewPlanes(GeoGroup* model) {
    if (calls) return 0;
    first_plane = false;
    ViewSelectionList* list = View_Planes_List();
    int result = Read_File_Planes(list);
    if (model) {
        PlaneContext groups{list, 0};
        model->forEach(addPositionGroupPlane, &groups, true, true);
        PlaneContext positions{list, 0};
        result = model->forEach(addPositionPlane, &positions, true, true) ? 1 : 0;
    }
    ++calls;
    return result;
}

bool addPositionGroupPlane(Geometric* object, void* context) {
    return Add_Object_Plane(object, context, hooks ? hooks->isPositionGroup : nullptr);
}

bool addPositionPlane(Geometric* object, void* context) {
    return Add_Object_Plane(object, context, hooks ? hooks->isPosition : nullptr);
}

int planeMemberTest(Geometric* object, PlaneFrame* frame) {
    if (!object || !frame) return 0;
    Vec3 points[2];
    int n = 0;
    if (hooks && hooks->isPosition && hooks->isPosition(object)) {
        Quaternion pos = hooks->rotation ? hooks->rotation(object) : Quaternion_Identity;
        Quaternion both;
        Quat_Multiply(both, pos, frame->rotation);
        Vec3 z = {0, 0, 1};
        Quat_Rotate_Point(both, z);
        if (std::fabs(z.z) < 0.9999f) return 0;
        Vec3 o = hooks->origin ? hooks->origin(object) : Zero;
        o = Vec3{-o.x, -o.y, -o.z};
        Quat_Rotate_Point(pos, o);
        Vec3 projected;
        if (!Project(o, *frame, projected)) return 0;
        int32_t s1 = 0, s2 = 0;
        ValueRange x = object->valueRange(s1, 228, 0), y = object->valueRange(s2, 229, 0);
        Extend(frame->extent, x.min, y.min);
        Extend(frame->extent, x.max, y.max);
        return 1;
    }
    if (hooks && hooks->endPoints) {
        Vec3 a, b;
        if (hooks->endPoints(object, &a, &b)) {
            points[0] = a;
            points[1] = b;
            n = 2;
        }
    }
    if (n == 0) {
        if (object->asGroup() || object->paramDimension() != 0) return 0;
        Box3 box = object->bounds();
        points[0] = Vec3{box.xmin, box.ymin, box.zmin};
        n = 1;
    }
    Vec3 projected[2];
    for (int k = 0; k < n; ++k)
        if (!Project(points[k], *frame, projected[k])) return 0;
    for (int k = 0; k < n; ++k) Extend(frame->extent, projected[k].x, projected[k].y);
    return 1;
}

void Reset_View_Planes() {
    if (planes_made) {
        Planes().rows.resize(0);
        Planes().count = 0;
    }
    planes_made = false;
    Entries().clear();
    calls = 0;
    first_plane = false;
    current_rotation = Quaternion_Identity;
    current_origin = Zero;
}
