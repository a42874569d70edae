#pragma once

#include "colorpalette/JuxColorPaletteGlobal.h"

#include <QBrush>
#include <QColor>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

class JuxColorBlockListWidget;
class JuxColorBlockMain;
class JuxColorListPanel;
class QHBoxLayout;
class QWheelEvent;

// The colour row of the annotation tools: a main-colour block followed by the blocks of a stored
// palette (pick mode), or the blocks with add and delete buttons (edit mode). The palette's colours
// travel as a palette string handed to the owner's callback.
class JUXCOLORPALETTE_EXPORT JuxColorPalette : public QWidget
{
    Q_OBJECT
public:
    enum PaletteMode
    {
        PaletteModePick = 0,
        PaletteModeEdit = 1,
    };
    struct Params
    {
        int blockSize = 32;
        PaletteMode mode = PaletteModePick;
        QString paletteString;
        int paletteLayout = 0;
        int shape = 1;
        int display = 0;
    };

    // Pick-mode changes reach the callback this long after the last one (and at destruction).
    static constexpr int kChangeReportDelayMs = 500;

    JuxColorPalette(const Params& params, QWidget* parent = nullptr);
    ~JuxColorPalette() override;

    QColor getMainColor() const;
    void setMainColor(QColor color, bool notify);
    void setWaitingColor(int index, QColor color);
    void addColor(QColor color);
    void deleteColor(int index);
    void exchangeColor(int a, int b);
    void setPaletteString(QString s);
    QString paletteString() const;
    void setPaletteLayout(int layout);
    void setPaletteChangedCallback(std::function<void(QString)> cb);
    PaletteMode mode() const { return mParams.mode; }
    void applyWheelEvent(QWheelEvent* event);
    void onAddColorButtonClicked();

    JuxColorBlockListWidget* blockList() const { return mList; }
    JuxColorBlockMain* mainBlock() const { return mMain; }
    JuxColorListPanel* listPanel() const;

    static void setMainThemeColor(const QColor* color);
    static const QColor& mainThemeColor();
    static QBrush& getTranstiledBrush(int cellSize);
    // The colours of a palette string: empty and invalid parts skipped, at most 51 parts read.
    static QList<QColor> parsePaletteString(const QString& s);
    static QString toPaletteString(const QList<QColor>& colors);

signals:
    void sigMainColorChanged(QColor color);

private:
    void reportPaletteChange();
    void deliverPendingChange();

    Params mParams;
    QHBoxLayout* mLayout = nullptr;
    JuxColorBlockMain* mMain = nullptr;
    JuxColorBlockListWidget* mList = nullptr;
    QPointer<JuxColorListPanel> mPanel;
    bool mChanged = false;
    std::function<void(QString)> mCallback;
    QTimer mReportTimer;
};
