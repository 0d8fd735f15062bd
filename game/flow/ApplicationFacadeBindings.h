#pragma once

namespace drovelGame {

class ApplicationFacade;

// The facade's proxies ("GAMING", "MAIN", "PROPERTY") and the commands bound to its notifications.
void BindApplicationFacade(ApplicationFacade& facade);

}  // namespace drovelGame
