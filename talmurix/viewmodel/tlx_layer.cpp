// Result layers, layer types and layer lists, captions and the viewer's file errors.
#include "talmurix/viewmodel/tlx_layer.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iomanip>
#include <istream>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

#include "talmurix/objects/tlx_binary.h"
#include "talmurix/objects/tlx_error.h"
#include "talmurix/objects/tlx_objtext.h"
#include "talmurix/objects/tlx_textstream.h"
#include "vemowin/core.h"

namespace {

const ErrorMessage file_messages[] = {
    {3, "Fehler bei der Dateieroeffnung (%s)."},
    {1, "Unzulaessige Version der Eingabedateien (%s %.2f)."},
    {1, "Fehler beim Lesen der Eingabedatei (%s)."},
    {1, "Fehler beim Lesen/Schreiben der temporaren Datei."},
    {3, "Es sind keine Ergebnisse vorhanden."},
};
ErrorFacility file_facility = {6, "TLXERR: ", file_messages, 5, nullptr};

enum : unsigned {
    Err_Open = 0x6000,
    Err_Version = 0x6001,
    Err_Read = 0x6002,
    Err_Cache = 0x6003,
};

bool Is_Type(const Geometric* g) {
    return g && g->isKindOf(&FEViewLayerType::descriptor);
}
bool Is_List(const Geometric* g) {
    return g && g->isKindOf(&FEViewLayerList::descriptor);
}
FEViewLayerType* As_Type(Geometric* g) {
    return Is_Type(g) ? static_cast<FEViewLayerType*>(g->castTo(&FEViewLayerType::descriptor))
                      : nullptr;
}
FEViewLayerList* As_List(Geometric* g) {
    return Is_List(g) ? static_cast<FEViewLayerList*>(g->castTo(&FEViewLayerList::descriptor))
                      : nullptr;
}
FEViewLayer* As_Layer(Geometric* g) {
    return g && g->isKindOf(&FEViewLayer::descriptor)
               ? static_cast<FEViewLayer*>(g->castTo(&FEViewLayer::descriptor))
               : nullptr;
}

int32_t Index_Of(const GeoGroup* group, const Geometric* member) {
    for (int32_t i = 0; i < group->size(); ++i)
        if (group->memberAt(i) == member) return i;
    return -1;
}

double Max_Version_Of(const FEViewLayer* layer) {
    auto* self = const_cast<FEViewLayer*>(layer);
    FEViewLayerType* type = As_Type(self->owner());
    FEViewLayerList* list = type ? As_List(type->owner()) : nullptr;
    return list ? list->maxVersion / 100.0 : 0.0;
}

std::string Absolute(const std::string& path) {
    std::error_code ec;
    std::filesystem::path p = std::filesystem::absolute(path, ec);
    return ec ? std::string() : p.string();
}

} // namespace

ClassDesc FEViewLayer::descriptor = {nullptr, nullptr, "FEViewLayer", 561};
ClassDesc FEViewLayerPart::descriptor = {nullptr, nullptr, "FEViewLayerPart", 568};
ClassDesc FEViewLayerType::descriptor = {nullptr, nullptr, "FEViewLayerType", 562};
ClassDesc FEViewLayerList::descriptor = {nullptr, nullptr, "FEViewLayerList", 563};

void Report_Cache_Error(int severity) { Raise_Error(Err_Cache, severity); }

// ---- layers ----

FEViewLayer::FEViewLayer() = default;

FEViewLayer::FEViewLayer(const char* p, const char* expectedWord, std::streampos start,
                         std::streambuf* cache)
    : cacheChannel(cache) {
    path = Dup_String_Or_Null(p);
    readHeader(expectedWord, nullptr, start);
}

FEViewLayer::FEViewLayer(FEViewLayerType* type, const char* p, std::streampos start,
                         std::streambuf* cache)
    : cacheChannel(cache) {
    path = Dup_String_Or_Null(p);
    setOwner(type);
    FEViewLayerList* list = type ? As_List(type->owner()) : nullptr;
    readHeader(nullptr, list, start);
    setOwner(type);
}

