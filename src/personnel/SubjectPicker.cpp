/*
 * Lets the user find subjects and place them on the numbered lines of a staff page's grid, and
 * moves those lines to and from their table. SubjectPicker lists subjects by programme or search
 * and puts a pick on the first free line of SubjectLines, which alone reads and writes the grid.
 * The first load fills the grid and notes what is stored; later loads only add lines. A save
 * replaces the staff member's rows from the grid, together with the rows the load kept aside for
 * lack of room. SubjectLines::reset must come before the lines of another staff member are loaded.
 */
#include "personnel/SubjectPicker.h"

#include "platform/Numbers.h"
#include "platform/db/Recordset.h"
#include "core/CaptureContext.h"
#include "core/CommonWidgets.h"
#include "core/modExtendedMsgBox.h"
#include "survey/PrintUnseen.h"
#include "survey/SurveyPage.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QRegularExpressionValidator>

namespace personnel {

namespace {
const QString CodeField = QStringLiteral("SubjectCode");
// The key columns of one staff member's lines. Conditions, parameters and inserted columns are all
// built from this one list, so their order agrees.
const QStringList& lineKeys()
{
    static const QStringList k = survey::siteColumns(true) << survey::StaffColumn;
    return k;
}

// The subject code of a stored line as read, its column named in any case.
QString codeOf(const QVariantMap& record) { return survey::recordField(record, CodeField).toString(); }

// Leaves no option of the group chosen (an exclusive group keeps one
// checked, so it lets go of that for a moment).
void chooseNone(QButtonGroup* group)
{
    group->setExclusive(false);
    for (QAbstractButton* b : group->buttons())
        b->setChecked(false);
    group->setExclusive(true);
}
} // namespace

// The code has to stay first, followed by a space: on a grid without a code column,
// SubjectLines::code cuts it back out of this text.
QString subjectText(const QVariant& code, const QVariant& description, const QVariant& programme)
{
    return code.toString() + QLatin1Char(' ') + description.toString() + QLatin1Char(' ') + programme.toString();
}

// Makes typed text match as it stands in a LIKE with backslash as the escape character: 50%_a
// becomes 50\%\_a. The backslash is escaped too, or a typed one would change the meaning of the
// character after it.
QString literalPattern(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar ch : text) {
        if (ch == QLatin1Char('\\') || ch == QLatin1Char('%') || ch == QLatin1Char('_'))
            out += QLatin1Char('\\');
        out += ch;
    }
    return out;
}

SubjectSearch subjectSearch(const QString& text, bool byCode)
{
    // A code is matched from its beginning, a description anywhere: 10 gives the pattern 10%,
    // while math gives %math%. Empty text matches every subject that has a value in the column.
    if (byCode)
        return {QStringLiteral("subjectcode LIKE ? ESCAPE '\\'"), literalPattern(text) + QLatin1Char('%')};
    return {QStringLiteral("description LIKE ? ESCAPE '\\'"),
            QLatin1Char('%') + literalPattern(text) + QLatin1Char('%')};
}

SubjectSearch programmeSearch(const QString& programme)
{
    return {QStringLiteral("programme LIKE ? ESCAPE '\\'"), literalPattern(programme) + QLatin1Char('%')};
}

// ---- SubjectLines -------------------------------------------------------------

SubjectLines::SubjectLines(grid::SurveyGrid* g, Setup setup) : grid_(g), spec_(std::move(setup)) {}

// Row 1 holds the headings and each line has a row below it, with its number in column 1: for
// table 4.9 these read 4.9.1, 4.9.2 and so on. widths needs one entry per column, the hidden one
// included. The builder comes back unbuilt and with all cells locked, so the caller still has to
// add the cells for its figures.
grid::GridLayoutBuilder SubjectLines::layout(const QString& number, const QStringList& headings,
                                             const std::vector<double>& widths, double headingHeight,
                                             int hiddenColumn)
{
    const int cols = int(widths.size()), last = rowOf(Count);
    grid::GridLayoutBuilder b(cols, last);
    b.hideHeaders().hideCol(hiddenColumn).lockAll().rowHeight(1, headingHeight);
    for (int c = 1; c <= cols; ++c)
        b.colWidth(c, widths[std::size_t(c - 1)]);
    b.text(1, 1, number);
    // Column 1 is taken by the table number, so headings[0] belongs to column 2. A list shorter
    // than the columns leaves the remaining headings blank.
    for (int c = 2; c <= cols && c - 2 < headings.size(); ++c)
        b.text(c, 1, headings[c - 2]);
    b.bold({1, 1, cols, 1});
    for (int line = 1; line <= Count; ++line)
        b.text(1, rowOf(line), QStringLiteral("%1.%2").arg(number).arg(line));
    b.textCell({TextColumn, 2, TextColumn, last}, 0).textCell({hiddenColumn, 2, hiddenColumn, last}, 0);
    return b;
}

