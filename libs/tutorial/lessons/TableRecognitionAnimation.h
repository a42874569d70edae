#pragma once

#include "tutorial/VelmoTutorialGlobal.h"
#include "tutorial/lessons/RecognitionAnimation.h"

class RecognitionTable;

// The table recognition lesson: a table picture is captured and recognised, and a growing block
// of cells is selected and copied.
class VELMOTUTORIAL_EXPORT TableRecognitionAnimation : public RecognitionAnimation
{
    Q_OBJECT
public:
    explicit TableRecognitionAnimation(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;
    void updateResult(double stage, double emphasis) override;

private:
    TableRecognitionAnimation(RecognitionTable* source, RecognitionTable* result, QWidget* parent);
    void retranslate();
    static QStringList stepTitles();

    RecognitionTable* m_table;
};
