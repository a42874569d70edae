#include "editor/EditCtrlCheckBox.h"

#include "platform/kits/JuxIconLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QStyle>

namespace EditCtrl {

CheckBox::CheckBox(const QString& text, QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->setAlignment(Qt::AlignVCenter);
    mIndicator = new JuxIconLabel(this);
    mIndicator->setObjectName(QStringLiteral("EditCtrlCheckBoxIndicator"));
    mIndicator->setIconChar(QChar(0));
    row->addWidget(mIndicator, 0, Qt::AlignVCenter);
    mLabel = new QLabel(text, this);
    mLabel->setObjectName(QStringLiteral("EditCtrlCheckBoxLabel"));
    QMargins margins = mLabel->contentsMargins();
    margins.setLeft(0);
    mLabel->setContentsMargins(margins);
    mLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    row->addWidget(mLabel, 0, Qt::AlignVCenter);
    row->addStretch();
    setCursor(Qt::PointingHandCursor);
}

void CheckBox::setChecked(bool checked)
{
    if (checked == mChecked) {
        return;
    }
    mIndicator->setIconChar(checked ? QChar(kCheckedGlyph) : QChar(0));
    mChecked = checked;
    mIndicator->setProperty("checked", checked);
    mIndicator->style()->unpolish(mIndicator);
    mIndicator->style()->polish(mIndicator);
    emit sigCheckedChanged(checked);
}

void CheckBox::setText(const QString& text)
{
    mLabel->setText(text);
}

QString CheckBox::text() const
{
    return mLabel->text();
}

void CheckBox::addExtraWidget(QWidget* widget)
{
    auto* row = qobject_cast<QHBoxLayout*>(layout());
    if (!widget || !row) {
        return;
    }
    row->insertWidget(row->count() - 1, widget, 0, Qt::AlignVCenter);
}

void CheckBox::click()
{
    if (!isEnabled()) {
        return;
    }
    setChecked(!mChecked);
    emit sigClicked(mChecked);
}

void CheckBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        click();
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

} // namespace EditCtrl
