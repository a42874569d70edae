#include "widget/JuxComboBox.h"

#include "style/SharedStyles.h"

#include <QAbstractItemView>
#include <QListView>
#include <QWheelEvent>

JuxComboBox::JuxComboBox(QWidget* parent, int wheelMode, bool keepNativePopup)
    : QComboBox(parent), mWheelMode(wheelMode)
{
    if (!keepNativePopup) {
        setView(new QListView());
        QWidget* popup = view()->window();
        popup->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
        popup->setAttribute(Qt::WA_TranslucentBackground);
    }
    if (QStyle* windowsStyle = SharedStyles::windows()) {
        setStyle(windowsStyle);
    }
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void JuxComboBox::setFixedWidth(int width)
{
    mFixedWidth = width;
    QWidget::setFixedWidth(width);
}

void JuxComboBox::setFixedHeight(int height)
{
    mFixedHeight = height;
    QWidget::setFixedHeight(height);
}

void JuxComboBox::fixPopupWindowFlags()
{
    if (!view() || !view()->window()) {
        return;
    }
    QWidget* popup = view()->window();
    // Inside a tool window a popup would steal the activation, so it becomes a tool-tip window.
    bool insideToolWindow = false;
    auto isToolLike = [](const QWidget* w) {
        const Qt::WindowFlags type = w->windowFlags() & Qt::WindowType_Mask;
        return (type & Qt::Tool) == Qt::Tool || (type & Qt::ToolTip) == Qt::ToolTip;
    };
    for (const QWidget* w = this; w && !insideToolWindow; w = w->parentWidget()) {
        insideToolWindow = isToolLike(w);
    }
    insideToolWindow = insideToolWindow || isToolLike(window());
    const Qt::WindowFlags present = popup->windowFlags();
    const Qt::WindowFlags wanted = present | (insideToolWindow ? Qt::ToolTip : Qt::Popup) |
                                   Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint;
    if (wanted != present) {
        const bool visible = popup->isVisible();
        popup->setWindowFlags(wanted);
        if (visible) {
            popup->show();
        }
    }
    popup->raise();
}

void JuxComboBox::showPopup()
{
    fixPopupWindowFlags();
    QComboBox::showPopup();
    fixPopupWindowFlags();
}

void JuxComboBox::wheelEvent(QWheelEvent* event)
{
    if (mWheelMode & 1) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}
