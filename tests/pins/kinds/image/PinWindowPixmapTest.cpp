#include "PinTestSupport.h"

#include "base/GlobalSettings.h"
#include "editor/InitMarkEdit.h"
#include "pins/PinDatabaseManage.h"
#include "pins/PinWindowRoute.h"
#include "pins/kinds/image/MimeDataImageHelper.h"
#include "pins/kinds/image/PinWindowPixmap.h"
#include "support/FullDisk.h"

#include <QBuffer>
#include <QFile>
#include <QMimeData>
#include <QSemaphore>
#include <QSqlQuery>
#include <QUrl>

namespace {

class ImagePinTest : public PinFixture
{
protected:
    PinWindowPixmap* pinImage(const QImage& image)
    {
        QMimeData mime;
        mime.setImageData(image);
        return qobject_cast<PinWindowPixmap*>(route()->LoadPinWindowFromMimeData(&mime, nullptr));
    }
    QString pngOf(PinWindowPixmap* pin) const
    {
        return dataDir() + QLatin1Char('/') + pin->record().saveBasename() + QStringLiteral(".png");
    }
};

} // namespace

// The image row names the picture's size as soon as it is made, also for a pin restored from a
// row that lacks it.
TEST_F(ImagePinTest, TheImageRowHoldsTheSizeFromTheStart)
{
    const auto sizeRow = [](int id) {
        QSqlQuery query = PinDatabaseManage::instance()->newQuery();
        query.prepare(QStringLiteral("SELECT Width, Height FROM PinImageItem WHERE id = :id"));
        query.bindValue(QStringLiteral(":id"), id);
        if (!query.exec() || !query.next()) {
            return QStringLiteral("no row");
        }
        return QStringLiteral("%1x%2").arg(
            query.value(0).isNull() ? QStringLiteral("-") : query.value(0).toString(),
            query.value(1).isNull() ? QStringLiteral("-") : query.value(1).toString());
    };
    PinWindowPixmap* pin = pinImage(makeTestImage(40, 30, qRgb(9, 9, 9)));
    ASSERT_NE(pin, nullptr);
    const int id = pin->recordId();
    ASSERT_GE(id, 0);
    EXPECT_EQ(sizeRow(id), QStringLiteral("40x30"));

    // A row written before the size was kept comes back filled.
    settle();
    pin->saveData();
    QSqlQuery clear = PinDatabaseManage::instance()->newQuery();
    ASSERT_TRUE(clear.exec(QStringLiteral("UPDATE PinImageItem SET Width = NULL, Height = NULL")));
    restart();
    ASSERT_EQ(route()->pins().size(), 1);
    EXPECT_EQ(sizeRow(id), QStringLiteral("40x30"));
}

// A lost write is told and made again from the pixmap at the next save.
TEST_F(ImagePinTest, FailedSourceWriteIsToldAndRetried)
{
    PinWindowPixmap::setSourceWriter([](const QImage&, QIODevice*) { return false; });
    PinWindowPixmap* pin = pinImage(makeTestImage(40, 40, qRgb(1, 2, 3)));
    ASSERT_NE(pin, nullptr);
    settle();
    EXPECT_TRUE(pin->isSourcePending());
    EXPECT_EQ(mToasts.toasts.size(), 1);
    EXPECT_FALSE(QFile::exists(pngOf(pin)));
    PinWindowPixmap::setSourceWriter(nullptr);
    pin->saveData();
    settle();
    EXPECT_FALSE(pin->isSourcePending());
    EXPECT_TRUE(QFile::exists(pngOf(pin)));
}

// On a full disk the pinned image is not written: the user is told why and where, and the next
// save after room was made writes it.
TEST_F(ImagePinTest, OnAFullDiskTheSourceImageIsToldWithItsFileAndWrittenLater)
{
    velmo::test::FullDisk disk(dataDir(), 64 * 1024);
    ASSERT_TRUE(disk.ok()) << disk.error().toStdString();
    ASSERT_TRUE(disk.fill());
    PinWindowPixmap* pin = pinImage(makeTestImage(60, 40, qRgb(4, 5, 6)));
    ASSERT_NE(pin, nullptr);
    ASSERT_TRUE(waitFor([&] { return pin->isSourcePending(); }));
    const QString png = pngOf(pin);
    ASSERT_FALSE(mToasts.toasts.isEmpty());
    EXPECT_TRUE(mToasts.toasts.join(QLatin1Char('\n')).contains(png))
        << mToasts.toasts.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(QFile::exists(png));

    disk.release();
    pin->saveData();
    EXPECT_TRUE(waitFor([&] { return !pin->isSourcePending() && QFile::exists(png); }));
    pin->destoryPinNoConfirm();
    settle();
}

