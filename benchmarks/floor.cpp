// The floor the benches' start-up is measured against: a bare widgets program with one plain
// window of the start-up window's size, and nothing else.
//   floor          the window alone
//   floor --text   the window with one line of text in the default font, so that the cost of
//                  the toolkit's first text (font configuration, matching, glyphs) can be told
//                  apart from the benches' own
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The start-up window's client area, 4755 x 1260 twips at 15 twips a pixel.
    constexpr int twipsPerPixel = 15;
    QWidget window;
    window.resize(4755 / twipsPerPixel, 1260 / twipsPerPixel);
    if (argc > 1 && QString::fromLocal8Bit(argv[1]) == QLatin1String("--text"))
        new QLabel(QStringLiteral("Введите Ваш код варианта"), &window);
    window.show();
    return app.exec();
}
