#include "tutorial/PreferenceRow.h"

#include "widget2/SwitchToggle.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

namespace JuxTutorial {

PreferenceRow::PreferenceRow(QWidget* parent) : BaseWidget(parent) {}

void PreferenceRow::watchTitle(QLabel* title, JuxWidget2::SwitchToggle* toggle)
{
    m_title = title;
    m_toggle = toggle;
    title->setBuddy(toggle);
    title->installEventFilter(this);
}

void PreferenceRow::setTextColour(QWidget* widget, const QColor& colour)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::All, QPalette::WindowText, colour);
    pal.setColor(QPalette::Disabled, QPalette::WindowText, colour);
    widget->setPalette(pal);
}

bool PreferenceRow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_title && event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && m_title->rect().contains(mouse->pos()) &&
            m_toggle->isEnabled()) {
            m_toggle->setChecked(!m_toggle->isChecked());
            return true;
        }
    }
    return BaseWidget::eventFilter(watched, event);
}

void PreferenceRow::changeEvent(QEvent* event)
{
    BaseWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    } else if (event->type() == QEvent::FontChange) {
        updateMetrics();
    }
}

void PreferenceRow::onPixelRatioChanged()
{
    updateMetrics();
}

} // namespace JuxTutorial
