// The floor the benches' start-up is measured against: a bare widgets program with one plain
// window of the start-up window's size, and nothing else.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The start-up window's client area, 4755 x 1260 twips at 15 twips a pixel.
    constexpr int twipsPerPixel = 15;
    QWidget window;
    window.resize(4755 / twipsPerPixel, 1260 / twipsPerPixel);
    window.show();
    return app.exec();
}
