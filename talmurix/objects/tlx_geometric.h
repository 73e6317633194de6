// Geometric, the abstract base of every object the viewer shows, with the defaults of its 37
// operations (dimensions, bounds, ownership, names and numbers, the info window, the value
// queries), and GeoGroup, the ordered group of Geometric members with lazily kept caches.
// State: the compare slot used while a group sorts or searches its members.
// Called by every geometry class, the view model's parts, worlds and layers, and the views.
#pragma once

#include <cstdint>
#include <cstdio>
#include <iosfwd>

#include "talmurix/objects/tlx_bounds.h"
#include "talmurix/objects/tlx_parr.h"
#include "talmurix/objects/tlx_range.h"
#include "talmurix/objects/tlx_ref.h"
#include "talmurix/objects/tlx_thing.h"

class GeoGroup;

// Value states of the value queries.
enum {
    Value_Delivered = 1,
    Value_Unanswerable = 2,  // no quantities asked, or conflicting answers
    Value_None = 4,          // the object has no value for this quantity
    Value_Nothing = 8,       // nothing answered (no members)
};

// The OR of several states as one state.
int32_t Combine_Value_Status(int32_t bits);

// An integral of a quantity over an area with the weight (area) it was summed over.
struct IntegralValue {
    int32_t state;
    float value, weight;
};

// The context of the info window: owner window, option word, data.
struct InfoContext {
    void* owner;
    int32_t options;
    void* data;
};
// What an override of showInfo gets in mode 1: the file it writes its output-list table into.
struct InfoRecord {
    std::FILE* file;
    void* data;
};

struct QuantityList;

class Geometric : public Thing {
    THING_CLASS_TYPE_TESTS(Geometric, Thing)

public:
    using Thing::detach;

    virtual int32_t spaceDimension() const;  // 3
    virtual int32_t paramDimension() const = 0;  // 0 point, 1 curve, 2 area
    virtual Box3 bounds() const;  // empty
    virtual GeoGroup* asGroup();
    virtual const GeoGroup* asGroupConst() const;
    virtual Geometric* owner();
    virtual const Geometric* ownerConst() const;
    virtual void setOwner(Geometric* owner);
    virtual void detach();  // setOwner(none)
    virtual const char* typeName() const;
    virtual const char* name() const;
    // The text cut to size − 1 characters into the buffer; none (and an empty text) when the
    // object has none; none, the buffer untouched, for size 0.
    virtual char* typeNameInto(char* buffer, int size) const;
    virtual char* nameInto(char* buffer, int size) const;
    virtual int32_t getNumber() const;  // -1
    virtual int32_t number() const;     // getNumber
    // Mode 2 with a context: the object's info window; the override answers mode 1 by writing
    // its info table into the record's file. Other modes: false.
    virtual bool showInfo(int mode, void* context);
    virtual int32_t itemCount() const;
    virtual Geometric* itemAt(int32_t i);
    virtual Vec3 mapPoint(const Vec3& point) const;
    virtual Vec3 mapPoint2(const Vec3& point) const;
    virtual Vec3 mapVector(const Vec3& vector) const;
    virtual Vec3 mapVector2(const Vec3& vector) const;
    virtual float scalarValue(int32_t& state, int32_t quantity, int32_t options) const;
    virtual Vec3 vectorValue(int32_t& state, int32_t quantity, int32_t options) const;
    virtual ValueRange valueRange(int32_t& state, int32_t quantity, int32_t options) const;
    // One range per quantity, in list order; without values when a quantity is not answered.
    virtual Range_List valueRanges(int32_t& state, const int32_t* quantities, int32_t n,
                                   int32_t options) const;
    virtual Box3 vectorRange(int32_t& state, int32_t quantity, int32_t options) const;
    virtual int32_t scalarStatus(int32_t quantity, int32_t options) const;
    virtual int32_t vectorStatus(int32_t quantity, int32_t options) const;
    virtual double auxValue() const;
    virtual IntegralValue integralValue(int32_t quantity, int32_t options) const;
    // The single quantities a composite id stands for: the owner's answer, none without one.
    virtual const QuantityList* quantityList(int32_t id) const;
    // The owner's answer; none without owner.
    virtual Thing* lookup(uintptr_t key) const;
    virtual void writeValues(std::ostream& out) const;
    virtual void readValues(std::istream& in, void* context);
    virtual void writeValuesBinary(std::streambuf& channel) const;
    virtual void readValuesBinary(std::streambuf& channel, void* context);
    virtual bool memberHook(void* argument);
    // The objects linked to this one (a node's vertex nodes, a vertex node's node): 0 and none.
    virtual int32_t linkCount() const { return 0; }
    virtual Geometric* linkAt(int32_t) const { return nullptr; }
    // For a line-graphic group the object the graphic is about; none for any other.
    virtual Geometric* getSecondSubGroup() { return nullptr; }
};

