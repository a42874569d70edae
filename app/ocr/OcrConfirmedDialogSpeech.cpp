// The result dialog's speech: the Speak button, its popup and the messages of a speech run.
#include "notification/JuxMsgBox.h"
#include "notification/JuxToastsMessage.h"
#include "ocr/OcrConfirmedDialog.h"
#include "ocr/OcrPopupPlacement.h"
#include "ocr/OcrSpeechOutput.h"
#include "ocr/SpeechSaveTarget.h"
#include "platform/kits/JuxIconButton.h"
#include "style/JuxStyleTheme.h"
#include "widget/DialogUtils.h"
#include "widget/SaveFileFormatDialog.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QStandardPaths>
#include <QStyle>
#include <QTextEdit>
#include <QTimer>

namespace OcrDialogSpeech {
constexpr int kHoverCheckMs = 120;
const char* const kHoverPending = "ttsHoverCheckPending";

bool isEnter(QEvent::Type type)
{
    return type == QEvent::Enter || type == QEvent::HoverEnter;
}

bool isLeave(QEvent::Type type)
{
    return type == QEvent::Leave || type == QEvent::HoverLeave;
}
} // namespace OcrDialogSpeech

void OcrConfirmedDialog::buildSpeech(QWidget* parent)
{
    mSpeakButton = new JuxIconButton(parent);
    mSpeakButton->setObjectName(QStringLiteral("btnSpeakText"));
    mSpeakButton->setFocusPolicy(Qt::NoFocus);
    mSpeakButton->setAttribute(Qt::WA_Hover);
    mSpeakButton->installEventFilter(this);
    connect(mSpeakButton, &QAbstractButton::clicked, this, &OcrConfirmedDialog::onSpeakClicked);

    mSpeechPopup = new QMenu(mSpeakButton);
    mSpeechPopup->setObjectName(QStringLiteral("ocrTTSMenu"));
    mSpeechPopup->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                                 Qt::NoDropShadowWindowHint);
    mSpeechPopup->setAttribute(Qt::WA_ShowWithoutActivating);
    mSpeechPopup->setAttribute(Qt::WA_Hover);
    mSpeechPopup->setFocusPolicy(Qt::NoFocus);
    mSpeechPopup->setProperty(OcrDialogSpeech::kHoverPending, false);
    mSpeechPopup->installEventFilter(this);
    QAction* save = mSpeechPopup->addAction(tr("Download speech audio"));
    connect(save, &QAction::triggered, this, [this] {
        mSpeechPopup->hide();
        const QString text = textToCopy().trimmed();
        if (!text.isEmpty()) {
            saveSpeechAudio(text);
        }
    });

    mSpeech = new OcrSpeechOutput(this);
    connect(mSpeech, &OcrSpeechOutput::sigStateChanged, this, &OcrConfirmedDialog::updateSpeakButton);
    connect(mSpeech, &OcrSpeechOutput::sigSpeechError, this, &OcrConfirmedDialog::onSpeechError);
    connect(mSpeech, &OcrSpeechOutput::sigAudioSaved, this,
            [this](bool ok, const QString&, const QString& failure) { onSpeechAudioSaved(ok, failure); });
    updateSpeakButton();
}

void OcrConfirmedDialog::onSpeakClicked()
{
    mSpeechPopup->hide();
    if (!mSpeakButton->isVisible()) {
        return;
    }
    if ((mSpeech->isPlaying() || mSpeech->isFetching()) && mSpeech->isActive()) {
        stopSpeech();
        return;
    }
    const QString text = textToCopy().trimmed();
    if (!text.isEmpty()) {
        speakText(text);
    }
}

void OcrConfirmedDialog::updateSpeakButton()
{
    if (!mSpeakButton) {
        return;
    }
    mSpeakButton->setEnabled(mTextEdit && !mTextEdit->toPlainText().trimmed().isEmpty());
    const bool active = mSpeech && mSpeech->isActive();
    QString type = QStringLiteral("normal");
    if (active && mSpeech->isFetching()) {
        mSpeakButton->setIconChar(QChar(0xE68C));
        mSpeakButton->setToolTip(tr("Loading"));
        type = QStringLiteral("primary");
    } else if (active && mSpeech->isPlaying()) {
        mSpeakButton->setIconChar(QChar(0xE68A));
        mSpeakButton->setToolTip(tr("Stop"));
        type = QStringLiteral("primary");
    } else {
        mSpeakButton->setIconChar(QChar(0xE68A));
        mSpeakButton->setToolTip(tr("Speak"));
    }
    if (mSpeakButton->property("ButtonType").toString() != type) {
        mSpeakButton->setProperty("ButtonType", type);
        mSpeakButton->style()->unpolish(mSpeakButton);
        mSpeakButton->style()->polish(mSpeakButton);
    }
}

