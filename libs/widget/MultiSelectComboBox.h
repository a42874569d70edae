#pragma once

#include "widget/JuxWidgetGlobal.h"

#include <QComboBox>
#include <QDateTime>
#include <QVariant>

class QLineEdit;
class QListWidget;

// A combo box whose list is made of check boxes. Closed, its read-only field says what is
// chosen: the checked texts joined by ", ", shortened to the field's width with the whole as its
// tooltip, or "Nothing" when nothing is checked.
class JUXWIDGET_EXPORT MultiSelectComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit MultiSelectComboBox(QWidget* parent = nullptr);
    ~MultiSelectComboBox() override;

    void addItem(const QString& text, const QVariant& userData = QVariant());
    void addItems(const QStringList& texts);
    int count() const;
    // The checked texts, in the list's order.
    QStringList currentText();
    // What the closed field says (whole, before any shortening).
    QString summary() const;
    void setItemLabel(int index, const QString& text);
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
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private slots:
    void itemClicked(int index);
    void stateChanged(int state);

private:
    QSize computeHint() const;
    void refreshSummary();

    QListWidget* mList;
    QLineEdit* mLineEdit;
    QDateTime mLastPopupHideTime;
    mutable QSize mSizeHint;
    mutable QSize mMinimumSizeHint;
    int mHintCharacters = 16;
};
