// Aluminium grade table and the user grade table.
#include "vemoextr/members/alguete.h"

#include "qrnalloc.h"

#include <cctype>
#include <cstring>

namespace {

// Tag handed to the allocator with the calls made from here; free_text and own_copy pass the same
// tag and label for a text.
constexpr const char* SOURCE = "alguete";
// Its address matters as well as its letters: free_text compares pointers with it to tell a shared
// text from one that has to be released.
constexpr const char* UNKNOWN = "?????";
// The class pointer of a stored grade is this constant or CLASS_B, so grades share the two texts
// and free_texts leaves them alone.
constexpr const char* CLASS_A = "A";
constexpr const char* CLASS_B = "B";

// The columns in which built-in grades differ. The code is not among them, because it is the row's
// position in ROWS, and the elastic constants are added by make.
struct Row {
    const char* name;
    const char* alloy;
    const char* temper;
    // A lower bound such as 50.001 stands for "over 50": 5083 O/H111 has one row for 0 to 50 and
    // the next for 50.001 to 80, so the two do not share the value 50.
    double tFrom, tTo, f0, fu, A, f0haz, fuhaz, rho0haz, rhouhaz;
    const char* bucklingClass;
    // The last five rows of ROWS hold 0 here and in rho0haz and rhouhaz, so a formula that divides
    // by one of these has to test for 0 first.
    double np;
};

// Wrought alloys (EN 1999-1-1 Table 3.2): f0 and fu, elongation, the heat-affected zone's
// strengths and their ratios to f0 and fu, the buckling class and the Ramberg-Osgood exponent.
// "\xF3" is the sign "less or equal" of the program's character set.
const Row ROWS[ALU_GRADE_BUILT_IN] = {
    {"3004 H14", "3004", "H14", 0, 6, 180, 220, 1, 75, 155, 0.42, 0.7, CLASS_B, 23},
    {"3004 H24/H34", "3004", "H24/H34", 0, 3, 170, 220, 3, 75, 155, 0.44, 0.7, CLASS_B, 18},
    {"3004 H16", "3004", "H16", 0, 4, 200, 240, 1, 75, 155, 0.38, 0.65, CLASS_B, 25},
    {"3004 H26/H36", "3004", "H26/H36", 0, 3, 190, 240, 3, 75, 155, 0.39, 0.65, CLASS_B, 20},
    {"3005 H14", "3005", "H14", 0, 6, 150, 170, 1, 56, 115, 0.37, 0.68, CLASS_B, 38},
    {"3005 H24", "3005", "H24", 0, 3, 130, 170, 4, 56, 115, 0.43, 0.68, CLASS_B, 18},
    {"3005 H16", "3005", "H16", 0, 4, 175, 195, 1, 56, 115, 0.32, 0.59, CLASS_B, 43},
    {"3005 H26", "3005", "H26", 0, 3, 160, 195, 3, 56, 115, 0.35, 0.59, CLASS_B, 24},
    {"3103 H14", "3103", "H14", 0, 25, 120, 140, 2, 44, 90, 0.37, 0.64, CLASS_B, 31},
    {"3103 H24", "3103", "H24", 0, 12.5, 110, 140, 4, 44, 90, 0.4, 0.64, CLASS_B, 20},
    {"3103 H16", "3103", "H16", 0, 4, 145, 160, 1, 44, 90, 0.3, 0.56, CLASS_B, 48},
    {"3103 H26", "3103", "H26", 0, 4, 135, 160, 2, 44, 90, 0.33, 0.56, CLASS_B, 28},
    {"5005 O/H111", "5005", "O/H111", 0, 50, 35, 100, 15, 35, 100, 1, 1, CLASS_B, 5},
    {"5005 H12", "5005/5005A", "H12", 0, 12.5, 95, 125, 2, 44, 100, 0.46, 0.8, CLASS_B, 18},
    {"5005 H22/H32", "5005/5005A", "H22/H32", 0, 12.5, 80, 125, 4, 44, 100, 0.55, 0.8, CLASS_B, 11},
    {"5005 H14", "5005/5005A", "H14", 0, 12.5, 120, 145, 2, 44, 100, 0.37, 0.69, CLASS_B, 25},
    {"5005 H24/H34", "5005/5005A", "H24/H34", 0, 12.5, 110, 145, 3, 44, 100, 0.4, 0.69, CLASS_B, 17},
    {"5052 H12", "5052", "H12", 0, 40, 160, 210, 4, 80, 170, 0.5, 0.81, CLASS_B, 17},
    {"5052 H22/H32", "5052", "H22/H32", 0, 40, 130, 210, 5, 80, 170, 0.62, 0.81, CLASS_B, 10},
    {"5052 H14", "5052", "H14", 0, 25, 180, 230, 3, 80, 170, 0.44, 0.74, CLASS_B, 19},
    {"5052 H24/H34", "5052", "H24/H34", 0, 25, 150, 230, 4, 80, 170, 0.53, 0.74, CLASS_B, 11},
    {"5049 O/H111", "5049", "O/H111", 0, 100, 80, 190, 12, 80, 190, 1, 1, CLASS_B, 6},
    {"5049 H14", "5049", "H14", 0, 25, 190, 240, 3, 100, 190, 0.53, 0.79, CLASS_B, 20},
    {"5049 H24/H34", "5049", "H24/H34", 0, 25, 160, 240, 6, 100, 190, 0.63, 0.79, CLASS_B, 12},
    {"5454 O/H111", "5454", "O/H111", 0, 80, 85, 215, 12, 85, 215, 1, 1, CLASS_B, 5},
    {"5454 H14", "5454", "H14", 0, 25, 220, 270, 2, 105, 215, 0.48, 0.8, CLASS_B, 22},
    {"5454 H24/H34", "5454", "H24/H34", 0, 25, 200, 270, 4, 105, 215, 0.53, 0.8, CLASS_B, 15},
    {"5754 O/H111", "5754", "O/H111", 0, 100, 80, 190, 12, 80, 190, 1, 1, CLASS_B, 6},
    {"5754 H14", "5754", "H14", 0, 25, 190, 240, 3, 100, 190, 0.53, 0.79, CLASS_B, 20},
    {"5754 H24/H34", "5754", "H24/H34", 0, 25, 160, 240, 6, 100, 190, 0.63, 0.79, CLASS_B, 12},
    {"5083 O/H111 \xF3 50", "5083", "O/H111, t \xF3 50 mm", 0, 50, 125, 275, 11, 125, 275, 1, 1, CLASS_B, 6},
    {"5083 O/H111 > 50", "5083", "O/H111, t > 50 mm", 50.001, 80, 115, 270, 14, 115, 270, 1, 1, CLASS_B, 6},
    {"5083 H12", "5083", "H12", 0, 40, 250, 305, 3, 155, 275, 0.62, 0.9, CLASS_B, 22},
    {"5083 H22/H32", "5083", "H22/H32", 0, 40, 215, 305, 5, 155, 275, 0.72, 0.9, CLASS_B, 14},
    {"5083 H14", "5083", "H14", 0, 25, 280, 340, 2, 155, 275, 0.55, 0.81, CLASS_A, 22},
    {"5083 H24/H34", "5083", "H24/H34", 0, 25, 250, 340, 4, 155, 275, 0.62, 0.81, CLASS_A, 14},
    {"6061 T4/T451", "6061", "T4/T451", 0, 12.5, 110, 205, 12, 95, 150, 0.86, 0.73, CLASS_B, 23},
    {"6061 T6/T651", "6061", "T6/T651", 0, 12.5, 240, 290, 6, 115, 175, 0.48, 0.6, CLASS_A, 23},
    {"6061 T651", "6061", "T651", 12.501, 80, 240, 290, 6, 115, 175, 0.48, 0.6, CLASS_A, 23},
    {"6082 T4/T451", "6082", "T4/T451", 0, 12.5, 110, 205, 12, 100, 160, 0.91, 0.78, CLASS_B, 8},
    {"6082 T61/T6151", "6082", "T61/T6151", 0, 12.5, 205, 280, 10, 125, 185, 0.61, 0.66, CLASS_A, 15},
    {"6082 T6151", "6082", "T6151", 12.501, 100, 200, 275, 12, 125, 185, 0.63, 0.67, CLASS_A, 14},
    {"6082 T6/T651 \xF3 6", "6082", "T6/T651, t \xF3 6 mm", 0, 6, 260, 310, 6, 125, 185, 0.48, 0.6, CLASS_A, 25},
    {"6082 T6/T651 > 6", "6082", "T6/T651, t > 6 mm", 6.001, 12.5, 255, 300, 9, 125, 185, 0.49, 0.62, CLASS_A, 27},
    {"6082 T651", "6082", "T651", 12.501, 100, 240, 295, 7, 125, 185, 0.52, 0.63, CLASS_A, 21},
    {"7020 T6", "7020", "T6", 0, 12.5, 280, 350, 7, 205, 280, 0.73, 0.8, CLASS_A, 19},
    {"7020 T651", "7020", "T651", 0, 40, 280, 350, 9, 205, 280, 0.73, 0.8, CLASS_A, 19},
    {"8011A H14", "8011A", "H14", 0, 12.5, 110, 125, 2, 37, 85, 0.34, 0.68, CLASS_B, 37},
    {"8011A H24", "8011A", "H24", 0, 12.5, 100, 125, 3, 37, 85, 0.37, 0.68, CLASS_B, 22},
    {"8011A H16", "8011A", "H16", 0, 4, 130, 145, 1, 37, 85, 0.28, 0.59, CLASS_B, 33},
    {"8011A H26", "8011A", "H26", 0, 4, 120, 145, 2, 37, 85, 0.31, 0.59, CLASS_B, 33},
    {"5083 O/H111/F/H112", "5083", "O/H111/F/H112", 0, 200, 110, 270, 12, 110, 270, 1, 1, CLASS_B, 5},
    {"5083 H12/22/32", "5083", "H12/22/32", 0, 10, 200, 280, 6, 135, 270, 0.68, 0.96, CLASS_B, 14},
    {"5083 H14/24/34", "5083", "H14/24/34", 0, 5, 235, 300, 4, 135, 270, 0.57, 0.9, CLASS_A, 18},
    {"5454 O/H111/F/H112", "5454", "O/H111/F/H112", 0, 25, 85, 200, 16, 85, 200, 1, 1, CLASS_B, 5},
    {"5754 O/H111/F/H112", "5754", "O/H111/F/H112", 0, 25, 80, 180, 14, 80, 180, 1, 1, CLASS_B, 6},
    {"5754 H14/24/H34", "5754", "H14/24/H34", 0, 10, 180, 240, 4, 100, 180, 0.56, 0.75, CLASS_B, 16},
    {"6060 T5 \xF3 5", "6060", "T5, t \xF3 5 mm", 0, 5, 120, 160, 8, 50, 80, 0.42, 0.5, CLASS_B, 17},
    {"6060 T5 > 5", "6060", "T5, t > 5 mm", 5.001, 25, 100, 140, 8, 50, 80, 0.5, 0.57, CLASS_B, 14},
    {"6060 T6 \xF3 15", "6060", "T6, t \xF3 15 mm", 0, 15, 140, 170, 8, 60, 100, 0.43, 0.59, CLASS_A, 24},
    {"6060 T6 \xF3 20", "6060", "T6, t \xF3 20 mm", 0, 20, 160, 215, 12, 60, 100, 0.38, 0.47, CLASS_A, 16},
    {"6060 T64", "6060", "T64", 0, 15, 120, 180, 12, 60, 100, 0.5, 0.56, CLASS_A, 12},
    {"6060 T66 \xF3 3", "6060", "T66, t \xF3 3 mm", 0, 3, 160, 215, 8, 65, 110, 0.41, 0.51, CLASS_A, 16},
    {"6060 T66 > 3", "6060", "T66, t > 3 mm", 3.001, 25, 150, 195, 8, 65, 110, 0.43, 0.56, CLASS_A, 18},
    {"6061 T4 < 25", "6061", "T4, t < 25 mm", 0, 25, 110, 180, 15, 95, 150, 0.86, 0.83, CLASS_B, 8},
    {"6061 T4 \xF3 20", "6061", "T4, t \xF3 20 mm", 0, 20, 110, 205, 16, 95, 150, 0.86, 0.73, CLASS_B, 8},
    {"6061 T6 < 25", "6061", "T6, t < 25 mm", 0, 25, 240, 260, 8, 115, 175, 0.48, 0.67, CLASS_A, 55},
    {"6061 T6 \xF3 20", "6061", "T6, t \xF3 20 mm", 0, 20, 240, 290, 10, 115, 175, 0.48, 0.6, CLASS_A, 23},
    {"6063 T5 \xF3 3", "6063", "T5, t \xF3 3 mm", 0, 3, 130, 175, 8, 60, 100, 0.46, 0.57, CLASS_B, 16},
    {"6063 T5 > 3", "6063", "T5, t > 3 mm", 3.001, 25, 110, 160, 7, 60, 100, 0.55, 0.63, CLASS_B, 13},
    {"6063 T6 \xF3 25", "6063", "T6, t \xF3 25 mm", 0, 25, 160, 195, 8, 65, 110, 0.41, 0.56, CLASS_A, 24},
    {"6063 T6 \xF3 20", "6063", "T6, t \xF3 20 mm", 0, 20, 190, 220, 10, 65, 110, 0.34, 0.5, CLASS_A, 31},
    {"6063 T66 \xF3 10", "6063", "T66, t \xF3 10 mm", 0, 10, 200, 245, 8, 75, 130, 0.38, 0.53, CLASS_A, 22},
    {"6063 T66 > 10", "6063", "T66, t > 10 mm", 10.001, 25, 180, 225, 8, 75, 130, 0.42, 0.58, CLASS_A, 21},
    {"6063 T66 \xF3 20", "6063", "T66, t \xF3 20 mm", 0, 20, 195, 230, 10, 75, 130, 0.38, 0.57, CLASS_A, 28},
    {"6005A T6 \xF3 5", "6005A", "T6, t \xF3 5 mm", 0, 5, 225, 270, 8, 115, 165, 0.51, 0.61, CLASS_A, 25},
    {"6005A T6 \xF3 10", "6005A", "T6, t \xF3 10 mm", 5.001, 10, 215, 260, 8, 115, 165, 0.53, 0.63, CLASS_A, 24},
    {"6005A T6 > 10", "6005A", "T6, t > 10 mm", 10.001, 25, 200, 250, 8, 115, 165, 0.58, 0.66, CLASS_A, 20},
    {"6005A T6 \xF3 5", "6005A", "T6, t \xF3 5 mm", 0, 5, 215, 255, 8, 115, 165, 0.53, 0.65, CLASS_A, 26},
    {"6005A T6 > 5", "6005A", "T6, t > 5 mm", 5.001, 10, 200, 250, 8, 115, 165, 0.58, 0.66, CLASS_A, 20},
    {"6106 T6", "6106", "T6", 0, 10, 200, 250, 8, 95, 160, 0.48, 0.64, CLASS_A, 20},
    {"6082 T4", "6082", "T4", 0, 25, 110, 205, 14, 100, 160, 0.91, 0.78, CLASS_B, 8},
    {"6082 T5", "6082", "T5", 0, 5, 230, 270, 8, 125, 185, 0.54, 0.69, CLASS_B, 28},
    {"6082 T6 \xF3 5 (EP,ET)", "6082", "T6, t \xF3 5 mm (EP,ET)", 0, 5, 250, 290, 8, 125, 185, 0.5, 0.64, CLASS_A, 32},
    {"6082 T6 > 5", "6082", "T6, t > 5 mm", 5.001, 15, 260, 310, 10, 125, 185, 0.48, 0.6, CLASS_A, 25},
    {"6082 T6 \xF3 20", "6082", "T6, t \xF3 20 mm", 0, 20, 250, 295, 8, 125, 185, 0.5, 0.63, CLASS_A, 27},
    {"6082 T6 > 20", "6082", "T6, t > 20 mm", 20.001, 150, 260, 310, 8, 125, 185, 0.48, 0.6, CLASS_A, 25},
    {"6082 T6 \xF3 5 (DT)", "6082", "T6, t \xF3 5 mm (DT)", 0, 5, 255, 310, 8, 125, 185, 0.49, 0.6, CLASS_A, 22},
    {"6082 T6 > 5 (DT)", "6082", "T6, t > 5 mm (DT)", 5.001, 20, 240, 310, 10, 125, 185, 0.52, 0.6, CLASS_A, 17},
    {"7020 T6 \xF3 15", "7020", "T6, t \xF3 15 mm", 0, 15, 290, 350, 10, 205, 280, 0.71, 0.8, CLASS_A, 23},
    {"7020 T6 \xF3 40", "7020", "T6, t \xF3 40 mm", 15.001, 40, 275, 350, 10, 205, 280, 0.75, 0.8, CLASS_A, 19},
    {"7020 T6 \xF3 20", "7020", "T6, t \xF3 20 mm", 0, 20, 280, 350, 10, 205, 280, 0.73, 0.8, CLASS_A, 18},
    {"5754 H112 (L)", "5754", "H112, l\x84ngs", 0, 150, 80, 180, 15, 80, 180, 0, 0, CLASS_B, 0},
    {"5083 H112 (L)", "5083", "H112, l\x84ngs", 0, 150, 120, 270, 12, 120, 270, 0, 0, CLASS_B, 0},
    {"5083 H112 (T)", "5083", "H112, transversal", 0, 150, 110, 260, 10, 110, 260, 0, 0, CLASS_B, 0},
    {"6082 T6 (L)", "6082", "T6, l\x84ngs", 0, 100, 260, 310, 6, 125, 185, 0, 0, CLASS_A, 0},
    {"6082 T6 (T)", "6082", "T6, transversal", 0, 100, 250, 290, 5, 125, 185, 0, 0, CLASS_A, 0},
};

// Builds a full record from a row. The values go in by position, so their order must follow the
// fields of Alu_Grade: two swapped doubles would still compile and give wrong strengths. The text
// pointers are taken over as they are, which is enough because the rows point to literals.
Alu_Grade make(int32_t code, const Row& r) {
    // E = 70000, G = 27000, nu = 0.3 and alphaT = 2.3e-5 are the same for the built-in rows and
    // the fallback; just user grades can bring other values.
    return Alu_Grade{code,      r.name,    r.alloy,   r.temper,    r.tFrom,   r.tTo,     70000.0,
                     27000.0,   0.3,       2.3e-5,    r.f0,        r.fu,      r.A,       r.f0haz,
                     r.fuhaz,   r.rho0haz, r.rhouhaz, r.bucklingClass, r.np};
}

// The built-in records in their public form, with the fallback kept apart from the rows so that it
// cannot be reached as a valid built-in index.
struct Table {
    Alu_Grade rows[ALU_GRADE_BUILT_IN];
    Alu_Grade fallback;
    Table() {
        // The loop index becomes the code, so the order of ROWS is part of the interface: code 0
        // is 3004 H14 and code 5 is 3005 H24. Inserting a row in the middle would change the
        // meaning of stored codes behind it.
        for (int32_t i = 0; i < ALU_GRADE_BUILT_IN; ++i) rows[i] = make(i, ROWS[i]);
        // The fallback carries code 97, one past the last row, and looking up 97 leads back to it.
        // Its strengths equal those of row 0, but its range ends at 10 instead of 6 and its class
        // is A instead of B.
        fallback = make(ALU_GRADE_BUILT_IN,
                        Row{UNKNOWN, UNKNOWN, UNKNOWN, 0, 10, 180, 220, 1, 75, 155, 0.42, 0.7, CLASS_A, 23});
    }
};

// Built at the first call and unchanged afterwards, so pointers to built-in records and to the
// fallback stay valid while user grades come and go.
const Table& table() {
    static const Table t;
    return t;
}

// The first count places of items are in use, in the order of insertion, and capacity is the room
// allocated. Alu_Grade is a plain struct, so its records may be moved by reallocation and by
// assignment.
struct User_Table {
    Alu_Grade* items = nullptr;
    int count = 0;
    int capacity = 0;
} users;

// Brings a code into the stored form: the low 15 bits stay and bit 15 is set. Both 5 and 0x8005
// give 0x8005, so Put and Delete accept a user code with or without its mark.
int32_t user_code(int32_t code) {
    return (code & 0x7fff) | ALU_GRADE_USER;
}

// Linear search by the normalised code, giving the position or -1. One match is enough, since
// Put_Alu_Grade reuses the place of an existing code and so keeps codes unique.
int find_user(int32_t code) {
    const int32_t key = user_code(code);
    for (int i = 0; i < users.count; ++i)
        if (users.items[i].code == key) return i;
    return -1;
}

const char* own_copy(const char* text) {
    char* copy = QRN_Strdup(SOURCE, __LINE__, "grade text", text ? text : UNKNOWN);
    return copy ? copy : UNKNOWN;
}

// Releases an owned text and resets the pointer to UNKNOWN, so a second call on the same field
// does nothing.
void free_text(const char*& text) {
    if (text && text != UNKNOWN) QRN_Free(SOURCE, __LINE__, "grade text", const_cast<char*>(text));
    text = UNKNOWN;
}

// Covers the three texts made by own_copy. The buckling class is left out because it points to a
// shared constant, which must not be passed to the allocator.
void free_texts(Alu_Grade& g) {
    free_text(g.name);
    free_text(g.alloy);
    free_text(g.temper);
}

} // namespace

