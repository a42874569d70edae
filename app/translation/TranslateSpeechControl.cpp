#include "translation/TranslateSpeechControl.h"

#include "base/seams/UsageTrackSeam.h"
#include "notification/JuxMsgBox.h"
#include "notification/JuxToastsMessage.h"
#include "ocr/OcrSpeechOutput.h"
#include "ocr/SpeechSaveTarget.h"
#include "platform/kits/JuxIconButton.h"
#include "style/JuxStyleTheme.h"
#include "translation/TranslateDialogParams.h"
#include "translation/TranslateMenuStyle.h"
#include "widget/DialogUtils.h"
#include "widget/ScreenPlacement.h"
#include "widget/SaveFileFormatDialog.h"

#include <QAction>
#include <QCursor>
#include <QDir>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QMenu>
#include <QPropertyAnimation>
#include <QStandardPaths>
#include <QTextEdit>
#include <QTimer>

namespace {

constexpr int kHoverCheckMs = 120;
const char* const kHoverPending = "ttsHoverCheckPending";

} // namespace

TranslateSpeechControl::TranslateSpeechControl(QWidget* dialog, const SideWidgets& source,
                                               const SideWidgets& translated,
                                               std::function<QJsonObject()> result,
                                               std::function<double()> ratio)
    : QObject(dialog), mDialog(dialog), mResult(std::move(result)), mRatio(std::move(ratio))
{
    mSource.widgets = source;
    mTranslated.widgets = translated;
    for (int side : {int(Source), int(Translated)}) {
        SideState& s = state(side);
        s.speech = new OcrSpeechOutput(this);
        connect(s.speech, &OcrSpeechOutput::sigStateChanged, this, [this, side] { onStateChanged(side); });
        connect(s.speech, &OcrSpeechOutput::sigSpeechError, this, &TranslateSpeechControl::onTTSError);
        connect(s.speech, &OcrSpeechOutput::sigAudioSaved, this,
                [this](bool ok, const QString&, const QString& failure) { onSaved(ok, failure); });
        if (s.widgets.button) {
            s.widgets.button->setAttribute(Qt::WA_Hover);
            connect(s.widgets.button, &QAbstractButton::clicked, this, [this, side] { speakClicked(side); });
            s.menu = createTTSDownloadMenu(side);
        }
    }
    updateTTSButtons();
}

// The blink animations and their effects are the buttons' children and go with them.
TranslateSpeechControl::~TranslateSpeechControl() = default;

bool TranslateSpeechControl::isPlaying() const
{
    return mActiveSide != None && state(mActiveSide).speech->isPlaying();
}

bool TranslateSpeechControl::isSynthesizing() const
{
    return mActiveSide != None && state(mActiveSide).speech->isFetching();
}

QMenu* TranslateSpeechControl::menu(int side) const
{
    return state(side).menu;
}

OcrSpeechOutput* TranslateSpeechControl::output(int side) const
{
    return state(side).speech;
}

QString TranslateSpeechControl::downloadTarget() const
{
    return mActiveSide == None ? QString() : state(mActiveSide).speech->downloadTarget();
}

TranslateSpeechControl::TtsState TranslateSpeechControl::ttsState() const
{
    if (isSynthesizing()) {
        return downloadTarget().isEmpty() ? SynthesizingForPlayback : SynthesizingForSave;
    }
    return isPlaying() ? Playing : Idle;
}

namespace {

QString primaryKey(int side)
{
    return side == TranslateSpeechControl::Source ? QStringLiteral("srcLang") : QStringLiteral("dstLang");
}

QString secondaryKey(int side)
{
    return side == TranslateSpeechControl::Source ? QStringLiteral("sourceLanguage")
                                                  : QStringLiteral("targetLanguage");
}

} // namespace

bool TranslateSpeechControl::speakLanguage(int side, QString* language) const
{
    const QJsonObject result = mResult ? mResult() : QJsonObject();
    for (const QString& key : {primaryKey(side), secondaryKey(side)}) {
        if (result.contains(key)) {
            *language = result.value(key).toString();
            return true;
        }
    }
    return false;
}

QString TranslateSpeechControl::downloadLanguage(int side) const
{
    const QJsonObject result = mResult ? mResult() : QJsonObject();
    const QString primary = result.value(primaryKey(side)).toString();
    return primary.isEmpty() ? result.value(secondaryKey(side)).toString() : primary;
}

