#pragma once

#include "benchwindow.h"
#include "dielstate.h"
#include "passwordwindow.h"

class QComboBox;

// The dielectric bench's start-up window.
PasswordLayout dielPasswordLayout();

// The bench window of the dielectric bench: the shell's window without a border, with the
// teraohmmeter's three-part display, the plate's dimensions in disabled combo boxes, the sample
// frame and its own menus.
class DielForm : public BenchWindow
{
    Q_OBJECT
public:
    DielForm(DielRunState &run, Dialogs &dialogs);

protected:
    void takeSample() override;
    void showNewReading() override;
    void stepFurnace() override;
    Row recordedRow() override;
    void showEvent(QShowEvent *event) override;

private:
    void loadVariant();

    DielRunState &diel;

    double electrodeArea = 0; // mm^2, as the teraohmmeter took it at switch-on
    double thickness = 0;     // mm, likewise
    qint16 endTemperature = 0; // degrees Celsius, where the furnace stops for good

    QComboBox *areaBox;
    QComboBox *thicknessBox;
    QLabel *exponentLabel; // the reading's power of ten, beside the mark the unit label shows
};
