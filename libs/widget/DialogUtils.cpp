#include "widget/DialogUtils.h"

#include "systemutils/WindowStateUtils.h"
#include "utils/GeometryUtils.h"
#include "widget/JuxColorPicker.h"

#include <QDebug>
#include <QApplication>
#include <QCursor>
#include <QFontDialog>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QPointer>
#include <QScreen>

int colorDialogConfigStyle = 1;

namespace {

QPointer<QDialog> gCurrentColorDialog;

QWidget* makeSaveAnchor(QWidget* parent, const QRect& rect)
{
    auto* anchor = new QWidget(parent, Qt::Tool | Qt::FramelessWindowHint);
    anchor->setAttribute(Qt::WA_ShowWithoutActivating);
    anchor->setAttribute(Qt::WA_TransparentForMouseEvents);
    anchor->setAttribute(Qt::WA_NoSystemBackground);
    anchor->setFocusPolicy(Qt::NoFocus);
    anchor->setWindowOpacity(0);
    anchor->setGeometry(rect);
    anchor->show();
    return anchor;
}

QString runFileDialog(QFileDialog* raw, QString* selectedFilter, const char* where)
{
    QPointer<QFileDialog> dialog(raw);
    const int result = dialog->exec();
    if (!dialog) {
        qWarning().noquote() << QStringLiteral("[DialogUtils::%1] File dialog was destroyed with its parent")
                                    .arg(QLatin1String(where));
        return {};
    }
    QString path;
    if (result == QDialog::Accepted) {
        if (selectedFilter) {
            *selectedFilter = dialog->selectedNameFilter();
        }
        const QStringList files = dialog->selectedFiles();
        path = files.isEmpty() ? QString() : files.first();
    }
    // Deleted now, not later: the dialog's file model reads folders on a thread of its own that
    // its destructor ends. A deferred delete never runs when the program quits right after the
    // dialog closes, and that thread would then outlive the application.
    delete dialog.data();
    return path;
}

QString openDialog(QWidget* parent, const QString& caption, const QString& directory, const QString& filter,
                   QString* selectedFilter, QFileDialog::Options options, QFileDialog::FileMode mode,
                   const char* where)
{
    auto* dialog = new QFileDialog(parent, caption, directory, filter);
    dialog->setFileMode(mode);
    dialog->setOptions(options);
    dialog->setWindowModality(Qt::WindowModal);
    return runFileDialog(dialog, selectedFilter, where);
}

// The proxy that embeds the widget (or its nearest ancestor that has one) in a scene.
QGraphicsProxyWidget* sceneProxyOf(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (QGraphicsProxyWidget* proxy = w->graphicsProxyWidget()) {
            return proxy;
        }
    }
    return nullptr;
}

} // namespace

QString GetOpenFileNameByDialog(QWidget* parent, const QString& caption, const QString& directory,
                                const QString& filter, QString* selectedFilter, QFileDialog::Options options)
{
    return openDialog(parent, caption, directory, filter, selectedFilter, options, QFileDialog::ExistingFile,
                      "GetOpenFileNameByDialog");
}

QString GetExistingDirectoryByDialog(QWidget* parent, const QString& caption, const QString& directory,
                                     const QString& filter, QString* selectedFilter,
                                     QFileDialog::Options options)
{
    return openDialog(parent, caption, directory, filter, selectedFilter, options, QFileDialog::Directory,
                      "GetExistingDirectoryByDialog");
}

QString GetSaveFileNameByDialog(QWidget* parent, const QString& caption, const QString& directory,
                                const QString& filter, QString* selectedFilter, QFileDialog::Options options)
{
    return GetSaveFileNameByDialog(parent, caption, directory, filter, selectedFilter, options, false);
}

QString GetSaveFileNameByDialog(QWidget* parent, const QString& caption, const QString& directory,
                                const QString& filter, QString* selectedFilter, QFileDialog::Options options,
                                bool centerOnCursorScreen)
{
    QWidget* owner = parent;
    QPointer<QWidget> anchor;
    QRect screenGeometry;
    if (!parent || centerOnCursorScreen) {
        if (QScreen* screen = JuxScreenAt(QCursor::pos())) {
            screenGeometry = screen->geometry();
            QRect r(0, 0, std::max(1, screenGeometry.width() / 2), std::max(1, screenGeometry.height() / 2));
            r.moveCenter(screenGeometry.center());
            anchor = makeSaveAnchor(parent, r);
            owner = anchor;
        }
    } else if (!parent->window()->isVisible() && parent->window()->frameGeometry().isValid()) {
        anchor = makeSaveAnchor(parent, parent->window()->frameGeometry());
        owner = anchor;
    }
    auto* dialog = new QFileDialog(owner, caption, directory, filter);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setOptions(options);
    if (selectedFilter) {
        dialog->selectNameFilter(*selectedFilter);
    }
    dialog->setWindowModality(owner ? Qt::WindowModal : Qt::NonModal);
    if (screenGeometry.isValid()) {
        QRect frame = dialog->frameGeometry();
        frame.moveCenter(screenGeometry.center());
        dialog->move(frame.topLeft());
    }
    const QString path = runFileDialog(dialog, selectedFilter, "GetSaveFileNameByDialog");
    delete anchor.data();
    return path;
}

