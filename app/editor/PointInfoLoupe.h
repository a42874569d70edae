#pragma once

#include <QPoint>
#include <QString>
#include <QWidget>

#include <functional>

class TrigerGraphicScene;

// The loupe beside the cursor as the editor view uses it. The loupe widget derives from it and
// installs its maker; until then no loupe can be shown and asking for one says so in the log.
class PointInfoLoupe : public QWidget
{
    Q_OBJECT
public:
    using Maker = std::function<PointInfoLoupe*(QWidget* parent, TrigerGraphicScene* scene)>;

    explicit PointInfoLoupe(QWidget* parent);
    ~PointInfoLoupe() override;

    virtual void setOrigin(QPoint origin, bool global) = 0;
    // Follows the cursor at a point in the view's coordinates.
    virtual void setViewPos(QPoint viewPos) = 0;
    virtual QString colorText() const = 0;
    virtual QString coordinateText() const = 0;
    virtual void switchColorFormat() = 0;

    static void setMaker(Maker maker);
    // Null when no loupe is available.
    static PointInfoLoupe* create(QWidget* parent, TrigerGraphicScene* scene);
};
