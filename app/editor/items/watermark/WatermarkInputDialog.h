#pragma once

#include <QDialog>
#include <QString>
#include <QVector>

class QPlainTextEdit;
class QToolButton;

// One entry of the "Add time" menu.
struct TimeFormatEntry
{
    QString format;      // with its dollar signs
    QString shortName;   // not translated
    QString description; // translated
};

// The multi-line watermark text input with a menu of date and time formats. Every change of the
// text is announced at once, so the canvas follows each keystroke.
class WatermarkInputDialog : public QDialog
{
    Q_OBJECT
public:
    static const QString kLastFormatKey;   // "Watermark.LastTimeFormat"
    static const QString kDefaultFormat;   // "$yyyy-MM-dd HH:mm:ss$"

    explicit WatermarkInputDialog(const QString& text);

    void setSelectedTimeFormat(const QString& format);
    QString selectedTimeFormat() const { return mSelectedFormat; }
    void buildTimeMenu();
    QPlainTextEdit* textEdit() const { return mText; }
    QToolButton* addTimeButton() const { return mAddTime; }

    static QVector<TimeFormatEntry> timeFormats();
    static bool isKnownTimeFormat(const QString& format);
    static QString shortNameForTimeFormat(const QString& format);

signals:
    void sigTextChange(QString text);

private:
    void insertFormat(const QString& format);

    QPlainTextEdit* mText = nullptr;
    QToolButton* mAddTime = nullptr;
    QString mSelectedFormat;
};
