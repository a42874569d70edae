#include "config/pages/EditPaletteDialog.h"

#include "colorpalette/JuxColorPalette.h"
#include "config/pages/SingleWindow.h"
#include "configuration/ConfStorage.h"
#include "style/JuxStyleTheme.h"
#include "style/PixelRatio.h"
#include "systemutils/WindowStateUtils.h"
#include "widget/JuxComboBox.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace EditPaletteDialogImpl {
const QString kCommon = QStringLiteral("Mark.Palette.Common");
const QString kMark = QStringLiteral("Mark.Palette.Mark");
const QString kLayout = QStringLiteral("Mark.PaletteLayout");

QFrame* splitLine(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setProperty("class", QStringLiteral("SplitLine"));
    return line;
}
} // namespace EditPaletteDialogImpl

EditPaletteDialog* EditPaletteDialog::showEditor()
{
    if (auto* open = bringBackSingleWindow<EditPaletteDialog>()) {
        return open;
    }
    auto* dialog = new EditPaletteDialog(nullptr);
    dialog->setWindowModality(Qt::NonModal);
    dialog->show();
    return dialog;
}

EditPaletteDialog::EditPaletteDialog(QWidget* parent)
    : QDialog(parent)
    , mCmbLayout(new JuxComboBox(this, 1, false))
    , mBtnRestore(new QPushButton(this))
{
    using namespace EditPaletteDialogImpl;
    setObjectName(QStringLiteral("EditPaletteDialog"));
    resize(373, 94);
    setWindowTitle(QCoreApplication::translate("EditPaletteDialog", "Palette Configuration"));
    auto* vLayout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QCoreApplication::translate("EditPaletteDialog", "Layout:"), this));
    top->addWidget(mCmbLayout);
    vLayout->addLayout(top);
    mCmbLayout->setObjectName(QStringLiteral("cmbLayout"));
    mCmbLayout->addItem(QIcon(), tr("Auto"), 0);
    mCmbLayout->addItem(QIcon(), tr("Single Line"), 1);
    mCmbLayout->addItem(QIcon(), tr("Double Line"), 2);
    ConfStorage* store = ConfStorage::instance();
    const int layout = store->get<int>(kLayout);
    // The box opens on the stored layout, before it may store anything.
    const int stored = mCmbLayout->findData(layout);
    mCmbLayout->setCurrentIndex(stored < 0 ? 0 : stored);
    connect(mCmbLayout, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &EditPaletteDialog::onLayoutChanged);
    setAttribute(Qt::WA_DeleteOnClose);
    if (JuxStyleTheme::instance()->mode() == JuxStyleTheme::Dark) {
        SetWindowDarkTitlebar(this, true);
    }
    setWindowModality(Qt::WindowModal);

    const double r = getPixelRatio(this);
    JuxColorPalette::Params params;
    params.blockSize = int(32 * r);
    params.mode = JuxColorPalette::PaletteModeEdit;
    params.paletteLayout = layout;
    params.paletteString = store->get<QString>(kCommon);
    mCommon = new JuxColorPalette(params, this);
    mCommon->setPaletteChangedCallback([](QString text) { ConfStorage::instance()->set(kCommon, text); });
    vLayout->addWidget(splitLine(this));
    vLayout->addWidget(new QLabel(tr("Common Palette:"), this));
    vLayout->addWidget(mCommon);
    params.paletteString = store->get<QString>(kMark);
    mMark = new JuxColorPalette(params, this);
    mMark->setPaletteChangedCallback([](QString text) { ConfStorage::instance()->set(kMark, text); });
    vLayout->addWidget(splitLine(this));
    vLayout->addWidget(new QLabel(tr("Mark Palette:"), this));
    vLayout->addWidget(mMark);
    mBtnRestore->setText(tr("Restore Default"));
    mBtnRestore->setProperty("WarnButton", "1");
    vLayout->addWidget(mBtnRestore, 0, Qt::AlignRight);
    connect(mBtnRestore, &QPushButton::clicked, this, &EditPaletteDialog::restoreDefault);
    SetWindowTopmost(this, true, JuxWindowTypeDefault);
    // Styled before its show, so that it is mapped at the size it keeps.
    AppleStyleParams style;
    style.withCommonWindowQss = true;
    JuxStyleTheme::instance()->appleStyleTo(this, style);
}

void EditPaletteDialog::onLayoutChanged(int index)
{
    const int layout = mCmbLayout->itemData(index).toInt();
    ConfStorage::instance()->set(EditPaletteDialogImpl::kLayout, layout);
    mCommon->setPaletteLayout(layout);
    mMark->setPaletteLayout(layout);
}

void EditPaletteDialog::restoreDefault()
{
    using namespace EditPaletteDialogImpl;
    ConfStorage* store = ConfStorage::instance();
    store->setToDefault(kCommon, true);
    store->setToDefault(kMark, true);
    store->setToDefault(kLayout, true);
    const int layout = store->get<int>(kLayout);
    {
        const QSignalBlocker block(mCmbLayout);
        const int index = mCmbLayout->findData(layout);
        mCmbLayout->setCurrentIndex(index < 0 ? 0 : index);
    }
    mCommon->setPaletteString(store->get<QString>(kCommon));
    mCommon->setPaletteLayout(layout);
    mMark->setPaletteString(store->get<QString>(kMark));
    mMark->setPaletteLayout(layout);
}
