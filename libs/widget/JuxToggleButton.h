#pragma once

#include "widget/JuxWidgetGlobal.h"

#include <QList>
#include <QWidget>

class QPushButton;

// Segmented control: one checkable button per option, exactly one of them checked.
class JUXWIDGET_EXPORT JuxToggleButton : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool equalWidth READ equalWidth WRITE setEqualWidth)
public:
    explicit JuxToggleButton(QWidget* parent = nullptr);
    explicit JuxToggleButton(const QStringList& options, QWidget* parent = nullptr);

    void setOptions(const QStringList& options);
    void setCurrentIndex(int index);
    int currentIndex() const { return mCurrentIndex; }
    int count() const { return mButtons.size(); }
    QPushButton* buttonAt(int index) const;
    QString currentText() const;
    bool equalWidth() const { return mEqualWidth; }
    void setEqualWidth(bool on);
    void setPixelRatio(double ratio);
    double pixelRatio() const;
    double resolvedPixelRatio() const { return pixelRatio(); }

signals:
    void sigCurrentIndexChanged(int index);
    void sigCurrentTextChanged(QString text);

public slots:
    void onButtonClicked();

protected:
    bool event(QEvent* event) override;

private:
    void buildLayout();
    void renewLayoutMetrics();
    void applyEqualWidth();
    void syncChecked();

    QList<QPushButton*> mButtons;
    int mCurrentIndex = -1;
    int mAppliedEqualWidth = -1;
    double mPixelRatio = -1.0;
    bool mEqualWidth = false;
};
