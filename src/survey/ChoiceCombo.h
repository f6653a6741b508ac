#pragma once
// A drop-down list that takes no typing: every typed character is
// swallowed (on the closed box and in its open list alike), so a choice
// comes only from the list. It starts, and stays after its items are
// cleared or added, with nothing chosen, and adding items raises no
// selection signal. Its back colour can show a state (yellow: a search has
// just filled it), and it says when its list is about to open.
#include "platform/Colours.h"

#include <QComboBox>
#include <QPalette>
#include <QString>
#include <QVariant>
#include <utility>
#include <vector>

namespace survey {

class ChoiceCombo : public QComboBox {
    Q_OBJECT
public:
    explicit ChoiceCombo(QWidget* parent = nullptr);

    // Adds an item with its data; the choice stays as it was.
    void addChoice(const QString& text, const QVariant& data = {});
    // Empties the list; nothing is chosen.
    void clearChoices();
    // The list becomes these items (text, data) in one go; nothing is chosen.
    using Choices = std::vector<std::pair<QString, QVariant>>;
    void setChoices(const Choices& choices);
    // Chooses an item from code without raising the selection signals.
    void choose(int index);

    void setBackColor(Colours::Bgr colour);  // Colours::ButtonFace: the style's own
    Colours::Bgr BackColor() const { return back_; }

    void showPopup() override;

signals:
    void DropDown();  // the list is about to open

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    Colours::Bgr back_ = Colours::ButtonFace;
    QPalette design_;
};

} // namespace survey
