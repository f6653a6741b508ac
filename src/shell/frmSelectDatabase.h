#pragma once
// The start-up window: chooses the survey database (listed, browsed, new or
// over the network) and opens the site list on it.
#include "platform/db/Connection.h"
#include "platform/forms/Form.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <functional>

namespace shell {

class frmSelectDatabase : public forms::Form {
    Q_OBJECT
public:
    frmSelectDatabase();

    void Form_Load() override;

    void ListDatabases();
    void GetRegistry();
    // The survey-database probe. A file damaged inside is refused with a
    // report of its own (the checker's first line) and its connection
    // closed before anything writes to it; `damaged` then says so.
    bool IsSurveyDatabase(bool* damaged = nullptr);
    bool GetListedDatabase();
    void ClearDatabaseList();
    void SaveRegistry();

    // The remembered path: section "Startup", key "Database" of the
    // application's per-user settings.
    static QString storedPath();
    static void storePath(const QString& path);

    // The file dialog of Browse: given the filter, returns the chosen file
    // or an empty text on Cancel. Tests replace it; empty means Qt's dialog.
    static std::function<QString(const QString& filter)> fileDialogHook;
    static constexpr const char* FileFilter = "Database Files (*.mdb)";

    QGroupBox* Frame2 = nullptr;
    QLabel* Label3 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QCheckBox* chkExisting = nullptr;
    QCheckBox* chkNew = nullptr;
    QLabel* Label1 = nullptr;
    QGroupBox* Frame5 = nullptr;
    QListWidget* lstFiles = nullptr;
    QLabel* Label2 = nullptr;
    QCheckBox* chNetwork = nullptr;
    QPushButton* cmdBrowse = nullptr;
    QLineEdit* txtpath = nullptr;
    forms::CommandButton* cmdContinue = nullptr;
    QPushButton* cmdAbout = nullptr;
    QPushButton* cmdExit = nullptr;

    QString RememberedPath;

private:
    void chkExisting_Click(bool ticked);
    // chkNew and chNetwork: ticked, Continue is ready; unticked, it is not.
    void readyChoice(QCheckBox* box, bool ticked);
    void lstFiles_Click(int row);
    void cmdBrowse_Click();
    void cmdContinue_Click();
    void continueSteps();
    // Whether to go on with the chosen file: yes without a word when it can
    // be saved to; otherwise the user is told that it cannot, and decides.
    bool goOnWith(const QString& path);
    void cmdAbout_Click();
    void cmdExit_Click();
    // Unticks the other two choices, then marks Continue ready.
    void takeChoice(QCheckBox* chosen);
    // Checks the whole file under the open connection; a damaged one is
    // reported and true returned.
    bool refuseDamaged(db::Connection& conn);
    // The same for a network path, which has no probe: a file that does not
    // open is left to the site list to report.
    bool networkFileDamaged(const QString& path);
};

} // namespace shell
