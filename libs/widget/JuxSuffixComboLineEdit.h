#pragma once

#include "widget/JuxWidgetGlobal.h"

#include <QLineEdit>

class JuxComboBox;
class QFrame;

// A line edit with a narrow suffix selector at its right end behind a thin separator.
class JUXWIDGET_EXPORT JuxSuffixComboLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit JuxSuffixComboLineEdit(QWidget* parent = nullptr);

    // Puts a suffix edit in the place of the edit (which is hidden, not deleted); an edit that
    // already is one is returned as it is.
    static JuxSuffixComboLineEdit* replaceLineEdit(QLineEdit* edit);

    void setSuffixes(const QStringList& suffixes);
    void setCurrentSuffix(const QString& suffix);
    JuxComboBox* suffixComboBox() const { return mCombo; }
    QFrame* separator() const { return mSeparator; }

signals:
    void sigSuffixSelected(QString suffix);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int scaledLength(int n) const;
    void applySeparatorStyle();
    void updateSuffixSelectorGeometry();

    JuxComboBox* mCombo = nullptr;
    QFrame* mSeparator = nullptr;
};
