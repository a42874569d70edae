#include "AutoMosaicTestFixture.h"

#include "editor/items/automosaic/ScanAnimationItem.h"
#include "notification/JuxToastsMessage.h"
#include "platform/kits/JuxOcrObject.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <functional>

using velmo::test::AutoMosaicTestFixture;

namespace {

const char* const kEnglishModel = "/usr/share/tesseract-ocr/5/tessdata/eng.traineddata";

class AutoMosaicDetection : public AutoMosaicTestFixture
{
protected:
    // A job that started fine and will never answer (cancelled at once: it reports nothing).
    static JuxOcr::JuxOcrObject* silentJob(const QImage& image, QObject* parent)
    {
        JuxOcr::JuxOcrParams params;
        params.recModelPath = QString::fromLatin1(kEnglishModel);
        params.languageCode = QStringLiteral("en-us");
        auto* job = new JuxOcr::JuxOcrObject(image, params, JuxOcr::OcrModeLayout, parent);
        job->cancel();
        return job;
    }
    static JuxOcr::JuxOcrObject* noModel(const QImage&, QObject*) { return nullptr; }
    // A job that fails as it is made: it reports through hasError, no signal comes.
    static JuxOcr::JuxOcrObject* failingJob(const QImage&, QObject* parent)
    {
        return new JuxOcr::JuxOcrObject(QImage(), JuxOcr::JuxOcrParams(), JuxOcr::OcrModeLayout, parent);
    }
    // A run started with the starter on a checkerboard canvas of its own.
    EditItemAutoMosaic* detectOn(velmo::test::TestCanvas& target,
                                 EditItemAutoMosaic::RecognitionStarter starter)
    {
        EditItemAutoMosaic::setRecognitionStarter(std::move(starter));
        addCheckerboard(target);
        EditItemAutoMosaic* item = newItem(target);
        item->startDetection();
        return item;
    }
    static bool haveModel() { return QFileInfo::exists(QString::fromLatin1(kEnglishModel)); }
};

} // namespace

// The warnings shown with the text, closed as they are counted.
int closeNoticesSaying(const QString& text)
{
    int shown = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        for (JuxToastsMessage* toast :
             widget->findChildren<JuxToastsMessage*>(QString(), Qt::FindDirectChildrenOnly) +
                 QList<JuxToastsMessage*>{qobject_cast<JuxToastsMessage*>(widget)}) {
            if (toast && toast->label() && toast->label()->text() == text &&
                !toast->property("counted").toBool()) {
                toast->setProperty("counted", true);
                ++shown;
                toast->closeToast();
            }
        }
    }
    return shown;
}

// A run that hands over the codes alone (its text unread: the time-out, no model, a job that fails
// as it is made, one that reports an error or finishes with one) says so over the canvas, naming
// the kinds it did not look for; a run that read its text says nothing.
TEST_F(AutoMosaicDetection, ARunWithoutItsTextTellsWhatItDidNotLookFor)
{
    if (!haveModel()) {
        GTEST_SKIP() << "no English tesseract model";
    }
    struct Case
    {
        const char* name;
        EditItemAutoMosaic::RecognitionStarter starter;
        std::function<void(JuxOcr::JuxOcrObject*)> answer;
        bool unread;
    };
    const Case cases[] = {
        {"timed out", &AutoMosaicDetection::silentJob, nullptr, true},
        {"no model", &AutoMosaicDetection::noModel, nullptr, true},
        {"the job fails as it is made", &AutoMosaicDetection::failingJob, nullptr, true},
        {"an error", &AutoMosaicDetection::silentJob,
         [](JuxOcr::JuxOcrObject* job) { emit job->sigError(JuxOcr::JuxOcrError()); }, true},
        {"the text read", &AutoMosaicDetection::silentJob,
         [](JuxOcr::JuxOcrObject* job) { emit job->sigJuxOcrRecFinished(); }, false},
    };
    EditItemAutoMosaic::setRecognitionTimeoutMs(100);
    const QString notice = EditItemAutoMosaic::textUnreadNotice();
    EXPECT_TRUE(notice.contains(QStringLiteral("telephone numbers")) &&
                notice.contains(QStringLiteral("links")));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        velmo::test::TestCanvas target;
        EditItemAutoMosaic* item = detectOn(target, c.starter);
        if (c.answer && item->recognitionJob()) {
            c.answer(item->recognitionJob());
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return !item->isDetecting(); }, 5000));
        EXPECT_EQ(closeNoticesSaying(notice), c.unread ? 1 : 0);
    }
}

