#include "survey/Questionnaire.h"

namespace survey::questionnaire {

namespace {

QString neighbour(const std::vector<Page>& list, const QString& window, int step)
{
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (window != QLatin1String(list[i].window))
            continue;
        const std::ptrdiff_t j = std::ptrdiff_t(i) + step;
        if (j < 0 || j >= std::ptrdiff_t(list.size()))
            return {};
        return QString::fromLatin1(list[std::size_t(j)].window);
    }
    return {};
}

} // namespace

const std::vector<Page>& pages()
{
    static const std::vector<Page> list{
        {"frmPage2", "General Information", true, true},
        {"frmHostels", "Hostel Accommodation", true, true},
        {"frmPage4", "2.1 - 2.2", true, true},
        {"frmStudentTotal", "2.3 - 2.4", true, true},
        {"frmPage3", "2.5", true, true},
        {"frmPage5", "3.1 - 3.4", true, false},
        {"frmPage6_1", "3.5 - 3.7", true, false},
        {"frmPage8", "3.8", true, false},
        {"frmPage9", "3.9", true, false},
        {"frmPage9_1", "3.10", true, false},
        {"frmOtherProgrammes", "3.11 - 3.13", false, false},
        {"frmPage12_1", "3.14", true, false},
        {"frmPage12_2", "3.15", true, false},
        {"frmPage9_10", "3.16", true, false},
        {"frmPage9_10_1", "3.17", true, false},
        {"frmPage14", "3.18", true, false},
        {"frmPage13", "3.19", true, false},
        {"frmAnnexure2", "Annexure A", false, false},
        {"frmAnnexure3", "Annexure A, page 2", false, false},
        {"frmAnnexure4", "Annexure A, page 3", false, false},
        {PersonnelList, "Individual Staff Data", false, true},
    };
    return list;
}

QString next(const QString& window) { return neighbour(pages(), window, 1); }
QString previous(const QString& window) { return neighbour(pages(), window, -1); }

QString windowOf(const QString& label)
{
    for (const Page& p : pages())
        if (label == QLatin1String(p.label))
            return QString::fromLatin1(p.window);
    return {};
}

std::vector<QString> campusPrint()
{
    std::vector<QString> out;
    for (const Page& p : pages())
        if (p.campusPrint)
            out.push_back(QString::fromLatin1(p.window));
    return out;
}

const std::vector<Page>& staffPages()
{
    static const std::vector<Page> list{
        {"frmEducatorData", "4.1 - 4.24", false, true},
        {"frmLecQualifications1", "4.25", false, true},
        {"frmLecQualifications2", "4.25 - 4.27", false, true},
        {"frmEducatorTeaching1", "4.28", false, false},
        {"frmEducatorTeaching", "4.29 - 4.30", false, false},
        {"frmEducatorTeaching2", "4.31 - 4.32", false, false},
    };
    return list;
}

QString nextStaffPage(const QString& window) { return neighbour(staffPages(), window, 1); }

} // namespace survey::questionnaire
