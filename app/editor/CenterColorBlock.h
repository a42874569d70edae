#pragma once

#include <QColor>
#include <QWidget>

// The loupe's swatch of the colour under the cursor, outlined in white.
class CenterColorBlock : public QWidget
{
    Q_OBJECT
public:
    explicit CenterColorBlock(QWidget* parent);
    ~CenterColorBlock() override;

    void setColor(const QColor& color);
    QColor color() const { return mColor; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor mColor = Qt::white;
};
