#pragma once
// Controls of the occupational-qualification windows (table 3.14 and the
// dialog that adds a qualification) and of table 3.15.
#include <QComboBox>
#include <QWidget>
#include <functional>

class QKeyEvent;

namespace learners_detail {

// The qualification list: a drop-down combo whose typed characters search
// the list instead of being typed. Each character is added to the typed
// prefix (the text before the highlighted completion); the list drops down,
// the first item that begins with the prefix, whatever its case, is chosen,
// the prefix stays and the rest of the item's text is highlighted. A
// character with which no item begins changes nothing. Other keys
// (Backspace, Delete, arrows) work as in any combo box. Typed text never
// becomes an item.
class QualificationSearchCombo : public QComboBox {
    Q_OBJECT
public:
    explicit QualificationSearchCombo(QWidget* parent = nullptr);

    // Searches for the typed prefix plus c, as a typed character does.
    void search(QChar c);

signals:
    // An item was chosen: by the mouse, the arrow keys or the search.
    void Click();
    // The text was edited by a key that the search passes on.
    void Change();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
};

// The character a key types, when it types one the search or the block
// take: printable, below 127, without Ctrl or Alt; a null QChar otherwise.
QChar typedCharacter(const QKeyEvent* e);

// Runs f when a key is pressed while w has the focus (Tab and Backtab,
// which only move the focus on, excepted).
void onAnyKey(QWidget* w, std::function<void()> f);

} // namespace learners_detail
