// Reference descriptors and handles: a RefDesc is a small counted object that stands for a
// target object, produces it on demand (resolve) and decides what becomes of it when nobody
// holds or uses it any more; Ref holds one descriptor and counts as one of its holders.
// State: none beyond each descriptor's counts. The viewer has no concrete descriptor class, so
// its handles stay empty; the counting rules are what such a class must fit into.
#pragma once

#include <cstdint>
#include <iosfwd>

#include "tlx_thing.h"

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

// Text forms of a handle: no reference numbering table is ever current in the viewer, so the
// store writes nothing and the read consumes nothing and leaves the handle empty.
void Ref_Store_Text(std::ostream& out, const Ref& ref);
void Ref_Read_Text(std::istream& in, Ref& ref);
// Binary forms: the descriptor as an object (four zero bytes for an empty handle); read: the
// class number, then a new descriptor from that class's prototype (newFromBinary). 0 gives an
// empty handle; an unknown class, one without prototype or one that is no descriptor drops the
// ok flag and gives an empty handle.
void Ref_Store_Binary(std::streambuf& channel, const Ref& ref);
void Ref_Read_Binary(std::streambuf& channel, Ref& ref);

// Registers RefDesc (abstract).
void Init_Ref_Unit();
