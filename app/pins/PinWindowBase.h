#pragma once

#include "actions/BuiltInShortcutTarget.h"
#include "pins/PinDataItem.h"
#include "pins/PinWindowData.h"

#include <QByteArray>
#include <QColor>
#include <QMainWindow>
#include <QRect>
#include <QRegion>
#include <QSet>
#include <QTimer>

#include <functional>

class PinGraphicView;
class PinWindowAnimation;
class QGraphicsScene;
class ShadowMarginCut;

// The root of every pin window: the frameless translucent window with its view, the pin's
// record and property map with its data file, the periodic save and the five ways of ending.
class PinWindowBase : public QMainWindow, public BuiltInShortcutTarget
{
    Q_OBJECT
    // The commands on all pins read it by name, as the pin's stored "DisplayMode".
    Q_PROPERTY(int DisplayMode READ displayMode)
public:
    static constexpr int kSaveIntervalMs = 10000;
    // A move or resize is written this long after the pin came to rest.
    static constexpr int kPromptSaveMs = 300;

    explicit PinWindowBase(QWidget* parent = nullptr);
    ~PinWindowBase() override;

    QString kindName() const override = 0;
    QObject* scriptObject() override { return this; }

    // Files of the pin: "<Data>/<saveBasename>.<extension>", listed so they go with the pin.
    QString getSaveFilePath(const QString& extension);
    // The file "<basename>.<extension>" in the Data folder; empty for a base name that could
    // name a file elsewhere.
    static QString dataFilePath(const QString& basename, const QString& extension);
    void addRelatedFile(const QString& path);
    QStringList relatedFiles() const;

    QRect srcGeometry() const;
    bool hasSrcGeometry() const;
    // A new content size, top-left kept: the scene and the window are laid out again.
    void setSrcSize(const QSize& size);
    int recordId() const { return dataItem.id(); }
    PinDataItem& record() { return dataItem; }
    PinWindowData& pinData() { return data; }
    QByteArray contentHash() const { return mContentHash; }
    void setContentHash(const QByteArray& hash) { mContentHash = hash; }
    QString initError() const { return mInitError; }
    // Set with initError when the pin's files exist but could not be read: the record is then
    // kept (marked closed) instead of deleted.
    bool initKeepsRecord() const { return mInitKeepsRecord; }
    bool isWinStaysOnTop() const;
    bool isMousePenetration() const { return data.getBool(QStringLiteral("MousePenetration"), false); }
    bool isWinLocked() const { return data.getBool(QStringLiteral("WinIsLocked"), false); }
    int displayMode() const { return data.getInt(QStringLiteral("DisplayMode")); }
    void setMimeText(const QString& text);
    void setPersistenceDisabled(bool disabled);
    bool isPersistenceDisabled() const { return mPersistenceDisabled; }

    virtual void saveData();
    // Writes the record and the data file together once the pin has been still for a moment, so a
    // crash soon after a move does not bring the pin back at its old place.
    void saveSoon();
    virtual void updateTransparentBackground() {}
    virtual bool confirmClose() { return true; }
    virtual bool confirmDestroy() { return true; }
    virtual void setWinBorderRadius(double radius);
    virtual void initFromSrcGeometry(const QRect& rect);
    virtual void initFromDataItem(PinDataItem& item);
    virtual void setMousePenetration(bool enable);
    virtual void afterRestoreFromDataItem() {}
    virtual void onActivationChanged() {}
    virtual void showTips(const QString& text);
    // The ratio of the screen the pin is on (its logical dpi / 96), which the bars, notes and
    // distances around the pin are sized by: the device ratio stays 1 where the window system
    // leaves the scaling to the program.
    virtual double screenPixelRatio() const;

