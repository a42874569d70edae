#include "capturecore/CaptureSessionOptions.h"

#include "capturecore/CaptureDebug.h"

void ApplyCaptureSessionOptions(velmo::platform::CaptureSession& session, bool captureCursor, bool keepBorder)
{
    if (captureCursor) {
        // Our sources draw the cursor only when asked, where the system's draw it by default.
        if (session.supportsCursorControl()) {
            session.setCursorCaptureEnabled(true);
        }
    } else if (session.supportsCursorControl()) {
        session.setCursorCaptureEnabled(false);
    } else {
        CaptureDebug::write(
            "[JuxWinCapture::ApplyCaptureSessionOptions] IGraphicsCaptureSession2 is unavailable; "
            "cursor capture remains enabled\n");
    }
    if (!keepBorder) {
        if (session.supportsBorderControl()) {
            session.setBorderRequired(false);
        } else {
            CaptureDebug::write(
                "[JuxWinCapture::ApplyCaptureSessionOptions] IGraphicsCaptureSession3 is unavailable; "
                "capture border remains enabled\n");
        }
    }
}
