#pragma once

#include <QWidget>

class QSvgRenderer;

// A picture on the bench: an embedded drawing, stretched to the control, or, without a drawing,
// a transparent area that only carries a tooltip. A press and release over it is a click.
class ImageControl : public QWidget
{
    Q_OBJECT
public:
    explicit ImageControl(QWidget *parent, const QString &picture = QString(), bool border = false);

    QString picture() const { return path; }

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString path;
    QSvgRenderer *renderer = nullptr;
    bool border;
    bool pressed = false;
};
