#pragma once

#include <QColor>
#include <QLineEdit>

// The hex field of the colour picker: a 7-character colour name reports a colour; a paste is
// taken only when it makes such a name (a "#" is put in front when missing).
class ColorHexEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit ColorHexEdit(QWidget* parent = nullptr);

signals:
    void sigColorChanged(const QColor& color);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
