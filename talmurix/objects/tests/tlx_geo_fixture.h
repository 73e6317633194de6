// Test classes of the geometry tests: Probe, a Geometric with a number, a box, dimensions and
// fixed answers to the value queries, stored as its number, dimensions and box; Plain, a Thing
// that is no Geometric. Both are registered before the class tables are built.
#pragma once

#include <gtest/gtest.h>

#include <istream>
#include <ostream>

#include "talmurix/objects/tlx_binary.h"
#include "talmurix/objects/tlx_error.h"
#include "talmurix/objects/tlx_geometric.h"
#include "talmurix/objects/tlx_library.h"

// Text and binary forms hold number, dimensions and box in the same order in the constructors and
// the store methods; a new stored field has to go into all four at the same place.
class Probe : public Geometric {
    THING_CLASS_TYPE_TESTS(Probe, Geometric)

public:
    int32_t num = -1;
    int32_t space = 3, param = 0;
    Box3 box = Empty_Box3;
    // Answers of the value queries.
    int32_t state = Value_None;
    // The answers to the value queries are neither stored nor copied; a Probe that was read or
    // copied starts again with the defaults given here.
    ValueRange range = Empty_Value_Range;
    IntegralValue integral = {Value_None, 0, 0};
    const char* type = nullptr;
    // Counts living objects, including the prototype registered below, so tests should compare
    // differences rather than expect zero.
    static inline int alive = 0;

    Probe() { ++alive; }
    Probe(int32_t n, Box3 b, int32_t p = 0) : num(n), param(p), box(b) { ++alive; }
    // Written out so that copies are counted too; with the implicit copy constructor the
    // destructor would take off more than was added.
    Probe(const Probe& o) : Geometric(o), num(o.num), space(o.space), param(o.param), box(o.box) {
        ++alive;
    }
    explicit Probe(std::istream& in) {
        ++alive;
        in >> num >> space >> param;
        Box_Read_Text(in, box);
    }
    explicit Probe(std::streambuf& c) {
        ++alive;
        Read_Binary_Int(c, &num);
        Read_Binary_Int(c, &space);
        Read_Binary_Int(c, &param);
        Box_Read_Binary(c, box);
    }
    ~Probe() override { --alive; }
    Thing* newInstance() const override { return new Probe(); }
    Thing* copy() const override { return new Probe(*this); }
    TextFactory textFactory() const override {
        return [](std::istream& in) -> Thing* { return new Probe(in); };
    }
    BinaryFactory binaryFactory() const override {
        return [](std::streambuf& c) -> Thing* { return new Probe(c); };
    }
    void storeText(std::ostream& out) const override {
        out << num << ' ' << space << ' ' << param << '\n';
        Box_Write_Text(out, box);
    }
    void readText(std::istream& in) override { Reread_In_Place(this, in); }
    void storeBinary(std::streambuf& c) const override {
        Write_Binary_Int(c, &num);
        Write_Binary_Int(c, &space);
        Write_Binary_Int(c, &param);
        Box_Write_Binary(c, box);
    }
    void readBinary(std::streambuf& c) override { Reread_In_Place(this, c); }

    int32_t spaceDimension() const override { return space; }
    int32_t paramDimension() const override { return param; }
    Box3 bounds() const override { return box; }
    int32_t getNumber() const override { return num; }
    const char* typeName() const override { return type; }
    // Ignores which quantity is asked for: the status goes out through the reference and the range
    // is the result.
    ValueRange valueRange(int32_t& s, int32_t, int32_t) const override {
        s = state;
        return range;
    }
    int32_t scalarStatus(int32_t, int32_t) const override { return state; }
    IntegralValue integralValue(int32_t, int32_t) const override { return integral; }
};
// Classes are told apart by the address of their descriptor, so it is inline: all test files
// including this header share one.
inline ClassDesc Probe::descriptor = {nullptr, nullptr, "Probe", 9401};

// A persistent class that is not geometric.
class Plain : public Thing {
    THING_CLASS_TYPE_TESTS(Plain, Thing)

public:
    int32_t value = 0;
    Plain() = default;
    explicit Plain(std::istream& in) { in >> value; }
    Thing* newInstance() const override { return new Plain(); }
    Thing* copy() const override { return new Plain(*this); }
    TextFactory textFactory() const override {
        return [](std::istream& in) -> Thing* { return new Plain(in); };
    }
    // Plain has a text form only: there is no binary factory, and the binary methods below move no
    // bytes.
    BinaryFactory binaryFactory() const override { return nullptr; }
    void storeText(std::ostream& out) const override { out << value << '\n'; }
    void readText(std::istream& in) override { Reread_In_Place(this, in); }
    void storeBinary(std::streambuf&) const override {}
    void readBinary(std::streambuf&) override {}
};
inline ClassDesc Plain::descriptor = {nullptr, nullptr, "Plain", 9402};

// SetUp runs once before the first test, so tests find both classes registered.
struct Geo_Registry : testing::Environment {
    void SetUp() override {
        Init_Object_Library();
        Register_Class(&Probe::descriptor, new Probe());
        Register_Class(&Plain::descriptor, new Plain());
    }
};
// Being inline, this is initialised once per program; a static variable would add an environment
// for each including test file and register the classes repeatedly. GoogleTest takes ownership of
// the environment.
inline const testing::Environment* const geo_registry =
    testing::AddGlobalTestEnvironment(new Geo_Registry);

// Records the errors raised and returns (the caller goes on, as with the viewer's warnings).
struct Error_Recorder {
    // Shared by all recorders and cleared by each constructor, so a nested recorder would wipe the
    // codes of the outer one.
    static inline std::vector<unsigned> codes;
    ErrorHandler previous;
    Error_Recorder() : previous(Set_Error_Handler(Record)) { codes.clear(); }
    // The previous handler returns at the end of the scope, also when a failed ASSERT leaves the
    // test early.
    ~Error_Recorder() { Set_Error_Handler(previous); }
    static int32_t Record(ErrorRecord* r) {
        codes.push_back(r->code);
        return 0;
    }
};

// A box from its corners.
inline Box3 Box_Of(float x0, float y0, float z0, float x1, float y1, float z1) {
    return {x0, y0, z0, x1, y1, z1, 0};
}

// The tolerance is absolute and applies to each component. Near 1000 neighbouring floats already
// lie about 6e-5 apart, so larger coordinates need a wider tolerance than the default.
inline void Expect_Near(const Vec3& a, const Vec3& b, double tol = 1e-5) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}
