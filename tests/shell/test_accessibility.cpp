// What a screen reader learns of the shell's windows and of the Qt dialogs
// they open, read through the accessibility interface calls that the
// desktop bus bridge makes for them: a control's name and the labels it is
// labelled by; for a combo box its name (the text it shows), its list
// child, the items of that list and which of them is selected, and the
// actions with which a reader opens the list and chooses from it.
#include "support/TestSupport.h"
#include "support/UiDrive.h"

#include "platform/forms/Accessibility.h"
#include "platform/forms/Form.h"
#include "core/CaptureContext.h"
#include "shell/frmDatabase.h"
#include "shell/frmMainMenu.h"
#include "shell/frmSelectCollege.h"
#include "shell/frmSelectDatabase.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProxyStyle>
#include <QTest>
#include <functional>

namespace {

QAccessibleInterface* accessibleOf(QObject* o)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(o);
    EXPECT_NE(iface, nullptr);
    return iface;
}

// The names of the objects that the control is labelled by.
QStringList labelsOf(QAccessibleInterface* iface)
{
    QStringList out;
    for (const auto& [label, relation] : iface->relations(QAccessible::Label))
        out << label->text(QAccessible::Name);
    return out;
}

// A combo box as the bridge puts it on the bus.
struct ComboReading {
    QString name;        // what the reader says the box shows
    QStringList labels;  // what it is labelled by
    QAccessibleInterface* list = nullptr;
    QStringList items;
    QStringList selected;
    std::vector<QAccessibleInterface*> entries;
};

ComboReading read(QComboBox* box)
{
    ComboReading r;
    QAccessibleInterface* iface = accessibleOf(box);
    if (!iface)
        return r;
    EXPECT_EQ(iface->role(), QAccessible::ComboBox);
    r.name = iface->text(QAccessible::Name);
    r.labels = labelsOf(iface);
    for (int i = 0; i < iface->childCount(); ++i)
        if (QAccessibleInterface* c = iface->child(i); c && c->role() == QAccessible::List)
            r.list = c;
    if (!r.list)
        return r;
    for (int i = 0; i < r.list->childCount(); ++i) {
        QAccessibleInterface* item = r.list->child(i);
        if (!item || item->role() != QAccessible::ListItem)
            continue;
        r.entries.push_back(item);
        r.items << item->text(QAccessible::Name);
        if (item->state().selected)
            r.selected << item->text(QAccessible::Name);
    }
    return r;
}

// Does an action that the object offers, as the bridge does for a reader.
void doAction(QAccessibleInterface* iface, const QString& action)
{
    QAccessibleActionInterface* actions = iface->actionInterface();
    ASSERT_NE(actions, nullptr) << iface->text(QAccessible::Name).toStdString() << " offers no actions";
    ASSERT_TRUE(actions->actionNames().contains(action))
        << iface->text(QAccessible::Name).toStdString() << " offers " << actions->actionNames().join(", ").toStdString();
    actions->doAction(action);
}

// Chooses an item as a reader does: its Toggle action in the box's list.
// The box takes the choice once the action's call has returned.
void chooseThroughList(QComboBox* box, const QString& text)
{
    const ComboReading r = read(box);
    ASSERT_NE(r.list, nullptr) << "no list of items";
    const qsizetype at = r.items.indexOf(text);
    ASSERT_GE(at, 0) << text.toStdString() << " is not among " << r.items.join(", ").toStdString();
    doAction(r.entries[std::size_t(at)], QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(QTest::qWaitFor([&] { return box->currentText() == text; }, 5000)) << text.toStdString();
}

void openThroughBox(QComboBox* box)
{
    doAction(accessibleOf(box), QAccessibleActionInterface::showMenuAction());
    EXPECT_TRUE(QTest::qWaitFor([&] { return box->view()->isVisible(); }, 5000));
}

// The provinces a user is offered: those with a code below 10, by name.
QStringList provincesOffered(const QString& dbPath)
{
    QStringList out;
    for (const auto& r : testsupport::query(dbPath, "select province from lst_province where provincecd < 10 "
                                                    "order by province"))
        out << r.value("province").toString();
    return out;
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

QString digits(double emis) { return QString::number(qint64(emis)); }

} // namespace

class Accessibility : public testsupport::AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        dbPath = tool->newSurvey("Reader");
        site = testsupport::registerSite(dbPath, 2);
        ASSERT_NE(site.campus, 0);
        auto& c = core::ctx();
        c.DatabasePath = dbPath;
    }

    void editSite()
    {
        testsupport::execute(dbPath, "update tbl_GeneralInformation set SurveyYear = '2013' where CampusEmisNumber = ?",
                             {site.campus});
        auto& c = core::ctx();
        c.CollegeEmis = site.college;
        c.CampusEmis = site.campus;
        c.EditMode = QStringLiteral("Edit");
    }

    shell::frmMainMenu* menu(const char* mode)
    {
        core::ctx().EditMode = QString::fromLatin1(mode);
        EXPECT_TRUE(forms::showForm("frmMainMenu"));
        return forms::form<shell::frmMainMenu>("frmMainMenu");
    }

    testsupport::RegisterSite site;
};

