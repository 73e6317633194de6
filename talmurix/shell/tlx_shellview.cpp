// Component worlds of the shell model.
#include "tlx_shellview.h"

#include <cstring>
#include <istream>
#include <ostream>

#include "tlx_binary.h"
#include "tlx_objtext.h"
#include "tlx_textstream.h"

ClassDesc FEShellView::descriptor = {nullptr, nullptr, "FEShellView", 651};
ClassDesc FEPlate3DView::descriptor = {nullptr, nullptr, "FEPlate3DView", 670};
ClassDesc FEMembrane3DView::descriptor = {nullptr, nullptr, "FEMembrane3DView", 671};

ShellViewerSetup Shell_Viewer_Setups[3] = {nullptr, nullptr, nullptr};

namespace {
int32_t system_file_version = 300;
} // namespace

int32_t Get_System_File_Version() { return system_file_version; }
void Set_System_File_Version(int32_t version) { system_file_version = version; }

void Axes_To_Quaternion(const float* f, Quaternion* rotation, Vec3* origin) {
    if (rotation) {
        const Vec3 a = {f[0], f[3], f[6]}, b = {f[1], f[4], f[7]}, c = {f[2], f[5], f[8]};
        Quat_From_Axes(*rotation, a, b, c);
    }
    if (origin) *origin = {f[9], f[10], f[11]};
}

namespace {

// The counts behind the world part: from version 300 on a count n and n numbers (the first
// five kept), before it four numbers.
void Read_Counts(std::istream& in, int32_t* counts) {
    for (int i = 0; i < Shell_Value_Tables; ++i) counts[i] = 0;
    if (Get_System_File_Version() > 299) {
        int32_t n = 0;
        if (!(in >> n)) return;
        for (int32_t i = 0; i < n; ++i) {
            int32_t v = 0;
            if (!(in >> v)) return;
            if (i < Shell_Value_Tables) counts[i] = v;
        }
    } else {
        Read_Int_Array(in, counts, 4);
    }
}

} // namespace

FEShellView::FEShellView(std::istream& in, const MemberReader* reader) : FEViewWorld(in, reader) {
    Read_Counts(in, counts);
    resizeValueTables(Shell_Value_Tables);
}

FEShellView::FEShellView(std::streambuf& channel) : FEViewWorld(channel) {
    Read_Binary_Ints(channel, counts, Shell_Value_Tables);
    resizeValueTables(Shell_Value_Tables);
}

FEShellView::FEShellView(const FEShellView& o)
    : FEViewWorld(o), componentKind(o.componentKind), valueCode(o.valueCode) {
    std::memcpy(counts, o.counts, sizeof counts);
    std::memcpy(valueTitle, o.valueTitle, sizeof valueTitle);
    std::memcpy(extraValues, o.extraValues, sizeof extraValues);
    // The copy gets tables of its own, as many as the source has, empty until a layer is read.
    resizeValueTables(o.valueTableCount());
}

void FEShellView::storeText(std::ostream& out) const {
    FEViewWorld::storeText(out);
    out << Shell_Value_Tables << ' ';
    uint32_t words[Shell_Value_Tables];
    for (int i = 0; i < Shell_Value_Tables; ++i) words[i] = uint32_t(counts[i]);
    Write_Uint_Array(out, words, Shell_Value_Tables, 0);
}

void FEShellView::storeBinary(std::streambuf& channel) const {
    FEViewWorld::storeBinary(channel);
    Write_Binary_Ints(channel, counts, Shell_Value_Tables);
}

char* FEShellView::typeNameInto(char* buffer, int size) const {
    return Format_Type_Name_Number(*this, buffer, size, componentTypeName());
}

void FEShellView::worldHook() {
    if (componentKind >= 0 && componentKind < 3 && Shell_Viewer_Setups[componentKind])
        Shell_Viewer_Setups[componentKind](this);
}

FEShellView* Read_Shell_View_Object(std::istream& in) {
    return Read_Typed_Text<FEShellView>(in);
}

FEShellView* Read_Shell_View_Object(std::streambuf& channel) {
    return Read_Typed_Binary<FEShellView>(channel);
}

void Init_Shell_View_Unit() {
    Register_Class(&FEShellView::descriptor, new FEShellView());
    Register_Class(&FEPlate3DView::descriptor, new FEPlate3DView());
    Register_Class(&FEMembrane3DView::descriptor, new FEMembrane3DView());
}
