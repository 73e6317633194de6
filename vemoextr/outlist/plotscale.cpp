#include "vemoextr/outlist/plotscale.h"

#include <cmath>

#include "vemoextr/dialog/hints.h"

int Check_Plot_Scale(double width, double height, double drawing_width, double drawing_height,
                     int n, const double* scales) {
    double fit = std::fmin(height / drawing_height, width / drawing_width);
    for (int i = 0; i < n && scales; ++i)
        if (fit > 1 / scales[i]) return i;
    // Shown at once, and the mode of a caller that collects hints is left as it was.
    Collect_Hint_As(0, "Ben\x94tigter Ma\xE1stab f\x81r Darstellung in der Druckliste zu klein!\n" // Benötigter Maßstab für
                       "  -> Geometriedaten \x81" "berpr\x81" "fen und korrigieren."); // überprüfen
    return -1;
}