// Nothing a user reads, types into or presses is silent: each has a name or
// is labelled by something that has one.
TEST_F(Accessibility, EveryControlOfTheShellsWindowsHasANameOrALabel)
{
    editSite();
    for (const char* form : {"frmSelectDatabase", "frmDatabase", "frmSelectCollege", "frmMainMenu", "frmAbout"}) {
        SCOPED_TRACE(form);
        ASSERT_TRUE(forms::showForm(QString::fromLatin1(form)));
        QWidget* w = forms::form(QString::fromLatin1(form));
        int controls = 0;
        for (QWidget* c : w->findChildren<QWidget*>()) {
            const bool readable = qobject_cast<QLineEdit*>(c) || qobject_cast<QComboBox*>(c) ||
                                  qobject_cast<QAbstractItemView*>(c) || qobject_cast<QAbstractButton*>(c);
            if (!readable || !c->isVisibleTo(w) || partOfAControl(c))
                continue;
            ++controls;
            QAccessibleInterface* iface = accessibleOf(c);
            ASSERT_NE(iface, nullptr);
            EXPECT_TRUE(!iface->text(QAccessible::Name).isEmpty() || !labelsOf(iface).isEmpty())
                << c->metaObject()->className() << " " << c->objectName().toStdString() << " is silent";
        }
        EXPECT_GT(controls, 0);
        forms::Registry::instance().unloadAll();
    }
}

// Boxes, lists and grids are named as their labels read.
TEST_F(Accessibility, BoxesListsAndGridsAreNamedAsTheirLabelsRead)
{
    editSite();
    using Pick = std::function<QWidget*(QWidget*)>;
    const struct {
        const char* form;
        Pick control;
        const char* name;
    } cases[] = {
        {"frmSelectDatabase", [](QWidget* w) { return static_cast<shell::frmSelectDatabase*>(w)->txtpath; },
         "If the database is placed on a network drive and is not in the default path on the local computer, "
         "then use the option below to browse for the database."},
        {"frmSelectDatabase", [](QWidget* w) { return static_cast<shell::frmSelectDatabase*>(w)->lstFiles; },
         "Select your 2013 College/ Campus Database"},
        {"frmDatabase", [](QWidget* w) { return static_cast<shell::frmDatabase*>(w)->txtDatabaseName; },
         "Name of College/Campus"},
        {"frmSelectCollege", [](QWidget* w) { return static_cast<shell::frmSelectCollege*>(w)->gridcollege; },
         "Select a college or campus to add/edit/view data and click on Continue"},
        {"frmMainMenu", [](QWidget* w) { return static_cast<shell::frmMainMenu*>(w)->txtColEmis; },
         "College EMIS Number:"},
        {"frmMainMenu", [](QWidget* w) { return static_cast<shell::frmMainMenu*>(w)->txtCamEmis; },
         "Campus EMIS Number:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(forms::showForm(QString::fromLatin1(c.form)));
        QAccessibleInterface* iface = accessibleOf(c.control(forms::form(QString::fromLatin1(c.form))));
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->text(QAccessible::Name), QString::fromLatin1(c.name));
        forms::Registry::instance().unloadAll();
    }
}

