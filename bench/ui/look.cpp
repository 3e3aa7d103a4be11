#include "look.h"

#include <QFontDatabase>

#include <algorithm>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <functional>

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

namespace {

constexpr qreal pointStep = 0.25;
// A face's bearings come rounded to whole pixels; one pixel over is the antialiased edge.
constexpr qreal pixelAllowance = 1;

// The widget's font at the largest size, from its own down, at which fits() holds for every text.
void fit(QWidget *widget, const QStringList &texts,
         const std::function<bool(const QFont &, const QString &)> &fits)
{
    QFont font = widget->font();
    for (qreal size = font.pointSizeF(); size > pointStep; size -= pointStep) {
        font.setPointSizeF(size);
        if (std::all_of(texts.cbegin(), texts.cend(), [&](const QString &t) { return fits(font, t); }))
            break;
    }
    widget->setFont(font);
}

} // namespace

// Where a text's ink begins and ends, measured from the point it is drawn from.
static qreal inkStart(const QFontMetricsF &metrics, const QString &text)
{
    return text.isEmpty() ? 0 : metrics.leftBearing(text.front());
}

static qreal inkEnd(const QFontMetricsF &metrics, const QString &text)
{
    return text.isEmpty() ? 0 : metrics.horizontalAdvance(text) - metrics.rightBearing(text.back());
}

void fitWidest(QLabel *label, const QStringList &widest)
{
    // Only the side away from the alignment can cut: the other starts at the box's edge.
    const qreal width = label->contentsRect().width();
    const bool right = label->alignment() & Qt::AlignRight;
    fit(label, widest, [width, right](const QFont &font, const QString &text) {
        const QFontMetricsF metrics(font);
        if (right)
            return width - metrics.horizontalAdvance(text) + inkStart(metrics, text) >= -pixelAllowance;
        return inkEnd(metrics, text) <= width + pixelAllowance;
    });
}

void fitWidest(QLineEdit *edit, const QStringList &widest)
{
    // A right-aligned line edit ends its text three pixels inside its contents (two of margin,
    // one for the cursor) whether the text fits or is scrolled; the ink must not begin before
    // the contents do.
    QStyleOptionFrame panel;
    panel.initFrom(edit);
    panel.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, edit) : 0;
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &panel, edit)
                                   .marginsRemoved(edit->textMargins());
    const qreal end = contents.width() - 3;
    fit(edit, widest, [end](const QFont &font, const QString &text) {
        const QFontMetricsF metrics(font);
        return end - metrics.horizontalAdvance(text) + inkStart(metrics, text) >= -pixelAllowance;
    });
}

} // namespace look
