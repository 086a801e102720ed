#pragma once

class AccountHandler;
struct ChibiRuviData;

// The one way of signing out on this device, whichever screen the user leaves by (settings, an
// e-mail change, a password change, account deletion): the connector's reset (token, per-user
// records, stored sign-in, Facebook session) plus what the screens keep for the session, so the
// next user starts with nothing of the last one. The back end's answer arrives later through
// AccountHandler::OnLogoutResponse.
struct LocalSignOut {
    static void Run(AccountHandler& accountHandler, ChibiRuviData* chibiRuviData);
    // A watchdog gave up waiting for a sign-out's answer and went on to Login by itself.
    static void Abandon();
    // The answer handler asks this first: false for the answer of a sign-out given up (it is
    // dropped, the user has moved on), true for any other.
    static bool TakeAnswer();

    static void Reset() {
        _waiting = 0;
        _abandoned = 0;
    }

private:
    // Sign-outs started here whose answers have not come, and how many of them were given up.
    inline static int _waiting = 0;
    inline static int _abandoned = 0;
};
