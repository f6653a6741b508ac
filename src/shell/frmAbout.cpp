#include "shell/frmAbout.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>

namespace shell {

namespace common {

QPixmap bannerPixmap(int widthPx, int heightPx)
{
    QPixmap pm(widthPx, heightPx);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient band(0, 0, widthPx, heightPx);
    band.setColorAt(0.0, QColor(0x0b, 0x2f, 0x5c));
    band.setColorAt(1.0, QColor(0x1f, 0x6f, 0x8b));
    p.fillRect(pm.rect(), band);

    // A few light arcs on the right so the band does not look like a bare bar.
    p.setPen(QPen(QColor(255, 255, 255, 40), 6));
    for (int i = 0; i < 4; ++i) {
        const int r = heightPx + i * heightPx / 2;
        p.drawEllipse(QPoint(widthPx - heightPx / 2, heightPx), r, r);
    }
    p.fillRect(QRect(0, heightPx - 4, widthPx, 4), QColor(0xf2, 0xb1, 0x34));

    QFont title(QStringLiteral("Liberation Sans"));
    title.setBold(true);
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
    banner->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    return banner;
}

void fixedFrame(forms::Form* window, bool closeButton)
{
    Qt::WindowFlags f = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (closeButton)
        f |= Qt::WindowCloseButtonHint;
    window->setWindowFlags(f);
    window->setFixedSize(window->size());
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
    if (auto* about = forms::form<frmAbout>(QStringLiteral("frmAbout")))
        about->ShowModal();
}

void exitProgram()
{
    forms::Registry::instance().unloadAll();
    QApplication::quit();
}

} // namespace common

frmAbout::frmAbout() : forms::Form(QStringLiteral("frmAbout"))
{
    setWindowTitle(QStringLiteral("About ORV Annual Survey"));
    setTwipsSize(6330, 4710);
    setControlBox(false);  // only OK (or Enter, Esc) closes the box
    common::fixedFrame(this, false);

    // Two panes over the painted background: the name and version, then the
    // disclaimer.
    auto pane = [this](const QString& name) {
        auto* f = new QFrame(this);
        f->setObjectName(name);
        f->setFrameShape(QFrame::StyledPanel);
        f->setAutoFillBackground(true);
        QPalette pal = f->palette();
        pal.setColor(QPalette::Window, QColor(255, 255, 255, 235));
        f->setPalette(pal);
        return f;
    };
    QFrame* Picture1 = pane(QStringLiteral("Picture1"));
    Label3 = new QLabel(QStringLiteral(" Orvane (ORV) Annual Survey Utility 2013 "), Picture1);
    Label3->setAlignment(Qt::AlignCenter);
    common::styleLabel(Label3, 0x5C2F0B, true);
    QFont big = Label3->font();
    big.setPointSizeF(big.pointSizeF() * 1.25);
    Label3->setFont(big);
    Label1 = new QLabel(QStringLiteral("Version 4 November 2013"), Picture1);
    Label1->setAlignment(Qt::AlignCenter);
    auto* l1 = new QVBoxLayout(Picture1);
    l1->addWidget(Label3);
    l1->addWidget(Label1);

    QFrame* Picture2 = pane(QStringLiteral("Picture2"));
    Label4 = new QLabel(QStringLiteral("Disclaimer:"), Picture2);
    common::styleLabel(Label4, Colours::Black, true);
    lblDisclaimer = new QLabel(Picture2);
    lblDisclaimer->setWordWrap(true);
    lblDisclaimer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* l2 = new QVBoxLayout(Picture2);
    l2->addWidget(Label4);
    l2->addWidget(lblDisclaimer, 1);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);
    cmdOK->setMinimumWidth(90);
    connect(cmdOK, &QPushButton::clicked, this, [this] { Unload(); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(14, 14, 14, 12);
    main->setSpacing(10);
    main->addWidget(Picture1);
    main->addWidget(Picture2, 1);
    main->addLayout(buttons);
}

void frmAbout::Form_Load()
{
    lblDisclaimer->setText(QStringLiteral(
        "This product is supplied free of charge by the Department of Velkin. It is supplied 'as is' without any "
        "warranty of any kind,  express or implied. The developers do not warrant that the operations of the "
        "product will be uninterrupted or error free,  nor do they assume any responsibility or liability "
        "whatsoever for any damages suffered as a result of the use of, or inability to use, the product."));
}

void frmAbout::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        cmdOK->click();
        return;
    default:
        forms::Form::keyPressEvent(e);
    }
}

void frmAbout::paintEvent(QPaintEvent*)
{
    // The picture that fills the box.
    QPainter p(this);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0.0, QColor(0x1f, 0x6f, 0x8b));
    g.setColorAt(1.0, QColor(0xd8, 0xe6, 0xee));
    p.fillRect(rect(), g);
}

ORV_REGISTER_FORM(frmAbout)

} // namespace shell
