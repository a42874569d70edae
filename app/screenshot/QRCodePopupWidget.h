#pragma once

#include "style/ShadowUtils.h"

#include <QFrame>

#include <functional>

class JuxIconButton;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The card of one code found in a screenshot: its kind, a close button, its text in a scrolling
// box whose selection Ctrl+C copies, "Copy text" and, for a web address, "Open link". A shadow
// lies in the margin around the card. Every length is scaled by the code's screen's pixel ratio.
class QRCodePopupWidget : public QFrame
{
    Q_OBJECT
public:
    // What ends the screenshot: the text copied, the link opened.
    enum Finish
    {
        CopyText,
        OpenLink,
    };
    // Asked before a finish; false keeps the card and the screenshot as they are.
    using FinishCheck = std::function<bool(Finish)>;

    QRCodePopupWidget(const QString& text, double ratio, int codeType, QWidget* parent = nullptr);
    void setFinishCheck(FinishCheck check) { mFinishCheck = std::move(check); }

    QString text() const { return mText; }
    // Room around the visible card for its shadow.
    int margin() const { return mMargin; }
    // The card's size, without the shadow's margin.
    QSize containerSize() const;
    // Sizes the text box to the text and the card to its content.
    void adjustHeights();
    // Web addresses (http or https) get the link button.
    static bool isWebAddress(const QString& text);

    QPlainTextEdit* textEdit() const { return mTextEdit; }
    QPushButton* copyButton() const { return mCopyButton; }
    QPushButton* linkButton() const { return mLinkButton; }
    JuxIconButton* closeButton() const { return mCloseButton; }

signals:
    // The user copied or opened the content: the screenshot is done.
    void sigActionFinish();
    void sigClose();
    void sigMouseEnter();
    void sigMouseLeave();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int scaled(double base) const { return qRound(base * mRatio); }
    QPushButton* makeButton(const QString& name, QChar glyph, const QString& label);
    void updateTextHeight();
    void copyText();
    void openLink();

    QString mText;
    FinishCheck mFinishCheck;
    double mRatio = 1.0;
    int mMargin = 0;
    QWidget* mContainer = nullptr;
    QLabel* mTitleLabel = nullptr;
    JuxIconButton* mCloseButton = nullptr;
    QFrame* mTextFrame = nullptr;
    QPlainTextEdit* mTextEdit = nullptr;
    QPushButton* mCopyButton = nullptr;
    QPushButton* mLinkButton = nullptr;
    RoundedRectShadowCache mShadowCache;
};
