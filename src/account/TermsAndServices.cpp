/*
 * Leads back to Signup, whichever screen opened the page.
 */
#include "account/TermsAndServices.h"

void TermsAndServices::OnBackClicked() { GoToScreen(::ScreenName::Signup); }