QString SubjectLines::text(int line) const { return grid_->GetText(TextColumn, rowOf(line)); }

// Without a code column the code is the part of the line's text before its first space: "N100
// Welding N2" gives N100. An empty line gives an empty code.
QString SubjectLines::code(int line) const
{
    if (spec_.codeColumn > 0)
        return grid_->GetText(spec_.codeColumn, rowOf(line));
    return text(line).section(QLatin1Char(' '), 0, 0);
}

// A line counts as free when its text is empty, whatever its figures hold. Lines are numbered from
// 1, so 0 can stand for a full grid.
int SubjectLines::firstFree() const
{
    for (int line = 1; line <= Count; ++line)
        if (text(line).isEmpty())
            return line;
    return 0;
}

bool SubjectLines::assigned(const QString& code) const
{
    for (int line = 1; line <= Count; ++line)
        if (!text(line).isEmpty() && this->code(line).compare(code, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Writes the text and, where there is a column for it, the code. Figures already on the line are
// left alone; load fills them itself afterwards.
void SubjectLines::place(int line, const QString& text, const QString& code)
{
    grid_->SetText(TextColumn, rowOf(line), text);
    if (spec_.codeColumn > 0)
        grid_->SetText(spec_.codeColumn, rowOf(line), code);
}

int SubjectLines::lastColumn() const
{
    int last = std::max(TextColumn, spec_.codeColumn);
    for (const auto& f : spec_.figures)
        last = std::max(last, f.first);
    return last;
}

// Clears from the text column to the rightmost column in use, so the figures and the hidden code
// go with the text, while the line number in column 1 stays.
void SubjectLines::clear(int line) { grid_->ClearRange(TextColumn, rowOf(line), lastColumn(), rowOf(line)); }

// The first line that has a figure other than 0 but no subject, or 0 if there is none. Since save
// skips lines without a code, such a figure would be dropped without a word unless the caller
// checks for it here.
int SubjectLines::figuresWithoutCode() const
{
    for (int line = 1; line <= Count; ++line) {
        if (!code(line).isEmpty())
            continue;
        for (const auto& f : spec_.figures)
            if (grid_->GetInteger(f.first, rowOf(line)) != 0)
                return line;
    }
    return 0;
}

// Given to both startRead and startWrite, so that the rows read and the rows about to be replaced
// are compared on the same columns.
QStringList SubjectLines::storedColumns() const
{
    QStringList columns = lineKeys();
    columns << CodeField;
    for (const auto& f : spec_.figures)
        columns << f.second;
    return columns;
}

QString SubjectLines::storedSelect(const survey::Keys& keys) const
{
    return QStringLiteral("SELECT * FROM ") + spec_.table + QStringLiteral(" WHERE ") + keys.condition(lineKeys());
}

// The first load empties the grid and fills it from the table. Each further one, until reset,
// leaves the lines on the grid as the user has them and adds only stored subjects that have not
// been shown yet.
void SubjectLines::load(db::Connection& c, const survey::Keys& keys)
{
    // The row's own id tells a stored line that the join returns twice from two stored lines with
    // the same code.
    QStringList fields{QStringLiteral("t.rowid AS LineId"), QStringLiteral("t.SubjectCode AS SubjectCode")};
    for (const auto& f : spec_.figures)
        fields << QStringLiteral("t.%1 AS %1").arg(f.second);
    for (const QString& k : lineKeys())
        fields << QStringLiteral("t.%1 AS %1").arg(k);
    fields << QStringLiteral("s.description AS description") << QStringLiteral("s.programme AS programme");
    // Joined with the subject list for the names; in the order stored.
    const QString sql = QStringLiteral("SELECT ") + fields.join(QStringLiteral(", ")) +
                        QStringLiteral(" FROM lst_Subject s INNER JOIN ") + spec_.table +
                        QStringLiteral(" t ON s.subjectcode = t.SubjectCode WHERE ") + keys.condition(lineKeys()) +
                        QStringLiteral(" ORDER BY t.rowid");
    const bool first = !loaded_;
    // The lines of the first load are what the user's lines stand on until
    // a save: what the save compares with the file.
    if (first)
        stored_->startRead(c, spec_.table, storedSelect(keys), keys.params(lineKeys()), storedColumns());
    db::Recordset rs;
    rs.Open(sql, c, keys.params(lineKeys()));
    if (first) {
        // Normally the design state already; after a load that failed part
        // way, nothing it wrote is shown twice.
        for (int line = 1; line <= Count; ++line)
            clear(line);
        shown_.clear();
    }
    QSet<qlonglong> placed;  // a code listed twice in the subject list joins twice
    QSet<qlonglong> noRoom;  // stored lines of listed subjects with no grid line left
    for (; !rs.AtEOF(); rs.MoveNext()) {
        const qlonglong id = rs.Field(QStringLiteral("LineId")).toLongLong();
        const QString code = rs.Field(CodeField).toString();
        if (placed.contains(id))
            continue;
        // Not tested on the first load, where two stored rows with the same code each get a line
        // of their own. Codes go into shown_ in lower case because assigned ignores case as well.
        if (!first && (assigned(code) || shown_.contains(code.toLower())))
            continue;  // on a line already, or removed there and not yet saved
        const int line = firstFree();
        if (line == 0) {
            noRoom.insert(id);
            continue;
        }
        placed.insert(id);
        // Noted only once a line was found: a row without room is not in shown_, so a later load
        // can still place it when a line has been freed.
        shown_.insert(code.toLower());
        place(line, subjectText(code, rs.Field(QStringLiteral("description")), rs.Field(QStringLiteral("programme"))),
              code);
        for (const auto& f : spec_.figures)
            grid_->SetInteger(f.first, rowOf(line), rs.Field(f.second).toInt());
        // A line a later load shows is one the page has read.
        if (!first)
            stored_->alsoRead(rs);
    }
    rs.Close();
    if (first) {
        // A stored line the grid has no room for stays stored as it was.
        aside_.clear();
        // Remembered with the rows kept aside, so that save can tell whether they belong to the
        // staff member it is saving.
        asideKeys_ = keys.params(lineKeys());
        db::Recordset all;
        // Reads whole rows, without the join, because a row kept aside must go back with all its
        // columns, including those this page does not use.
        all.Open(QStringLiteral("SELECT rowid AS LineId, * FROM ") + spec_.table + QStringLiteral(" WHERE ") +
                     keys.condition(lineKeys()) + QStringLiteral(" ORDER BY rowid"),
                 c, keys.params(lineKeys()));
        for (; !all.AtEOF(); all.MoveNext()) {
            stored_->readRow(all);
            if (!noRoom.contains(all.Field(QStringLiteral("LineId")).toLongLong()))
                continue;
            QVariantMap record;
            // LineId is only this query's alias and no column of the table, so it must not reach
            // the INSERT that is built from the record.
            for (const QString& name : all.fieldNames())
                if (name.compare(QStringLiteral("LineId"), Qt::CaseInsensitive) != 0)
                    record.insert(name, all.Field(name));
            aside_.push_back(std::move(record));
        }
        all.Close();
        stored_->endRead();
    } else {
        // A line kept aside that a later load placed is on the grid now.
        std::erase_if(aside_, [this](const QVariantMap& r) { return assigned(codeOf(r)); });
    }
    // Set only when everything above has worked: after a load that failed, the next one counts as
    // a first load again and starts from an empty grid.
    loaded_ = true;
    // With room for 15 and two rows left over, the user reads that 2 more are stored, and the last
    // numbers passed are 15 and 17.
    if (!noRoom.isEmpty())
        survey::tellNotShown(QStringLiteral("This page has room for %1 subjects; %2 stored for this staff "
                                            "member. %3")
                                 .arg(Count)
                                 .arg(noRoom.size() == 1 ? QStringLiteral("1 more is")
                                                         : QStringLiteral("%1 more are").arg(noRoom.size()))
                                 .arg(survey::staysStored(int(noRoom.size()))),
                             Count, Count + int(noRoom.size()), QStringLiteral("subject"), QStringLiteral("subjects"));
}

// Replaces all rows of the key: they are deleted, then the grid's lines are inserted from the top,
// then the rows kept aside. startWrite comes first because it is given the query for the stored
// rows, which the DELETE would leave empty.
void SubjectLines::save(db::Connection& c, const survey::Keys& keys) const
{
    stored_->startWrite(c, spec_.table, storedSelect(keys), keys.params(lineKeys()), storedColumns());
    c.Execute(QStringLiteral("DELETE FROM ") + spec_.table + QStringLiteral(" WHERE ") + keys.condition(lineKeys()),
              keys.params(lineKeys()));
    // The values below are appended in exactly this order: keys, code, figures. A column added
    // here needs its value at the same place.
    QStringList names = lineKeys();
    names << CodeField;
    for (const auto& f : spec_.figures)
        names << f.second;
    const QString insert = survey::insertStatement(spec_.table, names);
    const survey::StoredRows::Layout layout = stored_->layoutOf(names);
    const db::Params key = keys.params(lineKeys());
    for (int line = 1; line <= Count; ++line) {
        const QString code = this->code(line);
        if (code.isEmpty())
            continue;
        db::Params p = key;
        p << code;
        for (const auto& f : spec_.figures)
            p << grid_->GetInteger(f.first, rowOf(line));
        c.Execute(insert, p);
        stored_->wroteRow(layout, p);
    }
    // The lines no grid line shows go back as they were read, when this save
    // is for the staff member they were read for.
    if (key == asideKeys_)
        for (const QVariantMap& record : aside_) {
            if (assigned(codeOf(record)))
                continue;  // placed on a line since: stored from there
            const auto [sql, values] = survey::insertOf(spec_.table, record);
            c.Execute(sql, values);
            stored_->wroteRow(record);
        }
    stored_->endWrite(c);
}

// Makes the next load a first load. Without it, another staff member's subjects would be added
// below those already on the grid. The grid itself is not touched here; that load clears it.
void SubjectLines::reset()
{
    stored_->forget();
    loaded_ = false;
    shown_.clear();
    aside_.clear();
    asideKeys_.clear();
}

// ---- SubjectPicker ------------------------------------------------------------

namespace {
// The wheel passing over the closed subject box would step through its
// items, and each step would be a pick that places a subject: it scrolls
// the window instead. The open list still scrolls with the wheel.
class WheelPassesOver : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() != QEvent::Wheel)
            return QObject::eventFilter(watched, e);
        // Both steps are needed: returning true keeps the event from the combo box, and ignoring
        // it lets Qt offer it to the parent widgets, which can then scroll.
        e->ignore();  // on to the widgets beneath
        return true;
    }
};
} // namespace

