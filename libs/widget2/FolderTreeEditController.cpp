#include "widget2/FolderTreeEditController.h"

#include "widget2/JuxFolderTree.h"
#include "widget2/SingleRowInput.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>

namespace JuxWidget2::Internal {

FolderTreeEditController::FolderTreeEditController(JuxFolderTree* tree, SingleRowInput* editor)
    : QObject(tree), mTree(tree), mEditor(editor)
{
    mEditor->installEventFilter(this);
    if (QWidget* proxy = mEditor->focusProxy()) {
        proxy->installEventFilter(this);
    }
    connect(mEditor, &SingleRowInput::sigReturnPressed, this, [this] {
        if (!mEditor->isComposing()) {
            finish(true);
        }
    });
    connect(mEditor, &SingleRowInput::sigFocusChanged, this, &FolderTreeEditController::onFocusChanged);
}

bool FolderTreeEditController::isEditing() const
{
    return !mTree->mEditingId.isEmpty();
}

void FolderTreeEditController::start(const QString& id, bool isNew)
{
    if (isEditing()) {
        finish(true);
    }
    mTree->mEditingId = id;
    mNewFolder = isNew;
    mTree->ensureRowVisible(id);
    mEditor->setText(mTree->mModel.folder(id).name);
    updateGeometry();
    if (!mTree->mEditingId.isEmpty() && mTree->mRows.indexOf(id) >= 0 && mTree->rowsVisible()) {
        mEditor->show();
        mEditor->raise();
    }
    mEditor->setFocus(Qt::OtherFocusReason);
    mEditor->selectAll();
    mTree->update();
}

void FolderTreeEditController::finish(bool accept)
{
    if (!isEditing() || mFinishing) {
        return;
    }
    mFinishing = true;
    const QString id = mTree->mEditingId;
    const bool isNew = mNewFolder;
    const QString text = mEditor->text().trimmed();
    mTree->mEditingId.clear();
    mNewFolder = false;
    mEditor->hide();
    if (!isNew) {
        if (accept && !text.isEmpty() && text != mTree->mModel.folder(id).name &&
            mTree->renameFolder(id, text)) {
            emit mTree->sigFolderRenamed(id);
        }
    } else if (accept) {
        mTree->renameFolder(id, text.isEmpty() ? JuxFolderTree::tr("New folder") : text);
        mTree->setSelectedFolder(id);
        emit mTree->sigFolderAdded(id);
    } else {
        mTree->removeFolder(id);
    }
    mTree->setFocus(Qt::OtherFocusReason);
    mFinishing = false;
    mTree->update();
}

void FolderTreeEditController::drop()
{
    mTree->mEditingId.clear();
    mNewFolder = false;
    mEditor->hide();
}

void FolderTreeEditController::updateGeometry()
{
    if (!isEditing()) {
        return;
    }
    const int row = mTree->mRows.indexOf(mTree->mEditingId);
    if (row < 0 || !mTree->rowsVisible()) {
        mEditor->hide();
        return;
    }
    const double r = mTree->PixelRatio();
    const QRectF s = mTree->selectionRect(row);
    const double left = s.left() + 34 * r;
    mEditor->setGeometry(qRound(left), qRound(s.top()), std::max(qRound(s.right() - left - 8 * r), 1),
                         qRound(s.height()));
}

bool FolderTreeEditController::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && isEditing() &&
        (watched == mEditor || watched == mEditor->focusProxy())) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape) {
            finish(false);
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (!mEditor->isComposing()) {
                finish(true);
            }
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void FolderTreeEditController::onFocusChanged(bool focused)
{
    if (focused || !isEditing()) {
        return;
    }
    QTimer::singleShot(0, this, [this] {
        QWidget* proxy = mEditor->focusProxy();
        if (isEditing() && !mEditor->hasFocus() && !(proxy && proxy->hasFocus())) {
            finish(true);
        }
    });
}

} // namespace JuxWidget2::Internal
