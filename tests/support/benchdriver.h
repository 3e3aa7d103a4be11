#pragma once

#include "benchtimer.h"
#include "benchwindow.h"
#include "flexgrid.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMenuBar>
#include <QTableWidget>
#include <QTest>

// Works a bench window through its controls, found by their names, as a student's clicks do.
// A test's fixture derives from it and points it at the window it made.
class BenchDriver
{
public:
    BenchWindow *window = nullptr;

    template<typename T = QWidget>
    T *find(const char *name) const
    {
        T *w = window->findChild<T *>(QString::fromLatin1(name));
        if (!w)
            qFatal("no control %s", name);
        return w;
    }
    void click(const char *name) const { QTest::mouseClick(find(name), Qt::LeftButton); }
    void menu(const char *name) const
    {
        QAction *action = window->menuBar()->findChild<QAction *>(QString::fromLatin1(name));
        if (!action)
            qFatal("no menu item %s", name);
        action->trigger();
    }

    QAbstractButton *furnace() const { return find<QAbstractButton>("Check1"); }
    void switchFurnace() const { QTest::mouseClick(furnace(), Qt::LeftButton); }
    BenchTimer *timer() const { return find<BenchTimer>("Timer1"); }
    QString temperature() const { return find<QLineEdit>("Text2")->text(); }
    void tick() const { window->heatingTick(); }
    // Ticks the furnace for as long as its timer would; returns the ticks made.
    int heatUntilStopped() const
    {
        int ticks = 0;
        while (timer()->isActive() && ticks < 1000) {
            tick();
            ++ticks;
        }
        return ticks;
    }

    QTableWidget *grid() const { return find<QTableWidget>("MSFlexGrid1"); }
    QString cell(int row, int col) const { return FlexGrid::text(grid(), row, col); }
    int gridRows() const { return grid()->rowCount() + 1; }
};
