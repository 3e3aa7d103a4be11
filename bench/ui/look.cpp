#include "look.h"

#include <QApplication>
#include <QChildEvent>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPainterPath>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionFrame>

#include <algorithm>
#include <functional>

namespace {

// What keeps the benches' look on their own windows once they are made: the style they draw in,
// given to each of their controls as it is first polished and to the tooltips they show; and no
// application style sheet. One for the application, its child, watching all its events.
class OwnLook : public QObject
{
    Q_OBJECT
public:
    static OwnLook *of(QCoreApplication *app)
    {
        auto *keeper = app->findChild<OwnLook *>(QString(), Qt::FindDirectChildrenOnly);
        return keeper ? keeper : new OwnLook(app);
    }

    QStyle *const style;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Polish) {
            if (auto *widget = qobject_cast<QWidget *>(watched))
                takeOwnStyle(widget);
        } else if (event->type() == QEvent::ChildAdded && watched == QCoreApplication::instance()
                   && qobject_cast<QStyle *>(static_cast<QChildEvent *>(event)->child())) {
            // The application takes a new style object when a style sheet is first set on it;
            // the sheet goes once the setting is done.
            QMetaObject::invokeMethod(this, &OwnLook::dropStyleSheet, Qt::QueuedConnection);
        }
        return false;
    }

private:
    explicit OwnLook(QCoreApplication *app)
        : QObject(app), style(QStyleFactory::create(QStringLiteral("Fusion")))
    {
        style->setParent(this);
        app->installEventFilter(this);
        dropStyleSheet();
    }

    // A control made in one of the benches' windows, which the window's style marks, or a
    // tooltip that one of their controls shows, just before a style polishes it.
    void takeOwnStyle(QWidget *widget) const
    {
        if (widget->testAttribute(Qt::WA_SetStyle))
            return; // its style is chosen already
        const bool tooltip = widget->windowType() == Qt::ToolTip;
        if (widget->isWindow() && !tooltip)
            return; // a window of its own, such as a pop-up menu
        QWidget *control = tooltip ? widget->parentWidget() : widget;
        if (!control || control->window()->style() != style)
            return;
        widget->setStyle(style);
        if (tooltip) // the window's colours, which set every role
            widget->setPalette(control->window()->palette());
    }

    void dropStyleSheet()
    {
        auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
        if (app && !app->styleSheet().isEmpty())
            app->setStyleSheet(QString());
    }
};

// A face of the benches' own: the first of the families that is installed, else the default sans.
QFont face(QStringList families, qreal pointSize, bool bold)
{
    families.append(QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
    QFont font(families);
    font.setPointSizeF(pointSize);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

} // namespace

namespace look {

QColor scheme(int entry)
{
    switch (entry) {
    case 1:
        return QColor(0x3A, 0x6E, 0xA5);
    case 5:
    case 14:
    case 20:
        return QColor(Qt::white);
    case 7:
    case 8:
    case 18:
    case 23:
        return QColor(Qt::black);
    case 10:
    case 15:
    case 22:
        return QColor(0xD4, 0xD0, 0xC8);
    case 13:
        return QColor(0x0A, 0x24, 0x6A);
    case 16:
    case 17:
        return QColor(0x80, 0x80, 0x80);
    case 21:
        return QColor(0x40, 0x40, 0x40);
    case 24:
        return QColor(0xFF, 0xFF, 0xE1);
    default:
        return QColor(Qt::black);
    }
}

QPalette palette()
{
    const auto between = [](const QColor &a, const QColor &b) {
        return QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2);
    };
    const struct
    {
        QPalette::ColorRole role;
        QColor colour;
    } roles[] = {
        {QPalette::Window, scheme(15)},
        {QPalette::WindowText, scheme(8)},
        {QPalette::Base, scheme(5)},
        {QPalette::AlternateBase, between(scheme(5), scheme(15))},
        {QPalette::Text, scheme(8)},
        {QPalette::Button, scheme(15)},
        {QPalette::ButtonText, scheme(18)},
        {QPalette::BrightText, scheme(20)},
        {QPalette::Light, scheme(20)},
        {QPalette::Midlight, scheme(22)},
        {QPalette::Mid, between(scheme(15), scheme(16))},
        {QPalette::Dark, scheme(16)},
        {QPalette::Shadow, scheme(21)},
        {QPalette::Highlight, scheme(13)},
        {QPalette::HighlightedText, scheme(14)},
        {QPalette::ToolTipBase, scheme(24)},
        {QPalette::ToolTipText, scheme(23)},
        {QPalette::PlaceholderText, scheme(17)},
        {QPalette::Link, QColor(0x00, 0x00, 0xFF)},
        {QPalette::LinkVisited, QColor(0x80, 0x00, 0x80)},
    };
    QPalette own;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (const auto &r : roles)
            own.setColor(group, r.role, r.colour);
    }
    // Disabled texts grey on the same grounds: a disabled box stays white.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        own.setColor(QPalette::Disabled, role, scheme(17));
    return own;
}

