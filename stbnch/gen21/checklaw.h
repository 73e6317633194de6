// Stress-strain lines of check sections: a concrete or reinforcing-steel line made from the
// stored line of the class or grade and overwritten with the design material's values, so that
// a check section behaves like the design section. No state. Called by the section builders of
// the section checks and the material assignment of member sections.
#pragma once

struct Spannungsdehnungslinie;

// Concrete: class index 0..19 copies the stored line of the class ("B15" .. "C100/115"),
// above 19 the line "B35". fcd in N/mm², strains in per mille. With code flag 0 the classes
// B15 to B55 keep their stored values. The caller owns the line (Free_Spannungsdehnungslinie);
// none for a negative index or without memory.
Spannungsdehnungslinie* New_Concrete_Law(int codeFlag, int classIndex, double fcd, double epsD,
                                         double epsU, double epsV, double exponent,
                                         double value9, double value10, int fkt);

// Reinforcing steel: grade 0..4 copies the stored line ("BSt 220/340" .. "BSt 500 SB"), above 4
// "BSt 500 S". fyd, ftd and Es in N/mm², strains in per mille. With code flag 0 the grades
// 0 to 2 keep their stored values (only fkt changes). None for a negative index, a modulus
// of 0 or less, or without memory.
Spannungsdehnungslinie* New_Steel_Law(int codeFlag, int gradeIndex, double fyd, double ftd,
                                      double epsU, double epsV, double Es, int fkt);
