#pragma once

#include <QFrame>

// The content of one code found in a screenshot: its kind, its text and a button that copies
// the text (and, for a web address, one that opens it).
class QRCodePopupWidget : public QFrame
{
    Q_OBJECT
public:
    QRCodePopupWidget(const QString& text, double ratio, int codeType, QWidget* parent = nullptr);

    QString text() const { return mText; }
    // Room around the visible card, so that its corner can sit on the indicator.
    int margin() const { return mMargin; }
    // Sizes the card to its content before it goes into a scene.
    void prepareForScene();

signals:
    // The user copied or opened the content: the screenshot is done.
    void sigActionFinish();

private:
    void copyText();
    void openLink();

    QString mText;
    int mMargin = 0;
};