    // The glow; null before set-up.
    PinWindowAnimation* animation() const { return mAnimation; }
    // The colour the glow ends in now: penetration, lock, group or inactive colour.
    QColor borderColor() const;
    bool isWindowShadow() const { return data.getBool(QStringLiteral("WindowShadow"), true); }
    void storeWindowShadow(bool on) { data.setBool(QStringLiteral("WindowShadow"), on); }
    // Stays on top or not; turning it off asks once whether the pin keeps a taskbar icon.
    void applyStaysOnTop(bool enable);
    // Asks a question with two buttons (the taskbar-icon question); tests replace it.
    using QuestionFunction = std::function<bool(QWidget* parent, const QString& title, const QString& text)>;
    static void setStaysOnTopQuestion(QuestionFunction function);

    // The shake gesture: a window position at a time in ms; true when it hid or showed the
    // other pins. Moves of the window feed it.
    bool feedShakePosition(const QPoint& pos, qint64 nowMs);
    // Runs of x movement in one direction at least threshold long.
    static int countShakeRuns(const QList<QPoint>& positions, int threshold);

    // Runs the pin's built-in shortcut for a key, as a key-made command; true when one ran.
    bool runShortcutKey(QKeyEvent* event, bool press);

    QGraphicsScene* scene() const { return mScene; }
    PinGraphicView* view() const { return mView; }
    // The room around the content for the glow and the border band: 15 pixels at 96 dpi, grown
    // with the ratio of the pin's screen. The content keeps its place; the window lies around it.
    int windowMargin() const { return mWindowMargin; }
    // Without a compositing manager the window shows only the content and, while the glow is on,
    // an opaque band of this width around it that stands for the glow (it keeps its place and size
    // all the same); 0 where a compositing manager runs.
    int solidBandWidth() const;

    // Replaces the close confirmation (tests, scripts without a screen).
    using ConfirmFunction = std::function<bool(QWidget* parent, const QString& text, int flagBit)>;
    static void setConfirmFunction(ConfirmFunction function);

signals:
    void sigClosed();

public slots:
    bool closePin();
    void closePinNoConfirm();
    void closePinNoMarkClose();
    void destoryPin();
    void destoryPinNoConfirm();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

    void setInitError(const QString& error, bool keepRecord);
    // Lays the window out from the stored geometry; the transfer layer does the real work.
    virtual void layoutWindow();
    // Takes the margin for the ratio of the pin's screen, and the glow's radius with it.
    void refreshWindowMargin();
    // The pin's files are about to go for good (destroying); writes still running must not
    // bring a file back.
    virtual void aboutToDeleteFiles() {}
    // Names the kind's files in the data file before its first save, so that a new pin is
    // written once.
    virtual void registerOwnFiles() {}
    bool askConfirmation(const QString& text, int flagBit);
    void updateWindowAppearance();
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    PinWindowData data;
    PinDataItem dataItem;
    bool inMouseEvent = false;
    bool inKeyEvent = false;

private:
    // The pin's row written into its data file too.
    void keepRecordInData();
    // Keys pressed while this pin had the keyboard and not released since: a shortcut that fires
    // on the release fires only for those (Escape pressed in a window over the pin, which closes
    // at the press, hands its release to the pin).
    QSet<int> mPressedKeys;

    void initDataItem();
    void afterDataInit();
    void setUpMarginCut();
    QRegion marginCutRegion() const;
    void endPin(bool markClosed, bool destroy);

    QByteArray mContentHash;
    QTimer mSaveTimer;
    QTimer mPromptSave;
    QString mInitError;
    bool mInitKeepsRecord = false;
    bool mPersistenceDisabled = false;
    bool mFilesDeleted = false;
    QGraphicsScene* mScene = nullptr;
    PinGraphicView* mView = nullptr;
    PinWindowAnimation* mAnimation = nullptr;
    ShadowMarginCut* mMarginCut = nullptr;
    static constexpr int kWindowMargin = 15;
    int mWindowMargin = kWindowMargin;
    QList<QPoint> mShakePositions;
    QList<qint64> mShakeTimes;
    qint64 mLastShakeTime = 0;
};
