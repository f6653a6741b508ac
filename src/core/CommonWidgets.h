#pragma once
// What several windows share: artwork painted in code, the fixed window
// frame, label styles, the About box and Exit.
#include "platform/Colours.h"
#include "platform/forms/Form.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPixmap>
#include <functional>

namespace core {

namespace common {

// The title band across the top of the start-up window and the main menu.
QPixmap bannerPixmap(int widthPx, int heightPx);
QLabel* makeBanner(QWidget* parent, int widthPx, int heightPx);

// A fixed border without minimise or maximise button; closeButton keeps the
// frame's close button.
void fixedFrame(forms::Form* window, bool closeButton = true);
// A fixed dialog border without minimise or maximise button, kept off the
// task bar: a dialog owned by the window beneath it (Form).
void dialogFrame(forms::Form* window);

// An option button's Click: runs when the option becomes chosen, by the
// user or from code, and also when the user clicks the option that is
// already chosen (which changes nothing and so toggles nothing).
void onOptionClick(QAbstractButton* option, std::function<void()> click);

// A label's text colour and weight.
void styleLabel(QLabel* label, Colours::Bgr colour, bool bold);

// The About box over the calling window, modal.
void showAbout();
// Exit: every window of the tool closes, which ends the program.
void exitProgram();

} // namespace common

} // namespace core
