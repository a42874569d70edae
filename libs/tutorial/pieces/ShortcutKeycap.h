#pragma once

#include "tutorial/VelmoTutorialGlobal.h"
#include "widget2/BaseWidget.h"

#include <QKeySequence>

// A key cap that shows one key sequence, or a free text in its place, in a rounded box that can be
// highlighted. Its fixed size always equals its size hint.
class VELMOTUTORIAL_EXPORT ShortcutKeycap : public JuxWidget2::BaseWidget
{
    Q_OBJECT
public:
    explicit ShortcutKeycap(QWidget* parent = nullptr);

    QKeySequence keySequence() const;
    // Clears any text; nothing happens for the same sequence without a text.
    void setKeySequence(const QKeySequence& sequence);
    QString text() const;
    void setText(const QString& text);
    double highlight() const;
    // Clamped to 0..1.
    void setHighlight(double highlight);
    void setMinimumLogicalWidth(double width);

    QSize sizeHint() const override;

signals:
    void sigSizeHintChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void onPixelRatioChanged() override;

private:
    QString displayText() const;
    QFont textFont() const;
    void refit();

    QKeySequence m_keySequence;
    QString m_text;
    double m_minimumLogicalWidth = 78.0;
    double m_highlight = 0.0;
};
