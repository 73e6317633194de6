// The user cuts and the user file USER.QZI.
#include "tlx_usercuts.h"

#include <cstdio>
#include <fstream>
#include <vector>

#include "tlx_frame.h"
#include "tlx_graphwin.h"
#include "tlx_textstream.h"
#include "tlx_view.h"
#include "tlx_viewpart.h"
#include "tlx_viewpos.h"
#include "tlx_viewsync.h"
#include "workfile.h"

namespace {

FEViewLineCut* As_Cut(Geometric* g) {
    return g && g->isKindOf(&FEViewLineCut::descriptor)
               ? static_cast<FEViewLineCut*>(g->castTo(&FEViewLineCut::descriptor))
               : nullptr;
}

// Every cut of the user world, sub-groups included, in member order.
void Collect_Cuts(Geometric* object, std::vector<FEViewLineCut*>& out) {
    GeoGroup* g = object ? object->asGroup() : nullptr;
    if (!g) return;
    for (int32_t i = 0; i < g->size(); ++i) {
        Geometric* m = g->memberAt(i);
        if (FEViewLineCut* c = As_Cut(m))
            out.push_back(c);
        else
            Collect_Cuts(m, out);
    }
}

std::vector<FEViewLineCut*> User_Cuts() {
    std::vector<FEViewLineCut*> cuts;
    Collect_Cuts(Viewer_Frame.userWorld, cuts);
    return cuts;
}

bool Same_Point(const Vec3& a, const Vec3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

// Lines 1 to 4 of the user file: header, the world's tag, its number record and its name.
void Write_Head(std::ostream& out) {
    out << "TALMURIX 200\n";
    Write_Class_Tag(out, "FEViewWorld");
    out << '\n';
    Write_Class_Tag(out, "Schnitte");
    out << '\n';
    Write_Class_Tag(out, "");
    out << '\n';
}

void Write_Point(std::ostream& out, const Vec3& p) {
    char line[64];
    std::snprintf(line, sizeof line, "%g %g 0\n", double(p.x), double(p.y));
    out << line;
}

// One cut: its class tag, number, name (at most 49 characters), the two points in plan and,
// for a plane cut, the plane's reference.
void Write_Cut(std::ostream& out, const FEViewLineCut* cut) {
    const bool plane = cut->plane != nullptr;
    Write_Class_Tag(out, plane ? "FEViewPlaneLineCut" : "FEViewLineCut");
    out << '\n';
    Write_Class_Tag(out, std::to_string(cut->FEViewPartDesc::number).c_str());
    out << '\n';
    std::string name = cut->FEViewPartDesc::name ? cut->FEViewPartDesc::name : "";
    if (name.size() > 49) name.resize(49);
    Write_Class_Tag(out, name.c_str());
    out << '\n';
    Write_Point(out, cut->start);
    Write_Point(out, cut->end);
    if (plane) out << cut->plane->classDesc()->name << ' ' << cut->plane->getNumber() << '\n';
}

bool Is_Cut_Member(void*, Geometric* member) { return As_Cut(member) != nullptr; }

} // namespace

int32_t Next_User_Cut_Number(const FEViewLineCut* cut) {
    if (!Viewer_Frame.userWorld || !cut) return 0;
    int32_t highest = 0;
    for (const FEViewLineCut* c : User_Cuts()) {
        if (c->FEViewPartDesc::owner == cut->FEViewPartDesc::owner && c->plane == cut->plane &&
            Same_Point(c->start, cut->start) && Same_Point(c->end, cut->end))
            return 0;
        if (c->FEViewPartDesc::number > highest) highest = c->FEViewPartDesc::number;
    }
    return highest + 1;
}

FEViewLineCut* Find_User_Cut(int32_t number) {
    for (FEViewLineCut* c : User_Cuts())
        if (c->FEViewPartDesc::number == number) return c;
    return nullptr;
}

void Write_User_File() {
    std::ofstream out(Work_Path("USER.QZI"), std::ios::binary | std::ios::trunc);
    if (!out) return;
    Write_Head(out);
    const std::vector<FEViewLineCut*> cuts = User_Cuts();
    out << cuts.size() << '\n';
    for (const FEViewLineCut* c : cuts) Write_Cut(out, c);
}

int Add_User_Cut(int32_t number, const char* name, const Vec3& start, const Vec3& end,
                 Geometric* owner) {
    FEViewWorld* user = Viewer_Frame.userWorld;
    if (!user) return 0;
    auto* cut = new FEViewLineCut;
    cut->FEViewPartDesc::number = number;
    cut->setName(name ? name : "");
    cut->start = start;
    cut->end = end;
    cut->FEViewPartDesc::owner = owner;
    if (!user->addMember(cut)) {
        delete cut;
        return 0;
    }
    // The cut's owner stays the part it lies in (none: the view's model): the segments are
    // computed over the owner, and over the cut world there would be none.
    if (Current_Graphic_View) Recompute_Cut(Current_Graphic_View, cut);
    Notify_Group_Changed(Viewer_Frame.systemWorld);
    Write_User_File();
    return 1;
}

int Delete_All_Cuts() {
    FEViewWorld* user = Viewer_Frame.userWorld;
    if (!user) return 0;
    {
        std::ofstream out(Work_Path("USER.QZI"), std::ios::binary | std::ios::trunc);
        if (out) {
            Write_Head(out);
            out << "0\n";
        }
    }
    user->removeDeep(Is_Cut_Member, nullptr, true, true);
    Notify_Group_Changed(Viewer_Frame.systemWorld);
    return 1;
}
