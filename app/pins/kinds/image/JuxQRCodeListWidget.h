#pragma once

#include <QListWidget>
#include <QStringList>

// The codes of a recognition: a first row standing for all of them, then one row per code.
class JuxQRCodeListWidget : public QListWidget
{
    Q_OBJECT
public:
    explicit JuxQRCodeListWidget(QWidget* parent = nullptr);
    void setTexts(const QStringList& texts);

public slots:
    void refreshList();

signals:
    // -1 for the row of all codes, else the code's index.
    void qrCodeItemClicked(int index);

private:
    QStringList mTexts;
};
