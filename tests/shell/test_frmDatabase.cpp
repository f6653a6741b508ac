// The create-database dialog: the name checks, the byte copy of the template
// into the data folder, and what a failed copy leaves behind (nothing).
#include "support/PageTest.h"
#include "support/TestSupport.h"

#include "platform/forms/Form.h"
#include "core/CaptureContext.h"
#include "core/ToolFolder.h"
#include "shell/frmDatabase.h"

#include <QDir>
#include <QFile>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>

using shell::frmDatabase;

namespace {

using testsupport::digest;

bool isLoaded(const QString& name)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return forms::Registry::instance().isLoaded(name);
}

} // namespace

class CreateDatabaseTest : public testsupport::AppTest {
protected:
    frmDatabase* dialog()
    {
        EXPECT_TRUE(forms::showForm("frmDatabase"));
        return forms::form<frmDatabase>("frmDatabase");
    }
    frmDatabase* typeAndOk(const QString& name)
    {
        auto* d = dialog();
        QTest::keyClicks(d->txtDatabaseName, name);
        d->cmdOK->click();
        return d;
    }
    QStringList dataFiles() const
    {
        return QDir(tool->dataFolder()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }
};

TEST_F(CreateDatabaseTest, LooksAsDesigned)
{
    auto* d = dialog();
    EXPECT_EQ(d->windowTitle(), "Create New Database");
    EXPECT_EQ(d->Label1->text(), "Name of College/Campus");
    EXPECT_EQ(d->txtDatabaseName->toolTip(), "Enter the database name.");
    EXPECT_EQ(d->cmdOK->text(), "OK");
    EXPECT_EQ(d->cmdCancel->text(), "Exit");
    QTest::keyClicks(d->txtDatabaseName, QString(35, 'n'));
    EXPECT_EQ(d->txtDatabaseName->text().size(), 30);
}

// A name of the full 30 characters shows whole in its box, none of its
// letters scrolled out of view; OK and Exit stand apart.
TEST_F(CreateDatabaseTest, TheLongestNameShowsWholeAndTheButtonsStandApart)
{
    auto* d = dialog();
    QCoreApplication::processEvents();
    QLineEdit* box = d->txtDatabaseName;
    // The room the box gives its text, as it lays the text out: the frame's
    // contents less two pixels on either side.
    QStyleOptionFrame opt;
    opt.initFrom(box);
    opt.rect = box->rect();
    opt.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, box);
    const QMargins margins = box->textMargins();
    const int room = box->style()->subElementRect(QStyle::SE_LineEditContents, &opt, box).width() - 4 -
                     margins.left() - margins.right();
    for (const char* text : {"VELVELVEL CENTRAL OFFICE NORTH", "Velvelvel Central Office North",
                             "MAJUBA COLLEGE NEWCASTLE CAMPU"}) {
        const QString name = QString::fromLatin1(text);
        ASSERT_EQ(name.size(), 30);
        // One pixel more for the cursor after the last letter.
        EXPECT_GT(room, box->fontMetrics().horizontalAdvance(name)) << text << " does not fit its box";
    }
    EXPECT_TRUE(d->rect().contains(box->geometry()));
    EXPECT_GE(d->cmdCancel->geometry().left() - d->cmdOK->geometry().right(), 8) << "OK and Exit touch";
    EXPECT_TRUE(d->rect().contains(d->cmdCancel->geometry()));
}

TEST_F(CreateDatabaseTest, NeitherEscapeNorTheFrameClosesIt)
{
    auto* d = dialog();
    QTest::keyClick(d, Qt::Key_Escape);
    QTest::keyClick(d->txtDatabaseName, Qt::Key_Escape);
    EXPECT_FALSE(d->close()) << "the frame's close is refused";
    EXPECT_FALSE(d->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(isLoaded("frmDatabase"));
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->size(), QSize(forms::Form::twips(5670), forms::Form::twips(1665)));
}

