// The detection run of the auto mosaic item: capture, QR codes, text recognition, result.
#include "editor/items/automosaic/EditItemAutoMosaic.h"

#include "base/GlobalSettings.h"
#include "base/QRCodeRunable.h"
#include "base/ThreadWorker.h"
#include "editor/ShotCanvas.h"
#include "editor/TrigerGraphicEditManage.h"
#include "editor/TrigerGraphicScene.h"
#include "editor/items/automosaic/AutoMosaicCodes.h"
#include "editor/items/automosaic/AutoMosaicSearch.h"
#include "editor/items/automosaic/AutoMosaicState.h"
#include "editor/items/automosaic/AutoMosaicTextDocument.h"
#include "editor/items/automosaic/AutoMosaicTheme.h"
#include "editor/items/automosaic/ScanAnimationItem.h"
#include "notification/JuxToastsMessage.h"
#include "ocr/OcrLanguage.h"
#include "platform/kits/JuxOcrObject.h"
#include "style/PixelRatio.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDebug>
#include <QGraphicsView>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <memory>

namespace AutoMosaicDetectionDetail {

int& timeoutMs()
{
    static int ms = 30000;
    return ms;
}

EditItemAutoMosaic::RecognitionStarter& starter()
{
    static EditItemAutoMosaic::RecognitionStarter start;
    return start;
}

EditItemAutoMosaic::NoticeShower& noticeShower()
{
    static EditItemAutoMosaic::NoticeShower shower;
    return shower;
}

JuxOcr::JuxOcrObject* startTesseract(const QImage& image, QObject* parent)
{
    const JuxOcr::OcrLanguageInfo language = GetOcrLanguage();
    if (!language.isAvailable()) {
        qInfo() << "[startTesseract] no recognition model, QR codes only";
        return nullptr;
    }
    JuxOcr::JuxOcrParams params;
    params.detModelPath = language.extraModelPath;
    params.recModelPath = language.modelPath;
    params.languageCode = language.languageCode;
    return new JuxOcr::JuxOcrObject(image, params, JuxOcr::OcrModeLayout, parent);
}

// Recognised at logical size: a high-DPI capture is scaled down to ratio 1.
QImage recognitionImage(const QPixmap& capture)
{
    QImage image = capture.toImage();
    const double ratio = capture.devicePixelRatio();
    if (ratio > 1) {
        const QSize logical(int(std::lround(capture.width() / ratio)),
                            int(std::lround(capture.height() / ratio)));
        image = image.scaled(logical, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    image.setDevicePixelRatio(1.0);
    return image;
}

} // namespace AutoMosaicDetectionDetail

using namespace AutoMosaicDetectionDetail;

void EditItemAutoMosaic::setRecognitionStarter(RecognitionStarter start)
{
    starter() = std::move(start);
}

void EditItemAutoMosaic::setRecognitionTimeoutMs(int ms)
{
    timeoutMs() = ms;
}

int EditItemAutoMosaic::recognitionTimeoutMs()
{
    return timeoutMs();
}

QRectF EditItemAutoMosaic::detectionArea() const
{
    TrigerGraphicEditManage* owner = manage();
    if (!owner) {
        return QRectF();
    }
    const bool content = owner->canvasType() != TrigerGraphicEditManage::ScreenShot ||
                         GlobalSettings::instance().mark.limitContentToSelection;
    QRectF area = content ? owner->contentLimitRect() : owner->editLimitRect();
    if (area.isEmpty()) {
        area = owner->boundingRect();
    }
    return area;
}

void EditItemAutoMosaic::startDetection()
{
    TrigerGraphicEditManage* owner = manage();
    auto* canvas = qobject_cast<TrigerGraphicScene*>(scene());
    const QRectF area = detectionArea();
    if (!owner || !canvas || area.isEmpty() || mDetecting) {
        return;
    }
    mDetecting = true;
    dropJob(mJob.data());
    removeObjectSelector();
    prepareGeometryChange();
    deleteRegionItems();
    mObjects.clear();
    mRegions.clear();
    mMaskGeometry = QRectF();
    mMaskPos = QPointF(0, 0);
    mDetectionCompleted = false;
    update();

    if (!mScanAnimation) {
        ScanAnimationConfig config;
        config.area = area;
        config.pixelRatio = getPixelRatio(QCursor::pos());
        config.accent = AutoMosaicTheme::themeColor(QStringLiteral("accent/accent"));
        config.ring = AutoMosaicTheme::themeColor(QStringLiteral("#FFFFFF"));
        config.text = QCoreApplication::translate("EditItemAutoMosaic", "Detecting...");
        mScanAnimation = std::make_unique<ScanAnimationItem>(config);
        mScanAnimation->setZValue(kAnimationZ);
        canvas->addItem(mScanAnimation.get());
    }
    mScanAnimation->setVisible(true);

    const QPixmap background = canvas->backgroundPixmap();
    const QPixmap capture = background.isNull() ? QPixmap() : background.copy(area.toAlignedRect());
    if (capture.isNull()) {
        qWarning() << "[EditItemAutoMosaic::startDetection] the area could not be captured";
        mDetecting = false;
        removeScanAnimation();
        return;
    }
    QJsonDocument codes;
    mSearchReceiver.reset();
    mCodesReceiver.reset();
    mCodesPending = false;
    mWaitingRecognition.reset();
    mTextUnread = false;
    const QList<QGraphicsView*> views = canvas->views();
    if (auto* shot = views.isEmpty() ? nullptr : dynamic_cast<ShotCanvas*>(views.first())) {
        if (shot->qrCodeResultReady()) {
            codes = codesInsideArea(codeListDocument(shot->getQRCodeResultJson()), area);
        } else {
            // The shot's own code detection has not answered (a busy machine) or does not run: a
            // code left out here would stay readable under the mosaic.
            decodeCodes(capture, area);
        }
    }
    startRecognition(capture, codes, area);
}

void EditItemAutoMosaic::decodeCodes(const QPixmap& capture, const QRectF& area)
{
    mCodesPending = true;
    mCodesReceiver = std::make_unique<QObject>();
    auto* task = new QRCodeRunable(capture, area.topLeft().toPoint());
    QObject::connect(
        task, &QRCodeRunable::finished, mCodesReceiver.get(),
        [this, area](const QString& json) {
            mCodesPending = false;
            mJobCodes = codesInsideArea(codeListDocument(QJsonDocument::fromJson(json.toUtf8())), area);
            if (mWaitingRecognition) {
                const QJsonDocument recognition = *mWaitingRecognition;
                mWaitingRecognition.reset();
                applyRecognitionResult(recognition, mJobCodes);
            }
        },
        Qt::QueuedConnection);
    ThreadWorker::instance()->start(task);
}

void EditItemAutoMosaic::recognitionDone(const QJsonDocument& recognition)
{
    if (mCodesPending) {
        mWaitingRecognition = recognition;
        return;
    }
    applyRecognitionResult(recognition, mJobCodes);
}

void EditItemAutoMosaic::startRecognition(const QPixmap& capture, const QJsonDocument& codes,
                                          const QRectF& area)
{
    TrigerGraphicEditManage* owner = manage();
    mJobCapture = capture;
    mJobCodes = codes;
    mJobArea = area;
    const QImage image = recognitionImage(capture);
    JuxOcr::JuxOcrObject* job = starter() ? starter()(image, owner) : startTesseract(image, owner);
    if (job && job->hasError()) {
        // Failed at construction: no signal will come.
        qWarning().noquote() << "[EditItemAutoMosaic::startRecognition] recognition did not start:"
                             << job->getError().toString();
        job->deleteLater();
        job = nullptr;
    }
    if (!job) {
        mTextUnread = true;
        recognitionDone(QJsonDocument());
        return;
    }
    mJob = job;
    QObject::connect(job, &JuxOcr::JuxOcrObject::sigJuxOcrRecFinished, owner, [this, job]() {
        if (job == mJob.data() && job->hasError()) {
            mTextUnread = true;
        }
        finishRecognition(job,
                          job->hasError() ? QJsonDocument() : selectorTextDocument(job->getLayoutResult()));
    });
    QObject::connect(job, &JuxOcr::JuxOcrObject::sigError, owner, [this, job](const JuxOcr::JuxOcrError&) {
        if (job == mJob.data()) {
            mTextUnread = true;
        }
        finishRecognition(job, QJsonDocument());
    });
    // A job that never answers must not keep the run (and its animation) going for good.
    if (!mJobTimer) {
        mJobTimer = new QTimer;
        mJobTimer->setSingleShot(true);
        QObject::connect(mJobTimer, &QTimer::timeout, [this]() {
            if (!mJob) {
                return;
            }
            qWarning() << "[EditItemAutoMosaic::startRecognition] recognition timed out, QR codes only";
            mTextUnread = true;
            finishRecognition(mJob.data(), QJsonDocument());
        });
    }
    mJobTimer->start(timeoutMs());
}

void EditItemAutoMosaic::dropJob(JuxOcr::JuxOcrObject* job)
{
    if (!job) {
        return;
    }
    QObject::disconnect(job, nullptr, nullptr, nullptr);
    job->cancel();
    job->deleteLater();
    if (job == mJob) {
        mJob = nullptr;
        if (mJobTimer) {
            mJobTimer->stop();
        }
    }
}

void EditItemAutoMosaic::finishRecognition(JuxOcr::JuxOcrObject* job, const QJsonDocument& recognition)
{
    if (job != mJob.data()) {
        if (job) {
            job->deleteLater();
        }
        return;
    }
    dropJob(job);
    recognitionDone(recognition);
}

void EditItemAutoMosaic::applyRecognitionResult(const QJsonDocument& recognition,
                                                const QJsonDocument& runCodes)
{
    // A copy: the caller may pass the run's own document, which is let go below.
    const QJsonDocument codes = runCodes;
    const QImage capture = mJobCapture.toImage();
    // Outside a run (a caller with results of its own) the current area stands for the run's.
    const QRectF area = mJobArea.isEmpty() ? detectionArea() : mJobArea;
    mJobArea = QRectF();
    mJobCapture = QPixmap();
    mJobCodes = QJsonDocument();
    const QRectF geometry(0, 0, area.width(), area.height());
    const bool textUnread = mTextUnread;
    mTextUnread = false;
    const auto apply = [this, geometry, area, textUnread](const QVector<CachedObject>& objects) {
        applyDetectedObjects(objects, geometry, area.topLeft());
        if (textUnread) {
            tellTextUnread();
        }
    };
    if (geometry.isEmpty()) {
        apply({});
        return;
    }
    // The search runs on the pool; the run (and its animation) goes on until it answers.
    mDetecting = true;
    mSearchReceiver = std::make_unique<QObject>();
    auto* search = new AutoMosaicSearch(capture, recognition, codes);
    const std::shared_ptr<QVector<CachedObject>> found = search->found;
    QObject::connect(
        search, &AutoMosaicSearch::sigFound, mSearchReceiver.get(),
        [this, found, apply] {
            mSearchReceiver.release()->deleteLater();
            apply(*found);
        },
        Qt::QueuedConnection);
    ThreadWorker::instance()->start(search);
}

QString EditItemAutoMosaic::textUnreadNotice(const QVector<CachedObject>& objects,
                                             const QVector<AutoMosaicRegion>& regions)
{
    int codes = 0;
    int avatars = 0;
    int names = 0;
    int others = 0;
    for (int i = 0; i < regions.size(); ++i) {
        if (!regions[i].masked) {
            continue;
        }
        const int object = objectMatching(objects, regions[i].rect, i);
        const int kind = object >= 0 ? objects[object].kind : -1;
        codes += kind == ObjDetQRCode ? 1 : 0;
        avatars += kind == ObjDetAvatar ? 1 : 0;
        names += kind == ObjDetNickname ? 1 : 0;
        others += kind != ObjDetQRCode && kind != ObjDetAvatar && kind != ObjDetNickname ? 1 : 0;
    }
    QStringList hidden;
    const auto count = [&](const char* what, int n) {
        if (n > 0) {
            hidden << QCoreApplication::translate("EditItemAutoMosaic", what).arg(n);
        }
    };
    count(QT_TRANSLATE_NOOP("EditItemAutoMosaic", "QR codes (%1)"), codes);
    count(QT_TRANSLATE_NOOP("EditItemAutoMosaic", "avatars (%1)"), avatars);
    count(QT_TRANSLATE_NOOP("EditItemAutoMosaic", "names beside avatars (%1)"), names);
    count(QT_TRANSLATE_NOOP("EditItemAutoMosaic", "other areas (%1)"), others);
    const QString unread = QCoreApplication::translate(
        "EditItemAutoMosaic", "The text could not be read: telephone numbers, e-mail and IP addresses, links, "
                              "account and card numbers were not looked for.");
    const QString told =
        hidden.isEmpty()
            ? QCoreApplication::translate("EditItemAutoMosaic", "Nothing is hidden.")
            : QCoreApplication::translate("EditItemAutoMosaic", "Hidden: %1.")
                  .arg(hidden.join(QCoreApplication::translate("EditItemAutoMosaic", ", ", "between two kinds")));
    return unread + QLatin1Char(' ') + told;
}

void EditItemAutoMosaic::setNoticeShower(NoticeShower shower)
{
    noticeShower() = std::move(shower);
}

void EditItemAutoMosaic::tellTextUnread()
{
    const QString text = textUnreadNotice(mObjects, mRegions);
    qWarning() << "[EditItemAutoMosaic::tellTextUnread] the text was not read; masked:"
               << std::count_if(mRegions.begin(), mRegions.end(), [](const AutoMosaicRegion& r) { return r.masked; });
    if (noticeShower()) {
        noticeShower()(text);
        return;
    }
    JuxToastsMessage::Params params;
    params.type = JuxToastsMessage::ToastWarning;
    params.text = text;
    params.displayTime = 8000;
    params.showCloseButton = true;
    // A window of its own, stacked above the full-screen overlay or the pin that caused it.
    JuxToastsMessage::showMessage(params, nullptr);
}
