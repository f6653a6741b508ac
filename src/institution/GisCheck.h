#pragma once
// The GIS limits that the General Information and hostel pages check
// before they save.
#include <QString>

namespace institution {

// On the numbers the two cell texts read as (an empty cell reads 0 and is
// refused), the longitude first. A refusal shows its message and gives false.
bool gisAccepted(const QString& longitude, const QString& latitude);

} // namespace institution
