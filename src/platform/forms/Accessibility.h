#pragma once
// What a screen reader learns of a window's controls, set up once for every
// window of the tool: each control that a label names (its buddy) takes the
// label's text as its accessible name, a list or grid alone in a titled
// frame takes the frame's title, and a combo box that takes no typing reads
// as the text it shows, named by its label rather than by that text.
#include <QString>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

namespace forms {

// Names the window's controls from their labels; a name the window set
// itself stays. Runs each time a window of the tool is shown, so that a
// label changed since is followed.
void nameControlsFromLabels(QWidget* window);
// A label's text as a screen reader should say it: no mnemonic marks.
QString spokenText(const QString& labelText);
// Puts the tool's own accessible combo box in place; harmless when called
// again. The application must exist.
void installAccessibility();

} // namespace forms
