// The catalogue's questions that closing a pin or the overlay asks, and the sign-in a feature for
// signed-in users offers.
#include "support/CatalogEntryKit.h"

#include "support/OtherProgramsClipboard.h"

namespace velmo::test::catalogkit {

// Questions and notices: closing a pin asks, leaving the overlay asks, a step that leaves the
// marks behind asks.
void addClosingQuestionEntries(CatalogAdder& add)
{
    const struct
    {
        const char* parent;
        const char* pinClass;
        const char* asks;
    } closing[] = {
        {"pin.image", "PinWindowPixmap", "app/pins/PinWindowBase.cpp:PinWindowBase::askConfirmation"},
        {"pin.text", "PinWindowText", "app/pins/PinWindowBase.cpp:PinWindowBase::askConfirmation"},
        {"overlay", nullptr, "app/screenshot/ScreenShotView.cpp:ScreenShotView::close"},
    };
    for (const auto& c : closing) {
        const Match isQuestion = windowOfClass("JuxMsgBox", "Close Confirmation");
        const QString pinEntry = l1(c.parent);
        const char* keysTo = c.pinClass;
        add(questionEntry(pinEntry, "closeQuestion", "Close Confirmation",
                          {QString::fromLatin1(c.asks), QString::fromLatin1(kConfirmOnClose)},
                          [keysTo, isQuestion, pinEntry](CatalogSteps& steps) {
                              if (keysTo && !keysToPin(steps, keysTo, pinEntry)) {
                                  return false;
                              }
                              // An Escape right after a question closed asks nothing (a held key repeats):
                              // again.
                              for (int attempt = 0; attempt < 3; ++attempt) {
                                  steps.key(QStringLiteral("Escape"));
                                  if (steps.waitWindow(isQuestion, 3000)) {
                                      return true;
                                  }
                              }
                              return true;
                          }));
    }
    // A step that would leave the marks behind (the recording's key, with a rectangle drawn) asks
    // first.
    add(questionEntry(QStringLiteral("overlay"), "leaveQuestion", "Leave the Screenshot",
                      {QStringLiteral("app/screenshot/ShotLeaveGuard.cpp:ShotLeaveGuard::mayLeave"),
                       QString::fromLatin1(kConfirmOnClose)},
                      [](CatalogSteps& steps) {
                          // By keys, in any language: the shape tool, a rectangle, the tool put down
                          // again (the first Escape lets go of the rectangle, the second puts the tool
                          // down), the recording.
                          const QRect s = CatalogSteps::screen();
                          steps.key(QStringLiteral("shift+1"));
                          steps.drag(QPoint(s.width() * 4 / 10, s.height() * 4 / 10),
                                     QPoint(s.width() / 2, s.height() / 2));
                          steps.key(QStringLiteral("Escape"));
                          steps.key(QStringLiteral("Escape"));
                          steps.key(QStringLiteral("g"));
                          return true;
                      }));
    // Closing every pin at once by command asks first.
    add(questionEntry(QStringLiteral("pin.image"), "closeAllQuestion", "Close Confirmation",
                      {QStringLiteral("app/core/PinCommands.cpp:confirmFunction")}, [](CatalogSteps& steps) {
                          steps.script(QStringLiteral("velmo.closeAllPin()"));
                          return true;
                      }));
    // A feature for signed-in users asks a user who is not to sign in.
    add(questionEntry(QString(), "signInQuestion", "Sign in to continue",
                      {QStringLiteral("libs/auth/pages/SignInOffer.cpp:SignInOffer::offerFor")},
                      [](CatalogSteps& steps) {
                          if (!copyTextAsAnotherProgram(QStringLiteral("Bonjour"))) {
                              return steps.fail(QStringLiteral("no text on the clipboard"));
                          }
                          steps.script(QStringLiteral("velmo.translateClipboard()"));
                          return true;
                      }));
}

// The sign-in window a feature for signed-in users asks for.
void addSignInEntries(CatalogAdder& add)
{
    CatalogEntry e;
    e.name = QStringLiteral("signIn");
    showsWindow(e, "JuxAuth::LoginDialog");
    e.open = [](CatalogSteps& steps) {
        if (!copyTextAsAnotherProgram(QStringLiteral("Bonjour"))) {
            return steps.fail(QStringLiteral("no text on the clipboard"));
        }
        steps.script(QStringLiteral("velmo.translateClipboard()"));
        return steps.clickNamed(QStringLiteral("Sign in"), QStringLiteral("JuxMsgBox"));
    };
    add(e);
}

} // namespace velmo::test::catalogkit
