// The save window's second half: the save sequence, its result, the success page and the switch
// to the classic dialog.
#include "saving/JuxEditSavePath.h"
#include "saving/JuxImageNameInput.h"
#include "saving/JuxImageQualityControl.h"
#include "saving/JuxImageSizeMode.h"
#include "saving/JuxPdfSettings.h"
#include "saving/JuxSaveDialogWindow.h"

#include "base/OptOutToast.h"
#include "saving/JuxSaveSettingsPanel.h"
#include "notification/JuxMsgBox.h"
#include "notification/JuxToastsMessage.h"
#include "systemutils/ShellIntegration.h"
#include "utils/JuxLocalStorage.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <cmath>

namespace JuxSaveDialogWindowSaveDetail {
const char* const kOverwriteDontAsk = "SaveDialog.OverwriteConfirm.DontAskAgain";
const char* const kShowPage = "SaveDialog.SuccessPage.ShowPage";
const char* const kShowToast = "SaveDialog.SuccessToast.ShowToast";
const char* const kToastDontAsk = "SaveDialog.SuccessToast.DontAskAgain";
const char* const kLastSavePath = "SaveDialog.LastSavePath";

bool storedBool(const char* key, bool fallback)
{
    return LocalStorage.get(QLatin1String(key), fallback).toBool();
}

void showToast(const QString& text, bool closeButton)
{
    JuxToastsMessage::Params params;
    params.type = JuxToastsMessage::ToastSuccess;
    params.text = text;
    params.displayTime = 3000;
    params.showCloseButton = closeButton;
    JuxToastsMessage::showMessage(params, nullptr);
}
} // namespace JuxSaveDialogWindowSaveDetail

QString JuxSaveDialogWindow::currentTargetPath() const
{
    if (!mPanel || !mPanel->nameInput() || !mPanel->savePathEdit()) {
        return {};
    }
    return QDir(mPanel->savePathEdit()->path()).filePath(mPanel->nameInput()->fullFileName());
}

void JuxSaveDialogWindow::onSaveClicked()
{
    if (!mPanel || mPanel->nameInput()->fullFileName().isEmpty()) {
        // Without a name the target would be the folder itself.
        return;
    }
    const QString target = currentTargetPath();
    if (!ConfirmOverwriteExistingFile(this, target)) {
        return;
    }
    if (!mSaveWorker) {
        showSaveFailed(target, tr("The background save worker is unavailable. Please close the save window, "
                                  "reopen it, and try again."));
        return;
    }
    ++mSaveGeneration;
    QPushButton* button = mPanel->saveButton();
    if (button && !mSaving) {
        mSaving = true;
        mSavedButtonText = button->text();
        mSavingDots = 1;
        updateSavingText();
        button->setEnabled(false);
        mSavingTimer->start();
    }
    mSaveWorker->requestSave(buildSaveRequest(target));
}

JuxSaveRequest JuxSaveDialogWindow::buildSaveRequest(const QString& target) const
{
    JuxSaveRequest request;
    request.generation = mSaveGeneration;
    request.filePath = target;
    request.image = mSource;
    request.outputExif = outputExif;
    if (!mPanel || !mPanel->nameInput()) {
        return request;
    }
    request.format = mPanel->nameInput()->currentFormat().toLower();
    request.isPdf = request.format.compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0;
    if (request.isPdf) {
        request.pageLayout = pageLayoutForImage(mSource, mPanel->pdfSettings());
        request.paging = canSplitIntoPages(mSource, request.pageLayout, mPanel->pdfSettings()) &&
                         mPanel->pdfSettings()->pageMode() == JuxPdfSettings::MultiPage;
        return request;
    }
    const EncodeRequest choices = currentEncodeRequest();
    request.quality = choices.quality;
    request.targetSize = choices.targetSize;
    // Only bytes encoded for exactly these choices are written as they are; otherwise the
    // worker encodes (a newer choice may still be encoding, or its encoding failed).
    if (mEncoder) {
        request.encodedData = mEncoder->encodedDataFor(choices);
    }
    return request;
}

