#pragma once
// Finding a teaching subject in the subject list and putting it on a
// numbered line of a teaching page (subjects qualified to teach, subjects
// taught): the programme filter, the search by code or name, the pick with
// its duplicate check, the fifteen lines and the removal of one. The lines
// and their load and save against the staff member's table are
// SubjectLines; the controls and their handling are SubjectPicker.
#include "platform/db/Connection.h"
#include "platform/forms/Form.h"
#include "platform/grid/SurveyGrid.h"
#include "survey/ChoiceCombo.h"
#include "survey/Keys.h"
#include "survey/StoredRows.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>
#include <QVariantMap>
#include <vector>

namespace personnel {

// How a subject is named on a line and in the pickers' lists: its code, its
// name and its programme, each after a blank.
QString subjectText(const QVariant& code, const QVariant& description, const QVariant& programme);

// A LIKE pattern (with ESCAPE '\') that matches the text as typed: "%",
// "_" and "\" in it are plain characters, not wildcards.
QString literalPattern(const QString& text);

// A search of the subject list: the condition on lst_Subject, with one
// value to bind, for the subjects whose code begins with the text (byCode)
// or whose name holds it anywhere. An empty text finds every subject.
struct SubjectSearch {
    QString condition;
    QString pattern;
};
SubjectSearch subjectSearch(const QString& text, bool byCode);
// The condition for the subjects whose programme begins with a name.
SubjectSearch programmeSearch(const QString& programme);

// The fifteen lines of a subject grid: line k in row k + 1, the subject's
// text in column 2, its figures in columns of their own.
class SubjectLines {
public:
    static constexpr int Count = 15;
    static constexpr int TextColumn = 2;
    static int rowOf(int line) { return line + 1; }

    struct Setup {
        QString table;   // the staff member's lines: tbl_LecturerQualificationSubject, ...
        // The hidden column that keeps a line's code; 0: the code is the
        // subject text up to its first blank.
        int codeColumn = 0;
        // The figure columns and the columns they are stored in, whole numbers.
        std::vector<std::pair<int, QString>> figures;
    };

    SubjectLines(grid::SurveyGrid* g, Setup setup);

    // A subject grid of the column widths given, everything locked: row 1
    // the bold headings (the table's number, then one per column), the
    // lines labelled number.1 to number.15 in column 1, their subjects'
    // texts in column 2, one column hidden. Pages open their figures.
    static grid::GridLayoutBuilder layout(const QString& number, const QStringList& headings,
                                          const std::vector<double>& widths, double headingHeight, int hiddenColumn);

    grid::SurveyGrid* grid() const { return grid_; }
    QString text(int line) const;
    QString code(int line) const;
    // The first line without a subject, from line 1 down; 0 when all hold one.
    int firstFree() const;
    // Whether a line holding a subject has this code (as the database
    // compares codes: without regard to case).
    bool assigned(const QString& code) const;
    void place(int line, const QString& text, const QString& code);
    // Empties the line: its subject, its code and its figures.
    void clear(int line);
    // The first line whose figures are not all 0 while it has no subject
    // code; 0 when there is none.
    int figuresWithoutCode() const;

    // The first load after the design state puts the stored lines, in the
    // order stored, on lines 1 and on. A later one for the same staff
    // member (the page active again, as when the subject list closes)
    // leaves every line as the user has it and adds only stored subjects
    // that were not shown before (one just added to the subject list), so
    // lines not yet saved are neither dropped nor doubled and a removal not
    // yet saved stays removed. A stored line whose subject is missing from
    // the subject list is not shown (and the next save drops it); stored
    // lines beyond the grid's fifteen are said, kept aside and stored again.
    void load(db::Connection& c, const survey::Keys& keys);
    // Deletes the staff member's stored lines, then stores every line that
    // has a code with its figures (an empty figure is 0), and the lines
    // kept aside by the load for the same staff member as they were.
    void save(db::Connection& c, const survey::Keys& keys) const;
    // Back to the design state: the next load is a first one.
    void reset();

private:
    int lastColumn() const;
    void fill(int line, const QVariantMap& record);
    // The staff member's stored lines as a save compares them.
    QStringList storedColumns() const;
    QString storedSelect(const survey::Keys& keys) const;

    grid::SurveyGrid* grid_;
    Setup spec_;
    bool loaded_ = false;
    QSet<QString> shown_;  // the codes loads have shown, in lower case
    // Stored lines no grid line shows, as read, and the keys they belong to.
    std::vector<QVariantMap> aside_;
    db::Params asideKeys_;
    std::shared_ptr<survey::StoredRows> stored_ = survey::StoredRows::make();
};

// The picker's controls and their handling, built once per teaching page.
struct SubjectPickerSpec {
    QString frame;              // the caption of the frame holding the controls
    QStringList programmes;     // the programme options, their captions the filter values
    QStringList keepSearchText; // programmes whose filter leaves the search text as it is
    QString duplicateMessage;   // said when a picked subject is already on a line
};

class SubjectPicker : public QObject {
    Q_OBJECT
public:
    // The controls are made on window; a removal calls markUnsaved. Errors
    // of the filter, the search and the pick are reported with the window's
    // name.
    SubjectPicker(SubjectPickerSpec declared, SubjectLines& lines, forms::Form* window,
                  std::function<void()> markUnsaved);

    QGroupBox* Frame3 = nullptr;
    QLabel* Label7 = nullptr;
    QLineEdit* txtsearch = nullptr;
    QRadioButton* optCode = nullptr;
    QRadioButton* optname = nullptr;
    QPushButton* cmdGo = nullptr;
    QLabel* Label2 = nullptr;
    std::vector<QRadioButton*> programmeOptions;  // in the order the picker declares
    QLabel* Label1 = nullptr;
    survey::ChoiceCombo* cboSubject = nullptr;
    // The removal's controls, placed by the page below its grid.
    QLabel* Label4 = nullptr;
    QLineEdit* txtRow = nullptr;
    QPushButton* cmdRemove = nullptr;

    QRadioButton* programmeOption(const QString& caption) const;
    SubjectLines& lines() { return lines_; }

    // The combo lists the subjects of a programme, by name; nothing is picked.
    void FillSubjectCombo(const QString& programme);
    // Lists the subjects whose code begins with the text (byCode) or whose
    // name holds it, in the order stored. Returns how many it found.
    int findSubjects(const QString& text, bool byCode);
    // Search: the subjects found, the first of them picked at once.
    void cmdGo_Click();
    // Pick: the chosen subject on the first free line, unless it is on one.
    void cboSubject_Click();
    void cmdRemove_Click();
    // The subject list dialog over the page; afterwards no programme is chosen.
    void addSubject();
    void deselectProgrammes();
    // The controls as designed: empty texts, empty list, nothing chosen.
    void reset();

private:
    // The combo lists the rows of the query, nothing chosen; on the open
    // connection, or a new one when none is open. Returns how many.
    int listSubjects(const QString& sql, const db::Params& params);
    QString GetSubjectCode(const QVariant& subjectId) const;
    bool trap(const QString& procedure, const std::function<void()>& body) const;

    SubjectPickerSpec spec_;
    SubjectLines& lines_;
    forms::Form* window_;
    std::function<void()> markUnsaved_;
    QButtonGroup* searchKind_ = nullptr;
    QButtonGroup* programmes_ = nullptr;
};

} // namespace personnel