void giveOwnLook(QWidget *window, const QPalette &colours)
{
    QStyle *own = OwnLook::of(QCoreApplication::instance())->style;
    const QFont text = windowText();
    window->setPalette(colours);
    window->setFont(text);
    window->setStyle(own);
    // The parts of controls made already take the colours and the face directly: spreading from
    // the window, a change can miss one (a scroll area reorders its children as it spreads).
    for (QWidget *part : window->findChildren<QWidget *>()) {
        if (part->window() == window) {
            part->setPalette(colours);
            part->setFont(text);
            part->setStyle(own);
        }
    }
}

void keepStyleSheetsOff(QApplication &app)
{
    OwnLook::of(&app);
}

QFont gothic(qreal pointSize, bool bold)
{
    return face({QStringLiteral("Century Gothic"), QStringLiteral("URW Gothic"), QStringLiteral("URW Gothic L")},
                pointSize, bold);
}

QFont sans(qreal pointSize)
{
    // A sans as narrow as the one the layouts were measured with, where one is installed.
    return face({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")},
                pointSize, false);
}

QFont windowText()
{
    return sans(8);
}

QStringList eachDigit(const QString &pattern)
{
    QStringList texts;
    for (char16_t digit = u'0'; digit <= u'9'; ++digit)
        texts.append(QString(pattern).replace(u'#', QChar(digit)));
    return texts;
}

QStringList temperaturesUpTo(int hottest)
{
    QStringList texts;
    for (int t = 20; t <= hottest; t += 5)
        texts.append(QString::number(t));
    return texts;
}

namespace {

constexpr qreal pointStep = 0.25;
// Outlines may reach this far past the box: what lies beyond is an antialiased edge of a pixel
// or two, too faint to count as cut.
constexpr qreal pixelAllowance = 1.5;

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

// The text's ink, from the point on its baseline it is drawn from: its outlines, unrounded.
QRectF ink(const QFont &font, const QString &text)
{
    QPainterPath outline;
    outline.addText(0, 0, font, text);
    return outline.boundingRect();
}

// Whether ink drawn from a point of the baseline lies within the area, give or take the
// allowance. Below the baseline it is the glyphs down to it that count: only a comma's tail
// reaches lower, and it may run past the box as it runs past the display's panel.
bool within(const QRectF &ink, const QPointF &baselineStart, const QRectF &area)
{
    const QRectF drawn = ink.translated(baselineStart);
    return drawn.left() >= area.left() - pixelAllowance && drawn.right() <= area.right() + pixelAllowance
        && drawn.top() >= area.top() - pixelAllowance && baselineStart.y() <= area.bottom() + pixelAllowance;
}

} // namespace

void fitWidest(QLabel *label, const QStringList &widest)
{
    // A label draws its line from the top of its contents, or its end at their right edge.
    const QRectF area = label->contentsRect();
    const Qt::Alignment alignment = label->alignment();
    fit(label, widest, [area, alignment](const QFont &font, const QString &text) {
        const QFontMetricsF metrics(font);
        const qreal x = alignment & Qt::AlignRight ? area.right() - metrics.horizontalAdvance(text) : area.left();
        return within(ink(font, text), QPointF(x, area.top() + metrics.ascent()), area);
    });
}

void fitWidest(QLineEdit *edit, const QStringList &widest)
{
    edit->ensurePolished(); // the margins are those of the style it is polished with
    // A right-aligned line edit ends its text three pixels inside its contents (two of margin,
    // one for the cursor) whether the text fits or is scrolled, and centres its line in them.
    QStyleOptionFrame panel;
    panel.initFrom(edit);
    panel.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, edit) : 0;
    const QRectF area = edit->style()->subElementRect(QStyle::SE_LineEditContents, &panel, edit)
                                .marginsRemoved(edit->textMargins());
    fit(edit, widest, [area](const QFont &font, const QString &text) {
        const QFontMetrics line(font);
        const qreal x = area.right() - 3 - QFontMetricsF(font).horizontalAdvance(text);
        const qreal top = area.top() + (int(area.height()) - line.height() + 1) / 2;
        return within(ink(font, text), QPointF(x, top + line.ascent()), area);
    });
}

} // namespace look

#include "look.moc"
