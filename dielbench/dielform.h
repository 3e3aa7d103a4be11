#pragma once

#include "benchwindow.h"
#include "dielstate.h"
#include "passwordwindow.h"

class ImageControl;
class QComboBox;

// The dielectric bench's start-up window.
StartupLayout dielStartup();

// The bench window of the dielectric bench: the shell's window without a border, with the
// teraohmmeter's three-part display, the plate's dimensions in disabled combo boxes, the sample
// frame and its own menus.
class DielForm : public BenchWindow
{
    Q_OBJECT
public:
    DielForm(DielRunState &run, Dialogs &dialogs);

    void image2Click() override;
    void image3Click() override;
    void timer1Tick() override;
    void nafi11Click();
    void nafiendClick();
    void image10Click();

protected:
    Row recordedRow() override;
    void formClose() override;
    void showEvent(QShowEvent *event) override;

private:
    void load();
    void readingUpdate();

    DielRunState &diel;

    double Se = 0;    // electrode area, mm^2
    double dlina = 0; // plate thickness, mm
    double kk = 0;    // the run's scale factor of the resistivities
    double tem = 0;   // furnace temperature, degrees Celsius, as last read from Text2
    qint16 tem0 = 0;  // start and end temperature of the heating
    qint16 temk = 0;
    int znak = 0;     // the reading's digits plus one
    QString z1;       // its first digit
    int z23 = 0;      // its second digit

    QGroupBox *Frame2;
    QLabel *Label4;
    QComboBox *Combo1;
    QLabel *Label5;
    QComboBox *Combo2;
    QGroupBox *Frame3;
    ImageControl *Image10;
    QLabel *Label9;
};
