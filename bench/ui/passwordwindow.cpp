#include "passwordwindow.h"

#include "dialogs.h"
#include "look.h"
#include "numericprefix.h"
#include "rounding.h"
#include "runstate.h"
#include "screenplace.h"
#include "twips.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <limits>

PasswordWindow::PasswordWindow(const StartupLayout &layout, RunState &state, Dialogs &d,
                               BenchFactory factory)
    : QDialog(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                               | Qt::WindowCloseButtonHint),
      run(state), dialogs(d), makeBench(std::move(factory)), fixedPlace(layout.clientOrigin.has_value()),
      Label1(new QLabel(this)), Text1(new QLineEdit(this)), Command1(new QPushButton(this))
{
    setObjectName(QStringLiteral("password"));
    setWindowTitle(layout.caption);
    setSizeGripEnabled(false);
    setFont(look::windowText());
    const QSize client = twSize(4755, 1260);
    if (layout.clientOrigin)
        setGeometry(QRect(twPoint(layout.clientOrigin->x(), layout.clientOrigin->y()), client));
    else
        resize(client);

    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setText(QStringLiteral("Введите Ваш код варианта"));
    Label1->setGeometry(twRect(layout.label1.x(), layout.label1.y(), layout.label1.width(),
                               layout.label1.height()));
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(twRect(layout.text1.x(), layout.text1.y(), layout.text1.width(),
                              layout.text1.height()));
    Text1->setMaxLength(std::numeric_limits<int>::max());

    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setText(QStringLiteral("Готово"));
    Command1->setGeometry(twRect(2640, 600, 1815, 495));
    Command1->setDefault(true);

    setTabOrder(Text1, Command1);
    Text1->setFocus();

    connect(Command1, &QPushButton::clicked, this, &PasswordWindow::command1Click);
}

PasswordWindow::~PasswordWindow() = default;

void PasswordWindow::command1Click()
{
    const double x = readNumericPrefix(Text1->text());
    if (x >= 0 && x <= 99) {
        run.kodvar = toInt16(x);
        benchWindow = makeBench();
        benchWindow->show();
        hide();
    } else {
        dialogs.warn(this, QStringLiteral("Неправильный номер!"));
    }
    Text1->clear();
}

void PasswordWindow::reject()
{
}

void PasswordWindow::showEvent(QShowEvent *event)
{
    // Not QDialog's: it would centre a dialog without a parent on the screen, where this window
    // is either at its own place or where the window system puts new windows.
    QWidget::showEvent(event);
    if (fixedPlace)
        keepOnScreen(this);
}

void PasswordWindow::closeEvent(QCloseEvent *event)
{
    // Before a code is accepted this is the only window: closing it ends the program.
    event->accept();
    if (!benchWindow)
        dialogs.end();
}
