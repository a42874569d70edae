#pragma once

#include "widget/JuxWidgetGlobal.h"

#include <QComboBox>
#include <QDateTime>
#include <QVariant>

class QLineEdit;
class QListWidget;

// A combo box whose list is made of check boxes; its read-only field shows the checked texts
// joined by ";" (shortened after 16 characters) with the whole summary as its tooltip.
class JUXWIDGET_EXPORT MultiSelectComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit MultiSelectComboBox(QWidget* parent = nullptr);
    ~MultiSelectComboBox() override;

    void addItem(const QString& text, const QVariant& userData = QVariant());
    void addItems(const QStringList& texts);
    int count() const;
    QStringList currentText();
    int findItemByUserData(QVariant value);
    void getItemData(int index, bool& checked, QVariant& userData);
    void setItemChecked(int index, bool checked);
    void ResetSelection();
    void SetPlaceHolderText(const QString& text);
    QLineEdit* summaryEdit() const { return mLineEdit; }

    void showPopup() override;
    void hidePopup() override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // How many characters of the joined item texts the size hints allow for (16 by default).
    void setHintCharacters(int characters);

    // Milliseconds since the epoch for the reopen guard; tests put a clock of their own in place.
    static void setClockForTest(qint64 (*clock)());

signals:
    void selectionChanged();

public slots:
    void clear();
    void setCurrentText(const QString& text);
    void setCurrentText(const QStringList& texts);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private slots:
    void itemClicked(int index);
    void stateChanged(int state);

private:
    QSize computeHint() const;

    QListWidget* mList;
    QLineEdit* mLineEdit;
    int mMaxDisplayChars = 16;
    QDateTime mLastPopupHideTime;
    mutable QSize mSizeHint;
    mutable QSize mMinimumSizeHint;
    int mHintCharacters = 16;
};
