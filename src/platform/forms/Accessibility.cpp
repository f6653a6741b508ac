#include "platform/forms/Accessibility.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QVariant>
#include <utility>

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

// Qt offers a combo box's items as the list child of its accessible, and a
// screen reader chooses one by the item's Toggle action. That only selects
// the item in the list: the box neither shows it nor runs its handling.
// This makes such a choice a pick, as a click on the item is: the list
// closes, the box shows the item and says it was activated.
//
// The list's own moves (the mouse over the open list, its arrow keys, its
// search, a click) take its current item to the item they select; the
// accessible action selects an item and leaves the current one where it
// is. While the box is closed its list keeps neither, so that any item,
// the one last highlighted too, can be chosen through it.
class AccessibleChoice : public QObject {
public:
    static void attach(QComboBox* box)
    {
        static constexpr const char* Attached = "orvAccessibleChoice";
        if (box->property(Attached).toBool())
            return;
        box->setProperty(Attached, true);
        new AccessibleChoice(box);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        // Later, not now: the box reads the list's current item for a click
        // or Enter just after it has closed the list.
        if (e->type() == QEvent::Hide && watched == box_->view())
            QMetaObject::invokeMethod(this, [this] { forget(); }, Qt::QueuedConnection);
        return QObject::eventFilter(watched, e);
    }

private:
    explicit AccessibleChoice(QComboBox* box) : QObject(box), box_(box)
    {
        QAbstractItemView* list = box->view();
        list->installEventFilter(this);
        QItemSelectionModel* selection = list->selectionModel();
        connect(selection, &QItemSelectionModel::selectionChanged, this, [this] {
            selectionChanged_ = true;
            look();
        });
        connect(selection, &QItemSelectionModel::currentChanged, this, [this] {
            currentMoved_ = true;
            look();
        });
    }

    // The signals of one move come within one event (the current item
    // before the selection or after it): the move is judged once they have
    // passed.
    void look()
    {
        if (std::exchange(queued_, true))
            return;
        QMetaObject::invokeMethod(this, [this] { judge(); }, Qt::QueuedConnection);
    }

    void judge()
    {
        queued_ = false;
        const bool moved = std::exchange(currentMoved_, false);
        if (!std::exchange(selectionChanged_, false))
            return;
        QAbstractItemView* list = box_->view();
        const QModelIndexList selected = list->selectionModel()->selectedIndexes();
        if (selected.size() != 1)
            return;
        const QModelIndex item = selected.front();
        // The list's own move: the current item went to the selected one.
        if (moved && item == list->currentIndex())
            return;
        if (item.parent() != box_->rootModelIndex() || item.column() != box_->modelColumn() ||
            !(item.flags() & Qt::ItemIsEnabled))
            return;
        // As the box takes a click on an item of its list.
        const int row = item.row();
        box_->hidePopup();
        list->selectionModel()->clear();
        box_->setCurrentIndex(row);
        emit box_->activated(row);
        emit box_->textActivated(box_->itemText(row));
    }

    void forget()
    {
        if (!box_->view()->isVisible())
            box_->view()->selectionModel()->clear();
    }

    QComboBox* box_;
    bool queued_ = false;
    bool selectionChanged_ = false;
    bool currentMoved_ = false;
};

// The combo box whose drop-down list this is, if any.
QComboBox* comboOfList(QObject* object)
{
    auto* list = qobject_cast<QAbstractItemView*>(object);
    QWidget* popup = list ? list->parentWidget() : nullptr;
    auto* box = popup ? qobject_cast<QComboBox*>(popup->parentWidget()) : nullptr;
    return box && box->view() == list ? box : nullptr;
}

// Qt's file dialog shows a label beside each of its two combo boxes ("Look
// in:", "Files of type:") without making it the box's buddy, so a reader
// hears the box without its label. Pairs them, by the names the dialog
// gives its controls; a dialog without them is left as it is.
void labelFileDialogCombo(QComboBox* box)
{
    static const std::pair<const char*, const char*> pairs[] = {{"lookInCombo", "lookInLabel"},
                                                                {"fileTypeCombo", "fileTypeLabel"}};
    QWidget* dialog = box->parentWidget();
    if (!qobject_cast<QFileDialog*>(dialog))
        return;
    for (const auto& [comboName, labelName] : pairs) {
        if (box->objectName() != QLatin1String(comboName))
            continue;
        auto* label = dialog->findChild<QLabel*>(QLatin1String(labelName), Qt::FindDirectChildrenOnly);
        if (label && !label->buddy())
            label->setBuddy(box);
    }
}

// Asked for the accessible of a combo box or of its list (a reader has
// reached it), it lets Qt's own serve and adds what that lacks.
QAccessibleInterface* choiceFactory(const QString& className, QObject* object)
{
    // Once per object: the factory is asked for each of its classes in turn.
    if (className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    if (auto* box = qobject_cast<QComboBox*>(object)) {
        AccessibleChoice::attach(box);
        labelFileDialogCombo(box);
    } else if (QComboBox* owner = comboOfList(object)) {
        AccessibleChoice::attach(owner);
    }
    return nullptr;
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
    for (QLabel* label : window->findChildren<QLabel*>()) {
        QWidget* buddy = label->buddy();
        // A combo box's name is the text it shows (Qt reads its label
        // through the label relation, and as its name only while it shows
        // nothing): a label's name would hide the text.
        if (buddy && !qobject_cast<QComboBox*>(buddy))
            giveName(buddy, spokenText(label->text()).trimmed());
    }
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
    QAccessible::installFactory(choiceFactory);
}

} // namespace forms
