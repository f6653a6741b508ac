#pragma once
// Typing into a grid as a user does: each key goes into the cell's open
// editor, or to the grid, which opens the editor with it.
#include "platform/grid/SurveyGrid.h"

#include <QLineEdit>
#include <QTest>

namespace testsupport {

// The grid's open editor, if any (a closed one may wait for deletion).
inline QLineEdit* openEditor(const grid::SurveyGrid& g)
{
    for (QLineEdit* e : g.findChildren<QLineEdit*>())
        if (e->isVisible())
            return e;
    return nullptr;
}

inline void typeKeys(grid::SurveyGrid& g, const QString& text)
{
    for (QChar ch : text) {
        QWidget* target = openEditor(g) ? static_cast<QWidget*>(openEditor(g)) : &g;
        QTest::keyClicks(target, QString(ch));
    }
}

} // namespace testsupport
