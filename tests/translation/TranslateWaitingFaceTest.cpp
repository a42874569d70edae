// The waiting face shows its whole gradient frame inside the window's visible part, at every
// pixel ratio the window may be opened at.
#include "TranslationTestSupport.h"

#include "translation/JuxTranslateDialog.h"

#include <QLayout>
#include <QTest>

#include <gtest/gtest.h>

namespace TranslateWaitingFaceTest {

using TranslationTestSupport::LoopbackService;

TEST(TranslateWaitingFace, TheGradientFrameIsWhollyInsideTheWindow)
{
    LoopbackService service;
    service.server().on(LoopbackService::kTextPath,
                        [](const velmo::test::HttpRequest&) { return velmo::test::HttpResponse::hang(); });
    for (double ratio : {1.0, 1.5, 2.0}) {
        JuxTranslateDialog::setScreenRatioLookup([ratio](const QPoint&) { return ratio; });
        TranslateTextParams params;
        params.text = QStringLiteral("Hello world");
        params.targetLanguage = QStringLiteral("fr-fr");
        JuxTranslateDialog dialog(params);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog)) << ratio;
        ASSERT_TRUE(service.server().waitForRequests(1, 5000)) << ratio;
        QTest::qWait(50);
        QWidget* frame = dialog.waitingFrame();
        ASSERT_TRUE(frame->isVisible()) << ratio;
        // What lies outside the rounded container is the transparent shadow.
        auto* container = dialog.findChild<QWidget*>(QStringLiteral("juxDialogContainer"));
        ASSERT_NE(container, nullptr);
        const QRect shown(frame->mapTo(&dialog, QPoint(0, 0)), frame->size());
        // Inside the container's margins, where its layout places what it holds.
        ASSERT_NE(container->layout(), nullptr);
        const QRect visible(container->mapTo(&dialog, container->layout()->contentsRect().topLeft()),
                            container->layout()->contentsRect().size());
        EXPECT_TRUE(visible.contains(shown))
            << ratio << ": frame bottom " << shown.bottom() << ", bottom of the container's inside "
            << visible.bottom();
        EXPECT_GE(frame->height(), frame->minimumHeight()) << ratio;
        service.server().clearRequests();
    }
    JuxTranslateDialog::setScreenRatioLookup({});
}

} // namespace TranslateWaitingFaceTest
