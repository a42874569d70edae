#include "pins/kinds/files/PinWindowFile.h"

#include "saving/ClipboardUtils.h"
#include "pins/PinGraphicView.h"
#include "pins/kinds/files/FileListParser.h"
#include "pins/kinds/files/PinGraphicsFileItem.h"
#include "pins/kinds/files/PinGraphicsFileListItem.h"
#include "style/PixelRatio.h"
#include "systemutils/ShellIntegration.h"
#include "widget/LanguageRemade.h"

#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QScreen>

#include <cmath>

namespace PinWindowFileDetail {
// One card at scale 1: what a restored window's size is measured against when the pin has no
// stored scale.
constexpr double kCardWidth = 250.0;
constexpr double kCardHeight = 58.0;
constexpr double kMaxScale = 16.0;

bool usableScale(double scale)
{
    return std::isfinite(scale) && scale > 0.0 && scale <= kMaxScale;
}
} // namespace PinWindowFileDetail

PinWindowKind PinWindowFile::makeKind()
{
    PinWindowKind kind;
    kind.name = QStringLiteral("File");
    kind.typeFlag = 4;
    kind.priority = 2.0;
    kind.fromMimeData = [](const QMimeData* mime) -> PinWindow* { return fromQMimeData(mime); };
    kind.fromDataItem = [](PinDataItem& item) -> PinWindow* { return fromDataItem(item); };
    kind.ownsDataFile = [](const PinWindowData& data, const QString&) {
        return !data.value(QStringLiteral("UrlList")).value<QList<QUrl>>().isEmpty();
    };
    return kind;
}

QList<QUrl> PinWindowFile::parseFileListText(const QByteArray& bytes)
{
    return ParseFileListText(bytes);
}

PinWindowFile* PinWindowFile::fromQMimeData(const QMimeData* mime)
{
    if (!mime) {
        return nullptr;
    }
    const QList<QUrl> urls = mime->urls();
    if (!urls.isEmpty() && urls.first().isLocalFile()) {
        QList<QUrl> local;
        for (const QUrl& url : urls) {
            // Only local files get cards: a web address has no icon, size or folder to open.
            if (url.isLocalFile()) {
                local << url;
            }
        }
        return new PinWindowFile(local);
    }
    const QString listFormat = QStringLiteral("code/file-list");
    if (mime->hasFormat(listFormat)) {
        const QList<QUrl> listed = parseFileListText(mime->data(listFormat));
        if (!listed.isEmpty()) {
            return new PinWindowFile(listed);
        }
    }
    return nullptr;
}

PinWindow* PinWindowFile::fromDataItem(PinDataItem& item)
{
    auto* pin = new PinWindowFile();
    pin->initFromDataItem(item);
    if (pin->initError().isEmpty()) {
        // The stored scale keeps a grid of several cards as it was; measuring the window
        // against one card is right only for a single card, so it is the fallback.
        if (!PinWindowFileDetail::usableScale(pin->itemPixelRatio()) && pin->hasSrcGeometry()) {
            const QRect src = pin->srcGeometry();
            pin->setItemPixelRatio(qMin(src.width() / PinWindowFileDetail::kCardWidth,
                                        src.height() / PinWindowFileDetail::kCardHeight));
        }
        pin->createFileList();
        pin->afterRestoreFromDataItem();
    }
    return finishRestore(pin, item);
}

PinWindowFile::PinWindowFile(const QList<QUrl>& urls)
{
    data.setValue(QStringLiteral("UrlList"), QVariant::fromValue(urls));
    QStringList names;
    for (const QUrl& url : urls) {
        names << QFileInfo(url.toLocalFile()).fileName();
    }
    setMimeText(names.join(QLatin1Char('\n')));
    QScreen* primary = QGuiApplication::primaryScreen();
    const QRect screen = primary ? primary->geometry() : QRect(0, 0, 1920, 1080);
    setItemPixelRatio(getPixelRatio(screen.center()));
    data.setValue(QStringLiteral("FileListMaxSzie"),
                  QSize(int(std::floor(screen.width() / 3.0 + 0.5)), int(std::floor(screen.height() / 3.0 + 0.5))));
    createFileList();
}

PinWindowFile::~PinWindowFile() = default;

void PinWindowFile::setItemPixelRatio(double ratio)
{
    data.setDouble(QStringLiteral("FileItemPixelRatio"), ratio);
}

