// LeaveForm: leaving a page with or without its unsaved mark.
#include "support/TestSupport.h"

#include "platform/forms/Form.h"
#include "core/modGeneral.h"

namespace {

// The least a page needs for LeaveForm: a form and the save button whose colour tells whether
// there is unsaved data.
class frmLeaveTest : public forms::Form {
public:
    frmLeaveTest() : forms::Form(QStringLiteral("frmLeaveTest")), cmdSave(new forms::CommandButton("Save", this)) {}
    forms::CommandButton* cmdSave;
};

} // namespace

ORV_REGISTER_FORM(frmLeaveTest)

namespace {

struct Leave {
    const char* name;
    Colours::Bgr saveColour;
    int answer;  // 0: no box expected
    bool left;
};

void PrintTo(const Leave& c, std::ostream* os) { *os << c.name; }

class LeaveForm : public testsupport::AppTest, public ::testing::WithParamInterface<Leave> {};

TEST_P(LeaveForm, AsksOnlyWhenTheSaveButtonIsYellow)
{
    const Leave& c = GetParam();
    auto* page = forms::form<frmLeaveTest>("frmLeaveTest");
    ASSERT_NE(page, nullptr);
    page->Show();
    // Set after Show, so that nothing done while the page is shown can replace the colour under
    // test.
    page->cmdSave->setBackColor(c.saveColour);
    // The answer is queued first because LeaveForm does not return until its box has been
    // answered.
    if (c.answer)
        boxes.answer(c.answer);

    EXPECT_EQ(core::LeaveForm(page->cmdSave, page), c.left);

    if (c.answer) {
        ASSERT_EQ(boxes.shown.size(), 1u);
        const msg::Box& box = boxes.shown.front();
        EXPECT_EQ(box.title, "Data has NOT been Saved");
        EXPECT_EQ(box.text, "You have NOT saved your data. Are you sure you want to continue without saving?");
        EXPECT_EQ(box.buttons, 0x144);  // Yes and No, No the default, our icon
        EXPECT_EQ(box.icon, msg::Icon::Stop);
    } else {
        EXPECT_TRUE(boxes.shown.empty());
    }
    // Leaving means that the page is unloaded, not just hidden. The pointer page may then be dead,
    // which is why the button is looked at again just for a page that stayed.
    EXPECT_EQ(forms::Registry::instance().isLoaded("frmLeaveTest"), !c.left);
    if (!c.left) {
        EXPECT_TRUE(page->cmdSave->isYellow()) << "the page keeps its unsaved mark";
    }
}

// Yellow alone brings up the question; green, like the plain button colour, lets the page go
// without a box. No keeps the page loaded.
INSTANTIATE_TEST_SUITE_P(General, LeaveForm,
                         ::testing::Values(Leave{"Saved", Colours::ButtonFace, 0, true},
                                           Leave{"GreenIsNotUnsaved", Colours::Green, 0, true},
                                           Leave{"UnsavedYes", Colours::Yellow, msg::IdYes, true},
                                           Leave{"UnsavedNo", Colours::Yellow, msg::IdNo, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
