// The tool's four message icons, drawn rather than shipped as files.
#include "platform/messages/MessageBox.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

namespace msg {
namespace {

constexpr int Size = 32;

// Centres the glyph on the whole pixmap, not on the disc's bounds. It leaves the painter with its
// own font and a white pen, so it has to come after the disc, whose outline uses the dark pen.
void drawGlyph(QPainter& p, const QString& glyph)
{
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(22);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, Size, Size), Qt::AlignCenter, glyph);
}

QPixmap draw(Icon icon)
{
    QPixmap pm(Size, Size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 1.2));
    // The inset leaves room for the outline: half of the 1.2 pen reaches 0.6 past the disc's edge
    // at 1.5, so the ink starts at 0.9 and is not cut off.
    const QRectF disc(1.5, 1.5, Size - 3, Size - 3);
    switch (icon) {
    case Icon::Message:
        p.setBrush(QColor(30, 100, 200));
        p.drawEllipse(disc);
        drawGlyph(p, QStringLiteral("i"));
        break;
    case Icon::Question:
        p.setBrush(QColor(20, 140, 90));
        p.drawEllipse(disc);
        drawGlyph(p, QStringLiteral("?"));
        break;
    case Icon::Stop: {
        // An octagon with a bar: stop and think before going on.
        QPolygonF octagon;
        for (int i = 0; i < 8; ++i) {
            // Starting at 22.5 degrees, half of the 45 degree step, gives the octagon flat sides
            // at top, bottom, left and right.
            const double a = (22.5 + 45.0 * i) * M_PI / 180.0;
            octagon << QPointF(Size / 2.0 + 15 * std::cos(a), Size / 2.0 + 15 * std::sin(a));
        }
        p.setBrush(QColor(200, 30, 30));
        p.drawPolygon(octagon);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(7, 13.5, 18, 5));
        break;
    }
    case Icon::Error:
        p.setBrush(QColor(150, 0, 0));
        p.drawEllipse(disc);
        p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(10, 10), QPointF(22, 22));
        p.drawLine(QPointF(22, 10), QPointF(10, 22));
        break;
    case Icon::None:
        break;
    }
    return pm;
}

} // namespace

QPixmap iconPixmap(Icon icon)
{
    // Gives a null pixmap, where draw() would return a fully transparent 32 x 32 one.
    if (icon == Icon::None)
        return {};
    return draw(icon);
}

} // namespace msg
