#include "ui/dialogs/DialogUnits.h"

#include "ui/shell/QtText.h"
#include "ui/shell/Resources.h"

#include <QFontMetricsF>
#include <QStringList>

#include <cmath>

CDialogUnits::CDialogUnits(const QFont& font)
{
    const QFontMetricsF metrics(font);
    // The average over the 52 letters, as dialog base units are measured.
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    m_averageWidth = metrics.horizontalAdvance(letters) / 52.0;
    m_height = metrics.height();
}

int CDialogUnits::X(int units) const
{
    return static_cast<int>(std::lround(units * m_averageWidth / 4.0));
}

int CDialogUnits::Y(int units) const
{
    return static_cast<int>(std::lround(units * m_height / 8.0));
}

QRect CDialogUnits::Rect(int x, int y, int width, int height) const
{
    return {X(x), Y(y), X(width), Y(height)};
}

QFont DialogFont()
{
    QFont font;
    font.setFamilies({ToQString(res::kAboutFontFace),
                      QStringLiteral("Liberation Sans")});
    font.setPointSize(res::kAboutFontPoints);
    return font;
}
