#pragma once

#include "base/seams/SeamSlot.h"

#include <QImage>
#include <QString>

#include <functional>

class QWidget;

// The windows that recognise tables, formulas and codes in an image, opened from image pins.
// The table, formula and code windows are real; tests replace them.
class RecognitionDialogSeam
{
public:
    virtual ~RecognitionDialogSeam() = default;
    static RecognitionDialogSeam& current() { return SeamSlot<RecognitionDialogSeam>::get(); }
    static void install(RecognitionDialogSeam* impl) { SeamSlot<RecognitionDialogSeam>::install(impl); }

    struct TableRequest
    {
        QImage image;
        // Where the recognised table is kept; it exists once the image was recognised.
        QString tablePath;
        // False: the stored table is shown without recognising again.
        bool recognise = true;
        // Runs when the window's option closes the source after a recognition.
        std::function<void()> closeSource;
    };

    // The table window, not modal, living until the user closes it.
    virtual bool openTableRecognition(const TableRequest& request);
    // The formula window recognising the image, not modal.
    virtual bool openFormulaRecognition(const QImage& image, std::function<void()> closeSource);
    // The list of codes found in the image, modal over the parent.
    virtual bool showCodeResults(const QImage& image, QWidget* parent);
};