QList<QUrl> PinWindowFile::urls() const
{
    return data.value(QStringLiteral("UrlList")).value<QList<QUrl>>();
}

void PinWindowFile::createFileList()
{
    double scale = itemPixelRatio();
    if (!PinWindowFileDetail::usableScale(scale)) {
        scale = 1.0;
    }
    mListItem = new PinGraphicsFileListItem();
    mListItem->layoutFiles(urls(), data.value(QStringLiteral("FileListMaxSzie")).toSize(), scale);
    if (!hasSrcGeometry()) {
        initFromContentSize(mListItem->boundingRect().size().toSize(), nullptr);
    }
    if (scene()) {
        scene()->addItem(mListItem);
        scene()->setBackgroundBrush(Qt::white);
    }
}

QMimeData* PinWindowFile::getSpecificMimeData(const QPixmap* exported)
{
    Q_UNUSED(exported);
    auto* mime = new QMimeData;
    mime->setUrls(urls());
    return mime;
}

void PinWindowFile::copyAllFilePaths()
{
    QStringList paths;
    for (const QUrl& url : urls()) {
        paths << QDir::toNativeSeparators(url.toLocalFile());
    }
    ClipboardUtils::ClipSetText(paths.join(QLatin1Char('\n')));
}

QAction* PinWindowFile::fileAction(QPointer<QAction>& slot, const QString& text, std::function<void()> run)
{
    if (!slot) {
        slot = new QAction(text, this);
        LanguageRemade::mark(slot);
        connect(slot.data(), &QAction::triggered, this, std::move(run));
    }
    return slot;
}

void PinWindowFile::pickHoveredItem(const QPoint& globalPos)
{
    if (mHoveredItem) {
        mHoveredItem->setHighlighted(false);
    }
    mHoveredItem = nullptr;
    if (!scene() || !view()) {
        return;
    }
    const QPointF scenePos = view()->mapToScene(view()->mapFromGlobal(globalPos));
    for (QGraphicsItem* item : scene()->items(scenePos)) {
        if (auto* card = dynamic_cast<PinGraphicsFileItem*>(item)) {
            mHoveredItem = card;
            card->setHighlighted(true);
            break;
        }
    }
}

void PinWindowFile::fillMenu(QMenu* menu)
{
    connect(menu, &QMenu::aboutToHide, this, [this]() {
        if (mHoveredItem) {
            mHoveredItem->setHighlighted(false);
        }
    });
    const bool single = urls().size() == 1;
    // The card entries act on the card of the last menu, which stays set after it closes.
    QList<QAction*> entries;
    if (mHoveredItem) {
        entries << fileAction(mOpen, tr("Open"), [this]() {
            if (mHoveredItem) {
                QDesktopServices::openUrl(mHoveredItem->url());
            }
        });
        if (!single) {
            entries << fileAction(mCopyThisFile, tr("Copy This File"), [this]() {
                if (mHoveredItem) {
                    ClipboardUtils::ClipSetUrl(mHoveredItem->url());
                }
            });
        }
    }
    entries << fileAction(mCopyAllFiles, single ? tr("Copy File") : tr("Copy All Files"),
                          [this]() { ClipboardUtils::ClipSetUrls(urls()); });
    if (mHoveredItem && !single) {
        entries << fileAction(mCopyThisPath, tr("Copy This File Path"), [this]() {
            if (mHoveredItem) {
                ClipboardUtils::ClipSetText(QDir::toNativeSeparators(mHoveredItem->url().toLocalFile()));
            }
        });
    }
    entries << fileAction(mCopyAllPaths, single ? tr("Copy File Path") : tr("Copy All File Path"),
                          [this]() { copyAllFilePaths(); });
    entries << fileAction(mReveal, tr("Reveal in Explorer View"), [this]() {
        const QList<QUrl> list = urls();
        const QUrl target = mHoveredItem ? mHoveredItem->url() : (list.isEmpty() ? QUrl() : list.first());
        if (target.isLocalFile()) {
            RevealInExplorerView(target.toLocalFile());
        }
    });
    QAction* first = menu->actions().isEmpty() ? nullptr : menu->actions().first();
    menu->insertActions(first, entries);
    if (first) {
        menu->insertSeparator(first);
    }
}

void PinWindowFile::addKindMenuItems(QMenu* menu)
{
    pickHoveredItem(QCursor::pos());
    fillMenu(menu);
}
