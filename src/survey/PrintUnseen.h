#pragma once
// Printing pages that are never shown: the campus print and the staff
// survey drive pages by name through this interface, so the shell and the
// personnel list depend on no page. Each page is loaded for the purpose
// into a fresh, hidden instance of its own (a window the user has open is
// left as it is) and dropped when printed, whatever happens. A page reports
// the errors of its load itself, as when it is opened, and a page whose load
// failed prints nothing: the run goes on with the next page.
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>

namespace forms {
class Form;
}

namespace survey {

// What every printable page offers besides its window.
class UnseenPage {
public:
    virtual ~UnseenPage() = default;
    // Back to the state its design gives it: no answers, no colours, no
    // unsaved mark.
    virtual void backToDesign() = 0;
    // The activation's steps for the current keys, their errors reported
    // by the page itself as when it is opened (its window name, its
    // procedure text). False when its load failed: the page does not show
    // its answers and has nothing to print.
    virtual bool activateUnseen() = 0;
    // Prints the page as one print job of its own.
    virtual void printUnseen() = 0;
};

// A staff page: the staff survey sets its key and draws its sheets into
// the print job in progress.
class UnseenStaffPage : public virtual UnseenPage {
public:
    // False when the page keeps the answers it holds (never for a fresh one).
    virtual bool setEducatorId(const QString& key) = 0;
    // The key the page holds.
    virtual const QString& EducatorId() const = 0;
    // Draws the page's part of the staff survey without ending the job.
    virtual void printStaffSurvey() = 0;
};

// Loads the window `name` unseen for the current site, activates it and,
// when its load went through, prints it as its own job. Errors of the print
// reach the caller; false when this build has no such window.
bool printUnseen(const QString& name);

// The same for a staff page, keyed by educatorId, drawing its part of the
// staff survey into the job the caller holds open.
bool printStaffUnseen(const QString& name, const QString& educatorId);

// Runs body on a fresh, hidden instance of the window (its load step
// first), then drops it. False when there is no such window.
bool withUnseen(const QString& name, const std::function<void(forms::Form&)>& body);

// One run of the staff survey over many staff members: each staff page is
// loaded once, into a fresh hidden instance kept for the whole run, and put
// back to its design state before each staff member, so that no page
// carries one person's answers into another's. A window the user has open
// is left as it is. The instances are dropped with the run.
class StaffSurveyRun {
public:
    StaffSurveyRun();
    ~StaffSurveyRun();
    StaffSurveyRun(const StaffSurveyRun&) = delete;
    StaffSurveyRun& operator=(const StaffSurveyRun&) = delete;

    // As printStaffUnseen, on the run's instance of the page.
    bool print(const QString& name, const QString& educatorId);

private:
    // nullptr for a window this build does not have.
    std::map<QString, std::unique_ptr<forms::Form>> pages_;
};

// One print run over pages loaded unseen (the campus print, the staff
// survey). While it lasts, what a page would tell on the screen about
// stored entries it has no room for is kept, so that no message interrupts
// the run, and tell() says it all in one message once the run is over.
class PrintRun {
public:
    PrintRun();
    ~PrintRun();
    PrintRun(const PrintRun&) = delete;
    PrintRun& operator=(const PrintRun&) = delete;

    // The page printing now, as the run's message names it ("3.19",
    // "Staff member 7001015009087, 4.1 - 4.24").
    static void printing(const QString& who);
    // Says what was left off the sheets, in one message; nothing when
    // every stored entry was printed.
    void tell() const;

private:
    friend void tellNotShown(const QString&, const QString&);
    PrintRun* previous_;
    QString who_;
    // Each page, staff member and what was left off its sheet, one a line.
    QStringList leftOff_;
};

// What a page says about stored entries it has no room to show: `shown` of
// the `stored` entries (`one`, `many`: "entry", "entries") are on the page.
// On screen the message onScreen at once; during a print run a line of the
// run's message at its end.
void tellNotShown(const QString& onScreen, int shown, int stored, const QString& one, const QString& many);
// The same where the run's line says something else than the room on the
// sheet (`afterRun`: "3 entries that the page cannot show left off").
void tellNotShown(const QString& onScreen, const QString& afterRun);

// A count and its noun: "1 entry", "3 entries".
QString counted(int n, const QString& one, const QString& many);
// What becomes of n entries a page does not show: "They stay stored as they
// are and are kept when you save." (for one: "It stays ... it is ...").
QString staysStored(int n);

// How the run's message names a window: its tables as the questionnaire
// names them ("3.19", "4.1 - 4.24"), else its name.
QString pageLabel(const QString& window);

} // namespace survey
