#pragma once

#include <QPushButton>

class QVariantAnimation;

// Press to refresh the screenshot, hold to keep refreshing: while held the glyph spins.
class RefreshButton : public QPushButton
{
    Q_OBJECT
public:
    explicit RefreshButton(QWidget* parent = nullptr);

    void startSpin();
    void stopSpin();
    bool isSpinning() const;
    double angle() const { return mAngle; }
    QString glyphText() const { return mGlyphText; }

signals:
    void refreshStarted();
    void refreshStopped();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString mGlyphText;
    QVariantAnimation* mSpin = nullptr;
    double mAngle = 0;
};