using MemberTest = bool (*)(Geometric* member, void* data);
// removeDeep's predicate takes the data first.
using MemberTestData = bool (*)(void* data, Geometric* member);
using MemberVisit = bool (*)(Geometric* member, void* data);
using MemberCompare = int (*)(const Geometric* a, const Geometric* b);
using MemberKeyCompare = int (*)(const Geometric* member, const void* key);
using MemberBounds = Box3 (*)(Geometric* member, void* data);
// visit's answer bits: descend into a group, stop this level, abort the walk.
enum { Visit_Stop_Level = 1, Visit_Descend = 2, Visit_Abort = 0x1000 };
using MemberVisitBits = int (*)(Geometric* member, void* data);

struct ClassifiedValues {
    int32_t state;
    double value_sum, weight_sum;
};

enum { GeoGroup_Stale = 1 };

class GeoGroup : public Geometric {
    THING_CLASS_TYPE_TESTS(GeoGroup, Geometric)

public:
    explicit GeoGroup(const ElementOps* ops = nullptr);
    explicit GeoGroup(std::istream& in);
    explicit GeoGroup(std::streambuf& channel);
    GeoGroup(const GeoGroup& other);
    ~GeoGroup() override;

    Thing* newInstance() const override;
    Thing* copy() const override;
    TextFactory textFactory() const override;
    BinaryFactory binaryFactory() const override;
    void storeText(std::ostream& out) const override;
    void readText(std::istream& in) override;
    void storeBinary(std::streambuf& channel) const override;
    void readBinary(std::streambuf& channel) override;

    int32_t spaceDimension() const override;
    int32_t paramDimension() const override;
    Box3 bounds() const override;
    GeoGroup* asGroup() override { return this; }
    const GeoGroup* asGroupConst() const override { return this; }
    ValueRange valueRange(int32_t& state, int32_t quantity, int32_t options) const override;
    Range_List valueRanges(int32_t& state, const int32_t* quantities, int32_t n,
                           int32_t options) const override;
    Box3 vectorRange(int32_t& state, int32_t quantity, int32_t options) const override;
    int32_t scalarStatus(int32_t quantity, int32_t options) const override;
    int32_t vectorStatus(int32_t quantity, int32_t options) const override;
    IntegralValue integralValue(int32_t quantity, int32_t options) const override;
    void writeValues(std::ostream& out) const override;
    void readValues(std::istream& in, void* context) override;
    void writeValuesBinary(std::streambuf& channel) const override;
    void readValuesBinary(std::streambuf& channel, void* context) override;
    bool memberHook(void* argument) override;

    int32_t size() const { return members.size(); }
    Geometric* memberAt(int32_t i) const;
    int32_t capacity() const { return members.capacity(); }
    int32_t flags() const { return flagWord; }