void TranslateSpeechControl::speakClicked(int side)
{
    SideState& s = state(side);
    if (s.menu) {
        s.menu->hide();
    }
    const QString text = s.widgets.edit ? s.widgets.edit->toPlainText() : QString();
    if (text.isEmpty()) {
        return;
    }
    UsageTrackSeam::current().trackEvent(
        QStringLiteral("TranslateDialogTTSClick"),
        {{QStringLiteral("Type"), side == Source ? QStringLiteral("Source") : QStringLiteral("Translated")}});
    if (mActiveSide != None && (isPlaying() || isSynthesizing())) {
        const bool same = mActiveSide == side;
        stopTTS();
        if (same) {
            return;
        }
    }
    QString language;
    if (!speakLanguage(side, &language)) {
        return;
    }
    s.speech->speakText(text, language);
    // Set after the call: the run's own stop at its start would otherwise end the side at once.
    mActiveSide = s.speech->isActive() ? side : int(None);
    updateTTSButtons();
}

void TranslateSpeechControl::downloadClicked(int side)
{
    const SideState& s = state(side);
    const QString text = s.widgets.edit ? s.widgets.edit->toPlainText().trimmed() : QString();
    if (text.isEmpty() || downloadLanguage(side).isEmpty()) {
        return;
    }
    QPointer<TranslateSpeechControl> self(this);
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    const QString name =
        side == Source ? QStringLiteral("source_speech.mp3") : QStringLiteral("translated_speech.mp3");
    const QStringList filters = {tr("MP3 Audio (*.mp3)"), tr("WAV Audio (*.wav)")};
    const SaveFileChoice chosen = GetSaveFileWithFormatByDialog(
        mDialog, tr("Save Speech Audio"), QDir(folder).filePath(name), filters, 0, {}, true);
    if (!self || chosen.path.isEmpty()) {
        return;
    }
    saveSpeechTo(side, chosen.path, filters.at(chosen.format));
}

void TranslateSpeechControl::saveSpeechTo(int side, const QString& path, const QString& filter)
{
    const SideState& s = state(side);
    const QString text = s.widgets.edit ? s.widgets.edit->toPlainText().trimmed() : QString();
    const QString lang = downloadLanguage(side);
    if (text.isEmpty() || lang.isEmpty() || path.isEmpty()) {
        return;
    }
    const SpeechSaveTarget::Target target = SpeechSaveTarget::resolve(path, filter);
    stopTTS();
    s.speech->saveSpeechAudio(text, lang, target.path);
    mActiveSide = s.speech->isActive() ? side : int(None);
    updateTTSButtons();
}

void TranslateSpeechControl::stopTTS()
{
    for (int side : {int(Source), int(Translated)}) {
        state(side).speech->stopSpeech();
    }
    mActiveSide = None;
    updateTTSButtons();
}

void TranslateSpeechControl::detachCaches()
{
    mSource.widgets.cache = nullptr;
    mTranslated.widgets.cache = nullptr;
}

void TranslateSpeechControl::onStateChanged(int side)
{
    SideState& s = state(side);
    // A side whose segments are all made hands them to the opener for the next window.
    if (!s.speech->isFetching() && !s.speech->synthesizedFiles().isEmpty() && s.widgets.cache &&
        s.widgets.edit) {
        s.widgets.cache->files = s.speech->synthesizedFiles();
        s.widgets.cache->text = s.widgets.edit->toPlainText();
    }
    if (side == mActiveSide && !s.speech->isFetching() && !s.speech->isPlaying() && !s.speech->isActive()) {
        mActiveSide = None;
    }
    updateTTSButtons();
}

void TranslateSpeechControl::onTTSError(const QString& message)
{
    mActiveSide = None;
    updateTTSButtons();
    JuxMsgBox::warning(mDialog, tr("Speech Error"), tr("Failed to generate speech: %1").arg(message),
                       QMessageBox::Ok);
}

void TranslateSpeechControl::onSaved(bool ok, const QString& failure)
{
    mActiveSide = None;
    updateTTSButtons();
    if (!ok) {
        JuxMsgBox::warning(mDialog, tr("Audio Error"),
                           tr("Failed to save speech audio") + QStringLiteral("\n") + failure,
                           QMessageBox::Ok);
        return;
    }
    JuxToastsMessage::Params params;
    params.type = JuxToastsMessage::ToastSuccess;
    params.text = tr("Speech audio saved successfully");
    params.displayTime = 3000;
    JuxToastsMessage::showMessage(params, nullptr);
}

void TranslateSpeechControl::updateTTSButtons()
{
    if (!mSource.widgets.button || !mTranslated.widgets.button) {
        return;
    }
    JuxStyleTheme* theme = JuxStyleTheme::instance();
    for (int side : {int(Source), int(Translated)}) {
        JuxIconButton* button = state(side).widgets.button;
        const bool active = mActiveSide == side;
        if (active && state(side).speech->isFetching()) {
            button->setIconChar(QChar(0xE68C));
            button->setIconColor(theme->getColor(QStringLiteral("warning/warning")));
            button->setToolTip(tr("Loading"));
            startButtonBlink(side);
            continue;
        }
        stopButtonBlink(side);
        button->setIconChar(QChar(0xE68A));
        if (active && state(side).speech->isPlaying()) {
            button->setIconColor(theme->getColor(QStringLiteral("accent/accent")));
            button->setToolTip(tr("Stop"));
        } else {
            button->setIconColor(theme->getColor(QStringLiteral("foreground/foreground")));
            button->setToolTip(tr("Speak"));
        }
    }
}

