/*
 * Range-checks a longitude and then a latitude given as text, stopping at the first one refused so
 * that one message shows.
 */
#include "institution/GisCheck.h"

#include "shell/modExtendedMsgBox.h"
#include "shell/modGeneral.h"

namespace institution {

bool gisAccepted(const QString& longitude, const QString& latitude)
{
    const double lon = shell::numberOfText(longitude);
    if (lon <= 15.999999 || lon > 33) {
        shell::ShowUserMessage(QStringLiteral("Longitude value must be between 16 and 33"));
        return false;
    }
    const double lat = shell::numberOfText(latitude);
    // These thresholds lie just outside the limits, so -35 and -22 themselves pass.
    if (lat <= -35.000001 || lat >= -21.999999) {
        shell::ShowUserMessage(QStringLiteral("Latitude value must be between -35 and -22"));
        return false;
    }
    return true;
}

} // namespace institution
