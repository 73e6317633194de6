// Result layers and layer lists. A layer stands for one result file (or one block of a
// multi-layer file): made, it reads and checks only the header and remembers where the data
// begin; shown, its values are read into the component's world, and kept in the value cache
// so that showing it again costs one seek and one binary read. Layer types hold the layers
// found on disk, sorted by number; layer lists hold types and sub-lists, know the folder, the
// header word and version range of their files and which layer is current.
// State: the caption buffer of Layer_Caption; error facility 6 ("TLXERR: ").
// Called by the frame at start-up and by the layer-change callback.
#pragma once

#include <cstdint>
#include <fstream>
#include <iosfwd>

#include "talmurix/viewmodel/tlx_viewpart.h"

class FEViewLayerType;
class FEViewLayerList;

// Built for every value read and handed to the world.
struct LayerReadContext {
    class FEViewLayer* layer;
    int32_t typeNumber;  // the owner type's number, -1 without one
};

class FEViewLayer : public FEViewPart {
    THING_CLASS_TYPE_TESTS(FEViewLayer, FEViewPart)

public:
    FEViewLayer();
    // From a file: the header is read at the start position and checked against the expected
    // word (none: any word); the layer has no owner.
    FEViewLayer(const char* path, const char* expectedWord, std::streampos start,
                std::streambuf* cache);
    // Under a type: the word and version are checked against the type's list; the owner is
    // the type in every outcome.
    FEViewLayer(FEViewLayerType* type, const char* path, std::streampos start,
                std::streambuf* cache);
    explicit FEViewLayer(std::istream& in);
    explicit FEViewLayer(std::streambuf& channel);
    FEViewLayer(const FEViewLayer& other);
    ~FEViewLayer() override;

    Thing* newInstance() const override;
    Thing* copy() const override;
    TextFactory textFactory() const override;
    BinaryFactory binaryFactory() const override;
    void readText(std::istream& in) override;
    void readBinary(std::streambuf& channel) override;

    bool loadable() const { return path && dataPosition != std::streampos(-1); }
    // Opens the file on the stream; mode 1 leaves it right after the header version, any
    // other mode at the data position. True when the stream is good.
    bool open(std::ifstream& in, int mode);
    bool loadFromFile(FEViewWorld* world);
    // From the cache when cached (24579 and the file on failure), else from the file.
    bool load(FEViewWorld* world);
    bool loadFromCache(FEViewWorld* world);
    // Appends the world's values to the cache once per channel.
    bool cacheValues(FEViewWorld* world);

    void reportOpenError(int severity) const;
    void reportReadError(int severity) const;
    void reportVersionError(int severity) const;

    char* path = nullptr;
    std::streampos dataPosition = std::streampos(-1);
    std::streambuf* cacheChannel = nullptr;
    std::streampos cachePosition = std::streampos(-1);
    uint32_t version = 0;

private:
    void readHeader(const char* expectedWord, FEViewLayerList* list, std::streampos start);
    LayerReadContext context();
};

void Report_Cache_Error(int severity);
// "?????" without a type; else the type's name and, for numbers from 1, a blank and the
// number; in a static buffer of 50 bytes.
// A viewer file that does not read whole goes aside as <name>.BAD (an older one replaced), so
// that the damaged file is kept for the user and never read again as a result.
void Keep_Damaged_File(const char* path);
const char* Layer_Caption(const FEViewLayer* layer);

class FEViewLayerPart : public FEViewPart {
    THING_CLASS_TYPE_TESTS(FEViewLayerPart, FEViewPart)

public:
    using FEViewPart::FEViewPart;
    Thing* newInstance() const override { return nullptr; }
    virtual FEViewLayer* firstLoadableLayer() const;
    virtual int32_t loadableLayerCount() const;
    virtual void setCacheChannel(std::streambuf* channel);
};

