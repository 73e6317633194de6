// The FE view model's identity descriptors (owner, number, name; the number record that opens
// every view object in a text stream), parts (named, numbered groups that own their members)
// and worlds (the root part of a component, holding its names and value tables).
// State: FEViewPart::partBeingRead, the part whose members are being read.
// Called by the layers, layer lists and every view class of the model.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <vector>

#include "talmurix/objects/tlx_geometric.h"
#include "talmurix/viewmodel/tlx_valuetable.h"

struct FEViewObjectDesc {
    Geometric* owner = nullptr;  // not owned; none after reading
    int32_t number = -1;         // -1: none
};

struct FEViewPartDesc : FEViewObjectDesc {
    char* name;  // owned, Shared_Empty_String, or none (read without a name tag)
    FEViewPartDesc();
    FEViewPartDesc(int32_t number, const char* name);
    FEViewPartDesc(const FEViewPartDesc& other);
    FEViewPartDesc& operator=(const FEViewPartDesc& other);
    ~FEViewPartDesc();
    void setName(const char* text);  // a copy (Shared_Empty_String for none)
};

// A value-carrying object's descriptor: its entry in its world's value tables.
struct FEViewValueNodeDesc : FEViewObjectDesc {
    int32_t valueIndex = 0;
};
// «number» NL valueIndex NL / number, valueIndex (two words).
void Write_Value_Node_Desc_Text(std::ostream& out, const FEViewValueNodeDesc& desc);
void Read_Value_Node_Desc_Text(std::istream& in, FEViewValueNodeDesc& desc);
void Write_Value_Node_Desc_Binary(std::streambuf& channel, const FEViewValueNodeDesc& desc);
void Read_Value_Node_Desc_Binary(std::streambuf& channel, FEViewValueNodeDesc& desc);

// A number and an owned name: number NL «name» NL / number, name.
struct NumberedName {
    int32_t number = 0;
    char* name = nullptr;
    NumberedName() = default;
    NumberedName(const NumberedName&) = delete;
    NumberedName& operator=(const NumberedName&) = delete;
    ~NumberedName();
};
void Write_Numbered_Name_Text(std::ostream& out, const NumberedName& record);
// The name only when the number was read; a failed stream leaves no name.
void Read_Numbered_Name_Text(std::istream& in, NumberedName& record);
void Write_Numbered_Name_Binary(std::streambuf& channel, const NumberedName& record);
void Read_Numbered_Name_Binary(std::streambuf& channel, NumberedName& record);

// The number record: a plain integer (its sign counts; a failed extraction leaves -1 and the
// stream failed) or a «tag» whose first digit run, followed by nothing but white space, is the
// number (0 otherwise; a sign inside the tag is not part of it). Sets owner none first.
void Read_Number_Record(std::istream& in, FEViewObjectDesc& desc);
// «number» NL / «number» NL «name» NL.
void Write_Object_Desc_Text(std::ostream& out, const FEViewObjectDesc& desc);
void Write_Part_Desc_Text(std::ostream& out, const FEViewPartDesc& desc);
// Reads «number» and «name» (at most 99 characters; no tag: name none).
void Read_Part_Desc_Text(std::istream& in, FEViewPartDesc& desc);
void Write_Part_Desc_Binary(std::streambuf& channel, const FEViewPartDesc& desc);
void Read_Part_Desc_Binary(std::streambuf& channel, FEViewPartDesc& desc);
// Type name, a blank and the number ("%d"), cut and terminated within size; only the number
// without a type name; only the cut type name when it leaves fewer than 3 bytes; none for
// size 0.
char* Format_Type_Name_Number(const FEViewObjectDesc& desc, char* buffer, int size,
                              const char* typeName);

// Reads the members of a part being read: (group, stream, owner, user data) → success.
struct MemberReader {
    bool (*read)(GeoGroup* group, std::istream& in, Geometric* owner, void* data);
    void* data;
};
extern const MemberReader Default_Member_Reader;
// A count, then that many tagged objects («ClassName» and its fields) added to the group and
// given the owner; a failed read, an object of another class than the filter (none: any) or
// one the group refuses fails the stream; the members read before stay.
bool Read_Tagged_Members(GeoGroup* group, std::istream& in, Geometric* owner,
                         const ClassDesc* classFilter);

class FEViewPart : public GeoGroup, public FEViewPartDesc {
    THING_CLASS_TYPE_TESTS(FEViewPart, GeoGroup)

public:
    FEViewPart();
    FEViewPart(int32_t number, const char* name);
    // Reading: the number record, «name», then the members through the reader (none: no
    // members are read).
    FEViewPart(std::istream& in, const MemberReader* reader = nullptr);
    // Binary: number, name, then the stored members (count, then objects by class number).
    explicit FEViewPart(std::streambuf& channel);
    // A copy duplicates the members, so that each part deletes only its own.
    FEViewPart(const FEViewPart& other);
    ~FEViewPart() override;

