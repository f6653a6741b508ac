#include "survey/ChoiceCombo.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QStandardItemModel>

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
    design_ = palette();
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

void ChoiceCombo::setChoices(const Choices& choices)
{
    const QSignalBlocker quiet(this);
    clear();
    // One insertion for the whole list: a search may list thousands.
    QList<QStandardItem*> items;
    items.reserve(qsizetype(choices.size()));
    for (const auto& [text, data] : choices) {
        auto* item = new QStandardItem(text);
        item->setData(data, Qt::UserRole);
        items << item;
    }
    if (auto* m = qobject_cast<QStandardItemModel*>(model()))
        m->invisibleRootItem()->appendRows(items);
    setCurrentIndex(-1);
}

void ChoiceCombo::choose(int index)
{
    const QSignalBlocker quiet(this);
    setCurrentIndex(index);
}

void ChoiceCombo::setBackColor(Colours::Bgr colour)
{
    if (colour == back_)
        return;
    back_ = colour;
    // Through the palette, not a style sheet: a search changes the colour
    // twice, and a style sheet polishes the box again each time.
    QPalette pal = design_;
    if (colour != Colours::ButtonFace)
        for (QPalette::ColorRole role : {QPalette::Button, QPalette::Base, QPalette::Window})
            pal.setColor(role, Colours::toQColor(colour));
    setPalette(pal);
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
