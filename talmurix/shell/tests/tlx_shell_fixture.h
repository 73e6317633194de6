// Helpers of the shell model's tests: reading a component's system file as the frame does
// (header, then the root object inside a graph read), and walking the members of a world.
#pragma once

#include <cmath>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "talmurix/viewmodel/tlx_element.h"
#include "talmurix/viewmodel/tlx_layer.h"
#include "talmurix/objects/tlx_library.h"
#include "talmurix/objects/tlx_objtext.h"
#include "talmurix/viewmodel/tlx_sampling.h"
#include "talmurix/shell/tlx_shellline.h"
#include "talmurix/shell/tlx_shellview.h"
#include "talmurix/objects/tests/tlx_test_util.h"
#include "talmurix/objects/tlx_textstream.h"
#include "talmurix/viewmodel/tlx_viewpos.h"

// The root object of a system file's text, or none; the stream's state after the root object
// tells whether it read.
struct SystemRead {
    Thing* root = nullptr;
    bool good = false;
    int version = 0;
    int64_t stoppedAt = 0;
};

inline SystemRead Read_System_Text(const std::string& text) {
    Init_Object_Library();
    SystemRead r;
    std::istringstream in(text, std::ios::binary);
    std::string word;
    in >> word >> r.version;
    if (word != "TALMURIX") return r;
    Set_System_File_Version(r.version);
    ReadTable table;
    Current_Read_Table = &table;
    r.root = Read_Tagged_Object(in);
    Current_Read_Table = nullptr;
    r.good = in.good();
    in.clear();
    r.stoppedAt = int64_t(in.tellg());
    Set_System_File_Version(300);
    return r;
}

