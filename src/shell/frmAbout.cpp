/*
 * Builds the About box in code: two nearly opaque white panes over a gradient, with one button
 * beneath them. The constructor creates and lays out the widgets but leaves the disclaimer empty,
 * and Form_Load fills it in. The key handler closes the box by clicking the button, so that Unload
 * is called from one place only.
 */
#include "shell/frmAbout.h"

#include "core/CommonWidgets.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>

namespace shell {

frmAbout::frmAbout() : forms::Form(QStringLiteral("frmAbout"))
{
    setWindowTitle(QStringLiteral("About ORV Annual Survey"));
    setTwipsSize(6330, 4710);
    setControlBox(false);  // only OK (or Enter, Esc) closes the box
    core::common::fixedFrame(this, false);

    // Two panes over the painted background: the name and version, then the
    // disclaimer.
    auto pane = [this](const QString& name) {
        auto* f = new QFrame(this);
        f->setObjectName(name);
        f->setFrameShape(QFrame::StyledPanel);
        // Without the automatic fill the frame would not paint its Window colour. The alpha of 235
        // out of 255 lets about 8 percent of the gradient show through.
        f->setAutoFillBackground(true);
        QPalette pal = f->palette();
        pal.setColor(QPalette::Window, QColor(255, 255, 255, 235));
        f->setPalette(pal);
        return f;
    };
    QFrame* Picture1 = pane(QStringLiteral("Picture1"));
    Label3 = new QLabel(QStringLiteral(" Orvane (ORV) Annual Survey Utility 2013 "), Picture1);
    Label3->setAlignment(Qt::AlignCenter);
    core::common::styleLabel(Label3, 0x5C2F0B, true);
    QFont big = Label3->font();
    // Scaled after styleLabel, so that the factor applies to the font as styled: 10 points become
    // 12.5.
    big.setPointSizeF(big.pointSizeF() * 1.25);
    Label3->setFont(big);
    Label1 = new QLabel(QStringLiteral("Version 4 November 2013"), Picture1);
    Label1->setAlignment(Qt::AlignCenter);
    auto* l1 = new QVBoxLayout(Picture1);
    l1->addWidget(Label3);
    l1->addWidget(Label1);

    QFrame* Picture2 = pane(QStringLiteral("Picture2"));
    Label4 = new QLabel(QStringLiteral("Disclaimer:"), Picture2);
    core::common::styleLabel(Label4, Colours::Black, true);
    lblDisclaimer = new QLabel(Picture2);
    lblDisclaimer->setWordWrap(true);
    lblDisclaimer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* l2 = new QVBoxLayout(Picture2);
    l2->addWidget(Label4);
    // The stretch gives the disclaimer the spare height of its pane, while the heading above it
    // keeps its own.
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

// The three keys stop here and do not reach the base class; all others are passed on to it.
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
    // The gradient runs from the top edge to the current height, so both end colours show at
    // whatever size the box has.
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0.0, QColor(0x1f, 0x6f, 0x8b));
    g.setColorAt(1.0, QColor(0xd8, 0xe6, 0xee));
    p.fillRect(rect(), g);
}

ORV_REGISTER_FORM(frmAbout)

} // namespace shell
