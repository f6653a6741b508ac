// A save of table 2.5 cut off by the death of the process at each of its
// file changes in turn (every write, sync, truncation and deletion of the
// survey file and its journal, the commit itself among them): the file
// always passes the engine's integrity check and holds either every row it
// had before the save or every row of the save, never a mixture.
#include "support/TestSupport.h"

#include "institution/frmPage3.h"
#include "platform/db/FaultVfs.h"
#include "core/CaptureContext.h"

#include <algorithm>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Entry {
    int col, row;
    const char* text;
};

// The answers on file before the save, and those the save changes: new
// cells, changed cells and a cell emptied.
const Entry Before[] = {{7, 3, "11"}, {8, 3, "12"}, {5, 9, "13"}, {4, 15, "14"}, {4, 25, "15"}, {10, 30, "16"}};
const Entry Typed[] = {{7, 3, "21"}, {9, 4, "22"}, {5, 9, ""},   {6, 10, "23"}, {4, 16, "24"},
                       {4, 26, "25"}, {5, 27, "26"}, {10, 30, "27"}, {8, 29, "28"}};

// Every row of the table, of every site, in one order.
QStringList registrations(const QString& path)
{
    QStringList out;
    for (const auto& r : testsupport::query(path, "select * from tbl_StudentRegistration")) {
        QStringList fields;
        for (auto it = r.begin(); it != r.end(); ++it)
            fields << it.key() + "=" + it.value().toString();
        out << fields.join(',');
    }
    out.sort();
    return out;
}

QString integrity(const QString& path)
{
    const auto r = testsupport::query(path, "PRAGMA integrity_check");
    return r.empty() ? QString() : r.front().first().toString();
}

} // namespace

class SaveCrash : public testsupport::AppTest {
protected:
    // Opens table 2.5 on the file for the site, as the main menu would, and
    // types the entries.
    institution::frmPage3* openAndType(const QString& path, const Entry* entries, std::size_t count)
    {
        core::resetContext();
        auto& c = core::ctx();
        c.DatabasePath = path;
        c.CollegeEmis = college;
        c.CampusEmis = campus;
        c.ActiveSurveyYear = 2013;
        auto* page = forms::form<institution::frmPage3>("frmPage3");
        page->Show();
        for (std::size_t i = 0; i < count; ++i)
            page->gridEnrolment->typeText(entries[i].col, entries[i].row, QString::fromLatin1(entries[i].text));
        return page;
    }
    // Saves and closes everything, so that no connection is open.
    void saveAndClose(institution::frmPage3* page)
    {
        page->cmdSave->click();
        forms::Registry::instance().unloadAll();
        core::resetContext();
    }

    double college = 0, campus = 0;
};

TEST_F(SaveCrash, DeathAtAnyFileChangeLeavesTheRowsBeforeOrTheRowsOfTheSave)
{
    db::faults::install();
    std::tie(college, campus) = firstCampus();
    const QString base = openSite(college, campus, "Base");
    // Another site's rows, which no save of this site may touch.
    testsupport::execute(base, "insert into tbl_StudentRegistration values (1, 2, 1, 1, 1, 2013, 99)");
    saveAndClose(openAndType(base, Before, std::size(Before)));
    const QStringList before = registrations(base);
    ASSERT_EQ(before.size(), 7);

    // The save, whole: its rows, and how many file changes it makes.
    const QString whole = tool->dataFolder() + "/Whole.mdb";
    ASSERT_TRUE(QFile::copy(base, whole));
    auto* page = openAndType(whole, Typed, std::size(Typed));
    db::faults::count();
    saveAndClose(page);
    const int changes = db::faults::changes();
    const QStringList after = registrations(whole);
    ASSERT_EQ(after.size(), 12);
    ASSERT_NE(after, before);
    ASSERT_GE(changes, 4) << "a journal write and sync, a file write and the journal's deletion at least";
    ASSERT_TRUE(boxes.shown.empty());

    for (int n = 1; n <= changes + 1; ++n) {
        SCOPED_TRACE(n);
        const QString file = tool->dataFolder() + QStringLiteral("/Cut%1.mdb").arg(n);
        ASSERT_TRUE(QFile::copy(base, file));
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            auto* p = openAndType(file, Typed, std::size(Typed));
            db::faults::arm(n, db::faults::Action::EndProcess);
            p->cmdSave->click();
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        // Past the last change the save runs to its end.
        EXPECT_EQ(WEXITSTATUS(status), n <= changes ? db::faults::EndedByFault : 0);
        EXPECT_EQ(integrity(file).toStdString(), "ok");
        const QStringList rows = registrations(file);
        EXPECT_TRUE(rows == before || rows == after) << rows.join('\n').toStdString();
        if (n > changes)
            EXPECT_EQ(rows, after);
        QFile::remove(file);
    }
}
