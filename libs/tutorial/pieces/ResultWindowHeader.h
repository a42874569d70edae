#pragma once

#include "tutorial/VelmoTutorialGlobal.h"
#include "tutorial/engine/SceneGraphic.h"

// The header strip of the result window: an optional copy button and a muted title. It fills the
// width the window gives it; its design size is what the button and title need.
class VELMOTUTORIAL_EXPORT ResultWindowHeader : public SceneGraphic
{
    Q_OBJECT
public:
    explicit ResultWindowHeader(QWidget* parent = nullptr);

    bool copyVisible() const;
    void setCopyVisible(bool visible);
    QString title() const;
    void setTitle(const QString& title);
    // The centre of the copy button in header coordinates, also while it is hidden.
    QPointF copyCenter() const;

    QSizeF logicalSize() const override;

protected:
    void paintGraphic(QPainter& painter) override;

private:
    double copyWidth() const;

    bool m_copyVisible = true;
    QString m_title;
};