bool JuxSaveDialogWindow::ConfirmOverwriteExistingFile(QWidget* parent, const QString& path)
{
    using namespace JuxSaveDialogWindowSaveDetail;
    if (!QFileInfo::exists(path) || storedBool(kOverwriteDontAsk, false)) {
        return true;
    }
    QPointer<JuxMsgBox> box = new JuxMsgBox(parent);
    box->setTitle(tr("File Already Exists"));
    box->setMessage(tr("This file already exists. Saving will overwrite the existing file."));
    box->setButton(JuxMsgBox::ButtonCancel, tr("Cancel"), JuxMsgBox::ButtonColorMain);
    box->setButton(JuxMsgBox::ButtonConfirm, tr("Replace"), JuxMsgBox::ButtonColorDanger);
    box->setDefaultButton(JuxMsgBox::ButtonCancel);
    box->setNotAskAgainVisible(true);
    box->setNotAskAgainText(tr("Don't ask again"));
    const int result = box->exec();
    if (!box) {
        qWarning() << "[JuxSaveDialogWindow::ConfirmOverwriteExistingFile] Confirmation dialog was destroyed with "
                      "its parent";
        return false;
    }
    const bool replace = result == JuxMsgBox::ButtonConfirm;
    // "Don't ask again" stands for the answer given: only Replace may be remembered, so a
    // cancelled box never turns silent replacing on.
    if (replace && box->isNotAskAgain()) {
        LocalStorage.set(QLatin1String(kOverwriteDontAsk), true);
        LocalStorage.save();
    }
    box->deleteLater();
    return replace;
}

void JuxSaveDialogWindow::updateSavingText()
{
    QPushButton* button = mPanel ? mPanel->saveButton() : nullptr;
    if (button && mSaving) {
        button->setText(tr("Saving") + QString(mSavingDots, QLatin1Char('.')));
    }
    mSavingDots = mSavingDots >= 3 ? 1 : mSavingDots + 1;
}

void JuxSaveDialogWindow::onSaveFinished(int generation, const JuxSaveResult& result)
{
    using namespace JuxSaveDialogWindowSaveDetail;
    if (generation != mSaveGeneration) {
        return;
    }
    mSavingTimer->stop();
    mSaving = false;
    mSavingDots = 1;
    if (QPushButton* button = mPanel ? mPanel->saveButton() : nullptr) {
        button->setText(mSavedButtonText.isEmpty() ? tr("Save") : mSavedButtonText);
        button->setEnabled(true);
    }
    if (!result.success) {
        showSaveFailed(currentTargetPath(), result.errorMessage);
        return;
    }
    mSavedFilePath = QDir::toNativeSeparators(result.filePath);
    LocalStorage.set(QLatin1String(kLastSavePath), QDir::toNativeSeparators(mPanel->savePathEdit()->path()));
    emit sigSaveQualityConfirmed(mPanel->qualityControl()->quality());
    emit fileSaved(mSavedFilePath);
    showSaveSuccessToast();
    if (storedBool(kShowPage, true) && mRightStack && mSuccessPage) {
        mRightStack->setCurrentWidget(mSuccessPage);
        mPanel->saveButton()->setDefault(false);
        mPanel->saveButton()->setAutoDefault(false);
        mOpenFolderButton->setAutoDefault(true);
        mOpenFolderButton->setDefault(true);
        mOpenFolderButton->setFocus();
        mCopyFileButton->setDefault(false);
        mCopyPathButton->setDefault(false);
        mSuccessTipCheck->setChecked(true);
    } else {
        close();
    }
}

void JuxSaveDialogWindow::showSaveSuccessToast()
{
    using namespace JuxSaveDialogWindowSaveDetail;
    JuxToastsMessage::Params params;
    params.type = JuxToastsMessage::ToastSuccess;
    params.text = tr("Save successful");
    params.displayTime = 3000;
    params.showCloseButton = true;
    OptOutToast{QLatin1String(kShowToast), QLatin1String(kToastDontAsk),
                tr("Do you want to stop showing save success notifications in the future?")}
        .show(params);
}

QString JuxSaveDialogWindow::wrappablePath(const QString& path)
{
    QString text = QDir::toNativeSeparators(path);
    text.replace(QLatin1Char('\\'), QStringLiteral("\\\u200B"));
    text.replace(QLatin1Char('/'), QStringLiteral("/\u200B"));
    return text;
}

QString JuxSaveDialogWindow::saveFailedMessage(const QString& path, const QString& reason)
{
    const QString trimmed = reason.trimmed();
    const QString shownReason =
        trimmed.isEmpty() ? tr("The file could not be saved for an unknown reason. Please try a different save "
                               "location and try again.")
                          : trimmed;
    return tr("Location:<br/><span style=\"color:#8C8C8C;\">%1</span><br/><br/>Reason:<br/><span "
              "style=\"color:#8C8C8C;\">%2</span>")
        .arg(wrappablePath(path).toHtmlEscaped(), shownReason.toHtmlEscaped());
}

