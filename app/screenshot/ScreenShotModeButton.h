#pragma once

#include <QWidget>

class JuxIconButton;
class QLabel;
class QPushButton;

// One of the select-mode buttons shown near the bottom of the screen while the user switches
// between rectangle, free, polygon and multi-window selection.
class ScreenShotModeButton : public QWidget
{
    Q_OBJECT
public:
    explicit ScreenShotModeButton(int type, QWidget* parent = nullptr);

    static QString modeText(int mode);
    static QChar modeGlyph(int mode);

    int type() const { return mType; }
    QPushButton* button() const { return mButton; }
    QLabel* label() const { return mLabel; }
    double pixelRatio() const { return mPixelRatio; }
    void setPixelRatio(double ratio);

signals:
    void sigClicked(int mode);

private:
    int mType = 0;
    QPushButton* mButton = nullptr;
    JuxIconButton* mIcon = nullptr;
    QLabel* mLabel = nullptr;
    double mPixelRatio = 0;
};
