#include "utils/ClipMetaData.h"

#include <QCryptographicHash>
#include <QImage>
#include <QMimeData>
#include <QUrl>
#include <gtest/gtest.h>

TEST(ClipMetaDataJson, WritesOnlyWhatDiffersFromDefaults)
{
    ClipMetaData defaults;
    EXPECT_EQ(defaults.toJson(), QByteArray("{}"));
    EXPECT_FALSE(defaults.hasPastePos());

    ClipMetaData m;
    m.pastePos = QPoint(100, 200);
    m.devicePixelRatio = 1.5;
    EXPECT_EQ(m.toJson(), QByteArray(R"({"devicePixelRatio":1.5,"pastePos":{"x":100,"y":200}})"));

    ClipMetaData origin;
    origin.pastePos = QPoint(0, 0);
    EXPECT_EQ(origin.toJson(), QByteArray(R"({"pastePos":{"x":0,"y":0}})"));
    EXPECT_TRUE(ClipMetaData::fromJson(origin.toJson()).hasPastePos());

    ClipMetaData unsetX;
    unsetX.pastePos = QPoint(ClipMetaData::kUnsetPos, 7);
    EXPECT_EQ(unsetX.toJson(), QByteArray("{}"));

    ClipMetaData two;
    two.devicePixelRatio = 2;
    EXPECT_EQ(two.toJson(), QByteArray(R"({"devicePixelRatio":2})"));
}

TEST(ClipMetaDataJson, BorderParams)
{
    ClipMetaData m;
    m.borderParams.setModule(PostImageProcessBorder);
    m.borderParams.setStrength(3);
    m.borderParams.setColor(QColor(255, 0, 0, 40));
    EXPECT_EQ(m.toJson(), QByteArray(R"({"borderParams":{"color":"#ff0000","module":2,"strength":3}})"));
    const ClipMetaData back = ClipMetaData::fromJson(m.toJson());
    EXPECT_EQ(back.borderParams.getModule(), PostImageProcessBorder);
    EXPECT_EQ(back.borderParams.getColor(), QColor(255, 0, 0));

    ImageBorderParams empty;
    EXPECT_EQ(empty.getModule(), PostImageProcessNone);
    EXPECT_EQ(empty.getStrength(), 0);
    EXPECT_FALSE(empty.getColor().isValid());
}

TEST(ClipMetaDataJson, ReadingIsForgiving)
{
    const struct
    {
        const char* json;
        bool equalsDefaults;
    } cases[] = {
        {"{}", true}, {"not json", true},          {"[1,2]", true},
        {"", true},   {R"({"winTitle":5})", true}, {R"({"pastePos":{"y":3}})", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ClipMetaData::fromJson(c.json) == ClipMetaData(), c.equalsDefaults) << c.json;
    }
    const ClipMetaData onlyY = ClipMetaData::fromJson(R"({"pastePos":{"y":3}})");
    EXPECT_EQ(onlyY.pastePos, QPoint(0, 3));

    ClipMetaData full;
    full.pastePos = QPoint(-5, 9);
    full.borderRadius = 4.5;
    full.winTitle = QStringLiteral("Title \u4e2d");
    full.processName = QStringLiteral("app");
    full.devicePixelRatio = 1.25;
    EXPECT_EQ(ClipMetaData::fromJson(full.toJson()), full);
}

TEST(ClipMetaDataMime, SetAndGet)
{
    QMimeData mime;
    EXPECT_EQ(GetClipMetaDataToMimeData(&mime), ClipMetaData());
    SetClipMetaDataToMimeData(&mime, nullptr);
    EXPECT_TRUE(mime.hasFormat(QStringLiteral("VelmoData")));
    EXPECT_TRUE(mime.data(QStringLiteral("VelmoData")).isEmpty());
    EXPECT_EQ(GetClipMetaDataToMimeData(&mime), ClipMetaData());

    ClipMetaData m;
    m.winTitle = QStringLiteral("w");
    SetClipMetaDataToMimeData(&mime, &m);
    EXPECT_EQ(GetClipMetaDataToMimeData(&mime), m);
}

TEST(MimeHash, TextAndIgnoredFormats)
{
    QMimeData mime;
    mime.setText(QStringLiteral("abc"));
    EXPECT_EQ(CalcMimieDataHash(&mime), QCryptographicHash::hash("abc", QCryptographicHash::Md5));
    mime.setData(QStringLiteral("VelmoData"), "{\"winTitle\":\"x\"}");
    EXPECT_EQ(CalcMimieDataHash(&mime), QCryptographicHash::hash("abc", QCryptographicHash::Md5));
    mime.setUrls({QUrl(QStringLiteral("file:///tmp/a.png"))});
    EXPECT_NE(CalcMimieDataHash(&mime), QCryptographicHash::hash("abc", QCryptographicHash::Md5));
}

TEST(MimeHash, ImageHashSeesPixelsAndSizeNotPadding)
{
    // Same 3x2 RGB888 pixels in two buffers whose row padding holds different garbage.
    const uchar pixels[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
    QByteArray a(2 * 12, char(0x00));
    QByteArray b(2 * 12, char(0x7f));
    for (int y = 0; y < 2; ++y) {
        memcpy(a.data() + y * 12, pixels + y * 9, 9);
        memcpy(b.data() + y * 12, pixels + y * 9, 9);
    }
    const QImage ia(reinterpret_cast<const uchar*>(a.constData()), 3, 2, 12, QImage::Format_RGB888);
    const QImage ib(reinterpret_cast<const uchar*>(b.constData()), 3, 2, 12, QImage::Format_RGB888);
    QMimeData ma, mb;
    ma.setImageData(ia);
    mb.setImageData(ib);
    EXPECT_EQ(CalcMimieDataHash(&ma), CalcMimieDataHash(&mb));

    // The same bytes laid out as another size are another image.
    QImage row(6, 1, QImage::Format_RGB888);
    memcpy(row.bits(), pixels, 18);
    QMimeData mr;
    mr.setImageData(row);
    EXPECT_NE(CalcMimieDataHash(&ma), CalcMimieDataHash(&mr));

    QImage changed = ia.copy();
    changed.setPixelColor(2, 1, Qt::white);
    QMimeData mc;
    mc.setImageData(changed);
    EXPECT_NE(CalcMimieDataHash(&ma), CalcMimieDataHash(&mc));
}

TEST(SavedMime, SaveAndLoad)
{
    QMimeData target;
    LoadQMimeData(&target);
    EXPECT_TRUE(target.formats().isEmpty());

    QMimeData source;
    source.setText(QStringLiteral("hello"));
    source.setData(QStringLiteral("VelmoData"), "{}");
    SaveQMimeData(&source);
    LoadQMimeData(&target);
    EXPECT_EQ(target.text(), QStringLiteral("hello"));
    EXPECT_EQ(target.data(QStringLiteral("VelmoData")), QByteArray("{}"));

    QMimeData again;
    LoadQMimeData(&again);
    EXPECT_EQ(again.text(), QStringLiteral("hello"));
    ShowQMimeDataInfo(&again);
}
