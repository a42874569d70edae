#include "saving/JuxPathTagBar.h"

#include "notification/JuxMsgBox.h"
#include "platform/kits/JuxIconButton.h"
#include "saving/JuxPathTag.h"
#include "saving/SaveWindowResources.h"
#include "saving/SaveWindowScale.h"
#include "style/JuxStyleTheme.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QDir>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QTimer>

#include <algorithm>

JuxPathTagBar::JuxPathTagBar(QWidget* parent) : QWidget(parent)
{
    qRegisterMetaType<JuxPathTag*>("JuxPathTag*");
    mScale = SaveWindowPixelRatio(parent);
    setObjectName(QStringLiteral("pathTagBar"));
    setContentsMargins(0, 0, 0, 0);
    mAddButton = new JuxIconButton(this);
    mAddButton->setObjectName(QStringLiteral("pathTagAddButton"));
    mAddButton->setIconChar(QChar(0xEAF3));
    mAddButton->setIconSize(int(16 * mScale));
    mAddButton->setToolTip(tr("Add path tag"));
    mAddButton->setProperty("NoWindowDrag", true);
    mAddButton->resize(mAddButton->sizeHint());
    connect(mAddButton, &JuxIconButton::clicked, this, &JuxPathTagBar::onAddButtonClicked);
    relayout();
}

JuxPathTagBar::~JuxPathTagBar()
{
    // The floating buttons belong to the parent: they go with the bar.
    for (JuxIconButton* button : mCloseButtons) {
        delete button;
    }
    for (JuxIconButton* button : mEditButtons) {
        delete button;
    }
}

QWidget* JuxPathTagBar::buttonParent() const
{
    return parentWidget() ? parentWidget() : const_cast<JuxPathTagBar*>(this);
}

int JuxPathTagBar::askBox(QWidget* parent, const QString& title, const QString& text, bool withCancel)
{
    QPointer<JuxMsgBox> box = new JuxMsgBox(parent);
    box->setTitle(title);
    box->setMessage(text);
    if (withCancel) {
        box->setButton(JuxMsgBox::ButtonCancel, tr("Cancel"), JuxMsgBox::ButtonColorNone);
    }
    box->setButton(JuxMsgBox::ButtonConfirm, tr("OK"), JuxMsgBox::ButtonColorMain);
    const int result = box->exec();
    if (box) {
        box->deleteLater();
    }
    return result;
}

void JuxPathTagBar::addTag(const QString& name, const QString& path)
{
    if (JuxPathTag* named = findTagByName(name)) {
        if (named->path() == path) {
            askBox(this, tr("Notice"), tr("This path already has this name"), false);
        } else if (askBox(this, tr("Name Already Exists"),
                          tr("This name is already used by another path \"%1\". Please choose a different "
                             "name for the current path.")
                              .arg(named->path()),
                          true) == 1) {
            emit nameConflictRetry(path);
        }
        return;
    }
    if (JuxPathTag* samePath = findTagByPath(path)) {
        if (askBox(this, tr("Path Already Exists"),
                   tr("This path already exists with the name \"%1\". Do you want to change its name to \"%2\"?")
                       .arg(samePath->name(), name),
                   true) == 1) {
            for (JuxPathTag* tag : mTags) {
                if (tag->path() == path) {
                    tag->setName(name);
                }
            }
            relayout();
        }
        return;
    }
    auto* tag = new JuxPathTag(name, path, this);
    tag->setProperty("NoWindowDrag", true);
    tag->setAttribute(Qt::WA_Hover);
    tag->installEventFilter(this);
    connect(tag, &JuxPathTag::clicked, this, &JuxPathTagBar::onPathTagClicked);
    connect(tag, &JuxPathTag::closeClicked, this, &JuxPathTagBar::onPathTagClosed);
    connect(tag, &JuxPathTag::hoverChanged, this, &JuxPathTagBar::onTagHoverChanged);
    connect(tag, &JuxPathTag::sigPathChanged, this, &JuxPathTagBar::markCurrentTags);
    const auto makeButton = [this](const char* objectName, QChar glyph) {
        auto* button = new JuxIconButton(buttonParent());
        button->setObjectName(QLatin1String(objectName));
        button->setIconChar(glyph);
        button->setIconSize(int(12 * mScale));
        button->setWindowFlag(Qt::FramelessWindowHint);
        button->setAttribute(Qt::WA_TranslucentBackground);
        button->setAttribute(Qt::WA_Hover);
        button->setProperty("NoWindowDrag", true);
        button->installEventFilter(this);
        button->resize(button->sizeHint());
        button->hide();
        button->raise();
        return button;
    };
    JuxIconButton* close = makeButton("pathTagCloseButton", QChar(0xE68D));
    JuxIconButton* edit = makeButton("pathTagEditButton", QChar(0xE69F));
    connect(close, &JuxIconButton::clicked, this, [this, tag] {
        if (mTags.contains(tag)) {
            removeTag(tag);
            emit pathTagClosed(tag);
        }
    });
    connect(edit, &JuxIconButton::clicked, this, [this, tag] {
        if (mTags.contains(tag)) {
            emit sigEditButtonClicked(tag);
        }
    });
    mCloseButtons.insert(tag, close);
    mEditButtons.insert(tag, edit);
    mTags.append(tag);
    tag->show();
    markCurrentTags();
    relayout();
}

