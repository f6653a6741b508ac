// Every shell window, once shown with its controls laid out, keeps the
// caption and the size it was designed with, centred on the screen: a layout
// that needs more room than the design would silently grow the window.
#include "support/TestSupport.h"

#include "platform/forms/Form.h"
#include "core/CaptureContext.h"

#include <QCoreApplication>
#include <QScreen>
#include <cstdlib>

namespace {

struct WindowDesign {
    const char* form;
    const char* caption;
    int widthTwips, heightTwips;
    bool sizeable;
};
void PrintTo(const WindowDesign& d, std::ostream* os) { *os << d.form; }

class ShellWindow : public testsupport::AppTest, public ::testing::WithParamInterface<WindowDesign> {};

TEST_P(ShellWindow, ShowsItsCaptionAtItsDesignedSizeCentred)
{
    const WindowDesign& d = GetParam();
    core::ctx().DatabasePath = tool->newSurvey("Design");
    core::ctx().EditMode = QStringLiteral("Add");
    ASSERT_TRUE(forms::showForm(QString::fromLatin1(d.form)));
    forms::Form* w = forms::form(QString::fromLatin1(d.form));
    QCoreApplication::processEvents();

    EXPECT_EQ(w->windowTitle(), QString::fromLatin1(d.caption));
    const QSize designed(forms::Form::twips(d.widthTwips), forms::Form::twips(d.heightTwips));
    EXPECT_EQ(w->size(), designed);
    EXPECT_LE(w->minimumSizeHint().width(), designed.width()) << "the controls need a wider window";
    EXPECT_LE(w->minimumSizeHint().height(), designed.height()) << "the controls need a taller window";
    EXPECT_EQ(w->minimumSize() == w->maximumSize(), !d.sizeable);
    const QPoint centre = w->screen()->availableGeometry().center();
    const QPoint off = w->geometry().center() - centre;  // halves round either way
    EXPECT_LE(std::abs(off.x()), 2);
    EXPECT_LE(std::abs(off.y()), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Shell, ShellWindow,
    ::testing::Values(WindowDesign{"frmSelectDatabase", "ORV Annual Survey 2013 (Dept of Velkin)", 7440, 7305, false},
                      WindowDesign{"frmAbout", "About ORV Annual Survey", 6330, 4710, false},
                      WindowDesign{"frmDatabase", "Create New Database", 5670, 1665, false},
                      WindowDesign{"frmSelectCollege", "Select college or campus to add data", 10200, 5520, true},
                      WindowDesign{"frmMainMenu", "Main Menu", 10035, 8130, true}),
    [](const auto& info) { return std::string(info.param.form); });

} // namespace
