// The message boxes: the four wrappers, the icon-bit rule, the scripted and
// the Qt back ends.
#include "support/CoreTest.h"

#include "core/modExtendedMsgBox.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

using testsupport::CoreTest;

namespace {

struct Wrapper {
    const char* name;
    std::function<bool()> call;  // the wrapper's result (true for the OK boxes)
    QString title;
    QString text;
    int buttons;  // as shown: our icon replaces the icon bits with &H40
    msg::Icon icon;
    int answer;   // queued answer, 0 for none
    bool result;
};

void PrintTo(const Wrapper& c, std::ostream* os) { *os << c.name; }

class Wrappers : public CoreTest, public ::testing::WithParamInterface<Wrapper> {};

TEST_P(Wrappers, ShowTheirTitleTextButtonsAndIcon)
{
    const Wrapper& w = GetParam();
    // OK boxes take an answer from the queue too. Without one the box would be counted as
    // unexpected, and the last check of this test would fail.
    boxes.answer(w.answer ? w.answer : msg::IdOk);
    EXPECT_EQ(w.call(), w.result);
    // Stops here if no box was shown, since the lines below index the first entry.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, w.title);
    EXPECT_EQ(boxes.shown[0].text, w.text);
    EXPECT_EQ(boxes.shown[0].buttons, w.buttons);
    EXPECT_EQ(boxes.shown[0].icon, w.icon);
    EXPECT_EQ(boxes.unexpected(), 0);
}

// At namespace scope, so the lambdas in the table can use it without a capture.
const QString Text = QStringLiteral("Please enter the name of the hostel.");

// 0x144 is made up of 0x4 for Yes and No, 0x40 for the icon bits and 0x100 for the second button
// as default, so Enter means No. The error number goes in as a double: -2147467259 must come out
// with all its digits. An empty description still leaves its label and the line break, so the
// report keeps its three lines.
INSTANTIATE_TEST_SUITE_P(
    Messages, Wrappers,
    ::testing::Values(
        Wrapper{"UserMessage", [] { core::ShowUserMessage(Text); return true; }, "User Message", Text, 0x40,
                msg::Icon::Message, 0, true},
        Wrapper{"QuestionYes", [] { return core::AskUserQuestion(Text); }, "User Question?", Text, 0x144,
                msg::Icon::Question, msg::IdYes, true},
        Wrapper{"QuestionNo", [] { return core::AskUserQuestion(Text); }, "User Question?", Text, 0x144,
                msg::Icon::Question, msg::IdNo, false},
        Wrapper{"WarningYes", [] { return core::AskUserWarning(Text); }, "User Warning", Text, 0x144,
                msg::Icon::Stop, msg::IdYes, true},
        Wrapper{"WarningNo", [] { return core::AskUserWarning(Text); }, "User Warning", Text, 0x144,
                msg::Icon::Stop, msg::IdNo, false},
        Wrapper{"ErrorReport",
                [] {
                    core::ShowErrorReport("frmPage3", "no such table: tbl_X", "SavePage Routine", 1);
                    return true;
                },
                "Error : 1", "Error Description: no such table: tbl_X\r\nLocation: frmPage3\r\nProcedure: SavePage Routine",
                0x40, msg::Icon::Error, 0, true},
        Wrapper{"ErrorReportNegative",
                [] {
                    core::ShowErrorReport("frmMainMenu", "Unspecified error", "Continue", -2147467259.0);
                    return true;
                },
                "Error : -2147467259", "Error Description: Unspecified error\r\nLocation: frmMainMenu\r\nProcedure: Continue",
                0x40, msg::Icon::Error, 0, true},
        Wrapper{"ErrorReportEmptyDescription",
                [] {
                    core::ShowErrorReport("frmPage8", "", "GetPage Routine", 3021);
                    return true;
                },
                "Error : 3021", "Error Description: \r\nLocation: frmPage8\r\nProcedure: GetPage Routine", 0x40,
                msg::Icon::Error, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CoreTest, OwnIconsReplaceTheIconBitsOnly)
{
    struct Case {
        int given;
        msg::Icon icon;
        int shown;
    };
    // Just the bits of 0xF0 change when an own icon is given. In 0x134 the 0x30 becomes 0x40,
    // which gives 0x144; 0x1014 becomes 0x1044, with the high bit and the buttons kept. With no
    // own icon 0x24 passes through as it is.
    for (const Case& c : {Case{0x24, msg::Icon::None, 0x24}, Case{0x134, msg::Icon::Stop, 0x144},
                          Case{0x10, msg::Icon::Error, 0x40}, Case{0x1014, msg::Icon::Question, 0x1044},
                          Case{0x4, msg::Icon::Message, 0x44}}) {
        // Each round starts with an empty list, so the count of 1 below belongs to this case.
        boxes.shown.clear();
        // The low four bits choose the buttons. 0x10 has none of them set and is an OK box; the
        // other cases have 4 there and get a Yes.
        boxes.answer((c.given & 0x0F) == msg::Flags::OkOnly ? msg::IdOk : msg::IdYes);
        msg::ExtendedMsgBox("text", c.given, "title", c.icon);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].buttons, c.shown) << std::hex << c.given;
        EXPECT_EQ(boxes.shown[0].icon, c.icon);
        // An answer that was not taken must not reach the box of the next case.
        boxes.answers.clear();
    }
}

TEST_F(CoreTest, ThePlainBoxHasTheApplicationsTitleAndNoOwnIcon)
{
    boxes.answer(msg::IdOk);
    msg::PlainMsgBox("Please enter a Database name.");
    ASSERT_EQ(boxes.shown.size(), 1u);
    // No title is passed, so the box falls back on the application's display name.
    EXPECT_EQ(boxes.shown[0].title, QGuiApplication::applicationDisplayName());
    EXPECT_EQ(boxes.shown[0].icon, msg::Icon::None);
    EXPECT_EQ(boxes.shown[0].buttons, msg::Flags::OkOnly);
}

TEST_F(CoreTest, TheScriptedBackEndCountsWhatNobodyExpected)
{
    // Input boxes have a queue of their own, apart from the answers for message boxes.
    boxes.answerInput("Thaba Hostel");
    EXPECT_EQ(msg::InputBox("Name of the hostel?", "Hostels", "x"), "Thaba Hostel");
    ASSERT_EQ(boxes.asked.size(), 1u);
    EXPECT_EQ(boxes.asked[0].prompt, "Name of the hostel?");
    EXPECT_EQ(boxes.asked[0].title, "Hostels");
    EXPECT_EQ(boxes.asked[0].defaultText, "x");
    EXPECT_EQ(boxes.unexpected(), 0);

    // Answers are taken in the order they were queued, so the OK has to come before the No.
    boxes.answer(msg::IdOk);
    boxes.answer(msg::IdNo);
    core::ShowUserMessage("An OK box takes the OK queued for it");
    EXPECT_FALSE(core::AskUserQuestion("and this one gets the No"));
    EXPECT_TRUE(boxes.answers.empty());
    EXPECT_EQ(boxes.unexpected(), 0);

    // Every box needs its answer: an OK box with none queued is unexpected,
    // and leaves a Yes queued for the question it is meant for.
    boxes.answer(msg::IdYes);
    core::ShowUserMessage("nobody expected this one");
    EXPECT_TRUE(core::AskUserQuestion("so this one gets the Yes"));
    // The queue is empty by now. An unanswered question counts as No, so code under test takes the
    // cautious branch.
    EXPECT_FALSE(core::AskUserQuestion("nobody answers: No"));
    EXPECT_EQ(msg::InputBox("nobody types"), QString());
    // One OK box, one question and one input box had nothing queued. The count covers both kinds,
    // while the lists below keep them apart, each in the order of asking.
    ASSERT_EQ(boxes.unexpected(), 3);
    EXPECT_EQ(boxes.unansweredBoxes[0].text, "nobody expected this one");
    EXPECT_EQ(boxes.unansweredBoxes[1].text, "nobody answers: No");
    EXPECT_EQ(boxes.unansweredInputs[0].prompt, "nobody types");
    // These were on purpose.
    boxes.unansweredBoxes.clear();
    boxes.unansweredInputs.clear();
}

TEST(MessageIcons, AreFourDistinctPictures)
{
    const msg::Icon icons[] = {msg::Icon::Message, msg::Icon::Question, msg::Icon::Stop, msg::Icon::Error};
    std::vector<QImage> images;
    for (msg::Icon i : icons) {
        const QPixmap p = msg::iconPixmap(i);
        ASSERT_FALSE(p.isNull());
        EXPECT_EQ(p.size(), QSize(32, 32));
        // Kept as QImage because QPixmap has no comparison of its content.
        images.push_back(p.toImage());
    }
    // The inner loop starts after a, so an image is not compared with itself and four images make
    // six pairs.
    for (std::size_t a = 0; a < images.size(); ++a)
        for (std::size_t b = a + 1; b < images.size(); ++b)
            EXPECT_NE(images[a], images[b]);
    EXPECT_TRUE(msg::iconPixmap(msg::Icon::None).isNull());
}

// Drives the real dialog: waits for the box, hands it to act, and returns
// the code ExtendedMsgBox gave.
int withQtBox(const QString& text, int buttons, msg::Icon icon, std::function<void(QMessageBox*)> act)
{
    // Without a scripted back end the real Qt dialog is shown.
    msg::setBackend(nullptr);
    // ExtendedMsgBox does not return while its box is open, so the box has to be handled from
    // inside its event loop. The timer is started before the call and fires in that loop.
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // The box is created inside ExtendedMsgBox and not handed out, so it is looked for among
        // the application's windows. One that is not visible yet is left for the next tick.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (box && box->isVisible()) {
                // Stopped before act runs: act may process events or close the box, and another
                // tick must not act a second time.
                poll.stop();
                act(box);
                return;
            }
        }
    });
    poll.start();
    return msg::ExtendedMsgBox(text, buttons, "Qt box", icon);
}

