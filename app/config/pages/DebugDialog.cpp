#include "config/pages/DebugDialog.h"

#include "systemutils/SystemLanguage.h"
#include "systemutils/WindowStateUtils.h"

#include <QDebug>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QStringList>
#include <QTextEdit>
#include <QVBoxLayout>

#include <csignal>
#include <cstdlib>

void makeTestCrash()
{
    qWarning().noquote() << "[makeTestCrash] crashing on the user's request";
    std::raise(SIGSEGV);
    std::abort();
}

DebugDialog::DebugDialog(QWidget* parent)
    : QDialog(parent)
    , mTxtDebugInfo(new QTextEdit(this))
    , mBtnMakeCrash(new QPushButton(this))
{
    setObjectName(QStringLiteral("DebugDialog"));
    resize(400, 300);
    setWindowModality(Qt::WindowModal);
    mTxtDebugInfo->setObjectName(QStringLiteral("txtDebugInfo"));
    mBtnMakeCrash->setObjectName(QStringLiteral("btnMakeCrash"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mTxtDebugInfo);
    layout->addWidget(mBtnMakeCrash);
    layout->addWidget(buttons);
    setWindowTitle(tr("Debug Information"));
    mBtnMakeCrash->setText(tr("Make crash"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(mBtnMakeCrash, &QPushButton::clicked, this, [] { makeTestCrash(); });

    mPairs.append({tr("System Language"), getPreferredLanguages().join(QLatin1Char('\n'))});
    show();
    SetWindowTopmost(this, true, JuxWindowTypeDefault);
    mTxtDebugInfo->setPlainText(formatPairs(mPairs));
}

QString DebugDialog::formatPairs(const QList<QPair<QString, QString>>& pairs)
{
    QString text;
    for (const auto& pair : pairs) {
        text += pair.first + QStringLiteral(": \n\t") +
                pair.second.split(QLatin1Char('\n'), Qt::KeepEmptyParts).join(QStringLiteral("\n\t")) +
                QLatin1Char('\n');
    }
    return text;
}
