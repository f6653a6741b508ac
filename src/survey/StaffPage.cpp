#include "survey/StaffPage.h"

#include "shell/modGeneral.h"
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

StaffPage::StaffPage(PageSpec spec, QWidget* parent) : SurveyPage(std::move(spec), parent)
{
    setNext({questionnaire::nextStaffPage(formName())});
    setPrevious({QString::fromLatin1(questionnaire::PersonnelList)});
}

bool StaffPage::setEducatorId(const QString& key)
{
    if (key == educatorId_)
        return true;
    if (!shell::MayLeaveUnsaved(cmdSave))
        return false;
    resetToDesign();
    educatorId_ = key;
    setWindowTitle(caption());
    return true;
}

Keys StaffPage::keys() const { return Keys::current().with(StaffColumn, educatorId_); }

QString StaffPage::caption() const
{
    return shell::PageCaption(pageTitle()) + QStringLiteral("-  ID number: ") + educatorId_;
}

void StaffPage::handOver(const QString& target)
{
    // Only a staff page is loaded for it; other targets load when shown.
    for (const questionnaire::Page& p : questionnaire::staffPages())
        if (target == QLatin1String(p.window)) {
            if (auto* page = dynamic_cast<UnseenStaffPage*>(forms::Registry::instance().get(target)))
                page->setEducatorId(educatorId_);
            return;
        }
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
