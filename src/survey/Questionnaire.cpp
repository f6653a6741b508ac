/*
 * Keeps two fixed page lists, the questionnaire and the staff pages, and answers questions of
 * order and naming by walking them. Next and previous share one search that steps from a window's
 * position. An empty string is the answer for no such page, so callers test for that. The order of
 * the entries is itself the navigation and print order, so moving an entry changes both.
 */
#include "survey/Questionnaire.h"

namespace survey::questionnaire {

namespace {

// Finds the window by exact name and returns the entry step places away: from "frmPage9", step 1
// gives "frmPage9_1" and step -1 gives "frmPage8".
QString neighbour(const std::vector<Page>& list, const QString& window, int step)
{
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (window != QLatin1String(list[i].window))
            continue;
        // Signed arithmetic lets a step back from the first entry give -1, which the range test
        // catches; an unsigned index would wrap round to a huge number.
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
    // Built at the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const std::vector<Page> list{
        {"frmPage2", "General Information", true, true},
        {"frmHostels", "Hostel Accommodation", true, true},
        {"frmPage4", "2.1 - 2.2", true, true},
        {"frmStudentTotal", "2.3 - 2.4", true, true},
        {"frmPage3", "2.5", true, true},
        {"frmPage5", "3.1 - 3.4", true, true},
        {"frmPage6_1", "3.5 - 3.7", true, true},
        {"frmPage8", "3.8", true, true},
        {"frmPage9", "3.9", true, true},
        {"frmPage9_1", "3.10", true, true},
        {"frmOtherProgrammes", "3.11 - 3.13", false, true},
        {"frmPage12_1", "3.14", true, true},
        {"frmPage12_2", "3.15", true, true},
        {"frmPage9_10", "3.16", true, true},
        {"frmPage9_10_1", "3.17", true, true},
        {"frmPage14", "3.18", true, true},
        {"frmPage13", "3.19", true, true},
        {"frmAnnexure2", "Annexure A", false, true},
        {"frmAnnexure3", "Annexure A, page 2", false, true},
        {"frmAnnexure4", "Annexure A, page 3", false, true},
        {PersonnelList, "Individual Staff Data", false, true},
    };
    return list;
}

QString next(const QString& window) { return neighbour(pages(), window, 1); }
QString previous(const QString& window) { return neighbour(pages(), window, -1); }

QString windowOf(const QString& label)
{
    // The label must match in full and in case: "3.8" finds "frmPage8", while "3.6" finds nothing
    // because its page is labelled "3.5 - 3.7".
    for (const Page& p : pages())
        if (label == QLatin1String(p.label))
            return QString::fromLatin1(p.window);
    return {};
}

std::vector<QString> campusPrint()
{
    std::vector<QString> out;
    // Skipped pages leave no gap: "frmPage9_1" is followed by "frmPage12_1", since
    // "frmOtherProgrammes" is not marked for the campus print.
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
        {"frmEducatorTeaching1", "4.28", false, true},
        {"frmEducatorTeaching", "4.29 - 4.30", false, true},
        {"frmEducatorTeaching2", "4.31 - 4.32", false, true},
    };
    return list;
}

// The last staff page, "frmEducatorTeaching2", has no successor and gives an empty string.
QString nextStaffPage(const QString& window) { return neighbour(staffPages(), window, 1); }

} // namespace survey::questionnaire
