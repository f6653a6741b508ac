#include "platform/forms/Form.h"

#include "platform/forms/Accessibility.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMoveEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <algorithm>

namespace forms {

Form::Form(const QString& name, QWidget* parent) : QWidget(parent, Qt::Window), name_(name)
{
    setObjectName(name);
    installAccessibility();
}

Form::~Form()
{
    if (modalLoop_)
        modalLoop_->quit();
    Registry::instance().forget(this);
}

void Form::setControlBox(bool on)
{
    controlBox_ = on;
    const bool visible = isVisible();
    Qt::WindowFlags f = windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    f.setFlag(Qt::WindowCloseButtonHint, on);
    setWindowFlags(f);
    if (visible)  // changing the flags hides a window
        show();
}

void Form::setTwipsSize(int widthTwips, int heightTwips)
{
    resize(twips(widthTwips), twips(heightTwips));
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (s) {
        const QRect area = s->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    place_ = pos();
}

void Form::setMovable(bool on)
{
    movable_ = on;
    place_ = pos();
}

void Form::moveEvent(QMoveEvent* e)
{
    QWidget::moveEvent(e);
    if (movable_ || !isVisible() || pos() == place_)
        return;
    // Sent back from here a moment ago and put here again: the window
    // manager insists, and the window stays rather than fight it.
    if (pos() == refused_ && refusedAt_.isValid() && refusedAt_.elapsed() < 500) {
        place_ = pos();
        return;
    }
    refused_ = pos();
    refusedAt_.start();
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!movable_ && isVisible() && pos() != place_)
                move(place_);
        },
        Qt::QueuedConnection);
}

void Form::ownedBy(Form* beneath)
{
    if (windowType() != Qt::Dialog || !beneath || beneath == this || !beneath->windowHandle())
        return;
    winId();  // the dialog's own window exists from here
    if (QWindow* mine = windowHandle())
        mine->setTransientParent(beneath->windowHandle());
}

void Form::activate()
{
    Registry::instance().setActive(this);
    Form_Activate();
}

void Form::Show()
{
    const bool alreadyActive = isVisible() && Registry::instance().activeForm() == this;
    nameControlsFromLabels(this);
    if (!isVisible())
        ownedBy(Registry::instance().activeForm());
    show();
    raise();
    activateWindow();
    if (!alreadyActive)
        activate();
}

void Form::ShowModal()
{
    auto& reg = Registry::instance();
    Form* const me = this;
    QPointer<Form> self(this);
    QPointer<Form> beneath(reg.activeForm() == this ? nullptr : reg.activeForm());

    // Qt takes a change of modality only on a hidden window.
    if (isVisible())
        hide();
    QEventLoop loop;
    modal_ = true;
    modalLoop_ = &loop;
    reg.pushModal(me);
    auto finish = [&] {
        reg.popModal(me);
        if (self) {
            modalLoop_ = nullptr;
            modal_ = false;
            if (!isVisible())
                setWindowModality(Qt::NonModal);
        }
    };
    try {
        setWindowModality(Qt::ApplicationModal);
        nameControlsFromLabels(this);
        ownedBy(beneath);
        show();
        raise();
        activateWindow();
        activate();
        // The load or activation may already have closed the window.
        if (self && isVisible() && !unloading_)
            loop.exec(QEventLoop::DialogExec);
    } catch (...) {
        finish();
        throw;
    }
    finish();
    // The tool's own modal window has closed: the window beneath becomes
    // the active one again and runs its activation.
    if (beneath && !beneath->isUnloading()) {
        beneath->activate();
    } else if (reg.activeForm() == me) {
        reg.setActive(nullptr);
    }
}

void Form::Hide() { hide(); }

void Form::finishUnload()
{
    unloading_ = true;
    try {
        Form_Unload();
    } catch (...) {
        Registry::instance().forget(this);
        deleteLater();
        throw;
    }
    Registry::instance().forget(this);
    deleteLater();
}

void Form::Unload()
{
    if (unloading_)
        return;
    QPointer<Form> self(this);
    auto closeIt = [&] {
        // close() rather than hide(): the program ends when its last window closes.
        if (self)
            close();
    };
    try {
        finishUnload();
    } catch (...) {
        closeIt();
        throw;
    }
    closeIt();
}

bool Form::event(QEvent* e)
{
    // Qt activates a window also when a message box or dialog over it closes
    // and when the user comes back from another program; both leave the
    // registry's active window unchanged, so only a real switch between the
    // tool's windows gets here with another window recorded as active.
    if (e->type() == QEvent::WindowActivate && !unloading_) {
        auto& reg = Registry::instance();
        if (reg.activeForm() != this && !reg.topModal()) {
            reg.setActive(this);
            if (activateOnSwitch_ && isVisible())
                Form_Activate();
        }
    }
    return QWidget::event(e);
}

