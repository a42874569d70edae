#include "saving/JuxSaveSettingsPanel.h"

#include "saving/JuxEditSavePath.h"
#include "saving/JuxImageNameInput.h"
#include "saving/JuxImageQualityControl.h"
#include "saving/JuxImageSizeMode.h"
#include "saving/JuxPathTag.h"
#include "saving/JuxPathTagBar.h"
#include "saving/JuxPathTagNameDialog.h"
#include "saving/JuxPdfSettings.h"
#include "saving/PixmapUtils.h"
#include "saving/SaveWindowScale.h"
#include "utils/FormattedPath.h"
#include "utils/JuxLocalStorage.h"
#include "widget/JuxToggleButton.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace JuxSaveSettingsPanelDetail {
const char* const kAspectRatioLocked = "SaveDialog.AspectRatioLocked";
} // namespace JuxSaveSettingsPanelDetail

JuxSaveSettingsPanel::JuxSaveSettingsPanel(QWidget* parent) : QWidget(parent)
{
    mScale = SaveWindowPixelRatio(parent);
    const auto scaled = [this](double n) { return int(std::lround(n * mScale)); };
    setObjectName(QStringLiteral("saveSettingsPanel"));
    setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, scaled(24));
    layout->setSpacing(scaled(12));
    const auto block = [this](const char* name, int spacing) {
        auto* widget = new QWidget(this);
        widget->setObjectName(QLatin1String(name));
        auto* blockLayout = new QVBoxLayout(widget);
        blockLayout->setContentsMargins(0, 0, 0, 0);
        blockLayout->setSpacing(spacing);
        return widget;
    };
    const auto title = [](QWidget* owner, const QString& text, const char* name) {
        auto* label = new QLabel(text, owner);
        label->setObjectName(QLatin1String(name));
        owner->layout()->addWidget(label);
        return label;
    };

    QWidget* pathBlock = block("savePathBlock", scaled(12));
    title(pathBlock, tr("Save Path"), "savePathTitleLabel");
    auto* editBlock = new QWidget(pathBlock);
    editBlock->setObjectName(QStringLiteral("savePathEditBlock"));
    auto* editLayout = new QHBoxLayout(editBlock);
    editLayout->setContentsMargins(0, 0, 0, 0);
    editLayout->setSpacing(scaled(8));
    mSavePathEdit = new JuxEditSavePath(editBlock);
    mSavePathEdit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    editLayout->addWidget(mSavePathEdit);
    pathBlock->layout()->addWidget(editBlock);
    mTagBar = new JuxPathTagBar(pathBlock);
    pathBlock->layout()->addWidget(mTagBar);

    QWidget* nameBlock = block("fileNameBlock", scaled(12));
    title(nameBlock, tr("File Name"), "fileNameTitleLabel");
    mNameInput = new JuxImageNameInput(false, nameBlock);
    nameBlock->layout()->addWidget(mNameInput);

    mSizeBlock = block("sizeBlock", int(12 * mScale));
    auto* header = new QWidget(mSizeBlock);
    header->setObjectName(QStringLiteral("sizeHeaderRow"));
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    headerLayout->setSpacing(0);
    auto* sizeTitle = new QLabel(tr("Resize"), header);
    sizeTitle->setObjectName(QStringLiteral("sizeTitleLabel"));
    mSizeModeToggle = new JuxToggleButton({tr("Value"), tr("Percentage")}, header);
    mSizeModeToggle->setObjectName(QStringLiteral("sizeModeToggle"));
    mSizeModeToggle->setProperty("equalWidth", true);
    mSizeModeToggle->setProperty("equalWidthDebug", true);
    mSizeModeToggle->setCurrentIndex(0);
    headerLayout->addWidget(sizeTitle);
    headerLayout->addStretch();
    headerLayout->addWidget(mSizeModeToggle);
    mSizeMode = new JuxImageSizeMode(mSizeBlock);
    mSizeQualityHint = new QLabel(mSizeBlock);
    mSizeQualityHint->setObjectName(QStringLiteral("sizeQualityHintLabel"));
    mSizeQualityHint->setWordWrap(true);
    mSizeQualityHint->hide();
    mSizeBlock->layout()->addWidget(header);
    mSizeBlock->layout()->addWidget(mSizeMode);
    mSizeBlock->layout()->addWidget(mSizeQualityHint);

    mQuality = new JuxImageQualityControl(this);
    mPdfSettings = new JuxPdfSettings(this);
    mPdfSettings->setObjectName(QStringLiteral("pdfSettingsBlock"));
    mPdfSettings->hide();

    QWidget* fileSizeBlock = block("fileSizeBlock", scaled(12));
    mFileSizeTitle = title(fileSizeBlock, tr("Estimated Size"), "fileSizeTitleLabel");
    mFileSizeValue = title(fileSizeBlock, QStringLiteral("--"), "fileSizeValueLabel");
    mFileSizeValue->setWordWrap(true);

    QWidget* saveBlock = block("saveButtonBlock", int(8 * mScale));
    mSaveRow = saveBlock;
    mSaveButton = new QPushButton(tr("Save"), saveBlock);
    mSaveButton->setObjectName(QStringLiteral("saveButton"));
    mSaveButton->setProperty("ButtonType", QStringLiteral("Main"));
    mSaveButton->setDefault(true);
    saveBlock->layout()->addWidget(mSaveButton);

    layout->addWidget(pathBlock);
    layout->addWidget(nameBlock);
    layout->addWidget(mSizeBlock);
    layout->addWidget(mQuality);
    layout->addWidget(mPdfSettings);
    layout->addWidget(fileSizeBlock);
    layout->addStretch();
    layout->addWidget(saveBlock);

    mSavePathEdit->setPath(DefaultSaveFolder());
    mTagBar->setCurrentPath(mSavePathEdit->path());
    mNameInput->setSaveDirectory(mSavePathEdit->path());
    mNameInput->nameEdit()->setText(QStringLiteral("Velmo_") +
                                    QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss")));
    mSavePathEdit->setFileName(mNameInput->fullFileName());
    mSizeMode->setAspectRatioLocked(
        LocalStorage.get(QLatin1String(JuxSaveSettingsPanelDetail::kAspectRatioLocked), false).toBool());
    // The quality control learns the starting format now, so WEBP reads "Lossless" at once.
    mQuality->setFormat(mNameInput->currentFormat());

    connect(mTagBar, &JuxPathTagBar::pathTagClicked, mSavePathEdit, &JuxEditSavePath::setPath);
    connect(mTagBar, &JuxPathTagBar::sigAddButtonClicked, this, &JuxSaveSettingsPanel::runAddTagFlow);
    connect(mTagBar, &JuxPathTagBar::nameConflictRetry, this, &JuxSaveSettingsPanel::runAddTagFlow,
            Qt::QueuedConnection);
    connect(mTagBar, &JuxPathTagBar::sigEditButtonClicked, this, &JuxSaveSettingsPanel::runEditTagFlow);
    connect(mTagBar, &JuxPathTagBar::pathTagClosed, this, &JuxSaveSettingsPanel::pathTagsChanged);
    connect(mTagBar, &JuxPathTagBar::tagsReordered, this, &JuxSaveSettingsPanel::pathTagsChanged);
    connect(mSavePathEdit, &JuxEditSavePath::pathChanged, this, [this](const QString& path) {
        mNameInput->setSaveDirectory(path);
        mTagBar->setCurrentPath(path);
    });
    connect(mSavePathEdit, &JuxEditSavePath::sigFilePathSelected, this, [this](const QString& filePath) {
        mNameInput->applySelectedFilePath(filePath);
        mSavePathEdit->setFileName(mNameInput->fullFileName());
    });
    connect(mNameInput, &JuxImageNameInput::fileNameChanged, this, [this](const QString& fullName) {
        mSavePathEdit->setFileName(fullName);
        refreshSaveButton();
    });
    connect(mNameInput, &JuxImageNameInput::sigSaveDirectoryOverridden, mSavePathEdit, &JuxEditSavePath::setPath);
    connect(mNameInput, &JuxImageNameInput::formatChanged, this, &JuxSaveSettingsPanel::onFormatSwitched);
    connect(mSizeModeToggle, &JuxToggleButton::sigCurrentIndexChanged, this,
            [this](int index) { mSizeMode->setPercentageMode(index == 1); });
    connect(mSizeMode, &JuxImageSizeMode::sizeChanged, this, &JuxSaveSettingsPanel::sizeChanged);
    connect(mSizeMode, &JuxImageSizeMode::aspectRatioLockedChanged, this, &JuxSaveSettingsPanel::storeAspectLock);
    connect(mQuality, &JuxImageQualityControl::qualityChanged, this, &JuxSaveSettingsPanel::qualityChanged);
    connect(mSaveButton, &QPushButton::clicked, this, [this] {
        storeAspectLock(mSizeMode->isAspectRatioLocked());
        emit saveClicked();
    });
    refreshSaveButton();
}

