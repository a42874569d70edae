#include "tutorial/lessons/FormulaRecognitionAnimation.h"

#include "tutorial/pieces/CopyFormatMenu.h"
#include "tutorial/pieces/DemoCursor.h"
#include "tutorial/pieces/FormulaPreview.h"

#include <QCoreApplication>
#include <QEvent>

#include <algorithm>

namespace {

// One point per phase of the recognition base.
QVector<QPointF> pointerPath()
{
    return {{84, 126}, {84, 126}, {96, 60}, {96, 60}, {104, 102}, {196, 222}, {96, 60}, {96, 60}};
}

} // namespace

FormulaRecognitionAnimation::FormulaRecognitionAnimation(QWidget* parent)
    : FormulaRecognitionAnimation(new FormulaPreview(true), new FormulaPreview(false), parent)
{
}

FormulaRecognitionAnimation::FormulaRecognitionAnimation(FormulaPreview* source, FormulaPreview* result,
                                                         QWidget* parent)
    : RecognitionAnimation(source, result, QChar(0xE6A8), pointerPath(), parent), m_source(source),
      m_result(result), m_formatMenu(new CopyFormatMenu(this))
{
    // The pointers paint above the menu.
    for (DemoCursor* cursor : findChildren<DemoCursor*>(QString(), Qt::FindDirectChildrenOnly)) {
        cursor->raise();
    }
    connect(m_formatMenu, &SceneGraphic::sigSizeHintChanged, this,
            &FormulaRecognitionAnimation::refreshScene);
    retranslate();
    initializeRecognition(stepTitles(), {0, 1500, 2120, 4460});
}

QString FormulaRecognitionAnimation::expression() const
{
    return m_source->expression();
}

QString FormulaRecognitionAnimation::latex() const
{
    return m_source->latex();
}

void FormulaRecognitionAnimation::setFormula(const QString& expression, const QString& latex)
{
    m_formulaSet = true;
    if (expression == m_source->expression() && latex == m_source->latex()) {
        return;
    }
    m_source->setFormula(expression, latex);
    m_result->setFormula(expression, latex);
    refreshScene();
    emit sigFormulaChanged(expression, latex);
}

QStringList FormulaRecognitionAnimation::stepTitles()
{
    return {QCoreApplication::translate("FormulaRecognitionAnimation", "Formula"),
            QCoreApplication::translate("FormulaRecognitionAnimation", "Convert"),
            QCoreApplication::translate("FormulaRecognitionAnimation", "Format"),
            QCoreApplication::translate("FormulaRecognitionAnimation", "Done")};
}

void FormulaRecognitionAnimation::retranslate()
{
    setAccessibleName(tr("Formula recognition"));
    setResultTitle(tr("Formula recognized"));
    setStepNames(stepTitles());
    if (!m_formulaSet) {
        setFormula(QStringLiteral("x² + y² = z²"), QStringLiteral("x^{2}+y^{2}=z^{2}"));
        m_formulaSet = false;
    }
}

void FormulaRecognitionAnimation::updateResult(double stage, double)
{
    m_result->setHighlight(std::max(0.0, stage - 2));
    placeWidget(m_formatMenu, QRectF(resultPosition() + QPointF(16, 36), m_formatMenu->logicalSize()));
    m_formatMenu->setOpacity(stage <= 1 ? stage : stage <= 2 ? 1 : 3 - stage);
}

QSizeF FormulaRecognitionAnimation::sceneSize() const
{
    const QSizeF base = RecognitionAnimation::sceneSize();
    const QSizeF menu = m_formatMenu->logicalSize();
    return QSizeF(std::max(base.width(), 140 + menu.width()), std::max(base.height(), 100 + menu.height()));
}

void FormulaRecognitionAnimation::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    RecognitionAnimation::changeEvent(event);
}
