#include "saving/JuxEditSavePath.h"

#include "saving/PixmapUtils.h"
#include "saving/SaveWindowScale.h"
#include "widget/DialogUtils.h"
#include "widget/PathPreviewEdit.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

JuxEditSavePath::JuxEditSavePath(QWidget* parent) : QWidget(parent)
{
    mScale = SaveWindowPixelRatio(parent);
    setObjectName(QStringLiteral("savePathEditWidget"));
    setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(int(8 * mScale));
    // A long folder shows its start and its end, the whole path a hover away.
    mEdit = new PathPreviewEdit(this);
    mEdit->setObjectName(QStringLiteral("savePathLineEdit"));
    mEdit->setReadOnly(true);
    mEdit->setPlaceholderText(tr("Save path"));
    mEdit->installEventFilter(this);
    mButton = new QPushButton(tr("Change"), this);
    mButton->setObjectName(QStringLiteral("savePathChangeButton"));
    layout->addWidget(mEdit);
    layout->addWidget(mButton);
    connect(mButton, &QPushButton::clicked, this, &JuxEditSavePath::onChangeButtonClicked);
    connect(mEdit, &QLineEdit::textChanged, this, &JuxEditSavePath::onPathEditChanged);
}

QString JuxEditSavePath::path() const
{
    return mEdit->text();
}

void JuxEditSavePath::setPath(const QString& path)
{
    QString native = path;
    native.replace(QLatin1Char('\\'), QLatin1Char('/'));
    mEdit->setText(QDir::toNativeSeparators(native));
}

void JuxEditSavePath::onPathEditChanged()
{
    emit pathChanged(mEdit->text());
}

bool JuxEditSavePath::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mEdit && event->type() == QEvent::MouseButtonPress) {
        onChangeButtonClicked();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void JuxEditSavePath::onChangeButtonClicked()
{
    emit changeButtonClicked();
    QString folder = mEdit->text();
    if (folder.isEmpty()) {
        folder = DefaultSaveFolder();
    }
    const QFileInfo start(folder);
    if (mMode == 1) {
        if (start.isFile()) {
            folder = start.absolutePath();
        }
        const QString chosen =
            GetExistingDirectoryByDialog(this, tr("Select Folder"), folder, QString(), nullptr, {});
        if (!chosen.isEmpty()) {
            setPath(chosen);
        }
        emit changeDialogClosed();
        return;
    }
    QString proposed = folder;
    if (!mFileName.isEmpty()) {
        const QString dir = start.isFile() ? start.absolutePath() : folder;
        proposed = QDir(dir).filePath(mFileName);
    }
    // The save window asks about replacing a file itself, once the user saves.
    const QString chosen =
        GetSaveFileNameByDialog(this, tr("Select Save Location"), proposed, tr("All Files (*)"), nullptr,
                                QFileDialog::DontConfirmOverwrite);
    if (!chosen.isEmpty()) {
        const QFileInfo info(chosen);
        if (info.isDir()) {
            setPath(info.absoluteFilePath());
        } else {
            setPath(info.absolutePath());
            emit sigFilePathSelected(info.absoluteFilePath());
        }
    }
    emit changeDialogClosed();
}
