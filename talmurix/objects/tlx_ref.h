// Reference descriptors and handles: a RefDesc is a small counted object that stands for a
// target object, produces it on demand (resolve) and decides what becomes of it when nobody
// holds or uses it any more; Ref holds one descriptor and counts as one of its holders.
// State: none beyond each descriptor's counts. The viewer has no concrete descriptor class, so
// its handles stay empty; the counting rules are what such a class must fit into.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <vector>

#include "talmurix/objects/tlx_hash.h"

#include "talmurix/objects/tlx_thing.h"

class RefDesc : public Thing {
    THING_CLASS_TYPE_TESTS(RefDesc, Thing)

public:
    static constexpr uint32_t Pending_Flush = 0x02, Discard_Pending = 0x08, Built_With_Target = 0x10,
                              Refresh_Pending = 0x20;

    RefDesc() = default;
    // A missing target raises 0x2008 "RefDesc::_rptr".
    explicit RefDesc(Thing* target);

    Thing* share() override;
    Thing* shareConst() override;
    // The holder release: the last one asks released(); none there lets the descriptor go
    // (discard first when a discard is pending).
    void release() override;
    // Locks the target and asks its attach; unlocks again when that answers none.
    Thing* attach() override;
    // With a non-zero flag the lock release; with 0 nothing.
    void detach(int flag) override;

    // What a concrete descriptor class adds, in this order.
    virtual Thing* resolve() = 0;
    virtual Thing* unlocked() = 0;
    virtual Thing* refresh() = 0;
    virtual Thing* released() = 0;
    virtual void discard() = 0;
    virtual bool flush() = 0;
    virtual void destroy() { delete this; }
    virtual RefDesc* descriptorFor(Thing* object) = 0;
    virtual RefDesc* newFromBinary(std::streambuf& channel) = 0;
    virtual RefDesc* newFromText(std::istream& in) = 0;

    // The target, resolved when none is set (0x2008 "RefDesc::_rptr" when it stays none),
    // with one lock more.
    Thing* _rptr();
    // One lock less; the last one runs a pending refresh, else asks unlocked() (and destroys
    // the descriptor when that answers none and nobody holds it).
    void unlock();
    bool requestRefresh();
    bool requestDiscard();
    bool flushIfPending();
    void close();

    Thing* target = nullptr;
    uint32_t flags = 0;
    uint16_t holders = 0;
    uint16_t locks = 0;
};

// One holder of a descriptor (or none).
class Ref {
public:
    Ref() = default;
    explicit Ref(RefDesc* desc);
    Ref(const Ref& other);
    Ref& operator=(const Ref& other);
    ~Ref();
    RefDesc* desc() const { return d; }

private:
    RefDesc* d = nullptr;
};

// A handle to a target of a known class: building or assigning it locks the target and casts
// it (0x2004 for another class); the lock goes with the handle or the next assignment.
template <class C>
class TypedRef {
public:
    TypedRef() = default;
    explicit TypedRef(const Ref& r) { assign(r); }
    TypedRef(const TypedRef& other) { assign(other.ref); }
    TypedRef& operator=(const TypedRef& other) {
        if (this != &other) assign(other.ref);
        return *this;
    }
    TypedRef& operator=(const Ref& r) {
        assign(r);
        return *this;
    }
    ~TypedRef() { drop(); }
    C* get() const { return cached; }
    // The cast target only while the descriptor is locked and has a target; no lock taken.
    C* peek() const {
        RefDesc* d = ref.desc();
        return d && d->locks > 0 && d->target ? cached : nullptr;
    }
    const Ref& handle() const { return ref; }

private:
    Ref ref;
    C* cached = nullptr;
    bool locked = false;

    void drop() {
        if (locked && ref.desc()) ref.desc()->unlock();
        locked = false;
        cached = nullptr;
    }
    void assign(const Ref& r) {
        Ref keep(r);
        drop();
        ref = keep;
        if (RefDesc* d = ref.desc()) {
            Thing* t = d->_rptr();
            locked = true;
            cached = t ? static_cast<C*>(t->checkedCast(&C::descriptor)) : nullptr;
        }
    }
};