void JuxSaveDialogWindow::showSaveFailed(const QString& path, const QString& reason)
{
    QPointer<JuxMsgBox> box = new JuxMsgBox(this);
    box->setTitle(tr("Save Failed"));
    box->setRichMessage(saveFailedMessage(path, reason));
    box->setButton(JuxMsgBox::ButtonConfirm, tr("OK"), JuxMsgBox::ButtonColorMain);
    box->exec();
    if (box) {
        box->deleteLater();
    }
}

void JuxSaveDialogWindow::closeLater()
{
    if (mCloseScheduled) {
        return;
    }
    mCloseScheduled = true;
    QPointer<JuxSaveDialogWindow> guard(this);
    QTimer::singleShot(0, this, [guard] {
        if (guard && !guard->close() && guard) {
            guard->mCloseScheduled = false;
        }
    });
}

void JuxSaveDialogWindow::onReturnPressed()
{
    QWidget* modal = QApplication::activeModalWidget();
    QWidget* popup = QApplication::activePopupWidget();
    QWidget* active = QApplication::activeWindow();
    if ((modal && modal != this) || popup || (active && active != this)) {
        return;
    }
    if (mRightStack && mRightStack->currentWidget() == mSuccessPage) {
        if (mOpenFolderButton->isVisible() && mOpenFolderButton->isEnabled()) {
            mOpenFolderButton->click();
        }
        return;
    }
    QPushButton* save = mPanel ? mPanel->saveButton() : nullptr;
    if (save && save->isVisible() && save->isEnabled()) {
        save->click();
    }
}

void JuxSaveDialogWindow::onClassicLinkActivated(const QString& link)
{
    if (link != QLatin1String("switchToClassic")) {
        return;
    }
    QPointer<JuxMsgBox> box = new JuxMsgBox(this);
    box->setTitle(tr("Switch save dialog"));
    box->setMessage(tr("Use the native save dialog for the current image and all future image saves? You can "
                       "change the mode later in Settings -> Appearance -> Save dialog style."));
    box->setButton(JuxMsgBox::ButtonCancel, tr("Cancel"), JuxMsgBox::ButtonColorNone);
    box->setButton(JuxMsgBox::ButtonConfirm, tr("Confirm"), JuxMsgBox::ButtonColorMain);
    const int result = box->exec();
    if (!box) {
        qWarning() << "[JuxSaveDialogWindow::onClassicLinkActivated] Confirmation dialog was destroyed with "
                      "its parent";
        return;
    }
    box->deleteLater();
    if (result == JuxMsgBox::ButtonConfirm) {
        const QString path = mPanel && mPanel->savePathEdit()
                                 ? QDir::toNativeSeparators(mPanel->savePathEdit()->path())
                                 : QString();
        emit sigSwitchToClassicRequested(path);
    }
}

