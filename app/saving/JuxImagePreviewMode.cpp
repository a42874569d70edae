#include "saving/JuxImagePreviewMode.h"

#include "widget/JuxToggleButton.h"

#include <QVBoxLayout>

#include <algorithm>

JuxImagePreviewMode::JuxImagePreviewMode(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("previewModeBlock"));
    setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mToggle = new JuxToggleButton({tr("Source"), tr("Encoded")}, this);
    mToggle->setObjectName(QStringLiteral("previewModeToggle"));
    mToggle->setProperty("equalWidth", true);
    layout->addWidget(mToggle);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    adjustSize();
    connect(mToggle, &JuxToggleButton::sigCurrentIndexChanged, this, &JuxImagePreviewMode::onModeChanged);
    mMode = std::max(0, mToggle->currentIndex());
}

int JuxImagePreviewMode::currentMode() const
{
    return mToggle->currentIndex();
}

void JuxImagePreviewMode::onModeChanged(int index)
{
    mMode = index;
    emit previewModeChanged(static_cast<PreviewMode>(index));
}
