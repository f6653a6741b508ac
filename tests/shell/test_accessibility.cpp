// What a screen reader learns of the shell's windows, read through Qt's
// accessibility interface: every control a user reads or types into has a
// name (its label) and reads as the text it shows.
#include "support/TestSupport.h"
#include "support/UiDrive.h"

#include "platform/forms/Accessibility.h"
#include "platform/forms/Form.h"
#include "core/CaptureContext.h"
#include "shell/frmMainMenu.h"
#include "shell/frmSelectCollege.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

QString accessible(QWidget* w, QAccessible::Text t)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(t) : QStringLiteral("<no interface>");
}

// The label whose buddy the control is, if any.
QLabel* labelOf(QWidget* control)
{
    for (QLabel* l : control->window()->findChildren<QLabel*>())
        if (l->buddy() == control)
            return l;
    return nullptr;
}

// A piece of another control (a grid's header, a combo box's list), read
// through that control.
bool partOfAControl(QWidget* w)
{
    for (QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (qobject_cast<QAbstractItemView*>(p) || qobject_cast<QComboBox*>(p) || qobject_cast<QLineEdit*>(p))
            return true;
    return false;
}

// What the control shows as text: a box's text, a combo box's item or the
// text it shows with none chosen.
QString shown(QWidget* w)
{
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    auto* c = qobject_cast<QComboBox*>(w);
    return c->currentIndex() >= 0 ? c->currentText() : c->placeholderText();
}

} // namespace

class Accessibility : public testsupport::AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        dbPath = tool->newSurvey("Reader");
        site = testsupport::registerSite(dbPath, 2);
        testsupport::execute(dbPath, "update tbl_GeneralInformation set SurveyYear = '2013' where CampusEmisNumber = ?",
                             {site.campus});
        auto& c = core::ctx();
        c.DatabasePath = dbPath;
        c.CollegeEmis = site.college;
        c.CampusEmis = site.campus;
        c.EditMode = QStringLiteral("Edit");
    }

    // Every control of the window a user reads or types into: a name, its
    // label's text when a label names it, and a box's or combo box's shown
    // text as its value.
    void expectReadable(const QString& form)
    {
        ASSERT_TRUE(forms::showForm(form));
        QWidget* w = forms::form(form);
        int controls = 0;
        for (QWidget* c : w->findChildren<QWidget*>()) {
            const bool input = qobject_cast<QLineEdit*>(c) || qobject_cast<QComboBox*>(c);
            const bool readable = input || qobject_cast<QAbstractItemView*>(c) || qobject_cast<QAbstractButton*>(c);
            if (!readable || !c->isVisibleTo(w) || partOfAControl(c))
                continue;
            ++controls;
            const std::string where = form.toStdString() + "/" + c->objectName().toStdString() + " " +
                                      c->metaObject()->className();
            const QString name = accessible(c, QAccessible::Name);
            EXPECT_FALSE(name.isEmpty()) << where << " has no name";
            if (QLabel* label = labelOf(c))
                EXPECT_EQ(name, forms::spokenText(label->text())) << where;
            if (input)
                EXPECT_EQ(accessible(c, QAccessible::Value), shown(c)) << where;
        }
        EXPECT_GT(controls, 0) << form.toStdString();
    }

    testsupport::RegisterSite site;
};

TEST_F(Accessibility, EveryShellWindowsControlsHaveANameAndReadAsShown)
{
    for (const char* form : {"frmSelectDatabase", "frmDatabase", "frmSelectCollege", "frmMainMenu", "frmAbout"}) {
        SCOPED_TRACE(form);
        expectReadable(QString::fromLatin1(form));
        forms::Registry::instance().unloadAll();
    }
}

// The fault that was found: the site's college and campus, shown in the
// main menu's combo boxes, read as empty.
TEST_F(Accessibility, MainMenuReadsTheSiteItShowsUnderItsLabels)
{
    ASSERT_TRUE(forms::showForm("frmMainMenu"));
    auto* m = forms::form<shell::frmMainMenu>("frmMainMenu");
    struct Expect {
        QWidget* control;
        const char* name;
        QString value;
    };
    const Expect expected[] = {
        {m->cboProvince, "Please select your province:", site.province},
        {m->cboCollege, "Select College:", site.collegeName},
        {m->cboCampus, "Select Site/Campus:", site.campusName},
        {m->txtColEmis, "College EMIS Number:", core::emisText(site.college)},
        {m->txtCamEmis, "Campus EMIS Number:", core::emisText(site.campus)},
    };
    for (const Expect& e : expected) {
        EXPECT_EQ(accessible(e.control, QAccessible::Name), QString::fromLatin1(e.name));
        EXPECT_EQ(accessible(e.control, QAccessible::Value), e.value) << e.name;
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(m->cboCollege)->role(), QAccessible::ComboBox);

    // In Add mode, a site chosen from the lists reads as chosen.
    forms::Registry::instance().unloadAll();
    core::ctx().EditMode = QStringLiteral("Add");
    ASSERT_TRUE(forms::showForm("frmMainMenu"));
    m = forms::form<shell::frmMainMenu>("frmMainMenu");
    m->optCampus->click();
    testsupport::choose(m->cboProvince, site.province);
    testsupport::choose(m->cboCollege, site.collegeName);
    EXPECT_EQ(accessible(m->cboCollege, QAccessible::Value), site.collegeName);
    EXPECT_EQ(accessible(m->cboCampus, QAccessible::Value), "");
}

// The site list's grid is named by its instruction and reads cell by cell.
TEST_F(Accessibility, SiteListReadsItsSitesCellByCell)
{
    ASSERT_TRUE(forms::showForm("frmSelectCollege"));
    auto* list = forms::form<shell::frmSelectCollege>("frmSelectCollege");
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(list->gridcollege);
    EXPECT_EQ(grid->text(QAccessible::Name), list->Label1->text());
    QAccessibleTableInterface* table = grid->tableInterface();
    ASSERT_NE(table, nullptr);
    QAccessibleInterface* campusName = table->cellAt(0, 2);
    ASSERT_NE(campusName, nullptr);
    EXPECT_EQ(campusName->text(QAccessible::Name), site.campusName);
}
