#pragma once

#include "tutorial/VelmoTutorialGlobal.h"
#include "tutorial/lessons/RecognitionAnimation.h"

class CopyFormatMenu;
class FormulaPreview;

// The formula recognition lesson: a printed formula is captured and recognised, a copy-format
// menu opens beside the result and the LaTeX code is highlighted as the part copied. The formula
// is a sample until the host sets one of its own.
class VELMOTUTORIAL_EXPORT FormulaRecognitionAnimation : public RecognitionAnimation
{
    Q_OBJECT
public:
    explicit FormulaRecognitionAnimation(QWidget* parent = nullptr);

    QString expression() const;
    QString latex() const;
    void setFormula(const QString& expression, const QString& latex);

signals:
    void sigFormulaChanged(QString expression, QString latex);

protected:
    void updateResult(double stage, double emphasis) override;
    QSizeF sceneSize() const override;
    void changeEvent(QEvent* event) override;

private:
    FormulaRecognitionAnimation(FormulaPreview* source, FormulaPreview* result, QWidget* parent);
    void retranslate();
    static QStringList stepTitles();

    FormulaPreview* m_source;
    FormulaPreview* m_result;
    CopyFormatMenu* m_formatMenu;
    bool m_formulaSet = false;
};
