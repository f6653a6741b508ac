/*
 * Gives a combo box an incremental search and lets other windows react to key presses. A key
 * reaches the combo through keyPressEvent while the list is closed and through eventFilter while
 * it is down; both ask typedCharacter whether it is a search character and, if so, pass it to
 * search. Separately, onAnyKey attaches a watcher that reports keys without consuming them.
 */
#include "learners_detail/Page12Widgets.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace learners_detail {

QChar typedCharacter(const QKeyEvent* e)
{
    const QString t = e->text();
    // Arrow keys carry no text, and Backspace and Enter carry a control character below 32, so
    // they all come out null.
    if (t.size() != 1 || (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return {};
    const char16_t c = t.front().unicode();
    return c >= 32 && c < 127 ? QChar(c) : QChar();
}

QualificationSearchCombo::QualificationSearchCombo(QWidget* parent) : QComboBox(parent)
{
    // Creates the line edit, which setCompleter and the textEdited connection below need.
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // The search is this combo's own: no completion of Qt's beside it.
    setCompleter(nullptr);
    setMaxVisibleItems(12);
    view()->installEventFilter(this);
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            emit Click();
    });
    connect(this, &QComboBox::activated, this, [this] { emit Click(); });
    // textEdited fires for user edits only, so the setText call in search raises no Change.
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { emit Change(); });
}

void QualificationSearchCombo::search(QChar c)
{
    QLineEdit* edit = lineEdit();
    // With "Boilermaker" shown and "ilermaker" highlighted, typing i makes the prefix "Boi", and
    // the eight letters after it are highlighted next.
    QString prefix = edit->hasSelectedText() ? edit->text().left(edit->selectionStart()) : edit->text();
    prefix += c;
    if (!view()->isVisible())
        showPopup();
    const int at = findText(prefix, Qt::MatchStartsWith);
    if (at < 0)
        return;
    if (at == currentIndex())
        emit Click();  // chosen again: a choice waits to be placed all the same
    else
        setCurrentIndex(at);
    const QString text = itemText(at);
    // Text and selection are set after setCurrentIndex, which writes the item's text into the line
    // edit itself and would undo the highlight.
    edit->setText(text);
    edit->setSelection(int(prefix.size()), int(text.size() - prefix.size()));
    view()->setCurrentIndex(model()->index(at, modelColumn()));
    view()->scrollTo(view()->currentIndex());
}

void QualificationSearchCombo::keyPressEvent(QKeyEvent* e)
{
    const QChar c = typedCharacter(e);
    if (c.isNull()) {
        QComboBox::keyPressEvent(e);
        return;
    }
    e->accept();
    search(c);
}

bool QualificationSearchCombo::eventFilter(QObject* watched, QEvent* e)
{
    // With the list down the keys reach the list: the search goes on there,
    // and Backspace still edits the typed text.
    if (watched == view() && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (!typedCharacter(k).isNull()) {
            search(typedCharacter(k));
            return true;
        }
        if (k->key() == Qt::Key_Backspace) {
            QCoreApplication::sendEvent(lineEdit(), k);
            return true;
        }
    }
    return QComboBox::eventFilter(watched, e);
}

namespace {

class KeyWatch : public QObject {
public:
    KeyWatch(QObject* parent, std::function<void()> f) : QObject(parent), f_(std::move(f)) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(e)->key();
            if (key != Qt::Key_Tab && key != Qt::Key_Backtab)
                f_();
        }
        // Returning false lets the key go on to the widget, so f runs before the text changes.
        return false;
    }

private:
    std::function<void()> f_;
};

} // namespace

// The watcher is a child of w and dies with it, so whatever f captures must live as long as w.
void onAnyKey(QWidget* w, std::function<void()> f) { w->installEventFilter(new KeyWatch(w, std::move(f))); }

} // namespace learners_detail
