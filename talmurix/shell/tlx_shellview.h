// The component worlds of the shell model: the root object of a folded-plate (FEShellView),
// plate (FEPlate3DView) or wall (FEMembrane3DView) system file with the entry counts of its
// five value tables, its component kind and, for the wall, the mapping into its drawing plane;
// the frame of twelve stored numbers as a rotation; the version of the system file being read.
// State: the system file's version (300 until the start-up sets the one it read) and the three
// viewer set-ups the worlds install. Called by the frame's start-up and the shell model's readers.
#pragma once

#include <cstdint>

#include "talmurix/objects/tlx_geoclass.h"
#include "talmurix/objects/tlx_rotation.h"
#include "talmurix/viewmodel/tlx_viewpart.h"

// The version of the system file's header (200 to 300).
int32_t Get_System_File_Version();
void Set_System_File_Version(int32_t version);

// A stored frame: a 3 × 3 block row by row, then the origin. Its columns, in order, are the
// three axes of the rotation; either output may be none.
void Axes_To_Quaternion(const float* frame, Quaternion* rotation, Vec3* origin);

// The viewer set-up of a component kind (0 folded plate, 1 plate, 2 wall), installed by the
// model kind's set-up unit; a kind without one installs nothing.
using ShellViewerSetup = void (*)(GeoGroup* world);
extern ShellViewerSetup Shell_Viewer_Setups[3];

enum { Shell_Value_Tables = 5, Shell_Extra_Values = 18 };

struct QuantityList;

// The width of a value table (0 to 4) and whether its entries carry a value count, their
// number and a flag word, for the result kind of a layer; width 0 for kinds without values.
int32_t Shell_Table_Width(int32_t kind, int32_t table);
bool Shell_Kind_Has_Flags(int32_t kind);

class FEShellView : public FEViewWorld {
    TLX_READ_PROTOCOL(FEShellView, FEViewWorld)

public:
    // Entries of value tables 0 to 4: element vertices, beam vertices, line vertices, nodes
    // and support nodes, joint-line vertices.
    int32_t counts[Shell_Value_Tables] = {0, 0, 0, 0, 0};
    int32_t componentKind = 0;
    int32_t valueCode = 0;
    char valueTitle[100] = {};
    float extraValues[Shell_Extra_Values] = {};

    FEShellView() = default;
    FEShellView(int32_t number, const char* name) : FEViewWorld(number, name) {}
    // The world part with its members, then the counts by the system file's version.
    FEShellView(std::istream& in, const MemberReader* reader = nullptr);
    explicit FEShellView(std::streambuf& channel);
    FEShellView(const FEShellView& other);
    // A freed model leaves the object-kind and line worlds that held it.
    ~FEShellView() override;

    // The world part, then the count 5 and the five counts on one line / five words.
    void storeText(std::ostream& out) const override;
    void storeBinary(std::streambuf& channel) const override;

    virtual const char* componentTypeName() const { return "3D-Faltwerk"; }
    char* typeNameInto(char* buffer, int size) const override;
    bool showInfo(int mode, void* context) override;
    void worldHook() override;
    void setKind(int32_t kind) { componentKind = kind; }

    // The values of a layer from its file (the title, the members' records, the five tables,
    // the extra values) with the layer's context; a failed read prints "Lesefehler" with the
    // class and number and leaves the stream bad. Every value holder is bound to its row.
    void readValues(std::istream& in, void* context) override;
    void writeValues(std::ostream& out) const override;
    // The value cache: the members' values, the tables, the value code and the extra values.
    void writeValuesBinary(std::streambuf& channel) const override;
    void readValuesBinary(std::streambuf& channel, void* context) override;
    // 1000 to 1017: the extra values; 1018 to 1020 the sums of X, Y and Z of the supports and
    // the bedding; anything else as a world.
    float scalarValue(int32_t& state, int32_t quantity, int32_t options) const override;
    const QuantityList* quantityList(int32_t id) const override;
    // Binds every value holder of the component to its row (or unbinds it without a table).
    void relinkValues();
    void resetValues();
    // The support lines and joint lines derive their block and trapezoid values.
    void deriveLineValues(int32_t resultCode);

private:
    void failRead(std::istream& in) const;
};

class FEPlate3DView : public FEShellView {
    TLX_READ_PROTOCOL(FEPlate3DView, FEShellView)

public:
    FEPlate3DView() { componentKind = 1; }
    FEPlate3DView(int32_t number, const char* name) : FEShellView(number, name) {
        componentKind = 1;
    }
    FEPlate3DView(std::istream& in, const MemberReader* reader = nullptr)
        : FEShellView(in, reader) {
        componentKind = 1;
    }
    explicit FEPlate3DView(std::streambuf& channel) : FEShellView(channel) { componentKind = 1; }
    FEPlate3DView(const FEPlate3DView& other) = default;
    const char* componentTypeName() const override { return "Plattenbauteil"; }
};

// A wall lies in the model's x-z plane and is drawn in that plane.
class FEMembrane3DView : public FEShellView {
    TLX_READ_PROTOCOL(FEMembrane3DView, FEShellView)

public:
    FEMembrane3DView() { componentKind = 2; }
    FEMembrane3DView(int32_t number, const char* name) : FEShellView(number, name) {
        componentKind = 2;
    }
    FEMembrane3DView(std::istream& in, const MemberReader* reader = nullptr)
        : FEShellView(in, reader) {
        componentKind = 2;
    }
    explicit FEMembrane3DView(std::streambuf& channel) : FEShellView(channel) {
        componentKind = 2;
    }
    FEMembrane3DView(const FEMembrane3DView& other) = default;
    const char* componentTypeName() const override { return "Scheibenbauteil"; }

    // (x, y, z) → (x, z, 0) and (x, y, any) → (x, 0, y), for points and vectors alike.
    static Vec3 projectPoint(const Vec3& p) { return {p.x, p.z, 0}; }
    static Vec3 unprojectPoint(const Vec3& p) { return {p.x, 0, p.y}; }
    Vec3 mapPoint(const Vec3& p) const override { return projectPoint(p); }
    Vec3 mapPoint2(const Vec3& p) const override { return unprojectPoint(p); }
    Vec3 mapVector(const Vec3& v) const override { return projectPoint(v); }
    Vec3 mapVector2(const Vec3& v) const override { return unprojectPoint(v); }
};

// A world of the three classes read from the stream, or none (the stream failed, or the object
// read is of another class: deleted, and the stream put into its bad state / the flag cleared).
FEShellView* Read_Shell_View_Object(std::istream& in);
FEShellView* Read_Shell_View_Object(std::streambuf& channel);

// Registers the three world classes.
void Init_Shell_View_Unit();