inline std::string File_Text(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// Every object under the group (depth first, groups included), the group itself first.
inline void Walk(Geometric* g, const std::function<void(Geometric*)>& fn) {
    fn(g);
    if (GeoGroup* group = g->asGroup())
        for (int32_t i = 0; i < group->size(); ++i) Walk(group->memberAt(i), fn);
}

template <class C>
int Count_Of(Geometric* g) {
    int n = 0;
    Walk(g, [&](Geometric* o) { n += o->isKindOf(&C::descriptor) ? 1 : 0; });
    return n;
}

template <class C>
C* As(Geometric* g) {
    return g && g->isKindOf(&C::descriptor) ? static_cast<C*>(g->castTo(&C::descriptor))
                                            : nullptr;
}

// Records of members as the mesh generator writes them.
struct MemberRecord {
    // A vertex record: slot, index, x y z, place along the member, end flag (beams: the two
    // section dimensions on the next line).
    static std::string Vertex(int slot, float x, float along, bool beam) {
        std::ostringstream s;
        s << slot << ' ' << slot << ' ' << x << " 0 0 " << along << " -1\n";
        if (beam) s << "0.3 0.5\n";
        return s.str();
    }
    // A section: its number, the placement, its element count and the elements along x.
    static std::string Section(int number, const char* placement, int elements, float& x,
                               int& slot, bool beam) {
        std::ostringstream s;
        s << number << '\n' << placement << '\n' << elements << '\n';
        for (int e = 0; e < elements; ++e) {
            s << Vertex(slot++, x, x, beam);
            s << Vertex(slot++, x + 1, x + 1, beam);
            x += 1;
        }
        return s.str();
    }
    // A beam from node a to node b with the sections of the given element counts (the later
    // sections with the second placement).
    static std::string Beam(int number, int a, int b, unsigned type, unsigned eighth,
                            std::initializer_list<int> sections,
                            const char* later = "1 0 0 0 1 0 0 0 1 0 0 0") {
        std::ostringstream s;
        s << "\xAE" "FEShellBeam\xAF\n\xAE" << number << "\xAF\n\xAE" "B\xAF\n"
          << a << ' ' << b << " 0 0 1 1 0 0\n" << type << " 7 " << eighth << '\n'
          << "5 0 0 0 0 0 0 0 0\n" << sections.size() << '\n';
        float x = 0;
        int slot = 0, n = 1;
        for (int m : sections) {
            s << Section(n, n == 1 ? "1 0 0 0 1 0 0 0 1 0 0 0" : later, m, x, slot, true);
            ++n;
        }
        return s.str();
    }
    static std::string Line(const char* cls, int number, int a, int b, int elements) {
        std::ostringstream s;
        s << "\xAE" << cls << "\xAF\n\xAE" << number << "\xAF\n\xAE" "L\xAF\n"
          << a << ' ' << b << " 1 1 0 0\n4 0 0 0 0 0 0 -1 0 5 0 0 0 2.5\n1\n";
        float x = 0;
        int slot = 0;
        s << Section(1, "1 0 0 0 1 0 0 0 1 0 0 0", elements, x, slot, false);
        return s.str();
    }
    static std::string Node(const char* cls, int number, float x) {
        std::ostringstream s;
        s << "\xAE" << cls << "\xAF\n" << number << " 0 " << x << " 0 0\n0\n0.0 0.0 0.0\n";
        if (std::string(cls) == "FEShellConstraintNode") s << "0\n-1 -1 -1 0 0 0\n";
        return s.str();
    }
};

// Reads the text inside a graph read; the printed lines are kept.
struct GraphRead {
    std::unique_ptr<Geometric> object;
    bool good = false;
    std::string printed;
    std::string rest;  // the first word after the object
    explicit GraphRead(const std::string& text, bool table = true) {
        Init_Object_Library();
        std::istringstream in(text, std::ios::binary);
        ReadTable t;
        Current_Read_Table = table ? &t : nullptr;
        testing::internal::CaptureStdout();
        object.reset(Read_Tagged_Object(in));
        printed = testing::internal::GetCapturedStdout();
        Current_Read_Table = nullptr;
        good = in.good();
        in.clear();
        in >> rest;
    }
};

// A folded-plate world holding the given member records, and behind them the entry counts of
// its five value tables (area vertices, beam vertices, line vertices, nodes, joint vertices),
// each one more than the largest value index of its holders, as the mesh generator counts them.
inline std::string World_Of(std::initializer_list<std::string> members,
                            const char* counts = "5 0 0 0 0 0") {
    std::string s = "\xAE" "FEShellView\xAF\n\xAE \xAF\n\xAE \xAF\n" + std::to_string(members.size()) + "\n";
    for (const std::string& m : members) s += m;
    return s + counts + "\n";
}

// The value of largest magnitude of a quantity at the ends of the beam edges under the object.
inline float Largest_Beam_Value(Geometric* object, int32_t q) {
    float best = 0;
    Walk(object, [&](Geometric* o) {
        if (auto* edge = As<FEShellBeamEdge>(o))
            for (const Geometric* h : {static_cast<const Geometric*>(edge->start),
                                       static_cast<const Geometric*>(edge->end)}) {
                int32_t state = 0;
                const float v = h->scalarValue(state, q, 0);
                if (state == 1 && std::fabs(v) > std::fabs(best)) best = v;
            }
    });
    return best;
}

// The system file of the example after the chain ran on it, read as the frame reads it.
struct ReadExample {
    std::string dir, text;
    SystemRead read;
    std::unique_ptr<Thing> owner;
    FEShellView* world = nullptr;
    std::string printed;
    explicit ReadExample(const std::string& name) {
        dir = Run_Example(name);
        if (dir.empty()) return;
        std::string id;
        for (const char* ids : {"QUAD", "ZWEI", "WAND", "FALT", "PLAT", "BALK", "NWQD", "STRP"})
            if (!File_Text(dir + "/" + ids + "syst.tlx").empty()) id = ids;
        text = File_Text(dir + "/" + id + "syst.tlx");
        testing::internal::CaptureStdout();
        read = Read_System_Text(text);
        printed = testing::internal::GetCapturedStdout();
        owner.reset(read.root);
        world = As<FEShellView>(static_cast<Geometric*>(
            read.root ? read.root->castTo(&Geometric::descriptor) : nullptr));
    }
};

// The layer file of a load case as the layer reads it: the header word and version, the
// number record and the title, then the component's values with the layer type's code.
struct LayerRead {
    std::string text, printed;
    bool good = false;
    LayerRead(FEShellView& world, const std::string& path, int32_t code) {
        text = File_Text(path);
        std::istringstream in(text, std::ios::binary);
        std::string word;
        int version = 0;
        in >> word >> version;
        char tag[100];
        Read_Tagged_String(in, tag, 100);
        Read_Tagged_String(in, tag, 100);
        LayerReadContext ctx = {nullptr, code};
        testing::internal::CaptureStdout();
        world.readValues(in, &ctx);
        printed = testing::internal::GetCapturedStdout();
        good = in.good();
    }
};

// The square example after the chain ran, its first load case read into the world.
struct SquareLoadCase {
    ReadExample example{"square"};
    std::unique_ptr<LayerRead> layer;
    SquareLoadCase() {
        if (example.world)
            layer = std::make_unique<LayerRead>(*example.world, example.dir + "/QUADL001.tlx", 2);
    }
    bool good() const { return layer && layer->good; }
};

// Kirchhoff's centre deflection of the simply supported square plate of the example in mm:
// w = 0.00406 q a^4 / D, D = E h^3 / (12 (1 - nu^2)); a = 4 m, q = 5 kN/m2, E = 3e7 kN/m2,
// h = 0.2 m, nu = 0.2.
inline double Square_Kirchhoff_Deflection() {
    const double D = 3e7 * 0.2 * 0.2 * 0.2 / (12 * (1 - 0.2 * 0.2));
    return 0.00406 * 5 * 256 / D * 1000;
}

// The cut along y = 2 from x = 0 to 4 through the square plate's row of elements above it:
// each element's piece from its left to its right corner on the line. Answers the pieces.
inline int32_t Square_Middle_Cut(FEShellView* world, FEViewLineCut& cut) {
    cut.FEViewPartDesc::number = 1;
    cut.start = {0, 2, 0};
    cut.end = {4, 2, 0};
    int32_t n = 0;
    Walk(world, [&](Geometric* g) {
        auto* q = As<FEViewAreaQuad3D>(g);
        const Box2 b = Element_Box(q);
        if (!q || b.empty || std::fabs(b.ymin - 2) > 1e-4) return;
        std::unique_ptr<PointOnArea> a(Element_Point_Locate(q, b.xmin, 2));
        std::unique_ptr<PointOnArea> z(Element_Point_Locate(q, b.xmax, 2));
        if (!a || !z) return;
        cut.addMember(new FEViewLineCutAreaSegment(++n, q, {b.xmin, a->u, a->v, b.xmax, z->u, z->v}));
    });
    return n;
}
