#pragma once

#include <QDialog>
#include <QRect>

#include <functional>
#include <memory>
#include <optional>

class Dialogs;
class QLabel;
class QLineEdit;
class QPushButton;
struct RunState;

// What differs between the two programs' start-up windows; rectangles in twips.
struct PasswordLayout
{
    QString caption;
    std::optional<QPoint> clientOrigin; // on the screen, in twips; none: where new windows go
    QRect prompt;
    QRect codeBox;
};

// The start-up window: the student types the variant code. An accepted code (0 to 99) goes
// into the run's state, the bench window is made and shown, and this window hides for good.
class PasswordWindow : public QDialog
{
    Q_OBJECT
public:
    using BenchFactory = std::function<std::unique_ptr<QWidget>()>;

    PasswordWindow(const PasswordLayout &layout, RunState &run, Dialogs &dialogs,
                   BenchFactory makeBench);
    ~PasswordWindow() override;

    QWidget *bench() const { return benchWindow.get(); }

    // Esc does nothing: the window has no cancel button.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void acceptCode();

    RunState &run;
    Dialogs &dialogs;
    BenchFactory makeBench;
    bool fixedPlace;
    std::unique_ptr<QWidget> benchWindow;

    QLabel *const prompt;
    QLineEdit *const codeBox;
    QPushButton *const doneButton;
};
