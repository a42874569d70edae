// QR decoding on the background pool, with corners moved into the caller's frame.
#include "base/QRCodeRunable.h"
#include "platform/kits/QRCodeResult.h"

#include "support/LogCapture.h"
#include "support/QrCodeImage.h"

#include <QTest>
#include <QThreadPool>
#include <gtest/gtest.h>

using namespace velmo::test;

namespace {

QString decodeOnPool(const QPixmap& pixmap, QPoint offset)
{
    auto* task = new QRCodeRunable(pixmap, offset);
    QString json;
    bool done = false;
    // The task is deleted on the pool thread right after it ran: take the result queued.
    QObject receiver;
    QObject::connect(task, &QRCodeRunable::finished, &receiver,
                     [&](const QString& result) {
                         json = result;
                         done = true;
                     },
                     Qt::QueuedConnection);
    QThreadPool::globalInstance()->start(task);
    EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 5000));
    return json;
}

TEST(QRCodeRunable, ShiftsEveryCornerByTheOffset)
{
    QImage image(240, 240, QImage::Format_ARGB32);
    image.fill(Qt::white);
    paintQrCode(image, QStringLiteral("https://example.org/velmo"), QPoint(20, 20), 6);
    const QRCodeResult direct = DecodeQRCode(image);
    ASSERT_EQ(direct.size(), 1);

    const QRCodeResult shifted = QRCodeResult::fromJson(decodeOnPool(QPixmap::fromImage(image), QPoint(100, 50)));
    ASSERT_EQ(shifted.size(), 1);
    EXPECT_EQ(shifted.texts.first(), QStringLiteral("https://example.org/velmo"));
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(shifted.codes.first().corners[i].x(), direct.codes.first().corners[i].x() + 100);
        EXPECT_DOUBLE_EQ(shifted.codes.first().corners[i].y(), direct.codes.first().corners[i].y() + 50);
    }
}

TEST(QRCodeRunable, ANullImageGivesAnEmptyResultAndAWarning)
{
    LogCapture log;
    EXPECT_TRUE(decodeOnPool(QPixmap(), QPoint(5, 5)).isEmpty());
    EXPECT_TRUE(log.contains(QStringLiteral("[QRCodeRunable::run] Image is null")));
}

TEST(QRCodeRunable, AnImageWithoutCodesGivesAnEmptyList)
{
    QImage image(64, 64, QImage::Format_ARGB32);
    image.fill(Qt::white);
    const QString json = decodeOnPool(QPixmap::fromImage(image), QPoint());
    EXPECT_FALSE(json.isEmpty());
    EXPECT_TRUE(QRCodeResult::fromJson(json).isEmpty());
}

} // namespace
