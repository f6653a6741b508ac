#pragma once
// The questionnaire in its order, once: General Information to the
// personnel list. Next and Previous of every page, the main menu's page
// buttons and the campus print's pages are read from it, and so are the
// staff pages in the order the staff survey prints them.
#include <QString>
#include <vector>

namespace survey::questionnaire {

struct Page {
    const char* window;  // the window's registered name
    const char* label;   // its tables as the main menu's buttons name them
    bool campusPrint;    // one of the pages the campus print prints
    bool built;          // false: a window still to come in this build
};

// In questionnaire order.
const std::vector<Page>& pages();
// The page after / before a window in the order; empty at either end or
// for a window not in it.
QString next(const QString& window);
QString previous(const QString& window);
// The window of a label ("3.8", "Annexure A", "General Information");
// empty when no page has that label.
QString windowOf(const QString& label);
// The windows the campus print prints, in order.
std::vector<QString> campusPrint();

// The six staff pages in the order the staff survey prints them and their
// Next buttons follow.
const std::vector<Page>& staffPages();
QString nextStaffPage(const QString& window);

// The personnel list, beneath the staff pages.
inline constexpr const char* PersonnelList = "frmSelectEducator";
inline constexpr const char* MainMenu = "frmMainMenu";

} // namespace survey::questionnaire
