#include "widget/DialogUtils.h"

#include "style/JuxStyleTheme.h"
#include "systemutils/WindowStateUtils.h"
#include "utils/GeometryUtils.h"
#include "widget/DialogPartsFit.h"
#include "widget/JuxColorPicker.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFontDialog>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QStandardPaths>
#include <QTreeView>
#include <QWindow>

int colorDialogConfigStyle = 1;

QString UserDocumentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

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

// The folder a chooser starts in: the given one (a file in it stays proposed), else its nearest
// folder that exists, else the home folder. Nothing given, or a bare file name, starts in the
// user's documents. Qt's own dialog starts in the working folder (the program's) when asked for a
// folder that is not there or for a relative name.
QString existingStart(const QString& given)
{
    if (given.isEmpty()) {
        return UserDocumentsFolder();
    }
    const QString directory = QDir::isRelativePath(given) ? QDir(UserDocumentsFolder()).filePath(given) : given;
    const QFileInfo asked(directory);
    if (asked.isDir()) {
        return directory;
    }
    const bool namesAFile = !directory.endsWith(QLatin1Char('/')) && !asked.suffix().isEmpty();
    QString folder = namesAFile ? asked.absolutePath() : asked.absoluteFilePath();
    while (!QFileInfo(folder).isDir()) {
        const QString up = QFileInfo(folder).absolutePath();
        if (up == folder) {
            break;
        }
        folder = up;
    }
    if (!QFileInfo(folder).isDir() || QDir(folder).isRoot()) {
        folder = QDir::homePath();
    }
    return namesAFile ? QDir(folder).filePath(asked.fileName()) : folder;
}

// A save dialog whose accepted name may be turned into another file before Qt's own dialog asks
// about replacing it, so that the question is asked of the file that will be written.
class SaveFileDialog : public QFileDialog
{
public:
    SaveFileDialog(const QString& caption, const QString& directory, const QString& filter,
                   SaveFileAdjust adjust)
        : QFileDialog(nullptr, caption, directory, filter), mAdjust(std::move(adjust))
    {
    }

    void accept() override
    {
        auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        const QStringList files = selectedFiles();
        if (mAdjust && edit && !edit->text().isEmpty() && !files.isEmpty() &&
            !QFileInfo(files.first()).isDir()) {
            const QString adjusted = mAdjust(files.first(), selectedNameFilter());
            if (!adjusted.isEmpty() && adjusted != files.first()) {
                edit->setText(adjusted);
            }
        }
        QFileDialog::accept();
    }

private:
    SaveFileAdjust mAdjust;
};

// The detail list's size, type and date columns take their entries' width once a folder has
// loaded: Qt's fixed widths cut a date in the middle.
void fitDetailColumns(QFileDialog* dialog)
{
    auto* tree = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    auto* model = tree ? qobject_cast<QFileSystemModel*>(tree->model()) : nullptr;
    if (!model) {
        return;
    }
    QObject::connect(
        model, &QFileSystemModel::directoryLoaded, tree,
        [tree] {
            for (int column = 1; column < tree->model()->columnCount(tree->rootIndex()); ++column) {
                tree->resizeColumnToContents(column);
            }
        },
        Qt::QueuedConnection);
}

// Qt's own dialog (where the desktop offers none) takes the style sheets of its parents: a dark
// window's sheet turned it black with dark-grey labels. It has no parent therefore, only the
// theme's common sheet (following the theme), and stays above its owner as the owner's
// transient, centred on it.
QFileDialog* newFileDialog(QWidget* owner, const QString& caption, const QString& directory,
                           const QString& filter, SaveFileAdjust adjust = {})
{
    QFileDialog* dialog =
        adjust ? new SaveFileDialog(caption, existingStart(directory), filter, std::move(adjust))
               : new QFileDialog(nullptr, caption, existingStart(directory), filter);
    dialog->setWindowModality(Qt::ApplicationModal);
    JuxStyleTheme::instance()->appleCommonStyleTo(dialog);
    // Room for the list's columns in the longer languages; wider when shown where the folder box or
    // the side bar needs it. A path longer than the screen is elided in the middle, whole in the tip.
    if (QScreen* screen = JuxScreenAt(owner ? owner->window()->geometry().center() : QCursor::pos())) {
        const QRect room = screen->availableGeometry();
        dialog->resize(qMin(900, room.width() * 4 / 5), qMin(600, room.height() * 4 / 5));
    }
    DialogPartsFit::fitToPartsOnShow(dialog);
    fitDetailColumns(dialog);
    if (auto* folder = dialog->findChild<QComboBox*>(QStringLiteral("lookInCombo"))) {
        const auto tip = [folder](const QString& path) {
            folder->setToolTip(QDir::toNativeSeparators(path));
        };
        tip(dialog->directory().absolutePath());
        QObject::connect(dialog, &QFileDialog::directoryEntered, folder, tip);
    }
    QWidget* ownerWindow = owner ? owner->window() : nullptr;
    if (ownerWindow) {
        dialog->winId();
        if (dialog->windowHandle() && ownerWindow->windowHandle()) {
            dialog->windowHandle()->setTransientParent(ownerWindow->windowHandle());
        }
        QRect frame = dialog->frameGeometry();
        frame.moveCenter(ownerWindow->frameGeometry().center());
        dialog->move(frame.topLeft());
    }
    return dialog;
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
    QFileDialog* dialog = newFileDialog(parent, caption, directory, filter);
    dialog->setFileMode(mode);
    dialog->setOptions(options);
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
    return GetSaveFileNameByDialog(parent, caption, directory, filter, selectedFilter, options,
                                   centerOnCursorScreen, {});
}

QString GetSaveFileNameByDialog(QWidget* parent, const QString& caption, const QString& directory,
                                const QString& filter, QString* selectedFilter, QFileDialog::Options options,
                                bool centerOnCursorScreen, const SaveFileAdjust& adjust)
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
    QFileDialog* dialog = newFileDialog(owner, caption, directory, filter, adjust);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setOptions(options);
    if (selectedFilter) {
        dialog->selectNameFilter(*selectedFilter);
    }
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
        JuxStyleTheme::instance()->appleCommonStyleTo(standard);
        DialogPartsFit::fitToPartsOnShow(standard);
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
        qWarning() << "[getColorByDialog] Color dialog was destroyed with its parent";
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
    JuxStyleTheme::instance()->appleCommonStyleTo(dialog);
    SetWindowTopmost(dialog, true, JuxWindowTypeDefault);
    dialog->setFixedSize(dialog->sizeHint());
    DialogPartsFit::fitToPartsOnShow(dialog);
    const int result = dialog->exec();
    if (!dialog) {
        qWarning() << "[getFontrByDialog] Font dialog was destroyed with its parent";
        return initial;
    }
    // Cancelled or closed: the font stays (a rejected dialog has no selected font).
    const QFont font = result == QDialog::Accepted ? dialog->selectedFont() : initial;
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
