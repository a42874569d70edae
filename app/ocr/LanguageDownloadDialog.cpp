#include "ocr/LanguageDownloadDialog.h"

#include "download/JuxDownloadItem.h"
#include "ocr/LanguageConfig.h"
#include "platform/kits/JuxOcrModels.h"
#include "style/JuxStyleTheme.h"
#include "style/PixelRatio.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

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
    mError->setWordWrap(true);
    // The package to install can be copied from it.
    mError->setTextInteractionFlags(Qt::TextSelectableByMouse);
    mCancel = new QPushButton(tr("Cancel"), this);
    mCancel->setObjectName(QStringLiteral("btnCancel"));
    mCancel->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    connect(mCancel, &QPushButton::clicked, this, &QDialog::reject);
    row->addWidget(mError);
    row->addWidget(mCancel);
    layout->addLayout(row);
    mProgress->setValue(0);
    setWindowModality(Qt::WindowModal);
    // The theme's window and text colours of its own: a parent's sheet (the recognition window's)
    // would colour its texts for another background.
    JuxStyleTheme::instance()->appleCommonStyleTo(this);

    const QString package = JuxOcr::getSystemModelPackage(info.languageCode);
    if (info.languageCode.isEmpty() || package.isEmpty()) {
        fail(tr("This language has no recognition model"));
        return;
    }
    const bool fetchable =
        JuxOcr::LanguageConfig::isInitialized() && !JuxOcr::LanguageConfig::instance().langPackDownloadUrl().isEmpty();
    JuxDownloadItem* task = fetchable ? JuxOcr::LanguageConfig::downloadLanguage(info) : nullptr;
    if (!task) {
        // Nowhere to fetch it from: the system's package brings it.
        fail(tr("The recognition model of %1 is not installed. Install the package %2 and choose the language "
                "again.")
                 .arg(JuxOcr::LanguageConfig::languageName(info.languageCode), package));
        return;
    }
    connect(task, &JuxDownloadItem::sigDownloadProgress, mProgress, &QProgressBar::setValue);
    connect(task, &JuxDownloadItem::sigDownloadFinished, this, [this, package](bool success) {
        if (success && mInfo.isAvailable()) {
            accept();
        } else {
            fail(tr("Language download failed. Install the package %1 and choose the language again.").arg(package));
        }
    });
}

void LanguageDownloadDialog::fail(const QString& text)
{
    mProgress->hide();
    mError->setText(text);
    // Its width is fixed: the wrapped lines make it taller.
    layout()->activate();
    resize(width(), std::max(layout()->totalHeightForWidth(width()), layout()->minimumSize().height()));
}
