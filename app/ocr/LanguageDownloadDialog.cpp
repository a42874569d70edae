#include "ocr/LanguageDownloadDialog.h"

#include "download/JuxDownloadItem.h"
#include "ocr/LanguageConfig.h"
#include "style/PixelRatio.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

LanguageDownloadDialog::LanguageDownloadDialog(const JuxOcr::OcrLanguageInfo& info, QWidget* parent)
    : QDialog(parent), mInfo(info)
{
    mPixelRatio = getPixelRatio(QCursor::pos());
    if (objectName().isEmpty()) {
        setObjectName(QStringLiteral("LanguageDownloadDialog"));
    }
    resize(319, 69);
    setWindowTitle(tr("Loading Language Packs"));
    setFixedWidth(qRound(400 * mPixelRatio));
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    mProgress = new QProgressBar(this);
    mProgress->setObjectName(QStringLiteral("progressBar"));
    layout->addWidget(mProgress);
    auto* row = new QHBoxLayout();
    row->setObjectName(QStringLiteral("horizontalLayout"));
    mError = new QLabel(this);
    mError->setObjectName(QStringLiteral("errLabel"));
    mCancel = new QPushButton(tr("Cancel"), this);
    mCancel->setObjectName(QStringLiteral("btnCancel"));
    mCancel->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    connect(mCancel, &QPushButton::clicked, this, &QDialog::reject);
    row->addWidget(mError);
    row->addWidget(mCancel);
    layout->addLayout(row);
    mProgress->setValue(0);
    setWindowModality(Qt::WindowModal);

    JuxDownloadItem* task =
        JuxOcr::LanguageConfig::isInitialized() ? JuxOcr::LanguageConfig::downloadLanguage(info) : nullptr;
    if (!task) {
        // No model for this language or no address to fetch it from: say so at once.
        fail(info.languageCode.isEmpty() || JuxOcr::LanguageConfig::modelFileMd5(info.languageCode).isEmpty()
                 ? tr("This language has no recognition model")
                 : tr("Language download failed"));
        return;
    }
    connect(task, &JuxDownloadItem::sigDownloadProgress, mProgress, &QProgressBar::setValue);
    connect(task, &JuxDownloadItem::sigDownloadFinished, this, [this](bool success) {
        if (success && mInfo.isAvailable()) {
            accept();
        } else {
            fail(tr("Language download failed"));
        }
    });
}

void LanguageDownloadDialog::fail(const QString& text)
{
    mError->setText(text);
}
