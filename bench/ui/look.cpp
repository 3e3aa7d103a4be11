#include "look.h"

#include <QFontDatabase>

namespace look {

QColor scheme(int entry)
{
    switch (entry) {
    case 1:
        return QColor(0x3A, 0x6E, 0xA5);
    case 5:
        return QColor(Qt::white);
    case 7:
    case 8:
        return QColor(Qt::black);
    case 10:
        return QColor(0xD4, 0xD0, 0xC8);
    case 17:
        return QColor(0x80, 0x80, 0x80);
    default:
        return QColor(Qt::black);
    }
}

QFont gothic(qreal pointSize, bool bold)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setFamilies({QStringLiteral("Century Gothic"), QStringLiteral("URW Gothic"),
                      QStringLiteral("URW Gothic L"), font.family()});
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

QFont sans(qreal pointSize)
{
    // A sans as narrow as the one the layouts were measured with, where one is installed.
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Arimo"), font.family()});
    font.setPointSizeF(pointSize);
    return font;
}

QFont windowText()
{
    return sans(8);
}

} // namespace look
