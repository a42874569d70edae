#pragma once

#include "pins/PinWindow.h"
#include "pins/PinWindowKind.h"

#include <QList>
#include <QPointer>
#include <QUrl>

#include <functional>

class PinGraphicsFileItem;
class PinGraphicsFileListItem;
class QAction;

// The pin of a list of local files ("File"): a grid of file cards that open, reveal and copy
// the files.
class PinWindowFile : public PinWindow
{
    Q_OBJECT
public:
    explicit PinWindowFile(const QList<QUrl>& urls);
    ~PinWindowFile() override;

    static PinWindowKind makeKind();
    static PinWindowFile* fromQMimeData(const QMimeData* mime);
    static PinWindow* fromDataItem(PinDataItem& item);
    // The local file URLs of a "code/file-list" text: one per line, blank lines and others dropped.
    static QList<QUrl> parseFileListText(const QByteArray& bytes);

    QString kindName() const override { return QStringLiteral("File"); }
    QMimeData* getSpecificMimeData(const QPixmap* exported) override;

    QList<QUrl> urls() const;
    PinGraphicsFileListItem* listItem() const { return mListItem; }
    PinGraphicsFileItem* hoveredItem() const { return mHoveredItem; }
    double itemPixelRatio() const { return data.getDouble(QStringLiteral("FileItemPixelRatio")); }
    void copyAllFilePaths();

    // Which card a context menu at this global position is about (tests drive it).
    void pickHoveredItem(const QPoint& globalPos);
    void fillMenu(QMenu* menu);

protected:
    void addKindMenuItems(QMenu* menu) override;

private:
    PinWindowFile() = default;
    void createFileList();
    void setItemPixelRatio(double ratio);
    QAction* fileAction(QPointer<QAction>& slot, const QString& text, std::function<void()> run);

    PinGraphicsFileListItem* mListItem = nullptr;
    PinGraphicsFileItem* mHoveredItem = nullptr;
    QPointer<QAction> mOpen;
    QPointer<QAction> mCopyThisFile;
    QPointer<QAction> mCopyAllFiles;
    QPointer<QAction> mCopyThisPath;
    QPointer<QAction> mCopyAllPaths;
    QPointer<QAction> mReveal;
};