// The widgets belong to the window or to Frame3 through their Qt parents. lines is kept as a
// reference and must outlive the picker. Frame3, the line number box and cmdRemove are created
// here but not put in a layout of the window.
SubjectPicker::SubjectPicker(SubjectPickerSpec declared, SubjectLines& lines, forms::Form* window,
                             std::function<void()> markUnsaved)
    : QObject(window), spec_(std::move(declared)), lines_(lines), window_(window), markUnsaved_(std::move(markUnsaved))
{
    Frame3 = new QGroupBox(spec_.frame, window);
    auto* grid = new QGridLayout(Frame3);
    Label7 = new QLabel(QStringLiteral("Search for a subject by name or code:"), Frame3);
    txtsearch = new QLineEdit(Frame3);
    txtsearch->setMaxLength(15);
    optCode = new QRadioButton(QStringLiteral("By Code"), Frame3);
    optname = new QRadioButton(QStringLiteral("By Name"), Frame3);
    cmdGo = new QPushButton(QStringLiteral("Search"), Frame3);
    Label2 = new QLabel(QStringLiteral("OR Select a Subject Type:"), Frame3);
    Label1 = new QLabel(QStringLiteral("Select a Subject:"), Frame3);
    cboSubject = new survey::ChoiceCombo(Frame3);
    cboSubject->setMinimumContentsLength(40);
    cboSubject->installEventFilter(new WheelPassesOver(cboSubject));

    // All the radio buttons share Frame3 as their parent, and Qt would treat them as one exclusive
    // set. The two groups let a search kind and a programme be chosen side by side.
    searchKind_ = new QButtonGroup(this);
    searchKind_->addButton(optCode);
    searchKind_->addButton(optname);
    programmes_ = new QButtonGroup(this);
    auto* options = new QHBoxLayout;
    for (const QString& p : spec_.programmes) {
        auto* o = new QRadioButton(p, Frame3);
        programmes_->addButton(o);
        programmeOptions.push_back(o);
        options->addWidget(o);
        // Clicked again, the chosen programme lists its subjects again.
        core::common::onOptionClick(o, [this, p] { FillSubjectCombo(p); });
    }
    options->addStretch(1);

    grid->addWidget(Label7, 0, 0);
    grid->addWidget(txtsearch, 0, 1);
    grid->addWidget(optCode, 0, 2);
    grid->addWidget(optname, 0, 3);
    grid->addWidget(cmdGo, 0, 4);
    grid->addWidget(Label2, 1, 0);
    grid->addLayout(options, 1, 1, 1, 4);
    grid->addWidget(Label1, 2, 0);
    grid->addWidget(cboSubject, 2, 1, 1, 4);
    grid->setColumnStretch(5, 1);

    Label4 = new QLabel(QStringLiteral("Line Number:"), window);
    txtRow = new QLineEdit(window);
    txtRow->setMaxLength(2);
    txtRow->setAlignment(Qt::AlignCenter);
    txtRow->setMaximumWidth(forms::Form::twips(600));
    // Digits only; Backspace and the other keys that type nothing work.
    txtRow->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), txtRow));
    cmdRemove = new QPushButton(QStringLiteral("Remove data in line from grid"), window);

    for (auto [label, box] : {std::pair<QLabel*, QWidget*>{Label7, txtsearch}, {Label1, cboSubject}, {Label4, txtRow}}) {
        label->setBuddy(box);
        box->setAccessibleName(label->text());
    }

    connect(cmdGo, &QPushButton::clicked, this, [this] { cmdGo_Click(); });
    // activated comes only from the user's own choice, even of the item already shown, and not
    // from a change made in code. That is why cmdGo_Click has to call cboSubject_Click itself.
    connect(cboSubject, &QComboBox::activated, this, [this] { cboSubject_Click(); });
    connect(cboSubject, &survey::ChoiceCombo::DropDown, this, [this] { cboSubject->setBackColor(Colours::White); });
    connect(cmdRemove, &QPushButton::clicked, this, [this] { cmdRemove_Click(); });
}

