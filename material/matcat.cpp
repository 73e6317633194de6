// Unified concrete and steel numbering and the catalogue mappings.
#include "matcat.h"

#include "vemowin/core.h"

namespace {

// Translates between the positions of the catalogue lists and one common numbering of concretes
// and steels, and gives the print names of that numbering. Get_Unified_* goes from list to common
// index and Get_Listed_* goes back, each with one branch per catalogue, so a change to one
// direction usually needs the matching change in the other. Steel lists also depend on the
// application of the current object, which is asked anew on each call. The order of the name
// tables is the numbering itself: an entry put in the middle would shift the indices after it.
const char* const concrete_names[] = {
    " B15",     " B25",     " B35",     " B45",      " B55",      " C12/15",  " C16/20",
    " C20/25",  " C25/30",  " C30/37",  " C35/45",   " C40/50",   " C45/55",  " C50/60",
    " C55/67",  " C60/75",  " C70/85",  " C80/95",   " C90/105",  " C100/115",
    " \x99-B15", " \x99-B20", " \x99-B25", " \x99-B30", " \x99-C30/37", " \x99-B40",  // Ö-…
    " \x99-C35/45", " \x99-B50", " \x99-C45/55", " \x99-B60"};
const char* const lightweight_names[] = {
    " LC12/13", " LC16/18", " LC20/22", " LC25/28", " LC30/33", " LC35/38", " LC40/44",
    " LC45/50", " LC50/55", " LC55/60", " LC60/66", " LC70/77", " LC80/88"};
const char* const steel_names[] = {
    " BSt 220/340", " BSt 420", " BSt 500", " B500A    ", " B500B    ", " ComBAR GFK",
    " Gittertr\x84ger",  // Gitterträger
    " B550A    ", " B550B    ", " B600A    ", " B600B    ", " \x99-BSt 550", " \x99-BSt 600"};

// A table of (from, to) pairs; positions not named stay as they are.
struct Pair {
    // from is the value looked up and to is the value returned for it.
    int32_t from, to;
};
template <size_t N>
int32_t Map_Pairs(const Pair (&pairs)[N], int32_t value) {
    // The first match ends the search and its result is not looked up again. With {2, 3}, {4, 13}
    // the value 2 gives 3, 4 gives 13 and 5 comes back as 5.
    for (const Pair& p : pairs)
        if (p.from == value) return p.to;
    return value;
}

} // namespace

const char* Unified_Concrete_Print_Name(int32_t index, int32_t lightweight) {
    // The lightweight names begin at index 5, so that a lightweight class shares its index with a
    // normal one and only the flag tells them apart: index 8 is " LC25/28" with the flag and "
    // C25/30" without it.
    if (lightweight) return index >= 5 && index <= 17 ? lightweight_names[index - 5] : nullptr;
    return index >= 0 && index <= 29 ? concrete_names[index] : nullptr;
}

const char* Unified_Steel_Print_Name(int32_t index) {
    return index >= 0 && index <= 12 ? steel_names[index] : nullptr;
}

// Returns exactly 1 or 0; both steel mappings compare the result with 1.
int32_t Is_Extended_Steel_Application(void) {
    const int a = CurOb_Application_Number();
    return a == 32 || a == 50 || a == 56 || a == 58 ? 1 : 0;
}