void Form::closeEvent(QCloseEvent* e)
{
    if (unloading_) {
        e->accept();
        return;
    }
    if (!controlBox_) {
        e->ignore();
        return;
    }
    if (!Form_QueryUnload()) {
        e->ignore();
        return;
    }
    // The frame's close button unloads the window.
    e->accept();
    finishUnload();
}

void Form::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape && !controlBox_) {
        e->accept();
        return;
    }
    // A plain window gives Enter no meaning of its own: as on the desktop the
    // tool's users know, Enter presses the focused button, or else the
    // window's default button.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        QPushButton* target = qobject_cast<QPushButton*>(focusWidget());
        if (!target || target->window() != this) {
            target = nullptr;
            for (QPushButton* b : findChildren<QPushButton*>())
                if (b->isDefault() && b->window() == this && b->isVisible() && b->isEnabled()) {
                    target = b;
                    break;
                }
        }
        if (target && target->isVisible() && target->isEnabled()) {
            e->accept();
            target->click();
            return;
        }
    }
    QWidget::keyPressEvent(e);
}

void Form::hideEvent(QHideEvent* e)
{
    QWidget::hideEvent(e);
    // A dialog is owned only while it is shown: hidden, it keeps no claim on
    // the window beneath (whose activity would otherwise count as its own).
    if (windowType() == Qt::Dialog && windowHandle())
        windowHandle()->setTransientParent(nullptr);
    if (modalLoop_)
        modalLoop_->quit();
}

// ---- registry ---------------------------------------------------------------

Registry& Registry::instance()
{
    static Registry r;
    return r;
}

void Registry::add(const QString& name, Factory make) { factories_[name] = std::move(make); }

bool Registry::has(const QString& name) const { return factories_.count(name) != 0; }

Form* Registry::loaded(const QString& name) const
{
    const auto it = loaded_.find(name);
    return it == loaded_.end() ? nullptr : it->second;
}

Form* Registry::get(const QString& name)
{
    if (Form* f = loaded(name))
        return f;
    const auto it = factories_.find(name);
    if (it == factories_.end())
        return nullptr;
    Form* f = it->second();
    // Registered before its load step, so that the load may use the window
    // by name without loading a second one.
    loaded_[name] = f;
    try {
        f->Form_Load();
    } catch (...) {
        forget(f);
        delete f;
        throw;
    }
    return f;
}

std::unique_ptr<Form> Registry::create(const QString& name)
{
    const auto it = factories_.find(name);
    if (it == factories_.end())
        return nullptr;
    std::unique_ptr<Form> f(it->second());
    f->Form_Load();
    return f;
}

bool Registry::show(const QString& name)
{
    Form* f = get(name);
    if (!f)
        return false;
    f->Show();
    return true;
}

void Registry::unload(const QString& name)
{
    if (Form* f = loaded(name))
        f->Unload();
}

void Registry::unloadAll()
{
    std::vector<QPointer<Form>> all;
    for (const auto& [name, f] : loaded_)
        all.emplace_back(f);
    for (const auto& f : all) {
        if (!f)
            continue;
        try {
            f->Unload();
        } catch (...) {
            // Exit closes every window even when one fails to unload cleanly.
        }
    }
    loaded_.clear();
    active_ = nullptr;
}

void Registry::pushModal(Form* f) { modal_.push_back(f); }

void Registry::popModal(Form* f)
{
    const auto it = std::find(modal_.rbegin(), modal_.rend(), f);
    if (it != modal_.rend())
        modal_.erase(std::next(it).base());
}

void Registry::forget(Form* f)
{
    for (auto it = loaded_.begin(); it != loaded_.end();)
        it = it->second == f ? loaded_.erase(it) : std::next(it);
    if (active_ == f)
        active_ = nullptr;
}

bool showForm(const QString& name) { return Registry::instance().show(name); }

// ---- command button -----------------------------------------------------------

CommandButton::CommandButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

void CommandButton::setBackColor(Colours::Bgr colour)
{
    back_ = colour;
    if (colour == Colours::ButtonFace) {
        setStyleSheet(QString());
        return;
    }
    // A style draws a button's background only when the border is styled too.
    const QColor c = Colours::toQColor(colour);
    setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid #7a7a7a;"
                                 " border-radius: 2px; padding: 4px 10px; }"
                                 " QPushButton:pressed { background-color: %2; }")
                      .arg(c.name(), c.darker(115).name()));
}

} // namespace forms
