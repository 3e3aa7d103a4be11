#pragma once

#include <QAbstractButton>

// A check box drawn as a push button: a click, or Space while it has the focus, toggles it, and
// it stays pressed while set. Its face takes the palette's button colour.
class PushCheck : public QAbstractButton
{
    Q_OBJECT
public:
    explicit PushCheck(QWidget *parent);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
