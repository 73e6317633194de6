// Object-kind worlds and the steps of saved object paths.
#include "talmurix/shell/tlx_kindworld.h"

#include <cstdio>

ClassDesc FEShellGroup::descriptor = {nullptr, nullptr, "FEShellGroup", 672};

FEShellGroup* Object_Kind_Worlds[Object_Kind_Last + 1] = {};

const Vec3 Unit_Vectors[4] = {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}, {0, 0, 0}};

namespace {

const char* const kind_names[Object_Kind_Last + 1] = {
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    "Gelenklinien",
    "Durchstanzpunkte",
    "Schnitte",
    "Punkte",
    "Lagerpunkte",
    "Lagerlinien",
    "St\x84" "be",  // Stäbe
    "Fl\x84" "chenpositionen",  // Flächenpositionen
};

} // namespace

char* FEShellGroup::nameInto(char* buffer, int size) const {
    if (!buffer || size <= 0) return nullptr;
    std::snprintf(buffer, size_t(size), "%s", FEViewPartDesc::name ? FEViewPartDesc::name : "");
    return buffer;
}

char* FEShellGroup::typeNameInto(char* buffer, int size) const {
    return Format_Type_Name_Number(*this, buffer, size, nullptr);
}

const QuantityList* FEShellGroup::quantityList(int32_t id) const {
    return systemWorld ? systemWorld->quantityList(id) : nullptr;
}

const char* Object_Kind_Name(int kind) {
    return kind >= Object_Kind_First && kind <= Object_Kind_Last ? kind_names[kind] : nullptr;
}

void Init_Object_Kind_Worlds() {
    for (int k = Object_Kind_Last; k >= Object_Kind_First; --k)
        if (!Object_Kind_Worlds[k]) Object_Kind_Worlds[k] = new FEShellGroup(0, kind_names[k]);
}

Geometric* Object_Path_Of(Geometric* object, int32_t* classNumber, int32_t* code) {
    if (!object) return nullptr;
    if (classNumber) *classNumber = object->classDesc()->number;
    if (code) *code = object->getNumber();
    return object == systemWorld ? nullptr : object->owner();
}

Geometric* Resolve_Path_Step(GeoGroup* group, int32_t classNumber, int32_t code) {
    if (!group) return nullptr;
    for (int32_t i = 0; i < group->size(); ++i) {
        Geometric* m = group->memberAt(i);
        if (m && m->classDesc()->number == classNumber && m->getNumber() == code) return m;
    }
    return nullptr;
}

Geometric* Object_Kind_Path_Step(Geometric* object, int32_t* classNumber, int32_t* code) {
    if (object && object->isKindOf(&FEShellGroup::descriptor))
        for (int k = Object_Kind_Last; k >= Object_Kind_First; --k)
            if (Object_Kind_Worlds[k] && object == Object_Kind_Worlds[k]) {
                if (classNumber) *classNumber = Object_Kind_Path_Class;
                if (code) *code = Object_Kind_Path_Code(k);
                return nullptr;
            }
    return Object_Path_Of(object, classNumber, code);
}

Geometric* Object_Kind_Resolve_Step(GeoGroup* group, int32_t classNumber, int32_t code) {
    if (classNumber == Object_Kind_Path_Class && code >= 1000 && code <= 1007)
        if (FEShellGroup* w = Object_Kind_Worlds[Object_Kind_Last - (code - 1000)]) return w;
    return Resolve_Path_Step(group, classNumber, code);
}

int Object_Path_Pairs(Geometric* object, PathStep step, int32_t (*pairs)[2], int max) {
    int n = 0;
    for (Geometric* o = object; o && n < max && n < 50; ++n)
        o = step(o, &pairs[n][0], &pairs[n][1]);
    return n;
}

Geometric* Resolve_Object_Path(GeoGroup* start, ResolveStep step, const int32_t (*pairs)[2],
                               int n) {
    Geometric* at = start;
    for (int i = n - 1; i >= 0 && at; --i) {
        GeoGroup* g = at->asGroup();
        at = step(g, pairs[i][0], pairs[i][1]);
    }
    return at;
}

void Init_Kind_World_Unit() {
    Register_Class(&FEShellGroup::descriptor, new FEShellGroup());
}