class EmptyName : public CreateDatabaseTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(EmptyName, AsksForANameInAPlainBox)
{
    boxes.answer(msg::IdOk);
    auto* d = typeAndOk(QString::fromLatin1(GetParam()));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Please enter a Database name.");
    EXPECT_EQ(boxes.shown[0].icon, msg::Icon::None) << "the plain system box, not the tool's own";
    EXPECT_TRUE(isLoaded("frmDatabase"));
    EXPECT_EQ(core::ctx().ChosenDatabaseName, QString::fromLatin1(GetParam()));
    EXPECT_TRUE(dataFiles().isEmpty());
    (void)d;
}

INSTANTIATE_TEST_SUITE_P(Shell, EmptyName, ::testing::Values("", "   "));

TEST_F(CreateDatabaseTest, CopiesTheTemplateUnderTheTrimmedName)
{
    typeAndOk("  St. Mary  ");
    EXPECT_TRUE(boxes.shown.empty());
    const QString made = tool->dataFolder() + "/St. Mary.mdb";
    EXPECT_EQ(dataFiles(), QStringList{"St. Mary.mdb"});
    EXPECT_EQ(digest(made), digest(core::templatePath()));
    const auto& c = core::ctx();
    EXPECT_EQ(c.DatabaseName, "St. Mary");
    EXPECT_EQ(c.DatabasePath, made);
    EXPECT_EQ(c.ChosenDatabaseName, "  St. Mary  ");
    EXPECT_FALSE(isLoaded("frmDatabase"));
    // The copy is a survey database that opens with the password.
    EXPECT_NO_THROW(testsupport::query(made, "select count(*) as n from tbl_SETAAccreditation"));
}

TEST_F(CreateDatabaseTest, MissingDataFolderIsCreatedFirst)
{
    ASSERT_TRUE(QDir(tool->dataFolder()).removeRecursively());
    typeAndOk("Fresh");
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(QFile::exists(tool->dataFolder() + "/Fresh.mdb"));
}

struct RefusedName {
    const char* label;
    const char* typed;
};
void PrintTo(const RefusedName& c, std::ostream* os) { *os << c.label; }

class RefusedNameTest : public CreateDatabaseTest, public ::testing::WithParamInterface<RefusedName> {};

// A taken name, and names that would lead out of the data folder, are all
// refused with the same message; nothing is written anywhere.
TEST_P(RefusedNameTest, IsRefusedAndTheBoxEmptied)
{
    const QString existing = tool->newSurvey("Taken");
    testsupport::execute(existing, "update tbl_GeneralInformation set SurveyYear = '2013'");
    const QByteArray before = digest(existing);
    QDir(tool->dataFolder()).mkdir("sub");

    boxes.answer(msg::IdOk);
    auto* d = typeAndOk(QString::fromLatin1(GetParam().typed));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "This database name already exists. Please supply another name.");
    EXPECT_EQ(boxes.shown[0].title, "User Message");
    EXPECT_EQ(d->txtDatabaseName->text(), "");
    EXPECT_TRUE(isLoaded("frmDatabase"));
    EXPECT_EQ(digest(existing), before);
    EXPECT_EQ(dataFiles(), QStringList{"Taken.mdb"});
    EXPECT_TRUE(QDir(tool->dataFolder() + "/sub").isEmpty());
    EXPECT_FALSE(QFile::exists(tool->path() + "/evil.mdb"));
    EXPECT_EQ(core::ctx().DatabasePath, "");
}

INSTANTIATE_TEST_SUITE_P(Shell, RefusedNameTest,
                         ::testing::Values(RefusedName{"Taken", "Taken"}, RefusedName{"TakenBlanks", " Taken "},
                                           RefusedName{"Slash", "sub/inner"}, RefusedName{"Backslash", "sub\\inner"},
                                           RefusedName{"Parent", "../evil"}),
                         [](const auto& info) { return std::string(info.param.label); });

