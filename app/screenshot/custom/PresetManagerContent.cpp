#include "screenshot/custom/PresetManagerContent.h"

#include "screenshot/custom/PresetListPanel.h"
#include "screenshot/custom/ScreenshotPresetForm.h"
#include "widget2/Divider.h"

#include <QEvent>
#include <QHBoxLayout>

PresetManagerContent::PresetManagerContent(PresetListPanel* panel, JuxWidget2::Divider* divider,
                                           ScreenshotPresetForm* form, QWidget* parent)
    : QWidget(parent), mPanel(panel), mDivider(divider)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(panel, 0);
    layout->addWidget(form, 1);
    divider->setParent(this);
    divider->show();
    panel->installEventFilter(this);
    placeDivider();
}

PresetManagerContent::~PresetManagerContent() = default;

void PresetManagerContent::placeDivider()
{
    if (layout()) {
        layout()->activate();
    }
    const int d = mDivider->sizeHint().width();
    mDivider->setGeometry(mPanel->x() + mPanel->width() - d / 2, 0, d, height());
    mDivider->raise();
}

bool PresetManagerContent::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mPanel && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
        placeDivider();
    }
    return QWidget::eventFilter(watched, event);
}

void PresetManagerContent::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeDivider();
}