QColor getColorByDialog(const QColor& initial, QWidget* parent, const QString& title,
                        std::function<void(const QColor&)> onCurrentColorChanged,
                        QColorDialog::ColorDialogOptions options, bool* canceled)
{
    QWidget* dialogParent = parent;
    QPointer<QGraphicsScene> scene;
    QGraphicsItem* focusItem = nullptr;
    if (QGraphicsProxyWidget* proxy = sceneProxyOf(parent)) {
        dialogParent = nullptr;
        scene = proxy->scene();
        focusItem = scene ? scene->focusItem() : nullptr;
    }
    QPointer<QDialog> dialog;
    JuxColorPicker* picker = nullptr;
    QColorDialog* standard = nullptr;
    if (colorDialogConfigStyle != 0) {
        picker = new JuxColorPicker(initial, dialogParent);
        dialog = picker;
    } else {
        standard = new QColorDialog(initial, dialogParent);
        dialog = standard;
    }
    SetWindowTopmost(dialog, true, JuxWindowTypeDefault);
    if (onCurrentColorChanged) {
        auto handler = [scene, focusItem, onCurrentColorChanged](const QColor& colour) {
            if (scene && focusItem && scene->focusItem() != focusItem) {
                scene->setFocusItem(focusItem, Qt::OtherFocusReason);
            }
            onCurrentColorChanged(colour);
        };
        if (picker) {
            QObject::connect(picker, &JuxColorPicker::currentColorChanged, picker, handler,
                             Qt::DirectConnection);
        } else {
            QObject::connect(standard, &QColorDialog::currentColorChanged, standard, handler,
                             Qt::DirectConnection);
        }
    }
    if (picker) {
        picker->setOptions(options);
    } else {
        standard->setOptions(options);
    }
    dialog->setWindowTitle(title);
    dialog->setWindowModality(dialogParent ? Qt::WindowModal : Qt::ApplicationModal);
    // A parent that dies during exec() takes the dialog with it; the guard notices both.
    QPointer<QWidget> guardedParent(dialogParent);
    const bool hadParent = dialogParent != nullptr;
    QPointer<QDialog> previous = gCurrentColorDialog;
    gCurrentColorDialog = dialog;
    const int result = dialog->exec();
    gCurrentColorDialog = previous;
    if (!dialog || (hadParent && !guardedParent)) {
        qWarning() << "[DialogUtils::getColorByDialog] Color dialog was destroyed with its parent";
        if (dialog) {
            dialog->deleteLater();
        }
        if (canceled) {
            *canceled = true;
        }
        return initial;
    }
    QColor chosen = initial;
    const bool accepted = result == QDialog::Accepted;
    if (accepted) {
        chosen = picker ? picker->getColor() : standard->selectedColor();
    }
    if (canceled) {
        *canceled = !accepted;
    }
    dialog->deleteLater();
    return chosen;
}

QFont getFontrByDialog(const QFont& initial, QWidget* parent, const QString& title)
{
    QPointer<QFontDialog> dialog = new QFontDialog(initial, parent);
    dialog->setWindowTitle(title);
    dialog->setWindowModality(Qt::WindowModal);
    SetWindowTopmost(dialog, true, JuxWindowTypeDefault);
    dialog->setFixedSize(dialog->sizeHint());
    dialog->exec();
    if (!dialog) {
        qWarning() << "[DialogUtils::getFontrByDialog] Font dialog was destroyed with its parent";
        return initial;
    }
    const QFont font = dialog->selectedFont();
    dialog->deleteLater();
    return font;
}

void closeGlobalDialog()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal->windowModality() == Qt::ApplicationModal) {
        modal->close();
    }
}

QDialog* currentColorDialog()
{
    return gCurrentColorDialog;
}
