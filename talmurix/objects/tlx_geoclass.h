// The protocol every concrete geometry class follows: type tests, creation from the prototype,
// copying, the four stream operations on the class's reading constructors and its write
// functions, the two factories; and the reading of reference fields, which never leaves a
// field null. State: none. Called by the point, line, plane, triangle and quadrilateral classes
// and by the curve classes built from other curves.
#pragma once

#include <istream>
#include <ostream>

#include "talmurix/objects/tlx_binary.h"
#include "talmurix/objects/tlx_objtext.h"
#include "talmurix/objects/tlx_thing.h"

// Inside the body of a persistent class with a default constructor, a copy constructor and the
// reading constructors Class(std::istream&) and Class(std::streambuf&): type tests, creation
// from the prototype, copying, the two factories and re-reading in place. The class writes
// its stream forms itself.
#define TLX_READ_PROTOCOL(Class, Base)                                                       \
    THING_CLASS_TYPE_TESTS(Class, Base)                                                      \
public:                                                                                      \
    Thing* newInstance() const override { return new Class(); }                              \
    Thing* copy() const override { return new Class(*this); }                                \
    TextFactory textFactory() const override {                                               \
        return [](std::istream& in) -> Thing* { return new Class(in); };                     \
    }                                                                                        \
    BinaryFactory binaryFactory() const override {                                           \
        return [](std::streambuf& c) -> Thing* { return new Class(c); };                     \
    }                                                                                        \
    void readText(std::istream& in) override { Reread_In_Place(this, in); }                  \
    void readBinary(std::streambuf& c) override { Reread_In_Place(this, c); }

// The same for a class that writes only its own fields through writeText(std::ostream&) and
// writeBinary(std::streambuf&).
#define TLX_GEO_PROTOCOL(Class, Base)                                                        \
    TLX_READ_PROTOCOL(Class, Base)                                                           \
    void storeText(std::ostream& out) const override { writeText(out); }                     \
    void storeBinary(std::streambuf& c) const override { writeBinary(c); }

// A reference field read: the object cast to C; none, or an object of another class (the cast
// error raised), gives the shared default. An object of another class read plainly belongs to
// nobody and is deleted; one of a numbering table stays with the table.
template <class C>
C* Ref_Field_Of(Thing* object, C* fallback) {
    if (!object) return fallback;
    if (void* cast = object->checkedCast(&C::descriptor)) return static_cast<C*>(cast);
    if (!Current_Read_Table) delete object;
    return fallback;
}
template <class C>
C* Read_Ref_Field_Text(std::istream& in, C* fallback) {
    return Ref_Field_Of<C>(Read_Ref_Text(in), fallback);
}
template <class C>
C* Read_Ref_Field_Binary(std::streambuf& channel, C* fallback) {
    return Ref_Field_Of<C>(Read_Ref_Binary(channel), fallback);
}
