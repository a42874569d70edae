#include "saving/JuxPathTag.h"

#include "platform/kits/JuxIconButton.h"
#include "saving/SaveWindowScale.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QStyle>

JuxPathTag::JuxPathTag(const QString& name, const QString& path, QWidget* parent)
    : QWidget(parent), mName(name), mPath(path)
{
    mScale = SaveWindowPixelRatio(parent);
    setObjectName(QStringLiteral("pathTag"));
    setAttribute(Qt::WA_StyledBackground);
    setMouseTracking(true);
    setProperty("currentPath", false);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(int(8 * mScale), 0, int(8 * mScale), 0);
    layout->setSpacing(int(4 * mScale));
    mIcon = new JuxIconButton(this);
    mIcon->setObjectName(QStringLiteral("pathTagIconButton"));
    mIcon->setEnabled(false);
    mIcon->setAttribute(Qt::WA_TransparentForMouseEvents);
    mIcon->setIconChar(QChar(0xE691));
    mIcon->setIconSize(int(16 * mScale));
    mText = new QLabel(name, this);
    mText->setObjectName(QStringLiteral("pathTagTextLabel"));
    mText->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(mIcon);
    layout->addWidget(mText);
}

void JuxPathTag::setName(const QString& name)
{
    if (name != mName) {
        mName = name;
        mText->setText(name);
        update();
    }
}

void JuxPathTag::setPath(const QString& path)
{
    if (path != mPath) {
        mPath = path;
        emit sigPathChanged();
    }
}

bool JuxPathTag::isCurrent() const
{
    return property("currentPath").toBool();
}

void JuxPathTag::setCurrent(bool current)
{
    if (current != isCurrent()) {
        setProperty("currentPath", current);
        style()->unpolish(this);
        style()->polish(this);
        update();
    }
}

void JuxPathTag::enterEvent(QEvent* event)
{
    mHovered = true;
    emit hoverChanged(this, true);
    update();
    QWidget::enterEvent(event);
}

void JuxPathTag::leaveEvent(QEvent* event)
{
    mHovered = false;
    emit hoverChanged(this, false);
    update();
    QWidget::leaveEvent(event);
}

void JuxPathTag::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        mPressed = true;
        mMoved = false;
        mPressPos = event->pos();
        update();
    }
    // Taken here, so the press never starts a drag of the window behind.
    event->accept();
}

void JuxPathTag::mouseMoveEvent(QMouseEvent* event)
{
    if (mPressed && (event->pos() - mPressPos).manhattanLength() > 0) {
        mMoved = true;
    }
    // Taken here, so the press never starts a drag of the window behind.
    event->accept();
}

void JuxPathTag::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && mPressed) {
        mPressed = false;
        // A drag never clicks.
        if (!mMoved && rect().contains(event->pos())) {
            emit clicked(mPath);
        }
        update();
    }
    // Taken here, so the press never starts a drag of the window behind.
    event->accept();
}
