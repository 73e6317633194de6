// The vocabulary of number, vector, deformation and table-column rows: per quantity id (or
// quantity number) the title and the packed label list — label, then name and unit of each
// component; deformations: label, unit, three component names; table columns: name and unit
// pairs only — with the display kind, the extreme-value flag and the model kinds.
// State: constant tables. Called by the registry's nodes and the vertex-grid, deformation and
// table displays.
#pragma once

#include <cstdint>

// Constant vocabulary that turns a quantity number into display text: a title, a run of
// zero-separated strings and the model kinds it belongs to. Three tables hold it, one row type
// each, and the packed run is laid out differently in each. A reader finds a row by number and
// model bit, then steps through the run, using the row's string count as the bound. Nothing is
// built at run time or changed, so no set-up call is needed and the tables can be read during
// static initialisation. Each table is followed by a row count taken from its own size.
enum GridRowKind { Grid_Node, Grid_Area, Grid_Vector };
// The numbers run 0, 1, 2 as in GridRowKind but do not mean the same: Companion_Vectors is 1 while
// Grid_Vector is 2, and 1 in the other list is Grid_Area. Both are stored in plain int32_t fields,
// so the compiler does not object when one is compared with the other. In the table 0x10032 goes
// with Companion_Node_Values, 0x10035 with Companion_Vectors, and both 0x10033 and 0x10036 with
// Companion_Deformation, the same for every model kind that has the row.
enum DeformationCompanion { Companion_Node_Values, Companion_Vectors, Companion_Deformation };
// This is a bit mask for GridRow.flags, to be tested with & and not compared as a row kind. It is
// a different bit from Table_Extreme (0x20) of the table views, so flags words of the two
// vocabularies cannot be passed to each other: 0x2000 & 0x20 is 0, and an extreme row would pass
// for an ordinary one.
enum { Grid_Extreme = 0x2000 };

// One quantity of the vertex grid as it is offered for one set of model kinds. The table fills
// rows by position, without field names, so the order of the fields is part of the data: strings,
// kind and models are all int32_t, and exchanging two of them here would still compile while every
// row changed its meaning. A new field is least disruptive at the end, where rows that leave it
// out get zero. Both pointers refer to string literals, which live as long as the program and are
// never freed.
struct GridRow {
    // The number alone decides neither the kind nor a single row. 0x12029 is a Grid_Node row,
    // 0x12000 a Grid_Area row and 0x120BB a Grid_Vector row, although all three start with 0x12.
    // 0x1202F occurs twice, for models 3 and for models 2, and 0xD occurs twice for models 4 with
    // different titles, so a search that stops at the first hit depends on the order of the table.
    // Numbers are also skipped (there is no 5 and no 8), so an id is not an index: the row at
    // index 5 has id 0x6.
    int32_t id;  // 0..17 node values, 0x12000.. area values, 0x11000.. vectors
    // Display text and not a key, since the same title serves several quantities:
    // "Knotenlagerkräfte" is the title of id 0x0 for the shell and of id 0xA for the wall, with
    // different components. The bytes are single-byte characters of an old code page and not
    // UTF-8: ä is the one byte 0x84, as the readable copies beside the rows show. A lone 0x84 is
    // not valid UTF-8, so the text has to be converted before it reaches an interface that expects
    // Unicode.
    const char* title;
    // Strings laid end to end, each closed by a zero byte, the last one by the literal's own
    // terminator. The next string starts at the current one plus its length plus one: in row 0x4
    // the label "APt" is at offset 0, the name "APt" at 4 and the unit "kN" at 8. Copying this
    // with an ordinary string function keeps only the label. Literals are split after a hex escape
    // when a hex digit follows, because the escape takes in all hex digits: "\xE5" "bz" needs the
    // split, "\xE5xxo" does not.
    const char* packed;
    // The number of strings in packed, typed by hand, with nothing to check it against the text.
    // It is the only bound of a walk, because a zero byte ends a string and not the list; a count
    // that is too high reads past the literal. With one label and two strings per component it is
    // odd, and the components number (strings - 1) / 2: row 0x4 has 3 strings and one component,
    // row 0x0 has 7 and three, row 0x2 has 13 and six. Adding a component raises it by two.
    int32_t strings;
    // Has to be read from the row, as it cannot be worked out from the id. The table is grouped by
    // it: the node rows come first, then the area rows, then the vector rows. The same quantity
    // can appear under two kinds with its own id in each, as "Hauptmomente" does with 0x12009 for
    // areas and 0x11001 for vectors, and the two rows need not carry the same components:
    // "Querkräfte" has qx, qy and q1 as 0x12005 but only qx and qy as 0x11002.
    int32_t kind;    // GridRowKind
    // In row 0xC the flag goes with nine strings: the label, then APr and APt for the minima, then
    // max APr and max APt for the maxima, so that component 0 pairs with 2 and 1 with 3. The flag
    // must be tested, not guessed from the words: 0x120BE is labelled "ext" and names a min and a
    // max component, yet its flags are 0, and its two components stand as they are listed.
    uint32_t flags;  // Grid_Extreme: minima then maxima, shown as pairs
    // A bit set with the same values as Model_Shell_Bit, Model_Plate_Bit and Model_Wall_Bit of the
    // table views. A row fits a model when its bit is set, so the test is & and not ==: 5 is shell
    // and wall, 3 shell and plate, 7 all three. For example "Normalkräfte" (0x12002) has 5, and 5
    // & 2 is 0, so it does not belong to the plate, while "Momente" (0x12004) has 3 and does not
    // belong to the wall.
    int32_t models;  // 1 shell, 2 plate, 4 wall
};

// One deformation display for one model kind. It differs from a GridRow in having a companion in
// place of the kind and no flags, and above all in its packed layout, where a single unit serves
// all components. Code that walks the name and unit pairs of a GridRow would take the unit here
// for the first name. The rows are again filled by position, and strings, companion and models
// share one type, so changing the order of the fields means changing every row as well.
struct DeformationRow {
    // The id becomes unique only together with the model kind: 0x10032 stands in three rows, for
    // shell, plate and wall, with the labels "uX,uY,uZ", "uZ" and "uX,uZ". A search by id alone
    // stops at the shell row and shows its components for every model. The plate has only 0x10032
    // and 0x10035, so looking up 0x10033 or 0x10036 for it finds nothing, and the caller has to
    // expect that.
    int32_t id;  // 0x10032, 0x10033, 0x10035, 0x10036
    // Only two titles are shared by all the rows: 0x10032 and 0x10035 are both "Deformationen",
    // 0x10033 and 0x10036 both "Scheibendeformationen". The text therefore cannot tell apart the
    // members of a pair, nor the model kinds; the id and the model bit do that.
    const char* title;
    // The order is label, one unit, then the three component names. In the first row "uX,uY,uZ" is
    // at offset 0, the unit "mm" at 9, and the names uX, uY and uZ at 12, 15 and 18. The place of
    // a name in the run says which component it is: uZ is the fifth string in the shell row of
    // 0x10032 and also in the plate row, whose label names uZ alone. Names must therefore not be
    // moved forward when a model has fewer of them.
    const char* packed;
    // It is 5 in every row, namely label, unit and three name places, however many components the
    // label lists: the plate's label "uZ" names one and the count is still 5. The formula for grid
    // rows does not apply here, since (5 - 1) / 2 would give two components; the number of name
    // places is strings - 2, which is 3.
    int32_t strings;
    // Follows from the id and not from the model, so the rows that share an id must agree: all
    // three rows of 0x10035 say Companion_Vectors. Two ids share Companion_Deformation, which
    // means that the id cannot be recovered from this field.
    int32_t companion;  // DeformationCompanion
    // Each row of this table holds exactly one bit (1, 2 or 4), unlike the grid rows, where one
    // row can serve several kinds. The reason is visible in the texts: the component names differ
    // from model to model even where id and title are the same, so the rows cannot be merged into
    // one with a value of 7.
    int32_t models;
};

// One column group of a printed or displayed table. The packed run has no label in front; its
// place is taken by the title. The first string is thus already a column name, and a walk that
// skips the first string, as is right for a GridRow, would take a unit for a name from there on.
// There is no flags field either: whether a column holds a minimum or a maximum is told by its
// name alone, as in row 1061 with "min APt" and "max APt".
struct ColumnRow {
    // Unique and ascending in the table, but with gaps: 1042 to 1055, 1067 and 1068, and 1089 to
    // 1092 have no row. Subtracting 1021 therefore gives the index only up to 1041; quantity 1056
    // stands at index 21 and not 35. A lookup has to compare the numbers and has to handle one
    // that is not there. A new row belongs at its place in the order, so that a search by halves
    // stays possible.
    int32_t quantity;  // 1021..1097
    // The short heading over the whole group, in the style of the label that opens a grid row's
    // packed list. It is shared by many quantities and does not say how many columns follow: 1021
    // and 1023 are both "aso", but the first has the one column aso and the second the two columns
    // aso1 and aso2. Anything that stores or compares a choice needs the quantity number.
    const char* title;
    // Pairs of name and unit from the very first string on. For column i, counted from 0, the name
    // is string 2 * i and the unit string 2 * i + 1. In row 1032 the run is qx, kN/m, qy, kN/m, so
    // column 1 takes strings 2 and 3. Each column carries its own unit even where they are equal,
    // because they can differ within a group: row 1057 has kN/m for bpg and kN for Sbpg.
    const char* packed;
    // Counts strings, not columns, and is always even here because there is no label: the columns
    // number strings / 2, so 2, 4 and 6 stand for one, two and three. Row 1058 with "APt,AMr,AMs"
    // has 6 strings and three columns. The value is entered by hand and is the only bound of a
    // walk through packed, so it must go up by two with each pair that is added.
    int32_t strings;
    // The same bits as in the other two tables. The values used here are 7, 3 and 2: the rows for
    // aso and asu serve all three kinds, those for asq, q1 and qx,qy only shell and plate, and the
    // support rows 1057 to 1062 only the plate. The shell or the wall alone has no row of its own
    // in this table.
    int32_t models;
};