// A numbered descriptor of a reference table; deleting it releases its handle.
struct RefEntry {
    int32_t number;
    Ref ref;
};

// A numbering level of a reference read table (keyed by the number) and of a store table
// (keyed by the descriptor's address).
class ObjIDRefHash : public HashBase {
    THING_CLASS_TYPE_TESTS(ObjIDRefHash, HashBase)

public:
    ObjIDRefHash();
    explicit ObjIDRefHash(std::istream& in);
    explicit ObjIDRefHash(std::streambuf& channel);
    TextFactory textFactory() const override;
    BinaryFactory binaryFactory() const override;
    void readText(std::istream& in) override;
    void readBinary(std::streambuf& channel) override;
    Thing* newInstance() const override;
    Thing* copy() const override;
    bool put(int32_t number, const Ref& ref);
    RefEntry* entryOf(int32_t number);
    bool removeNumber(int32_t number);
};

class RefObjIDHash : public HashBase {
    THING_CLASS_TYPE_TESTS(RefObjIDHash, HashBase)

public:
    RefObjIDHash();
    explicit RefObjIDHash(std::istream& in);
    explicit RefObjIDHash(std::streambuf& channel);
    TextFactory textFactory() const override;
    BinaryFactory binaryFactory() const override;
    void readText(std::istream& in) override;
    void readBinary(std::streambuf& channel) override;
    Thing* newInstance() const override;
    Thing* copy() const override;
    bool put(const Ref& ref, int32_t number);
    RefEntry* entryOf(const RefDesc* desc);
    bool removeDesc(const RefDesc* desc);
};

// The numbering of descriptors while handles are read or stored as text, with levels as the
// object tables have; the read table's owner makes the descriptors for the objects read.
class RefReadTable {
public:
    explicit RefReadTable(const Ref& owner);
    bool begin();
    bool end();
    bool registerObject(int32_t number, const Ref& ref);
    bool unregisterObject(int32_t number);
    RefDesc* objectOf(int32_t number) const;
    // "&" n and an object (registered under n), "#" n, "*" n and an object; "&"/"#" 0 give an
    // empty handle; anything else (the external form included) the fail state and an empty
    // handle.
    void readRef(std::istream& in, Ref& ref);

private:
    Ref owner;
    std::vector<std::unique_ptr<ObjIDRefHash>> levels;
};

class RefStoreTable {
public:
    RefStoreTable();
    bool begin();
    bool end();
    bool registerObject(const Ref& ref, int32_t number);
    bool unregisterObject(const RefDesc* desc);
    int32_t findId(const RefDesc* desc);
    // "#" n for a descriptor written in a visible level; else "&", the new number and the
    // target's text form (locked for the write; "*NULL*" for an empty handle).
    bool writeRef(std::ostream& out, const Ref& ref);

private:
    int32_t last = 0;
    std::vector<std::unique_ptr<RefObjIDHash>> levels;
};

extern RefReadTable* Current_Ref_Read_Table;
extern RefStoreTable* Current_Ref_Store_Table;

// Text forms of a handle: only while a reference table is current (the viewer never makes one
// current); otherwise the store writes nothing and the read consumes nothing and leaves the
// handle empty.
void Ref_Store_Text(std::ostream& out, const Ref& ref);
void Ref_Read_Text(std::istream& in, Ref& ref);
// Binary forms: the descriptor as an object (four zero bytes for an empty handle); read: the
// class number, then a new descriptor from that class's prototype (newFromBinary). 0 gives an
// empty handle; an unknown class, one without prototype or one that is no descriptor drops the
// ok flag and gives an empty handle.
void Ref_Store_Binary(std::streambuf& channel, const Ref& ref);
void Ref_Read_Binary(std::streambuf& channel, Ref& ref);

// Element operations for collections of descriptors: each element counts one holder; hash,
// key, order and equality are the descriptor's; the stream entries are the handle's forms.
extern const ElementOps Ref_Element_Ops;

// Registers RefDesc (abstract).
void Init_Ref_Unit();