// Finds an option by its exact caption; null when the page offers no such programme.
QRadioButton* SubjectPicker::programmeOption(const QString& caption) const
{
    for (QRadioButton* o : programmeOptions)
        if (o->text() == caption)
            return o;
    return nullptr;
}

bool SubjectPicker::trap(const QString& procedure, const std::function<void()>& body) const
{
    return survey::trapErrors(window_->formName(), procedure, body);
}

// The query must return subjectcode, subjectid, description and programme. Each item shows the
// joined text and carries the subjectid. The combo box is filled only after the whole result has
// been read, so a query that fails leaves the old list in place.
int SubjectPicker::listSubjects(const QString& sql, const db::Params& params)
{
    db::Recordset rs;
    rs.Open(sql, survey::openConnection(), params);
    survey::ChoiceCombo::Choices found;
    for (; !rs.AtEOF(); rs.MoveNext())
        found.emplace_back(subjectText(rs.Field(QStringLiteral("subjectcode")), rs.Field(QStringLiteral("description")),
                                       rs.Field(QStringLiteral("programme"))),
                           rs.Field(QStringLiteral("subjectid")));
    rs.Close();
    cboSubject->setChoices(found);
    return int(found.size());
}

void SubjectPicker::FillSubjectCombo(const QString& programme)
{
    trap(QStringLiteral("FillSubjectCombo Routine"), [&] {
        listSubjects(QStringLiteral("SELECT * FROM lst_Subject WHERE programme = ? ORDER BY programme, description"),
                     {programme});
    });
    // Outside the trap, so the search text is cleared even when the list could not be read, except
    // for the programmes named in keepSearchText.
    if (!spec_.keepSearchText.contains(programme))
        txtsearch->clear();
}

