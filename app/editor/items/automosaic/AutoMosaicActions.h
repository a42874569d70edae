#pragma once

#include "editor/EditActions.h"

#include <QCursor>
#include <QPointer>

class EditItemAutoMosaic;
class JuxComboBox;
class JuxSlider;
class QGraphicsView;
class QWheelEvent;
class ShotCanvas;
class TrigerGraphicEditManage;
class TrigerGraphicView;
namespace EditCtrl {
class CheckBox;
}

// The auto mosaic tool's options (mode, strength, sync). Choosing the tool, fixing a
// screenshot's area or clicking into the area starts the canvas's auto mosaic.
class AutoMosaicActions : public EditActions
{
    Q_OBJECT
public:
    explicit AutoMosaicActions(QObject* parent);
    ~AutoMosaicActions() override;

    void refreshWidgets() override;
    const QCursor* cursor() const override { return &mCursor; }
    void setActionsBar(ActionsBar* bar, int layer) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    bool startAutoMosaic();
    EditItemAutoMosaic* findAutoMosaicItem() const;
    void ensureAutoMosaicItem();
    void applySettingsToItem();
    void updateStrengthSlider();
    void onShotStatusChanged(int status);
    void onBarWheel(QWheelEvent* event);

    JuxComboBox* modeBox() const;
    JuxSlider* strengthSlider() const;
    EditCtrl::CheckBox* syncBox() const;

    static EditActions* create(QObject* parent);

public slots:
    void configSetMosaicMode(int value);
    void configSetMosaicStrength(double value);
    void configSetBlurStrength(double value);

private:
    QPointer<JuxComboBox> mModeBox;
    QPointer<JuxSlider> mStrength;
    QPointer<EditCtrl::CheckBox> mSync;
    QCursor mCursor;
    QPointer<TrigerGraphicView> mView;
    // Guarded on its own: while the view is being destroyed its viewport goes first.
    QPointer<QWidget> mViewport;
    // The overlay's canvas while its view lives; null on other canvases.
    ShotCanvas* shotCanvas() const { return mShotView ? mShotCanvas : nullptr; }

    QPointer<QGraphicsView> mShotView;
    ShotCanvas* mShotCanvas = nullptr;
    QPointer<TrigerGraphicEditManage> mManage;
};
