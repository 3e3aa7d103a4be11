#pragma once

#include "benchwindow.h"
#include "passwordwindow.h"

class QLineEdit;

// The metal-wire bench's start-up window.
StartupLayout wireStartup();

// The bench window of the metal-wire bench: the shell's window with the wire's dimensions
// frame and its own menus.
class WireForm : public BenchWindow
{
    Q_OBJECT
public:
    static constexpr int tableCapacity = 101;

    WireForm(RunState &run, Dialogs &dialogs);

    // The wire's resistance at the furnace temperature tem, with the run's next draw as its
    // scatter. Called only once the ohmmeter has taken the dimensions.
    double func();

    void image2Click() override;
    void image3Click() override;
    void timer1Tick() override;
    void mnusaveClick();
    void mnuendClick();

protected:
    Row recordedRow() override;
    void formClose() override;

private:
    void load();
    void showReading();

    double r0 = 0;   // ohm*m
    double a0 = 0;   // 1/degree Celsius
    QString t0;      // the metal
    double dlina = 0; // wire length, cm
    double diam = 0;  // wire diameter, mm
    qint16 tem = 0;   // furnace temperature as last read from Text2, degrees Celsius

    QGroupBox *Frame2;
    QLabel *Label4;
    QLineEdit *Tx1;
    QLabel *Label5;
    QLineEdit *Tx2;
};