int32_t Get_Unified_Concrete_Class(int32_t p, int32_t catalogue, int32_t* lightweight) {
    if (lightweight) *lightweight = 0;
    // Marks the result as lightweight and passes the index through, so that flag and index are set
    // in one return expression.
    auto light = [&](int32_t index) {
        if (lightweight) *lightweight = 1;
        return index;
    };
    // The cast turns a negative catalogue into a large number, so one comparison sends both sides
    // of 0 to 10 back unchanged.
    if (uint32_t(catalogue) > 10) return p;
    switch (catalogue) {
    // This catalogue knows the classes 0 to 4 only; any other position falls back to class 1.
    case 0: return p >= 0 && p <= 4 ? p : 1;
    case 1:
    case 2:
        // Position 10 becomes index 9, " C30/37". Position 25 becomes index 8 with the lightweight
        // flag, " LC25/28". The positions 5, 21 and 33 lie between the blocks and pass through
        // unchanged.
        if (p >= 6 && p <= 20) return p - 1;
        if (p >= 22 && p <= 32) return light(p - 17);
        return p >= 34 ? Concrete_Free : p;
    case 3:
        if (p >= 0 && p <= 14) return p + 5;
        // The block 16 to 25 leads to the Austrian classes 20 to 29.
        if (p >= 16 && p <= 25) return p + 4;
        return p >= 27 ? Concrete_Free : p;
    case 4:
        if (p >= 6 && p <= 20) return p - 1;
        return p >= 22 ? Concrete_Free : p;
    case 5: return p >= 0 && p <= 14 ? p + 5 : -1;
    case 6:
        if (p >= 0 && p <= 14) return p + 5;
        return p == 16 ? Concrete_Free : p;
    case 7:
        if (p >= 0 && p <= 4) return p;
        if (p >= 6 && p <= 20) return p - 1;
        if (p >= 22 && p <= 32) return light(p - 17);
        // A position outside the three blocks has no class here and gives -1, where the
        // neighbouring catalogues would hand it back.
        return -1;
    case 8:
    case 9: return p;
    default:  // 10
        if (p >= 6 && p <= 20) return p - 1;
        if (p >= 22 && p <= 32) return light(p - 17);
        // Only this catalogue holds normal, lightweight and Austrian classes together; position 36
        // becomes 22, and Get_Listed_Concrete_Class adds the 14 again.
        if (p >= 34 && p <= 43) return p - 14;
        return p >= 45 ? Concrete_Free : p;
    }
}

int32_t Get_Unified_Steel_Grade(int32_t p, int32_t catalogue) {
    // Asked once up front, because the same position can stand for different steels: in catalogue
    // 1 position 4 is grade 7 in the extended list and the free steel 13 in the short one.
    const bool extended = Is_Extended_Steel_Application() == 1;
    switch (catalogue) {
    case 0: return uint32_t(p) <= 2 ? p : 2;
    case 1:
        if (extended) {
            static const Pair m[] = {{2, 3}, {4, 7}, {5, 9}, {7, 13}, {9, 6}};
            return Map_Pairs(m, p);
        } else {
            static const Pair m[] = {{2, 3}, {4, 13}};
            return Map_Pairs(m, p);
        }
    case 2:
        if (extended) {
            static const Pair m[] = {{4, 3}, {5, 4}, {12, 13}, {14, 6}};
            return Map_Pairs(m, p);
        } else {
            static const Pair m[] = {{4, 3}, {5, 4}, {7, 13}, {9, 6}};
            return Map_Pairs(m, p);
        }
    case 3: {
        static const Pair m[] = {{0, 3}, {2, 11}, {3, 12}, {5, 13}};
        return Map_Pairs(m, p);
    }
    case 4: {
        static const Pair m[] = {{2, 3}, {4, 13}};
        return Map_Pairs(m, p);
    }
    case 5: return p == 0 ? 4 : -1;
    case 6: return p == 0 ? 4 : p == 2 ? 13 : p;
    case 7: return p == 0 || p == 1 ? p : p == 2 ? 3 : -1;
    case 10:
        if (extended) {
            static const Pair m[] = {{4, 3},  {5, 4},  {7, 11},  {8, 12}, {10, 7},
                                     {11, 8}, {12, 9}, {13, 10}, {15, 13}, {17, 6}};
            return Map_Pairs(m, p);
        } else {
            static const Pair m[] = {{4, 3}, {5, 4}, {7, 11}, {8, 12}, {10, 13}, {12, 6}};
            return Map_Pairs(m, p);
        }
    default: return p;  // 8, 9 and the catalogues without a list
    }
}

