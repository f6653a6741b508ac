#pragma once
// The pages of one staff member (section 4): a SurveyPage whose answers
// are keyed by the staff member's ID or passport number, EducatorId, as
// well as by the site and year. The key is read at every load and save, so
// a page saved for one staff member never writes under another's key; the
// caption always shows the key the page holds; a page given another key
// starts from its design state, asking first when it holds unsaved answers.
// Next leads along the staff pages, carrying the key to the next one, Staff
// List back to the personnel list beneath them.
#include "survey/PrintUnseen.h"
#include "survey/RecordMapping.h"
#include "survey/SurveyPage.h"

namespace survey {

class StaffPage : public SurveyPage, public UnseenStaffPage {
    Q_OBJECT
public:
    // The staff pages' buttons: Save, Next, Staff List, Print Page.
    static PageButtons staffButtons();

    explicit StaffPage(PageSpec declared, QWidget* parent = nullptr);

    // EducatorId: set before the page is shown or activated. A page holding
    // another key's unsaved answers asks the LeaveForm question first; No
    // keeps them and the key (false). Otherwise the page goes back to its
    // design state for the new key.
    bool setEducatorId(const QString& key) override;
    const QString& EducatorId() const override { return educatorId_; }

    Keys keys() const override;
    // PageCaption, then "-  ID number: " and the key held.
    QString caption() const override;

    // The unseen steps are the page's own; the staff survey's drawing is
    // each page's named print member (PrintAll, PrintAll1, ...).
    bool activateUnseen() override { return SurveyPage::activateUnseen(); }
    void printUnseen() override { SurveyPage::printUnseen(); }

    // The staff page before a window in the staff survey's order; empty for
    // the first one.
    static QString previousStaffPage(const QString& window);

protected:
    // Leaving to another staff page: the target is given this page's key
    // before this page closes (a target holding another staff member's
    // unsaved answers asks first; No keeps this page open).
    Leave toStaffPage(const QString& window, bool asks = true);
    // The first line of a staff page's print heading: the label, the campus
    // EMIS number, " Staff ID: " and the key, read at each print.
    std::function<QString()> staffHeadingLine(const QString& emisLabel = QStringLiteral(" Campus EMIS NUMBER: ")) const;

    // Every table of a staff page is keyed by IDnumber too.
    GridTable& addTable(GridTable table) override;
    // A record of the staff member: keyed by the site and IDnumber (and the
    // survey year unless withYear is false).
    RecordMapping staffRecord(const QString& table, bool withYear = true) const;

    // A staff member the page has seen listed at this site under its key
    // and who no longer is (renamed or removed since, from the personnel
    // list or by another program) is not stored again: the save is refused
    // and says so. One never listed (a new staff member) is stored, and is
    // listed from then on.
    void beforeLoad() override;
    QString saveRefusal(db::Connection& c) override;
    void savedInTransaction(db::Connection& c) override;
    void resetToDesign() override;

private:
    bool listedHere(db::Connection& c) const;

    QString educatorId_;
    bool seenListed_ = false;
};

} // namespace survey
