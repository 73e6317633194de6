// Thing's default operations, class registration, checked casts and error facility 2.
#include "talmurix/objects/tlx_thing.h"

#include <memory>
#include <vector>

#include "talmurix/objects/tlx_error.h"
#include "talmurix/objects/tlx_shortage.h"

ClassDesc Thing::descriptor = {nullptr, nullptr, "Thing", 1};

namespace {

ClassDesc* class_list = nullptr;

// Prototypes live until exit.
std::vector<std::unique_ptr<Thing>>& Prototypes() {
    static std::vector<std::unique_ptr<Thing>> prototypes;
    return prototypes;
}

const ErrorMessage cltn_messages[] = {
    {3, "[GENERIC] Fehler Nr. %d in Datei %s, Zeile %d; %s"},
    {3, "[GENFCT] Fehler in Funktion %s; %s"},
    {3, "[GENCLASS] Fehler in Klasse %s; %s"},
    {3, "[NOMEM] Nicht genuegend Speicher."},
    {3, "[KINDOF] %s ist keine Subklasse von %s."},
    {3, "[READ] Fehler beim Lesen von Datei %s."},
    {3, "[WRITE] Fehler beim Schreiben auf Datei %s."},
    {3, "[IOORG] Fehler in der Organisation der Datei %s."},
    {3, "[NULL] Unzulaessiger Null-Pointer: %s"},
    {3, "[NOTIMPL] Nicht implementiert: %s"},
};

ErrorFacility cltn_facility = {2, "TOOLERR: ", cltn_messages,
                               uint32_t(sizeof cltn_messages / sizeof cltn_messages[0]), nullptr};
uint16_t cltn_users = 0;

} // namespace

Thing::~Thing() = default;
uint32_t Thing::hash() const { return Fold_Address(this); }
Thing* Thing::self() { return this; }
void Thing::reserved(uintptr_t) {}
Thing* Thing::share() { return this; }
Thing* Thing::shareConst() { return this; }
void Thing::release() {}

int Thing::compare(const Thing* other) const {
    uintptr_t a = reinterpret_cast<uintptr_t>(this), b = reinterpret_cast<uintptr_t>(other);
    return a < b ? -1 : a == b ? 0 : 1;
}

bool Thing::isEqual(const Thing* other) const { return this == other; }
Thing* Thing::attach() { return nullptr; }
void Thing::detach(int) {}
const ClassDesc* Thing::classDesc() const { return &descriptor; }
bool Thing::isKindOf(const ClassDesc* desc) const { return desc == &descriptor; }
void* Thing::castTo(const ClassDesc* desc) { return desc == &descriptor ? this : nullptr; }

void* Thing::checkedCast(const ClassDesc* desc) {
    void* part = castTo(desc);
    if (part) return part;
    const ClassDesc* own = classDesc();
    Raise_Error(0x2004, 2, own && own->name ? own->name : "?",
                desc && desc->name ? desc->name : "?");
    return nullptr;
}

void Register_Class(ClassDesc* desc, Thing* prototype) {
    if (!desc) {
        delete prototype;
        return;
    }
    for (ClassDesc* d = class_list; d; d = d->next) {
        if (d == desc) {
            delete prototype;
            return;
        }
    }
    if (prototype) Prototypes().emplace_back(prototype);
    desc->next = class_list;
    desc->prototype = prototype;
    class_list = desc;
}

const ClassDesc* Class_List() { return class_list; }

void Init_Thing_Unit() {
    Init_Memory_Shortage_Handling();
    Init_Cltn_Error_Facility();
    Register_Class(&Thing::descriptor, nullptr);
}

void Init_Cltn_Error_Facility() {
    if (cltn_users++ == 0) Register_Error_Facility(&cltn_facility);
}

void Exit_Cltn_Error_Facility() {
    if (cltn_users == 0) return;
    if (--cltn_users == 0) Unregister_Error_Facility(2);
}

void Raise_Out_Of_Memory() { Raise_Error(0x2003, 2); }
void Raise_Null_Argument(const char* operation) { Raise_Error(0x2008, 2, operation); }
void Raise_Not_Implemented(const char* operation) { Raise_Error(0x2009, 2, operation); }
