#pragma once

#include "base/OcrLanguageInfo.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

// Downloads a language's model with a progress bar; accepted when the model is in place.
// Cancel leaves the download running, so asking again joins it. Where no download can bring it
// (no address, or a failure) it says which system package installs it.
class LanguageDownloadDialog : public QDialog
{
    Q_OBJECT
public:
    LanguageDownloadDialog(const JuxOcr::OcrLanguageInfo& info, QWidget* parent);

    QProgressBar* progressBar() const { return mProgress; }
    QLabel* errorLabel() const { return mError; }
    QPushButton* cancelButton() const { return mCancel; }

private:
    void fail(const QString& text);

    JuxOcr::OcrLanguageInfo mInfo;
    QProgressBar* mProgress = nullptr;
    QLabel* mError = nullptr;
    QPushButton* mCancel = nullptr;
    double mPixelRatio = 1.0;
};