// Edit mode: each combo box reads as the site it shows, under its label,
// also the college and the campus, shown with no item of their (empty)
// lists chosen. The EMIS boxes read as their numbers.
TEST_F(Accessibility, MainMenuInEditModeReadsTheSiteItShowsUnderItsLabels)
{
    editSite();
    shell::frmMainMenu* m = menu("Edit");
    const struct {
        QComboBox* box;
        const char* label;
        QString shown;
        QStringList items;
    } expected[] = {
        {m->cboProvince, "Please select your province:", site.province, provincesOffered(dbPath)},
        {m->cboCollege, "Select College:", site.collegeName, {}},
        {m->cboCampus, "Select Site/Campus:", site.campusName, {}},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.label);
        const ComboReading r = read(e.box);
        EXPECT_EQ(r.name, e.shown);
        EXPECT_TRUE(r.labels.contains(QString::fromLatin1(e.label))) << r.labels.join(" | ").toStdString();
        ASSERT_NE(r.list, nullptr) << "the items are not offered as a list";
        EXPECT_EQ(r.items, e.items);
    }
    for (const auto& [box, value] : {std::pair{m->txtColEmis, digits(site.college)}, {m->txtCamEmis, digits(site.campus)}})
        EXPECT_EQ(accessibleOf(box)->text(QAccessible::Value), value);
}

// Add mode, every choice made as a reader makes it: the province from the
// open list, the college and campus from the closed boxes' lists. Each
// choice runs the box's handling as a click does, and Continue takes the
// site into the survey.
TEST_F(Accessibility, MainMenuInAddModeIsChosenFromThroughTheAccessibleLists)
{
    shell::frmMainMenu* m = menu("Add");
    m->optCampus->click();
    ComboReading province = read(m->cboProvince);
    EXPECT_EQ(province.name, "Please select your province:") << "with nothing shown the box reads as its label";
    EXPECT_EQ(province.items, provincesOffered(dbPath));

    openThroughBox(m->cboProvince);
    EXPECT_EQ(read(m->cboProvince).selected, QStringList()) << "nothing is chosen yet";
    chooseThroughList(m->cboProvince, site.province);
    EXPECT_FALSE(m->cboProvince->view()->isVisible()) << "the list closes on a choice";
    EXPECT_EQ(read(m->cboProvince).name, site.province);

    ComboReading college = read(m->cboCollege);
    EXPECT_TRUE(college.items.contains(site.collegeName)) << "the province's handling listed its colleges";
    chooseThroughList(m->cboCollege, site.collegeName);
    chooseThroughList(m->cboCampus, site.campusName);
    EXPECT_EQ(m->txtCamEmis->text(), digits(site.campus));
    m->cmdContinue->click();
    const auto stamped = rows("select SurveyYear from tbl_GeneralInformation where CampusEmisNumber = ?", {site.campus});
    ASSERT_EQ(stamped.size(), 1u);
    EXPECT_EQ(stamped[0].value("SurveyYear").toString(), "2013");

    // The open list shows the chosen item as selected.
    openThroughBox(m->cboProvince);
    EXPECT_EQ(read(m->cboProvince).selected, QStringList{site.province});
    m->cboProvince->hidePopup();
}

// Moving through an open list is no choice: the arrow keys and the mouse
// passing over it choose nothing; Enter (or a click, or the accessible
// choice) takes the item once.
TEST_F(Accessibility, MovingThroughAnOpenListChoosesNothingAndEnterChoosesOnce)
{
    shell::frmMainMenu* m = menu("Add");
    m->optCampus->click();
    QComboBox* box = m->cboProvince;
    read(box);  // a reader has reached the box
    int activations = 0;
    QObject::connect(box, &QComboBox::activated, [&] { ++activations; });
    const QStringList provinces = provincesOffered(dbPath);

    box->showPopup();
    QAbstractItemView* list = box->view();
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::mouseMove(list->viewport(), list->visualRect(list->model()->index(5, 0)).center());
    QTest::keyClick(list, Qt::Key_Up);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::qWait(20);
    EXPECT_EQ(activations, 0);
    EXPECT_EQ(box->currentIndex(), -1);
    EXPECT_TRUE(list->isVisible());

    const int highlighted = list->currentIndex().row();
    ASSERT_GE(highlighted, 0);
    QTest::keyClick(list, Qt::Key_Return);
    QTest::qWait(20);
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(box->currentIndex(), highlighted);
    EXPECT_EQ(read(box).name, provinces.at(highlighted));

    // Opened again, the list shows the choice and makes none.
    box->showPopup();
    QTest::qWait(20);
    EXPECT_EQ(read(box).selected, QStringList{provinces.at(highlighted)});
    box->hidePopup();
    QTest::qWait(20);
    EXPECT_EQ(activations, 1);

    // Chosen anew through the list after code emptied the box: the item
    // last highlighted too, in one action.
    box->setCurrentIndex(-1);
    chooseThroughList(box, provinces.at(highlighted));
    EXPECT_EQ(activations, 2);
}

