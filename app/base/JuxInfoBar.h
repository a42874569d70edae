#pragma once

#include <QBoxLayout>
#include <QFrame>

class QPushButton;

// The base of the small bars that float beside a selection: one row of push buttons, styled by
// one sheet scaled with the screen's pixel ratio. Starts hidden; its owner shows and places it.
class JuxInfoBar : public QFrame
{
    Q_OBJECT
public:
    explicit JuxInfoBar(QWidget* parent = nullptr);
    ~JuxInfoBar() override;

    // Appends `button` (a new one owned by the bar when null) to the row and returns it.
    QPushButton* createTextButton(const QString& toolTip, QPushButton* button = nullptr);
    QPushButton* createIconButton(ushort glyph, const QString& toolTip, QPushButton* button = nullptr);
    // Restyles for a new pixel ratio; returns the ratio applied before.
    double setScale(double scale);
    double scale() const { return mScale; }
    void setDirection(QBoxLayout::Direction direction);
    void setSpacing(int spacing);

private:
    QHBoxLayout* mLayout = nullptr; // the button row, owned by the frame
    double mScale = 0;
};
