/*
 * Ties a survey page to one staff member's key and carries that key from page to page.
 * setEducatorId resets the page before it takes a new key; keys(), the caption, the print heading
 * and the leave step then read that one field. beforeLoad and savedInTransaction note whether the
 * personnel list holds the key, and saveRefusal uses that note to tell a removed staff member from
 * a new one.
 */
#include "survey/StaffPage.h"

#include "core/CaptureContext.h"
#include "core/modGeneral.h"
#include "survey/Questionnaire.h"

namespace survey {

PageButtons StaffPage::staffButtons()
{
    PageButtons b;
    b.next = QStringLiteral("Next");
    b.previous = QStringLiteral("Staff List");
    b.menu.clear();
    return b;
}

StaffPage::StaffPage(PageSpec declared, QWidget* parent) : SurveyPage(std::move(declared), parent)
{
    // The leave step reads the key when it runs, not here, so it can be built before any key is
    // set.
    setNext(toStaffPage(questionnaire::nextStaffPage(formName())));
    setPrevious({QString::fromLatin1(questionnaire::PersonnelList)});
}

QString StaffPage::previousStaffPage(const QString& window)
{
    const auto& pages = questionnaire::staffPages();
    // Starts at 1 so that i - 1 stays in range; an unknown window gives an empty string, as the
    // first page does.
    for (std::size_t i = 1; i < pages.size(); ++i)
        if (window == QLatin1String(pages[i].window))
            return QString::fromLatin1(pages[i - 1].window);
    return {};
}

Leave StaffPage::toStaffPage(const QString& window, bool asks)
{
    return {window, asks, false, [this](forms::Form& target) {
                // A target that takes no staff key passes as it is; otherwise a refusal of the key
                // is handed on as false.
                auto* staff = dynamic_cast<UnseenStaffPage*>(&target);
                return !staff || staff->setEducatorId(educatorId_);
            }};
}

std::function<QString()> StaffPage::staffHeadingLine(const QString& emisLabel) const
{
    return [this, emisLabel] {
        return emisLabel + core::emisText(core::ctx().CampusEmis) + QStringLiteral(" Staff ID: ") + educatorId_;
    };
}

bool StaffPage::setEducatorId(const QString& key)
{
    if (key == educatorId_)
        return true;
    if (!core::MayLeaveUnsaved(cmdSave))
        return false;
    // Reset comes first, while the old key still stands; the title comes last because caption()
    // reads the new key.
    resetToDesign();
    educatorId_ = key;
    setWindowTitle(caption());
    return true;
}

Keys StaffPage::keys() const { return Keys::current().with(StaffColumn, educatorId_); }

QString StaffPage::caption() const
{
    return core::PageCaption(pageTitle()) + QStringLiteral("-  ID number: ") + educatorId_;
}

GridTable& StaffPage::addTable(GridTable table)
{
    table.keyedBy(StaffColumn);
    return SurveyPage::addTable(std::move(table));
}

RecordMapping StaffPage::staffRecord(const QString& table, bool withYear) const
{
    return RecordMapping(table, siteColumns(withYear) << StaffColumn);
}

bool StaffPage::listedHere(db::Connection& c) const
{
    // As the personnel list shows its staff: by this college and campus.
    return staffRecord(QStringLiteral("tbl_staffdetail"), false).exists(c, keys());
}

void StaffPage::beforeLoad()
{
    // Once seen listed, the page holds a listed staff member's answers for
    // as long as it holds this key: a later activation (a dialog above it
    // closing) does not make a removal since look like a new staff member.
    if (!seenListed_)
        seenListed_ = listedHere(core::SurveyConnection());
}

QString StaffPage::saveRefusal(db::Connection& c)
{
    // An unlisted key is looked up only if it was listed before, so a new staff member is not
    // refused.
    if (!seenListed_ || listedHere(c))
        return {};
    return QStringLiteral("The staff member ") + educatorId_ +
           QStringLiteral(" is no longer listed under this ID number at this campus: the personnel list has changed "
                          "since this page was opened (the staff member was removed, or given another ID "
                          "number). Nothing has been saved.\r\n\r\nOpen the staff member again from the personnel "
                          "list, then enter your changes there.");
}

void StaffPage::savedInTransaction(db::Connection& c) { seenListed_ = seenListed_ || listedHere(c); }

void StaffPage::resetToDesign()
{
    SurveyPage::resetToDesign();
    // Left true, the flag would make the next key, if new, look like a removed staff member.
    seenListed_ = false;
}

} // namespace survey