// A layer read from a stream has no path and no cache; its positions are 0.
FEViewLayer::FEViewLayer(std::istream& in) : FEViewPart(in), dataPosition(0), cachePosition(0) {}
FEViewLayer::FEViewLayer(std::streambuf& channel)
    : FEViewPart(channel), dataPosition(0), cachePosition(0) {}

FEViewLayer::FEViewLayer(const FEViewLayer& o)
    : FEViewPart(o), dataPosition(o.dataPosition), cacheChannel(o.cacheChannel),
      cachePosition(o.cachePosition), version(o.version) {
    path = Dup_String_Or_Null(o.path);
}

FEViewLayer::~FEViewLayer() { Free_String(path); }

void FEViewLayer::readHeader(const char* expectedWord, FEViewLayerList* list,
                             std::streampos start) {
    if (!path || !Viewer_File_Exists(path)) return;
    std::ifstream in(plat::Find_Existing(path), std::ios::binary);
    if (!in.is_open()) return;
    if (start > std::streampos(0)) in.seekg(start);
    char word[100] = {};
    uint32_t v = 0;
    in >> std::setw(100) >> word >> v;
    if (in.fail()) {
        in.close();
        Keep_Damaged_File(path);
        reportReadError(1);
        return;
    }
    version = v;
    bool accepted = true;
    if (list)
        accepted = list->headerWord && std::strcmp(word, list->headerWord) == 0 &&
                   int64_t(list->minVersion) <= int64_t(v) && int64_t(v) <= int64_t(list->maxVersion);
    else if (expectedWord)
        accepted = std::strcmp(word, expectedWord) == 0;
    if (!accepted) {
        reportVersionError(1);
        return;
    }
    Read_Number_Record(in, *this);
    char title[100];
    Free_String(FEViewPartDesc::name);
    FEViewPartDesc::name =
        Read_Tagged_String(in, title, sizeof title) ? Dup_String_Or_Null(title) : nullptr;
    if (in.fail()) {
        in.close();
        Keep_Damaged_File(path);
        reportReadError(1);
        return;
    }
    dataPosition = in.tellg();
}

namespace {

Thing* New_Layer_Text(std::istream& in) { return new FEViewLayer(in); }
Thing* New_Layer_Binary(std::streambuf& channel) { return new FEViewLayer(channel); }

} // namespace

Thing* FEViewLayer::newInstance() const { return new FEViewLayer(); }
Thing* FEViewLayer::copy() const { return new FEViewLayer(*this); }
TextFactory FEViewLayer::textFactory() const { return New_Layer_Text; }
BinaryFactory FEViewLayer::binaryFactory() const { return New_Layer_Binary; }
void FEViewLayer::readText(std::istream& in) { Reread_In_Place(this, in); }
void FEViewLayer::readBinary(std::streambuf& channel) { Reread_In_Place(this, channel); }

void FEViewLayer::reportOpenError(int severity) const {
    Raise_Error(Err_Open, severity, Layer_Caption(this));
}
void FEViewLayer::reportReadError(int severity) const {
    Raise_Error(Err_Read, severity, Layer_Caption(this));
}
void FEViewLayer::reportVersionError(int severity) const {
    Raise_Error(Err_Version, severity, Layer_Caption(this), Max_Version_Of(this));
}

LayerReadContext FEViewLayer::context() {
    FEViewLayerType* type = As_Type(owner());
    return {this, type ? type->getNumber() : -1};
}

bool FEViewLayer::open(std::ifstream& in, int mode) {
    if (!loadable() || !Viewer_File_Exists(path)) return false;
    in.close();
    in.clear();
    in.open(plat::Find_Existing(path), std::ios::in | std::ios::binary);
    if (!in.is_open()) {
        in.setstate(std::ios::failbit);
        return false;
    }
    if (mode == 1) {
        char word[100];
        uint32_t v = 0;
        in >> std::setw(100) >> word >> v;
    } else {
        in.seekg(dataPosition);
    }
    return in.good();
}

