#pragma once

#include "utils/ClipMetaData.h"

#include <QMap>
#include <QPainterPath>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>

class QObject;
class QWidget;

// Reports a finished screenshot to the tutorial's usage record (through the command object).
void EmitScreenshotFeatureUsed();

// The finishing of a screenshot, shared by every source of a shot image: a ShotAction value
// becomes copy, pin, save, translate, print ... on the image the source supplies.
class JuxAbstractShot
{
public:
    JuxAbstractShot();
    virtual ~JuxAbstractShot();

    virtual QPixmap getRawPixmap(bool recordHistory) = 0;
    virtual QPainterPath shotPath() = 0;
    // Global screen coordinates.
    virtual QRect shotRect() = 0;
    // A screen point where the window the user picked as the shot shows; none when the shot is
    // no picked window.
    virtual std::optional<QPoint> pickedWindowPoint() { return std::nullopt; }
    virtual QString resolveVariable(QString name, bool* known) = 0;
    virtual ClipMetaData createClipMetaData(const QPixmap& pixmap);
    virtual bool hasShotArea() { return true; }
    virtual QMap<QString, QString> shotProperties() { return {}; }
    virtual void runAction(int action);
    virtual void exitShot() {}
    virtual void refreshPreview(bool enable) { Q_UNUSED(enable); }

    // The shot as a QObject when it is one, so that the finishing can notice its deletion.
    virtual QObject* shotObject() { return nullptr; }
    // The window the shot is shown in: its notices belong to it. Null without one.
    virtual QWidget* noticeWindow() { return nullptr; }
    // A quick save's file is written: the shot ends. A failed one leaves the shot for another try.
    virtual void finishQuickSave() { exitShot(); }
    // A quick save's file is still being written.
    bool quickSavePending() const { return mQuickSaving; }

    bool copyImage();
    bool pinToScreen();
    // Empty path: through the save dialog; otherwise a quick save to that pattern, written in the
    // background: the path that will be written.
    QString saveImage(const QString& path);
    void translateImage();
    void recognizeTable();
    void recognizeFormula();
    void pinWindowRegion();
    void printImage();
    void copyQRCodeText();

    QPixmap exportProcessedImage(bool recordHistory);
    void saveAutomatically(const QPixmap& image, int moment);
    bool autoSaved() const { return mAutoSaved; }
    static void reportShotAction(int action, const QString& runFrom);
    static void reportShotFailure(const QString& reason, const QString& action);

    static constexpr int kMomentCopy = 1;
    static constexpr int kMomentPin = 2;
    static constexpr int kMomentRecognize = 4;
    static constexpr int kMomentTranslate = 8;
    static constexpr int kMomentSave = 16;
    static constexpr int kMomentImageEdit = 64;

private:
    QString quickSave(const QPixmap& image, const QString& pathPattern);

    bool mAutoSaved = false;
    bool mQuickSaving = false;
};
