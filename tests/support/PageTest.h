#pragma once
// Helpers the page tests share: stand-in windows for navigation targets
// that a test program does not link, and reading a table of the survey.
#include "support/TestSupport.h"
#include "platform/forms/Form.h"
#include "platform/grid/SurveyGrid.h"
#include "core/CaptureContext.h"
#include "survey/GridTable.h"

#include <QHeaderView>
#include <QLabel>
#include <QStringList>
#include <map>
#include <set>
#include <vector>

namespace pagetest {

using survey::Cell;

// A window that only records that it was shown.
class StubForm : public forms::Form {
public:
    using forms::Form::Form;
    void Form_Activate() override { ++activations; }
    int activations = 0;
};

// Registers a stand-in under name, for a window that the test program
// does not link and names on purpose. A window the program links needs
// none, and a stand-in for it would hide its failed registration: naming
// one fails the test.
inline void standIn(const QString& name)
{
    static std::set<QString> standing;
    auto& reg = forms::Registry::instance();
    if (standing.count(name))
        return;
    if (reg.has(name)) {
        ADD_FAILURE() << name.toStdString() << " is a window of this program: it takes no stand-in";
        return;
    }
    reg.add(name, [name] { return static_cast<forms::Form*>(new StubForm(name)); });
    standing.insert(name);
}

// A window of no part of the tool, shown: beside it the window under test
// is not the only one open, so an Exit that closes only its own window
// leaves one behind.
inline const QString OtherWindow = QStringLiteral("frmOtherWindow");
inline forms::Form* showOtherWindow()
{
    standIn(OtherWindow);
    forms::Form* f = forms::form(OtherWindow);
    f->Show();
    return f;
}

// The stand-ins of a test program, declared once in one of its files:
//   const auto* const standIns = ::testing::AddGlobalTestEnvironment(new StandIns({"frmPage5"}));
class StandIns : public ::testing::Environment {
public:
    explicit StandIns(std::initializer_list<const char*> names) : names_(names) {}
    void SetUp() override
    {
        for (const char* n : names_)
            standIn(QString::fromLatin1(n));
    }

private:
    std::vector<const char*> names_;
};

// A fresh survey open for one site.
class SiteTest : public testsupport::AppTest {
protected:
    SiteTest(double college, double campus) : College(college), Campus(campus) {}
    void SetUp() override
    {
        AppTest::SetUp();
        openSite(College, Campus);
    }
    const double College, Campus;
};

// A page of class T shown on a fresh site.
template <class T>
class ShownPage : public SiteTest {
protected:
    ShownPage(const char* form, double college, double campus) : SiteTest(college, campus), form_(form) {}
    void SetUp() override
    {
        SiteTest::SetUp();
        page = forms::form<T>(QString::fromLatin1(form_));
        ASSERT_NE(page, nullptr);
        page->Show();
    }
    T* page = nullptr;

private:
    const char* form_;
};

// A cell and a text: typed into it, or expected in it.
struct CellText {
    int col, row;
    const char* text;
};

inline void typeInto(grid::SurveyGrid* g, std::initializer_list<CellText> cells)
{
    for (const CellText& c : cells)
        EXPECT_TRUE(g->typeText(c.col, c.row, QString::fromUtf8(c.text))) << c.col << "," << c.row << " refused";
}

inline void expectTexts(const grid::SurveyGrid* g, std::initializer_list<CellText> cells)
{
    for (const CellText& c : cells)
        EXPECT_EQ(g->GetText(c.col, c.row), QString::fromUtf8(c.text)) << "cell " << c.col << "," << c.row;
}

// A merged block of a grid, anchored at (col, row).
struct Block {
    int col, row, col2, row2;
};

inline void expectMerged(const grid::SurveyGrid* g, std::initializer_list<Block> blocks)
{
    for (const Block& b : blocks) {
        EXPECT_EQ(g->columnSpan(b.row - 1, b.col - 1), b.col2 - b.col + 1) << "merge at " << b.col << "," << b.row;
        EXPECT_EQ(g->rowSpan(b.row - 1, b.col - 1), b.row2 - b.row + 1) << "merge at " << b.col << "," << b.row;
    }
}

// Header row 0 and column 0 hidden, as on every page grid.
inline void expectHeadersHidden(const grid::SurveyGrid* g)
{
    EXPECT_TRUE(g->horizontalHeader()->isHidden());
    EXPECT_TRUE(g->verticalHeader()->isHidden());
}

// A page grid as designed: its size, headers hidden, its texts and merges.
inline void expectGrid(const grid::SurveyGrid* g, int maxCols, int maxRows, std::initializer_list<CellText> texts,
                       std::initializer_list<Block> merges)
{
    expectHeadersHidden(g);
    EXPECT_EQ(g->MaxCols(), maxCols);
    EXPECT_EQ(g->MaxRows(), maxRows);
    expectTexts(g, texts);
    expectMerged(g, merges);
}

// A label of a page: its text, bold or not, dark red or the usual colour.
inline void expectLabel(const QLabel* l, const char* text, bool bold, bool darkRed)
{
    ASSERT_NE(l, nullptr) << text;
    EXPECT_EQ(l->text(), QString::fromUtf8(text));
    EXPECT_EQ(l->font().bold(), bold) << text;
    EXPECT_EQ(l->styleSheet().contains(Colours::toQColor(Colours::DarkRed).name()), darkRed) << text;
}

// Every row of a table (those `where` takes) as one line of its fields:
// two snapshots compare equal exactly when the table holds the same rows.
inline QStringList snapshot(const QString& dbPath, const QString& table, const QString& where = "1 = 1")
{
    QStringList out;
    for (const QVariantMap& r : testsupport::query(dbPath, "select * from " + table + " where " + where)) {
        QStringList cells;
        for (auto it = r.begin(); it != r.end(); ++it)
            cells << it.key().toLower() + "=" + it.value().toString();
        out << cells.join(';');
    }
    out.sort();
    return out;
}

// A field of a queried row, its name in any case.
inline QVariant field(const QVariantMap& row, const QString& name)
{
    for (auto it = row.begin(); it != row.end(); ++it)
        if (it.key().compare(name, Qt::CaseInsensitive) == 0)
            return it.value();
    ADD_FAILURE() << "no field " << name.toStdString();
    return {};
}

} // namespace pagetest