QWidget* JuxSaveSettingsPanel::takeSaveRow()
{
    layout()->removeWidget(mSaveRow);
    // The margin below kept the button off the window's bottom row; the caller's place does now.
    QMargins margins = layout()->contentsMargins();
    margins.setBottom(0);
    layout()->setContentsMargins(margins);
    return mSaveRow;
}

void JuxSaveSettingsPanel::refreshSaveButton()
{
    // An empty name would make the folder itself the target.
    mSaveButton->setEnabled(!mNameInput->fullFileName().isEmpty());
}

void JuxSaveSettingsPanel::storeAspectLock(bool locked)
{
    LocalStorage.set(QLatin1String(JuxSaveSettingsPanelDetail::kAspectRatioLocked), locked);
    LocalStorage.save();
}

void JuxSaveSettingsPanel::setEstimatedFileSize(qint64 bytes)
{
    mFileSizeValue->setText(JuxImageQualityControl::formatBytes(bytes));
}

void JuxSaveSettingsPanel::showEstimating()
{
    mFileSizeValue->setText(tr("Estimating..."));
}

void JuxSaveSettingsPanel::showEstimateError(const QString& reason)
{
    mFileSizeValue->setText(reason.trimmed().isEmpty() ? tr("The image could not be encoded") : reason.trimmed());
}

