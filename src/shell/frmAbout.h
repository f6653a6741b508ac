#pragma once
// The About box: the tool's name, version and disclaimer.
#include "platform/forms/Form.h"

#include <QLabel>
#include <QPixmap>

namespace shell {

class frmAbout : public forms::Form {
    Q_OBJECT
public:
    frmAbout();

    void Form_Load() override;

    QLabel* Label3 = nullptr;         // the tool's name
    QLabel* Label1 = nullptr;         // the version
    QLabel* Label4 = nullptr;         // "Disclaimer:"
    QLabel* lblDisclaimer = nullptr;  // set at load
    QPushButton* cmdOK = nullptr;     // default and cancel: Enter and Esc press it

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
};

// What the shell windows share: artwork painted in code, the fixed window
// frame, label styles, the About box and Exit.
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

} // namespace shell
