#pragma once

#include "benchwindow.h"
#include "passwordwindow.h"

// The metal-wire bench's start-up window.
PasswordLayout wirePasswordLayout();

// The bench window of the metal-wire bench: the shell's window with the wire's dimensions
// frame and its own menus.
class WireForm : public BenchWindow
{
    Q_OBJECT
public:
    static constexpr int tableCapacity = 101;

    WireForm(RunState &run, Dialogs &dialogs);

protected:
    void takeSample() override;
    void showNewReading() override;
    void stepFurnace() override;
    Row recordedRow() override;
    void exitProgram() override;

private:
    void loadVariant();
    // The wire's resistance at the furnace temperature, with the run's next draw as its
    // scatter. Only once the ohmmeter has taken the dimensions.
    double measuredResistance();

    double resistivity = 0;            // ohm*m
    double temperatureCoefficient = 0; // 1/degree Celsius
    double length = 0;                 // cm, as the ohmmeter took it at switch-on
    double diameter = 0;               // mm, likewise
    qint16 temperature = 0;            // degrees Celsius, as last read from the temperature box

    QLineEdit *diameterBox;
    QLineEdit *lengthBox;
};
