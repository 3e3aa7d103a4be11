/*
 * Builds two top-level windows from twip measures: rich-text instructions with a button, and a
 * single label. Each constructor applies the shared look first, then places its children and
 * overrides that look where one differs. Neither window has a parent and both delete themselves on
 * close, so a plain pointer kept by a caller dangles afterwards.
 */
#include "helpwindow.h"

#include "look.h"
#include "screenplace.h"
#include "twips.h"

#include <QLabel>
#include <QPushButton>

namespace {

constexpr Qt::WindowFlags titleAndCloseBox = Qt::Window | Qt::CustomizeWindowHint
        | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

} // namespace

HelpWindow::HelpWindow(const HelpLayout &layout)
    : QWidget(nullptr, titleAndCloseBox), fixedPlace(layout.clientOrigin.has_value()),
      instructions(new QLabel(this)), closeButton(new QPushButton(this))
{
    setObjectName(QStringLiteral("help1"));
    look::giveOwnLook(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Справка по работе"));
    const QSize client = twSize(layout.client.width(), layout.client.height());
    if (layout.clientOrigin)
        setGeometry(QRect(twPoint(layout.clientOrigin->x(), layout.clientOrigin->y()), client));
    else
        resize(client);

    // The instructions as text, black on white in a sans-serif face.
    instructions->setObjectName(QStringLiteral("Image1"));
    instructions->setGeometry(twRect(layout.instructionsArea.x(), layout.instructionsArea.y(), layout.instructionsArea.width(),
                               layout.instructionsArea.height()));
    instructions->setAutoFillBackground(true);
    // Has to follow giveOwnLook, which writes the window's palette and font into children that
    // already exist, this label among them, and would overwrite the white ground and the larger
    // face.
    QPalette paper = instructions->palette();
    paper.setColor(QPalette::Window, Qt::white);
    paper.setColor(QPalette::WindowText, Qt::black);
    instructions->setPalette(paper);
    instructions->setFont(look::sans(12));
    instructions->setTextFormat(Qt::RichText);
    instructions->setWordWrap(true);
    instructions->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    instructions->setMargin(12);
    instructions->setText(layout.instructions);

    closeButton->setObjectName(QString::fromLatin1(layout.closeName));
    closeButton->setText(QStringLiteral("Закрыть"));
    closeButton->setGeometry(twRect(layout.closeButton.x(), layout.closeButton.y(),
                                    layout.closeButton.width(), layout.closeButton.height()));
    closeButton->setAutoDefault(false);

    // hide() sends no close event, so WA_DeleteOnClose does not act and the same object can be
    // shown again.
    connect(closeButton, &QPushButton::clicked, this, &QWidget::hide);
}

// The check waits until now because it measures the frame, not just the client area. A frame 500
// wide at x = 900 on an area from 0 to 1280 sticks out by 120 and moves to 780.
void HelpWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (fixedPlace)
        keepOnScreen(this);
}

AboutWindow::AboutWindow()
    : QWidget(nullptr, titleAndCloseBox), text(new QLabel(QStringLiteral("Label1"), this))
{
    setObjectName(QStringLiteral("help4"));
    look::giveOwnLook(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("О программе"));
    resize(twSize(6210, 1230));
    text->setObjectName(QStringLiteral("Label1"));
    text->setGeometry(twRect(480, 360, 5295, 495));
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}
