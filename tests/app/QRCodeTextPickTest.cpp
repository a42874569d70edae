// Which code's text a screenshot copies when it shows several: the highest, then the leftmost,
// the first found on a full tie; and the same rule on codes decoded from a real image.
#include "base/QRCodeTextPick.h"
#include "base/seams/ShotHandoffSeam.h"
#include "platform/kits/QRCodeResult.h"

#include "support/QrCodeImage.h"

#include <QPixmap>
#include <gtest/gtest.h>

namespace {

QRCodeResult::Code square(QPoint topLeft, int side)
{
    QRCodeResult::Code code;
    code.type = QRCodeResult::QRCode;
    code.corners = {QPointF(topLeft), QPointF(topLeft + QPoint(side, 0)),
                    QPointF(topLeft + QPoint(side, side)), QPointF(topLeft + QPoint(0, side))};
    return code;
}

struct PickCase
{
    const char* name;
    QList<std::pair<QString, QPoint>> codes; // text, top-left of a 40 px code
    QString expected;
};

TEST(QRCodeTextPick, HighestThenLeftmostThenFirst)
{
    const PickCase cases[] = {
        {"no code", {}, QString()},
        {"one code", {{QStringLiteral("only"), QPoint(300, 300)}}, QStringLiteral("only")},
        {"higher wins over more left",
         {{QStringLiteral("left"), QPoint(0, 200)}, {QStringLiteral("high"), QPoint(500, 10)}},
         QStringLiteral("high")},
        {"same top: left wins",
         {{QStringLiteral("right"), QPoint(400, 50)}, {QStringLiteral("left"), QPoint(100, 50)}},
         QStringLiteral("left")},
        {"full tie: first found",
         {{QStringLiteral("first"), QPoint(80, 80)}, {QStringLiteral("second"), QPoint(80, 80)}},
         QStringLiteral("first")},
    };
    for (const PickCase& c : cases) {
        QRCodeResult result;
        for (const auto& code : c.codes) {
            result.append(code.first, square(code.second, 40));
        }
        EXPECT_EQ(FirstQRCodeText(result), c.expected) << c.name;
    }
}

TEST(QRCodeTextPick, FinishingDecodesTheImageItself)
{
    QImage image(700, 500, QImage::Format_RGB32);
    image.fill(Qt::white);
    velmo::test::paintQrCode(image, QStringLiteral("lower left"), QPoint(10, 250), 5);
    velmo::test::paintQrCode(image, QStringLiteral("upper right"), QPoint(450, 20), 5);
    bool available = false;
    EXPECT_EQ(ShotHandoffSeam::current().decodeQRCode(QPixmap::fromImage(image), &available),
              QStringLiteral("upper right"));
    EXPECT_TRUE(available);
    QImage blank(200, 200, QImage::Format_RGB32);
    blank.fill(Qt::white);
    EXPECT_TRUE(ShotHandoffSeam::current().decodeQRCode(QPixmap::fromImage(blank), &available).isEmpty());
    EXPECT_TRUE(available);
}

} // namespace
