#include "platform/forms/Accessibility.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QVariant>

namespace forms {
namespace {

// Marks a name given here, so that it follows its label and never replaces
// a name a window chose itself.
constexpr const char* NamedFromLabel = "orvNamedFromLabel";

void giveName(QWidget* w, const QString& name)
{
    if (name.isEmpty() || (!w->accessibleName().isEmpty() && !w->property(NamedFromLabel).toBool()))
        return;
    w->setAccessibleName(name);
    w->setProperty(NamedFromLabel, true);
}

// A combo box that takes no typing. Qt's own reads as its current item,
// under its name too, and as nothing while it shows a text with no item
// chosen (a placeholder): this one says what is shown, under its label.
class ComboAccessible : public QAccessibleWidget {
public:
    explicit ComboAccessible(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox)
    {
        addControllingSignal(QStringLiteral("currentIndexChanged(int)"));
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value) {
            const auto* box = static_cast<const QComboBox*>(widget());
            return box->currentIndex() >= 0 ? box->currentText() : box->placeholderText();
        }
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        if (action == showMenuAction())
            static_cast<QComboBox*>(widget())->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface* comboFactory(const QString& className, QObject* object)
{
    if (className != QLatin1String("QComboBox"))
        return nullptr;
    auto* box = qobject_cast<QComboBox*>(object);
    return box && !box->isEditable() ? new ComboAccessible(box) : nullptr;
}

} // namespace

QString spokenText(const QString& labelText)
{
    QString out;
    out.reserve(labelText.size());
    for (qsizetype i = 0; i < labelText.size(); ++i) {
        if (labelText[i] == QLatin1Char('&') && i + 1 < labelText.size())
            ++i;  // "&&" is a plain "&"; "&x" marks x as the mnemonic
        out += labelText[i];
    }
    return out;
}

void nameControlsFromLabels(QWidget* window)
{
    for (QLabel* label : window->findChildren<QLabel*>())
        if (QWidget* buddy = label->buddy())
            giveName(buddy, spokenText(label->text()).trimmed());
    // A list or grid with no label of its own, alone in a titled frame.
    for (QAbstractItemView* view : window->findChildren<QAbstractItemView*>()) {
        auto* frame = qobject_cast<QGroupBox*>(view->parentWidget());
        if (!frame || frame->findChildren<QAbstractItemView*>(Qt::FindDirectChildrenOnly).size() != 1)
            continue;
        giveName(view, spokenText(frame->title()).trimmed());
    }
}

void installAccessibility()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(comboFactory);
}

} // namespace forms