void JuxPathTagBar::removeTag(JuxPathTag* tag)
{
    if (!mTags.contains(tag)) {
        return;
    }
    mTags.removeAll(tag);
    if (mPressedTag == tag) {
        endDragState();
    }
    if (mHoveredTag == tag) {
        mHoveredTag = nullptr;
    }
    if (JuxIconButton* close = mCloseButtons.take(tag)) {
        close->hide();
        close->deleteLater();
    }
    if (JuxIconButton* edit = mEditButtons.take(tag)) {
        edit->hide();
        edit->deleteLater();
    }
    if (QTimer* timer = mHideTimers.take(tag)) {
        timer->stop();
        timer->deleteLater();
    }
    tag->hide();
    tag->deleteLater();
    relayout();
}

void JuxPathTagBar::setCurrentPath(const QString& path)
{
    if (path == mCurrentPath) {
        return;
    }
    mCurrentPath = path;
    markCurrentTags();
}

void JuxPathTagBar::markCurrentTags()
{
    const auto normal = [](const QString& p) { return QDir::cleanPath(QDir::fromNativeSeparators(p)); };
    const QString current = normal(mCurrentPath);
    for (JuxPathTag* tag : mTags) {
        tag->setCurrent(!mCurrentPath.isEmpty() &&
                        normal(tag->path()).compare(current, Qt::CaseInsensitive) == 0);
    }
}

JuxPathTag* JuxPathTagBar::findTagByName(const QString& name) const
{
    for (JuxPathTag* tag : mTags) {
        if (tag->name() == name) {
            return tag;
        }
    }
    return nullptr;
}

JuxPathTag* JuxPathTagBar::findTagByPath(const QString& path) const
{
    for (JuxPathTag* tag : mTags) {
        if (tag->path() == path) {
            return tag;
        }
    }
    return nullptr;
}

void JuxPathTagBar::onPathTagClicked(const QString& path)
{
    emit pathTagClicked(path);
}

void JuxPathTagBar::onPathTagClosed(JuxPathTag* tag)
{
    removeTag(tag);
    emit pathTagClosed(tag);
}

void JuxPathTagBar::onAddButtonClicked()
{
    emit sigAddButtonClicked(mCurrentPath);
}

void JuxPathTagBar::runContextMenu(JuxPathTag* tag, const QPoint& globalPos)
{
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("pathTagContextMenu"));
    menu.setWindowFlag(Qt::FramelessWindowHint);
    menu.setWindowFlag(Qt::NoDropShadowWindowHint);
    menu.setAttribute(Qt::WA_TranslucentBackground);
    AppleStyleParams params;
    params.qssFiles = QStringList(SaveWindowStyleSheets());
    params.pixelRatio = mScale;
    JuxStyleTheme::instance()->appleStyleTo(&menu, params);
    QAction* edit = menu.addAction(tr("Edit"));
    QAction* remove = menu.addAction(tr("Delete"));
    QPointer<JuxPathTag> guard(tag);
    QAction* chosen = menu.exec(globalPos);
    if (!guard || !mTags.contains(tag)) {
        return;
    }
    if (chosen == edit) {
        emit sigEditButtonClicked(tag);
    } else if (chosen == remove) {
        emit pathTagClosed(tag);
        removeTag(tag);
    }
}

void JuxPathTagBar::placeHoverButtons(JuxPathTag* tag)
{
    JuxIconButton* close = mCloseButtons.value(tag);
    JuxIconButton* edit = mEditButtons.value(tag);
    if (!close || !edit) {
        return;
    }
    const QPoint topLeft = tag->mapTo(buttonParent(), QPoint(0, 0));
    const int cw = close->width();
    const int ew = edit->width();
    close->move(topLeft.x() + tag->width() - cw / 2, topLeft.y() - cw / 2);
    edit->move(topLeft.x() + tag->width() - ew / 2 - ew, topLeft.y() - ew / 2);
}

