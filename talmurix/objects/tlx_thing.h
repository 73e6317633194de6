// Thing, the root class of every persistent viewer object, its class descriptors, type tests
// and checked casts, and error facility 2 of the object library ("TOOLERR: ").
// State: the list of registered class descriptors with their prototypes, and the use count of
// facility 2. Called by every persistent class and by the class tables.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <new>

class Thing;

// The function that creates an object of a class from a text stream or from a binary channel.
using TextFactory = Thing* (*)(std::istream& in);
using BinaryFactory = Thing* (*)(std::streambuf& channel);

struct ClassDesc {
    ClassDesc* next;     // the descriptor registered before this one
    Thing* prototype;    // default-constructed object of the class; none when abstract
    const char* name;    // written into text object streams (case matters)
    int32_t number;      // written into binary object streams; 0 never names a class
};

// Address of an object folded into the 32-bit hash value.
inline uint32_t Fold_Address(const void* address) {
    uint64_t a = reinterpret_cast<uintptr_t>(address);
    return uint32_t(a ^ (a >> 32));
}

// The virtual operations keep their order: containers' element operations call them by place.
class Thing {
public:
    virtual ~Thing();
    virtual Thing* newInstance() const = 0;
    virtual Thing* copy() const = 0;
    virtual uint32_t hash() const;
    virtual Thing* self();
    virtual void reserved(uintptr_t value);
    virtual Thing* share();
    virtual Thing* shareConst();
    virtual void release();
    virtual int compare(const Thing* other) const;
    virtual bool isEqual(const Thing* other) const;
    virtual Thing* attach();
    virtual void detach(int flag);
    virtual TextFactory textFactory() const = 0;
    virtual BinaryFactory binaryFactory() const = 0;
    virtual void storeText(std::ostream& out) const = 0;
    virtual void readText(std::istream& in) = 0;
    virtual void storeBinary(std::streambuf& channel) const = 0;
    virtual void readBinary(std::streambuf& channel) = 0;
    virtual const ClassDesc* classDesc() const;
    virtual bool isKindOf(const ClassDesc* desc) const;
    // The part of the object that belongs to the described class, or none.
    virtual void* castTo(const ClassDesc* desc);

    // castTo, raising 0x2004 (object's class, requested class) when it gives none.
    void* checkedCast(const ClassDesc* desc);

    static ClassDesc descriptor;
};

// Inside the body of a persistent class: its static descriptor and its type tests, which answer
// for the class's own descriptor and otherwise ask the direct base (for a class with a data-only
// second base, the base of its Thing branch).
#define THING_CLASS_TYPE_TESTS(Class, Base)                                                    \
public:                                                                                       \
    static ClassDesc descriptor;                                                              \
    const ClassDesc* classDesc() const override { return &descriptor; }                      \
    bool isKindOf(const ClassDesc* d) const override {                                        \
        return d == &descriptor || Base::isKindOf(d);                                         \
    }                                                                                         \
    void* castTo(const ClassDesc* d) override {                                               \
        return d == &descriptor ? static_cast<Class*>(this) : Base::castTo(d);                \
    }

// Links a descriptor at the head of the class list with its prototype (none for an abstract
// class); the prototype is destroyed at exit. A descriptor already in the list is left alone
// and the prototype given with it deleted.
void Register_Class(ClassDesc* desc, Thing* prototype);
// Head of the class list (the class registered last).
const ClassDesc* Class_List();
// Registers Thing and facility 2 and starts the memory-shortage handling.
void Init_Thing_Unit();

// Re-reads an object in place: the class's own destructor, then its reading constructor in the
// same storage, so the object keeps its address and loses its previous state.
template <class T, class Source>
void Reread_In_Place(T* object, Source& source) {
    object->T::~T();
    ::new (static_cast<void*>(object)) T(source);
}

// Error facility 2 of the object library.
void Init_Cltn_Error_Facility();
void Exit_Cltn_Error_Facility();
void Raise_Out_Of_Memory();
void Raise_Null_Argument(const char* operation);
void Raise_Not_Implemented(const char* operation);
