#pragma once

#include "VelmoCopy.h"
#include "support/ImportedParts.h"
#include "support/LoopbackHttpServer.h"
#include "support/ProgramWindowCatalog.h"

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// Entries that need a part the build imports from npm are left out where it is missing, as the
// part's own tests are (a failure under VELMO_REQUIRE_IMPORTS=1).
#define VELMO_SKIP_CATALOG_WITHOUT_IMPORTS(needs)                                                            \
    do {                                                                                                     \
        if ((needs)&velmo::test::NeedTypesetting) {                                                          \
            VELMO_SKIP_WITHOUT_MATHJAX();                                                                    \
        }                                                                                                    \
    } while (0)

namespace appx11 {

// A copy of the program ready for the window catalogue's entries: a returning user (no tour, no
// desktop bar) unless the entries need a first start, and what the entries ask for: a signed-in
// user, the maker's services answering on loopback (a text translation, a recognised table, two
// formulas), the recognition models beside the program, a notification area (trayer, from
// before the start to the end), the desktop bar as a toolbar or as its ball.
class CatalogVelmo : public velmo::test::CatalogProgram
{
public:
    explicit CatalogVelmo(unsigned needs);
    ~CatalogVelmo() override;

    // Starts the copy on the X server in DISPLAY and waits until it answers; why not otherwise.
    bool start(QString* error);
    void quit();

    void script(const QString& code) override;
    velmo::test::ProgramWidgets& widgets() override { return mVelmo.widgets(); }
    QString scratchFolder() const override { return mScratch.path(); }

    VelmoCopy& copy() { return mVelmo; }
    velmo::test::LoopbackHttpServer& server() { return mServer; }
    qint64 pid() { return mVelmo.primary().processId(); }

private:
    bool startTray(QString* error);
    void stopTray();

    unsigned mNeeds;
    VelmoCopy mVelmo;
    velmo::test::LoopbackHttpServer mServer;
    QTemporaryDir mScratch;
    bool mStarted = false;
    QProcess mTray; // the notification area, when the entries need one
};

} // namespace appx11
