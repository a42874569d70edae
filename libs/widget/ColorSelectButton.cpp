#include "widget/ColorSelectButton.h"

#include "utils/ColorHelpers.h"
#include "widget/DialogUtils.h"

#include <QDebug>
#include <QEvent>
#include <QMenu>
#include <QPainter>
#include <QPointer>

namespace {

// The checkerboard under translucent swatches; made once per process from the program's image.
const QBrush* transtiledBrush()
{
    static QBrush brush;
    static bool made = false;
    if (!made) {
        made = true;
        const QPixmap tile(QStringLiteral(":/brush/transtiled"));
        if (tile.isNull()) {
            qCritical() << "[transtiledBrush] transtiled brush is null";
        } else {
            brush = QBrush(tile);
        }
    }
    return brush.style() == Qt::NoBrush ? nullptr : &brush;
}

} // namespace

ColorSelectButton::ColorSelectButton(QWidget* parent) : QPushButton(parent)
{
    mOwnText = tr("Change Color");
    setText(mOwnText);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    connect(this, &QPushButton::clicked, this, &ColorSelectButton::chooseColor);
}

void ColorSelectButton::setColor(QColor color)
{
    if (color == mColor) {
        return;
    }
    mColor = color;
    refresh();
    emit sigColorChanged(color);
}

void ColorSelectButton::setDisplayState(const QColor& current, const QColor& defaultColor)
{
    mColor = current;
    mDefaultColor = defaultColor;
    refresh();
}

void ColorSelectButton::refresh()
{
    const QColor shown = shownColor();
    if (shown.isValid()) {
        const QSize size = iconSize();
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        const QRect r(0, 0, size.width() - 1, size.height() - 1);
        if (shown.alpha() < 255) {
            if (const QBrush* tile = transtiledBrush()) {
                painter.fillRect(r, *tile);
            }
        }
        painter.setPen(QPen(QBrush(Qt::white), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.setBrush(shown);
        painter.drawRect(r);
        painter.end();
        setIcon(QIcon(pixmap));
    } else {
        setIcon(QIcon());
    }
    // A caption the caller gave with setText stays; only the button's own state text follows.
    if (text() == mOwnText) {
        mOwnText = !mColor.isValid() && mDefaultColor.isValid() ? tr("Default Color") : tr("Change Color");
        setText(mOwnText);
    }
}

void ColorSelectButton::changeEvent(QEvent* event)
{
    QPushButton::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) {
        return;
    }
    refresh();
    if (mCustomColorAction) {
        mCustomColorAction->setText(tr("Custom Color"));
    }
}

QSize ColorSelectButton::sizeHint() const
{
    const QSize base = QPushButton::sizeHint();
    return {base.width() + iconSize().width(), base.height()};
}

void ColorSelectButton::chooseColor()
{
    QWidget* parent = this;
    for (QWidget* w = this; w; w = w->parentWidget()) {
        auto* owner = w->property("PlaybackOwnerWindow").value<QWidget*>();
        if (owner) {
            parent = owner;
            if (owner->isVisible()) {
                owner->raise();
                owner->activateWindow();
            }
            break;
        }
    }
    QPointer<ColorSelectButton> self(this);
    const QColor chosen = getColorByDialog(
        shownColor(), parent, tr("Select Color"),
        [this](const QColor& colour) {
            if (colour != mColor) {
                mColor = colour;
                refresh();
                emit sigColorChanged(colour);
            }
        },
        QColorDialog::ShowAlphaChannel, nullptr);
    if (self && chosen.isValid()) {
        setColor(chosen);
    }
}

void ColorSelectButton::addPresetColor(const QString& name, const QColor& color)
{
    if (!mMenu) {
        mMenu = new QMenu(this);
        mMenu->setWindowFlags(mMenu->windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
        mMenu->setAttribute(Qt::WA_TranslucentBackground);
        mSeparator = mMenu->addSeparator();
        mCustomColorAction = mMenu->addAction(tr("Custom Color"), this, &ColorSelectButton::chooseColor);
        setMenu(mMenu);
    }
    auto* action = new QAction(ColorDotMenuIcon(color, false), name, mMenu);
    action->setData(QVariant::fromValue(color));
    connect(action, &QAction::triggered, this, [this, action] { setColor(action->data().value<QColor>()); });
    mMenu->insertAction(mSeparator, action);
}