    bool addMember(Geometric* member);
    bool prependMember(Geometric* member);
    bool insertMember(int32_t index, Geometric* member);
    Geometric* removeMember(MemberTest test, void* data);
    Geometric* removeAt(int32_t index);
    Geometric* removeFirst();
    Geometric* removeLast();
    Geometric* replaceMember(MemberTest test, void* data, Geometric* member);
    Geometric* replaceFirst(Geometric* member);
    Geometric* replaceLast(Geometric* member);
    Geometric* replaceAt(int32_t index, Geometric* member);
    void clear();
    void deleteMembers();
    // Removes, in one pass keeping the order, every member for which the test holds (inside
    // member groups first when recursive), deleting them when asked; true when one was removed.
    bool removeDeep(MemberTestData test, void* data, bool recursive, bool deleteThem);
    void updateCaches();
    void adoptMembers(Geometric* owner);
    void detachMembers();
    void sortMembers(MemberCompare compare);
    Geometric* searchSorted(const void* key, MemberKeyCompare compare, int32_t* index = nullptr);
    void forEachMember(MemberVisit fn, void* data) const;
    bool forEach(MemberVisit fn, void* data, bool recursive, bool visitGroups);
    bool visit(MemberVisitBits fn, void* data);
    Geometric* findMember(MemberTest test, void* data, bool recursive) const;
    Box3 boundsOf(MemberTest test, void* data, bool recursive, MemberBounds boundsFn) const;
    ClassifiedValues classifyValues(int32_t quantity, int32_t options, float lower, float upper,
                                    float* bins, int32_t binCount) const;
    // The member (at any depth, depth-first, the first hit) of the class and number read.
    Geometric* findByIdentityText(std::istream& in) const;
    Geometric* findByIdentityBinary(std::streambuf& channel) const;

private:
    PArrBase members;
    mutable int32_t spaceDim = 0;
    mutable int32_t paramDim = 0;
    mutable Box3 box = Empty_Box3;
    mutable int32_t flagWord = 0;

    void refresh() const;
    void include(const Geometric* member);
    void markStale() { flagWord |= GeoGroup_Stale; }
};

// The class name, a blank, Geometric::number and a line feed / the class number and the number
// as two 4-byte integers.
void Write_Identity_Text(const Geometric* object, std::ostream& out);
void Write_Identity_Binary(const Geometric* object, std::streambuf& channel);

// Helpers on an optional object.
Vec3 Map_Point_Via(const Geometric* object, const Vec3& point);
Vec3 Map_Point2_Via(const Geometric* object, const Vec3& point);
Vec3 Map_Vector_Via(const Geometric* object, const Vec3& vector);
Vec3 Map_Vector2_Via(const Geometric* object, const Vec3& vector);
int32_t Compare_By_Number(const Geometric* a, const Geometric* b);
// The larger of least and the space dimension of the object a handle holds (least without
// one); the larger of the dimensions of two handles' objects (0 for an empty handle).
int32_t Ref_Space_Dimension(const TypedRef<Geometric>& ref, int32_t least);
int32_t Refs_Space_Dimension(const TypedRef<Geometric>& a, const TypedRef<Geometric>& b);
bool Member_Is_Kind(Geometric* member, void* desc);

// Typed readers: the object read, cast to the class; a wrong class is deleted and the stream
// gets its bad state (binary: the ok flag cleared).
Geometric* Read_Geometric_Text(std::istream& in);
Geometric* Read_Geometric_Binary(std::streambuf& channel);
GeoGroup* Read_GeoGroup_Text(std::istream& in);
GeoGroup* Read_GeoGroup_Binary(std::streambuf& channel);
// Creating readers of a group: none when the text stream is not good afterwards / the
// channel's ok flag is down.
GeoGroup* New_GeoGroup_Text(std::istream& in);
GeoGroup* New_GeoGroup_Binary(std::streambuf& channel);

// Registers Geometric and GeoGroup.
void Init_Geometric_Unit();
