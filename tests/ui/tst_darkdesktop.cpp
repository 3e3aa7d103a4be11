#include "benchdriver.h"
#include "bothbenches.h"
#include "passwordwindow.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTableWidget>
#include <QTest>
#include <QToolTip>

#include <algorithm>
#include <cmath>

// The benches stay readable on a dark desktop: every text of their own windows keeps its
// contrast against the background it is drawn on, measured on the drawn pixels, whatever the
// desktop's colours are; the windows of their own that the benches open (the pop-up menus, the
// tooltips, the message boxes) may take the desktop's colours, but then all of them.
class tst_DarkDesktop : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void ownWindowsReadable_data();
    void ownWindowsReadable();
    void popupsReadable_data();
    void popupsReadable();
};

namespace {

// The windows of a bench that the benches draw themselves.
enum class Window { WireBench, DielBench, WireStart, DielStart, WireHelp, DielHelp, WireAbout, DielAbout };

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

// Inside the box's frame, where its text and its ground are.
QRect editArea(const QLineEdit *edit)
{
    QStyleOptionFrame panel;
    panel.initFrom(edit);
    panel.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, edit) : 0;
    return edit->style()->subElementRect(QStyle::SE_LineEditContents, &panel, edit).adjusted(1, 1, -1, -1);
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

QRect captionArea(const QGroupBox *frame)
{
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = frame->title();
    option.textAlignment = frame->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    option.lineWidth = 1;
    return frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
}

// The contrast of each text that a window shows, by the name of its control; suffix tells the
// state the window is in.
class Measure
{
public:
    Measure(QWidget *w, const QString &state, QMap<QString, double> &into)
        : window(w), suffix(state.isEmpty() ? QString() : QStringLiteral(" (") + state + u')'), found(into)
    {
        shot = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    void all()
    {
        for (QLabel *label : window->findChildren<QLabel *>()) {
            if (shown(label) && !label->text().isEmpty())
                add(label->objectName(), label, labelArea(label));
        }
        for (QPushButton *button : window->findChildren<QPushButton *>()) {
            if (shown(button) && !button->text().isEmpty())
                add(button->objectName(), button, buttonArea(button));
        }
        for (QGroupBox *frame : window->findChildren<QGroupBox *>()) {
            if (shown(frame))
                add(frame->objectName(), frame, captionArea(frame));
        }
        for (QLineEdit *edit : window->findChildren<QLineEdit *>()) {
            // A combo box's text is its line edit's, named by the box.
            auto *combo = qobject_cast<QComboBox *>(edit->parentWidget());
            if (shown(edit) && !edit->text().isEmpty())
                add(combo ? combo->objectName() : edit->objectName(), edit, editArea(edit));
        }
        if (auto *main = qobject_cast<QMainWindow *>(window))
            menuTitles(main->menuBar());
        for (QTableWidget *grid : window->findChildren<QTableWidget *>())
            gridTexts(grid);
    }

    void menuTitles(QMenuBar *bar)
    {
        for (QAction *title : bar->actions()) {
            const QRect item = bar->actionGeometry(title);
            const QRect area = lineInk(bar->font(), item, Qt::AlignCenter, title->text()).adjusted(-1, 0, 1, 0)
                    & item.adjusted(1, 1, -1, -1);
            add(QStringLiteral("menu ") + title->text(), bar, area);
        }
    }

    void menuItems(QMenu *menu)
    {
        for (QAction *item : menu->actions())
            add(QStringLiteral("item ") + item->text(), menu, menu->actionGeometry(item).adjusted(3, 3, -3, -3));
    }

    void gridTexts(QTableWidget *grid)
    {
        // Inside each section and cell, clear of the lines between them.
        QHeaderView *top = grid->horizontalHeader();
        for (int c = 0; c < grid->columnCount(); ++c) {
            const QString text = grid->horizontalHeaderItem(c)->text();
            if (!text.isEmpty())
                add(QStringLiteral("header ") + text, top->viewport(),
                    QRect(top->sectionViewportPosition(c), 0, top->sectionSize(c), top->height()).adjusted(2, 2, -2, -2));
        }
        QHeaderView *side = grid->verticalHeader();
        for (int r = 0; r < grid->rowCount(); ++r) {
            const QString text = grid->verticalHeaderItem(r)->text();
            if (!text.isEmpty())
                add(QStringLiteral("row header") + text, side->viewport(),
                    QRect(0, side->sectionViewportPosition(r), side->width(), side->sectionSize(r)).adjusted(2, 2, -2, -2));
            for (int c = 0; c < grid->columnCount(); ++c) {
                QTableWidgetItem *item = grid->item(r, c);
                if (item && !item->text().isEmpty())
                    add(QStringLiteral("cell %1,%2").arg(r + 1).arg(c + 1), grid->viewport(),
                        grid->visualItemRect(item).adjusted(2, 2, -2, -2));
            }
        }
    }

    void add(QString name, QWidget *control, const QRect &area)
    {
        if (name.isEmpty()) // Qt's own controls of a message box
            name = QString::fromLatin1(control->metaObject()->className());
        const QRect onShot(control->mapTo(window, area.topLeft()), area.size());
        found.insert(name + suffix, textContrast(shot, onShot));
    }

private:
    bool shown(const QWidget *w) const { return w->isVisibleTo(window); }

    QWidget *window;
    QString suffix;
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

QPalette fromRoles(const QStringList &active, const QStringList &disabled)
{
    // The roles in QPalette's order, as a desktop's colour-scheme file lists them.
    QPalette p;
    for (int role = 0; role < active.size(); ++role) {
        if (role == QPalette::NoRole)
            continue;
        const auto r = QPalette::ColorRole(role);
        p.setColor(QPalette::Active, r, QColor(active.at(role)));
        p.setColor(QPalette::Inactive, r, QColor(active.at(role)));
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
    return fromRoles(active, disabled);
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
    return fromRoles(active, disabled);
}

QPalette lightDesktop; // the application's palette as the test starts

// Every text of one window, built under the desktop's palette, or with the palette changed while
// the window is open. A bench is measured as it opens, and again with its instrument switched on
// and two rows recorded, so that its display and grid show texts.
QMap<QString, double> measure(Window which, const QPalette &desktop, bool changedWhileOpen)
{
    if (!changedWhileOpen)
        QApplication::setPalette(desktop);
    QMap<QString, double> found;
    {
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
            qFatal("no window to measure");
        window->show();
        if (!QTest::qWaitForWindowExposed(window))
            qFatal("the window is not shown");
        if (changedWhileOpen) {
            QApplication::setPalette(desktop);
            QCoreApplication::processEvents(); // the change reaches the widgets as posted events
        }
        if (auto *start = qobject_cast<PasswordWindow *>(window)) // a code typed, not yet sent
            QTest::keyClicks(start->findChild<QLineEdit *>(QStringLiteral("Text1")), QStringLiteral("42"));
        Measure(window, QString(), found).all();
        if (window == bench.window) {
            bench.click("Image2");
            bench.click("Command2");
            bench.click("Command2");
            Measure(window, QStringLiteral("switched on"), found).all();
        }
        // The help and about windows have no owner; the benches delete them.
    }
    QApplication::setPalette(lightDesktop);
    return found;
}

// The names, each also as measured in the state.
QStringList withState(const QStringList &names, const QString &state)
{
    QStringList all = names;
    for (const QString &n : names)
        all.append(n + QStringLiteral(" (") + state + u')');
    return all;
}

} // namespace

void tst_DarkDesktop::initTestCase()
{
    lightDesktop = QApplication::palette();
    // The light palette the comparison starts from is a light one indeed.
    QVERIFY(luminance(lightDesktop.color(QPalette::Window).rgb()) > 0.5);
    QVERIFY(luminance(darkDesktop().color(QPalette::Window).rgb()) < 0.1);
    QVERIFY(luminance(darkerScheme().color(QPalette::Window).rgb()) < 0.1);
}

void tst_DarkDesktop::ownWindowsReadable_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<QPalette>("desktop");
    QTest::addColumn<bool>("changedWhileOpen");
    QTest::addColumn<QStringList>("texts");     // measured at least: what a student reads
    QTest::addColumn<QStringList>("greyTexts"); // in the grey of disabled text
    // In the grey of disabled text, on a light desktop as on a dark one: the temperature's digits
    // and degree signs, and the boxes the instrument locks.
    const QStringList temperature{QStringLiteral("Text2"), QStringLiteral("Label6"), QStringLiteral("Label1")};
    const QStringList wireGrey = withState(temperature, QStringLiteral("switched on"))
            + QStringList{QStringLiteral("Tx1 (switched on)"), QStringLiteral("Tx2 (switched on)")};
    const QStringList dielGrey = withState(temperature + QStringList{QStringLiteral("Combo1"), QStringLiteral("Combo2"),
                                                                     QStringLiteral("Text1")},
                                           QStringLiteral("switched on"));
    // The shell's texts, and the display and the grid once two rows are recorded.
    const QStringList shell{QStringLiteral("Label7"), QStringLiteral("Label8"), QStringLiteral("Frame1"),
                            QStringLiteral("Frame2"), QStringLiteral("Command1"), QStringLiteral("Command2"),
                            QStringLiteral("Command3"), QStringLiteral("Label4"), QStringLiteral("Label5"),
                            QStringLiteral("Label2 (switched on)"), QStringLiteral("Label3 (switched on)"),
                            QStringLiteral("cell 1,1 (switched on)"), QStringLiteral("cell 2,2 (switched on)"),
                            QStringLiteral("row header № 2 (switched on)")};
    const QStringList wireTexts = shell + QStringList{
            QStringLiteral("Tx1"), QStringLiteral("Tx2"), QStringLiteral("menu Файл"), QStringLiteral("menu Помощь"),
            QStringLiteral("header T, oC (switched on)"), QStringLiteral("header R, Ом (switched on)")};
    const QStringList dielTexts = shell + QStringList{
            QStringLiteral("Frame3"), QStringLiteral("menu File"), QStringLiteral("menu Help"),
            QStringLiteral("Label9 (switched on)"), QStringLiteral("header T,oC (switched on)"),
            QStringLiteral("header R,Ом (switched on)")};
    const QStringList start{QStringLiteral("Label1"), QStringLiteral("Text1"), QStringLiteral("Command1")};
    const struct
    {
        const char *name;
        Window window;
        QStringList texts;
        QStringList grey;
    } windows[] = {
        {"wire bench", Window::WireBench, wireTexts, wireGrey},
        {"dielectric bench", Window::DielBench, dielTexts, dielGrey},
        {"wire start-up", Window::WireStart, start, {}},
        {"dielectric start-up", Window::DielStart, start, {}},
        {"wire help", Window::WireHelp, {QStringLiteral("Image1"), QStringLiteral("Command2")}, {}},
        {"dielectric help", Window::DielHelp, {QStringLiteral("Image1"), QStringLiteral("Command1")}, {}},
        {"wire about", Window::WireAbout, {QStringLiteral("Label1")}, {}},
        {"dielectric about", Window::DielAbout, {QStringLiteral("Label1")}, {}},
    };
    for (const auto &w : windows) {
        QTest::addRow("%s, dark desktop", w.name) << int(w.window) << darkDesktop() << false << w.texts << w.grey;
        QTest::addRow("%s, darker scheme", w.name) << int(w.window) << darkerScheme() << false << w.texts << w.grey;
        QTest::addRow("%s, dark scheme chosen while open", w.name)
                << int(w.window) << darkDesktop() << true << w.texts << w.grey;
    }
}

void tst_DarkDesktop::ownWindowsReadable()
{
    QFETCH(int, window);
    QFETCH(QPalette, desktop);
    QFETCH(bool, changedWhileOpen);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, greyTexts);
    const auto which = Window(window);
    const QMap<QString, double> light = measure(which, lightDesktop, false);
    const QMap<QString, double> dark = measure(which, desktop, changedWhileOpen);
    QCOMPARE(dark.keys(), light.keys());
    for (const QString &text : texts + greyTexts)
        QVERIFY2(dark.contains(text), qPrintable(text + QStringLiteral(" not measured")));

