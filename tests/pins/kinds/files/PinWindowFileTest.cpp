#include "PinTestSupport.h"

#include "pins/PinGraphicView.h"
#include "pins/PinWindowRoute.h"
#include "pins/kinds/files/PinGraphicsFileItem.h"
#include "pins/kinds/files/PinGraphicsFileListItem.h"
#include "pins/kinds/files/PinWindowFile.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGraphicsSimpleTextItem>
#include <QMenu>
#include <QMimeData>

#include <memory>

namespace {

class FilePinTest : public PinFixture
{
protected:
    QList<QUrl> makeFiles(int count)
    {
        QList<QUrl> urls;
        for (int i = 0; i < count; ++i) {
            const QString path = mDir.filePath(QStringLiteral("file%1.txt").arg(i));
            QFile file(path);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(i * 100, 'x'));
            urls << QUrl::fromLocalFile(path);
        }
        return urls;
    }
    PinWindowFile* pinUrls(const QList<QUrl>& urls)
    {
        QMimeData mime;
        mime.setUrls(urls);
        return qobject_cast<PinWindowFile*>(route()->LoadPinWindowFromMimeData(&mime, nullptr));
    }
    static QStringList texts(QMenu* menu)
    {
        QStringList out;
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator()) {
                out << action->text();
            }
        }
        return out;
    }
};

} // namespace

TEST(FilePinFormat, SizeTexts)
{
    const struct
    {
        qint64 bytes;
        const char* text;
    } cases[] = {{0, "0.00 Byte"},
                 {1023, "1023.00 Byte"},
                 {1024, "1.00 KB"},
                 {1536, "1.50 KB"},
                 {qint64(1) << 50, "1024.00 TB"}};
    for (const auto& c : cases) {
        EXPECT_EQ(PinGraphicsFileItem::formatFileSize(c.bytes), QLatin1String(c.text)) << c.bytes;
    }
}

TEST(FilePinFormat, FileListTextKeepsLocalFilesOnly)
{
    const QByteArray text = "\n  file:///tmp/a.txt  \n\nhttps://example.test/x.png\n::garbage::\nfile:///tmp/b%20c.png\n";
    const QList<QUrl> urls = PinWindowFile::parseFileListText(text);
    ASSERT_EQ(urls.size(), 2);
    EXPECT_EQ(urls.at(0).toLocalFile(), QStringLiteral("/tmp/a.txt"));
    EXPECT_EQ(urls.at(1).toLocalFile(), QStringLiteral("/tmp/b c.png"));
}

