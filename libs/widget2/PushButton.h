#pragma once

#include "widget2/BaseWidget.h"
#include "widget2/ButtonPressState.h"

#include <QPainterPath>

namespace JuxWidget2 {

// The text button of the second control set: an optional icon-font glyph and a text in one of
// four appearances and five status colourings. Hover and press are one animated value,
// interactionProgress, from 0 (rest) over 1 (hovered) to 2 (pressed). The height is fixed by the
// appearance; the width follows the text until someone else resizes the button.
class JUXWIDGET2_EXPORT PushButton : public BaseWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY sigTextChanged)
    Q_PROPERTY(JuxWidget2::PushButton::Status status READ status WRITE setStatus NOTIFY sigStatusChanged)
    Q_PROPERTY(double horizontalPadding READ horizontalPadding WRITE setHorizontalPadding)
    Q_PROPERTY(double interactionProgress READ interactionProgress WRITE setInteractionProgress)
public:
    enum class Appearance
    {
        Filled = 0,
        Link = 1,
        Toolbar = 2,
        EmbeddedAccent = 3,
    };
    Q_ENUM(Appearance)

    enum class Status
    {
        Normal = 0,
        Recommended = 1,
        Warning = 2,
        Error = 3,
        Success = 4,
    };
    Q_ENUM(Status)

    PushButton(const QString& text, Status status, QWidget* parent = nullptr);
    PushButton(const QString& text, QWidget* parent = nullptr);
    explicit PushButton(QWidget* parent = nullptr);
    ~PushButton() override;

    QString text() const { return mText; }
    void setText(const QString& text);
    Status status() const { return mStatus; }
    void setStatus(Status status);
    Appearance appearance() const { return mAppearance; }
    void setAppearance(Appearance appearance);
    double horizontalPadding() const { return mHorizontalPadding; }
    // A non-finite padding is ignored, a negative one becomes 0.
    void setHorizontalPadding(double padding);
    QChar iconChar() const { return mIconChar; }
    // A null character removes the icon.
    void setIconChar(QChar iconChar);
    double iconRotation() const { return mIconRotation; }
    void setIconRotation(double degrees);
    // Emits sigClicked when the button is enabled.
    void click();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void sigClicked();
    void sigTextChanged(QString text);
    void sigStatusChanged(JuxWidget2::PushButton::Status status);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void onPixelRatioChanged() override;

private:
    void updateMetrics();
    void updateInteractionState();
    void clearPressState();
    double interactionProgress() const;
    void setInteractionProgress(double progress);
    void paintLink(QPainter& painter);
    void paintBox(QPainter& painter);
    QFont textFont() const;
    // Unknown appearances draw and measure as Filled.
    Appearance effectiveAppearance() const;

    Internal::ButtonPressState mPress;
    QString mText;
    QChar mIconChar;
    QPainterPath mIconPath;
    double mIconRotation = 0.0;
    Status mStatus = Status::Normal;
    Appearance mAppearance = Appearance::Filled;
    double mHorizontalPadding = 12.0;
    int mLastHintWidth = -1;
};

} // namespace JuxWidget2
