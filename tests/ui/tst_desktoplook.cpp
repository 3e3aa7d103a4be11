#include "application.h"
#include "benchdriver.h"
#include "bothbenches.h"
#include "passwordwindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTest>
#include <QToolTip>

#include <algorithm>
#include <climits>
#include <cmath>

// The benches' own windows draw the same whatever the desktop does to the application: a dark
// colour scheme, a style sheet, a style that draws its own colours, larger fonts for the
// application and for classes of controls; set before a window opens or while it is open. Each
// window is grabbed on the plain desktop and on the changed one, and the grabs must be equal
// pixel for pixel. The benches' tooltips read under every colour scheme the desktop's
// configuration tool ships, and the windows of the desktop's kind that they open (the pop-up
// menus, the message boxes) take the desktop's colours, readable in themselves.
class tst_DesktopLook : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void ownWindowsDrawAlike_data();
    void ownWindowsDrawAlike();
    void tooltipsReadable_data();
    void tooltipsReadable();
    void popupsReadable_data();
    void popupsReadable();
};

namespace {

// The windows of a bench that the benches draw themselves.
enum class Window { WireBench, DielBench, WireStart, DielStart, WireHelp, DielHelp, WireAbout, DielAbout };

// What a desktop does to the application, through its platform theme or the user's choice of
// style (QT_STYLE_OVERRIDE, -style).
enum class Desktop { Plain, DarkPalette, DarkerScheme, StyleSheet, AdwaitaDark, AdwaitaHighContrastInverse,
                     WindowsStyle, LargerFonts };

// The least contrast for text: WCAG's level AA for normal text.
constexpr double readable = 4.5;

double luminance(QRgb c)
{
    const auto linear = [](int channel) {
        const double v = channel / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of the text drawn in an area of a picture: its background is the colour most of
// the area shows, its text the pixel that stands out from that the most. The areas hold the text
// and its ground only, without the frames and bevels around them.
double textContrast(const QImage &shot, const QRect &area)
{
    const QRect within = area & shot.rect();
    QHash<QRgb, int> counts;
    for (int y = within.top(); y <= within.bottom(); ++y) {
        for (int x = within.left(); x <= within.right(); ++x)
            ++counts[shot.pixel(x, y) | 0xFF000000u];
    }
    if (counts.isEmpty())
        return 0;
    QRgb ground = counts.constBegin().key();
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it) {
        if (it.value() > counts.value(ground))
            ground = it.key();
    }
    double most = 1;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
        most = std::max(most, contrast(it.key(), ground));
    return most;
}

// The ink of a single line drawn in a rectangle with an alignment, a pixel around it.
QRect lineInk(const QFont &font, const QRect &box, int alignment, const QString &text)
{
    const QFontMetrics metrics(font);
    const QRect line = metrics.boundingRect(box, alignment, text);
    return metrics.tightBoundingRect(text).translated(line.left(), line.top() + metrics.ascent()).adjusted(-1, -1, 1, 1);
}

QRect labelArea(const QLabel *label)
{
    if (label->wordWrap() || label->textFormat() == Qt::RichText)
        return label->contentsRect();
    return lineInk(label->font(), label->contentsRect(), int(label->alignment()), label->text()) & label->rect();
}

QRect buttonArea(const QPushButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    return lineInk(button->font(), contents, Qt::AlignCenter, button->text()).adjusted(-2, -1, 2, 1)
            & contents.adjusted(1, 1, -1, -1);
}

// The contrast of each text that a window shows, by the name of its control.
class Measure
{
public:
    Measure(QWidget *w, QMap<QString, double> &into) : window(w), found(into)
    {
        shot = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // The labels and buttons, as a message box has them.
    void all()
    {
        for (QLabel *label : window->findChildren<QLabel *>()) {
            if (label->isVisibleTo(window) && !label->text().isEmpty())
                add(label->objectName(), label, labelArea(label));
        }
        for (QPushButton *button : window->findChildren<QPushButton *>()) {
            if (button->isVisibleTo(window) && !button->text().isEmpty())
                add(button->objectName(), button, buttonArea(button));
        }
    }

    void menuItems(QMenu *menu)
    {
        for (QAction *item : menu->actions())
            add(QStringLiteral("item ") + item->text(), menu, menu->actionGeometry(item).adjusted(3, 3, -3, -3));
    }

    void add(QString name, QWidget *control, const QRect &area)
    {
        if (name.isEmpty()) // Qt's own controls of a message box
            name = QString::fromLatin1(control->metaObject()->className());
        const QRect onShot(control->mapTo(window, area.topLeft()), area.size());
        found.insert(name, textContrast(shot, onShot));
    }

private:
    QWidget *window;
    QMap<QString, double> &found;
    QImage shot;
};

QWidget *topLevel(const char *name)
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String(name) && w->isVisible())
            return w;
    }
    return nullptr;
}