TEST(FilePinGrid, CellsAndCountLabel)
{
    const QRectF cell = PinGraphicsFileItem::cellRect(1.0);
    struct Case
    {
        const char* name;
        int files;
        QSize max;
        int cards;
        bool label;
        QSize gridCells;
    };
    const Case cases[] = {
        {"three in two columns", 3, QSize(500, 200), 3, false, QSize(2, 2)},
        {"more than fit", 9, QSize(500, 116), 3, true, QSize(2, 2)},
        {"exactly as many as cells", 4, QSize(500, 116), 3, true, QSize(2, 2)},
        {"one row", 2, QSize(800, 200), 2, false, QSize(2, 1)},
        // Below half a cell: one column and one row instead of a division by zero.
        {"no room", 3, QSize(0, 0), 0, true, QSize(1, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QList<QUrl> urls;
        for (int i = 0; i < c.files; ++i) {
            urls << QUrl::fromLocalFile(QStringLiteral("/nonexistent/f%1").arg(i));
        }
        PinGraphicsFileListItem list;
        list.layoutFiles(urls, c.max, 1.0);
        EXPECT_EQ(list.cards().size(), c.cards);
        EXPECT_EQ(list.countLabel() != nullptr, c.label);
        EXPECT_EQ(list.boundingRect().size(),
                  QSizeF(c.gridCells.width() * cell.width(), c.gridCells.height() * cell.height()));
        for (int i = 0; i < list.cards().size(); ++i) {
            const int columns = c.gridCells.width();
            EXPECT_EQ(list.cards().at(i)->pos(), QPointF((i % columns) * cell.width(), (i / columns) * cell.height()));
        }
    }
}

TEST_F(FilePinTest, UrlsAndFileListFormatMakeFilePins)
{
    const QList<QUrl> files = makeFiles(2);
    PinWindowFile* pin = pinUrls(files);
    ASSERT_NE(pin, nullptr);
    EXPECT_EQ(pin->urls(), files);
    EXPECT_EQ(pin->record().type(), QStringLiteral("File"));
    EXPECT_EQ(pin->pinData().value(QStringLiteral("MimeText")).toString(), QStringLiteral("file0.txt\nfile1.txt"));

    QMimeData listed;
    listed.setData(QStringLiteral("code/file-list"), ("\n " + files.at(1).toString() + " \nhttp://x.test/a\n").toUtf8());
    auto* second = qobject_cast<PinWindowFile*>(route()->LoadPinWindowFromMimeData(&listed, nullptr));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->urls(), QList<QUrl>{files.at(1)});

    QMimeData web;
    web.setUrls({QUrl(QStringLiteral("https://example.test/a.txt"))});
    EXPECT_EQ(PinWindowFile::fromQMimeData(&web), nullptr);
}

// A grid of several cards comes back at the scale it was made with, not measured against one card.
TEST_F(FilePinTest, RestoreKeepsTheCardScale)
{
    PinWindowFile* pin = pinUrls(makeFiles(4));
    ASSERT_NE(pin, nullptr);
    const double scale = pin->itemPixelRatio();
    // A 2 x 2 grid, as on a screen wide enough for two cards.
    const QRectF cell = PinGraphicsFileItem::cellRect(scale);
    const QSize grid(qRound(2 * cell.width()), qRound(2 * cell.height()));
    pin->pinData().setValue(QStringLiteral("FileListMaxSzie"), grid);
    pin->pinData().setValue(QStringLiteral("SrcGeometry"), QRect(QPoint(100, 100), grid));
    pin->saveData();
    PinWindowRoute* next = restart();
    ASSERT_EQ(next->pins().size(), 1);
    auto* back = qobject_cast<PinWindowFile*>(next->pins().first());
    ASSERT_NE(back, nullptr);
    EXPECT_DOUBLE_EQ(back->itemPixelRatio(), scale);
    EXPECT_EQ(back->listItem()->cards().size(), 3);
    EXPECT_NE(back->listItem()->countLabel(), nullptr);
    EXPECT_LE(back->listItem()->boundingRect().width(), grid.width() + 1);
}

TEST_F(FilePinTest, RestoreWithoutAStoredScaleMeasuresTheWindow)
{
    PinWindowFile* pin = pinUrls(makeFiles(1));
    ASSERT_NE(pin, nullptr);
    pin->pinData().remove(QStringLiteral("FileItemPixelRatio"));
    pin->saveData();
    PinWindowRoute* next = restart();
    ASSERT_EQ(next->pins().size(), 1);
    auto* back = qobject_cast<PinWindowFile*>(next->pins().first());
    ASSERT_NE(back, nullptr);
    const QRect src = back->srcGeometry();
    EXPECT_DOUBLE_EQ(back->itemPixelRatio(), qMin(src.width() / 250.0, src.height() / 58.0));
}

TEST_F(FilePinTest, MenuEntriesFollowTheCardUnderTheCursor)
{
    PinWindowFile* single = pinUrls(makeFiles(1));
    ASSERT_NE(single, nullptr);
    std::unique_ptr<QMenu> menu(new QMenu);
    single->pickHoveredItem(QPoint(-10000, -10000));
    single->fillMenu(menu.get());
    EXPECT_EQ(texts(menu.get()), (QStringList{QStringLiteral("Copy File"), QStringLiteral("Copy File Path"),
                                              QStringLiteral("Reveal in Explorer View")}));

    const QList<QUrl> files = makeFiles(3);
    PinWindowFile* many = pinUrls(files);
    ASSERT_NE(many, nullptr);
    PinGraphicsFileItem* card = many->listItem()->cards().at(1);
    const QPointF centre = card->mapToScene(card->boundingRect().center());
    many->show();
    const QPoint global = many->view()->mapToGlobal(many->view()->mapFromScene(centre));
    many->pickHoveredItem(global);
    ASSERT_EQ(many->hoveredItem(), card);
    std::unique_ptr<QMenu> manyMenu(new QMenu);
    many->fillMenu(manyMenu.get());
    EXPECT_EQ(texts(manyMenu.get()),
              (QStringList{QStringLiteral("Open"), QStringLiteral("Copy This File"), QStringLiteral("Copy All Files"),
                           QStringLiteral("Copy This File Path"), QStringLiteral("Copy All File Path"),
                           QStringLiteral("Reveal in Explorer View")}));
    for (QAction* action : manyMenu->actions()) {
        if (action->text() == QStringLiteral("Copy This File Path")) {
            action->trigger();
            EXPECT_EQ(QApplication::clipboard()->text(), QDir::toNativeSeparators(files.at(1).toLocalFile()));
        }
        if (action->text() == QStringLiteral("Copy All File Path")) {
            action->trigger();
            EXPECT_EQ(QApplication::clipboard()->text().split(QLatin1Char('\n')).size(), 3);
        }
    }
}
