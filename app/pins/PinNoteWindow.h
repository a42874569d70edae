#pragma once

#include <QFont>
#include <QWidget>

// The pin's short note shown in a window of its own, at the pin's corner: for a pin too small to
// hold it (a thumbnail), where it would be cut off. It takes no input and no keyboard.
class PinNoteWindow : public QWidget
{
    Q_OBJECT
public:
    explicit PinNoteWindow(QWidget* pin);

    // The note's text, drawn as ScaleOpacityIndicateItem draws it, in a window of `size`.
    void setNote(const QString& text, const QFont& font, double ratio, const QSize& size);
    QString text() const { return mText; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString mText;
    QFont mFont;
    double mRatio = 1;
};