// Both benches and both start-up windows, as main() makes them, each on a run of its own.
struct Benches : BothBenches
{
    PasswordWindow wireStart{wirePasswordLayout(), wireRun, dialogs, [] { return nullptr; }};
    PasswordWindow dielStart{dielPasswordLayout(), dielRun, dialogs, [] { return nullptr; }};
};

QPalette fromRoles(const QStringList &active, const QStringList &disabled, const QStringList &inactive)
{
    // The roles in QPalette's order, as a desktop's colour-scheme file lists them.
    QPalette p;
    for (int role = 0; role < active.size(); ++role) {
        if (role == QPalette::NoRole)
            continue;
        const auto r = QPalette::ColorRole(role);
        p.setColor(QPalette::Active, r, QColor(active.at(role)));
        p.setColor(QPalette::Inactive, r, QColor(inactive.at(role)));
        p.setColor(QPalette::Disabled, r, QColor(disabled.at(role)));
    }
    return p;
}

// A dark desktop of the usual kind: light grey text on blue-greys.
QPalette darkDesktop()
{
    const QStringList active = QString::fromLatin1(
            "#eff0f1 #31363b #474d54 #3a4045 #1d2023 #2c3034 #eff0f1 #ffffff #eff0f1 #232629 #31363b "
            "#0f1012 #3daee9 #eff0f1 #2980b9 #7f8c8d #31363b #000000 #31363b #eff0f1 #8a8f94").split(u' ');
    QStringList disabled = active;
    for (int role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        disabled[role] = QStringLiteral("#6e7175");
    return fromRoles(active, disabled, active);
}

// The "darker" scheme of the Qt configuration tool, as its file gives it.
QPalette darkerScheme()
{
    const QStringList active = QString::fromLatin1(
            "#ffffff #424245 #979797 #5e5c5b #302f2e #4a4947 #ffffff #ffffff #ffffff #3d3d3d #222020 "
            "#e7e4e0 #12608a #f9f9f9 #0986d3 #a70b06 #5c5b5a #ffffff #3f3f36 #ffffff #80ffffff").split(u' ');
    QStringList disabled = active;
    for (int role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText})
        disabled[role] = QStringLiteral("#808080");
    return fromRoles(active, disabled, active);
}

// A colour-scheme file of the Qt configuration tool: each group's roles in QPalette's order.
QPalette schemeFile(const QString &path)
{
    QSettings file(path, QSettings::IniFormat);
    const auto group = [&](const char *key) {
        QStringList colours = file.value(QStringLiteral("ColorScheme/") + QLatin1String(key)).toStringList();
        for (QString &c : colours)
            c = c.trimmed();
        return colours;
    };
    return fromRoles(group("active_colors"), group("disabled_colors"), group("inactive_colors"));
}

