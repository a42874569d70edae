#pragma once

#include <QDialog>
#include <QList>
#include <QPair>

class QPushButton;
class QTextEdit;

// The small "Debug Information" window of the hidden logo gesture: the preferred system
// languages and a crash test.
class DebugDialog : public QDialog
{
    Q_OBJECT
public:
    explicit DebugDialog(QWidget* parent);

    // Name, then ": \n\t", then the value's lines joined by "\n\t", then "\n", for each pair.
    static QString formatPairs(const QList<QPair<QString, QString>>& pairs);

    QTextEdit* textView() const { return mTxtDebugInfo; }

private:
    QTextEdit* mTxtDebugInfo;
    QPushButton* mBtnMakeCrash;
    QList<QPair<QString, QString>> mPairs;
};

// Crashes the program on purpose, so that its crash reporting can be tried.
[[noreturn]] void makeTestCrash();
