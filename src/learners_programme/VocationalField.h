#pragma once
// VocationalFieldCode 1 to 6: the rows of table 3.3 (VocationalFieldFTECD)
// and of tables 3.5 to 3.7 (VocationalField191CD). The FTE rows of table
// 3.1 use 7 Engineering, 8 Non-Engineering and 9 Services besides.
#include <QStringList>

namespace learners_programme {

inline const QStringList& vocationalFields()
{
    static const QStringList fields{QStringLiteral("Agriculture"),      QStringLiteral("Art and Music"),
                                    QStringLiteral("Business Studies"), QStringLiteral("Educare and Social Services"),
                                    QStringLiteral("Engineering"),      QStringLiteral("Utility Studies")};
    return fields;
}

inline constexpr int EngineeringField = 5;

} // namespace learners_programme