// A recognition that never answers must not keep the run going: after the time-out the
// animation ends and the canvas can detect again.
TEST_F(AutoMosaicDetection, ARecognitionThatNeverAnswersTimesOut)
{
    if (!haveModel()) {
        GTEST_SKIP() << "no English tesseract model";
    }
    EditItemAutoMosaic::setRecognitionStarter(&AutoMosaicDetection::silentJob);
    EditItemAutoMosaic::setRecognitionTimeoutMs(100);
    EditItemAutoMosaic* item = newItem(canvas);
    item->startDetection();
    ASSERT_TRUE(item->isDetecting());
    ASSERT_NE(item->scanAnimation(), nullptr);
    EXPECT_EQ(item->scanAnimation()->zValue(), EditItemAutoMosaic::kAnimationZ);
    QPointer<JuxOcr::JuxOcrObject> job = item->recognitionJob();
    ASSERT_FALSE(job.isNull());

    ASSERT_TRUE(QTest::qWaitFor([&] { return !item->isDetecting(); }, 5000));
    EXPECT_TRUE(item->isDetectionCompleted());
    EXPECT_EQ(item->scanAnimation(), nullptr);
    EXPECT_EQ(item->recognitionJob(), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return job.isNull(); }, 2000));

    item->startDetection();
    EXPECT_TRUE(item->isDetecting()) << "the canvas detects again";
}

TEST_F(AutoMosaicDetection, WithoutAJobTheResultComesAtOnce)
{
    struct Case
    {
        const char* name;
        EditItemAutoMosaic::RecognitionStarter starter;
    };
    const Case cases[] = {
        {"no model", &AutoMosaicDetection::noModel},
        {"the job fails as it is made", &AutoMosaicDetection::failingJob},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        velmo::test::TestCanvas target;
        EditItemAutoMosaic* item = detectOn(target, c.starter);
        EXPECT_FALSE(item->isDetecting());
        EXPECT_TRUE(item->isDetectionCompleted());
        EXPECT_EQ(item->scanAnimation(), nullptr);
        EXPECT_EQ(item->maskPos(), QPointF(0, 0));
        EXPECT_EQ(item->maskGeometry(), QRectF(0, 0, 400, 300))
            << "the canvas, as no content rectangle is set";
    }
}

TEST_F(AutoMosaicDetection, StartingWhileARunGoesOnChangesNothing)
{
    if (!haveModel()) {
        GTEST_SKIP() << "no English tesseract model";
    }
    EditItemAutoMosaic::setRecognitionStarter(&AutoMosaicDetection::silentJob);
    EditItemAutoMosaic* item = newItem(canvas);
    item->startDetection();
    JuxOcr::JuxOcrObject* job = item->recognitionJob();
    ScanAnimationItem* animation = item->scanAnimation();
    item->startDetection();
    item->showOrDetect();
    EXPECT_EQ(item->recognitionJob(), job);
    EXPECT_EQ(item->scanAnimation(), animation);
    // Its answer, when it comes, is applied.
    emit job->sigError(JuxOcr::JuxOcrError());
    EXPECT_FALSE(item->isDetecting());
    EXPECT_TRUE(item->isDetectionCompleted());
}

