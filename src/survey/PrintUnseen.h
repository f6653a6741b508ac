#pragma once
// Printing pages that are never shown: the campus print and the staff
// survey drive pages by name through this interface, so the shell and the
// personnel list depend on no page. Each page is loaded for the purpose
// into a fresh, hidden instance of its own (a window the user has open is
// left as it is) and dropped when printed, whatever happens.
#include <QString>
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
    // The activation's steps for the current keys, every error passing to
    // the caller.
    virtual void activateUnseen() = 0;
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

// Loads the window `name` unseen for the current site, activates it and
// prints it as its own job. Errors reach the caller; false when this build
// has no such window.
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

} // namespace survey
