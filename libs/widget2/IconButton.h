#pragma once

#include "widget2/BaseWidget.h"
#include "widget2/ButtonPressState.h"
#include "widget2/GlyphPathCache.h"

namespace JuxWidget2 {

// A square, borderless button showing one icon-font glyph on a ghost background that appears on
// hover and press. Same interaction model as PushButton; the glyph outline is cached per size.
class JUXWIDGET2_EXPORT IconButton : public BaseWidget
{
    Q_OBJECT
    Q_PROPERTY(QChar iconChar READ iconChar WRITE setIconChar)
    Q_PROPERTY(double interactionProgress READ interactionProgress WRITE setInteractionProgress)
public:
    IconButton(const QChar& iconChar, QWidget* parent = nullptr);
    explicit IconButton(QWidget* parent = nullptr);
    ~IconButton() override;

    QChar iconChar() const { return mIconChar; }
    // Repaints with the new glyph; the size stays.
    void setIconChar(const QChar& iconChar);
    // Emits sigClicked when the button is enabled.
    void click();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void sigClicked();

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

    Internal::ButtonPressState mPress;
    Internal::GlyphPathCache mGlyphCache;
    QChar mIconChar;
};

} // namespace JuxWidget2