TEST_F(AutoMosaicDetection, AStaleJobsAnswerIsIgnored)
{
    if (!haveModel()) {
        GTEST_SKIP() << "no English tesseract model";
    }
    EditItemAutoMosaic::setRecognitionStarter(&AutoMosaicDetection::silentJob);
    EditItemAutoMosaic* item = newItem(canvas);
    item->startDetection();
    QPointer<JuxOcr::JuxOcrObject> first = item->recognitionJob();
    emit first->sigJuxOcrRecFinished();
    ASSERT_FALSE(item->isDetecting());
    item->setRectsMasked({QRectF(10, 10, 50, 50)}, true);
    const int regions = item->regions().size();
    // A second signal of the forgotten job (if it still lives) changes nothing.
    if (first) {
        emit first->sigJuxOcrRecFinished();
    }
    EXPECT_EQ(item->regions().size(), regions);
    EXPECT_TRUE(QTest::qWaitFor([&] { return first.isNull(); }, 2000));
}

TEST_F(AutoMosaicDetection, TheCodesAloneBecomeMaskedQrObjects)
{
    EditItemAutoMosaic::setRecognitionStarter(
        [](const QImage&, QObject*) -> JuxOcr::JuxOcrObject* { return nullptr; });
    EditItemAutoMosaic* item = newItem(canvas);
    const QJsonDocument codes(
        QJsonObject{{QStringLiteral("textList"), QJsonArray{QStringLiteral("https://example.org")}},
                    {QStringLiteral("posList"), QJsonArray{QJsonArray{20, 20, 80, 20, 80, 80, 20, 80}}}});
    item->applyRecognitionResult(QJsonDocument(), codes);
    ASSERT_EQ(item->objects().size(), 1);
    EXPECT_EQ(item->objects()[0].kind, int(ObjDetQRCode));
    EXPECT_EQ(maskedFlags(item), (QVector<bool>{true}));
    EXPECT_EQ(regionItems(item), 1);
}

TEST_F(AutoMosaicDetection, ChoosingTheToolAgainOverTheSameAreaShowsTheResultsWithoutARun)
{
    int runs = 0;
    EditItemAutoMosaic::setRecognitionStarter([&runs](const QImage&, QObject*) -> JuxOcr::JuxOcrObject* {
        ++runs;
        return nullptr;
    });
    EditItemAutoMosaic* item = newItem(canvas);
    item->applyDetectedObjects({object(ObjDetEmail, QRectF(10, 10, 50, 10))}, QRectF(0, 0, 400, 300),
                               QPointF(0, 0));
    item->hideObjectSelector();
    item->showOrDetect();
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(item->isObjectSelectorVisible());
    EXPECT_EQ(item->objectSelector()->state(), int(JuxMosaicObjDetGraphicItem::Done)) << "no scan animation";

    canvas.manage->setContentLimitRect(QRectF(10, 10, 300, 200));
    item->showOrDetect();
    EXPECT_EQ(runs, 1) << "the area changed";

    // Nothing detected (a blank canvas) is no cache: the next start detects again.
    velmo::test::TestCanvas blank;
    EditItemAutoMosaic* empty = newItem(blank);
    empty->showOrDetect();
    ASSERT_TRUE(empty->isDetectionCompleted());
    ASSERT_TRUE(empty->objects().isEmpty());
    empty->showOrDetect();
    EXPECT_EQ(runs, 3);
}

// An area as large as four 4K screens side by side is captured and searched like any other.
TEST_F(AutoMosaicDetection, AnEightKAreaIsDetectedWithoutTrouble)
{
    EditItemAutoMosaic::setRecognitionStarter(
        [](const QImage&, QObject*) -> JuxOcr::JuxOcrObject* { return nullptr; });
    const QRectF area(0, 0, 7680, 4320);
    velmo::test::TestCanvas huge(area);
    QPixmap background(area.size().toSize());
    background.fill(QColor(200, 210, 220));
    huge.scene->addPixmap(background)->setZValue(-1);
    EditItemAutoMosaic* item = newItem(huge);
    item->startDetection();
    EXPECT_FALSE(item->isDetecting());
    EXPECT_TRUE(item->isDetectionCompleted());
    EXPECT_EQ(item->maskGeometry(), area);
}