extern "C" {

// The same record at each call; it belongs to the table and is not for the caller to release.
const Alu_Grade* Default_Alu_Grade(void) {
    return &table().fallback;
}

// The lookup behind the getters by code. It does not return null: an unknown code yields the
// fallback, which is why the getters read the result without a test. A pointer to a user grade
// holds just until the next Put, Delete or Clear, because these may move, overwrite or release the
// record.
const Alu_Grade* Get_Alu_Grade_Record(int32_t code) {
    // The bits above 15 are dropped, so 0x10005 is read as built-in code 5. The result cannot be
    // negative either, and the index below needs no more than its upper bound.
    code &= 0xffff;
    if (code & ALU_GRADE_USER) {
        const int i = find_user(code);
        return i >= 0 ? &users.items[i] : Default_Alu_Grade();
    }
    return code < ALU_GRADE_BUILT_IN ? &table().rows[code] : Default_Alu_Grade();
}

// Adds a user grade or replaces the one with the same code, and returns the stored code. Bit 15 is
// set in that code, so the result 0 clearly means a null argument or no memory for the table.
int32_t Put_Alu_Grade(const Alu_Grade* grade) {
    if (!grade) return 0;
    const int32_t code = user_code(grade->code);
    int i = find_user(code);
    if (i >= 0) {
        // The record is overwritten below, which would lose the last pointers to its old texts.
        free_texts(users.items[i]);
    } else {
        // Room grows in steps of ten, from 0 to 10 to 20, so the eleventh grade causes the second
        // allocation.
        if (users.count == users.capacity) {
            const int capacity = users.capacity + 10;
            void* block = QRN_Realloc(SOURCE, __LINE__, "user grades", users.items, sizeof(Alu_Grade) * capacity);
            // The new block is held in a local until it is known to exist, so on failure items,
            // count and capacity keep their values.
            if (!block) return 0;
            users.items = static_cast<Alu_Grade*>(block);
            users.capacity = capacity;
        }
        i = users.count++;
    }
    Alu_Grade& g = users.items[i];
    // Takes over the numbers, but also the caller's text pointers and raw code. The lines below
    // must replace these, or the record would depend on memory of the caller.
    g = *grade;
    g.name = own_copy(grade->name);
    g.alloy = own_copy(grade->alloy);
    g.temper = own_copy(grade->temper);
    const char* c = grade->bucklingClass;
    // Just a single "b" or "B" gives class B; null, an empty text, "BB" or another letter gives A.
    // The cast is needed because toupper is undefined for negative char values.
    g.bucklingClass = c && std::toupper(static_cast<unsigned char>(c[0])) == 'B' && c[1] == '\0' ? CLASS_B : CLASS_A;
    // The assignment above brought in the caller's form of the code. Without this line a grade put
    // as 5 would not be found again under 0x8005.
    g.code = code;
    return code;
}

// Removes a user grade and returns 1, or 0 if there is none. The code is normalised first, so 5
// removes user grade 0x8005 and leaves built-in row 5 as it is.
int Delete_Alu_Grade(int32_t code) {
    const int i = find_user(code);
    if (i < 0) return 0;
    free_texts(users.items[i]);
    // Closes the gap and keeps the order. With four grades, deleting position 1 moves 2 to 1 and 3
    // to 2. The text pointers move with their records, so the place left at the end must not be
    // released as well; Put overwrites it later.
    for (int k = i + 1; k < users.count; ++k) users.items[k - 1] = users.items[k];
    users.count--;
    return 1;
}

// Releases the texts but keeps the block and its capacity, so refilling the table needs no new
// allocation up to the old size.
void Clear_Alu_Grades(void) {
    for (int i = 0; i < users.count; ++i) free_texts(users.items[i]);
    users.count = 0;
}

int Count_Alu_Grades(void) {
    return users.count;
}

int Capacity_Alu_Grades(void) {
    return users.capacity;
}

// Takes a position among the user grades, not a code. Outside 0 to count - 1 it gives the fallback
// rather than null, so a loop has to be bounded by Count_Alu_Grades. Positions behind a deleted
// grade drop by one.
const Alu_Grade* Get_Alu_Grade_At(int position) {
    return position >= 0 && position < users.count ? &users.items[position] : Default_Alu_Grade();
}

// An unknown code reads the fallback here and in the getters below: range 0 to 10, f0 180, fu 220.
double Get_Alu_Grade_T_From(int32_t code) {
    return Get_Alu_Grade_Record(code)->tFrom;
}

double Get_Alu_Grade_T_To(int32_t code) {
    return Get_Alu_Grade_Record(code)->tTo;
}

double Get_Alu_Grade_F0(int32_t code) {
    return Get_Alu_Grade_Record(code)->f0;
}

double Get_Alu_Grade_Fu(int32_t code) {
    return Get_Alu_Grade_Record(code)->fu;
}

// Returns E and, if G is not null, stores the shear modulus of the same record there, so the pair
// comes from one lookup.
double Get_Alu_Grade_E(int32_t code, double* G) {
    const Alu_Grade* g = Get_Alu_Grade_Record(code);
    if (G) *G = g->G;
    return g->E;
}

// The text belongs to the table. For a user grade it is released when that grade is replaced,
// deleted or cleared, so keep a copy if it must last longer.
const char* Get_Alu_Grade_Name(int32_t code) {
    return Get_Alu_Grade_Record(code)->name;
}

const char* Get_Alu_Grade_Alloy(int32_t code) {
    return Get_Alu_Grade_Record(code)->alloy;
}

const char* Get_Alu_Grade_Temper(int32_t code) {
    return Get_Alu_Grade_Record(code)->temper;
}

// The first letter is enough, since make and Put_Alu_Grade store one of the two shared class
// texts. An unknown code gives 0, because the fallback has class A.
int Is_Alu_Grade_Class_B(int32_t code) {
    const char* c = Get_Alu_Grade_Record(code)->bucklingClass;
    return c && std::toupper(static_cast<unsigned char>(c[0])) == 'B' ? 1 : 0;
}

} // extern "C"