int SubjectPicker::findSubjects(const QString& text, bool byCode)
{
    const SubjectSearch search = subjectSearch(text, byCode);
    return listSubjects(
        QStringLiteral("SELECT subjectCode, subjectid, description, programme FROM lst_Subject WHERE ") +
            search.condition,
        {search.pattern});
}

// A successful search counts as a pick: the first subject found goes straight onto the grid, and
// the rest stay in the list. With neither option chosen the search is by name.
void SubjectPicker::cmdGo_Click()
{
    int found = -1;
    if (!trap(QStringLiteral("Search Routine"), [&] { found = findSubjects(txtsearch->text(), optCode->isChecked()); }))
        return;
    if (found == 0) {
        core::ShowUserMessage(QStringLiteral("The subject could not be located"));
        return;
    }
    cboSubject->choose(0);
    cboSubject_Click();
    // Has to follow cboSubject_Click, which turns the box white.
    cboSubject->setBackColor(Colours::Yellow);
}

QString SubjectPicker::GetSubjectCode(const QVariant& subjectId) const
{
    db::Recordset rs;
    rs.Open(QStringLiteral("SELECT subjectcode FROM lst_Subject WHERE subjectid = ?"), core::SurveyConnection(),
            {subjectId});
    // An id that is not in the subject list is returned as the code itself.
    const QString code = rs.AtEOF() ? subjectId.toString() : rs.Field(QStringLiteral("subjectcode")).toString();
    rs.Close();
    return code;
}

