#pragma once

#include <QWidget>

class JuxIconLabel;
class QLabel;

namespace EditCtrl {

// A check box of the option bars: an icon-font tick in a styled box, then its text. The style
// sheet colours the box through the indicator's "checked" property.
class CheckBox : public QWidget
{
    Q_OBJECT
public:
    static constexpr ushort kCheckedGlyph = 0xE65E;

    CheckBox(const QString& text, QWidget* parent = nullptr);

    void setChecked(bool checked);
    bool isChecked() const { return mChecked; }
    void setText(const QString& text);
    QString text() const;
    void addExtraWidget(QWidget* widget);
    // What a left click does: toggles and reports, unless disabled.
    void click();
    JuxIconLabel* indicator() const { return mIndicator; }

signals:
    void sigCheckedChanged(bool checked);
    void sigClicked(bool checked);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    JuxIconLabel* mIndicator = nullptr;
    QLabel* mLabel = nullptr;
    bool mChecked = false;
};

} // namespace EditCtrl
