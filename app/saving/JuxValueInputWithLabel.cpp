#include "saving/JuxValueInputWithLabel.h"

#include "saving/SaveWindowScale.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QSpinBox>
#include <QStyle>

JuxValueInputWithLabel::JuxValueInputWithLabel(const QString& labelText, QWidget* parent)
    : QWidget(parent), mLabelText(labelText)
{
    mScale = SaveWindowPixelRatio(parent);
    setAutoFillBackground(true);
    setAttribute(Qt::WA_StyledBackground);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setMinimumWidth(int(90 * mScale));
    setFixedHeight(int(32 * mScale));
    setProperty("focused", false);
    mSpin = new QSpinBox(this);
    mSpin->setRange(1, 99999);
    mSpin->setValue(100);
    mSpin->setButtonSymbols(QAbstractSpinBox::NoButtons);
    mSpin->setFrame(false);
    mSpin->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mSpin->installEventFilter(this);
    mLabel = new QLabel(mLabelText, this);
    mLabel->setAlignment(Qt::AlignCenter);
    mLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(mSpin, QOverload<int>::of(&QSpinBox::valueChanged), this, &JuxValueInputWithLabel::valueChanged);
}

int JuxValueInputWithLabel::value() const
{
    return mSpin->value();
}

void JuxValueInputWithLabel::setValue(int value)
{
    mSpin->setValue(value);
}

void JuxValueInputWithLabel::setMinimum(int minimum)
{
    mSpin->setMinimum(minimum);
}

void JuxValueInputWithLabel::setMaximum(int maximum)
{
    mSpin->setMaximum(maximum);
}

bool JuxValueInputWithLabel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mSpin && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        setProperty("focused", event->type() == QEvent::FocusIn);
        style()->unpolish(this);
        style()->polish(this);
        update();
    }
    return QWidget::eventFilter(watched, event);
}

void JuxValueInputWithLabel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (mLabelText.isEmpty()) {
        mLabel->hide();
        mSpin->setGeometry(rect());
        return;
    }
    const int w = QFontMetrics(mLabel->font()).horizontalAdvance(mLabelText);
    mSpin->setGeometry(0, 0, width() - int(12 * mScale + w), height());
    mLabel->setGeometry(width() - w - 8, 0, w + 8, height());
    mLabel->show();
    mLabel->raise();
}
