#pragma once

class AccountHandler;
struct ChibiRuviData;

// The one way of signing out on this device, whichever screen the user leaves by (settings, an
// e-mail change, a password change, account deletion): the connector's reset (token, per-user
// records, stored sign-in, Facebook session) plus what the screens keep for the session, so the
// next user starts with nothing of the last one. The back end's answer arrives later through
// AccountHandler::OnLogoutResponse; nothing here waits for it.
struct LocalSignOut {
    static void Run(AccountHandler& accountHandler, ChibiRuviData* chibiRuviData);
};
