#include "config/pages/ConfWidgetAbout.h"

#include "base/AppHelpers.h"
#include "config/pages/DebugInfoDialog.h"
#include "config/pages/LogExport.h"
#include "config/pages/LogoLabel.h"
#include "config/pages/SocialMediaQrcode.h"
#include "config/pages/ThirdLicenseDialog.h"
#include "config/pages/UpdateButton.h"
#include "notification/JuxMsgBox.h"
#include "style/PixelRatio.h"
#include "utils/JuxLocalStorage.h"
#include "utils/JuxMetaDataClass.h"
#include "utils/JuxVersion.h"
#include "widget/SaveFileFormatDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace ZuvConf {

namespace ConfWidgetAboutImpl {

const ConfWidgetAbout::Interaction* gInteraction = nullptr;

// The texts' context, where lupdate can see it.
struct AboutTexts
{
    Q_DECLARE_TR_FUNCTIONS(FormAbout)
};

QString askSavePath(QWidget* parent, const QString& caption, const QString& proposed, const QString& filter)
{
    if (gInteraction) {
        return gInteraction->askSavePath(parent, caption, proposed, filter);
    }
    return GetSaveFileWithFormatByDialog(parent, caption, proposed, {filter}, 0).path;
}

void report(QWidget* parent, const QString& title, const QString& text, bool failure)
{
    if (gInteraction) {
        gInteraction->report(parent, title, text, failure);
    } else if (failure) {
        QMessageBox::critical(parent, title, text, QMessageBox::Ok);
    } else {
        QMessageBox::information(parent, title, text, QMessageBox::Ok);
    }
}

// A link's text kept on one line: the footer wraps between its links, never inside one
// ("Drittanbieter-" above "Lizenzen").
QString unbreakable(const QString& text)
{
    QString kept = text;
    kept.replace(QLatin1Char(' '), QChar(0x00A0));
    kept.replace(QLatin1Char('-'), QChar(0x2011));
    return kept.toHtmlEscaped();
}

bool realFeedback(QWidget* parent, const QString& message)
{
    auto* box = new JuxMsgBox(parent);
    box->setTitle(ConfWidgetAbout::tr("Feedback"));
    box->setMessage(message);
    box->setNotAskAgainVisible(false);
    box->setButton(JuxMsgBox::ButtonConfirm, ConfWidgetAbout::tr("Copy Email"), JuxMsgBox::ButtonColorMain);
    const bool copy = box->exec() == 1;
    box->deleteLater();
    return copy;
}

} // namespace ConfWidgetAboutImpl

void ConfWidgetAbout::setInteractionForTest(const Interaction* interaction)
{
    ConfWidgetAboutImpl::gInteraction = interaction;
}