// The table itself, constant data visible to every user (lookups at compile time).
inline constexpr GridRow Grid_Rows[] = {
    {0x0, "Knotenlagerkr\x84" "fte", "APr,APs,APt" "\0" "APr" "\0" "kN" "\0" "APs" "\0" "kN" "\0" "APt" "\0" "kN", 7, Grid_Node, 0x0, 1}, /* Knotenlagerkräfte | APr,APs,APt | APr | kN | APs | kN | APt | kN */
    {0x1, "Knotenlagermomente", "AMr,AMs,AMt" "\0" "AMr" "\0" "kNm" "\0" "AMs" "\0" "kNm" "\0" "AMt" "\0" "kNm", 7, Grid_Node, 0x0, 1},
    {0x2, "extr. Knotenlagerkr\x84" "fte", "ext APr,APs,APt" "\0" "APr" "\0" "kN" "\0" "APs" "\0" "kN" "\0" "APt" "\0" "kN" "\0" "max APr" "\0" "kN" "\0" "max APs" "\0" "kN" "\0" "max APt" "\0" "kN", 13, Grid_Node, 0x2000, 1}, /* extr. Knotenlagerkräfte | ext APr,APs,APt | APr | kN | APs | kN | APt | kN | max APr | kN | max APs | kN | max APt | kN */
    {0x3, "extr. Knotenlagermomente", "ext AMr,AMs,AMt" "\0" "AMr" "\0" "kNm" "\0" "AMs" "\0" "kNm" "\0" "AMt" "\0" "kNm" "\0" "max AMr" "\0" "kNm" "\0" "max AMs" "\0" "kNm" "\0" "max AMt" "\0" "kNm", 13, Grid_Node, 0x2000, 1},
    {0x4, "Punktlagerkr\x84" "fte", "APt" "\0" "APt" "\0" "kN", 3, Grid_Node, 0x0, 2}, /* Punktlagerkräfte | APt | APt | kN */
    {0x6, "Punktlagerreaktionen", "APt,AMr,AMs" "\0" "APt" "\0" "kN" "\0" "AMr" "\0" "kNm" "\0" "AMs" "\0" "kNm", 7, Grid_Node, 0x0, 2},
    {0x7, "extr. Punktlagerkr\x84" "fte", "ext APt" "\0" "APt" "\0" "kN" "\0" "max APt" "\0" "kN", 5, Grid_Node, 0x2000, 2}, /* extr. Punktlagerkräfte | ext APt | APt | kN | max APt | kN */
    {0x9, "extr. Punktlagerreaktionen", "ext APt,AMr,AMs" "\0" "APt" "\0" "kN" "\0" "AMr" "\0" "kNm" "\0" "AMs" "\0" "kNm" "\0" "max APt" "\0" "kN" "\0" "max AMr" "\0" "kNm" "\0" "max AMs" "\0" "kNm", 13, Grid_Node, 0x2000, 2},
    {0xA, "Knotenlagerkr\x84" "fte", "APr,APt" "\0" "APr" "\0" "kN" "\0" "APt" "\0" "kN", 5, Grid_Node, 0x0, 4}, /* Knotenlagerkräfte | APr,APt | APr | kN | APt | kN */
    {0xB, "Knotenlagerreaktionen", "APr,APt,AMs" "\0" "APr" "\0" "kN" "\0" "APt" "\0" "kN" "\0" "AMs" "\0" "kNm", 7, Grid_Node, 0x0, 4},
    {0xC, "extr. Knotenlagerkr\x84" "fte", "ext APr,APt" "\0" "APr" "\0" "kN" "\0" "APt" "\0" "kN" "\0" "max APr" "\0" "kN" "\0" "max APt" "\0" "kN", 9, Grid_Node, 0x2000, 4}, /* extr. Knotenlagerkräfte | ext APr,APt | APr | kN | APt | kN | max APr | kN | max APt | kN */
    {0xD, "extr. Knotenlagerreaktionen", "ext APr,APt,AMs" "\0" "APr" "\0" "kN" "\0" "APt" "\0" "kN" "\0" "AMs" "\0" "kNm" "\0" "max APr" "\0" "kN" "\0" "max APt" "\0" "kN" "\0" "max AMs" "\0" "kNm", 13, Grid_Node, 0x2000, 4},
    {0xD, "extr. Knotenlagerkr\x84" "fte", "ext APr,APt,AMs" "\0" "APr" "\0" "kN" "\0" "APt" "\0" "kN" "\0" "AMs" "\0" "kNm" "\0" "max APr" "\0" "kN" "\0" "max APt" "\0" "kN" "\0" "max AMs" "\0" "kNm", 13, Grid_Node, 0x2000, 4}, /* extr. Knotenlagerkräfte | ext APr,APt,AMs | APr | kN | APt | kN | AMs | kNm | max APr | kN | max APt | kN | max AMs | kNm */
    {0xE, "Knotenverschiebungsfedern", "Cur,Cus,Cut" "\0" "Cur" "\0" "kN/m" "\0" "Cus" "\0" "kN/m" "\0" "Cut" "\0" "kN/m", 7, Grid_Node, 0x0, 1},
    {0xF, "Knotenverdrehungsfedern", "Cvr,Cvs,Cvt" "\0" "Cvr" "\0" "kNm" "\0" "Cvs" "\0" "kNm" "\0" "Cvt" "\0" "kNm", 7, Grid_Node, 0x0, 1},
    {0x10, "Knotenfedern", "Cut,Cvr,Cvs" "\0" "Cut" "\0" "kN/m" "\0" "Cvr" "\0" "kNm" "\0" "Cvs" "\0" "kNm", 7, Grid_Node, 0x0, 2},
    {0x11, "Knotenfedern", "Cur,Cut,Cvs" "\0" "Cur" "\0" "kN/m" "\0" "Cut" "\0" "kN/m" "\0" "Cvs" "\0" "kNm", 7, Grid_Node, 0x0, 4},
    {0x12029, "Blocklagerkraft in e-Richtung", "bpe" "\0" "bpe" "\0" "kN/m" "\0" "\xB2" "bpe" "\0" "kN", 5, Grid_Node, 0x0, 5},
    {0x1202A, "Trapezlagerkraft in e-Richtung", "tpe" "\0" "tpe A" "\0" "kN/m" "\0" "tpe E" "\0" "kN/m" "\0" "\xB2tpe" "\0" "kN", 7, Grid_Node, 0x0, 5},
    {0x1202B, "Blocklagerkraft in f-Richtung", "bpf" "\0" "bpf" "\0" "kN/m" "\0" "\xB2" "bpf" "\0" "kN", 5, Grid_Node, 0x0, 5},
    {0x1202C, "Trapezlagerkraft in f-Richtung", "tpf" "\0" "tpf A" "\0" "kN/m" "\0" "tpf E" "\0" "kN/m" "\0" "\xB2tpf" "\0" "kN", 7, Grid_Node, 0x0, 5},
    {0x1202D, "Blocklagerkraft in g-Richtung", "bpg" "\0" "bpg" "\0" "kN/m" "\0" "\xB2" "bpg" "\0" "kN", 5, Grid_Node, 0x0, 3},
    {0x1202E, "Trapezlagerkraft in g-Richtung", "tpg" "\0" "tpg A" "\0" "kN/m" "\0" "tpg E" "\0" "kN/m" "\0" "\xB2tpg" "\0" "kN", 7, Grid_Node, 0x0, 3},
    {0x1202F, "Blocklagermoment um die e-Achse", "bme" "\0" "bme" "\0" "kNm/m" "\0" "\xB2" "bme" "\0" "kNm", 5, Grid_Node, 0x0, 3},
    {0x1202F, "Blocklagermoment um die e-Richtung", "bme" "\0" "bme" "\0" "kNm/m" "\0" "\xB2" "bme" "\0" "kNm", 5, Grid_Node, 0x0, 2},
    {0x12030, "Trapezlagermoment um die e-Richtung", "tme" "\0" "tme A" "\0" "kNm/m" "\0" "tme E" "\0" "kNm/m" "\0" "\xB2tme" "\0" "kNm", 7, Grid_Node, 0x0, 3},
    {0x1204C, "mittlere extr. Lagerkraft in e-Richtung", "ext mpe" "\0" "mpe" "\0" "kN/m" "\0" "\xB2mpe" "\0" "kN", 5, Grid_Node, 0x2000, 5},
    {0x1204D, "mittlere extr. Lagerkraft in f-Richtung", "ext mpf" "\0" "mpf" "\0" "kN/m" "\0" "\xB2mpf" "\0" "kN", 5, Grid_Node, 0x2000, 5},
    {0x1204E, "mittlere extr. Lagerkraft in g-Richtung", "ext mpg" "\0" "mpg" "\0" "kN/m" "\0" "\xB2mpg" "\0" "kN", 5, Grid_Node, 0x2000, 3},
    {0x1204F, "mittleres extr. Lagermoment um die e-Achse", "ext mme" "\0" "mme" "\0" "kNm/m" "\0" "\xB2mme" "\0" "kNm" "\0" "" "\0" "", 7, Grid_Node, 0x2000, 3},
    {0x12000, "Verschiebungen", "ux,uy,uz" "\0" "ux" "\0" "mm" "\0" "uy" "\0" "mm" "\0" "uz" "\0" "mm", 7, Grid_Area, 0x0, 1},
    {0x12001, "Durchbiegung in z-Richtung", "uz" "\0" "uz" "\0" "mm", 3, Grid_Area, 0x0, 3},
    {0x12002, "Normalkr\x84" "fte", "nxx,nyy,nxy" "\0" "nxx" "\0" "kN/m" "\0" "nyy" "\0" "kN/m" "\0" "nxy" "\0" "kN/m", 7, Grid_Area, 0x0, 5}, /* Normalkräfte | nxx,nyy,nxy | nxx | kN/m | nyy | kN/m | nxy | kN/m */
    {0x12003, "Hauptnormalkr\x84" "fte", "n1,n2" "\0" "n1" "\0" "kN/m" "\0" "n2" "\0" "kN/m", 5, Grid_Area, 0x0, 5}, /* Hauptnormalkräfte | n1,n2 | n1 | kN/m | n2 | kN/m */
    {0x12004, "Momente", "mxx,myy,mxy" "\0" "mxx" "\0" "kNm/m" "\0" "myy" "\0" "kNm/m" "\0" "mxy" "\0" "kNm/m", 7, Grid_Area, 0x0, 3},
    {0x12005, "Querkr\x84" "fte", "qx,qy,q1" "\0" "qx" "\0" "kN/m" "\0" "qy" "\0" "kN/m" "\0" "q1" "\0" "kN/m", 7, Grid_Area, 0x0, 3}, /* Querkräfte | qx,qy,q1 | qx | kN/m | qy | kN/m | q1 | kN/m */
    {0x12006, "Bodenpressung", "\xE5" "bz" "\0" "\xE5" "bz" "\0" "kN/m2", 3, Grid_Area, 0x0, 3},
    {0x12009, "Hauptmomente", "m1,m2" "\0" "m1" "\0" "kNm/m" "\0" "m2" "\0" "kNm/m", 5, Grid_Area, 0x0, 3},
    {0x1200A, "extr. Verschiebungen", "ext ux,uy,uz" "\0" "ux" "\0" "mm" "\0" "uy" "\0" "mm" "\0" "uz" "\0" "mm" "\0" "max ux" "\0" "mm" "\0" "max uy" "\0" "mm" "\0" "max uz" "\0" "mm", 13, Grid_Area, 0x2000, 1},
    {0x1200B, "extr. Durchbiegungen", "ext uz" "\0" "uz" "\0" "mm" "\0" "max uz" "\0" "mm", 5, Grid_Area, 0x2000, 3},
    {0x1200D, "extr. Normalkr\x84" "fte", "ext nxx,nyy,nxy" "\0" "nxx" "\0" "kN/m" "\0" "nyy" "\0" "kN/m" "\0" "nxy" "\0" "kN/m" "\0" "max nxx" "\0" "kN/m" "\0" "max nyy" "\0" "kN/m" "\0" "max nxy" "\0" "kN/m", 13, Grid_Area, 0x2000, 5}, /* extr. Normalkräfte | ext nxx,nyy,nxy | nxx | kN/m | nyy | kN/m | nxy | kN/m | max nxx | kN/m | max nyy | kN/m | max nxy | kN/m */
    {0x1200E, "extr. Momente", "ext mxx,myy,mxy" "\0" "mxx" "\0" "kNm/m" "\0" "myy" "\0" "kNm/m" "\0" "mxy" "\0" "kNm/m" "\0" "max mxx" "\0" "kNm/m" "\0" "max myy" "\0" "kNm/m" "\0" "max mxy" "\0" "kNm/m", 13, Grid_Area, 0x2000, 3},
    {0x1200F, "extr. Querkr\x84" "fte", "ext qx,qy,q1" "\0" "qx" "\0" "kN/m" "\0" "qy" "\0" "kN/m" "\0" "q1" "\0" "kN/m" "\0" "max qx" "\0" "kN/m" "\0" "max qy" "\0" "kN/m" "\0" "max q1" "\0" "kN/m", 13, Grid_Area, 0x2000, 3}, /* extr. Querkräfte | ext qx,qy,q1 | qx | kN/m | qy | kN/m | q1 | kN/m | max qx | kN/m | max qy | kN/m | max q1 | kN/m */
    {0x12010, "abs. max. Querkr\x84" "fte", "absmax qx,qy" "\0" "qx" "\0" "kN/m" "\0" "qy" "\0" "kN/m", 5, Grid_Area, 0x0, 3}, /* abs. max. Querkräfte | absmax qx,qy | qx | kN/m | qy | kN/m */
    {0x12011, "max. Hauptquerkraft", "max q1" "\0" "q1" "\0" "kN/m", 3, Grid_Area, 0x0, 3},
    {0x12012, "extr. Bodenpressung", "ext \xE5" "bz" "\0" "\xE5" "bz" "\0" "kN/m2" "\0" "max \xE5" "bz" "\0" "kN/m2", 5, Grid_Area, 0x2000, 3},
    {0x12014, "L\x84ngsbewehrung (oben)", "aso" "\0" "as1o" "\0" "cm2/m" "\0" "as2o" "\0" "cm2/m", 5, Grid_Area, 0x0, 7}, /* Längsbewehrung (oben) | aso | as1o | cm2/m | as2o | cm2/m */
    {0x12015, "L\x84ngsbewehrung (unten)", "asu" "\0" "as1u" "\0" "cm2/m" "\0" "as2u" "\0" "cm2/m", 5, Grid_Area, 0x0, 7}, /* Längsbewehrung (unten) | asu | as1u | cm2/m | as2u | cm2/m */
    {0x12016, "Schubbewehrung", "asq" "\0" "asq" "\0" "cm2/m2", 3, Grid_Area, 0x0, 3},
    {0x12020, "Normalspannungen (oben)", "\xE5xxo,\xE5yyo,\xE5xyo" "\0" "\xE5xxo" "\0" "MN/m2" "\0" "\xE5yyo" "\0" "MN/m2" "\0" "\xE5xyo" "\0" "MN/m2", 7, Grid_Area, 0x0, 7},
    {0x12021, "Hauptspannungen (oben)", "\xE5" "1o,\xE5" "2o" "\0" "\xE5" "1o" "\0" "MN/m2" "\0" "\xE5" "2o" "\0" "MN/m2", 5, Grid_Area, 0x0, 7},
    {0x12022, "Normalspannungen (unten)", "\xE5xxu,\xE5yyu,\xE5xyu" "\0" "\xE5xxu" "\0" "MN/m2" "\0" "\xE5yyu" "\0" "MN/m2" "\0" "\xE5xyu" "\0" "MN/m2", 7, Grid_Area, 0x0, 7},
    {0x12023, "Hauptspannungen (unten)", "\xE5" "1u,\xE5" "2u" "\0" "\xE5" "1u" "\0" "MN/m2" "\0" "\xE5" "2u" "\0" "MN/m2", 5, Grid_Area, 0x0, 7},
    {0x12024, "Schubspannungen", "\xE7xz,\xE7yz,\xE7" "1z" "\0" "\xE7xz" "\0" "MN/m2" "\0" "\xE7yz" "\0" "MN/m2" "\0" "\xE7" "1z" "\0" "MN/m2", 7, Grid_Area, 0x0, 3},
    {0x12031, "L\x84ngsbewehrung (oben)", "aso" "\0" "as1o" "\0" "cm2/m" "\0" "as2o" "\0" "cm2/m", 5, Grid_Area, 0x0, 7}, /* Längsbewehrung (oben) | aso | as1o | cm2/m | as2o | cm2/m */
    {0x12032, "L\x84ngsbewehrung (unten)", "asu" "\0" "as1u" "\0" "cm2/m" "\0" "as2u" "\0" "cm2/m", 5, Grid_Area, 0x0, 7}, /* Längsbewehrung (unten) | asu | as1u | cm2/m | as2u | cm2/m */
    {0x12033, "Schubbewehrung", "asq" "\0" "asq" "\0" "cm2/m2", 3, Grid_Area, 0x0, 3},
    {0x12034, "L\x84ngsbewehrung (oben)", "aso" "\0" "as1o" "\0" "cm2/m" "\0" "as2o" "\0" "cm2/m", 5, Grid_Area, 0x0, 7}, /* Längsbewehrung (oben) | aso | as1o | cm2/m | as2o | cm2/m */
    {0x12035, "L\x84ngsbewehrung (unten)", "asu" "\0" "as1u" "\0" "cm2/m" "\0" "as2u" "\0" "cm2/m", 5, Grid_Area, 0x0, 7}, /* Längsbewehrung (unten) | asu | as1u | cm2/m | as2u | cm2/m */
    {0x12036, "Schubbewehrung", "asq" "\0" "asq" "\0" "cm2/m2", 3, Grid_Area, 0x0, 3},
    {0x12037, "Verschiebungen", "ux,uy" "\0" "ux" "\0" "mm" "\0" "uy" "\0" "mm", 5, Grid_Area, 0x0, 4},
    {0x12039, "extr. Verschiebungen", "ext ux,uy" "\0" "ux" "\0" "mm" "\0" "uy" "\0" "mm" "\0" "max ux" "\0" "mm" "\0" "max uy" "\0" "mm", 9, Grid_Area, 0x2000, 4},
    {0x1203A, "Betonschubspannung", "\xE7" "0" "\0" "\xE7" "0" "\0" "MN/m2", 3, Grid_Area, 0x0, 3},
    {0x1203B, "Betonschubspannung", "\xE7" "0" "\0" "\xE7" "0" "\0" "MN/m2", 3, Grid_Area, 0x0, 3},
    {0x1203C, "Randhauptspannungen", "extr \xE5" "12" "\0" "max \xE5" "1" "\0" "MN/m2" "\0" "min \xE5" "2" "\0" "MN/m2", 5, Grid_Area, 0x0, 1},
    {0x1203D, "Nachweisspannungen", "\xE5,\xE7,\xE5v" "\0" "\xE5" "\0" "MN/m2" "\0" "\xE7" "\0" "MN/m2" "\0" "\xE5v" "\0" "MN/m2", 7, Grid_Area, 0x0, 1},
    {0x1203E, "Ausnutzung", "U" "\0" "U" "\0" "", 3, Grid_Area, 0x0, 1},
    {0x1203F, "Randhauptspannungen", "extr \xE5" "12" "\0" "max \xE5" "1" "\0" "MN/m2" "\0" "min \xE5" "2" "\0" "MN/m2", 5, Grid_Area, 0x0, 1},
    {0x12040, "Nachweisspannungen", "\xE5" "D,\xE5V,\xE7,\xE5v" "\0" "\xE5" "D" "\0" "MN/m2" "\0" "\xE5V" "\0" "MN/m2" "\0" "\xE7" "\0" "MN/m2" "\0" "\xE5v" "\0" "MN/m2", 9, Grid_Area, 0x0, 1},
    {0x12041, "Ausnutzung", "U" "\0" "U" "\0" "", 3, Grid_Area, 0x0, 1},
    {0x12042, "Randhauptspannungen", "extr \xE5" "12" "\0" "max \xE5" "1" "\0" "MN/m2" "\0" "min \xE5" "2" "\0" "MN/m2", 5, Grid_Area, 0x0, 1},
    {0x12043, "Nachweisspannungen", "\xE5,\xE7,\xE5v" "\0" "\xE5" "\0" "MN/m2" "\0" "\xE7" "\0" "MN/m2" "\0" "\xE5v" "\0" "MN/m2", 7, Grid_Area, 0x0, 1},
    {0x12044, "Ausnutzung", "U" "\0" "U" "\0" "", 3, Grid_Area, 0x0, 1},
    {0x12045, "Randhauptspannungen", "extr \xE5" "12" "\0" "max \xE5" "1" "\0" "MN/m2" "\0" "min \xE5" "2" "\0" "MN/m2", 5, Grid_Area, 0x0, 1},
    {0x12046, "Nachweisspannungen", "\xE5" "D,\xE5Z,\xE7,\xE5v" "\0" "\xE5" "D" "\0" "MN/m2" "\0" "\xE5Z" "\0" "MN/m2" "\0" "\xE7" "\0" "MN/m2" "\0" "\xE5v" "\0" "MN/m2", 9, Grid_Area, 0x0, 1},
    {0x12047, "Ausnutzung", "U" "\0" "U" "\0" "", 3, Grid_Area, 0x0, 1},
    {0x12048, "Ausnutzung", "U" "\0" "U" "\0" "", 3, Grid_Area, 0x0, 1},
    {0x12049, "Sohlreibung", "\xE7rx,\xE7ry" "\0" "\xE7rx" "\0" "kN/m2" "\0" "\xE7ry" "\0" "kN/m2", 5, Grid_Area, 0x0, 1},
    {0x1204B, "extr. Sohlreibung", "ext \xE7rx,\xE7ry" "\0" "\xE7rx" "\0" "kN/m2" "\0" "\xE7ry" "\0" "kN/m2" "\0" "max \xE7rx" "\0" "kN/m2" "\0" "max \xE7ry" "\0" "kN/m2", 9, Grid_Area, 0x2000, 1},
    {0x12050, "Schubbewehrung in den Bewehrungsrichtungen", "asq12" "\0" "asq1" "\0" "cm2/m2" "\0" "asq2" "\0" "cm2/m2", 5, Grid_Area, 0x0, 3},
    {0x12051, "Schubbewehrung in den Bewehrungsrichtungen", "asq12" "\0" "asq1" "\0" "cm2/m2" "\0" "asq2" "\0" "cm2/m2", 5, Grid_Area, 0x0, 3},
    {0x12052, "Betonhauptdruckspannung", "\xE5" "2I" "\0" "\xE5" "2I" "\0" "MN/m2" "\0" "U\xE5" "2I" "\0" "", 5, Grid_Area, 0x0, 4},
    {0x12053, "Betonhauptdruckspannung", "\xE5" "2I" "\0" "\xE5" "2I" "\0" "MN/m2" "\0" "U\xE5" "2I" "\0" "", 5, Grid_Area, 0x0, 4},
    {0x12054, "Betonhauptdruckspannung", "\xE5" "2I" "\0" "\xE5" "2I" "\0" "MN/m2" "\0" "U\xE5" "2I" "\0" "", 5, Grid_Area, 0x0, 4},
    {0x12055, "Betonhauptdruckspannung", "\xE5" "2I" "\0" "\xE5" "2I" "\0" "MN/m2" "\0" "U\xE5" "2I" "\0" "", 5, Grid_Area, 0x0, 4},
    {0x12056, "L\x84ngsbewehrung (oben)", "aso" "\0" "as1o" "\0" "cm2/m" "\0" "as2o" "\0" "cm2/m", 5, Grid_Area, 0x0, 7}, /* Längsbewehrung (oben) | aso | as1o | cm2/m | as2o | cm2/m */
    {0x12057, "L\x84ngsbewehrung (unten)", "asu" "\0" "as1u" "\0" "cm2/m" "\0" "as2u" "\0" "cm2/m", 5, Grid_Area, 0x0, 7}, /* Längsbewehrung (unten) | asu | as1u | cm2/m | as2u | cm2/m */
    {0x12058, "Bewehrungsgrad", "\xE6s" "\0" "\xE6s" "\0" "%", 3, Grid_Area, 0x0, 7}, /* Bewehrungsgrad | µs | µs | % */
    {0x12059, "Grundbewehrung des Nachweises (oben)", "as0o" "\0" "as01o" "\0" "cm2/m" "\0" "as02o" "\0" "cm2/m", 5, Grid_Area, 0x0, 7},
    {0x1205A, "Grundbewehrung des Nachweises (unten)", "as0u" "\0" "as01u" "\0" "cm2/m" "\0" "as02u" "\0" "cm2/m", 5, Grid_Area, 0x0, 7},
    {0x1205B, "Zusatzbewehrung des Nachweises (oben)", "\xA3" "aso" "\0" "\xA3" "as1o" "\0" "cm2/m" "\0" "\xA3" "as2o" "\0" "cm2/m", 5, Grid_Area, 0x0, 7},
    {0x1205C, "Zusatzbewehrung des Nachweises (unten)", "\xA3" "asu" "\0" "\xA3" "as1u" "\0" "cm2/m" "\0" "\xA3" "as2u" "\0" "cm2/m", 5, Grid_Area, 0x0, 7},
    {0x1205D, "Biegebewehrung (oben)", "asbo" "\0" "asb1o" "\0" "cm2/m" "\0" "asb2o" "\0" "cm2/m", 5, Grid_Area, 0x0, 7},
    {0x1205E, "Biegebewehrung (unten)", "asbu" "\0" "asb1u" "\0" "cm2/m" "\0" "asb2u" "\0" "cm2/m", 5, Grid_Area, 0x0, 7},
    {0x1205F, "Druckbewehrung (oben)", "asdo" "\0" "asd1o" "\0" "cm2/m" "\0" "asd2o" "\0" "cm2/m", 5, Grid_Area, 0x0, 7},
    {0x12060, "Druckbewehrung (unten)", "asdu" "\0" "asd1u" "\0" "cm2/m" "\0" "asd2u" "\0" "cm2/m", 5, Grid_Area, 0x0, 7},
    {0x12061, "Schubbewehrung", "asq" "\0" "asq" "\0" "cm2/m2", 3, Grid_Area, 0x0, 3},
    {0x12062, "Betonschubspannung", "\xE7" "0" "\0" "\xE7" "0" "\0" "MN/m2", 3, Grid_Area, 0x0, 3},
    {0x12063, "Druckstrebenwinkel, Schubbereich", "\xCA, SB" "\0" "\xCA" "\0" "\xF8" "\0" "SB" "\0" "", 5, Grid_Area, 0x0, 3}, /* Druckstrebenwinkel, Schubbereich | \xCA, SB | \xCA | ° | SB |  */
    {0x12064, "Mindestbewehrung (Rissnachweis, oben)", "aso,Min" "\0" "as1o,Min" "\0" "cm2/m" "\0" "as2o,Min" "\0" "cm2/m", 5, Grid_Area, 0x0, 7},
    {0x12065, "Mindestbewehrung (Rissnachweis, unten)", "asu,Min" "\0" "as1u,Min" "\0" "cm2/m" "\0" "as2u,Min" "\0" "cm2/m", 5, Grid_Area, 0x0, 7},
    {0x12066, "Bemessungsquerkraft, Querkrafttragf\x84higkeit", "vEd, vRdct, vRdmx" "\0" "vEd" "\0" "kN/m" "\0" "vRdct" "\0" "kN/m" "\0" "vRdmx" "\0" "kN/m", 7, Grid_Area, 0x0, 3}, /* Bemessungsquerkraft, Querkrafttragfähigkeit | vEd, vRdct, vRdmx | vEd | kN/m | vRdct | kN/m | vRdmx | kN/m */
    {0x12067, "Schubbewehrung in den Bewehrungsrichtungen", "asq12" "\0" "asq1" "\0" "cm2/m2" "\0" "asq2" "\0" "cm2/m2", 5, Grid_Area, 0x0, 3},
    {0x12068, "Druckstrebenwinkel, Querkraftausnutzungsbereich", "\xCA, AB, vEd/vRd" "\0" "\xCA" "\0" "\xF8" "\0" "AB" "\0" "" "\0" "vEd/vRdmx" "\0" "", 7, Grid_Area, 0x0, 3}, /* Druckstrebenwinkel, Querkraftausnutzungsbereich | \xCA, AB, vEd/vRd | \xCA | ° | AB |  | vEd/vRdmx |  */
    {0x12069, "Mindestbewehrung (Rissnachweis, oben)", "aso,Min" "\0" "as1o,Min" "\0" "cm2/m" "\0" "as2o,Min" "\0" "cm2/m", 5, Grid_Area, 0x0, 7},
    {0x1206A, "Mindestbewehrung (Rissnachweis, unten)", "asu,Min" "\0" "as1u,Min" "\0" "cm2/m" "\0" "as2u,Min" "\0" "cm2/m", 5, Grid_Area, 0x0, 7},
    {0x1206B, "zul\x84ssiger Grenzdurchmesser (oben)", "zul dsRo" "\0" "zul dsR1o" "\0" "mm" "\0" "zul dsR2o" "\0" "mm", 5, Grid_Area, 0x0, 7}, /* zulässiger Grenzdurchmesser (oben) | zul dsRo | zul dsR1o | mm | zul dsR2o | mm */
    {0x1206C, "zul\x84ssiger Grenzdurchmesser (unten)", "zul dsRu" "\0" "zul dsR1u" "\0" "mm" "\0" "zul dsR2u" "\0" "mm", 5, Grid_Area, 0x0, 7}, /* zulässiger Grenzdurchmesser (unten) | zul dsRu | zul dsR1u | mm | zul dsR2u | mm */
    {0x1206D, "Stahlspannung (oben)", "\xE5so" "\0" "\xE5s1o" "\0" "MN/m2" "\0" "\xE5s2o" "\0" "MN/m2", 5, Grid_Area, 0x0, 7},
    {0x1206E, "Stahlspannung (unten)", "\xE5su" "\0" "\xE5s1u" "\0" "MN/m2" "\0" "\xE5s2u" "\0" "MN/m2", 5, Grid_Area, 0x0, 7},
    {0x1206F, "min. Betonspannung", "min \xE5" "c" "\0" "min \xE5" "c" "\0" "MN/m2", 3, Grid_Area, 0x0, 7},
    {0x12070, "max. Betondruckzonendicke", "min xD" "\0" "min xD" "\0" "mm", 3, Grid_Area, 0x0, 7},
    {0x12071, "L\x84ngsbewehrung (oben)", "aso" "\0" "as1o" "\0" "cm2/m" "\0" "as2o" "\0" "cm2/m", 5, Grid_Area, 0x0, 7}, /* Längsbewehrung (oben) | aso | as1o | cm2/m | as2o | cm2/m */
    {0x12072, "L\x84ngsbewehrung (unten)", "asu" "\0" "as1u" "\0" "cm2/m" "\0" "as2u" "\0" "cm2/m", 5, Grid_Area, 0x0, 7}, /* Längsbewehrung (unten) | asu | as1u | cm2/m | as2u | cm2/m */
    {0x12073, "Bewehrungsgrad", "\xE6s" "\0" "\xE6s" "\0" "%", 3, Grid_Area, 0x0, 7}, /* Bewehrungsgrad | µs | µs | % */
    {0x12074, "Grundbewehrung des Nachweises (oben)", "as0o" "\0" "as01o" "\0" "cm2/m" "\0" "as02o" "\0" "cm2/m", 5, Grid_Area, 0x0, 7},
    {0x12075, "Grundbewehrung des Nachweises (unten)", "as0u" "\0" "as01u" "\0" "cm2/m" "\0" "as02u" "\0" "cm2/m", 5, Grid_Area, 0x0, 7},
    {0x12076, "Zusatzbewehrung des Nachweises (oben)", "\xA3" "aso" "\0" "\xA3" "as1o" "\0" "cm2/m" "\0" "\xA3" "as2o" "\0" "cm2/m", 5, Grid_Area, 0x0, 7},
    {0x12077, "Zusatzbewehrung des Nachweises (unten)", "\xA3" "asu" "\0" "\xA3" "as1u" "\0" "cm2/m" "\0" "\xA3" "as2u" "\0" "cm2/m", 5, Grid_Area, 0x0, 7},
    {0x12078, "Biegebewehrung (oben)", "asbo" "\0" "asb1o" "\0" "cm2/m" "\0" "asb2o" "\0" "cm2/m", 5, Grid_Area, 0x0, 7},
    {0x12079, "Biegebewehrung (unten)", "asbu" "\0" "asb1u" "\0" "cm2/m" "\0" "asb2u" "\0" "cm2/m", 5, Grid_Area, 0x0, 7},
    {0x1207A, "Druckbewehrung (oben)", "asdo" "\0" "asd1o" "\0" "cm2/m" "\0" "asd2o" "\0" "cm2/m", 5, Grid_Area, 0x0, 7},
    {0x1207B, "Druckbewehrung (unten)", "asdu" "\0" "asd1u" "\0" "cm2/m" "\0" "asd2u" "\0" "cm2/m", 5, Grid_Area, 0x0, 7},
    {0x1207C, "Schubbewehrung", "asq" "\0" "asq" "\0" "cm2/m2", 3, Grid_Area, 0x0, 3},
    {0x1207D, "Betonschubspannung", "\xE7" "0" "\0" "\xE7" "0" "\0" "MN/m2", 3, Grid_Area, 0x0, 3},
    {0x1207E, "Druckstrebenwinkel, Schubbereich", "\xCA, SB" "\0" "\xCA" "\0" "\xF8" "\0" "SB" "\0" "", 5, Grid_Area, 0x0, 3}, /* Druckstrebenwinkel, Schubbereich | \xCA, SB | \xCA | ° | SB |  */
    {0x1207F, "Mindestbewehrung (Rissnachweis, oben)", "aso,Min" "\0" "as1o,Min" "\0" "cm2/m" "\0" "as2o,Min" "\0" "cm2/m", 5, Grid_Area, 0x0, 7},
    {0x12080, "Mindestbewehrung (Rissnachweis, unten)", "asu,Min" "\0" "as1u,Min" "\0" "cm2/m" "\0" "as2u,Min" "\0" "cm2/m", 5, Grid_Area, 0x0, 7},
    {0x12081, "Schwingbreite (oben)", "\xA3\xE5so" "\0" "\xA3\xE5s1o" "\0" "MN/m2" "\0" "\xA3\xE5s2o" "\0" "MN/m2", 5, Grid_Area, 0x0, 7},
    {0x12082, "Schwingbreite (unten)", "\xA3\xE5su" "\0" "\xA3\xE5s1u" "\0" "MN/m2" "\0" "\xA3\xE5s2u" "\0" "MN/m2", 5, Grid_Area, 0x0, 7},
    {0x12083, "Bemessungsquerkraft, Querkrafttragf\x84higkeit", "vEd, vRdct, vRdmx" "\0" "vEd" "\0" "kN/m" "\0" "vRdct" "\0" "kN/m" "\0" "vRdmx" "\0" "kN/m", 7, Grid_Area, 0x0, 3}, /* Bemessungsquerkraft, Querkrafttragfähigkeit | vEd, vRdct, vRdmx | vEd | kN/m | vRdct | kN/m | vRdmx | kN/m */
    {0x12084, "Schubbewehrung in den Bewehrungsrichtungen", "asq12" "\0" "asq1" "\0" "cm2/m2" "\0" "asq2" "\0" "cm2/m2", 5, Grid_Area, 0x0, 3},
    {0x12085, "Druckstrebenwinkel, Querkraftausnutzungsbereich", "\xCA, AB, vEd/vRd" "\0" "\xCA" "\0" "\xF8" "\0" "AB" "\0" "" "\0" "vEd/vRdmx" "\0" "", 7, Grid_Area, 0x0, 3}, /* Druckstrebenwinkel, Querkraftausnutzungsbereich | \xCA, AB, vEd/vRd | \xCA | ° | AB |  | vEd/vRdmx |  */
    {0x12086, "Mindestbewehrung (Rissnachweis, oben)", "aso,Min" "\0" "as1o,Min" "\0" "cm2/m" "\0" "as2o,Min" "\0" "cm2/m", 5, Grid_Area, 0x0, 7},
    {0x12087, "Mindestbewehrung (Rissnachweis, unten)", "asu,Min" "\0" "as1u,Min" "\0" "cm2/m" "\0" "as2u,Min" "\0" "cm2/m", 5, Grid_Area, 0x0, 7},
    {0x12088, "zul\x84ssiger Grenzdurchmesser (oben)", "zul dsRo" "\0" "zul dsR1o" "\0" "mm" "\0" "zul dsR2o" "\0" "mm", 5, Grid_Area, 0x0, 7}, /* zulässiger Grenzdurchmesser (oben) | zul dsRo | zul dsR1o | mm | zul dsR2o | mm */
    {0x12089, "zul\x84ssiger Grenzdurchmesser (unten)", "zul dsRu" "\0" "zul dsR1u" "\0" "mm" "\0" "zul dsR2u" "\0" "mm", 5, Grid_Area, 0x0, 7}, /* zulässiger Grenzdurchmesser (unten) | zul dsRu | zul dsR1u | mm | zul dsR2u | mm */
    {0x1208A, "Schwingbreite (oben)", "\xA3\xE5so" "\0" "\xA3\xE5s1o" "\0" "MN/m2" "\0" "\xA3\xE5s2o" "\0" "MN/m2", 5, Grid_Area, 0x0, 7},
    {0x1208B, "Schwingbreite (unten)", "\xA3\xE5su" "\0" "\xA3\xE5s1u" "\0" "MN/m2" "\0" "\xA3\xE5s2u" "\0" "MN/m2", 5, Grid_Area, 0x0, 7},
    {0x1208C, "Betonausnutzung aus Erm\x81" "dung", "Uc" "\0" "Uc" "\0" "", 3, Grid_Area, 0x0, 7}, /* Betonausnutzung aus Ermüdung | Uc | Uc |  */
    {0x1208D, "extr. Stahlspannung (oben)", "ext \xE5so" "\0" "\xE5s1o" "\0" "MN/m2" "\0" "\xE5s2o" "\0" "MN/m2" "\0" "max \xE5s1o" "\0" "MN/m2" "\0" "max \xE5s2o" "\0" "MN/m2", 9, Grid_Area, 0x2000, 7},
    {0x1208E, "extr. Stahlspannung (unten)", "ext \xE5su" "\0" "\xE5s1u" "\0" "MN/m2" "\0" "\xE5s2u" "\0" "MN/m2" "\0" "max \xE5s1u" "\0" "MN/m2" "\0" "max \xE5s2u" "\0" "MN/m2", 9, Grid_Area, 0x2000, 7},
    {0x1208F, "extr. Betonspannung", "ext \xE5" "c" "\0" "\xE5" "c" "\0" "MN/m2" "\0" "max \xE5" "c" "\0" "MN/m2", 5, Grid_Area, 0x2000, 7},
    {0x12090, "extr. Stahlspannung (oben)", "ext \xE5so" "\0" "\xE5s1o" "\0" "MN/m2" "\0" "\xE5s2o" "\0" "MN/m2" "\0" "max \xE5s1o" "\0" "MN/m2" "\0" "max \xE5s2o" "\0" "MN/m2", 9, Grid_Area, 0x2000, 7},
    {0x12091, "extr. Stahlspannung (unten)", "ext \xE5su" "\0" "\xE5s1u" "\0" "MN/m2" "\0" "\xE5s2u" "\0" "MN/m2" "\0" "max \xE5s1u" "\0" "MN/m2" "\0" "max \xE5s2u" "\0" "MN/m2", 9, Grid_Area, 0x2000, 7},
    {0x12092, "extr. Betonspannung", "ext \xE5" "c" "\0" "\xE5" "c" "\0" "MN/m2" "\0" "max \xE5" "c" "\0" "MN/m2", 5, Grid_Area, 0x2000, 7},
    {0x12093, "max. Betondruckzonendicke", "min xD" "\0" "min xD" "\0" "mm", 3, Grid_Area, 0x0, 7},
    {0x12094, "Bewehrungsgrad", "\xE6s" "\0" "\xE6s" "\0" "%", 3, Grid_Area, 0x0, 7}, /* Bewehrungsgrad | µs | µs | % */
    {0x12095, "Druckbewehrung (oben)", "asdo" "\0" "asd1o" "\0" "cm2/m" "\0" "asd2o" "\0" "cm2/m", 5, Grid_Area, 0x0, 7},
    {0x12096, "Druckbewehrung (unten)", "asdu" "\0" "asd1u" "\0" "cm2/m" "\0" "asd2u" "\0" "cm2/m", 5, Grid_Area, 0x0, 7},
    {0x12097, "Schubbewehrung in den Bewehrungsrichtungen", "asq12" "\0" "asq1" "\0" "cm2/m2" "\0" "asq2" "\0" "cm2/m2", 5, Grid_Area, 0x0, 3},
    {0x12098, "Druckstrebenwinkel, Querkraftausnutzungsbereich", "\xCA, AB" "\0" "\xCA" "\0" "\xF8" "\0" "AB" "\0" "", 5, Grid_Area, 0x0, 3}, /* Druckstrebenwinkel, Querkraftausnutzungsbereich | \xCA, AB | \xCA | ° | AB |  */
    {0x12099, "Betonhauptdruckspannung", "\xE5" "2I" "\0" "\xE5" "2I" "\0" "MN/m2" "\0" "U\xE5" "2I" "\0" "", 5, Grid_Area, 0x0, 4},
    {0x1209A, "Betonhauptdruckspannung", "\xE5" "2I" "\0" "\xE5" "2I" "\0" "MN/m2" "\0" "U\xE5" "2I" "\0" "", 5, Grid_Area, 0x0, 4},
    {0x1209B, "Betonhauptdruckspannung", "\xE5" "2I" "\0" "\xE5" "2I" "\0" "MN/m2" "\0" "U\xE5" "2I" "\0" "", 5, Grid_Area, 0x0, 4},
    {0x1209C, "Betonhauptdruckspannung", "\xE5" "2I" "\0" "\xE5" "2I" "\0" "MN/m2" "\0" "U\xE5" "2I" "\0" "", 5, Grid_Area, 0x0, 4},
    {0x120A9, "Grundbewehrung (oben)", "as0o" "\0" "as01o" "\0" "cm2/m" "\0" "as02o" "\0" "cm2/m", 5, Grid_Area, 0x0, 2},
    {0x120AA, "Grundbewehrung (unten)", "as0u" "\0" "as01u" "\0" "cm2/m" "\0" "as02u" "\0" "cm2/m", 5, Grid_Area, 0x0, 2},
    {0x120AB, "Grundschubbewehrung", "as0q" "\0" "as0q" "\0" "cm2/m2", 3, Grid_Area, 0x0, 2},
    {0x120AC, "Zusatzbewehrung (oben)", "\xA3" "aso" "\0" "\xA3" "as1o" "\0" "cm2/m" "\0" "\xA3" "as2o" "\0" "cm2/m", 5, Grid_Area, 0x0, 2},
    {0x120AD, "Zusatzbewehrung (unten)", "\xA3" "asu" "\0" "\xA3" "as1u" "\0" "cm2/m" "\0" "\xA3" "as2u" "\0" "cm2/m", 5, Grid_Area, 0x0, 2},
    {0x120AE, "Zusatzschubbewehrung", "\xA3" "asq" "\0" "\xA3" "asq" "\0" "cm2/m2", 3, Grid_Area, 0x0, 2},
    {0x120AF, "Verbundschubbewehrung", "asqf" "\0" "asqf" "\0" "cm2/m2", 3, Grid_Area, 0x0, 3},
    {0x120B0, "Zusatzschubbewehrung", "\xA3" "asq" "\0" "\xA3" "asq" "\0" "cm2/m2", 3, Grid_Area, 0x0, 3},
    {0x120B1, "Grund/Zusatzschubbewehrung", "as0q, \xA3" "asq, asq" "\0" "as0q" "\0" "cm2/m2" "\0" "\xA3" "asq" "\0" "cm2/m2" "\0" "asq" "\0" "cm2/m2", 7, Grid_Area, 0x0, 3},
    {0x120B2, "Verbundschubbewehrung", "asqf" "\0" "asqf" "\0" "cm2/m2", 3, Grid_Area, 0x0, 3},
    {0x120B3, "Zusatzschubbewehrung", "\xA3" "asq" "\0" "\xA3" "asq" "\0" "cm2/m2", 3, Grid_Area, 0x0, 3},
    {0x120B4, "Grund/Zusatzschubbewehrung", "as0q, \xA3" "asq, asq" "\0" "as0q" "\0" "cm2/m2" "\0" "\xA3" "asq" "\0" "cm2/m2" "\0" "asq" "\0" "cm2/m2", 7, Grid_Area, 0x0, 3},
    {0x120B5, "Schubbewehrung", "asq" "\0" "asq" "\0" "cm2/m2", 3, Grid_Area, 0x0, 3},
    {0x120B6, "Zusatzschubbewehrung", "\xA3" "asq" "\0" "\xA3" "asq" "\0" "cm2/m2", 3, Grid_Area, 0x0, 3},
    {0x120B7, "Grund/Zusatzschubbewehrung", "as0q, \xA3" "asq, asq" "\0" "as0q" "\0" "cm2/m2" "\0" "\xA3" "asq" "\0" "cm2/m2" "\0" "asq" "\0" "cm2/m2", 7, Grid_Area, 0x0, 3},
    {0x120B8, "Schwingbreite infolge Querkraft", "\xA3\xE5sV" "\0" "\xA3\xE5sV" "\0" "MN/m2", 3, Grid_Area, 0x0, 3},
    {0x120B9, "Grundbewehrung des Nachweises (oben)", "as0o" "\0" "as01o" "\0" "cm2/m" "\0" "as02o" "\0" "cm2/m", 5, Grid_Area, 0x0, 3},
    {0x120BA, "Grundbewehrung des Nachweises (unten)", "as0u" "\0" "as01u" "\0" "cm2/m" "\0" "as02u" "\0" "cm2/m", 5, Grid_Area, 0x0, 3},
    {0x120BE, "extr. Betonspannungen", "ext \xE5" "c" "\0" "min \xE5" "c" "\0" "MN/m2" "\0" "max \xE5" "c" "\0" "MN/m2", 5, Grid_Area, 0x0, 3},
    {0x120BF, "extr. Stahlspannungen", "ext \xE5s" "\0" "min \xE5s" "\0" "MN/m2" "\0" "max \xE5s" "\0" "MN/m2", 5, Grid_Area, 0x0, 3},
    {0x120C0, "min. Betondehnungen", "ext \xBE" "c" "\0" "min \xBE" "c" "\0" "\x89" "\0" "max \xBE" "c" "\0" "\x89", 5, Grid_Area, 0x0, 3},
    {0x120C1, "extr. Stahldehnungen", "ext \xBEs" "\0" "min \xBEs" "\0" "\x89" "\0" "max \xBEs" "\0" "\x89", 5, Grid_Area, 0x0, 3},
    {0x120C2, "Spannungsausnutzungen", "U\xE5" "\0" "U\xE5" "c" "\0" "" "\0" "U\xE5s" "\0" "", 5, Grid_Area, 0x0, 3},
    {0x120C3, "Dehnungsausnutzungen", "U\xBE" "\0" "U\xBE" "c" "\0" "" "\0" "U\xBEs" "\0" "", 5, Grid_Area, 0x0, 3},
    {0x120C4, "Dehnungsausnutzungen", "w/wreq" "\0" "w/wreq" "\0" "", 3, Grid_Area, 0x0, 3},
    {0x120C5, "Grundbewehrung des Nachweises (oben)", "as0o" "\0" "as01o" "\0" "cm2/m" "\0" "as02o" "\0" "cm2/m", 5, Grid_Area, 0x0, 3},
    {0x120C6, "Grundbewehrung des Nachweises (unten)", "as0u" "\0" "as01u" "\0" "cm2/m" "\0" "as02u" "\0" "cm2/m", 5, Grid_Area, 0x0, 3},
    {0x120CA, "extr. Betonspannungen", "ext \xE5" "c" "\0" "min \xE5" "c" "\0" "MN/m2" "\0" "max \xE5" "c" "\0" "MN/m2", 5, Grid_Area, 0x0, 3},
    {0x120CB, "extr. Stahlspannungen", "ext \xE5s" "\0" "min \xE5s" "\0" "MN/m2" "\0" "max \xE5s" "\0" "MN/m2", 5, Grid_Area, 0x0, 3},
    {0x120CC, "min. Betondehnungen", "ext \xBE" "c" "\0" "min \xBE" "c" "\0" "\x89" "\0" "max \xBE" "c" "\0" "\x89", 5, Grid_Area, 0x0, 3},
    {0x120CD, "extr. Stahldehnungen", "ext \xBEs" "\0" "min \xBEs" "\0" "\x89" "\0" "max \xBEs" "\0" "\x89", 5, Grid_Area, 0x0, 3},
    {0x120CE, "Spannungsausnutzungen", "U\xE5" "\0" "U\xE5" "c" "\0" "" "\0" "U\xE5s" "\0" "", 5, Grid_Area, 0x0, 3},
    {0x120CF, "Dehnungsausnutzungen", "U\xBE" "\0" "U\xBE" "c" "\0" "" "\0" "U\xBEs" "\0" "", 5, Grid_Area, 0x0, 3},
    {0x120D0, "Dehnungsausnutzungen", "w/wreq" "\0" "w/wreq" "\0" "", 3, Grid_Area, 0x0, 3},
    {0x11000, "Hauptnormalkr\x84" "fte", "n1,n2" "\0" "n1" "\0" "kN/m" "\0" "n2" "\0" "kN/m", 5, Grid_Vector, 0x0, 5}, /* Hauptnormalkräfte | n1,n2 | n1 | kN/m | n2 | kN/m */
    {0x11001, "Hauptmomente", "m1,m2" "\0" "m1" "\0" "kNm/m" "\0" "m2" "\0" "kNm/m", 5, Grid_Vector, 0x0, 3},
    {0x11002, "Querkr\x84" "fte", "qx,qy" "\0" "qx" "\0" "kN/m" "\0" "qy" "\0" "kN/m", 5, Grid_Vector, 0x0, 3}, /* Querkräfte | qx,qy | qx | kN/m | qy | kN/m */
    {0x11003, "Hauptquerkraft", "q1" "\0" "q1" "\0" "kN/m", 3, Grid_Vector, 0x0, 3},
    {0x11004, "Hauptspannungen (oben)", "\xE5" "1o,\xE5" "2o" "\0" "\xE5" "1o" "\0" "MN/m2" "\0" "\xE5" "2o" "\0" "MN/m2", 5, Grid_Vector, 0x0, 7},
    {0x11005, "Hauptspannungen (unten)", "\xE5" "1u,\xE5" "2u" "\0" "\xE5" "1u" "\0" "MN/m2" "\0" "\xE5" "2u" "\0" "MN/m2", 5, Grid_Vector, 0x0, 7},
    {0x11006, "Schubspannungen", "\xE7xz,\xE7yz" "\0" "\xE7xz" "\0" "MN/m2" "\0" "\xE7yz" "\0" "MN/m2", 5, Grid_Vector, 0x0, 3},
    {0x11007, "L\x84ngsbewehrung (oben)", "aso" "\0" "as1o" "\0" "cm2/m" "\0" "as2o" "\0" "cm2/m", 5, Grid_Vector, 0x0, 7}, /* Längsbewehrung (oben) | aso | as1o | cm2/m | as2o | cm2/m */
    {0x11008, "L\x84ngsbewehrung (unten)", "asu" "\0" "as1u" "\0" "cm2/m" "\0" "as2u" "\0" "cm2/m", 5, Grid_Vector, 0x0, 7}, /* Längsbewehrung (unten) | asu | as1u | cm2/m | as2u | cm2/m */
    {0x11009, "Schubbewehrung", "asq" "\0" "asq" "\0" "cm2/m2", 3, Grid_Vector, 0x0, 3},
    {0x1100A, "L\x84ngsbewehrung (oben)", "aso" "\0" "as1o" "\0" "cm2/m" "\0" "as2o" "\0" "cm2/m", 5, Grid_Vector, 0x0, 7}, /* Längsbewehrung (oben) | aso | as1o | cm2/m | as2o | cm2/m */
    {0x1100B, "L\x84ngsbewehrung (unten)", "asu" "\0" "as1u" "\0" "cm2/m" "\0" "as2u" "\0" "cm2/m", 5, Grid_Vector, 0x0, 7}, /* Längsbewehrung (unten) | asu | as1u | cm2/m | as2u | cm2/m */
    {0x1100C, "Schubbewehrung", "asq" "\0" "asq" "\0" "cm2/m2", 3, Grid_Vector, 0x0, 3},
    {0x1100D, "L\x84ngsbewehrung (oben)", "aso" "\0" "as1o" "\0" "cm2/m" "\0" "as2o" "\0" "cm2/m", 5, Grid_Vector, 0x0, 7}, /* Längsbewehrung (oben) | aso | as1o | cm2/m | as2o | cm2/m */
    {0x1100E, "L\x84ngsbewehrung (unten)", "asu" "\0" "as1u" "\0" "cm2/m" "\0" "as2u" "\0" "cm2/m", 5, Grid_Vector, 0x0, 7}, /* Längsbewehrung (unten) | asu | as1u | cm2/m | as2u | cm2/m */
    {0x1100F, "Schubbewehrung", "asq" "\0" "asq" "\0" "cm2/m2", 3, Grid_Vector, 0x0, 3},
    {0x11010, "z-Hauptschubspannung", "\xE7" "1z" "\0" "\xE7" "1z" "\0" "MN/m2", 3, Grid_Vector, 0x0, 3},
    {0x11011, "Schubbewehrung in den Bewehrungsrichtungen", "asq12" "\0" "asq1" "\0" "cm2/m2" "\0" "asq2" "\0" "cm2/m2", 5, Grid_Vector, 0x0, 3},
    {0x11012, "Schubbewehrung in den Bewehrungsrichtungen", "asq12" "\0" "asq1" "\0" "cm2/m2" "\0" "asq2" "\0" "cm2/m2", 5, Grid_Vector, 0x0, 3},
    {0x11013, "L\x84ngsbewehrung (oben)", "aso" "\0" "as1o" "\0" "cm2/m" "\0" "as2o" "\0" "cm2/m", 5, Grid_Vector, 0x0, 7}, /* Längsbewehrung (oben) | aso | as1o | cm2/m | as2o | cm2/m */
    {0x11014, "L\x84ngsbewehrung (unten)", "asu" "\0" "as1u" "\0" "cm2/m" "\0" "as2u" "\0" "cm2/m", 5, Grid_Vector, 0x0, 7}, /* Längsbewehrung (unten) | asu | as1u | cm2/m | as2u | cm2/m */
    {0x11015, "Grundbewehrung des Nachweises (oben)", "as0o" "\0" "as01o" "\0" "cm2/m" "\0" "as02o" "\0" "cm2/m", 5, Grid_Vector, 0x0, 7},
    {0x11016, "Grundbewehrung des Nachweises (unten)", "as0u" "\0" "as01u" "\0" "cm2/m" "\0" "as02u" "\0" "cm2/m", 5, Grid_Vector, 0x0, 7},
    {0x11017, "Zusatzbewehrung des Nachweises (oben)", "\xA3" "aso" "\0" "\xA3" "as1o" "\0" "cm2/m" "\0" "\xA3" "as2o" "\0" "cm2/m", 5, Grid_Vector, 0x0, 7},
    {0x11018, "Zusatzbewehrung des Nachweises (unten)", "\xA3" "asu" "\0" "\xA3" "as1u" "\0" "cm2/m" "\0" "\xA3" "as2u" "\0" "cm2/m", 5, Grid_Vector, 0x0, 7},
    {0x11019, "Biegebewehrung (oben)", "asbo" "\0" "asb1o" "\0" "cm2/m" "\0" "asb2o" "\0" "cm2/m", 5, Grid_Vector, 0x0, 7},
    {0x1101A, "Biegebewehrung (unten)", "asbu" "\0" "asb1u" "\0" "cm2/m" "\0" "asb2u" "\0" "cm2/m", 5, Grid_Vector, 0x0, 7},
    {0x1101B, "Druckbewehrung (oben)", "asdo" "\0" "asd1o" "\0" "cm2/m" "\0" "asd2o" "\0" "cm2/m", 5, Grid_Vector, 0x0, 7},
    {0x1101C, "Druckbewehrung (unten)", "asdu" "\0" "asd1u" "\0" "cm2/m" "\0" "asd2u" "\0" "cm2/m", 5, Grid_Vector, 0x0, 7},
    {0x1101D, "Schubbewehrung", "asq" "\0" "asq" "\0" "cm2/m2", 3, Grid_Vector, 0x0, 3},
    {0x1101E, "Mindestbewehrung (Rissnachweis, oben)", "aso,Min" "\0" "as1o,Min" "\0" "cm2/m" "\0" "as2o,Min" "\0" "cm2/m", 5, Grid_Vector, 0x0, 7},
    {0x1101F, "Mindestbewehrung (Rissnachweis, unten)", "asu,Min" "\0" "as1u,Min" "\0" "cm2/m" "\0" "as2u,Min" "\0" "cm2/m", 5, Grid_Vector, 0x0, 7},
    {0x11020, "zug. Bemessungsquerkraft", "vEd" "\0" "vEd" "\0" "kN/m", 3, Grid_Vector, 0x0, 3},
    {0x11021, "Schubbewehrung in den Bewehrungsrichtungen", "asq12" "\0" "asq1" "\0" "cm2/m2" "\0" "asq2" "\0" "cm2/m2", 5, Grid_Vector, 0x0, 3},
    {0x11022, "Mindestbewehrung (Rissnachweis, oben)", "aso,Min" "\0" "as1o,Min" "\0" "cm2/m" "\0" "as2o,Min" "\0" "cm2/m", 5, Grid_Vector, 0x0, 7},
    {0x11023, "Mindestbewehrung (Rissnachweis, unten)", "asu,Min" "\0" "as1u,Min" "\0" "cm2/m" "\0" "as2u,Min" "\0" "cm2/m", 5, Grid_Vector, 0x0, 7},
    {0x11024, "zul\x84ssiger Grenzdurchmesser (oben)", "zul dsRo" "\0" "zul dsR1o" "\0" "mm" "\0" "zul dsR2o" "\0" "mm", 5, Grid_Vector, 0x0, 7}, /* zulässiger Grenzdurchmesser (oben) | zul dsRo | zul dsR1o | mm | zul dsR2o | mm */
    {0x11025, "zul\x84ssiger Grenzdurchmesser (unten)", "zul dsRu" "\0" "zul dsR1u" "\0" "mm" "\0" "zul dsR2u" "\0" "mm", 5, Grid_Vector, 0x0, 7}, /* zulässiger Grenzdurchmesser (unten) | zul dsRu | zul dsR1u | mm | zul dsR2u | mm */
    {0x11026, "Stahlspannung (oben)", "\xE5so" "\0" "\xE5s1o" "\0" "MN/m2" "\0" "\xE5s2o" "\0" "MN/m2", 5, Grid_Vector, 0x0, 7},
    {0x11027, "Stahlspannung (unten)", "\xE5su" "\0" "\xE5s1u" "\0" "MN/m2" "\0" "\xE5s2u" "\0" "MN/m2", 5, Grid_Vector, 0x0, 7},
    {0x11028, "L\x84ngsbewehrung (oben)", "aso" "\0" "as1o" "\0" "cm2/m" "\0" "as2o" "\0" "cm2/m", 5, Grid_Vector, 0x0, 7}, /* Längsbewehrung (oben) | aso | as1o | cm2/m | as2o | cm2/m */
    {0x11029, "L\x84ngsbewehrung (unten)", "asu" "\0" "as1u" "\0" "cm2/m" "\0" "as2u" "\0" "cm2/m", 5, Grid_Vector, 0x0, 7}, /* Längsbewehrung (unten) | asu | as1u | cm2/m | as2u | cm2/m */
    {0x1102A, "Grundbewehrung des Nachweises (oben)", "as0o" "\0" "as01o" "\0" "cm2/m" "\0" "as02o" "\0" "cm2/m", 5, Grid_Vector, 0x0, 7},
    {0x1102B, "Grundbewehrung des Nachweises (unten)", "as0u" "\0" "as01u" "\0" "cm2/m" "\0" "as02u" "\0" "cm2/m", 5, Grid_Vector, 0x0, 7},
    {0x1102C, "Zusatzbewehrung des Nachweises (oben)", "\xA3" "aso" "\0" "\xA3" "as1o" "\0" "cm2/m" "\0" "\xA3" "as2o" "\0" "cm2/m", 5, Grid_Vector, 0x0, 7},
    {0x1102D, "Zusatzbewehrung des Nachweises (unten)", "\xA3" "asu" "\0" "\xA3" "as1u" "\0" "cm2/m" "\0" "\xA3" "as2u" "\0" "cm2/m", 5, Grid_Vector, 0x0, 7},
    {0x1102E, "Biegebewehrung (oben)", "asbo" "\0" "asb1o" "\0" "cm2/m" "\0" "asb2o" "\0" "cm2/m", 5, Grid_Vector, 0x0, 7},
    {0x1102F, "Biegebewehrung (unten)", "asbu" "\0" "asb1u" "\0" "cm2/m" "\0" "asb2u" "\0" "cm2/m", 5, Grid_Vector, 0x0, 7},
    {0x11030, "Druckbewehrung (oben)", "asdo" "\0" "asd1o" "\0" "cm2/m" "\0" "asd2o" "\0" "cm2/m", 5, Grid_Vector, 0x0, 7},
    {0x11031, "Druckbewehrung (unten)", "asdu" "\0" "asd1u" "\0" "cm2/m" "\0" "asd2u" "\0" "cm2/m", 5, Grid_Vector, 0x0, 7},
    {0x11032, "Schubbewehrung", "asq" "\0" "asq" "\0" "cm2/m2", 3, Grid_Vector, 0x0, 3},
    {0x11033, "Mindestbewehrung (Rissnachweis, oben)", "aso,Min" "\0" "as1o,Min" "\0" "cm2/m" "\0" "as2o,Min" "\0" "cm2/m", 5, Grid_Vector, 0x0, 7},
    {0x11034, "Mindestbewehrung (Rissnachweis, unten)", "asu,Min" "\0" "as1u,Min" "\0" "cm2/m" "\0" "as2u,Min" "\0" "cm2/m", 5, Grid_Vector, 0x0, 7},
    {0x11035, "Schwingbreite (oben)", "\xA3\xE5so" "\0" "\xA3\xE5s1o" "\0" "MN/m2" "\0" "\xA3\xE5s2o" "\0" "MN/m2", 5, Grid_Vector, 0x0, 7},
    {0x11036, "Schwingbreite (unten)", "\xA3\xE5su" "\0" "\xA3\xE5s1u" "\0" "MN/m2" "\0" "\xA3\xE5s2u" "\0" "MN/m2", 5, Grid_Vector, 0x0, 7},
    {0x11037, "zug. Bemessungsquerkraft", "vEd" "\0" "vEd" "\0" "kN/m", 3, Grid_Vector, 0x0, 3},
    {0x11038, "Schubbewehrung in den Bewehrungsrichtungen", "asq12" "\0" "asq1" "\0" "cm2/m2" "\0" "asq2" "\0" "cm2/m2", 5, Grid_Vector, 0x0, 3},
    {0x11039, "Mindestbewehrung (Rissnachweis, oben)", "aso,Min" "\0" "as1o,Min" "\0" "cm2/m" "\0" "as2o,Min" "\0" "cm2/m", 5, Grid_Vector, 0x0, 7},
    {0x1103A, "Mindestbewehrung (Rissnachweis, unten)", "asu,Min" "\0" "as1u,Min" "\0" "cm2/m" "\0" "as2u,Min" "\0" "cm2/m", 5, Grid_Vector, 0x0, 7},
    {0x1103B, "zul\x84ssiger Grenzdurchmesser (oben)", "zul dsRo" "\0" "zul dsR1o" "\0" "mm" "\0" "zul dsR2o" "\0" "mm", 5, Grid_Vector, 0x0, 7}, /* zulässiger Grenzdurchmesser (oben) | zul dsRo | zul dsR1o | mm | zul dsR2o | mm */
    {0x1103C, "zul\x84ssiger Grenzdurchmesser (unten)", "zul dsRu" "\0" "zul dsR1u" "\0" "mm" "\0" "zul dsR2u" "\0" "mm", 5, Grid_Vector, 0x0, 7}, /* zulässiger Grenzdurchmesser (unten) | zul dsRu | zul dsR1u | mm | zul dsR2u | mm */
    {0x1103D, "Schwingbreite (oben)", "\xA3\xE5so" "\0" "\xA3\xE5s1o" "\0" "MN/m2" "\0" "\xA3\xE5s2o" "\0" "MN/m2", 5, Grid_Vector, 0x0, 7},
    {0x1103E, "Schwingbreite (unten)", "\xA3\xE5su" "\0" "\xA3\xE5s1u" "\0" "MN/m2" "\0" "\xA3\xE5s2u" "\0" "MN/m2", 5, Grid_Vector, 0x0, 7},
    {0x1103F, "Druckbewehrung (oben)", "asdo" "\0" "asd1o" "\0" "cm2/m" "\0" "asd2o" "\0" "cm2/m", 5, Grid_Vector, 0x0, 7},
    {0x11040, "Druckbewehrung (unten)", "asdu" "\0" "asd1u" "\0" "cm2/m" "\0" "asd2u" "\0" "cm2/m", 5, Grid_Vector, 0x0, 7},
    {0x11041, "Schubbewehrung in den Bewehrungsrichtungen", "asq12" "\0" "asq1" "\0" "cm2/m2" "\0" "asq2" "\0" "cm2/m2", 5, Grid_Vector, 0x0, 3},
    {0x11042, "Grundbewehrung (oben)", "as0o" "\0" "as01o" "\0" "cm2/m" "\0" "as02o" "\0" "cm2/m", 5, Grid_Vector, 0x0, 2},
    {0x11043, "Grundbewehrung (unten)", "as0u" "\0" "as01u" "\0" "cm2/m" "\0" "as02u" "\0" "cm2/m", 5, Grid_Vector, 0x0, 2},
    {0x11044, "Grundschubbewehrung", "as0q" "\0" "as0q" "\0" "cm2/m2", 3, Grid_Vector, 0x0, 2},
    {0x11045, "Zusatzbewehrung (oben)", "\xA3" "aso" "\0" "\xA3" "as1o" "\0" "cm2/m" "\0" "\xA3" "as2o" "\0" "cm2/m", 5, Grid_Vector, 0x0, 2},
    {0x11046, "Zusatzbewehrung (unten)", "\xA3" "asu" "\0" "\xA3" "as1u" "\0" "cm2/m" "\0" "\xA3" "as2u" "\0" "cm2/m", 5, Grid_Vector, 0x0, 2},
    {0x11047, "Zusatzschubbewehrung", "\xA3" "asq" "\0" "\xA3" "asq" "\0" "cm2/m2", 3, Grid_Vector, 0x0, 2},
    {0x11048, "Schubbewehrung", "asq" "\0" "asq" "\0" "cm2/m2", 3, Grid_Vector, 0x0, 3},
    {0x120BB, "Grundbewehrung des Nachweises (oben)", "as0o" "\0" "as01o" "\0" "cm2/m" "\0" "as02o" "\0" "cm2/m", 5, Grid_Vector, 0x0, 3},
    {0x120BC, "Grundbewehrung des Nachweises (unten)", "as0u" "\0" "as01u" "\0" "cm2/m" "\0" "as02u" "\0" "cm2/m", 5, Grid_Vector, 0x0, 3},
    {0x120C7, "Grundbewehrung des Nachweises (oben)", "as0o" "\0" "as01o" "\0" "cm2/m" "\0" "as02o" "\0" "cm2/m", 5, Grid_Vector, 0x0, 3},
    {0x120C8, "Grundbewehrung des Nachweises (unten)", "as0u" "\0" "as01u" "\0" "cm2/m" "\0" "as02u" "\0" "cm2/m", 5, Grid_Vector, 0x0, 3},
};
// Taken from the array itself, so adding or removing a row needs no second edit; it works only
// below the full definition and only on the array, as a pointer would give the wrong size. It
// counts rows and not quantities, since 0xD and 0x1202F each stand twice. Loops have to run over
// the whole count: the ids are not in ascending order (0x1204F is followed by 0x12000, and 0x120D0
// by 0x11000), so a search by halves like the one in Find_Table_View would miss rows.
inline constexpr int32_t Grid_Row_Count = int32_t(sizeof Grid_Rows / sizeof Grid_Rows[0]);

