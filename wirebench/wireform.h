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

    void image2Click() override;
    void image3Click() override;
    void timer1Tick() override;

private:
    QGroupBox *Frame2;
    QLabel *Label4;
    QLineEdit *Tx1;
    QLabel *Label5;
    QLineEdit *Tx2;
};
