#pragma once

#include "flexgrid.h"
#include "helpwindow.h"
#include "resultsfile.h"

#include <QMainWindow>
#include <QMenu>
#include <QPointer>

#include <vector>

class BenchTimer;
class Dialogs;
class ImageControl;
class PlotSurface;
class PushCheck;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableWidget;
class ShapeControl;
struct RunState;

// A control of the shell placed otherwise than the shell lays it out; twips of its container.
// A width and height of 0 keep a label sized to its text.
struct Place
{
    const char *name;
    int left, top, width, height;
};

struct LinePlace
{
    const char *name;
    int x1, y1, x2, y2;
};

// What a program sets of the shell's bench window. Geometry left out keeps the shell's.
struct BenchLayout
{
    QString caption;
    QString instrumentName;       // Label8
    QString temperatureCaption;   // Frame1
    QString saveCaption;          // Command1
    int timerInterval = 0;        // ms
    qreal readingPoints = 0;      // Label2
    qreal unitPoints = 0;         // Label3
    qreal temperaturePoints = 0;  // Text2
    qreal degreePoints = 0;       // Label6, the raised "o"
    qreal celsiusPoints = 0;      // Label1, the "C"
    // The widest texts each display can ever show; its font shrinks until they fit.
    QStringList readingTexts;     // Label2
    QStringList unitTexts;        // Label3
    QStringList temperatureTexts; // Text2
    bool materialVisible = false; // Text1
    QString temperatureHeader;    // the grid's header, columns 1 and 2
    QString resistanceHeader;
    QString aboutText;
    HelpLayout help;
    std::vector<Place> places;
    std::vector<LinePlace> lines;
};

// The bench window both programs are built on: an instrument wired to a furnace, the
// temperature display, the furnace switch and lamp, the results grid, the plot and the three
// action buttons. Controls carry their documented names as objectName. A program derives from
// it, adds its own controls and menus, and supplies the handlers that differ: the instrument's
// switch, the heating tick and the reading it records. What both programs do the same way
// (the furnace switch, the plot, the save button, the instruments guard, help and about)
// lives here.
class BenchWindow : public QMainWindow
{
    Q_OBJECT
public:
    BenchWindow(const BenchLayout &layout, RunState &run, Dialogs &dialogs);
    ~BenchWindow() override;

    // The bench state as the controls carry it.
    bool instrumentOn() const;
    bool furnaceOn() const;

    // Handlers both programs share.
    void check1Click();
    void command2Click(); // record a row
    void command3Click(); // plot
    void command1Click(); // save and end
    void showHelp();
    void showAbout();

    // Redraws the plot of the whole table; a is the first recorded temperature. b, the last
    // one, is taken from the table itself.
    void gr(qint16 a, double b);

    // Handlers each program supplies.
    virtual void image2Click() = 0;
    virtual void image3Click() = 0;
    virtual void timer1Tick() = 0;

protected:
    // The row that a record click appends while the instrument is on.
    struct Row
    {
        qint16 temperature; // degrees Celsius, as Text2 shows it
        double resistance;  // ohms, as stored
        QString cell;       // the grid's text for it
    };
    virtual Row recordedRow() = 0;

    // Whether an action that needs both switches off may go on; if not, the student is told.
    bool instrumentsGuard();
    // The save button's steps: the guard, "nothing to save" and the question (both of which
    // end the program), then writeResults with the given resistance item.
    void saveAsking(const ResistanceItem &item);
    // Asks for a file and writes the table into it, then ends the program. Back to the bench,
    // with nothing lost, when the dialog is cancelled or the file cannot be written.
    void writeResults(const ResistanceItem &item);

    void closeEvent(QCloseEvent *event) override;
    // What closing the window by the window system does; by default the end action.
    virtual void formClose();

    QWidget *client() const { return clientArea; }
    // Places a control of the program's own, in twips of its container.
    static void place(QWidget *control, int left, int top, int width, int height);
    QLabel *addLabel(QWidget *container, const char *name, const QString &text, int left, int top);
    QGroupBox *addFrame(const char *name, const QString &caption, int left, int top, int width,
                        int height);
    QMenu *addMenu(const char *name, const QString &title);
    template<typename Handler>
    void addItem(QMenu *menu, const char *name, const QString &text, Handler handler);

    // Called last by the program's window, once all controls and menus exist: the stacking
    // (windowed controls first, then the drawn ones, each kind from top to bottom), the Tab
    // order (its first control takes the focus) and the window's size.
    void finishLayout(const std::vector<const char *> &topToBottom, const std::vector<QWidget *> &tabChain);

    RunState &run;
    Dialogs &dialogs;

    QWidget *const clientArea;
    ImageControl *Image1;
    QLabel *Label2;
    QLabel *Label3;
    QLabel *Label8;
    ShapeControl *Shape1;
    ShapeControl *Shape2;
    ShapeControl *Shape4;
    ImageControl *Image2;
    ImageControl *Image3;
    ImageControl *Image6;
    ImageControl *Image4;
    ImageControl *Image5;
    ImageControl *Image7;
    ImageControl *Image9;
    ImageControl *Image8;
    PushCheck *Check1;
    QGroupBox *Frame1;
    QLineEdit *Text2;
    QLabel *Label6;
    QLabel *Label1;
    QLabel *Label7;
    QTableWidget *const MSFlexGrid1;
    FlexGrid grid;
    QPushButton *Command2;
    QPushButton *Command3;
    QPushButton *Command1;
    PlotSurface *Picture1;
    QLineEdit *Text1;
    BenchTimer *const Timer1;

    qint16 a = 0;  // the plot range: first and last recorded temperature
    double b = 0;

private:
    void applyPlaces(const BenchLayout &layout);
    void sizeGridRows();

    QString temperatureHeader;
    QString resistanceHeader;
    QString aboutText;
    HelpLayout helpLayout;
    QPointer<HelpWindow> help1;
    QPointer<AboutWindow> help4;
    void stack(const std::vector<const char *> &topToBottom);
    void setTabChain(const std::vector<QWidget *> &chain);
};

template<typename Handler>
void BenchWindow::addItem(QMenu *menu, const char *name, const QString &text, Handler handler)
{
    QAction *action = menu->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    connect(action, &QAction::triggered, this, handler);
}