QTimer* JuxPathTagBar::hideTimer(JuxPathTag* tag)
{
    QTimer* timer = mHideTimers.value(tag);
    if (!timer) {
        timer = new QTimer(this);
        timer->setSingleShot(true);
        timer->setInterval(100);
        connect(timer, &QTimer::timeout, this, [this, tag] {
            JuxIconButton* close = mCloseButtons.value(tag);
            JuxIconButton* edit = mEditButtons.value(tag);
            if ((close && close->underMouse()) || (edit && edit->underMouse())) {
                return;
            }
            hideButtonsOf(tag);
            if (mHoveredTag == tag) {
                mHoveredTag = nullptr;
            }
        });
        mHideTimers.insert(tag, timer);
    }
    return timer;
}

void JuxPathTagBar::hideButtonsOf(JuxPathTag* tag)
{
    if (JuxIconButton* close = mCloseButtons.value(tag)) {
        close->hide();
    }
    if (JuxIconButton* edit = mEditButtons.value(tag)) {
        edit->hide();
    }
}

void JuxPathTagBar::onTagHoverChanged(JuxPathTag* tag, bool hovered)
{
    if (!mTags.contains(tag)) {
        return;
    }
    if (!hovered) {
        hideTimer(tag)->start();
        return;
    }
    for (JuxPathTag* other : mTags) {
        if (other != tag) {
            hideButtonsOf(other);
            if (QTimer* timer = mHideTimers.value(other)) {
                timer->stop();
            }
        }
    }
    if (QTimer* timer = mHideTimers.value(tag)) {
        timer->stop();
    }
    mHoveredTag = tag;
    if (mDragging) {
        return;
    }
    placeHoverButtons(tag);
    for (JuxIconButton* button : {mCloseButtons.value(tag), mEditButtons.value(tag)}) {
        button->show();
        button->raise();
    }
}

void JuxPathTagBar::checkHoverLater(JuxPathTag* tag)
{
    QPointer<JuxPathTag> guard(tag);
    QTimer::singleShot(10, this, [this, guard] {
        JuxPathTag* t = guard.data();
        if (!t || !mTags.contains(t)) {
            return;
        }
        JuxIconButton* close = mCloseButtons.value(t);
        JuxIconButton* edit = mEditButtons.value(t);
        if (t->underMouse() || (close && close->underMouse()) || (edit && edit->underMouse())) {
            hideTimer(t)->stop();
        } else {
            hideTimer(t)->start();
        }
    });
}

bool JuxPathTagBar::eventFilter(QObject* watched, QEvent* event)
{
    // The floating buttons keep their tag's buttons up while the pointer is on them.
    for (auto it = mCloseButtons.cbegin(); it != mCloseButtons.cend(); ++it) {
        JuxPathTag* tag = it.key();
        if (watched == it.value() || watched == mEditButtons.value(tag)) {
            if (event->type() == QEvent::Enter || event->type() == QEvent::HoverEnter) {
                hideTimer(tag)->stop();
            } else if (event->type() == QEvent::Leave || event->type() == QEvent::HoverLeave) {
                checkHoverLater(tag);
            }
            return false;
        }
    }
    auto* tag = qobject_cast<JuxPathTag*>(watched);
    if (!tag || !mTags.contains(tag)) {
        return QWidget::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::ContextMenu:
        runContextMenu(tag, static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            mPressed = true;
            mPressedTag = tag;
            mFromIndex = mDropIndex = mTags.indexOf(tag);
            mGrabOffset = mouse->pos();
            mPressGlobal = mouse->globalPos();
        }
        break;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mPressed && tag == mPressedTag && (mouse->buttons() & Qt::LeftButton)) {
            if (!mDragging) {
                if ((mouse->globalPos() - mPressGlobal).manhattanLength() == 0) {
                    break;
                }
                startDrag(tag, mouse->pos());
            }
            moveDrag(mapFromGlobal(mouse->globalPos()));
        }
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && tag == mPressedTag) {
            if (mDragging) {
                finishDrag();
            } else {
                endDragState();
            }
        }
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void JuxPathTagBar::startDrag(JuxPathTag* tag, const QPoint& posInTag)
{
    mDragging = true;
    mGrabOffset = posInTag;
    mDropIndex = mFromIndex;
    hideButtonsOf(tag);
    tag->raise();
    relayout();
}

