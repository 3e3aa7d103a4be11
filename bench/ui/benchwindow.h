#pragma once

#include "flexgrid.h"
#include "helpwindow.h"
#include "resultsfile.h"

#include <QList>
#include <QMainWindow>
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
class QPushButton;
class QTableWidget;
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

// Where a program's own controls go in the shell's stacking, by objectName, each list from top
// to bottom. Windowed controls lie above all drawn ones; a frame's own controls follow it.
struct OwnStacking
{
    std::vector<const char *> aboveFurnaceSwitch;
    std::vector<const char *> belowFurnaceSwitch; // and above the shell's other windowed controls
    std::vector<const char *> belowButtons;       // and above the shell's drawn controls
};

enum class SaveStyle {
    AskFirst, // nothing to save, or a "no" to the question, ends the program
    AtOnce,   // no question; with nothing to save the bench goes on
};

// The menu bar: a file menu with the save and exit items, a help menu with the instructions and
// the about box. The names are objectNames.
struct MenuLayout
{
    const char *fileMenu = nullptr;
    QString fileTitle;
    const char *saveItem = nullptr;
    const char *exitItem = nullptr;
    const char *helpMenu = nullptr;
    QString helpTitle;
    const char *helpItem = nullptr;
    QString helpText;
    const char *aboutItem = nullptr;
    ResistanceItem saveFormat; // how the menu's save writes each resistance
    SaveStyle saveStyle = SaveStyle::AskFirst;
};

// What a program sets of the shell's bench window. Geometry left out keeps the shell's.
struct BenchLayout
{
    QString caption;
    QString instrumentName;       // under the instrument's panel
    QString temperatureCaption;   // the temperature frame's
    QString saveCaption;          // the save button's
    QString unitText;             // shown beside the reading while the instrument is on
    int timerInterval = 0;        // ms
    qreal readingPoints = 0;      // the designed sizes of the display faces
    qreal unitPoints = 0;
    qreal temperaturePoints = 0;
    qreal degreePoints = 0;       // the raised "o"
    qreal celsiusPoints = 0;      // the "C"
    // The widest texts each display can ever show; its font shrinks until they fit.
    QStringList readingTexts;
    QStringList temperatureTexts;
    bool materialVisible = false; // the material's box
    QString temperatureHeader;    // the grid's header, columns 1 and 2
    QString resistanceHeader;
    QString aboutText;
    HelpLayout help;
    MenuLayout menus;
    std::vector<Place> places;
    std::vector<LinePlace> lines;
};

// The bench window both programs are built on: an instrument wired to a furnace, the
// temperature display, the furnace switch and lamp, the results grid, the plot and the three
// action buttons. A program derives from it, adds its own controls and menus, and supplies what
// differs through a few virtual functions: the sample the instrument takes at switch-on, a new
// reading, the furnace's step and the row a record click appends. Everything else (the
// instrument's and the furnace's switches, the heating tick, the record, the plot, the saves,
// the guard that wants both switched off, help and about) lives here.
class BenchWindow : public QMainWindow
{
    Q_OBJECT
public:
    BenchWindow(const BenchLayout &layout, RunState &run, Dialogs &dialogs);
    ~BenchWindow() override;

    // The bench state as the controls carry it.
    bool instrumentOn() const;
    bool furnaceOn() const;

    // One tick of the heating timer: a fresh seed, the furnace's step, and a reading while the
    // instrument is on. Public so that tests can drive the heating without waiting for it.
    void heatingTick();

protected:
    // The row that a record click appends while the instrument is on.
    struct Row
    {
        qint16 temperature; // degrees Celsius, as the temperature box shows it
        double resistance;  // ohms, as stored
        QString cell;       // the grid's text for it
    };

    // What each program supplies.
    // At switch-on: the sample's dimensions, locked from then on, and the temperature shown.
    virtual void takeSample() = 0;
    // A reading at the model's temperature, into the run's state and onto the display.
    virtual void showNewReading() = 0;
    // The furnace's step on a tick: the new temperature shown, and the timer's next interval.
    virtual void stepFurnace() = 0;
    virtual Row recordedRow() = 0;

    // What ends the program when its exit item is chosen, or the window closed with fewer rows
    // than a save takes; by default the end action itself.
    virtual void exitProgram();

    // Whether an action that needs both switches off may go on; if not, the student is told.
    bool instrumentsOff();

    QWidget *client() const { return clientArea; }
    // Places a control of the program's own, in twips of its container.
    static void place(QWidget *control, int left, int top, int width, int height);
    QLabel *addLabel(QWidget *container, const char *name, const QString &text, int left, int top);
    QGroupBox *addFrame(const char *name, const QString &caption, int left, int top, int width,
                        int height);

    // Called last by the program's window, once all its controls exist: the stacking, the
    // Tab order (its first control takes the focus) and the window's size.
    void finishLayout(const OwnStacking &own, const std::vector<QWidget *> &tabChain);

    void closeEvent(QCloseEvent *event) override;

    RunState &run;
    Dialogs &dialogs;

    QWidget *const clientArea;
    QLabel *readingLabel;       // the instrument's digits
    QLabel *unitLabel;          // beside them: the unit, or the exponent's mark
    QList<QLabel *> displayLabels; // what goes blank when the instrument is switched off
    QLineEdit *temperatureBox;  // the furnace's temperature, disabled: only the heating writes it
    QTableWidget *const resultsView;
    QPushButton *recordButton;
    QPushButton *plotButton;
    QPushButton *saveButton;
    PlotSurface *plotBox;
    PushCheck *furnaceSwitch;
    QLineEdit *materialBox;     // the sample's material; shown by one program only
    BenchTimer *const heatingTimer;

private:
    void switchInstrumentOn();
    void switchInstrumentOff();
    void switchFurnace();
    void recordRow();
    void drawPlot();
    // The save button's way, which a close with rows enough to save goes too: the instruments
    // guard, then "Сохранить результаты?"; yes saves each resistance with two decimals, no ends
    // the program. Where the question is dismissable, Esc or its close box leave the bench as it
    // was.
    void saveAsButton(bool dismissable);
    // Saves the table, each resistance written by item: asks for a file and ends the program
    // once it is written. Back to the bench, with nothing lost, when the dialog is cancelled or
    // the file cannot be written.
    void saveResults(const ResistanceItem &item, SaveStyle style, bool dismissable);
    void writeResults(const ResistanceItem &item);
    void showHelp();
    void showAbout();
    void addMenus(const MenuLayout &menus);

    void applyPlaces(const BenchLayout &layout);
    void sizeGridRows();
    void stack(const OwnStacking &own);
    void setTabChain(const std::vector<QWidget *> &chain);

    FlexGrid resultsGrid;
    // The instrument's switch is two pictures, one shown at a time: off (a click switches on)
    // and on.
    ImageControl *switchOffPicture;
    ImageControl *switchOnPicture;
    ImageControl *lampDark;
    ImageControl *lampLit;
    QString unitText;
    QString temperatureHeader;
    QString resistanceHeader;
    QString aboutText;
    HelpLayout helpLayout;
    QPointer<HelpWindow> helpWindow;
    QPointer<AboutWindow> aboutWindow;
};
