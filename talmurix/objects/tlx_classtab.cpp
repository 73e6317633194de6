// Class tables by name and number and the creation of objects through prototypes.
#include "talmurix/objects/tlx_classtab.h"

#include "talmurix/objects/tlx_hash.h"

namespace {

// Indexes the registered class descriptors by name and by number, and creates objects through the
// prototype of the class found. Lookups go through Build_Class_Tables, which walks the registered
// list the first time and then sets this flag. The creators look up a descriptor, ask its
// prototype for a factory and run that on the stream.
bool built = false;

ClassNameList& Name_Table() {
    static ClassNameList table;
    return table;
}

ClassNoList& Number_Table() {
    static ClassNoList table;
    return table;
}

Thing* Create_Text(const ClassDesc* desc, std::istream& in) {
    if (!desc || !desc->prototype) return nullptr;
    TextFactory factory = desc->prototype->textFactory();
    return factory ? factory(in) : nullptr;
}

Thing* Create_Binary(const ClassDesc* desc, std::streambuf& channel) {
    if (!desc || !desc->prototype) return nullptr;
    BinaryFactory factory = desc->prototype->binaryFactory();
    return factory ? factory(channel) : nullptr;
}

} // namespace

void Build_Class_Tables() {
    if (built) return;
    int n = 0;
    for (const ClassDesc* d = Class_List(); d; d = d->next)
        ++n;
    // Room for three times the class count is asked for before the first add: 40 classes reserve
    // 120.
    Name_Table().reserve(3 * n);
    Number_Table().reserve(3 * n);
    for (const ClassDesc* d = Class_List(); d; d = d->next) {
        Element e = reinterpret_cast<Element>(d);
        Name_Table().add(e);
        Number_Table().add(e);
    }
    built = true;
}

const ClassDesc* Find_Class_By_Name(const char* name) {
    if (!name) return nullptr;
    Build_Class_Tables();
    return reinterpret_cast<const ClassDesc*>(Name_Table().find(reinterpret_cast<Element>(name)));
}

const ClassDesc* Find_Class_By_Number(int32_t number) {
    // The key passed on is the address of the parameter, not the number itself, so it holds only
    // for the duration of this call.
    Build_Class_Tables();
    return reinterpret_cast<const ClassDesc*>(
        Number_Table().find(reinterpret_cast<Element>(&number)));
}

Thing* New_Object_By_Name_Text(const char* name, std::istream& in) {
    return Create_Text(Find_Class_By_Name(name), in);
}

Thing* New_Object_By_Number_Text(int32_t number, std::istream& in) {
    return Create_Text(Find_Class_By_Number(number), in);
}

Thing* New_Object_By_Name_Binary(const char* name, std::streambuf& channel) {
    return Create_Binary(Find_Class_By_Name(name), channel);
}

Thing* New_Object_By_Number_Binary(int32_t number, std::streambuf& channel) {
    return Create_Binary(Find_Class_By_Number(number), channel);
}

// Does not trigger the build: before the first lookup the table returned is still empty.
const ClassNameList& Class_Name_Table() { return Name_Table(); }
const ClassNoList& Class_Number_Table() { return Number_Table(); }