ConfWidgetAbout::ConfWidgetAbout(QWidget* parent)
    : QWidget(parent), mLblLogo(new LogoLabel(this)), mLblName(new QLabel(this)),
      mLblVersion(new QLabel(this)), mBtnFiveReview(new QPushButton(this)),
      mBtnUpdate(new UpdateButton(this)), mBtnUsingDoc(new QPushButton(this)),
      mBtnFeedBack(new QPushButton(this)), mBtnDebugInfo(new QPushButton(this)),
      mLblExportLogs(new QLabel(this)), mSocial(new SocialMediaQrcode(this)), mLblCopyright(new QLabel(this)),
      mLblPolicy(new QLabel(this))
{
    setObjectName(QStringLiteral("FormAbout"));
    const double r = getPixelRatio(parent ? parent : this);
    const auto px = [r](int value) { return int(value * r); };
    mLblLogo->setObjectName(QStringLiteral("lblLogo"));
    mLblName->setObjectName(QStringLiteral("lblName"));
    mLblVersion->setObjectName(QStringLiteral("lblVersion"));
    mBtnFiveReview->setObjectName(QStringLiteral("btnFiveReview"));
    mBtnUsingDoc->setObjectName(QStringLiteral("btnUsingDoc"));
    mBtnFeedBack->setObjectName(QStringLiteral("btnFeedBack"));
    mBtnDebugInfo->setObjectName(QStringLiteral("btnDebugInfo"));
    mLblExportLogs->setObjectName(QStringLiteral("lblExportLogs"));
    mSocial->setObjectName(QStringLiteral("socialMediaQrcode"));
    mLblCopyright->setObjectName(QStringLiteral("lblCopyright"));
    mLblPolicy->setObjectName(QStringLiteral("lblPolicy"));

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(px(8));
    layout->addStretch(1);
    auto* logoLayout = new QHBoxLayout;
    logoLayout->setSpacing(px(8));
    logoLayout->addStretch(1);
    // Square at any ratio: a name and version taller than the logo must not stretch it.
    mLblLogo->setMinimumSize(px(64), px(64));
    mLblLogo->setMaximumSize(px(64), px(64));
    mLblLogo->setPixmap(QPixmap(QStringLiteral(":/icon/AppIcon")));
    mLblLogo->setScaledContents(true);
    mLblLogo->setAlignment(Qt::AlignCenter);
    logoLayout->addWidget(mLblLogo);
    auto* nameBox = new QWidget(this);
    nameBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto* nameLayout = new QVBoxLayout(nameBox);
    for (QLabel* label : {mLblName, mLblVersion}) {
        label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
        label->setAlignment(Qt::AlignCenter);
        nameLayout->addWidget(label);
    }
    logoLayout->addWidget(nameBox);
    logoLayout->addStretch(1);
    layout->addLayout(logoLayout);
    mBtnFiveReview->setProperty("MainButton", "1");
    for (QPushButton* button :
         {mBtnFiveReview, static_cast<QPushButton*>(mBtnUpdate), mBtnUsingDoc, mBtnFeedBack, mBtnDebugInfo}) {
        // At least the common width, wider where a text needs it (a long state or language).
        button->setMinimumWidth(px(230));
        layout->addWidget(button, 0, Qt::AlignCenter);
    }
    mLblExportLogs->setAlignment(Qt::AlignCenter);
    mLblExportLogs->setOpenExternalLinks(false);
    mLblExportLogs->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    layout->addWidget(mLblExportLogs);
    layout->addStretch(1);
    auto* socialLayout = new QHBoxLayout;
    socialLayout->addStretch(1);
    mSocial->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    socialLayout->addWidget(mSocial);
    socialLayout->addStretch(1);
    layout->addLayout(socialLayout);
    mLblCopyright->setAlignment(Qt::AlignCenter);
    mLblPolicy->setAlignment(Qt::AlignCenter);
    // The three links go onto more lines where a longer language makes them wider than the page.
    mLblPolicy->setWordWrap(true);
    layout->addWidget(mLblCopyright);
    layout->addWidget(mLblPolicy);

    mLblName->setText(ConfWidgetAboutImpl::AboutTexts::tr("Velmo"));
    mLblVersion->setText(ConfWidgetAboutImpl::AboutTexts::tr("Version %1").arg(JuxVersion()));
    mBtnFiveReview->setText(ConfWidgetAboutImpl::AboutTexts::tr("Rate this app"));
    mBtnUsingDoc->setText(ConfWidgetAboutImpl::AboutTexts::tr("User Guide"));
    mBtnFeedBack->setText(ConfWidgetAboutImpl::AboutTexts::tr("Feedback"));
    mBtnDebugInfo->setText(ConfWidgetAboutImpl::AboutTexts::tr("Debug Information"));
    const JuxMetaDataClass* meta = JuxMetaDataClass::instance();
    const QString link = QStringLiteral("<a style=\"color: gray;\" href=\"%1\">%2</a>");
    const QString gap = QStringLiteral("&nbsp;&nbsp; ");
    using ConfWidgetAboutImpl::unbreakable;
    mLblPolicy->setText(
        link.arg(meta->tosUrl().toHtmlEscaped(), unbreakable(tr("Terms of Service"))) + gap +
        link.arg(meta->privacyPolicyUrl().toHtmlEscaped(), unbreakable(tr("Privacy Policy"))) + gap +
        link.arg(QStringLiteral("ThirdLicenseDialog"), unbreakable(tr("Third Party Copyright"))));
    mLblExportLogs->setText(link.arg(QStringLiteral("ExportLogs"), tr("Export Logs")));
    mLblCopyright->setText(meta->copyright());
    connect(mLblPolicy, &QLabel::linkActivated, this, &ConfWidgetAbout::onLinkActivated);
    connect(mLblExportLogs, &QLabel::linkActivated, this, &ConfWidgetAbout::onLinkActivated);

    connect(mBtnFeedBack, &QPushButton::clicked, this, [this] { showFeedback(this); });
    connect(mBtnDebugInfo, &QPushButton::clicked, this, [] { showDebugInfoDialog(); });
    connect(mBtnUsingDoc, &QPushButton::clicked, this, [] { OpenQuickStartDoc(); });
    // There is no store to review the program in on this system.
    mBtnFiveReview->hide();
    mBtnDebugInfo->setVisible(LocalStorage.contains(QStringLiteral("DevMode")));
}