// Grouped by model kind: four shell rows, two plate rows, four wall rows, each group in ascending
// id order. The ids start again with each group, so the table as a whole is not sorted and has to
// be searched from the front by id and model bit together. For id 0x10035 and the wall (4) the
// search passes the shell row, where 1 & 4 is 0, and the plate row, where 2 & 4 is 0, and ends at
// the row labelled "uX,uZ". Every pair of id and model occurs once, so the order does not affect
// the result.
inline constexpr DeformationRow Deformation_Rows[] = {
    {0x10032, "Deformationen", "uX,uY,uZ" "\0" "mm" "\0" "uX" "\0" "uY" "\0" "uZ", 5, Companion_Node_Values, 1},
    {0x10033, "Scheibendeformationen", "ux,uy" "\0" "mm" "\0" "uX" "\0" "uY" "\0" "uZ", 5, Companion_Deformation, 1},
    {0x10035, "Deformationen", "uX,uY,uZ" "\0" "mm" "\0" "uX" "\0" "uY" "\0" "uZ", 5, Companion_Vectors, 1},
    {0x10036, "Scheibendeformationen", "ux,uy" "\0" "mm" "\0" "uX" "\0" "uY" "\0" "uZ", 5, Companion_Deformation, 1},
    {0x10032, "Deformationen", "uZ" "\0" "mm" "\0" "" "\0" "" "\0" "uZ", 5, Companion_Node_Values, 2},
    {0x10035, "Deformationen", "uZ" "\0" "mm" "\0" "" "\0" "" "\0" "uZ", 5, Companion_Vectors, 2},
    {0x10032, "Deformationen", "uX,uZ" "\0" "mm" "\0" "uX" "\0" "" "\0" "uZ", 5, Companion_Node_Values, 4},
    {0x10033, "Scheibendeformationen", "ux,uy" "\0" "mm" "\0" "ux" "\0" "" "\0" "uy", 5, Companion_Deformation, 4},
    {0x10035, "Deformationen", "uX,uZ" "\0" "mm" "\0" "uX" "\0" "" "\0" "uZ", 5, Companion_Vectors, 4},
    {0x10036, "Scheibendeformationen", "ux,uy" "\0" "mm" "\0" "ux" "\0" "" "\0" "uy", 5, Companion_Deformation, 4},
};
// Works out to 10 here. With 8-byte pointers a row takes 40 bytes including padding, and 400 / 40
// is 10; the division removes the row size again, so the result does not depend on the platform.
// The cast makes it a signed 32-bit number like the loop variables and fields it is compared with,
// where sizeof alone would yield an unsigned size_t. Being constexpr, it can also serve as an
// array size or in a static_assert.
inline constexpr int32_t Deformation_Row_Count = int32_t(sizeof Deformation_Rows / sizeof Deformation_Rows[0]);

