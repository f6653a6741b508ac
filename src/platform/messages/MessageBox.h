#pragma once
// Message boxes with the tool's own icons, and the input box. All of them go
// through one back end: Qt's dialogs in the tool, a scripted one in tests.
#include <QPixmap>
#include <QString>
#include <deque>
#include <memory>
#include <vector>

namespace msg {

// The system's message-box flags and return codes, as callers pass them.
namespace Flags {
inline constexpr int OkOnly = 0x0;
inline constexpr int YesNo = 0x4;
inline constexpr int IconStop = 0x10;
inline constexpr int IconQuestion = 0x20;
inline constexpr int IconExclamation = 0x30;
inline constexpr int IconInformation = 0x40;
inline constexpr int DefaultButton2 = 0x100;
} // namespace Flags

inline constexpr int IdOk = 1;
inline constexpr int IdYes = 6;
inline constexpr int IdNo = 7;

// The tool's four icons; None keeps the box's own icon bits.
enum class Icon { None, Message, Question, Stop, Error };

// The 32 x 32 picture of one of the tool's icons (null for None).
QPixmap iconPixmap(Icon icon);

struct Box {
    QString title;
    QString text;
    int buttons = 0;  // the flags as shown (icon bits already replaced)
    Icon icon = Icon::None;
};

struct Input {
    QString prompt;
    QString title;
    QString defaultText;
};

class Backend {
public:
    virtual ~Backend() = default;
    // Shows a modal box and returns IdOk, IdYes or IdNo.
    virtual int show(const Box& box) = 0;
    // Shows a modal input box; Cancel gives an empty text.
    virtual QString input(const Input& in) = 0;
};

// The back end in use; the Qt one unless a test has installed another.
Backend& backend();
void setBackend(Backend* b);  // nullptr restores the Qt back end

// Shows prompt under title with the given buttons; a non-None icon replaces
// the icon bits of buttons by the information bit and shows our own icon.
int ExtendedMsgBox(const QString& prompt, int buttons, const QString& title, Icon icon);

// A plain system box, without our icons (the create-database name check).
int PlainMsgBox(const QString& prompt, int buttons = Flags::OkOnly);

QString InputBox(const QString& prompt, const QString& title = {}, const QString& defaultText = {});

// For tests: records every box and answers from a queue. Every box needs
// an answer queued for it: an OK-only box takes an IdOk at the front of the
// queue and leaves any other answer for the question it is meant for; a
// question takes the answer at the front. A box or input box that finds no
// answer for it is recorded as unexpected (and answered OK or No).
class ScriptedBackend : public Backend {
public:
    int show(const Box& box) override;
    QString input(const Input& in) override;

    void answer(int code) { answers.push_back(code); }
    void answerInput(const QString& text) { inputs.push_back(text); }

    std::vector<Box> shown;
    std::vector<Input> asked;
    std::deque<int> answers;
    std::deque<QString> inputs;
    // The boxes and input boxes shown with no answer queued for them.
    std::vector<Box> unansweredBoxes;
    std::vector<Input> unansweredInputs;
    int unexpected() const { return int(unansweredBoxes.size() + unansweredInputs.size()); }
};

} // namespace msg
