#pragma once

#include <QWidget>

class QLabel;
class QSpinBox;

// A frameless number field (1 to 99999) with an optional label over its right end.
class JuxValueInputWithLabel : public QWidget
{
    Q_OBJECT
public:
    explicit JuxValueInputWithLabel(const QString& labelText, QWidget* parent = nullptr);
    int value() const;
    void setValue(int value);
    void setMinimum(int minimum);
    void setMaximum(int maximum);
    QSpinBox* spinBox() const { return mSpin; }

signals:
    void valueChanged(int value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QSpinBox* mSpin = nullptr;
    QLabel* mLabel = nullptr;
    QString mLabelText;
    double mScale = 1.0;
};