void JuxSaveSettingsPanel::onFormatSwitched(const QString& format)
{
    mSavePathEdit->setFileName(mNameInput->fullFileName());
    const QString upper = format.toUpper();
    const bool pdf = upper == QLatin1String("PDF");
    if (pdf != mPdfShown) {
        mSizeMode->restoreOriginalSize();
    }
    mPdfShown = pdf;
    if (pdf) {
        mPdfSettings->setPageMode(JuxPdfSettings::SinglePage);
        mSizeBlock->hide();
        mQuality->hide();
        mPdfSettings->show();
    } else {
        mSizeBlock->show();
        mPdfSettings->hide();
        mQuality->setFormat(format);
        const bool lossy = upper != QLatin1String("PNG") && upper != QLatin1String("BMP");
        if (lossy) {
            mSizeQualityHint->hide();
        } else {
            mSizeQualityHint->setText(upper + tr(" format is lossless compression and does not support quality "
                                                 "adjustment"));
            mSizeQualityHint->show();
        }
        mQuality->setVisible(lossy);
    }
    emit formatChanged(format);
}

void JuxSaveSettingsPanel::applySavePathTemplate(const QString& pathTemplate)
{
    if (pathTemplate.isEmpty()) {
        mNameInput->setFormat(QStringLiteral("WEBP"));
        return;
    }
    QString error;
    const QFileInfo info(parseFormattedPath(pathTemplate, defaultVarFunc, &error));
    const QString base = info.completeBaseName();
    const QString suffix = info.suffix().toUpper();
    if (!base.isEmpty()) {
        mNameInput->nameEdit()->setText(base);
    }
    if (!suffix.isEmpty()) {
        mNameInput->setFormat(suffix);
    }
}

void JuxSaveSettingsPanel::runAddTagFlow(const QString& path)
{
    QPointer<JuxPathTagNameDialog> dialog = new JuxPathTagNameDialog(QString(), path, this);
    const int result = dialog->exec();
    if (!dialog) {
        return;
    }
    const QString name = dialog->tagName();
    const QString folder = dialog->tagPath();
    dialog->deleteLater();
    if (result == QDialog::Accepted && !name.isEmpty() && !folder.isEmpty()) {
        mTagBar->addTag(name, folder);
        emit pathTagsChanged();
    }
}

void JuxSaveSettingsPanel::runEditTagFlow(JuxPathTag* tag)
{
    QPointer<JuxPathTag> edited(tag);
    QString name = tag->name();
    QString folder = tag->path();
    for (;;) {
        QPointer<JuxPathTagNameDialog> dialog = new JuxPathTagNameDialog(name, folder, this);
        const int result = dialog->exec();
        if (!dialog) {
            return;
        }
        name = dialog->tagName();
        folder = dialog->tagPath();
        dialog->deleteLater();
        if (result != QDialog::Accepted || name.isEmpty() || folder.isEmpty() || !edited) {
            return;
        }
        JuxPathTag* named = mTagBar->findTagByName(name);
        if (named && named != edited) {
            if (JuxPathTagBar::askBox(this, tr("Name Already Exists"),
                       tr("The name \"%1\" is already used by path \"%2\". Do you want to set a new name for the "
                          "current path?")
                           .arg(name, named->path()), true) == 1) {
                name.clear();
                continue;
            }
            return;
        }
        JuxPathTag* samePath = nullptr;
        for (JuxPathTag* other : mTagBar->tags()) {
            if (other != edited && other->path() == folder) {
                samePath = other;
                break;
            }
        }
        if (samePath) {
            if (JuxPathTagBar::askBox(this, tr("Path Already Exists"),
                       tr("Path already exists with name \"%1\". Do you want to rename it to \"%2\" and delete the "
                          "current tag?")
                           .arg(samePath->name(), name), true) == 1 &&
                edited) {
                samePath->setName(name);
                mTagBar->removeTag(edited);
                emit pathTagsChanged();
            }
            return;
        }
        edited->setName(name);
        edited->setPath(folder);
        mTagBar->setCurrentPath(mTagBar->currentPath());
        emit pathTagsChanged();
        return;
    }
}