QWidget* JuxSaveDialogWindow::buildSuccessPage()
{
    const double r = mPixelRatio;
    auto* page = new QWidget(mRightStack);
    page->setObjectName(QStringLiteral("successPage"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, int(std::lround(16 * r)));
    layout->setSpacing(int(std::lround(32 * r)));
    auto* header = new QWidget(page);
    header->setObjectName(QStringLiteral("successHeaderBlock"));
    auto* headerLayout = new QVBoxLayout(header);
    headerLayout->setContentsMargins(0, int(std::lround(24 * r)), 0, int(std::lround(24 * r)));
    headerLayout->setSpacing(int(std::lround(32 * r)));
    auto* icon = new QLabel(header);
    icon->setObjectName(QStringLiteral("successIconLabel"));
    icon->setAlignment(Qt::AlignCenter);
    const QPixmap picture(QStringLiteral(":/JuxSaveDialog/save.webp"));
    if (!picture.isNull()) {
        const int side = int(std::lround(48 * r));
        icon->setPixmap(picture.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    auto* label = new QLabel(tr("Save successful"), header);
    label->setObjectName(QStringLiteral("successLabel"));
    label->setAlignment(Qt::AlignCenter);
    headerLayout->addWidget(icon, 0, Qt::AlignHCenter);
    headerLayout->addWidget(label);
    auto* actions = new QWidget(page);
    actions->setObjectName(QStringLiteral("successActionBlock"));
    auto* actionsLayout = new QVBoxLayout(actions);
    actionsLayout->setContentsMargins(0, 0, 0, 0);
    actionsLayout->setSpacing(int(std::lround(8 * r)));
    auto* buttons = new QWidget(actions);
    buttons->setObjectName(QStringLiteral("successButtonsBlock"));
    auto* buttonsLayout = new QVBoxLayout(buttons);
    buttonsLayout->setContentsMargins(0, 0, 0, 0);
    buttonsLayout->setSpacing(int(std::lround(12 * r)));
    mOpenFolderButton = new QPushButton(tr("Open folder"), buttons);
    mOpenFolderButton->setObjectName(QStringLiteral("openFolderButton"));
    mOpenFolderButton->setProperty("ButtonType", QStringLiteral("Main"));
    auto* copyBlock = new QWidget(buttons);
    copyBlock->setObjectName(QStringLiteral("copyButtonsBlock"));
    auto* copyLayout = new QHBoxLayout(copyBlock);
    copyLayout->setContentsMargins(0, 0, 0, 0);
    copyLayout->setSpacing(int(std::lround(8 * r)));
    mCopyFileButton = new QPushButton(tr("Copy image file"), copyBlock);
    mCopyFileButton->setObjectName(QStringLiteral("copyFileButton"));
    mCopyPathButton = new QPushButton(tr("Copy image path"), copyBlock);
    mCopyPathButton->setObjectName(QStringLiteral("copyPathButton"));
    copyLayout->addWidget(mCopyFileButton);
    copyLayout->addWidget(mCopyPathButton);
    buttonsLayout->addWidget(mOpenFolderButton);
    buttonsLayout->addWidget(copyBlock);
    auto* tip = new QWidget(actions);
    tip->setObjectName(QStringLiteral("successTipBlock"));
    auto* tipLayout = new QHBoxLayout(tip);
    tipLayout->setContentsMargins(0, 0, 0, 0);
    tipLayout->setSpacing(0);
    mSuccessTipCheck = new QCheckBox(tr("Show save success page"), tip);
    mSuccessTipCheck->setObjectName(QStringLiteral("successTipCheck"));
    mSuccessTipCheck->setChecked(JuxSaveDialogWindowSaveDetail::storedBool(JuxSaveDialogWindowSaveDetail::kShowPage, true));
    tipLayout->addStretch();
    tipLayout->addWidget(mSuccessTipCheck);
    tipLayout->addStretch();
    actionsLayout->addWidget(buttons);
    actionsLayout->addWidget(tip);
    layout->addStretch();
    layout->addWidget(header, 0, Qt::AlignHCenter);
    layout->addWidget(actions, 0, Qt::AlignHCenter);
    layout->addStretch();
    return page;
}

void JuxSaveDialogWindow::initSaveConnections()
{
    using namespace JuxSaveDialogWindowSaveDetail;
    connect(mClassicLink, &QLabel::linkActivated, this, &JuxSaveDialogWindow::onClassicLinkActivated);
    connect(mSuccessTipCheck, &QCheckBox::toggled, this,
            [](bool checked) { LocalStorage.set(QLatin1String(kShowPage), checked); });
    QPointer<JuxSaveDialogWindow> guard(this);
    connect(mOpenFolderButton, &QPushButton::clicked, this, [guard] {
        const QString path = guard ? guard->mSavedFilePath : QString();
        if (path.isEmpty() || !QFileInfo::exists(path)) {
            return;
        }
        RevealInExplorerView(QFileInfo(path).absoluteFilePath());
        if (guard) {
            guard->closeLater();
        } else {
            qWarning() << "[JuxSaveDialogWindow::initSaveConnections] Dialog was destroyed while revealing "
                          "the saved file";
        }
    });
    connect(mCopyFileButton, &QPushButton::clicked, this, [guard] {
        const QString path = guard ? guard->mSavedFilePath : QString();
        if (path.isEmpty() || !QFileInfo::exists(path)) {
            return;
        }
        auto* mime = new QMimeData();
        mime->setUrls({QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath())});
        QApplication::clipboard()->setMimeData(mime);
        if (!guard) {
            qWarning() << "[JuxSaveDialogWindow::initSaveConnections] Dialog was destroyed while copying the "
                          "saved file";
            return;
        }
        showToast(tr("Image file copied to clipboard successfully"), false);
        if (guard) {
            guard->closeLater();
        } else {
            qWarning() << "[JuxSaveDialogWindow::initSaveConnections] Dialog was destroyed while showing the "
                          "copy-file "
                          "confirmation";
        }
    });
    connect(mCopyPathButton, &QPushButton::clicked, this, [guard] {
        const QString path = guard ? guard->mSavedFilePath : QString();
        if (path.isEmpty()) {
            return;
        }
        QApplication::clipboard()->setText(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
        if (!guard) {
            qWarning() << "[JuxSaveDialogWindow::initSaveConnections] Dialog was destroyed while copying the "
                          "saved path";
            return;
        }
        showToast(tr("Path copied to clipboard successfully"), false);
        if (guard) {
            guard->closeLater();
        } else {
            qWarning() << "[JuxSaveDialogWindow::initSaveConnections] Dialog was destroyed while showing the "
                          "copy-path "
                          "confirmation";
        }
    });
}
