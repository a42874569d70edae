#pragma once

#include "pins/PinWindowMarkEdit.h"

#include <QPixmap>
#include <QPointer>

#include <functional>

class QAction;
class QDragEnterEvent;
class QDropEvent;
class QMenu;
class QMimeData;

// The pin's context menu and the commands behind its common entries: copying, saving, quick
// saving and printing the pin's image, copying its text, marks, and replacing the pin by
// pasted or dropped content. An accessor returns null while its entry does not apply.
class PinWindowMenu : public PinWindowMarkEdit
{
    Q_OBJECT
public:
    explicit PinWindowMenu(QWidget* parent = nullptr);
    using PinWindowMarkEdit::setDisplayMode;

    // The menu as it would open now (tests read its entries); the caller owns it.
    QMenu* buildMenu();

    QAction* actionMousePenetration();
    QAction* actionWindowShade();
    QAction* actionStaysOnTop();
    QAction* actionHideOtherPins();
    // Null when the pin has no thumbnail mode; takes the menu's "globalPos".
    QAction* actionThumbnailMode(QMenu* menu);
    QAction* actionSetTitle();
    QAction* actionLock();
    QAction* actionClose();
    QAction* actionDestory();
    QAction* actionConfiguration();
    QAction* actionCopy();
    QAction* actionCopyImage();
    // Null while the pin shows its source image unchanged.
    QAction* actionCopyRawSizeImage();
    QAction* actionSaveToFile() override;
    QAction* actionSaveRawSizeImage();
    // Null while the pin holds no plain text / no HTML.
    QAction* actionCopyPlainText();
    QAction* actionCopyHtml();
    // Null for kinds without marks.
    QAction* actionShowMarkBar() override;
    QAction* actionHideMark();

    // The displayed image differs from the source image (thumbnail, transform or opacity).
    bool isDisplayAltered() const;
    // The content at its source size (rawSize) or as the view shows it, at the given opacity.
    virtual QPixmap grabPixmap(bool rawSize, double opacity);
    QPixmap grabPixmap(bool rawSize) override { return grabPixmap(rawSize, 1.0); }
    // The image that copy and save use: the source size when asked or by
    // "Pin.SaveCopyImageType", else as shown, with the pin's opacity in its alpha.
    QPixmap exportPixmap(bool sourceRequested);
    // The kind's MIME data with the pin's text and HTML; null when the kind has none. The caller
    // owns it.
    QMimeData* toMimeData(const QPixmap* exported);
    // Answers the file-name variables of the save patterns ("title" here).
    virtual QString fileNameVariable(const QString& name, bool* found);
    // A new pin from the data at this pin's centre; this pin then stays, closes or goes by
    // "Pin.ActionOnReplace". False when no pin was made.
    bool replaceWithNewPin(const QMimeData* data);
    QString mimeText() const { return data.value(QStringLiteral("MimeText")).toString(); }
    // Brings the marks back and re-applies the shade once the pin was rebuilt from its record.
    void afterRestoreFromDataItem() override;
    QString mimeHtml() const { return data.value(QStringLiteral("MimeHtml")).toString(); }

    static void setBuiltInShortcut(QAction* action, int id, const QString& className = QString());
    static bool insertMenuAction(QMenu* menu, QAction* before, QAction* action);

public slots:
    void setWindowShodow(bool checked);
    bool isWindowShodow() const { return isWindowShadow(); }
    void hideOtherPins();
    void switchToNextPin();
    void moveToNewGroup();
    virtual bool isTranslateState() const { return false; }
    virtual void translate(bool checked);
    void popupMenu(QContextMenuEvent* event);
    void setDisplayMode(int mode, QPoint globalPos) override;

    void copyPlainText();
    void copyHtmlText();
    void quickSave();
    void replaceWithClipboardData();
    void print();
    // The pin's MIME data on the clipboard; false (the clipboard untouched) when it has none.
    virtual bool copyToClipboard();
    // True when the image went on the clipboard.
    bool onActionCopyImage(bool rawSize);
    void onActionSaveAsImage(bool rawSize);

    // Script commands that trigger the entries.
    void copy();
    void showMarkBar();
    void saveToFile();
    void hideMark();
    void copyImage();
    void copyRawSizeImage();
    void saveRawSizeImage();

protected:
    virtual void addKindMenuItems(QMenu* menu) { Q_UNUSED(menu); }
    virtual void addMoveToGroupMenu(QMenu* menu);
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool runLayerMouseAction(int code) override;

private:
    QAction* cachedAction(const char* name, const QString& text, int shortcutId, bool checkable);
    // A plain action made on first use, running `run` when triggered.
    QAction* lazyAction(QPointer<QAction>& slot, const char* name, const QString& text, int shortcutId,
                        const std::function<void()>& run);
    void fillMoveToGroupMenu(QMenu* menu);

    QPointer<QAction> mPenetration;
    QPointer<QAction> mShade;
    QPointer<QAction> mStaysOnTop;
    QPointer<QAction> mHideOthers;
    QPointer<QAction> mSetTitle;
    QPointer<QAction> mThumbnail;
    QPointer<QAction> mLock;
    QPointer<QAction> mClose;
    QPointer<QAction> mDestory;
    QPointer<QAction> mConfiguration;
    QPointer<QAction> mCopy;
    QPointer<QAction> mCopyImage;
    QPointer<QAction> mCopyRawSizeImage;
    QPointer<QAction> mSaveToFile;
    QPointer<QAction> mSaveRawSizeImage;
    QPointer<QAction> mCopyPlainText;
    QPointer<QAction> mCopyHtml;
    QPointer<QAction> mShowMarkBar;
    QPointer<QAction> mHideMark;
};
