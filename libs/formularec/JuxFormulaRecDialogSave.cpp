// Saving the formulas of the window: the save dialog, pictures and SVG drawings (Word documents
// in JuxFormulaRecDialogWord.cpp).
#include "formularec/JuxFormulaDisplayWidget.h"
#include "formularec/JuxFormulaRecDialog.h"
#include "formularec/JuxFormulaRender.h"
#include "platform/files/SafeFile.h"
#include "platform/kits/Graphics2D_qt_svg.h"
#include "platform/kits/TeXRender.h"
#include "utils/FileUtils.h"
#include "utils/JuxLocalStorage.h"
#include "widget/DialogUtils.h"
#include "widget/SaveFileFormatDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPainter>
#include <QStandardPaths>
#include <QSvgGenerator>

namespace {

const QString kSaveDirKey = QStringLiteral("FormulaRec.SaveDir");
const QString kSaveFilterKey = QStringLiteral("FormulaRec.SaveFilter");
constexpr int kSvgMargin = 20;

// The suffix that decides the writer: lower case, "jpeg" spelt "jpg".
QString normalisedSuffix(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("jpeg") ? QStringLiteral("jpg") : suffix;
}

} // namespace

QStringList JuxFormulaRecDialog::saveFilters()
{
    return {tr("PNG Image (*.png)"),     tr("BMP Image (*.bmp)"),   tr("JPEG Image (*.jpg *.jpeg)"),
            tr("WebP Image (*.webp)"),   tr("AVIF Image (*.avif)"), tr("SVG File (*.svg)"),
            tr("Word Document (*.docx)")};
}

QString JuxFormulaRecDialog::suffixForSaveFilter(const QString& filter)
{
    const auto has = [&filter](const char* word) {
        return filter.contains(QLatin1String(word), Qt::CaseInsensitive);
    };
    if (has("BMP")) {
        return QStringLiteral("bmp");
    }
    if (has("JPEG") || has("JPG")) {
        return QStringLiteral("jpg");
    }
    if (has("WebP")) {
        return QStringLiteral("webp");
    }
    if (has("AVIF")) {
        return QStringLiteral("avif");
    }
    if (has("SVG")) {
        return QStringLiteral("svg");
    }
    if (has("Word") || has("DOCX")) {
        return QStringLiteral("docx");
    }
    return QStringLiteral("png");
}

QString JuxFormulaRecDialog::defaultSaveBaseName() const
{
    const int index = currentFormulaIndex();
    if (index >= 0 && index < mRenderers.size()) {
        return QStringLiteral("formula_%1").arg(index + 1);
    }
    return QStringLiteral("all_formulas");
}

void JuxFormulaRecDialog::saveFormulaFile()
{
    if (mRenderers.isEmpty()) {
        showMessage(MessageInfo, tr("No formulas available to save"));
        return;
    }
    QString folder =
        LocalStorage.get(kSaveDirKey, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
            .toString();
    // A remembered folder that was removed since would open the dialog somewhere arbitrary.
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        folder = QDir::homePath();
    }
    const QStringList filters = saveFilters();
    QString filter = LocalStorage.get(kSaveFilterKey, filters.first()).toString();
    if (!filters.contains(filter)) {
        filter = filters.first();
    }

    // The name's suffix picks among the formats offered; any other name gets the chosen one's.
    const SaveFileChoice chosen = GetSaveFileWithFormatByDialog(
        this, tr("Save Formula"),
        QDir(folder).filePath(defaultSaveBaseName() + QLatin1Char('.') + suffixForSaveFilter(filter)),
        filters, int(filters.indexOf(filter)));
    if (chosen.path.isEmpty()) {
        return;
    }
    const QString path = chosen.path;
    const QString suffix = suffixForSaveFilter(filters.at(chosen.format));
    LocalStorage.set(kSaveDirKey, QFileInfo(path).absolutePath());
    LocalStorage.set(kSaveFilterKey, filters.value(chosen.chosen, filters.at(chosen.format)));

    bool saved = false;
    if (suffix == QLatin1String("docx")) {
        saved = saveDocxToFile(path);
    } else if (suffix == QLatin1String("svg")) {
        saved = saveSvgToFile(path);
    } else {
        saved = saveFormulaImageToFile(path);
    }
    if (saved) {
        showMessage(MessageSuccess, tr("Formula saved to %1").arg(QFileInfo(path).fileName()));
    }
}