bool FEViewLayer::loadFromFile(FEViewWorld* world) {
    if (!loadable()) return false;
    std::ifstream in;
    if (!Viewer_File_Exists(path) ||
        (in.open(plat::Find_Existing(path), std::ios::in | std::ios::binary), !in.is_open())) {
        reportOpenError(3);
        return false;
    }
    LayerReadContext ctx = context();
    if (in.seekg(dataPosition) && world) world->readValues(in, &ctx);
    if (!in.good()) {
        // A cut or damaged file: its name is kept for a file that reads whole; the layer is no
        // longer offered.
        in.close();
        Keep_Damaged_File(path);
        dataPosition = std::streampos(-1);
        reportReadError(1);
        return false;
    }
    return true;
}

void Keep_Damaged_File(const char* path) {
    if (!path || !*path) return;
    const std::string existing = plat::Find_Existing(path);
    if (existing.empty()) return;
    const std::string bad = existing + ".BAD";
    plat::Remove_File(bad);
    plat::Rename_File(existing, bad);
}

bool FEViewLayer::loadFromCache(FEViewWorld* world) {
    if (!cacheChannel || cachePosition == std::streampos(-1)) return false;
    LayerReadContext ctx = context();
    bool ok = Binary_Ok && cacheChannel->pubseekpos(cachePosition, std::ios::in) != std::streampos(-1);
    if (ok && world) world->readValuesBinary(*cacheChannel, &ctx);
    if (ok && Binary_Ok) return true;
    Report_Cache_Error(1);
    return false;
}

bool FEViewLayer::load(FEViewWorld* world) {
    if (cacheChannel && cachePosition != std::streampos(-1) && loadFromCache(world)) return true;
    return loadFromFile(world);
}

bool FEViewLayer::cacheValues(FEViewWorld* world) {
    if (!cacheChannel || cachePosition != std::streampos(-1)) return false;
    std::streampos at = Binary_Ok ? cacheChannel->pubseekoff(0, std::ios::end, std::ios::out)
                                  : std::streampos(-1);
    if (at != std::streampos(-1)) {
        if (world) world->writeValuesBinary(*cacheChannel);
        if (Binary_Ok && cacheChannel->pubsync() == 0) {
            cachePosition = at;
            return true;
        }
        Binary_Ok = false;
    }
    Report_Cache_Error(1);
    return false;
}

const char* Layer_Caption(const FEViewLayer* layer) {
    static char buffer[50];
    auto* self = const_cast<FEViewLayer*>(layer);
    FEViewLayerType* type = self ? As_Type(self->owner()) : nullptr;
    if (!type) {
        std::strcpy(buffer, "?????");
        return buffer;
    }
    const char* typeName = type->FEViewPartDesc::name ? type->FEViewPartDesc::name : "";
    std::snprintf(buffer, sizeof buffer, "%s", typeName);
    size_t used = std::strlen(buffer);
    if (layer->getNumber() >= 1 && used < sizeof buffer - 1)
        std::snprintf(buffer + used, sizeof buffer - used, " %d", layer->getNumber());
    return buffer;
}

// ---- layer parts and types ----

FEViewLayer* FEViewLayerPart::firstLoadableLayer() const { return nullptr; }
int32_t FEViewLayerPart::loadableLayerCount() const { return 0; }
void FEViewLayerPart::setCacheChannel(std::streambuf*) {}

FEViewLayerType::FEViewLayerType() = default;

FEViewLayerType::FEViewLayerType(FEViewLayerList* list, int32_t n, const char* text)
    : FEViewLayerPart(n, text) {
    setOwner(list);
}

