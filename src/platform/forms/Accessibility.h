#pragma once
// What a screen reader learns of a window's controls, set up once for every
// window of the tool: each control that a label names (its buddy) takes the
// label's text as its accessible name, and a list or grid alone in a titled
// frame takes the frame's title. A combo box keeps what Qt gives it, in the
// tool's windows and in Qt's own dialogs alike: its name is the text it
// shows, its label reaches the reader through the label relation, and its
// items are its list child; an item chosen through that list is a pick of
// the box, as a click on the item is. What the list highlights by itself
// (under the pointer, by its keys, as the box opens or closes it) is no
// pick.
#include <QString>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

namespace forms {

// Names the window's controls from their labels; a name the window set
// itself stays, and a combo box's name stays the text it shows. Runs each
// time a window of the tool is shown, so that a label changed since is
// followed.
void nameControlsFromLabels(QWidget* window);
// A label's text as a screen reader should say it: no mnemonic marks.
QString spokenText(const QString& labelText);
// For every combo box of the application, Qt's dialogs' too: makes an item
// chosen through its accessible list a pick (and only that: nothing the
// list selects while the user's input is handled), and labels the file
// dialog's boxes by the labels beside them. Harmless when called again; the
// application must exist.
void installAccessibility();

} // namespace forms
