#include "config/pages/ThirdLicenseDialog.h"

#include "style/JuxStyleTheme.h"
#include "style/PixelRatio.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTextEdit>
#include <QTextStream>
#include <QVBoxLayout>

ThirdLicenseDialog::ThirdLicenseDialog(QWidget* parent)
    : QDialog(parent)
    , mLabel(new QLabel(this))
    , mBtnAboutQt(new QPushButton(this))
    , mEdtLicense(new QTextEdit(this))
{
    setObjectName(QStringLiteral("ThirdLicenseDialog"));
    resize(766, 448);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    setWindowModality(Qt::WindowModal);
    mBtnAboutQt->setObjectName(QStringLiteral("btnAboutQt"));
    mEdtLicense->setObjectName(QStringLiteral("edtOpenLicense"));
    mEdtLicense->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    mEdtLicense->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    mEdtLicense->setReadOnly(true);
    auto* outer = new QVBoxLayout(this);
    auto* inner = new QVBoxLayout;
    auto* top = new QHBoxLayout;
    top->addWidget(mLabel);
    top->addStretch(1);
    top->addWidget(mBtnAboutQt);
    inner->addLayout(top);
    inner->addWidget(mEdtLicense);
    outer->addLayout(inner);
    setWindowTitle(tr("Third Party Copyright"));
    mLabel->setText(tr("Velmo uses these open sources. Thanks to them."));
    mBtnAboutQt->setText(tr("About Qt"));

    QFile file(QStringLiteral(":/doc/OpenSourceLicense"));
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream stream(&file);
        mEdtLicense->setMarkdown(stream.readAll());
    }
    connect(mBtnAboutQt, &QPushButton::clicked, this, [this] { showAboutQt(this, tr("About Qt")); });
}

int ThirdLicenseDialog::exec()
{
    JuxStyleTheme::instance()->appleStyleTo(this, AppleStyleParams());
    const double ratio = getPixelRatio(this);
    resize(int(600 * ratio), int(400 * ratio));
    return QDialog::exec();
}

QMessageBox* createAboutQtBox(QWidget* parent, const QString& title)
{
    auto* box = new QMessageBox(parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowTitle(title.isEmpty() ? QMessageBox::tr("About Qt") : title);
    // The version the program runs with, which the system's Qt package decides.
    box->setText(QMessageBox::tr("<h3>About Qt</h3><p>This program uses Qt version %1.</p>")
                     .arg(QString::fromLatin1(qVersion())));
    box->setInformativeText(QMessageBox::tr(
        "<p>Qt is a C++ toolkit for cross-platform application development.</p>"
        "<p>Qt is available under multiple licensing options designed to accommodate the needs of "
        "our various users.</p>"
        "<p>Qt licensed under our commercial license agreement is appropriate for development of "
        "proprietary/commercial software where you do not want to share any source code with third "
        "parties or otherwise cannot comply with the terms of GNU (L)GPL.</p>"
        "<p>Qt licensed under GNU (L)GPL is appropriate for the development of Qt&nbsp;applications "
        "provided you can comply with the terms and conditions of the respective licenses.</p>"
        "<p>Please see <a href=\"http://qt.io/licensing/\">qt.io/licensing</a> for an overview of Qt "
        "licensing.</p>"
        "<p>Copyright (C) The Qt Company Ltd. and other contributors.</p>"
        "<p>Qt and the Qt logo are trademarks of The Qt Company Ltd.</p>"
        "<p>Qt is The Qt Company Ltd. product developed as an open source project. See "
        "<a href=\"http://qt.io/\">qt.io</a> for more information.</p>"));
    box->setWindowModality(Qt::WindowModal);
    const QPixmap logo(QStringLiteral(":/qt-project.org/qmessagebox/images/qtlogo-64.png"));
    if (!logo.isNull()) {
        box->setIconPixmap(logo);
    }
    return box;
}

void showAboutQt(QWidget* parent, const QString& title)
{
    createAboutQtBox(parent, title)->exec();
}