    int faint = 0;
    for (auto it = dark.cbegin(); it != dark.cend(); ++it) {
        // Grey text keeps at least the contrast it has on a light desktop; all else is readable.
        const double least = greyTexts.contains(it.key()) ? light.value(it.key()) - 0.01 : readable;
        if (it.value() < least) {
            qWarning("%s: %.2f:1, on a light desktop %.2f:1", qPrintable(it.key()), it.value(), light.value(it.key()));
            ++faint;
        }
    }
    QVERIFY2(faint == 0, "texts too faint, listed above");
}

void tst_DarkDesktop::popupsReadable_data()
{
    QTest::addColumn<bool>("dielectric");
    QTest::addColumn<QPalette>("desktop");
    QTest::newRow("wire bench, light desktop") << false << lightDesktop;
    QTest::newRow("wire bench, dark desktop") << false << darkDesktop();
    QTest::newRow("wire bench, darker scheme") << false << darkerScheme();
    QTest::newRow("dielectric bench, light desktop") << true << lightDesktop;
    QTest::newRow("dielectric bench, dark desktop") << true << darkDesktop();
    QTest::newRow("dielectric bench, darker scheme") << true << darkerScheme();
}

// The pop-up menus of the menu bar, a tooltip and a message box of a bench: windows of their
// own, each readable in whatever colours it takes.
void tst_DarkDesktop::popupsReadable()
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
            Measure(menu, QString(), found).menuItems(menu);
            menu->hide();
        }

        QWidget *instrument = form->findChild<QWidget *>(QStringLiteral("Image6"));
        QToolTip::showText(instrument->mapToGlobal(QPoint(30, 30)), instrument->toolTip(), instrument);
        QWidget *tip = topLevel("qtooltip_label");
        QVERIFY(tip);
        QVERIFY(QTest::qWaitForWindowExposed(tip));
        Measure(tip, QString(), found).add(QStringLiteral("tooltip"), tip, qobject_cast<QLabel *>(tip)->contentsRect());
        QToolTip::hideText();

        QMessageBox box(QMessageBox::Warning, QStringLiteral("Внимание!"), QStringLiteral("Выключите приборы!"),
                        QMessageBox::Ok, form);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        Measure(&box, QString(), found).all();
    }
    QApplication::setPalette(lightDesktop);

    QVERIFY(found.contains(QStringLiteral("tooltip")));
    QVERIFY(found.size() >= 7); // four menu items, the tooltip, the message and its button
    int faint = 0;
    for (auto it = found.cbegin(); it != found.cend(); ++it) {
        if (it.value() < readable) {
            qWarning("%s: %.2f:1", qPrintable(it.key()), it.value());
            ++faint;
        }
    }
    QVERIFY2(faint == 0, "texts too faint, listed above");
}

QTEST_MAIN(tst_DarkDesktop)
#include "tst_darkdesktop.moc"