// Inline constexpr gives all source files that include this header one shared array, so the
// address of a row is the same everywhere and may be kept or compared. The rows recur in blocks
// with equal texts: 1021 to 1025 and 1026 to 1030 have the same titles, columns and units and
// differ only in the number, so they must not be merged as duplicates. In rows such as 1033 the
// literal is split as "\xE7" "0" because 0 is a hex digit too and would otherwise become part of
// the escape.
inline constexpr ColumnRow Column_Rows[] = {
    {1021, "aso", "aso" "\0" "cm2/m", 2, 7},
    {1022, "asu", "asu" "\0" "cm2/m", 2, 7},
    {1023, "aso", "aso1" "\0" "cm2/m" "\0" "aso2" "\0" "cm2/m", 4, 7},
    {1024, "asu", "asu1" "\0" "cm2/m" "\0" "asu2" "\0" "cm2/m", 4, 7},
    {1025, "asq", "asq" "\0" "cm2/m2", 2, 3},
    {1026, "aso", "aso" "\0" "cm2/m", 2, 7},
    {1027, "asu", "asu" "\0" "cm2/m", 2, 7},
    {1028, "aso", "aso1" "\0" "cm2/m" "\0" "aso2" "\0" "cm2/m", 4, 7},
    {1029, "asu", "asu1" "\0" "cm2/m" "\0" "asu2" "\0" "cm2/m", 4, 7},
    {1030, "asq", "asq" "\0" "cm2/m2", 2, 3},
    {1031, "q1", "q1" "\0" "kN/m", 2, 3},
    {1032, "qx,qy", "qx" "\0" "kN/m" "\0" "qy" "\0" "kN/m", 4, 3},
    {1033, "\xE7" "0", "\xE7" "0" "\0" "MN/m2", 2, 3},
    {1034, "aso", "aso" "\0" "cm2/m", 2, 7},
    {1035, "asu", "asu" "\0" "cm2/m", 2, 7},
    {1036, "aso", "aso1" "\0" "cm2/m" "\0" "aso2" "\0" "cm2/m", 4, 7},
    {1037, "asu", "asu1" "\0" "cm2/m" "\0" "asu2" "\0" "cm2/m", 4, 7},
    {1038, "asq", "asq" "\0" "cm2/m2", 2, 3},
    {1039, "q1", "q1" "\0" "kN/m", 2, 3},
    {1040, "qx,qy", "qx" "\0" "kN/m" "\0" "qy" "\0" "kN/m", 4, 3},
    {1041, "\xE7" "0", "\xE7" "0" "\0" "MN/m2", 2, 3},
    {1056, "as", "as" "\0" "cm2/m", 2, 7},
    {1057, "bpg", "bpg" "\0" "kN/m" "\0" "Sbpg" "\0" "kN", 4, 2},
    {1058, "APt,AMr,AMs", "APt" "\0" "kN" "\0" "AMr" "\0" "kNm" "\0" "AMs" "\0" "kNm", 6, 2},
    {1059, "APt", "APt" "\0" "kN", 2, 2},
    {1060, "ext APt,AMr,AMs", "min APt" "\0" "kN" "\0" "min AMr" "\0" "kNm" "\0" "min AMs" "\0" "kNm", 6, 2},
    {1061, "ext APt", "min APt" "\0" "kN" "\0" "max APt" "\0" "kN", 4, 2},
    {1062, "ext mpg", "min mpg" "\0" "kN/m" "\0" "max mpg" "\0" "kN/m" "\0" "min Smpg" "\0" "kN", 6, 2},
    {1063, "asq12", "asq1" "\0" "cm2/m2" "\0" "asq2" "\0" "cm2/m2", 4, 3},
    {1064, "asq12", "asq1" "\0" "cm2/m2" "\0" "asq2" "\0" "cm2/m2", 4, 3},
    {1065, "asq12", "asq1" "\0" "cm2/m2" "\0" "asq2" "\0" "cm2/m2", 4, 3},
    {1066, "asq12", "asq1" "\0" "cm2/m2" "\0" "asq2" "\0" "cm2/m2", 4, 3},
    {1069, "aso", "aso" "\0" "cm2/m", 2, 7},
    {1070, "asu", "asu" "\0" "cm2/m", 2, 7},
    {1071, "aso", "aso" "\0" "cm2/m", 2, 7},
    {1072, "asu", "asu" "\0" "cm2/m", 2, 7},
    {1073, "aso", "aso1" "\0" "cm2/m" "\0" "aso2" "\0" "cm2/m", 4, 7},
    {1074, "asu", "asu1" "\0" "cm2/m" "\0" "asu2" "\0" "cm2/m", 4, 7},
    {1075, "asq", "asq" "\0" "cm2/m2", 2, 3},
    {1076, "\xE7" "0", "\xE7" "0" "\0" "MN/m2", 2, 3},
    {1077, "asq12", "asq1" "\0" "cm2/m2" "\0" "asq2" "\0" "cm2/m2", 4, 3},
    {1078, "asq12", "asq1" "\0" "cm2/m2" "\0" "asq2" "\0" "cm2/m2", 4, 3},
    {1079, "aso", "aso" "\0" "cm2/m", 2, 7},
    {1080, "asu", "asu" "\0" "cm2/m", 2, 7},
    {1081, "aso", "aso" "\0" "cm2/m", 2, 7},
    {1082, "asu", "asu" "\0" "cm2/m", 2, 7},
    {1083, "aso", "aso1" "\0" "cm2/m" "\0" "aso2" "\0" "cm2/m", 4, 7},
    {1084, "asu", "asu1" "\0" "cm2/m" "\0" "asu2" "\0" "cm2/m", 4, 7},
    {1085, "asq", "asq" "\0" "cm2/m2", 2, 3},
    {1086, "\xE7" "0", "\xE7" "0" "\0" "MN/m2", 2, 3},
    {1087, "asq12", "asq1" "\0" "cm2/m2" "\0" "asq2" "\0" "cm2/m2", 4, 3},
    {1088, "asq12", "asq1" "\0" "cm2/m2" "\0" "asq2" "\0" "cm2/m2", 4, 3},
    {1093, "Daso", "Daso" "\0" "cm2/m", 2, 3},
    {1094, "Dasu", "Dasu" "\0" "cm2/m", 2, 3},
    {1095, "Daso", "Daso1" "\0" "cm2/m" "\0" "Daso2" "\0" "cm2/m", 4, 3},
    {1096, "Dasu", "Dasu1" "\0" "cm2/m" "\0" "Dasu2" "\0" "cm2/m", 4, 3},
    {1097, "Dasq", "Dasq" "\0" "cm2/m2", 2, 3},
};
// Works out to 57: 21 rows for 1021 to 1041, 11 for 1056 to 1066, 20 for 1069 to 1088 and 5 for
// 1093 to 1097. The span of the numbers is larger, 1097 - 1021 + 1 = 77, so an array indexed by
// quantity - 1021 needs 77 places and not this count. Valid row indexes run from 0 to 56, and a
// search that reaches the count has found no row.
inline constexpr int32_t Column_Row_Count = int32_t(sizeof Column_Rows / sizeof Column_Rows[0]);
