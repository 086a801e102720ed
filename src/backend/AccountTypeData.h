#pragma once

// The signed-in account's type as the back end reports it (one shared instance).
struct AccountTypeData {
    static constexpr int Guest = 3;

    int AccountType = 0;

    bool IsGuest() const { return AccountType == Guest; }
};