// The style sheet that the Qt configuration tool offers to fix up Fusion: its own file where it
// is installed, else the same rules.
QString fusionFixes()
{
    QFile file(QStringLiteral("/usr/share/qt6ct/qss/fusion-fixes.qss"));
    if (file.open(QIODevice::ReadOnly))
        return QString::fromUtf8(file.readAll());
    return QStringLiteral("QMenuBar, QMenu, QToolBar, QStatusBar, QFrame, QScrollBar { border: none; }\n"
                          "QTabBar::tab:selected { color: palette(bright-text); }\n"
                          "QScrollBar { background: palette(dark); }\n"
                          "QScrollBar::handle { background: palette(highlight); border-radius: 4px; }\n"
                          "QScrollBar::add-line, QScrollBar::sub-line { background: palette(window); }\n");
}

const char *styleName(Desktop desktop)
{
    switch (desktop) {
    case Desktop::AdwaitaDark:
        return "Adwaita-Dark";
    case Desktop::AdwaitaHighContrastInverse:
        return "Adwaita-HighContrastInverse";
    case Desktop::WindowsStyle:
        return "Windows";
    default:
        return nullptr;
    }
}

// Classes of controls that a platform theme can give palettes and fonts of their own.
const char *const themedClasses[] = {"QHeaderView", "QAbstractItemView", "QLabel", "QAbstractButton", "QMenuBar",
                                     "QComboLineEdit", "QLineEdit", "QGroupBox"};

// The scheme for the application and for each class, as a platform theme sets it.
void setScheme(const QPalette &scheme)
{
    QApplication::setPalette(scheme);
    for (const char *className : themedClasses)
        QApplication::setPalette(scheme, className);
}

// As a platform theme sets them: a larger face for the application, and a larger and bold one
// of another family for the classes.
void setLargerFonts()
{
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 12));
    for (const char *className : themedClasses)
        QApplication::setFont(QFont(QStringLiteral("DejaVu Serif"), 13, QFont::Bold), className);
}

void apply(Desktop desktop)
{
    switch (desktop) {
    case Desktop::Plain:
        break;
    case Desktop::DarkPalette:
        QApplication::setPalette(darkDesktop());
        break;
    case Desktop::DarkerScheme:
        setScheme(darkerScheme());
        break;
    case Desktop::StyleSheet:
        QApplication::setPalette(darkerScheme());
        qApp->setStyleSheet(fusionFixes());
        break;
    case Desktop::AdwaitaDark:
    case Desktop::AdwaitaHighContrastInverse:
    case Desktop::WindowsStyle:
        QApplication::setStyle(QString::fromLatin1(styleName(desktop)));
        break;
    case Desktop::LargerFonts:
        setLargerFonts();
        break;
    }
    // The changes reach the widgets as posted events, as the platform theme's own come queued.
    QCoreApplication::processEvents();
}

// A grab of a window, and where its named controls lie in it.
struct Shot
{
    QString state;
    QImage image;
    QList<QPair<QString, QRect>> controls;
};

Shot grab(QWidget *window, const QString &state)
{
    QCoreApplication::processEvents();
    Shot shot{state, window->grab().toImage().convertToFormat(QImage::Format_RGB32), {}};
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->objectName().isEmpty() && !w->isWindow() && w->isVisibleTo(window))
            shot.controls.append({w->objectName(), QRect(w->mapTo(window, QPoint()), w->size())});
    }
    return shot;
}

