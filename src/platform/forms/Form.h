#pragma once
// The windows of the tool and the registry that owns their single default
// instances. Using a window loads it (Form_Load first) without showing it;
// Show() shows and activates it; Unload() destroys it, so the next use starts
// from its design state. Activation runs on Show, when one of the tool's own
// modal windows over it closes (ShowModal), and when code calls it; never on
// message boxes, input boxes, the printer dialog or application switches.
//
// For page authors: the pages rely on a value set in code running the same
// handling as the user's click (a check box's or option button's value, a
// list's or combo box's selection). Connect such handlers to the signals that
// fire for both, `toggled`, `currentRowChanged`, `currentIndexChanged`, never
// to `clicked` or `activated`, which fire for the user only:
//   connect(chAll, &QCheckBox::toggled, this, [this](bool) { chAll_Click(); });
//   chAll->setChecked(false);   // runs chAll_Click as a click would
// Setting the value that it already has fires nothing, as a click would not
// change it either.
//
// Screen readers: showing a window names each control after the label whose
// buddy it is (Accessibility.h), so give every box, list and grid a label
// with setBuddy and it reads as that label. A combo box reads as the text it
// shows, labelled by its buddy label.
#include "platform/Colours.h"

#include <QElapsedTimer>
#include <QPoint>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <vector>

QT_BEGIN_NAMESPACE
class QEventLoop;
QT_END_NAMESPACE

namespace forms {

// A window of the tool, with the life steps that the registry drives.
class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(const QString& name, QWidget* parent = nullptr);
    ~Form() override;

    const QString& formName() const { return name_; }

    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    // Runs before the window is destroyed by Unload.
    virtual void Form_Unload() {}
    // Runs when the user closes the window by its frame; false keeps it
    // open (a page with unsaved answers asks first).
    virtual bool Form_QueryUnload() { return true; }

    // Size in twips (15 twips to a pixel at 96 dpi), centred on the screen.
    void setTwipsSize(int widthTwips, int heightTwips);
    static int twips(int t) { return (t + 7) / 15; }  // twips to pixels

    // A window of the Qt::Dialog kind is owned, while shown, by the tool's
    // window beneath it: the window system keeps it above that window and
    // gives it no task-bar entry of its own.
    void Show();        // modeless: show, raise, Form_Activate
    void ShowModal();   // modal; on close the window beneath is activated again
    void Hide();
    void Unload();      // Form_Unload, then destroyed; pointers to it die
    // Whether Esc and the frame's close button may close this window.
    // Without a control box the frame shows no close button either.
    void setControlBox(bool on);
    bool controlBox() const { return controlBox_; }
    bool isModal() const { return modal_; }
    bool isUnloading() const { return unloading_; }

    // Runs Form_Activate when the user brings this window to the front from
    // another of the tool's windows (the personnel list beneath its staff
    // pages). Off by default; message boxes, dialogs and application
    // switches never count.
    void setActivateOnUserSwitch(bool on) { activateOnSwitch_ = on; }

    // A window that is not movable goes back to its place whenever it is
    // moved while shown. The frame the user drags belongs to the window
    // manager, so Qt cannot withhold the move itself; a window manager that
    // will not let the window go back keeps it where it puts it.
    void setMovable(bool on);

protected:
    bool event(QEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void activate();       // becomes the active window and runs Form_Activate
    void ownedBy(Form* beneath);  // a dialog's owner, before it is shown
    void finishUnload();   // Form_Unload, forgotten by the registry, deleted later

    QString name_;
    bool controlBox_ = true;
    bool modal_ = false;
    bool unloading_ = false;
    bool activateOnSwitch_ = false;
    QEventLoop* modalLoop_ = nullptr;
    bool movable_ = true;
    QPoint place_;     // where a window that is not movable stays
    QPoint refused_;   // the last place it was sent back from, and when
    QElapsedTimer refusedAt_;
};

// Owns the single default instance of every window, by its name.
class Registry {
public:
    using Factory = std::function<Form*()>;
    static Registry& instance();

    void add(const QString& name, Factory make);
    bool has(const QString& name) const;

    // Loads (creates, Form_Load) the window when it is not loaded; returns it.
    // nullptr when no window of that name exists in this build.
    Form* get(const QString& name);
    template <class T> T* get(const QString& name) { return dynamic_cast<T*>(get(name)); }
    Form* loaded(const QString& name) const;  // without loading
    // A fresh instance of the window beside the default one, never shown
    // and not registered (its load step runs first); the caller owns it.
    // nullptr when no window of that name exists in this build.
    std::unique_ptr<Form> create(const QString& name);
    bool isLoaded(const QString& name) const { return loaded(name) != nullptr; }

    // Show by name; does nothing when the window does not exist in this build.
    bool show(const QString& name);
    void unload(const QString& name);
    void unloadAll();   // Exit: every window closes, which ends the program

    // The tool's own modal windows in progress, innermost last (internal).
    void pushModal(Form* f);
    void popModal(Form* f);
    Form* activeForm() const { return active_; }
    void setActive(Form* f) { active_ = f; }
    Form* topModal() const { return modal_.empty() ? nullptr : modal_.back(); }

private:
    friend class Form;
    void forget(Form* f);
    std::vector<Form*> modal_;
    std::map<QString, Factory> factories_;
    std::map<QString, Form*> loaded_;
    Form* active_ = nullptr;
};

// A window by name from anywhere: loads it when needed.
template <class T = Form> T* form(const QString& name) { return Registry::instance().get<T>(name); }
bool showForm(const QString& name);

// A command button whose back colour shows (the "graphical" style), so that
// yellow can mark unsaved data or a ready choice.
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    explicit CommandButton(const QString& caption, QWidget* parent = nullptr);
    Colours::Bgr BackColor() const { return back_; }
    void setBackColor(Colours::Bgr colour);  // Colours::ButtonFace for normal
    bool isYellow() const { return back_ == Colours::Yellow; }

private:
    Colours::Bgr back_ = Colours::ButtonFace;
};

} // namespace forms

// Registers a window class under its own name, from its .cpp file:
//   ORV_REGISTER_FORM(frmPage3)
// The class needs a constructor that takes no arguments.
#define ORV_REGISTER_FORM(Cls)                                                          \
    namespace {                                                                          \
    const bool Cls##_registered = (::forms::Registry::instance().add(                   \
                                       QStringLiteral(#Cls), [] { return static_cast<::forms::Form*>(new Cls); }), \
                                   true);                                                \
    }
