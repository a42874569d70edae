// Text recognition in its worker process: the answer is the one the program's own run gives,
// tesseract never enters the asking process, a cancel ends the worker at once, and a worker
// that dies or says nonsense is a failed recognition, never a result or a hang.
#include "platform/kits/JuxOcrEngine.h"
#include "platform/kits/OcrWorkerMessages.h"
#include "platform/kits/OnDemandLibrary.h"
#include "support/OcrTextImage.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cerrno>
#include <csignal>
#include <thread>

namespace OcrWorkerTest {

using velmo::test::debianTessdataFile;
using velmo::test::renderTextImage;

QString english()
{
    return debianTessdataFile(QStringLiteral("eng"));
}

// The worker's path stays the default outside a test that names another.
struct WorkerProgram
{
    explicit WorkerProgram(const QString& program) { JuxOcr::JuxOcrEngine::setWorkerProgram(program); }
    ~WorkerProgram() { JuxOcr::JuxOcrEngine::setWorkerProgram(QString()); }
};

// A shell script standing in for the worker.
QString writeScript(const QTemporaryDir& dir, const QByteArray& body)
{
    const QString path = dir.filePath(QStringLiteral("worker.sh"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return {};
    }
    file.write("#!/bin/sh\n" + body + "\n");
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

QImage withResolution(QImage image, int dpi)
{
    image.setDotsPerMeterX(int(dpi / 0.0254));
    image.setDotsPerMeterY(int(dpi / 0.0254));
    return image;
}

QImage withRatio(QImage image, double ratio)
{
    image.setDevicePixelRatio(ratio);
    return image;
}

struct ImageCase
{
    const char* name;
    QImage image;
};

TEST(OcrWorker, AnswersWhatTheProgramsOwnRunGivesForEveryKindOfImage)
{
    ASSERT_FALSE(JuxOcr::JuxOcrEngine::workerProgram().isEmpty());
    const QImage text = renderTextImage({QStringLiteral("Worker reads 42 lines"), QStringLiteral("of plain text")});
    const ImageCase cases[] = {
        {"rgb32", text},
        {"transparent", renderTextImage({QStringLiteral("Over nothing at all")}, 28, true)},
        {"grey", text.convertToFormat(QImage::Format_Grayscale8)},
        {"colour table", text.convertToFormat(QImage::Format_Indexed8)},
        {"ratio 2", withRatio(text, 2.0)},
        {"300 dpi", withResolution(text, 300)},
        {"a part", text.copy(10, 5, text.width() / 2, text.height() - 10)},
    };
    for (const ImageCase& c : cases) {
        SCOPED_TRACE(c.name);
        JuxOcr::JuxOcrError workerError;
        const JuxOcr::TextBlockList fromWorker =
            JuxOcr::JuxOcrEngine::recognize(c.image, english(), QStringLiteral("en-us"), nullptr, &workerError);
        JuxOcr::JuxOcrError ownError;
        const JuxOcr::TextBlockList own = JuxOcr::JuxOcrEngine::recognizeInProcess(
            c.image, english(), QStringLiteral("en-us"), nullptr, &ownError);
        EXPECT_EQ(workerError.code(), ownError.code()) << workerError.toString().toStdString();
        EXPECT_FALSE(own.isEmpty());
        EXPECT_TRUE(fromWorker == own) << fromWorker.getText(0, 0, 0).toStdString() << " / "
                                       << own.getText(0, 0, 0).toStdString();
    }
}

TEST(OcrWorkerIsolation, TesseractNeverEntersTheAskingProcess)
{
    // In a process of its own: another test of this program may have loaded tesseract itself.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            JuxOcr::JuxOcrError error;
            const JuxOcr::TextBlockList result =
                JuxOcr::JuxOcrEngine::recognize(renderTextImage({QStringLiteral("Hello worker")}), english(),
                                                QStringLiteral("en-us"), nullptr, &error);
            QFile maps(QStringLiteral("/proc/self/maps"));
            const bool mapped = !maps.open(QIODevice::ReadOnly) || maps.readAll().contains("libtesseract");
            const QString text = result.getText(0, 0, 0).simplified();
            std::fprintf(stderr, "error '%s', text '%s', library loaded %d, mapped %d\n",
                         qPrintable(error.toString()), qPrintable(text),
                         int(OnDemandLibrary::isLoaded("VelmoOcrTesseract")), int(mapped));
            std::_Exit(!error.isError() && text == QStringLiteral("Hello worker") &&
                               !OnDemandLibrary::isLoaded("VelmoOcrTesseract") && !mapped
                           ? 0
                           : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(OcrWorker, ACancelEndsTheWorkerAtOnce)
{
    QTemporaryDir dir;
    const QString pidFile = dir.filePath(QStringLiteral("pid"));
    // It reads nothing and never answers: only the cancel ends the exchange.
    const WorkerProgram worker(
        writeScript(dir, "echo $$ > " + QFile::encodeName(pidFile) + ".part && mv " + QFile::encodeName(pidFile) +
                             ".part " + QFile::encodeName(pidFile) + "\nexec sleep 600"));
    std::atomic_bool cancel{false};
    std::atomic_bool returned{false};
    JuxOcr::JuxOcrError error;
    std::thread run([&] {
        JuxOcr::JuxOcrEngine::recognize(renderTextImage({QStringLiteral("Never read")}), english(),
                                        QStringLiteral("en-us"), &cancel, &error);
        returned = true;
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(pidFile); }, 30000));
    QFile file(pidFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const pid_t pid = pid_t(file.readAll().trimmed().toInt());
    ASSERT_GT(pid, 0);
    EXPECT_FALSE(returned.load());
    cancel = true;
    const bool ended = QTest::qWaitFor([&] { return returned.load(); }, 30000);
    if (!ended) {
        ::kill(pid, SIGKILL);
    }
    run.join();
    ASSERT_TRUE(ended);
    EXPECT_EQ(error.code(), JuxOcr::JuxOcrError::Cancelled);
    // Killed and reaped: no such process any more.
    EXPECT_EQ(::kill(pid, 0), -1);
    EXPECT_EQ(errno, ESRCH);
}

TEST(OcrWorker, AWorkerThatDiesOrSaysNonsenseIsAFailedRecognition)
{
    const struct
    {
        const char* name;
        QByteArray script;
    } cases[] = {
        {"crashes", "cat > /dev/null\nkill -SEGV $$"},
        {"fails", "cat > /dev/null\nexit 1"},
        {"says nothing", "cat > /dev/null\nexit 0"},
        {"babbles", "cat > /dev/null\nhead -c 5000 /dev/zero | tr '\\0' x\nexit 0"},
        {"answers before reading", "printf 'VOCA'\nexit 0"},
        {"is no program", "this-is-no-command-at-all"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const WorkerProgram worker(writeScript(dir, c.script));
        JuxOcr::JuxOcrError error;
        const JuxOcr::TextBlockList result = JuxOcr::JuxOcrEngine::recognize(
            renderTextImage({QStringLiteral("Lost words")}), english(), QStringLiteral("en-us"), nullptr, &error);
        EXPECT_EQ(error.code(), JuxOcr::JuxOcrError::RecognitionFailed);
        EXPECT_TRUE(result.isEmpty());
    }
}

TEST(OcrWorker, WhatNeedsNoEngineIsSettledWithoutStartingOne)
{
    QTemporaryDir dir;
    const QString started = dir.filePath(QStringLiteral("started"));
    const WorkerProgram worker(writeScript(dir, "touch " + QFile::encodeName(started) + "\nexit 1"));
    JuxOcr::JuxOcrError error;
    JuxOcr::JuxOcrEngine::recognize(QImage(), english(), QStringLiteral("en-us"), nullptr, &error);
    EXPECT_EQ(error.code(), JuxOcr::JuxOcrError::InvalidImage);
    JuxOcr::JuxOcrEngine::recognize(renderTextImage({QStringLiteral("x")}), dir.filePath(QStringLiteral("eng.traineddata")),
                                    QStringLiteral("en-us"), nullptr, &error);
    EXPECT_EQ(error.code(), JuxOcr::JuxOcrError::ModelMissing);
    const JuxOcr::TextBlockList tiny = JuxOcr::JuxOcrEngine::recognize(
        QImage(2, 2, QImage::Format_RGB32), english(), QStringLiteral("en-us"), nullptr, &error);
    EXPECT_FALSE(error.isError());
    EXPECT_TRUE(tiny.isEmpty());
    std::atomic_bool cancelled{true};
    JuxOcr::JuxOcrEngine::recognize(renderTextImage({QStringLiteral("x")}), english(), QStringLiteral("en-us"),
                                    &cancelled, &error);
    EXPECT_EQ(error.code(), JuxOcr::JuxOcrError::Cancelled);
    EXPECT_FALSE(QFile::exists(started));
}

// The messages themselves, without a worker.

QImage pattern(QImage::Format format)
{
    QImage image(13, 7, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.setPixel(x, y, qRgba(x * 19, y * 31, (x * y) % 256, 128 + x));
        }
    }
    return image.convertToFormat(format);
}

TEST(OcrWorkerMessages, ARequestKeepsPixelsFormatRatioAndResolution)
{
    for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied,
                                  QImage::Format_RGB888, QImage::Format_Grayscale8, QImage::Format_Grayscale16,
                                  QImage::Format_RGBA64}) {
        SCOPED_TRACE(int(format));
        QImage image = pattern(format);
        image.setDevicePixelRatio(1.5);
        image.setDotsPerMeterX(5905);
        image.setDotsPerMeterY(3000);
        JuxOcr::OcrWorkerMessages::Request read;
        ASSERT_TRUE(JuxOcr::OcrWorkerMessages::decodeRequest(
            JuxOcr::OcrWorkerMessages::encodeRequest({image, QStringLiteral("/models/eng.traineddata"),
                                                      QStringLiteral("en-us")}),
            &read));
        EXPECT_EQ(read.image, image);
        EXPECT_EQ(read.image.format(), format);
        EXPECT_EQ(read.image.devicePixelRatio(), 1.5);
        EXPECT_EQ(read.image.dotsPerMeterX(), 5905);
        EXPECT_EQ(read.image.dotsPerMeterY(), 3000);
        EXPECT_EQ(read.modelPath, QStringLiteral("/models/eng.traineddata"));
        EXPECT_EQ(read.languageCode, QStringLiteral("en-us"));
    }
    // A colour table goes as its colours.
    const QImage indexed = pattern(QImage::Format_Indexed8);
    JuxOcr::OcrWorkerMessages::Request read;
    ASSERT_TRUE(JuxOcr::OcrWorkerMessages::decodeRequest(JuxOcr::OcrWorkerMessages::encodeRequest({indexed, {}, {}}),
                                                         &read));
    EXPECT_EQ(read.image, indexed.convertToFormat(QImage::Format_ARGB32));
}

TEST(OcrWorkerMessages, ACutOrBentRequestIsRefusedWhole)
{
    const QByteArray good = JuxOcr::OcrWorkerMessages::encodeRequest(
        {pattern(QImage::Format_RGB32), QStringLiteral("m"), QStringLiteral("en-us")});
    // Header: magic 4, version 2, two texts of 4 + 1 and 4 + 5 bytes, then width at 20.
    const auto bent = [&](int at, const QByteArray& with) { return QByteArray(good).replace(at, with.size(), with); };
    const struct
    {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"magic", bent(0, "XOCQ")},
        {"version", bent(4, QByteArray("\x00\x02", 2))},
        {"text longer than the message", bent(6, QByteArray("\x7f\x00\x00\x00", 4))},
        {"width 0", bent(20, QByteArray(4, '\0'))},
        {"height beyond any screen", bent(24, QByteArray("\x00\x01\x00\x00", 4))},
        {"format with a colour table", bent(28, QByteArray("\x00\x00\x00\x03", 4))},
        {"format unknown", bent(28, QByteArray("\x00\x00\x01\x00", 4))},
        {"line shorter than its pixels", bent(32, QByteArray("\x00\x00\x00\x08", 4))},
        {"one byte short", good.left(good.size() - 1)},
        {"one byte more", good + 'x'},
        {"header only", good.left(60)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        JuxOcr::OcrWorkerMessages::Request read;
        read.languageCode = QStringLiteral("left over");
        EXPECT_FALSE(JuxOcr::OcrWorkerMessages::decodeRequest(c.bytes, &read));
        EXPECT_TRUE(read.image.isNull());
        EXPECT_TRUE(read.languageCode.isEmpty());
    }
}

TEST(OcrWorkerMessages, AnAnswerKeepsItsErrorAndRefusesACutOne)
{
    JuxOcr::TextLine line;
    line.text = QStringLiteral("ab");
    line.charLefts = {0.f, 5.f};
    line.charCenters = {2.5f, 7.5f};
    line.charRights = {5.f, 10.f};
    line.box = JuxOcr::TextBox::fromRect(QRectF(1, 2, 10, 4), false);
    const JuxOcr::TextBlockList blocks({JuxOcr::TextBlock({line})}, QStringLiteral("en-us"), true);
    const QByteArray bytes = JuxOcr::OcrWorkerMessages::encodeAnswer(
        blocks, JuxOcr::JuxOcrError(JuxOcr::JuxOcrError::ModelMissing, QStringLiteral("de-de")));
    JuxOcr::TextBlockList read;
    JuxOcr::JuxOcrError error;
    ASSERT_TRUE(JuxOcr::OcrWorkerMessages::decodeAnswer(bytes, &read, &error));
    EXPECT_TRUE(read == blocks);
    EXPECT_EQ(error.code(), JuxOcr::JuxOcrError::ModelMissing);
    EXPECT_EQ(error.detail(), QStringLiteral("de-de"));
    for (int cut : {0, 4, 10, int(bytes.size()) - 1}) {
        SCOPED_TRACE(cut);
        EXPECT_FALSE(JuxOcr::OcrWorkerMessages::decodeAnswer(bytes.left(cut), &read, &error));
        EXPECT_TRUE(read.isEmpty());
        EXPECT_FALSE(error.isError());
    }
    EXPECT_FALSE(JuxOcr::OcrWorkerMessages::decodeAnswer(bytes + 'x', &read, &error));
    EXPECT_FALSE(
        JuxOcr::OcrWorkerMessages::decodeAnswer(QByteArray(bytes).replace(6, 4, QByteArray("\x00\x00\x00\x09", 4)),
                                                &read, &error));
}

} // namespace OcrWorkerTest