// Processing while the file is still being written starts from the pinned pixels, and a retry
// writes those, not what the pin shows.
TEST_F(ImagePinTest, ProcessingBeforeTheSourceFileExistsUsesThePinnedPixels)
{
    PinWindowPixmap::setSourceWriter([](const QImage&, QIODevice*) { return false; });
    PinWindowPixmap* pin = pinImage(makeTestImage(40, 40, qRgb(200, 40, 10)));
    ASSERT_NE(pin, nullptr);
    const QRgb pinned = pin->pixmap().toImage().pixel(5, 5);
    pin->imgProcessGrayscale();
    const QRgb grey = pin->pixmap().toImage().pixel(5, 5);
    EXPECT_EQ(qRed(grey), qGreen(grey));
    settle();
    ASSERT_TRUE(pin->isSourcePending());
    QImage written;
    PinWindowPixmap::setSourceWriter([&written](const QImage& image, QIODevice* file) {
        written = image;
        return image.save(file, "PNG");
    });
    pin->saveData();
    settle();
    EXPECT_FALSE(pin->isSourcePending());
    EXPECT_EQ(written.pixel(5, 5), pinned);
    pin->imgProcessGrayscale();
    EXPECT_EQ(pin->pixmap().toImage().pixel(5, 5), pinned);
}

// A pin destroyed while its image is still being written leaves no file behind.
TEST_F(ImagePinTest, DestroyedPinLeavesNoSourceFile)
{
    QSemaphore started;
    QSemaphore release;
    PinWindowPixmap::setSourceWriter([&](const QImage& image, QIODevice* file) {
        started.release();
        release.acquire();
        return image.save(file, "PNG");
    });
    PinWindowPixmap* pin = pinImage(makeTestImage(40, 40, qRgb(5, 5, 5)));
    ASSERT_NE(pin, nullptr);
    const QString base = pin->record().saveBasename();
    ASSERT_TRUE(started.tryAcquire(1, 5000));
    pin->destoryPinNoConfirm();
    release.release();
    settle();
    for (const QString& file : dataFiles()) {
        EXPECT_FALSE(file.startsWith(base)) << file.toStdString();
    }
}

// What leaves a pin with marks on it, by a drag or by data made for the clipboard: the picture
// and the file both hold the marks, as the pin shows them.
TEST_F(ImagePinTest, APictureLeavingThePinCarriesItsMarks)
{
    initMarkEdit();
    PinWindowPixmap* pin = pinImage(makeTestImage(120, 80, qRgb(7, 7, 7)));
    ASSERT_NE(pin, nullptr);
    ASSERT_NE(addPinMark(pin, QStringLiteral("Geometry"), QRectF(20, 20, 60, 40)), nullptr);
    const QPixmap rendered = pin->grabPixmap(true);
    ASSERT_NE(rendered.toImage(),
              makeTestImage(120, 80, qRgb(7, 7, 7)).convertToFormat(rendered.toImage().format()))
        << "the mark shows in the pin's rendering";
    PinWindowPixmap::setExportFolder(mDir.path());
    std::unique_ptr<QMimeData> mime(pin->toMimeData(&rendered));
    PinWindowPixmap::setExportFolder(QString());
    ASSERT_TRUE(mime && mime->hasImage() && mime->hasUrls());
    const QImage expected = rendered.toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(qvariant_cast<QImage>(mime->imageData()).convertToFormat(QImage::Format_ARGB32), expected);
    EXPECT_EQ(QImage(mime->urls().first().toLocalFile()).convertToFormat(QImage::Format_ARGB32), expected);
}