void JuxPathTagBar::moveDrag(const QPoint& pointerInBar)
{
    if (!mPressedTag) {
        return;
    }
    const QMargins m = contentsMargins();
    QPoint p = pointerInBar - mGrabOffset;
    const int maxX = std::max(m.left(), width() - m.right() - mPressedTag->width());
    p.setX(std::clamp(p.x(), m.left(), maxX));
    p.setY(std::max(p.y(), m.top()));
    mPressedTag->move(p);
    mPressedTag->raise();
    const int index = dropIndexAt(pointerInBar);
    if (index != mDropIndex) {
        mDropIndex = index;
        relayout();
    }
}

int JuxPathTagBar::dropIndexAt(const QPoint& c) const
{
    int index = 0;
    for (JuxPathTag* tag : mTags) {
        if (tag == mPressedTag) {
            continue;
        }
        const QRect g = tag->geometry();
        if (g.top() > c.y()) {
            break;
        }
        if (g.top() <= c.y() && c.y() <= g.bottom()) {
            if (g.center().x() > c.x()) {
                break;
            }
            if (g.right() >= c.x()) {
                ++index;
                break;
            }
        }
        ++index;
    }
    return index;
}

void JuxPathTagBar::finishDrag()
{
    JuxPathTag* tag = mPressedTag;
    const int drop = std::clamp(mDropIndex, 0, std::max(0, int(mTags.size()) - 1));
    const bool moved = tag && drop != mTags.indexOf(tag);
    if (moved) {
        mTags.removeAll(tag);
        mTags.insert(drop, tag);
    }
    const QRect old = mPlaceholder;
    endDragState();
    update(old.adjusted(-2, -2, 2, 2));
    if (moved) {
        emit tagsReordered();
    }
}

void JuxPathTagBar::endDragState()
{
    mPressed = false;
    mDragging = false;
    mPressedTag = nullptr;
    mFromIndex = mDropIndex = -1;
    mPlaceholder = QRect();
    relayout();
}

bool JuxPathTagBar::event(QEvent* event)
{
    if (event->type() == QEvent::LayoutRequest) {
        relayout();
    }
    return QWidget::event(event);
}

void JuxPathTagBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    relayout();
}

void JuxPathTagBar::relayout()
{
    const QMargins m = contentsMargins();
    const int sp = int(8 * mScale);
    const int reserve = int(16 * mScale) / 2;
    const int lh = int(26 * mScale);
    const QRect previous = mPlaceholder;
    mPlaceholder = QRect();
    int x = m.left();
    int y = m.top();
    int h = lh;
    if (mTags.isEmpty()) {
        mAddButton->move(m.left(), m.top());
        mAddButton->show();
        setMinimumHeight(m.top() + mAddButton->height() + m.bottom());
        if (previous != mPlaceholder) {
            update();
        }
        return;
    }
    int w = 0;
    int dropIndex = mDropIndex;
    if (mDragging && mPressedTag) {
        w = std::max(mPressedTag->sizeHint().width(), mPressedTag->width());
        dropIndex = std::clamp(dropIndex, 0, int(mTags.size()) - 1);
    }
    bool placed = false;
    const auto placePlaceholder = [&] {
        if (x > m.left() && width() - m.right() - x < w + reserve) {
            x = m.left();
            y += sp + h;
        }
        mPlaceholder = QRect(x, y, w, lh);
        x += sp + w;
        h = std::max(h, lh);
        placed = true;
    };
    int before = 0;
    for (JuxPathTag* tag : mTags) {
        if (mDragging && tag == mPressedTag) {
            continue;
        }
        if (mDragging && !placed && before == dropIndex) {
            placePlaceholder();
        }
        ensurePolished();
        tag->ensurePolished();
        tag->resize(tag->sizeHint());
        if (x > m.left() && width() - m.right() - x < tag->width() + reserve) {
            x = m.left();
            y += sp + h;
            h = lh;
        }
        tag->move(x, y);
        tag->show();
        placeHoverButtons(tag);
        x += tag->width() + sp;
        h = std::max(h, tag->height());
        ++before;
    }
    if (mDragging && !placed) {
        placePlaceholder();
    }
    mAddButton->resize(mAddButton->sizeHint());
    if (x + mAddButton->width() > width() - m.right() && x > m.left()) {
        x = m.left();
        y += sp + h;
    }
    mAddButton->move(x, y);
    mAddButton->show();
    setMinimumHeight(y + std::max(h, mAddButton->height()) + m.bottom());
    if (previous != mPlaceholder) {
        update();
    }
}

void JuxPathTagBar::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (!mDragging || mPlaceholder.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QColor fill = palette().highlight().color();
    QPen pen(fill, 1, Qt::DashLine);
    fill.setAlpha(35);
    painter.setPen(pen);
    painter.setBrush(fill);
    painter.drawRoundedRect(mPlaceholder, 4 * mScale, 4 * mScale);
}