FEViewLayerType::FEViewLayerType(FEViewLayerList* list, int32_t n, const char* text,
                                 const char* pattern, std::streambuf* cache, bool multi)
    : FEViewLayerType(list, n, text) {
    filePattern = Dup_String_Or_Null(pattern);
    if (!pattern) return;
    const char* headerWord = list ? list->headerWord : nullptr;
    for (const std::string& found : plat::Find_Files(pattern)) {
        std::string full = Absolute(found);
        if (full.empty() || full.size() >= 200) continue;
        if (multi) {
            Scan_Layer_Blocks(this, full.c_str(), cache, headerWord);
            continue;
        }
        auto* layer = new FEViewLayer(this, full.c_str(), 0, cache);
        if (!layer->loadable() || !addMember(layer)) delete layer;
    }
    sortByNumber();
}

FEViewLayerType::FEViewLayerType(std::istream& in) : FEViewLayerPart(in) {}
FEViewLayerType::FEViewLayerType(std::streambuf& channel) : FEViewLayerPart(channel) {}
FEViewLayerType::~FEViewLayerType() { Free_String(filePattern); }

namespace {

Thing* New_Type_Text(std::istream& in) { return new FEViewLayerType(in); }
Thing* New_Type_Binary(std::streambuf& channel) { return new FEViewLayerType(channel); }

} // namespace

Thing* FEViewLayerType::newInstance() const { return new FEViewLayerType(); }
Thing* FEViewLayerType::copy() const {
    auto* t = new FEViewLayerType(*this);
    t->filePattern = Dup_String_Or_Null(filePattern);
    return t;
}
TextFactory FEViewLayerType::textFactory() const { return New_Type_Text; }
BinaryFactory FEViewLayerType::binaryFactory() const { return New_Type_Binary; }
void FEViewLayerType::readText(std::istream& in) { Reread_In_Place(this, in); }
void FEViewLayerType::readBinary(std::streambuf& channel) { Reread_In_Place(this, channel); }

void FEViewLayerType::sortByNumber() {
    std::vector<Geometric*> all;
    for (int32_t i = 0; i < size(); ++i) all.push_back(memberAt(i));
    std::stable_sort(all.begin(), all.end(), [](const Geometric* a, const Geometric* b) {
        return a->getNumber() < b->getNumber();
    });
    clear();
    for (Geometric* g : all) addMember(g);
}

FEViewLayer* FEViewLayerType::firstLoadableLayer() const {
    for (int32_t i = 0; i < size(); ++i) {
        FEViewLayer* l = As_Layer(memberAt(i));
        if (l && l->loadable() && l->getNumber() >= 0) return l;
    }
    return nullptr;
}

int32_t FEViewLayerType::loadableLayerCount() const {
    int32_t n = 0;
    for (int32_t i = 0; i < size(); ++i) {
        FEViewLayer* l = As_Layer(memberAt(i));
        n += l && l->loadable() && l->getNumber() >= 0;
    }
    return n;
}

void FEViewLayerType::setCacheChannel(std::streambuf* channel) {
    for (int32_t i = 0; i < size(); ++i)
        if (FEViewLayer* l = As_Layer(memberAt(i))) {
            l->cacheChannel = channel;
            l->cachePosition = std::streampos(-1);
        }
}

void Scan_Layer_Blocks(FEViewLayerType* type, const char* path, std::streambuf* cache,
                       const char* headerWord) {
    if (!type || !path || !Viewer_File_Exists(path)) return;
    const size_t wordLength = headerWord ? std::strlen(headerWord) : 0;
    std::ifstream in(plat::Find_Existing(path), std::ios::binary);
    bool lineStart = true;
    while (in.good()) {
        std::streampos at = in.tellg();
        char line[100];
        in.get(line, sizeof line);
        std::streamsize got = in.gcount();
        if (got == 0) break;  // an empty line or the end
        bool complete = in.peek() == '\n';
        if (complete) in.get();
        in.clear(in.rdstate() & ~std::ios::failbit);
        if (lineStart && got > 0 && line[got - 1] == '\r') line[--got] = 0;
        if (lineStart && std::strncmp(line, headerWord ? headerWord : "", wordLength) == 0) {
            auto* layer = new FEViewLayer(type, path, at, cache);
            if (!layer->loadable() || !type->addMember(layer)) {
                delete layer;
                return;
            }
        }
        // A line longer than the piece is continued, not a new line start.
        lineStart = complete;
    }
}

