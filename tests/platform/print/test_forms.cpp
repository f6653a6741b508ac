// The window registry: loading, showing, activation, modal windows,
// unloading, the control box and coloured buttons.
#include "platform/forms/Form.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A window that counts its life steps.
class CountingForm : public forms::Form {
public:
    // The text box is a child of the window, so Qt deletes it along with the window, and a new
    // instance begins with its own box and zero counters.
    explicit CountingForm(const QString& name) : forms::Form(name), edit(new QLineEdit(this)) {}
    void Form_Load() override { ++loads; }
    void Form_Activate() override { ++activations; }
    void Form_Unload() override { ++unloads; }
    int loads = 0, activations = 0, unloads = 0;
    QLineEdit* edit;
};

} // namespace

class frmTestMain : public CountingForm {
public:
    frmTestMain() : CountingForm(QStringLiteral("frmTestMain")) {}
};
class frmTestDialog : public CountingForm {
public:
    frmTestDialog() : CountingForm(QStringLiteral("frmTestDialog")) {}
};
class frmTestOptions : public CountingForm {
public:
    frmTestOptions() : CountingForm(QStringLiteral("frmTestOptions")) {}
};

// A window whose load step uses the window itself by name.
class frmTestSelf : public CountingForm {
public:
    frmTestSelf() : CountingForm(QStringLiteral("frmTestSelf")) {}
    // Runs while the registry is still loading this window. The lookup by name must hand back this
    // same instance; if it built another, that one's load step would look itself up in turn,
    // without end.
    void Form_Load() override
    {
        CountingForm::Form_Load();
        seenInLoad = forms::form(QStringLiteral("frmTestSelf"));
    }
    forms::Form* seenInLoad = nullptr;
};

ORV_REGISTER_FORM(frmTestSelf)
ORV_REGISTER_FORM(frmTestMain)
ORV_REGISTER_FORM(frmTestDialog)
ORV_REGISTER_FORM(frmTestOptions)