class FEViewLayerType : public FEViewLayerPart {
    THING_CLASS_TYPE_TESTS(FEViewLayerType, FEViewLayerPart)

public:
    FEViewLayerType();
    FEViewLayerType(FEViewLayerList* list, int32_t number, const char* name);
    // Finds its layers at once: the files matching the pattern (case-insensitive), single
    // layers or, with the multi flag, every block of each file; sorted by number (stable).
    FEViewLayerType(FEViewLayerList* list, int32_t number, const char* name, const char* pattern,
                    std::streambuf* cache, bool multi);
    explicit FEViewLayerType(std::istream& in);
    explicit FEViewLayerType(std::streambuf& channel);
    ~FEViewLayerType() override;

    Thing* newInstance() const override;
    Thing* copy() const override;
    TextFactory textFactory() const override;
    BinaryFactory binaryFactory() const override;
    void readText(std::istream& in) override;
    void readBinary(std::streambuf& channel) override;

    FEViewLayer* firstLoadableLayer() const override;
    int32_t loadableLayerCount() const override;
    void setCacheChannel(std::streambuf* channel) override;
    void sortByNumber();

    int32_t currentIndex = 0;
    char* filePattern = nullptr;
};

// Every block of a multi-layer file: a line that begins with the header word starts a layer;
// the scan ends at the first empty line.
void Scan_Layer_Blocks(FEViewLayerType* type, const char* path, std::streambuf* cache,
                       const char* headerWord);

using LayerChange = FEViewLayer* (*)(FEViewLayer* previous, FEViewLayer* next);

class FEViewLayerList : public FEViewLayerPart {
    THING_CLASS_TYPE_TESTS(FEViewLayerList, FEViewLayerPart)

public:
    FEViewLayerList();
    FEViewLayerList(int32_t number, const char* word, const char* name, const char* prefix,
                    const char* headerWord, int32_t maxVersion, int32_t minVersion,
                    std::streambuf* cache, LayerChange callback);
    explicit FEViewLayerList(std::istream& in);
    explicit FEViewLayerList(std::streambuf& channel);
    ~FEViewLayerList() override;

    Thing* newInstance() const override;
    Thing* copy() const override;
    TextFactory textFactory() const override;
    BinaryFactory binaryFactory() const override;
    void storeText(std::ostream& out) const override;
    void readText(std::istream& in) override;
    void storeBinary(std::streambuf& channel) const override;
    void readBinary(std::streambuf& channel) override;

    const char* typeName() const override { return word; }
    char* typeNameInto(char* buffer, int size) const override;

    FEViewLayerType* addLayerType(int32_t number, const char* name, const char* pattern,
                                  bool multi);
    FEViewLayerList* addSubList(int32_t number, const char* word, const char* name,
                                const char* prefix, LayerChange callback);
    // Reads the layer index files matching prefix + pattern; 0 without pattern or prefix.
    int scanFiles(const char* pattern);
    // Makes the layer current through the change callback, whose answer becomes current here
    // and in the lists above; answers the previous layer.
    FEViewLayer* setCurrentLayer(FEViewLayer* layer);
    void setCacheChannel(std::streambuf* channel) override;
    FEViewLayer* firstLoadableLayer() const override;
    int32_t loadableLayerCount() const override;

    int32_t currentIndex = 0;
    std::streambuf* cacheChannel = nullptr;
    char* prefix = nullptr;
    char* headerWord = nullptr;
    char* word = nullptr;
    int32_t maxVersion = 0, minVersion = 0;
    FEViewLayer* currentLayer = nullptr;
    LayerChange changeCallback = nullptr;

private:
    void readListText(std::istream& in);
};

// Reads the entries of a layer index file into the list (types, their files, sub-lists).
void Read_Layer_Index(std::istream& in, FEViewLayerList* list, const char* prefix,
                      std::streambuf* cache, const char* headerWord);
// The caption of a layer: the lists' words (flags 1: with " [name]"), ": ", the type name and
// the number; cut to the buffer. Answers the length.
int Format_Layer_Name(const FEViewLayer* layer, char* buffer, int size, int flags);
// The list part alone, starting with the object itself.
int Format_List_Path(const Geometric* object, char* buffer, int size, int flags);

// Error facility 6, the viewer's file errors 24576 .. 24580 (in place of any other facility 6).
void Register_Viewer_File_Errors();
// Registers the layer classes and error facility 6.
void Init_Layer_Unit();
