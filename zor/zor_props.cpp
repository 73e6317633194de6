// Property blocks of the print selection: contour levels and print formats.
#include "zor/zor_props.h"

#include <cstring>
#include <new>
#include <utility>

#include "zor/zor_select.h"

namespace {

// The record is a function static, so it is built on first use and its address stays the same for
// the life of the process. The functions below recognise the shared default by that address, not
// by its contents, and so keep from deleting or overwriting it.
ContourPropsRecord& Contour_Default() {
    static ContourPropsRecord d;
    return d;
}

// Fields not set here keep the initialisers of the record type, such as the area 0, 0, 1, 1. The
// flag lets the assignments run once, so later calls just hand out the same two records.
PrintFormatRecord* Format_Defaults() {
    static PrintFormatRecord d[2];
    static bool built = false;
    if (!built) {
        built = true;
        // Class 1.
        d[0].reals[0] = 1.0f, d[0].reals[1] = 1.0f;
        // Class 2.
        d[1].reals[0] = 1.0f, d[1].reals[3] = 10.0f;
        // Bit 0x2 is set while second stays 0. A class 2 record that differs in its pair alone is
        // therefore written as "1 0xa 0x0 0x1070" (263 * 16 is 0x1070) and then the pair, with no
        // line of reals.
        d[1].flags = 0xA;
        d[1].third = 263 * 16;
    }
    return d;
}

PrintFormatRecord& Format_Default(int cls) { return Format_Defaults()[cls == 2 ? 1 : 0]; }

bool Read_Float(FILE* f, float* v) { return std::fscanf(f, " %f", v) == 1; }
// The %i conversion takes the base from the text, so the 0x words of the writers and a plain 0 or
// 1 read alike. On failure the target word keeps its value.
bool Read_Word(FILE* f, uint32_t* v) {
    int x;
    if (std::fscanf(f, " %i", &x) != 1) return false;
    *v = uint32_t(x);
    return true;
}

// Each axis is ordered by itself, so that area[0] <= area[2] and area[1] <= area[3]. An area 5, 0,
// 2, 1 becomes 2, 0, 5, 1.
void Order_Area(float* a) {
    if (a[0] > a[2]) std::swap(a[0], a[2]);
    if (a[1] > a[3]) std::swap(a[1], a[3]);
}

// The handler tables hold plain function pointers with no class argument. Each of these templates
// fixes the class at compile time and forwards to the function that takes it as a parameter.
template <int Cls>
void* Fmt_Default() { return PrintFormatDefault(Cls); }
template <int Cls>
void* Fmt_Free(void* r) { return FreePrintFormat(Cls, r); }
template <int Cls>
void* Fmt_Read(FILE* f, void* r) { return ReadPrintFormat(Cls, f, r); }
template <int Cls>
int Fmt_Write(FILE* f, const void* r) { return WritePrintFormat(Cls, f, r); }
template <int Cls>
void* Fmt_Copy(void* t, const void* s) { return CopyPrintFormat(Cls, t, s); }
template <int Cls>
void Fmt_Reset(void* t) { ResetPrintFormat(Cls, t); }

Property_Editor property_editor = nullptr;

// Unlike the other operations this one has no fallback on the shared default: without an editor it
// answers null, and otherwise it passes on what the editor returns.
template <int Cls>
void* Fmt_Check(void* record, void*) { return property_editor ? property_editor(Cls, record) : nullptr; }

const SelPropertyHandler contour_handler = {ContourPropsDefault, FreeContourProps,
                                            ReadContourProps,    WriteContourProps,
                                            CopyContourProps,    ResetContourProps,
                                            CheckContourProps,   nullptr};
const SelPropertyHandler format1_handler = {Fmt_Default<1>, Fmt_Free<1>, Fmt_Read<1>, Fmt_Write<1>,
                                            Fmt_Copy<1>,    Fmt_Reset<1>, Fmt_Check<1>, nullptr};
const SelPropertyHandler format2_handler = {Fmt_Default<2>, Fmt_Free<2>, Fmt_Read<2>, Fmt_Write<2>,
                                            Fmt_Copy<2>,    Fmt_Reset<2>, Fmt_Check<2>, nullptr};

} // namespace