TEST_F(ImagePinTest, ExportOffersOnlyAFileThatWasWritten)
{
    PinWindowPixmap* pin = pinImage(makeTestImage(40, 40, qRgb(7, 7, 7)));
    ASSERT_NE(pin, nullptr);
    const QPixmap exported = QPixmap::fromImage(makeTestImage(40, 40, qRgb(8, 8, 8)));
    struct Case
    {
        const char* name;
        QString folder;
        bool hasUrl;
    };
    const Case cases[] = {{"writable folder", mDir.path(), true},
                          {"missing folder", mDir.filePath(QStringLiteral("missing/deeper")), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PinWindowPixmap::setExportFolder(c.folder);
        std::unique_ptr<QMimeData> mime(pin->getSpecificMimeData(&exported));
        ASSERT_TRUE(mime);
        EXPECT_EQ(mime->hasUrls(), c.hasUrl);
        for (const QUrl& url : mime->urls()) {
            EXPECT_TRUE(QFile::exists(url.toLocalFile()));
        }
        EXPECT_TRUE(mime->hasImage());
    }
    PinWindowPixmap::setExportFolder(QString());
}

TEST_F(ImagePinTest, DisplayModeTakesOnlyItsTwoValues)
{
    PinWindowPixmap* pin = pinImage(makeTestImage(40, 40, qRgb(6, 6, 6)));
    ASSERT_NE(pin, nullptr);
    for (int mode : {2, -1, 99}) {
        pin->setImageDisplayMode(mode);
        EXPECT_EQ(pin->imageDisplayMode(), 0) << mode;
    }
}

TEST_F(ImagePinTest, ResetProcessingSurvivesARestart)
{
    PinWindowPixmap* pin = pinImage(makeTestImage(40, 40, qRgb(2, 4, 6)));
    ASSERT_NE(pin, nullptr);
    pin->pinData().setValue(QStringLiteral("ColorMatrix"), QByteArray("matrix"));
    pin->saveData();
    pin->resetAllProcessing();
    pin->saveData();
    settle();
    PinWindowRoute* next = restart();
    ASSERT_EQ(next->pins().size(), 1);
    EXPECT_FALSE(next->pins().first()->pinData().contains(QStringLiteral("ColorMatrix")));
}

TEST_F(ImagePinTest, KindTakesImagesAndDeclinesOtherData)
{
    const QString imageFile = mDir.filePath(QStringLiteral("pic.png"));
    ASSERT_TRUE(makeTestImage(30, 30, qRgb(1, 1, 1)).save(imageFile));
    const QString textFile = mDir.filePath(QStringLiteral("notes.txt"));
    {
        QFile file(textFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("just text");
    }
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        makeTestImage(32, 32, qRgb(2, 2, 2)).save(&buffer, "PNG");
    }
    struct Case
    {
        const char* name;
        std::function<void(QMimeData&)> fill;
        bool pinned;
    };
    const Case cases[] = {
        {"image file", [&](QMimeData& m) { m.setUrls({QUrl::fromLocalFile(imageFile)}); }, true},
        {"text file", [&](QMimeData& m) { m.setUrls({QUrl::fromLocalFile(textFile)}); }, false},
        {"png bytes", [&](QMimeData& m) { m.setData(QStringLiteral("image/png"), png); }, true},
        {"missing file with image data",
         [&](QMimeData& m) {
             m.setUrls({QUrl::fromLocalFile(mDir.filePath(QStringLiteral("gone.png")))});
             m.setImageData(makeTestImage(33, 33, qRgb(3, 3, 3)));
         },
         true},
        {"art text",
         [&](QMimeData& m) {
             m.setImageData(makeTestImage(34, 34, qRgb(4, 4, 4)));
             m.setData(QStringLiteral("Art::Text ClipFormat"), "x");
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QMimeData mime;
        c.fill(mime);
        PinWindowPixmap* pin = PinWindowPixmap::fromQMimeData(&mime);
        EXPECT_EQ(pin != nullptr, c.pinned);
        if (pin) {
            pin->destoryPinNoConfirm();
        }
        settle();
    }
}

TEST_F(ImagePinTest, ManyOrSmallImagesAskFirst)
{
    QStringList asked;
    PinWindowPixmap::setQuestionFunction([&asked](const QString& title, const QString&, bool*) {
        asked << title;
        return false;
    });
    QList<QUrl> urls;
    for (int i = 0; i < 16; ++i) {
        const QString path = mDir.filePath(QStringLiteral("img%1.png").arg(i));
        ASSERT_TRUE(makeTestImage(30, 30, qRgb(i, 0, 0)).save(path));
        urls << QUrl::fromLocalFile(path);
    }
    QMimeData many;
    many.setUrls(urls);
    // Declined by the image kind (the file-list kind may still take the files).
    EXPECT_EQ(PinWindowPixmap::fromQMimeData(&many), nullptr);
    QMimeData small;
    small.setImageData(makeTestImage(23, 100, qRgb(1, 1, 1)));
    EXPECT_EQ(route()->LoadPinWindowFromMimeData(&small, nullptr), nullptr);
    EXPECT_EQ(asked, (QStringList{QStringLiteral("Performance Warning"), QStringLiteral("Size Warning")}));
    EXPECT_EQ(route()->pinCount(), 0);
}

// Every way the pin's picture is read gives what it gave before, once the idle pin's pixels were
// packed; and after such a read they leave again.
TEST_F(ImagePinTest, EveryReadOfAnIdlePinsPictureGivesThePinnedPixels)
{
    QImage source(240, 160, QImage::Format_RGB32);
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            source.setPixel(x, y, qRgb(x, y, (x + y) % 256));
        }
    }
    PinWindowPixmap* pin = pinImage(source);
    ASSERT_NE(pin, nullptr);
    settle();
    const auto digest = [](const QImage& image) {
        const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
        return QStringLiteral("%1x%2 %3")
            .arg(rgb.width())
            .arg(rgb.height())
            .arg(qHash(QByteArray(reinterpret_cast<const char*>(rgb.constBits()), int(rgb.sizeInBytes()))));
    };
    const std::vector<std::pair<const char*, std::function<QString()>>> reads = {
        {"the picture", [&] { return digest(pin->pixmap().toImage()); }},
        {"the grab as shown", [&] { return digest(pin->grabPixmap(true, 1.0).toImage()); }},
        {"the copied picture",
         [&] {
             std::unique_ptr<QMimeData> mime(pin->getSpecificMimeData(nullptr));
             return digest(qvariant_cast<QImage>(mime->imageData()));
         }},
        {"the width in a file name",
         [&] {
             bool found = false;
             return pin->fileNameVariable(QStringLiteral("width"), &found);
         }},
    };
    std::vector<QString> before;
    for (const auto& read : reads) {
        before.push_back(read.second());
    }
    EXPECT_EQ(before.front(), digest(source));
    pin->picture().setIdleMs(20);
    for (size_t i = 0; i < reads.size(); ++i) {
        ASSERT_TRUE(waitFor([&] { return pin->picture().isPacked(); })) << "before " << reads[i].first;
        EXPECT_EQ(reads[i].second(), before[i]) << reads[i].first;
    }
    ASSERT_TRUE(waitFor([&] { return pin->picture().isPacked(); }));
}

// A pin's source is stored as PNG, or found as WebP where only that is there: the restored
// pin, a load of its source and a recognition's reader all find the same picture.
TEST_F(ImagePinTest, EveryReadOfAStoredSourceFindsItAsPngOrAsWebp)
{
    QImage source(64, 48, QImage::Format_RGB32);
    source.fill(qRgb(200, 40, 40));
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 32; ++x) {
            source.setPixel(x, y, qRgb(30, 120, 220));
        }
    }
    const auto near = [](const QImage& a, const QImage& b) {
        if (a.size() != b.size()) {
            return false;
        }
        const QImage x = a.convertToFormat(QImage::Format_RGB32);
        const QImage y = b.convertToFormat(QImage::Format_RGB32);
        for (int row = 0; row < x.height(); ++row) {
            for (int column = 0; column < x.width(); ++column) {
                const QRgb p = x.pixel(column, row);
                const QRgb q = y.pixel(column, row);
                if (std::abs(qRed(p) - qRed(q)) > 8 || std::abs(qGreen(p) - qGreen(q)) > 8 ||
                    std::abs(qBlue(p) - qBlue(q)) > 8) {
                    return false;
                }
            }
        }
        return true;
    };
    for (const char* stored : {"png", "webp"}) {
        SCOPED_TRACE(stored);
        PinWindowPixmap* pin = pinImage(source);
        ASSERT_NE(pin, nullptr);
        const QString png = pngOf(pin);
        ASSERT_TRUE(waitFor([&] { return QFile::exists(png); }));
        if (QLatin1String(stored) == QLatin1String("webp")) {
            QString webp = png;
            webp.replace(webp.size() - 3, 3, QStringLiteral("webp"));
            ASSERT_TRUE(source.save(webp, "WEBP", 100));
            ASSERT_TRUE(QFile::remove(png));
        }
        pin->saveData();
        settle();
        PinWindowRoute* next = restart();
        ASSERT_EQ(next->pins().size(), 1);
        auto* restored = qobject_cast<PinWindowPixmap*>(next->pins().first());
        ASSERT_NE(restored, nullptr);
        EXPECT_TRUE(near(restored->pixmap().toImage(), source)) << "the restored pin";
        EXPECT_TRUE(near(restored->loadSourcePixmap().toImage(), source)) << "a load of the source";
        const JuxOcr::JuxOcrObject::PictureReader reader = restored->storedSourceReader();
        ASSERT_TRUE(bool(reader)) << "a recognition's reader";
        EXPECT_TRUE(near(reader(), source)) << "a recognition's reader";
        restored->destoryPinNoConfirm();
        settle();
        ASSERT_TRUE(waitFor([&] { return next->pins().isEmpty(); }));
    }
}