// A failed copy is reported and the dialog stays; no part of a file is left.
TEST_F(CreateDatabaseTest, MissingTemplateIsReportedAndLeavesNothing)
{
    errorReportsExpected = true;
    ASSERT_TRUE(QFile::remove(core::templatePath()));
    typeAndOk("Nowhere");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].title.startsWith("Error : "));
    EXPECT_TRUE(boxes.shown[0].text.contains("Location: frmDatabase"));
    EXPECT_EQ(boxes.shown[0].icon, msg::Icon::Error);
    EXPECT_TRUE(isLoaded("frmDatabase"));
    EXPECT_TRUE(dataFiles().isEmpty());
    EXPECT_EQ(core::ctx().DatabasePath, "");
    EXPECT_EQ(core::ctx().DatabaseName, "");
}

TEST_F(CreateDatabaseTest, DataFolderThatCannotBeMadeIsReported)
{
    errorReportsExpected = true;
    ASSERT_TRUE(QDir(tool->dataFolder()).removeRecursively());
    QFile blocker(tool->dataFolder());  // a file where the folder should be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    typeAndOk("Blocked");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].title.startsWith("Error : "));
    EXPECT_TRUE(boxes.shown[0].text.contains("Location: frmDatabase"));
    EXPECT_TRUE(isLoaded("frmDatabase"));
    EXPECT_EQ(core::ctx().DatabasePath, "");
}

TEST_F(CreateDatabaseTest, CopyReplacesNothingHalfWay)
{
    // The copy routine itself: a target in a missing folder fails cleanly.
    const QString to = tool->path() + "/missing/x.mdb";
    EXPECT_THROW(shell::copyFileWhole(core::templatePath(), to), platform::Error);
    EXPECT_FALSE(QFile::exists(to));
    const QString ok = tool->path() + "/copy.mdb";
    shell::copyFileWhole(core::templatePath(), ok);
    EXPECT_EQ(digest(ok), digest(core::templatePath()));

    // A copy that fails half way over a file that was there: the file stays
    // whole, and nothing of the copy is left beside it.
    const QString survey = tool->newSurvey("Kept");
    testsupport::execute(survey, "insert into tbl_StudentRegistration values (1, 2, 1, 1, 1, 2013, 5)");
    const QByteArray before = digest(survey);
    const QStringList filesBefore = dataFiles();
    ASSERT_GT(QFileInfo(core::templatePath()).size(), 2 << 16) << "the template must take several parts";
    qint64 failedAt = 0;
    EXPECT_THROW(shell::copyFileWhole(core::templatePath(), survey,
                                      [&](qint64 written) {
                                          failedAt = written;
                                          throw platform::Error(QStringLiteral("No space left on device"), 61);
                                      }),
                 platform::Error);
    EXPECT_GT(failedAt, 0);
    EXPECT_EQ(digest(survey), before);
    EXPECT_EQ(dataFiles(), filesBefore);
}

// A survey holds a college's answers: the new file, the folder made for it
// and the journal of every save are their owner's alone.
TEST_F(CreateDatabaseTest, NewSurveyItsFolderAndItsJournalAreTheOwnersOnly)
{
    ASSERT_TRUE(QDir(tool->dataFolder()).removeRecursively());
    typeAndOk("Private");
    const QString file = tool->dataFolder() + "/Private.mdb";
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_EQ(testsupport::fileMode(tool->dataFolder()), 0700);
    EXPECT_EQ(testsupport::fileMode(file), 0600);

    db::Connection c;
    c.Open(file, testsupport::password());
    db::Transaction t(c);
    c.Execute("insert into tbl_StudentRegistration values (1, 2, 1, 1, 1, 2013, 5)");
    EXPECT_EQ(testsupport::fileMode(file + "-journal"), 0600);
}

TEST_F(CreateDatabaseTest, ExitClosesEveryWindow)
{
    auto* d = dialog();
    pagetest::showOtherWindow();
    d->cmdCancel->click();
    EXPECT_FALSE(isLoaded("frmDatabase"));
    EXPECT_FALSE(isLoaded(pagetest::OtherWindow));
    EXPECT_TRUE(dataFiles().isEmpty());
}
