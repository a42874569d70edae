#pragma once

#include "actionsbar/JuxActionsBarGlobal.h"

#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QTimer>
#include <QVector>
#include <QWidget>

class ActionsBarLayer;
class MoveControl;
class QAbstractButton;
class QGraphicsView;
class QLabel;
class QPushButton;
class QRegion;
class QVBoxLayout;
class ShadowMarginCut;
class QWheelEvent;

enum ActionsBarMode : int
{
    ActionsBarModeIndenpWindow = 0,
    ActionsBarModeSubWidget = 1,
    ActionsBarModeOwnedWindow = 2,
    ActionsBarModeGraphicsProxyWidget = 3,
};

enum ActionsBarAdvancedDisplayType
{
    ActionsBarAdvancedFolded = 0,
    ActionsBarAdvancedUnfolded = 1,
    ActionsBarAdvancedAlwaysShown = 2,
};

enum PosMode
{
    PosModeAuto = 0,
    PosModeManual = 1,
};

// The tool bar shown beside a selected area, a pin or an edited image: a column of rows (layers)
// that callers fill with buttons, labels, gap lines, combo boxes, sliders and widgets of their
// own. It keeps itself sized to its content, styled for the theme and its pixel ratio, and placed
// below (or above) a primary rectangle inside a limit rectangle, clear of a secondary one, unless
// the user dragged it by its move marker. A new bar is hidden until show(). GUI thread only.
class JUXACTIONSBAR_EXPORT ActionsBar : public QWidget
{
    Q_OBJECT
public:
    // Throws std::invalid_argument (after logging it) when the mode does not fit the parent and
    // the view: mode 0 and 3 take no parent, 1 and 2 need one, only 3 takes a view. Qt's event
    // handlers cannot pass exceptions on, so code that builds bars from event handlers uses
    // create(), which reports the same fault as a null result.
    explicit ActionsBar(double ratio = 1.0, ActionsBarMode mode = ActionsBarModeIndenpWindow,
                        QWidget* parent = nullptr, QGraphicsView* view = nullptr, QStringList qssFiles = {});
    ~ActionsBar() override;

    // The constructor without the exception: null (the reason logged) for a mode that does not fit.
    static ActionsBar* create(double ratio, ActionsBarMode mode, QWidget* parent,
                              QGraphicsView* view = nullptr, QStringList qssFiles = {}) noexcept;

    int buttonHeight() const { return buttonSize.height(); }
    ActionsBarMode mode() const { return barMode; }

    int addLayer();
    void removeLayer();
    QWidget* getLayer(int index) const;
    int getLayerCount() const { return layers.size(); }
    void clearLayerActions(int index);
    void removeWidget(QWidget* widget, int index);
    void setUpdatesEnabled(bool enable);
    bool hasMouse() const;

    void addWidget(QWidget* widget, int index, QWidget* before = nullptr, bool sizedByLayout = false);
    QAbstractButton* addButton(const QChar& glyph, const QString& tip, int index, QWidget* before = nullptr);
    QPushButton* addButton(QPushButton* button, const QString& tip, int index, float ratio = 1.0,
                           QWidget* before = nullptr);
    QLabel* addIconLabel(QChar glyph, int index);
    QLabel* addIconLabel(QLabel* label, int index);
    QLabel* addLabel(QString text, int width, int index);
    void addGap(int width, int index);
    QWidget* addGapLine(int index, int = 0, int = 0, double = 0);
    QWidget* addAdvancedButton(const QChar& closedGlyph, const QChar& openGlyph, int index,
                               QWidget* before = nullptr);
    MoveControl* addMoveControl(QWidget* target, int index);
    void addVerticalWidget(QWidget* widget, int index, bool atTop);
    void setWidgetToAdvanced(QWidget* widget, int index, bool advanced);
    void setAdvancedDisplayType(int index, ActionsBarAdvancedDisplayType type);

    // The bar may be visible only while no reason to hide it is set.
    void setVisible(QString reason, bool visible);
    bool hasHideReason(QString reason) const { return hideReasons.contains(reason); }
    void setVisible(bool visible) override;

    void resetPixelRatio(float ratio);
    double getPixelRatio() const { return mPixelRatio; }
    double pixelRatio() const { return mPixelRatio; }
    void refreshStyleSheet();
    void addQssFile(const QString& path);
    QStringList qssFileList() const { return qssFiles; }
    static double iconSizeScale();
    static void setIconSizeScale(double scale);
    QRect geometryGlobal() const;
    QRect calcRealGlobalGeometry() const;
    // Without a compositing manager a bar window shows only its layers' bodies, each with a
    // one-pixel edge around it: what it is cut to, in its own pixels.
    QRegion bodyRegion() const;

    void updatePrimaryRefRectGlobal(QRect rect);
    void updateLimitRefRectGlobal(QRect rect);
    void updateSecondaryRefRectGlobal(QRect rect);
    void readjustPos();
    void setPosMode(PosMode mode);
    PosMode getPosMode() const { return posMode; }
    // Places the bar's window at a global point, kept inside the limit (a bar the program places
    // never stands off the screen); a drag by hand goes where the pointer takes it.
    void setPosGlobal(QPoint pos);
    void dragToGlobal(QPoint pos);
    QPoint getPosGlobal() const;
    int arrangeType() const { return mArrangeType; }
    // Clamps a rectangle into the limit: their intersection, or a strip one pixel thick along the
    // limit's nearest edge when they do not meet.
    static QRect clampIntoLimit(QRect rect, const QRect& limit);

signals:
    void sigMove(QPoint pos);
    void sigGeometryChanged();
    void sigWheelEvent(QWheelEvent* event);
    void sigWheelEventWithCtrl(QWheelEvent* event);

public slots:
    void prepareReAdjustSize(bool immediately);
    void prepareReAdjustSize();
    void onWheelEventRecived(QWheelEvent* event);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    friend class ActionsBarLayer;

    void addLayerToLayout(QWidget* layer);
    void readjustSize(bool force);
    QPoint keptInsideLimit(QPoint pos);
    bool keysComeFromView() const;
    void setArrangeType(int type);
    ActionsBarLayer* layerAt(int index) const;
    void emitWheel(QWheelEvent* event);

    QSize buttonSize = QSize(32, 32);
    QSet<QString> hideReasons;
    QStringList qssFiles;
    QTimer relayoutTimer;
    QVector<ActionsBarLayer*> layers;
    float mPixelRatio = 0.0f;
    ActionsBarMode barMode = ActionsBarModeIndenpWindow;
    QGraphicsView* view = nullptr;
    QRect primaryRect;
    QRect limitRect;
    QRect secondaryRect;
    int mArrangeType = 0;
    int extraLeftMargin = 0;
    QVBoxLayout* mainLayout = nullptr;
    PosMode posMode = PosModeAuto;
    ShadowMarginCut* mCut = nullptr;
};
