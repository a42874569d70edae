#pragma once

#include "pins/PinWindowTransfer.h"

#include <QPointer>
#include <QRectF>

class ActionsBar;
class QAction;
class QScreen;
class TrigerGraphicEditManage;

// Annotations ("marks") on a pin: one edit manager per pin on the pin's own scene, the mark bar
// beside the pin while editing is on, and the pin's ".mark" file that keeps the marks.
class PinWindowMarkEdit : public PinWindowTransfer
{
    Q_OBJECT
public:
    explicit PinWindowMarkEdit(QWidget* parent = nullptr);
    ~PinWindowMarkEdit() override;

    // Made on first use; lives as long as the pin.
    TrigerGraphicEditManage* getEditManage();
    TrigerGraphicEditManage* existingEditManage() const { return mEditManage; }
    // Animated and window-region pins take no marks: their menus leave the entries out.
    virtual bool hasMarkLayer() const;
    // The rectangle of a text block of the content at a scene point; the tools snap to it.
    virtual QRectF textRectAt(QPointF scenePoint);
    ActionsBar* markBar() const;
    void adjustActionBar();
    // Loads the ".mark" file when there is one; a damaged file leaves the pin without marks and
    // stays on disk until the marks change.
    bool restoreMarks();
    // Writes the ".mark" file (through a temporary file: the old marks stay on a failed write).
    bool saveMarks();
    QString marksFilePath();
    QAction* actionClearMark();
    // The menu layer's "Mark" and "Save Image" actions; null here and for kinds without them.
    virtual QAction* actionShowMarkBar() { return nullptr; }
    virtual QAction* actionSaveToFile() { return nullptr; }

    void setVisible(bool visible) override;
    void onActivationChanged() override;

signals:
    void sigDoneBtnClicked();

public slots:
    void onParentWindowTempHideForSaveDialog();
    void onParentWindowRestoreFromSaveDialog();
    void setHideMark(bool hide);
    bool isHideMark() const { return data.getBool(QStringLiteral("HideMark"), false); }
    bool isMarkEnable() const { return !mMarkBar.isNull(); }
    virtual void setMarkEnable(bool enable);
    void setDisplayMode(int mode, QPoint globalPos) override;
    void setMousePenetration(bool enable) override;

    // Script commands on the marks.
    void undoMark();
    void redoMark();
    void clearAllMark();
    void setMarkItemReoperateEnable(bool enable);
    bool isMarkItemReoperateEnable();
    void switchMarkEditTypeTo(const QString& editType);
    bool copyScreenColorAndApplyToMark() override;

protected:
    // Modes in which no menu opens (annotation editing, the magnifier).
    QSet<QString> blockingModes;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The screen the pin's content is on; its ratio sizes the mark bar.
    QScreen* markBarScreen() const;
    void onEditModeEnable(bool enable);
    void saveMarksOutsideEditing();

    QPointer<ActionsBar> mMarkBar;
    bool mBarVisibleBeforeSaveDialog = false;
    bool mHiddenForSaveDialog = false;
    TrigerGraphicEditManage* mEditManage = nullptr;
    QPointer<QAction> mClearMark;
};
