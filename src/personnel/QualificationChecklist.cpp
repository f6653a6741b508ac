/*
 * Lays out a range of qualification types as a grid of tick boxes, stores the ticks through a
 * table description and prints the grid. The constructor does nearly all the work: it counts the
 * rows, writes headings and types in one pass, and on that pass notes the row of each code and the
 * cell of each tick box. The cells go to the table description, which takes the codes back from
 * the grid's text; the row map answers rowOfCode and ticked. Both rely on the rows staying where
 * the constructor put them.
 */
#include "personnel/QualificationChecklist.h"

#include "platform/print/Printer.h"

#include <QFontMetricsF>
#include <array>
#include <cmath>

namespace personnel {

namespace {

// The 50 qualification types (QualificationTypeCode), in code order.
const std::array<const char*, 50> QualificationTypes = {
    "School leaving certificate (Example: Standard 8, Senior Certificate)",
    "National certificate in Adult Basic Education and Training Practice",
    "Two-year Teacher's Certificate (Example: PTC, SEC)",
    "Certificate in Adult Education, Training and Development",
    "National Higher Certificate in Adult Basic Education and Training Practice",
    "National Diploma in Adult Basic Education and Training Practice",
    "One-year National Teacher's Diploma (Example: Workshop/Technical)",
    "Three-year Teacher's Diploma (Example: PTD,STD, SED)",
    "National Professional Diploma in Education (240/360 credit)",
    "Three-year Diploma: Grade R Teaching (new,  2012)",
    "Three-year Diploma in TVET Teaching (new,  2014)",
    "Four-year Higher Diploma in Education",
    "Four-year Professional Teaching Degree (Example: B Prim Ed, B Sec Ed, BA ed, 480 credit B Ed, old and new w e f "
    "2015)",
    "One-year Postgraduate Professional teaching qualification (Example: HDE (pg), PGCE, Advanced Diploma: Teaching "
    "(new w e f 2014, National Higher Diploma: Education)",
    "One-year National Higher Diploma/B Tech: Post-School Education",
    "Diploma in Tertiary Education/Postgraduate Certificate in Higher Education",
    "Three-year approved Bachelors degree (Example: BA with 2-1 combination of teaching subjects)",
    "Four-year approved Bachelors degree (Example: B Eng, B Mus, B Fine Arts, B Tech)",
    "Three-year National Diploma (Example; ND: Engineering, Cost and Management Accounting, Agriculture, Tourism, "
    "Hospitalit)",
    "Other (Specify type) (Example: Four-year National Diploma for Technicians T4)",
    "Post professional teacher's certificate (former DET)",
    "One-year Higher Diploma in Education (which follows a three-year teacher's diploma)",
    "Diploma in Specialized Education (Example: Handicapped, Remedial, School Library)",
    "Further Diploma in Education (Example: FDE: Education Management)",
    "Advanced Certificate in Education (old and new 2012) (Example: ACE: Technology)",
    "Advanced Diploma in Education (new 2012)",
    "One-year National Higher Diploma",
    "One-year Bachelor of Technology (Example: Education Management, Financial Management)",
    "Partially completed first Bachelors Degree (with a 4 to 8 new courses which follows a recognized first "
    "professional teaching)",
    "Completed first Bachelors degree (with a 4 to 8 new courses which follows a professional teaching certificate or "
    "diploma)",
    "Postgraduate Diploma (Former Level 7/new Level 8 2012)",
    "Postgradaute Diploma in Education (former level 8, course work of an M Ed)",
    "Honours Degree (including B Ed Honours and former pre-2000 B Ed)",
    "Masters Degree",
    "Doctors Degree",
    "ABET Practioners Certificate (120 credits, Level 5)",
    "ABET Practioners Diploma/Higher Diploma (360 credits, Level 5)",
    "National First Degree in Adult Basic Education and Training",
    "N3 Certificate + trade test/completed apprenticeship (M +1)",
    "N4 Certificate",
    "N5/N6 Certificates",
    "National N Diploma (with or without trade test)",
    "120 credit Level certificate",
    "240 credit Level 5 diploma",
    "360 credit level 6 Diploma offered by registered private higher education institutions",
    "Certificate of competency as an engineer",
    "Certificate of registration as a professional engineer/architect",
    "National Diploma: Occupational Directed Education, Training and Development(240 credit, Level 5), ETDP SETA",
    "National Higher Certificate: Occupation Directed Education, Training and Development (120 credits, Level 6, ETDP "
    "SETA",
    "Other (Example: 360 credit Level 6 Advanced Diploma, Centurion Akademie)",
};

// The sections of the checklist: each heading stands in a row of its own
// above its codes.
struct Section {
    const char* heading;
    int first, last;
};
// In code order and without gaps from 1 to 50, both ends of a section included. A page takes a
// section whole or leaves it out, so its range must begin and end at section edges: a range of 1
// to 25 would show nothing after type 20.
const Section Sections[] = {
    {"Initial (first) qualifications", 1, 2},
    {"Initial professional teaching qualifications", 3, 16},
    {"First Academic or Occupational qualifications", 17, 20},
    {"Post Initial/Continuing professional development qualifications (Maximum of two types in different fields "
     "provided one is an ACE)",
     21, 30},
    {"Postgraduate qualifications (Maximum of two types in different appropriate fields at the same NQF Level)", 31,
     35},
    {"Other recognised qualifications", 36, 50},
};

constexpr int CodeCol = 1, DescriptionCol = 2, TickCol = 3;
// A row of one line: room for the text, or for a tick box or an answer
// (15 pixels on screen); more lines take the grid font's line each and the
// cell's margins. Kept close, so that the second checklist prints above
// what the staff survey draws below it on the same sheet.
constexpr double TextLine = 10.5, BoxLine = 10.9, LinePoints = 9.4, Margins = 1.4;

// The lines a text takes word-wrapped in a width, with a font.
int linesIn(const QFont& font, double width, const QString& text)
{
    const QFontMetricsF m(font);
    const QRectF r = m.boundingRect(QRectF(0, 0, width, 1e7), Qt::TextWordWrap, text);
    // The last line can count without the gap below it, so the quotient may fall short of a whole
    // number and is rounded up. The 0.01 keeps a tiny excess from adding a line. Empty text has no
    // height and still counts as one line.
    return std::max(1, int(std::ceil(r.height() / m.lineSpacing() - 0.01)));
}

} // namespace

double QualificationChecklist::rowHeightFor(const QString& text, double widthUnits, bool answered)
{
    // On paper the grid font is drawn in twips with 40 twips of padding each
    // side; on screen it is the grid's own font with a few pixels of margin.
    QFont paper(QString::fromLatin1(grid::kGridFontFamily));
    // One pixel of this font stands for one twip, a twentieth of a point, so the text can be
    // measured directly against the column's width in twips.
    paper.setPixelSize(int(grid::kGridFontPoints * 20));
    const double twips = grid::colWidthTwips(widthUnits);
    const QFont screen(QString::fromLatin1(grid::kGridFontFamily), int(grid::kGridFontPoints));
    const int lines = std::max(linesIn(paper, twips - 100, text), linesIn(screen, twips / grid::kTwipsPerPixel - 8, text));
    // The larger of the two line counts decides, so a text that wraps just on paper gets its
    // second line on screen too. Two lines give 2 * 9.4 + 1.4 = 20.2 and three give 29.6, with or
    // without a tick box.
    if (lines > 1)
        return lines * LinePoints + Margins;
    return answered ? BoxLine : TextLine;
}

QualificationChecklist::QualificationChecklist(survey::PageSpec declared, Design design) : StaffPage(std::move(declared))
{
    // The count must agree with the filling loop below, which puts the same test to the sections.
    // Codes 1 to 30 need 1 row for the instruction and 3 + 15 + 5 + 11 for four headings with
    // their types, 35 in all; codes 31 to 50 need 1 + 6 + 16 = 23. Extra rows come on top.
    int rows = 1 + design.extraRows;
    for (const Section& s : Sections)
        if (s.first >= design.firstCode && s.last <= design.lastCode)
            rows += 1 + s.last - s.first + 1;

    grid::GridLayoutBuilder b(3, rows);
    b.hideHeaders()
        .lockAll()
        .defaultRowHeight(BoxLine)
        .colWidth(CodeCol, CodeWidth)
        .colWidth(DescriptionCol, design.descriptionWidth)
        .colWidth(TickCol, TickWidth);
    const double wholeWidth = CodeWidth + design.descriptionWidth + TickWidth;
    // A row of running text across all three columns. Its height is measured with the merged
    // width; the width of one column would give too many lines.
    const auto wide = [&b, wholeWidth](int row, const QString& text) {
        b.text(CodeCol, row, text).merge(CodeCol, row, TickCol, row).rowHeight(row, rowHeightFor(text, wholeWidth, false));
    };
    wide(1, design.instruction);
    int row = 2;
    std::vector<survey::Cell> ticks;
    for (const Section& s : Sections) {
        if (s.first < design.firstCode || s.last > design.lastCode)
            continue;
        wide(row++, QString::fromLatin1(s.heading));
        // Code and row advance together, but each heading moves them one further apart: with codes
        // from 1, type 2 stands in row 4 and type 3, after the next heading, in row 6.
        for (int code = s.first; code <= s.last; ++code, ++row) {
            const QString text = QString::fromLatin1(QualificationTypes[std::size_t(code - 1)]);
            b.text(CodeCol, row, QString::number(code)).text(DescriptionCol, row, text).rowHeight(row, rowHeightFor(text, design.descriptionWidth, true));
            // Just the tick cell is opened. The code beside it stays locked, which matters because
            // a save takes the code from the grid's text.
            b.check({TickCol, row, TickCol, row}).unlock({TickCol, row, TickCol, row});
            rowOfCode_[code] = row;
            ticks.push_back({TickCol, row});
        }
    }
    // row is now the first one below the types: 36 for codes 1 to 30, 24 for codes 31 to 50. The
    // page has extraRows rows from there, and has to fill them before the layout is built.
    if (design.extras)
        design.extras(b, row);

    gridQual = addGrid(b.build());
    // Thin margins and a narrow button column: the checklist shows whole
    // in width.
    buttonFrame->setFixedWidth(twips(1800));
    useThinMargins(4);
    gridQual->setAccessibleName(QStringLiteral("Qualification types"));
    fitHeight(gridQual, 0, 8300);

    // One row per ticked type, carrying its code and the page's constants;
    // a stored row ticks its box and shows its description yellow.
    const QString other = design.other;
    // Columns and values are matched by position. The ownRows condition keeps this page to its own
    // codes in the shared table. The lambda holds a copy of other because design ends with the
    // constructor, while the lambda is used at later saves.
    addTable(survey::GridTable(QStringLiteral("tbl_StaffQualificationType"),
                               {QStringLiteral("qualificationTypeCD"), QStringLiteral("TradeDescription"),
                                QStringLiteral("qualificationother"), QStringLiteral("workplaceexperience")})
                 .insertAlso({survey::CollegeColumn, survey::CampusColumn})
                 .where(design.ownRows, {})
                 .readBy({QStringLiteral("qualificationTypeCD")})
                 .value(QString())
                 .cells(gridQual, ticks,
                        [this, other](int, int r) -> survey::GridTable::Codes {
                            // On the page of codes 1 to 30, a tick in row 26 gives type 21, an
                            // empty trade description, the page's other text and 0.
                            return {gridQual->GetText(CodeCol, r).toInt(), QStringLiteral(""), other, 0};
                        })
                 .whenLoaded([](grid::SurveyGrid* g, const survey::Cell& c) {
                     g->setCellBackColor(DescriptionCol, c.row, Colours::Yellow);
                 }));
    // A print error reaches Print Page's report.
    survey::PrintSpec print;
    print.errorsReachCaller = true;
    setPrint(print);
}

survey::PageButtons QualificationChecklist::checklistButtons(bool previous)
{
    survey::PageButtons b;
    b.next = QStringLiteral("Next");
    b.previous = previous ? QStringLiteral("Previous") : QString();
    b.menu = QStringLiteral("Staff List");
    return b;
}

QString QualificationChecklist::caption() const
{
    return QStringLiteral("Lecturer Qualifications  ID Number:  ") + EducatorId();
}

int QualificationChecklist::rowOfCode(int code) const
{
    const auto it = rowOfCode_.find(code);
    return it == rowOfCode_.end() ? 0 : it->second;
}

bool QualificationChecklist::ticked(int code) const
{
    const int row = rowOfCode(code);
    // The row is tested first, so a code of the other page answers false without the grid being
    // asked for row 0. A ticked box reads as the text 1.
    return row > 0 && gridQual->GetText(TickCol, row) == QLatin1String("1");
}

// The position is fixed and does not follow the heading printed before it, so a taller heading
// needs a lower start here.
void QualificationChecklist::drawChecklist() { drawGrid(gridQual, 300, 1200); }

void QualificationChecklist::Printpage()
{
    printJob([this] {
        survey::headingFont(140, 130);
        auto& p = print::printer();
        p.Print(QStringLiteral(" Staff Details:  ") + EducatorId());
        p.CurrentX = 500;
        p.Print();
        // Switched off before the checklist is drawn, so that bold does not carry over from the
        // heading.
        p.FontBold = false;
        drawChecklist();
    });
}

} // namespace personnel
