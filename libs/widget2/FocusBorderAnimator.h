#pragma once

#include "widget2/JuxWidget2Global.h"

#include <QByteArray>
#include <QObject>

class QColor;
class QPropertyAnimation;

namespace JuxWidget2 {

// Moves one colour property of a control (its "displayBorderColor") from one colour to another,
// so that a frame eases into its focus or hover colour and back. The control is also its parent.
class JUXWIDGET2_EXPORT FocusBorderAnimator : public QObject
{
public:
    FocusBorderAnimator(QObject* target, const QByteArray& propertyName);
    ~FocusBorderAnimator() override;

    // Stops a running transition; with equal colours nothing more happens (the property keeps its
    // in-between value). Animated: the property runs from `from` to `to` over 160 ms; otherwise it
    // is set to `to` at once.
    void transitionTo(const QColor& from, const QColor& to, bool animated);

    bool isRunning() const;

private:
    QObject* mTarget;
    QByteArray mPropertyName;
    QPropertyAnimation* mAnimation;
};

} // namespace JuxWidget2
