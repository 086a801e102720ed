#pragma once
#include "account/InfoPage.h"

// How favourite routines work; no screen opens it today.
class FavoritesExplanation : public InfoPage {};
