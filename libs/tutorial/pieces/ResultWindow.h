#pragma once

#include "style/ShadowUtils.h"
#include "tutorial/VelmoTutorialGlobal.h"
#include "widget2/BaseWidget.h"

#include <QMarginsF>

class QGraphicsOpacityEffect;
class ResultWindowHeader;
class SceneGraphic;

// The card in which the recognition lessons show their result: a shadowed surface with a header
// strip and the result piece below it. The window sizes itself from its two children's design
// sizes and follows them whenever they announce a new size.
class VELMOTUTORIAL_EXPORT ResultWindow : public JuxWidget2::BaseWidget
{
    Q_OBJECT
public:
    // The transparent band around the card, in design units, that the shadow may use.
    static constexpr int SHADOW_MARGIN = 18;

    // Takes the content as a child.
    explicit ResultWindow(SceneGraphic* content, QWidget* parent = nullptr);

    QSizeF contentSize() const;
    QPointF contentOrigin() const;
    QPointF copyCenter() const;
    void setContentMargins(const QMarginsF& margins);
    QMarginsF contentMargins() const;
    void setCopyVisible(bool visible);
    void setTitle(const QString& title);
    // Clamped to 0..1 (NaN gives 0).
    void setOpacity(double opacity);
    double opacity() const;

    ResultWindowHeader* header() const;
    SceneGraphic* content() const;

    QSize sizeHint() const override;

signals:
    void sigSizeHintChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void onPixelRatioChanged() override;

private:
    void updateMetrics();

    SceneGraphic* m_content;
    ResultWindowHeader* m_header;
    QGraphicsOpacityEffect* m_opacityEffect;
    RoundedRectShadowCache m_shadowCache;
    QMarginsF m_contentMargins{16, 14, 16, 18};
};
