/*
 * Paints the banner and supplies the window frames, option-click wiring and label styling that the
 * windows have in common, along with the About and Exit actions. The helpers keep no state between
 * calls, except that onOptionClick leaves a small flag alive inside its signal handlers.
 */
#include "core/CommonWidgets.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <memory>

namespace core {

namespace common {

QPixmap bannerPixmap(int widthPx, int heightPx)
{
    QPixmap pm(widthPx, heightPx);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient band(0, 0, widthPx, heightPx);
    band.setColorAt(0.0, QColor(0x0b, 0x2f, 0x5c));
    band.setColorAt(1.0, QColor(0x1f, 0x6f, 0x8b));
    // A new QPixmap has undefined pixels; this fill covers them all before anything else is drawn.
    p.fillRect(pm.rect(), band);

    // A few light arcs on the right so the band does not look like a bare bar.
    p.setPen(QPen(QColor(255, 255, 255, 40), 6));
    for (int i = 0; i < 4; ++i) {
        // At a height of 100 the radii are 100, 150, 200 and 250. The centre lies on the bottom
        // edge, so only the upper halves show.
        const int r = heightPx + i * heightPx / 2;
        p.drawEllipse(QPoint(widthPx - heightPx / 2, heightPx), r, r);
    }
    p.fillRect(QRect(0, heightPx - 4, widthPx, 4), QColor(0xf2, 0xb1, 0x34));

    QFont title(QStringLiteral("Liberation Sans"));
    title.setBold(true);
    // A height of 100 gives 34 pixels, while a height of 20 would give 6 and is raised to 12.
    title.setPixelSize(qMax(12, heightPx * 34 / 100));
    p.setFont(title);
    p.setPen(Qt::white);
    const int margin = heightPx / 4;
    p.drawText(QRect(margin, 0, widthPx - 2 * margin, heightPx * 60 / 100), Qt::AlignLeft | Qt::AlignBottom,
               QStringLiteral("ORV ANNUAL SURVEY 2013"));
    QFont sub(title);
    sub.setBold(false);
    sub.setPixelSize(qMax(9, heightPx * 18 / 100));
    p.setFont(sub);
    p.setPen(QColor(0xdd, 0xe8, 0xf0));
    p.drawText(QRect(margin, heightPx * 60 / 100, widthPx - 2 * margin, heightPx * 32 / 100),
               Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Orvane colleges  \u00b7  Department of Velkin"));
    return pm;
}

QLabel* makeBanner(QWidget* parent, int widthPx, int heightPx)
{
    auto* banner = new QLabel(parent);
    banner->setPixmap(bannerPixmap(widthPx, heightPx));
    banner->setFixedHeight(heightPx);
    banner->setScaledContents(true);
    // Ignoring the pixmap's width lets the layout stretch or shrink the banner, and the scaled
    // contents follow.
    banner->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    return banner;
}

namespace {
void fixedBorder(forms::Form* window, Qt::WindowType kind, bool closeButton)
{
    Qt::WindowFlags f = kind | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (closeButton)
        f |= Qt::WindowCloseButtonHint;
    // Qt hides a visible window when its flags change, so this belongs before the window is shown.
    window->setWindowFlags(f);
    // Freezes the current size, so the window must have its final size by now.
    window->setFixedSize(window->size());
}
} // namespace

void fixedFrame(forms::Form* window, bool closeButton) { fixedBorder(window, Qt::Window, closeButton); }

void dialogFrame(forms::Form* window) { fixedBorder(window, Qt::Dialog, true); }

void onOptionClick(QAbstractButton* option, std::function<void()> click)
{
    // Whether the option was chosen when the click began: a press comes
    // before every click, by the mouse, the space bar or the arrow keys.
    auto chosenBefore = std::make_shared<bool>(false);
    QObject::connect(option, &QAbstractButton::pressed, option,
                     [option, chosenBefore] { *chosenBefore = option->isChecked(); });
    // Clicking an unchosen option stores false, toggles on and runs click here; the clicked
    // handler then sees false and does not repeat it. Clicking the chosen option toggles nothing,
    // so the clicked handler runs it instead.
    QObject::connect(option, &QAbstractButton::toggled, option, [click](bool on) {
        if (on)
            click();
    });
    QObject::connect(option, &QAbstractButton::clicked, option, [chosenBefore, click] {
        if (*chosenBefore)
            click();
        *chosenBefore = false;
    });
}

void styleLabel(QLabel* label, Colours::Bgr colour, bool bold)
{
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, Colours::toQColor(colour));
    label->setPalette(pal);
    QFont f = label->font();
    f.setBold(bold);
    label->setFont(f);
}

void showAbout()
{
    if (forms::Form* about = forms::form(QStringLiteral("frmAbout")))
        about->ShowModal();
}

void exitProgram()
{
    // Windows are unloaded before the event loop is told to end.
    forms::Registry::instance().unloadAll();
    QApplication::quit();
}

} // namespace common

} // namespace core
