#include "platform/messages/MessageBox.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <utility>

namespace msg {
namespace {

constexpr int IdCancel = 2;
constexpr int IdAbort = 3;
constexpr int IdRetry = 4;
constexpr int IdIgnore = 5;

struct ButtonSet {
    std::vector<std::pair<QMessageBox::StandardButton, int>> buttons;  // in order, with their codes
    int escapeCode;  // the answer Esc and the frame's close give; 0 when they do nothing
};

// The buttons of the low four bits of the flags.
ButtonSet buttonSet(int flags)
{
    using B = QMessageBox;
    switch (flags & 0x0F) {
    case 1:
        return {{{B::Ok, IdOk}, {B::Cancel, IdCancel}}, IdCancel};
    case 2:
        return {{{B::Abort, IdAbort}, {B::Retry, IdRetry}, {B::Ignore, IdIgnore}}, 0};
    case 3:
        return {{{B::Yes, IdYes}, {B::No, IdNo}, {B::Cancel, IdCancel}}, IdCancel};
    case 4:
        return {{{B::Yes, IdYes}, {B::No, IdNo}}, IdNo};
    case 5:
        return {{{B::Retry, IdRetry}, {B::Cancel, IdCancel}}, IdCancel};
    // Takes 0 and every value above 5; Esc then answers IdOk, as the only button does.
    default:
        return {{{B::Ok, IdOk}}, IdOk};
    }
}

QMessageBox::Icon systemIcon(int flags)
{
    // The icon is compared as a whole field, not bit by bit: IconExclamation (0x30) contains the
    // bits of both IconStop (0x10) and IconQuestion (0x20).
    switch (flags & 0x70) {
    case Flags::IconStop:
        return QMessageBox::Critical;
    case Flags::IconQuestion:
        return QMessageBox::Question;
    case Flags::IconExclamation:
        return QMessageBox::Warning;
    case Flags::IconInformation:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

QString defaultTitle()
{
    const QString name = QGuiApplication::applicationDisplayName();
    return name.isEmpty() ? QCoreApplication::applicationName() : name;
}

class QtBackend : public Backend {
public:
    int show(const Box& b) override
    {
        QMessageBox box(QApplication::activeWindow());
        box.setWindowTitle(b.title);
        box.setText(QString(b.text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
        if (b.icon != Icon::None)
            box.setIconPixmap(iconPixmap(b.icon));
        else
            box.setIcon(systemIcon(b.buttons));
        const ButtonSet set = buttonSet(b.buttons);
        std::vector<std::pair<QAbstractButton*, int>> codes;
        for (const auto& [which, code] : set.buttons)
            codes.emplace_back(box.addButton(which), code);
        // Bits 8 and 9 hold the default button's position in the set, from 0. With 0x104 the index
        // is 1, the No of Yes/No; 0x204 gives 2, past the end of that set, so the first button is
        // used.
        const std::size_t defaultIndex = std::size_t((b.buttons >> 8) & 0x3);
        box.setDefaultButton(static_cast<QPushButton*>(codes[defaultIndex < codes.size() ? defaultIndex : 0].first));
        for (const auto& [button, code] : codes)
            if (code == set.escapeCode)
                box.setEscapeButton(button);
        box.exec();
        for (const auto& [button, code] : codes)
            if (box.clickedButton() == button)
                return code;
        // Reached when no button of the set was recorded as clicked; a set without an escape code
        // then answers with its first button.
        return set.escapeCode ? set.escapeCode : codes.front().second;
    }

    QString input(const Input& in) override
    {
        QInputDialog dlg(QApplication::activeWindow());
        dlg.setWindowTitle(in.title.isEmpty() ? defaultTitle() : in.title);
        dlg.setLabelText(in.prompt);
        dlg.setTextValue(in.defaultText);
        // An empty result can mean Cancel or an accepted empty text.
        return dlg.exec() == QDialog::Accepted ? dlg.textValue() : QString();
    }
};

// Returns a reference so that setBackend() can assign through it. The pointer is not owned: an
// installed back end must be reset before it is destroyed.
Backend*& current()
{
    static Backend* b = nullptr;
    return b;
}

} // namespace

Backend& backend()
{
    static QtBackend qt;
    return current() ? *current() : qt;
}

void setBackend(Backend* b) { current() = b; }

// For example, 0x124 (Yes/No, question icon, second button default) with an icon of our own
// becomes 0x144.
int ExtendedMsgBox(const QString& prompt, int buttons, const QString& title, Icon icon)
{
    Box box{title, prompt, buttons, icon};
    // Our own icon takes the place of the system's: the icon bits become
    // the information icon's, the button set and default button stay.
    if (icon != Icon::None)
        box.buttons = (buttons & ~0xFF) | ((buttons & 0xCF) | Flags::IconInformation);
    return backend().show(box);
}

int PlainMsgBox(const QString& prompt, int buttons)
{
    return backend().show(Box{defaultTitle(), prompt, buttons, Icon::None});
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    return backend().input(Input{prompt, title, defaultText});
}

int ScriptedBackend::show(const Box& box)
{
    shown.push_back(box);
    const bool okOnly = (box.buttons & 0x0F) == Flags::OkOnly;
    // An OK box takes only the OK queued for it: an answer at the front that
    // is meant for a later question stays there for it.
    if (answers.empty() || (okOnly && answers.front() != IdOk)) {
        unansweredBoxes.push_back(box);
        return okOnly ? IdOk : IdNo;
    }
    const int code = answers.front();
    answers.pop_front();
    return code;
}

QString ScriptedBackend::input(const Input& in)
{
    asked.push_back(in);
    if (inputs.empty()) {
        unansweredInputs.push_back(in);
        return {};
    }
    QString text = inputs.front();
    inputs.pop_front();
    return text;
}

} // namespace msg
