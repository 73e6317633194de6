// Curve point thinning of the line tables: between two kept stations of a run, a station stays
// only where the chord between the stations kept so far misses one of the value curves by more
// than that curve's tolerance. The station table it works on is the line table's.
// State: none. Called by the line and cut tables.
#pragma once

#include <cstdint>
#include <vector>

#include "talmurix/objects/tlx_bounds.h"

enum {
    Station_Emphasised = 0x1000000,
    Station_Extreme = 0x2000000,
    Station_Kept = 0x4000000,
};

// One station along a line: its point, its position along the line (the abscissa of the
// chords), the line's number and the row flags; its values and statuses stand in the table.
struct LineStation {
    float point[3];
    float along;
    int32_t number;
    uint32_t flags;
};

// The growing station table of one line: n quantities per station.
struct StationTable {
    int32_t quantities = 0;
    std::vector<LineStation> stations;
    std::vector<float> values;     // stations x quantities
    std::vector<int32_t> statuses;  // bit 0: the station has the value
    float value(int32_t k, int32_t i) const { return values[size_t(k) * size_t(quantities) + size_t(i)]; }
    int32_t status(int32_t k, int32_t i) const {
        return statuses[size_t(k) * size_t(quantities) + size_t(i)];
    }
};

// Absolute floor and percentage of the tolerances.
struct ThinOptions {
    float absolute;
    float percent;
};

// Marks the stations (a, e) that must stay as kept rows; a and e are kept already. Quantity i
// uses range record i mod m (its minimum and maximum); tolerances holds one value per quantity.
void Thin_Stations(StationTable& table, int32_t a, int32_t e, const ValueRange* ranges,
                   int32_t m, const float* tolerances, const ThinOptions& options);