// ---- layer lists ----

FEViewLayerList::FEViewLayerList() = default;

FEViewLayerList::FEViewLayerList(int32_t n, const char* w, const char* text, const char* p,
                                 const char* header, int32_t maxV, int32_t minV,
                                 std::streambuf* cache, LayerChange callback)
    : FEViewLayerPart(n, text), cacheChannel(cache), maxVersion(maxV), minVersion(minV),
      changeCallback(callback) {
    prefix = Dup_String_Or_Null(p);
    headerWord = Dup_String_Or_Null(header);
    word = Dup_String_Or_Null(w);
    if (changeCallback) changeCallback(nullptr, nullptr);
}

FEViewLayerList::FEViewLayerList(std::istream& in) { readListText(in); }
FEViewLayerList::FEViewLayerList(std::streambuf&) {}

FEViewLayerList::~FEViewLayerList() {
    if (changeCallback) changeCallback(currentLayer, nullptr);
    Free_String(prefix);
    Free_String(headerWord);
    Free_String(word);
}

namespace {

Thing* New_List_Text(std::istream& in) { return new FEViewLayerList(in); }
Thing* New_List_Binary(std::streambuf& channel) { return new FEViewLayerList(channel); }

} // namespace

Thing* FEViewLayerList::newInstance() const { return new FEViewLayerList(); }
Thing* FEViewLayerList::copy() const {
    auto* l = new FEViewLayerList(*this);
    l->prefix = Dup_String_Or_Null(prefix);
    l->headerWord = Dup_String_Or_Null(headerWord);
    l->word = Dup_String_Or_Null(word);
    l->changeCallback = nullptr;
    l->currentLayer = nullptr;
    return l;
}
TextFactory FEViewLayerList::textFactory() const { return New_List_Text; }
BinaryFactory FEViewLayerList::binaryFactory() const { return New_List_Binary; }

// Text: «number» «name» «prefix» «header word» max min and the type rows.
void FEViewLayerList::readListText(std::istream& in) {
    Read_Part_Desc_Text(in, *this);
    char text[200];
    prefix = Read_Tagged_String(in, text, 200) ? Dup_String_Or_Null(text) : nullptr;
    headerWord = Read_Tagged_String(in, text, 200) ? Dup_String_Or_Null(text) : nullptr;
    int32_t types = 0;
    in >> maxVersion >> minVersion >> types;
    for (int32_t i = 0; i < types && in.good(); ++i) {
        int32_t n = 0;
        char name[100], pattern[200];
        in >> n;
        if (!Read_Tagged_String(in, name, 100) || !Read_Tagged_String(in, pattern, 200)) {
            in.setstate(std::ios::failbit);
            break;
        }
        if (prefix) addLayerType(n, name, pattern, false);
    }
}

void FEViewLayerList::storeText(std::ostream& out) const {
    Write_Part_Desc_Text(out, *this);
    Write_Class_Tag(out, prefix);
    Write_Class_Tag(out, headerWord);
    out << ' ' << maxVersion << ' ' << minVersion << ' ' << 0 << '\n';
}

void FEViewLayerList::readText(std::istream& in) { Reread_In_Place(this, in); }
// A list has no binary form: nothing is written and a read gives an empty list.
void FEViewLayerList::storeBinary(std::streambuf&) const {}
void FEViewLayerList::readBinary(std::streambuf& channel) { Reread_In_Place(this, channel); }

char* FEViewLayerList::typeNameInto(char* buffer, int size) const {
    if (!buffer || size <= 0) return nullptr;
    std::snprintf(buffer, size_t(size), "%s", word ? word : "");
    return buffer;
}

FEViewLayerType* FEViewLayerList::addLayerType(int32_t n, const char* text, const char* pattern,
                                               bool multi) {
    if (!pattern || !prefix) return nullptr;
    std::string full = std::string(prefix) + pattern;
    auto* type = new FEViewLayerType(this, n, text, full.c_str(), cacheChannel, multi);
    if (!addMember(type)) {
        delete type;
        return nullptr;
    }
    return type;
}