int32_t Get_Listed_Concrete_Class(int32_t d, int32_t catalogue, int32_t lightweight) {
    if (uint32_t(catalogue) > 10) return d;
    // A negative index means no class: catalogue 0 then offers its position 1, the others -1.
    if (d < 0) return catalogue == 0 ? 1 : -1;
    // The two blocks are tested in most branches below; the classes 0 to 4 and the free class 30
    // belong to neither.
    const bool normal = d >= 5 && d <= 19, austrian = d >= 20 && d <= 29;
    switch (catalogue) {
    case 0: return d <= 4 ? d : 1;
    case 1:
    case 2:
        if (normal || austrian) return d + (lightweight ? 17 : 1);
        return d == Concrete_Free ? 34 : d;
    case 3:
        if (normal) return d - 5;
        if (austrian) return d - 4;
        return d == Concrete_Free ? 27 : d;
    case 4:
        if (normal || austrian) return d + 1;
        return d == Concrete_Free ? 22 : d;
    case 5:
        if (d <= 4 || d == Concrete_Free) return -1;
        return normal || austrian ? d - 5 : d;
    case 6:
        if (normal || austrian) return d - 5;
        return d == Concrete_Free ? 16 : d;
    case 7:
        if (normal) return d + (lightweight ? 17 : 1);
        return d >= 20 ? -1 : d;
    case 8:
    case 9: return d;
    default:  // 10
        // Without the flag index 9 goes to position 10, with it to 26, which the forward mapping
        // reads as lightweight class 9 again.
        if (normal) return d + (lightweight ? 17 : 1);
        if (austrian) return d + 14;
        return d == Concrete_Free ? 45 : d;
    }
}

// Several grades can share one position, so the way there and back may change the grade. In the
// extended list of catalogue 1 the grades 7 and 8 both go to position 4, which reads back as 7.
int32_t Get_Listed_Steel_Grade(int32_t d, int32_t catalogue) {
    if (uint32_t(catalogue) > 10) return d;
    if (d < 0) return catalogue == 0 ? 2 : -1;
    // The grades 0 to 2 keep their number as position. Catalogue 5 is left out because its single
    // position 0 stands for grade 4; there these grades get -1.
    if (d <= 2 && catalogue != 5) return d;
    const bool extended = Is_Extended_Steel_Application() == 1;
    auto in = [d](int32_t lo, int32_t hi) { return d >= lo && d <= hi; };
    switch (catalogue) {
    case 0: return 2;
    case 1:
        if (extended) {
            if (in(3, 4)) return 2;
            static const Pair m[] = {{6, 9}, {7, 4}, {8, 4}, {9, 5}, {10, 5}, {13, 7}};
            return Map_Pairs(m, d);
        }
        if (in(3, 4)) return 2;
        if (in(7, 10)) return 3;
        return d == 13 ? 4 : d;
    case 2:
        if (extended) {
            static const Pair m[] = {{3, 4}, {4, 5}, {6, 14}, {13, 12}};
            return Map_Pairs(m, d);
        } else {
            static const Pair m[] = {{3, 4}, {4, 5},  {6, 9}, {7, 5},
                                     {8, 6}, {9, 5}, {10, 6}, {13, 7}};
            return Map_Pairs(m, d);
        }
    case 3:
        // The Austrian steels go to the positions 2 and 3 that the forward mapping reads them
        // from (6 and 7 would come back as the lattice girder and B550A).
        if (in(3, 10)) return 0;
        return d == 11 ? 2 : d == 12 ? 3 : d == 13 ? 5 : d;
    case 4:
        if (in(3, 4)) return 2;
        return d == 13 ? 4 : d;
    case 5: return in(3, 12) ? 0 : -1;
    case 6:
        if (in(3, 12)) return 0;
        return d == 13 ? 2 : d;
    case 7: return in(3, 4) ? 2 : d;
    case 10:
        if (extended) {
            // Each pair is the reverse of one in the extended list of catalogue 10 in
            // Get_Unified_Steel_Grade; the two tables must change together.
            static const Pair m[] = {{3, 4},  {4, 5},  {6, 17}, {7, 10}, {8, 11},
                                     {9, 12}, {10, 13}, {11, 7}, {12, 8}, {13, 15}};
            return Map_Pairs(m, d);
        } else {
            static const Pair m[] = {{3, 4},  {4, 5},  {6, 12}, {7, 5},  {8, 6},
                                     {9, 5}, {10, 6}, {11, 7}, {12, 8}, {13, 10}};
            return Map_Pairs(m, d);
        }
    default: return d;  // 8, 9 and the catalogues without a list
    }
}