bool JuxFormulaRecDialog::saveFormulaImageToFile(const QString& path)
{
    if (mRenderers.isEmpty() || !mDisplay) {
        showMessage(MessageInfo, tr("No formulas available to save"));
        return false;
    }
    // The picture the view would copy, drawn straight for the file: what the user copied
    // before stays on the clipboard.
    const int index = currentFormulaIndex();
    const QImage image = (index >= 0 && index < mRenderers.size()) ? mDisplay->singleFormulaImage(index)
                                                                   : mDisplay->allFormulasImage();
    if (image.isNull()) {
        showMessage(MessageError, tr("Failed to render formula image"));
        return false;
    }
    QString suffix = normalisedSuffix(path);
    if (suffix.isEmpty()) {
        suffix = QStringLiteral("png");
    }
    const QByteArray format =
        suffix == QLatin1String("jpg") ? QByteArray("JPG") : suffix.toUpper().toLatin1();
    velmo::platform::SafeFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, format.constData()) || !file.commit()) {
        showMessage(MessageError,
                    tr("Failed to save image") + (file.error() != QFileDevice::NoError
                                                      ? QLatin1Char('\n') + SaveFailureText(file)
                                                      : QString()));
        return false;
    }
    return true;
}

bool JuxFormulaRecDialog::saveSvgToFile(const QString& path)
{
    if (mRenderers.isEmpty()) {
        showMessage(MessageInfo, tr("No formulas available to save"));
        return false;
    }
    const int index = currentFormulaIndex();
    if (index >= 0 && index < mRenderers.size()) {
        const JuxFormulaRender* render = mRenderers.at(index);
        if (!render || !render->getTeXRender()) {
            showMessage(MessageError, tr("Invalid formula selected"));
            return false;
        }
        QString failure;
        if (!render->renderToSvg(path, &failure)) {
            showMessage(MessageError, tr("Failed to create SVG file") +
                                          (failure.isEmpty() ? QString() : QLatin1Char('\n') + failure));
            return false;
        }
        return true;
    }

    QList<tex::TeXRender*> drawn;
    int maxWidth = 0;
    int total = 0;
    for (JuxFormulaRender* render : qAsConst(mRenderers)) {
        if (render && render->getTeXRender()) {
            drawn << render->getTeXRender();
            const QSize size = render->renderSize();
            maxWidth = qMax(maxWidth, size.width());
            total += size.height() + kSvgMargin;
        }
    }
    if (total > 0) {
        total -= kSvgMargin;
    }
    if (maxWidth < 1 || total < 1) {
        showMessage(MessageError, tr("Failed to create SVG file"));
        return false;
    }
    velmo::platform::SafeFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        showMessage(MessageError,
                    tr("Failed to create SVG file") + QLatin1Char('\n') + SaveFailureText(file));
        return false;
    }
    const QSize canvas(maxWidth + 2 * kSvgMargin, total + 2 * kSvgMargin);
    QSvgGenerator generator;
    generator.setOutputDevice(&file);
    // CSS pixels: readers show the drawing at its size in pixels.
    generator.setResolution(96);
    generator.setSize(canvas);
    generator.setViewBox(QRect(QPoint(0, 0), canvas));
    generator.setTitle(tr("All LaTeX Formulas"));
    generator.setDescription(tr("Generated by Velmo - %1 formulas").arg(mRenderers.size()));
    QPainter painter;
    if (!painter.begin(&generator)) {
        showMessage(MessageError, tr("Failed to create SVG file"));
        return false;
    }
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setPen(Qt::black);
    double y = kSvgMargin;
    for (tex::TeXRender* texRender : qAsConst(drawn)) {
        painter.save();
        painter.translate(double(kSvgMargin), y);
        texRender->setForeground(painter.pen().color().rgba());
        tex::Graphics2D_qt_svg g2(&painter);
        texRender->draw(g2, 0, 0);
        painter.restore();
        y += texRender->getHeight() + kSvgMargin;
    }
    if (!painter.end() || !file.commit()) {
        showMessage(MessageError,
                    tr("Failed to create SVG file") + (file.error() != QFileDevice::NoError
                                                           ? QLatin1Char('\n') + SaveFailureText(file)
                                                           : QString()));
        return false;
    }
    return true;
}
