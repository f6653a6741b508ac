/*
 * Refuses coordinates outside a fixed box, longitude first, and stops at the first failure so that
 * one message shows at a time.
 */
#include "institution/GisCheck.h"

#include "core/modExtendedMsgBox.h"
#include "core/modGeneral.h"

namespace institution {

bool gisAccepted(const QString& longitude, const QString& latitude)
{
    const double lon = core::numberOfText(longitude);
    if (lon <= 15.999999 || lon > 33) {
        core::ShowUserMessage(QStringLiteral("Longitude value must be between 16 and 33"));
        return false;
    }
    const double lat = core::numberOfText(latitude);
    // Both ends are accepted: -35 and -22 pass, while -35.000001 and -21.999999 are refused.
    if (lat <= -35.000001 || lat >= -21.999999) {
        core::ShowUserMessage(QStringLiteral("Latitude value must be between -35 and -22"));
        return false;
    }
    return true;
}

} // namespace institution