// The pointer on a drop-down as the desktop delivers it: a press on the
// closed box opens its list, and the release, a moment later, comes to the
// list now under the pointer; over the open list the pointer moves to an
// item and a click on it picks it.
QPoint itemCentre(QComboBox* box, int row)
{
    QAbstractItemView* list = box->view();
    return list->visualRect(list->model()->index(row, box->modelColumn(), box->rootModelIndex())).center();
}

void pressOpen(QComboBox* box, int releasedOverRow)
{
    QTest::mousePress(box, Qt::LeftButton, {}, box->rect().center());
    ASSERT_TRUE(box->view()->isVisible()) << "the press did not open the list";
    QTest::mouseRelease(box->view()->viewport(), Qt::LeftButton, {}, itemCentre(box, releasedOverRow));
}

void clickItem(QComboBox* box, int row)
{
    QWidget* list = box->view()->viewport();
    QTest::mouseMove(list, itemCentre(box, row));
    QTest::mouseClick(list, Qt::LeftButton, {}, itemCentre(box, row));
}

// Opening a drop-down with the mouse, after an item of it was picked with
// the mouse and the box was emptied since, chooses nothing, and neither do
// Escape and a click beside the open list; the list's highlight under the
// pointer is no choice. Only a click on an item picks it, once. For the
// tool's boxes and a Qt dialog's alike.
TEST_F(Accessibility, OpeningADropDownWithTheMouseChoosesNothingUntilAnItemIsClicked)
{
    forms::installAccessibility();  // as the tool's first window does
    shell::frmMainMenu* m = menu("Add");
    m->optCampus->click();
    QPrinter printer;
    QPrintDialog dialog(&printer);
    dialog.show();
    QComboBox* printers = nullptr;
    for (QComboBox* box : dialog.findChildren<QComboBox*>())
        if (labelsOf(accessibleOf(box)).contains("Name:"))
            printers = box;
    ASSERT_NE(printers, nullptr) << "no combo box labelled Name:";

    const struct {
        const char* what;
        QComboBox* box;
        std::function<void()> empty;  // as the window empties the box
        std::function<QStringList()> handled;  // what the box's handling of a pick lists
    } cases[] = {
        {"the main menu's province box", m->cboProvince, [m] { m->optHO->click(); },
         [m] { return read(m->cboCollege).items; }},
        {"the print dialog's printer box", printers, [printers] { printers->setCurrentIndex(-1); },
         [] { return QStringList(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QComboBox* box = c.box;
        read(box);  // a reader has reached the box
        int activations = 0;
        const QMetaObject::Connection counting =
            QObject::connect(box, &QComboBox::activated, [&] { ++activations; });
        const int last = box->count() - 1;

        // An earlier pick with the mouse, then the box emptied.
        box->showPopup();
        QTest::qWait(QApplication::doubleClickInterval() + 50);  // a release this soon after opening is no pick
        clickItem(box, last);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !box->view()->isVisible(); }, 5000));
        EXPECT_EQ(box->currentIndex(), last);
        EXPECT_EQ(activations, 1);
        c.empty();
        ASSERT_EQ(box->currentIndex(), -1);
        activations = 0;

        const auto choseNothing = [&](const char* after) {
            QTest::qWait(50);  // what the hook would do, it does on a later turn of the event loop
            EXPECT_EQ(box->currentIndex(), -1) << after;
            EXPECT_EQ(activations, 0) << after;
            EXPECT_EQ(c.handled(), QStringList()) << after;
        };
        pressOpen(box, 0);
        choseNothing("a click that opened the list");
        EXPECT_TRUE(box->view()->isVisible()) << "the list closed by itself";
        QTest::keyClick(box->view(), Qt::Key_Escape);
        EXPECT_FALSE(box->view()->isVisible());
        choseNothing("Escape");

        pressOpen(box, 0);
        QWidget* popup = box->view()->parentWidget();
        QTest::mouseClick(popup, Qt::LeftButton, {}, QPoint(-20, popup->height() / 2));
        EXPECT_FALSE(box->view()->isVisible());
        choseNothing("a click beside the list");

        pressOpen(box, 0);
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        clickItem(box, 0);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !box->view()->isVisible(); }, 5000));
        QTest::qWait(50);
        EXPECT_EQ(box->currentIndex(), 0);
        EXPECT_EQ(activations, 1) << "a click on an item picks it once";
        QObject::disconnect(counting);
    }
    // The province's handling ran for the clicked province.
    QStringList colleges;
    for (const auto& r : rows("select distinct collegename as name from lst_college "
                              "where sitetype = 1 and provincecd = ?",
                              {m->cboProvince->code()}))
        colleges << r.value("name").toString();
    QStringList listed = read(m->cboCollege).items;
    colleges.sort();
    listed.sort();
    ASSERT_FALSE(colleges.isEmpty());
    EXPECT_EQ(listed, colleges);
}