void TranslateSpeechControl::startButtonBlink(int side)
{
    SideState& s = state(side);
    if (!s.widgets.button || (s.blink && s.blink->state() == QAbstractAnimation::Running)) {
        return;
    }
    auto* effect = new QGraphicsOpacityEffect(s.widgets.button);
    effect->setOpacity(1.0);
    s.widgets.button->setGraphicsEffect(effect);
    delete s.blink.data();
    auto* animation = new QPropertyAnimation(effect, "opacity", s.widgets.button);
    animation->setDuration(1000);
    animation->setEasingCurve(QEasingCurve::InOutSine);
    animation->setLoopCount(-1);
    animation->setKeyValueAt(0.0, 0.3);
    animation->setKeyValueAt(0.5, 1.0);
    animation->setKeyValueAt(1.0, 0.3);
    s.blink = animation;
    animation->start();
}

void TranslateSpeechControl::stopButtonBlink(int side)
{
    SideState& s = state(side);
    if (s.blink) {
        s.blink->stop();
        delete s.blink.data();
    }
    if (s.widgets.button && s.widgets.button->graphicsEffect()) {
        s.widgets.button->setGraphicsEffect(nullptr);
    }
}

QMenu* TranslateSpeechControl::createTTSDownloadMenu(int side)
{
    JuxIconButton* button = state(side).widgets.button;
    auto* menu = new QMenu(button);
    menu->setObjectName(side == Source ? QStringLiteral("sourceTTSMenu")
                                       : QStringLiteral("translatedTTSMenu"));
    QAction* save = menu->addAction(tr("Download speech audio"));
    connect(save, &QAction::triggered, this, [this, menu, side] {
        menu->hide();
        downloadClicked(side);
    });
    button->installEventFilter(this);
    menu->installEventFilter(this);
    TranslateMenuStyle::applyTranslateMenuStyle(menu, mRatio ? mRatio() : 1.0, true);
    menu->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                         Qt::NoDropShadowWindowHint);
    menu->setAttribute(Qt::WA_ShowWithoutActivating);
    menu->setAttribute(Qt::WA_Hover);
    menu->setFocusPolicy(Qt::NoFocus);
    menu->setProperty(kHoverPending, false);
    return menu;
}

void TranslateSpeechControl::showSpeechMenu(int side)
{
    SideState& s = state(side);
    if (!s.menu || !s.widgets.button->isEnabled() || s.menu->isVisible() || isSynthesizing()) {
        return;
    }
    TranslateMenuStyle::applyTranslateMenuStyle(s.menu, mRatio ? mRatio() : 1.0, true);
    s.menu->ensurePolished();
    const QPoint under = s.widgets.button->mapToGlobal(s.widgets.button->rect().bottomLeft());
    s.menu->move(ScreenPlacement::keptOnScreen(QRect(under, s.menu->sizeHint()), under, s.widgets.button));
    s.menu->show();
    s.menu->raise();
    scheduleTTSHoverCheck(side);
}

void TranslateSpeechControl::scheduleTTSHoverCheck(int side)
{
    QMenu* menu = state(side).menu;
    if (!menu || menu->property(kHoverPending).toBool()) {
        return;
    }
    menu->setProperty(kHoverPending, true);
    QPointer<QMenu> guard(menu);
    QTimer::singleShot(kHoverCheckMs, this, [this, side, guard] {
        if (!guard) {
            return;
        }
        guard->setProperty(kHoverPending, false);
        if (!guard->isVisible()) {
            return;
        }
        JuxIconButton* button = state(side).widgets.button;
        const QPoint cursor = QCursor::pos();
        const QRect anchor(button->mapToGlobal(QPoint(0, 0)), button->size());
        if (anchor.contains(cursor) || guard->geometry().contains(cursor)) {
            scheduleTTSHoverCheck(side);
        } else {
            guard->hide();
        }
    });
}

bool TranslateSpeechControl::eventFilter(QObject* watched, QEvent* event)
{
    for (int side : {int(Source), int(Translated)}) {
        const SideState& s = state(side);
        if (watched != s.widgets.button && watched != s.menu) {
            continue;
        }
        const QEvent::Type type = event->type();
        if (type == QEvent::Enter || type == QEvent::HoverEnter) {
            showSpeechMenu(side);
        } else if (type == QEvent::Leave || type == QEvent::HoverLeave) {
            scheduleTTSHoverCheck(side);
        }
        break;
    }
    return QObject::eventFilter(watched, event);
}
