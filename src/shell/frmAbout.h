#pragma once
// The About box: the tool's name, version and disclaimer.
#include "platform/forms/Form.h"

#include <QLabel>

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

} // namespace shell