QList<QPushButton*> ConfWidgetAbout::visibleButtons() const
{
    QList<QPushButton*> shown;
    for (QPushButton* button :
         {mBtnFiveReview, static_cast<QPushButton*>(mBtnUpdate), mBtnUsingDoc, mBtnFeedBack, mBtnDebugInfo}) {
        if (button->isVisibleTo(const_cast<ConfWidgetAbout*>(this))) {
            shown.append(button);
        }
    }
    return shown;
}

void ConfWidgetAbout::onLinkActivated(const QString& link)
{
    if (link == QLatin1String("ThirdLicenseDialog")) {
        ThirdLicenseDialog dialog(this);
        dialog.exec();
    } else if (link == QLatin1String("ExportLogs")) {
        exportLogs(this);
    } else {
        QDesktopServices::openUrl(QUrl(link));
    }
}

void ConfWidgetAbout::exportLogs(QWidget* parent)
{
    using namespace ConfWidgetAboutImpl;
    qWarning().noquote() << "[ConfWidgetAbout::exportLogs] Exporting logs and crash reports...";
    const QStringList files = LogExport::collectFiles();
    if (files.isEmpty()) {
        report(parent, tr("Export Logs"), tr("No log files or crash reports found."), false);
        return;
    }
    const QString filter = tr("ZIP Files (*.zip)");
    const QString chosen =
        askSavePath(parent, tr("Export Logs and Crash Reports"), LogExport::proposedPath(), filter);
    if (chosen.isEmpty()) {
        return;
    }
    // An archive is written: any other name gets its suffix, as in the dialog.
    const QString path = SaveFileFormats::resolve(chosen, {filter}, 0).path;
    QStringList skipped;
    QString failure;
    if (!ZipFiles(path, files, &skipped, &failure)) {
        report(parent, tr("Export Logs"), tr("Failed to export logs") + QStringLiteral("\n") + failure, true);
        return;
    }
    QString text = tr("Logs exported successfully to:\n%1").arg(path);
    if (!skipped.isEmpty()) {
        QStringList names;
        for (const QString& file : qAsConst(skipped)) {
            names.append(QFileInfo(file).fileName());
        }
        qWarning().noquote() << "[ConfWidgetAbout::exportLogs]" << skipped.size()
                             << "unreadable files left out";
        text += QLatin1String("\n\n") + tr("These files could not be read and are not in the archive:\n%1")
                                            .arg(names.join(QLatin1Char('\n')));
    }
    report(parent, tr("Export Logs"), text, false);
}

void ConfWidgetAbout::showFeedback(QWidget* parent)
{
    const QString mail = JuxMetaDataClass::instance()->feedbackEmail();
    const QString link =
        QStringLiteral("<div style=\"text-align: center;\"><a href=\"mailto:%1\" style=\"color: "
                       "#3388ff; text-decoration: none; font-weight: bold; font-size: 16pt;\">%1</a></div>")
            .arg(mail.toHtmlEscaped());
    const QString hint =
        QStringLiteral("<br/><div style=\"text-align: center;\"><i>%1</i></div>")
            .arg(tr("If you encounter software issues, you can record the operation process with "
                    "your phone, which will help us troubleshoot the problem faster"));
    const QString message =
        tr("If you encounter any problems or have any suggestions while using Velmo, you can "
           "contact us by email \n%1\n\n%2")
            .arg(link, hint);
    const bool copy = ConfWidgetAboutImpl::gInteraction
                          ? ConfWidgetAboutImpl::gInteraction->feedback(parent, message)
                          : ConfWidgetAboutImpl::realFeedback(parent, message);
    if (copy) {
        QApplication::clipboard()->setText(mail);
    }
}

} // namespace ZuvConf