FEViewLayerList* FEViewLayerList::addSubList(int32_t n, const char* w, const char* text,
                                             const char* p, LayerChange callback) {
    auto* sub = new FEViewLayerList(n, w, text, p ? p : prefix, headerWord, maxVersion,
                                    minVersion, cacheChannel,
                                    callback ? callback : changeCallback);
    if (!addMember(sub)) {
        sub->changeCallback = nullptr;
        delete sub;
        return nullptr;
    }
    sub->setOwner(this);
    return sub;
}

namespace {

bool Read_Entries(std::istream& in, FEViewLayerList* list, const char* prefix,
                  std::streambuf* cache, const char* headerWord) {
    for (;;) {
        int32_t kind = 0, n = 0;
        char name[200], text[200];
        if (!(in >> kind) || kind < 0) return true;
        if (!(in >> n) || !Read_Tagged_String(in, name, 200)) return false;
        if (kind > 0) {
            auto* type = new FEViewLayerType(list, n, name);
            if (!list->addMember(type)) {
                delete type;
                return false;
            }
            for (;;) {
                int32_t flag = 0;
                if (!(in >> flag)) return false;
                if (flag < 0) break;
                if (!Read_Tagged_String(in, text, 200)) {
                    if (in.fail()) return false;
                    continue;
                }
                std::string joined = std::string(prefix ? prefix : "") + text;
                if (joined.size() >= 200) continue;
                std::string found = plat::Find_Existing(joined);
                std::string full = Absolute(found.empty() ? plat::Map_Path(joined) : found);
                if (full.empty() || full.size() >= 200) continue;
                if (flag > 0) {
                    Scan_Layer_Blocks(type, full.c_str(), cache, headerWord);
                } else {
                    auto* layer = new FEViewLayer(type, full.c_str(), 0, cache);
                    if (!layer->loadable() || !type->addMember(layer)) delete layer;
                }
            }
        } else {
            if (!Read_Tagged_String(in, text, 200)) return false;
            FEViewLayerList* sub = list->addSubList(n, name, text, nullptr, nullptr);
            if (!sub) return false;
            if (!Read_Entries(in, sub, prefix, cache, headerWord)) return false;
        }
    }
}

} // namespace

void Read_Layer_Index(std::istream& in, FEViewLayerList* list, const char* prefix,
                      std::streambuf* cache, const char* headerWord) {
    if (list) Read_Entries(in, list, prefix, cache, headerWord);
}

int FEViewLayerList::scanFiles(const char* pattern) {
    if (!pattern || !prefix) return 0;
    std::string full = std::string(prefix) + pattern;
    if (full.size() > 260) return 1;
    for (const std::string& found : plat::Find_Files(full)) {
        if (found.size() > 260 || !Viewer_File_Exists(found.c_str())) continue;
        std::ifstream in(found, std::ios::binary);
        char w[100];
        uint32_t v = 0;
        in >> std::setw(100) >> w >> v;
        if (in.good()) Read_Layer_Index(in, this, prefix, cacheChannel, headerWord);
    }
    return 1;
}

FEViewLayer* FEViewLayerList::setCurrentLayer(FEViewLayer* next) {
    FEViewLayer* prev = currentLayer;
    if (next == prev) return prev;
    // The callback decides what becomes current (it may refuse by answering the previous
    // layer), so the lists above learn the layer only from its answer.
    FEViewLayer* answer = changeCallback ? changeCallback(prev, next) : next;
    FEViewLayer* chained = prev ? prev : next;
    FEViewLayerType* type = chained ? As_Type(chained->owner()) : nullptr;
    if (type) {
        int32_t at = Index_Of(type, chained);
        if (at >= 0) type->currentIndex = at;
        Geometric* child = type;
        for (FEViewLayerList* up = As_List(type->owner()); up; up = As_List(up->owner())) {
            int32_t k = Index_Of(up, child);
            if (k >= 0) up->currentIndex = k;
            up->currentLayer = answer;
            child = up;
        }
    }
    currentLayer = answer;
    return prev;
}

