#pragma once

// Lies over one screenshot area and offers what was found in it (texts, sensitive strings,
// codes, avatars, nicknames, buttons) as objects that the user covers with mosaic or uncovers,
// by clicking, dragging a box or dragging an object's edge. The mosaic belongs to the owner,
// which the item asks and tells through the callbacks of its Params.

#include "smarttools/objdet/ObjDetDocuments.h"
#include "smarttools/objdet/ObjDetObject.h"

#include <QColor>
#include <QGraphicsItem>
#include <QJsonDocument>
#include <QMap>
#include <QPixmap>
#include <QRectF>
#include <QString>
#include <QVector>

#include <functional>
#include <memory>

class QTimer;

class JuxMosaicObjDetGraphicItem : public QGraphicsItem {
public:
    using ObjectKind = ObjDetKind;
    using CachedObject = ObjDetObject;

    struct Params {
        const QPixmap* source = nullptr;
        QRectF rect;
        double scale = 1.0;
        QString message;
        int scanIntervalMs = 1000;
        int selectSame = 0;
        std::function<bool(const QVector<QRectF>&)> isCovered;
        std::function<void(const QVector<QRectF>&, bool add)> setMosaic;
        std::function<void(const QVector<CachedObject>&)> objectsChanged;
        std::function<void()> editFinished;
        std::function<void(int index)> editStarted;
        std::function<void()> blankDoubleClicked;
        QJsonDocument textDocument;
        QJsonDocument codeDocument;
        bool useCachedObjects = false;
        QVector<CachedObject> cachedObjects;
        bool startDone = false;
        QColor colors[8] = {QColor(103, 194, 58, 128), QColor(103, 194, 58, 255), QColor(229, 62, 48, 128),
                            QColor(229, 62, 48, 255),  QColor(51, 136, 255, 60),  QColor(51, 136, 255, 255),
                            QColor(0, 0, 0, 200),      QColor(Qt::white)};
        double penWidth = 2.0;
        double badgeCornerRatio = 0.75;
        double badgeMaxWidth = 303.0;
        double badgeMaxHeight = 55.0;
        double badgeFontPixelSize = 16.0;
    };

    enum State { Scanning = 0, Done = 1 };

    explicit JuxMosaicObjDetGraphicItem(const Params& params);
    ~JuxMosaicObjDetGraphicItem() override;

    QVector<CachedObject> cachedObjects() const;
    const QMap<QString, int>& textIds() const { return m_textIds; }
    const QVector<ParsedBlock>& textBlocks() const { return m_textBlocks; }
    const ParsedCodes& codes() const { return m_codes; }

    int state() const { return m_state; }
    const QVector<QRectF>& highlight() const { return m_highlight; }
    bool highlightCovered() const { return m_highlightCovered; }
    int boxMode() const { return m_boxMode; }

    void startScan();
    void finishScan();
    // Objects of one id are chosen together while on (the owner's sync option).
    void setSelectSame(int selectSame) { m_selectSame = selectSame; }
    int selectSame() const { return m_selectSame; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    double tolerance() const;
    QRectF clipped(const QRectF& r) const;
    void updateCursor(const QPointF& p);
    int pickAt(const QPointF& p) const;
    QVector<QRectF> groupOf(int pick) const;
    bool askCovered(const QVector<QRectF>& rects) const;
    bool pressOnEdge(const QPointF& p);
    void dragEdge(const QPointF& p);
    void updateBoxSelection();
    void applyBoxSelection();
    void clearSelection();
    void toggleHighlight();
    QRectF currentBox() const;
    void drawObjectShape(QPainter* painter, const CachedObject& object) const;
    void paintScanning(QPainter* painter) const;
    void paintBox(QPainter* painter) const;
    void paintHighlight(QPainter* painter) const;

    QRectF m_rect;
    double m_scale = 1.0;
    QString m_message;
    int m_selectSame = 0;
    Params m_params;
    std::unique_ptr<QTimer> m_timer;
    int m_state = Scanning;

    QVector<CachedObject> m_objects;
    QMap<QString, int> m_textIds;
    QVector<ParsedBlock> m_textBlocks;
    ParsedCodes m_codes;

    QVector<QRectF> m_highlight;
    bool m_highlightCovered = false;
    bool m_pressOnHighlight = false;
    bool m_boxDragging = false;
    QPointF m_pressPos;
    QPointF m_currentPos;
    QVector<QRectF> m_boxRects;
    int m_boxMode = 0;
    int m_editIndex = -1;
    int m_editEdges = 0;
    QRectF m_editOrigRect;
    QPointF m_editPressPos;
    bool m_editChanged = false;
};
