#pragma once

#include <QGraphicsProxyWidget>

class QGraphicsScene;

// A widget embedded in an annotation canvas (the info panels beside a selection); it is never
// part of a rendering, and hides itself while the selection's info is left out.
class TrigerGraphicsProxyWidget : public QGraphicsProxyWidget
{
    Q_OBJECT
public:
    explicit TrigerGraphicsProxyWidget(QGraphicsItem* parent = nullptr,
                                       Qt::WindowFlags flags = Qt::WindowFlags());
    ~TrigerGraphicsProxyWidget() override;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};

TrigerGraphicsProxyWidget* createTrigerGraphicsProxyWidget(QGraphicsScene* scene, QWidget* widget,
                                                           Qt::WindowFlags flags);
