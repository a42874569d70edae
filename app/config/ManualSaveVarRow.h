#pragma once

#include <QFrame>
#include <QString>

class JuxIconButton;

namespace ZuvConf {

// One variable of the save-variable reference: its name, its description and a copy button shown
// while the mouse is over the row. A left click anywhere on the row copies the name.
class ManualSaveVarRow : public QFrame
{
    Q_OBJECT
public:
    ManualSaveVarRow(const QString& name, const QString& description, QWidget* parent);

    QString name() const { return mName; }
    JuxIconButton* copyButton() const { return mCopyButton; }
    void copyName();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QString mName;
    JuxIconButton* mCopyButton = nullptr;
};

} // namespace ZuvConf