// ---- Contour properties ----

void* ContourPropsDefault() { return &Contour_Default(); }

// Takes null and the shared default as well and deletes neither. The default comes back so that
// the owner can store it where the freed pointer was.
void* FreeContourProps(void* record) {
    if (record && record != &Contour_Default()) delete static_cast<ContourPropsRecord*>(record);
    return &Contour_Default();
}

// Besides null and the default's own address, a record with equal contents is written as "0" too.
// The byte comparison is valid because the size assertion in the header leaves no room for
// padding.
int WriteContourProps(FILE* f, const void* record) {
    const ContourPropsRecord& d = Contour_Default();
    const auto* r = static_cast<const ContourPropsRecord*>(record);
    if (!r || r == &d || std::memcmp(r, &d, sizeof d) == 0) return std::fputc('0', f) != EOF;
    bool ok = std::fprintf(f, "1 0x%x 0x%x", r->flags, r->word) > 0;
    // Bit 0x10 decides whether the 20 levels stand in the text. The reader tests the same bit, so
    // both sides must change together or the values after it are read from the wrong place.
    if (r->flags & 0x10)
        for (float level : r->levels) ok = ok && std::fprintf(f, "\n%.6g", double(level)) > 0;
    ok = ok && std::fprintf(f, "\n%.6g %.6g", double(r->first), double(r->second)) > 0;
    return ok;
}

void* ReadContourProps(FILE* f, void* target) {
    ContourPropsRecord* d = &Contour_Default();
    uint32_t head;
    if (!Read_Word(f, &head)) return nullptr;
    if (head == 0) {
        // With no record of its own to fill, the caller gets the shared default and owns nothing;
        // otherwise the default's values are copied into its record.
        if (!target || target == d) return d;
        *static_cast<ContourPropsRecord*>(target) = *d;
        return target;
    }
    // Everything is read into a local copy first, so a text that breaks off answers null and
    // leaves the target as it was. Values the text does not hold keep the default's.
    ContourPropsRecord r = *d;
    if (!Read_Word(f, &r.flags) || !Read_Word(f, &r.word)) return nullptr;
    if (r.flags & 0x10) {
        for (float& level : r.levels)
            if (!Read_Float(f, &level)) return nullptr;
    } else {
        // A text without levels marks the record with bit 0x20, and its levels stay those of the
        // default.
        r.flags |= 0x20;
    }
    if (!Read_Float(f, &r.first) || !Read_Float(f, &r.second)) return nullptr;
    // The shared default must not be overwritten, so in its place a new record is made, which the
    // caller then owns. Null here means that memory ran out.
    if (!target || target == d) {
        auto* made = new (std::nothrow) ContourPropsRecord(r);
        return made;
    }
    *static_cast<ContourPropsRecord*>(target) = r;
    return target;
}

// The result is the pointer the caller has to keep. It is the target where that is a private
// record, the shared default for a default source without one, and otherwise a new record.
void* CopyContourProps(void* target, const void* source) {
    ContourPropsRecord* d = &Contour_Default();
    if (source == d || !source) {
        if (target && target != d) *static_cast<ContourPropsRecord*>(target) = *d;
        return target ? target : d;
    }
    const auto& s = *static_cast<const ContourPropsRecord*>(source);
    if (!target || target == d) return new (std::nothrow) ContourPropsRecord(s);
    *static_cast<ContourPropsRecord*>(target) = s;
    return target;
}

void ResetContourProps(void* target) {
    if (target && target != &Contour_Default())
        *static_cast<ContourPropsRecord*>(target) = Contour_Default();
}

void* CheckContourProps(void* record, void*) {
    return property_editor ? property_editor(30, record) : nullptr;
}

void Set_Property_Editor(Property_Editor editor) { property_editor = editor; }

// ---- Print formats ----

void* PrintFormatDefault(int cls) { return &Format_Default(cls); }

void* FreePrintFormat(int cls, void* record) {
    PrintFormatRecord* d = &Format_Default(cls);
    if (record && record != d) delete static_cast<PrintFormatRecord*>(record);
    return d;
}