void SubjectPicker::cboSubject_Click()
{
    cboSubject->setBackColor(Colours::White);
    const int chosen = cboSubject->currentIndex();
    if (chosen < 0)
        return;
    trap(QStringLiteral("GetSubjectCode Routine"), [&] {
        const QString code = GetSubjectCode(cboSubject->itemData(chosen));
        // The return below leaves only the lambda, so after a duplicate the search box is still
        // focused and cleared for the next search.
        if (lines_.assigned(code)) {
            core::ShowUserMessage(spec_.duplicateMessage);
            return;
        }
        // With every line taken nothing is placed; the labels say so. A
        // placed subject is an answer like a typed one: it marks the page.
        if (const int line = lines_.firstFree()) {
            // The item's text begins with the code, which is what a grid without a code column
            // reads back.
            lines_.place(line, cboSubject->itemText(chosen), code);
            markUnsaved_();
        }
    });
    txtsearch->setFocus();
    txtsearch->clear();
}

void SubjectPicker::cmdRemove_Click()
{
    const QString typed = txtRow->text();
    const double line = platform::leadingNumber(typed);
    if (typed.isEmpty() || line < 1 || line > SubjectLines::Count) {
        core::ShowUserMessage(QStringLiteral("Please enter a grid line number between 1 and 15 to remove."));
        return;
    }
    lines_.clear(int(line));
    markUnsaved_();
    txtRow->clear();
}

void SubjectPicker::addSubject()
{
    // The dialog is modal, so the programme options are released only after it has closed; without
    // such a form, that is all that happens.
    if (forms::Form* dialog = forms::form(QStringLiteral("frmAddSubjects")))
        dialog->ShowModal();
    deselectProgrammes();
}

void SubjectPicker::deselectProgrammes() { chooseNone(programmes_); }

// Empties the search controls only. The grid's lines and what was read for them are left to
// SubjectLines.
void SubjectPicker::reset()
{
    chooseNone(programmes_);
    chooseNone(searchKind_);
    txtsearch->clear();
    txtRow->clear();
    cboSubject->clearChoices();
    cboSubject->setBackColor(Colours::ButtonFace);
}

} // namespace personnel