// One window as it opens and, for a bench, switched on with two rows recorded, under the desktop
// applied before the window is made or once it is shown.
QList<Shot> shoot(Window which, Desktop desktop, bool whileOpen)
{
    if (!whileOpen)
        apply(desktop);
    QList<Shot> shots;
    Benches benches;
    const bool dielectric = which == Window::DielBench || which == Window::DielStart || which == Window::DielHelp
            || which == Window::DielAbout;
    BenchDriver bench;
    bench.window = benches.bench(dielectric);
    QWidget *window = nullptr;
    switch (which) {
    case Window::WireBench:
    case Window::DielBench:
        window = bench.window;
        break;
    case Window::WireStart:
    case Window::DielStart:
        window = dielectric ? &benches.dielStart : &benches.wireStart;
        break;
    case Window::WireHelp:
    case Window::DielHelp:
        bench.menu(dielectric ? "nafi21" : "mnuhelp1");
        window = topLevel("help1");
        break;
    case Window::WireAbout:
    case Window::DielAbout:
        bench.menu(dielectric ? "nafi22" : "mnumy");
        window = topLevel("help4");
        break;
    }
    if (!window)
        qFatal("no window to grab");
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        qFatal("the window is not shown");
    if (whileOpen)
        apply(desktop);
    if (auto *start = qobject_cast<PasswordWindow *>(window)) // a code typed, not yet sent
        QTest::keyClicks(start->findChild<QLineEdit *>(QStringLiteral("Text1")), QStringLiteral("42"));
    shots.append(grab(window, QStringLiteral("as it opens")));
    if (window == bench.window) {
        bench.click("Image2");
        bench.click("Command2");
        bench.click("Command2");
        shots.append(grab(window, QStringLiteral("switched on, two rows")));
    }
    // The help and about windows have no owner; the benches delete them.
    return shots;
}

// Where a grab differs from the plain one: for each control, the smallest named one around the
// differing pixels, how many of them it holds.
QString differences(const Shot &plain, const Shot &changed)
{
    if (plain.image.size() != changed.image.size()) {
        return QStringLiteral("%1: %2 x %3 pixels, on the plain desktop %4 x %5")
                .arg(changed.state)
                .arg(changed.image.width())
                .arg(changed.image.height())
                .arg(plain.image.width())
                .arg(plain.image.height());
    }
    QMap<QString, int> where;
    for (int y = 0; y < plain.image.height(); ++y) {
        for (int x = 0; x < plain.image.width(); ++x) {
            if (plain.image.pixel(x, y) == changed.image.pixel(x, y))
                continue;
            QString name = QStringLiteral("the window");
            int smallest = INT_MAX;
            for (const auto &[control, area] : changed.controls) {
                if (area.contains(x, y) && area.width() * area.height() < smallest) {
                    name = control;
                    smallest = area.width() * area.height();
                }
            }
            ++where[name];
        }
    }
    QStringList parts;
    for (auto it = where.cbegin(); it != where.cend(); ++it)
        parts.append(QStringLiteral("%1 %2").arg(it.key()).arg(it.value()));
    return parts.isEmpty() ? QString() : changed.state + QStringLiteral(": pixels differ in ") + parts.join(u", ");
}

// The tooltip a control shows when the pointer rests on it, measured as drawn.
double tooltipContrast(QWidget *control)
{
    const QPoint inside = control->rect().center();
    QHelpEvent rest(QEvent::ToolTip, inside, control->mapToGlobal(inside));
    QCoreApplication::sendEvent(control, &rest);
    auto *tip = qobject_cast<QLabel *>(topLevel("qtooltip_label"));
    if (!tip || tip->text() != control->toolTip() || !QTest::qWaitForWindowExposed(tip))
        return 0;
    QMap<QString, double> found;
    Measure(tip, found).add(QStringLiteral("tooltip"), tip, tip->contentsRect());
    return found.value(QStringLiteral("tooltip"));
}

// The texts measured below the least contrast, each with its contrast.
QString faintTexts(const QMap<QString, double> &found)
{
    QStringList faint;
    for (auto it = found.cbegin(); it != found.cend(); ++it) {
        if (it.value() < readable)
            faint.append(QStringLiteral("%1 %2:1").arg(it.key()).arg(it.value(), 0, 'f', 2));
    }
    return faint.join(u", ");
}

QPalette plainPalette; // the application's as the test starts
QFont plainFont;
QString plainStyle;

} // namespace

void tst_DesktopLook::initTestCase()
{
    setUpApplication(*qApp);
    plainPalette = QApplication::palette();
    plainFont = QApplication::font();
    plainStyle = QApplication::style()->name();
    // The text box's cursor is drawn in every grab alike, not in some of them.
    QApplication::setCursorFlashTime(0);
}