void FEViewLayerList::setCacheChannel(std::streambuf* channel) {
    for (int32_t i = 0; i < size(); ++i) {
        Geometric* m = memberAt(i);
        if (FEViewLayerType* t = As_Type(m))
            t->setCacheChannel(channel);
        else if (FEViewLayerList* l = As_List(m))
            l->setCacheChannel(channel);
    }
}

FEViewLayer* FEViewLayerList::firstLoadableLayer() const {
    for (int32_t i = 0; i < size(); ++i) {
        Geometric* m = memberAt(i);
        FEViewLayerPart* p = m && m->isKindOf(&FEViewLayerPart::descriptor)
                                 ? static_cast<FEViewLayerPart*>(m->castTo(&FEViewLayerPart::descriptor))
                                 : nullptr;
        if (FEViewLayer* l = p ? p->firstLoadableLayer() : nullptr) return l;
    }
    return nullptr;
}

int32_t FEViewLayerList::loadableLayerCount() const {
    int32_t n = 0;
    for (int32_t i = 0; i < size(); ++i) {
        Geometric* m = memberAt(i);
        if (m && m->isKindOf(&FEViewLayerPart::descriptor))
            n += static_cast<FEViewLayerPart*>(m->castTo(&FEViewLayerPart::descriptor))
                     ->loadableLayerCount();
    }
    return n;
}

// ---- captions ----

namespace {

// The words of the lists from the object upward, outermost first.
std::string List_Path(Geometric* from, int flags) {
    std::string text;
    for (Geometric* g = from; g; g = g->owner()) {
        FEViewLayerList* list = As_List(g);
        if (!list || !list->word || !*list->word) continue;
        std::string part = list->word;
        const char* name = list->FEViewPartDesc::name;
        if ((flags & 1) && name && *name) part += std::string(" [") + name + "]";
        text = text.empty() ? part : part + ": " + text;
    }
    return text;
}

int Cut_Into(const std::string& text, char* buffer, int size) {
    std::snprintf(buffer, size_t(size), "%s", text.c_str());
    return int(std::strlen(buffer));
}

} // namespace

int Format_Layer_Name(const FEViewLayer* layer, char* buffer, int size, int flags) {
    if (!buffer || size <= 0) return 0;
    buffer[0] = 0;
    if (!layer) return 0;
    auto* self = const_cast<FEViewLayer*>(layer);
    std::string text = List_Path(self->owner(), flags);
    if (layer->getNumber() > 0) {
        FEViewLayerType* type = As_Type(self->owner());
        if (type && type->FEViewPartDesc::name)
            text += (text.empty() ? "" : ": ") + std::string(type->FEViewPartDesc::name) + " " +
                    std::to_string(layer->getNumber());
        else
            text += "Ergebnissatz " + std::to_string(layer->getNumber());
    }
    return Cut_Into(text, buffer, size);
}

int Format_List_Path(const Geometric* object, char* buffer, int size, int flags) {
    if (!buffer || size <= 0) return 0;
    buffer[0] = 0;
    if (!object) return 0;
    return Cut_Into(List_Path(const_cast<Geometric*>(object), flags), buffer, size);
}

void Register_Viewer_File_Errors() {
    while (Unregister_Error_Facility(6)) {
    }
    Register_Error_Facility(&file_facility);
}

void Init_Layer_Unit() {
    static bool done = false;
    if (done) return;
    done = true;
    Register_Viewer_File_Errors();
    Register_Class(&FEViewLayer::descriptor, new FEViewLayer());
    Register_Class(&FEViewLayerPart::descriptor, nullptr);
    Register_Class(&FEViewLayerType::descriptor, new FEViewLayerType());
    Register_Class(&FEViewLayerList::descriptor, new FEViewLayerList());
}