namespace {

// Carries out every pending deleteLater() at once. A null receiver means all objects, so the tests
// can choose the moment at which unloaded windows are destroyed.
void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

class FormsTest : public ::testing::Test {
protected:
    // The registry is shared by all tests in the process, so a window left loaded would bring its
    // counters and its active state into the next test. Unloading comes first because it is what
    // leaves deletions for the flush.
    void TearDown() override
    {
        forms::Registry::instance().unloadAll();
        flushDeletes();
    }
    forms::Registry& reg = forms::Registry::instance();
};

TEST_F(FormsTest, UsingAWindowLoadsItOnceWithoutShowingIt)
{
    auto* f = forms::form<frmTestMain>(QStringLiteral("frmTestMain"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(forms::form<frmTestMain>(QStringLiteral("frmTestMain")), f);
    EXPECT_EQ(f->loads, 1);
    EXPECT_EQ(f->activations, 0);
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(reg.isLoaded(QStringLiteral("frmTestMain")));

    auto* self = forms::form<frmTestSelf>(QStringLiteral("frmTestSelf"));
    EXPECT_EQ(self->seenInLoad, self);
    EXPECT_EQ(self->loads, 1);

    // A name that was never registered gives null, or false from showForm, and no window is
    // created.
    EXPECT_EQ(reg.get(QStringLiteral("frmNotInThisBuild")), nullptr);
    EXPECT_FALSE(forms::showForm(QStringLiteral("frmNotInThisBuild")));
}

TEST_F(FormsTest, ShowingActivatesOnceAndAgainOnlyAfterAnotherWindow)
{
    ASSERT_TRUE(forms::showForm(QStringLiteral("frmTestMain")));
    auto* a = forms::form<frmTestMain>(QStringLiteral("frmTestMain"));
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(a->loads, 1);
    EXPECT_EQ(a->activations, 1);
    EXPECT_EQ(reg.activeForm(), a);

    a->Show();  // already the active window
    EXPECT_EQ(a->activations, 1);

    auto* b = forms::form<frmTestDialog>(QStringLiteral("frmTestDialog"));
    b->Show();
    // Three Show calls reach window a: the first counts 1, the repeat leaves it at 1, and this
    // one, after b has been active, makes it 2.
    a->Show();
    EXPECT_EQ(a->activations, 2);
    EXPECT_EQ(b->activations, 1);
}

// How the modal window goes away: by code or by the frame's close button.
class ModalClose : public FormsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ModalClose, ClosingAModalWindowActivatesTheWindowBeneath)
{
    auto* a = forms::form<frmTestMain>(QStringLiteral("frmTestMain"));
    a->Show();
    auto* b = forms::form<frmTestDialog>(QStringLiteral("frmTestDialog"));
    QPointer<frmTestDialog> guard(b);
    // Stays -1 if the timer's callback never runs, which no real count can equal.
    int beneathDuring = -1;
    const bool byFrame = GetParam();
    // Must be queued before ShowModal, which does not return until the window has gone; the
    // callback runs in the event loop inside that call. The locals captured by reference are
    // therefore still alive.
    QTimer::singleShot(0, b, [&] {
        beneathDuring = a->activations;
        EXPECT_TRUE(b->isModal());
        EXPECT_EQ(reg.activeForm(), b);
        if (byFrame)
            b->close();
        else
            b->Unload();
    });
    b->ShowModal();
    EXPECT_EQ(beneathDuring, 1);
    // One activation came from Show, the second from the modal window going away.
    EXPECT_EQ(a->activations, 2);
    EXPECT_EQ(reg.activeForm(), a);
    EXPECT_FALSE(reg.isLoaded(QStringLiteral("frmTestDialog")));
    // Unloading only schedules the deletion, so b can still be read here. The assertion stops the
    // test before the counters are touched if the object has already been destroyed; the flush
    // below is what must clear the pointer.
    ASSERT_TRUE(guard);
    EXPECT_EQ(b->activations, 1);
    EXPECT_EQ(b->unloads, 1);
    flushDeletes();
    EXPECT_TRUE(guard.isNull());
}

INSTANTIATE_TEST_SUITE_P(ByCodeOrFrame, ModalClose, ::testing::Values(false, true),
                         [](const auto& i) { return i.param ? "Frame" : "Code"; });

TEST_F(FormsTest, MessageBoxesAndApplicationSwitchesDoNotActivate)
{
    auto* a = forms::form<frmTestMain>(QStringLiteral("frmTestMain"));
    a->setActivateOnUserSwitch(true);
    a->Show();
    ASSERT_EQ(a->activations, 1);

    QMessageBox box(QMessageBox::Information, QStringLiteral("t"), QStringLiteral("x"), QMessageBox::Ok, a);
    // Fires inside the loop that exec() starts, as nobody is there to press OK.
    QTimer::singleShot(0, &box, [&] { box.accept(); });
    box.exec();
    QCoreApplication::processEvents();
    // What the window system sends when the box has gone or the user comes
    // back from another program.
    QEvent back(QEvent::WindowActivate);
    // sendEvent delivers straight away. Window a has asked for user switches, but it is still the
    // registry's active form, so coming back to it is not a switch and the count stays at 1.
    QApplication::sendEvent(a, &back);
    EXPECT_EQ(a->activations, 1);

    // A switch from another of the tool's windows does count for a window
    // that asks for it, and for no other.
    auto* b = forms::form<frmTestDialog>(QStringLiteral("frmTestDialog"));
    b->Show();
    EXPECT_EQ(b->activations, 1);
    QEvent toA(QEvent::WindowActivate);
    // Showing b made it the active form, so the same event now counts as a switch and takes a from
    // 1 to 2.
    QApplication::sendEvent(a, &toA);
    EXPECT_EQ(a->activations, 2);
    QEvent toB(QEvent::WindowActivate);
    QApplication::sendEvent(b, &toB);
    EXPECT_EQ(b->activations, 1);
    // Window b never asked for user switches, so its count stays at 1, yet the registry still
    // records it as the active form.
    EXPECT_EQ(reg.activeForm(), b);
}

TEST_F(FormsTest, UnloadRunsFormUnloadAndTheNextUseStartsFresh)
{
    auto* f = forms::form<frmTestMain>(QStringLiteral("frmTestMain"));
    f->Show();
    f->edit->setText(QStringLiteral("typed"));
    QPointer<frmTestMain> old(f);
    reg.unload(QStringLiteral("frmTestMain"));
    EXPECT_EQ(f->unloads, 1);
    EXPECT_FALSE(f->isVisible());
    EXPECT_FALSE(reg.isLoaded(QStringLiteral("frmTestMain")));
    EXPECT_EQ(reg.activeForm(), nullptr);

    auto* g = forms::form<frmTestMain>(QStringLiteral("frmTestMain"));
    // The old window is not deleted until the flush below, so its address cannot have been reused
    // and comparing the pointers is meaningful.
    EXPECT_NE(g, f);
    EXPECT_EQ(g->loads, 1);
    EXPECT_TRUE(g->edit->text().isEmpty());
    flushDeletes();
    EXPECT_TRUE(old.isNull());
    // The late deletion of the old window must not drop the new one, which is registered under the
    // same name.
    EXPECT_EQ(forms::form<frmTestMain>(QStringLiteral("frmTestMain")), g);
}

TEST_F(FormsTest, UnloadAllClosesEveryWindow)
{
    auto* a = forms::form<frmTestMain>(QStringLiteral("frmTestMain"));
    auto* b = forms::form<frmTestDialog>(QStringLiteral("frmTestDialog"));
    a->Show();
    QPointer<frmTestMain> pa(a);
    QPointer<frmTestDialog> pb(b);
    reg.unloadAll();
    EXPECT_FALSE(reg.isLoaded(QStringLiteral("frmTestMain")));
    EXPECT_FALSE(reg.isLoaded(QStringLiteral("frmTestDialog")));
    ASSERT_TRUE(pa && pb);
    EXPECT_EQ(a->unloads, 1);
    // Window b was loaded but never shown, and its unload step must run all the same.
    EXPECT_EQ(b->unloads, 1);
    EXPECT_FALSE(a->isVisible());
}

TEST_F(FormsTest, UnloadAllEndsTheProgram)
{
    forms::form(QStringLiteral("frmTestMain"))->Show();
    forms::form(QStringLiteral("frmTestDialog"))->Show();
    forms::form(QStringLiteral("frmTestOptions"));  // loaded, never shown
    // Queued so that it runs inside exec(); a quit requested before the loop starts would not end
    // it.
    QTimer::singleShot(0, [this] { reg.unloadAll(); });
    QTimer stuck;  // ends the loop with a failure when nothing quits it
    stuck.setSingleShot(true);
    QObject::connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    stuck.start(5000);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(reg.isLoaded(QStringLiteral("frmTestOptions")));
}

TEST_F(FormsTest, WithoutControlBoxEscAndTheFrameDoNotClose)
{
    auto* f = forms::form<frmTestMain>(QStringLiteral("frmTestMain"));
    f->setControlBox(false);
    f->Show();
    ASSERT_TRUE(f->isVisible());
    EXPECT_FALSE(f->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QTest::keyClick(f, Qt::Key_Escape);
    // close() returns false when the window refuses the close event; it must then stay visible and
    // loaded, with its unload step not run.
    EXPECT_FALSE(f->close());
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(reg.isLoaded(QStringLiteral("frmTestMain")));
    EXPECT_EQ(f->unloads, 0);

    // Code may still unload it.
    f->Unload();
    EXPECT_FALSE(reg.isLoaded(QStringLiteral("frmTestMain")));

    // With a control box the frame's close button unloads the window.
    auto* g = forms::form<frmTestMain>(QStringLiteral("frmTestMain"));
    g->Show();
    EXPECT_TRUE(g->close());
    EXPECT_EQ(g->unloads, 1);
    EXPECT_FALSE(reg.isLoaded(QStringLiteral("frmTestMain")));
}

TEST_F(FormsTest, TwipsSizeIsCentredOnTheScreen)
{
    auto* f = forms::form<frmTestMain>(QStringLiteral("frmTestMain"));
    // A twip is 1/1440 inch, so at 96 dots per inch 15 twips make one pixel: 11580 / 15 = 772 and
    // 9075 / 15 = 605.
    f->setTwipsSize(11580, 9075);
    EXPECT_EQ(f->size(), QSize(772, 605));
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // QRect::center() rounds to whole pixels, so an odd and an even extent can differ by one even
    // when centred.
    EXPECT_LE(std::abs(f->geometry().center().x() - area.center().x()), 1);
    EXPECT_LE(std::abs(f->geometry().center().y() - area.center().y()), 1);
}

struct ButtonCase {
    Colours::Bgr colour;
    bool yellow;
    // Zero is free to serve as the mark because qRgb sets full alpha, so even black would not be
    // 0.
    QRgb shown;  // 0: the style's own face
};

// GoogleTest finds this by argument lookup and prints the colour in hex when a case fails, instead
// of the struct's raw bytes.
void PrintTo(const ButtonCase& c, std::ostream* os) { *os << std::hex << c.colour; }

class ButtonColour : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(ButtonColour, BackColourShows)
{
    const ButtonCase c = GetParam();
    forms::CommandButton b(QString{});
    b.resize(80, 30);
    // Starts from yellow so that each other case also proves that the earlier colour is cleared.
    b.setBackColor(Colours::Yellow);
    b.setBackColor(c.colour);
    EXPECT_EQ(b.BackColor(), c.colour);
    EXPECT_EQ(b.isYellow(), c.yellow);
    // grab() renders the button without showing it; (40, 15) is the middle of 80 x 30, well away
    // from the border.
    const QColor centre = b.grab().toImage().pixelColor(40, 15);
    if (c.shown) {
        EXPECT_EQ(centre.rgb(), c.shown) << centre.name().toStdString();
    } else {
        EXPECT_TRUE(b.styleSheet().isEmpty());
        EXPECT_NE(centre.rgb(), qRgb(255, 255, 0)) << "the yellow mark stayed";
    }
}

INSTANTIATE_TEST_SUITE_P(Colours, ButtonColour,
                         ::testing::Values(ButtonCase{Colours::Yellow, true, qRgb(255, 255, 0)},
                                           ButtonCase{Colours::Red, false, qRgb(255, 0, 0)},
                                           ButtonCase{Colours::Green, false, qRgb(0, 255, 0)},
                                           ButtonCase{Colours::ButtonFace, false, 0}),
                         [](const auto& i) { return "Colour" + std::to_string(i.index); });

// Enter in a window: the focused button is pressed; from a text box the
// window's default button is; with no default button nothing happens.
TEST_F(FormsTest, EnterPressesTheFocusedOrTheDefaultButton)
{
    auto* f = forms::form<frmTestMain>(QStringLiteral("frmTestMain"));
    auto* ok = new QPushButton(QStringLiteral("OK"), f);
    auto* other = new QPushButton(QStringLiteral("Other"), f);
    int okClicks = 0, otherClicks = 0;
    QObject::connect(ok, &QPushButton::clicked, f, [&] { ++okClicks; });
    QObject::connect(other, &QPushButton::clicked, f, [&] { ++otherClicks; });
    f->Show();

    other->setFocus();
    QTest::keyClick(other, Qt::Key_Return);
    EXPECT_EQ(otherClicks, 1);
    EXPECT_EQ(okClicks, 0);

    f->edit->setFocus();
    // Key_Enter is the keypad's key and Key_Return the main one; the test uses both.
    QTest::keyClick(f->edit, Qt::Key_Enter);
    EXPECT_EQ(okClicks, 0);  // no default button yet
    ok->setDefault(true);
    QTest::keyClick(f->edit, Qt::Key_Return);
    EXPECT_EQ(okClicks, 1);
    // A disabled default button is not pressed, and the key does not pass to the other button
    // either: both counts stay at 1.
    ok->setEnabled(false);
    QTest::keyClick(f->edit, Qt::Key_Return);
    EXPECT_EQ(okClicks, 1);
    EXPECT_EQ(otherClicks, 1);
}

} // namespace
