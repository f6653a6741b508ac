#pragma once
// What several windows share: artwork painted in code, the fixed window
// frame, label styles, the About box and Exit.
#include "platform/Colours.h"
#include "platform/forms/Form.h"

#include <QLabel>
#include <QPixmap>

namespace core {

namespace common {

// The title band across the top of the start-up window and the main menu.
QPixmap bannerPixmap(int widthPx, int heightPx);
QLabel* makeBanner(QWidget* parent, int widthPx, int heightPx);

// A fixed border without minimise or maximise button; closeButton keeps the
// frame's close button.
void fixedFrame(forms::Form* window, bool closeButton = true);

// A label's text colour and weight.
void styleLabel(QLabel* label, Colours::Bgr colour, bool bold);

// The About box over the calling window, modal.
void showAbout();
// Exit: every window of the tool closes, which ends the program.
void exitProgram();

} // namespace common

} // namespace core
