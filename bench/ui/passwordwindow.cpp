/*
 * Asks for a variant code and starts the bench with it. The button, or Enter, leads to acceptCode,
 * which either stores the number in the shared run state and has the factory build the bench, or
 * warns and waits for another try. This window owns the bench, so it has to stay alive, though
 * hidden, while the bench is in use.
 */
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

PasswordWindow::PasswordWindow(const PasswordLayout &layout, RunState &state, Dialogs &d,
                               BenchFactory factory)
    : QDialog(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                               | Qt::WindowCloseButtonHint),
      run(state), dialogs(d), makeBench(std::move(factory)), fixedPlace(layout.clientOrigin.has_value()),
      prompt(new QLabel(this)), codeBox(new QLineEdit(this)), doneButton(new QPushButton(this))
{
    setObjectName(QStringLiteral("password"));
    setWindowTitle(layout.caption);
    setSizeGripEnabled(false);
    look::giveOwnLook(this);
    const QSize client = twSize(4755, 1260);
    if (layout.clientOrigin)
        setGeometry(QRect(twPoint(layout.clientOrigin->x(), layout.clientOrigin->y()), client));
    else
        resize(client);

    prompt->setObjectName(QStringLiteral("Label1"));
    prompt->setText(QStringLiteral("Введите Ваш код варианта"));
    prompt->setGeometry(twRect(layout.prompt.x(), layout.prompt.y(), layout.prompt.width(),
                               layout.prompt.height()));
    prompt->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    codeBox->setObjectName(QStringLiteral("Text1"));
    codeBox->setGeometry(twRect(layout.codeBox.x(), layout.codeBox.y(), layout.codeBox.width(),
                             layout.codeBox.height()));
    // Lifts QLineEdit's default limit of 32767 characters, so long input is not cut.
    codeBox->setMaxLength(std::numeric_limits<int>::max());

    doneButton->setObjectName(QStringLiteral("Command1"));
    doneButton->setText(QStringLiteral("Готово"));
    doneButton->setGeometry(twRect(2640, 600, 1815, 495));
    doneButton->setDefault(true);

    setTabOrder(codeBox, doneButton);
    codeBox->setFocus();

    connect(doneButton, &QPushButton::clicked, this, &PasswordWindow::acceptCode);
}

PasswordWindow::~PasswordWindow() = default;

void PasswordWindow::acceptCode()
{
    const double x = readNumericPrefix(codeBox->text());
    // The range is tested before the conversion to an integer, so 99.4 is refused, as is -0.4. A
    // NaN would fail both comparisons and be refused too.
    if (x >= 0 && x <= 99) {
        // Stored before the factory runs, so a bench can read the code while it is being built.
        run.variantCode = toInt16(x);
        benchWindow = makeBench();
        benchWindow->show();
        hide();
    } else {
        dialogs.warn(this, QStringLiteral("Неправильный номер!"));
    }
    // Runs on both paths; a refused code stays visible until the modal warning is answered.
    codeBox->clear();
}

// QDialog's own closeEvent calls reject() and ignores the close if the dialog is still visible.
// With this empty body the close box works only because closeEvent is overridden without calling
// the base.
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
