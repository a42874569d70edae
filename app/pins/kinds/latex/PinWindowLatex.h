#pragma once

#include "pins/PinWindow.h"
#include "pins/PinWindowKind.h"

#include <QPointer>

class JuxFormulaRender;
class PinGraphicsLatexItem;
class QAction;

// The pin of a copied LaTeX formula ("Latex"): the typeset formula on a white card, saved as SVG,
// copied as LaTeX or MathML and opened as an equation in a Word document.
class PinWindowLatex : public PinWindow
{
    Q_OBJECT
public:
    // Formula text this long or longer stays text.
    static constexpr int kMaxFormulaLength = 2000;
    static constexpr int kMargin = 10;

    PinWindowLatex(const QString& html, const QString& text);
    ~PinWindowLatex() override;

    static PinWindowKind makeKind();
    static PinWindowLatex* fromQMimeData(const QMimeData* mime);
    static PinWindow* fromDataItem(PinDataItem& item);
    // A text the formula kind takes: short, LaTeX-like and one the renderer accepts.
    static bool takesFormula(const QString& text);

    QString kindName() const override { return QStringLiteral("Latex"); }
    QMimeData* getSpecificMimeData(const QPixmap* exported) override;
    PinGraphicsLatexItem* formulaItem() const { return mFormulaItem; }
    JuxFormulaRender* formulaRender() const { return mRender; }

public slots:
    void saveAsSvg();
    void copyAsMathML();
    void openWordDocument();

protected:
    void addKindMenuItems(QMenu* menu) override;

private:
    PinWindowLatex() = default;
    void buildFormula();
    // "formula.docx" in a folder only this user can enter, the same for the whole run; empty
    // when no such folder can be had.
    static QString wordDocumentPath();
    // The formula as the converters take it: the stored text without its delimiters.
    QString formulaForConversion(QString* mode) const;
    // Writes the SVG drawing; true only when a non-empty file stands at `path` afterwards.
    bool writeSvg(const QString& path) const;

    PinGraphicsLatexItem* mFormulaItem = nullptr;
    JuxFormulaRender* mRender = nullptr;
    QPointer<QAction> mActionSaveSvg;
    QPointer<QAction> mActionCopyMathML;
    QPointer<QAction> mActionCopyLatex;
    QPointer<QAction> mActionOpenWord;
};
