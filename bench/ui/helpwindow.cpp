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
      Image1(new QLabel(this)), closeButton(new QPushButton(this))
{
    setObjectName(QStringLiteral("help1"));
    setFont(look::windowText());
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Справка по работе"));
    const QSize client = twSize(layout.client.width(), layout.client.height());
    if (layout.clientOrigin)
        setGeometry(QRect(twPoint(layout.clientOrigin->x(), layout.clientOrigin->y()), client));
    else
        resize(client);

    // The instructions as text, black on white in a sans-serif face, in the picture's place.
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(twRect(layout.picture.x(), layout.picture.y(), layout.picture.width(),
                               layout.picture.height()));
    Image1->setAutoFillBackground(true);
    QPalette paper = Image1->palette();
    paper.setColor(QPalette::Window, Qt::white);
    paper.setColor(QPalette::WindowText, Qt::black);
    Image1->setPalette(paper);
    Image1->setFont(look::sans(12));
    Image1->setTextFormat(Qt::RichText);
    Image1->setWordWrap(true);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setMargin(12);
    Image1->setText(layout.instructions);

    closeButton->setObjectName(QString::fromLatin1(layout.closeName));
    closeButton->setText(QStringLiteral("Закрыть"));
    closeButton->setGeometry(twRect(layout.closeButton.x(), layout.closeButton.y(),
                                    layout.closeButton.width(), layout.closeButton.height()));
    closeButton->setAutoDefault(false);

    connect(closeButton, &QPushButton::clicked, this, &QWidget::hide);
}

void HelpWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (fixedPlace)
        keepOnScreen(this);
}

AboutWindow::AboutWindow()
    : QWidget(nullptr, titleAndCloseBox), Label1(new QLabel(QStringLiteral("Label1"), this))
{
    setObjectName(QStringLiteral("help4"));
    setFont(look::windowText());
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("О программе"));
    resize(twSize(6210, 1230));
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(twRect(480, 360, 5295, 495));
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}
