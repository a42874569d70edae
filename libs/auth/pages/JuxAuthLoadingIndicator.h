#pragma once

#include "auth/JuxAuthGlobal.h"

#include <QColor>
#include <QWidget>

class QTimer;

namespace JuxAuth {

// The account pages' spinner: a grey circle with a short arc turning clockwise at 60 ticks a
// second. Kept in the namespace: the widget library exports another class of the plain name.
class JUXAUTH_EXPORT LoadingIndicator : public QWidget
{
    Q_OBJECT
public:
    explicit LoadingIndicator(QWidget* parent = nullptr);

    void setColor(const QColor& color);
    void setSize(int size);
    void setLineWidth(int width);

    int angle() const { return m_angle; }
    QColor color() const { return m_color; }
    int lineWidth() const { return m_lineWidth; }
    bool isTurning() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void onTick();

    QColor m_color{QStringLiteral("#3388ff")};
    QColor m_trackColor{QStringLiteral("#E0E0E0")};
    int m_lineWidth = 4;
    int m_size = 20;
    int m_angle = 0;
    int m_step = 5;
    int m_frameRate = 60;
    QTimer* m_timer;
};

} // namespace JuxAuth
