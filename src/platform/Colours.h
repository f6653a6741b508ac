#pragma once
// The colours the windows use, written once. Values are &H00BBGGRR as the
// survey forms give them; toQColor turns one into a QColor.
#include <QColor>
#include <cstdint>

namespace Colours {

using Bgr = std::uint32_t;

inline constexpr Bgr Red = 0x0000FF;
inline constexpr Bgr Green = 0x00FF00;
inline constexpr Bgr Yellow = 0x00FFFF;
inline constexpr Bgr White = 0xFFFFFF;
inline constexpr Bgr Black = 0x000000;
inline constexpr Bgr DarkRed = 0x000080;       // labels and warnings
inline constexpr Bgr HostelRed = 0x0000C0;     // RGB 192, 0, 0
inline constexpr Bgr LightGrey = 0xDFDFDF;
// Not a colour value: the system's button face, whatever the style says.
inline constexpr Bgr ButtonFace = 0x80000000 | 0x0F;

inline QColor toQColor(Bgr bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

inline Bgr fromQColor(const QColor& c)
{
    return Bgr(c.red()) | (Bgr(c.green()) << 8) | (Bgr(c.blue()) << 16);
}

} // namespace Colours
