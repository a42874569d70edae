#pragma once

#include "style/ShadowUtils.h"
#include "tutorial/VelmoTutorialGlobal.h"
#include "widget2/BaseWidget.h"

class QGraphicsOpacityEffect;
class QHBoxLayout;
class QLabel;
class ShortcutKeycap;

// The floating card a lesson lays over its scene to say which keys to press: a text, a key cap,
// a text after it and an optional cap for a mouse gesture, on a rounded panel with a soft shadow.
class VELMOTUTORIAL_EXPORT ShortcutPrompt : public JuxWidget2::BaseWidget
{
    Q_OBJECT
public:
    explicit ShortcutPrompt(QWidget* parent = nullptr);

    // Each text shows only when it is not empty.
    void setText(const QString& prefix, const QString& suffix);
    QKeySequence keySequence() const;
    void setKeySequence(const QKeySequence& sequence);
    // The first call adds the gesture cap; an empty text hides it.
    void setGestureText(const QString& text);
    void setKeyHighlight(double keyHighlight, double gestureHighlight);
    // Clamped to 0..1, and 0.45 of that while disabled.
    void setOpacity(double opacity);

    // The transparent border on each side that holds the shadow.
    double shadowMargin() const;
    QSize sizeHint() const override;
    // The visible card without the shadow margins.
    QSize contentSizeHint() const;

signals:
    void sigSizeHintChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void onPixelRatioChanged() override;
    void onThemeChanged() override;

private:
    void relayout();

    QLabel* m_prefixLabel;
    QLabel* m_suffixLabel;
    ShortcutKeycap* m_keyKeycap;
    ShortcutKeycap* m_gestureKeycap = nullptr;
    QHBoxLayout* m_layout;
    QGraphicsOpacityEffect* m_opacityEffect;
    RoundedRectShadowCache m_shadowCache;
    double m_opacity = 1.0;
};
