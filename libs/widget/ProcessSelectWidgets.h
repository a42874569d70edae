#pragma once

// Private widgets of JuxProcessSelectDialog.

#include "widget/JuxDialog.h"
#include "widget/RunningProcesses.h"

#include <QLabel>
#include <functional>

class JuxIconButton;
class QCheckBox;
class QLineEdit;

// Scales a logical size by max(ratio, 1), at least 1.
int processDialogScaled(double ratio, double value);
// Pixel size round(max(ratio, 1) x size) on the widget's font.
void SetScaledFontPixelSize(QWidget* widget, double ratio, int size);
QStringList ParseProcessListText(const QString& text);
QPixmap LoadFileIconPixmap(const QString& path, int size);

// A label that keeps its full text and shows it elided to its width.
class ElidedLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ElidedLabel(const QString& text, QWidget* parent = nullptr);
    QString fullText() const { return mFullText; }
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QString mFullText;
};

// One running program with a check box; a press anywhere on it toggles the box.
class ProcessItemWidget : public QWidget
{
    Q_OBJECT
public:
    ProcessItemWidget(const RunningProcessInfo& info, bool checked, double ratio,
                      std::function<void(const QString&, bool)> callback, QWidget* parent = nullptr);
    const RunningProcessInfo& info() const { return mInfo; }
    QCheckBox* checkBox() const { return mCheck; }
    void setCheckedSilently(bool checked);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void applyCheckedLook(bool checked);

    RunningProcessInfo mInfo;
    std::function<void(const QString&, bool)> mCallback;
    QWidget* mIconBg = nullptr;
    QCheckBox* mCheck = nullptr;
};

// One selected entry with edit and delete buttons that show while the mouse is over it.
class SelectedProcessWidget : public QWidget
{
    Q_OBJECT
public:
    SelectedProcessWidget(const QString& entry, std::function<void(const QString&, const QString&)> edit,
                          std::function<void(const QString&)> remove, double ratio,
                          QWidget* parent = nullptr);
    QString entry() const { return mEntry; }
    JuxIconButton* editButton() const { return mEdit; }
    JuxIconButton* deleteButton() const { return mDelete; }

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void onEditClicked();

    QString mEntry;
    std::function<void(const QString&, const QString&)> mEditCallback;
    std::function<void(const QString&)> mRemoveCallback;
    JuxIconButton* mEdit = nullptr;
    JuxIconButton* mDelete = nullptr;
};

// A caption centred between two lines.
class SectionDivider : public QWidget
{
    Q_OBJECT
public:
    SectionDivider(const QString& caption, double ratio, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString mCaption;
    double mRatio;
};

// A one-line text dialog for process names.
class ManualInputDialog : public JuxDialog
{
    Q_OBJECT
public:
    explicit ManualInputDialog(QWidget* parent = nullptr);
    QLineEdit* lineEdit() const { return mEdit; }

private:
    QLineEdit* mEdit = nullptr;
};