// Under a style that flashes the picked item before its list closes (the
// box deselects and selects it again while the list is still shown), a
// pick with the mouse, with Enter and through the reader's list each
// choose once.
TEST_F(Accessibility, APickThatTheStyleFlashesChoosesOnce)
{
    struct Flashing : QProxyStyle {
        int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                      QStyleHintReturn* returned) const override
        {
            return hint == SH_Menu_FlashTriggeredItem ? 1 : QProxyStyle::styleHint(hint, option, widget, returned);
        }
    };
    shell::frmMainMenu* m = menu("Add");
    m->optCampus->click();
    QComboBox* box = m->cboProvince;
    Flashing style;
    box->setStyle(&style);
    read(box);  // a reader has reached the box
    int activations = 0;
    QObject::connect(box, &QComboBox::activated, [&] { ++activations; });
    const QStringList provinces = provincesOffered(dbPath);

    const struct {
        const char* how;
        int row;
        std::function<void()> pick;
    } picks[] = {
        {"a click", 1, [&] {
             QTest::qWait(QApplication::doubleClickInterval() + 50);
             clickItem(box, 1);
         }},
        {"Enter", 2, [&] {
             box->view()->setCurrentIndex(box->model()->index(2, 0));
             QTest::keyClick(box->view(), Qt::Key_Return);
         }},
        {"the reader's list", 3, [&] {
             doAction(read(box).entries[3], QAccessibleActionInterface::toggleAction());
         }},
    };
    for (const auto& p : picks) {
        SCOPED_TRACE(p.how);
        activations = 0;
        box->showPopup();
        p.pick();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !box->view()->isVisible(); }, 5000));
        QTest::qWait(100);  // past the flash, and whatever the hook would do after it
        EXPECT_EQ(activations, 1);
        EXPECT_EQ(box->currentText(), provinces.at(p.row));
    }
    box->setStyle(nullptr);
}

// The site list's grid is named by its instruction and reads cell by cell.
TEST_F(Accessibility, SiteListReadsItsSitesCellByCell)
{
    editSite();
    ASSERT_TRUE(forms::showForm("frmSelectCollege"));
    auto* list = forms::form<shell::frmSelectCollege>("frmSelectCollege");
    QAccessibleInterface* grid = accessibleOf(list->gridcollege);
    EXPECT_EQ(grid->text(QAccessible::Name), "Select a college or campus to add/edit/view data and click on Continue");
    QAccessibleTableInterface* table = grid->tableInterface();
    ASSERT_NE(table, nullptr);
    QAccessibleInterface* campusName = table->cellAt(0, 2);
    ASSERT_NE(campusName, nullptr);
    EXPECT_EQ(campusName->text(QAccessible::Name), site.campusName);
}

// Qt's own dialogs that the tool opens: their combo boxes read as the
// item they show under their labels, with their items as a list.
TEST_F(Accessibility, TheQtDialogsCombosReadAsTheirLabelsAndItems)
{
    forms::installAccessibility();  // as the tool's first window does
    QFileDialog files(nullptr, QString(), QString(), QStringLiteral("Database Files (*.mdb)"));
    files.setOption(QFileDialog::DontUseNativeDialog);
    auto* types = files.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    ASSERT_NE(types, nullptr);
    ComboReading r = read(types);
    EXPECT_EQ(r.name, "Database Files (*.mdb)");
    EXPECT_EQ(r.labels, QStringList{"Files of type:"});
    EXPECT_EQ(r.items, QStringList{"Database Files (*.mdb)"});

    QPrinter printer;
    QPrintDialog dialog(&printer);
    dialog.show();  // the dialog lists the printers as it opens
    QComboBox* printers = nullptr;
    for (QComboBox* box : dialog.findChildren<QComboBox*>())
        if (labelsOf(accessibleOf(box)).contains("Name:"))
            printers = box;
    ASSERT_NE(printers, nullptr) << "no combo box labelled Name:";
    r = read(printers);
    EXPECT_TRUE(r.items.contains("Print to File (PDF)")) << r.items.join(", ").toStdString();
    EXPECT_TRUE(r.items.contains(r.name)) << r.name.toStdString();
}
