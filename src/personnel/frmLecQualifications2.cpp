/*
 * Adds two further answers, 4.26 and 4.27, to the shared checklist, as extra grid rows that are
 * required only while type 39 is ticked. The constructor hands the base class the range of types
 * and a callback that lays out these rows; loading, checking and saving then reach the answer
 * cells through TradeRow and ExperienceRow. Loading and saving both run the base class step first
 * and then use their own SQL on the same table and keys, because the two answers are columns of
 * the qualification rows.
 */
#include "personnel/frmLecQualifications2.h"

#include "platform/Numbers.h"
#include "platform/db/Recordset.h"
#include "platform/print/Printer.h"
#include "core/CaptureContext.h"
#include "core/modExtendedMsgBox.h"
#include "survey/Questionnaire.h"

namespace personnel {

namespace {

// The SQL in SavePage and the two labels below spell out 39 themselves, so a change of this code
// has to be made there too.
constexpr int TradeHolder = 39;  // N3 certificate with trade test or apprenticeship
constexpr int ThinRow = 24, TradeLabelRow = 25;
// Wide enough that the checklist prints above the subjects qualified to
// teach, which the staff survey draws on the same sheet.
constexpr double Description = 78;

const QString TradeLabel =
    QStringLiteral("If you have marked number 39 in Question 4.25, please specify the trade if trade test completed");
const QString ExperienceLabel =
    QStringLiteral("If you have marked number 39 in Question 4.25, please indicate your number of workplace experience "
                   "(1= < 5 years; 2 = > 5 years)");

} // namespace

// ownRows and firstCode describe the same lower edge, "> 30" in SQL and 31 in the grid, and have
// to change together.
frmLecQualifications2::frmLecQualifications2()
    : QualificationChecklist(
          {.name = QStringLiteral("frmLecQualifications2"),
           .designCaption = QStringLiteral("Lecturer Qualifications"),
           .pageTitle = QStringLiteral("Lecturer Qualifications"),
           .buttons = checklistButtons(true),
           .saveProcedure = QStringLiteral("SaveQualifications Routine"),
           .plainLoadErrors = true},
          {.firstCode = 31,
           .lastCode = 50,
           .instruction = QStringLiteral(
               "4.25 Indicate all qualification types attained by the staff member. More than one can be selected"),
           .ownRows = QStringLiteral("qualificationTypeCD > 30"),
           .other = QStringLiteral(""),
           .descriptionWidth = Description,
           .extraRows = 4,
           .extras = [](grid::GridLayoutBuilder& b, int) {
               b.rowHeight(ThinRow, 0.5);
               // The trade label is merged over columns 2 and 3, so its height is worked out from
               // both widths, Description plus TickWidth. The 4.27 label stays in column 2 beside
               // its answer cell and is measured against Description alone.
               b.text(1, TradeLabelRow, QStringLiteral("4.26"))
                   .text(2, TradeLabelRow, TradeLabel)
                   .merge(2, TradeLabelRow, 3, TradeLabelRow)
                   .rowHeight(TradeLabelRow, rowHeightFor(TradeLabel, Description + TickWidth, false));
               b.merge(2, TradeRow, 3, TradeRow)
                   .textCell({2, TradeRow, 3, TradeRow}, 100)
                   .unlock({2, TradeRow, 3, TradeRow});
               // The bounds 1 and 2 are the two answers the label explains.
               b.text(1, ExperienceRow, QStringLiteral("4.27"))
                   .text(2, ExperienceRow, ExperienceLabel)
                   .rowHeight(ExperienceRow, rowHeightFor(ExperienceLabel, Description, true))
                   .number({3, ExperienceRow, 3, ExperienceRow}, 1, 2, 0)
                   .unlock({3, ExperienceRow, 3, ExperienceRow});
           }})
{
    setTwipsSize(11550, 8895);
    Label1 = addLabel(QStringLiteral("NOTE: Workplace experience refers to field experience, if you were not teaching "
                                     "in the previous years."),
                      false, Colours::DarkRed);
    setPrevious(toStaffPage(previousStaffPage(formName())));
    setMenu({QString::fromLatin1(survey::questionnaire::PersonnelList)});
}

void frmLecQualifications2::GetPage()
{
    QualificationChecklist::GetPage();
    const survey::GridTable& t = qualifications();
    const survey::Keys k = keys();
    db::Recordset rs;
    // The query is not narrowed to types 31 to 50: it reads each row the keys find, in rowid
    // order, so that the loop below has a fixed order.
    rs.Open(QStringLiteral("SELECT TradeDescription, WorkplaceExperience FROM ") + t.table() + QStringLiteral(" WHERE ") +
                t.keyCondition(k) + QStringLiteral(" ORDER BY rowid"),
            core::SurveyConnection(), t.keyParams(k));
    // Later rows overwrite earlier ones.
    for (; !rs.AtEOF(); rs.MoveNext()) {
        const QVariant trade = rs.Field(QStringLiteral("TradeDescription"));
        // An empty trade is skipped, so it cannot wipe one found earlier: with a trade on the row
        // of type 39 and none on a later row of type 40, the cell keeps the trade. The experience
        // is treated alike, with 0 counting as empty.
        if (!trade.toString().isEmpty())
            gridQual->SetText(2, TradeRow, trade);
        const QVariant experience = rs.Field(QStringLiteral("WorkplaceExperience"));
        if (!experience.toString().isEmpty() && experience.toDouble() != 0)
            gridQual->SetText(3, ExperienceRow, experience);
    }
    rs.Close();
}

bool frmLecQualifications2::answersAccepted()
{
    // Without type 39 both answers are optional, and whatever stands in their cells is accepted.
    if (!ticked(TradeHolder))
        return true;
    if (gridQual->GetText(2, TradeRow).isEmpty()) {
        core::ShowUserMessage(QStringLiteral("You need to enter a values for 4.26 and 4.26 if you have marked number 39"));
        markUnsaved();
        return false;
    }
    // A 0 is no answer to 4.27, so it is blanked first and then caught by the test for an empty
    // cell.
    if (gridQual->GetText(3, ExperienceRow) == QLatin1String("0"))
        gridQual->SetText(3, ExperienceRow, QVariant());
    if (gridQual->GetText(3, ExperienceRow).isEmpty()) {
        core::ShowUserMessage(QStringLiteral("You need to enter a value for 4.27"));
        markUnsaved();
        return false;
    }
    return true;
}

void frmLecQualifications2::SavePage()
{
    // The base class step has to come first: the UPDATE statements below only change rows that are
    // already stored and add none.
    QualificationChecklist::SavePage();
    if (!ticked(TradeHolder))
        return;
    const survey::GridTable& t = qualifications();
    const survey::Keys k = keys();
    db::Connection& c = core::SurveyConnection();
    // %1 takes the column and %2 the condition on the type. The value's placeholder stands before
    // those of the keys, so the value must also lead the parameter list.
    const QString update = QStringLiteral("UPDATE ") + t.table() + QStringLiteral(" SET %1 = ? WHERE ") +
                           t.keyCondition(k) + QStringLiteral(" AND %2");
    c.Execute(update.arg(QStringLiteral("TradeDescription"), QStringLiteral("qualificationTypeCD = 39")),
              db::Params{gridQual->GetText(2, TradeRow)} + t.keyParams(k));
    // The experience goes onto whichever of the rows 38, 39 and 40 are stored, as a number and not
    // as the cell's text: "2" is written as 2.
    c.Execute(update.arg(QStringLiteral("WorkplaceExperience"),
                         QStringLiteral("qualificationTypeCD >= 38 AND qualificationTypeCD <= 40")),
              db::Params{platform::leadingNumber(gridQual->GetText(3, ExperienceRow))} + t.keyParams(k));
}

void frmLecQualifications2::PrintAll2() { drawChecklist(); }

} // namespace personnel

using personnel::frmLecQualifications2;
ORV_REGISTER_FORM(frmLecQualifications2)