TEST(QtMessageBox, AnswersAsTheSystemBoxDid)
{
    struct Case {
        const char* name;
        int buttons;
        std::function<void(QMessageBox*)> act;
        int code;
    };
    // Builds an action that presses the button with the given label. It goes through the box's own
    // buttons, so the result comes by the same path as a user's click.
    const auto clickText = [](const char* label) {
        return [label](QMessageBox* b) {
            // A label may hold an ampersand for its shortcut, as in "&Yes". It is removed from a
            // copy of the text, so the button itself is not changed.
            for (QAbstractButton* button : b->buttons())
                if (button->text().remove('&') == label)
                    button->click();
        };
    };
    // 0x104 has No as the default and 0x4 has Yes, so the same Enter key gives different codes.
    // Escape and closing the window count as No on a question; on a box with OK alone Escape
    // counts as OK.
    const std::vector<Case> cases{
        {"Yes", 0x104, clickText("Yes"), msg::IdYes},
        {"No", 0x104, clickText("No"), msg::IdNo},
        {"EscapeOnQuestion", 0x104, [](QMessageBox* b) { QTest::keyClick(b, Qt::Key_Escape); }, msg::IdNo},
        {"FrameCloseOnQuestion", 0x104, [](QMessageBox* b) { b->close(); }, msg::IdNo},
        {"EnterTakesTheDefaultNo", 0x104, [](QMessageBox* b) { QTest::keyClick(b, Qt::Key_Return); }, msg::IdNo},
        {"EnterOnYesDefault", 0x4, [](QMessageBox* b) { QTest::keyClick(b, Qt::Key_Return); }, msg::IdYes},
        {"Ok", 0x0, [](QMessageBox* b) { QTest::keyClick(b, Qt::Key_Return); }, msg::IdOk},
        {"EscapeOnOk", 0x0, [](QMessageBox* b) { QTest::keyClick(b, Qt::Key_Escape); }, msg::IdOk},
    };
    for (const Case& c : cases)
        EXPECT_EQ(withQtBox("Continue?", c.buttons, msg::Icon::Question, c.act), c.code) << c.name;
}

TEST(QtMessageBox, ShowsTheTitleTheLinesAndOurIcon)
{
    // Filled inside the callback, because the box cannot be relied on once the call has returned.
    QString title, text;
    QPixmap icon;
    withQtBox("line one\r\nline two", 0, msg::Icon::Error, [&](QMessageBox* b) {
        title = b->windowTitle();
        text = b->text();
        icon = b->iconPixmap();
        // Ends the dialog; without it ExtendedMsgBox would go on waiting and the test would hang.
        b->accept();
    });
    EXPECT_EQ(title, "Qt box");
    // The Windows line break in the text is shown as a single newline.
    EXPECT_EQ(text, "line one\nline two");
    EXPECT_EQ(icon.toImage(), msg::iconPixmap(msg::Icon::Error).toImage());

    // Starts at NoIcon, so a callback that did not run would fail the check below.
    QMessageBox::Icon systemIcon = QMessageBox::NoIcon;
    withQtBox("plain", 0x30, msg::Icon::None, [&](QMessageBox* b) {
        systemIcon = b->icon();
        b->accept();
    });
    // With no own icon the icon bits still count: 0x30 selects the system's warning picture.
    EXPECT_EQ(systemIcon, QMessageBox::Warning);
}

} // namespace
