#include "screenshot/ScreenShotPrechecks.h"

#include "base/seams/CaptureWindowsSeam.h"
#include "notification/JuxMsgBox.h"
#include "screenshot/ScreenPixmapItem.h"
#include "screenshot/ScreenShotBgLayer.h"
#include "utils/JuxLocalStorage.h"

#include <QObject>
#include <QPainter>
#include <QPixmap>

namespace {

int askWithMessageBox(const QString& title, const QString& message, const QString& confirm, bool* checked)
{
    JuxMsgBox box;
    box.setTitle(title);
    box.setMessage(message);
    box.setNotAskAgainVisible(true);
    box.setNotAskAgainText(QObject::tr("Don't ask again"));
    box.setButton(JuxMsgBox::ButtonConfirm, confirm, JuxMsgBox::ButtonColorMain);
    box.setButton(JuxMsgBox::ButtonCancel, QObject::tr("Cancel"), JuxMsgBox::ButtonColorNone);
    const int answer = box.exec();
    *checked = box.isNotAskAgain();
    return answer;
}

ScreenShotPrechecks::Question& question()
{
    static ScreenShotPrechecks::Question ask = askWithMessageBox;
    return ask;
}

// Asks unless the answer is remembered; a ticked box is remembered whatever the answer.
bool confirmed(const char* key, const QString& title, const QString& message, const QString& confirm)
{
    const QString storeKey = QLatin1String(key);
    if (LocalStorage.get(storeKey, false).toBool()) {
        return true;
    }
    bool checked = false;
    const int answer = question()(title, message, confirm, &checked);
    if (checked) {
        LocalStorage.set(storeKey, true);
        LocalStorage.save();
    }
    return answer == 1;
}

} // namespace

void ScreenShotPrechecks::setQuestion(Question ask)
{
    question() = ask ? std::move(ask) : Question(askWithMessageBox);
}

bool ScreenShotPrechecks::handleRecordingWindow()
{
    CaptureWindowsSeam& capture = CaptureWindowsSeam::current();
    if (!capture.isRecordingOpen()) {
        return false;
    }
    if (capture.isRecording()) {
        if (LocalStorage.get(QStringLiteral("Recording.ScreenshotNoAskAgain"), false).toBool()) {
            capture.setRecording(false);
            return true;
        }
        const bool wasPaused = capture.isRecordingPaused();
        if (!wasPaused) {
            capture.setRecordingPaused(true);
        }
        if (confirmed("Recording.ScreenshotNoAskAgain", QObject::tr("Stop Recording"),
                      QObject::tr("Do you want to stop recording? This will end the current recording session.\n\n"
                                  "(Screenshots are not supported during recording)"),
                      QObject::tr("Stop Recording"))) {
            capture.setRecording(false);
        } else if (!wasPaused) {
            capture.setRecordingPaused(false);
        }
        return true;
    }
    if (confirmed("Recording.StartRecordingNoAskAgain", QObject::tr("Start Recording"),
                  QObject::tr("Do you want to start recording?\n\n(Screenshots are not supported during recording)"),
                  QObject::tr("Start Recording"))) {
        capture.setRecording(true);
    }
    return true;
}

bool ScreenShotPrechecks::isPlaybackExporting()
{
    CaptureWindowsSeam& capture = CaptureWindowsSeam::current();
    return capture.playbackWindow() && capture.isPlaybackSaving();
}

void ScreenShotPrechecks::paintOverBackground(ScreenShotBgLayer* layer, const QPixmap& grab, const QPoint& topLeft)
{
    if (!layer || grab.isNull()) {
        return;
    }
    const double ratio = grab.devicePixelRatio();
    const QRect area(topLeft, QSize(qRound(grab.width() / ratio), qRound(grab.height() / ratio)));
    for (ScreenPixmapItem* item : layer->screenItems()) {
        const QRect itemRect = item->boundingRect().toRect();
        const QRect overlap = itemRect & area;
        QPixmap pixmap = item->pixmap();
        if (overlap.isEmpty() || pixmap.isNull()) {
            continue;
        }
        const QRect source(qRound((overlap.x() - topLeft.x()) * ratio), qRound((overlap.y() - topLeft.y()) * ratio),
                           qRound(overlap.width() * ratio), qRound(overlap.height() * ratio));
        {
            QPainter painter(&pixmap);
            painter.drawPixmap(QRectF(overlap.topLeft() - itemRect.topLeft(), QSizeF(overlap.size())), grab,
                               QRectF(source));
        }
        item->setPixmap(pixmap);
        item->update();
    }
}