    Thing* newInstance() const override;
    Thing* copy() const override;
    TextFactory textFactory() const override;
    BinaryFactory binaryFactory() const override;
    // The reading form: «number» NL «name» NL, the member count NL, each member tagged.
    void storeText(std::ostream& out) const override;
    void readText(std::istream& in) override;
    void storeBinary(std::streambuf& channel) const override;
    void readBinary(std::streambuf& channel) override;

    Geometric* owner() override { return FEViewPartDesc::owner; }
    const Geometric* ownerConst() const override { return FEViewPartDesc::owner; }
    void setOwner(Geometric* group) override { FEViewPartDesc::owner = group; }
    const char* name() const override { return FEViewPartDesc::name; }
    // The number ("%d"), cut to the buffer.
    char* typeNameInto(char* buffer, int size) const override;
    int32_t getNumber() const override { return FEViewPartDesc::number; }
    bool showInfo(int mode, void* context) override;

    // Deletes every member.
    void removeAll();

    static FEViewPart* partBeingRead;
    // Distinct for every read of a part: tells an index of the part's members which read it
    // belongs to.
    uint64_t readStamp = 0;

protected:
    // The part's own fields from a text stream and its members through the reader.
    void readPartText(std::istream& in, const MemberReader* reader);
    void readPartBinary(std::streambuf& channel);
};

class FEViewWorld : public FEViewPart {
    THING_CLASS_TYPE_TESTS(FEViewWorld, FEViewPart)

public:
    FEViewWorld();
    FEViewWorld(int32_t number, const char* name);
    // Reads with the default member reader when none is given.
    FEViewWorld(std::istream& in, const MemberReader* reader = nullptr);
    explicit FEViewWorld(std::streambuf& channel);
    FEViewWorld(const FEViewWorld& other);
    ~FEViewWorld() override;

    Thing* newInstance() const override;
    Thing* copy() const override;
    TextFactory textFactory() const override;
    BinaryFactory binaryFactory() const override;
    void readText(std::istream& in) override;
    void readBinary(std::streambuf& channel) override;

    const char* typeName() const override { return baseName; }
    const char* name() const override { return suffixName; }
    char* typeNameInto(char* buffer, int size) const override;
    char* nameInto(char* buffer, int size) const override;
    virtual void worldHook() {}

    void takeComponentNames();

    // Value tables; an index outside the tables fails the stream / drops the flag, or answers
    // 0 with status 8.
    void resizeValueTables(int32_t n);
    void clearValueTables();
    int32_t valueTableCount() const { return int32_t(tables.size()); }
    ValueTable* valueTable(int32_t i);
    bool readValueTableText(int32_t i, std::istream& in, int32_t count, int32_t values,
                            int32_t zeroTail, int32_t flags, int32_t lineValues);
    bool readValueTableBinary(int32_t i, std::streambuf& channel, int32_t count, int32_t values,
                              int32_t zeroTail, int32_t flags);
    void writeValueTablesText(std::ostream& out) const;
    void writeValueTablesBinary(std::streambuf& channel) const;
    void remapValueColumns(int32_t i, const int32_t* src, const int32_t* dst, int32_t pairs,
                           const int32_t* selection, int32_t selectionLength);
    int32_t valueTableSize(int32_t i) const;
    float valueAt(int32_t i, int32_t entry, int32_t column, int32_t* status) const;
    int32_t valueId(int32_t i, int32_t entry, int32_t* status) const;
    const float* valueRow(int32_t i, int32_t entry, int32_t* width) const;

    char* baseName = nullptr;
    char* suffixName = nullptr;

private:
    std::vector<ValueTable> tables;
};

// The member at the end of a path of numbers: path[0] among the group's members (in member
// order; at the last step the accept test, when given, must hold), the rest inside that
// member's group; a failing sub-search goes on with the next member. None for no path.
Geometric* Find_Path(GeoGroup* group, const int32_t* path, int32_t length,
                     bool (*accept)(Geometric* object, void* data), void* data);
// Member walks that run the default information display on each object with the request's
// mode and context, and go on.
struct ShowInfoRequest {
    int mode;
    void* context;
};
bool Show_Info_Callback(Geometric* object, void* request);
bool Show_Info_Callback_2(Geometric* object, void* request);

// The root world read from the system file; none until it is read (set by the start-up).
extern FEViewWorld* systemWorld;

// Registers FEViewPart and FEViewWorld.
void Init_View_Part_Unit();
