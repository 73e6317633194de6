// Area elements of the shell model and the record body of an area position.
#include "talmurix/shell/tlx_shellelem.h"

#include <cstdio>

#include "talmurix/objects/tlx_error.h"
#include "talmurix/objects/tlx_objtext.h"
#include "talmurix/present/tlx_scene.h"
#include "talmurix/shell/tlx_shellnode.h"
#include "talmurix/shell/tlx_shellpos.h"
#include "talmurix/objects/tlx_textstream.h"

ClassDesc FEShellTriangle::descriptor = {nullptr, nullptr, "FEShellTriangle", 665};
ClassDesc FEShellQuadrilateral::descriptor = {nullptr, nullptr, "FEShellQuadrilateral", 666};

namespace {
int32_t element_number_counter = 0;
} // namespace

int32_t Element_Number_Counter() { return element_number_counter; }

char* FEShellTriangle::typeNameInto(char* buffer, int size) const {
    return Format_Type_Name_Number(*this, buffer, size, "Element");
}

char* FEShellQuadrilateral::typeNameInto(char* buffer, int size) const {
    return Format_Type_Name_Number(*this, buffer, size, "Element");
}

uint32_t Element_Flag_Word(int n, const int32_t* a, const int32_t* e) {
    uint32_t word = 0;
    for (int i = 0; i < n; ++i) {
        word |= 1u << i;
        if (a[i] & 4) word |= 1u << (4 + i);
        if (a[i] & 2) word |= 1u << (8 + i);
        word |= 1u << (12 + i);
        const int32_t combined = e[i] | a[(i + n - 1) % n] | a[i];
        if (combined & 4) word |= 1u << (16 + i);
        if (combined & 2) word |= 1u << (20 + i);
    }
    return word;
}

uint32_t Normalised_Element_Kind(uint32_t kind) { return kind == 3 || kind > 5 ? 0 : kind + 1; }

namespace {

// The vertex a corner index names: a member of the position that is an FEShellVertex. Anything
// else is the bad-cast error and fails the stream.
FEShellVertex* Corner_Vertex(GeoGroup* group, std::istream& in) {
    int32_t index = -1;
    if (!(in >> index)) {
        Raise_Error(0x2004, 2, "*NULL*", FEShellVertex::descriptor.name);
        return nullptr;
    }
    Geometric* member = index >= 0 && index < group->size() ? group->memberAt(index) : nullptr;
    void* vertex = nullptr;
    if (member && member->isKindOf(&Point::descriptor))
        vertex = member->checkedCast(&FEShellVertex::descriptor);
    else
        Raise_Error(0x2004, 2, member ? member->classDesc()->name : "*NULL*",
                    FEShellVertex::descriptor.name);
    if (!vertex) in.setstate(std::ios::failbit);
    return static_cast<FEShellVertex*>(vertex);
}

bool Fail_Record(std::istream& in) {
    Current_Read_Table->end();
    in.setstate(std::ios::failbit);
    return false;
}

bool Busy() {
    if (IsBusyFct) IsBusyFct();
    return true;
}

// One element record: type, the corner indices, the codes of the edges leaving each corner,
// and on the rest of the line the corner codes. False (and the stream failed) on any error.
bool Read_Element_Record(GeoGroup* group, std::istream& in, Geometric* owner,
                         ShellAreaFields& fields, int32_t ordinal) {
    int32_t type = 0;
    if (!(in >> type)) return false;
    if (type != 1 && type != 2) {
        std::printf("FEHLER bei Element %d\n", ordinal);
        return false;
    }
    const int n = type == 1 ? 3 : 4;
    FEShellVertex* corners[4] = {};
    bool all = true;
    for (int i = 0; i < n; ++i)
        if (!(corners[i] = Corner_Vertex(group, in))) all = false;
    if (!all) return false;
    int32_t leaving[4] = {}, cornerCodes[4] = {};
    if (!Read_Int_Array(in, leaving, n) || !Read_Rest_Ints(in, cornerCodes, n)) {
        std::printf("FEHLER bei Element %d\n", ordinal);
        return false;
    }
    // The code of the edge that ends at corner i is that of the edge leaving corner i - 1.
    int32_t ending[4] = {};
    for (int i = 0; i < n; ++i) ending[i] = leaving[(i + n - 1) % n];
    const uint32_t word = Element_Flag_Word(n, cornerCodes, ending);
    const int32_t number = ++element_number_counter;
    FEViewObjectDesc* desc;
    AreaSection* area;
    Geometric* element;
    Vec2* plane;
    const Point** slots;
    if (n == 3) {
        auto* t = new FEShellTriangle();
        t->edgeFlags = word;
        desc = t, area = t, element = t, plane = t->cornerPlanePoints, slots = t->corners;
    } else {
        auto* q = new FEShellQuadrilateral();
        q->edgeFlags = word;
        desc = q, area = q, element = q, plane = q->cornerPlanePoints, slots = q->corners;
    }
    desc->number = number;
    for (int i = 0; i < n; ++i) {
        slots[i] = corners[i];
        plane[i] = {corners[i]->planeU, corners[i]->planeV};
    }
    if (!group->addMember(element)) {
        std::printf("FEHLER bei Element %d\n", ordinal);
        delete element;
        return false;
    }
    element->setOwner(owner);
    fields.area += area->area();
    return Busy();
}

} // namespace

bool Read_Area_Elements(GeoGroup* group, std::istream& in, Geometric* owner, void* data) {
    if (!Current_Read_Table) {
        // Without a numbering table the body cannot be read; the stream fails so that the
        // reading of the file stops here instead of taking the body for the next object.
        in.setstate(std::ios::failbit);
        return false;
    }
    if (!Current_Read_Table->begin()) return false;
    auto& fields = *static_cast<ShellAreaFields*>(data);
    uint32_t kind = 0;
    in >> kind >> fields.positionCode;
    fields.elementKind = Normalised_Element_Kind(kind);
    fields.positionCodeCopy = fields.positionCode;
    Read_Float_Array(in, fields.placement, 12);
    int32_t nv = 0, ne = 0;
    in >> nv >> ne;
    if (!in) return Fail_Record(in);
    fields.vertexCount = nv;
    fields.elementCount = ne;
    fields.area = 0;
    for (int32_t i = 0; i < nv; ++i) {
        FEShellVertex* v = New_Checked_Text<FEShellVertex>(in);
        if (!v) return Fail_Record(in);
        if (!group->addMember(v)) {
            delete v;
            return Fail_Record(in);
        }
        if (!Current_Read_Table->registerObject(v->getNumber(), v)) {
            group->removeLast();
            delete v;
            return Fail_Record(in);
        }
        v->elementKind = int32_t(fields.elementKind);
        v->setOwner(owner);
        Busy();
    }
    for (int32_t e = 0; e < ne; ++e)
        if (!Read_Element_Record(group, in, owner, fields, e + 1)) return Fail_Record(in);
    if (Current_Read_Table->end()) return true;
    in.setstate(std::ios::failbit);
    return false;
}

void Init_Shell_Element_Unit() {
    Register_Class(&FEShellTriangle::descriptor, new FEShellTriangle());
    Register_Class(&FEShellQuadrilateral::descriptor, new FEShellQuadrilateral());
}
