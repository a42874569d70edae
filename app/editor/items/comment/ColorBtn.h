#pragma once

#include <QColor>
#include <QPushButton>

// A checkable button of the comment style panel: a label square and, while checked, a swatch of
// its colour; a press on the swatch opens the colour dialog.
class ColorBtn : public QPushButton
{
    Q_OBJECT
public:
    explicit ColorBtn(const QString& label, QWidget* parent = nullptr);

    QColor color() const { return mColor; }
    // Shows the colour without announcing it.
    void setColor(const QColor& color);
    QRect labelRect() const;
    QRect swatchRect() const;

    QSize sizeHint() const override;

signals:
    void sigColorChanged(QColor color);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int plainHeight() const;
    void takeColor(const QColor& color);

    QString mLabel;
    QColor mColor = Qt::white;
};
