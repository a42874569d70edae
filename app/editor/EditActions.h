#pragma once

#include <QColor>
#include <QObject>

class ActionsBar;
class QCursor;

// The option set of the current tool: it shows the tool's stored defaults in its controls and
// writes every change back to them, only when the value differs, and then always announces
// sigConfigUpdated, which makes the edit manager restyle the focused annotation. Its parent is
// the edit manager.
class EditActions : public QObject
{
    Q_OBJECT
public:
    explicit EditActions(QObject* parent);
    ~EditActions() override;

    // Reads the defaults into the controls without announcing anything.
    virtual void refreshWidgets() = 0;
    // The tool's cursor; null for the arrow.
    virtual const QCursor* cursor() const { return nullptr; }
    // A colour for the tool (the screen colour under the cursor); false when it has none.
    virtual bool setColor(const QColor& color);
    // Puts the controls on a layer of the bar.
    virtual void setActionsBar(ActionsBar* bar, int layer) = 0;

signals:
    void sigConfigUpdated();
};