// Back to the plain desktop, even after a failure.
void tst_DesktopLook::cleanup()
{
    qApp->setStyleSheet(QString());
    if (QApplication::style()->name() != plainStyle)
        QApplication::setStyle(plainStyle);
    QApplication::setFont(plainFont);
    QApplication::setPalette(plainPalette);
    QCoreApplication::processEvents();
}

void tst_DesktopLook::ownWindowsDrawAlike_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("desktop");
    QTest::addColumn<bool>("whileOpen");
    const struct
    {
        const char *name;
        Window window;
    } windows[] = {
        {"wire bench", Window::WireBench},         {"dielectric bench", Window::DielBench},
        {"wire start-up", Window::WireStart},      {"dielectric start-up", Window::DielStart},
        {"wire help", Window::WireHelp},           {"dielectric help", Window::DielHelp},
        {"wire about", Window::WireAbout},         {"dielectric about", Window::DielAbout},
    };
    const struct
    {
        const char *name;
        Desktop desktop;
        bool whileOpen;
    } desktops[] = {
        {"dark desktop", Desktop::DarkPalette, false},
        {"darker scheme, for classes too", Desktop::DarkerScheme, false},
        {"darker scheme chosen while open", Desktop::DarkerScheme, true},
        {"dark scheme chosen while open", Desktop::DarkPalette, true},
        {"style sheet on the darker scheme", Desktop::StyleSheet, false},
        {"style sheet set while open", Desktop::StyleSheet, true},
        {"Adwaita-Dark style", Desktop::AdwaitaDark, false},
        {"Adwaita-HighContrastInverse style", Desktop::AdwaitaHighContrastInverse, false},
        {"Adwaita-Dark chosen while open", Desktop::AdwaitaDark, true},
        {"Windows style", Desktop::WindowsStyle, false},
        {"larger desktop and class fonts", Desktop::LargerFonts, false},
        {"larger fonts chosen while open", Desktop::LargerFonts, true},
    };
    for (const auto &w : windows) {
        for (const auto &d : desktops)
            QTest::addRow("%s, %s", w.name, d.name) << int(w.window) << int(d.desktop) << d.whileOpen;
    }
}

