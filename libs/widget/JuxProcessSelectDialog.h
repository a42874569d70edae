#pragma once

#include "widget/JuxDialog.h"

#include <memory>

// Edits a comma-separated list of programs: tick running programs, pick a program file, or type
// names (which may hold "*"). Every way of closing ends as accepted; callers read isChanged().
class JUXWIDGET_EXPORT JuxProcessSelectDialog : public JuxDialog
{
    Q_OBJECT
public:
    explicit JuxProcessSelectDialog(QString processList, QWidget* parent = nullptr);
    ~JuxProcessSelectDialog() override;

    QString processList() const;
    bool isChanged() const;

signals:
    void sigRefreshSucceeded();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void reject() override;

private:
    void refreshProcessList(bool announce);
    void refreshSelectedProcesses();
    void filterProcessItems();
    void syncProcessItems();
    void setProcessSelected(const QString& entry, bool selected);
    void editSelectedProcess(const QString& oldEntry, const QString& newText);
    void manualInput();
    void selectFromFile();

    struct Private;
    std::unique_ptr<Private> d;
    // The last press asked the window manager to move the window.
    bool mSystemMove = false;
};
