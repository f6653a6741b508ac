#include "survey/ChoiceCombo.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QSignalBlocker>

namespace survey {

namespace {
// A key that would type a character, and so search or edit the list.
bool typesCharacter(QEvent* e)
{
    if (e->type() != QEvent::KeyPress)
        return false;
    const auto* k = static_cast<const QKeyEvent*>(e);
    const QString t = k->text();
    return !t.isEmpty() && t.front().isPrint() && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}
} // namespace

ChoiceCombo::ChoiceCombo(QWidget* parent) : QComboBox(parent)
{
    setEditable(false);
    setCurrentIndex(-1);
    view()->installEventFilter(this);
}

void ChoiceCombo::addChoice(const QString& text, const QVariant& data)
{
    const QSignalBlocker quiet(this);
    const int keep = currentIndex();
    addItem(text, data);
    setCurrentIndex(keep);
}

void ChoiceCombo::clearChoices()
{
    const QSignalBlocker quiet(this);
    clear();
}

void ChoiceCombo::choose(int index)
{
    const QSignalBlocker quiet(this);
    setCurrentIndex(index);
}

void ChoiceCombo::setBackColor(Colours::Bgr colour)
{
    back_ = colour;
    if (colour == Colours::ButtonFace) {
        setStyleSheet(QString());
        return;
    }
    // A style draws the box's own colour only when its frame is styled too.
    setStyleSheet(QStringLiteral("QComboBox { background-color: %1; border: 1px solid #7a7a7a; padding: 1px 4px; }")
                      .arg(Colours::toQColor(colour).name()));
}

void ChoiceCombo::showPopup()
{
    emit DropDown();
    QComboBox::showPopup();
}

void ChoiceCombo::keyPressEvent(QKeyEvent* e)
{
    if (typesCharacter(e)) {
        e->accept();
        return;
    }
    QComboBox::keyPressEvent(e);
}

bool ChoiceCombo::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == view() && typesCharacter(e))
        return true;
    return QComboBox::eventFilter(watched, e);
}

} // namespace survey