// The flags and second go first because they decide which of the following lines exist: the reals
// need bit 0x2 and a second other than 0, the area needs bit 0x4, and the pair needs second to be
// 0.
int WritePrintFormat(int cls, FILE* f, const void* record) {
    const PrintFormatRecord& d = Format_Default(cls);
    const auto* r = static_cast<const PrintFormatRecord*>(record);
    if (!r || r == &d || std::memcmp(r, &d, sizeof d) == 0) return std::fputc('0', f) != EOF;
    bool ok = std::fprintf(f, "1 0x%x 0x%x 0x%x", r->flags, r->second, r->third) > 0;
    if ((r->flags & 0x2) && r->second != 0)
        ok = ok && std::fprintf(f, "\n%.6g %.6g %.6g %.6g", double(r->reals[0]), double(r->reals[1]),
                                double(r->reals[2]), double(r->reals[3])) > 0;
    // The text groups the area by axis, as elements 0, 2, 1, 3, and the reader undoes this. An
    // area 2, 0, 5, 1 is written as "2 5 0 1".
    if (r->flags & 0x4)
        ok = ok && std::fprintf(f, "\n%.6g %.6g %.6g %.6g", double(r->area[0]), double(r->area[2]),
                                double(r->area[1]), double(r->area[3])) > 0;
    if (r->second == 0)
        ok = ok && std::fprintf(f, "\n%.6g %.6g", double(r->pair[0]), double(r->pair[1])) > 0;
    return ok;
}

void* ReadPrintFormat(int cls, FILE* f, void* target) {
    PrintFormatRecord* d = &Format_Default(cls);
    uint32_t head;
    if (!Read_Word(f, &head)) return nullptr;
    if (head == 0) {
        if (!target || target == d) return d;
        *static_cast<PrintFormatRecord*>(target) = *d;
        return target;
    }
    // Starting from the class default gives the parts that the flags leave out a defined value.
    // The target is assigned at the end, so a failed read does not touch it.
    PrintFormatRecord r = *d;
    if (!Read_Word(f, &r.flags) || !Read_Word(f, &r.second) || !Read_Word(f, &r.third))
        return nullptr;
    if ((r.flags & 0x2) && r.second != 0)
        for (float& v : r.reals)
            if (!Read_Float(f, &v)) return nullptr;
    if (r.flags & 0x4) {
        float s[4];
        for (float& v : s)
            if (!Read_Float(f, &v)) return nullptr;
        // Brings the axis order of the text back into corner order: "5 2 0 1" gives 5, 0, 2, 1,
        // which is then sorted to 2, 0, 5, 1.
        r.area[0] = s[0], r.area[1] = s[2], r.area[2] = s[1], r.area[3] = s[3];
        Order_Area(r.area);
    }
    if (r.second == 0)
        for (float& v : r.pair)
            if (!Read_Float(f, &v)) return nullptr;
    if (!target || target == d) return new (std::nothrow) PrintFormatRecord(r);
    *static_cast<PrintFormatRecord*>(target) = r;
    return target;
}

// The class must be the one the record belongs to, since it selects the default against which
// source and target are compared. A default source without a private target allocates nothing.
void* CopyPrintFormat(int cls, void* target, const void* source) {
    PrintFormatRecord* d = &Format_Default(cls);
    if (source == d || !source) {
        if (target && target != d) *static_cast<PrintFormatRecord*>(target) = *d;
        return target ? target : d;
    }
    const auto& s = *static_cast<const PrintFormatRecord*>(source);
    if (!target || target == d) return new (std::nothrow) PrintFormatRecord(s);
    *static_cast<PrintFormatRecord*>(target) = s;
    return target;
}

// Null and the shared default are left alone; a private record stays allocated and takes the
// default's values.
void ResetPrintFormat(int cls, void* target) {
    PrintFormatRecord* d = &Format_Default(cls);
    if (target && target != d) *static_cast<PrintFormatRecord*>(target) = *d;
}

void* CheckPrintFormat(void* record, void*) {
    return property_editor ? property_editor(1, record) : nullptr;
}

const SelPropertyHandler* Contour_Property_Handler() { return &contour_handler; }
const SelPropertyHandler* Print_Format_Handler(int cls) {
    return cls == 2 ? &format2_handler : &format1_handler;
}
