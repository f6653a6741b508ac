#pragma once
// Driving windows as a user would, where a plain click is not enough: a
// modal window answered while it runs, and a lookup combo's drop-down pick.
#include "platform/forms/Form.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace testsupport {

// Runs act on the window `name` as soon as it is shown (for a modal window,
// while its own event loop runs); fails the test when it is not shown
// within five seconds.
inline void whenShown(const QString& name, std::function<void(forms::Form*)> act)
{
    auto* timer = new QTimer;
    auto deadline = std::make_shared<QDeadlineTimer>(5000);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, deadline, name, act] {
        forms::Form* f = forms::Registry::instance().loaded(name);
        if (f && f->isVisible()) {
            timer->stop();
            timer->deleteLater();
            act(f);
        } else if (deadline->hasExpired()) {
            timer->stop();
            timer->deleteLater();
            ADD_FAILURE() << name.toStdString() << " was never shown";
            if (f)
                f->Unload();
        }
    });
    timer->start();
}

// Opens the drop-down list and picks the item of that text.
inline void choose(QComboBox* combo, const QString& text)
{
    const int at = combo->findText(text);
    ASSERT_GE(at, 0) << "not offered: " << text.toStdString();
    combo->showPopup();
    combo->view()->setCurrentIndex(combo->model()->index(at, 0));
    QTest::keyClick(combo->view(), Qt::Key_Return);
    ASSERT_EQ(combo->currentIndex(), at);
}

// The window of that name when it is loaded and shown, else nullptr.
template <class T> T* shownForm(const QString& name)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    forms::Form* f = forms::Registry::instance().loaded(name);
    return f && f->isVisible() ? dynamic_cast<T*>(f) : nullptr;
}

} // namespace testsupport
