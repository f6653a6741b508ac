#pragma once
// The "Create New Database" dialog: copies the template database into the
// data folder under the name the user types.
#include "platform/forms/Form.h"

#include <QLabel>
#include <QLineEdit>
#include <functional>

namespace shell {

class frmDatabase : public forms::Form {
    Q_OBJECT
public:
    frmDatabase();

    bool CheckDatabaseName();

    QLabel* Label1 = nullptr;
    QLineEdit* txtDatabaseName = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;  // "Exit": ends the program

    // How the last showing of the dialog ended. The dialog is gone by the
    // time its caller goes on, so the caller reads this instead.
    enum class Outcome { Open, Created, Exit };
    static Outcome lastOutcome;

private:
    void cmdOK_Click();
    void cmdCancel_Click();
    void refuseName();
};

// Copies the file `from` to `to` byte for byte, replacing `to`; nothing of a
// failed copy is left at `to`, and a file there before stays as it was.
// Raises platform::Error with the cause. `written`, when given, hears how
// many bytes are written after each part (a test ends a copy half way by
// raising there).
void copyFileWhole(const QString& from, const QString& to,
                   const std::function<void(qint64 written)>& written = {});

} // namespace shell
