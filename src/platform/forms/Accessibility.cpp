#include "platform/forms/Accessibility.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPointer>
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

// Whether the application is working through a user's mouse, key or wheel
// event, or a move of the pointer. An application-wide filter sees each
// event before it is delivered and marks it; a call queued behind it lifts
// the mark, and it runs only once the event's handling is over, whatever
// that handling did in between. A screen reader's request reaches the
// application as a message of its own, never inside such an event.
class InputWatch : public QObject {
public:
    // Watches from now on; harmless when called again.
    static void start() { instance(); }
    static bool busy() { return instance().busy_; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (!busy_ && isUserInput(e->type())) {
            busy_ = true;
            QMetaObject::invokeMethod(this, [this] { busy_ = false; }, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, e);
    }

private:
    explicit InputWatch(QObject* app) : QObject(app) { app->installEventFilter(this); }

    static InputWatch& instance()
    {
        static QPointer<InputWatch> watch;
        if (!watch)
            watch = new InputWatch(QCoreApplication::instance());
        return *watch;
    }

    static bool isUserInput(QEvent::Type type)
    {
        switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonDblClick:
        case QEvent::NonClientAreaMouseMove:
        case QEvent::HoverMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::InputMethod:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
        case QEvent::TabletPress:
        case QEvent::TabletMove:
        case QEvent::TabletRelease:
        case QEvent::DragMove:
        case QEvent::Drop:
            return true;
        default:
            return false;
        }
    }

    bool busy_ = false;
};

// Qt offers a combo box's items as the list child of its accessible, and a
// screen reader chooses one by the item's Toggle action. That only selects
// the item in the list: the box neither shows it nor runs its handling.
// This makes such a choice a pick, as a click on the item is: the list
// closes, the box shows the item and says it was activated.
//
// Only that choice is taken. The list selects items of its own accord too,
// and none of that is a pick: while it handles the user's mouse, keys and
// wheel (the pointer over the open list, its arrow keys, and a mouse
// release that the list takes as the end of a press it saw long before,
// the press of an earlier pick), when the box opens it (the box's choice
// selected) or closes it (a style may flash the choice, with the list's
// signals blocked), and whenever its current item moves to the item it
// selects (a reader's choice leaves the current item where it is). The
// box's own handling of a click or Enter on an item is the pick then.
// While the box is closed its list keeps neither a selection nor a current
// item, so that any item, the one last highlighted too, can be chosen
// through it.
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
        if (watched == box_->view() && (e->type() == QEvent::Show || e->type() == QEvent::Hide)) {
            // What the list selected before it opened or closed in this
            // step, the box did: it selects its choice before it shows the
            // list.
            selectionChanged_ = currentMoved_ = ownChange_ = false;
            // Later, not now: the box reads the list's current item for a
            // click or Enter just after it has closed the list.
            if (e->type() == QEvent::Hide)
                QMetaObject::invokeMethod(this, [this] { forget(); }, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, e);
    }

private:
    explicit AccessibleChoice(QComboBox* box) : QObject(box), box_(box)
    {
        InputWatch::start();
        QAbstractItemView* list = box->view();
        list->installEventFilter(this);
        QItemSelectionModel* selection = list->selectionModel();
        connect(selection, &QItemSelectionModel::selectionChanged, this, [this] {
            selectionChanged_ = true;
            // Known at once, not later: whether the user's input or the box
            // itself is being handled.
            if (InputWatch::busy() || box_->view()->signalsBlocked())
                ownChange_ = true;
            look();
        });
        connect(selection, &QItemSelectionModel::currentChanged, this, [this] {
            currentMoved_ = true;
            look();
        });
    }

    // The signals of one step come within one event (the current item
    // before the selection or after it): the step is judged once they have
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
        const bool ownChange = std::exchange(ownChange_, false);
        if (!std::exchange(selectionChanged_, false) || ownChange)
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
    bool ownChange_ = false;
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
