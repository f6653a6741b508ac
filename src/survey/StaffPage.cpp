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
    setNext(toStaffPage(questionnaire::nextStaffPage(formName())));
    setPrevious({QString::fromLatin1(questionnaire::PersonnelList)});
}

QString StaffPage::previousStaffPage(const QString& window)
{
    const auto& pages = questionnaire::staffPages();
    for (std::size_t i = 1; i < pages.size(); ++i)
        if (window == QLatin1String(pages[i].window))
            return QString::fromLatin1(pages[i - 1].window);
    return {};
}

Leave StaffPage::toStaffPage(const QString& window, bool asks)
{
    return {window, asks, false, [this](forms::Form& target) {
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

} // namespace survey
