#pragma once

#include <QRect>
#include <QWidget>

#include <optional>

class QLabel;
class QPushButton;

// What differs between the programs' help windows; measures in twips.
struct HelpLayout
{
    std::optional<QPoint> clientOrigin; // on the screen; none: where new windows go
    QSize client;
    QRect instructionsArea;
    const char *closeName;    // the close button's objectName
    QRect closeButton;
    QString instructions;     // rich text: an introduction and five numbered steps
};

// The instructions for the student, modeless and not owned by the bench window. "Закрыть" only
// hides it; its close box destroys it.
class HelpWindow : public QWidget
{
    Q_OBJECT
public:
    explicit HelpWindow(const HelpLayout &layout);

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool fixedPlace;
    QLabel *const instructions;
    QPushButton *const closeButton;
};

// The about box: one line of text, set by whoever shows it.
class AboutWindow : public QWidget
{
    Q_OBJECT
public:
    AboutWindow();

    QLabel *const text;
};
