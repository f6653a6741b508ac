#pragma once
// What the teaching pages' tests share: a site with a staff member, the
// windows those pages lead to as stand-ins, a page opened for a key as the
// personnel list opens it, the picker driven as a user drives it, and the
// stored rows read back.
#include "support/PageTest.h"
#include "support/TestSupport.h"
#include "support/UiDrive.h"

#include "personnel/TeachingPage.h"
#include "platform/forms/Form.h"

#include <QTest>
#include <ostream>

namespace teachingtest {

using pagetest::field;

inline const QString Staff = QStringLiteral("8001015009087");

class TeachingTest : public pagetest::SiteTest {
protected:
    static constexpr double College = 100000001, Campus = 100000101;
    TeachingTest() : SiteTest(College, Campus) {}

    // The page for a staff member, shown without blocking as the list shows it.
    template <class T> T* open(const char* name, const QString& key = Staff)
    {
        auto* p = forms::form<T>(QString::fromLatin1(name));
        EXPECT_NE(p, nullptr) << name;
        if (!p)
            return nullptr;
        EXPECT_TRUE(p->setEducatorId(key));
        p->Show();
        return p;
    }

    // A search as the user makes it: the text typed, the kind chosen, Search.
    static void search(personnel::SubjectPicker* picker, const QString& text, bool byCode)
    {
        (byCode ? picker->optCode : picker->optname)->setChecked(true);
        picker->txtsearch->clear();
        QTest::keyClicks(picker->txtsearch, text);
        picker->cmdGo->click();
    }
    static void removeLine(personnel::SubjectPicker* picker, const QString& typed)
    {
        picker->txtRow->clear();
        QTest::keyClicks(picker->txtRow, typed);
        picker->cmdRemove->click();
    }

    // A subject of the list by its code: its id and the text naming it.
    QVariantMap subject(const QString& code) const
    {
        const auto r = rows("select subjectid, subjectcode, description, programme from lst_Subject where "
                            "subjectcode = ?",
                            {code});
        EXPECT_EQ(r.size(), 1u) << code.toStdString();
        return r.empty() ? QVariantMap{} : r[0];
    }
    QString textOf(const QString& code) const
    {
        const QVariantMap s = subject(code);
        return code + " " + s.value("description").toString() + " " + s.value("programme").toString();
    }
    void addToList(const QString& code, const QString& description, const QString& programme = "Report 191")
    {
        testsupport::execute(dbPath, "insert into lst_Subject (subjectcode, description, programme) values (?, ?, ?)",
                             {code, description, programme});
    }

    // The staff member's rows of a table at this site and year, in the order stored.
    std::vector<QVariantMap> stored(const QString& table, const QString& key = Staff, double campus = Campus,
                                    int year = 2013) const
    {
        return rows("select * from " + table +
                        " where CollegeEmisNumber = ? and CampusEmisNumber = ? and SurveyYear = ? and IDnumber = ? "
                        "order by rowid",
                    {College, campus, year, key});
    }
    QStringList storedCodes(const QString& table, const QString& key = Staff) const
    {
        QStringList out;
        for (const auto& r : stored(table, key))
            out << field(r, "SubjectCode").toString();
        return out;
    }

    static bool loaded(const char* name) { return forms::Registry::instance().isLoaded(QString::fromLatin1(name)); }

    // The texts a print job shows: its lines and the grids' cells.
    static QStringList printedTexts(const print::RecordingBackend::JobRecord& job, std::size_t sheet)
    {
        QStringList out;
        for (const auto& it : job.sheets.at(sheet).items)
            out += it.kind == print::RecordingBackend::Item::Grid ? it.texts : QStringList{it.run.text};
        return out;
    }
};

} // namespace teachingtest