void tst_DesktopLook::ownWindowsDrawAlike()
{
    QFETCH(int, window);
    QFETCH(int, desktop);
    QFETCH(bool, whileOpen);
    const auto which = Window(window);
    const auto changed = Desktop(desktop);
    if (const char *style = styleName(changed); style && !QStyleFactory::keys().contains(QLatin1String(style)))
        QSKIP(qPrintable(QStringLiteral("no style %1 here; the tests' packages (scripts/setup.sh --tests) include it")
                                 .arg(QLatin1String(style))));
    const QList<Shot> plain = shoot(which, Desktop::Plain, false);
    const QList<Shot> shots = shoot(which, changed, whileOpen);
    QCOMPARE(shots.size(), plain.size());
    QStringList faults;
    for (int i = 0; i < shots.size(); ++i) {
        const QString fault = differences(plain.at(i), shots.at(i));
        if (!fault.isEmpty())
            faults.append(fault);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

void tst_DesktopLook::tooltipsReadable_data()
{
    QTest::addColumn<bool>("dielectric");
    QTest::addColumn<QPalette>("scheme");
    const QDir folder(QStringLiteral("/usr/share/qt6ct/colors"));
    const QStringList files = folder.entryList({QStringLiteral("*.conf")}, QDir::Files, QDir::Name);
    if (files.isEmpty())
        QSKIP("no colour schemes in /usr/share/qt6ct/colors; the tests' packages (scripts/setup.sh --tests) include them");
    for (const QString &file : files) {
        const QPalette scheme = schemeFile(folder.filePath(file));
        QTest::addRow("wire bench, %s", qPrintable(file)) << false << scheme;
        QTest::addRow("dielectric bench, %s", qPrintable(file)) << true << scheme;
    }
}

// Every tooltip of a bench, the instrument's switch on and off and the furnace's button among
// them, which have no other label.
void tst_DesktopLook::tooltipsReadable()
{
    QFETCH(bool, dielectric);
    QFETCH(QPalette, scheme);
    QApplication::setPalette(scheme);
    QMap<QString, double> found;
    BothBenches benches;
    BenchDriver bench;
    bench.window = benches.bench(dielectric);
    bench.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(bench.window));
    QList<QWidget *> controls; // before any tooltip shows: a tooltip is a child of its control
    for (QWidget *control : bench.window->findChildren<QWidget *>()) {
        if (!control->toolTip().isEmpty())
            controls.append(control);
    }
    const auto measureShown = [&] {
        for (QWidget *control : controls) {
            if (control->isVisibleTo(bench.window))
                found.insert(control->objectName(), tooltipContrast(control));
        }
    };
    measureShown();
    bench.click("Image2");
    measureShown();
    QToolTip::hideText();

    for (const char *name : {"Image2", "Image3", "Check1"})
        QVERIFY2(found.contains(QLatin1String(name)), name);
    const QString faint = faintTexts(found);
    QVERIFY2(faint.isEmpty(), qPrintable(QStringLiteral("tooltips too faint: ") + faint));
}

void tst_DesktopLook::popupsReadable_data()
{
    QTest::addColumn<bool>("dielectric");
    QTest::addColumn<QPalette>("desktop");
    QTest::newRow("wire bench, light desktop") << false << plainPalette;
    QTest::newRow("wire bench, dark desktop") << false << darkDesktop();
    QTest::newRow("wire bench, darker scheme") << false << darkerScheme();
    QTest::newRow("dielectric bench, light desktop") << true << plainPalette;
    QTest::newRow("dielectric bench, dark desktop") << true << darkDesktop();
    QTest::newRow("dielectric bench, darker scheme") << true << darkerScheme();
}

// The pop-up menus of the menu bar, a tooltip and a message box of a bench: windows of their
// own, each readable in whatever colours it takes.
void tst_DesktopLook::popupsReadable()
{
    QFETCH(bool, dielectric);
    QFETCH(QPalette, desktop);
    QApplication::setPalette(desktop);
    QMap<QString, double> found;
    {
        BothBenches benches;
        BenchWindow *form = benches.bench(dielectric);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));

        for (QAction *title : form->menuBar()->actions()) {
            QMenu *menu = title->menu();
            menu->popup(form->mapToGlobal(QPoint(20, 40)));
            QVERIFY(QTest::qWaitForWindowExposed(menu));
            Measure(menu, found).menuItems(menu);
            menu->hide();
        }

        QWidget *instrument = form->findChild<QWidget *>(QStringLiteral("Image6"));
        QToolTip::showText(instrument->mapToGlobal(QPoint(30, 30)), instrument->toolTip(), instrument);
        QWidget *tip = topLevel("qtooltip_label");
        QVERIFY(tip);
        QVERIFY(QTest::qWaitForWindowExposed(tip));
        Measure(tip, found).add(QStringLiteral("tooltip"), tip, qobject_cast<QLabel *>(tip)->contentsRect());
        QToolTip::hideText();

        QMessageBox box(QMessageBox::Warning, QStringLiteral("Внимание!"), QStringLiteral("Выключите приборы!"),
                        QMessageBox::Ok, form);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        Measure(&box, found).all();
    }

    QVERIFY(found.contains(QStringLiteral("tooltip")));
    QVERIFY(found.size() >= 7); // four menu items, the tooltip, the message and its button
    const QString faint = faintTexts(found);
    QVERIFY2(faint.isEmpty(), qPrintable(QStringLiteral("texts too faint: ") + faint));
}

QTEST_MAIN(tst_DesktopLook)
#include "tst_desktoplook.moc"