QString OcrConfirmedDialog::speechLanguage() const
{
    if (!mCurrentLanguage.languageCode.isEmpty()) {
        return mCurrentLanguage.languageCode;
    }
    if (!mParams.language.isEmpty()) {
        return mParams.language;
    }
    const QString app = qApp ? qApp->property("AppLanguage").toString() : QString();
    return app.isEmpty() ? QStringLiteral("zh-CN") : app;
}

void OcrConfirmedDialog::speakText(const QString& text)
{
    mSpeech->speakText(text, speechLanguage());
}

void OcrConfirmedDialog::saveSpeechAudio(const QString& text)
{
    QPointer<OcrConfirmedDialog> self(this);
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    const QStringList filters = SpeechSaveTarget::filters();
    const SaveFileChoice chosen = GetSaveFileWithFormatByDialog(
        this, tr("Save Speech Audio"), QDir(folder).filePath(QStringLiteral("ocr_speech.mp3")), filters, 0,
        {}, true);
    if (!self || chosen.path.isEmpty()) {
        return;
    }
    saveSpeechAudioTo(text, chosen.path, filters.at(chosen.format));
}

void OcrConfirmedDialog::saveSpeechAudioTo(const QString& text, const QString& path, const QString& filter)
{
    const SpeechSaveTarget::Target target = SpeechSaveTarget::resolve(path, filter);
    mSpeech->saveSpeechAudio(text, speechLanguage(), target.path);
}

void OcrConfirmedDialog::stopSpeech()
{
    if (mSpeech) {
        mSpeech->stopSpeech();
    }
}

void OcrConfirmedDialog::onSpeechError(const QString& message)
{
    JuxMsgBox::warning(this, tr("Speech Error"), tr("Failed to generate speech: %1").arg(message),
                       QMessageBox::Ok);
}

void OcrConfirmedDialog::onSpeechAudioSaved(bool ok, const QString& failure)
{
    if (!ok) {
        JuxMsgBox::warning(this, tr("Audio Error"),
                           tr("Failed to save speech audio") + QStringLiteral("\n") + failure,
                           QMessageBox::Ok);
        return;
    }
    showToast(JuxToastsMessage::ToastSuccess, tr("Speech audio saved successfully"), 3000, false, nullptr);
}

void OcrConfirmedDialog::showSpeechPopup()
{
    mSpeechPopup->setStyleSheet(QString());
    JuxStyleTheme::instance()->preProcess(mSpeechPopup, true);
    mSpeechPopup->ensurePolished();
    const QPoint corner = mSpeakButton->mapToGlobal(mSpeakButton->rect().bottomLeft());
    QScreen* screen = QGuiApplication::screenAt(corner);
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    mSpeechPopup->move(OcrPopupPlacement::popupTopLeftOnScreen(corner, mSpeechPopup->sizeHint(), screen));
    mSpeechPopup->show();
    mSpeechPopup->raise();
    startSpeechHoverCheck();
}

void OcrConfirmedDialog::startSpeechHoverCheck()
{
    if (mSpeechPopup->property(OcrDialogSpeech::kHoverPending).toBool()) {
        return;
    }
    mSpeechPopup->setProperty(OcrDialogSpeech::kHoverPending, true);
    QTimer::singleShot(OcrDialogSpeech::kHoverCheckMs, this, [this] {
        mSpeechPopup->setProperty(OcrDialogSpeech::kHoverPending, false);
        if (!mSpeechPopup->isVisible()) {
            return;
        }
        const QPoint cursor = QCursor::pos();
        const QRect button(mSpeakButton->mapToGlobal(QPoint(0, 0)), mSpeakButton->size());
        if (button.contains(cursor) || mSpeechPopup->geometry().contains(cursor)) {
            startSpeechHoverCheck();
        } else {
            mSpeechPopup->hide();
        }
    });
}

bool OcrConfirmedDialog::filterSpeechEvent(QObject* watched, QEvent* event)
{
    if (!mSpeakButton || (watched != mSpeakButton && watched != mSpeechPopup)) {
        return false;
    }
    if (OcrDialogSpeech::isEnter(event->type())) {
        if (mSpeakButton->isEnabled() && !mSpeechPopup->isVisible() && !mSpeech->isFetching()) {
            showSpeechPopup();
        }
    } else if (OcrDialogSpeech::isLeave(event->type())) {
        startSpeechHoverCheck();
    }
    return false;
}
