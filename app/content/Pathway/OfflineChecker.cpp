/*
 * Tells whether the app is offline and, if asked, opens the alert too.
 */
#include "app/content/Pathway/OfflineChecker.h"

namespace TL::World::Pathway {

bool OfflineChecker::IsOffline(bool showPopover) {
    const bool offline = !App().IsOnline();
    if (offline && showPopover) ShowPopover();
    return offline;
}

}  // namespace TL::World::Pathway
